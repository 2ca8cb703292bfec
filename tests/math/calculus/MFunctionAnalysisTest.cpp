/*
 * Checks numeric and symbolic analysis of functions typed as text: zeros, extreme points,
 * asymptotes, holes, jumps, reciprocals and shifts. Each test parses an expression, calls one
 * analysis method and compares what comes back through its output arguments. Solution sets pass
 * through decimals(), which turns them into sorted doubles, and expressions pass through
 * analysisPrinted() when the exact text matters. Several tests put old content into the outputs
 * beforehand, because the methods differ in whether they clear them.
 */
#include "math/engine/MExpression.h"

#include "math/objects/MMathSet.h"
#include "math/objects/MOrderedPair.h"
#include "math/objects/MSolutionSet.h"
#include "math/typeset/MMathObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// Reads entries by index until getNumber reports that there is none left. Sorting makes the
// comparisons independent of the order in which solutions were added.
std::vector<double> decimals(const MSolutionSet& set)
{
    std::vector<double> values;
    MExpression x;
    for (int i = 0; set.getNumber(i, x); ++i) {
        double value = 0;
        EXPECT_TRUE(x.asDecimal(value, 'x', 0)) << x.print();
        values.push_back(value);
    }
    std::sort(values.begin(), values.end());
    return values;
}

std::string analysisPrinted(const MExpression& e)
{
    return std::string(static_cast<const char*>(e.print()));
}

} // namespace

TEST(MFunctionAnalysis, ApproximateZeros)
{
    MExpression f("x^2 - 2");
    MSolutionSet zeros;
    // The 0.01 is a rounding increment: the zeros ±1.41421... come back as ±1.41, which the 1e-12
    // tolerance below confirms.
    ASSERT_TRUE(f.getApproximateZeros(zeros, -3, 3, 0.01, 1, 100));
    const std::vector<double> found = decimals(zeros);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_NEAR(found[0], -1.41, 1e-12);
    EXPECT_NEAR(found[1], 1.41, 1e-12);

    MExpression none("x^2 + 1");
    // The old entry 5 shows that success with no zeros returns true with an empty set, not with
    // what the set held before.
    zeros.addSolution(MExpression(5L), 1);
    EXPECT_TRUE(none.getApproximateZeros(zeros, -3, 3, 0.01, 1, 100));
    EXPECT_EQ(zeros.count(), 0) << "the set is emptied first";

    // The distance between starting points must be positive and finite, since any other value
    // could not walk from -3 to 3.
    for (double step : {0.0, -1.0, double(NAN), double(INFINITY)}) {
        SCOPED_TRACE(step);
        EXPECT_FALSE(f.getApproximateZeros(zeros, -3, 3, 0.01, step, 100));
    }
    EXPECT_FALSE(f.getApproximateZeros(zeros, 0, 1e9, 0.01, 1, 100)) << "too many starting points";

    // Random polynomials with known integer roots: every zero found makes |f| tiny.
    std::mt19937 random(4);
    std::uniform_int_distribution<int> root(-4, 4);
    for (int round = 0; round < 15; ++round) {
        const int a = root(random), b = root(random), c = root(random);
        // The product is an integer at every integer x, so adding 1/3 moves the zeros off the
        // integers. They are therefore judged by the size of f there and not compared with a, b
        // and c.
        const std::string typed = "(x - (" + std::to_string(a) + "))(x - (" + std::to_string(b) + "))(x - (" +
                                  std::to_string(c) + ")) + 1/3";
        SCOPED_TRACE(typed);
        MExpression g(typed.c_str());
        // An increment of 0 leaves the zeros unrounded. Rounding them to 0.01 would leave a
        // residue far above the 1e-6 allowed below.
        ASSERT_TRUE(g.getApproximateZeros(zeros, -6, 6, 0, 0.5, 1000));
        for (double x : decimals(zeros)) {
            double y = 0;
            ASSERT_TRUE(g.evaluateAt(x, y, 0));
            EXPECT_LT(std::fabs(y), 1e-6) << x;
        }
    }

    double x = 1;
    EXPECT_TRUE(f.useNewtonRaphsonMethod(x, 'x', 1e-10));
    EXPECT_NEAR(x, std::sqrt(2.0), 1e-9);
    MExpression derivative("2x");
    x = 1;
    // With tolerance 0 and a limit of one step, Newton's rule gives 1 - (1 - 2)/2 = 1.5.
    EXPECT_TRUE(f.useNewtonRaphsonMethod(derivative, x, 0, 1));
    EXPECT_DOUBLE_EQ(x, 1.5) << "exactly one step";
    x = 1;
    EXPECT_FALSE(f.useNewtonRaphsonMethod(derivative, x, 1e-10, -1));
    // The derivative 2x is 0 at the start, so the first step would divide by zero and the method
    // has to report failure.
    x = 0;
    EXPECT_FALSE(f.useNewtonRaphsonMethod(derivative, x, 1e-10, 0)) << "flat derivative";
}

TEST(MFunctionAnalysis, ExtremeValues)
{
    // The slope 3x^2 - 3 vanishes at -1 and 1, where f is 2 and -2. The points are stored as
    // ordered pairs, so their printed form checks both coordinates.
    MExpression f("x^3 - 3x");
    MMathSet minima;
    MMathSet maxima;
    MMathSet flat;
    ASSERT_TRUE(f.getApproximateExtremeValues(minima, maxima, flat, -3, 3, 0.01, 0.5, 100));
    ASSERT_EQ(minima.count(), 1);
    ASSERT_EQ(maxima.count(), 1);
    EXPECT_EQ(flat.count(), 0);
    EXPECT_EQ(std::string(static_cast<const char*>(minima.getObject(0)->print())), "(1, -2)");
    EXPECT_EQ(std::string(static_cast<const char*>(maxima.getObject(0)->print())), "(-1, 2)");

    MExpression cubic("x^3");
    // The slope of x^3 is 0 at 0 without a turn, so neither set may gain a point. Both sets still
    // hold one point from the call above, so a count of 0 also shows that they are cleared.
    ASSERT_TRUE(cubic.getApproximateExtremeValues(minima, maxima, flat, -2, 2, 0.01, 0.5, 100));
    EXPECT_EQ(minima.count() + maxima.count(), 0);
}

TEST(MFunctionAnalysis, HorizontalAsymptotes)
{
    struct Row
    {
        const char* typed;
        int answer;
        const char* value;
    };
    // The answer is 1 when an asymptote is found, -1 for the growing quotient and for the plain
    // constant, and 0 for sin(x). A null value means that only the answer is checked; the last
    // row's 1/2 is compared as a decimal after the loop.
    const Row rows[] = {
        {"(3x^2 + 1)/(x^2 - 4)", 1, "3"}, {"(x + 1)/(x^2 + 1)", 1, "0"}, {"x^2/(x - 1)", -1, nullptr},
        {"5", -1, nullptr},               {"sin(x)", 0, nullptr},        {"(x^2 + 1)/(2x^2)", 1, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        MExpression value(99L);
        EXPECT_EQ(MExpression(row.typed).getHorizontalAsymptote(value), row.answer);
        if (row.value) {
            EXPECT_EQ(analysisPrinted(value), row.value);
        }
    }
    MExpression value;
    ASSERT_EQ(MExpression("(x^2 + 1)/(2x^2)").getHorizontalAsymptote(value), 1);
    double v = 0;
    ASSERT_TRUE(value.asDecimal(v, 'x', 0));
    EXPECT_DOUBLE_EQ(v, 0.5);
}

TEST(MFunctionAnalysis, HolesAndVerticalAsymptotes)
{
    struct Row
    {
        const char* typed;
        std::vector<double> holes;
        std::vector<double> asymptotes;
    };
    // A factor that cancels leaves a hole and one that stays in the denominator gives an
    // asymptote. In the last row x - 2 cancels and x - 3 stays, hence 2 and 3.
    const Row rows[] = {
        {"1/x", {}, {0}},
        {"(x^2 - 1)/(x - 1)", {1}, {}},
        {"(x - 2)(x + 1)/((x - 2)(x - 3))", {2}, {3}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        MSolutionSet holes;
        MSolutionSet asymptotes;
        ASSERT_TRUE(MExpression(row.typed).getDiscontinuities(holes, asymptotes, nullptr));
        EXPECT_EQ(decimals(holes), row.holes);
        EXPECT_EQ(decimals(asymptotes), row.asymptotes);
        EXPECT_EQ(std::string(static_cast<const char*>(holes.m_noSolutionText)), "None");
    }
    MSolutionSet holes;
    MSolutionSet asymptotes;
    // Unlike getApproximateZeros, this call keeps old entries when the function has no excluded
    // values, so a caller that reuses a set must clear it.
    holes.addSolution(MExpression(7L), 1);
    ASSERT_TRUE(MExpression("x + 1").getDiscontinuities(holes, asymptotes, nullptr));
    EXPECT_EQ(holes.count(), 1) << "nothing excluded leaves the sets untouched";
}

TEST(MFunctionAnalysis, Jumps)
{
    // abs(x)/x is -1 left of 0 and 1 right of it, with no value at 0. 1/x is undefined there too,
    // but its sides are unbounded, so it does not count as a jump.
    MExpression sign("abs(x)/x");
    for (MSide side : {MSideLeft, MSideRight, MSideBoth}) {
        SCOPED_TRACE(int(side));
        EXPECT_TRUE(sign.hasJumpDiscontinuityAt(0, 'x', side));
        EXPECT_FALSE(MExpression("1/x").hasJumpDiscontinuityAt(0, 'x', side));
    }
    EXPECT_FALSE(sign.hasJumpDiscontinuityAt(0, 'x', MSide(7)));
    EXPECT_FALSE(sign.hasJumpDiscontinuityAt(1, 'x', MSideBoth)) << "defined there";

    // Both outputs start as closed so that the open and none results below can only come from the
    // call.
    MPointType left = MPointClosed;
    MPointType right = MPointClosed;
    // The span from 0 to -0.5 lies left of the jump, so only the left piece gets an end point. It
    // is open because the function has no value at 0.
    ASSERT_TRUE(sign.isDiscontinuousBetween(0, -0.5, 'x', left, right));
    EXPECT_EQ(left, MPointOpen);
    EXPECT_EQ(right, MPointNone);
    ASSERT_TRUE(sign.isDiscontinuousBetween(0, 0.5, 'x', left, right));
    EXPECT_EQ(left, MPointNone);
    EXPECT_EQ(right, MPointOpen);
    EXPECT_FALSE(sign.isDiscontinuousBetween(0.5, 0.75, 'x', left, right));

    MExpression steps = floor(MExpression("x"));
    // At 3 the floor steps from 2 to 3. The value 3 belongs to the right piece, so that end is
    // closed and the left one is open.
    ASSERT_TRUE(steps.isDiscontinuousBetween(2.9, 3.1, 'x', left, right));
    EXPECT_EQ(left, MPointOpen);
    EXPECT_EQ(right, MPointClosed);
    MExpression shifted = MExpression("2") + floor(MExpression("x"));
    // The bounds are given in descending order here, so callers need not sort them.
    ASSERT_TRUE(shifted.isDiscontinuousBetween(3.1, 2.9, 'x', left, right)) << "found in a child";
    EXPECT_FALSE(steps.isDiscontinuousBetween(3.1, 3.4, 'x', left, right));
}

TEST(MFunctionAnalysis, ReciprocalAndShift)
{
    EXPECT_EQ(analysisPrinted(MExpression("(x + 1)/(x - 1)").reciprocal()), analysisPrinted(MExpression("(x - 1)/(x + 1)")));
    MExpression r = MExpression("x^2").reciprocal();
    double value = 0;
    ASSERT_TRUE(r.evaluateAt(2, value, 0));
    EXPECT_DOUBLE_EQ(value, 0.25);

    MExpression parabola("x^2");
    // A shift by (2, -3) replaces x by x - 2 and then adds -3: at x = 4 the result is 2^2 - 3 = 1.
    const MExpression moved = parabola.shiftFunction(2, -3);
    for (double x : {-1.0, 0.5, 4.0}) {
        double shifted = 0;
        ASSERT_TRUE(moved.evaluateAt(x, shifted, 0));
        EXPECT_DOUBLE_EQ(shifted, (x - 2) * (x - 2) - 3);
    }
    EXPECT_EQ(parabola.shiftFunction(0, 0), parabola);
}
