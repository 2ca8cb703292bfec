/*
 * Pins down what an MExpression reports about itself as a polynomial: term count, degree,
 * variables, coefficients, factors and roots, along with replacing one subexpression by another.
 * Expressions are either parsed from text or joined from parts with operators and helpers such as
 * mono, term and fn. Larger cases sit in tables whose loops run the same checks on each row, with
 * SCOPED_TRACE naming the row that failed. The tests share no state, so they can run in any order.
 */
#include "math/engine/MExpression.h"

#include "ExpressionTestSupport.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MVariableList.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

TEST(MExpressionPolynomial, PolynomialTests)
{
    struct Row
    {
        const char* name;
        MExpression e;
        // The quick check and the full one disagree in both directions: x over pi is a polynomial
        // that is not obvious, while the root of x and the sine of x pass the quick check without
        // being polynomials. A true from the quick check therefore proves nothing by itself.
        bool obvious;
        bool polynomial;
        // The value -1 is what getNumTerms returns for something that is not a polynomial. It
        // equals none of 1, 2 and 3, so the same column also expects false from the monomial,
        // binomial and trinomial checks.
        int terms;
    };
    const Row rows[] = {
        {"number", MExpression(5), true, true, 1},
        {"trinomial", MExpression("x^2 + 3x + 1"), true, true, 3},
        {"over a number", MExpression("(x^2 - 1)/2"), true, true, 2},
        {"over pi", MExpression("x") / MExpression("pi"), false, true, 1},
        {"one over x", MExpression("1/x"), false, false, -1},
        {"rational function", MExpression("(x + 1)/(x - 1)"), false, false, -1},
        {"variable exponent", MExpression("2^x"), false, false, -1},
        {"root of a number times x", sqrt(MExpression(2)) * MExpression("x"), true, true, 1},
        {"root of x", sqrt(MExpression("x")), true, false, -1},
        {"log of a number times x", ln(MExpression(3)) * MExpression("x"), true, true, 1},
        {"sine", fn(ETSIN, MExpression("x")), true, false, -1},
        {"imaginary term", MExpression(MTerm(MNumber(3L, 1))) * MExpression("x"), true, true, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.e.isObviousPolynomialHelper(), row.obvious);
        EXPECT_EQ(row.e.isPolynomial(), row.polynomial);
        EXPECT_EQ(row.e.getNumTerms(), row.terms);
        EXPECT_EQ(row.e.isMonomial(), row.terms == 1);
        EXPECT_EQ(row.e.isBinomial(), row.terms == 2);
        EXPECT_EQ(row.e.isTrinomial(), row.terms == 3);
    }
}

TEST(MExpressionPolynomial, QueriesLeaveTheExpressionAlone)
{
    // Three terms are written but two are counted, because x + x merges into 2x. The merging must
    // happen away from e, which still has to print as it did before.
    const MExpression e("x^2 + x + x");
    const std::string before = printed(e);
    EXPECT_TRUE(e.isPolynomial());
    EXPECT_EQ(e.getNumTerms(), 2);
    EXPECT_EQ(e.getDegree(0, 0), 2);
    // The answer is dropped here; only the effect on e matters, and the comparison below checks
    // it.
    e.isStudentFactorable();
    EXPECT_EQ(printed(e), before);
}

TEST(MExpressionPolynomial, Degrees)
{
    struct Row
    {
        const char* name;
        MExpression e;
        // The exponents within a term add up, so x^2 * y has degree 2 + 1 = 3. As with the term
        // count, -1 stands for not a polynomial.
        int degree;
    };
    const Row rows[] = {
        {"number", MExpression(7), 0},
        {"trinomial", MExpression("x^2 + 3x + 1"), 2},
        {"product", MExpression("x^2 * y"), 3},
        {"not a polynomial", MExpression("1/x"), -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.e.getDegree(0, 0), row.degree);
    }
}

TEST(MExpressionPolynomial, StudentFactorable)
{
    // A common factor is enough: x^2 comes out of the first sum and 3 out of the second. The sum
    // of cubes x^3 + 1 is expected to be refused although it equals (x + 1)(x^2 - x + 1).
    EXPECT_TRUE(MExpression("x^4 + x^3 + x^2").isStudentFactorable());
    EXPECT_TRUE(MExpression("3x^2 + 6").isStudentFactorable());
    EXPECT_FALSE(MExpression("x^3 + 1").isStudentFactorable());
}

TEST(MExpressionPolynomial, FunctionsTypesAndUnfairForms)
{
    EXPECT_TRUE(fn(ETABS, MExpression("x")).hasAnyFunction());
    EXPECT_TRUE((MExpression(2) * fn(ETNORM, MExpression("x"))).hasAnyFunction());
    // A limit node does not count as a function, unlike the absolute value and norm above, which
    // count even below a product.
    EXPECT_FALSE(MExpression(ETLIMIT, new MExpression("x"), new MExpression(0)).hasAnyFunction());
    EXPECT_FALSE(MExpression("x^2 + 1").hasAnyFunction());

    // Two sums multiplied together make the form unfair, and a number in front does not change
    // that. One sum times a letter is still fair.
    EXPECT_TRUE(MExpression("(a + b)(c + d)").isSimplifiedFormUnfair());
    EXPECT_FALSE(MExpression("(a + b)c").isSimplifiedFormUnfair());
    EXPECT_FALSE(MExpression("3x").isSimplifiedFormUnfair());
    EXPECT_TRUE((MExpression(2) * MExpression("(a + b)(c + d)")).isSimplifiedFormUnfair());

    EXPECT_TRUE(MExpression("2 + 3i").isImaginary());
    EXPECT_FALSE(MExpression("2 + 3x").isImaginary());

    // The sign of the exponent decides, not the sign of the value: -2y counts through its
    // coefficient although y is unknown, while the plain number -2 has no negative exponent.
    EXPECT_TRUE(MExpression("x^(-2)").hasNegativeExponent());
    EXPECT_TRUE((MExpression("x") ^ MExpression("-2y")).hasNegativeExponent());
    EXPECT_FALSE(MExpression("x^2").hasNegativeExponent());
    EXPECT_FALSE(MExpression("-2").hasNegativeExponent());
}

TEST(MExpressionPolynomial, Variables)
{
    struct Row
    {
        const char* name;
        MExpression e;
        // The letter is reported only when there is exactly one; both two letters and none give 0.
        char var;
        const char* vars;
    };
    const Row rows[] = {
        {"one letter", MExpression("2x + 3"), 'x', "x"},
        {"two letters", MExpression("x + y"), 0, "xy"},
        {"pi and e do not count", MExpression("3pi") * MExpression("x") + MExpression("e"), 'x', "x"},
        {"no letters", MExpression(4), 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.e.getVar(), row.var);
        EXPECT_EQ(text(row.e.getVars(1, 0)), row.vars);
    }
    // The two terms x^2 and x^3 y mention x twice, yet the list ends with one entry for x and one
    // for y.
    MVariableList list;
    (mono(1, {{'x', 2}}) + mono(1, {{'x', 3}, {'y', 1}})).helpCountVarsFast(list);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.at(0).getPower(), 3) << "a variable already listed keeps the larger power";
    // Here powers add up instead of the larger one winning: x^2 from the first term and x from the
    // second give xxx, followed by y. The coefficient 2 and the zero term leave no trace in the
    // result.
    const MExpression sum = mono(2, {{'x', 2}}) + term("xy") + MExpression(0);
    EXPECT_TRUE(sum.helpCountVars(0, 0) == MTerm("xxxy"));
}

TEST(MExpressionPolynomial, Coefficients)
{
    long out = -1;
    EXPECT_TRUE(MExpression(-4).getCoefficient(out));
    EXPECT_EQ(out, -4);
    EXPECT_FALSE(MExpression("x + 1").getCoefficient(out));

    struct Row
    {
        const char* name;
        MExpression e;
        long expected;
    };
    // An expected 99 is the starting value of coefficient, so those rows show a call that returns
    // true without writing its output. A caller has to set the variable beforehand. The 3 in (x +
    // 1) * 3 is not found because only the leading factor counts.
    const Row rows[] = {
        {"term", term("5x"), 5},
        {"product led by a term", MExpression(3) * MExpression("x + 1"), 3},
        {"power of a term", MExpression("x^2"), 1},
        {"product led by a sum", MExpression("(x + 1)") * MExpression(3), 99},
        {"fraction", MExpression(MNumber(1L, 2L, 0, 0)), 99},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        long coefficient = 99;
        EXPECT_TRUE(row.e.getTermCoefficient(coefficient));
        EXPECT_EQ(coefficient, row.expected);
    }
}

TEST(MExpressionPolynomial, Contains)
{
    const MExpression e = MExpression(2) * (MExpression("x^2") + MExpression(1));
    EXPECT_TRUE(e.contains(MExpression("x^2 + 1")));
    // Between terms the coefficients are ignored and the powers compared: x fits into x^2, but x^2
    // does not fit into x.
    EXPECT_TRUE(mono(3, {{'x', 2}}).contains(term("5x")));
    EXPECT_FALSE(term("3x").contains(mono(1, {{'x', 2}})));
    EXPECT_FALSE(e.contains(MExpression("y")));
}

TEST(MExpressionPolynomial, SubstituteSubexpression)
{
    // x^5 holds x^2 twice with one x left over, so 5x^5 becomes 5 * x * u^2. With u = 4 and x = 2
    // that is 5 * 2 * 4 * 4 = 160.
    MExpression e = mono(5, {{'x', 5}});
    EXPECT_TRUE(e.substitute(mono(1, {{'x', 2}}), MExpression("u")));
    EXPECT_EQ(e.status, ESUNSIMPLIFIED);
    double value = 0;
    // The letter u is replaced in a copy, so the failure message can still print e with u in it.
    MExpression check(e);
    check.substitute('u', MExpression(4), 1);
    ASSERT_TRUE(check.asDecimal(value, 'x', 2));
    EXPECT_DOUBLE_EQ(value, 5 * 2 * 4 * 4) << printed(e);

    MExpression sum("x + 1");
    EXPECT_TRUE(sum.substitute(MExpression("x + 1"), MExpression("t")));
    EXPECT_EQ(printed(sum), "t");

    struct Row
    {
        const char* name;
        const char* e;
        const char* pattern;
    };
    // Each of these must return false and leave the target as it was. Dividing by 1 or -1 could be
    // repeated forever, just as 0 can be divided by 2 forever, so a loop that divides until it
    // fails would not end on them.
    const Row unchanged[] = {
        {"pattern 1", "5x", "1"},
        {"pattern -1", "5x", "-1"},
        {"3 does not divide 5", "5x", "3"},
        {"absent letter", "5x", "y"},
        {"zero divides without end", "0", "2"},
        {"pattern 0", "5x", "0"},
    };
    for (const Row& row : unchanged) {
        SCOPED_TRACE(row.name);
        MExpression target(row.e);
        const std::string before = printed(target);
        EXPECT_FALSE(target.substitute(MExpression(row.pattern), MExpression("u")));
        EXPECT_EQ(printed(target), before);
    }
}

TEST(MExpressionPolynomial, Roots)
{
    const MExpression e("x^2 - 4");
    char letters[] = {'x', 'y'};
    EXPECT_TRUE(e.isRoot(MNumber(2L, 0), letters, 1));
    EXPECT_TRUE(e.isRoot(MNumber(-2L, 0), letters, 1));
    EXPECT_FALSE(e.isRoot(MNumber(3L, 0), letters, 1));
    // With a count of 2 the letter y is considered as well, and since e has no y, the number 2 is
    // no longer accepted as a root.
    EXPECT_FALSE(e.isRoot(MNumber(2L, 0), letters, 2));
    // Putting 0 into 1/x divides by zero, which has to come out as a plain false.
    EXPECT_FALSE(MExpression("1/x").isRoot(MNumber(0L, 0), letters, 1));
}

TEST(MExpressionPolynomial, Factors)
{
    EXPECT_EQ(MExpression("x + 1").countFactors(), 1);
    EXPECT_EQ(MExpression("x^2 + 1").countFactors(), 1);
    MExpression product = MExpression("x + 1") * (MExpression("x - 1") ^ MExpression(2));
    const int n = product.countFactors();
    // The count is 3 because (x - 1)^2 contributes its base twice. It has to be an ASSERT:
    // getFactors receives only a bare pointer, so the array must already have countFactors()
    // elements, and the indexes below rely on that size.
    ASSERT_EQ(n, 3);
    std::vector<MExpression> factors(static_cast<std::size_t>(n));
    product.getFactors(factors.data());
    EXPECT_EQ(printed(factors[0]), "x + 1");
    EXPECT_TRUE(factors[1] == MExpression("x - 1"));
    EXPECT_TRUE(factors[2] == MExpression("x - 1"));

    // A huge exponent is not multiplied out.
    MExpression huge = MExpression("x + 1") ^ MExpression(1000000000L);
    EXPECT_EQ(huge.countFactors(), 1);
}

TEST(MExpressionPolynomial, TrigUnitsReachEveryNode)
{
    // The tree is three levels deep, sum over sine over x, so the checks below cover the root, a
    // child and a grandchild.
    MExpression e = fn(ETSIN, MExpression("x")) + MExpression(1);
    e.setTrigUnits(TURADIANS);
    EXPECT_EQ(e.trigUnits, TURADIANS);
    EXPECT_EQ(e.children[0]->trigUnits, TURADIANS);
    EXPECT_EQ(e.children[0]->children[0]->trigUnits, TURADIANS);
}

} // namespace
