#pragma once

// What integrals and evaluations share about their limits, which are math lists: made from an expression
// or from typed text, read as one expression, and written as bare web math.

#include "core/CString.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"

#include <memory>

namespace limitLists {

// Typed limits are wrapped to this width, as question text is.
constexpr int wrapWidth = 8640;
// The invalid text of a value object is set in red (0x00BBGGRR).
constexpr unsigned invalidColour = 255;

inline std::unique_ptr<MMathList> listOf(const MExpression& e)
{
    return std::make_unique<MMathList>(MMathObject(e, 0));
}

inline std::unique_ptr<MMathList> parsed(const CString& text)
{
    auto list = std::make_unique<MMathList>();
    list->parseString(text, wrapWidth, nullptr);
    list->simplifyAllExpressions(SICONSTANTFORM, nullptr);
    return list;
}

// The list's one expression, or null.
inline MExpression* single(const std::unique_ptr<MMathList>& list)
{
    return list ? list->getIfJustOneExpression() : nullptr;
}

// The list's web math at base font size 0, for TeX when both are asked for.
inline CString bareText(const MMathList* list, MMathJax::Type type)
{
    if (!list)
        return CString();
    MMathList copy(*list);
    copy.setBaseFontSize(0);
    return copy.getForMathJaxInsideMathOnly(type == MMathJax::Both ? MMathJax::TeX : type);
}

} // namespace limitLists
