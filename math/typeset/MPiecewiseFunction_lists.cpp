// The pieces of a piecewise function and their conditions, which are math lists, so the code lives here.

#include "math/objects/MPiecewiseFunction.h"

#include "core/VnText.h"
#include "math/engine/MExpression.h"
#include "math/objects/MExpressionPartsObject.h"
#include "math/typeset/MMathList.h"

#include <algorithm>

namespace {

constexpr int conditionWidth = 8640;
constexpr int pieceSimplifyMode = 605;

} // namespace

MPiecewiseFunction::MPiecewiseFunction() = default;

// Goes through add, so the new object owns copies of its own and shares no piece with the other.
MPiecewiseFunction::MPiecewiseFunction(const MPiecewiseFunction& other)
{
    for (int i = 0; i < other.count(); ++i)
        add(*other.getFunction(i), *other.getCondition(i));
}

MPiecewiseFunction::~MPiecewiseFunction() = default;

void MPiecewiseFunction::removeAll()
{
    m_functions.clear();
    m_conditions.clear();
}

// The two vectors must grow and shrink together, since index i ties a function to its condition.
// Both arguments are copied, and the object owns the copies.
void MPiecewiseFunction::add(const MExpression& function, const MMathList& condition)
{
    m_functions.emplace_back(new MExpression(function));
    m_conditions.emplace_back(new MMathList(condition));
}

// An index out of range gives null. The pointer stays owned by this object and dies with the
// piece, for example in removeAll.
const MExpression* MPiecewiseFunction::getFunction(int i) const
{
    return i >= 0 && i < count() ? m_functions[std::size_t(i)].get() : nullptr;
}

const MMathList* MPiecewiseFunction::getCondition(int i) const
{
    return i >= 0 && i < count() ? m_conditions[std::size_t(i)].get() : nullptr;
}

// Reads pairs of a function and a condition joined by the word "if". The old pieces are dropped
// first, so a failed parse does not bring them back.
bool MPiecewiseFunction::parse(CString text)
{
    removeAll();
    // Conditions are math-list text, which may hold piecewise blocks again.
    MExpressionPartsObject::NestingGuard guard;
    if (guard.pastLimit())
        return false;
    text.Trim(' ');
    if (text.GetLength() >= 2 && text[0] == '[' && text[text.GetLength() - 1] == ']') {
        text = text.Mid(1, text.GetLength() - 2);
        text.Trim(' ');
    }
    // One pass turns four spaces into two, so it repeats until there is nothing left to replace.
    while (text.Replace("  ", " ") > 0) {
    }
    if (!stringBeginsWith(text, "piecewise function", 0) && !stringBeginsWith(text, "piecewise", 0))
        return false;
    int from = 0;
    for (;;) {
        int conditionStart = 0;
        int conditionEnd = 0;
        int functionStart = 0;
        int functionEnd = 0;
        if (!findMathBlockFollowingWord(text, "if", conditionStart, conditionEnd, from) ||
            !findNextMathBlock(text, functionStart, functionEnd, from))
            break;
        // Both orders are accepted. With the function ahead of "if", the first block found is the
        // function. With "if" first, that block is the condition itself, so the function is sought
        // after its end.
        if (functionStart == conditionStart &&
            !findNextMathBlock(text, functionStart, functionEnd, conditionEnd + 1))
            break;
        MMathList condition;
        // The condition keeps its block delimiters and the function below loses them: for a block
        // from 5 to 9, Mid(5, 5) against Mid(6, 3).
        condition.parseString(text.Mid(conditionStart, conditionEnd - conditionStart + 1), conditionWidth,
                              nullptr);
        MExpression function(
            static_cast<const char*>(text.Mid(functionStart + 1, functionEnd - functionStart - 1)));
        function.simplifyExpression(pieceSimplifyMode, nullptr, 0);
        add(function, condition);
        // Going on after the later of the two blocks keeps either from being read again as part of
        // the next piece.
        from = std::max(conditionEnd, functionEnd) + 1;
    }
    // Pieces read before the loop stopped are kept, and one is enough for success.
    return count() > 0;
}

// Only the conditions are asked. With no pieces the answer is true, as all_of is on an empty
// range.
bool MPiecewiseFunction::canManualEdit() const
{
    return std::all_of(m_conditions.begin(), m_conditions.end(),
                       [](const std::unique_ptr<MMathList>& c) { return c->canManualEdit(1); });
}

// The text opens with words that parse accepts and puts each function before its "if". A condition
// that cannot be edited makes the whole text empty.
CString MPiecewiseFunction::getManualEditFormat() const
{
    if (!canManualEdit())
        return CString();
    CString text = "[piecewise function ";
    for (int i = 0; i < count(); ++i) {
        if (i > 0)
            text += ", ";
        text += m_functions[std::size_t(i)]->getManualEditFormat(1, 0) + " if " +
                m_conditions[std::size_t(i)]->getManualEditFormat();
    }
    return text + "]";
}

CString MPiecewiseFunction::print() const
{
    CString text;
    for (int i = 0; i < count(); ++i)
        text += m_conditions[std::size_t(i)]->print() + " : " + m_functions[std::size_t(i)]->print() + "    ";
    return text;
}
