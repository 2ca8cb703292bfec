/*
 * Applies single rewriting steps for products and quotients to trees parsed from short texts, and
 * compares the result with an expected tree written out by shape(). Most tests hand rows of text,
 * step, expected shape and expected flag to runRows, which parses a fresh expression for each row
 * so that no row sees another's changes. The steps run alone, without the simplifier around them,
 * so the expected shapes show intermediate forms such as product(x) or sum(0,3). The tests on
 * factor lists also follow ownership: child nodes move from a quotient into two lists and back
 * again, and the counts show where they are.
 */
#include "ExpressionShape.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Step = std::function<bool(MExpression&)>;

// One case for runRows: the text to parse, the step to apply, and what the step must leave and
// return. The flag is checked separately from the shape because the two need not agree:
// putQuotientsFirst returns true for a*b although the order stays the same.
struct StepRow
{
    const char* name;
    const char* input;
    Step step;
    std::string expected;
    bool result;
};

void runRows(const std::vector<StepRow>& rows)
{
    for (const StepRow& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e(row.input);
        // The fatal assertion leaves runRows at once, so a text that does not parse also skips the
        // rows after it, while a wrong flag or shape lets the loop go on.
        ASSERT_TRUE(e.isValid());
        EXPECT_EQ(row.step(e), row.result);
        EXPECT_EQ(shape(e), row.expected);
    }
}

const Step multiplyNumeric = [](MExpression& e) { return e.multiplyNumericChildren(); };
const Step moveNumeric = [](MExpression& e) { return e.moveSimpleNumericIntoSimpleFraction(); };
const Step multiplyFractions = [](MExpression& e) { return e.multiplyAllFractionsOfRealNumbers(); };
const Step fractionByTermFraction = [](MExpression& e) { return e.multiplyRealFractionByTermFraction(); };
const Step quotientsFirst = [](MExpression& e) { return e.putQuotientsFirst(); };

// Numbers are multiplied together and then absorbed by the variable term if there is exactly one:
// 2*x*3 gives 6x, but 2*x*y*3 gives 6 as a factor of its own because x and y compete for it. A
// leading -1 is not gathered, so -1*2*x*5 keeps it in front of 10x, and when it is the sole number
// the step reports no change.
TEST(MExpressionQuotientRewrite, NumericFactorsOfAProductGather)
{
    runRows({
        {"all into the one variable term", "2*x*3", multiplyNumeric, "6x", true},
        {"leading minus one stays in front", "-1*2*x*5", multiplyNumeric, "product(-1,10x)", true},
        {"no single variable term to absorb", "2*(x+1)*3", multiplyNumeric, "product(6,sum(x,1))", true},
        {"two variable terms keep the number", "2*x*y*3", multiplyNumeric, "product(6,x,y)", true},
        {"only the leading minus one", "-1*(x+1)", multiplyNumeric, "product(-1,sum(x,1))", false},
        {"pi is not a number here", "2*pi*3", multiplyNumeric, "6PI", true},
        {"not a product", "x+2", multiplyNumeric, "sum(x,2)", false},
    });
}

// A plain factor multiplies the numerator, so (2/3)*5*x becomes 10/3 times x. A coefficient moves
// the same way and leaves its letters behind. For 3ix the real part 3 cancels the denominator,
// 2/3*3 = 2, and the i stays with x. With two variable terms, 5x and 7y, neither coefficient is
// taken.
TEST(MExpressionQuotientRewrite, PlainNumbersMoveIntoTheFraction)
{
    runRows({
        {"number factor", "(2/3)*5*x", moveNumeric, "product(quotient(10,3),x)", true},
        {"coefficient of the one variable term", "(2/3)*(5x)", moveNumeric, "product(quotient(10,3),x)",
         true},
        {"imaginary coefficient keeps i", "(2/3)*(3ix)", moveNumeric, "product(2,ix)", true},
        {"quotient with a numeric numerator", "(2/x)*5", moveNumeric, "quotient(10,x)", true},
        {"two variable terms: nothing to move", "(2/3)*(5x)*(7y)", moveNumeric,
         "product(quotient(2,3),5x,7y)", false},
        {"no fraction", "5*x", moveNumeric, "product(5,x)", false},
    });
}

// Later fractions fold into the first one, which keeps its place: 1/2 and 3/5 around x give 3/10
// in front of x. At least two fractions are needed before the step reports a change.
TEST(MExpressionQuotientRewrite, FractionsOfRealsMultiplyIntoTheFirst)
{
    runRows({
        {"two fractions around a variable", "(1/2)*x*(3/5)", multiplyFractions, "product(quotient(3,10),x)",
         true},
        {"one fraction alone", "(1/2)*x", multiplyFractions, "product(quotient(1,2),x)", false},
        // The first two reduce to the whole number 2; the third must still fold into it.
        {"a fold that reduces to a whole number", "(1/2)*(4/1)*(3/5)", multiplyFractions, "quotient(6,5)",
         true},
        {"not a product", "1/2", multiplyFractions, "quotient(1,2)", false},
    });
}

// The step needs exactly one fraction of real numbers and exactly one quotient of terms; a second
// of either kind leaves the product as it was. For 4/9 times 3x/(2y), 4 and 2 share the factor 2,
// and 3 and 9 share the factor 3, which leaves 2x over 3y.
TEST(MExpressionQuotientRewrite, FractionOfRealsMergesIntoTheTermQuotient)
{
    runRows({
        {"cancels across before multiplying", "(4/9)*(3x/(2y))", fractionByTermFraction, "quotient(2x,3y)",
         true},
        {"other factors stay", "(4/9)*(3x/(2y))*z", fractionByTermFraction, "product(quotient(2x,3y),z)",
         true},
        {"two term quotients", "(4/9)*(x/y)*(z/w)", fractionByTermFraction,
         "product(quotient(4,9),quotient(x,y),quotient(z,w))", false},
        {"two fractions of reals", "(4/9)*(1/2)*(x/y)", fractionByTermFraction,
         "product(quotient(4,9),quotient(1,2),quotient(x,y))", false},
        {"no term quotient", "(4/9)*x", fractionByTermFraction, "product(quotient(4,9),x)", false},
    });
}

// The move is stable within both groups: 1/b stays ahead of d/e, and a stays ahead of c. True
// means that the node is a product, not that something moved.
TEST(MExpressionQuotientRewrite, QuotientsMoveToTheFrontKeepingOrder)
{
    runRows({
        {"mixed", "a*(1/b)*c*(d/e)", quotientsFirst, "product(quotient(1,b),quotient(d,e),a,c)", true},
        {"already in front", "(1/b)*a", quotientsFirst, "product(quotient(1,b),a)", true},
        {"no quotient", "a*b", quotientsFirst, "product(a,b)", true},
        {"not a product", "a/b", quotientsFirst, "quotient(a,b)", false},
    });
}

// Parses each text into a node on the heap and appends it. The nodes then belong with the list,
// which is why the callers pass such lists on to reconstructQuotientFromFactors or empty them with
// deleteAll.
MChildList listOf(std::initializer_list<const char*> typed)
{
    MChildList list;
    for (const char* t : typed)
        list.append(new MExpression(t));
    return list;
}

TEST(MExpressionQuotientRewrite, QuotientRebuiltFromFactorLists)
{
    struct Row
    {
        const char* name;
        // An initializer_list refers to its elements without holding them. Aggregate
        // initialisation keeps those arrays alive as long as rows itself, so the loop can still
        // read them.
        std::initializer_list<const char*> numerator;
        std::initializer_list<const char*> denominator;
        std::string expected;
    };
    const Row rows[] = {
        {"several over none", {"x", "y"}, {}, "product(x,y)"},
        {"one over none", {"x"}, {}, "x"},
        {"none over one", {}, {"y"}, "quotient(1,y)"},
        {"none over none", {}, {}, "1"},
        {"several over several", {"x", "y"}, {"z", "w"}, "quotient(product(x,y),product(z,w))"},
        {"one over several", {"x+1"}, {"z", "w"}, "quotient(sum(x,1),product(z,w))"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MChildList n = listOf(row.numerator);
        MChildList d = listOf(row.denominator);
        // Reconstruction starts from a quotient without children, so a and b are first extracted
        // from a throwaway a/b and deleted through the lists that received them.
        MExpression shell("a/b");
        MChildList oldN;
        MChildList oldD;
        shell.extractFactorsFromQuotient(oldN, oldD);
        oldN.deleteAll();
        oldD.deleteAll();
        shell.reconstructQuotientFromFactors(n, d);
        // Both lists must end empty, because their nodes have become children of the rebuilt tree;
        // a node left in a list would have two holders.
        EXPECT_EQ(n.count(), 0);
        EXPECT_EQ(d.count(), 0);
        EXPECT_EQ(shape(shell), row.expected);
        // The rebuilt node has to be marked as unsimplified, or a later pass could take the new
        // tree for finished work.
        EXPECT_EQ(shell.status, ESUNSIMPLIFIED);
    }
}

// A product counts as its separate factors, while a sum is one factor: (2*x*(x+1))/(x-1) gives
// three above and one below. In between, the quotient has no children at all, so the two calls
// belong together.
TEST(MExpressionQuotientRewrite, ExtractThenReconstructGivesTheQuotientBack)
{
    const struct
    {
        const char* typed;
        int numeratorFactors;
        int denominatorFactors;
    } rows[] = {
        {"(x*y)/(z*w)", 2, 2},
        {"(x+1)/(z*w)", 1, 2},
        {"(2*x*(x+1))/(x-1)", 3, 1},
        {"x/y", 1, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        MExpression e(row.typed);
        const std::string before = shape(e);
        MChildList n;
        MChildList d;
        e.extractFactorsFromQuotient(n, d);
        EXPECT_EQ(e.children.count(), 0);
        EXPECT_EQ(n.count(), row.numeratorFactors);
        EXPECT_EQ(d.count(), row.denominatorFactors);
        e.reconstructQuotientFromFactors(n, d);
        EXPECT_EQ(shape(e), before);
    }
}

// On a product the call must neither fill the lists nor take children away, even though x and y
// are factors.
TEST(MExpressionQuotientRewrite, ExtractLeavesOtherNodesAlone)
{
    MExpression e("x*y");
    MChildList n;
    MChildList d;
    e.extractFactorsFromQuotient(n, d);
    EXPECT_EQ(n.count(), 0);
    EXPECT_EQ(d.count(), 0);
    EXPECT_EQ(shape(e), "product(x,y)");
}

TEST(MExpressionQuotientRewrite, SeparateAndRemoveParts)
{
    MExpression numerator;
    MExpression denominator;
    const MExpression quotient("(x+1)/(2y)");
    quotient.separateQuotient(numerator, denominator);
    EXPECT_EQ(shape(numerator), "sum(x,1)");
    EXPECT_EQ(shape(denominator), "2y");
    // The parts are copies: the quotient is const and still has both children afterwards.
    EXPECT_EQ(shape(quotient), "quotient(sum(x,1),2y)");

    // The outputs still hold the parts from the first call, so this also shows that they are
    // overwritten. An expression that is no quotient counts as itself over 1.
    MExpression(("x+1")).separateQuotient(numerator, denominator);
    EXPECT_EQ(shape(numerator), "sum(x,1)");
    EXPECT_EQ(shape(denominator), "1");

    MExpression e("(x+1)/(2y)");
    EXPECT_TRUE(e.removeDenominator());
    EXPECT_EQ(shape(e), "sum(x,1)");
    // The first call replaced the quotient with its numerator, so the second finds no denominator
    // and changes nothing.
    EXPECT_FALSE(e.removeDenominator());
    EXPECT_EQ(shape(e), "sum(x,1)");
}

// The first quotient in child order is taken, which is 1/y and not 2/z. The parent keeps its type
// even with one child left, hence product(x) rather than x.
TEST(MExpressionQuotientRewrite, FirstQuotientTakenOutOfSumOrProduct)
{
    struct Row
    {
        const char* name;
        const char* input;
        bool found;
        std::string rest;
        std::string out;
    };
    const Row rows[] = {
        {"sum", "x+1/y+2/z", true, "sum(x,quotient(2,z))", "quotient(1,y)"},
        {"product", "x*(1/y)", true, "product(x)", "quotient(1,y)"},
        {"none", "x+y", false, "sum(x,y)", "7"},
        {"not a sum or product", "1/y", false, "quotient(1,y)", "7"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e(row.input);
        // The 7 is a marker: it must survive when no quotient is found, which shows that the
        // output is written on success alone.
        MExpression out(7L);
        EXPECT_EQ(e.removeQuotientFromSumOrProduct(out), row.found);
        EXPECT_EQ(shape(e), row.rest);
        EXPECT_EQ(shape(out), row.out);
    }
}

// The swap needs exactly two parts, an imaginary one followed by a real one. With three parts, or
// with two imaginary ones, the order stays and the step returns false.
TEST(MExpressionQuotientRewrite, ComplexNumbersPutTheRealPartFirst)
{
    runRows({
        {"imaginary first", "3i+2", [](MExpression& e) { return e.formatComplexNumber(); }, "sum(2,3i)",
         true},
        {"already real first", "2+3i", [](MExpression& e) { return e.formatComplexNumber(); }, "sum(2,3i)",
         false},
        {"both imaginary", "3i+2i", [](MExpression& e) { return e.formatComplexNumber(); }, "sum(3i,2i)",
         false},
        {"three parts", "3i+2+x", [](MExpression& e) { return e.formatComplexNumber(); }, "sum(3i,2,x)",
         false},
    });
}

// The inverse of the divisor goes in front of the old numerator. If that numerator is a product,
// its factors become direct children, so the result is one flat product of three and not a product
// inside a product.
TEST(MExpressionQuotientRewrite, DivisionBecomesMultiplicationByTheInverse)
{
    const Step inverse = [](MExpression& e) { return e.makeDivisionIntoMultiplicationByInverse(); };
    runRows({
        {"sum over sum", "(x+1)/(x-1)", inverse, "product(quotient(1,sum(x,-1)),sum(x,1))", true},
        {"nested products are merged", "((x+1)*(x+2))/(x-1)", inverse,
         "product(quotient(1,sum(x,-1)),sum(x,1),sum(x,2))", true},
        {"not a quotient", "x+1", inverse, "sum(x,1)", false},
    });
}

// With a numeric divisor the leading number joins the fraction: (2*x*(x+1))/3 starts with 2/3, and
// the x that carried on from the term stays as its own factor.
TEST(MExpressionQuotientRewrite, NumericDivisorBecomesACoefficient)
{
    const Step inverse = [](MExpression& e) { return e.makeDivisionIntoMultiplicationByInverse(); };
    runRows({
        {"term numerator", "x/3", inverse, "product(quotient(1,3),x)", true},
        {"product led by a term", "(2*x*(x+1))/3", inverse, "product(quotient(2,3),x,sum(x,1))", true},
    });
}

// The divisor is applied to the dividend and the constant terms are collected. For 2x+6 over 2,
// the x part counts as 0 and 6/2 as 3, giving sum(0,3) unsimplified. A sum returns true even if it
// has no constants, whereas the single term 2x returns false.
TEST(MExpressionQuotientRewrite, ConstantTermsOfAQuotient)
{
    struct Row
    {
        const char* name;
        const char* dividend;
        const char* divisor;
        bool result;
        std::string out;
    };
    const Row rows[] = {
        {"sum split over the divisor", "2x+6", "2", true, "sum(0,3)"},
        {"no constant term", "2x", "2", false, "0"},
        {"a whole constant", "6", "2", true, "3"},
        // 3/2 stays a quotient in that form, which is neither a term nor a sum.
        {"a fraction", "6", "4", false, "0"},
        {"sum without constants", "2x^2+4x", "2", true, "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starting from 7 shows that the output is reset to 0 in the cases that find nothing.
        MExpression out(7L);
        EXPECT_EQ(MExpression(row.dividend).getSumOfTerms(MExpression(row.divisor), out), row.result);
        EXPECT_EQ(shape(out), row.out);
    }
}

TEST(MExpressionQuotientRewrite, ProductsWithDivisionCombineBottomUp)
{
    struct Row
    {
        const char* name;
        const char* input;
        std::string expected;
    };
    const Row rows[] = {
        {"factor into numerator", "x*(1/y)", "quotient(x,y)"},
        {"inside a sum", "x*(1/y)+1", "sum(quotient(x,y),1)"},
        {"no product", "x+1", "sum(x,1)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e(row.input);
        // The return value is true even for x+1, which has nothing to combine, so callers cannot
        // use it to detect a change.
        EXPECT_TRUE(e.combineProductsWithDivision());
        EXPECT_EQ(shape(e), row.expected);
    }
}

} // namespace
