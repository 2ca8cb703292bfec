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
    EXPECT_EQ(text(bracket.getManualEditFormat()), "a \\[b]");
    MMathList back;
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
        EXPECT_TRUE(again == list) << text(edit);
    }
}

TEST_F(MMathListText, MathJaxCarriesTheStyleAFormulaCan)
{
    MMathObject sized(MExpression("x+1"), 0);
    sized.setBaseFontSize(300);
    sized.setTextColor(255);
    const std::string html = text(sized.getForMathJax(MMathJax::TeX));
    EXPECT_EQ(html.rfind("<span style=\"font-size:15pt;color:red\">", 0), 0u) << html;

    MMathObject bold(MExpression("x+1"), 0);
    bold.setTextBoldness(700);
    EXPECT_FALSE(bold.canGetForMathJax(MMathJax::AsciiMath));
    EXPECT_EQ(text(bold.getForMathJax(MMathJax::AsciiMath)), "");
    const std::string both = text(bold.getForMathJax(MMathJax::Both));
    EXPECT_NE(both.find("font-weight:bold"), std::string::npos);
    EXPECT_NE(both.find("\\("), std::string::npos) << both;

    MMathObject italic(MExpression("x+1"), 0);
    italic.makeTextItalic(1);
    for (MMathJax::Type type : {MMathJax::TeX, MMathJax::AsciiMath, MMathJax::Both}) {
        EXPECT_FALSE(italic.canGetForMathJax(type));
        EXPECT_EQ(text(italic.getForMathJax(type)), "");
    }

    MMathObject boldText("a < b");
    boldText.setTextBoldness(700);
    EXPECT_EQ(text(boldText.getForMathJax(MMathJax::AsciiMath)),
              "<span style=\"font-weight:bold\">a &lt; b</span>");

    MMathList two;
    two.append(MMathObject(MExpression("x"), 0));
    two.append(MMathObject(MExpression("y"), 0));
    EXPECT_EQ(text(two.getForMathJaxInsideMathOnly(MMathJax::TeX)), "");
    EXPECT_NE(text(MMathList(MMathObject(MExpression("x"), 0)).getForMathJaxInsideMathOnly(MMathJax::TeX)),
              "");
}

TEST_F(MMathListText, SpokenTextAndEditability)
{
    MMathList list;
    list.append(MMathObject("Solve "));
    list.append(MMathObject(MExpression("x+1"), 0));
    const CString spoken = list.vnAccessibleText(1);
    const CString expected = MMathObject("Solve ").getForMathJax(MMathJax::Both) +
                             MMathObject(MExpression("x+1"), 0).getForMathJax(MMathJax::Both);
    EXPECT_EQ(text(spoken), text(expected));

    MMathList lines;
    lines.appendToNewLine(MMathList(MMathObject("a")));
    EXPECT_TRUE(lines.canManualEdit(1));
    EXPECT_FALSE(lines.canManualEdit(0));
    MMathList mixed(MMathObject("t"));
    mixed.append(MMathObject(MVerticalList()));
    EXPECT_FALSE(mixed.canManualEdit(1));
    EXPECT_FALSE(mixed.canManualEdit(0));
    EXPECT_TRUE(MMathList().canManualEdit(0));
}

} // namespace
