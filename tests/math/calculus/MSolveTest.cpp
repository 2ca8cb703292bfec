/*
 * Runs the equation solvers from single expressions up to whole equations and inequalities. Typed
 * text is parsed, solved into a set or an output object, and compared either as printed text
 * through the two helpers or as decimals within 1e-9. Several cases seed the output with a marker
 * such as 100, 7 = 7 or 9 < 10, which shows whether a call appends, replaces or leaves its output
 * alone. Refusals are checked next to the solved cases, since a false result with an intact output
 * is part of what the solvers promise.
 */
#include "math/engine/MExpression.h"
#include "math/objects/MEquation.h"
#include "math/objects/MInequality.h"
#include "math/objects/MSolutionSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Reads by index until getNumber returns false, so the result keeps the order of the set and
// comparisons made with it depend on that order.
std::vector<CString> printed(const MSolutionSet& set)
{
    std::vector<CString> out;
    MExpression s;
    for (int i = 0; set.getNumber(i, s); ++i)
        out.push_back(s.print());
    return out;
}

// Sends the expected text through the same parser and printer as the results, so spacing in the
// tables does not matter. Nothing is simplified here, so an entry such as -1/2 must be typed in
// the shape the solver produces.
std::vector<CString> printedAll(const std::vector<const char*>& typed)
{
    std::vector<CString> out;
    for (const char* t : typed)
        out.push_back(MExpression(t).print());
    return out;
}

} // namespace

TEST(MSolve, Degree1)
{
    struct Row
    {
        const char* typed;
        // 0 means refused. The solved rows return 2 when the coefficient of x is negative, as in
        // -2x + 4 and -x, and 1 when it is positive, as in 3x - 6 and 4x.
        int result;
        std::vector<const char*> solutions;
    };
    const std::vector<Row> rows = {
        {"3x - 6", 1, {"2"}}, {"-2x + 4", 2, {"2"}}, {"x + pi", 1, {"-pi"}},
        {"3pi x", 0, {}},     {"x^2 + 1", 0, {}},    {"5", 0, {}},
        {"-x", 2, {"0"}},     {"4x", 1, {"0"}},      {"2x + 1", 1, {"-1/2"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        const MExpression e(row.typed);
        const CString before = e.print();
        MSolutionSet set;
        // The seed shows that solveDegree1 appends: for 3x - 6 the set must print 100 and then 2,
        // and for a refused row just 100.
        set.append(MExpression("100"));
        EXPECT_EQ(e.solveDegree1(set), row.result);
        std::vector<const char*> expected = {"100"};
        expected.insert(expected.end(), row.solutions.begin(), row.solutions.end());
        EXPECT_EQ(printed(set), printedAll(expected));
        // Solving must not change the expression it is called on.
        EXPECT_EQ(e.print(), before);
    }
}

TEST(MSolve, Degree2)
{
    MSolutionSet set;
    EXPECT_TRUE(MExpression("x^2 - 4").solveDegree2(set));
    EXPECT_EQ(printed(set), printedAll({"2", "-2"}));

    MSolutionSet counted;
    // With multiplicities on, the double root of x^2 + 2x + 1 = (x + 1)^2 is one entry of
    // multiplicity 2, not two entries.
    counted.useMultiplicities(1);
    EXPECT_TRUE(MExpression("x^2 + 2x + 1").solveDegree2(counted));
    ASSERT_EQ(counted.count(), 1);
    int m = 0;
    EXPECT_TRUE(counted.getMultiplicityOfNumber(MExpression("-1"), m));
    EXPECT_EQ(m, 2);

    MSolutionSet imaginary;
    EXPECT_TRUE(MExpression("x^2 + 1").solveDegree2(imaginary));
    // The discriminant is 0 - 4 = -4, yet the call succeeds with two entries, so a true result
    // does not promise real solutions.
    EXPECT_EQ(imaginary.count(), 2);

    MSolutionSet refused;
    // Both a lower and a higher degree are refused, and neither may leave anything in the set.
    EXPECT_FALSE(MExpression("x + 1").solveDegree2(refused));
    EXPECT_FALSE(MExpression("x^3 + 1").solveDegree2(refused));
    EXPECT_EQ(refused.count(), 0);
}

TEST(MSolve, Solutions2MatchTheirEquation)
{
    // Each solution put back into the equation gives 0.
    for (const char* typed : {"x^2 - 5x + 6", "2x^2 - 3x - 2", "x^2 - 2", "3x^2 + x"}) {
        SCOPED_TRACE(typed);
        const MExpression e(typed);
        MSolutionSet set;
        ASSERT_TRUE(e.solveDegree2(set));
        MExpression s;
        for (int i = 0; set.getNumber(i, s); ++i) {
            double x = 0;
            // Starting at 1 keeps an evaluation that writes nothing from passing as the expected
            // 0.
            double value = 1;
            // Roots such as sqrt(2) are put back as decimals, which is why the check below needs a
            // tolerance.
            ASSERT_TRUE(s.asDecimal(x, 0, 0));
            ASSERT_TRUE(e.evaluateAt(x, value, 'x'));
            EXPECT_NEAR(value, 0, 1e-9);
        }
    }
}

TEST(MSolve, DegreeN)
{
    struct Row
    {
        const char* typed;
        bool solved;
        std::vector<const char*> solutions;
    };
    // Only a power of x with a constant is solved, and only real roots are listed: x^4 - 16 gives
    // 2 and -2 but not 2i and -2i. Two powers of x, or a bare power such as x^3, are refused with
    // the set still empty.
    const std::vector<Row> rows = {
        {"x^3 - 8", true, {"2"}}, {"x^4 - 16", true, {"2", "-2"}},
        {"2x^4 + 3x", false, {}}, {"x^3 + 2x + 1", false, {}},
        {"x^3", false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        MSolutionSet set;
        EXPECT_EQ(MExpression(row.typed).solveDegreeN(set), row.solved);
        EXPECT_EQ(printed(set), printedAll(row.solutions));
    }
}

TEST(MSolve, CombineLogs)
{
    // Building the sum node by node fixes its shape as 2 times a logarithm plus the same
    // logarithm, whatever the parser would make of typed text.
    MExpression twice(ETSUM, new MExpression(ETPRODUCT, new MExpression(2L), new MExpression("log(3, x)")),
                      new MExpression("log(3, x)"));
    ASSERT_TRUE(twice.combineLogs());
    // The sum keeps its one child until it is simplified.
    ASSERT_EQ(twice.children.count(), 1);
    ASSERT_EQ(twice.children[0]->getType(), ETLOG);
    // The factor 2 moves inside as an exponent, so the single logarithm left has a product as its
    // argument, whose first factor is the power.
    const MExpression argument = *twice.children[0]->children[1];
    EXPECT_EQ(argument.getType(), ETPRODUCT);
    ASSERT_EQ(argument.children.count(), 2);
    EXPECT_EQ(argument.children[0]->getType(), ETPOWER);
    EXPECT_EQ(twice.status, ESUNSIMPLIFIED);
    double value = 0;
    // At x = 9 each log(3, x) is 2, so the value must still be 2 * 2 + 2 = 6 after the rewrite.
    ASSERT_TRUE(twice.evaluateAt(9, value, 'x'));
    EXPECT_NEAR(value, 6, 1e-9);

    MExpression differentBases("log(2, x) + log(3, x)");
    EXPECT_FALSE(differentBases.combineLogs());
    MExpression noLog("x + 2");
    EXPECT_FALSE(noLog.combineLogs());
    MExpression power("x^2");
    EXPECT_FALSE(power.combineLogs());

    // A product is rewritten in place: its own node becomes the logarithm and c becomes the
    // exponent inside, whereas the sum above keeps its node with one child.
    MExpression product(ETPRODUCT, new MExpression("c"), new MExpression("log(2, x)"));
    ASSERT_TRUE(product.combineLogs());
    EXPECT_EQ(product.getType(), ETLOG);
    EXPECT_EQ(product.children[1]->getType(), ETPOWER);
}

TEST(MSolve, Equations)
{
    struct Row
    {
        const char* left;
        const char* right;
        bool solved;
        // Tells two empty lists apart: x = x holds for all reals, while x + 1 = x has a listed set
        // with nothing in it, which means no solution.
        int meaning;
        std::vector<double> solutions;
    };
    // The root rows need extra candidates dropped: sqrt(x) = x - 2 squares to x^2 - 5x + 4 = 0
    // with roots 1 and 4, and 1 fails because sqrt(1) is 1 but 1 - 2 is -1. The refused rows have
    // two variables or none.
    const std::vector<Row> rows = {
        {"2x + 1", "7", true, MSolutionSet::listed, {3}},
        {"x", "x", true, MSolutionSet::allReals, {}},
        {"x + 1", "x", true, MSolutionSet::listed, {}},
        {"x^2 - 5x", "-6", true, MSolutionSet::listed, {2, 3}},
        {"abs(x - 1) - 3", "0", true, MSolutionSet::listed, {4, -2}},
        {"sqrt(x)", "3", true, MSolutionSet::listed, {9}},
        {"sqrt(x + 2)", "x", true, MSolutionSet::listed, {2}},
        {"sqrt(x)", "x - 2", true, MSolutionSet::listed, {4}},
        {"2^x", "8", true, MSolutionSet::listed, {3}},
        {"log(2, x) - 3", "0", true, MSolutionSet::listed, {8}},
        {"x/(x - 2)", "0", true, MSolutionSet::listed, {0}},
        {"x + y", "1", false, MSolutionSet::listed, {}},
        {"5", "5", false, MSolutionSet::listed, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.left) + " = " + row.right);
        MSolutionSet set;
        // Unlike solveDegree1, a solved equation must drop this seed, as the sizes are compared
        // below. A refused one must keep it as the only entry.
        set.append(MExpression("100"));
        const bool solved = MEquation(MExpression(row.left), MExpression(row.right)).solve(set, nullptr, 1);
        EXPECT_EQ(solved, row.solved);
        if (!row.solved) {
            EXPECT_EQ(set.count(), 1);
            continue;
        }
        EXPECT_EQ(set.getMeaning(), row.meaning);
        std::vector<double> values;
        MExpression s;
        for (int i = 0; set.getNumber(i, s); ++i) {
            double value = 0;
            EXPECT_TRUE(s.asDecimal(value, 0, 0)) << static_cast<const char*>(s.print());
            values.push_back(value);
        }
        // The factors decide the order, so compare as sets.
        std::vector<double> expected = row.solutions;
        std::sort(values.begin(), values.end());
        std::sort(expected.begin(), expected.end());
        // Has to end the test on a mismatch, because the loop uses one index for both vectors.
        ASSERT_EQ(values.size(), expected.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(values[i], expected[i], 1e-9);
    }
}

TEST(MSolve, CubicWithoutASolverIsRefused)
{
    // No factor, no binomial: the set may keep what the solver cleared, but the answer is false.
    MSolutionSet set;
    // Neither 1 nor -1 is a root, as they give 3 and -1, so the cubic has no rational linear
    // factor to split off.
    EXPECT_FALSE(MEquation(MExpression("x^3 + x + 1"), MExpression("0")).solve(set, nullptr, 1));
}

TEST(MSolve, SingleTermHasItsDegreeAsMultiplicity)
{
    MSolutionSet set;
    set.useMultiplicities(1);
    // solveDegreeN refuses a bare power, but as an equation with 0 it has the one solution 0,
    // counted as often as the exponent says.
    ASSERT_TRUE(MEquation(MExpression("x^5"), MExpression(0L)).solve(set, nullptr, 1));
    int m = 0;
    ASSERT_TRUE(set.getMultiplicityOfNumber(MExpression(0L), m));
    EXPECT_EQ(m, 5);
}

TEST(MSolve, ExcludedValues)
{
    struct Row
    {
        const char* name;
        MExpression e;
        std::vector<long> excluded;
    };
    // The factor x in x/(x(x-3)) would cancel, yet 0 stays excluded along with 3. For x^x the
    // excluded value is 0, since 0^0 is undefined.
    const Row rows[] = {
        {"1/(x-2)", MExpression(ETQUOTIENT, new MExpression(1L), new MExpression("x - 2")), {2}},
        {"x/(x(x-3))", MExpression(ETQUOTIENT, new MExpression("x"), new MExpression("x(x - 3)")), {0, 3}},
        {"x^x", MExpression(ETPOWER, new MExpression("x"), new MExpression("x")), {0}},
        {"polynomial", MExpression("x^2 + 3x"), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MSolutionSet set = row.e.getExcludedValues(nullptr);
        EXPECT_EQ(set.count(), int(row.excluded.size()));
        for (long value : row.excluded) {
            int m = 0;
            // Serves as a membership test; the multiplicity itself is not looked at.
            EXPECT_TRUE(set.getMultiplicityOfNumber(MExpression(value), m)) << value;
        }
    }
}

TEST(MSolve, RejectedCandidates)
{
    // Squaring sqrt(x + 2) = x brings in -1, which does not satisfy the equation.
    const MEquation equation(MExpression("sqrt(x + 2)"), MExpression("x"));
    MSolutionSet candidates;
    candidates.addSolution(MExpression("2"), 1);
    candidates.addSolution(MExpression("-1"), 1);
    MSolutionSet rejected;
    // The result is true even though a candidate fails, so the outcome has to be read from the
    // second set. For 2, sqrt(4) = 2 holds; for -1, sqrt(1) = 1 is not -1.
    ASSERT_TRUE(equation.checkSolutions(candidates, rejected));
    ASSERT_EQ(rejected.count(), 1);
    MExpression s;
    rejected.getNumber(0, s);
    EXPECT_EQ(s.print(), MExpression("-1").print());
}

TEST(MSolve, EquationText)
{
    struct Row
    {
        const char* typed;
        const char* left;
        const char* right;
    };
    // The text is split at an equals sign outside brackets and quotes, so the one in f(x=1) stays
    // in the left side. With two such signs, or none, the equation becomes 0 = 0.
    const Row rows[] = {
        {"2x + 1 = 7", "2x + 1", "7"}, {"a = b = c", "0", "0"},         {"x + 1", "0", "0"}, {"", "0", "0"},
        {"f(x=1) = 2", "f(x=1)", "2"}, {"\"a=b\" = 3", "\"a=b\"", "3"}, {"y = ", "y", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        const MEquation equation(row.typed);
        MExpression left(row.left);
        MExpression right(row.right);
        // The sides of a parsed equation are expected in this form, so the typed sides must be
        // brought to it before printing.
        left.simplifyExpression(SICONSTANTFORM, nullptr, 0);
        right.simplifyExpression(SICONSTANTFORM, nullptr, 0);
        EXPECT_EQ(equation.m_left.print(), left.print());
        EXPECT_EQ(equation.m_right.print(), right.print());
    }
    MSolutionSet set;
    ASSERT_TRUE(MEquation("2x + 1 = 7").solve(set, nullptr, 1));
    EXPECT_EQ(printed(set), printedAll({"3"}));
}

TEST(MSolve, SolveFor)
{
    struct Row
    {
        const char* typed;
        bool solved;
        const char* unknown;
        const char* value;
    };
    // One power of y can be isolated and is returned as it is: y^2 = x + 1 gives y^2, with no root
    // taken. Two different powers of y, or no y at all, are refused.
    const Row rows[] = {
        {"2x + 3y = 6", true, "y", "(6 - 2x)/3"},
        {"x + x y = 2", true, "y", "(2 - x)/x"},
        {"y^2 + y = 1", false, "", ""},
        {"x = 4", false, "", ""},
        {"y/2 = x", true, "y", "2x"},
        {"y^2 = x + 1", true, "y^2", "x + 1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        MEquation out(MExpression("7"), MExpression("7"));
        ASSERT_EQ(MEquation(row.typed).solveFor('y', out, SIQUOTIENTOFSUMS), row.solved);
        if (!row.solved) {
            EXPECT_EQ(out.m_left.print(), MExpression("7").print());
            continue;
        }
        MExpression unknown(row.unknown);
        unknown.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        EXPECT_EQ(out.m_left.print(), unknown.print());
        // The value side agrees with the expected one at a few points.
        for (double x : {-2.0, 0.5, 3.0}) {
            double got = 0;
            double expected = 0;
            // The points avoid 0, where (2 - x)/x has no value; at 0.5 that row gives 1.5 / 0.5 =
            // 3. Comparing values leaves the written form of the right side free.
            ASSERT_TRUE(out.m_right.evaluateAt(x, got, 'x'));
            ASSERT_TRUE(MExpression(row.value).evaluateAt(x, expected, 'x'));
            EXPECT_NEAR(got, expected, 1e-9);
        }
    }
    // Swapping the sides must not change the signature.
    EXPECT_EQ(MEquation("x = 3").getSignature(), MEquation("3 = x").getSignature());
}

TEST(MSolve, LinearInequality)
{
    struct Row
    {
        const char* typed;
        bool solved;
        const char* expected;
    };
    // Dividing by a negative coefficient turns the relation round: -2x + 4 <= 0 becomes -2x <= -4
    // and then x >= 2. A square, a second variable or x in a denominator is refused.
    const Row rows[] = {
        {"2x + 1 < 7", true, "x<3"}, {"-2x + 4 <= 0", true, "x>=2"},   {"3 - x > 1", true, "x<2"},
        {"x <> 5", true, "x<>5"},    {"x^2 < 4", false, ""},           {"x + y < 1", false, ""},
        {"1/x < 2", false, ""},      {"(x + 1)/2 >= 1", true, "x>=1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        MInequality out("9 < 10");
        ASSERT_EQ(MInequality(row.typed).solve(out), row.solved);
        // For a refused row the expected value is the marker itself, so the same three checks also
        // prove that out was left alone.
        const MInequality expected(row.solved ? row.expected : "9 < 10");
        EXPECT_EQ(out.m_relation, expected.m_relation);
        EXPECT_EQ(out.m_left.print(), expected.m_left.print());
        EXPECT_EQ(out.m_right.print(), expected.m_right.print());
    }
}
