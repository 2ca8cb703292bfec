/*
 * Checks the labels made from an expression with an optional unit or degree sign. Both converters
 * put the expression first in the label's content and the suffix, if there is one, in a second
 * object with the point size carried into the objects' font size.
 */
#include "ridoreva/elements/MExpressionLabels.h"

#include "math/engine/MExpression.h"
#include "math/typeset/MMathObject.h"

#include <gtest/gtest.h>

namespace {

TEST(ExpressionLabels, MeasurementPutsTheUnitAfterTheNumber)
{
    struct Row
    {
        const char* name;
        const char* unit;
        int objects;
        const char* shownUnit;
    };
    // Labels pass -20 x points; the objects keep the magnitude.
    const Row rows[] = {
        {"centimetres", "cm", 2, " cm"}, {"degrees", "\xC2\xB0", 2, "\xC2\xB0"}, {"none", "", 1, ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MLabel label = convertToLabelMeasurement(MExpression("12"), row.unit, 12);
        EXPECT_EQ(label.m_textAlign, 68);
        EXPECT_DOUBLE_EQ(label.m_anchor.x, 0);
        EXPECT_DOUBLE_EQ(label.m_anchor.y, 0);
        // This must stop the test on a mismatch, since the lines after it index into the content.
        ASSERT_EQ(label.m_content.count(), row.objects);
        EXPECT_EQ(label.m_content[0]->getType(), MMathObject::expressionType);
        EXPECT_EQ(label.m_content[0]->getBaseFontSize(), 240);
        if (row.objects == 2) {
            EXPECT_EQ(label.m_content[1]->getBaseFontSize(), 240);
            EXPECT_EQ(label.m_content[1]->print(), CString(row.shownUnit));
        }
    }
}

TEST(ExpressionLabels, TypesetLabelAddsDegreesOnRequest)
{
    const MLabel plain = convertToLabel2(MExpression("x+30"), 0, 10);
    EXPECT_EQ(plain.m_content.count(), 1);
    // 10 points x 20 = 200, the same scale that turns 12 points into 240 above.
    EXPECT_EQ(plain.m_content[0]->getBaseFontSize(), 200);
    const MLabel degrees = convertToLabel2(MExpression("x+30"), 1, 10);
    ASSERT_EQ(degrees.m_content.count(), 2);
    EXPECT_EQ(degrees.m_content[1]->print(), CString(degreeSign()));
    EXPECT_EQ(degrees.m_textAlign, 68);
}

} // namespace
