/*
 * Differentiates expression trees in place with realDifferentiate and checks the results both as
 * numbers, against a measured slope, and as trees, through their shape text. Mode 0 gives the true
 * derivative, while other modes can give deliberate wrong answers, either a named mistake or a
 * random integer. Since the call overwrites its receiver, tests that still need the function work
 * on a copy. A return of 1 means that a result was built, yet that result may be or contain an
 * illegal node; 0 means a refusal or a kind without a rule. The last tests cover Leibniz nodes,
 * their merging and the counting of a letter.
 */
#include "math/engine/MExpression.h"
#include "math/engine/MExpressionArithmetic.h"

#include "../engine/ExpressionShape.h"
#include "../engine/ExpressionTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// The rule that sine has the slope cosine holds in radians. In degrees the measured slope would
// carry a factor of pi/180 and the comparisons would fail.
MExpression inRadians(const char* typed)
{
    MExpression e(typed);
    e.setTrigUnits(TURADIANS);
    return e;
}

// The slope of f at x by a central difference.
bool numericSlope(const MExpression& f, double x, double h, double& slope)
{
    double ahead = 0;
    double behind = 0;
    // Both neighbours need a value. At the edge of a domain one of them may have none, and then
    // slope keeps its old content.
    if (!f.asDecimal(ahead, 'x', x + h) || !f.asDecimal(behind, 'x', x - h))
        return false;
    // The error shrinks with the square of h. For x^2 it vanishes: ((x + h)^2 - (x - h)^2) / (2h)
    // is exactly 2x, apart from rounding.
    slope = (ahead - behind) / (2 * h);
    return true;
}

MExpression leibniz(const MExpression& order, const MExpression& function, const MExpression& variable)
{
    // The node starts as a two-child sum and gets its real type once the third child is in. The
    // finished order is order, function, variable, which the Leibniz code under test depends on.
    MExpression node(ETSUM, new MExpression(order), new MExpression(function));
    node.children.append(new MExpression(variable));
    node.type = ETLEIBNIZ;
    return node;
}

// A random function of x built from the kinds that have derivatives, or with withAbs also from absolute
// values, which have none.
MExpression randomFunction(std::mt19937& random, int depth, bool withAbs)
{
    // Takes the engine's raw output, which the C++ standard fixes for a given seed; the standard
    // distributions may differ between libraries. A seed from a failure message thus gives the
    // same draws again.
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // Depth 0 forces a leaf, which ends the recursion; above that one draw in four stops early. At
    // depth 0 the draw is skipped, so swapping the two conditions would change the function behind
    // each seed.
    if (depth == 0 || pick(4) == 0) {
        const char* const leaves[] = {"x", "2x", "3", "x^2", "-x", "pi*x"};
        return MExpression(leaves[pick(6)]);
    }
    // Both operands are drawn before the kind is chosen, even for kinds that use just one. Moving
    // these calls would shift the random sequence.
    const MExpression a = randomFunction(random, depth - 1, withAbs);
    const MExpression b = randomFunction(random, depth - 1, withAbs);
    // Without absolute values the draw is 0 to 11, so the default branch is out of reach; with
    // them 12 lands there.
    switch (pick(withAbs ? 13 : 12)) {
    case 0:
        return a + b;
    case 1:
        return a * b;
    case 2:
        // b * b + 1 is at least 1 for real b, which keeps the denominator away from zero. The
        // arguments of sqrt, ln and log below stay positive in the same way.
        return a / (b * b + MExpression(1L));
    case 3:
        // The exponent is a whole number from 2 to 5.
        return a ^ MExpression(static_cast<long>(pick(4) + 2));
    case 4:
        return MExpression("e") ^ (a / MExpression(5L));
    case 5:
        return sqrt(a * a + MExpression(2L));
    case 6:
        return ln(a * a + MExpression(1L));
    case 7:
        return sin(a);
    case 8:
        return cos(a) - b;
    case 9:
        return atan(a);
    case 10:
        return log(MExpression(3L), b * b + MExpression(1L));
    case 11:
        return root(MExpression(3L), a);
    default:
        return MExpression(ETABS, new MExpression(a));
    }
}

} // namespace

// Random functions: the derivative agrees with the slope wherever the slope is well measured.
TEST(MDifferentiate, RandomFunctionsMatchTheSlope)
{
    for (unsigned seed = 1; seed <= 150; ++seed) {
        std::mt19937 random(seed);
        MExpression f = randomFunction(random, 3, false);
        // The unit is set before the copy is taken, so function and derivative are evaluated in
        // the same one.
        f.setTrigUnits(TURADIANS);
        SCOPED_TRACE(testing::Message() << "seed " << seed << ": " << shape(f));
        MExpression derivative(f);
        derivative.realDifferentiate('x', 0);
        for (const double x : {0.7, 1.3, 2.2}) {
            double fine = 0;
            double coarse = 0;
            // A point counts only if two step sizes agree on the slope. Near a pole or a jump they
            // drift apart, and beyond 1e6 rounding drowns the comparison, so such points are
            // skipped instead of failing.
            if (!numericSlope(f, x, 1e-5, fine) || !numericSlope(f, x, 1e-4, coarse) ||
                std::fabs(fine - coarse) > 1e-4 * std::max(1.0, std::fabs(fine)) || std::fabs(fine) > 1e6)
                continue;
            double actual = 0;
            ASSERT_TRUE(derivative.asDecimal(actual, 'x', x)) << shape(derivative);
            // The tolerance is relative for steep slopes and absolute for flat ones: a slope of
            // 500 may be off by 0.05, a slope of 0.01 by 0.0001.
            EXPECT_NEAR(actual, fine, 1e-4 * std::max(1.0, std::fabs(fine))) << "at " << x;
        }
    }
}

// Every wrong-answer mode and absolute values end without a sanitizer report and leave a tree.
TEST(MDifferentiate, EveryModeOnRandomFunctionsEnds)
{
    // Mode 0 is the true derivative. Every mode runs on every function, whether or not the root is
    // of the kind that mode is meant for, so unmatched combinations are covered too.
    const int modes[] = {0, 101, 104, 105, 201, 206, 207, 301, 302, 303, 304, 305, 306, 307, 601, 650, 999};
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        const MExpression f = randomFunction(random, 3, true);
        for (const int mode : modes) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " mode " << mode);
            MExpression derivative(f);
            const int result = derivative.realDifferentiate('x', mode);
            EXPECT_TRUE(result == 0 || result == 1);
            // A failed call has to mark the root illegal. The reverse does not hold: with an
            // absolute value deeper in the tree the call can return 1 and still leave an illegal
            // child.
            if (result == 0) {
                EXPECT_EQ(derivative.getType(), ETILLEGAL);
            }
        }
    }
}

// The derivative agrees with the slope of the function at points where both are defined.
TEST(MDifferentiate, TrueDerivativeMatchesTheSlope)
{
    const char* const functions[] = {
        "3x^2",
        "x*sin(x)",
        "5/x^2",
        "(x+1)/(x-1)",
        "e^(2x)",
        "2^x",
        "x^x",
        "sqrt(x)",
        "log(2, x)",
        "ln(x)",
        "log(x, 5)",
        "tan(3x)",
        "arcsec(x)",
        "arccsc(x)",
        "arcsin(x/4)",
        "arccos(x/4)",
        "arctan(x^2)",
        "arccot(2x)",
        "cot(x)",
        "sec(x)*csc(x)",
        "1/(x^2+1)",
        "sin(x)^2",
        "x^3*cos(x)*e^x",
        "root(3, x^2)",
        "-1/(x+3)",
        "x/(x^2+1)",
        "(2x)/(x^2+1)^2",
        "root(3, x)^2",
        "cos(x^2 + 1) - x",
        "sqrt(x^3)",
        "x^2 + 5 - x",
        "7",
        "x^(1/3)",
        "(3 + x^2)^4",
        "sin(x)/x",
    };
    // Both points lie inside the domain of every function above: greater than 1 for arcsec and
    // arccsc, less than 4 for arcsin(x/4) and arccos(x/4). A function added to the list must be
    // defined at both, since a missing slope fails the test.
    const double points[] = {1.3, 2.7};
    for (const char* typed : functions) {
        SCOPED_TRACE(typed);
        const MExpression f = inRadians(typed);
        MExpression derivative(f);
        ASSERT_EQ(derivative.realDifferentiate('x', 0), 1);
        // The rules leave their raw result, and the status tells later steps that simplification
        // is still due.
        EXPECT_EQ(derivative.status, ESUNSIMPLIFIED);
        for (const double x : points) {
            double expected = 0;
            double actual = 0;
            ASSERT_TRUE(numericSlope(f, x, 1e-5, expected));
            ASSERT_TRUE(derivative.asDecimal(actual, 'x', x)) << shape(derivative);
            EXPECT_NEAR(actual, expected, 1e-5 * std::max(1.0, std::fabs(expected))) << shape(derivative);
        }
    }
}

TEST(MDifferentiate, OtherLettersAreConstants)
{
    const MExpression f("x^2*y + y^3 + sin(y)");
    MExpression derivative(f);
    ASSERT_EQ(derivative.realDifferentiate('x', 0), 1);
    double value = 0;
    MExpression atY(derivative);
    // asDecimal fills in one letter only, so y is replaced by 5 first. The derivative 2xy then
    // gives 2 * 3 * 5 = 30 at x = 3, with y^3 and sin(y) gone as constants.
    atY.substitute(MExpression("y"), MExpression(5L));
    ASSERT_TRUE(atY.asDecimal(value, 'x', 3));
    EXPECT_NEAR(value, 2 * 3 * 5, 1e-9);
}

TEST(MDifferentiate, FixedShapes)
{
    struct Row
    {
        const char* name;
        MExpression function;
        int mode;
        const char* shape;
    };
    // In the shapes t20 is sine, t21 cosine and t23 secant, and log(e,2) is the natural logarithm
    // of 2. Results are not simplified, so the chain rule's factor stays visible even when it is
    // 1, as in product(quotient(1,x),1) for ln x.
    const Row rows[] = {
        {"3x^2 term", mono(3, {{'x', 2}}), 0, "6x"},
        {"x sin x: the product with v' first, the factor 1 of sin(x) 1 dropped", MExpression("x*sin(x)"), 0,
         "sum(product(x,product(t21(x),1)),t20(x))"},
        {"x sin x, mode 203: u' + v'", MExpression("x*sin(x)"), 203, "sum(1,product(t21(x),1))"},
        {"e^(2x)", MExpression("e^(2x)"), 0, "product(power(e,2x),2)"},
        {"2^x", MExpression("2^x"), 0, "product(product(power(2,x),log(e,2)),1)"},
        {"x^x", MExpression("x^x"), 0, "product(power(x,x),sum(product(1,log(e,x)),quotient(x,x)))"},
        {"ln x", MExpression("ln(x)"), 0, "product(quotient(1,x),1)"},
        {"log base 2", MExpression("log(2, x)"), 0, "product(quotient(1,product(x,log(e,2))),1)"},
        {"only the base varies", MExpression("log(x, 5)"), 0,
         "quotient(product(product(-1,1),log(e,5)),product(x,power(log(e,x),2)))"},
        {"tan 3x", MExpression("tan(3x)"), 0, "product(power(t23(3x),2),3)"},
        {"arcsec x holds |x|", MExpression("arcsec(x)"), 0,
         "product(quotient(1,product(abs(x),root(2,sum(power(x,2),-1)))),1)"},
        {"(x+1)/(x-1): N' = 1 tested first", MExpression("(x+1)/(x-1)"), 0,
         "quotient(sum(sum(x,-1),product(-1,product(sum(x,1),1))),power(sum(x,-1),2))"},
        {"numerator 1", MExpression("1/(x+3)"), 0, "quotient(product(-1,1),power(sum(x,3),2))"},
        {"numerator -1", MExpression("-1/(x+3)"), 0, "quotient(1,power(sum(x,3),2))"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e(row.function);
        ASSERT_EQ(e.realDifferentiate('x', row.mode), 1);
        EXPECT_EQ(shape(e), row.shape);
    }
    // A power of the letter under a constant moves up, so the quotient rule never sees it.
    MExpression moved("5/x^2");
    ASSERT_EQ(moved.realDifferentiate('x', 0), 1);
    // The tree is 5 times a negative power of x by then, so its derivative is a product with no
    // quotient anywhere inside.
    EXPECT_EQ(moved.getType(), ETPRODUCT) << shape(moved);
    EXPECT_FALSE(moved.containsType(ETQUOTIENT)) << shape(moved);
}

TEST(MDifferentiate, TermWrongAnswers)
{
    struct Row
    {
        int mode;
        MExpression derivative;
    };
    // 3x^2: 301 keeps the power, 302 sets it to 1, 303 keeps the coefficient, 304 uses p - 1 for both.
    const Row rows[] = {{0, mono(6, {{'x', 1}})},   {301, mono(6, {{'x', 2}})}, {302, mono(6, {{'x', 1}})},
                        {303, mono(3, {{'x', 1}})}, {304, mono(3, {{'x', 1}})}, {999, mono(6, {{'x', 1}})}};
    // For 304 the factor and the power are both 2 - 1 = 1, which gives 3 * 1 = 3 and so 3x, the
    // same term as 303. Mode 999 names no mistake for a term and falls back to the true 6x.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        MExpression e = mono(3, {{'x', 2}});
        ASSERT_EQ(e.realDifferentiate('x', row.mode), 1);
        EXPECT_EQ(shape(e), shape(row.derivative));
    }
    for (int draw = 0; draw < 20; ++draw) {
        MExpression e = mono(3, {{'x', 2}});
        ASSERT_EQ(e.realDifferentiate('x', 305), 1);
        double value = 0;
        // At x = 1 a term c*x^2 equals c, so this reads back the random coefficient. The term
        // rebuilt from it must match in shape, which shows that the power stayed 2.
        ASSERT_TRUE(e.asDecimal(value, 'x', 1));
        EXPECT_EQ(shape(e), shape(mono(static_cast<long>(value), {{'x', 2}})));
        EXPECT_NE(value, 0);
    }
}

// Wrong-answer modes that give a named answer differ from the true derivative somewhere.
TEST(MDifferentiate, NamedWrongAnswersDifferFromTheTruth)
{
    struct Row
    {
        const char* typed;
        int mode;
    };
    // The same number means a different mistake for each kind of function, so a mode has to be
    // read together with its row.
    const Row rows[] = {
        {"x*sin(x)", 201},      {"x*sin(x)", 202},      {"x*sin(x)", 203},      {"x*sin(x)", 204},
        {"x*sin(x)", 205},      {"(x+1)/(x^2+3)", 101}, {"(x+1)/(x^2+3)", 102}, {"(x+1)/(x^2+3)", 103},
        {"(x+1)/(x^2+3)", 104}, {"(x^2+1)^3", 301},     {"(x^2+1)^3", 303},     {"(x^2+1)^3", 304},
        {"(x^2+1)^3", 305},     {"(x^2+1)^3", 306},     {"2^(x^2)", 301},       {"2^(x^2)", 302},
        {"2^(x^2)", 303},       {"e^(x^2)", 304},       {"ln(x^2+1)", 301},     {"ln(x^2+1)", 302},
        {"ln(x^2+1)", 303},     {"log(3, x^2+1)", 304}, {"sin(x^2)", 301},      {"cos(x^2)", 302},
        {"tan(x^2)", 303},      {"cot(x^2)", 304},      {"sec(x^2)", 305},      {"csc(x^2)", 301},
        {"arcsin(x/4)", 301},   {"arccos(x/4)", 302},   {"arctan(x^2)", 303},   {"arcsec(x^2)", 304},
        {"arccsc(x^2)", 302},   {"arccot(x^2)", 301},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.typed << " mode " << row.mode);
        const MExpression f = inRadians(row.typed);
        MExpression truth(f);
        MExpression wrong(f);
        ASSERT_EQ(truth.realDifferentiate('x', 0), 1);
        ASSERT_EQ(wrong.realDifferentiate('x', row.mode), 1);
        bool differs = false;
        // Three points are used because a wrong answer may meet the true one at a single x. They
        // stay between 1 and 4, where the inverse functions in the table are defined.
        for (const double x : {1.3, 2.1, 3.7}) {
            double t = 0;
            double w = 0;
            ASSERT_TRUE(truth.asDecimal(t, 'x', x));
            // A wrong answer without a value at a point where the truth has one also counts as
            // different.
            if (!wrong.asDecimal(w, 'x', x) || std::fabs(t - w) > 1e-6)
                differs = true;
        }
        EXPECT_TRUE(differs) << shape(wrong);
    }
}

TEST(MDifferentiate, RandomWrongAnswersAreSmallIntegers)
{
    struct Row
    {
        const char* typed;
        int mode;
        int low;
        int high;
        bool nonZero;
    };
    // These modes replace the whole derivative by one drawn integer. Most rows allow -10 to 10,
    // two start at 1, and the row for 7 also rules out 0, which is the true derivative of a
    // constant.
    const Row rows[] = {
        {"x*sin(x)", 250, -10, 10, false},    {"x*sin(x)", 350, -10, 10, false},
        {"(x+1)/(x-1)", 150, -10, 10, false}, {"(x+1)/(x-1)", 650, -10, 10, false},
        {"x^x", 350, -10, 10, false},         {"ln(x)", 150, 1, 10, false},
        {"log(x, x+1)", 301, 1, 10, false},   {"sin(x)", 350, -10, 10, false},
        {"arcsin(x)", 305, -10, 10, false},   {"7", 301, -10, 10, true},
        {"sqrt(5)", 306, -10, 10, false},     {"1/2", 150, -10, 10, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.typed << " mode " << row.mode);
        // The draws are random, so one call would say little about the range; repeating it samples
        // the bounds without depending on a particular value.
        for (int draw = 0; draw < 20; ++draw) {
            MExpression e(row.typed);
            ASSERT_EQ(e.realDifferentiate('x', row.mode), 1);
            long value = 0;
            ASSERT_EQ(e.getType(), ETTERM) << shape(e);
            ASSERT_TRUE(e.isInteger(value)) << shape(e);
            EXPECT_GE(value, row.low);
            EXPECT_LE(value, row.high);
            if (row.nonZero) {
                EXPECT_NE(value, 0);
            }
        }
    }
}

TEST(MDifferentiate, RefusalsAndKindsWithoutDerivative)
{
    struct Row
    {
        const char* typed;
        char letter;
    };
    // Refused: the receiver stays as it was.
    const Row refused[] = {{"x + y", 0}, {"5", 0}, {"e^x", 'e'}, {"x*i", 'i'}, {"pi + e", 0}};
    // Letter 0 asks for the variable to be found, which needs exactly one: x + y has two, while 5
    // and pi + e have none. The letters e and i are refused because they stand for constants.
    for (const Row& row : refused) {
        SCOPED_TRACE(row.typed);
        MExpression e(row.typed);
        const MExpression before(e);
        EXPECT_EQ(e.realDifferentiate(row.letter, 0), 0);
        EXPECT_TRUE(e.treeEqualExact(before));
    }
    // No rule: the node becomes illegal, and inside a larger tree the illegal child stays in place.
    MExpression absolute("abs(x)");
    EXPECT_EQ(absolute.realDifferentiate('x', 0), 0);
    EXPECT_EQ(absolute.getType(), ETILLEGAL);
    MExpression sum("x + abs(x)");
    EXPECT_EQ(sum.realDifferentiate('x', 0), 1);
    // The return value 1 covers the sum as a whole, so a caller has to search the tree to learn
    // that a part had no rule.
    EXPECT_TRUE(sum.containsType(ETILLEGAL));
    // Letter 0 takes the only variable.
    MExpression single("3x^2 + pi");
    ASSERT_EQ(single.realDifferentiate(0, 0), 1);
    double value = 0;
    // pi is not counted as a variable, which leaves x as the single candidate. The derivative 6x
    // is 12 at x = 2.
    ASSERT_TRUE(single.asDecimal(value, 'x', 2));
    EXPECT_DOUBLE_EQ(value, 12);
}

TEST(MDifferentiate, ConstantQuotientWithZeroDenominatorIsIllegal)
{
    MExpression e(ETQUOTIENT, new MExpression(3L), new MExpression(0L));
    // Even here the call returns 1; the zero denominator shows in the node's type alone.
    EXPECT_EQ(e.realDifferentiate('x', 0), 1);
    EXPECT_EQ(e.getType(), ETILLEGAL);
}

TEST(MDifferentiate, LeibnizNodes)
{
    MExpression inX = leibniz(MExpression(2L), MExpression("y"), MExpression("x"));
    const MExpression before(inX);
    ASSERT_EQ(inX.realDifferentiate('t', 0), 1);
    // Differentiating by a letter other than the node's own variable returns 1 but changes
    // nothing; the result is not 0.
    EXPECT_TRUE(inX.treeEqualExact(before));
    ASSERT_EQ(inX.realDifferentiate('x', 0), 1);
    // By its own variable the order goes up by one and stays the unevaluated sum 2 + 1.
    EXPECT_EQ(shape(inX), "leibniz(sum(2,1),y,x)");
}

TEST(MDifferentiate, LeibnizOfLeibnizMerges)
{
    MExpression nested = leibniz(
        MExpression(1L), leibniz(MExpression(2L), MExpression("y"), MExpression("x")), MExpression("x"));
    ASSERT_TRUE(nested.simplifyLeibnizOfLeibniz());
    // The outer order comes first in the sum, and the function and variable are taken from the
    // inner node.
    EXPECT_EQ(shape(nested), "leibniz(sum(1,2),y,x)");
    EXPECT_EQ(nested.status, ESUNSIMPLIFIED);

    const MExpression otherVariable = leibniz(
        MExpression(1L), leibniz(MExpression(2L), MExpression("y"), MExpression("x")), MExpression("t"));
    const MExpression notNested = leibniz(MExpression(1L), MExpression("y"), MExpression("x"));
    MExpression shortInner = leibniz(MExpression(1L), MExpression("y"), MExpression("x"));
    // Removing index 2 takes away the inner variable, so there is nothing to compare with the
    // outer one and no merge may happen.
    shortInner.children.deleteAt(2);
    const MExpression withShortInner = leibniz(MExpression(1L), shortInner, MExpression("x"));
    for (const MExpression* unchanged : {&otherVariable, &notNested, &withShortInner}) {
        MExpression e(*unchanged);
        EXPECT_FALSE(e.simplifyLeibnizOfLeibniz());
        // A refused merge must leave the tree exactly as it was, not half rebuilt.
        EXPECT_TRUE(e.treeEqualExact(*unchanged));
    }
}

TEST(MDifferentiate, CountVarAppearances)
{
    // The count goes down into function arguments: the factor x and the x inside the sine make 2,
    // and y adds nothing.
    EXPECT_EQ(MExpression("x*sin(x) + y").countVarAppearances('x'), 2);
    EXPECT_EQ(MExpression("y + 3").countVarAppearances('x'), 0);
}
