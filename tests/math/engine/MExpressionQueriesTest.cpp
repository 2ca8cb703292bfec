/*
 * Checks the answers that expression trees give about themselves: their structure, validity, sign,
 * numeric value, variables, and whether they are integers, ordered sums, angles or one-sided
 * limits. Trees are parsed, combined with operators or put together node by node, because many
 * answers depend on how a value is stored and not only on what it is. Where a method reports
 * through a reference or pointer, several tests preset that variable, so they can tell a written
 * result from one left alone.
 */
#include "math/engine/MExpression.h"

#include "EngineTestSupport.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

MExpression parsed(const char* typed)
{
    return MExpression(typed);
}

// A flat sum of the summands, each read as one term.
MExpression sumOf(std::initializer_list<const char*> summands)
{
    // The children supplied by the constructor are dropped before the summands go in, so the sum
    // holds exactly what the caller listed, in that order, and an empty list gives an empty sum.
    MExpression sum(ETSUM, nullptr);
    sum.children.emptyList();
    for (const char* summand : summands)
        sum.children.append(new MExpression(MTerm(summand)));
    return sum;
}

// Builds a single term in which pi is a symbolic factor of power 1, not a decimal, so the sign,
// angle and variable tests see one leaf.
MExpression piTimes(const char* typed)
{
    return MExpression(MTerm(MVar(MVar::PI, 1, nullptr)) * MTerm(typed));
}

} // namespace

TEST(MExpressionQueries, Structure)
{
    const MExpression sum = parsed("x + 2");
    EXPECT_EQ(sum.getTreeSize(), 3);
    EXPECT_EQ(parsed("x").getTreeSize(), 1);
    EXPECT_TRUE(sum.allChildrenAreTerms());
    // Here 2y^2 is not stored as a single term, so one child of the sum is a node with children of
    // its own.
    EXPECT_FALSE(parsed("x + 2y^2").allChildrenAreTerms());
    EXPECT_TRUE(parsed("x").isLeafNode());
    EXPECT_FALSE(sum.isLeafNode());
    EXPECT_EQ(sum.getChild(1)->print(), "2");
    EXPECT_EQ(sum.getChild(2), nullptr);
    EXPECT_EQ(sum.getChild(-1), nullptr);
    // A non-const object selects the other getChild, which hands back an expression and not a
    // pointer. An index out of range therefore shows up as an invalid expression, where the const
    // version gives null.
    MExpression mutableSum = sum;
    MExpression copy = mutableSum.getChild(0);
    EXPECT_EQ(text(copy.print()), "x");
    EXPECT_NE(&copy, mutableSum.children[0]);
    EXPECT_FALSE(mutableSum.getChild(5).isValid());
}

TEST(MExpressionQueries, FindingKinds)
{
    // The root sits inside the sine, which is itself inside the sum, so the search has to go
    // through all levels. It also counts the top node, which is why ETSUM is found.
    const MExpression e = parsed("x") + sin(MExpression(ETROOT, new MExpression(2), new MExpression("x")));
    EXPECT_TRUE(e.findFunction(ETROOT));
    EXPECT_TRUE(e.findFunction(ETSUM));
    EXPECT_FALSE(e.findFunction(ETCOS));
    EXPECT_TRUE(e.containsRoot());
    EXPECT_FALSE(e.containsIntegral());
    // The result is a set of bits, one for each function present: sine and secant together give 17
    // = 16 + 1. Inverse functions such as asin set no bit.
    EXPECT_EQ((sin(parsed("x")) + sec(parsed("x"))).trigFunctionsPresent(), 17);
    EXPECT_EQ(asin(parsed("x")).trigFunctionsPresent(), 0);
    EXPECT_EQ((csc(parsed("x")) * cot(parsed("x"))).trigFunctionsPresent(), 8 | 32);
}

TEST(MExpressionQueries, ValidityAndIllegalNode)
{
    // invalidExp returns a raw pointer that the caller must free, hence the unique_ptr.
    std::unique_ptr<MExpression> illegal(MExpression::invalidExp());
    EXPECT_EQ(illegal->getType(), ETILLEGAL);
    EXPECT_EQ(illegal->children.count(), 0);
    EXPECT_EQ(illegal->divisionStyle, DSFRACTIONBAR);
    EXPECT_EQ(illegal->trigUnits, TUDEGREES);
    EXPECT_FALSE(illegal->isCompletelyValid());
    EXPECT_TRUE(parsed("x + 2").isCompletelyValid());
    // The sum is an ordinary node with an illegal child, so the check has to look below the top.
    MExpression withIllegal = parsed("x") + *illegal;
    EXPECT_FALSE(withIllegal.isCompletelyValid());
}

TEST(MExpressionQueries, RealSigns)
{
    struct Row
    {
        const char* name;
        MExpression e;
        // The two flags are not opposites: zero, an imaginary number and a term with x are
        // neither. The quotient -2/3 is neither as well, because these methods do not work out a
        // value, while e counts as a positive constant.
        bool negativeReal;
        bool positiveReal;
    };
    const Row rows[] = {
        {"-2 pi", piTimes("-2"), true, false},
        {"-2x", parsed("-2x"), false, false},
        {"quotient -2/3", MExpression(-2) / MExpression(3), false, false},
        {"3e", parsed("3e"), false, true},
        {"imaginary", MExpression(MNumber(-2L, 1)), false, false},
        {"zero", MExpression(0), false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.e.isNegativeReal(), row.negativeReal);
        EXPECT_EQ(row.e.isPositiveReal(), row.positiveReal);
    }
}

TEST(MExpressionQueries, NumericValueTests)
{
    const MExpression negative = MExpression(1) - MExpression(3);
    EXPECT_TRUE(negative.hasNegativeRealValue());
    EXPECT_FALSE(negative.hasPositiveRealValue());
    // Starts at a value that sign does not report here, so the checks prove that it was written. A
    // return of 0 is ambiguous without it: 2 - 2 gives 0 with ok = 1, and x gives 0 with ok = 0.
    int ok = -1;
    EXPECT_EQ(negative.sign(&ok), -1);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ((MExpression(2) - MExpression(2)).sign(&ok), 0);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(parsed("x").sign(&ok), 0);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(parsed("x").sign(nullptr), 0);
    EXPECT_FALSE(parsed("x").hasPositiveRealValue());
}

TEST(MExpressionQueries, IsValue)
{
    EXPECT_TRUE(MExpression(5).isValue(5));
    EXPECT_FALSE(MExpression(5).isValue(4));
    EXPECT_TRUE((MExpression(2) + MExpression(3)).isValue(5));
    MExpression simplifiedSum = MExpression(2) + MExpression(3);
    // The sum still holds 2 and 3, but the mark alone stops isValue from adding them up.
    simplifiedSum.status = ESSIMPLIFIED;
    EXPECT_FALSE(simplifiedSum.isValue(5)) << "a simplified node is taken as it is";
    EXPECT_FALSE(parsed("x").isValue(0));
}

TEST(MExpressionQueries, DecimalsAndDigits)
{
    EXPECT_TRUE(MExpression(2.5).isRealDecimal());
    EXPECT_FALSE(MExpression(7).isRealDecimal());
    EXPECT_FALSE(MExpression(2.5).outputWillLoseDigit());
    // This number has 14 significant digits, more than the output keeps, whereas 2.5 is printed in
    // full.
    EXPECT_TRUE(MExpression(1.2345678901234).outputWillLoseDigit());
    EXPECT_FALSE(MExpression(7).outputWillLoseDigit());
    EXPECT_TRUE(parsed("x + 250").containsNumberExceeding(100));
    EXPECT_FALSE(parsed("x + 25").containsNumberExceeding(100));
    // Exponents count as well as coefficients: the 7 in x^7 exceeds 6.
    EXPECT_TRUE(parsed("x^7").containsNumberExceeding(6));
}

TEST(MExpressionQueries, Integers)
{
    struct Row
    {
        const char* name;
        MExpression e;
        bool integer;
    };
    const Row rows[] = {
        {"2^-1", MExpression(2) ^ MExpression(-1), true},
        {"6/3", MExpression(6) / MExpression(3), true},
        {"7/2", MExpression(7) / MExpression(2), false},
        {"factorial of x", MExpression(ETFACTORIAL, new MExpression("x")), true},
        {"sum of integers", parsed("3 + 4"), true},
        {"term x", parsed("x"), false},
        {"decimal", MExpression(2.5), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.e.isGuaranteedToBeAnInteger(), row.integer);
    }
}

TEST(MExpressionQueries, FractionsAndNegativeExponents)
{
    EXPECT_TRUE((MExpression(2) / MExpression(3)).isFractionOfRealNumbers());
    EXPECT_FALSE((piTimes("1") / MExpression(3)).isFractionOfRealNumbers());
    EXPECT_FALSE((MExpression(MNumber(2L, 1)) / MExpression(3)).isFractionOfRealNumbers());
    EXPECT_FALSE(MExpression(2).isFractionOfRealNumbers());
    // The minus sign of one factor makes the product count as negative. A negative summand or a
    // negative function argument does not.
    EXPECT_TRUE((parsed("-2x") * parsed("y")).isConsideredANegativeExponent());
    EXPECT_FALSE((parsed("2x") + MExpression(-1)).isConsideredANegativeExponent());
    EXPECT_FALSE(sin(MExpression(-1)).isConsideredANegativeExponent());
}

TEST(MExpressionQueries, SumsInDegreeOrder)
{
    struct Row
    {
        const char* name;
        MExpression e;
        bool ascending;
        bool descending;
    };
    // Equal neighbouring degrees are allowed, so x^2 + x^2 + 1 still descends, and an empty sum
    // passes both ways. A decimal coefficient, a second variable or a power node in place of a
    // term makes both answers false.
    const Row rows[] = {
        {"3 + 2x + x^2", sumOf({"3", "2x", "xx"}), true, false},
        {"3 + x^2 + 2x", sumOf({"3", "xx", "2x"}), false, false},
        {"x^2 + 2xy", sumOf({"xx", "2xy"}), false, false},
        {"1.5 + x", sumOf({"1.5", "x"}), false, false},
        {"x^2 + x^2 + 1", sumOf({"xx", "xx", "1"}), false, true},
        {"empty sum", sumOf({}), true, true},
        {"not a sum", parsed("x"), false, false},
        {"sum with a power node", MExpression(1) + (parsed("x") ^ MExpression(2)), false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.e.isSumOfTermsWithAscendingDegree(), row.ascending);
        EXPECT_EQ(row.e.isSumOfTermsWithDescendingDegree(), row.descending);
    }
}

TEST(MExpressionQueries, AngleMeasures)
{
    MExpression third = piTimes("1") / MExpression(3);
    third.setOutputOption(TURADIANS, 0);
    EXPECT_TRUE(third.usingRadians());
    EXPECT_TRUE(third.isNumericAngleMeasure());
    // The tree is still pi/3. Only the unit changes, and in degrees a multiple of pi is no longer
    // taken as a numeric angle.
    third.setOutputOption(TUDEGREES, 0);
    EXPECT_TRUE(third.usingDegrees());
    EXPECT_FALSE(third.isNumericAngleMeasure());
    EXPECT_TRUE(MExpression(30).isNumericAngleMeasure());
    EXPECT_FALSE(parsed("x").isNumericAngleMeasure());
}

TEST(MExpressionQueries, VariableSelection)
{
    MVar v;
    EXPECT_TRUE((parsed("3x") + parsed("x^2")).getVarEx(v, 1, 1, 1));
    EXPECT_EQ(v.getLetter(), 'x');
    // The variable comes back with power 1, although x^2 also occurs in the sum.
    EXPECT_EQ(v.getPower(), 1);
    EXPECT_FALSE((parsed("x") + parsed("y")).getVarEx(v, 1, 1, 1));
    EXPECT_TRUE((parsed("e") + parsed("t")).getVarEx(v, 1, 1, 1));
    EXPECT_EQ(v.getLetter(), 't');
    // With the first flag at 0, e is no longer passed over as a constant, so e and t are two
    // candidates and no single variable can be chosen.
    EXPECT_FALSE((parsed("e") + parsed("t")).getVarEx(v, 0, 1, 1));

    struct Row
    {
        const char* name;
        MExpression e;
        const char* chosen;
    };
    const Row rows[] = {
        {"3e + pi t", parsed("3e") + piTimes("t"), "t"},
        {"3e + pi", parsed("3e") + piTimes("1"), "x"},
        {"constant", MExpression(5), "x"},
        {"y squared", parsed("y^2"), "y"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The caller owns the returned expression. The argument is the fallback: 3e + pi holds
        // only constants, so x is chosen, while a real variable such as y wins over it.
        std::unique_ptr<MExpression> chosen(row.e.selectDefaultVariable(MVar('x', 1, nullptr)));
        EXPECT_EQ(text(chosen->print()), row.chosen);
        EXPECT_EQ(chosen->status, ESUNSIMPLIFIED);
    }
}

TEST(MExpressionQueries, GraphEntriesAndDepartures)
{
    int entries = -1;
    int departures = -1;
    EXPECT_TRUE(parsed("x").countEntriesAndDeparturesOfGraph(entries, departures, -10, 10, -1, 1, 0.5));
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(departures, 1);

    EXPECT_TRUE(parsed("x").countEntriesAndDeparturesOfGraph(entries, departures, -10, 0, -1, 1, 0.5));
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(departures, 1) << "inside at the right end counts as leaving";

    EXPECT_TRUE(MExpression(0).countEntriesAndDeparturesOfGraph(entries, departures, 0, 1, -1, 1, 0));
    EXPECT_EQ(entries, 0);
    EXPECT_EQ(departures, 0);

    // A sum with two variables cannot be followed as a graph in one, so the call fails and must
    // leave both counters at 7.
    entries = departures = 7;
    EXPECT_FALSE(parsed("x + y").countEntriesAndDeparturesOfGraph(entries, departures, 0, 1, -1, 1, 0.5));
    EXPECT_EQ(entries, 7);
    EXPECT_EQ(departures, 7);
}

TEST(MExpressionQueries, LimitsOneSided)
{
    MExpression limit(ETLIMIT, new MExpression("x"), new MExpression(0));
    limit.children.append(new MExpression("x^2"));
    EXPECT_FALSE(limit.isLeftHandedLimit());
    EXPECT_FALSE(limit.isRightHandedLimit());
    // The optional fourth child gives the side of the limit: 1 means from the right and -1 from
    // the left. Without it the limit is two-sided.
    limit.children.append(new MExpression(1));
    EXPECT_TRUE(limit.isRightHandedLimit());
    EXPECT_FALSE(limit.isLeftHandedLimit());
    // Index 3 is that fourth child. It has to go first, or the -1 would become a fifth child.
    limit.children.deleteAt(3);
    limit.children.append(new MExpression(-1));
    EXPECT_TRUE(limit.isLeftHandedLimit());
}

TEST(MExpressionQueries, MaximumValue)
{
    double largest = 0;
    // Compares magnitudes over coefficients and exponents: among 3, 5 and -8 the largest is 8.
    EXPECT_TRUE((parsed("3x^5") + MExpression(-8)).getMaxValue(largest));
    EXPECT_EQ(largest, 8);
    largest = 0;
    EXPECT_TRUE(parsed("x^9").getMaxValue(largest));
    EXPECT_EQ(largest, 9);
}

TEST(MExpressionQueries, LeafObjectsHandedOut)
{
    const MExpression node(MMatrix("[[1, 2]]"));
    MMatrix out;
    EXPECT_TRUE(node.getMatrix(out));
    EXPECT_TRUE(out == *node.matrix);
    EXPECT_NE(&out, node.matrix);
    // Filled beforehand to show that a failed getMatrix leaves the caller's object as it was.
    MMatrix untouched("[[3]]");
    EXPECT_FALSE(parsed("x").getMatrix(untouched));
    EXPECT_EQ(text(untouched.print()), "[[3]]");
    MSummation summation;
    EXPECT_FALSE(node.getSummation(summation));
    EXPECT_TRUE(node.isLeafNode());
    EXPECT_TRUE(node.isCompletelyValid());
    EXPECT_FALSE(MExpression(MMatrix()).isCompletelyValid());
    EXPECT_EQ(node.getTreeSize(), 1);
    // The search for a type goes into the matrix entries, although the tree size above counts a
    // whole matrix as one node.
    EXPECT_TRUE(MExpression(MMatrix("[[sin(x)]]")).containsType(ETSIN));
}
