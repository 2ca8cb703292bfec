/*
 * Checks how a label turns a direction into alignment flags, where its box lands, how it moves
 * under scaling and mirroring, and what it writes, reads and describes. Most cases use content of
 * an exact size, built by boxContent from a single diagonal segment, so that expected coordinates
 * can be worked out by hand. The fixture installs the math figures before each test, and each test
 * then builds its own labels. Empty labels recur as the edge case: they have size zero, no
 * extents, no intersections and no description.
 */
#include "ridoreva/elements/MLabel.h"
#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "core/MArchiveException.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleLineSegment.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace {

// Content of an exact typeset size: a figure standing with its own y = 0 on the baseline.
MMathList boxContent(int width, int ascent, int descent)
{
    // The diagonal touches opposite corners of the wanted box, so one segment fixes both
    // dimensions. The minus one on width and ascent makes up for the box counting both end
    // coordinates: width 100 runs from x = 0 to x = 99, and ascent 80 with descent 20 runs from y
    // = -20 to y = 79, a height of 100.
    auto* shape = new MShape();
    shape->addElement(new MSimpleLineSegment(0, -descent, width - 1, ascent - 1, CString()));
    shape->setAlignmentMode(3);
    return MMathList(MMathObject(static_cast<MMathFigure*>(shape)));
}

// getSize() is the box plus one each way, so this label measures (1000, 200).
MLabel wideLabel()
{
    return MLabel(boxContent(999, 199, 0), MPoint(0, 0), 68, CString());
}

class LabelTest : public ::testing::Test
{
protected:
    void SetUp() override { installRidorevaMathFigures(); }
};

// The flags follow the side on which the label lies as seen from its anchor: direction 0 gives 65,
// straight up gives 36, and the diagonals give the four corner values. A direction within a small
// tolerance of an axis counts as that axis, which the last two rows bracket: 1 degree still gives
// 65, 1.2 degrees already gives 33.
TEST_F(LabelTest, FlagsFromADirection)
{
    ASSERT_EQ(wideLabel().getSize(), CSize(1000, 200));
    struct Row
    {
        double degrees;
        int flags;
    };
    const Row rows[] = {{0, 65},   {180, 66}, {90, 36}, {270, 12}, {45, 33},
                        {135, 34}, {225, 10}, {315, 9}, {1, 65},   {1.2, 33}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.degrees);
        MLabel label = wideLabel();
        label.setAlignmentVector(MVector(row.degrees));
        EXPECT_EQ(label.m_textAlign, row.flags);
        // The constructor that takes a direction must reach the same flags as the setter does.
        const MLabel direct(boxContent(999, 199, 0), MPoint(0, 0), MVector(row.degrees), CString());
        EXPECT_EQ(direct.m_textAlign, row.flags);
    }

    MLabel fixed = wideLabel();
    fixed.setAlignmentVector(MVector(0));
    // Explicit flags win over an earlier direction and clear its vector. The rotation by 90
    // degrees then has no direction to turn, so the flags stay at 9.
    fixed.setTextAlign(9);
    EXPECT_EQ(fixed.m_alignmentVector, MVector());
    fixed.rotate(MPoint(0, 0), 90);
    EXPECT_EQ(fixed.m_textAlign, 9);

    // Without content a direction changes nothing, and the flags given at construction remain.
    MLabel empty(MPoint(0, 0), 68, CString());
    empty.setAlignmentVector(MVector(90));
    EXPECT_EQ(empty.m_textAlign, 68);
}

TEST_F(LabelTest, FlowCentreAndBoxes)
{
    struct Row
    {
        double degrees;
        MPoint centre;
    };
    // The flow centre moves from the anchor along the direction until the box just clears it. For
    // the 1000 by 200 label that is half the width, 500, to the right, or half the height, 100,
    // upwards.
    for (const Row& row : {Row{0, {500, 0}}, Row{90, {0, 100}}}) {
        SCOPED_TRACE(row.degrees);
        MLabel label = wideLabel();
        label.setTextAlign(128);
        label.setAlignmentVector(MVector(row.degrees));
        EXPECT_NEAR(label.m_flowCenter.x, row.centre.x, 1e-9);
        EXPECT_NEAR(label.m_flowCenter.y, row.centre.y, 1e-9);
        EXPECT_EQ(label.m_textAlign, 128);
    }

    // Flags 68 put the box around the anchor, so 100 by 100 spans -50 to 50 both ways. Flags 9 put
    // the anchor at the top left corner, so from (10, 10) the box reaches right to 110 and down to
    // -90.
    const MLabel centred(boxContent(100, 80, 20), MPoint(0, 0), 68, CString());
    EXPECT_EQ(centred.getOutputRect(CPoint(0, 0)), CRect(-50, 50, 50, -50));
    const MLabel topLeft(boxContent(100, 80, 20), MPoint(10, 10), 9, CString());
    EXPECT_EQ(topLeft.getOutputRect(CPoint(0, 0)), CRect(10, 10, 110, -90));

    MLabel turned(boxContent(100, 80, 20), MPoint(10, 10), 9, CString());
    turned.m_rotation = 30;
    const CRect near = turned.getOutputRect(CPoint(0, 0));
    const CRect far = turned.getOutputRect(CPoint(1000, 1000));
    // Moving the origin must only shift the box of a turned label, not reshape it. One unit of
    // tolerance allows for rounding to whole coordinates.
    EXPECT_NEAR(far.left, near.left + 1000, 1);
    EXPECT_NEAR(far.right, near.right + 1000, 1);
    EXPECT_NEAR(far.top, near.top + 1000, 1);
    EXPECT_NEAR(far.bottom, near.bottom + 1000, 1);
    // A square of side 100 turned by 30 degrees spans about 100 * (cos 30 + sin 30) = 136.6, so
    // the box must grow.
    EXPECT_GT(near.right - near.left, 100);

    // The four sevens are markers: a sum of 28 afterwards shows that a label without content
    // leaves the outputs as they were.
    int minX = 7;
    int maxX = 7;
    int minY = 7;
    int maxY = 7;
    EXPECT_FALSE(MLabel().getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0));
    EXPECT_EQ(minX + maxX + minY + maxY, 28);
    EXPECT_EQ(MLabel().getSize(), CSize(0, 0));
}

TEST_F(LabelTest, LockingAndMirroring)
{
    MLabel locked(boxContent(10, 10, 0), MPoint(120, 0), 68, CString());
    // A locked label keeps its distance to the lock point while that point scales: 100 becomes
    // 200, the offset of 20 stays, and the anchor ends at 220. Unlocked, the anchor itself doubles
    // from 120 to 240.
    locked.lockToPoint(MPoint(100, 0));
    locked.scale(2);
    EXPECT_EQ(locked.m_anchor, MPoint(220, 0));
    MLabel loose(boxContent(10, 10, 0), MPoint(120, 0), 68, CString());
    loose.scale(2);
    EXPECT_EQ(loose.m_anchor, MPoint(240, 0));

    MLabel mirrored = wideLabel();
    mirrored.m_anchor = MPoint(300, 40);
    mirrored.setAlignmentVector(MVector(1, 0));
    mirrored.lockToPoint(MPoint(50, 5));
    // Mirroring has to carry everything along together: direction, the flags derived from it (65
    // becomes 66), anchor and lock point. If one stayed behind, the label would end up on the
    // wrong side of its figure.
    mirrored.reflectAcrossYAxis();
    EXPECT_NEAR(mirrored.m_alignmentVector.x, -1, 1e-12);
    EXPECT_NEAR(mirrored.m_alignmentVector.y, 0, 1e-12);
    EXPECT_EQ(mirrored.m_textAlign, 66);
    EXPECT_NEAR(mirrored.m_anchor.x, -300, 1e-9);
    EXPECT_NEAR(mirrored.m_lockPoint.x, -50, 1e-9);
}

TEST_F(LabelTest, SegmentsCrossingTheBox)
{
    const MLabel label(boxContent(101, 51, 0), MPoint(0, 0), 33, CString());
    ASSERT_EQ(label.getOutputRect(CPoint(0, 0)), CRect(0, 51, 101, 0));
    // Only crossing the outline counts. The first segment passes through the bottom and top edges,
    // while the second lies wholly within the box and therefore does not intersect.
    const MSimpleLineSegment through(50, -10, 50, 60, CString());
    const MSimpleLineSegment inside(10, 10, 20, 20, CString());
    EXPECT_TRUE(label.intersects(&through, 0));
    EXPECT_FALSE(label.intersects(&inside, 0));
    EXPECT_FALSE(MLabel().intersects(&through, 0));
    // The point lies straight above the box, whose top is at 51, so the distance is 100 - 51 = 49.
    EXPECT_DOUBLE_EQ(label.getDistanceTo(MPoint(50, 100)), 49);
}

QByteArray labelBytes(MLabel& label)
{
    return label.getSerializeBytes(false, 0);
}

TEST_F(LabelTest, RecordVersionsFollowTheRotation)
{
    MLabel label(boxContent(30, 20, 5), MPoint(12, 34), 9, "Label");
    label.setAlignmentVector(MVector(0, 1));
    label.lockToPoint(MPoint(1, 2));
    // The element part is 4 + 6 + 20 bytes long here.
    const int versionAt = 30;
    const QByteArray upright = labelBytes(label);
    // The version written depends on the content: an upright label stays at version 2, and only a
    // rotation raises it to 3 and appends four bytes.
    EXPECT_EQ(upright.at(versionAt), 2);
    label.m_rotation = 30;
    const QByteArray turned = labelBytes(label);
    EXPECT_EQ(turned.at(versionAt), 3);
    EXPECT_EQ(turned.size(), upright.size() + 4);

    MLabel read;
    {
        // The archive takes a pointer to a buffer it may change, so it gets a copy and the const
        // original stays available.
        QByteArray copy = turned;
        CArchive ar(&copy, CArchive::load);
        read.Serialize(ar);
    }
    EXPECT_EQ(read, label);
    EXPECT_EQ(read.m_rotation, 30);
    EXPECT_EQ(read.m_locked, 1);
    EXPECT_EQ(read.m_lockPoint, MPoint(1, 2));
    EXPECT_EQ(read.m_textAlign, label.m_textAlign);
    EXPECT_EQ(read.m_alignmentVector, MVector(0, 1));

    // Version 1 ends after the alignment vector.
    QByteArray version1 = upright.left(upright.size() - 24);
    version1[versionAt] = 1;
    MLabel old;
    // A rotation other than zero beforehand shows that loading an old record resets the field
    // rather than leaving it alone.
    old.m_rotation = 5;
    {
        CArchive ar(&version1, CArchive::load);
        old.Serialize(ar);
    }
    EXPECT_EQ(old.m_locked, 0);
    EXPECT_EQ(old.m_rotation, 0);
    EXPECT_EQ(old.m_anchor, MPoint(12, 34));

    QByteArray newer = upright;
    newer[versionAt] = 4;
    // One version above the highest known must be refused with an exception, not read as far as it
    // happens to fit.
    CArchive ar(&newer, CArchive::load);
    EXPECT_THROW(old.Serialize(ar), MLoadingFutureVersionException);
}

TEST_F(LabelTest, DescriptionsHideAnswers)
{
    MLabel expression(MMathObject(MExpression(7), 0), MPoint(0, 0), 68, CString());
    EXPECT_EQ(expression.vnDescribe(0), CString("7"));
    // A caption label is styled text: its words are spoken, not its style span.
    EXPECT_EQ(MLabel("4 cm", MPoint(0, 0), 68, CString()).vnDescribe(1), CString("4 cm"));
    // A description that has been set replaces the text derived from the content.
    expression.setDescription("seven");
    EXPECT_EQ(expression.vnDescribe(0), CString("seven"));
    expression.m_style.setColor(0x0000C8, 255);
    // In this colour the label counts as an answer: argument 0 hides it, even with a description
    // set, and argument 1 reveals it.
    EXPECT_EQ(expression.vnDescribe(0), CString());
    EXPECT_EQ(expression.vnDescribe(1), CString("seven"));
    EXPECT_EQ(MLabel().vnDescribe(1), CString());

    // The plain-text constructor is the caption label in 8-point Arial.
    const MLabel caption("Hi", MPoint(1, 2), 17, "c");
    ASSERT_EQ(caption.m_content.count(), 1);
    EXPECT_EQ(caption.m_content.print(), CString("Hi"));
    EXPECT_EQ(caption.m_textAlign, 17);
}

} // namespace
