#include "math/engine/MExpression.h"

#include "ExpressionShape.h"
#include "ExpressionTestSupport.h"
#include "core/VnNumeric.h"
#include "math/engine/MExpressionArithmetic.h"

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

private:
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

const double positivePoints[] = {0.37, 1.73, 2.41, 3.17};
const double negativePoints[] = {-0.61, -1.37, -2.83};

bool closeEnough(double a, double b)
{
    const double scale = std::max({1.0, std::fabs(a), std::fabs(b)});
    return std::fabs(a - b) <= 1e-7 * scale;
}

struct Failure
{
    std::string what;
};

// The first point where both sides have a value and the values differ, as text; empty when none.
std::string valueMismatch(const MExpression& before, const MExpression& after, int mode)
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
        if (haveA && haveB && !closeEnough(a, b))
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

void checkModesKeepValues(unsigned seed, int count, int depth)
{
    RandomExpressionMaker maker(seed);
    std::vector<Failure> failures;
    for (int n = 0; n < count; ++n) {
        const MExpression input = maker.expression(depth);
        const std::string inputText = printed(input);
        for (int mode : allModes) {
            MExpression result(input);
            result.simplifyExpression(mode, nullptr, 0);
            const std::string mismatch = valueMismatch(input, result, mode);
            if (!mismatch.empty()) {
                failures.push_back({"seed " + std::to_string(seed) + " #" + std::to_string(n) + " mode " +
                                    std::to_string(mode) + ": " + inputText + "  ->  " + printed(result) +
                                    "  (" + mismatch + ")"});
            }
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

TEST(MSimplifierPropertyTest, FactoringThenMultiplyingOutGivesTheExpandedForm)
{
    RandomExpressionMaker maker(31337);
    std::vector<Failure> failures;
    for (int n = 0; n < 600; ++n) {
        MExpression product = maker.integerFactor();
        const int factors = maker.pick(1, 3);
        for (int k = 0; k < factors; ++k)
            product = product * maker.integerFactor();
        if (maker.pick(0, 2) == 0)
            product = MExpression(maker.pick(2, 6)) * product;
        MExpression expanded(product);
        expanded.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        MExpression factored(expanded);
        factored.simplifyExpression(SIQUOTIENTOFPRODUCTS, nullptr, 0);
        MExpression again(factored);
        again.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        const std::string label = "#" + std::to_string(n) + ": " + printed(expanded) + "  factored  " +
                                  printed(factored) + "  multiplied out  " + printed(again);
        if (!(again == expanded))
            failures.push_back({label + " (not the expanded form)"});
        else if (!valueMismatch(expanded, factored, SIQUOTIENTOFPRODUCTS).empty())
            failures.push_back(
                {label + " (" + valueMismatch(expanded, factored, SIQUOTIENTOFPRODUCTS) + ")"});
    }
    reportFailures(failures);
}
