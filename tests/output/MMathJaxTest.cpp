/*
 * Checks how formula text is built and classified for MathJax in its two notations, AsciiMath and
 * TeX. A shared fixture fills the sorted command list before the tests run, and the tests then
 * call static functions of MMathJax. Most of them are tables of input and expected output, where
 * SCOPED_TRACE names the failing row. Joining, bracing and escaping are covered, along with the
 * predicates that decide whether a text forms a single element.
 */
#include "output/MMathJax.h"

#include "core/CString.h"

#include <gtest/gtest.h>

namespace {

class MMathJaxTest : public ::testing::Test
{
protected:
    // GoogleTest runs this once, before the first test of the suite, so the tests share one filled
    // command list and must not alter its content.
    static void SetUpTestSuite() { MMathJax::initMathJaxData(); }
};

// Counts the entries before the terminating null pointer. A table without that terminator would be
// read past its end.
int tableSize(const char* const* table)
{
    int n = 0;
    while (table[n])
        ++n;
    return n;
}

TEST_F(MMathJaxTest, TablesHoldTheirWords)
{
    EXPECT_EQ(tableSize(MMathJax::asciiMathCommands), 327);
    EXPECT_EQ(tableSize(MMathJax::asciiMathSpecialSymbols), 47);
    EXPECT_EQ(tableSize(MMathJax::asciiMathUnaryFunctions), 42);
    EXPECT_EQ(tableSize(MMathJax::asciiMathBinaryFunctions), 6);
    EXPECT_EQ(tableSize(MMathJax::texGreekLetters), 41);
    EXPECT_EQ(tableSize(MMathJax::texSymbols), 12);
    EXPECT_EQ(tableSize(MMathJax::texCommandsOneParam), 24);
    EXPECT_EQ(tableSize(MMathJax::texCommandsTwoParam), 3);
    ASSERT_EQ(MMathJax::g_AsciiMathCommandsSorted.size(), 327);
    // The list runs from short words to long ones. Equal lengths may stand in either order, hence
    // LE and not LT.
    for (int i = 1; i < MMathJax::g_AsciiMathCommandsSorted.size(); ++i)
        EXPECT_LE(MMathJax::g_AsciiMathCommandsSorted[i - 1].size(),
                  MMathJax::g_AsciiMathCommandsSorted[i].size());
    // Filling again keeps one copy of each word.
    MMathJax::initMathJaxData();
    EXPECT_EQ(MMathJax::g_AsciiMathCommandsSorted.size(), 327);
}

TEST_F(MMathJaxTest, ConcatInsertsOnlyTheNeededSpaces)
{
    struct Row
    {
        const char* name;
        MMathJax::Type type;
        const char* a;
        const char* b;
        const char* expected;
    };
    // A space is expected where plain joining would change the meaning: 2 and 3 would become 23, s
    // and in would become sin, and \pi and r would become the control word \pir. None is needed
    // where the first text has already ended its token, as with \alpha before a digit or an
    // escaped backslash before a letter.
    const Row rows[] = {
        {"digits", MMathJax::AsciiMath, "2", "3", "2 3"},
        {"digit and point", MMathJax::AsciiMath, "2", ".5", "2 .5"},
        {"letter and digit", MMathJax::AsciiMath, "x", "2", "x2"},
        {"command straddles", MMathJax::AsciiMath, "s", "in", "s in"},
        {"command inside a", MMathJax::AsciiMath, "sin", "x", "sinx"},
        {"pi straddles", MMathJax::AsciiMath, "p", "i", "p i"},
        {"dx straddles", MMathJax::AsciiMath, "d", "x", "d x"},
        {"control word", MMathJax::TeX, "\\pi", "r", "\\pi r"},
        {"escaped backslash", MMathJax::TeX, "\\\\", "x", "\\\\x"},
        {"letters only", MMathJax::TeX, "ab", "c", "abc"},
        {"digit after control word", MMathJax::TeX, "\\alpha", "2", "\\alpha2"},
        {"lone backslash", MMathJax::TeX, "a\\", "b", "a\\ b"},
        {"both counts as TeX", MMathJax::Both, "\\pi", "r", "\\pi r"},
        {"empty a", MMathJax::AsciiMath, "", "in", "in"},
        {"empty b", MMathJax::TeX, "\\pi", "", "\\pi"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(MMathJax::concat(row.type, row.a, row.b), row.expected);
    }
    // With more than two texts the rule holds at each seam: 2, 3 and 4 are kept apart, 4p needs
    // nothing, p and i would form pi, and ix is harmless.
    EXPECT_STREQ(MMathJax::concat(MMathJax::AsciiMath, "2", "3", "4", "p", "i", "x"), "2 3 4p ix");
}

TEST_F(MMathJaxTest, TextToHtml)
{
    // HTML collapses runs of spaces, so plain and non-breaking spaces alternate, starting with a
    // plain one. Four spaces thus give two such pairs, and three end on a plain space.
    EXPECT_STREQ(MMathJax::textToHtml("a  b"), "a &nbsp;b");
    EXPECT_STREQ(MMathJax::textToHtml("a<b & c"), "a&lt;b &amp; c");
    // Backquotes delimit AsciiMath for MathJax, so ordinary text must not keep them. The TeX
    // delimiters in the next case are broken up by an empty HTML comment between the backslash and
    // the parenthesis.
    EXPECT_STREQ(MMathJax::textToHtml("`x`"), "'x'");
    EXPECT_STREQ(MMathJax::textToHtml("\\(x\\)"), "\\<!---->(x\\<!---->)");
    EXPECT_STREQ(MMathJax::textToHtml("a    b"), "a &nbsp; &nbsp;b");
    EXPECT_STREQ(MMathJax::textToHtml("a   b"), "a &nbsp; b");
}

TEST_F(MMathJaxTest, FractionArguments)
{
    // TeX takes one token as an undelimited argument, so 7 can stand bare. For 12 it would take
    // just the 1, and the minus sign of -1 would be taken alone, so both need braces.
    EXPECT_STREQ(MMathJax::makeTeXFracArgument(12L), "{12}");
    EXPECT_STREQ(MMathJax::makeTeXFracArgument(-1L), "{-1}");
    EXPECT_STREQ(MMathJax::makeTeXFracArgument(7L), "7");
    EXPECT_STREQ(MMathJax::makeTeXFracArgument(CString("\\pi")), "\\pi");
    EXPECT_STREQ(MMathJax::makeTeXFracArgument(CString("2x")), "{2x}");
    EXPECT_STREQ(MMathJax::makeTeXFracArgument(CString("{ab}")), "{ab}");
    EXPECT_STREQ(MMathJax::makeTeXFracArgument(CString("x")), "x");
    // To TeX both \pi and \pix are one control word, yet only the former is expected to go bare.
    EXPECT_STREQ(MMathJax::makeTeXFracArgument(CString("\\pix")), "{\\pix}");
}

TEST_F(MMathJaxTest, OneTexElement)
{
    struct Row
    {
        const char* text;
        bool expected;
    };
    // A command counts together with the arguments it needs, so \frac12 is complete with the
    // digits 1 and 2, while anything after the last argument makes the answer false. The row
    // {x}+{y} starts and ends with a brace, but its first group closes early, so looking at the
    // outer characters is not enough. \sin is refused with or without an operand.
    const Row rows[] = {
        {"\\frac12", true},
        {"\\hat x", true},
        {"\\sin x", false},
        {"\\sqrt[3]{x}", true},
        {"x", true},
        {"-", true},
        {"{x+1}", true},
        {"{x}+{y}", false},
        {"xy", false},
        {"\\pi", true},
        {"\\sin", false},
        {"\\sqrt2", true},
        {"\\sqrt x", true},
        {"\\sqrt{x+1}", true},
        {"\\sqrt{x}+1", false},
        {"\\frac{1}{2}", true},
        {"\\frac{1}{2}3", false},
        {"\\hat\\alpha", true},
        {"\\text{ab}", true},
        {"\\frac}", false},
        {"", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(MMathJax::isOneTexElement(row.text), row.expected);
    }
}

TEST_F(MMathJaxTest, OneAsciiMathElement)
{
    struct Row
    {
        const char* text;
        // Whether a subscript, and in the next field a superscript, may belong to the element.
        // They are passed on in this order.
        bool sub;
        bool sup;
        bool expected;
    };
    // The flags permit one script of each kind: x_1^2 passes with both set, but x^2^3 fails
    // because it has two superscripts. A function counts together with its operand, so sin cos x
    // is one element, while in sinxy the operand is x and the y is left over.
    const Row rows[] = {
        {"x^2", false, true, true},          {"x^2", false, false, false},
        {"x^2^3", true, true, false},        {"root(3)(x)", true, true, true},
        {"color(red)(x)", true, true, true}, {"stackrel(a)(b)", true, true, true},
        {"overset(a)(b)", true, true, true}, {"underset(a)(b)", true, true, true},
        {"frac(a)(b)c", true, true, false},  {"x_1", true, false, true},
        {"x_1", false, false, false},        {"x_1^2", true, true, true},
        {"-x", false, false, true},          {"12.5", false, false, true},
        {"text(ab)", false, false, true},    {"text(a)b", false, false, false},
        {"(x+1)", false, false, true},       {"(x)+(y)", false, false, false},
        {"theta", false, false, true},       {"sin x", false, false, true},
        {"sin cos x", false, false, true},   {"sin(x)", false, false, true},
        {"sinxy", false, false, false},      {"x+1", false, false, false},
        {"", false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(MMathJax::isOneAsciiMathElement(row.text, row.sub, row.sup), row.expected);
    }
}

TEST_F(MMathJaxTest, NumberLiterals)
{
    // The second argument permits a leading minus. Digits may be missing before the decimal point
    // but not after it, so .5 passes and 5. fails.
    EXPECT_TRUE(MMathJax::isNumberLiteral(".5", false));
    EXPECT_TRUE(MMathJax::isNumberLiteral("12.25", false));
    EXPECT_TRUE(MMathJax::isNumberLiteral("-3", true));
    EXPECT_FALSE(MMathJax::isNumberLiteral("-3", false));
    EXPECT_FALSE(MMathJax::isNumberLiteral("5.", false));
    EXPECT_FALSE(MMathJax::isNumberLiteral("1.2.3", false));
    // A minus alone passes when the sign is permitted, so a true result does not prove that there
    // is a digit.
    EXPECT_TRUE(MMathJax::isNumberLiteral("-", true));
    EXPECT_FALSE(MMathJax::isNumberLiteral("", true));
}

TEST_F(MMathJaxTest, SymbolsBlocksAndItalics)
{
    EXPECT_STREQ(MMathJax::getInequalitySymbol(MMathJax::AsciiMath, 90), "");
    EXPECT_STREQ(MMathJax::getInequalitySymbol(MMathJax::TeX, 40), "\\lt");
    EXPECT_STREQ(MMathJax::getInequalitySymbol(MMathJax::AsciiMath, 60), "lt=");
    EXPECT_STREQ(MMathJax::getInequalitySymbol(MMathJax::Both, 100), "!=");
    EXPECT_STREQ(MMathJax::formatTextBlock(MMathJax::AsciiMath, "a b"), "text(a b)");
    // TeX braces are left out around a single character. A letter then needs a space, since \texta
    // would be another control word, while a digit ends the word by itself.
    EXPECT_STREQ(MMathJax::formatTextBlock(MMathJax::TeX, "a"), "\\text a");
    EXPECT_STREQ(MMathJax::formatTextBlock(MMathJax::TeX, "2"), "\\text2");
    EXPECT_STREQ(MMathJax::formatTextBlock(MMathJax::TeX, "max"), "\\text{max}");
    EXPECT_STREQ(MMathJax::formatItalicText(MMathJax::AsciiMath, "x+1"), "");
    EXPECT_STREQ(MMathJax::formatItalicText(MMathJax::TeX, "x+1"), "\\textit{x+1}");
    // AsciiMath would read sin as a function, so a space splits the word at the last seam that
    // would complete the name: s and i join, si and n do not. TeX reads plain letters as
    // variables, so pi stays whole there.
    EXPECT_STREQ(MMathJax::formatItalicText(MMathJax::AsciiMath, "sin"), "si n");
    EXPECT_STREQ(MMathJax::formatItalicText(MMathJax::AsciiMath, "pi"), "p i");
    EXPECT_STREQ(MMathJax::formatItalicText(MMathJax::TeX, "pi"), "pi");
    // TeX's special characters never reach the formula raw: the text block closes around each.
    EXPECT_STREQ(
        MMathJax::formatTextBlock(MMathJax::TeX, "a}\\def\\x{1}\\text{b"),
        "\\text{a}\\}\\verb|\\|\\text{def}\\verb|\\|\\text{x}\\{\\text{1}\\}\\verb|\\|\\text{text}\\{"
        "\\text{b}");
    EXPECT_STREQ(MMathJax::formatTextBlock(MMathJax::TeX, "}"), "\\}");
    // The ampersand is escaped twice, with a backslash for TeX and as an entity for HTML.
    EXPECT_STREQ(MMathJax::formatTextBlock(MMathJax::TeX, "R&D 5%"), "\\text{R}\\&amp;\\text{D 5}\\%");
    EXPECT_STREQ(MMathJax::formatTextBlock(MMathJax::AsciiMath, "a}b"), "text(a}b)");
    EXPECT_STREQ(MMathJax::formatItalicText(MMathJax::TeX, "a_1"), "\\textit{a}\\_\\textit{1}");
    EXPECT_TRUE(MMathJax::canBeTextSubscript(MMathJax::AsciiMath, "max"));
    // Parentheses delimit an AsciiMath text block and braces a TeX one, so each notation refuses
    // its own delimiters and f(x) passes for TeX.
    EXPECT_FALSE(MMathJax::canBeTextSubscript(MMathJax::AsciiMath, "f(x)"));
    EXPECT_FALSE(MMathJax::canBeTextSubscript(MMathJax::TeX, "{a}"));
    EXPECT_TRUE(MMathJax::canBeTextSubscript(MMathJax::TeX, "f(x)"));
    // The comma at index 2 is inside the parentheses, so the one at index 5 is found. A closing
    // parenthesis without a partner gives -1, even though a comma follows.
    EXPECT_EQ(MMathJax::firstCharOutsideParen("(a,b),c", ','), 5);
    EXPECT_EQ(MMathJax::firstCharOutsideParen("a),b", ','), -1);
}

} // namespace
