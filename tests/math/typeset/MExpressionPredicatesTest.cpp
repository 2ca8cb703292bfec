/*
 * Checks the yes-or-no questions that decide how an expression is written: whether a
 * multiplication sign, parentheses or a division bar is needed. Nothing is drawn; small trees are
 * built and the predicates are called on them directly. Tables hold raw pointers, and where a row
 * brings its own tree the loop wraps it in a unique_ptr before the check, so each such tree is
 * used once. Style fields are set straight on the node that is asked.
 */
#include "math/engine/MExpression.h"

#include "math/objects/MEvaluation.h"
#include "math/typeset/DrawTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace draw;

// Two neighbouring factors and the answer expected for them. The loop takes over both trees, so no
// tree may appear twice in the table.
struct Pair
{
    const char* name;
    MExpression* left;
    MExpression* right;
    int index;
    // Set to 1 where the left factor is a leading -1, which a product shows as a bare minus.
    int unitFirst;
    bool sign;
};

// A sign is expected where two factors could run together. 2 x needs none but 2 3 does, and a
// number on the right asks for one after x^2, |x| or (x + 1). With unitFirst the -1 is just a
// minus, so even -1 times 2 goes without. A sine with a number as exponent counts as a function
// like sin x, while sin^x x does not and gets the sign.
TEST(MExpressionPredicates, MultiplicationSignBetweenFactors)
{
    const Pair rows[] = {
        {"2 x", num(2), var('x'), 0, 0, false},
        {"2 3", num(2), num(3), 0, 0, true},
        {"x y", var('x'), var('y'), 0, 0, true},
        {"2 2x", num(2), term("2x"), 0, 0, true},
        {"3 x^2", num(3), power(var('x'), num(2)), 0, 0, false},
        {"3 (x + 1)^2", num(3), power(sum({var('x'), num(1)}), num(2)), 0, 0, false},
        {"1/2 x", quotient(num(1), num(2)), var('x'), 0, 0, false},
        {"x/2 y", quotient(var('x'), num(2)), var('y'), 0, 0, true},
        {"1/2 i", quotient(num(1), num(2)), term("i"), 0, 0, false},
        {"1/2 sqrt 3", quotient(num(1), num(2)), node(ETROOT, {num(2), num(3)}), 0, 0, false},
        {"x^2 y^3", power(var('x'), num(2)), power(var('y'), num(3)), 0, 0, false},
        {"x^2 3", power(var('x'), num(2)), num(3), 0, 0, true},
        {"sin x cos x", unary(ETSIN, var('x')), unary(ETCOS, var('x')), 0, 0, false},
        {"sin^2 x cos x", power(unary(ETSIN, var('x')), num(2)), unary(ETCOS, var('x')), 0, 0, false},
        {"sin^x x cos x", power(unary(ETSIN, var('x')), var('x')), unary(ETCOS, var('x')), 0, 0, true},
        {"3! 2!", unary(ETFACTORIAL, num(3)), unary(ETFACTORIAL, num(2)), 0, 0, false},
        {"|x| 2", unary(ETABS, var('x')), num(2), 0, 0, true},
        {"|x| (x + 1)", unary(ETABS, var('x')), sum({var('x'), num(1)}), 0, 0, false},
        {"sqrt x y", node(ETROOT, {num(2), var('x')}), var('y'), 0, 0, true},
        {"log x y", node(ETLOG, {num(10), var('x')}), var('y'), 0, 0, true},
        {"(x + 1)(x + 2)", sum({var('x'), num(1)}), sum({var('x'), num(2)}), 0, 0, false},
        {"(x + 1) 2", sum({var('x'), num(1)}), num(2), 0, 0, true},
        {"-1 x, unit first", num(-1), var('x'), 0, 1, false},
        {"-1 2, unit first", num(-1), num(2), 0, 1, false},
        {"2 lim", num(2), node(ETLIMIT, {var('x'), num(0), var('x')}), 0, 0, true},
        {"-1 lim, unit first", num(-1), node(ETLIMIT, {var('x'), num(0), var('x')}), 0, 1, false},
        {"x 5P2", var('x'), node(ETPERMUTATION, {num(5), num(2)}), 0, 0, true},
        {"[x] 2", unary(ETGREATESTINTEGER, var('x')), num(2), 0, 0, true},
    };
    // Working storage the predicate asks its caller for; one object serves all rows, and its
    // content is not checked.
    MExpression scratch;
    for (const Pair& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<MExpression> left(row.left);
        std::unique_ptr<MExpression> right(row.right);
        // The receiver is not read: ask a node that has nothing to do with the pair.
        EXPECT_EQ(g_ExpNum_0.useMultDotBetween(left.get(), right.get(), row.index, row.unitFirst, scratch),
                  row.sign);
    }
}

// Parentheses around 3i separate it from the factor before it, so the sign can go. That holds for
// the first pair of a product; at index 1 the sign returns unless the left factor is in
// parentheses as well.
TEST(MExpressionPredicates, MultiplicationSignAfterImaginaryInParentheses)
{
    MExpression scratch;
    MExpression two(2L);
    MExpression threeI = take(term("3i"));
    // Asked before the option is set, to show that the parentheses and not the value 3i make the
    // difference.
    EXPECT_TRUE(g_ExpNum_0.useMultDotBetween(&two, &threeI, 0, 0, scratch));
    threeI.imaginaryParens = IPPARENS;
    EXPECT_FALSE(g_ExpNum_0.useMultDotBetween(&two, &threeI, 0, 0, scratch));
    EXPECT_TRUE(g_ExpNum_0.useMultDotBetween(&two, &threeI, 1, 0, scratch));
    MExpression twoI = take(term("2i"));
    twoI.imaginaryParens = IPPARENS;
    EXPECT_FALSE(g_ExpNum_0.useMultDotBetween(&twoI, &threeI, 1, 0, scratch));
}

// Both right factors evaluate x^2, one at the point 3 and the other from 1 to 3. Only the form
// with two bounds is set apart by a sign.
TEST(MExpressionPredicates, MultiplicationSignBeforeEvaluationAtAPoint)
{
    MExpression scratch;
    MExpression two(2L);
    MExpression atPoint(MEvaluation(MExpression(MTerm('x', 2)), MExpression(3L), MEvaluation::atPoint));
    MExpression between(MEvaluation(MExpression(MTerm('x', 2)), MExpression(1L), MExpression(3L)));
    EXPECT_FALSE(g_ExpNum_0.useMultDotBetween(&two, &atPoint, 0, 0, scratch));
    EXPECT_TRUE(g_ExpNum_0.useMultDotBetween(&two, &between, 0, 0, scratch));
}

// With MSNONE nothing else separates the factors, so even a lone x is wrapped; (x + 1)^2 is not,
// because its base already brings parentheses. A negative fraction under NPPARENS loses them once
// the parent has drawn the minus. A product that holds a matrix is wrapped except in first place.
TEST(MExpressionPredicates, ParenthesesAroundFactors)
{
    struct Row
    {
        const char* name;
        MExpression* factor;
        int isFirst;
        int unsignedForm;
        int sign;
        int negativeParens;
        bool parens;
    };
    const Row rows[] = {
        {"sum, dot", sum({var('x'), num(1)}), 0, 0, MSDOT, NPPLAIN, true},
        {"sum, cross", sum({var('x'), num(1)}), 0, 0, MSCROSS, NPPLAIN, true},
        {"sum, no sign", sum({var('x'), num(1)}), 0, 0, MSNONE, NPPLAIN, true},
        {"x, no sign", var('x'), 0, 0, MSNONE, NPPLAIN, true},
        {"x, dot", var('x'), 0, 0, MSDOT, NPPLAIN, false},
        {"x^2, no sign", power(var('x'), num(2)), 0, 0, MSNONE, NPPLAIN, true},
        {"(x + 1)^2, no sign", power(sum({var('x'), num(1)}), num(2)), 0, 0, MSNONE, NPPLAIN, false},
        {"sin^2 x, no sign", power(unary(ETSIN, var('x')), num(2)), 0, 0, MSNONE, NPPLAIN, true},
        {"composition, dot", node(ETCOMPOSE, {var('f'), var('g')}), 0, 0, MSDOT, NPPLAIN, true},
        {"-3/4 under 301", quotient(num(-3), num(4)), 1, 0, MSDOT, NPPARENS, true},
        {"-3/4 under 301, parent signs it", quotient(num(-3), num(4)), 1, 1, MSDOT, NPPARENS, false},
        {"-3/4 under 302", quotient(num(-3), num(4)), 1, 0, MSDOT, NPPLAIN, false},
        {"product holding a matrix, not first", product({num(2), node(ETMATRIX, {})}), 0, 0, MSDOT, NPPLAIN,
         true},
        {"product holding a matrix, first", product({num(2), node(ETMATRIX, {})}), 1, 0, MSDOT, NPPLAIN,
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<MExpression> factor(row.factor);
        // The option goes on the factor itself, as the predicate is asked of that node without a
        // parent product.
        factor->negativeParens = row.negativeParens;
        EXPECT_EQ(factor->requiresParenInProduct(row.isFirst, row.unsignedForm, row.sign), row.parens);
    }
}

// A base may stay bare only if the exponent cannot be taken to belong to just a part of it.
// Without parentheses -3 squared would read as -9 instead of 9, and 2x squared as 2x^2 instead of
// 4x^2. Bars and brackets enclose their content already, and i and pi are single symbols.
TEST(MExpressionPredicates, BasesOfPowers)
{
    struct Row
    {
        const char* name;
        MExpression* base;
        bool parens;
    };
    const Row rows[] = {
        {"x", var('x'), false},
        {"3", num(3), false},
        {"-3", num(-3), true},
        {"2x", term("2x"), true},
        {"x^2 as one term", new MExpression(MTerm('x', 2)), true},
        {"i", term("i"), false},
        {"3i", term("3i"), true},
        {"pi", term("PI"), false},
        {"x + 1", sum({var('x'), num(1)}), true},
        {"|x|", unary(ETABS, var('x')), false},
        {"[x]", unary(ETGREATESTINTEGER, var('x')), false},
        {"sin x", unary(ETSIN, var('x')), true},
        {"illegal", MExpression::invalidExp(), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<MExpression> base(row.base);
        EXPECT_EQ(base->requiresParenWhenBaseOfExponent(), row.parens);
    }
    // 7/2 as a mixed number is 3 1/2, where a bare exponent would seem to belong to the fraction
    // alone.
    std::unique_ptr<MExpression> mixed(new MExpression(MNumber(7L, 2L, 1, 0)));
    EXPECT_TRUE(mixed->requiresParenWhenBaseOfExponent());
}

// A simple fraction is a quotient of numbers; isAnyFraction also accepts one with a factor -1 in
// front. A factor 2 in front, or a variable in the numerator, rules it out.
TEST(MExpressionPredicates, FractionsAndDivisionLines)
{
    MExpression half = take(quotient(num(1), num(2)));
    MExpression negativeHalf = take(product({num(-1), quotient(num(1), num(2))}));
    MExpression xOverTwo = take(quotient(var('x'), num(2)));
    MExpression twoHalves = take(product({num(2), quotient(num(1), num(2))}));
    EXPECT_TRUE(half.isSimpleFraction());
    EXPECT_TRUE(half.isAnyFraction());
    EXPECT_FALSE(negativeHalf.isSimpleFraction());
    EXPECT_TRUE(negativeHalf.isAnyFraction());
    EXPECT_FALSE(xOverTwo.isAnyFraction());
    EXPECT_FALSE(twoHalves.isAnyFraction());
    EXPECT_TRUE(negativeHalf.startsNegative());
    EXPECT_FALSE(half.startsNegative());

    MExpression sumOverTwo = take(quotient(sum({var('x'), num(1)}), num(2)));
    MExpression mixedOverTwo = take(quotient(new MExpression(MNumber(7L, 2L, 1, 0)), num(2)));
    struct Row
    {
        const char* name;
        // Points to one of the local expressions above and owns nothing, so several rows can share
        // a quotient.
        MExpression* quotient;
        int style;
        bool line;
    };
    const Row rows[] = {
        {"terms, bar", &xOverTwo, DSFRACTIONBAR, true},
        {"terms, sign", &xOverTwo, DSDIVIDESIGN, false},
        {"terms, mixed style", &xOverTwo, DSMIXED, true},
        {"sum, mixed style", &sumOverTwo, DSMIXED, false},
        {"sum, bar", &sumOverTwo, DSFRACTIONBAR, true},
        {"mixed number, mixed style", &mixedOverTwo, DSMIXED, false},
        {"unknown style", &xOverTwo, 999, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set anew for each row, because xOverTwo still carries the style of the row before.
        row.quotient->divisionStyle = row.style;
        EXPECT_EQ(row.quotient->useDivisionLine(), row.line);
    }
    // A quotient without a denominator has to be answered with false, not by reading the missing
    // child.
    MExpression missing = take(node(ETQUOTIENT, {var('x'), nullptr}));
    missing.divisionStyle = DSMIXED;
    EXPECT_FALSE(missing.useDivisionLine());
    EXPECT_FALSE(missing.isSimpleFraction());
}

// The first argument of isLoneVariable admits i and the second admits e; x passes with neither. A
// coefficient spoils it, so 2i fails even with both set, and pi fails as well.
TEST(MExpressionPredicates, LoneVariablesTrigArgumentsAndSuppressedSigns)
{
    MExpression x = take(var('x'));
    MExpression e = take(term("e"));
    MExpression i = take(term("i"));
    MExpression twoX = take(term("2x"));
    MExpression pi = take(term("PI"));
    EXPECT_TRUE(x.isLoneVariable(0, 0));
    EXPECT_FALSE(e.isLoneVariable(1, 0));
    EXPECT_TRUE(e.isLoneVariable(1, 1));
    EXPECT_TRUE(i.isLoneVariable(1, 0));
    EXPECT_FALSE(i.isLoneVariable(0, 0));
    // An i entered through its letter must behave like the one from term, so both are asked the
    // same questions.
    MExpression typedI = take(new MExpression(MTerm("i")));
    EXPECT_TRUE(typedI.isLoneVariable(1, 0));
    EXPECT_FALSE(typedI.isLoneVariable(0, 0));
    MExpression twoI = take(term("2i"));
    EXPECT_FALSE(twoI.isLoneVariable(1, 1));
    EXPECT_FALSE(twoX.isLoneVariable(1, 1));
    EXPECT_FALSE(pi.isLoneVariable(1, 1));

    MExpression sinX = take(unary(ETSIN, var('x')));
    MExpression sinSquared = take(power(unary(ETSIN, var('x')), num(2)));
    MExpression sinToTheX = take(power(unary(ETSIN, var('x')), var('x')));
    MExpression arcsin = take(unary(ETASIN, var('x')));
    EXPECT_TRUE(sinSquared.isPowerOfTrigFunctionAndDoesntRequireParen());
    EXPECT_FALSE(sinToTheX.isPowerOfTrigFunctionAndDoesntRequireParen());
    // This is why sin of cos x is written with parentheses around the inner function, while a term
    // such as 2x follows the sine directly.
    EXPECT_TRUE(sinX.requiresParensWhenParameterToTrigFunction());
    EXPECT_FALSE(arcsin.requiresParensWhenParameterToTrigFunction());
    EXPECT_FALSE(twoX.requiresParensWhenParameterToTrigFunction());
    // The term 2x is a single node and needs no parentheses, but the product of 2 and x does,
    // though both have the same value.
    EXPECT_TRUE(take(product({num(2), var('x')})).requiresParensWhenParameterToTrigFunction());

    // The answer does not depend on the value being negative: 2x is positive and still says yes.
    // It turns to no with a first argument of 0, and for a function such as sin x.
    EXPECT_TRUE(twoX.willSuppressNegativeInProduct(1, 1));
    EXPECT_FALSE(twoX.willSuppressNegativeInProduct(0, 1));
    EXPECT_FALSE(sinX.willSuppressNegativeInProduct(1, 1));
}

} // namespace
