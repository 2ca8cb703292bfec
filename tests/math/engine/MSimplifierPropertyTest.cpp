#include "math/engine/MExpression.h"

#include "ExpressionShape.h"
#include "ExpressionTestSupport.h"
#include "core/VnNumeric.h"
#include "math/engine/MExpressionArithmetic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

// Random expressions (seeded, so every run sees the same ones) go through every simplification mode; the
// value at sample points must survive wherever both sides have one, and factoring then multiplying out must
// give back the multiplied-out form.
namespace {

// Built from small polynomials in x with the engine's own builders; depth and sizes stay small so that
// each mode finishes quickly even under the sanitizers.
class RandomExpressionMaker
{
public:
    explicit RandomExpressionMaker(unsigned seed)
        : m_random(seed)
    {
    }

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    MExpression coefficientTerm(int power)
    {
        const int kind = pick(0, 9);
        MNumber c;
        if (kind == 0)
            c = MNumber(static_cast<long>(nonZero(4)), static_cast<long>(pick(2, 4)), 0, 0);
        else if (kind == 1)
            c = MNumber(nonZero(6) * 0.5, 0);
        else
            c = MNumber(static_cast<long>(nonZero(6)), 0);
        MTerm t(c);
        if (power > 0)
            t *= MTerm('x', power);
        return MExpression(t);
    }

    // A polynomial of the given degree with a non-zero leading coefficient; lower terms may be missing.
    MExpression polynomial(int degree)
    {
        MExpression sum = coefficientTerm(degree);
        for (int power = degree - 1; power >= 0; --power) {
            if (pick(0, 2) == 0)
                continue;
            sum = sum + coefficientTerm(power);
        }
        return sum;
    }

    // A factor that can be multiplied out: ax + b or x^2 + bx + c with integers.
    MExpression integerFactor()
    {
        if (pick(0, 3) == 0)
            return MExpression(MTerm('x', 2)) + mono(nonZero(4), {{'x', 1}}) + MExpression(nonZero(5));
        return mono(nonZero(3), {{'x', 1}}) + MExpression(nonZero(6));
    }

    // Wider factors: rational roots, negative leads, monomials, differences of squares and cubes, a second
    // variable, fraction coefficients, and repeated factors.
    MExpression wideFactor()
    {
        switch (pick(0, 8)) {
        case 0:
            return mono(nonZero(6), {{'x', 1}}) + MExpression(nonZero(9));
        case 1:
            return mono(nonZero(4), {{'x', pick(1, 3)}});
        case 2:
            return mono(pick(1, 3) * pick(1, 3), {{'x', 2}}) - MExpression(pick(1, 4) * pick(1, 4));
        case 3:
            return MExpression(MTerm('x', 3)) + MExpression(nonZero(3) * 8);
        case 4:
            return mono(nonZero(3), {{'x', 1}}) + mono(nonZero(3), {{'y', 1}});
        case 5:
            return MExpression(MTerm(MNumber(1L, static_cast<long>(pick(2, 3)), 0, 0)) * MTerm('x', 1)) +
                   MExpression(nonZero(4));
        case 6: {
            const MExpression f = integerFactor();
            return pick(0, 1) ? f * f : f * f * f;
        }
        case 7:
            return MExpression(MTerm('x', 2)) + MExpression(pick(1, 5));
        default:
            return integerFactor();
        }
    }

    MExpression expression(int depth)
    {
        if (depth <= 0)
            return polynomial(pick(0, 2));
        switch (pick(0, 10)) {
        case 0:
            return expression(depth - 1) + expression(depth - 1);
        case 1:
        case 2:
            return expression(depth - 1) * expression(depth - 1);
        case 3:
        case 4:
            return expression(depth - 1) / polynomial(pick(0, 2));
        case 5:
            return expression(depth - 1) ^ MExpression(pick(0, 3) == 0 ? -1 : pick(2, 3));
        case 6:
            if (pick(0, 2) == 0)
                return root(MExpression(3), polynomial(pick(0, 2))) * expression(depth - 1);
            return sqrt(polynomial(pick(0, 2))) * expression(depth - 1);
        case 7:
            return (MExpression(MTerm('x', 1)) ^ (MExpression(pick(1, 3)) / MExpression(pick(2, 3)))) *
                   expression(depth - 1);
        case 9:
            return MExpression(ETABS, new MExpression(polynomial(pick(1, 2)))) + expression(depth - 1);
        case 10:
            return expression(depth - 1) / (expression(depth - 1) + MExpression(MTerm('x', 2)));
        default:
            return polynomial(pick(1, 3));
        }
    }

    // The node kinds the rules treat specially: trigonometric functions, logarithms, absolute values,
    // nested roots, negative, fractional and decimal exponents, and fraction, mixed or decimal numbers.
    MExpression wideExpression(int depth)
    {
        if (depth <= 0)
            return pick(0, 2) == 0 ? numberTimes(polynomial(pick(0, 2))) : polynomial(pick(0, 2));
        auto sub = [&] { return wideExpression(depth - 1); };
        switch (pick(0, 15)) {
        case 0:
            return fn(ETSIN + pick(0, 2), linear()) * sub();
        case 1:
            return pick(0, 1) ? ln(polynomial(pick(1, 2))) + sub()
                              : log(MExpression(pick(2, 3)), polynomial(pick(0, 2))) * sub();
        case 2:
            return fn(ETABS, sub()) ^ exponent(depth == 1);
        case 3:
            return fn(ETABS, linear()) * sub();
        case 4:
            return sqrt(sqrt(polynomial(pick(0, 2)))) + sub();
        case 5:
            return root(MExpression(3), sqrt(polynomial(pick(0, 2)))) * sub();
        case 6:
            return sqrt(polynomial(pick(1, 2)) ^ MExpression(2)) * sub();
        case 7:
            return (linear() ^ MExpression(2)) ^ exponent(true);
        case 8:
            return sub() ^ exponent(depth == 1);
        case 9:
            return (MExpression(MTerm('x', 1)) ^ exponent(true)) + sub();
        case 10:
            return sub() / sub();
        case 11:
            return sub() * sub();
        case 12:
            return sub() + sub();
        case 13:
            return numberTimes(sub());
        case 14:
            return sub() / (fn(ETABS, linear()) + MExpression(1));
        default:
            return expression(depth - 1);
        }
    }

private:
    MExpression linear() { return mono(nonZero(3), {{'x', 1}}) + MExpression(nonZero(4)); }

    // Negative, fractional and decimal exponents as well as small whole ones. Whole powers of powers would
    // multiply out to degrees where evaluating in doubles loses the digits the comparison needs.
    MExpression exponent(bool wholeToo)
    {
        switch (pick(wholeToo ? 0 : 1, 5)) {
        case 0:
            return MExpression(nonZero(3));
        case 1:
            return MExpression(nonZero(3)) / MExpression(pick(2, 4));
        case 2:
            return MExpression(
                MTerm(MNumber(static_cast<long>(nonZero(3)), static_cast<long>(pick(2, 3)), 0, 0)));
        case 3:
            return MExpression(MTerm(MNumber(nonZero(3) * 0.5, 0)));
        case 4:
            return MExpression(-1) / MExpression(2);
        default:
            return wholeToo ? MExpression(pick(2, 3)) : MExpression(1) / MExpression(pick(2, 3));
        }
    }

    // A fraction, mixed number, decimal or quotient of integers in front of e.
    MExpression numberTimes(const MExpression& e)
    {
        switch (pick(0, 3)) {
        case 0:
            return MExpression(
                       MTerm(MNumber(static_cast<long>(nonZero(7)), static_cast<long>(pick(2, 5)), 0, 0))) *
                   e;
        case 1:
            return MExpression(MTerm(MNumber(static_cast<long>(pick(5, 11)), 4L, 1, 0))) * e;
        case 2:
            return MExpression(MTerm(MNumber(nonZero(40) * 0.05, 0))) * e;
        default:
            return (MExpression(nonZero(5)) / MExpression(pick(2, 6))) * e;
        }
    }

    int nonZero(int limit)
    {
        const int n = pick(1, limit);
        return pick(0, 1) ? n : -n;
    }

    std::mt19937 m_random;
};

const int allModes[] = {600, 601, 603, 604, 605, 606, 607, 610, 630, 631, 632, 641,
                        642, 643, 644, 646, 647, 660, 670, 671, 672, 700, 710, 650};

// These modes drop the absolute value around even roots on purpose (the square root of x^2 is x), so they
// keep the value only where the variable is positive.
bool dropsAbsoluteValues(int mode)
{
    return (mode >= 641 && mode <= 647) || (mode >= 670 && mode <= 672);
}

// Mode 607 multiplies exponents out, (b^2)^(1/2) = b, and removes absolute values when it rationalises, as
// for non-negative bases.
bool assumesNonNegativeBases(int mode)
{
    return dropsAbsoluteValues(mode) || mode == SIRATIONALEXPONENTS;
}

// Whether an even power (or an absolute value, or a term with an even power of a variable) is a factor of
// something under a root or a fractional exponent. With absolute values dropped, the root of b^2 is b even
// where b is negative, so such inputs keep their value in those modes only where every such b is positive,
// which sample points in x alone cannot promise. The rules take no root of a sum apart term by term, so a
// sum ends the search.
bool evenPowerUnderRoot(const MExpression& e, bool underRoot = false)
{
    long whole = 0;
    switch (e.getType()) {
    case ETSUM:
        underRoot = false;
        break;
    case ETABS:
        if (underRoot)
            return true;
        break;
    case ETTERM: {
        MTerm t(e.term);
        for (char letter = 'a'; underRoot && letter <= 'z'; ++letter) {
            const long power = t.getPower(letter);
            if (power != 0 && power % 2 == 0)
                return true;
        }
        return false;
    }
    case ETPOWER:
        if (e.children.count() == 2 && e.children[1]->isInteger(whole)) {
            if (underRoot && whole % 2 == 0)
                return true;
        } else {
            underRoot = true;
        }
        break;
    case ETROOT:
        underRoot = true;
        break;
    default:
        break;
    }
    for (int i = 0; i < e.children.count(); ++i) {
        if (evenPowerUnderRoot(*e.children[i], underRoot))
            return true;
    }
    return false;
}

const double positivePoints[] = {0.37, 1.73, 2.41, 3.17};
const double negativePoints[] = {-0.61, -1.37, -2.83};

bool closeEnough(double a, double b, double tolerance)
{
    const double scale = std::max({1.0, std::fabs(a), std::fabs(b)});
    return std::fabs(a - b) <= tolerance * scale;
}

struct Failure
{
    std::string what;
};

// The first point where both sides have a value and the values differ, as text; empty when none.
std::string valueMismatch(const MExpression& before, const MExpression& after, int mode,
                          double tolerance = 1e-7)
{
    std::vector<double> points(std::begin(positivePoints), std::end(positivePoints));
    if (!dropsAbsoluteValues(mode))
        points.insert(points.end(), std::begin(negativePoints), std::end(negativePoints));
    bool beforeDefinedSomewhere = false;
    for (double x : points) {
        double a = 0;
        double b = 0;
        const bool haveA = before.asDecimal(a, 'x', x);
        const bool haveB = after.asDecimal(b, 'x', x);
        beforeDefinedSomewhere = beforeDefinedSomewhere || haveA;
        if (haveA && haveB && !closeEnough(a, b, tolerance))
            return "at x = " + std::to_string(x) + ": " + std::to_string(a) + " became " + std::to_string(b);
    }
    if (beforeDefinedSomewhere && !after.isValid())
        return "a defined expression became illegal";
    return std::string();
}

void reportFailures(const std::vector<Failure>& failures)
{
    const std::size_t shown = std::min<std::size_t>(failures.size(), 25);
    for (std::size_t i = 0; i < shown; ++i)
        ADD_FAILURE() << failures[i].what;
    EXPECT_TRUE(failures.empty()) << failures.size() << " cases failed; the first " << shown << " are listed";
}

// The modes keep the value of count random expressions. The wide population also holds roots of even
// powers, which the modes that take bases as non-negative may drop, and powers high enough that doubles
// lose some digits near their roots.
void checkModesKeepValues(unsigned seed, int count, int depth, bool wide = false)
{
    RandomExpressionMaker maker(seed);
    std::vector<Failure> failures;
    for (int n = 0; n < count; ++n) {
        const MExpression input = wide ? maker.wideExpression(depth) : maker.expression(depth);
        const std::string inputText = printed(input);
        for (int mode : allModes) {
            if (wide && assumesNonNegativeBases(mode) && evenPowerUnderRoot(input))
                continue;
            MExpression result(input);
            result.simplifyExpression(mode, nullptr, 0);
            const std::string mismatch = valueMismatch(input, result, mode, wide ? 1e-5 : 1e-7);
            if (mismatch.empty())
                continue;
            failures.push_back({"seed " + std::to_string(seed) + " #" + std::to_string(n) + " mode " +
                                std::to_string(mode) + ": " + inputText + "  ->  " + printed(result) + "  (" +
                                mismatch + ")"});
        }
    }
    reportFailures(failures);
}

} // namespace

TEST(MSimplifierPropertyTest, EveryModeKeepsTheValueOfShallowExpressions)
{
    checkModesKeepValues(20261216, 1500, 1);
}

TEST(MSimplifierPropertyTest, EveryModeKeepsTheValueOfDeeperExpressions)
{
    checkModesKeepValues(7051, 700, 2);
}

TEST(MSimplifierPropertyTest, EveryModeKeepsTheValueOfFunctionsRootsAndExponents)
{
    checkModesKeepValues(4242, 800, 2, true);
}

namespace {

// Products of factors from makeFactor, multiplied out with mode 600, factored with mode 601 and multiplied
// out again: the second expansion must equal the first, and the factored form must keep its value.
template <typename MakeFactor>
void checkFactoringRoundTrip(unsigned seed, int count, MakeFactor makeFactor)
{
    RandomExpressionMaker maker(seed);
    std::vector<Failure> failures;
    int sums = 0;
    for (int n = 0; n < count; ++n) {
        MExpression product = makeFactor(maker);
        const int factors = maker.pick(1, 3);
        for (int k = 0; k < factors; ++k)
            product = product * makeFactor(maker);
        if (maker.pick(0, 2) == 0)
            product = MExpression(maker.pick(2, 6)) * product;
        MExpression expanded(product);
        expanded.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        MExpression factored(expanded);
        factored.simplifyExpression(SIQUOTIENTOFPRODUCTS, nullptr, 0);
        sums += factored.getType() == ETSUM;
        MExpression again(factored);
        again.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        const std::string label = "#" + std::to_string(n) + ": " + printed(expanded) + "  factored  " +
                                  printed(factored) + "  multiplied out  " + printed(again);
        if (!(again == expanded)) {
            failures.push_back({label + " (not the expanded form)"});
            continue;
        }
        const std::string mismatch = valueMismatch(expanded, factored, SIQUOTIENTOFPRODUCTS);
        if (!mismatch.empty())
            failures.push_back({label + " (" + mismatch + ")"});
    }
    reportFailures(failures);
    // The round trip alone would also hold if factoring gave up; most of these products must come out as
    // products.
    EXPECT_LT(sums, count / 10) << "products left multiplied out by factoring";
}

} // namespace

TEST(MSimplifierPropertyTest, FactoringThenMultiplyingOutGivesTheExpandedForm)
{
    checkFactoringRoundTrip(31337, 600, [](RandomExpressionMaker& maker) { return maker.integerFactor(); });
}

TEST(MSimplifierPropertyTest, FactoringWiderProductsGivesBackTheExpandedForm)
{
    checkFactoringRoundTrip(2718, 1500, [](RandomExpressionMaker& maker) { return maker.wideFactor(); });
}

namespace {

std::string repeated(const std::string& piece, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += piece;
    return out;
}

} // namespace

// Hostile typed input through every mode and through factoring: each ends, nothing overflows the stack, and
// impossible material (0^0, 0/0, a root of index 0, a logarithm of 0 or to base 1, nesting beyond the
// parser's depth) gives the illegal node in every mode that runs the full simplifier. The rows with an
// expected form pin what mode 600 makes of them.
TEST(MSimplifierPropertyTest, HostileTextEndsInEveryMode)
{
    struct Row
    {
        const char* name;
        std::string text;
        const char* form600; // nullptr: any form
        bool impossible;
    };
    const Row rows[] = {
        {"5000 nested parentheses", repeated("(", 5000) + "x" + repeated(")", 5000), "x", false},
        {"5000 nested square roots", repeated("sqrt(", 5000) + "x" + repeated(")", 5000), nullptr, true},
        {"99 nested square roots", repeated("sqrt(", 99) + "x" + repeated(")", 99), nullptr, false},
        {"a tower of 3000 powers", "x" + repeated("^x", 3000), nullptr, false},
        {"a chain of 3000 quotients", "x" + repeated("/x", 3000), nullptr, false},
        {"5000 minus signs", repeated("-", 5000) + "x", nullptr, false},
        {"a product of 39 sums", "(x+1)" + repeated("*(x+2)", 38), nullptr, false},
        {"huge exponent of a sum", "(x+1)^100000", "(x + 1) ^ 100000", false},
        {"huge exponent of a number", "2^100000", "2 ^ 100000", false},
        {"exponent beyond 32 bits", "x^99999999999", "(x) ^ 99999999999", false},
        {"exponent beyond 64 bits", "(x^(2^40))^(2^40)", nullptr, false},
        {"decimal power beyond a double", "1.5^100000", "Illegal expression 62.7", true},
        {"high powers cancel", "(x+1)^99999/(x+1)^99998", "x + 1", false},
        {"root of a huge power", "sqrt(x^100000)", "(x) ^ 50000", false},
        {"root of huge index", "root(2147483648,x)", nullptr, false},
        {"coefficient beyond 64 bits", "123456789012345678901234567890x^2-1", nullptr, false},
        {"0^0", "0^0", "Illegal expression 62.7", true},
        {"0^0 hidden in an exponent", "x^0^0", "Illegal expression 62.7", true},
        {"0^0 in a sum", "(0^0)+x", "Illegal expression 62.7", true},
        {"zero difference to the 0", "(x-x)^0", "Illegal expression 62.7", true},
        {"root of index 0", "root(0,x)", "Illegal expression 62.7", true},
        {"root of index 0 of 0", "root(0,0)", "Illegal expression 62.7", true},
        {"0/0", "0/0", "Illegal expression 62.7", true},
        {"zero difference over itself", "(x-x)/(x-x)", "Illegal expression 62.7", true},
        {"nested division by 0", "1/(1/(1/(1/0)))", "Illegal expression 62.7", true},
        {"logarithm of 0", "ln(0)", "Illegal expression 62.7", true},
        {"logarithm to base 1", "log(1,x)", "Illegal expression 62.7", true},
        {"0 to a negative power", "0^(-1)", "Illegal expression 62.7", true},
    };
    const int fullModes[] = {600, 601, 603, 604, 607, 641, 642, 643, 644, 646, 647, 671, 672};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MExpression input(row.text.c_str());
        for (int mode : allModes) {
            SCOPED_TRACE(mode);
            MExpression result(input);
            result.simplifyExpression(mode, nullptr, 0);
            if (mode == SIQUOTIENTOFSUMS && row.form600) {
                EXPECT_EQ(printed(result), row.form600);
            }
            if (row.impossible &&
                std::find(std::begin(fullModes), std::end(fullModes), mode) != std::end(fullModes)) {
                EXPECT_FALSE(result.isValid()) << printed(result);
            }
        }
        MExpression factored(input);
        factored.factor(nullptr);
        if (row.impossible) {
            EXPECT_FALSE(factored.isValid()) << printed(factored);
        }
    }
}
