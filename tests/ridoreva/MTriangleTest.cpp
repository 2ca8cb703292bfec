/*
 * Checks how triangles are built from measures, how unfinished ones behave, and how labels,
 * records and the spoken description follow from the parts. Vertices are numbered clockwise from
 * 1, and side k starts at vertex k, so each side lies opposite the vertex that it does not touch.
 * Measures that make no triangle lead to one fixed right triangle, so callers always get usable
 * vertices from the constructors tried here.
 */
#include "ridoreva/elements/MTriangle.h"

#include "core/MArchiveException.h"
#include "problemkit/MDiagramLabels.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"

#include "ridoreva/ElementTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The ASSERT leaves only this helper when the triangle is invalid; the calling test carries on.
void expectVertices(const MTriangle& triangle, MPoint p1, MPoint p2, MPoint p3)
{
    ASSERT_TRUE(triangle.isValid());
    const MPoint expected[] = {p1, p2, p3};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(triangle.getPoint(k).x, expected[k - 1].x, 1e-9);
        EXPECT_NEAR(triangle.getPoint(k).y, expected[k - 1].y, 1e-9);
    }
}

// Twice the signed area: negative for clockwise vertices.
double signedArea(const MTriangle& t)
{
    const MPoint a = t.getPoint1();
    const MPoint b = t.getPoint2();
    const MPoint c = t.getPoint3();
    // For (0, 0), (0, 4), (3, 0) this is 0 * 0 - 3 * 4 = -12, twice the area of 6 with the
    // clockwise sign.
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

TEST(Triangle, ConstructorsFromMeasures)
{
    // The lengths are given in the order side 3, side 1, side 2. Side 3 lies along the x axis from
    // the origin, which puts vertex 3 at (3, 0) and vertex 2 at (0, 4).
    const MTriangle right(3, 4, 5, 0, "R");
    expectVertices(right, MPoint(0, 0), MPoint(0, 4), MPoint(3, 0));
    EXPECT_DOUBLE_EQ(right.getLengthSide1(), 4);
    EXPECT_DOUBLE_EQ(right.getLengthSide2(), 5);
    EXPECT_DOUBLE_EQ(right.getLengthSide3(), 3);
    EXPECT_NEAR(right.getMeasureAngle1(), 90, 1e-9);
    EXPECT_DOUBLE_EQ(right.getArea(), 6);
    EXPECT_EQ(right.getSide1()->getBasicShape()->getName(), CString("R Side 1"));

    const MTriangle equilateral(10, 10, 10, 0, "E");
    for (int k = 1; k <= 3; ++k)
        EXPECT_NEAR(equilateral.getAngleMeasure(k), 60, 1e-9);
    // Only the type of the fourth argument tells this call from the one with three sides: with 0.0
    // the numbers are read as side 3 and the angles at its two ends.
    expectVertices(MTriangle(100, 60, 60, 0.0, "A"), MPoint(0, 0), MPoint(50, 50 * std::sqrt(3.0)),
                   MPoint(100, 0));
    // Side 3, the angle at vertex 1 and side 1: a right angle and a length of 50 put vertex 2
    // straight above the origin.
    const MTriangle included(100, 90, 50, "I");
    EXPECT_NEAR(included.getPoint2().x, 0, 1e-9);
    EXPECT_NEAR(included.getPoint2().y, 50, 1e-9);

    // Sides or angles that make no triangle give the fixed stand-in, never a vertex that is not a number.
    struct Row
    {
        const char* name;
        MTriangle triangle;
    };
    // The rows sit on or past the limits: 1 + 2 = 3 is flat, 1 + 1 is shorter than 5, and 100 + 80
    // leaves nothing for the third angle.
    const Row standIns[] = {
        {"degenerate sides", MTriangle(1, 2, 3, 0, "")},
        {"impossible sides", MTriangle(1, 1, 5, 0, "")},
        {"no angle at vertex 2", MTriangle(100, 60, 0, 0.0, "")},
        {"angles of 180", MTriangle(100, 100, 80, 0.0, "")},
    };
    for (const Row& row : standIns) {
        SCOPED_TRACE(row.name);
        expectVertices(row.triangle, MPoint(0, 0), MPoint(0, 100), MPoint(100, 0));
    }
    for (const MTriangle& t : {right, equilateral, included, MTriangle(200, 30, 45, 0.0, "")})
        EXPECT_LT(signedArea(t), 0) << "clockwise";
}

TEST(Triangle, IncompleteTrianglesAndShortcuts)
{
    MTriangle partial("P");
    EXPECT_EQ(partial.getLengthSide1(), 0);
    EXPECT_EQ(partial.getMaxSideLength(), 0);
    partial.addPoint(MPoint(1, 1));
    partial.addPoint(MPoint(5, 1));
    // A vertex not yet added reads as the origin, and the measures above read as 0.
    EXPECT_EQ(partial.getPoint3(), MPoint(0, 0));
    partial.labelSides(MLabel("a", MPoint(0, 0), 68, ""), MLabel("b", MPoint(0, 0), 68, ""),
                       MLabel("c", MPoint(0, 0), 68, ""));
    // Labelling an unfinished triangle adds nothing: two points still mean two elements.
    EXPECT_EQ(partial.count(), 2);
    EXPECT_EQ(partial.getArea(), 0);

    // Angle k faces the side that starts at the next vertex, so 1, 2, 3 go to 2, 3, 1.
    EXPECT_EQ(partial.getSideOppositeAngle(1), 2);
    EXPECT_EQ(partial.getSideOppositeAngle(2), 3);
    EXPECT_EQ(partial.getSideOppositeAngle(3), 1);

    MTriangle triangle(3000, 4000, 5000, 0, "T");
    triangle.labelSides(geoLabel('a', 9, 0), geoLabel('b', 9, 0), geoLabel('c', 9, 0));
    for (int k = 1; k <= 3; ++k) {
        // The label is stored inside the side's own group at index 1, not in the triangle's
        // element list.
        auto* label = dynamic_cast<MLabel*>(triangle.getSide(k)->getElement(1));
        ASSERT_NE(label, nullptr) << k;
        EXPECT_FALSE(triangle.pointIsInside(label->m_anchor)) << k;
    }
    MLabel* third = triangle.labelPoints(geoLabel('A', 9, 0), geoLabel('B', 9, 0), geoLabel('C', 9, 0));
    EXPECT_EQ(third->getName(), CString("T Point 3 Label"));
    // Moving a vertex must carry the ends of its sides along. Side 2 then runs from (0, 8000) to
    // (3000, 0) and is the longest.
    triangle.setPoint2(MPoint(0, 8000));
    EXPECT_EQ(triangle.getSide1()->getPoint2(), MPoint(0, 8000));
    EXPECT_DOUBLE_EQ(triangle.getMaxSideLength(), std::hypot(3000, 8000));
}

TEST(Triangle, RecordStartsWithItsVersion)
{
    MTriangle triangle(3, 4, 5, 0, "T");
    // An extra element beside the three sides shows that the record keeps more than the vertices,
    // hence the count of 4 after reading.
    triangle.addElement(new MPointElement(1, 1, "dot"));
    const QByteArray bytes = triangle.getSerializeBytes(false, 0);
    const MTriangle read = readElementBack<MTriangle>(bytes);
    expectVertices(read, MPoint(0, 0), MPoint(0, 4), MPoint(3, 0));
    EXPECT_EQ(read.count(), 4);
    EXPECT_EQ(read.getSide3()->getBasicShape()->getName(), CString("T Side 3"));
    // Writing a copy of the triangle read back must give the same bytes, which covers reading and
    // copying together.
    EXPECT_EQ(MTriangle(read).getSerializeBytes(false, 0), bytes);
    QByteArray newer = bytes;
    // The first byte holds the version; a higher one than this code knows must be refused with an
    // exception, not read on a guess.
    newer[0] = 2;
    EXPECT_THROW(readElementBack<MTriangle>(newer), MLoadingFutureVersionException);

    MShape holder;
    holder.addElement(triangle);
    MShape copy(holder);
    // Copying the holder has to keep the element's dynamic type; a copy made as a plain MShape
    // would lose the triangle's behaviour.
    EXPECT_NE(dynamic_cast<MTriangle*>(copy.getElement(0)), nullptr) << "copied as a triangle";
}

} // namespace

namespace {

TEST(Triangle, DescribesItselfFromItsPartNames)
{
    MTriangle pqr(3000, 4000, 5000, 0, "PQR");
    pqr.setDescription(CString());
    const char* letters[] = {"P", "Q", "R"};
    for (int k = 1; k <= 3; ++k) {
        MLabel letter = geoLabel(letters[k - 1], 9, 0);
        // The label's description, not its drawn content, is set to the letter that the text
        // should name.
        letter.setDescription(letters[k - 1]);
        pqr.labelPoint(k, letter, 0, '(', 0);
    }
    MLabel five = geoLabel(CString("5"), 9, 0);
    five.setDescription("5");
    // Side 1 gets a label and one tick, side 3 only ticks and side 2 nothing. The expected text
    // leaves side 2 out and calls side 3 unlabeled.
    pqr.getSide1()->labelSide(five, 1, 0.5, 0, '(', "", 0);
    pqr.getSide1()->addTickMarks(1, 0.5, 1, 0, MVector(0, 0));
    pqr.getSide3()->addTickMarks(2, 0.5, 1, 0, MVector(0, 0));
    pqr.addArcsToAngle(1, 2, 1, 0);
    // The right angle of this triangle is at vertex 1, yet the bracket goes to angle 3: the
    // description reports the marks drawn, not the measured angles.
    pqr.addRightAngleBracketToAngle(3, 1, 0);
    EXPECT_EQ(pqr.vnDescribe(0), CString("a triangle with vertices labeled P, Q, R; sides: 5 with 1 tick mark, an "
                                         "unlabeled side with 2 tick marks; 2 arc marks on angle 1; a right-angle "
                                         "mark at angle 3"));
}

} // namespace
