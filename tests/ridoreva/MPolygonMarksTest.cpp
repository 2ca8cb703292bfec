/*
 * Checks what a polygon adds to its drawing: ticks, angle arcs, right-angle brackets, labels,
 * extensions and constructed lines, plus expressions built from its vertices. Sides and vertices
 * are numbered from 1, and side i runs from vertex i to the next one. Marks are found again either
 * by the name the polygon gives them or by counting children. Requests naming a missing or
 * repeated vertex are expected to be refused or skipped.
 */
#include "ridoreva/elements/MPolygon.h"

#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "core/CRect.h"
#include "math/objects/MFancyText.h"
#include "math/objects/MMatrix.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MMathList.h"
#include "problemkit/MDiagramLabels.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleArc.h"
#include "ridoreva/elements/MSimpleLineSegment.h"

#include "ridoreva/PolygonTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A side is itself a group holding its basic segment, so whatever exceeds one child is a tick. The
// side must exist, because the pointer is used unchecked.
int ticksOn(const MPolygon& polygon, int side)
{
    return polygon.getSide(side)->count() - 1;
}

TEST(PolygonMarks, EqualSidesAndAnglesShareMarks)
{
    MPolygon rectangle = polygonThrough({{0, 0}, {0, 100}, {300, 100}, {300, 0}}, "R");
    rectangle.tickSidesAsAppropriate(1, 0, 0.5);
    EXPECT_EQ(ticksOn(rectangle, 1), 1);
    EXPECT_EQ(ticksOn(rectangle, 2), 2) << "sides 2 and 4 (300) form the second group";
    EXPECT_EQ(ticksOn(rectangle, 3), 1);
    EXPECT_EQ(ticksOn(rectangle, 4), 2);
    // The lengths are about 316, 424 and 400, so no two sides match and none is ticked.
    MPolygon scalene = polygonThrough({{0, 0}, {100, 300}, {400, 0}});
    scalene.tickSidesAsAppropriate(1, 0, 0.5);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(ticksOn(scalene, i), 0);

    MPolygon isosceles("I");
    isosceles.addPoint(MPoint(0, 0));
    // The apex height is half the base times tan 70°, which makes angles 1 and 3 both 70° and
    // leaves 40° at the top. Only the equal pair earns arcs.
    isosceles.addPoint(MPoint(500, 500 * std::tan(70 * 3.141592653589793 / 180)));
    isosceles.addPoint(MPoint(1000, 0));
    isosceles.markAnglesAsAppropriate(1, 0, 0.5);
    EXPECT_NE(isosceles.getElement("I Angle 1 Arc", 0), nullptr);
    EXPECT_NE(isosceles.getElement("I Angle 3 Arc", 0), nullptr);
    EXPECT_EQ(isosceles.getElement("I Angle 2 Arc", 0), nullptr);

    rectangle.addRightAngleBracketsAsAppropriate(1, 0, 0.5);
    for (const char* name : {"R Angle 1 Right Angle Bracket", "R Angle 4 Right Angle Bracket"})
        EXPECT_NE(rectangle.getElement(name, 0), nullptr) << name;

    MPolygon square = polygonThrough({{0, 0}, {0, 100}, {100, 100}, {100, 0}});
    // Side 1 is listed twice along with side 3, yet it ends up with two ticks, not four.
    square.tickSides(2, 1, 1, 3, 1, 0);
    EXPECT_EQ(ticksOn(square, 1), 2);
    EXPECT_EQ(ticksOn(square, 3), 2);
    EXPECT_EQ(ticksOn(square, 2), 0);
    square.tickSides(0, 2, 1, 0);
    EXPECT_EQ(ticksOn(square, 2), 0);
    // Of the angles 2, 2 and 9, the repeat is drawn once and the nonexistent ninth is skipped,
    // leaving one arc.
    square.addArcsToAngles(1, 2, 2, 9, 1, 0);
    EXPECT_EQ(square.findElementsByType<MSimpleArc>().size(), 1);
}

TEST(PolygonMarks, VertexAndSideLabelsGoOutside)
{
    MPolygon triangle = polygonThrough({{0, 0}, {0, 1000}, {1000, 0}}, "T");
    triangle.labelAllPoints("ABC", "", 9, 30);
    for (int i = 1; i <= 3; ++i) {
        // The digit is built from a single character, so this lookup works only for vertex numbers
        // up to 9.
        auto* label = dynamic_cast<MLabel*>(
            triangle.getElement(CString("T Point ") + CString(char('0' + i)) + " Label", 0));
        ASSERT_NE(label, nullptr) << i;
        EXPECT_FALSE(triangle.pointIsInside(label->m_anchor));
    }
    // Side 2 runs from (0, 1000) to (1000, 0). The interior lies to its right, so a label on the
    // left falls outside.
    MLabel* side = triangle.labelSide(2, geoLabel(CString("c"), 9, 0), 0, '(', 1);
    ASSERT_NE(side, nullptr);
    EXPECT_FALSE(triangle.pointIsInside(side->m_anchor)) << "left of the side is outside";
    EXPECT_TRUE(side->m_locked);
    EXPECT_EQ(triangle.labelSide(4, geoLabel(CString("c"), 9, 0), 0, '(', 0), nullptr);

    // With one vertex there is no interior to avoid, so the label moves directly away from the
    // origin. The direction is (0.6, 0.8) and the distance 30 + 10 = 40, which adds (24, 32) to
    // (300, 400).
    MPolygon single = polygonThrough({{300, 400}}, "S");
    single.labelAllPoints("A", "", 9, 30);
    auto* lone = dynamic_cast<MLabel*>(single.getElement("S Single Point Label", 0));
    ASSERT_NE(lone, nullptr);
    EXPECT_EQ(lone->m_anchor, MPoint(324, 432));

    // A reflex vertex puts its label 60 further out.
    MPolygon dart = polygonThrough({{0, 0}, {0, 100}, {50, 20}, {100, 100}, {100, 0}});
    MLabel* reflex = dart.labelPoint(3, geoLabel(CString("R"), 9, 0), 40, '(', 0);
    EXPECT_NEAR(dist(reflex->m_anchor, MPoint(50, 20)), 40 + 60 + 10, 1e-9);
    // An ordinary vertex of the same polygon gets the requested 40 plus 10, without the extra 60.
    MLabel* convex = dart.labelPoint(2, geoLabel(CString("Q"), 9, 0), 40, '(', 0);
    EXPECT_NEAR(dist(convex->m_anchor, MPoint(0, 100)), 40 + 10, 1e-9);
}

// Vertex letters are measured once and copied: each label must still hold its own letter, suffix and size,
// measured as that letter alone would be.
TEST(PolygonMarks, VertexLettersKeepTheirOwnTextAndMeasures)
{
    struct Row
    {
        const char* name;
        const char* letters;
        const char* suffix;
        int pointSize;
    };
    // Neighbouring rows change the suffix, the size or the letters, so a stored measurement reused
    // under too loose a match would show up. The last row repeats the first to check that the
    // earlier entry is still right after the others.
    const Row rows[] = {
        {"plain", "ABC", "", 9},
        {"primed", "ABC", "'", 9},
        {"larger", "ABC", "", 12},
        {"other letters", "XYZ", "", 9},
        {"plain again", "ABC", "", 9},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MPolygon triangle = polygonThrough({{0, 0}, {0, 1000}, {1000, 0}}, "T");
        triangle.labelAllPoints(row.letters, row.suffix, row.pointSize, 30);
        for (int i = 1; i <= 3; ++i) {
            auto* label = dynamic_cast<MLabel*>(
                triangle.getElement(CString("T Point ") + CString(char('0' + i)) + " Label", 0));
            ASSERT_NE(label, nullptr) << i;
            // The reference is built directly from the text, without going through labelAllPoints,
            // so it cannot inherit a mistake from the copied labels.
            MMathList fresh(MMathObject(MFancyText(CString(row.letters[i - 1]) + row.suffix, 2, row.pointSize,
                                                   "Times New Roman", 0)));
            EXPECT_TRUE(label->m_content == fresh) << i;
            const MTextSize size = label->m_content.getSize(nullptr);
            const MTextSize freshSize = fresh.getSize(nullptr);
            EXPECT_EQ(size.width(), freshSize.width()) << i;
            EXPECT_EQ(size.height(), freshSize.height()) << i;
            EXPECT_TRUE(label->m_content.getTrueOutputRect(1) == fresh.getTrueOutputRect(1)) << i;
        }
    }
}

TEST(PolygonMarks, AngleExpressionsNeedDistinctVertices)
{
    MPolygon square = polygonThrough({{0, 0}, {0, 100}, {100, 100}, {100, 0}});
    const MExpression x("x");
    // The three calls repeat a vertex in different positions: first with third, second with
    // fourth, third with fourth.
    EXPECT_FALSE(square.labelAnglesWithExpressions(1, 2, 1, 3, x, 3, 0, 0, MExpression(0), 90, 90, 90, 90, 1,
                                                   0, 0, 0));
    EXPECT_FALSE(square.labelAnglesWithExpressions(1, 2, 3, 2, x, 3, 0, 0, MExpression(0), 90, 90, 90, 90, 1,
                                                   0, 0, 0));
    EXPECT_FALSE(square.labelAnglesWithExpressions(1, 2, 3, 3, x, 3, 0, 0, MExpression(0), 90, 90, 90, 90, 1,
                                                   0, 0, 0));
    // Still only the four sides: a refused call must not leave a partial label behind.
    EXPECT_EQ(square.count(), 4);
    // A fixed seed keeps any random choice made while labelling repeatable.
    vnSrand(131);
    MPolygon measured = polygonThrough({{0, 0}, {0, 100}, {100, 100}, {100, 0}});
    EXPECT_EQ(measured.labelAngleWithMeasure(1, 0, 1, 1), nullptr) << "a right angle gets a bracket";
    // Vertex 2 is a right angle too, but an expression label is still drawn there.
    EXPECT_NE(measured.labelAngleWithExpression(2, x, 3, 0, 1, 0, 1), nullptr);
}

TEST(PolygonMarks, ExtensionsConstructionsAndVertexLists)
{
    MPolygon pentagon = polygonThrough({{0, 0}, {0, 100}, {50, 150}, {100, 100}, {100, 0}}, "F");
    // Side 1 joins vertices 1 and 2, so it cannot be extended through vertex 3.
    EXPECT_EQ(pentagon.labelPointThenExtendSide(3, 1, 50, geoLabel(CString("e"), 9, 0), 0, 0, '(', 0),
              nullptr);
    MLabel* extended =
        pentagon.labelPointThenExtendSide(2, 1, 50, geoLabel(CString("e"), 9, 0), 0, 0, '(', 0);
    ASSERT_NE(extended, nullptr);
    // Extending by 50 past (0, 100) moves the end of the side to (0, 150).
    EXPECT_EQ(pentagon.getSide(1)->getPoint2(), MPoint(0, 150));
    EXPECT_EQ(extended->getName(), CString("F"));

    MPolygon square = polygonThrough({{0, 0}, {0, 100}, {100, 100}, {100, 0}}, "Q");
    EXPECT_NE(square.addPerpBisectorToSide(1, 100, 300, 0.5, 1), nullptr);
    EXPECT_EQ(square.constructPerpBisector(2, 0, "bisector")->getName(), CString("bisector"));
    MLineSegment* bisector = square.constructAngleBisector(1, 0, "b");
    EXPECT_NEAR(bisector->getLength(), 90, 1e-9);
    // One element is added for each vertex and the last is returned, hence number 4.
    EXPECT_EQ(square.addPointElementsToAllPoints(50)->getName(), CString("Q Point 4"));
    // The apothem starts at the centre and ends at the midpoint of side 1.
    MLineSegment* apothem = square.addApothemToSide(1, 1);
    EXPECT_EQ(apothem->getPoint1(), MPoint(50, 50));
    EXPECT_EQ(apothem->getPoint2(), MPoint(0, 50));

    const MPolygon triangle = polygonThrough({{0, 0}, {2.4, 3.6}, {5, 0}});
    // Coordinates are rounded to whole numbers in the output, so (2.4, 3.6) prints as (2, 4).
    const CString text = triangle.namePolygonByVertices("PQR", "'", 1).print();
    EXPECT_NE(text.Find("P'"), -1) << text;
    EXPECT_NE(text.Find("(2, 4)"), -1) << text;
    EXPECT_NE(text.Find("R'"), -1) << text;
    const MExpression matrix = triangle.namePolygonWithVertexMatrix(1, 1, 0);
    const CString printed = matrix.print();
    // Each column is a vertex, with x in the first row and y in the second. With these arguments
    // the list starts at vertex 2 and wraps round, ending with (0, 0).
    EXPECT_EQ(printed, CString("[[2, 5, 0], [4, 0, 0]]")) << printed;
}

} // namespace
