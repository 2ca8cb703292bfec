/*
 * Exercises the polyline figure, a group shape whose child 0 is the simple polyline that stores
 * the points. Point calls on the group are forwarded to that child, while arrowheads and dots are
 * appended as further children. The tests go from forwarding, through decorations, to copying and
 * archiving, where the group must come back with exactly one inner line.
 */
#include "ridoreva/elements/MPolyLine.h"
#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "ridoreva/ElementTestSupport.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolyLine.h"
#include "ridoreva/elements/MSimplePolygon.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace {

TEST(PolyLineFigure, NamesAndForwarding)
{
    MPolyLine f("curve");
    EXPECT_EQ(f.getName(), CString("curve Group"));
    ASSERT_TRUE(f.isValid());
    EXPECT_EQ(f.simplePolyLine()->getName(), CString("curve"));
    f.addPoint(0, 0);
    f.addPoint(MPoint(30, 40));
    // This heap point is not deleted here, unlike the one given to the bare figure below, which
    // stays with the caller.
    f.addPoint(new MPoint(30, 100));
    EXPECT_EQ(f.count(), 3);
    // The segments measure 50 (a 30-40-50 triangle) and 60, giving 110.
    EXPECT_DOUBLE_EQ(f.getLength(), 110);
    EXPECT_TRUE(f.setPoint(2, 30, 140));
    EXPECT_FALSE(f.setPoint(3, MPoint(1, 1)));
    MPoint p;
    EXPECT_TRUE(f.getLastPoint(p));
    EXPECT_EQ(p, MPoint(30, 140));
    EXPECT_EQ(f.getPoint(5), MPoint(0, 0));
    EXPECT_TRUE(f.removePoint(0));
    EXPECT_TRUE(f.getFirstPoint(p));
    EXPECT_EQ(p, MPoint(30, 40));
    f.removeAll();
    EXPECT_EQ(f.count(), 0);
    // The figure's own count() gives points, so the base version is needed to count children. The
    // emptied inner line stays in place.
    EXPECT_EQ(f.MShape::count(), 1);

    const MPolyLine listed(QList<MPoint>{MPoint(1, 2), MPoint(3, 4)}, "L");
    EXPECT_EQ(listed.count(), 2);
    MSimplePolyLine line("line");
    line.addPoint(MPoint(5, 5));
    const MPolyLine wrapped(line);
    EXPECT_EQ(wrapped.getName(), CString("line Group"));
    EXPECT_EQ(wrapped.count(), 1);

    // Without a polyline as child 0 everything answers nothing.
    MPolyLine bare("B");
    // Removing a child hands it back to the caller, who must delete it.
    delete bare.removeElement(0);
    bare.addElement(new MSimpleLineSegment(0, 0, 1, 1, "S"));
    EXPECT_FALSE(bare.isValid());
    bare.addPoint(1, 1);
    auto* kept = new MPoint(2, 2);
    bare.addPoint(kept);
    delete kept;
    EXPECT_EQ(bare.count(), 0);
    EXPECT_FALSE(bare.setPoint(0, 1, 1));
    EXPECT_FALSE(bare.getFirstPoint(p));
    EXPECT_FALSE(bare.removePoint(0));
    EXPECT_EQ(bare.getLength(), 0);
    EXPECT_EQ(bare.addOutwardArrowAtEnd(1), nullptr);
    // The 7 is a marker: an invalid figure must leave the output argument untouched.
    int first = 7;
    bare.getSignature(first);
    EXPECT_EQ(first, 7);
}

TEST(PolyLineFigure, ArrowheadsCoverTheEnds)
{
    MPolyLine f("F");
    f.addPoint(0, 0);
    // A single point gives no direction for an arrow.
    EXPECT_EQ(f.addOutwardArrowAtStart(1), nullptr);
    f.addPoint(100, 0);
    MSimplePolygon* end = f.addOutwardArrowAtEnd(1);
    ASSERT_NE(end, nullptr);
    ASSERT_FALSE(end->m_points.empty());
    // The tip comes first, 1.75 line thicknesses (10) beyond the end.
    EXPECT_EQ(end->m_points[0], MPoint(117.5, 0));
    for (const MPoint& q : end->m_points)
        EXPECT_LE(q.x, 117.5 + 1e-9);
    MSimplePolygon* start = f.addOutwardArrowAtStart(1);
    EXPECT_EQ(start->m_points[0], MPoint(-17.5, 0));
    EXPECT_EQ(f.MShape::count(), 3);
    // The line and two arrowheads occupy children 0 to 2, so this call adds 3 and 4 and returns
    // the later one.
    MSimplePolygon* both = f.addOutwardArrowAtBothEnds(1);
    EXPECT_EQ(both, f.getElement(4));
}

TEST(PolyLineFigure, DotsAndSignatures)
{
    MPolyLine f("F");
    f.addPoint(1, 2);
    f.addPoint(3, -1);
    f.drawDotsAtPoint(50, 0x0000FF);
    const QList<MPointElement*> dots = f.findElementsByType<MPointElement>();
    ASSERT_EQ(dots.size(), 2);
    EXPECT_EQ(dots[1]->m_point, MPoint(3, -1));
    EXPECT_EQ(dots[0]->m_style.getThickness(), 50);
    EXPECT_EQ(dots[0]->m_style.getColorRef(), 0x0000FFu);
    int first = 100;
    int second = 100;
    int third = 100;
    f.getSignature(first, second, third);
    EXPECT_EQ(first, 9);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(third, -1);
    first = second = 100;
    f.getSignature(first, second);
    EXPECT_EQ(second, 2);
    f.getSignature(first);
    EXPECT_EQ(first, 9);
}

TEST(PolyLineFigure, CopiesAndRecordsKeepOneInnerLine)
{
    MPolyLine f("F");
    f.addPoint(0, 0);
    f.addPoint(100, 50);
    f.addOutwardArrowAtBothEnds(1);
    // One line plus two arrowheads makes 3. A copy that kept a freshly built inner line beside the
    // copied one would have 4.
    MPolyLine copy(f);
    ASSERT_TRUE(copy.isValid());
    EXPECT_NE(copy.simplePolyLine(), f.simplePolyLine());
    EXPECT_EQ(copy.MShape::count(), 3);

    const QByteArray bytes = f.getSerializeBytes(false, 0);
    const MPolyLine read = readElementBack<MPolyLine>(bytes);
    EXPECT_EQ(read.MShape::count(), 3);
    EXPECT_EQ(read.findElementsByType<MSimplePolyLine>().size(), 1);
    EXPECT_EQ(read.simplePolyLine(), read.getElement(0));
    EXPECT_EQ(read.count(), 2);
    EXPECT_EQ(read.getName(), CString("F Group"));

    // The holder's copy must preserve the child's dynamic type, not reduce it to a plain shape.
    MShape holder("H");
    holder.addElement(f);
    const MShape holderCopy(holder);
    EXPECT_NE(dynamic_cast<const MPolyLine*>(holderCopy.getElement(0)), nullptr);

    // Setting the fourth byte from the end to 2 makes the record claim a version the reader does
    // not know.
    QByteArray newer = bytes;
    newer[newer.size() - 4] = 2;
    EXPECT_THROW(readElementBack<MPolyLine>(newer), MLoadingFutureVersionException);
}

} // namespace
