#include "math/engine/MRandomExpression.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MNumber.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

// Larger denominators would overflow the numerator range 4m + 1 and mean nothing on a worksheet.
constexpr long maxDenominator = 1000000;
// 10^6 keeps every scaled bound of a 32-bit range inside 64 bits and the scale itself inside an int.
constexpr int maxDecimalPlaces = 6;
// Enough triples for any figure; keeps the list small whatever limit a caller passes.
constexpr int maxTripleHypotenuse = 2000;

int clampToInt(long value)
{
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

// vnRand mod n for n >= 1.
long randomBelow(long n)
{
    return getRand(0, clampToInt(n - 1));
}

// The integer draw every kind shares; false when low..high holds no allowed value. An empty range answers
// its lower bound without consulting nonZero; only an excluded bound fails.
bool drawInteger(long low, long high, int nonZero, long excluded, long& result)
{
    if (excluded != 0 && (excluded < INT_MIN || excluded > INT_MAX))
        excluded = 0; // outside every int range, so nothing can equal it
    int drawn = 0;
    const bool found =
        getRandAvoiding(clampToInt(low), clampToInt(high), nonZero, static_cast<int>(excluded), drawn);
    result = drawn;
    return found;
}

MExpression illegal()
{
    MExpression node;
    node.destroyTree();
    return node;
}

MExpression simplifiedQuotient(long numerator, long denominator)
{
    MExpression q = MExpression(numerator) / MExpression(denominator);
    q.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return q;
}

MExpression randomInteger(long low, long high, int nonZero, int excluded)
{
    long r = 0;
    if (!drawInteger(low, high, nonZero, excluded, r))
        return illegal();
    return MExpression(r);
}

MExpression randomDecimal(long low, long high, int excluded, int decimals)
{
    long scale = 1;
    if (decimals > 0) {
        for (int i = 0; i < std::min(decimals, maxDecimalPlaces); ++i)
            scale *= 10;
    } else {
        scale = meetsChance(85) ? 10 : meetsChance(66) ? 100 : 1000;
    }
    const long lo = static_cast<long>(clampToInt(low)) * scale;
    const long hi = static_cast<long>(clampToInt(high)) * scale;
    // Zero is always avoided on a real range; an empty one keeps its bound. The scaled bounds are clamped to
    // the int range by the draw.
    long r = 0;
    if (!drawInteger(lo, hi, 1, static_cast<long>(excluded) * scale, r))
        return illegal();
    return MExpression(MNumber(static_cast<double>(r) / static_cast<double>(scale), 0));
}

// low and high bound the denominator when none is given.
long drawDenominator(long low, long high, int denominator)
{
    long m = 0;
    if (denominator > 1)
        m = denominator;
    else if (low < 3)
        m = high >= 3 ? 2 + randomBelow(std::min(high, maxDenominator) - 1) : 2;
    else
        m = high > low ? low + randomBelow(std::min(high, maxDenominator) - std::min(low, maxDenominator) + 1)
                       : low;
    return std::min(m, maxDenominator);
}

MExpression randomFraction(long low, long high, int nonZero, int excluded, int denominator)
{
    if (meetsChance(7))
        return randomInteger(low, high, nonZero, excluded);
    const long m = drawDenominator(low, high, denominator);
    long n = 0;
    // Terminates: n = 1 is coprime to m and, as m >= 2, never whole.
    for (;;) {
        if (low >= 0) {
            n = 1 + randomBelow(2 * m);
        } else {
            do
                n = -2 * m + randomBelow(4 * m + 1);
            while (nonZero && n == 0);
        }
        if (denominator > 1 && GCF(n, m) != 1)
            continue;
        if (excluded != 0 && n % m == 0 && n / m == excluded)
            continue;
        break;
    }
    return simplifiedQuotient(n, m);
}

MExpression randomMixed(long low, long high, int nonZero, int excluded, int denominator)
{
    if (meetsChance(5))
        return randomInteger(low, high, nonZero, excluded);
    const long m = drawDenominator(low, high, denominator);
    long n = 1;
    do
        n = m >= 3 ? 1 + randomBelow(m - 1) : 1;
    while (GCF(n, m) != 1);

    long w = 0;
    if (meetsChance(95)) {
        const long lower = low < -2 ? -3 : low;
        if (high < 6) {
            w = lower >= 2 ? lower : lower + randomBelow(3 - lower);
        } else {
            const long upper = std::min(high / 2, 100L);
            w = upper > lower ? lower + randomBelow(upper - lower + 1) : lower;
        }
    } else {
        const long upper = std::min(high, 100L);
        const long lower = std::max<long>(low, INT_MIN);
        w = upper > lower ? lower + randomBelow(upper - lower + 1) : lower;
    }
    w = clampToInt(w);
    if (w == 0)
        return simplifiedQuotient(n, m);
    return MExpression(MNumber(w > 0 ? w * m + n : w * m - n, m, 1, 0));
}

long ceilSqrt(long n)
{
    if (n <= 0)
        return 0;
    long q = static_cast<long>(std::sqrt(static_cast<double>(n)));
    while (q * q < n)
        ++q;
    while (q > 0 && (q - 1) * (q - 1) >= n)
        --q;
    return q;
}

} // namespace

MExpression getRand(long low, long high, int kind, int nonZero, int excluded, int denominator, int decimals)
{
    switch (kind) {
    case MNumber::Integer:
        return randomInteger(low, high, nonZero, excluded);
    case MNumber::Decimal:
        return randomDecimal(low, high, excluded, decimals);
    case kRandomFraction:
        return randomFraction(low, high, nonZero, excluded, denominator);
    case MNumber::Mixed:
        return randomMixed(low, high, nonZero, excluded, denominator);
    case kRandomFractionOrMixed:
        return meetsChance(50) ? randomMixed(low, high, nonZero, excluded, denominator)
                               : randomFraction(low, high, nonZero, excluded, denominator);
    default:
        return illegal();
    }
}

MExpression getRandom(long low, long high, int kind, int nonZero, int excluded, int denominator, int decimals)
{
    return getRand(low, high, kind, nonZero, excluded, denominator, decimals);
}

void getRandomRightTriangleSides(int& legA, int& legB, int& hypotenuse, int maxSize)
{
    const long limit = std::clamp(maxSize, 5, maxTripleHypotenuse);
    std::vector<std::pair<int, int>> legs;
    // Every triple is a multiple of a primitive one (s^2 - t^2, 2st, s^2 + t^2).
    for (long s = 2; s * s + 1 <= limit; ++s) {
        for (long t = 1; t < s && s * s + t * t <= limit; ++t) {
            if ((s - t) % 2 == 0 || GCF(s, t) != 1)
                continue;
            const long a = s * s - t * t, b = 2 * s * t, c = s * s + t * t;
            for (long k = 1; k * c <= limit; ++k)
                legs.emplace_back(static_cast<int>(k * std::min(a, b)), static_cast<int>(k * std::max(a, b)));
        }
    }
    const auto& chosen = legs[static_cast<size_t>(randomBelow(static_cast<long>(legs.size())))];
    legA = chosen.first;
    legB = chosen.second;
    hypotenuse = static_cast<int>(std::lround(std::sqrt(double(legA) * legA + double(legB) * legB)));
}

void getRandomRightTriangleSides(MExpression& legA, MExpression& legB, MExpression& hypotenuse, int maxSize,
                                 int percentIntegral)
{
    if (meetsChance(percentIntegral)) {
        int a = 0, b = 0, c = 0;
        getRandomRightTriangleSides(a, b, c, maxSize);
        legA = MExpression(a);
        legB = MExpression(b);
        hypotenuse = MExpression(c);
        return;
    }
    const long size = maxSize;
    const long d = randomBelow(100);
    if (d < 50) {
        long a = 1, c = 2;
        if (size >= 3) {
            const long k = randomBelow(size - 1);
            c = k + 2;
            a = k == 0 ? 1 : 1 + randomBelow(k + 1);
        }
        legA = MExpression(a);
        hypotenuse = MExpression(c);
        legB = sqrt(MExpression(c * c - a * a));
    } else if (d < 80) {
        long q = ceilSqrt(size);
        if (q < 3)
            q = 2;
        const long a = 1 + randomBelow(q);
        const long b = 1 + randomBelow(q);
        legA = MExpression(a);
        legB = MExpression(b);
        hypotenuse = sqrt(MExpression(a * a + b * b));
    } else {
        const long q = ceilSqrt(size);
        long a = 1;
        // (q - 1)^2 < size, so one draw always keeps a^2 below size.
        if (q >= 3)
            a = 1 + randomBelow(q - 1);
        const long h = a * a;
        long m = h + 1;
        if (h + 1 < size)
            m += randomBelow(size - h);
        legA = MExpression(a);
        hypotenuse = sqrt(MExpression(m));
        legB = sqrt(MExpression(m - h));
    }
    for (MExpression* side : {&legA, &legB, &hypotenuse})
        side->simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    if (meetsChance(50))
        std::swap(legA, legB);
}
