/*
 * Scales three side lengths by one common factor, so their proportions hold until each is rounded,
 * and writes each in the chosen notation. Mixed numbers come from a search over a fixed table of
 * fractions, which can also be called on its own with a value of either sign.
 */
#include "problemkit/MShownLengths.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The candidates in the order they are tried: a later one replaces the current only when strictly closer.
constexpr int fractionParts[][2] = {{0, 1}, {1, 1},  {1, 2},  {1, 3},  {2, 3}, {1, 4}, {3, 4},
                                    {1, 5}, {2, 5},  {3, 5},  {4, 5},  {1, 8}, {3, 8}, {5, 8},
                                    {7, 8}, {1, 10}, {3, 10}, {7, 10}, {9, 10}};

MExpression shownLength(double value, int kind)
{
    if (kind == 3) {
        const long whole = std::lround(value);
        // A side that rounds to 0 is written as 1, so 0.3 becomes 1.
        return MExpression(whole == 0 ? 1L : whole);
    }
    if (kind == 1) {
        const double tenths = round(value, 10);
        if (tenths == std::floor(tenths))
            return MExpression(long(tenths));
        return MExpression(tenths);
    }
    return getMixedNumberNear(value);
}

} // namespace

MExpression getMixedNumberNear(double x)
{
    const double magnitude = std::fabs(x);
    // Lengths beyond the 32-bit range have no mixed number of int parts.
    if (!std::isfinite(magnitude) || magnitude >= double(std::numeric_limits<int>::max()))
        return MExpression(0L);
    const long n = long(magnitude);
    const double f = magnitude - double(n);
    int best = 0;
    // For 2.7 the part 0.7 is nearest to 7/10, giving 2 * 10 + 7 = 27 over 10. For 2.97 the entry
    // 1/1 wins and carries the result up to 3.
    for (int i = 1; i < int(std::size(fractionParts)); ++i) {
        const double current = std::fabs(f - double(fractionParts[best][0]) / fractionParts[best][1]);
        const double candidate = std::fabs(f - double(fractionParts[i][0]) / fractionParts[i][1]);
        if (candidate < current)
            best = i;
    }
    const long p = fractionParts[best][0];
    const long q = fractionParts[best][1];
    long whole = n * q + p;
    // The search works on the magnitude, so the sign goes back on before the division.
    if (x < 0)
        whole = -whole;
    if (q == 1)
        return MExpression(whole);
    MExpression quotient = MExpression(whole) / MExpression(q);
    quotient.simplifyExpression(600, nullptr, 0);
    quotient.changeToMixedNumber();
    return quotient;
}

void convertRawSideLengths(double a, double b, double c, int range, int kind, MExpression& outA,
                           MExpression& outB, MExpression& outC)
{
    if (kind != 1 && kind != 2 && kind != 3)
        return;
    const double longest = std::max({a, b, c});
    // The max keeps the upper bound from falling below the lower one when range is negative.
    const int target = getRandom(range / 2, std::max(range / 2, range));
    // With no positive side the factor is 0, which avoids dividing by 0.
    const double factor = longest > 0 ? double(target) / longest : 0;
    outA = shownLength(a * factor, kind);
    outB = shownLength(b * factor, kind);
    outC = shownLength(c * factor, kind);
}
