/*
 * Pins the MTerm operations that deal with powers: recognising one term as a power of another,
 * splitting, counting and distributing exponents, taking roots, and differentiating. Most tests
 * are tables that build terms from text with product and compare the result through shape, which
 * shows the expression tree, or printed, which shows the written form. Powers are spelled by
 * repeating letters, so "8xxxxxx" stands for 8x^6.
 */
#include "math/engine/MTerm.h"

#include "ExpressionShape.h"
#include "TermTestSupport.h"
#include "math/engine/MExpression.h"
#include "math/engine/MSimplificationOptions.h"

#include <gtest/gtest.h>

#include <climits>

TEST(MTermPowers, IsPowerOf)
{
    struct Row
    {
        const char* name;
        const char* value;
        // The candidate base: 8x^6 is a power of 2x^2 because 2^3 = 8 and 2*3 = 6 give the same
        // exponent, 3.
        const char* base;
        bool expected;
        const char* exponent;
    };
    const Row rows[] = {
        {"cube of a monomial", "8xxxxxx", "2xx", true, "3"},
        {"square of two variables", "xxxxyy", "xxy", true, "2"},
        {"unequal variable ratios", "4xx", "2xxx", false, ""},
        {"one is the first power of one", "1", "1", true, "1"},
        {"coefficients alone only give 1", "9", "3", false, ""},
        {"imaginary terms", "2ix", "x", false, ""},
        {"different variables", "xx", "y", false, ""},
        // Simplifying in the default mode writes a fraction as a quotient.
        {"fractional exponent", "xxx", "xx", true, "quotient(3,2)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression exponent;
        EXPECT_EQ(product(row.value).isPowerOf(product(row.base), exponent), row.expected);
        // The exponent is checked just for a positive answer; a negative one makes no promise
        // about it here.
        if (row.expected) {
            EXPECT_EQ(shape(exponent), row.exponent);
        }
    }
}

// The false conjugate is what a term is multiplied by to make its absolute value a perfect nth
// power. For 12x^3 and n = 2 it is 12x, since the product 144x^4 is the square of 12x^2.
TEST(MTermPowers, FalseConjugate)
{
    struct Row
    {
        const char* name;
        const char* value;
        int n;
        const char* expected;
    };
    // A prime with exponent k in the coefficient contributes n - (k mod n) copies, which is n
    // copies when n divides k. So 12 = 2^2*3 gives 2^2*3 = 12 rather than the smaller 3, and 8
    // with n = 3 gives 8. The root form instead uses root(n, t^(n-1)), whose product with the nth
    // root of t is t itself.
    const Row rows[] = {
        {"square of 8", "8", 2, "2"},
        {"square of x cubed", "xxx", 2, "x"},
        {"squared prime still contributes", "12xxx", 2, "12x"},
        {"primes that do not divide contribute nothing", "15", 2, "15"},
        {"odd prime alone", "9x", 3, "3xx"},
        {"cube of 4a", "4a", 3, "2aa"},
        {"a perfect cube contributes the cube", "8", 3, "8"},
        {"sign is dropped", "-18", 2, "18"},
        {"zero", "0", 2, "1"},
        {"decimal coefficient takes the root form", "0.5x", 2, "root(2,power(0.5x,1))"},
        {"imaginary takes the root form", "2i", 3, "root(3,power(2i,2))"},
        {"huge index does not overflow", "2", 1000, "root(1000,power(2,999))"},
        {"index below 2", "8", 0, "1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(shape(product(row.value).computeFalseConjugate(row.n)), row.expected);
    }
}

TEST(MTermPowers, DistributeExponent)
{
    struct Row
    {
        const char* name;
        const char* value;
        const char* expected;
    };
    // The exponent goes to the coefficient, to i and to each variable separately. A coefficient of
    // 1 stays a plain 1, and the products in the exponents are left unsimplified, even 1*e.
    const Row rows[] = {
        {"coefficient and two variables", "3xxy",
         "product(power(3,e),power(x,product(2,e)),power(y,product(1,e)))"},
        {"imaginary coefficient", "2ix", "product(power(2,e),power(i,e),power(x,product(1,e)))"},
        {"coefficient one", "x", "product(1,power(x,product(1,e)))"},
    };
    const MExpression e(MTerm('e', 1));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(shape(product(row.value).distributeExponent(e)), row.expected);
    }
    // A numeric exponent is not multiplied in either: the result holds product(1,3), not 3.
    EXPECT_EQ(shape(product("x").distributeExponent(MExpression(3))), "product(1,power(x,product(1,3)))");
}

TEST(MTermPowers, PrimePowerFactorization)
{
    struct Row
    {
        const char* name;
        const char* value;
        // Chooses between a repeated factor written as a power (1) and written out as separate
        // copies (0).
        int useExponents;
        const char* expected;
    };
    // The sign becomes a factor of -1 in front. A result with one factor stands alone without a
    // product node, as 7 does.
    const Row rows[] = {
        {"with exponents", "-12xxy", 1, "product(-1,power(2,2),3,power(x,2),y)"},
        {"as copies", "-12xxy", 0, "product(-1,2,2,3,x,x,y)"},
        {"a prime alone", "7", 0, "7"},
        {"one has no factors", "1", 1, "1"},
        {"decimal unchanged", "0.75x", 1, "0.75x"},
        {"large prime beyond trial division", "4294967311", 1, "4294967311"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(shape(product(row.value).getPrimePowerFactorization(row.useExponents)), row.expected);
    }
    // Written out as copies this would need 100000 nodes, so a power this high stays a power even
    // though copies were asked for.
    MTerm big('x', 100000);
    EXPECT_EQ(shape(big.getPrimePowerFactorization(0)), "power(x,100000)");
}

// The term logarithm counts how often the base divides the value, and the value is replaced by
// what is left.
TEST(MTermPowers, TermLog)
{
    struct Row
    {
        const char* name;
        const char* value;
        const char* base;
        int expected;
        const char* left;
    };
    // The part that runs out first sets the count. For 24x^5 by 2x^2 the coefficient would allow
    // three divisions but x^5 just two, leaving 24/4 = 6 and x^(5-4). By 2i, 16 gives 4 because
    // (2i)^4 = 16. Dividing by 1 would never end, so that count is 0.
    const Row rows[] = {
        {"coefficient and variable", "24xxxxx", "2xx", 2, "6x"},
        {"numbers", "9", "3", 2, "1"},
        {"base does not divide", "5x", "2", 0, "5x"},
        {"imaginary by imaginary", "ixxx", "ix", 1, "xx"},
        {"real by imaginary", "16", "2i", 4, "1"},
        {"base variable missing", "5x", "y", 0, "5x"},
        {"variables cap the count", "8xxx", "2xx", 1, "4x"},
        {"base one is unbounded", "7", "1", 0, "7"},
        {"decimals", "0.25", "0.5", 2, "1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The value needs a variable of its own because the call changes it, and the remainder is
        // checked afterwards.
        MTerm value = product(row.value);
        EXPECT_EQ(MTerm::doTermLog(value, product(row.base)), row.expected);
        EXPECT_EQ(printed(value), row.left);
    }
}

TEST(MTermPowers, TermLogCountBeyondAnInt)
{
    // The true count, four times INT_MAX, does not fit the int that is returned. The result must
    // then be 0 with the value untouched, not a truncated count with a partly divided term.
    MTerm value('x', 0);
    MVar huge('x', 4L * INT_MAX, nullptr);
    value.setPower(huge);
    value.setStatus(0);
    EXPECT_EQ(MTerm::doTermLog(value, MTerm('x', 1)), 0);
    EXPECT_EQ(value.getPower('x'), 4L * INT_MAX);
}

TEST(MTermPowers, ExponentOfASingleVariable)
{
    MExpression out;
    // A single exponent can be split off just when the term is one variable with coefficient 1 and
    // a power other than 1. Here the 2 prevents it, in the next case the second variable does, and
    // at the end the remaining x has nothing left to give.
    MTerm t = product("2xxx");
    EXPECT_FALSE(t.pickOffExponent(out));
    t = product("xxxy");
    EXPECT_FALSE(t.pickOffExponent(out));
    EXPECT_FALSE(t.getGlobalExponent(out));
    t = product("xxx");
    // This call reports the exponent and leaves the term alone, whereas pickOffExponent below also
    // reduces xxx to x.
    EXPECT_TRUE(t.getGlobalExponent(out));
    EXPECT_EQ(shape(out), "3");
    EXPECT_EQ(printed(t), "xxx");
    // Cleared so that the 3 expected next cannot be left over from the previous call.
    out = MExpression();
    EXPECT_TRUE(t.pickOffExponent(out));
    EXPECT_EQ(shape(out), "3");
    EXPECT_EQ(printed(t), "x");
    EXPECT_FALSE(t.pickOffExponent(out));
}

TEST(MTermPowers, ReduceRoot)
{
    struct Row
    {
        const char* name;
        const char* value;
        int n;
        int absOnEvenRoots;
        const char* outside;
        const char* inside;
    };
    // Whole nth powers move outside and the rest stays inside: -12x^3y^2 under a square root
    // splits into 2^2, x^2 and y^2 outside and 3x inside, with the sign leaving as i. An odd root
    // takes out -1 instead, so -16a^4 gives -2a outside, whose cube -8a^3 times 2a is the input. A
    // fourth root leaves the -1 inside.
    const Row rows[] = {
        {"square root of a negative term", "-12xxxyy", 2, 1, "product(2,i,abs(x),abs(y))", "product(3,x)"},
        {"cube root of a negative term", "-16aaaa", 3, 1, "product(2,-1,a)", "product(2,a)"},
        {"square root of -4", "-4", 2, 1, "product(2,i)", "1"},
        {"fourth root of -16", "-16", 4, 1, "2", "product(1,-1)"},
        {"absolute values switched off", "xx", 2, 0, "product(1,x)", "1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MSimplificationOptions options;
        options.absOnEvenRoots = row.absOnEvenRoots;
        MExpression outside;
        MExpression inside;
        product(row.value).reduceRoot(row.n, outside, inside, &options);
        EXPECT_EQ(shape(outside), row.outside);
        EXPECT_EQ(shape(inside), row.inside);
    }
    MExpression outside;
    MExpression inside;
    // Without options, absolute values are applied, as with absOnEvenRoots set to 1.
    product("xx").reduceRoot(2, outside, inside, nullptr);
    EXPECT_EQ(shape(outside), "product(1,abs(x))");
    // An index of 0 must leave the output alone, which the preset 7 makes visible.
    outside = MExpression(7);
    product("xx").reduceRoot(0, outside, inside, nullptr);
    EXPECT_EQ(shape(outside), "7");
}

TEST(MTermPowers, RootsOfTerms)
{
    EXPECT_TRUE(product("4xx").canReduceRoot(2));
    // One whole square is enough: x^3 can give up x^2 although an x remains. getRoot below is
    // stricter and refuses the same term.
    EXPECT_TRUE(product("xxx").canReduceRoot(2));
    EXPECT_FALSE(product("3x").canReduceRoot(2));
    EXPECT_FALSE(product("4xx").canReduceRoot(0));
    MTerm out;
    // Each variable's power must divide evenly by the index, here 4/2 and 2/2. The coefficient 5,
    // which is no square, neither prevents the root nor appears in it.
    EXPECT_TRUE(product("5xxxxyy").getRoot(2, out));
    EXPECT_EQ(printed(out), "xxy");
    EXPECT_FALSE(product("xxx").getRoot(2, out));
    EXPECT_FALSE(product("xxx").getRoot(0, out));
    EXPECT_FALSE(product("xxx").getRoot(-2, out));
}

// Mode 0 gives the true derivative; the other modes tried here give deliberately different
// results. For 5x^3, where the derivative is 15x^2, mode 301 keeps the power, 302 sets it to one,
// 303 omits the factor 3, and 304 multiplies by 2 instead of 3.
TEST(MTermPowers, Differentiate)
{
    struct Row
    {
        const char* name;
        const char* value;
        int mode;
        const char* expected;
        int status;
    };
    // The status says whether the new term still needs simplifying: only a vanished letter or mode 304's
    // own simplification leave it simplified.
    const Row rows[] = {
        {"power rule", "5xxx", 0, "15xx", TSUNSIMPLIFIED},
        {"first power", "5x", 0, "5", TSUNSIMPLIFIED},
        {"other letter is constant", "7y", 0, "0", TSSIMPLIFIED},
        {"keeps the other variables", "2xxy", 0, "4xy", TSUNSIMPLIFIED},
        {"power kept", "5xxx", 301, "15xxx", TSUNSIMPLIFIED},
        {"power set to one", "5xxx", 302, "15x", TSUNSIMPLIFIED},
        {"factor dropped", "5xxx", 303, "5xx", TSUNSIMPLIFIED},
        {"one too few", "5xxx", 304, "10xx", TSSIMPLIFIED},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MTerm t = product(row.value);
        t.differentiate('x', row.mode);
        // The status has to be read before the simplify call below, which would hide whether
        // differentiate left work to do.
        EXPECT_EQ(t.getStatus(), row.status);
        t.simplify(604);
        EXPECT_EQ(printed(t), row.expected);
    }
    // The power rule also holds below zero: x^-1 becomes -1 times x^-2.
    MTerm reciprocal('x', -1);
    reciprocal.differentiate('x', 0);
    EXPECT_EQ(reciprocal.getPower('x'), -2);
    EXPECT_EQ(static_cast<double>(reciprocal.getCoef()), -1.0);
    // For these two modes the test fixes no exact coefficient, just that it is non-zero and
    // between -10 and 10 while the power stays 3. A term without x becomes a non-zero number
    // rather than 0.
    for (int mode : {305, 399}) {
        MTerm t = product("5xxx");
        t.differentiate('x', mode);
        EXPECT_EQ(t.getPower('x'), 3);
        const double c = static_cast<double>(t.getCoef());
        EXPECT_TRUE(c != 0 && c >= -10 && c <= 10);
        MTerm constant = product("7y");
        constant.differentiate('x', mode);
        EXPECT_FALSE(constant.hasAnyVars(1));
        EXPECT_NE(static_cast<double>(constant.getCoef()), 0.0);
    }
}
