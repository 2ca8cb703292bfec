/*
 * Compares the edit text of small trees with fixed strings, once without and once with the
 * enclosing brackets. The trees come from a table of factories that put the nodes together by
 * hand, so the text depends on the writer and not on how the parser would shape the input. The
 * last test goes the other way: it starts from typed text and parses the written text back.
 */
#include "math/engine/MExpression.h"

#include "math/typeset/DrawTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// The typed edit text of expressions, and that the parser reads it back to an equal tree.
namespace {

using namespace draw;

// A factory and not a stored tree, so that each call gives a new one. The two texts belong to a
// first argument of 0 and of 1.
struct Row
{
    const char* name;
    std::function<MExpression()> build;
    const char* bare;
    const char* bracketed;
};

// The fourth child is the side: 1 is written as "from the right of".
MExpression rightSidedLimit()
{
    return take(node(ETLIMIT, {var('x'), num(0), var('f'), num(1)}));
}

} // namespace

TEST(MExpressionEdit, WritesTypedText)
{
    const Row rows[] = {
        {"x + (-3)",
         [] {
             return take(sum({var('x'), num(-3)}));
         },
         "x - 3", "[ x - 3 ]"},
        {"2(x + 1)",
         [] {
             // A sum as a factor gets brackets and no star, while the variable in the next row
             // needs the star: "2 (x + 1)" against "2 * x".
             return take(product({num(2), sum({var('x'), num(1)})}));
         },
         "2 (x + 1)", "[ 2 (x + 1) ]"},
        {"2x",
         [] {
             return take(product({num(2), var('x')}));
         },
         "2 * x", "[ 2 * x ]"},
        {"x squared", [] { return take(power(var('x'), num(2))); }, "(x) ^ 2", "[ (x) ^ 2 ]"},
        {"2 cubed", [] { return take(power(num(2), num(3))); }, "2 ^ 3", "[ 2 ^ 3 ]"},
        {"x^(n+1)",
         [] {
             // A variable as base is bracketed and a number is not, "(x) ^ 2" against "2 ^ 3"; a
             // sum as exponent is bracketed too.
             return take(power(var('x'), sum({var('n'), num(1)})));
         },
         "(x) ^ (n + 1)", "[ (x) ^ (n + 1) ]"},
        {"square root",
         [] {
             return take(node(ETROOT, {num(2), var('x')}));
         },
         "root(2, x)", "[ root(2, x) ]"},
        {"log base 10",
         [] {
             return take(node(ETLOG, {num(10), var('x')}));
         },
         "log(10, x)", "[ log(10, x) ]"},
        {"arcsin", [] { return take(unary(ETASIN, var('x'))); }, "asin(x)", "[ asin(x) ]"},
        {"right-sided limit", rightSidedLimit, "lim(as [ x ] approaches [ 0 ] from the right of [ f ])",
         "[ lim(as [ x ] approaches [ 0 ] from the right of [ f ]) ]"},
        {"permutation",
         [] {
             return take(node(ETPERMUTATION, {num(5), num(3)}));
         },
         "perm(5, 3)", "[ perm(5, 3) ]"},
        {"illegal", [] { return take(node(ETILLEGAL, {})); }, "# Illegal expression-Error 86 # ",
         "[ # Illegal expression-Error 86 #  ]"},
        {"unknown kind", [] { return take(node(ETUNPARSED, {})); }, "# UNKNOWN NODE-ERROR 87 #",
         "[ # UNKNOWN NODE-ERROR 87 # ]"},
        // "()" loses its enclosing pair at the top.
        {"childless sum", [] { return take(node(ETSUM, {})); }, "", "[  ]"},
        {"childless sum inside", [] { return take(unary(ETABS, node(ETSUM, {}))); }, "abs(())",
         "[ abs(()) ]"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression bare = row.build();
        EXPECT_EQ(std::string(bare.getManualEditFormat(0, 0)), row.bare);
        // A second tree, so that the bracketed text cannot depend on anything the first call left
        // behind in the tree.
        MExpression bracketed = row.build();
        EXPECT_EQ(std::string(bracketed.getManualEditFormat(1, 0)), row.bracketed);
    }
}

TEST(MExpressionEdit, FractionCoefficientsBecomeQuotients)
{
    MExpression e("3/4x");
    const CString text = e.getManualEditFormat(0, 0);
    // The type is read after the text was written, and the parsed text is compared with the tree
    // as it stands then.
    EXPECT_EQ(e.getType(), ETQUOTIENT) << text;
    EXPECT_TRUE(MExpression(static_cast<const char*>(text)) == e) << text;
}
