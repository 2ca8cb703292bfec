/*
 * Runs expressions through the numbered modes of realSimplifyExpression and through single
 * rewriting methods, and checks the tree that comes out. Many inputs are built node by node, which
 * fixes the exact tree a rewrite starts from. Tables of such inputs go through expectShapes, which
 * changes a copy and compares its shape() text, while afterMode returns the result of one whole
 * mode. Other tests follow what shapes don't show: numeric values at sample points, node status,
 * trigonometric units, and the fields a mode writes into the caller's options record.
 */
#include "math/engine/MExpression.h"

#include "ExpressionShape.h"
#include "ExpressionTestSupport.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MSimplificationOptions.h"

#include <cmath>
#include <functional>
#include <string>

namespace {

MExpression modeX()
{
    return MExpression("x");
}

MExpression modeNumber(long n)
{
    return MExpression(n);
}

// Gives a power node even for x^2, unlike mono, which keeps the exponent inside one term. Several
// rows below depend on that difference.
MExpression power(const MExpression& base, const MExpression& exponent)
{
    return fn(ETPOWER, base, exponent);
}

// Builds one term whose coefficient is the fraction, not a quotient node; for example 3, 4, 0, 'x'
// is the term 3/4 x. A letter of 0 leaves the bare number.
MExpression fractionTerm(long numerator, long denominator, int mixed, char letter)
{
    MTerm t(MNumber(numerator, denominator, mixed, 0));
    if (letter)
        t *= MTerm(letter, 1);
    return MExpression(t);
}

// The expression is taken by value, so the caller's tree stays as it was and one input can be run
// through several modes. No options record is passed.
MExpression afterMode(MExpression e, int mode)
{
    e.realSimplifyExpression(mode, nullptr);
    return e;
}

// Checks the node itself before its children and stops at the first mismatch; a leaf is settled by
// its own status.
bool everyNodeHasStatus(const MExpression& e, int status)
{
    if (e.status != status)
        return false;
    for (int i = 0; i < e.children.count(); ++i) {
        if (!everyNodeHasStatus(*e.children[i], status))
            return false;
    }
    return true;
}

// The same walk for the trigonometric units, which each node stores for itself.
bool everyNodeHasUnits(const MExpression& e, int units)
{
    if (e.trigUnits != units)
        return false;
    for (int i = 0; i < e.children.count(); ++i) {
        if (!everyNodeHasUnits(*e.children[i], units))
            return false;
    }
    return true;
}

struct ShapeRow
{
    const char* name;
    MExpression input;
    std::string expected;
};

// The callback rewrites a copy in place, so the table stays unchanged. A mismatch is recorded
// under the row's name and the remaining rows still run.
void expectShapes(const std::vector<ShapeRow>& rows, const std::function<void(MExpression&)>& apply)
{
    for (const ShapeRow& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e(row.input);
        apply(e);
        EXPECT_EQ(shape(e), row.expected);
    }
}

} // namespace

TEST(MExpressionModesTest, ModeNamesComeFromTheirConstants)
{
    EXPECT_EQ(text(getSimplificationModeName(600)), "SIQUOTIENTOFSUMS");
    EXPECT_EQ(text(getSimplificationModeName(SIPOSITIVEEXPONENTS_QUOTIENTOFSUMS)),
              "SIPOSITIVEEXPONENTS_QUOTIENTOFSUMS");
    EXPECT_EQ(text(getSimplificationModeName(710)), "SIPROOF_STEP");
    // A number without a constant is reported with its value rather than as an empty name, even
    // between or below the known codes.
    EXPECT_EQ(text(getSimplificationModeName(633)), "UNKNOWN (633)");
    EXPECT_EQ(text(getSimplificationModeName(-1)), "UNKNOWN (-1)");
}

TEST(MExpressionModesTest, FractionCoefficientsBecomeQuotients)
{
    // The letter and the sign go to the numerator: -2/3 y becomes -2y over 3. A mixed number is
    // written as an improper fraction, so two and a half gives 5 over 2.
    const std::vector<ShapeRow> rows = {
        {"fraction times x", fractionTerm(3, 4, 0, 'x'), "quotient(3x,4)"},
        {"mixed number", fractionTerm(5, 2, 1, 0), "quotient(5,2)"},
        {"negative fraction", fractionTerm(-2, 3, 0, 'y'), "quotient(-2y,3)"},
        {"integer coefficient stays", MExpression("3x"), "3x"},
        {"inside a sum", fractionTerm(1, 2, 0, 'x') + modeNumber(1), "sum(quotient(x,2),1)"},
    };
    expectShapes(rows, [](MExpression& e) { e.changeFractionsToDivision(); });

    // The last argument of MNumber makes the number imaginary here, so the value is 3/4 i.
    MExpression imaginary(MTerm(MNumber(3L, 4L, 0, 1)));
    EXPECT_TRUE(imaginary.changeFractionsToDivision());
    ASSERT_EQ(imaginary.type, ETQUOTIENT);
    EXPECT_TRUE(imaginary.children[0]->term.isImaginary()) << "i stays in the numerator";
    EXPECT_FALSE(imaginary.children[1]->term.isImaginary());

    MExpression sum = fractionTerm(1, 2, 0, 'x') + modeNumber(1);
    // The sum is marked simplified by hand first, so the check below shows that a change in a
    // child clears the mark on its parent.
    sum.status = ESSIMPLIFIED;
    sum.changeFractionsToDivision();
    EXPECT_EQ(sum.status, ESUNSIMPLIFIED) << "a later simplify must look at the new quotient";
}

TEST(MExpressionModesTest, UnknownAndLightModesDoAlmostNothing)
{
    // Code 645 selects no mode of its own, yet fraction coefficients are still turned into
    // quotients. The term 2x has nothing to convert and passes through.
    const std::vector<ShapeRow> rows = {
        {"unknown code: fractions only", fractionTerm(3, 4, 0, 'x') + MExpression("2x"),
         "sum(quotient(3x,4),2x)"},
        {"code between the exponent modes", fractionTerm(1, 3, 0, 0), "quotient(1,3)"},
    };
    expectShapes(rows, [](MExpression& e) { e.realSimplifyExpression(645, nullptr); });

    const MExpression fraction = fractionTerm(3, 4, 0, 'x');
    // These modes differ from an unknown code in that 3/4 x keeps its fraction coefficient.
    for (int mode : {605, 630, 631, 632, 660}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(shape(afterMode(fraction, mode)), shape(fraction)) << "fraction coefficients stay";
    }
    EXPECT_EQ(shape(afterMode(MExpression("3x + 2x"), SITERMSONLY)), "sum(3x,2x)");
}

TEST(MExpressionModesTest, DoubleNegatives)
{
    // The rewrite needs -1 as the first factor and a negative factor after it: -1 times -5 gives
    // 5, but -y times -1 stays. For a quotient the sign is taken from the numerator, so -1 times
    // -2/x gives 2/x. Products deeper in the tree are reached too.
    const std::vector<ShapeRow> rows = {
        {"two numbers", nodeOf(ETPRODUCT, {modeNumber(-1), modeNumber(-5)}), "5"},
        {"one negative only", nodeOf(ETPRODUCT, {modeNumber(-1), modeNumber(5)}), "product(-1,5)"},
        {"negative term", nodeOf(ETPRODUCT, {modeNumber(-1), MExpression("-3x")}), "3x"},
        {"negative quotient", nodeOf(ETPRODUCT, {modeNumber(-1), MExpression("-2") / modeX()}), "quotient(2,x)"},
        {"nested in a sum", nodeOf(ETPRODUCT, {modeNumber(-1), MExpression("-y")}) + modeNumber(1), "sum(y,1)"},
        {"minus one not first", nodeOf(ETPRODUCT, {MExpression("-y"), modeNumber(-1)}), "product(-y,-1)"},
    };
    expectShapes(rows, [](MExpression& e) { e.realSimplifyExpression(SIDOUBLENEGATIVES, nullptr); });
    // Returns false when nothing was changed; a lone -x has one sign and no pair to cancel.
    EXPECT_FALSE(MExpression("-x").eliminateDoubleNegatives());
}

TEST(MExpressionModesTest, ProofStepsKeepTheWrittenShape)
{
    // Zero summands and the factor, exponent or denominator 1 disappear, and nested sums join into
    // one, but no arithmetic is done: 2 + 3 stays. A number joins a bare variable when the two are
    // the whole product, so 2 times x becomes 2x, while 2 times 3x and the three factors 2, x, y
    // stay apart.
    const std::vector<ShapeRow> rows = {
        {"zero summand", modeX() + modeNumber(0), "x"},
        {"unit factor", modeNumber(1) * MExpression("y"), "y"},
        {"numbers are not added", modeNumber(2) + modeNumber(3), "sum(2,3)"},
        {"numbers are not multiplied", nodeOf(ETPRODUCT, {modeNumber(2), modeNumber(3)}), "product(2,3)"},
        {"number times a variable joins", nodeOf(ETPRODUCT, {modeNumber(2), modeX()}), "2x"},
        {"power one", power(modeX(), modeNumber(1)), "x"},
        {"denominator one", modeX() / modeNumber(1), "x"},
        {"nested sums flatten", (modeX() + modeNumber(0)) + (MExpression("y") + modeNumber(0)), "sum(x,y)"},
        {"a coefficient other than 1 stays apart", nodeOf(ETPRODUCT, {modeNumber(2), MExpression("3x")}),
         "product(2,3x)"},
        {"three factors stay", nodeOf(ETPRODUCT, {modeNumber(2), modeX(), MExpression("y")}), "product(2,x,y)"},
        {"fractions are not multiplied", nodeOf(ETPRODUCT, {modeNumber(2) / modeNumber(3), modeNumber(3) / modeNumber(4)}),
         "product(quotient(2,3),quotient(3,4))"},
    };
    expectShapes(rows, [](MExpression& e) { e.realSimplifyExpression(SIPROOF_STEP, nullptr); });
}

TEST(MExpressionModesTest, RepeatedFactorsAreWrittenAsPowers)
{
    // Equal bases are found by dividing one factor by another and counting. For x times x^2 y, x
    // counts once for itself and twice for the divisions, giving x^3 with y left over. Zero and
    // one must not act as divisors, because such a division could be repeated without end. For
    // abs(x) twice, the even power makes the absolute value needless and the result is x^2.
    const std::vector<ShapeRow> rows = {
        {"three equal factors", nodeOf(ETPRODUCT, {modeX(), modeX(), modeX()}), "power(x,3)"},
        {"power and factor", nodeOf(ETPRODUCT, {power(modeX(), modeNumber(2)), modeX()}), "power(x,3)"},
        {"factor divides a term", nodeOf(ETPRODUCT, {modeX(), mono(1, {{'x', 2}, {'y', 1}})}),
         "product(power(x,3),y)"},
        {"equal sums", nodeOf(ETPRODUCT, {modeX() + modeNumber(1), modeX() + modeNumber(1)}), "power(sum(x,1),2)"},
        {"numbers that do not divide", nodeOf(ETPRODUCT, {modeNumber(2), modeNumber(3)}), "product(2,3)"},
        {"zero never divides forever", nodeOf(ETPRODUCT, {modeX(), modeNumber(0)}), "product(x,0)"},
        {"one never divides forever", nodeOf(ETPRODUCT, {modeNumber(1), modeX(), modeNumber(5)}), "product(x,5)"},
        {"a number never divides a decimal coefficient", nodeOf(ETPRODUCT, {modeNumber(2), MExpression("0.5x")}),
         "product(2,0.5x)"},
        {"a variable still divides a decimal term", nodeOf(ETPRODUCT, {modeX(), MExpression("0.5xx")}),
         "product(power(x,3),0.5)"},
        {"square term and factor", nodeOf(ETPRODUCT, {mono(1, {{'x', 2}}), modeX()}), "power(x,3)"},
        {"two-variable base", nodeOf(ETPRODUCT, {term("xy"), mono(1, {{'x', 2}, {'y', 2}})}), "power(xy,3)"},
        {"high power divides fully", nodeOf(ETPRODUCT, {modeX(), mono(1, {{'x', 100}})}), "power(x,101)"},
        {"even power of an absolute value", nodeOf(ETPRODUCT, {fn(ETABS, modeX()), fn(ETABS, modeX())}),
         "power(x,2)"},
    };
    expectShapes(rows, [](MExpression& e) { e.writeWithExponents(nullptr); });

    MSimplificationOptions options;
    // With this mode in the record, x^y times x is joined, the bare x counting as exponent 1,
    // under the exponent y + 1.
    options.exponentSimplifyMode = SIQUOTIENTOFSUMS;
    MExpression sums = nodeOf(ETPRODUCT, {power(modeX(), MExpression("y")), modeX()});
    sums.writeWithExponents(&options);
    EXPECT_EQ(shape(sums), "power(x,sum(y,1))");

    // A power beyond any reasonable count of divisions is left as it is rather than divided for ages.
    MExpression absurd = nodeOf(ETPRODUCT, {modeX(), mono(1, {{'x', 100000000}})});
    absurd.writeWithExponents(nullptr);
    ASSERT_EQ(absurd.type, ETPRODUCT);
    EXPECT_EQ(absurd.children.count(), 2);
    EXPECT_EQ(absurd.children.countType(ETPOWER), 0);
}

TEST(MExpressionModesTest, PowersOfOneBaseCombine)
{
    // The exponents add up as 1/2 + 2 + 1 = 7/2, where the bare x supplies the 1.
    MExpression roots = nodeOf(ETPRODUCT, {power(modeX(), modeNumber(1) / modeNumber(2)), power(modeX(), modeNumber(2)), modeX()});
    roots.combinePowersInAProduct(SIQUOTIENTOFSUMS, nullptr);
    EXPECT_EQ(shape(roots), "power(x,quotient(7,2))")
        << "mode 600 writes the fraction exponent as a quotient";
    // Stops the test if the result is not a power, since the next lines read its second child as
    // the exponent.
    ASSERT_EQ(roots.type, ETPOWER) << shape(roots);
    double exponent = 0;
    ASSERT_TRUE(roots.children[1]->asDecimal(exponent, 0, 0));
    EXPECT_DOUBLE_EQ(exponent, 3.5);

    // The 8 is recognised as 2^3, so 2^x times 8 becomes 2 to the power x + 3.
    MExpression twos = nodeOf(ETPRODUCT, {power(modeNumber(2), modeX()), modeNumber(8)});
    twos.combinePowersInAProduct(SIQUOTIENTOFSUMS, nullptr);
    ASSERT_EQ(twos.type, ETPOWER) << shape(twos);
    EXPECT_EQ(*twos.children[1], modeX() + modeNumber(3));

    // The exponents 2 and -2 add to 0, and a nonzero-looking base such as x then gives 1.
    MExpression cancelled = nodeOf(ETPRODUCT, {power(modeX(), modeNumber(2)), power(modeX(), modeNumber(-2))});
    cancelled.combinePowersInAProduct(SIQUOTIENTOFSUMS, nullptr);
    EXPECT_EQ(shape(cancelled), "1");

    // The exponents x and -x add to 0 here as well, but the base is the number 0, so the rule that
    // gives 1 must not apply.
    MExpression zeroToZero = nodeOf(ETPRODUCT, {power(modeNumber(0), modeX()), power(modeNumber(0), MExpression("-x"))});
    zeroToZero.combinePowersInAProduct(SIQUOTIENTOFSUMS, nullptr);
    EXPECT_FALSE(zeroToZero.isValid()) << "0^0 has no value";
    MExpression spread =
        nodeOf(ETPRODUCT, {power(modeNumber(0), modeX()), power(modeNumber(0), MExpression("-x"))}) + modeX();
    spread.combinePowersInAProduct(SIQUOTIENTOFSUMS, nullptr);
    EXPECT_FALSE(spread.isValid()) << "an illegal product makes the sum it is in illegal too";

    // A whole sum can serve as the base: (x + 1)^2 times x + 1 gives exponent 3, and y stays a
    // separate factor.
    MExpression sumBase =
        nodeOf(ETPRODUCT, {power(modeX() + modeNumber(1), modeNumber(2)), modeX() + modeNumber(1), MExpression("y")});
    sumBase.combinePowersInAProduct(SIQUOTIENTOFSUMS, nullptr);
    EXPECT_EQ(shape(sumBase), "product(power(sum(x,1),3),y)");
}

TEST(MExpressionModesTest, PowersMoveAcrossTheFractionBar)
{
    // With direction 1, powers with negative exponents cross the bar and change sign. x over y^-3
    // becomes a plain product because nothing is left below. The step moves powers without tidying
    // them, which is why power(x,1) remains.
    const std::vector<ShapeRow> positive = {
        {"negative power in a product", nodeOf(ETPRODUCT, {power(modeX(), modeNumber(-2)), MExpression("y")}),
         "quotient(y,power(x,2))"},
        {"negative power alone", power(modeX(), modeNumber(-2)), "quotient(1,power(x,2))"},
        {"negative power below", modeX() / power(MExpression("y"), modeNumber(-3)), "product(x,power(y,3))"},
        {"both ways", power(modeX(), modeNumber(-1)) / power(MExpression("y"), modeNumber(-2)),
         "quotient(power(y,2),power(x,1))"},
        {"positive powers stay", modeX() / power(MExpression("y"), modeNumber(3)), "quotient(x,power(y,3))"},
    };
    expectShapes(positive, [](MExpression& e) { e.rearrangePowers(SIQUOTIENTOFSUMS, 1, nullptr); });

    // Direction 2 empties the denominator upwards with negated exponents, and a term is split into
    // one power per letter: 3/(x^2 y) becomes 3 x^-2 y^-1. A number such as the 2 in 2x stays
    // below, and so does a sum, which is not a power or a term.
    const std::vector<ShapeRow> numerator = {
        {"term denominator", modeNumber(3) / mono(1, {{'x', 2}, {'y', 1}}), "product(3,power(x,-2),power(y,-1))"},
        {"coefficient stays below", modeNumber(3) / mono(2, {{'x', 1}}), "quotient(product(3,power(x,-1)),2)"},
        {"power denominator", modeX() / power(MExpression("y"), modeNumber(2)), "product(x,power(y,-2))"},
        {"sum denominator stays", modeX() / (MExpression("y") + modeNumber(1)), "quotient(x,sum(y,1))"},
    };
    expectShapes(numerator, [](MExpression& e) { e.rearrangePowers(SIQUOTIENTOFSUMS, 2, nullptr); });
}

TEST(MExpressionModesTest, ProductsAndArithmeticOnly)
{
    // The nested product is flattened before the terms multiply: 2 times 3 times y gives 6y,
    // followed by the root and then the sum.
    const std::vector<ShapeRow> products = {
        {"terms multiply, roots and sums last",
         nodeOf(ETPRODUCT,
                {sqrt(modeX()), modeNumber(2), modeX() + modeNumber(1), nodeOf(ETPRODUCT, {modeNumber(3), MExpression("y")})}),
         "product(6y,root(2,x),sum(x,1))"},
        {"sums are not touched", modeX() + modeX(), "sum(x,x)"},
    };
    expectShapes(products, [](MExpression& e) { e.realSimplifyExpression(SIPRODUCTS, nullptr); });

    struct ArithmeticRow
    {
        const char* name;
        MExpression input;
        int mode;
        std::string expected;
    };
    // The two fractions multiply to 6/12 and are reduced to 1/2. For 2, x, 5, y the plain
    // arithmetic mode combines just the numbers into 10, while the mode with terms makes the
    // single term 10xy. Neither adds: 2 + 3 and x + x stay sums.
    const ArithmeticRow arithmetic[] = {
        {"number quotient", modeNumber(6) / modeNumber(3), SISIMPLEARITHMETIC, "2"},
        {"denominator one", modeX() / modeNumber(1), SISIMPLEARITHMETIC, "x"},
        {"sums are not added", modeNumber(2) + modeNumber(3), SISIMPLEARITHMETIC, "sum(2,3)"},
        {"like terms stay", modeX() + modeX(), SISIMPLEARITHMETIC, "sum(x,x)"},
        {"number fractions multiply", nodeOf(ETPRODUCT, {modeNumber(2) / modeNumber(3), modeNumber(3) / modeNumber(4)}),
         SISIMPLEARITHMETIC, "quotient(1,2)"},
        {"numbers only", nodeOf(ETPRODUCT, {modeNumber(2), modeX(), modeNumber(5), MExpression("y")}), SISIMPLEARITHMETIC,
         "product(10,x,y)"},
        {"terms too", nodeOf(ETPRODUCT, {modeNumber(2), modeX(), modeNumber(5), MExpression("y")}), SIARITHMETICWITHTERMS,
         "10xy"},
        {"numerator product", (modeNumber(2) * modeNumber(3)) / modeX(), SISIMPLEARITHMETIC, "quotient(6,x)"},
    };
    for (const ArithmeticRow& row : arithmetic) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(shape(afterMode(row.input, row.mode)), row.expected);
    }

    // Only the top product multiplies its term factors in mode 631.
    const MExpression inner = nodeOf(ETPRODUCT, {MExpression("2x"), MExpression("3y")});
    // The pair 2x, 3y occurs twice, once at the top and once inside a numerator, so one tree shows
    // how far each mode reaches.
    const MExpression nested =
        nodeOf(ETPRODUCT, {MExpression("2x"), MExpression("3y"), inner / MExpression("z")});
    const MExpression withTerms = afterMode(nested, SIARITHMETICWITHTERMS);
    const MExpression numbersOnly = afterMode(nested, SISIMPLEARITHMETIC);
    ASSERT_EQ(withTerms.type, ETPRODUCT) << shape(withTerms);
    ASSERT_EQ(numbersOnly.type, ETPRODUCT) << shape(numbersOnly);
    // With terms, the top 2x and 3y merge into one term; otherwise both remain, since neither is a
    // bare number.
    EXPECT_TRUE(withTerms.children.countType(ETTERM) == 1) << shape(withTerms);
    EXPECT_TRUE(numbersOnly.children.countType(ETTERM) == 2) << shape(numbersOnly);
    // The quotient was built as the last factor but is first in both results, and its inner
    // product is still unmultiplied in both.
    EXPECT_EQ(shape(*withTerms.children[0]), "quotient(product(2x,3y),z)");
    EXPECT_EQ(shape(*numbersOnly.children[0]), "quotient(product(2x,3y),z)");

    // This mode leaves a product at the top as it is. In the quotient below it multiplies the
    // numerator 2 times 3 into 6 but neither multiplies the denominator nor cancels the two equal
    // halves.
    MExpression notAQuotient = fractionTerm(1, 2, 0, 'x') * modeNumber(4);
    const std::string before = shape(notAQuotient);
    notAQuotient.realSimplifyExpression(SITEMPTEMP, nullptr);
    EXPECT_EQ(shape(notAQuotient), before);
    EXPECT_EQ(shape(afterMode((modeNumber(2) * modeNumber(3)) / (modeNumber(2) * modeNumber(3)), SITEMPTEMP)),
              "quotient(6,product(2,3))");
}

TEST(MExpressionModesTest, DefaultAndFactoredForms)
{
    EXPECT_EQ(shape(afterMode(MExpression("x^2 + 2x + 1"), SIQUOTIENTOFPRODUCTS)), "power(sum(x,1),2)");
    EXPECT_EQ(afterMode(MExpression("(x + 1)(x - 1)"), SIQUOTIENTOFSUMS), MExpression("x^2 - 1"));
    EXPECT_EQ(shape(afterMode(MExpression("2^x * 8"), SIQUOTIENTOFSUMS)), "power(2,sum(x,3))");
    // A full simplification leaves the top node marked as simplified; the exponent modes tested
    // further down deliberately end otherwise.
    EXPECT_EQ(afterMode(fractionTerm(3, 4, 0, 'x'), SIQUOTIENTOFSUMS).status, ESSIMPLIFIED);
}

TEST(MExpressionModesTest, PipelinesGiveTheirForms)
{
    struct Row
    {
        const char* typed;
        int mode;
        std::string expected;
    };
    // The same text under several modes shows what each one decides. Three factors x^(1/2) make
    // x^(3/2), written as abs(x) times a root in one mode and as a rational power in another.
    // Likewise sqrt(x) times sqrt(x) is abs(x), or plain x where bases are read as non-negative.
    // In (x + 1)/x^2 the split gives x/x^2 and 1/x^2, hence the exponents -1 and -2.
    const Row rows[] = {
        {"(x + 1)/2", SIQUOTIENTOFSUMS, "quotient(sum(x,1),2)"},
        {"(x + 1)/2", SISUMOFQUOTIENTS, "sum(quotient(x,2),quotient(1,2))"},
        {"(x + 1)(x + 1)", SIQUOTIENTOFSUMS, "sum(xx,2x,1)"},
        {"(x + 1)(x + 1)", SIQUOTIENTOFPRODUCTS, "power(sum(x,1),2)"},
        {"(x + 1)(x + 1)", SIBASICSIMPLIFY, "product(sum(x,1),sum(x,1))"},
        {"sin(x) * sin(x)", SIQUOTIENTOFSUMS, "power(t20(x),2)"},
        {"2x * 3x", SICONSTANTFORM, "product(2x,3x)"},
        {"2x * 3x", SIPRODUCTS, "6xx"},
        {"x^(1/2) * x^(1/2) * x^(1/2)", SIQUOTIENTOFSUMS, "product(abs(x),root(2,x))"},
        {"x^(1/2) * x^(1/2) * x^(1/2)", SIRATIONALEXPONENTS, "power(x,quotient(3,2))"},
        {"sqrt(x) * sqrt(x)", SIQUOTIENTOFPRODUCTS, "abs(x)"},
        {"sqrt(x) * sqrt(x)", SICONFUSING, "x"},
        {"(x + 1)/x^2", SIPOSITIVEEXPONENTS, "quotient(sum(x,1),xx)"},
        {"(x + 1)/x^2", SIPOSITIVEEXPONENTS_SUMOFQUOTIENTS, "sum(quotient(1,x),quotient(1,xx))"},
        {"(x + 1)/x^2", SIEXPONENTSINNUMERATOR, "sum(power(x,-1),power(x,-2))"},
        {"1/sqrt(x)", SIPOSITIVEEXPONENTS, "quotient(1,power(x,quotient(1,2)))"},
        {"1/sqrt(x)", SIEXPONENTSINNUMERATOR_QUOTIENTOFSUMS, "power(x,quotient(-1,2))"},
        {"1/sqrt(x)", SICALCULUS_CUSTOM_18, "quotient(1,root(2,x))"},
        {"sqrt(x) * x", SICALCULUS_BASIC, "power(x,quotient(3,2))"},
        {"sqrt(x) * x", SICALCULUS_CUSTOM_18, "root(2,power(x,3))"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.typed) + " in mode " + std::to_string(row.mode));
        EXPECT_EQ(shape(afterMode(MExpression(row.typed), row.mode)), row.expected);
    }
}

TEST(MExpressionModesTest, MinimizeKeepsTheFirstOfTheSmallestForms)
{
    const char* texts[] = {"x + 1", "x^2 + 2x + 1", "(x + 1) / x", "(x^2 - 1) / (x + 1)"};
    for (const char* typed : texts) {
        SCOPED_TRACE(typed);
        const MExpression minimized = afterMode(MExpression(typed), SIMINIMIZE);
        int smallest = 0;
        MExpression expected;
        // Rebuilds the expected choice from the three candidate forms. The order of this list
        // matters, because on equal size the earlier form is kept.
        for (int mode : {SIQUOTIENTOFSUMS, SISUMOFQUOTIENTS, SIQUOTIENTOFPRODUCTS}) {
            const MExpression candidate = afterMode(MExpression(typed), mode);
            // The first mode is accepted without comparing sizes, as no size could be below the
            // initial 0. Later ones must be strictly smaller, so a tie changes nothing.
            if (mode == SIQUOTIENTOFSUMS || candidate.size() < smallest) {
                smallest = candidate.size();
                expected = candidate;
            }
        }
        // Needs an exact tree match, since the candidates are forms of one expression and equality
        // of value would not tell them apart.
        EXPECT_TRUE(minimized.treeEqualExact(expected)) << shape(minimized) << " vs " << shape(expected);
    }
    // All three forms of (x + 1)/x have the same size; 603 would give 1 + 1/x.
    EXPECT_EQ(shape(afterMode(MExpression("(x + 1)/x"), SISUMOFQUOTIENTS)), "sum(1,quotient(1,x))");
    EXPECT_EQ(shape(afterMode(MExpression("(x + 1)/x"), SIMINIMIZE)), "quotient(sum(x,1),x)");
    // Here the factored form is strictly smaller than the expanded sum, so the third candidate
    // wins.
    EXPECT_EQ(shape(afterMode(MExpression("x^2 + 2x + 1"), SIMINIMIZE)), "power(sum(x,1),2)");
}

TEST(MExpressionModesTest, ModesSetOptionFieldsInTheCallersRecord)
{
    // The caller's record starts away from every value a mode writes, so each write shows.
    MSimplificationOptions start;
    start.rationalizeDenominators = 7;
    start.exponentOverTerms = 7;
    // Builds the record a mode should leave behind: a copy of the start values with just the
    // fields that mode writes replaced. Modes without a branch here must leave the record as it
    // was.
    const auto expectedAfter = [&start](int mode) {
        MSimplificationOptions expected = start;
        if (mode == SIRATIONALEXPONENTS) {
            expected.powersToRoots = 0;
            expected.exponentOverProducts = 1;
            expected.exponentOverTerms = 1;
            expected.exponentSimplifyMode = SIQUOTIENTOFSUMS;
            expected.rationalExponents = 1;
            expected.rationalizeDenominators = 1;
        } else if ((mode >= SIPOSITIVEEXPONENTS && mode <= SIEXPONENTSINNUMERATOR_SUMOFQUOTIENTS) ||
                   mode == SICONFUSING || mode == SICALCULUS_CUSTOM_18) {
            // The range test above relies on the exponent mode constants being numbered in
            // sequence from the first to the last one named.
            expected.rationalizeDenominators = 0;
            expected.absOnEvenRoots = 0;
        }
        // These conditions add to the branch before: SICALCULUS_CUSTOM_18 passes through all three
        // and ends with four fields set to 0.
        if (mode == SICONFUSING || mode == SICALCULUS_CUSTOM_18)
            expected.polynomialFactorMode = 0;
        if (mode == SICALCULUS_CUSTOM_18)
            expected.expandPowersOfSums = 0;
        return expected;
    };
    // 670 hands no record to its pipeline, so the caller's stays as it was.
    for (int mode : {600, 601, 603, 604, 607, 641, 642, 643, 644, 646, 647, 670, 671, 672, 700}) {
        SCOPED_TRACE(mode);
        // Each mode gets a fresh record, so writes of one mode can't hide a missing write of the
        // next.
        MSimplificationOptions options = start;
        MExpression e("x^2 + sqrt(x) + 1/x");
        e.realSimplifyExpression(mode, &options);
        EXPECT_TRUE(options == expectedAfter(mode));
        // The two fields are also compared on their own, because a failed comparison then prints
        // both values instead of just false.
        EXPECT_EQ(options.exponentSimplifyMode, expectedAfter(mode).exponentSimplifyMode);
        EXPECT_EQ(options.rationalizeDenominators, expectedAfter(mode).rationalizeDenominators);
    }
}

TEST(MExpressionModesTest, ExponentModesLeaveTheTreeUnsimplified)
{
    // Holds a negative power and a root, the two kinds of material that these modes rewrite.
    const MExpression input = nodeOf(ETPRODUCT, {power(modeX(), modeNumber(-2)), MExpression("y")}) + sqrt(modeX());
    for (int mode : {641, 642, 643, 644, 646, 647, 670}) {
        SCOPED_TRACE(mode);
        const MExpression result = afterMode(input, mode);
        // The mark must be cleared on the whole tree, not just at the top, so the helper walks
        // down to the leaves.
        EXPECT_TRUE(everyNodeHasStatus(result, ESUNSIMPLIFIED)) << shape(result);
        double a = 0;
        double b = 0;
        ASSERT_TRUE(input.asDecimal(a, 'x', 1.7));
        ASSERT_TRUE(result.asDecimal(b, 'x', 1.7)) << shape(result);
        // The written form may change but not the value, which is compared at x = 1.7.
        EXPECT_NEAR(a, b, 1e-9);
    }
    // Opposite directions: 641 moves x^-2 below the bar and yields a quotient, while 642 lifts x^2
    // out of the denominator and yields a product.
    const MExpression positive =
        afterMode(nodeOf(ETPRODUCT, {power(modeX(), modeNumber(-2)), MExpression("y")}), 641);
    EXPECT_EQ(positive.type, ETQUOTIENT) << shape(positive);
    const MExpression inNumerator = afterMode(MExpression("y") / power(modeX(), modeNumber(2)), 642);
    EXPECT_EQ(inNumerator.type, ETPRODUCT) << shape(inNumerator);
}

// The modes that read bases as non-negative still keep the value wherever x is positive and the input is
// defined: a root taken out of a power of a sum keeps the sum's sign, a negative term base loses its sign.
TEST(MExpressionModesTest, NonNegativeBaseModesKeepValuesAtPositivePoints)
{
    const char* const inputs[] = {"(-x^2+4x)^(-3/2)", "(7/4(-3x+4))^(3/2)", "sqrt(x^3(x-4)^2(-x+4))",
                                  "sqrt(-(x-4)^3)",   "sqrt(-x^3(x-4)^3)",  "sqrt((-2x)^2)"};
    for (const char* typed : inputs) {
        for (int mode : {641, 642, 643, 644, 646, 647, 670, 671, 672}) {
            SCOPED_TRACE(std::string(typed) + " in mode " + std::to_string(mode));
            const MExpression input(typed);
            const MExpression result = afterMode(input, mode);
            // The points lie on the positive side, where reading x as non-negative is right; the
            // bases themselves may still be negative there.
            for (double at : {0.37, 1.3, 3.5}) {
                double a = 0;
                double b = 0;
                // A point where the input has no real value is skipped. At x = 3.5 the base
                // 7/4(-3x + 4) is negative, so its power 3/2 is undefined.
                if (!input.asDecimal(a, 'x', at))
                    continue;
                // Where the input has a value, the result must have one too; losing it is a
                // failure, not a reason to skip.
                ASSERT_TRUE(result.asDecimal(b, 'x', at)) << shape(result);
                // The tolerance grows with the value, and the added 1 keeps it from vanishing when
                // the value is near zero.
                EXPECT_NEAR(a, b, 1e-9 * (1 + std::fabs(a))) << "at x = " << at << ": " << shape(result);
            }
        }
    }
    // The root of (-2x)^2 is abs(-2x), which for non-negative x is 2x; taking the base out
    // unchanged would give -2x.
    EXPECT_EQ(shape(afterMode(MExpression("sqrt((-2x)^2)"), SICALCULUS_BASIC)), "2x");
    EXPECT_EQ(shape(afterMode(MExpression("sqrt((-2x)^2)"), SIPOSITIVEEXPONENTS)), "2x");
}

TEST(MExpressionModesTest, EvenRootFactorsAgreeInSign)
{
    // x - 4 and -x + 4 are opposites, and an even power has the same value for both, so it can
    // adopt the sign of the odd one: (x - 4)^2 becomes (-x + 4)^2. An odd power instead absorbs a
    // factor -1, as in -(x - 4)^3 = (-x + 4)^3. With two even powers there is no odd one to
    // follow, and both stay.
    const std::vector<ShapeRow> rows = {
        {"an even power takes the sign of its odd opposite", MExpression("x^3 (x-4)^2 (-x+4)"),
         "product(power(x,3),power(sum(-x,4),2),sum(-x,4))"},
        {"a negative number goes into an odd power", MExpression("-(x-4)^3"), "power(sum(-x,4),3)"},
        {"two even powers are left alone", MExpression("(x-4)^2 (-x+4)^2"),
         "product(power(sum(x,-4),2),power(sum(-x,4),2))"},
        {"a sum alone is left alone", MExpression("x-4"), "sum(x,-4)"},
    };
    expectShapes(rows, [](MExpression& e) { e.orientBasesForEvenRoot(); });
}

TEST(MExpressionModesTest, ImpossibleMaterialIsIllegalInTheFullModes)
{
    // Equal numerator and denominator must not cancel to 1 when both are zero, even if that shows
    // only after simplifying, as in x - x or sin(0). The last input comes down to 0^0.
    const char* const inputs[] = {"0/0", "(x-x)/(x-x)", "sin(0)/sin(0)", "abs(0)^0"};
    for (const char* typed : inputs) {
        for (int mode : {600, 601, 603, 604, 607, 641, 642, 643, 644, 646, 647, 670, 671, 672}) {
            SCOPED_TRACE(std::string(typed) + " in mode " + std::to_string(mode));
            EXPECT_FALSE(afterMode(MExpression(typed), mode).isValid());
        }
    }
    EXPECT_FALSE(afterMode(MExpression("abs(0)^0"), SIBASICSIMPLIFY).isValid());
}

TEST(MExpressionModesTest, TrigonometricUnitsAreCarriedToNewNodes)
{
    // The equal sines and the fraction coefficient give the mode something to combine and rebuild.
    // A new node without the radians setting would make the sine mean another value.
    MExpression e = fn(ETSIN, modeX()) + fn(ETSIN, modeX()) + fractionTerm(1, 2, 0, 'x');
    e.setOutputOption(TURADIANS, 0);
    e.realSimplifyExpression(SIQUOTIENTOFSUMS, nullptr);
    EXPECT_TRUE(everyNodeHasUnits(e, TURADIANS)) << shape(e);

    MExpression top = fractionTerm(1, 2, 0, 'x') + modeNumber(1);
    top.setOutputOption(TURADIANS, 0);
    top.realSimplifyExpression(SISIMPLEARITHMETIC, nullptr);
    EXPECT_EQ(top.trigUnits, TURADIANS);
}

TEST(MExpressionModesTest, RecursiveStatus)
{
    MExpression e = modeX() + modeNumber(2) * MExpression("y");
    // The second argument 1 extends the change to the terms inside the nodes. A term then counts
    // as simplified under ESFACTORED and loses that mark under ESUNSIMPLIFIED.
    e.recursiveSetStatus(ESFACTORED, 1);
    EXPECT_TRUE(everyNodeHasStatus(e, ESFACTORED));
    EXPECT_TRUE(e.children[0]->term.isSimplified());
    e.recursiveSetStatus(ESUNSIMPLIFIED, 1);
    EXPECT_FALSE(e.children[0]->term.isSimplified());
    // Runs after the terms were marked unsimplified, so the check can tell whether this call
    // reached them.
    e.recursiveSetStatus(ESSIMPLIFIED, 0);
    EXPECT_FALSE(e.children[0]->term.isSimplified()) << "terms untouched without termsToo";
}

TEST(MExpressionModesTest, RootsAndPowersConvert)
{
    MExpression e = sqrt(modeX() + modeNumber(1)) + sqrt(modeNumber(2));
    // The last argument 1 limits the change to roots that contain variables: sqrt(x + 1) is
    // converted and sqrt(2) waits for the call with 0. The steps share one expression, so their
    // order matters.
    e.changeAllRootsToPowersEx(SIQUOTIENTOFSUMS, nullptr, 1);
    EXPECT_EQ(e.children[0]->type, ETPOWER) << shape(e);
    EXPECT_EQ(e.children[1]->type, ETROOT) << "a root without variables stays";
    e.changeAllRootsToPowersEx(SIQUOTIENTOFSUMS, nullptr, 0);
    EXPECT_EQ(e.children[1]->type, ETPOWER) << shape(e);
    e.changeAllPowersToRootsEx();
    EXPECT_EQ(e.children[0]->type, ETROOT) << shape(e);
    EXPECT_EQ(e.children[1]->type, ETROOT) << shape(e);
}

TEST(MExpressionModesTest, HostileInputEndsInEveryMode)
{
    // The loop adds twenty sums x + 1 and twenty factors x to the first x, which would have degree
    // 41 when multiplied out.
    MExpression longProduct = modeX();
    for (int i = 0; i < 40; ++i)
        longProduct = longProduct * (i % 2 ? modeX() : modeX() + modeNumber(1));
    // Destroying the tree gives an illegal expression, used as an input next to the
    // default-constructed one.
    MExpression illegal;
    illegal.destroyTree();
    // Covers zero and one as bases and factors, a huge exponent, a zero base under a negative
    // power, 0/0 and roots of negative numbers, where repeated division or expansion might fail to
    // end.
    const MExpression inputs[] = {
        nodeOf(ETPRODUCT, {power(modeNumber(0), modeX()), modeNumber(0)}),
        nodeOf(ETPRODUCT, {power(modeNumber(1), modeX()), modeNumber(1), modeNumber(1)}),
        nodeOf(ETPRODUCT, {power(modeX(), modeNumber(100000)), modeX(), mono(1, {{'x', 60}})}),
        nodeOf(ETPRODUCT, {modeNumber(0), modeNumber(0), modeX()}),
        power(modeX() - modeX(), modeNumber(-1)),
        modeNumber(0) / modeNumber(0),
        sqrt(modeNumber(-4)) * sqrt(modeNumber(-4)),
        longProduct,
        MExpression(),
        illegal,
    };
    const int modes[] = {600, 601, 603, 604, 605, 606, 607, 610, 630, 631, 632, 641,
                         642, 643, 644, 646, 647, 660, 670, 671, 672, 700, 710};
    for (const MExpression& input : inputs) {
        SCOPED_TRACE(shape(input));
        for (int mode : modes) {
            SCOPED_TRACE(mode);
            MExpression e(input);
            e.realSimplifyExpression(mode, nullptr);
            // The result may well be illegal, so its form is not checked. Reaching this line shows
            // that the mode returned, and the size call walks what it left behind.
            EXPECT_GE(e.getTreeSize(), 0);
        }
    }
}
