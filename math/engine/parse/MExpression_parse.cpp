// Typed text to tree: the entry of the parser.

#include "math/engine/MExpression.h"

#include "core/VnDepthGuard.h"
#include "core/VnText.h"

namespace {

// Every nested text (a part of a split, an argument, a subscript, a matrix entry) enters the constructor
// again; deeper than this the text is refused, so hostile nesting cannot exhaust the stack of a worker
// thread. Typed math nests a handful of levels.
struct TextNesting : VnDepthLimits
{
    static constexpr int maxDepth = 100;
};

// A run of only spaces reads as the empty text (a blank argument is 0).
bool isBlank(const char* text)
{
    for (; *text; ++text) {
        if (*text != ' ')
            return false;
    }
    return true;
}

} // namespace

MExpression::MExpression(const char* text)
    : term(0L)
{
    if (!text || isBlank(text))
        return; // the term 0, simplified
    markRewritten();
    const VnDepthGuard<TextNesting> depth;
    if (depth.pastLimit() || !passesIdiotTest(text)) {
        type = ETILLEGAL;
        return;
    }
    CString work(text);
    preprocess(work);
    parse(work, this);
    cursorySimplify();
    divisionStyle = DSFRACTIONBAR;
    multiplicationSign = MSDOT;
    negativeParens = NPPLAIN;
    imaginaryParens = IPPLAIN;
    trigUnits = TUDEGREES;
    markRewritten();
}
