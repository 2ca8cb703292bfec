#include "math/engine/MRandomExpression.h"

#include "core/CString.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MNumber.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

// Larger denominators would overflow the numerator range 4m + 1 and mean nothing on a worksheet.
constexpr long maxDenominator = 1000000;
// 10^6 keeps every scaled bound of a 32-bit range inside 64 bits and the scale itself inside an int.
constexpr int maxDecimalPlaces = 6;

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

const int kPythagoreanTriples[kPythagoreanTripleCount][3] = {
    {3, 4, 5},      {5, 12, 13},    {7, 24, 25},    {8, 15, 17},    {9, 40, 41},    {11, 60, 61},
    {12, 35, 37},   {13, 84, 85},   {15, 112, 113}, {16, 63, 65},   {17, 144, 145}, {19, 180, 181},
    {20, 21, 29},   {20, 99, 101},  {21, 220, 221}, {23, 264, 265}, {24, 143, 145}, {25, 312, 313},
    {27, 364, 365}, {28, 45, 53},   {28, 195, 197}, {29, 420, 421}, {31, 480, 481}, {32, 255, 257},
    {33, 56, 65},   {33, 544, 545}, {35, 612, 613}, {36, 77, 85},   {36, 323, 325}, {37, 684, 685},
    {39, 80, 89},   {39, 760, 761}, {40, 399, 401}, {41, 840, 841}, {43, 924, 925}, {44, 117, 125},
    {44, 483, 485}, {48, 55, 73},   {48, 575, 577}, {51, 140, 149}, {52, 165, 173}, {52, 675, 677},
    {56, 783, 785}, {57, 176, 185}, {60, 91, 109},  {60, 221, 229}, {60, 899, 901}, {65, 72, 97},
};

namespace {

// The limit the triple draw works to, and the table rows whose hypotenuse fits a reach.
int tripleDrawLimit(int maxSize)
{
    return maxSize < 6 ? 5 : maxSize;
}

int triplesWithin(int reach)
{
    int eligible = 0;
    for (const auto& row : kPythagoreanTriples)
        eligible += row[2] <= reach;
    return eligible;
}

} // namespace

void getRandomRightTriangleSides(int& legA, int& legB, int& hypotenuse, int maxSize)
{
    const int limit = tripleDrawLimit(maxSize);
    const int chance = vnRand();
    int scale = 1;
    if (limit >= 10 && chance % 100 < 50)
        scale = vnRand() % (limit / 5) + 1;
    const int reach = limit / scale;
    const int eligible = triplesWithin(reach);
    const int pick = eligible >= 2 ? vnRand() % eligible : 0;
    const int* chosen = kPythagoreanTriples[0];
    for (int i = 0, seen = 0; i < kPythagoreanTripleCount; ++i) {
        if (kPythagoreanTriples[i][2] <= reach && seen++ == pick) {
            chosen = kPythagoreanTriples[i];
            break;
        }
    }
    if (reach / chosen[2] >= 2)
        scale *= vnRand() % (reach / chosen[2]) + 1;
    legA = chosen[0] * scale;
    legB = chosen[1] * scale;
    hypotenuse = chosen[2] * scale;
}

std::vector<double> rightTriangleTripleChances(int maxSize)
{
    std::vector<double> chances(kPythagoreanTripleCount, 0.0);
    const int limit = tripleDrawLimit(maxSize);
    // A first scale: the rows that fit take its weight evenly, or the first row alone where fewer than two
    // fit.
    const auto share = [&chances](double weight, int reach) {
        const int eligible = triplesWithin(reach);
        if (eligible < 2) {
            chances[0] += weight;
            return;
        }
        for (int i = 0; i < kPythagoreanTripleCount; ++i)
            chances[size_t(i)] += kPythagoreanTriples[i][2] <= reach ? weight / eligible : 0.0;
    };
    if (limit < 10) {
        share(1.0, limit);
        return chances;
    }
    share(0.5, limit);
    for (int scale = 1; scale <= limit / 5; ++scale)
        share(0.5 / (limit / 5), limit / scale);
    return chances;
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

namespace {

// Typed text built by recursive descent; depth keeps nesting shallow so that the lengths stay near the
// requested range, and exponents of sums stay small, as on a worksheet.
// A sum of one product and fewestMore to mostMore further ones, each added or subtracted.
template <typename Maker>
std::string sumOfProducts(Maker& maker, int depth, int fewestMore, int mostMore)
{
    std::string text = maker.product(depth);
    const int more = getRand(fewestMore, mostMore);
    for (int k = 0; k < more; ++k)
        text += (getRand(0, 1) ? "+" : "-") + maker.product(depth);
    return text;
}

class TypedTextMaker
{
public:
    std::string sum(int depth) { return sumOfProducts(*this, depth, 0, 2); }

    std::string product(int depth)
    {
        std::string text = factor(depth);
        switch (getRand(0, 5)) {
        case 0:
        case 1: {
            // Side by side only as (..)(..): a letter before a digit would read as a subscript, and one
            // before a bracket as a function.
            const std::string next = factor(depth);
            return text + (text.back() == ')' && next.front() == '(' ? "" : "*") + next;
        }
        case 2: return text + "/" + factor(depth);
        default: return text;
        }
    }

private:

    std::string number()
    {
        if (getRand(0, 4) == 0)
            return std::to_string(getRand(0, 9)) + "." + std::to_string(getRand(1, 99));
        return std::to_string(getRand(1, 12));
    }

    std::string letter() { return std::string(1, "abxy"[getRand(0, 3)]); }

    std::string factor(int depth)
    {
        const int kind = depth <= 0 ? getRand(0, 3) : getRand(0, 10);
        switch (kind) {
        case 0: return number();
        case 1: return letter();
        case 2: return number() + letter();
        case 3: return letter() + "^" + std::to_string(getRand(2, 5));
        case 4: return "(" + sum(depth - 1) + ")";
        case 5: return "(" + sum(depth - 1) + ")^" + std::to_string(getRand(2, 3));
        case 6: return "sqrt(" + sum(depth - 1) + ")";
        case 7: return "root(3," + sum(depth - 1) + ")";
        case 8: return "abs(" + sum(depth - 1) + ")";
        case 9: return "abs(" + product(depth - 1) + ")";
        default: return "(" + sum(depth - 1) + ")/" + factor(depth - 1);
        }
    }
};

// The factor of the heavier makers: numbers, letters, powers of sums, roots, absolute values, a function
// and, past the other kinds, the maker's own last kind.
template <typename Maker>
std::string raisedFactor(Maker& maker, int depth)
{
    const int kind = depth <= 0 ? getRand(0, 3) : getRand(0, 11);
    switch (kind) {
    case 0: return Maker::number();
    case 1: return Maker::letter();
    case 2: return Maker::number() + "*" + Maker::letter();
    case 3: return Maker::letter() + "^" + std::to_string(getRand(2, 5));
    case 4:
    case 5:
    case 6: return "(" + maker.sum(depth - 1) + ")^" + Maker::exponent();
    case 7: return "sqrt(" + maker.sum(depth - 1) + ")";
    case 8: return "root(3," + maker.sum(depth - 1) + ")";
    case 9: return "abs(" + maker.sum(depth - 1) + ")";
    case 10: return Maker::function() + "(" + maker.sum(depth - 1) + ")";
    default: return maker.lastFactor(depth);
    }
}

// Heavier typed text, the kind that tests the growth budget: sums of 2 to 4 summands nested in roots,
// absolute values, functions and quotients, with decimals and subscripted letters, raised to powers up to 30.
class RaisedTextMaker
{
public:
    std::string sum(int depth) { return sumOfProducts(*this, depth, 1, 3); }

    std::string product(int depth)
    {
        std::string text = raisedFactor(*this, depth);
        switch (getRand(0, 4)) {
        case 0: return text + "*" + raisedFactor(*this, depth);
        case 1: return text + "/" + raisedFactor(*this, depth);
        default: return text;
        }
    }

    static std::string number()
    {
        if (getRand(0, 2) == 0)
            return std::to_string(getRand(0, 12)) + "." + std::to_string(getRand(1, 99));
        return std::to_string(getRand(1, 12));
    }

    // A subscripted letter stands alone or in brackets: a power or a factor after it would join its subscript.
    static std::string letter()
    {
        const std::string plain(1, "abxy"[getRand(0, 3)]);
        switch (getRand(0, 5)) {
        case 0: return "(" + plain + "_" + std::to_string(getRand(0, 3)) + ")";
        case 1: return "(" + plain + std::to_string(getRand(1, 3)) + ")";
        default: return plain;
        }
    }

    static std::string exponent()
    {
        return std::to_string(getRand(0, 1) ? getRand(2, 4) : getRand(5, 30));
    }

    static std::string function()
    {
        static const char* const functions[] = {"sin", "cos", "tan", "ln"};
        return functions[getRand(0, 3)];
    }

    std::string lastFactor(int depth) { return "(" + sum(depth - 1) + ")/(" + sum(depth - 1) + ")"; }
};

// Math as a teacher might paste it: sums of 3 to 6 terms with two-digit numbers and decimals, names with
// subscripts (pe_2, in brackets where a factor follows) and pi, quotients over differences or sums (the texts
// whose combined denominators cost the most), raised to powers up to 30, nested 2 to 3 deep.
class PastedTextMaker
{
public:
    std::string sum(int depth) { return sumOfProducts(*this, depth, 2, 5); }

    std::string product(int depth)
    {
        std::string text = raisedFactor(*this, depth);
        switch (getRand(0, 5)) {
        case 0: return text + "*" + raisedFactor(*this, depth);
        case 1:
        case 2: return text + "/" + (depth > 0 && getRand(0, 2) == 0 ? "(" + sum(depth - 1) + ")" : difference());
        default: return text;
        }
    }

    static std::string number()
    {
        switch (getRand(0, 3)) {
        case 0: return std::to_string(getRand(0, 9)) + "." + std::to_string(getRand(1, 99));
        case 1: return std::to_string(getRand(10, 99));
        default: return std::to_string(getRand(1, 9));
        }
    }

    static std::string letter()
    {
        switch (getRand(0, 7)) {
        case 0: return "(pe_" + std::to_string(getRand(1, 3)) + ")";
        case 1: return "pi";
        default: return std::string(1, "abtxy"[getRand(0, 4)]);
        }
    }

    static std::string exponent() { return std::to_string(getRand(0, 1) ? getRand(2, 5) : getRand(6, 30)); }

    static std::string function() { return "sin"; }

    std::string lastFactor(int depth) { return "sqrt(" + raisedFactor(*this, depth - 1) + ")"; }

private:
    static std::string difference()
    {
        return "(" + number() + "-" + (getRand(0, 1) ? letter() : number()) + ")";
    }
};

template <typename Maker>
CString drawTypedText(int minLength, int maxLength, int lowDepth, int highDepth)
{
    Maker maker;
    for (int attempt = 0; attempt < 200; ++attempt) {
        const std::string text = maker.sum(getRand(lowDepth, highDepth));
        const int length = static_cast<int>(text.size());
        if (length >= minLength && length <= maxLength)
            return CString(text.c_str());
    }
    return CString("x+1");
}

} // namespace

CString getRandomTypedText(int minLength, int maxLength)
{
    return drawTypedText<TypedTextMaker>(minLength, maxLength, 1, 3);
}

CString getRandomRaisedTypedText(int minLength, int maxLength)
{
    return drawTypedText<RaisedTextMaker>(minLength, maxLength, 1, 3);
}

CString getRandomPastedTypedText(int minLength, int maxLength)
{
    return drawTypedText<PastedTextMaker>(minLength, maxLength, 2, 3);
}
