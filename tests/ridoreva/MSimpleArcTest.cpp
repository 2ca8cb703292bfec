/*
 * Exercises a circular arc element through construction, measuring, drawing, transforming,
 * comparing and storing. Arcs are built from a centre, a radius, two angles in degrees, a name and
 * a flag that picks the shorter way round, and the tests then read the fields directly. Drawing
 * goes to a recording sink and is checked as captured calls, while stored bytes go back through
 * readElementBack. The last test shows that an arc's name decides how its figure describes it.
 */
#include "ridoreva/elements/MSimpleArc.h"

#include "ridoreva/elements/MShape.h"

#include "core/CRect.h"
#include "core/CSize.h"
#include "core/MArchiveException.h"
#include "output/PaintTestSupport.h"
#include "output/VnPainter.h"
#include "ridoreva/elements/MSimpleLineSegment.h"

#include "ridoreva/ElementTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(SimpleArc, AnglesAreNormalised)
{
    struct Row
    {
        const char* name;
        double start;
        double end;
        int minorArc;
        double wantStart;
        double wantEnd;
    };
    // The start may go negative so that the end never falls below it: 350 to 10 becomes -10 to 10.
    // With the flag set, 10 to 350 sweeps 340 degrees, more than 180, so the other 20 are taken;
    // exactly 180 stays.
    const Row rows[] = {
        {"through zero", 350, 10, 0, -10, 10},
        {"long way", 10, 350, 0, 10, 350},
        {"long way made minor", 10, 350, 1, -10, 10},
        {"half circle stays", 0, 180, 1, 0, 180},
        {"equal angles sweep nothing", 45, 45, 0, 45, 45},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MSimpleArc arc(MPoint(0, 0), 100, row.start, row.end, "A", row.minorArc);
        EXPECT_DOUBLE_EQ(arc.m_startAngle, row.wantStart);
        EXPECT_DOUBLE_EQ(arc.m_endAngle, row.wantEnd);
    }
}

TEST(SimpleArc, QuarterArcMeasuresAndDraws)
{
    MSimpleArc arc(MPoint(0, 0), 100, 0, 90, "A", 0);
    MPoint start;
    MPoint end;
    arc.getArcEndPoints(start, end);
    EXPECT_EQ(start, MPoint(100, 0));
    EXPECT_EQ(end, MPoint(0, 100));
    EXPECT_NEAR(arc.getLength(), 157.0796, 1e-4);
    EXPECT_NEAR(arc.getArea(), 7853.98, 1e-2);
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    ASSERT_TRUE(arc.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0));
    EXPECT_EQ(CRect(minX, maxY, maxX, minY), CRect(0, 100, 100, 0));
    // Unsigned wrap-around: the expected value is -1630 modulo 2^32.
    EXPECT_EQ(arc.getSignature(), 4294965666u);

    RecordingSink sink;
    VnPainter painter(&sink, 1000, 1000);
    arc.PDOutputOrigin(&painter, CPoint(0, 0), 0);
    ASSERT_EQ(sink.calls.size(), 1);
    EXPECT_EQ(sink.calls[0].a, 0);
    // The recorded angles are in sixteenths of a degree, so 90 × 16 = 1440.
    EXPECT_EQ(sink.calls[0].b, 1440);
    EXPECT_EQ(sink.calls[0].transform.m22(), -1) << "drawn in the flipped frame";

    // Half a degree at radius 100 rises only about 0.87, yet the size is one unit each way.
    const MSimpleArc tiny(MPoint(0, 0), 100, 0, 0.5, "", 0);
    EXPECT_EQ(tiny.getSize(), CSize(1, 1));

    MSimpleArc swapped = arc;
    swapped.swapStartAndEnd();
    // The old start, 0, becomes 360 to stay above the new start, so the swapped arc covers the
    // other 270 degrees.
    EXPECT_DOUBLE_EQ(swapped.m_startAngle, 90);
    EXPECT_DOUBLE_EQ(swapped.m_endAngle, 360);
}

TEST(SimpleArc, TransformsKeepTheSenseOfTravel)
{
    MSimpleArc turned(MPoint(0, 0), 100, 0, 90, "A", 0);
    turned.rotate(MPoint(0, 0), 45);
    EXPECT_NEAR(turned.m_startAngle, 45, 1e-9);
    EXPECT_NEAR(turned.m_endAngle, 135, 1e-9);

    MSimpleArc mirrored(MPoint(0, 0), 100, 0, 90, "A", 0);
    mirrored.reflectAcross(MSimpleLineSegment(0, 0, 100, 0, ""));
    // Mirroring in the x axis sends 0 and 90 to 0 and -90; the two trade places so that start
    // stays below end.
    EXPECT_NEAR(mirrored.m_startAngle, -90, 1e-9);
    EXPECT_NEAR(mirrored.m_endAngle, 0, 1e-9);

    // A small mark stays small under the camera: start and end keep their order.
    MSimpleArc mark(MPoint(0, 0), 100, 10, 30, "A", 0);
    mark.apply3DTransform(0, 10, 10);
    // With the ends exchanged the sweep would be near 340 degrees instead of near 20.
    EXPECT_LT(mark.m_endAngle - mark.m_startAngle, 90);

    MSimpleArc scaled(MPoint(10, 0), 100, 0, 90, "A", 0);
    scaled.scale(2);
    EXPECT_EQ(scaled.m_center, MPoint(20, 0));
    EXPECT_DOUBLE_EQ(scaled.m_radius, 200);
}

TEST(SimpleArc, EqualityComparesRadiusAndTheRecordRoundTrips)
{
    const MSimpleArc a(MPoint(0, 0), 100, 0, 90, "A", 0);
    EXPECT_TRUE(a == MSimpleArc(MPoint(0, 0), 100, 0, 90, "B", 0));
    EXPECT_FALSE(a == MSimpleArc(MPoint(0, 0), 50, 0, 90, "A", 0));
    EXPECT_FALSE(a == MSimpleArc(MPoint(0, 0), 100, 0, 91, "A", 0));

    MSimpleArc stored(MPoint(3, 4), 25, -30, 60, "S", 0);
    const QByteArray bytes = stored.getSerializeBytes(false, 0);
    const QByteArray element = MSimpleArc("S").getSerializeBytes(false, 0);
    EXPECT_EQ(bytes.size(), element.size()) << "same element part, same own part";
    const MSimpleArc read = readElementBack<MSimpleArc>(bytes);
    EXPECT_TRUE(read == stored);
    QByteArray newer = bytes;
    // The arc's own part fills the last 48 bytes and begins with its version, which is what this
    // changes.
    newer[bytes.size() - (4 + 8 + 8 + 8 + 20)] = 2;
    EXPECT_THROW(readElementBack<MSimpleArc>(newer), MLoadingFutureVersionException);

    // Angles read unnormalised from a damaged record still give a box in bounded time.
    MSimpleArc damaged = stored;
    damaged.m_endAngle = 1e300;
    // One more than the diameter of the whole circle of radius 25.
    EXPECT_EQ(damaged.getSize(), CSize(51, 51));
}

} // namespace

namespace {

TEST(SimpleArc, AnArcNamedAsAMarkIsDescribedAsOne)
{
    MShape figure;
    figure.addElement(new MSimpleArc(MPoint(0, 0), 100, 0, 40, "Angle 13 Arc", 0));
    EXPECT_EQ(figure.vnDescribe(0), CString("1 angle arc mark"));
    figure.addElement(new MSimpleArc(MPoint(0, 0), 120, 0, 40, "Figure Angle 2 Arc 1", 0));
    EXPECT_EQ(figure.vnDescribe(0), CString("1 arc mark on angle 2; 1 angle arc mark"));
}

} // namespace
