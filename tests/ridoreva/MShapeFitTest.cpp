/*
 * Turns, mirrors, resizes and measures shapes, mostly rectangles built by the helper. Results are
 * read back through getSize, getOutputRect and getCenter. Sizes count both edge units, so a side
 * of 100 measures 101, and checks after scaling allow a tolerance. The same calls are made on
 * empty, flat and single-dot shapes, where a ratio of sizes could otherwise divide by zero.
 */
#include "ridoreva/elements/MShape.h"

#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// An outline from (0, 0) to (width, height).
MShape rectangle(double width, double height)
{
    MShape shape("R");
    auto* outline = new MSimplePolygon(0, "R");
    outline->addPoint(MPoint(0, 0));
    outline->addPoint(MPoint(0, height));
    outline->addPoint(MPoint(width, height));
    outline->addPoint(MPoint(width, 0));
    shape.addElement(outline);
    return shape;
}

TEST(ShapeFit, RandomOrientation)
{
    // The fixed seed keeps the run repeatable, and twenty rounds give the random choices room to
    // differ.
    vnSrand(11);
    for (int i = 0; i < 20; ++i) {
        MShape kept = rectangle(100, 300);
        kept.translate(50, 60);
        kept.randomlyChangeOrientation(0, 0, 90);
        // With both chances at 0 nothing changes. The y axis points up, so the top is 60 + 300 =
        // 360 and the bottom 60.
        EXPECT_EQ(kept.getOutputRect(CPoint(0, 0)), CRect(50, 360, 150, 60));

        MShape mirrored = rectangle(100, 300);
        mirrored.translate(50, 60);
        mirrored.randomlyChangeOrientation(100, 0, 90);
        const MPoint centre = mirrored.getCenter();
        // The centre starts at (50 + 50, 60 + 150) = (100, 210). A mirror across an axis flips the
        // sign of one coordinate, and either axis may be drawn. The slack of 1 absorbs rounding.
        const bool leftRight = std::abs(centre.x + 100) <= 1 && std::abs(centre.y - 210) <= 1;
        const bool topBottom = std::abs(centre.x - 100) <= 1 && std::abs(centre.y + 210) <= 1;
        EXPECT_TRUE(leftRight || topBottom) << centre.x << ", " << centre.y;

        // No positive step, no turn (and no division by zero).
        MShape still = rectangle(100, 300);
        still.randomlyChangeOrientation(0, 100, 0);
        still.randomlyChangeOrientation(0, 100, -90);
        EXPECT_EQ(still.getSize(), CSize(101, 301));
    }
    // A step above 360 turns by exactly that step.
    MShape turned = rectangle(100, 300);
    turned.randomlyChangeOrientation(0, 100, 450);
    // 450 degrees is a full turn and a quarter, so width and height change places.
    EXPECT_EQ(turned.getSize(), CSize(301, 101));
}

TEST(ShapeFit, TurnsToTheSmallestBoxOrTheLargestFit)
{
    MShape upright = rectangle(100, 300);
    upright.rotateToMinimizeHeight(90);
    EXPECT_EQ(upright.getSize().cy, 101);

    // A dot measures the same at every angle: angle 0 wins every tie.
    MShape dot;
    dot.addElement(new MPointElement(500, 0, ""));
    dot.rotateToMinimizeArea(30);
    EXPECT_EQ(dot.getCenter(), MPoint(500, 0));

    MShape small = rectangle(400, 300);
    // The last argument 1 forbids enlarging. The figure already fits, so the call reports false
    // and leaves it alone; with 0 it grows until its longer side is close to 1000.
    EXPECT_FALSE(small.rotateAndResizeToFit(1000, 1000, 1));
    EXPECT_EQ(small.getSize(), CSize(401, 301));
    EXPECT_TRUE(small.rotateAndResizeToFit(1000, 1000, 0));
    const CSize grown = small.getSize();
    EXPECT_GE(std::max(grown.cx, grown.cy), 990);
    EXPECT_LE(std::max(grown.cx, grown.cy), 1001);

    // A long diagonal fits a wide, low frame best when turned to lie nearly flat, in one turn.
    MShape diagonal;
    diagonal.addElement(new MSimpleLineSegment(0, 0, 1000, 1000, ""));
    EXPECT_TRUE(diagonal.rotateAndResizeToFit(1000, 100, 1));
    const CSize fitted = diagonal.getSize();
    EXPECT_LE(fitted.cx, 1001);
    EXPECT_LE(fitted.cy, 101);
    // Left at 45 degrees the diagonal could be no wider than the frame's height of 100, so a width
    // above 900 proves that it was turned before scaling.
    EXPECT_GT(fitted.cx, 900);
}

TEST(ShapeFit, ResizingIsUniformAndNeverDividesByZero)
{
    MShape shape = rectangle(100, 100);
    // A limit of 0 means no limit, and a limit larger than the figure, such as the 500 below, does
    // not enlarge it. The limit of 51 then shrinks both sides alike.
    shape.resizeToExtremes(0, 0, 0);
    EXPECT_EQ(shape.getSize(), CSize(101, 101));
    shape.resizeToExtremes(0, 500, 0);
    EXPECT_EQ(shape.getSize(), CSize(101, 101));
    shape.resizeToExtremes(0, 0, 51);
    EXPECT_NEAR(shape.getSize().cx, 51, 1);
    EXPECT_EQ(shape.getSize().cx, shape.getSize().cy);
    // Sizes count both edge units, so a resize lands about, not exactly, on the size asked for.
    shape.resizeToWidth(1000);
    EXPECT_NEAR(shape.getSize().cx, 1000, 10);
    shape.resizeToHeight(500);
    EXPECT_NEAR(shape.getSize().cy, 500, 5);
    shape.resizeToArea(40000);
    EXPECT_NEAR(double(shape.getSize().cx) * shape.getSize().cy, 40000, 800);
    const CRect box = shape.getOutputRect(CPoint(0, 0));
    EXPECT_EQ(shape.getCenter(), MPoint((box.left + box.right) / 2.0, (box.bottom + box.top) / 2.0));

    MShape empty;
    // Each of these calls must leave an empty shape as it is, having no size to scale from.
    empty.resizeToArea(100);
    empty.resizeToHeight(100);
    empty.resizeToWidth(100);
    empty.resizeToExtremes(1, 1, 1);
    empty.rotateToMinimizeWidth(1);
    EXPECT_FALSE(empty.rotateAndResizeToFit(100, 100, 0));
    EXPECT_EQ(empty.getCenter(), MPoint(0, 0));
    EXPECT_EQ(empty.countSimpleElements(), 0);

    // A flat figure (height 1) still resizes by width.
    MShape flat;
    flat.addElement(new MSimpleLineSegment(0, 0, 99, 0, ""));
    // The segment is 100 wide and 1 high, so the factor has to come from the width alone.
    flat.resizeToWidth(200);
    EXPECT_NEAR(flat.getSize().cx, 200, 1);
}

TEST(ShapeFit, AlignedOutputAndTheTextBaseline)
{
    struct Row
    {
        const char* name;
        double bottom;
        double top;
        long height;
        long descent;
    };
    // Height and descent are measured from the baseline at y = 0, not just over the ink. From -200
    // to 300 the height is 500 + 1 with 200 below. From 100 to 300 the gap down to the baseline
    // counts, giving 300 and no descent. From -300 to -100 all 300 lie below.
    const Row rows[] = {
        {"across the baseline", -200, 300, 501, 200},
        {"above the baseline", 100, 300, 300, 0},
        {"below the baseline", -300, -100, 300, 300},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MShape shape;
        shape.addElement(new MSimpleLineSegment(0, row.bottom, 10, row.top, ""));
        shape.setAlignmentMode(3);
        CPoint at(0, 0);
        const MTextSize size = shape.PDOutputAligned(nullptr, at, 1);
        EXPECT_EQ(size.height(), row.height);
        EXPECT_EQ(size.descent(), row.descent);
    }

    MShape chart = rectangle(1000, 500);
    chart.adjustXAxisToBaseline(240);
    // The adjustment switches the alignment mode itself, so callers need not set it.
    EXPECT_EQ(chart.m_alignmentMode, 3);
    const CRect box = chart.getOutputRect(CPoint(0, 0));
    EXPECT_EQ(box.left, 0);
    // The top started at 500 and must now lie between 100 and 300, which shows that the chart was
    // moved down relative to the baseline.
    EXPECT_GT(box.top, 100);
    EXPECT_LT(box.top, 300);
}

} // namespace
