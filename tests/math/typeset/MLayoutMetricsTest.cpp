/*
 * Checks the sizes, pens and shapes used to lay out fractions, radicals and brackets against fixed
 * numbers. Where a test draws, the painter of a SinkDrawing records its calls in sink.calls, so
 * the test sets a pen and font, calls one helper and reads back the recorded path, points or text.
 * The bracket helpers can also only measure, in which case they must record nothing and leave the
 * caller's point where it was.
 */
#include "math/typeset/MLayoutMetrics.h"

#include "core/CPoint.h"
#include "math/typeset/DrawTestSupport.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"
#include "math/typeset/TypesetTestSupport.h"

#include <gtest/gtest.h>

#include <QPainterPath>

#include <cmath>

// Heights and descents of measured text come from the font size (Times New Roman at pixel size p: ascent
// 9p/10, descent 29p/120; a symbol font: ascent p, descent 53p/240), so the vertical metrics are exact
// numbers; widths come from the built-in font tables of a sink-mode painter.
namespace {

TEST(MLayoutMetrics, VerticalMetricsOfTimesNewRomanAtTwelvePoints)
{
    SinkDrawing drawing;
    VnPainter* painter = &drawing.painter;
    const QFont font = draw::twelvePoint();
    // At pixel size 240 the ascent is 9 * 240 / 10 = 216 and the descent 29 * 240 / 120 = 58,
    // which getCommonDescent returns as it is.
    EXPECT_EQ(getLineHeight(&font), 164);
    EXPECT_EQ(getFractionThickness(font), 10);
    // Symbol stands taller at the same size, 240 + 53 = 293 against 216 + 58 = 274, and its bar
    // comes out one unit thicker.
    EXPECT_EQ(getFractionThickness(fontOf("Symbol", 240)), 11);
    EXPECT_EQ(getNumeratorBottom(painter, &font), 106);
    EXPECT_EQ(getDenominatorTop(painter, &font), -52);
    EXPECT_EQ(getExponentBottom(painter, &font), 149);
    EXPECT_EQ(getCommonDescent(painter, &font), 58);
    EXPECT_EQ(getSubscriptTop(painter, font), 137);
    EXPECT_EQ(drawing.sink.calls.size(), 0);

    // Widths: "m" is 0.778 em and "x" 0.5 em in the built-in serif face.
    const QFont serif = builtInSerif();
    // 0.778 * 240 = 186.72 rounds to 187, and 60 is half of the 120 that "x" takes.
    EXPECT_EQ(getRadicalWidth(painter, &serif), 187);
    EXPECT_EQ(getLogSpacing(painter, serif), 60);
}

TEST(MLayoutMetrics, LineHeightThatDoesNotFitCountsAsZero)
{
    QFont huge = draw::twelvePoint();
    // The ascent of 1.8 billion and the descent of about 483 million add up to more than a 32-bit
    // int can hold.
    huge.setPixelSize(2000000000);
    EXPECT_EQ(getLineHeight(&huge), 0);
    EXPECT_EQ(getFractionThickness(huge), 0);
    // A QFont made with a point size reports pixelSize() as -1, so there is no pixel size to
    // compute from.
    QFont pointSized(QStringLiteral("Times New Roman"), 12);
    EXPECT_EQ(getLineHeight(&pointSized), 0);
}

TEST(MLayoutMetrics, PensFontsAndHeadingFont)
{
    SinkDrawing drawing;
    drawing.painter.setPen(QColor(Qt::red));
    const QFont font = draw::twelvePoint();
    // The colour comes from the painter and the width from the font, equal to
    // getFractionThickness. A flat cap keeps the bar from reaching past its end points.
    const QPen bar = getFractionBarPen(&drawing.painter, &font);
    EXPECT_EQ(bar.color(), QColor(Qt::red));
    EXPECT_EQ(bar.width(), 10);
    EXPECT_EQ(bar.joinStyle(), Qt::MiterJoin);
    EXPECT_EQ(bar.capStyle(), Qt::FlatCap);

    QFont italic = getVariableFont(&font);
    EXPECT_FALSE(getFunctionFont(&italic).italic());
    EXPECT_EQ(getFunctionFont(&italic).pixelSize(), 240);

    const QFont heading = getHeadingFont();
    EXPECT_EQ(heading.pixelSize(), 320);
    EXPECT_EQ(heading.family(), setBaseFont()->family());
    // Read after getHeadingFont on purpose: setBaseFont hands out a pointer to a font that callers
    // can change, and making the larger heading font must leave it at 240.
    EXPECT_EQ(setBaseFont()->pixelSize(), 240);
}

TEST(MLayoutMetrics, RadicalAnchorPoints)
{
    CPoint p1, p2, p3, p4, p5;
    // Fills the five points passed in. They span the given size, with p4 at the full width and
    // height (187, 100).
    getRadicalMeasurements(100, 187, p1, p2, p3, p4, p5);
    EXPECT_EQ(p1, CPoint(0, 30));
    EXPECT_EQ(p2, CPoint(37, 40));
    EXPECT_EQ(p3, CPoint(116, 0));
    EXPECT_EQ(p4, CPoint(187, 100));
    EXPECT_EQ(p5, CPoint(140, 40));
}

TEST(MLayoutMetrics, RadicalSignIsOneFilledPolygonOfTenCorners)
{
    SinkDrawing drawing;
    drawing.painter.setPen(QColor(Qt::blue));
    const QFont font = draw::twelvePoint(); // stroke 10, descent of "x" 58
    const CPoint origin(1000, 2000);
    drawRadicalSign(&drawing.painter, &font, origin, 187, MTextSize(150, 310, 40));

    ASSERT_EQ(drawing.sink.names(), QStringList{QStringLiteral("fillPath")});
    const RecordingSink::Call& call = drawing.sink.calls[0];
    EXPECT_EQ(call.brush.color(), QColor(Qt::blue));
    EXPECT_EQ(call.brush.style(), Qt::SolidPattern);
    ASSERT_EQ(call.path.elementCount(), 10);
    // Corners relative to origin. The bar lies between y 300 and 310, one stroke of 10 below the
    // box height, and ends at x 337, the left part's 187 plus the box's 150. One move and nine
    // lines are enough, as filling closes the outline.
    const CPoint expected[10] = {{41, 182},  {-5, 151},  {1, 143},   {34, 165},  {116, 44},
                                 {189, 300}, {337, 300}, {337, 310}, {182, 310}, {114, 73}};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i + 1);
        const QPainterPath::Element corner = call.path.elementAt(i);
        EXPECT_EQ(corner.type, i == 0 ? QPainterPath::MoveToElement : QPainterPath::LineToElement);
        // The path holds real numbers, so each corner is rounded to the nearest unit once the
        // origin is taken off.
        EXPECT_EQ(std::lround(corner.x - origin.x), expected[i].x);
        EXPECT_EQ(std::lround(corner.y - origin.y), expected[i].y);
    }
}

TEST(MLayoutMetrics, RadicalWithoutFiniteCornersIsNotDrawn)
{
    struct Row
    {
        const char* name;
        int w;
        MTextSize box;
    };
    // Sizes that could break the corner arithmetic: nothing to span, a stroke of 10 against a left
    // part only 3 wide, and lengths of 2 to the power 40.
    const Row rows[] = {
        {"empty box and no left part", 0, MTextSize()},
        {"stroke longer than the falling stroke", 3, MTextSize(100, 0, 0)},
        {"huge box", 187, MTextSize(1L << 40, 1L << 40, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SinkDrawing drawing;
        const QFont font = draw::twelvePoint();
        drawRadicalSign(&drawing.painter, &font, CPoint(0, 0), row.w, row.box);
        // A row that draws nothing passes this loop too, so the empty case is repeated below with
        // a demand for no calls.
        for (const RecordingSink::Call& call : drawing.sink.calls) {
            for (int i = 0; i < call.path.elementCount(); ++i) {
                EXPECT_TRUE(std::isfinite(call.path.elementAt(i).x));
                EXPECT_TRUE(std::isfinite(call.path.elementAt(i).y));
            }
        }
    }
    SinkDrawing drawing;
    const QFont font = draw::twelvePoint();
    drawRadicalSign(&drawing.painter, &font, CPoint(0, 0), 0, MTextSize());
    EXPECT_TRUE(drawing.sink.calls.isEmpty());
}

TEST(MLayoutMetrics, AngleBracketIsShorterThanItsBox)
{
    SinkDrawing drawing;
    QFont font = builtInSerif();
    ASSERT_EQ(getSpaceWidth(&drawing.painter, font), 60);
    const MTextSize inner(500, 300, 60);
    CPoint point(100, 0);
    const MTextSize measured = drawAngledBracket(inner, true, &drawing.painter, point, &font, 1);
    // The bracket is 40 shorter than the box and its descent 10 smaller, so it runs from -50 to
    // 260 - 50 = 210 with the tip halfway, at 80.
    EXPECT_EQ(measured, MTextSize(60, 260, 50));
    EXPECT_EQ(point, CPoint(100, 0));
    EXPECT_TRUE(drawing.sink.calls.isEmpty());

    drawing.painter.setPen(QPen(Qt::green, 3));
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "right");
        // Both sides share one sink, and without clearing it the second pass would see two
        // polylines.
        drawing.sink.calls.clear();
        point = CPoint(100, 0);
        EXPECT_EQ(drawAngledBracket(inner, left, &drawing.painter, point, &font, 0), measured);
        EXPECT_EQ(point, CPoint(160, 0));
        ASSERT_EQ(drawing.sink.names(), QStringList{QStringLiteral("drawPolyline")});
        const RecordingSink::Call& call = drawing.sink.calls[0];
        const QPolygonF expected = left ? QPolygonF({{160, -50}, {106, 80}, {160, 210}})
                                        : QPolygonF({{100, -50}, {154, 80}, {100, 210}});
        EXPECT_EQ(call.points, expected);
        EXPECT_EQ(call.pen.width(), 12);
        EXPECT_EQ(call.pen.color(), QColor(Qt::green));
        EXPECT_EQ(call.pen.capStyle(), Qt::FlatCap);
        // The wider pen is for the bracket alone; the painter must have its own pen of width 3
        // afterwards.
        EXPECT_EQ(drawing.painter.pen().width(), 3);
    }
}

TEST(MLayoutMetrics, ParenthesisTakesTheHeightOfItsBox)
{
    SinkDrawing drawing;
    QFont font = builtInSerif();
    // The descent uses integer division, so 274 gives 68 in the box and in the expected value
    // alike.
    for (long height : {100L, 274L, 2000L}) {
        SCOPED_TRACE(height);
        CPoint point(0, 0);
        const MTextSize open =
            PDPrintParen(&drawing.painter, point, &font, MTextSize(10, height, height / 4), 1, 1);
        EXPECT_EQ(open.height(), height);
        EXPECT_EQ(open.descent(), height / 4);
        EXPECT_GT(open.width(), 0);
        EXPECT_EQ(point, CPoint(0, 0));
    }
    CPoint point(0, 0);
    const MTextSize close = PDPrintParen(&drawing.painter, point, &font, MTextSize(10, 600, 100), 0, 0);
    EXPECT_EQ(point.x, close.width());
    // The sink was not cleared after the loop, so a single call also shows that the three
    // measurements drew nothing.
    ASSERT_EQ(drawing.sink.calls.size(), 1);
    EXPECT_EQ(drawing.sink.calls[0].text, QStringLiteral(")"));
}

} // namespace
