/*
 * Checks how variables, variable lists and terms are written out as plain print text, TeX and
 * AsciiMath, and the queries that a caller can make about them before layout. Most tests walk a
 * table of rows, building the object once and printing it in both MathJax formats, since the two
 * differ in where they need braces, spaces or a fallback. The fixture prepares the MathJax support
 * once, before its first test runs. Special symbols such as pi are stored as small character codes
 * in the same field as ordinary letters.
 */
#include "math/engine/MTerm.h"

#include "../engine/EngineTestSupport.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathObject.h"

#include <gtest/gtest.h>

namespace {

class TermOutput : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { initMathJaxForTests(); }
};

MVar var(char letter, long power)
{
    return MVar(letter, power, nullptr);
}

MVariableList list(std::initializer_list<MVar> factors)
{
    MVariableList result;
    for (const MVar& v : factors)
        result.append(v);
    return result;
}

// The subscript is parsed as an expression, so its digits, fractions and limits can be queried,
// unlike the plain string that withText passes.
MVar withSubscript(char letter, long power, const char* subscript)
{
    return MVar(letter, power, new MMathObject(MExpression(subscript), 0));
}

MVar withText(char letter, const char* subscript)
{
    return MVar(letter, 1, new MMathObject(CString(subscript)));
}

TEST_F(TermOutput, SpecialVariableTexts)
{
    struct Row
    {
        char code;
        const char* name;
        const char* tex;
        const char* ascii;
        QString display;
    };
    // Codes below the printable letters stand for symbols. The degree sign is given as its two
    // UTF-8 bytes, because the byte strings are compared as they are. Omicron is a plain "o" in
    // both formats, as standard TeX has no command for it.
    const Row rows[] = {
        {1, "PI", "\\pi", "pi", QString(QChar(0x03C0))},
        {2, "THETA", "\\theta", "theta", QString(QChar(0x03B8))},
        {3, "INFINITY", "\\infty", "oo", QString(QChar(0x221E))},
        {4, "ALPHA", "\\alpha", "alpha", QString(QChar(0x03B1))},
        {17, "OMICRON", "o", "o", QString(QChar(0x03BF))},
        {25, "OMEGA", "\\omega", "omega", QString(QChar(0x03C9))},
        {26, "BLANK", "\\text{__}", "text(__)", QStringLiteral("__")},
        {27, "DEGREES", "\xC2\xB0", "\xC2\xB0", QString(QChar(0x00B0))},
        {28, "ELLIPSIS", "\\ldots", "...", QString(QChar(0x2026))},
        {29, "RAISEDELLIPSIS", "\\cdots", "cdots", QString(QChar(0x2026))},
        {30, "CAPDELTA", "\\Delta", "Delta", QString(QChar(0x0394))},
        {31, "BOX", "\\square", "square", QStringLiteral("?")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MVar v(row.code, 1, nullptr);
        EXPECT_EQ(text(MVar::getSpecialVariableText(row.code)), row.name);
        EXPECT_EQ(text(v.getMathJaxLetter(MMathJax::TeX)), row.tex);
        EXPECT_EQ(text(v.getMathJaxLetter(MMathJax::AsciiMath)), row.ascii);
        EXPECT_EQ(v.getLetterText(), row.display);
    }
    // Code 0 and ordinary letters have no special name and give "?".
    EXPECT_EQ(text(MVar::getSpecialVariableText(0)), "?");
    EXPECT_EQ(text(MVar::getSpecialVariableText('x')), "?");
    EXPECT_EQ(var('x', 1).getLetterText(), QStringLiteral("x"));
    EXPECT_EQ(text(var(MVar::PI, 2).print()), "PI^2");
    // The subscript is printed before the power, whatever order they were given in.
    EXPECT_EQ(text(withSubscript('x', 3, "1").print()), "x_1^3");
    EXPECT_EQ(text(var('x', 1).getManualEditFormat()), "MVar::getManualEditFormat() not written");
}

TEST_F(TermOutput, VariableMathJax)
{
    struct Row
    {
        const char* name;
        MVariableList l;
        const char* tex;
        const char* ascii;
    };
    // A TeX superscript or subscript takes one token, so "10", "-1" and "12" need braces, while
    // AsciiMath reads a whole number without them. A command name ends at the first non-letter:
    // "\pi r" needs its space, or TeX would look for a command "\pir". AsciiMath would read the
    // letters s, i, n as the sine function, which the space in "si n" prevents.
    const Row rows[] = {
        {"empty", MVariableList(), "", ""},
        {"x^2 y", list({var('x', 2), var('y', 1)}), "x^2y", "x^2y"},
        {"theta", list({var(MVar::THETA, 1)}), "\\theta", "theta"},
        {"pi squared", list({var(MVar::PI, 2)}), "\\pi^2", "pi^2"},
        {"x^10", list({var('x', 10)}), "x^{10}", "x^10"},
        {"x^-1", list({var('x', -1)}), "x^{-1}", "x^-1"},
        {"dx", list({var('d', 1), var('x', 1)}), "dx", "dx"},
        {"d squared x", list({var('d', 2), var('x', 1)}), "d^2x", "d^2x"},
        {"pi r", list({var(MVar::PI, 1), var('r', 1)}), "\\pi r", "pir"},
        {"s i n", list({var('s', 1), var('i', 1), var('n', 1)}), "sin", "si n"},
        {"x_1", list({withSubscript('x', 1, "1")}), "x_1", "x_1"},
        {"x_12", list({withSubscript('x', 1, "12")}), "x_{12}", "x_12"},
        {"x_(n+1)", list({withSubscript('x', 1, "n+1")}), "x_{n+1}", "x_(n+1)"},
        {"x_1 squared", list({withSubscript('x', 2, "1")}), "x_1^2", "x_1^2"},
        {"text subscript", list({withText('v', "max")}), "v_\\text{max}", "v_text(max)"},
        {"unwritable text", list({withText('v', "f(x)")}), "v_\\text{f(x)}", "vERROR"},
        {"empty text", list({withText('v', "")}), "vERROR", "vERROR"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(text(row.l.printToMathJax(MMathJax::TeX)), row.tex);
        EXPECT_EQ(text(row.l.printToMathJax(MMathJax::AsciiMath)), row.ascii);
    }
    // Parentheses delimit text in AsciiMath, so a text that contains them cannot be written there,
    // whereas TeX uses braces. The query reports this beforehand; printing anyway gives the ERROR
    // marker seen in the table.
    MVariableList unwritable = list({withText('v', "f(x)")});
    EXPECT_FALSE(unwritable.canGetForMathJax(MMathJax::AsciiMath));
    EXPECT_TRUE(unwritable.canGetForMathJax(MMathJax::TeX));
    EXPECT_TRUE(MVariableList().canGetForMathJax(MMathJax::AsciiMath));
}

TEST_F(TermOutput, VariableLayoutQueries)
{
    // Simple parentheses suit a list of plain height. A power, a text subscript with a descending
    // "g" or a fraction in the subscript each rule them out.
    EXPECT_TRUE(list({var('x', 1), withText('a', "b")}).canBeSurroundedBySimpleTexParen());
    EXPECT_FALSE(list({var('x', 2)}).canBeSurroundedBySimpleTexParen());
    EXPECT_FALSE(list({withText('a', "g")}).canBeSurroundedBySimpleTexParen());
    EXPECT_FALSE(list({withSubscript('a', 1, "n/2")}).canBeSurroundedBySimpleTexParen());
    EXPECT_FALSE(list({withSubscript('a', 1, "n/2")}).hasShrinkingTeXCommand());
    // A limit in the subscript counts as a shrinking command, but the fraction above does not.
    EXPECT_TRUE(list({withSubscript('a', 1, "lim(as [x] approaches [0] of [x])")}).hasShrinkingTeXCommand());
    EXPECT_FALSE(list({withSubscript('a', 1, "n")}).hasShrinkingTeXCommand());
    // The result is the largest count, not the sum: the subscript has 3 digits and the power 5,
    // which gives 5 and not 8.
    EXPECT_EQ(list({withSubscript('a', 1, "123"), var('x', 12345)}).numSignificantDigits(), 5);
    EXPECT_EQ(list({withSubscript('a', 1, "1.25")}).numDecimalPlaces(), 2);
    EXPECT_EQ(list({withSubscript('a', 1, "n"), withSubscript('b', 1, "m")}).collectExpressions().size(), 2);
}

TEST_F(TermOutput, TermPrint)
{
    struct Row
    {
        const char* name;
        MTerm t;
        const char* printed;
    };
    // A coefficient of 1 or -1 disappears before a variable but stays when it stands alone.
    // Repeated letters in the source text are not merged into a power, so "3xxy" comes back
    // unchanged.
    const Row rows[] = {
        {"-1 x", MTerm("-x"), "-x"},
        {"1 alone", MTerm(1L), "1"},
        {"-1 alone", MTerm(-1L), "-1"},
        {"3x^2y", MTerm("3xxy"), "3xxy"},
        {"imaginary unit with x", MTerm(MNumber(1L, 1), MVar('x', 1, nullptr)), "ix"},
        {"fraction coefficient", MTerm(MNumber(-3L, 4L, 0, 0), MVar('x', 1, nullptr)), "-3/4x"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(text(row.t.print()), row.printed);
        EXPECT_EQ(text(row.t.getManualEditFormat()), row.printed);
    }
}

TEST_F(TermOutput, TermMathJax)
{
    struct Row
    {
        const char* name;
        MTerm t;
        int noSign;
        int omitUnit;
        const char* tex;
        const char* ascii;
    };
    // The two flags drop the minus sign and a lone coefficient of 1; the latter leaves an empty
    // string. The degree sign is an exception to hiding the 1, as "1°" needs its number. TeX takes
    // single digits as arguments without braces, hence "\frac12".
    const Row rows[] = {
        {"3x", MTerm("3x"), 0, 0, "3x", "3x"},
        {"x", MTerm("x"), 0, 0, "x", "x"},
        {"-x", MTerm("-x"), 0, 0, "-x", "-x"},
        {"-x unsigned", MTerm("-x"), 1, 0, "x", "x"},
        {"5", MTerm(5L), 0, 0, "5", "5"},
        {"1", MTerm(1L), 0, 0, "1", "1"},
        {"1 omitted", MTerm(1L), 0, 1, "", ""},
        {"one degree keeps its 1", MTerm(27, 1, 1L), 0, 0, "1\xC2\xB0", "1\xC2\xB0"},
        {"half x", MTerm(MNumber(1L, 2L, 0, 0), MVar('x', 1, nullptr)), 0, 0, "\\frac12x", "1/2x"},
        {"2 pi", MTerm(1, 1, 2L), 0, 0, "2\\pi", "2pi"},
        {"2i", MTerm(MNumber(2L, 1)), 0, 0, "2i", "2i"},
        {"i x", MTerm(MNumber(1L, 1), MVar('x', 1, nullptr)), 0, 0, "ix", "ix"},
        {"2 digits then digit subscript", MTerm(MNumber(2L, 0), MVar('x', 1, nullptr)), 0, 0, "2x", "2x"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(text(row.t.printToMathJax(MMathJax::TeX, row.noSign, row.omitUnit)), row.tex);
        EXPECT_EQ(text(row.t.printToMathJax(MMathJax::AsciiMath, row.noSign, row.omitUnit)), row.ascii);
    }
    MTerm t("3x");
    // Asking for both formats gives AsciiMath between backticks; asking for TeX gives the inline
    // \( and \) delimiters.
    EXPECT_EQ(text(t.getForMathJax(MMathJax::Both)), "`3x`");
    EXPECT_EQ(text(t.getForMathJax(MMathJax::TeX)), "\\(3x\\)");
}

TEST_F(TermOutput, SignificantDigitsAndPlaces)
{
    // A coefficient that is not written out, as in x, -x or i, has no significant digits.
    EXPECT_EQ(MTerm("x").numSignificantDigits(), 0);
    EXPECT_EQ(MTerm("-x").numSignificantDigits(), 0);
    EXPECT_EQ(MTerm(MNumber(1L, 1)).numSignificantDigits(), 0);
    EXPECT_EQ(MTerm("2.5").numSignificantDigits(), 2);
    // The trailing zero counts: 120 has three digits.
    EXPECT_EQ(MTerm("120x").numSignificantDigits(), 3);
    // Subscripts take part, so a hidden coefficient of 1 still gives 4 here because of "1234".
    EXPECT_EQ(MTerm(MNumber(1L, 0), withSubscript('x', 1, "1234")).numSignificantDigits(), 4);
    EXPECT_EQ(MTerm("0.125x").numDecimalPlaces(), 3);
    EXPECT_EQ(MTerm(MNumber(1L, 0), withSubscript('x', 1, "0.5")).numDecimalPlaces(), 1);
}

} // namespace
