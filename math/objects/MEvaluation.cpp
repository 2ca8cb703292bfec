/*
 * Parses, stores and evaluates an expression taken at a point or between two bounds. Part 0 holds
 * the function, part 1 the point or lower bound and part 2 the upper bound; the style tells
 * whether part 2 is required. The decimal value is computed through evaluate, which in turn
 * depends on the validity checks.
 */
#include "math/objects/MEvaluation.h"

#include "core/CArchive.h"
#include "math/engine/MExpression.h"
#include "math/engine/MVar.h"

#include <memory>

MEvaluation::MEvaluation()
    : MExpressionPartsObject(3)
{
}

MEvaluation::MEvaluation(const char* text)
    : MEvaluation()
{
    NestingGuard guard;
    if (guard.pastLimit() || !text)
        return;
    const CString body = typedBody(text);
    if (findWord(body, "eval ", 0) != 0)
        return;
    // The search starts at the blank after "eval". In "eval x^2 at 3" the word is found at 8, so
    // the function is the 4 characters from 4 and the point starts at 12.
    const int at = findWord(body, " at ", 4);
    const int from = findWord(body, " from ", 4);
    // When both words occur, the earlier one decides the form.
    if (at >= 0 && (from < 0 || at < from)) {
        auto function = parsePart(body.Mid(4, at - 4));
        auto point = parsePart(body.Mid(at + 4));
        if (!function || !point)
            return;
        // Parts are stored only after all of them have parsed, so a failure leaves no half-filled
        // evaluation.
        setPart(0, std::move(function));
        setPart(1, std::move(point));
        m_style = atPoint;
        return;
    }
    // The search resumes behind " from ", which is 6 characters long, so an earlier " to " is not
    // taken as the separator.
    const int to = from < 0 ? -1 : findWord(body, " to ", from + 6);
    if (to < 0)
        return;
    auto function = parsePart(body.Mid(4, from - 4));
    auto lower = parsePart(body.Mid(from + 6, to - from - 6));
    auto upper = parsePart(body.Mid(to + 4));
    if (!function || !lower || !upper)
        return;
    setPart(0, std::move(function));
    setPart(1, std::move(lower));
    setPart(2, std::move(upper));
    m_style = betweenBounds;
}

MEvaluation::MEvaluation(const MExpression& function, const MExpression& lower, const MExpression& upper)
    : MEvaluation()
{
    setPart(0, function);
    setPart(1, lower);
    setPart(2, upper);
    m_style = betweenBounds;
}

// The style is stored unchecked; with betweenBounds the object stays invalid until an upper bound
// is set.
MEvaluation::MEvaluation(const MExpression& function, const MExpression& point, int style)
    : MEvaluation()
{
    setPart(0, function);
    setPart(1, point);
    m_style = style;
}

void MEvaluation::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<unsigned>(m_style);
    } else {
        unsigned style = 0;
        ar >> style;
        // Any stored number other than betweenBounds loads as atPoint.
        m_style = style == betweenBounds ? betweenBounds : atPoint;
    }
    MExpressionPartsObject::Serialize(ar);
}

bool MEvaluation::isValid() const
{
    return part(0) && part(1) && (m_style == atPoint || part(2));
}

bool MEvaluation::isCompletelyValid() const
{
    return isValid() && part(0)->isCompletelyValid() && part(1)->isCompletelyValid() &&
           (!part(2) || part(2)->isCompletelyValid());
}

CString MEvaluation::getManualEditFormat() const
{
    if (!isValid())
        return "Invalid evaluation";
    CString text = "eval(" + part(0)->print() + ", " + part(1)->print();
    if (m_style == betweenBounds)
        text += ", " + part(2)->print();
    return text + ")";
}

bool MEvaluation::operator==(const MEvaluation& other) const
{
    if (!isValid() || !other.isValid())
        return true;
    return m_style == other.m_style && partsEqual(other);
}

bool MEvaluation::canEvaluate() const
{
    return m_style == betweenBounds && isValid();
}

bool MEvaluation::evaluate(MExpression& result) const
{
    if (!canEvaluate())
        return false;
    const MExpression& function = *part(0);
    // Without a variable both bounds give the same value, so the difference is 0 and no
    // substitution is tried.
    if (function.countVars(1, 1) == 0) {
        result = MExpression(0L);
        return true;
    }
    std::unique_ptr<MExpression> variable(function.selectDefaultVariable(MVar('x', 1, nullptr)));
    MExpression atUpper(function);
    MExpression atLower(function);
    // The upper bound is part 2 and the lower is part 1: x^2 from 1 to 3 gives 3^2 - 1^2. The
    // result is written only after both substitutions succeed.
    if (!atUpper.substitute(*variable, *part(2)) || !atLower.substitute(*variable, *part(1)))
        return false;
    result = atUpper - atLower;
    return true;
}

// An evaluation at a single point yields false here, because evaluate accepts only the style with
// two bounds.
bool MEvaluation::asDecimal(double& out, char letter, double value) const
{
    MExpression difference;
    return evaluate(difference) && difference.asDecimal(out, letter, value);
}

int MEvaluation::getSignature() const
{
    if (!isValid())
        return 0;
    // Different weights make the order of the parts count: signatures 2, 3 and 4 for function,
    // lower and upper give 90000 + 2 + 800 = 90802, and swapped bounds give 120602.
    unsigned value = partSignature(1) * 30000u + partSignature(0);
    if (part(2))
        value += partSignature(2) * 200u;
    return int(value);
}
