/*
 * Builds and sizes quotients, orders expressions by tree equality or decimal value, and turns
 * typed text into expression or double arrays. The two call parsers share one path: the function
 * name is checked first, and only a valid call goes on to argument parsing.
 */
#include "math/engine/MExpressionHelpers.h"

#include "core/CString.h"
#include "core/VnText.h"
#include "math/engine/MExpression.h"

MExpression createQuotientUnsimplified(const MExpression& n, const MExpression& d)
{
    // A denominator of 1 gives back n itself, so no quotient over 1 is built.
    if (d.isValueUnsimplified(1))
        return n;
    return n / d;
}

int sizeOfQuotient(const MExpression& n, const MExpression& d)
{
    if (d.isValueUnsimplified(1))
        return n.size();
    // The extra 1 counts the quotient itself: sizes 3 and 2 give 6, while a denominator of 1
    // leaves 3.
    return n.size() + d.size() + 1;
}

namespace {

// Both values exist and compare as asked; equal trees pass before any value is taken.
template <typename Compare>
bool orderedOrEqual(const MExpression& a, const MExpression& b, Compare compare)
{
    if (a == b)
        return true;
    double x = 0.0;
    double y = 0.0;
    return a.asDecimal(x, 0, 0.0) && b.asDecimal(y, 0, 0.0) && compare(x, y);
}

} // namespace

bool expressionLessThanOrEq(const MExpression& a, const MExpression& b)
{
    return orderedOrEqual(a, b, [](double x, double y) { return x < y; });
}

bool expressionGreaterThanOrEq(const MExpression& a, const MExpression& b)
{
    return orderedOrEqual(a, b, [](double x, double y) { return x > y; });
}

MExpression* parseExpFunction(CString call, CString& name, int& count, CString& error, int trigUnits)
{
    count = 0;
    error = CString();
    name = getFunctionNameIfValidCall(call, error);
    // An empty name ends the call with count 0 and whatever error the name check wrote; otherwise
    // the caller owns the returned array and frees it with delete[].
    if (name.IsEmpty())
        return nullptr;
    return parseFunctionArgumentsExp(call, count, error, trigUnits);
}

double* parseExpDoubleFunction(CString call, CString& name, int& count, CString& error, int trigUnits)
{
    count = 0;
    error = CString();
    name = getFunctionNameIfValidCall(call, error);
    if (name.IsEmpty())
        return nullptr;
    return parseFunctionArgumentsExpToDouble(call, count, error, trigUnits);
}

bool strToDouble(const CString& text, double& value, CString& error, int trigUnits)
{
    MExpression e(static_cast<const char*>(text));
    if (!e.isValid()) {
        error.Format("Invalid expression '%s'", static_cast<const char*>(text));
        return false;
    }
    // Any trigUnits other than TURADIANS counts as degrees, and the units must be set before the
    // value is taken.
    e.setOutputOption(trigUnits == TURADIANS ? TURADIANS : TUDEGREES, 0);
    if (!e.asDecimal(value, 0, 0.0)) {
        error.Format("Could not approximate '%s'", static_cast<const char*>(e.print()));
        return false;
    }
    return true;
}
