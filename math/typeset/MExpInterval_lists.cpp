// Intervals with exact ends as printable math: interval notation and the equivalent statements.

#include "math/objects/MExpInterval.h"

#include "math/engine/MTerm.h"
#include "math/objects/MCompoundInequality.h"
#include "math/objects/MEquation.h"
#include "math/objects/MInequality.h"
#include "math/objects/MSolutionSet.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"

namespace {

constexpr char infinityCode = 3;
constexpr int lessThan = 40;
constexpr int greaterThan = 50;
constexpr int atMost = 60;
constexpr int atLeast = 70;

// Sign 1 gives plus infinity and -1 minus infinity; asInequality compares the ends with these
// values.
MExpression infinity(long sign)
{
    return MExpression(MTerm(infinityCode, 1, sign));
}

} // namespace

MVerticalList MExpInterval::asVerticalList() const
{
    MVerticalList list;
    // Equal ends are shown as a set with one solution, whatever the closed flags say.
    if (lower == upper) {
        MSolutionSet single;
        single.addSolution(lower, 1);
        list.append(MMathObject(single));
        return list;
    }
    MMathList line;
    line.append(MMathObject(lower, 0));
    line.append(MMathObject(", "));
    line.append(MMathObject(upper, 0));
    list.append(line);
    // Each end picks its own bracket: 0 closed and 5 open give [0, 5).
    if (lowerClosed)
        list.setSurround(upperClosed ? MVerticalList::BRACKET_BOTH : MVerticalList::BRACKET_PAREN);
    else
        list.setSurround(upperClosed ? MVerticalList::PAREN_BRACKET : MVerticalList::PAREN_BOTH);
    return list;
}

MMathList MExpInterval::asMathList() const
{
    MMathList list;
    list.append(MMathObject(asVerticalList()));
    return list;
}

MMathObject MExpInterval::asInequality(const MExpression& variable) const
{
    const bool fromMinusInfinity = lower == infinity(-1);
    const bool toInfinity = upper == infinity(1);
    // Must come before the one-sided cases, or the whole line would be written as the variable
    // being less than infinity.
    if (fromMinusInfinity && toInfinity)
        return MMathObject("All real numbers");
    if (lower == upper)
        return MMathObject(MEquation(variable, lower));
    // The variable stands on the left, so the relation turns with the end: up to and including 5
    // gives x ≤ 5, from 2 inclusive gives x ≥ 2.
    if (fromMinusInfinity)
        return MMathObject(MInequality(variable, upperClosed ? atMost : lessThan, upper));
    if (toInfinity)
        return MMathObject(MInequality(variable, lowerClosed ? atLeast : greaterThan, lower));
    // The lower end comes first, so both relations point the same way: (0, 5] gives 0 < x ≤ 5.
    return MMathObject(MCompoundInequality(lower, lowerClosed ? atMost : lessThan, variable,
                                           upperClosed ? atMost : lessThan, upper));
}
