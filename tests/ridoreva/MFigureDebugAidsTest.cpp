/*
 * Tests the helpers that recolour figures in a math list, compare two figures by pixels and show
 * an expression tree before and after an operation. The fixture installs a recording viewer, so a
 * display call leaves its settings and object count to be checked instead of opening a window. The
 * small shape from segmentShape serves the colour and pixel tests.
 */
#include "ridoreva/elements/MFigureDebugAids.h"

#include "TestSupport.h"
#include "math/engine/MExpression.h"
#include "math/objects/MFancyText.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "output/MPrintable.h"
#include "ridoreva/RecordingViewer.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleLineSegment.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace {

class FigureDebugAids : public ::testing::Test
{
protected:
    void SetUp() override
    {
        installRidorevaMathFigures();
        RecordingViewer::install();
    }
    // The opener is set through a static function, so it would otherwise stay in place for tests
    // that run later.
    void TearDown() override { MPrintable::setViewerOpener(nullptr); }
};

MShape* segmentShape(double length)
{
    auto* shape = new MShape("");
    // A segment's box leaves its thickness out, so the segment climbs to give its picture some height.
    shape->addElement(new MSimpleLineSegment(0, 0, length, 720, ""));
    shape->getElement(0)->m_style.setThickness(40);
    return shape;
}

TEST_F(FigureDebugAids, ColourReachesOnlyFiguresInListOrder)
{
    MMathList list;
    // The cast selects the overload of append that takes a figure.
    list.append(static_cast<MMathFigure*>(segmentShape(500)));
    list.append(MMathObject("text"));
    EXPECT_EQ(passColorIntoMathList(list, 0x112233), 2);
    const auto* shape = dynamic_cast<MShape*>(list[0]->getFigure());
    ASSERT_NE(shape, nullptr);
    // The colour goes in as 0x112233 and comes back from getColorRef with its bytes reversed, as
    // 0x332211.
    EXPECT_EQ(shape->getElement(0)->m_style.getColorRef(), 0x332211u);

    MMathList empty;
    EXPECT_EQ(passColorIntoMathList(empty, 0xFF), 0);
}

TEST_F(FigureDebugAids, PixelDifferenceOfFigures)
{
    std::unique_ptr<MShape> a(segmentShape(1440));
    std::unique_ptr<MShape> same(segmentShape(1440));
    std::unique_ptr<MShape> longer(segmentShape(2880));
    EXPECT_DOUBLE_EQ(averagePixelDiff(a.get(), same.get()), 0);
    // 1000000 is the result for figures that cannot be compared pixel by pixel, here because one
    // is twice as wide; a null figure gives the same value.
    EXPECT_DOUBLE_EQ(averagePixelDiff(a.get(), longer.get()), 1000000);
    EXPECT_DOUBLE_EQ(averagePixelDiff(a.get(), nullptr), 1000000);
    const MShape empty("");
    EXPECT_DOUBLE_EQ(averagePixelDiff(&empty, &empty), 0);

    std::unique_ptr<MShape> red(segmentShape(1440));
    // Same geometry, other colour: the difference has to come from the pixels themselves.
    red->passDownColor(0xFF, nullptr, 1);
    EXPECT_GT(averagePixelDiff(a.get(), red.get()), 0);
}

TEST_F(FigureDebugAids, BeforeAndAfterShowsBothTreesAndTheDesiredOne)
{
    const QString folder = vnArtefactFolder(QStringLiteral("tree-diagrams"));
    RecordingViewer::current().picture = folder + "/before-after.png";
    const MExpression e("2x+3x+x*x");
    const MExpression desired("x^2+5x");
    displayTreeBeforeAndAfter(e, SIQUOTIENTOFSUMS, 150, &desired);
    EXPECT_EQ(RecordingViewer::current().opened, 1);
    EXPECT_EQ(RecordingViewer::current().zoom, 150);
    EXPECT_TRUE(RecordingViewer::current().modal);
    // With a desired expression the list holds five objects; the call below passes null for it and
    // gets three.
    EXPECT_EQ(RecordingViewer::current().objects, 5);
    EXPECT_FALSE(QImage(RecordingViewer::current().picture).isNull());

    // The picture path must be read before this point, because clearing it also ends the use of
    // the file name set above.
    RecordingViewer::current().picture.clear();
    displayTreeBeforeAndAfter(e, nullptr, 12345, 100);
    EXPECT_EQ(RecordingViewer::current().objects, 3);
    // An unknown mode is named, not refused, and the input is untouched.
    const MMathList list = treeBeforeAndAfterList(e, 12345, nullptr);
    ASSERT_NE(list[1]->getVerticalList(), nullptr);
    MMathList caption;
    // The caption is row 1 of the vertical list in the middle of the result. Each step is asserted
    // first because the next one dereferences what it returned.
    ASSERT_TRUE(list[1]->getVerticalList()->getList(1, caption));
    ASSERT_NE(caption[0]->getFancyText(), nullptr);
    EXPECT_EQ(caption[0]->getFancyText()->m_text, CString("  UNKNOWN (12345)  "));
}

} // namespace
