/*
 * Covers the polygon's core: construction, vertex and side access, angles, measurements and the
 * archive record. A polygon keeps its sides as its first children and any other elements after
 * them, so the vertex count is separate from the child count. Vertices are numbered from 1, and
 * each side ends where the next begins, with the last closing on vertex 1. The record test damages
 * saved bytes to check that loading never leaves a vertex without a side.
 */
#include "ridoreva/elements/MPolygon.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "ridoreva/elements/MAngle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"

#include "ridoreva/ElementTestSupport.h"

#include "ridoreva/PolygonTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

void polygonExpectVertices(const MPolygon& polygon, const std::vector<MPoint>& expected)
{
    // Stops the helper on a count mismatch, since the loop indexes the expected list by vertex
    // number.
    ASSERT_EQ(polygon.getVertexCount(), int(expected.size()));
    for (int i = 1; i <= polygon.getVertexCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(polygon.getPoint(i).x, expected[std::size_t(i - 1)].x, 1e-9);
        EXPECT_NEAR(polygon.getPoint(i).y, expected[std::size_t(i - 1)].y, 1e-9);
    }
}

const double root3 = std::sqrt(3.0);

TEST(Polygon, RegularPolygonsStandOnTheirLastSide)
{
    const MPolygon square(4, 100, "Q");
    // Vertex 1 is at the origin and the last one at (100, 0), so the closing side is the base. The
    // order is clockwise with y upward.
    polygonExpectVertices(square, {{0, 0}, {0, 100}, {100, 100}, {100, 0}});
    EXPECT_EQ(square.getSide(1)->getBasicShape()->getName(), CString("Q Side 1"));
    EXPECT_EQ(square.getSide(4)->getPoint1(), MPoint(100, 0));
    EXPECT_EQ(square.getSide(4)->getPoint2(), MPoint(0, 0));
    polygonExpectVertices(MPolygon(3, 100, "T"), {{0, 0}, {50, 50 * root3}, {100, 0}});
    polygonExpectVertices(
        MPolygon(6, 100, "H"),
        {{0, 0}, {-50, 50 * root3}, {0, 100 * root3}, {100, 100 * root3}, {150, 50 * root3}, {100, 0}});

    MPolygon triangle = polygonThrough({{0, 0}, {0, 10}, {10, 0}});
    EXPECT_EQ(triangle.getSide(3)->getPoint2(), MPoint(0, 0));
    EXPECT_EQ(triangle.getSide(2)->getBasicShape()->getName(), CString("P Side 2"));
    // A lone vertex still has a side, which starts and ends at that point.
    const MPolygon single = polygonThrough({{5, 5}});
    EXPECT_EQ(single.getSide(1)->getPoint2(), MPoint(5, 5));

    // Out-of-range vertices read as the origin, while an out-of-range side is null.
    EXPECT_EQ(square.getPoint(0), MPoint(0, 0));
    EXPECT_EQ(square.getPoint(5), MPoint(0, 0));
    EXPECT_EQ(square.getSide(0), nullptr);
    triangle.setPoint(4, MPoint(9, 9));
    // Vertex 1 is both the start of side 1 and the end of side 3, so both must follow or the
    // outline would open.
    triangle.setPoint(1, MPoint(-1, -1));
    EXPECT_EQ(triangle.getSide(1)->getPoint1(), MPoint(-1, -1));
    EXPECT_EQ(triangle.getSide(3)->getPoint2(), MPoint(-1, -1));

    // Later children stay behind new sides.
    MPolygon relabelled = polygonThrough({{0, 0}, {0, 10}, {10, 0}});
    relabelled.addElement(new MLabel("x", MPoint(0, 0), 68, "note"));
    MSimplePolygon square4(4, 50, 0, "");
    // Four sides replace three at the front, which pushes the label from index 3 to index 4.
    relabelled.constructFrom(square4);
    EXPECT_EQ(relabelled.getVertexCount(), 4);
    EXPECT_EQ(relabelled.getElement(4)->getName(), CString("note"));
    relabelled.removeAll();
    // Only the sides are removed; the label survives.
    EXPECT_EQ(relabelled.count(), 1);
}

TEST(Polygon, AnglesReflexVerticesAndMeasures)
{
    const MPolygon pentagon = polygonThrough({{0, 0}, {0, 100}, {50, 20}, {100, 100}, {100, 0}});
    EXPECT_TRUE(pentagon.angleIsReflex(3));
    EXPECT_FALSE(pentagon.angleIsReflex(1));
    EXPECT_TRUE(pentagon.isConcave());
    // This is the smaller angle between the two sides, whereas getAngle below gives the interior
    // one: 360 - 64.01 = 295.99.
    EXPECT_NEAR(pentagon.getAngleMeasure(3), 64.01, 0.01);
    MAngle angle;
    ASSERT_TRUE(pentagon.getAngle(3, angle));
    EXPECT_NEAR(angle.getMeasure(), 295.99, 0.01);
    EXPECT_NEAR(pentagon.getArea(), 9000, 1e-6);
    EXPECT_NEAR(pentagon.getMaxAngleMeasure2(), 295.99, 0.01);
    EXPECT_LT(pentagon.getAngleBisector(3).y, 0) << "into the reflex interior";
    // The interior angles of a pentagon add up to (5 - 2) × 180 = 540. Using 64.01 at the reflex
    // vertex would give only about 308.
    double sum = 0;
    for (int i = 1; i <= 5; ++i) {
        ASSERT_TRUE(pentagon.getAngle(i, angle));
        sum += angle.getMeasure();
    }
    EXPECT_NEAR(sum, 540, 1e-9);

    const MPolygon triangle(3, 100, "T");
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(triangle.angleIsReflex(i));
    // Two vertices form no angle: the measure is 0 and getAngle reports failure.
    EXPECT_EQ(polygonThrough({{0, 0}, {5, 5}}).getAngleMeasure(1), 0);
    EXPECT_FALSE(polygonThrough({{0, 0}, {5, 5}}).getAngle(1, angle));
}

TEST(Polygon, SquareMeasuresAndQueries)
{
    // Exact corners: ties go to the first index.
    const MPolygon square = polygonThrough({{0, 0}, {0, 100}, {100, 100}, {100, 0}}, "Q");
    EXPECT_DOUBLE_EQ(square.getPerimeter(), 400);
    EXPECT_NEAR(square.getArea(), 10000, 1e-9);
    EXPECT_EQ(square.getCenter(), MPoint(50, 50));
    EXPECT_EQ(square.MShape::getCenter(), MPoint(50, 50)) << "the box centre agrees for a square";
    EXPECT_EQ(square.getLongestSide(), 1);
    EXPECT_TRUE(square.appearsNormal(0));
    // Vertices 1 and 2 share the left edge, 2 and 3 the top, and 3 and 4 the right, so the lower
    // number wins in each case.
    EXPECT_EQ(square.getLeftmostPoint(), 1);
    EXPECT_EQ(square.getHighestPoint(), 2);
    EXPECT_EQ(square.getRightmostPoint(), 3);
    EXPECT_TRUE(square.pointIsInside(MPoint(50, 50)));
    EXPECT_FALSE(square.pointIsInside(MPoint(150, 50)));
    EXPECT_FALSE(square.sidesCross());
    // The limits are inclusive: angles of exactly 90 and sides of exactly 100 pass, while a
    // minimum angle of 91 fails.
    EXPECT_TRUE(square.measuresAreWithinLimits(90, 90, 100, 100));
    EXPECT_FALSE(square.measuresAreWithinLimits(91, 180, 0, 1000));
    EXPECT_DOUBLE_EQ(square.getMinDistFromPointToSide(), 100);
    EXPECT_FALSE(square.hasExtremeAngles(30, 10));
    EXPECT_TRUE(square.hasExtremeAngles2(100, 0));

    // The vertex mean and the box centre differ for a lopsided polygon.
    const MPolygon kite = polygonThrough({{0, 0}, {0, 100}, {10, 100}, {300, 0}});
    // The vertex mean has x = 310 / 4 = 77.5, but the middle of the box is at x = 150.
    EXPECT_NE(kite.getCenter(), kite.MShape::getCenter());
    // Sides 1 and 3 are the diagonals of a square and meet at (50, 50).
    const MPolygon bow = polygonThrough({{0, 0}, {100, 100}, {100, 0}, {0, 100}});
    EXPECT_TRUE(bow.sidesCross());

    int a = -1;
    int b = -1;
    int c = -1;
    polygonThrough({{0, 0}, {50, 86.6}, {100, 0}}).getSignature(a, b, c);
    EXPECT_EQ(a, 0);
    // The value matches 100 times x plus the rounded y: 50 × 100 + 87 = 5087.
    EXPECT_EQ(b, 5087);
    EXPECT_EQ(c, 10000);
    c = -1;
    polygonThrough({{1, 2}, {3, 4}}).getSignature(a, b, c);
    // With two vertices there is no third value, so the marker stays.
    EXPECT_EQ(c, -1);
}

TEST(Polygon, RecordKeepsSidesAndRefusesDamage)
{
    MPolygon square(4, 100, "Q");
    // The dot becomes a fifth child that is not a side, so the record has to store how many
    // children are sides.
    square.addElement(new MPointElement(0, 0, "dot"));
    const QByteArray bytes = square.getSerializeBytes(false, 0);
    const MPolygon read = readElementBack<MPolygon>(bytes);
    EXPECT_EQ(read.getVertexCount(), 4);
    polygonExpectVertices(read, {{0, 0}, {0, 100}, {100, 100}, {100, 0}});
    EXPECT_EQ(MPolygon(read).getSerializeBytes(false, 0), bytes);

    QByteArray newer = bytes;
    // The version is changed through the eighth byte from the end, and the side count through the
    // fourth.
    newer[bytes.size() - 8] = 2;
    EXPECT_THROW(readElementBack<MPolygon>(newer), MLoadingFutureVersionException);
    QByteArray tooMany = bytes;
    // Nine sides are claimed but only five children exist.
    tooMany[bytes.size() - 4] = 9;
    EXPECT_THROW(readElementBack<MPolygon>(tooMany), MArchiveBadIndex);
    QByteArray dotAsSide = bytes;
    // Five is a valid child count, but the fifth child is the dot, so the type check has to catch
    // it.
    dotAsSide[bytes.size() - 4] = 5;
    EXPECT_THROW(readElementBack<MPolygon>(dotAsSide), MArchiveWrongClass);

    // A record that breaks off anywhere leaves a polygon whose vertices are all sides, safe to ask.
    for (int length = 0; length < bytes.size(); length += 7) {
        SCOPED_TRACE(length);
        // Loading into a polygon that already has four sides also shows that old state does not
        // mix badly with a partial record.
        MPolygon partial(4, 100, "old");
        QByteArray cut = bytes.left(length);
        CArchive ar(&cut, CArchive::load);
        // Whether a given cut throws does not matter here; the state left behind is what gets
        // checked.
        try {
            partial.Serialize(ar);
        } catch (const MArchiveException&) {
        }
        ASSERT_LE(partial.getVertexCount(), partial.count());
        for (int i = 1; i <= partial.getVertexCount(); ++i)
            ASSERT_NE(partial.getSide(i), nullptr);
        // The results are ignored: these calls walk the sides and only have to complete.
        partial.getLongestSide();
        partial.getPerimeter();
    }

    MShape holder;
    holder.addElement(square);
    MShape copy(holder);
    // Copying the holder must recreate a real polygon, vertex count included.
    auto* inner = dynamic_cast<MPolygon*>(copy.getElement(0));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getVertexCount(), 4);
}

} // namespace
