/*
 * Checks queries on expression trees and rewrites of them, mostly by comparing shape strings,
 * which spell out the nesting of the nodes. Output expressions often start as "y", so that a call
 * returning false can be shown to leave them alone. Sums built directly from term leaves serve the
 * methods that work term by term, while the other inputs are mostly parsed from text.
 */
#include "math/engine/MExpression.h"

#include "EngineTestSupport.h"
#include "ExpressionShape.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// A flat sum of term leaves, as the polynomial code builds it.
MExpression sumOfTerms(std::initializer_list<const char*> terms)
{
    MExpression sum;
    // Kind and status are set directly because the terms are appended as given, neither combined
    // nor reordered.
    sum.type = ETSUM;
    sum.status = ESUNSIMPLIFIED;
    for (const char* t : terms)
        sum.children.append(new MExpression(MTerm(t)));
    return sum;
}

} // namespace

TEST(MExpressionUtilities, NumeratorAndDenominator)
{
    MExpression out("y");
    MExpression term("3x");
    EXPECT_FALSE(term.getNumerator(out));
    EXPECT_FALSE(term.getDenominator(out));
    // Both calls failed on a plain term, so the output must still hold its starting value.
    EXPECT_EQ(shape(out), "y");

    MExpression quotient("(x+1)/(2x)");
    EXPECT_TRUE(quotient.getNumerator(out));
    EXPECT_EQ(shape(out), "sum(x,1)");
    EXPECT_TRUE(quotient.getDenominator(out));
    EXPECT_EQ(shape(out), "2x");
}

TEST(MExpressionUtilities, TreeSearches)
{
    MExpression out;
    // With 1 as last argument the root must contain a variable, so sqrt(2) is passed over; with 0
    // the first root found is returned.
    EXPECT_TRUE(MExpression("sqrt(2)+sqrt(x)").findFunction(ETROOT, out, 1));
    EXPECT_EQ(shape(out), "root(2,x)");
    EXPECT_TRUE(MExpression("sqrt(2)+sqrt(x)").findFunction(ETROOT, out, 0));
    EXPECT_EQ(shape(out), "root(2,2)");
    MExpression untouched("y");
    EXPECT_FALSE(MExpression("x+1").findFunction(ETROOT, untouched, 0));
    EXPECT_EQ(shape(untouched), "y");

    EXPECT_TRUE(MExpression("2^x").hasAnExponentWithVariable());
    // Only the outer power is judged, and its exponent is 2; the y in the exponent of its base
    // does not count.
    EXPECT_FALSE(MExpression("(x^y)^2").hasAnExponentWithVariable());
    EXPECT_FALSE(MExpression("sqrt(x)+root(3, y)").allRootsAreSquare());
    // The outer root decides and the cube root beneath it is not looked at. An expression without
    // roots, as in the next check, gives false rather than true.
    EXPECT_TRUE(MExpression("sqrt(root(3, x))").allRootsAreSquare());
    EXPECT_FALSE(MExpression("|x|").allRootsAreSquare());

    EXPECT_TRUE(MExpression("sin(x)+1").hasVarUnsimplified('x'));
    EXPECT_FALSE(MExpression("sin(x)+1").hasVarUnsimplified('y'));
    EXPECT_TRUE(MExpression("sin(x)+1").hasVar('x'));
    // Here e is the constant, so it is not reported as a variable.
    EXPECT_FALSE(MExpression("e+pi").hasVar('e'));
}

TEST(MExpressionUtilities, LeadingAndTrailingFactors)
{
    EXPECT_TRUE(MExpression("x*3").beginsWithVariable());
    EXPECT_FALSE(MExpression("2x").beginsWithVariable());
    EXPECT_TRUE(MExpression("x*3").endsWithNumber());
    EXPECT_FALSE(MExpression("3x").endsWithNumber());
    // Pi counts as a number at the end of a product, but the imaginary 2i below does not.
    EXPECT_TRUE(MExpression("3*pi").endsWithNumber());
    EXPECT_FALSE(MExpression("3*2i").endsWithNumber());
}

TEST(MExpressionUtilities, RewritesInPlace)
{
    MExpression abs("abs(x-abs(y))");
    abs.removeAllAbs();
    // Nested absolute values go too, and the minus in front of the inner one survives as a factor
    // -1.
    EXPECT_EQ(shape(abs), "sum(x,product(-1,y))");
    EXPECT_EQ(abs.status, ESUNSIMPLIFIED);

    MExpression roots("sqrt(x)+root(3, sqrt(y))");
    roots.changeAllRootsToPowers();
    // Each root(n, a) becomes a to the power 1/n, nested ones included. The single-node method
    // then returns false, since the top node is a sum.
    EXPECT_EQ(shape(roots), "sum(power(x,quotient(1,2)),power(power(y,quotient(1,2)),quotient(1,3)))");
    EXPECT_FALSE(roots.changeRootToPower());

    MExpression keep("3xy*pi*e");
    keep.removeAllVariables(1, 0);
    // The term 3xy keeps its coefficient, pi is replaced by 1 so that the factor keeps its place,
    // and e stays.
    EXPECT_EQ(shape(keep), "product(3,1,e)");
}

TEST(MExpressionUtilities, SumOfTermsOfADegree)
{
    const MExpression polynomial = sumOfTerms({"4xx", "-3x", "1"});
    // The coefficients of the matching degree are collected onto a starting 0, hence sum(0,4) for
    // 4xx. Without a match only the 0 remains, and a lone term gives its bare coefficient.
    EXPECT_EQ(shape(polynomial.getSumOfTerms(2, 0, 0)), "sum(0,4)");
    EXPECT_EQ(shape(polynomial.getSumOfTerms(-1, 0, 0)), "0");
    EXPECT_EQ(shape(MExpression(MTerm("5xx")).getSumOfTerms(2, 0, 0)), "5");
    EXPECT_EQ(shape(MExpression("7").getSumOfTerms(0, 0, 0)), "7");
}

TEST(MExpressionUtilities, MovingAVariableIntoTheNumerator)
{
    MExpression overTerm(ETQUOTIENT, new MExpression(3L), new MExpression(MTerm("xx")));
    EXPECT_TRUE(overTerm.helpDiffDivisionByMovingVarToNumerator('x'));
    EXPECT_EQ(shape(overTerm), "product(3,power(x,-2))");

    MExpression overProduct("5/(2*x^n)");
    EXPECT_TRUE(overProduct.helpDiffDivisionByMovingVarToNumerator('x'));
    // Only the factor with x moves up, with its exponent negated; the 2 stays below.
    EXPECT_EQ(shape(overProduct), "quotient(product(5,power(x,product(-1,n))),2)");

    MExpression overPower("1/x^n");
    EXPECT_TRUE(overPower.helpDiffDivisionByMovingVarToNumerator('x'));
    EXPECT_EQ(shape(overPower), "product(1,power(x,product(-1,n)))");

    // Each of these must be refused with the tree unchanged: x/y, for instance, has no x below the
    // bar, 2/(x^2*x^3) has two such factors, and x+1 is no quotient.
    for (const char* typed : {"x/y", "2/(3*x^2*y)", "2/(x^2*x^3)", "1/x^(n+1)", "x+1"}) {
        SCOPED_TRACE(typed);
        MExpression unchanged(typed);
        const std::string before = shape(unchanged);
        EXPECT_FALSE(unchanged.helpDiffDivisionByMovingVarToNumerator('x'));
        EXPECT_EQ(shape(unchanged), before);
    }
}

TEST(MExpressionUtilities, Rationality)
{
    EXPECT_FALSE(MExpression("sqrt(2)").isRational(0));
    // The argument 1 lets pi pass as rational. Variables pass even with 0, as x/2+1 shows.
    EXPECT_TRUE(MExpression("3pi").isRational(1));
    EXPECT_FALSE(MExpression("3pi").isRational(0));
    EXPECT_TRUE(MExpression("x/2+1").isRational(0));
    EXPECT_FALSE(MExpression("1+2i").isRational(0));
}

TEST(MExpressionUtilities, SeparatingAndFactoringOutTerms)
{
    MExpression with("y");
    MExpression without("y");
    EXPECT_TRUE(sumOfTerms({"3x", "2y", "-5"}).separateExpression('x', with, without));
    EXPECT_TRUE(with == MExpression("3x"));
    // The part without x comes back negated, as if moved across an equals sign: 3x + 2y - 5 splits
    // into 3x and -2y + 5.
    EXPECT_TRUE(without == MExpression("-2y+5"));
    EXPECT_TRUE(MExpression("7").separateExpression('x', with, without));
    EXPECT_TRUE(with == MExpression(0L));
    EXPECT_TRUE(without == MExpression(7L));
    EXPECT_FALSE(MExpression("sin(x)").separateExpression('x', with, without));

    MExpression out("y");
    EXPECT_TRUE(sumOfTerms({"3xx", "6x"}).factorOut(MTerm('x', 1), out));
    EXPECT_TRUE(out == MExpression("3x+6"));
    // Every term must be divisible: 6 has no x, so the call fails as a whole and the output keeps
    // 3x+6 from the call before.
    EXPECT_FALSE(sumOfTerms({"3xx", "6"}).factorOut(MTerm('x', 1), out));
    EXPECT_FALSE(MExpression("3x*x").factorOut(MTerm('x', 1), out));
    EXPECT_TRUE(out == MExpression("3x+6"));
}

TEST(MExpressionUtilities, Conjugates)
{
    MExpression out("y");
    EXPECT_FALSE(MExpression("x+1").getConjugate(out, nullptr));
    EXPECT_EQ(shape(out), "y");
    EXPECT_TRUE(MExpression("sqrt(2)").getConjugate(out, nullptr));
    EXPECT_EQ(shape(out), "root(2,2)");
    EXPECT_TRUE(MExpression("1+sqrt(3)").getConjugate(out, nullptr));
    // Only the root changes sign, so multiplying by the original gives 1 - 3 = -2, free of roots.
    EXPECT_EQ(shape(out), "sum(1,product(root(2,3),-1))");
    // A k-th root of a term is completed by the term's own completion; the radicand to the power k - 1
    // would make x^(-2/3) come back from x^(4/3) / x^2 for ever.
    const std::pair<const char*, const char*> roots[] = {
        {"root(3,x^2)", "root(3,x)"},
        {"root(3,4a)", "root(3,2aa)"},
        {"root(3,2)", "root(3,4)"},
        {"root(3,x+1)", "root(3,power(sum(x,1),2))"},
    };
    // Original times conjugate leaves a perfect cube under the root: 4a times 2aa is 8aaa, whose
    // cube root is 2a. The sum x+1 is not a term, so it is raised to the power 3 - 1 = 2 instead.
    for (const auto& row : roots) {
        SCOPED_TRACE(row.first);
        EXPECT_TRUE(MExpression(row.first).getConjugate(out, nullptr));
        EXPECT_EQ(shape(out), row.second);
    }
}
