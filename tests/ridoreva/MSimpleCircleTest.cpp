/*
 * Checks a circle element held as a centre and a radius: its whole-number boxes, tangent points,
 * equality, signature, transforms, painter output and stored record. Boxes go through inkedBox,
 * painting goes into a RecordingSink whose calls are then inspected, and records are read back
 * with readElementBack. In the last test one circle passes through several transforms in turn, so
 * those steps depend on their order.
 */
#include "ridoreva/elements/MSimpleCircle.h"

#include "core/CRect.h"
#include "core/CSize.h"
#include "core/MArchiveException.h"
#include "output/PaintTestSupport.h"
#include "output/VnPainter.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleLineSegment.h"

#include "ridoreva/ElementTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The larger y becomes the top of the rectangle, since y grows upwards here. A false return from
// getOutputExtents fails the test, yet a box is still returned.
CRect inkedBox(const MSimpleCircle& circle, int inked)
{
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    EXPECT_TRUE(circle.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, inked));
    return CRect(minX, maxY, maxX, minY);
}

TEST(SimpleCircle, BoxesTruncateAndCoverTheStroke)
{
    MSimpleCircle circle(1000, 2000, 500, "c");
    EXPECT_EQ(inkedBox(circle, 0), CRect(500, 2500, 1500, 1500));
    circle.m_style.setThickness(15);
    EXPECT_EQ(inkedBox(circle, 1), CRect(493, 2507, 1507, 1493));
    // Truncation goes toward zero: x runs from 0.1 to 1.1 and gives 0 and 1, y runs from -1.1 to
    // -0.1 and gives -1 and 0.
    EXPECT_EQ(inkedBox(MSimpleCircle(0.6, -0.6, 0.5, ""), 0), CRect(0, 0, 1, -1));
    EXPECT_EQ(MSimpleCircle(7, 7, 0, "").getSize(), CSize(1, 1));
}

TEST(SimpleCircle, TangencyEqualityAndSignature)
{
    const MSimpleCircle circle(0, 0, 5, "c");
    MPoint touch(9, 9);
    ASSERT_TRUE(circle.getPointOfTangency(MPoint(10, 0), touch, 0));
    // With radius 5 and distance 10, x is 25 / 10 = 2.5 and y is the root of 25 - 6.25.
    EXPECT_EQ(touch, MPoint(2.5, 4.330127018922193));
    ASSERT_TRUE(circle.getPointOfTangency(MPoint(10, 0), touch, 1));
    EXPECT_EQ(touch, MPoint(2.5, -4.330127018922193));
    touch = MPoint(9, 9);
    // A point on the circle or inside it has no usable tangent, and touch must keep its old value.
    EXPECT_FALSE(circle.getPointOfTangency(MPoint(5, 0), touch, 0));
    EXPECT_FALSE(circle.getPointOfTangency(MPoint(3, 0), touch, 0));
    EXPECT_EQ(touch, MPoint(9, 9));

    EXPECT_FALSE(MSimpleCircle(0, 0, 100, "") == MSimpleCircle(0, 0, 100.0000000001, ""));
    EXPECT_TRUE(MSimpleCircle(0, 0, 100, "") == MSimpleCircle(1e-14, 0, 100, "x"));
    EXPECT_EQ(MSimpleCircle(1.4, 2.6, 9.5, "").getSignature(), 1712752u);
    // 64-bit arithmetic: a far centre still gives its low 32 bits.
    EXPECT_EQ(MSimpleCircle(3000, 0, 0, "").getSignature(), unsigned(3000ull * 1710003ull & 0xFFFFFFFFull));
    EXPECT_DOUBLE_EQ(circle.getCircumference(), 31.41592653589793);
    EXPECT_DOUBLE_EQ(circle.getArea(), 78.53981633974483);
}

TEST(SimpleCircle, TransformsDrawingAndRecord)
{
    MSimpleCircle circle(10, 0, 3, "c");
    circle.apply3DTransform(0, 0, 0);
    EXPECT_EQ(circle.m_center, MPoint(10, 0));
    circle.scale(2);
    EXPECT_EQ(circle.m_center, MPoint(20, 0));
    EXPECT_EQ(circle.m_radius, 6);
    circle.rotate(MPoint(0, 0), 90);
    EXPECT_EQ(circle.m_center, MPoint(0, 20));
    EXPECT_EQ(circle.m_radius, 6);

    RecordingSink sink;
    VnPainter painter(&sink, 1000, 1000);
    MSimpleCircle thick(0, 0, 10, "t");
    thick.m_style.setThickness(40);
    thick.PDOutputOrigin(&painter, CPoint(100, 100), 0);
    ASSERT_EQ(sink.calls.size(), 1);
    EXPECT_EQ(sink.calls[0].name, QString("drawEllipse"));
    EXPECT_EQ(sink.calls[0].rect.width(), 2.0 * (sink.calls[0].pen.width() / 2))
        << "never smaller than the pen";
    EXPECT_GE(sink.calls[0].rect.width(), 20);
    EXPECT_EQ(sink.calls[0].brush.style(), Qt::NoBrush);

    MSimpleCircle stored(MPoint(3, 4), 25, "S");
    const QByteArray bytes = stored.getSerializeBytes(false, 0);
    // Both names have one character, so the parts before the own version cancel out. That leaves
    // version 4, radius 8 and centre 20 bytes against version 4 and two 20-byte points.
    EXPECT_EQ(bytes.size() - MSimpleLineSegment("S").getSerializeBytes(false, 0).size(),
              4 + 8 + 20 - (4 + 40));
    const MSimpleCircle read = readElementBack<MSimpleCircle>(bytes);
    EXPECT_TRUE(read == stored);
    QByteArray newer = bytes;
    // This is the low byte of the circle's own version, the first field after the shared element
    // part.
    newer[bytes.size() - (4 + 8 + 20)] = 2;
    EXPECT_THROW(readElementBack<MSimpleCircle>(newer), MLoadingFutureVersionException);

    MShape shape;
    shape.addElement(stored);
    EXPECT_TRUE(shape.hasElement(MSimpleCircle(MPoint(3, 4), 25, "")));
    EXPECT_TRUE(shape.changesWithLineThicknessPreference());
}

} // namespace
