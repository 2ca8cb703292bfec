/*
 * Compares the exact TeX and AsciiMath of small trees with expected strings, one table row per
 * case. Each row builds its tree and is written under its own notation preferences, so the table
 * doubles as a record of how the writers choose braces, parentheses and signs. Further tests cover
 * which trees refuse a syntax and that very deep nesting can still be written.
 */
#include "math/engine/MExpression.h"

#include "math/objects/MIntegral.h"
#include "math/typeset/DrawTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// The TeX and AsciiMath text of each node kind, with the output options and notations that change it.
namespace {

using namespace draw;

std::string texTestText(const CString& s)
{
    return std::string(static_cast<const char*>(s));
}

std::string tex(const MExpression& e)
{
    return texTestText(e.printToMathJax(MMathJax::TeX, 0, 0, 0, 0, 0));
}

std::string ascii(const MExpression& e)
{
    return texTestText(e.printToMathJax(MMathJax::AsciiMath, 0, 0, 0, 0, 0));
}

// Sets the option on the heap tree first, then take turns the pointer into the value the table
// rows return.
MExpression withStyle(MExpression* e, int option)
{
    e->setOutputOption(option, 1);
    return take(e);
}

// The two notation members have defaults, so a row names them only when it departs from floor
// brackets and subscript notation.
struct TexRow
{
    const char* name;
    std::function<MExpression()> build;
    const char* tex;
    const char* ascii;
    MGreatestIntStyle::Type greatInt = MGreatestIntStyle::floorBrackets;
    MCombinatoricsStyle::Type combinatorics = MCombinatoricsStyle::subscriptNotation;
};

// Passing null gives the two-sided limit with three children. Otherwise side becomes the fourth
// child, and the tree takes it over.
MExpression limitOf(MExpression* side)
{
    auto* e = node(ETLIMIT, {var('x'), num(0), var('f')});
    if (side)
        e->children.append(side);
    return take(e);
}

} // namespace

TEST(MExpressionTex, WritesEachKind)
{
    MMathJax::initMathJaxData();
    // Rows are filled by position. One that changes just the combinatorics notation still has to
    // spell out the greatest integer style in front of it, as the function notation rows do.
    const TexRow rows[] = {
        {"one half", [] { return take(quotient(num(1), num(2))); }, "\\frac12", "1/2"},
        {"-x/2 stacked", [] { return take(quotient(term("-x"), num(2))); }, "-\\frac x2", "-x/2"},
        {"-x/2 division sign", [] { return withStyle(quotient(term("-x"), num(2)), DSDIVIDESIGN); },
         "-x\\div2", "-x-:2"},
        {"x + (-3)",
         [] {
             // The minus of -3 replaces the plus, so the text is x-3 and not x+-3.
             return take(sum({var('x'), num(-3)}));
         },
         "x-3", "x-3"},
        {"x^10", [] { return take(power(var('x'), num(10))); }, "x^{10}", "x^10"},
        {"x^(n+1)",
         [] {
             // TeX groups the exponent with braces that do not show, while AsciiMath uses
             // parentheses for the same purpose.
             return take(power(var('x'), sum({var('n'), num(1)})));
         },
         "x^{n+1}", "x^(n+1)"},
        {"square root of x",
         [] {
             return take(node(ETROOT, {num(2), var('x')}));
         },
         "\\sqrt x", "sqrt(x)"},
        {"square root of x + 1",
         [] {
             // A radicand of several symbols needs braces in TeX, since \sqrt takes just the next
             // token. The single x above goes without them.
             return take(node(ETROOT, {num(2), sum({var('x'), num(1)})}));
         },
         "\\sqrt{x+1}", "sqrt(x+1)"},
        {"cube root",
         [] {
             return take(node(ETROOT, {num(3), var('x')}));
         },
         "\\sqrt[3]x", "root(3)(x)"},
        {"log base 10",
         [] {
             // Bases 10 and e are not written; they select \log and \ln. Other bases, such as 2
             // below, appear as a subscript.
             return take(node(ETLOG, {num(10), var('x')}));
         },
         "\\log x", "logx"},
        {"log base e",
         [] {
             return take(node(ETLOG, {new MExpression(g_ExpVar_e), var('x')}));
         },
         "\\ln x", "lnx"},
        {"log base 2",
         [] {
             return take(node(ETLOG, {num(2), var('x')}));
         },
         "\\log_2x", "log_2x"},
        {"sin of x + 1",
         [] {
             return take(unary(ETSIN, sum({var('x'), num(1)})));
         },
         "\\sin(x+1)", "sin(x+1)"},
        {"arcsin", [] { return take(unary(ETASIN, var('x'))); }, "\\sin^{-1}x", "sin^-1x"},
        {"sin squared", [] { return take(power(unary(ETSIN, var('x')), num(2))); }, "\\sin^2x", "sin^2x"},
        {"two-sided limit", [] { return limitOf(nullptr); }, "\\lim_{x\\to0}f", "lim_(x->0)f"},
        {"right-sided limit", [] { return limitOf(num(1)); }, "\\lim_{x\\to0^+}f", "lim_(x->0^+)f"},
        {"left-sided limit", [] { return limitOf(num(-1)); }, "\\lim_{x\\to0^-}f", "lim_(x->0^-)f"},
        {"third Lagrange derivative",
         [] {
             // TeX gets three apostrophes, AsciiMath the single triple-prime character as a
             // superscript.
             return take(node(ETLAGRANGE, {num(3), var('f')}));
         },
         "f'''", "f^\u2034"},
        {"fourth Lagrange derivative",
         [] {
             // At order 4 the primes give way to a number in parentheses. In AsciiMath the outer
             // pair only groups the superscript, hence the doubled parentheses.
             return take(node(ETLAGRANGE, {num(4), var('f')}));
         },
         "f^{(4)}", "f^((4))"},
        {"Leibniz dy/dx",
         [] {
             return take(node(ETLEIBNIZ, {num(1), var('y'), var('x')}));
         },
         "\\frac{dy}{dx}", "dy/dx"},
        {"second Leibniz derivative",
         [] {
             return take(node(ETLEIBNIZ, {num(2), var('y'), var('x')}));
         },
         "\\frac{d^2y}{dx^2}", "(d^2y)/dx^2"},
        {"composition",
         [] {
             return take(node(ETCOMPOSE, {var('f'), var('g')}));
         },
         "f\\circ g", "f@g"},
        {"5P3 subscript",
         [] {
             // The 5 stands before the P as a subscript. AsciiMath gets an empty group, {::}, for
             // that subscript to hang on.
             return take(node(ETPERMUTATION, {num(5), num(3)}));
         },
         "{_5P_3}", "{::}_5P_3"},
        {"5P3 function",
         [] {
             return take(node(ETPERMUTATION, {num(5), num(3)}));
         },
         "P(5,3)", "P(5,3)", MGreatestIntStyle::floorBrackets, MCombinatoricsStyle::functionNotation},
        {"5C3 function",
         [] {
             return take(node(ETCOMBINATION, {num(5), num(3)}));
         },
         "C(5,3)", "C(5,3)", MGreatestIntStyle::floorBrackets, MCombinatoricsStyle::functionNotation},
        {"floor", [] { return take(unary(ETGREATESTINTEGER, var('x'))); }, "\\lfloor x\\rfloor", "|__x__|"},
        {"single bracket", [] { return take(unary(ETGREATESTINTEGER, var('x'))); }, "[x]", "[x]",
         MGreatestIntStyle::singleBracket},
        {"hollow bracket", [] { return take(unary(ETGREATESTINTEGER, var('x'))); },
         "\\llbracket x\\rrbracket", "[x]", MGreatestIntStyle::hollowBracket},
        {"factorial", [] { return take(unary(ETFACTORIAL, var('n'))); }, "n!", "n!"},
        {"absolute value", [] { return take(unary(ETABS, var('x'))); }, "|x|", "|x|"},
        {"nested absolute value", [] { return take(unary(ETABS, unary(ETABS, var('x')))); },
         "\\left||x|\\right|", "abs(|x|)"},
        {"product with a dot",
         [] {
             return take(product({num(2), num(3)}));
         },
         "2\\cdot3", "2*3"},
        {"product with a cross",
         [] {
             return withStyle(product({num(2), num(3)}), MSCROSS);
         },
         "2\\times3", "2xx3"},
        {"product of another sign",
         [] {
             MExpression e = take(product({num(2), var('x')}));
             // With a sign value the writers have no text for, the whole product comes out empty
             // in both syntaxes.
             e.multiplicationSign = 207;
             return e;
         },
         "", ""},
        {"negative number in parentheses",
         [] {
             // The option does not show here: as a later term of a sum, -3 is written as a
             // subtraction, with no parentheses around it.
             return withStyle(sum({var('x'), num(-3)}), NPPARENS);
         },
         "x-3", "x-3"},
        {"illegal", [] { return take(node(ETILLEGAL, {})); }, "\\text{Illegal Expression}",
         "text(Illegal Expression)"},
        {"unknown kind", [] { return take(node(ETUNPARSED, {})); }, "\\text{Illegal Expression}",
         "text(Illegal Expression)"},
        {"quotient without its denominator", [] { return take(node(ETQUOTIENT, {num(1)})); },
         "\\text{Illegal Expression}", "text(Illegal Expression)"},
        {"childless root", [] { return take(node(ETROOT, {})); }, "\\text{Illegal Expression}",
         "text(Illegal Expression)"},
        {"limit with two children",
         [] {
             // A limit short of its function has its own message. The quotient and root rows
             // above, which also lack children, give the general one.
             return take(node(ETLIMIT, {var('x'), num(0)}));
         },
         "\\text{Invalid Limit}", "text(Invalid Limit)"},
        {"childless sum", [] { return take(node(ETSUM, {})); }, "", ""},
    };
    for (const TexRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Declared before the tree is built and kept until both texts are written, so one row's
        // notation covers its whole run and ends with it.
        PreferencesScope preferences(row.greatInt, row.combinatorics);
        const MExpression e = row.build();
        EXPECT_EQ(tex(e), row.tex);
        EXPECT_EQ(ascii(e), row.ascii);
    }
}

TEST(MExpressionTex, RefusesWhatAsciiMathCannotSay)
{
    MIntegral integral;
    // An integral as the numerator of a stacked fraction is refused in AsciiMath.
    MExpression stacked = take(quotient(new MExpression(integral), num(2)));
    EXPECT_FALSE(stacked.canGetForMathJax(MMathJax::AsciiMath));

    // One tree is asked inside and outside the scope. The answer changes with the preferences in
    // force, so it must not be remembered from an earlier call.
    MExpression hollow = take(unary(ETGREATESTINTEGER, var('x')));
    {
        PreferencesScope preferences(MGreatestIntStyle::hollowBracket,
                                     MCombinatoricsStyle::subscriptNotation);
        // The AsciiMath writer gives [x] for hollow brackets, the same text as for single
        // brackets. Printing does not refuse by itself, so callers have to ask here first.
        EXPECT_FALSE(hollow.canGetForMathJax(MMathJax::AsciiMath));
        EXPECT_TRUE(hollow.canGetForMathJax(MMathJax::TeX));
    }
    EXPECT_TRUE(hollow.canGetForMathJax(MMathJax::AsciiMath));

    MExpression illegal = take(node(ETILLEGAL, {}));
    // Printing such a node still yields the Illegal Expression message, but this check tells
    // callers that there is no real formula to show.
    EXPECT_FALSE(illegal.canGetForMathJax(MMathJax::TeX));
    MExpression plain = take(sum({var('x'), power(var('y'), num(2))}));
    EXPECT_TRUE(plain.canGetForMathJax(MMathJax::AsciiMath));
    EXPECT_TRUE(plain.canGetForMathJax(MMathJax::TeX));
}

TEST(MExpressionTex, DeepTreesAreWritten)
{
    // Nested sums a thousand deep: the writers recurse once per level and finish.
    MExpression* e = var('x');
    // Each pass makes the previous tree the first child of a new sum, so the depth grows by one
    // level per pass.
    for (int i = 0; i < 1000; ++i)
        e = sum({e, num(1)});
    MExpression deep = take(e);
    EXPECT_FALSE(tex(deep).empty());
    EXPECT_FALSE(ascii(deep).empty());
    // Checks that the text is not empty, not what it says; the edit text writer has to cope with
    // the same depth as the other two.
    EXPECT_FALSE(texTestText(deep.getManualEditFormat(0, 0)).empty());
}
