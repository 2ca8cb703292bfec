/*
 * Checks the dot element: its box against the disc drawn, its signature and equality, its making
 * from an ordered pair, and its record. Box and drawing start from the same truncated centre but
 * differ by one unit in width, which the expected numbers spell out.
 */
#include "ridoreva/elements/MPointElement.h"

#include "core/CSize.h"
#include "core/MArchiveException.h"
#include "math/engine/MExpression.h"
#include "math/objects/MOrderedPair.h"
#include "output/PaintTestSupport.h"
#include "output/VnPainter.h"

#include "ridoreva/ElementTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(PointElement, BoxSizeAndDrawingAgree)
{
    MPointElement dot(100.7, -50.2, "P");
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    ASSERT_TRUE(dot.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0));
    // The centre is cut to (100, -50) and the thickness of 72 gives 35 each way: 65 to 135. Both
    // ends count, so the size is 135 - 65 + 1 = 71.
    EXPECT_EQ(minX, 65);
    EXPECT_EQ(maxX, 135);
    EXPECT_EQ(minY, -85);
    EXPECT_EQ(maxY, -15);
    EXPECT_EQ(dot.getSize(), CSize(71, 71));

    RecordingSink sink;
    VnPainter painter(&sink, 1000, 1000);
    // With 1 as the last argument the call returns the size and draws nothing; with 0 it draws.
    EXPECT_EQ(dot.PDOutputOrigin(&painter, CPoint(10, 0), 1), CSize(71, 71));
    EXPECT_TRUE(sink.calls.isEmpty());
    dot.PDOutputOrigin(&painter, CPoint(10, 0), 0);
    ASSERT_EQ(sink.calls.size(), 1);
    EXPECT_EQ(sink.calls[0].rect, QRectF(110 - 36, -50 - 36, 72, 72)) << "the disc spans the full thickness";
    EXPECT_EQ(sink.calls[0].pen.style(), Qt::NoPen);

    MPointElement bare(0, 0, "Z");
    bare.m_style.setThickness(0);
    // Even without thickness the box covers the one position of the centre.
    EXPECT_EQ(bare.getSize(), CSize(1, 1));
}

TEST(PointElement, SignatureEqualityAndPairs)
{
    // The x part is 10 * 190000 = 1900000 and the y part takes 12 off.
    EXPECT_EQ(MPointElement(10.4, -3.6, "").getSignature(), 1899988u);
    // 64-bit arithmetic, low 32 bits: a far dot gives a number, not an overflow.
    EXPECT_EQ(MPointElement(30000, 0, "").getSignature(), unsigned(30000ull * 190000ull & 0xFFFFFFFFull));
    MPointElement a(1, 1, "A");
    MPointElement b(1 + 1e-14, 1, "B");
    b.m_style.setColor(0xFF, 255);
    // Equality looks at the position, within a small tolerance; the differing names and colours
    // play no part.
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == MPointElement(1.1, 1, "A"));

    const MPointElement fromPair(MOrderedPair(MExpression(3), MExpression(-2.5)), "Q");
    EXPECT_EQ(MPoint(fromPair), MPoint(3, -2.5));
    const MPointElement undefined(MOrderedPair(MExpression("x"), MExpression(1)), "Q");
    // An x without a numeric value sends the whole point to the origin, although y is 1.
    EXPECT_EQ(MPoint(undefined), MPoint(0, 0));
    EXPECT_EQ(undefined.m_style.getThickness(), 72);
}

TEST(PointElement, RecordIsElementPartVersionThenPoint)
{
    MPointElement dot(5, 6, "D");
    dot.m_style.setThickness(40);
    const QByteArray bytes = dot.getSerializeBytes(false, 0);
    const MPointElement read = readElementBack<MPointElement>(bytes);
    // Position comes from the point record at the end, name and thickness from the element part at
    // the front.
    EXPECT_EQ(read.m_point, MPoint(5, 6));
    EXPECT_EQ(read.getName(), CString("D"));
    EXPECT_EQ(read.m_style.getThickness(), 40);
    // The point record (version 1, two doubles) closes the record; the own version word stands before it.
    const int versionAt = bytes.size() - 20 - 4;
    EXPECT_EQ(bytes[versionAt], 1);
    QByteArray newer = bytes;
    newer[versionAt] = 2;
    EXPECT_THROW(readElementBack<MPointElement>(newer), MLoadingFutureVersionException);
}

} // namespace
