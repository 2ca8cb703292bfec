/*
 * Checks MGraph and the features drawn on it: functions, vertical lines and points. Features are
 * added to a graph, which copies, compares, stores, measures and draws them. Most drawing goes to
 * a recording sink whose calls can be counted, while shading is also tested directly on the
 * regions that the draw methods fill. Two graphs with equal features count as equal whatever their
 * windows, so window values are checked separately. The last test follows a graph into a question,
 * where an answer is laid onto the work graph.
 */
#include "ridoreva/graphs/MGraph.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "document/MExpQuestion.h"
#include "math/engine/EngineTestSupport.h"
#include "math/objects/MOrderedPair.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "output/PaintTestSupport.h"
#include "output/VnPainter.h"
#include "ridoreva/FigureSheet.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/graphs/MGraphFunction.h"
#include "ridoreva/graphs/MGraphPoint.h"
#include "ridoreva/graphs/MInterval.h"
#include "ridoreva/graphs/MLineGraph.h"
#include "ridoreva/graphs/MLinearEquation.h"
#include "ridoreva/graphs/MVerticalLine.h"
#include "ridoreva/graphs/VnRectRegion.h"

#include <gtest/gtest.h>

#include <QBrush>
#include <QPainterPath>
#include <QPen>

#include <cmath>
#include <limits>
#include <memory>
#include <random>

namespace {

// The default colour is blue, since the lowest byte of a colour number holds red and the highest
// of the three holds blue. 18 is the line thickness and 10 the solid style.
MGraphPoint graphPointAt(int x, int y, unsigned int colour = 0xFF0000)
{
    return MGraphPoint(MOrderedPair(MExpression(x), MExpression(y)), colour, 18, 10);
}

// The graph drawn on a recording sink.
RecordingSink recordGraph(MGraph& graph)
{
    // The sink keeps the drawing calls as data, so tests can look at pens, brushes and call names
    // without comparing pixels.
    RecordingSink sink;
    VnPainter painter(&sink, 10000, 10000);
    CPoint at(0, 0);
    graph.PDOutputGraph(&painter, at, 0);
    return sink;
}

// Names have to match exactly, so "fillPath" does not pick up other fill calls.
int countCalls(const RecordingSink& sink, const char* name)
{
    int n = 0;
    for (const RecordingSink::Call& call : sink.calls)
        n += call.name == QLatin1String(name) ? 1 : 0;
    return n;
}

} // namespace

TEST(MGraphFeature, PensBrushesAndStrictInequalities)
{
    const MGraphFeature plain;
    EXPECT_EQ(plain.m_colour, 0xFF0000u);
    EXPECT_EQ(plain.m_thickness, 18);
    EXPECT_EQ(plain.m_style, 10);
    // 0xFF0000 has its set byte in the blue place, so it becomes QColor(0, 0, 255) and not red.
    EXPECT_EQ(plain.getPen().color(), QColor(0, 0, 255));
    EXPECT_EQ(plain.getPen().width(), 18);
    EXPECT_EQ(plain.getPen().style(), Qt::SolidLine);
    EXPECT_EQ(plain.getPen().joinStyle(), Qt::MiterJoin);
    EXPECT_EQ(plain.getPen().capStyle(), Qt::FlatCap);
    EXPECT_EQ(plain.getBrush().style(), Qt::SolidPattern);
    EXPECT_EQ(plain.getBrush().color(), QColor(0, 0, 255));

    const MGraphFeature dashed(0x0000FF, 10, 20);
    // Style 20 changes two things at once: the pen turns dashed and the brush turns from solid to
    // diagonal hatching.
    EXPECT_EQ(dashed.getPen().style(), Qt::DashLine);
    EXPECT_EQ(dashed.getBrush().style(), Qt::BDiagPattern);
    EXPECT_EQ(dashed.getBrush().color(), QColor(255, 0, 0));

    // Relations 40 and 50 are the strict ones and turn a requested style of 10 into 20, so the
    // edge is dashed; 60 includes the edge and keeps it solid.
    EXPECT_EQ(MVerticalLine(2.5, 0, 18, 10, 40).m_style, 20);
    EXPECT_EQ(MVerticalLine(2.5, 0, 18, 10, 50).m_style, 20);
    EXPECT_EQ(MVerticalLine(2.5, 0, 18, 10, 60).m_style, 10);
    // Lines compare by position alone.
    EXPECT_TRUE(MVerticalLine(2.5, 0, 18, 10, 40) == MVerticalLine(2.5, 0xFF, 5, 10, 70));
    EXPECT_FALSE(MVerticalLine(2.5, 0, 18, 10, 40) == MVerticalLine(2.6, 0, 18, 10, 40));
    // Points compare by their coordinates, in order; the colour plays no part.
    EXPECT_TRUE(graphPointAt(1, 2) == graphPointAt(1, 2, 0x00FF00));
    EXPECT_TRUE(graphPointAt(1, 2) != graphPointAt(2, 1));
}

TEST(MGraphFeature, FunctionsOfOneVariable)
{
    const MGraphFunction twoVariables(MExpression("x + y"), 0, 18, 10, 60);
    // A function of two variables cannot be drawn, so the constant 1 takes its place and no
    // variable is recorded. The relation passed in is still kept.
    EXPECT_TRUE(twoVariables.m_function == MExpression(1));
    EXPECT_EQ(twoVariables.m_variable, 0);
    EXPECT_EQ(twoVariables.m_relation, 60);
    // A strict relation does not change a function's style.
    EXPECT_EQ(MGraphFunction(MExpression("x"), 0, 18, 10, 40).m_style, 10);

    MGraphFunction line(MExpression("3t - 1"), 0, 18, 10, 90);
    EXPECT_EQ(line.m_variable, 't');
    double value = 0;
    // At t = 2 the value is 3 * 2 - 1 = 5. The variable need not be x.
    ASSERT_TRUE(line.asDecimal(2, value));
    EXPECT_DOUBLE_EQ(value, 5);
    // Division by zero is reported by the return value, which drawing code can use to leave a gap.
    EXPECT_FALSE(MGraphFunction(MExpression("1/x"), 0, 18, 10, 90).asDecimal(0, value));
    // The letters of pi do not count as a variable, so the function still has just x.
    EXPECT_TRUE(MGraphFunction(MExpression("pi*x"), 0, 18, 10, 90).m_variable == 'x');

    // Codes outside the accepted relations return false and leave the current relation alone.
    for (int refused : {80, 100, 0}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(line.setInequality(refused));
        EXPECT_EQ(line.m_relation, 90);
    }
    EXPECT_TRUE(line.setInequality(70));
    // A refused function does not leave the object as it was: the relation set to 70 just before
    // goes back to 90.
    EXPECT_FALSE(line.setFunction(MExpression("a b")));
    EXPECT_EQ(line.m_relation, 90);

    // Functions compare by expression and relation. The variable's name, the colour, the thickness
    // and the style are ignored, so 2t equals 2x.
    EXPECT_TRUE(MGraphFunction(MExpression("2t"), 0, 18, 10, 90) ==
                MGraphFunction(MExpression("2x"), 5, 1, 20, 90));
    EXPECT_FALSE(MGraphFunction(MExpression("2t"), 0, 18, 10, 40) ==
                 MGraphFunction(MExpression("2x"), 0, 18, 10, 60));
    EXPECT_FALSE(MGraphFunction(MExpression("2t"), 0, 18, 10, 90) ==
                 MGraphFunction(MExpression("3x"), 0, 18, 10, 90));
}

TEST(MGraphFeature, Records)
{
    MVerticalLine line(-1.5, 0xFF0000, 18, 10, 60);
    const QByteArray bytes = storeBytes([&](CArchive& ar) { line.Serialize(ar); });
    // The base part comes first: its number 1, then colour, thickness 18 and style 10. The line
    // adds its own number 1, the position as an eight-byte double and the relation 60, which is 3c
    // in hex. Integers have their lowest byte first.
    QByteArray expected = hexBytes("01000000 0000ff00 12000000 0a000000 01000000");
    const double x = -1.5;
    // The bytes are taken straight from memory, so the expected value assumes a machine that
    // stores doubles with the lowest byte first.
    expected.append(reinterpret_cast<const char*>(&x), 8);
    expected.append(hexBytes("3c000000"));
    EXPECT_EQ(bytes.toHex(), expected.toHex());

    MGraphFunction function(MExpression("2t^2 - 1"), 0x123456, 7, 20, 50);
    const QByteArray functionBytes = storeBytes([&](CArchive& ar) { function.Serialize(ar); });
    MGraphFunction functionBack;
    loadBytes(functionBytes, [&](CArchive& ar) { functionBack.Serialize(ar); });
    EXPECT_TRUE(functionBack == function);
    // The variable has to be known again after loading, or the function could not be evaluated.
    EXPECT_EQ(functionBack.m_variable, 't');
    EXPECT_EQ(functionBack.m_colour, 0x123456u);
    // Storing the loaded function once more must give the same bytes, which also covers fields
    // that equality ignores, such as thickness and style.
    EXPECT_EQ(storeBytes([&](CArchive& ar) { functionBack.Serialize(ar); }), functionBytes);

    MGraphPoint point = graphPointAt(3, -4);
    MGraphPoint pointBack;
    loadBytes(storeBytes([&](CArchive& ar) { point.Serialize(ar); }),
              [&](CArchive& ar) { pointBack.Serialize(ar); });
    EXPECT_TRUE(pointBack == point);

    // A newer base record or a newer own record is refused.
    MVerticalLine back;
    // The first input stops at the base number 2. The second has a valid base part and fails at
    // the line's own number, so both checks are reached.
    EXPECT_THROW(loadBytes(hexBytes("02000000"), [&](CArchive& ar) { back.Serialize(ar); }),
                 MArchiveException);
    EXPECT_THROW(loadBytes(hexBytes("01000000 0000ff00 12000000 0a000000 02000000"),
                           [&](CArchive& ar) { back.Serialize(ar); }),
                 MArchiveException);
}

TEST(MGraph, WindowAndFeatures)
{
    MGraph graph;
    EXPECT_TRUE(graph.isValid());
    // A measuring painter has no sink, so sizes can be found without drawing.
    VnPainter measuring(VnPainter::MeasureTag{});
    CPoint at(0, 0);
    const MTextSize size = graph.PDOutput(&measuring, at, 1);
    // The default graph is 3 inches wide at 1440 units an inch, plus a margin of 250 on both
    // sides: 4320 + 500 = 4820.
    EXPECT_EQ(size.width(), 4820);
    EXPECT_EQ(size.height(), 4820);
    EXPECT_EQ(size.descent(), 4820);
    EXPECT_EQ(at.x, 0);

    struct Row
    {
        const char* name;
        int xMin, xMax, yMin, yMax;
        double height, width;
        bool valid;
    } rows[] = {
        {"origin outside", 1, 10, -5, 5, 3, 3, false},
        {"empty x", 0, 0, -5, 5, 3, 3, false},
        {"zero height", -5, 5, -5, 5, 0, 3, false},
        {"origin on the edge", 0, 10, -10, 0, 2, 3, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MGraph window(row.xMin, row.xMax, row.yMin, row.yMax, row.height, row.width);
        EXPECT_EQ(window.isValid(), row.valid);
        CPoint origin(0, 0);
        const CSize box = window.PDOutputGraph(&measuring, origin, 1);
        // An invalid graph measures as zero width instead of failing, and a valid one must not.
        EXPECT_EQ(box.cx == 0, !row.valid);
    }
    // The whole int range on a vanishing size still draws in bounded steps.
    MGraph extreme(-2147483647 - 1, 2147483647, -2147483647 - 1, 2147483647, 1e-300, 1e-300);
    // The features are extreme as well: a line far outside the window at 1e300 and a point at the
    // largest int. The check is that drawing comes to an end.
    extreme.addFeature(MGraphFunction(MExpression("x"), 0xFF0000, 18, 10, 50));
    extreme.addFeature(MVerticalLine(1e300, 0xFF0000, 18, 10, 40));
    extreme.addFeature(graphPointAt(2147483647, -5));
    recordGraph(extreme);
    // Damaged sizes measure as nothing.
    for (double inches : {101.0, std::numeric_limits<double>::infinity(), std::nan("")}) {
        // The width of 3 is usable, so one bad side is enough to make the whole graph measure as
        // nothing. NaN needs its own case because comparisons with it are false.
        MGraph damaged(-5, 5, -5, 5, inches, 3);
        EXPECT_EQ(damaged.PDOutputGraph(&measuring, at, 1).cx, 0);
    }

    // 2x + 0y = 6 has no y, so it cannot be a function of x and is kept as the vertical line x =
    // 3.
    graph.addFeature(MLinearEquation(2, 0, 6, 0));
    ASSERT_EQ(graph.m_verticalLines.count(), 1);
    const auto* vertical = static_cast<MVerticalLine*>(graph.m_verticalLines.GetHead());
    EXPECT_DOUBLE_EQ(vertical->m_x, 3);
    EXPECT_EQ(vertical->m_colour, 0xD20000u);
    EXPECT_EQ(vertical->m_thickness, 25);
    // 0x + 2y = 6 becomes the constant function 3.
    graph.addFeature(MLinearEquation(0, 2, 6, 0));
    ASSERT_EQ(graph.m_functions.count(), 1);
    EXPECT_TRUE(static_cast<MGraphFunction*>(graph.m_functions.GetHead())->m_function == MExpression(3));
    // x - y = 2 is solved for y, which gives x - 2. It is read from the tail because new features
    // are added at the end of the list.
    graph.addFeature(MLinearEquation(1, -1, 2, 0));
    EXPECT_TRUE(static_cast<MGraphFunction*>(graph.m_functions.GetTail())->m_function ==
                MExpression("x - 2"));

    // Ten units share 4320, so one unit is 432; the zero lies five units in, 5 * 432 = 2160, after
    // the margin of 250.
    EXPECT_EQ(graph.getXAxisZero(), 2160 + 250);
    EXPECT_EQ(graph.getYAxisZero(), 2160 + 250);
    MGraph square(-5, 5, -5, 5, 2, 3);
    // Both ranges are 10 units, so equal squares need equal sides. The longer side shrinks from 3
    // to 2 and the graph does not outgrow its box.
    square.forceSquareGrid();
    EXPECT_DOUBLE_EQ(square.m_widthInches, 2);
    EXPECT_DOUBLE_EQ(square.m_heightInches, 2);
}

TEST(MGraph, EqualityCopiesAndAnswerColours)
{
    // Equality compares the number of features and then looks for a match on the right for each
    // one on the left. Both points of the first graph find (1, 1) in the second, but (2, 2) finds
    // nothing the other way round. The order of the operands therefore matters, while window and
    // size do not.
    MGraph twice;
    twice.addFeature(graphPointAt(1, 1));
    twice.addFeature(graphPointAt(1, 1));
    MGraph distinct(-10, 10, -10, 10, 4, 4);
    distinct.addFeature(graphPointAt(1, 1));
    distinct.addFeature(graphPointAt(2, 2));
    EXPECT_TRUE(twice == distinct);
    EXPECT_FALSE(distinct == twice);
    MGraph one;
    one.addFeature(graphPointAt(1, 1));
    // Here the match exists but the counts are 1 and 2.
    EXPECT_FALSE(one == twice);

    MGraph graph;
    graph.addFeature(MGraphFunction(MExpression("x"), 0xFF0000, 18, 10, 50));
    graph.addFeature(MVerticalLine(1, 0xFF0000, 18, 10, 90));
    graph.addFeature(graphPointAt(0, 0));
    graph.setToDrawAsAnswer(1);
    EXPECT_EQ(graph.m_answerMode, 1);
    // The answer colours are shades of red: light red for shading, and slightly different reds for
    // functions, lines and points.
    EXPECT_EQ(graph.m_shadingColor, 0xC8C8FFu);
    EXPECT_EQ(static_cast<MGraphFunction*>(graph.m_functions.GetHead())->m_colour, 0x0A0AFFu);
    EXPECT_EQ(static_cast<MVerticalLine*>(graph.m_verticalLines.GetHead())->m_colour, 0x0505F0u);
    EXPECT_EQ(static_cast<MGraphPoint*>(graph.m_points.GetHead())->m_colour, 0x0000FFu);
    // A second call in the same mode recolours nothing.
    static_cast<MGraphPoint*>(graph.m_points.GetHead())->m_colour = 0x123456;
    graph.setToDrawAsAnswer(1);
    EXPECT_EQ(static_cast<MGraphPoint*>(graph.m_points.GetHead())->m_colour, 0x123456u);
    // Leaving answer mode resets the flag but does not bring back the earlier colours, so a caller
    // who needs them has to keep a copy.
    graph.setToDrawAsAnswer(0);
    EXPECT_EQ(graph.m_answerMode, 0);
    EXPECT_EQ(static_cast<MGraphFunction*>(graph.m_functions.GetHead())->m_colour, 0x0A0AFFu);

    MGraph copy(graph);
    EXPECT_TRUE(copy == graph);
    EXPECT_EQ(copy.m_functions.count(), 1);
    // Different addresses show that the copy has features of its own and does not share them with
    // the source.
    EXPECT_NE(copy.m_functions.GetHead(), graph.m_functions.GetHead());
    MGraph laid(-2, 2, -2, 2, 1, 1);
    // The flag is set directly, without recolouring, to show that copyFeatures takes over the
    // features and the shading colour but neither the mode nor the window.
    graph.m_answerMode = 1;
    laid.copyFeatures(graph);
    EXPECT_EQ(laid.m_shadingColor, 0xC8C8FFu);
    EXPECT_EQ(laid.m_answerMode, 0);
    EXPECT_EQ(laid.m_xMax, 2);
    // Assigning a graph to itself must not empty its lists before copying from them.
    laid = laid;
    EXPECT_EQ(laid.m_points.count(), 1);
}

TEST(MGraph, TickSteps)
{
    struct Row
    {
        const char* name;
        int range;
        double inches;
        // At 3 inches the step grows so that about 20 ticks remain: 100 units give 5, 1000 give
        // 50. Ten units stay at 1, as steps are whole numbers.
        int step;
    } rows[] = {
        {"ten units", 5, 3, 1},         {"hundred units", 50, 3, 5},
        {"twenty units", 10, 3, 1},     {"forty units", 20, 3, 2},
        {"thousand units", 500, 3, 50}, {"the whole int range", 2147483647, 3, 200000000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The widest row spans 4294967294 units, more than an int can hold, so the step has to be
        // worked out in a wider type. The y axis stays at ten units and a step of 1.
        MGraph graph(-row.range, row.range, -5, 5, 3, row.inches);
        int xRes = 0;
        int yRes = 0;
        graph.getTickRes(xRes, yRes);
        EXPECT_EQ(xRes, row.step);
        EXPECT_EQ(yRes, 1);
    }
}

TEST(MGraph, ShadingAndStrokes)
{
    MGraph plain;
    plain.addFeature(MGraphFunction(MExpression("x"), 0xFF0000, 18, 10, 90));
    plain.addFeature(MVerticalLine(1, 0xFF0000, 18, 10, 90));
    // Relation 90 is plain equality, which has no side to shade.
    EXPECT_EQ(countCalls(recordGraph(plain), "fillPath"), 0);

    MGraph strict;
    strict.addFeature(MGraphFunction(MExpression("x"), 0xFF0000, 18, 10, 50));
    strict.addFeature(MGraphFunction(MExpression("x/2"), 0xFF0000, 18, 10, 70));
    const RecordingSink sink = recordGraph(strict);
    // Two inequalities give a single fill, because their regions are intersected before painting.
    ASSERT_EQ(countCalls(sink, "fillPath"), 1);
    QList<Qt::PenStyle> strokes;
    for (const RecordingSink::Call& call : sink.calls) {
        // The features were given thickness 18, which picks their strokes out from the others that
        // drawing the graph makes.
        if (call.name == QLatin1String("strokePath") && call.pen.width() == 18)
            strokes.append(call.pen.style());
    }
    // The strict relation 50 gives a dashed edge and 70 a solid one, in the order the functions
    // were added.
    EXPECT_EQ(strokes, (QList<Qt::PenStyle>{Qt::DashLine, Qt::SolidLine}));

    // y > x and x < -1 meet only above the line and left of x = -1.
    MGraph both;
    both.addFeature(MGraphFunction(MExpression("x"), 0xFF0000, 18, 10, 50));
    both.addFeature(MVerticalLine(-1, 0xFF0000, 18, 10, 40));
    VnRectRegion functions;
    VnRectRegion lines;
    // Without a painter nothing is drawn and just the region is built; the return value 1 tells
    // that there is something to shade.
    EXPECT_EQ(both.drawFunctions(nullptr, CPoint(0, 0), functions, 1), 1);
    EXPECT_EQ(both.drawVerticalLines(nullptr, CPoint(0, 0), lines, 1), 1);
    const QPainterPath shaded = functions.intersected(lines).toPath();
    // Twips: x = -1 lies at 250 + 4 * 432, y = 0 at -250 - 2160.
    EXPECT_TRUE(shaded.contains(QPointF(250 + 432, -250 - 432)));
    EXPECT_FALSE(shaded.contains(QPointF(250 + 432, -250 - 4000)));
    EXPECT_FALSE(shaded.contains(QPointF(250 + 2600, -250 - 432)));

    // y > -x - 20 leaves the window downwards everywhere: full columns.
    MGraph below;
    // Over the window x - 20 runs from -25 to -15, under the lower edge at -5, so whatever is
    // visible lies above the curve.
    below.addFeature(MGraphFunction(MExpression("x - 20"), 0xFF0000, 18, 10, 50));
    VnRectRegion full;
    below.drawFunctions(nullptr, CPoint(0, 0), full, 1);
    EXPECT_TRUE(full.toPath().contains(QPointF(2000, -2000)));
    MGraph above;
    // In the opposite case x + 20 runs from 15 to 25, over the upper edge, and no visible point
    // lies above it.
    above.addFeature(MGraphFunction(MExpression("x + 20"), 0xFF0000, 18, 10, 50));
    VnRectRegion none;
    above.drawFunctions(nullptr, CPoint(0, 0), none, 1);
    EXPECT_TRUE(none.isEmpty());

    // Two sides that do not overlap fill nothing.
    MGraph apart;
    // One region starts above 3 and the other ends below -3, so their intersection is empty and no
    // fill call may be made.
    apart.addFeature(MGraphFunction(MExpression("3"), 0xFF0000, 18, 10, 50));
    apart.addFeature(MGraphFunction(MExpression("-3"), 0xFF0000, 18, 10, 40));
    EXPECT_EQ(countCalls(recordGraph(apart), "fillPath"), 0);

    // A function undefined on part of the window keeps drawing after the gap.
    MGraph gap;
    // The root has no real value for negative x and 1/x has none at 0, so the left half of the
    // window gives nothing. At x = 1 the value is 2 and shading has to have started again.
    gap.addFeature(MGraphFunction(MExpression("sqrt(x) + 1/x"), 0xFF0000, 18, 10, 60));
    VnRectRegion gapRegion;
    gap.drawFunctions(nullptr, CPoint(0, 0), gapRegion, 1);
    EXPECT_FALSE(gapRegion.isEmpty());
    recordGraph(gap);
}

TEST(MGraph, Records)
{
    // The limits and the two sizes all differ, so swapped fields would show up after loading.
    MGraph graph(-8, 3, -2, 6, 2.5, 3.5);
    graph.m_showGrid = 0;
    graph.addFeature(MGraphFunction(MExpression("x^2"), 0xFF0000, 18, 10, 60));
    graph.addFeature(MVerticalLine(1.5, 0xFF0000, 18, 10, 40));
    graph.addFeature(graphPointAt(1, 2));
    graph.setToDrawAsAnswer(1);
    const QByteArray bytes = storeBytes([&](CArchive& ar) { graph.Serialize(ar); });
    MGraph back;
    EXPECT_EQ(loadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0);
    EXPECT_TRUE(back == graph);
    EXPECT_TRUE(graph == back);
    EXPECT_EQ(back.m_xMin, -8);
    EXPECT_EQ(back.m_yMax, 6);
    EXPECT_DOUBLE_EQ(back.m_widthInches, 3.5);
    EXPECT_EQ(back.m_showGrid, 0);
    // Answer mode and shading colour come back as defaults because they are not part of the
    // record. The features' own colours are, so the point is still red.
    EXPECT_EQ(back.m_answerMode, 0);
    EXPECT_EQ(back.m_shadingColor, 0xDCDCDCu);
    EXPECT_EQ(static_cast<MGraphPoint*>(back.m_points.GetHead())->m_colour, 0x0000FFu);
    // The bytes match although the original was in answer mode and the loaded graph is not.
    EXPECT_EQ(storeBytes([&](CArchive& ar) { back.Serialize(ar); }), bytes);

    // WriteObject stores the class along with the data, so reading can create the object itself;
    // the unique_ptr then owns it.
    const QByteArray reference = storeBytes([&](CArchive& ar) { ar.WriteObject(&graph); });
    std::unique_ptr<CObject> object;
    loadBytes(reference, [&](CArchive& ar) { object.reset(ar.ReadObject(VN_RUNTIME_CLASS(MGraph))); });
    ASSERT_NE(dynamic_cast<MGraph*>(object.get()), nullptr);
    EXPECT_TRUE(*static_cast<MGraph*>(object.get()) == graph);

    MGraph future;
    EXPECT_THROW(loadBytes(hexBytes("02000000"), [&](CArchive& ar) { future.Serialize(ar); }),
                 MArchiveException);

    // A count of two billion reads nothing more than is there.
    QByteArray huge = storeBytes([&](CArchive& ar) {
        ar << 1u;
        ar.writeInts({-5, 5, -5, 5});
        ar << 3.0 << 3.0;
        ar.writeInts({1, 1});
        // The count announces far more functions than the bytes can supply. Everything before it
        // is valid, so loading does get as far as this list.
        ar.WriteCount(2000000000u);
    });
    MGraph counted;
    // Both an exception and a quiet end are accepted. What matters is that no function is left in
    // the list.
    try {
        loadBytes(huge, [&](CArchive& ar) { counted.Serialize(ar); });
    } catch (const MArchiveException&) {
    }
    EXPECT_EQ(counted.m_functions.count(), 0);

    // The fixed seed makes the same damaged copies in each run, so a failing round can be
    // repeated.
    std::mt19937 random(608);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        MGraph target;
        try {
            loadBytes(damagedCopy(bytes, random), [&](CArchive& ar) { target.Serialize(ar); });
        } catch (const MArchiveException&) {
        }
        // Whatever part was read before loading stopped, the graph still has to be drawable, so
        // damaged values must not cause endless loops or bad accesses.
        recordGraph(target);
    }
}

TEST(MGraph, PaintedSamples)
{
    MGraph graph;
    graph.addFeature(MGraphFunction(MExpression("x^2/2 - 3"), 0xFF0000, 18, 10, 50));
    graph.addFeature(MGraphFunction(MExpression("-x + 2"), 0x00AA00, 18, 10, 60));
    graph.addFeature(MVerticalLine(3.5, 0xFF0000, 18, 10, 40));
    graph.addFeature(graphPointAt(-2, 4));
    // The copy is made before switching to answer colours, so the first picture keeps its original
    // ones.
    MGraph answer(graph);
    answer.setToDrawAsAnswer(1);
    MGraph wide(-50, 50, -20, 10, 2, 4);
    // The curve stays between -8 and 8, inside the y range of -20 to 10.
    wide.addFeature(MGraphFunction(MExpression("sin(x/5)*8"), 0xFF0000, 18, 10, 90));
    wide.m_showGrid = 0;

    FigureSheet sheet(1500, 500);
    const CPoint corner = sheet.topLeft();
    for (auto [picture, column] : {std::pair<MGraph*, int>{&graph, 0}, {&answer, 480}, {&wide, 960}}) {
        // One step on the sheet is 15 drawing units, so the columns are 480 * 15 = 7200 apart,
        // more than the 4820 a default graph takes up.
        CPoint at(corner.x + column * 15, corner.y);
        picture->PDOutput(sheet.painter(), at, 0);
    }
    EXPECT_FALSE(sheet.ink().isEmpty());
    EXPECT_TRUE(sheet.save(QStringLiteral("graphs"), QStringLiteral("painted-graphs.png")));
}

TEST(MGraph, ReachedByClassNameAndAsMathObjects)
{
    struct Row
    {
        const char* name;
        const char* base;
    } rows[] = {
        {"MGraph", "CObject"},
        {"MGraphFeature", "CObject"},
        {"MVerticalLine", "MGraphFeature"},
        {"MGraphFunction", "MGraphFeature"},
        {"MGraphPoint", "MGraphFeature"},
        {"MInterval", "CObject"},
        {"MLineGraph", "CObject"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CRuntimeClass* record = globalObjectMapLookup(CString(row.name));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(text(record->GetBaseClassName()), row.base);
        std::unique_ptr<CObject> made(record->Create());
        ASSERT_NE(made, nullptr);
        // The runtime class has to be the very same record, not merely one with an equal name.
        EXPECT_EQ(made->GetRuntimeClass(), record);
        // Written by reference and read back by its class tag alone.
        const QByteArray bytes = storeBytes([&](CArchive& ar) { ar.WriteObject(made.get()); });
        std::unique_ptr<CObject> back;
        // Passing null means that no particular class is expected, so the tag in the bytes alone
        // decides what is created.
        loadBytes(bytes, [&](CArchive& ar) { back.reset(ar.ReadObject(nullptr)); });
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetRuntimeClass(), record);
    }

    // This call comes before a math object holds or loads a graph.
    installRidorevaMathFigures();
    auto* graph = new MGraph(-3, 3, -2, 4, 2, 2);
    graph->addFeature(graphPointAt(1, 2));
    graph->addFeature(MGraphFunction(MExpression("x^2"), 0xFF0000, 18, 10, 70));
    MMathObject object(graph);
    EXPECT_EQ(object.getType(), MMathObject::graphType);
    MMathObject objectBack;
    loadBytes(storeBytes([&](CArchive& ar) { object.Serialize(ar); }),
              [&](CArchive& ar) { objectBack.Serialize(ar); });
    EXPECT_TRUE(objectBack == object);
    // The width of 2 inches gives 2880 plus the two margins of 250, which shows that the size
    // survived the trip through the record.
    EXPECT_EQ(objectBack.getSize(nullptr).width(), 2 * 1440 + 500);
}

TEST(MGraph, AnswerLaidOntoTheQuestionsWorkGraph)
{
    installRidorevaMathFigures();
    struct Row
    {
        const char* name;
        bool lineGraph;
        int answersShown;
        bool redExpected;
    } rows[] = {
        {"graph, answers shown", false, 1, true},
        {"graph, answers hidden", false, 0, false},
        {"number line, answers shown", true, 1, true},
        {"number line, answers hidden", true, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpQuestion question;
        MMathList text;
        text = CString("Graph the answer.");
        question.setQuestion(text);
        MMathList answer;
        if (row.lineGraph) {
            auto* line = new MLineGraph();
            // A finite interval gives the number line end points, which are drawn as dots and can
            // be looked for below.
            line->addInterval(MInterval(1, 2, 5, 0));
            answer.append(static_cast<MMathFigure*>(line));
            question.setWorkLineGraph(MLineGraph());
        } else {
            auto* graph = new MGraph();
            graph->addFeature(graphPointAt(1, 2));
            answer.append(static_cast<MMathFigure*>(graph));
            // The work graph is empty, so a red dot in the recording can come just from the
            // answer.
            question.setWorkGraph(MGraph());
        }
        question.setChoice3(0, answer, 1);
        question.setType(9);
        // This setting is the one thing that differs between the two rows of a pair, so it has to
        // decide whether the answer appears.
        question.m_answersShown = row.answersShown;
        RecordingSink sink;
        {
            // The painter lives in its own block, so it is gone before the recorded calls are
            // read.
            VnPainter painter(&sink, 20000, 20000);
            CPoint origin(0, 0);
            question.DCOutputQuestion(&painter, origin, 0, 1, 0);
        }
        bool red = false;
        for (const RecordingSink::Call& call : sink.calls) {
            // Dots are recorded as ellipses and their brush shows the colour. The first red is the
            // answer colour of a graph point, and a second shade is accepted as well; the default
            // blue would not count.
            if (call.name == QLatin1String("drawEllipse"))
                red = red || call.brush.color() == QColor(255, 0, 0) ||
                      call.brush.color() == QColor(250, 10, 10);
        }
        EXPECT_EQ(red, row.redExpected);
    }
}
