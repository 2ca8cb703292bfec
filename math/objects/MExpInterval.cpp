/*
 * Builds intervals and compares them, testing the open or closed marks before the costlier
 * expression comparisons of the ends.
 */
#include "math/objects/MExpInterval.h"

// The marks are left to their in-class initialisers, which make both ends open.
MExpInterval::MExpInterval()
    : lower(0)
    , upper(0)
{
}

MExpInterval::MExpInterval(const MExpression& lower, const MExpression& upper, bool lowerClosed, bool upperClosed)
    : lower(lower)
    , upper(upper)
    , lowerClosed(lowerClosed)
    , upperClosed(upperClosed)
{
}

bool MExpInterval::operator==(const MExpInterval& other) const
{
    return lowerClosed == other.lowerClosed && upperClosed == other.upperClosed && lower == other.lower &&
           upper == other.upper;
}
