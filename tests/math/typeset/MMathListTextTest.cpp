/*
 * Checks the text forms of lists and objects: the edit text a user can change, the MathJax markup,
 * and the spoken text. Edit text is tested as a round trip, by parsing it back and comparing
 * lists, while the other two are compared with expected strings or searched for fragments. MathJax
 * is initialised by the fixture before each test body runs.
 */
#include "math/typeset/MMathList.h"

#include "../engine/EngineTestSupport.h"
#include "math/engine/MExpression.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathObject.h"

#include <gtest/gtest.h>

namespace {

class MMathListText : public ::testing::Test
{
protected:
    void SetUp() override { initMathJaxForTests(); }
};

TEST_F(MMathListText, EditTextReadsBackToAnEqualList)
{
    MMathObject bracket("a [b]");
    // A bracket opens a formula in edit text, so a literal one is escaped; the closing bracket
    // needs no escape when no formula is open.
    EXPECT_EQ(text(bracket.getManualEditFormat()), "a \\[b]");
    MMathList back;
    // The width is large enough that no word wrap happens; a wrapped text would come back as a
    // vertical list instead of one text object.
    back.parseString(bracket.getManualEditFormat(), 100000, nullptr);
    ASSERT_EQ(back.count(), 1);
    EXPECT_EQ(text(back[0]->print()), "a [b]");

    const char* const sources[] = {
        "Find [x+1] when [x=3].",
        "Graph [x<5] and [1<x<=4], then [(1, 2)] and [(1,2,3)] near [pi~=3.14].",
        "Plain \\[text\\] only",
        "[2x^2-3x+1]",
    };
    for (const char* source : sources) {
        SCOPED_TRACE(source);
        MMathList list;
        list.parseString(source, 100000, nullptr);
        ASSERT_TRUE(list.canManualEdit(1));
        const CString edit = list.getManualEditFormat();
        MMathList again;
        again.parseString(edit, 100000, nullptr);
        // The lists are compared, not the strings, because the edit text may be spelled
        // differently from the source, for example with a closing bracket left unescaped.
        EXPECT_TRUE(again == list) << text(edit);
    }
}

TEST_F(MMathListText, MathJaxCarriesTheStyleAFormulaCan)
{
    MMathObject sized(MExpression("x+1"), 0);
    sized.setBaseFontSize(300);
    sized.setTextColor(255);
    const std::string html = text(sized.getForMathJax(MMathJax::TeX));
    // Font sizes are in twentieths of a point, so 300 becomes 15pt, and colour 255 has only its
    // low byte set, which is red. rfind with position 0 tests for a prefix.
    EXPECT_EQ(html.rfind("<span style=\"font-size:15pt;color:red\">", 0), 0u) << html;

    MMathObject bold(MExpression("x+1"), 0);
    bold.setTextBoldness(700);
    // Plain AsciiMath cannot carry a bold formula and yields an empty string, while Both falls
    // back to the TeX form, as its opening "\\(" shows.
    EXPECT_FALSE(bold.canGetForMathJax(MMathJax::AsciiMath));
    EXPECT_EQ(text(bold.getForMathJax(MMathJax::AsciiMath)), "");
    const std::string both = text(bold.getForMathJax(MMathJax::Both));
    EXPECT_NE(both.find("font-weight:bold"), std::string::npos);
    EXPECT_NE(both.find("\\("), std::string::npos) << both;

    MMathObject italic(MExpression("x+1"), 0);
    italic.makeTextItalic(1);
    // No MathJax form carries an italic formula, so each type refuses it.
    for (MMathJax::Type type : {MMathJax::TeX, MMathJax::AsciiMath, MMathJax::Both}) {
        EXPECT_FALSE(italic.canGetForMathJax(type));
        EXPECT_EQ(text(italic.getForMathJax(type)), "");
    }

    MMathObject boldText("a < b");
    boldText.setTextBoldness(700);
    // Text, unlike a formula, can be bold in the AsciiMath form, because the style goes in a span
    // around it; its "<" must be escaped for HTML.
    EXPECT_EQ(text(boldText.getForMathJax(MMathJax::AsciiMath)),
              "<span style=\"font-weight:bold\">a &lt; b</span>");

    MMathList two;
    two.append(MMathObject(MExpression("x"), 0));
    two.append(MMathObject(MExpression("y"), 0));
    // The form for use inside existing math takes a single expression; two objects give an empty
    // string.
    EXPECT_EQ(text(two.getForMathJaxInsideMathOnly(MMathJax::TeX)), "");
    EXPECT_NE(text(MMathList(MMathObject(MExpression("x"), 0)).getForMathJaxInsideMathOnly(MMathJax::TeX)),
              "");
}

TEST_F(MMathListText, SpokenTextAndEditability)
{
    MMathList list;
    list.append(MMathObject("Solve "));
    list.append(MMathObject(MExpression("x+1"), 0));
    EXPECT_EQ(text(list.vnAccessibleText(1)), "Solve x+1");

    MMathList lines;
    lines.appendToNewLine(MMathList(MMathObject("a")));
    EXPECT_TRUE(lines.canManualEdit(1));
    // The argument decides whether a list split into lines is accepted: 1 allows it, 0 does not.
    EXPECT_FALSE(lines.canManualEdit(0));
    MMathList mixed(MMathObject("t"));
    mixed.append(MMathObject(MVerticalList()));
    // A vertical list next to other objects is refused with either argument.
    EXPECT_FALSE(mixed.canManualEdit(1));
    EXPECT_FALSE(mixed.canManualEdit(0));
    EXPECT_TRUE(MMathList().canManualEdit(0));
}

// The spoken text is what a screen reader says: words, never the markup of the MathJax form (style spans,
// backticks, HTML escapes) nor the edit text's names ("PI").
TEST_F(MMathListText, SpokenTextIsPlainWords)
{
    MMathObject boldText("a < b & c");
    boldText.setTextBoldness(700);
    MMathObject styled(MExpression("x+1"), 0);
    styled.setBaseFontSize(300);
    styled.setTextColor(255);
    MMathObject italic(MExpression("x+1"), 0);
    italic.makeTextItalic(1);
    struct Row
    {
        const char* name;
        MMathObject object;
        const char* says;
    };
    const Row rows[] = {
        {"bold text", boldText, "a < b & c"},
        {"large red expression", styled, "x+1"},
        {"italic expression", italic, "x+1"},
        {"pi", MMathObject(MExpression("2pi"), 0), "2pi"},
        {"text with two blanks", MMathObject("a  b"), "a  b"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string spoken = text(MMathList(row.object).vnAccessibleText(1));
        EXPECT_NE(spoken.find(row.says), std::string::npos) << spoken;
        for (const char* markup : {"<", "`", "&amp;", "&lt;", "&nbsp;", "span", "PI", "\\(", "[", "text("}) {
            // A fragment that belongs to the expected words is skipped: "a < b & c" rightly
            // contains "<", but must not contain "&lt;".
            if (std::string(row.says).find(markup) == std::string::npos) {
                EXPECT_EQ(spoken.find(markup), std::string::npos) << markup << " in " << spoken;
            }
        }
    }
}

} // namespace
