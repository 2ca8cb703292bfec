/*
 * Evaluates piecewise functions at points and checks their limits, continuity, validity and
 * signatures. Much of it rests on two fixtures: one jumps from 1 to 0 at zero, the other has x + 1
 * on both sides and so joins up there. Conditions are tried in the order of the pieces, and the
 * first that holds supplies the value.
 */
#include "math/objects/MPiecewiseFunction.h"

#include "math/engine/MExpression.h"
#include "math/objects/MCompoundInequality.h"
#include "math/objects/MEquation.h"
#include "math/objects/MInequality.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

namespace {

// Relation codes, passed to the inequalities as the argument between the two sides.
constexpr int lessThan = 40;
constexpr int atLeast = 70;

MExpression typed(const char* text)
{
    return MExpression(text);
}

MExpression n(long value)
{
    return MExpression(value);
}

const MExpression x = typed("x");

// x + 1 if x < 0, x^2 if x >= 0.
MPiecewiseFunction jumpAtZero()
{
    MPiecewiseFunction f;
    f.add(typed("x + 1"), MInequality(x, lessThan, n(0)));
    f.add(typed("x^2"), MInequality(x, atLeast, n(0)));
    return f;
}

// Goes through set, which takes both pieces at once with each condition already wrapped as a list,
// whereas add also accepts a bare inequality.
MPiecewiseFunction lineInTwoPieces()
{
    MPiecewiseFunction f;
    f.set(typed("x + 1"), MMathList(MMathObject(MInequality(x, lessThan, n(0)))), typed("x + 1"),
          MMathList(MMathObject(MInequality(x, atLeast, n(0)))));
    return f;
}

} // namespace

TEST(MPiecewiseFunctionValues, EvaluatesThePieceThatHolds)
{
    MPiecewiseFunction f = jumpAtZero();
    f.add(typed("100"), MEquation(x, n(3)));
    struct Row
    {
        long at;
        long value;
    };
    // At 0 the second piece holds, so the value is 0 and not the 1 that x + 1 would give.
    for (const Row& row : {Row{2, 4}, Row{-1, 0}, Row{0, 0}, Row{-5, -4}}) {
        SCOPED_TRACE(row.at);
        MExpression value;
        ASSERT_TRUE(f.evaluateAt(n(row.at), x, value));
        EXPECT_TRUE(value == n(row.value)) << value.print();
    }
    // The equation piece stands after a piece that holds at 3, so it never applies there; alone it does.
    MPiecewiseFunction point;
    point.add(typed("100"), MEquation(x, n(3)));
    EXPECT_TRUE(point.evaluateAt(n(3), x) == n(100));
    // The start value 42 shows that a failed evaluation leaves the output argument alone.
    MExpression untouched(42L);
    EXPECT_FALSE(point.evaluateAt(n(2), x, untouched));
    EXPECT_TRUE(untouched == n(42));
    // The form without an output argument returns 0 when no piece holds, so a caller cannot tell
    // that from a true value of 0.
    EXPECT_TRUE(point.evaluateAt(n(2), x) == n(0));

    // A compound condition, and a condition that cannot be evaluated.
    MPiecewiseFunction middle;
    middle.add(typed("2x"), MCompoundInequality(n(1), lessThan, x, lessThan, n(5)));
    middle.add(typed("7"), MMathList(MMathObject("otherwise")));
    EXPECT_TRUE(middle.evaluateAt(n(2), x) == n(4));
    // At 9 the compound condition fails, and the word "otherwise" is not taken as a default piece.
    EXPECT_FALSE(middle.evaluateAt(n(9), x, untouched));

    // The values equal the piece whose condition holds, in plain doubles.
    std::mt19937 random(111);
    // The fixed seed repeats the same points on each run, so a failure can be reproduced.
    std::uniform_real_distribution<double> where(-5, 5);
    for (int i = 0; i < 40; ++i) {
        const double at = std::round(where(random) * 100) / 100;
        SCOPED_TRACE(at);
        // NAN makes the comparison fail should asDecimal report success without writing a value.
        double value = NAN;
        ASSERT_TRUE(f.evaluateAt(MExpression(at), x).asDecimal(value, 0, 0));
        EXPECT_NEAR(value, at < 0 ? at + 1 : at * at, 1e-9);
    }
}

TEST(MPiecewiseFunctionValues, LimitsAndContinuity)
{
    const MPiecewiseFunction f = jumpAtZero();
    // The last argument picks the side: -1 from below gives 0 + 1 = 1, 1 from above gives 0^2 = 0,
    // and 0 asks for both sides to agree.
    EXPECT_TRUE(f.limitAt(n(0), x, -1) == n(1));
    EXPECT_TRUE(f.limitAt(n(0), x, 1) == n(0));
    // The simplified 1/0: the illegal node.
    const MExpression twoSided = f.limitAt(n(0), x, 0);
    EXPECT_FALSE(twoSided.isValid()) << twoSided.print();
    EXPECT_TRUE(lineInTwoPieces().limitAt(n(0), x, 0) == n(1)) << "pieces meeting with equal values";
    EXPECT_FALSE(f.limitAt(n(7), x, 0).isValid()) << "no piece has 7 on its edge";

    EXPECT_FALSE(f.continuousAt(n(0), x));
    // Inside a piece the function counts as continuous, although limitAt gives no valid answer
    // away from an edge.
    EXPECT_TRUE(f.continuousAt(n(2), x));
    EXPECT_TRUE(lineInTwoPieces().continuousAt(n(0), x));
    MPiecewiseFunction gap;
    gap.add(typed("x"), MInequality(x, lessThan, n(0)));
    EXPECT_FALSE(gap.continuousAt(n(0), x)) << "undefined at the point";
}

TEST(MPiecewiseFunctionValues, UnitsValidityAndSignatures)
{
    MPiecewiseFunction f;
    f.add(typed("sin(x)"), MInequality(x, lessThan, n(0)));
    f.setTrigUnits(TURADIANS);
    EXPECT_EQ(f.getFunction(0)->trigUnits, TURADIANS);
    EXPECT_FALSE(f.containsIllegalExpression());
    // The pointer is owned by the caller, so the unique_ptr frees it.
    const std::unique_ptr<MExpression> illegal(MExpression::invalidExp());
    f.add(*illegal, MInequality(x, atLeast, n(0)));
    EXPECT_TRUE(f.containsIllegalExpression());

    EXPECT_EQ(MPiecewiseFunction().getSignature(), 0);
    const MPiecewiseFunction g = jumpAtZero();
    // The factor 101 keeps functions and conditions from being interchangeable in the sum; the
    // unsigned product wraps on overflow.
    const unsigned expected = g.getFunction(0)->getSignature() + g.getFunction(1)->getSignature() +
                              101u * unsigned(g.getCondition(0)->getSignature() + g.getCondition(1)->getSignature());
    EXPECT_EQ(g.getSignature(), int(expected));
    EXPECT_NE(g.getSignature(), lineInTwoPieces().getSignature());
}
