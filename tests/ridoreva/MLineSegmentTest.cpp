/*
 * Exercises a line segment figure that is really a group: child 0 is the plain segment, and dots
 * and arrowheads follow it as further children. End points and length come through that child, so
 * a figure without one must still give defined answers. The checks compare getBasicShape() with
 * getElement(0) after building, copying and reading back, since the two must stay the same object.
 * Later tests add marks, lengthen the figure and write it to bytes, where child order and the
 * version word matter.
 */
#include "ridoreva/elements/MLineSegment.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "ridoreva/elements/MElementStyle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"

#include "ridoreva/ElementTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(LineSegment, NamesChildAndIndependentCopies)
{
    // The child takes the name unchanged while the group appends "Group": "AB" gives "AB Group",
    // and an empty name gives "Group" with no leading space.
    const MLineSegment ab(MPoint(0, 0), MPoint(100, 0), "AB");
    EXPECT_EQ(ab.getName(), CString("AB Group"));
    ASSERT_EQ(ab.count(), 1);
    EXPECT_EQ(ab.getBasicShape(), ab.getElement(0));
    EXPECT_EQ(ab.getBasicShape()->getName(), CString("AB"));
    const MLineSegment unnamed(0, 0, 1, 1, "");
    EXPECT_EQ(unnamed.getName(), CString("Group"));
    EXPECT_EQ(unnamed.getBasicShape()->getName(), CString(""));

    MLineSegment copy(ab);
    EXPECT_EQ(copy.getName(), CString("AB Group"));
    // A copy has to refer to its own child. With the source's pointer, moving point 2 to 300 here
    // would drag ab's end away from 100 as well.
    ASSERT_NE(copy.getBasicShape(), ab.getBasicShape());
    copy.setPoint2(MPoint(300, 0));
    EXPECT_EQ(ab.getPoint2(), MPoint(100, 0));

    // Copied as part of a shape, the figure keeps its class and finds its own segment.
    MShape holder;
    holder.addElement(ab);
    MShape holderCopy(holder);
    auto* inner = dynamic_cast<MLineSegment*>(holderCopy.getElement(0));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getBasicShape(), inner->getElement(0));

    // Built from a name alone, the figure has no segment: its length is 0, not even the origin
    // lies on it, and calls that need an end return null.
    const MLineSegment empty("E");
    EXPECT_EQ(empty.getLength(), 0);
    EXPECT_FALSE(empty.containsThePoint(MPoint(0, 0)));
    MLineSegment blank("E");
    EXPECT_EQ(blank.addOutwardArrowAtP2(1, 1), nullptr);
    EXPECT_EQ(blank.extendEnd2WithNewSegment(10), nullptr);
    MPoint crossing;
    EXPECT_FALSE(doIntersect(ab, empty, crossing));
    EXPECT_TRUE(doIntersect(ab, MLineSegment(50, -10, 50, 10, "v"), crossing));
    EXPECT_EQ(crossing, MPoint(50, 0));
}

TEST(LineSegment, DotsAndArrowheads)
{
    MLineSegment ab(MPoint(0, 0), MPoint(100, 0), "AB");
    // A size of 0 selects the thickness 72, while 90 is taken as given. The dot for end 1 goes in
    // first as child 1, and the call returns the dot for end 2.
    MPointElement* second = ab.addPointAtBothEnds(0);
    EXPECT_EQ(second->getName(), CString("AB Group Point 2"));
    EXPECT_EQ(second->m_point, MPoint(100, 0));
    EXPECT_EQ(second->m_style.getThickness(), 72);
    EXPECT_EQ(ab.getElement(1)->getName(), CString("AB Group Point 1"));
    EXPECT_EQ(ab.addPointAtP1(90)->m_style.getThickness(), 90);

    MLineSegment ray(MPoint(0, 0), MPoint(100, 0), "AB");
    // With 0 as the last argument the end stays at 100 and the tip lands 17.5 past it.
    MSimplePolygon* tip = ray.addOutwardArrowAtP2(1, 0);
    EXPECT_EQ(tip->m_points[0], MPoint(117.5, 0));
    EXPECT_EQ(tip->getName(), CString("AB Group Point 2 Arrow"));
    EXPECT_EQ(ray.getPoint2(), MPoint(100, 0));
    MLineSegment shortened(MPoint(0, 0), MPoint(100, 0), "AB");
    // With 1 the end is drawn back by 35.5, from 100 to 64.5, and the tip again lies 17.5 beyond
    // it, at 82.
    tip = shortened.addOutwardArrowAtP2(1, 1);
    EXPECT_EQ(shortened.getPoint2(), MPoint(64.5, 0));
    EXPECT_EQ(tip->m_points[0], MPoint(82, 0));
    MLineSegment line(MPoint(0, 0), MPoint(100, 0), "L");
    tip = line.addOutwardArrowAtBothEnds(1, 0);
    EXPECT_EQ(line.getElement(1)->getName(), CString("L Group Point 1 Arrow"));
    EXPECT_EQ(dynamic_cast<MSimplePolygon*>(line.getElement(1))->m_points[0], MPoint(-17.5, 0));

    // Too short for the arrowhead: the segment turns round and the head follows the new direction.
    MLineSegment stub(MPoint(0, 0), MPoint(20, 0), "S");
    // Drawing back by 35.5 from 20 gives -15.5, which is past point 1 at 0, so the tip in
    // m_points[0] has to lie left of m_points[3].
    tip = stub.addOutwardArrowAtP2(1, 1);
    EXPECT_LT(stub.getPoint2().x, 0);
    EXPECT_GT(tip->m_points[3].x, tip->m_points[0].x) << "the head points along the reversed direction";
}

TEST(LineSegment, ContinuationsAndReachingPoints)
{
    MLineSegment ab(MPoint(0, 0), MPoint(100, 0), "AB");
    ab.getBasicShape()->m_style.setThickness(25);
    MLineSegment* piece = ab.extendEnd2WithNewSegment(50);
    // The piece starts 10 inside the old segment, so the two overlap, and ends 50 past the old
    // end. At end 1 the same rule gives 10 and -30; point 1 is the inner end both times.
    EXPECT_EQ(piece->getPoint1(), MPoint(90, 0));
    EXPECT_EQ(piece->getPoint2(), MPoint(150, 0));
    EXPECT_EQ(piece->getName(), CString("Group"));
    EXPECT_EQ(piece->getBasicShape()->m_style.getThickness(), 25);
    piece = ab.extendEnd1WithNewSegment(30);
    EXPECT_EQ(piece->getPoint1(), MPoint(10, 0));
    EXPECT_EQ(piece->getPoint2(), MPoint(-30, 0));

    struct Row
    {
        const char* name;
        double target;
        int inPlace;
        bool added;
        MPoint p1;
        MPoint p2;
    };
    // The 20 passed to extendTo is added beyond the goal: 150 becomes 170 and -50 becomes -70. A
    // goal of 50 already lies on the segment, so nothing is added or moved.
    const Row rows[] = {
        {"new piece beyond end 2", 150, 0, true, {0, 0}, {100, 0}},
        {"end 2 moved", 150, 1, false, {0, 0}, {170, 0}},
        {"goal already on the segment", 50, 0, false, {0, 0}, {100, 0}},
        {"end 1 moved", -50, 1, false, {-70, 0}, {100, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MLineSegment segment(MPoint(0, 0), MPoint(100, 0), "S");
        MLineSegment* added = segment.extendTo(MPoint(row.target, 0), 20, row.inPlace);
        EXPECT_EQ(added != nullptr, row.added);
        if (added) {
            EXPECT_EQ(added->getPoint1(), MPoint(100, 0));
            EXPECT_EQ(added->getPoint2(), MPoint(170, 0));
        }
        EXPECT_EQ(segment.getPoint1(), row.p1);
        EXPECT_EQ(segment.getPoint2(), row.p2);
    }
}

TEST(LineSegment, RecordEndsWithItsVersionAndChildZeroIsChecked)
{
    MLineSegment ab(MPoint(0, 0), MPoint(100, 0), "AB");
    ab.addPointAtBothEnds(0);
    ab.addOutwardArrowAtP2(1, 0);
    const QByteArray bytes = ab.getSerializeBytes(false, 0);
    const MLineSegment read = readElementBack<MLineSegment>(bytes);
    EXPECT_EQ(read.getName(), CString("AB Group"));
    ASSERT_EQ(read.count(), 4);
    EXPECT_EQ(read.getBasicShape(), read.getElement(0));
    EXPECT_EQ(read.getPoint2(), MPoint(100, 0));
    EXPECT_EQ(MLineSegment(read).getSerializeBytes(false, 0), bytes) << "written again to the same bytes";

    QByteArray newer = bytes;
    // The version word is the last four bytes of the record, low byte first. A 2 there is newer
    // than the reader accepts, so it must throw.
    newer[bytes.size() - 4] = 2;
    EXPECT_THROW(readElementBack<MLineSegment>(newer), MLoadingFutureVersionException);

    // A figure whose first child is a dot has no segment: a construction's work that takes the segment away
    // leaves its marks, and the assignment must open again.
    MLineSegment wrong("W");
    wrong.addElement(new MPointElement(1, 1, "dot"));
    // The reader has to check the type of child 0 before taking it for the segment; the dot is
    // still kept as a child.
    const MLineSegment dotOnly = readElementBack<MLineSegment>(wrong.getSerializeBytes(false, 0));
    EXPECT_EQ(dotOnly.getBasicShape(), nullptr);
    EXPECT_EQ(dotOnly.count(), 1);
    EXPECT_EQ(readElementBack<MLineSegment>(MLineSegment("E").getSerializeBytes(false, 0)).getBasicShape(),
              nullptr);

    // Taking the segment away by style keeps the marks and never leaves the figure pointing at it.
    MShape answer("answer");
    auto* side = new MLineSegment(MPoint(0, 0), MPoint(100, 0), "CD");
    side->addOutwardArrowAtP2(1, 0);
    // The style is set on the segment alone, so the removal must reach inside side and move that
    // one child to taken. The arrowhead stays, and getBasicShape() has to turn null in the same
    // step.
    side->getBasicShape()->m_style = MElementStyle::auxiliaryElement();
    answer.addElement(side);
    MShape taken("taken");
    answer.removeElementsByStyle(MElementStyle::auxiliaryElement(), &taken);
    EXPECT_EQ(taken.count(), 1);
    EXPECT_EQ(side->getBasicShape(), nullptr);
    EXPECT_EQ(side->getLength(), 0);
    MLineSegment marksOnly = readElementBack<MLineSegment>(side->getSerializeBytes(false, 0));
    EXPECT_EQ(marksOnly.count(), side->count());
    EXPECT_EQ(marksOnly.getSerializeBytes(false, 0), side->getSerializeBytes(false, 0));
}

} // namespace
