/*
 * Checks a line segment element with two end points, together with the free functions that
 * intersect and arrange elements. Some calls treat the segment as an endless line and others stop
 * at its ends, and the geometry tests pin down which is which. The box tests also exercise
 * behaviour from the element base, such as names, descriptions and measuring. The last test fixes
 * the byte layout of a record and the refusal of a newer version.
 */
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "core/MArchiveException.h"
#include "ridoreva/elements/MVector.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cmath>

namespace {

MSimpleLineSegment segment(double x1, double y1, double x2, double y2)
{
    return MSimpleLineSegment(x1, y1, x2, y2, CString());
}

TEST(MSimpleLineSegmentTest, Intersections)
{
    struct Row
    {
        const char* name;
        MSimpleLineSegment s1;
        MSimpleLineSegment s2;
        bool crosses;
        // Tells whether the output point is set, which differs from crossing: two endless lines
        // that meet outside the segments still write their meeting point. Parallel lines write
        // nothing.
        bool written;
        MPoint at;
    };
    const Row rows[] = {
        {"diagonals", segment(0, 0, 10, 10), segment(0, 10, 10, 0), true, true, {5, 5}},
        {"lines cross beyond the segments", segment(0, 0, 1, 1), segment(2, 0, 3, -1), false, true, {1, 1}},
        {"vertical and horizontal", segment(0, 0, 0, 10), segment(-5, 5, 5, 5), true, true, {0, 5}},
        {"vertical missed", segment(0, 0, 0, 10), segment(1, 5, 5, 5), false, true, {0, 5}},
        {"touching at an end", segment(0, 0, 10, 0), segment(10, -5, 10, 5), true, true, {10, 0}},
        {"two verticals", segment(0, 0, 0, 10), segment(1, 0, 1, 10), false, false, {}},
        {"parallel slopes", segment(0, 0, 10, 5), segment(0, 1, 10, 6), false, false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A value that no row expects, so an untouched output can be told from a written one.
        MPoint out(-77, -77);
        EXPECT_EQ(doIntersect(row.s1, row.s2, out), row.crosses);
        EXPECT_EQ(out, row.written ? row.at : MPoint(-77, -77));
        // A miss returns a default point, so only doIntersect tells a miss from a crossing at that
        // very point.
        EXPECT_EQ(getIntersection(row.s1, row.s2), row.crosses ? row.at : MPoint());
    }
    EXPECT_TRUE(areParallel(segment(0, 0, 10, 5), segment(3, 3, 23, 13)));
    EXPECT_FALSE(areParallel(segment(0, 0, 10, 5), segment(0, 0, 5, 10)));
    // A segment of no length has no direction and counts as parallel to the sloping one.
    EXPECT_TRUE(areParallel(segment(1, 1, 1, 1), segment(0, 0, 5, 10)));
}

TEST(MSimpleLineSegmentTest, LineGeometry)
{
    const MSimpleLineSegment flat = segment(0, 0, 10, 0);
    const MSimpleLineSegment upright = segment(0, 0, 0, 10);
    const MSimpleLineSegment diagonal = segment(0, 0, 10, 10);
    EXPECT_EQ(flat.getPointOnLineClosestTo(MPoint(3, 4)), MPoint(3, 0));
    EXPECT_EQ(upright.getPointOnLineClosestTo(MPoint(3, 4)), MPoint(0, 4));
    // The foot on y = x has both coordinates at (3 + 4) / 2 = 3.5. Reflection goes the same
    // distance past it, so (3, 4) becomes (4, 3).
    const MPoint foot = diagonal.getPointOnLineClosestTo(MPoint(3, 4));
    EXPECT_NEAR(foot.x, 3.5, 1e-12);
    EXPECT_NEAR(foot.y, 3.5, 1e-12);

    const MPoint below = flat.reflectPoint(MPoint(3, 4));
    EXPECT_NEAR(below.x, 3, 1e-12);
    EXPECT_NEAR(below.y, -4, 1e-12);
    const MPoint swapped = diagonal.reflectPoint(MPoint(3, 4));
    EXPECT_NEAR(swapped.x, 4, 1e-12);
    EXPECT_NEAR(swapped.y, 3, 1e-12);

    // Left is judged by looking from the first end to the second, so swapping the ends changes the
    // answer. A point on the line is not on the left.
    EXPECT_TRUE(flat.isOnLeftSide(MPoint(5, 1)));
    EXPECT_FALSE(segment(10, 0, 0, 0).isOnLeftSide(MPoint(5, 1)));
    EXPECT_FALSE(flat.isOnLeftSide(MPoint(5, 0)));
    EXPECT_TRUE(flat.containsThePoint(MPoint(5, 0)));
    // The point is on the endless line but past the end, and a segment of no length does not
    // contain even its own position.
    EXPECT_FALSE(flat.containsThePoint(MPoint(11, 0)));
    EXPECT_FALSE(segment(2, 2, 2, 2).containsThePoint(MPoint(2, 2)));
    EXPECT_DOUBLE_EQ(flat.getDistanceFromLineTo(MPoint(4, -3)), 3);

    MSimpleLineSegment longer = segment(0, 0, 3, 4);
    // The length is 5 and the extension is 5, so the end moves once more by (3, 4).
    longer.extendEnd2(5);
    EXPECT_EQ(longer, segment(0, 0, 6, 8));
    MSimpleLineSegment backwards = segment(0, 0, 3, 4);
    backwards.extendEnd1(5);
    EXPECT_EQ(backwards, segment(-3, -4, 3, 4));
    EXPECT_EQ(segment(1, 2, 3, 4), segment(3, 4, 1, 2));

    // The ends round to (1, 3) and (10, 20), and (1 + 10) * 100000 + (3 + 20) = 1100023. The sums
    // make the order of the ends irrelevant.
    EXPECT_EQ(segment(1.4, 2.6, 10, 20).getSignature(), 1100023u);
    EXPECT_EQ(segment(10, 20, 1.4, 2.6).getSignature(), 1100023u);
    // Far outside the int range the signature is still one defined number for equal segments.
    EXPECT_EQ(segment(1e9, 0, 2e9, 5).getSignature(), segment(2e9, 5, 1e9, 0).getSignature());
}

TEST(MSimpleLineSegmentTest, BoxSizeAndElementBase)
{
    MSimpleLineSegment s(MPoint(0, 0), MPoint(100, 50), "  Side 1\n");
    EXPECT_EQ(s.getName(), CString("Side 1"));
    // The second argument 1 ignores case, while 0 asks for an exact match.
    EXPECT_TRUE(s.isNamed("side 1", 1));
    EXPECT_FALSE(s.isNamed("side 1", 0));
    EXPECT_EQ(s.getSize(), CSize(101, 51));
    EXPECT_EQ(s.getOutputRect(CPoint(10, 20)), CRect(10, 70, 110, 20));
    // The element's default rule, which the segment replaces with its own.
    EXPECT_EQ(s.MRidorevaElement::getSignature(), 700050u);

    CPoint origin(5, 5);
    // Measuring with 1 leaves the origin alone. The same call with 0 moves it right by the width,
    // from 5 to 5 + 101 = 106.
    const MTextSize measured = s.PDOutput(nullptr, origin, 1);
    EXPECT_EQ(origin, CPoint(5, 5));
    EXPECT_EQ(measured, MTextSize(101, 51, 51));
    EXPECT_EQ(s.PDOutput(nullptr, origin, 0), measured);
    EXPECT_EQ(origin, CPoint(106, 5));

    // Drawing sizes truncate the differences; boxes truncate each coordinate.
    MSimpleLineSegment odd = segment(0.9, -0.9, 10.2, 5.7);
    // The differences are 9.3 and 6.6, so drawing gives 9 + 1 and 6 + 1. The box truncates to x
    // 0..10 and y 0..5 first, which gives 11 and 6.
    EXPECT_EQ(odd.PDOutputOrigin(nullptr, CPoint(100, 100), 1), CSize(10, 7));
    EXPECT_EQ(odd.getSize(), CSize(11, 6));

    MSimpleLineSegment moved(s);
    // The segment is shifted until its upper right corner is at the origin.
    moved.translateToQuadrant(3);
    EXPECT_EQ(moved, segment(-100, -50, 0, 0));

    s.appendVnDescription("first");
    s.appendVnDescription("");
    s.appendVnDescription("second");
    // The empty text still adds its separator, hence the two spaces.
    EXPECT_EQ(s.vnDescribe(0), CString("first  second"));
    s.m_style = MElementStyle(0x0000C8u, 15, 0);
    EXPECT_EQ(s.vnDescribe(0), CString());
    EXPECT_EQ(s.vnDescribe(1), CString("first  second"));

    MSimpleLineSegment wide = segment(0, 0, 10, 0);
    MSimpleLineSegment narrow = segment(0, 5, 3, 5);
    // The second element moves and the first stays. The exact shift would be 5 - 1.5 = 3.5, but
    // the narrow segment moves by a whole 3, and its y is unchanged.
    alignCenters(wide, narrow);
    EXPECT_EQ(narrow, segment(3, 5, 6, 5));
    positionSideBySide(wide, narrow, 20);
    // The gap counts from the right edge of the wide segment, 10 + 20 = 30; the stacked case below
    // starts 7 under y = 0.
    EXPECT_EQ(narrow.getOutputRect(CPoint(0, 0)).left, 30);
    positionTopAndBottom(wide, narrow, 7);
    EXPECT_EQ(narrow.getOutputRect(CPoint(0, 0)).top, -7);
}

TEST(MSimpleLineSegmentTest, TransformsActOnBothEnds)
{
    MSimpleLineSegment s = segment(0, 0, 100, 0);
    s.rotate(MPoint(0, 0), 90);
    EXPECT_NEAR(s.m_p2.x, 0, 1e-12);
    EXPECT_NEAR(s.m_p2.y, 100, 1e-12);
    s = segment(10, 10, 20, 30);
    // From here on the steps build on one another, so each expected value starts from the previous
    // one.
    s.reflectAcrossXAxis();
    EXPECT_EQ(s, segment(10, -10, 20, -30));
    s.scaleXAxis(2);
    EXPECT_EQ(s, segment(20, -10, 40, -30));
    s.scale(0.5);
    EXPECT_EQ(s, segment(10, -5, 20, -15));
    s.translate(MVector(1, 1));
    EXPECT_EQ(s, segment(11, -4, 21, -14));
    MSimpleLineSegment leaning = segment(0, 0, 0, 100);
    leaning.skewLeftRight(45);
    // The top moves sideways by 100 times the sine of 45 degrees, about 70.7, and not by the
    // tangent, which would give 100.
    EXPECT_NEAR(leaning.m_p2.x, 100 * std::sqrt(0.5), 1e-9);
}

TEST(MSimpleLineSegmentTest, RecordBytes)
{
    MSimpleLineSegment s(MPoint(0, 0), MPoint(100, 50), "AB");
    s.m_style = MElementStyle(0x102030u, 12, 3);
    s.setDescription("not stored");
    const QByteArray bytes = s.getSerializeBytes(false, 0);
    // The parts are 4 for the element version, 3 for the name, 20 for the style, 4 for the own
    // version and 2 * 20 for the points.
    ASSERT_EQ(bytes.size(), 71);
    // Element version, then the name with its one-byte length.
    EXPECT_EQ(bytes.left(7), QByteArray("\x01\x00\x00\x00\x02"
                                        "AB",
                                        7));
    // The own version sits after the style record.
    EXPECT_EQ(bytes.mid(27, 4), QByteArray("\x01\x00\x00\x00", 4));

    MSimpleLineSegment read;
    {
        QByteArray copy = bytes;
        CArchive ar(&copy, CArchive::load);
        read.Serialize(ar);
    }
    EXPECT_EQ(read, s);
    EXPECT_EQ(read.getName(), CString("AB"));
    EXPECT_EQ(read.m_style, s.m_style);
    EXPECT_EQ(read.getDescription(), CString());

    QByteArray newer = bytes;
    // Byte 27 follows 4 + 3 + 20 bytes and is the low byte of the own version.
    newer[27] = 2;
    CArchive ar(&newer, CArchive::load);
    EXPECT_THROW(read.Serialize(ar), MLoadingFutureVersionException);
}

} // namespace
