/*
 * Builds labels with geoLabel and createTextLabel and opens the finished MLabel to check its
 * pieces: the value first, the units second, then font size, colour, alignment, slant and family.
 * Whole labels are also compared with ==, to show that different argument types or spellings lead
 * to the same label.
 */
#include "problemkit/MDiagramLabels.h"

#include "math/engine/MExpression.h"
#include "math/objects/MFancyText.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MExpressionLabels.h"

#include <gtest/gtest.h>

namespace {

TEST(DiagramLabels, MeasuresPutTheUnitsAfterTheValue)
{
    const MLabel degrees = geoLabel(35.0, degreeSign(), 9, 0x0000C8);
    ASSERT_EQ(degrees.m_content.count(), 2);
    EXPECT_EQ(degrees.m_content[0]->getType(), MMathObject::expressionType);
    EXPECT_EQ(degrees.m_content[0]->print(), CString("35"));
    EXPECT_EQ(degrees.m_content[1]->print(), CString(degreeSign()));
    // The size passed as 9 is stored as 180, 20 units to one, and value and units must agree on
    // size and colour.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(degrees.m_content[i]->getBaseFontSize(), 180);
        EXPECT_EQ(degrees.m_content[i]->getTextColor(), 0x0000C8u);
    }
    EXPECT_EQ(degrees.m_textAlign, 68);
    EXPECT_EQ(degrees.m_anchor, MPoint(0, 0));
    EXPECT_EQ(degrees.getName(), CString());

    const MLabel centimetres = geoLabel(4.5, "cm", 9, 0);
    // A word unit gets a space in front when it has none, while the degree sign above stays tight
    // against its number.
    EXPECT_TRUE(centimetres == geoLabel(4.5, " cm", 9, 0));
    ASSERT_EQ(centimetres.m_content.count(), 2);
    EXPECT_EQ(centimetres.m_content[1]->print(), CString(" cm"));
    // Empty units add no second piece.
    EXPECT_EQ(geoLabel(MExpression(3), "", 9, 0).m_content.count(), 1);
}

TEST(DiagramLabels, LetteringIsItalicAndCaptionsArePlain)
{
    const MLabel letter = geoLabel('A', 9, 0);
    EXPECT_TRUE(letter == geoLabel("A", 9, 0));
    EXPECT_TRUE(letter == geoLabel(CString("A"), 9, 0));
    const MFancyText* run = letter.m_content[0]->getFancyText();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->m_text, CString("A"));
    EXPECT_TRUE(run->m_flags & MFancyText::italic);
    EXPECT_EQ(run->m_family, CString("Times New Roman"));
    EXPECT_EQ(letter.m_textAlign, 68);

    const MLabel caption = createTextLabel("Note", 10, "Arial");
    const MFancyText* plain = caption.m_content[0]->getFancyText();
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->m_flags & MFancyText::italic);
    EXPECT_EQ(plain->m_family, CString("Arial"));
    EXPECT_EQ(plain->m_colour, 0u);
}

} // namespace
