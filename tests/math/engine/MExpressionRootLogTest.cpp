/*
 * Checks how roots and logarithms are built, rewritten and simplified, comparing results as the
 * compact strings that shape gives. The step tests call checkForSpecialLogs, evaluateLog and
 * reduceRoot directly on trees that have not been simplified; the others send typed text through
 * simplify or simplifyExpression. Steps that rewrite a node in place share expectRewrites, which
 * gets a table of name, input, expected return value and expected shape plus a lambda that calls
 * the step. Tables that also need an options pointer loop over a local Row struct instead, where a
 * null pointer stands for the defaults.
 */
#include "math/engine/MExpression.h"

#include "ExpressionShape.h"
#include "ExpressionTestSupport.h"
#include "PowerTestSupport.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MSimplificationOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

TEST(MExpressionRootLog, Builders)
{
    const MExpression squareRoot = sqrt(MExpression("x"));
    // A square root is an ordinary root node with the index 2 as its first child, just as a
    // logarithm has its base first. The status checks show that building such a node simplifies
    // nothing.
    EXPECT_EQ(shape(squareRoot), "root(2,x)");
    EXPECT_EQ(squareRoot.status, ESUNSIMPLIFIED);
    const MExpression logarithm = log(MExpression(2), MExpression("x + 1"));
    EXPECT_EQ(shape(logarithm), "log(2,sum(x,1))");
    EXPECT_EQ(logarithm.status, ESUNSIMPLIFIED);
}

// Logarithms outside their domain become illegal and report false; an argument of 1 gives 0 and true.
// Factored radicands are remembered between roots; what a root simplifies to must not depend on what this
// thread simplified before, nor on the options a caller passes in being used again.
TEST(MExpressionRootLog, RootsSimplifyTheSameWhateverCameBefore)
{
    // The radicand 8x^2 occurs in the first, second and last text, so a later root meets one that
    // this thread has already factored. Other radicands in between keep the memory from holding
    // just that one.
    const char* const texts[] = {"sqrt(8x^2)/(2x)", "root(3,16a^4b)+sqrt(8x^2)", "sqrt(12)*sqrt(x^3y)",
                                 "x/sqrt(2x+2)", "sqrt((x+1)^2*y)", "root(4,81x^8)-sqrt(8x^2)"};
    const auto results = [&texts](bool withOptions) {
        std::vector<std::string> out;
        for (const char* text : texts) {
            for (int mode : {SIQUOTIENTOFSUMS, SIQUOTIENTOFPRODUCTS, SIMINIMIZE}) {
                // The options are made anew for each run, so nothing one run does to them can
                // reach the next.
                MSimplificationOptions options;
                options.absOnEvenRoots = 0;
                MExpression e(text);
                e.simplifyExpression(mode, withOptions ? &options : nullptr, 0);
                out.push_back(printed(e) + (options == MSimplificationOptions() ? "" : " (options changed)"));
            }
        }
        return out;
    };
    for (bool withOptions : {false, true}) {
        SCOPED_TRACE(withOptions ? "with options" : "defaults");
        // Each text alone on a thread of its own, then all of them twice in a row on this one.
        std::vector<std::string> alone;
        // One new thread runs the whole list and so starts without anything remembered per thread.
        // It writes to alone through a reference, so the join has to come before alone is read.
        std::thread fresh([&] { alone = results(withOptions); });
        fresh.join();
        EXPECT_EQ(results(withOptions), alone);
        // The second pass starts with every text already seen on this thread, while the first may
        // have met some of them new. Both must agree with the new thread.
        EXPECT_EQ(results(withOptions), alone);
    }
}

TEST(MExpressionRootLog, SpecialLogs)
{
    // False comes back both for a logarithm made illegal and for a node left as it was, so only
    // the shape tells the two apart. A base of 1 + 1e-13 already counts as 1 and is illegal. An
    // argument of 1 is enough for 0 even when the base is a letter, and 2/2 counts as 1 without
    // being simplified first.
    expectRewrites(
        {
            {"base 1", log(MExpression(1), MExpression(5)), false, "ILLEGAL"},
            {"base 0", log(MExpression(0), MExpression(5)), false, "ILLEGAL"},
            {"negative base", log(MExpression(-2), MExpression(5)), false, "ILLEGAL"},
            {"argument 0", log(MExpression(2), MExpression(0)), false, "ILLEGAL"},
            {"negative argument", log(MExpression(10), MExpression(-0.5)), false, "ILLEGAL"},
            {"base near 1", log(MExpression(1.0000000000001), MExpression(3)), false, "ILLEGAL"},
            {"argument 1", log(MExpression(7), MExpression(1)), true, "0"},
            {"argument 1, base without value", log(MExpression("x"), MExpression(1)), true, "0"},
            {"argument 1 written as a quotient", log(MExpression(3), MExpression("2/2")), true, "0"},
            {"ordinary", log(MExpression(2), MExpression(8)), false, "log(2,8)"},
            {"variable argument", log(MExpression(2), MExpression("x")), false, "log(2,x)"},
            {"not a logarithm", MExpression("x") ^ MExpression(2), false, "power(x,2)"},
        },
        [](MExpression& e) { return e.checkForSpecialLogs(); });
}

TEST(MExpressionRootLog, EvaluateLog)
{
    // 1024 is 2^10 and 0.125 is 2^-3, so both give whole numbers, while log(2,5) has no exact
    // value and stays a logarithm with false returned. The base x + 1 equals the argument 1 + x
    // although the terms are in another order.
    expectRewrites(
        {
            {"base equals argument", log(MExpression(3), MExpression(3)), true, "1"},
            {"variable base equals argument", log(MExpression("x + 1"), MExpression("1 + x")), true, "1"},
            {"integer value", log(MExpression(2), MExpression(1024)), true, "10"},
            {"negative integer value", log(MExpression(2), MExpression(0.125)), true, "-3"},
            {"power of a variable base", log(MExpression(2), MExpression(2) ^ MExpression("x")), true, "x"},
            {"no exact value", log(MExpression(2), MExpression(5)), false, "log(2,5)"},
            {"variable argument", log(MExpression(2), MExpression("x")), false, "log(2,x)"},
            {"not a logarithm", MExpression("x"), false, "x"},
        },
        [](MExpression& e) { return e.evaluateLog(); });
    // The computed value of log10(1000) may fall just short of 3; then the power test still finds it.
    MExpression thousand = log(MExpression(10), MExpression(1000));
    EXPECT_TRUE(thousand.evaluateLog());
    EXPECT_EQ(shape(thousand), "3");
}

// The split of a radicand: outside^n * inside is the radicand, odd powers taken out of even roots in |..|.
TEST(MExpressionRootLog, SplitOfARadicand)
{
    MSimplificationOptions noAbs;
    noAbs.absOnEvenRoots = 0;
    struct Row
    {
        const char* name;
        MExpression e;
        int n;
        MSimplificationOptions* options;
        const char* outside;
        const char* inside;
    };
    // The exponent is divided by the root index: for x^5 under a square root 5 = 2*2 + 1, so x^2
    // comes out and x stays inside. For x^3 the quotient is 1, which is odd under an even root,
    // hence the bars, unless noAbs is passed. The number 12 splits as 2^2 * 3. A part with nothing
    // in it is 1, not empty.
    const Row rows[] = {
        {"even quotient", MExpression("x") ^ MExpression(5), 2, nullptr, "power(x,2)", "x"},
        {"odd quotient of an even root", MExpression("x") ^ MExpression(3), 2, nullptr, "abs(x)", "x"},
        {"odd quotient without abs", MExpression("x") ^ MExpression(3), 2, &noAbs, "x", "x"},
        {"no remainder", MExpression("x") ^ MExpression(6), 3, nullptr, "power(x,2)", "1"},
        {"nothing comes out", MExpression("x") ^ MExpression(2), 3, nullptr, "1", "power(x,2)"},
        {"power of a sum", MExpression("x + 1") ^ MExpression(2), 2, nullptr, "abs(sum(x,1))", "1"},
        {"odd root keeps the sign", MExpression("x + 1") ^ MExpression(7), 3, nullptr, "power(sum(x,1),2)",
         "sum(x,1)"},
        {"term", MExpression("12"), 2, nullptr, "2", "3"},
        {"negative exponent stays inside", MExpression("x") ^ MExpression(-4), 2, nullptr, "1",
         "power(x,-4)"},
        {"variable exponent stays inside", MExpression("x") ^ MExpression("n"), 2, nullptr, "1",
         "power(x,n)"},
        {"sum stays inside", MExpression("x + 4"), 2, nullptr, "1", "sum(x,4)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both outputs start with content that no row expects, so a row passes only if reduceRoot
        // overwrites them, also when nothing comes out of the root.
        MExpression outside("junk");
        MExpression inside("junk");
        row.e.reduceRoot(row.n, outside, inside, row.options);
        EXPECT_EQ(shape(outside), row.outside);
        EXPECT_EQ(shape(inside), row.inside);
    }
}

// The root and logarithm pipelines through simplify.
TEST(MExpressionRootLog, Pipelines)
{
    MSimplificationOptions noAbs;
    noAbs.absOnEvenRoots = 0;
    struct Row
    {
        const char* typed;
        MSimplificationOptions* options;
        const char* shape;
    };
    // Powers of a letter show up here as repeated letters in one term, so xxx is x^3. In root(3,
    // 16x^4) the number splits as 2^3 * 2 and the power as x^3 * x, giving 2x outside and 2x
    // inside. Nested roots multiply their indices, 2 * 3 = 6. An index of 0 is illegal even when
    // it appears only after 3 - 3 is worked out, and it makes a surrounding product illegal too.
    // Indices such as x or 1/2 leave the root standing.
    const Row rows[] = {
        {"sqrt(12)", nullptr, "product(2,root(2,3))"},
        {"sqrt(8)", nullptr, "product(2,root(2,2))"},
        {"sqrt(-4)", nullptr, "2i"},
        {"root(3, 16x^4)", nullptr, "product(2x,root(3,2x))"},
        {"sqrt(x^2)", nullptr, "abs(x)"},
        {"sqrt(x^2)", &noAbs, "x"},
        {"sqrt(x^2+2x+1)", nullptr, "abs(sum(x,1))"},
        // Bars only where an even root takes out an odd power.
        {"root(4, x^4)", nullptr, "abs(x)"},
        {"root(4, x^8)", nullptr, "xx"},
        {"sqrt(x^6)", nullptr, "abs(xxx)"},
        {"root(4, x^6)", &noAbs, "product(x,root(4,xx))"},
        {"root(3, x^6)", nullptr, "xx"},
        {"root(3, -8)", nullptr, "-2"},
        {"root(3, -x^3)", nullptr, "-x"},
        {"root(3, -16)", nullptr, "product(-2,root(3,2))"},
        {"sqrt(4/9)", nullptr, "quotient(2,3)"},
        {"sqrt(sqrt(x))", nullptr, "root(4,x)"},
        {"root(2, root(3, x))", nullptr, "root(6,x)"},
        {"root(1, x + 1)", nullptr, "sum(x,1)"},
        {"root(1, (x+1)^2*y)", nullptr, "product(sum(xx,2x,1),y)"},
        {"root(0, 5)", nullptr, "ILLEGAL"},
        {"root(3 - 3, x)", nullptr, "ILLEGAL"},
        {"2 * root(0, 5)", nullptr, "ILLEGAL"},
        {"root(-2, 0)", nullptr, "ILLEGAL"},
        {"sqrt(0)", nullptr, "0"},
        {"root(5, 1)", nullptr, "1"},
        {"root(x, 16)", nullptr, "root(x,16)"},
        {"root(1/2, 16)", nullptr, "root(quotient(1,2),16)"},
        {"log(2,8)", nullptr, "3"},
        {"log(7,1)", nullptr, "0"},
        {"log(1,5)", nullptr, "ILLEGAL"},
        {"log(2,0)", nullptr, "ILLEGAL"},
        {"log(3,3)", nullptr, "1"},
        {"log(2,2^x)", nullptr, "x"},
        {"log(2, 0.5)", nullptr, "-1"},
        {"log(2.5, 6.25)", nullptr, "2"},
        {"log(2, 1/0)", nullptr, "ILLEGAL"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        MExpression e(row.typed);
        e.simplify(row.options);
        EXPECT_EQ(shape(e), row.shape);
    }
}

} // namespace
