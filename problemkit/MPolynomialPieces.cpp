/*
 * Draws random coefficients and assembles them into monomials, binomials, trinomials and whole
 * polynomials, reporting each coefficient times 1000 for the caller. The full overloads of the
 * three small pieces share one path: draw, redraw while the values are whole, report, multiply
 * out, then tidy with finishPiece. The letter overloads turn chars into expressions and forward,
 * while the short ones forward with throwaway outputs. The remaining functions choose plain
 * integers for problems, including quadratic coefficients found by trial and error.
 */
#include "problemkit/MPolynomialPieces.h"

#include "core/CString.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "math/engine/MRandomExpression.h"
#include "problemkit/MKitExpressions.h"
#include "problemkit/MRandomVariables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// Redraws of a whole fraction-type coefficient give up after this many, keeping the last draw; the number
// type's draws are nearly always fractions, so only a range without any reaches it.
const int kMostWholeRedraws = 1000;
// Caps the search for a negative discriminant, which may find few matches or none when a perfect
// square is also required.
const int kMostTrinomialTries = 100000;

// An expression without a decimal value counts as not whole, so a redraw loop stops on it.
bool isWholeCoefficient(const MExpression& e)
{
    double value = 0;
    return e.asDecimal(value, 0, 0) && value == std::trunc(value);
}

MExpression coefficientDraw(long low, long high, int numberType, int excluded = 0)
{
    return getRand(low, high, numberType, 1, excluded, 0, 0);
}

// Draws again while every drawn value is whole, for the fraction-or-mixed type only.
void redrawWhileWhole(int numberType, const std::function<bool()>& drawAll)
{
    // The caller has already made a first draw. The callback returns false, without drawing, once
    // the present values are acceptable, and true after it has replaced them, so the loop body
    // stays empty.
    if (numberType != kRandomFractionOrMixed)
        return;
    for (int attempt = 0; attempt < kMostWholeRedraws && drawAll(); ++attempt) {
    }
}

// The order flag matters only for the fraction type; the other types take a single simplification
// and ignore it.
void finishPiece(MExpression& e, int numberType, bool order)
{
    if (numberType == kRandomFractionOrMixed) {
        e.simplifyExpression(SISUMOFQUOTIENTS, nullptr, 0);
        e.makeFractionsIntoCoefficients(0);
        if (order)
            e.orderByDegree();
    } else {
        e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    }
}

// Both ends are included: for -3 to 3 the remainder runs from 0 to 6 and is shifted down by 3. The
// high end must not lie below the low one, or the modulus could become zero.
long drawBetween(long low, long high)
{
    return low + vnRand() % (high - low + 1);
}

bool isPerfectSquareValue(long n)
{
    if (n < 0)
        return false;
    // The floating-point root can be off by one for a large n, so its neighbours are checked with
    // exact integer products. For 16 the candidates are 3, 4 and 5.
    const long root = static_cast<long>(std::sqrt(static_cast<double>(n)));
    for (long r = std::max(0L, root - 1); r <= root + 1; ++r)
        if (r * r == n)
            return true;
    return false;
}

} // namespace

MExpression createMonomial(const MExpression& x, const MExpression& y, int& value, MExpression& coefficient,
                           int low, int high, int numberType, int positive, int one, int maxFactors)
{
    MExpression c(1);
    if (!one) {
        c = coefficientDraw(positive ? 0 : low, high, numberType, 1);
        redrawWhileWhole(numberType, [&] {
            if (!isWholeCoefficient(c))
                return false;
            c = coefficientDraw(positive ? 0 : low, high, numberType, 1);
            return true;
        });
    }
    // The outputs take the coefficient as last drawn, before the variable factors join it and the
    // product is simplified.
    coefficient = c;
    value = valueTimes1000(c);
    MExpression result = c;
    int factors = 0;
    // Both variables share one allowance and x goes first, so with maxFactors 2 an x^2 leaves no
    // room for y. An argument holding no variable, such as the constant 1, is skipped and adds no
    // factor.
    for (const MExpression* variable : {&x, &y}) {
        if (variable->countVars(1, 1) <= 0)
            continue;
        // The chance is drawn before the limit is tested, so reaching the limit still uses up one
        // random number.
        while (vnRand() % 100 < 40 && factors < maxFactors) {
            result = result * *variable;
            ++factors;
        }
    }
    finishPiece(result, numberType, false);
    return result;
}

MExpression createMonomial(const MExpression& x, const MExpression& y, int low, int high, int numberType,
                           int positive, int one, int maxFactors)
{
    int value = 0;
    MExpression coefficient;
    return createMonomial(x, y, value, coefficient, low, high, numberType, positive, one, maxFactors);
}

MExpression createMonomial(char x, char y, int& value, MExpression& coefficient, int low, int high,
                           int numberType, int positive, int one, int maxFactors)
{
    return createMonomial(letterExpression(x), letterExpression(y), value, coefficient, low, high, numberType,
                          positive, one, maxFactors);
}

MExpression createBinomial(const MExpression& x, const MExpression& y, int& value1, int& value2,
                           MExpression& c1, MExpression& c2, int low, int high, int numberType,
                           int firstPositive, int firstOne, int firstPrime)
{
    // A leading 1 overrides both firstPositive and firstPrime. Only c2 is then tested for
    // wholeness, because c1 is whole by definition.
    if (firstOne) {
        c1 = MExpression(1);
        c2 = coefficientDraw(low, high, numberType);
        redrawWhileWhole(numberType, [&] {
            if (!isWholeCoefficient(c2))
                return false;
            c2 = coefficientDraw(low, high, numberType);
            return true;
        });
    } else {
        auto drawBoth = [&] {
            // The prime choice takes effect only together with firstPositive; without it c1 comes
            // from the full range.
            if (!firstPositive)
                c1 = coefficientDraw(low, high, numberType);
            else if (firstPrime)
                c1 = MExpression(getRandPrime(high));
            else
                c1 = coefficientDraw(0, high, numberType);
            c2 = coefficientDraw(low, high, numberType);
        };
        drawBoth();
        redrawWhileWhole(numberType, [&] {
            // One value that is not whole is enough: 1/2 with 3 is kept, while 2 with 3 sends both
            // back to be drawn again. With a prime c1 the fraction has to come from c2.
            if (!isWholeCoefficient(c1) || !isWholeCoefficient(c2))
                return false;
            drawBoth();
            return true;
        });
    }
    value1 = valueTimes1000(c1);
    value2 = valueTimes1000(c2);
    // Either argument may be any expression. Passing 1 for one of them leaves a plain constant
    // term, which is how getVariedBinomial gets its results.
    MExpression result = c1 * x + c2 * y;
    finishPiece(result, numberType, true);
    return result;
}

MExpression createBinomial(const MExpression& x, const MExpression& y, int low, int high, int numberType,
                           int firstPositive, int firstOne, int firstPrime)
{
    int value1 = 0, value2 = 0;
    MExpression c1, c2;
    return createBinomial(x, y, value1, value2, c1, c2, low, high, numberType, firstPositive, firstOne,
                          firstPrime);
}

MExpression createBinomial(char x, char y, int& value1, int& value2, MExpression& c1, MExpression& c2,
                           int low, int high, int numberType, int firstPositive, int firstOne, int firstPrime)
{
    return createBinomial(letterExpression(x), letterExpression(y), value1, value2, c1, c2, low, high,
                          numberType, firstPositive, firstOne, firstPrime);
}

MExpression createTrinomial(const MExpression& x, const MExpression& y, int& value1, int& value2, int& value3,
                            MExpression& c1, MExpression& c2, MExpression& c3, int low, int high,
                            int numberType, int firstPositive, int firstOne)
{
    // All three coefficients are replaced together, so a redraw never mixes old and new values.
    // With firstOne, c2 or c3 has to supply the fraction.
    auto drawAll = [&] {
        if (firstOne)
            c1 = MExpression(1);
        else
            c1 = coefficientDraw(firstPositive ? 0 : low, high, numberType);
        c2 = coefficientDraw(low, high, numberType);
        c3 = coefficientDraw(low, high, numberType);
    };
    drawAll();
    redrawWhileWhole(numberType, [&] {
        if (!isWholeCoefficient(c1) || !isWholeCoefficient(c2) || !isWholeCoefficient(c3))
            return false;
        drawAll();
        return true;
    });
    value1 = valueTimes1000(c1);
    value2 = valueTimes1000(c2);
    value3 = valueTimes1000(c3);
    // Passing 1 for y turns this form into the ordinary quadratic c1 x^2 + c2 x + c3.
    MExpression result = c1 * x * x + c2 * x * y + c3 * y * y;
    finishPiece(result, numberType, true);
    return result;
}

MExpression createTrinomial(const MExpression& x, const MExpression& y, int low, int high, int numberType,
                            int firstPositive, int firstOne)
{
    int v1 = 0, v2 = 0, v3 = 0;
    MExpression c1, c2, c3;
    return createTrinomial(x, y, v1, v2, v3, c1, c2, c3, low, high, numberType, firstPositive, firstOne);
}

MExpression createTrinomial(char x, char y, int& value1, int& value2, int& value3, MExpression& c1,
                            MExpression& c2, MExpression& c3, int low, int high, int numberType,
                            int firstPositive, int firstOne)
{
    return createTrinomial(letterExpression(x), letterExpression(y), value1, value2, value3, c1, c2, c3, low,
                           high, numberType, firstPositive, firstOne);
}

MExpression getVariedBinomial(const MExpression& variable, int range, int numberType, int& value1,
                              int& value2, int percentOne)
{
    // The three chances are drawn in separate statements because C++ leaves the evaluation order
    // of function arguments open; this way the random numbers are always used in the same order.
    const bool variableFirst = vnRand() % 100 < 60;
    const int firstPositive = vnRand() % 100 < 50;
    const int firstOne = vnRand() % 100 < percentOne;
    const MExpression one(1);
    MExpression c1, c2;
    // value1 belongs to whichever term stands first, so it reports the constant when the variable
    // comes second. A leading 1 gives v + c2 in one order and 1 + c2 v in the other.
    return createBinomial(variableFirst ? variable : one, variableFirst ? one : variable, value1, value2, c1,
                          c2, -range, range, numberType, firstPositive, firstOne, 0);
}

MExpression createExpression(int degree, int terms, int* values, int slots, int low, int high, int numberType,
                             int descending)
{
    // A polynomial of degree d has at most d + 1 different powers, so degree 2 allows up to three
    // terms. The same test turns away a negative degree.
    if (terms < 1 || degree + 1 < terms)
        return MExpression(0);
    // A constant needs no letter, so this case returns before a variable is chosen.
    if (degree == 0) {
        const MExpression number = coefficientDraw(low, high, numberType);
        if (values && slots > 0)
            values[0] = valueTimes1000(number);
        return number;
    }
    // The lower powers 0 to degree - 1 are shuffled and the first terms - 1 of them are used, so
    // no power occurs twice. With degree 4, three terms and the shuffle 2, 0, 3, 1, the list
    // becomes 4, 2, 0. The degree itself is put in separately, so the leading power is always
    // present.
    std::vector<int> exponents(static_cast<size_t>(degree));
    for (int j = 0; j < degree; ++j)
        exponents[static_cast<size_t>(j)] = j;
    for (int j = 0; j <= degree - 2; ++j)
        std::swap(exponents[static_cast<size_t>(j)],
                  exponents[static_cast<size_t>(j + vnRand() % (degree - j))]);
    std::vector<int> list = {degree};
    list.insert(list.end(), exponents.begin(), exponents.begin() + (terms - 1));
    // Without sorting, the leading power trades places with a random entry, possibly itself, so it
    // can stand anywhere.
    if (descending)
        std::sort(list.begin(), list.end(), std::greater<int>());
    else if (terms >= 2)
        std::swap(list[0], list[static_cast<size_t>(vnRand() % terms)]);
    const char variableLetter = getRandVariable(nullptr);
    const MExpression variable = letterExpression(variableLetter);
    MExpression sum;
    for (size_t i = 0; i < list.size(); ++i) {
        // Values are stored in the order of the list, not by exponent, and terms beyond the given
        // slots go unreported.
        const MExpression coefficient = coefficientDraw(low, high, numberType);
        if (values && static_cast<int>(i) < slots)
            values[i] = valueTimes1000(coefficient);
        // The parentheses around the power are needed: ^ binds more loosely than * in C++, so
        // without them the coefficient would be raised to the power too.
        const MExpression term =
            simplifiedIn(coefficient * (variable ^ MExpression(list[i])), SIQUOTIENTOFSUMS);
        sum = i == 0 ? term : sum + term;
    }
    sum.simplifyExpression(SISUMOFQUOTIENTS, nullptr, 0);
    sum.makeFractionsIntoCoefficients(0);
    return sum;
}

int getRelatedNum(int n, int bound)
{
    // For n from 2 the chances are 35 % for a divisor, about 36 % for a multiple (55 % of the
    // remaining 65) and about 29 % for an unrelated number. A smaller n skips the first draw
    // altogether.
    if (n >= 2 && vnRand() % 100 < 35)
        return getRandFactor(n, 0);
    if (vnRand() % 100 < 55)
        return bound < 3 ? n * 2 : n * (2 + vnRand() % (bound - 1));
    return bound < 2 ? 1 : 1 + vnRand() % bound;
}

void getUnfactorableTrinomialCoefficients(long& a, long& b, long& c, int range, int percentOne,
                                          int percentPrime, int, int percentSquare, int wideMiddle)
{
    const long m = std::labs(static_cast<long>(range));
    enum class Lead
    {
        one,
        prime,
        composite
    };
    // The kind of leading coefficient and the square condition are settled once, before the
    // search. Drawing them again on each try would favour the combinations that succeed more
    // easily.
    Lead lead = Lead::one;
    if (vnRand() % 100 >= percentOne)
        lead = vnRand() % 100 < percentPrime ? Lead::prime : Lead::composite;
    const bool square = vnRand() % 100 < percentSquare;
    // The outputs hold x^2 + 1 from the start, so the early return for a range of 0 already leaves
    // a valid answer.
    a = 1;
    b = 0;
    c = 1;
    if (m < 1)
        return;
    // Only the draws for the leading coefficient are limited to a million; b and c use the full
    // range.
    const int bound = static_cast<int>(std::min<long>(m, 1000000));
    const long middle = wideMiddle ? 2 * m : m;
    for (int attempt = 0; attempt < kMostTrinomialTries; ++attempt) {
        const long tryA = lead == Lead::one     ? 1
                          : lead == Lead::prime ? getRandPrime(bound)
                                                : getRandComposite(bound);
        const long tryB = drawBetween(-middle, middle);
        long tryC = 0;
        // A zero c would make the discriminant a plain square, which is never negative, so it is
        // redrawn without using up a try.
        while (tryC == 0)
            tryC = drawBetween(-m, m);
        const long discriminant = tryB * tryB - 4 * tryA * tryC;
        // For 1, 2, 5 the discriminant is 4 - 20 = -16. It also passes the square condition, since
        // 16 is 4 squared and the complex roots are then -1 + 2i and -1 - 2i.
        if (discriminant < 0 && (!square || isPerfectSquareValue(-discriminant))) {
            a = tryA;
            b = tryB;
            c = tryC;
            return;
        }
    }
    a = 1;
    b = 0;
    c = 1;
}

void swapSigns(long& a, long& b)
{
    // The pair -3, 5 becomes 3, -5. Zero counts as neither sign, so -3, 0 stays as it is, as do
    // two negatives.
    if (a < 0 && b > 0) {
        a = -a;
        b = -b;
    }
}
