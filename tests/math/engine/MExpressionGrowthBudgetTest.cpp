#include "math/engine/MExpression.h"

#include "ExpressionTestSupport.h"
#include "core/VnDepthGuard.h"
#include "math/engine/MSimplificationOptions.h"
#include "math/engine/expression/MExpressionInternal.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

// Multiplying out is bounded by the number of summands the result can have: below the bound powers of sums
// and products over sums are multiplied out as before, above it they stay as typed, exactly as with
// expandPowersOfSums off, and the value never changes.

namespace {

// Letters set near 1 so that powers up to 62 stay finite and well inside a double's precision.
bool valueAt(const MExpression& e, int point, double& out)
{
    static const char letters[] = "abcdipswxyz";
    MExpression copy(e);
    for (int i = 0; letters[i]; ++i)
        copy.substitute(letters[i], MExpression(0.83 + 0.031 * ((i * 7 + point * 5) % 11)), 1);
    return copy.asDecimal(out, 0, 0);
}

::testing::AssertionResult keepsValue(const MExpression& before, const MExpression& after)
{
    for (int point = 0; point < 3; ++point) {
        double expected = 0;
        double actual = 0;
        if (!valueAt(before, point, expected) || !valueAt(after, point, actual))
            return ::testing::AssertionFailure() << "no value: " << printed(after).substr(0, 200);
        if (!(std::fabs(expected - actual) <= 1e-9 * (1.0 + std::fabs(expected))))
            return ::testing::AssertionFailure() << expected << " became " << actual;
    }
    return ::testing::AssertionSuccess();
}

MExpression simplifiedIn(const char* text, int mode, MSimplificationOptions* options = nullptr)
{
    MExpression e(text);
    e.simplifyExpression(mode, options, 0);
    return e;
}

struct KeptRow
{
    const char* text;
    bool kept; // the power stays as typed
};

// Multiplied out or not, the value stays; a power kept leaves a short text.
void expectPowerKeptOrMultipliedOut(const KeptRow& row, std::size_t longestKept)
{
    SCOPED_TRACE(row.text);
    const MExpression result = simplifiedIn(row.text, SIQUOTIENTOFSUMS);
    EXPECT_NE(result.getType(), ETILLEGAL);
    EXPECT_TRUE(keepsValue(MExpression(row.text), result));
    const std::string text = printed(result);
    EXPECT_EQ(text.find(") ^ 1") != std::string::npos || text.find(") ^ 2") != std::string::npos, row.kept)
        << text.substr(0, 300);
    if (row.kept) {
        EXPECT_LT(text.size(), longestKept) << text.substr(0, 300);
    }
}

} // namespace

TEST(MExpressionGrowthBudget, PowersOfSumsMultiplyOutOnlyWithinTheBudget)
{
    struct Row
    {
        const char* text;
        int summands; // after multiplying out; 0: above the budget, the power stays
    };
    const Row rows[] = {
        {"(a+b+c)^12", 91},
        {"(a+b+c+d)^10", 286},
        {"(a+b+c+d+w+y)^8", 1287},
        {"(x+1)^64", 65},
        {"(x+y)^13", 14},
        {"(a+b+c)^16", 153},
        {"(a+b+c+d+w+y)^10", 0}, // 3,003 summands
        {"(a+b+c)^22", 0},      // 276 summands, but too many products on the way copy by copy
        {"(a+b+c+d)^21", 0},
        {"(x-4abs-a)^62", 0},
        {"-(x-4abs-a^(c)aspi)^62*a", 0},
        {"(x+y+z+w)^40", 0},
        {"(a+b+c)^60", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const MExpression typed(row.text);
        const MExpression result = simplifiedIn(row.text, SIQUOTIENTOFSUMS);
        EXPECT_TRUE(keepsValue(typed, result));
        if (row.summands > 0) {
            ASSERT_EQ(result.getType(), ETSUM);
            EXPECT_EQ(result.children.count(), row.summands);
        } else {
            MSimplificationOptions unexpanded;
            unexpanded.expandPowersOfSums = 0;
            EXPECT_EQ(printed(result), printed(simplifiedIn(row.text, SIQUOTIENTOFSUMS, &unexpanded)));
            EXPECT_LT(printed(result).size(), 100u);
        }
    }
}

TEST(MExpressionGrowthBudget, ProductsOverSumsAndOtherModesKeepTheirValue)
{
    const char* const texts[] = {
        "(a+b)^40(c+d)^40", "(a+b)^8(c+d)^8", "(a+b+c)^12(x+y+z)^12", "(x-4abs-a)^62", "(a+b+c)^60/(a+b)",
    };
    for (const char* text : texts) {
        for (int mode : {SIQUOTIENTOFSUMS, SIQUOTIENTOFPRODUCTS, SIMINIMIZE, SIBASICSIMPLIFY}) {
            SCOPED_TRACE(std::string(text) + " in mode " + std::to_string(mode));
            const MExpression result = simplifiedIn(text, mode);
            EXPECT_NE(result.getType(), ETILLEGAL);
            EXPECT_TRUE(keepsValue(MExpression(text), result));
        }
    }
    // Within the budget a product over sums is still multiplied out.
    const MExpression small = simplifiedIn("(a+b)^8(c+d)^8", SIQUOTIENTOFSUMS);
    ASSERT_EQ(small.getType(), ETSUM);
    EXPECT_EQ(small.children.count(), 81);
}

TEST(MExpressionGrowthBudget, PowersOfQuotientsOverSumsKeepTheBudgetOfTheirSums)
{
    // Copies of a quotient are multiplied numerator by numerator, each step small: the budget is the sum's.
    const char* const above[] = {"(x/w+y+1)^22/3+5", "(x/w+y+1)^22/3", "d(x^2+1)(x/w^-y/p+3^s+1)^22/3+5"};
    for (const char* text : above) {
        SCOPED_TRACE(text);
        const MExpression result = simplifiedIn(text, SIQUOTIENTOFSUMS);
        EXPECT_NE(result.getType(), ETILLEGAL);
        EXPECT_TRUE(keepsValue(MExpression(text), result));
        EXPECT_LT(printed(result).size(), 400u) << printed(result).substr(0, 300);
    }
    const MExpression within = simplifiedIn("(x/w+y+1)^3/3", SIQUOTIENTOFSUMS);
    EXPECT_TRUE(keepsValue(MExpression("(x/w+y+1)^3/3"), within));
    EXPECT_EQ(printed(within).find('^'), std::string::npos) << printed(within);
}

TEST(MExpressionGrowthBudget, CopiesOfSumsWithFunctionsStopAtTheMultinomialExponents)
{
    const KeptRow rows[] = {
        {"(sin(a)(x+1)(y+1))^22/3", true},
        {"(sqrt(a)+1)^13", true},
        {"d(x/w+5p/(sqrt(3)^(5s)+1)^22/w+1)/3", true},
        {"(sqrt(a)+1)^12", false},
        {"(sin(a)(x+1))^3", false},
        {"(x+1)^22", false},
    };
    for (const KeptRow& row : rows)
        expectPowerKeptOrMultipliedOut(row, 400);
}

TEST(MExpressionGrowthBudget, CopiesCountEqualSumsOfTheirBaseTogether)
{
    // A sum already raised inside the base, or repeated among its factors, is multiplied out to the product
    // of the exponents: (s^6)^22 is s^132, far above the budget, though each copy alone is small.
    const KeptRow rows[] = {
        {"(x^w(y/p+2)^6/3x^s)^22/3", true},
        {"((y+2)^5(y+2)(x^w))^22", true},
        {"((y/p+2)^4(y/p+2)^5)^3", false}, // the sum to the 27th: 28 summands
        {"((x+1)^3)^5", false},
    };
    for (const KeptRow& row : rows)
        expectPowerKeptOrMultipliedOut(row, 4000);
}

TEST(MExpressionGrowthBudget, OneSimplificationMultipliesOutOnlyWithinItsAllowance)
{
    // Each part multiplies out thousands of summands, within the budget; added, they would multiply out
    // their common denominator with both numerators, so the text as a whole runs out of its allowance. In the
    // default mode the sum now stays within it (comparing like terms no longer multiplies out copies), so
    // this runs in the mode that writes a quotient of products, where it still does not.
    const std::string first = "abs(5.65b/root(3,(x^2+b^4*x)/a^5-(x*a^5-12y*y-a^5)^3*a^3))";
    const std::string second = "(y^3+a^5)/b*y+root(3,(4.14)/(0.58*b^5-9y+12a)^3*1)*2y";
    const std::string both = first + "+" + second;
    struct Run
    {
        MExpression result;
        long refusals;
    };
    const auto run = [](const std::string& text) {
        const long before = vnDepthLimitsMet();
        MExpression result = simplifiedIn(text.c_str(), SIQUOTIENTOFPRODUCTS);
        return Run{std::move(result), vnDepthLimitsMet() - before};
    };
    const Run alone = run(second);
    EXPECT_EQ(alone.refusals, 0);
    EXPECT_EQ(run(first).refusals, 0);
    const Run combined = run(both);
    EXPECT_GT(combined.refusals, 0);
    EXPECT_NE(combined.result.getType(), ETILLEGAL);
    EXPECT_TRUE(keepsValue(MExpression(both.c_str()), combined.result));

    // Each simplification starts afresh: what ran before changes neither what it gives nor what it spends,
    // and nothing found while the allowance refused is reused afterwards.
    EXPECT_EQ(printed(run(both).result), printed(combined.result));
    const Run aloneAfter = run(second);
    EXPECT_EQ(aloneAfter.refusals, 0);
    EXPECT_EQ(printed(aloneAfter.result), printed(alone.result));
}

TEST(MExpressionGrowthBudget, OneSimplificationSearchesOnlyWithinItsWorkAllowance)
{
    // Each part stays within the growth budget and the work allowance; added, the sum of their quotients
    // is factored and cancelled over thousands of summands, and took ten times as long as the parts.
    const char* const parts[] = {
        "((5.15a/abs(x^2/b^5-10y-3.1)-(6.49b+a^4*y)^2)/sqrt(1x))^3",
        "12x+(8a/abs(12a*4y-6a+b/4.70y)-(1-b^3-4)^3+sqrt(y))^2+abs(y)",
        "(5y*abs(5a/1.89b)-6.7a/abs(b^3)-y^5*(x^4*x-11a-y^5))^3/x",
    };
    std::string all;
    for (const char* part : parts) {
        SCOPED_TRACE(part);
        const long before = vnDepthLimitsMet();
        simplifiedIn(part, SIQUOTIENTOFSUMS);
        EXPECT_EQ(vnDepthLimitsMet(), before);
        all += (all.empty() ? "" : "+") + std::string(part);
    }
    const long limitsBefore = vnDepthLimitsMet();
    const long nodesBefore = engine::nodesMadeOnThread();
    const MExpression result = simplifiedIn(all.c_str(), SIQUOTIENTOFSUMS);
    EXPECT_GT(vnDepthLimitsMet(), limitsBefore);
    // What is left once the searches stop (adding the parts, printing) is a small part of the allowance.
    EXPECT_LT(engine::nodesMadeOnThread() - nodesBefore, engine::workAllowance * 3 / 2);
    EXPECT_NE(result.getType(), ETILLEGAL);
    EXPECT_TRUE(keepsValue(MExpression(all.c_str()), result));
}

TEST(MExpressionGrowthBudget, TheLengthEstimateCountsSummandsThatCombineOnce)
{
    // Each distinct summand counts its letters and a coefficient with its separator (19 characters).
    struct Row
    {
        const char* base;
        const char* other; // multiplied by base; null: base raised to the exponent
        long exponent;
        long expected;
    };
    const Row rows[] = {
        {"x+y", nullptr, 2, 3 * (2 + 19)},                                 // x^2, xy, y^2
        {"a+b+c", nullptr, 3, 10 * (3 + 19)},                              // the ten monomials of degree 3
        {"x+1", nullptr, 8, (0 + 1 + 2 + 3 + 4 + 5 + 6 + 7 + 8) + 9 * 19}, // x^0 ... x^8
        {"x+y", "x-y", 0, 3 * (2 + 19)},                                   // xy and -xy are one summand
        {"a+b+c+d", "a+b+c+d", 0, 10 * (2 + 19)},                          // 16 products, 10 distinct
        // The same sums beside other leading factors: a^3 x ... b^3 x, then a^3 xy ... b^3 xy.
        {"3x*(a+b)*(a-b)", "a+b", 0, 4 * (4 + 19)},
        {"5x*y*(a+b)*(a-b)", "a+b", 0, 4 * (5 + 19)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.base) + (row.other ? std::string(" times ") + row.other : ""));
        const MExpression base(row.base);
        const long length = row.other
                                ? engine::multipliedOutLength(base, MExpression(row.other))
                                : engine::multipliedOutLength(base, row.exponent, engine::maxExpandedLength);
        EXPECT_EQ(length, row.expected);
    }
    // Too many distinct summands to count, or longer than asked: no estimate.
    EXPECT_EQ(engine::multipliedOutLength(MExpression("a+b+c+d+x+y"), 30, engine::maxExpandedLength),
              LONG_MAX);
    EXPECT_EQ(engine::multipliedOutLength(MExpression("x+y"), 2, 40), LONG_MAX);
}

TEST(MExpressionGrowthBudget, SumsHoldingAMatrixCountEveryWord)
{
    // Products holding a matrix keep their factors' order and need not combine: (x + M)^12 can make 4,096
    // words, above the budget; 2,048 are within it.
    EXPECT_EQ(printed(simplifiedIn("(x+det([[A]]))^12", SIQUOTIENTOFSUMS)), "(x + det([[A]])) ^ 12");
    EXPECT_EQ(printed(simplifiedIn("(x+det([[A]]))^22", SIQUOTIENTOFSUMS)), "(x + det([[A]])) ^ 22");
    EXPECT_EQ(printed(simplifiedIn("(x+det([[A]]))^11", SIQUOTIENTOFSUMS)).find('^'), std::string::npos);
}

// A sum whose summands hold a root beside a raised sum, raised to a power within the count of summands: every
// summand of the multiplied-out form carried that material, so such typed text printed tens of kilobytes or
// more. The size is now estimated before multiplying out and the power stays.
TEST(MExpressionGrowthBudget, SummandsHoldingLargeMaterialKeepTheirPower)
{
    const struct
    {
        const char* text;
        const char* keptPower;
    } rows[] = {
        {"(sqrt(x+1)*(x+2)^3+y)^12", ") ^ 12"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const MExpression result = simplifiedIn(row.text, SIQUOTIENTOFSUMS);
        EXPECT_TRUE(keepsValue(MExpression(row.text), result));
        const std::string text = printed(result);
        EXPECT_NE(text.find(row.keptPower), std::string::npos) << text.substr(0, 300);
        EXPECT_LT(text.size(), 400u) << text.substr(0, 300);
    }
    // Plain summands still multiply out up to the count: the largest estimate of those.
    const MExpression plain = simplifiedIn("(a+b+c+d+w+y)^8", SIQUOTIENTOFSUMS);
    ASSERT_EQ(plain.getType(), ETSUM);
    EXPECT_EQ(plain.children.count(), 1287);
}

// Random raised texts that took seconds or printed hundreds of kilobytes to megabytes: the estimate of what
// multiplying out would print keeps the largest powers as typed, and no result prints past the bound.
TEST(MExpressionGrowthBudget, RaisedTextsKeepTheirLargestPowersAndPrintWithinTheBound)
{
    const struct
    {
        const char* text;
        const char* keptPower; // null: only the bound
    } rows[] = {
        {"((6*(y_2)*a^3+(b_0)*3)^3-b^3+(b+1.80*(b1)-y)^2/3.43+abs(b^4-8*y-3+y^4/8)*(2.45*(b_0)+a/y^4)^8)^3"
         "-(y_2)^2-root(3,tan((a_3)/a-y^3)*(2.27*b/7*b-a-9.7)^4+(5.52+x^3+(a_0)/(a_3)^2-3*y)^27*(y_1)-(7*7"
         "-12.51)^2)+b",
         ") ^ 27"},
        {"(root(3,a^4+4/a^3-8)*12.5*x+0.55*a)^24-11*(b1)/(7.50*(a_0)*11*(b3)-(6+b*y-11*(a2))^14*(b*9-a^5-9"
         "/10*b-b*x)^8)^6",
         ") ^ 24"},
        {"abs(y-(a_3)/4.23)/((a1)^4+a/10)^23+(x+5)^30+y+3*(a2)", nullptr},
        {"(abs(7*8.12-a-(a3))+(7.64*(a1)-12/10)/(12*y-x+10.97*7+10))^10-(ln(7+(b_2)^5*7.37-y^3+11)-(3.13*x"
         "+7.67*y)^22*sqrt((b3)-b^2*11.13-7*y+1)-(0.76*(a1)*10.9+2*(a_3)/1.8*y+(y_0)^2*y)/(b/b^2-12/8.87+("
         "a2)^2/b+x)+(x/a+b^2*2-b*12)^4)^3",
         ") ^ 10"},
        {"(x*(y3)-a)^22/(7.45/8.33*x-8*(a_0)*6*(b1)-(x1)^3+(a2))/(5*(x1)-4+2*(y_2))+(b-3*a+2*y/(y2)^5)^27-"
         "11*(x/1.13*a+11.63/x^4+y^4/6)^10",
         ") ^ 27"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const MExpression result = simplifiedIn(row.text, SIQUOTIENTOFSUMS);
        EXPECT_NE(result.getType(), ETILLEGAL);
        const std::string text = printed(result);
        EXPECT_LE(static_cast<long>(text.size()), engine::maxPrintedLength) << text.substr(0, 300);
        if (row.keptPower) {
            EXPECT_NE(text.find(row.keptPower), std::string::npos) << text.substr(0, 300);
        }
    }
}

// Seven powers each within every bound, whose subscripted letters print far longer than the estimate counts
// them: multiplied out together they would print about 118 KB, so the result keeps every power as typed,
// while one of them alone is still multiplied out.
TEST(MExpressionGrowthBudget, AResultPrintingPastTheBoundKeepsItsPowers)
{
    const std::string letters = "abcdfghkmnpqrstuvwxyz";
    std::string text;
    for (std::size_t k = 0; k < 7; ++k) {
        std::string power = "(";
        for (std::size_t j = 0; j < 3; ++j)
            power += (j ? "+" : "") + letters.substr(3 * k + j, 1) + "_123456789012";
        power += ")^12";
        text += (k ? "+" : "") + power;
    }
    const std::string kept = printed(simplifiedIn(text.c_str(), SIQUOTIENTOFSUMS));
    EXPECT_LE(static_cast<long>(kept.size()), engine::maxPrintedLength);
    std::size_t powers = 0;
    for (std::size_t at = kept.find(") ^ 12"); at != std::string::npos; at = kept.find(") ^ 12", at + 1))
        ++powers;
    EXPECT_EQ(powers, 7u) << kept.substr(0, 300);

    const std::string first = text.substr(0, text.find('+', text.find(")^12")));
    const MExpression alone = simplifiedIn(first.c_str(), SIQUOTIENTOFSUMS);
    ASSERT_EQ(alone.getType(), ETSUM) << first;
    EXPECT_EQ(alone.children.count(), 91);
}

// A pasted text whose first simplification spends the work allowance on a result too long to print: the
// second, with its powers of sums kept as typed, had the whole allowance again and the text twice the time.
TEST(MExpressionGrowthBudget, TheSimplificationThatKeepsPowersSpendsAQuarterOfTheAllowance)
{
    const char* const text =
        "8.3*pi/(76-3)-abs((4*y-8*(pe_3)/(5.45-pi)+37*x-(pe_3)^2+3*pi-5)^29*(54*(pe_3)+a/"
        "(5-45)+8.40*b*6.27-pi^5/(97-a))^16-root(3,a/(7.33-6)-pi-t/(9-t))/(3-y)+sqrt(7)/"
        "(2.22-3))-sqrt(sin(2+2.1/(8.73-(pe_1))+55*pi-1.14/(9-(pe_3))+a^4/(8-a)-a^2))";
    const long limitsBefore = vnDepthLimitsMet();
    const long nodesBefore = engine::nodesMadeOnThread();
    const MExpression result = simplifiedIn(text, SIQUOTIENTOFSUMS);
    const long nodes = engine::nodesMadeOnThread() - nodesBefore;
    EXPECT_GT(vnDepthLimitsMet(), limitsBefore);
    EXPECT_LT(nodes, engine::workAllowance * 3 / 2);
    ASSERT_NE(result.getType(), ETILLEGAL);
    const std::string printedResult = printed(result);
    EXPECT_NE(printedResult.find(") ^ 29"), std::string::npos) << printedResult.substr(0, 300);
    EXPECT_LE(static_cast<long>(printedResult.size()), engine::maxPrintedLength);
}
