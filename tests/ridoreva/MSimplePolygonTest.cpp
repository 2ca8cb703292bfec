/*
 * Checks polygons and open polylines, two elements built on a list of points. The polygon tests
 * cover regular shapes, equality without regard to order, the signature, truncated extents,
 * drawing and records. The polyline tests concentrate on simplify, which drops nearly straight
 * points, and compare it with a slow reference version. Points can also pass from a polyline into
 * a polygon, which empties the source.
 */
#include "ridoreva/elements/MSimplePolygon.h"

#include "core/CSize.h"
#include "core/MArchiveException.h"
#include "output/PaintTestSupport.h"
#include "output/VnPainter.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MSimplePolyLine.h"

#include "ridoreva/ElementTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

MSimplePolygon polygonOf(const std::vector<MPoint>& points, int fill = 0)
{
    MSimplePolygon polygon(fill, "P");
    for (const MPoint& p : points)
        polygon.addPoint(p);
    return polygon;
}

MSimplePolyLine polyLineOf(const std::vector<MPoint>& points)
{
    MSimplePolyLine line("L");
    for (const MPoint& p : points)
        line.addPoint(p);
    return line;
}

TEST(SimplePolygon, RegularPolygonsRunClockwiseFromTheOrigin)
{
    const MSimplePolygon triangle(3, 100, 0, "T");
    ASSERT_EQ(triangle.count(), 3);
    EXPECT_EQ(triangle.m_points[0], MPoint(0, 0));
    // The sides are 100 long and the second vertex lies above the first, so the outline runs
    // clockwise with y upwards. A side count of zero or less gives a polygon without vertices.
    EXPECT_EQ(triangle.m_points[1], MPoint(50, 50 * std::sqrt(3.0)));
    EXPECT_EQ(triangle.m_points[2], MPoint(100, 0));
    const MSimplePolygon square(4, 100, 0, "S");
    EXPECT_EQ(square.m_points[1], MPoint(0, 100));
    EXPECT_EQ(square.m_points[2], MPoint(100, 100));
    EXPECT_EQ(MSimplePolygon(0, 100, 0, "E").count(), 0);
    EXPECT_EQ(MSimplePolygon(-3, 100, 0, "E").count(), 0);
}

TEST(SimplePolygon, EqualityIgnoresOrderAndHoldsBothWays)
{
    const MSimplePolygon corner = polygonOf({{0, 0}, {1, 0}, {1, 1}});
    const MSimplePolygon rotated = polygonOf({{1, 1}, {0, 0}, {1, 0}});
    // Both of its distinct vertices occur in corner, but (1, 1) does not occur here. A test in one
    // direction would therefore call them equal, which is why both directions are checked.
    const MSimplePolygon repeated = polygonOf({{0, 0}, {1, 0}, {1, 0}});
    EXPECT_TRUE(corner == rotated);
    EXPECT_FALSE(corner == repeated);
    // A vertex repeated in one polygon does not make it equal to one with a vertex more.
    EXPECT_FALSE(repeated == corner);
    EXPECT_FALSE(corner == polygonOf({{0, 0}, {1, 0}}));
    EXPECT_TRUE(corner == polygonOf({{0, 0}, {1, 0}, {1, 1}}, 1)) << "filling is not compared";
}

TEST(SimplePolygon, SignatureRoundsCopiesAndLeavesTheVerticesAlone)
{
    MSimplePolygon polygon = polygonOf({{0.4, 0.6}, {10.2, -3.7}, {5, 8}});
    const unsigned int signature = polygon.getSignature();
    EXPECT_EQ(polygon.m_points[0].x, 0.4);
    EXPECT_EQ(polygon.m_points[1].y, -3.7);
    // Rounding goes to the nearest whole number: 0.6 becomes 1 and -3.7 becomes -4.
    EXPECT_EQ(signature, polygonOf({{0, 1}, {10, -4}, {5, 8}}).getSignature());
    EXPECT_EQ(polygon.getSignature(), signature) << "the same number every time";
    polygon.m_fill = 1;
    // Filling inverts all bits of the signature, although equality ignores it.
    EXPECT_EQ(polygon.getSignature(), ~signature);
    // Coordinates whose term leaves 32 bits still give a number.
    EXPECT_NO_FATAL_FAILURE(polygonOf({{1e9, 1e9}, {-1e12, 0}}).getSignature());
}

TEST(SimplePolygon, ExtentsTruncateAndShortPolygonsDrawNothing)
{
    const MSimplePolygon polygon = polygonOf({{-0.7, 3.9}, {20.6, -5.2}});
    CRect box;
    ASSERT_TRUE(extentsBox(polygon, box));
    // Truncation goes toward zero, so -0.7 gives 0 and -5.2 gives -5.
    EXPECT_EQ(box, CRect(0, 3, 20, -5));
    EXPECT_FALSE(extentsBox(MSimplePolygon(), box));

    RecordingSink sink;
    VnPainter painter(&sink, 1000, 1000);
    MSimplePolygon two = polygon;
    // Two vertices still have a size, 20 - 0 + 1 by 3 + 5 + 1, but nothing is painted. The single
    // call found in the sink below therefore belongs to the triangle.
    EXPECT_EQ(two.PDOutputOrigin(&painter, CPoint(0, 0), 0), CSize(21, 9));
    MSimplePolygon three = polygonOf({{0, 0}, {10, 0}, {0, 10}}, 1);
    three.PDOutputOrigin(&painter, CPoint(5, 5), 0);
    ASSERT_EQ(sink.calls.size(), 1);
    EXPECT_EQ(sink.calls[0].name, QString("drawPolygon"));
    // The second vertex (10, 0) is shifted by the origin (5, 5).
    EXPECT_EQ(sink.calls[0].points.value(1), QPointF(15, 5));
}

TEST(SimplePolygon, ArchiveKeepsVerticesInOrderAndRefusesNewerRecords)
{
    MSimplePolygon polygon = polygonOf({{1, 2}, {3, 4}, {5, 6}}, 1);
    QByteArray bytes = polygon.getSerializeBytes(false, 0);
    const MSimplePolygon read = readElementBack<MSimplePolygon>(bytes);
    EXPECT_EQ(read.m_points, polygon.m_points);
    EXPECT_EQ(read.m_fill, 1);
    EXPECT_EQ(read.getName(), CString("P"));

    // An empty polygon with the same name has an equally long element part. Taking its own 10
    // bytes off the end gives the position of the version, which also holds for the record with
    // vertices.
    const QByteArray own = MSimplePolygon(0, "P").getSerializeBytes(false, 0);
    const int versionAt = own.size() - 4 - 2 - 4; // version, count, filled flag
    QByteArray newer = bytes;
    newer[versionAt] = 2;
    EXPECT_THROW(readElementBack<MSimplePolygon>(newer), MLoadingFutureVersionException);
}

TEST(SimplePolyLine, SimplifyKeepsTheEndsAndRetestsAgainstTheKeptNeighbour)
{
    MSimplePolyLine line = polyLineOf({{0, 0}, {1, 0}, {2, 0}, {3, 1}});
    line.simplify(179.5);
    // (1, 0) lies at 180 degrees between its neighbours and goes. (2, 0) is then measured from (0,
    // 0) to (3, 1), which gives 135 degrees, so it stays.
    EXPECT_EQ(line.m_points, (std::vector<MPoint>{{0, 0}, {2, 0}, {3, 1}}));
    MSimplePolyLine two = polyLineOf({{0, 0}, {5, 0}});
    // Even the lowest threshold leaves both points, because the ends are not candidates for
    // removal.
    two.simplify(0);
    EXPECT_EQ(two.count(), 2);
    MSimplePolyLine straight = polyLineOf({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    straight.simplify(179.5);
    EXPECT_EQ(straight.m_points, (std::vector<MPoint>{{0, 0}, {4, 0}}));
}

// A sampled curve with runs of straight stretches, kinks and repeated points, simplified in one pass, keeps
// exactly the points that dropping them one at a time (each retested against the last kept) keeps.
TEST(SimplePolyLine, SimplifyInOnePassKeepsWhatDroppingOneAtATimeKeeps)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        std::vector<MPoint> points;
        unsigned state = seed;
        // A small fixed generator giving 0 to 6, so a failing seed can be run again with the same
        // points. The unsigned state wraps by design of the language.
        auto next = [&state]() {
            state = state * 1103515245u + 12345u;
            return static_cast<int>((state >> 16) % 7);
        };
        double x = 0;
        double y = 0;
        const int count = 3 + static_cast<int>(seed * 37 % 200);
        for (int i = 0; i < count; ++i) {
            const int turn = next();
            // A turn of 0 repeats the point, 1, 2 and 4 step level, 3 steps down by 1, and 5 and 6
            // step up by 1 and 2. This mixes straight runs, kinks and duplicates.
            x += turn == 0 ? 0 : 1;
            y += turn < 3 ? 0 : turn - 4;
            points.push_back(MPoint(x, y));
        }
        std::vector<MPoint> expected = points;
        // After an erase j stays put, so the next point is measured against the same kept
        // neighbour. The bound j + 1 keeps the last point out of reach, and starting at 1 protects
        // the first.
        for (std::size_t j = 1; j + 1 < expected.size();) {
            if (getAngleMeasurement(expected[j - 1], expected[j], expected[j + 1]) > 179.5)
                expected.erase(expected.begin() + long(j));
            else
                ++j;
        }
        MSimplePolyLine line = polyLineOf(points);
        line.simplify(179.5);
        EXPECT_EQ(line.m_points, expected);
    }
    // The most samples a shading strip takes, all on one line: only the ends stay.
    std::vector<MPoint> straight;
    for (int i = 0; i <= 20000; ++i)
        straight.push_back(MPoint(i, 2 * i));
    MSimplePolyLine line = polyLineOf(straight);
    line.simplify(179.5);
    EXPECT_EQ(line.m_points, (std::vector<MPoint>{{0, 0}, {20000, 40000}}));
}

TEST(SimplePolyLine, EqualityReadsEitherWayAndPointsMoveToPolygons)
{
    const MSimplePolyLine line = polyLineOf({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_TRUE(line == polyLineOf({{2, 0}, {1, 0}, {0, 0}}));
    // Forward and backward order are accepted, but unlike a polygon a polyline is not equal to
    // other arrangements of its points.
    EXPECT_FALSE(line == polyLineOf({{1, 0}, {0, 0}, {2, 0}}));
    EXPECT_TRUE(MSimplePolyLine() == MSimplePolyLine());
    // The lengths are 5 and 4; the way back to the start is not counted because the line is open.
    EXPECT_DOUBLE_EQ(polyLineOf({{0, 0}, {3, 4}, {3, 0}}).getLength(), 9);

    MSimplePolyLine source = polyLineOf({{1, 1}, {2, 2}, {3, 3}});
    MSimplePolygon target = polygonOf({{0, 0}});
    // With 1 the points arrive in reverse, after the vertices the polygon already has.
    source.moveToPolygon(target, 1);
    EXPECT_EQ(target.m_points, (std::vector<MPoint>{{0, 0}, {3, 3}, {2, 2}, {1, 1}}));
    EXPECT_EQ(source.count(), 0);

    MPoint first;
    // The source was emptied by the move, so asking for a point or removing one reports false.
    EXPECT_FALSE(source.getFirstPoint(first));
    EXPECT_FALSE(source.removePoint(0));
    MSimplePolyLine owned;
    // The line is handed a heap point, and nothing in this test deletes it.
    owned.addPoint(new MPoint(7, 8));
    ASSERT_TRUE(owned.getLastPoint(first));
    EXPECT_EQ(first, MPoint(7, 8));
}

TEST(SimplePolyLine, DrawsWithTwoPointsAndRoundTrips)
{
    RecordingSink sink;
    VnPainter painter(&sink, 1000, 1000);
    MSimplePolyLine single = polyLineOf({{4, 5}});
    EXPECT_EQ(single.PDOutputOrigin(&painter, CPoint(0, 0), 0), CSize(1, 1));
    EXPECT_TRUE(sink.calls.isEmpty());
    MSimplePolyLine line = polyLineOf({{0, 0}, {10, 0}, {10, 10}});
    line.PDOutputOrigin(&painter, CPoint(1, 2), 0);
    // The point is added between two drawings, so the second call must show 4 points while the
    // first recorded call keeps its 3.
    line.addPoint(MPoint(20, 20));
    line.PDOutputOrigin(&painter, CPoint(0, 0), 0);
    ASSERT_EQ(sink.calls.size(), 2);
    EXPECT_EQ(sink.calls[0].points.size(), 3);
    EXPECT_EQ(sink.calls[1].points.size(), 4) << "the reused cache grows with the line";
    // The third point (10, 10) is shifted by the origin (1, 2) of the first drawing.
    EXPECT_EQ(sink.calls[0].points.value(2), QPointF(11, 12));

    const MSimplePolyLine read = readElementBack<MSimplePolyLine>(line.getSerializeBytes(false, 0));
    EXPECT_EQ(read.m_points, line.m_points);
}

} // namespace
