/*
 * Checks prisms and pyramids built from rectangle dimensions instead of a ready polygon. The
 * constructors are tested through the flat base they produce, and the marks through the drawn base
 * face, where brackets hang on the face and ticks on its sides. The record test relies on each
 * class writing its own version followed by the complete record of its parent class. Empty solids
 * are included because the marking calls must cope with a missing base.
 */
#include "ridoreva/solids/MRectangularPrism.h"
#include "ridoreva/solids/MRectangularPyramid.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"

#include "ridoreva/ElementTestSupport.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cmath>
#include <memory>

TEST(RectangularSolids, BoxOnACentredRectangle)
{
    // The first dimension runs along y and the second along x: 100 and 200 give corners at y = ±50
    // and x = ±100. The third is the height.
    MRectangularPrism box(100, 200, 50, 0, 40, 0, "Box", 0);
    const MPolygon& flat = box.getFlatBase();
    ASSERT_EQ(flat.getVertexCount(), 4);
    EXPECT_EQ(flat.getName(), CString("Box Intial Base"));
    EXPECT_EQ(flat.getPoint(1), MPoint(-100, -50));
    EXPECT_EQ(flat.getPoint(2), MPoint(-100, 50));
    EXPECT_EQ(flat.getPoint(3), MPoint(100, 50));
    EXPECT_EQ(flat.getPoint(4), MPoint(100, -50));
    EXPECT_DOUBLE_EQ(box.getVolume(), 100.0 * 200 * 50);
    EXPECT_DOUBLE_EQ(box.getHeight(), 50);
    EXPECT_DOUBLE_EQ(box.getTiltX(), 40);
    // The base, the top and four edges.
    ASSERT_EQ(box.count(), 6);
    EXPECT_EQ(box.getElement(0)->getName(), CString("Box Base"));
    EXPECT_EQ(box.getElement(1)->getName(), CString("Box Top"));
    EXPECT_EQ(box.getEdge(4)->getBasicShape()->getName(), CString("Box Edge 4"));

    vnSrand(3);
    for (int round = 0; round < 40; ++round) {
        // With 1 as last argument the tilts passed in, 12 and -30, are ignored: tiltX is drawn
        // from 30 to 80 and tiltY becomes 0.
        MRectangularPrism random(100, 200, 50, 0, 12, -30, "R", 1);
        EXPECT_GE(random.getTiltX(), 30);
        EXPECT_LE(random.getTiltX(), 80);
        EXPECT_EQ(random.getTiltY(), 0);

        // This short form fixes the tilt at 50 and leaves only the turn to chance, so it is
        // repeated inside the loop.
        MRectangularPrism fixed("F", 100, 300, 80);
        EXPECT_EQ(fixed.getTiltX(), 50);
        EXPECT_EQ(fixed.getTiltY(), 0);
        // Side 2 of the flat base runs along the turn.
        const MPoint p2 = fixed.getFlatBase().getPoint(2);
        const MPoint p3 = fixed.getFlatBase().getPoint(3);
        const double turn = MVector(p2, p3).getAngle();
        // Before turning, points 2 and 3 lie on a horizontal line, so the angle between them is
        // the turn itself. It must fall in 10 to 20 or 70 to 80; the small margin absorbs
        // rounding, since the angle is recovered from rotated corners.
        EXPECT_TRUE((turn >= 10 - 1e-9 && turn <= 20 + 1e-9) || (turn >= 70 - 1e-9 && turn <= 80 + 1e-9))
            << turn;
    }

    MRectangularPyramid pyramid(120, 80, 100, -30, 60, "RP");
    EXPECT_EQ(pyramid.getFlatBase().getName(), CString("RP Intial Base"));
    EXPECT_NEAR(pyramid.getFlatBase().getArea(), 120.0 * 80, 1e-9);
    EXPECT_NEAR(pyramid.getVolume(), 120.0 * 80 * 100 / 3, 1e-9);
    EXPECT_EQ(pyramid.getBaseFace()->getName(), CString("RP Base"));
    EXPECT_EQ(pyramid.getEdge(1)->getBasicShape()->getName(), CString("RP Edge 1"));
}

TEST(RectangularSolids, BracketsAndTicksLieOnTheDrawnBase)
{
    MRectangularPrism box(100, 200, 50, 25, 40, 0, "Box", 0);
    // The call returns the last bracket it made, the one at corner 4. The brackets become children
    // of the base face, which grows from 4 to 8 elements, and not of the box.
    MShape* last = box.addRightAngleBracketsToBase(0.75, 255);
    ASSERT_NE(last, nullptr);
    MPolygon* face = box.getBaseFace();
    EXPECT_EQ(last->getName(), CString("Box Base Angle 4 Right Angle Bracket"));
    EXPECT_EQ(face->count(), 4 + 4);

    // The first count goes to sides 1 and 3, the second to sides 2 and 4.
    box.tickOppositeSidesOfBase(1, 2, 1.0, 255);
    struct Row
    {
        int side;
        int ticks;
        int along;
    };
    // Each row holds a side, its number of ticks and the neighbouring side those ticks should be
    // parallel to.
    for (const Row& row : {Row{1, 1, 2}, Row{3, 1, 2}, Row{2, 2, 1}, Row{4, 2, 1}}) {
        SCOPED_TRACE(row.side);
        MLineSegment* side = face->getSide(row.side);
        // Element 0 of a side is the line itself, so ticks start at index 1.
        ASSERT_EQ(side->count(), 1 + row.ticks);
        const auto* tick = dynamic_cast<MSimpleLineSegment*>(side->getElement(1));
        ASSERT_NE(tick, nullptr);
        EXPECT_EQ(tick->m_style.getColorRef(), 255u);
        // Each tick runs along the neighbouring drawn side.
        const MVector tickDirection(tick->m_p1, tick->m_p2);
        const MVector neighbour = face->getSide(row.along)->asUnitVector();
        // The cross product of two unit vectors is the sine of the angle between them, so it is 0
        // for parallel lines whichever way they point. A right angle to the side would be the
        // wrong test here, because a turned and tilted rectangle is not drawn with right angles.
        EXPECT_NEAR(std::fabs(tickDirection.asUnitVector().x * neighbour.y -
                              tickDirection.asUnitVector().y * neighbour.x),
                    0, 1e-9);
    }

    MRectangularPyramid pyramid(120, 80, 100, -30, 60, "RP");
    EXPECT_NE(pyramid.addRightAngleBracketsToBase(0.75, 255), nullptr);
    pyramid.tickOppositeSidesOfBase(1, 1, 1.0, 255);
    EXPECT_EQ(pyramid.getBaseFace()->getSide(2)->count(), 2);

    // Without a four-cornered base there is nothing to mark.
    MRectangularPrism empty("E");
    EXPECT_EQ(empty.addRightAngleBracketsToBase(0.75, 255), nullptr);
    empty.tickOppositeSidesOfBase(1, 2, 1, 255);
    EXPECT_EQ(empty.count(), 0);
    MRectangularPyramid emptyPyramid("E");
    EXPECT_EQ(emptyPyramid.addRightAngleBracketsToBase(0.75, 255), nullptr);
}

TEST(RectangularSolids, RecordsLeadWithTheirOwnVersion)
{
    MRectangularPrism box(100, 200, 50, 10, 40, 0, "Box", 0);
    const QByteArray bytes = box.getSerializeBytes(false, 0);
    // Copying the box into a plain MPrism drops the derived part, so this yields the parent record
    // alone. The box's record must be that plus four bytes of version in front.
    QByteArray prismPart = MPrism(box).getSerializeBytes(false, 0);
    ASSERT_EQ(bytes.size(), prismPart.size() + 4);
    // The explicit length is needed because the bytes contain zeros, and without it the array
    // would end at the first one.
    EXPECT_EQ(bytes.left(4), QByteArray("\x01\x00\x00\x00", 4));
    EXPECT_EQ(bytes.mid(4), prismPart);
    const MRectangularPrism read = readElementBack<MRectangularPrism>(bytes);
    EXPECT_EQ(read.count(), 6);
    EXPECT_DOUBLE_EQ(read.getVolume(), box.getVolume());
    QByteArray newer = bytes;
    // The version leads the record with its low byte first, so changing byte 0 from 1 to 2 is
    // enough to announce a later version.
    newer[0] = 2;
    EXPECT_THROW(readElementBack<MRectangularPrism>(newer), MLoadingFutureVersionException);

    MRectangularPyramid pyramid(120, 80, 100, -30, 60, "RP");
    const QByteArray pyramidBytes = pyramid.getSerializeBytes(false, 0);
    EXPECT_EQ(pyramidBytes.mid(4), MPyramid(pyramid).getSerializeBytes(false, 0));
    QByteArray newerPyramid = pyramidBytes;
    newerPyramid[0] = 2;
    EXPECT_THROW(readElementBack<MRectangularPyramid>(newerPyramid), MLoadingFutureVersionException);

    struct Row
    {
        const char* name;
        const char* family;
    };
    for (const Row& row : {Row{"MRectangularPrism", "MPrism"}, Row{"MRectangularPyramid", "MPyramid"}}) {
        SCOPED_TRACE(row.name);
        const CRuntimeClass* record = globalObjectMapLookup(row.name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetBaseClassName(), CString(row.family));
    }

    MShape holder("H");
    holder.addElement(new MRectangularPrism(box));
    holder.addElement(new MRectangularPyramid(pyramid));
    const MShape copy(holder);
    // The runtime class is compared exactly: a copy that had been cut down to MPrism or MPyramid
    // would fail here.
    EXPECT_EQ(copy.getElement(0)->GetRuntimeClass(), VN_RUNTIME_CLASS(MRectangularPrism));
    EXPECT_EQ(copy.getElement(1)->GetRuntimeClass(), VN_RUNTIME_CLASS(MRectangularPyramid));
    EXPECT_EQ(copy.getElement(0)->getSerializeBytes(false, 0), bytes);
    EXPECT_EQ(copy.getElement(1)->getSerializeBytes(false, 0), pyramidBytes);
}
