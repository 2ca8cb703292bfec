/*
 * Checks number lines and the intervals drawn on them. Intervals come from inequalities or from
 * given limits, can be intersected, and are collected in a graph that has a range, a length in
 * inches and a display mode. The graph is then measured, painted through a recording sink or onto
 * a sheet, and stored and read back. Much of the work goes into limits that are infinite,
 * reversed, huge or not a number, since these must neither break the arithmetic nor be drawn.
 */
#include "ridoreva/graphs/MLineGraph.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/MArchiveException.h"
#include "core/VnRandom.h"
#include "math/engine/EngineTestSupport.h"
#include "math/objects/MCompoundInequality.h"
#include "math/objects/MInequality.h"
#include "math/objects/MOrderedPair.h"
#include "math/typeset/MMathObject.h"
#include "output/PaintTestSupport.h"
#include "output/VnPainter.h"
#include "ridoreva/FigureSheet.h"
#include "ridoreva/elements/MPoint.h"
#include "ridoreva/graphs/MInterval.h"
#include "ridoreva/graphs/MNumericMatrix.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <memory>
#include <random>

// The constructor takes the closed flag of the lower end, the lower limit, the upper limit and the
// closed flag of the upper end. Infinite ends are open. Solving -x < 1 turns the relation and
// gives x > -1, and x^2 < 1 is not linear and gives the default interval.
TEST(MNumberLine, IntervalsOfInequalities)
{
    const double inf = MInterval::infinity;
    struct Row
    {
        const char* text;
        MInterval expected;
    } rows[] = {
        {"x >= 3", MInterval(1, 3, inf, 0)},
        {"x < -2", MInterval(0, -inf, -2, 0)},
        {"2x <= 6", MInterval(0, -inf, 3, 1)},
        {"-x < 1", MInterval(0, -1, inf, 0)},
        {"x^2 < 1", MInterval()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_TRUE(MInterval(MInequality(row.text)) == row.expected);
    }
    EXPECT_TRUE(MInterval(MInequality("x >= 3")).upperLimitIsAtInfinity());
    // Not equal has no interval: empty.
    EXPECT_TRUE(MInterval(MInequality(MExpression("x"), MInequality::notEqual, MExpression(2))).isEmpty());

    // The intersection takes the larger lower and the smaller upper limit, each with its own flag.
    // Where two limits are equal, the open end wins: 0 to 4 closed below and 0 to 4 closed above
    // share 0 to 4 open at both ends.
    struct Meet
    {
        const char* name;
        MInterval a, b, expected;
    } meets[] = {
        {"closed with open ray", MInterval(1, 0, 5, 1), MInterval(0, 2, inf, 0), MInterval(0, 2, 5, 1)},
        {"touching closed", MInterval(1, 0, 5, 1), MInterval(1, 5, 7, 1), MInterval(1, 5, 5, 1)},
        {"touching half open", MInterval(1, 0, 5, 0), MInterval(1, 5, 7, 1), MInterval(1, 5, 5, 0)},
        {"apart", MInterval(1, 0, 1, 1), MInterval(1, 2, 3, 1), MInterval()},
        {"same ends", MInterval(1, 0, 4, 0), MInterval(0, 0, 4, 1), MInterval(0, 0, 4, 0)},
    };
    for (const Meet& meet : meets) {
        SCOPED_TRACE(meet.name);
        const MInterval both = meet.a && meet.b;
        EXPECT_TRUE(both == meet.expected)
            << both.m_lowerClosed << " " << both.m_lower << " " << both.m_upper << " " << both.m_upperClosed;
    }
    const MInterval touching = MInterval(1, 0, 5, 0) && MInterval(1, 5, 7, 1);
    EXPECT_FALSE(touching.isEmpty());

    // Flags count as closed whenever they are not zero, so 2 and 1 compare equal.
    EXPECT_TRUE(MInterval(2, 2, 3, 1) == MInterval(1, 2, 3, 2));
    EXPECT_FALSE(MInterval(0, 2, 3, 0) == MInterval(1, 2, 3, 0));
    // A lower limit above the upper one is not swapped. The constructor falls back to 20 at both
    // ends, open.
    const MInterval inverted(1, 5, 2, 1);
    EXPECT_EQ(inverted.m_lower, 20);
    EXPECT_EQ(inverted.m_upper, 20);
    EXPECT_EQ(inverted.m_lowerClosed, 0);
    EXPECT_EQ(inverted.m_upperClosed, 0);
    MInterval kept(1, -1, 1, 0);
    // Unlike the constructor, setInterval refuses reversed limits with 0 and leaves the interval
    // as it was. A single point such as 5 to 5 is accepted, and a limit that is not a number is
    // refused.
    EXPECT_EQ(kept.setInterval(1, 5, 2, 1), 0);
    EXPECT_TRUE(kept == MInterval(1, -1, 1, 0));
    EXPECT_EQ(kept.setInterval(1, 5, 5, 1), 1);
    EXPECT_EQ(kept.setInterval(1, std::nan(""), 5, 1), 0);
    // Two representable steps below the constant still count as infinite, so the test for infinity
    // has some tolerance. The ordinary limit 9999999 below must not be caught by it.
    EXPECT_TRUE(
        MInterval(0, -inf, std::nextafter(std::nextafter(inf, 1e300), 1e300), 0).upperLimitIsAtInfinity());
    EXPECT_FALSE(MInterval(0, -inf, 9999999, 0).upperLimitIsAtInfinity());
    EXPECT_TRUE(MInterval(0, -inf * (1 + 1e-16), 0, 0).lowerLimitIsAtInfinity());

    MInterval interval(1, -2.5, MInterval::infinity, 0);
    const QByteArray bytes = storeBytes([&](CArchive& ar) { interval.Serialize(ar); });
    // The record holds version 1, the two limits as eight-byte doubles, then the lower and the
    // upper flag, 28 bytes in all. The doubles are copied as they lie in memory, which fits a
    // little-endian machine.
    QByteArray expected = hexBytes("01000000");
    const double ends[] = {-2.5, MInterval::infinity};
    expected.append(reinterpret_cast<const char*>(ends), 16);
    expected.append(hexBytes("01000000 00000000"));
    EXPECT_EQ(bytes.toHex(), expected.toHex());
    MInterval back;
    EXPECT_EQ(loadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0);
    EXPECT_TRUE(back == interval);
    const QByteArray future = storeBytes([](CArchive& ar) { ar << 2u; });
    EXPECT_THROW(loadBytes(future, [&](CArchive& ar) { back.Serialize(ar); }), MArchiveException);
}

// The arguments run row by row: 1 * 4 - 2 * 3 = -2.
TEST(MNumberLine, SmallDeterminants)
{
    EXPECT_DOUBLE_EQ(MNumericMatrix::det(1, 2, 3, 4), -2);
    EXPECT_DOUBLE_EQ(MNumericMatrix::det(1, 0, 0, 0, 1, 0, 0, 0, 1), 1);
    EXPECT_DOUBLE_EQ(MNumericMatrix::det(1, 2, 3, 4, 5, 6, 7, 8, 9), 0);
    // Comes to -85. Exchanging the first two rows must turn the sign, and exchanging rows with
    // columns must not change the value, which catches a misplaced argument that a symmetric
    // matrix would hide.
    const double rows = MNumericMatrix::det(2, -1, 3, 0, 4, 1, 5, 2, -2);
    EXPECT_DOUBLE_EQ(MNumericMatrix::det(0, 4, 1, 2, -1, 3, 5, 2, -2), -rows);
    EXPECT_DOUBLE_EQ(MNumericMatrix::det(2, 0, 5, -1, 4, 2, 3, 1, -2), rows);
}

// A solution becomes a graph whose range extends past the limits by a random margin. For 1 < x < 5
// the range starts 1 to 3 units below 1 and ends 1 to 3 units above 5.
TEST(MNumberLine, SolutionsOfCompoundInequalities)
{
    vnSrand(806);
    for (int draw = 0; draw < 30; ++draw) {
        SCOPED_TRACE(draw);
        MLineGraph graph;
        ASSERT_TRUE(MCompoundInequality(CString("1 < x < 5")).getSolutionAsGraph(graph));
        EXPECT_GE(graph.m_xMin, -2);
        EXPECT_LE(graph.m_xMin, 0);
        EXPECT_GE(graph.m_xMax, 6);
        EXPECT_LE(graph.m_xMax, 8);
        // Fatal, since the next line dereferences the interval and intervalAt returns null past
        // the end.
        ASSERT_EQ(graph.intervalCount(), 1);
        EXPECT_TRUE(*graph.intervalAt(0) == MInterval(0, 1, 5, 0));
    }
    MLineGraph either;
    ASSERT_TRUE(MCompoundInequality(CString("x < -1 or x >= 2")).getSolutionAsGraph(either));
    EXPECT_EQ(either.intervalCount(), 2);
    MLineGraph all;
    // The two rays overlap and cover the whole line, so they must merge into one interval instead
    // of staying two.
    ASSERT_TRUE(MCompoundInequality(CString("x > 3 or x < 5")).getSolutionAsGraph(all));
    ASSERT_EQ(all.intervalCount(), 1);
    EXPECT_EQ(all.intervalAt(0)->m_lower, -MInterval::infinity);
    MLineGraph point;
    MMathObject result;
    // Only x = 2 satisfies both parts. The result is therefore an equation, and the graph gets the
    // single closed point 2.
    ASSERT_TRUE(MCompoundInequality(CString("x >= 2 and x <= 2")).getSolutionAsGraph(point, result));
    EXPECT_EQ(result.getType(), MMathObject::equationType);
    EXPECT_TRUE(*point.intervalAt(0) == MInterval(1, 2, 2, 1));

    // Huge bounds keep a finite range.
    MLineGraph huge;
    // Limits of 1e300 do not fit the integer range of the axis, so the range has to be cut to
    // maxRange, give or take the margin.
    const MCompoundInequality far(MExpression(1e300), MInequality::less, MExpression("x"), MInequality::less,
                                  MExpression(1e301));
    ASSERT_TRUE(far.getSolutionAsGraph(huge));
    EXPECT_GE(huge.m_xMin, -MLineGraph::maxRange - 4);
    EXPECT_LE(huge.m_xMax, MLineGraph::maxRange + 4);
}

// The width is the length in inches times 1440 plus 500, so the default 2 inches give 2880 + 500 =
// 3380. In this measuring call the position must stay where it was.
TEST(MNumberLine, SizesAndCopies)
{
    MLineGraph line;
    EXPECT_EQ(line.getTickRes(), 2);
    EXPECT_EQ(line.getTickRes6thGrade(0), 2);
    VnPainter measuring(VnPainter::MeasureTag{});
    CPoint at(0, 0);
    EXPECT_EQ(line.PDOutputGraph(&measuring, at, 1).width(), 3380);
    EXPECT_EQ(at.x, 0);
    // Each refused call returns 0 and changes nothing, so the range still starts at -10 and the
    // length is still 2 inches. The second call has a good length, but its reversed range is
    // enough to refuse it.
    EXPECT_EQ(line.setSize(5, 5), 0);
    EXPECT_EQ(line.setSize(2, 1, 3.0), 0);
    EXPECT_EQ(line.setSize(0.0), 0);
    EXPECT_EQ(line.setSize(-1.0), 0);
    EXPECT_EQ(line.m_xMin, -10);
    EXPECT_DOUBLE_EQ(line.m_lengthInches, 2.0);
    EXPECT_EQ(line.setSize(-3, 7), 1);
    EXPECT_EQ(MLineGraph(3, 10, 0.5).getTickRes(), 2);
    EXPECT_EQ(MLineGraph(-7, 7, 1).getTickRes(), 2);
    EXPECT_EQ(MLineGraph(0, 100, 2).getTickRes6thGrade(7), 10);

    // Empty ranges, lengths not above 0 and damaged lengths measure as an empty box and draw nothing.
    for (MLineGraph empty : {MLineGraph(4, 4, 2), MLineGraph(5, 1, 2), MLineGraph(0, 5, 0),
                             MLineGraph(0, 5, -2), MLineGraph(0, 5, 1e6), MLineGraph(0, 5, std::nan(""))}) {
        RecordingSink sink;
        VnPainter painter(&sink, 1000, 1000);
        CPoint origin(0, 0);
        EXPECT_EQ(empty.PDOutputGraph(&painter, origin, 0).width(), 0);
        EXPECT_TRUE(sink.calls.isEmpty());
    }
    // The whole int range stays finite in 64 bits.
    for (double inches : {3.0, 1e-300}) {
        // The lowest int is written as a difference because 2147483648 does not fit an int. The
        // span of 4294967295 would overflow 32 bits, and 1e-300 inches make the scale tiny.
        // Nothing is compared here: painting just has to come to an end.
        MLineGraph extreme(-2147483647 - 1, 2147483647, inches);
        extreme.addInterval(MInterval(1, -5, 1e300, 0));
        RecordingSink extremeSink;
        VnPainter extremePainter(&extremeSink, 1000, 1000);
        CPoint extremeOrigin(0, 0);
        extreme.PDOutputGraph(&extremePainter, extremeOrigin, 0);
    }
    MLineGraph wide(-2147483647 - 1, 2147483647, 3);
    wide.addInterval(MInterval(1, -5, 1e300, 0));
    RecordingSink sink;
    VnPainter painter(&sink, 1000, 1000);
    CPoint origin(0, 0);
    EXPECT_EQ(wide.PDOutputGraph(&painter, origin, 0).width(), 3 * 1440 + 500);

    MLineGraph a;
    a.addInterval(MInterval(1, 1, 2, 1));
    MLineGraph b(0, 5, 1);
    b.addInterval(MInterval(0, 3, 4, 0));
    MLineGraph c(b);
    // Takes over the range of a but adds its interval to the one already there, so 1 + 1 = 2. The
    // assignment below replaces the list instead and leaves 1.
    c.copyGraph(a);
    EXPECT_EQ(c.intervalCount(), 2);
    EXPECT_EQ(c.m_xMin, -10);
    c = a;
    EXPECT_EQ(c.intervalCount(), 1);
    EXPECT_TRUE(c == a);
    // Source and target are the same graph. The copy must stop at the intervals present at the
    // start, giving 2, and not chase a list that grows as it is read.
    c.copyIntervals(c);
    EXPECT_EQ(c.intervalCount(), 2);
    EXPECT_FALSE(c == a);
    EXPECT_EQ(c.intervalAt(2), nullptr);
}

// Paints one graph in three display modes for viewing and then checks the colours through the pens
// and brushes. The intervals are a ray, a half-open stretch, a single point and one that lies
// wholly outside the range -10 to 10.
TEST(MNumberLine, PaintedDisplayModes)
{
    MLineGraph picture;
    picture.addInterval(MInterval(0, -MInterval::infinity, 3, 1));
    picture.addInterval(MInterval(0, 5, 7, 1));
    picture.addInterval(MInterval(1, 4, 4, 1));
    picture.addInterval(MInterval(1, -30, -20, 1));
    FigureSheet sheet(420, 420);
    const CPoint corner = sheet.topLeft();
    for (int mode = 0; mode < 3; ++mode) {
        picture.m_displayMode = mode;
        // Places the three pictures 1800 units apart. With 0 as the last argument, painting moves
        // the position right by the full width of 3380.
        CPoint at(corner.x + 150, corner.y - 600 - mode * 1800);
        picture.PDOutputGraph(sheet.painter(), at, 0);
        EXPECT_EQ(at.x, corner.x + 150 + 3380);
    }
    EXPECT_FALSE(sheet.ink().isEmpty());
    EXPECT_TRUE(sheet.save(QStringLiteral("graphs"), QStringLiteral("number-lines.png")));

    // Colours of the three modes: axis pen, dot pen.
    struct Row
    {
        int mode;
        QColor axis;
        QColor dot;
    } rows[] = {
        {0, Qt::black, QColor(10, 10, 240)},
        {1, QColor(210, 4, 4), QColor(250, 10, 10)},
        {2, Qt::black, QColor(250, 10, 10)},
        {7, Qt::black, QColor(10, 10, 240)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        picture.m_displayMode = row.mode;
        EXPECT_EQ(picture.getAxisPen().color(), row.axis);
        EXPECT_EQ(picture.getTickPen().color(), row.axis);
        EXPECT_EQ(picture.getDotPen().color(), row.dot);
        EXPECT_EQ(picture.getIntervalPen().color(), row.dot);
        EXPECT_EQ(picture.getClosedIntervalBrush().color(), row.dot);
        EXPECT_EQ(picture.getOpenIntervalBrush().color(), QColor(Qt::white));
    }
    EXPECT_EQ(picture.getIntervalPen().width(), 56);

    // An interval wholly beyond one end draws nothing; a ray ends over the arrowhead.
    MLineGraph beyond;
    beyond.addInterval(MInterval(1, -30, -20, 1));
    RecordingSink sink;
    {
        VnPainter painter(&sink, 10000, 10000);
        CPoint origin(0, 0);
        // Calls drawIntervals directly, because painting the whole graph would also record the
        // axis. The painter is gone before the calls are counted.
        beyond.drawIntervals(&painter, origin);
    }
    EXPECT_EQ(sink.calls.size(), 0);
}

// The record starts with version 1 and the range, so -3 appears as fdffffff. Storing the graph
// that was read must give the same bytes again.
TEST(MNumberLine, RecordWithIntervals)
{
    MLineGraph graph(-3, 7, 2.5);
    graph.m_displayMode = 2;
    graph.addInterval(MInterval(1, -1, 2, 0));
    graph.addInterval(MInterval(0, 5, MInterval::infinity, 0));
    const QByteArray bytes = storeBytes([&](CArchive& ar) { graph.Serialize(ar); });
    EXPECT_EQ(bytes.left(12).toHex(), hexBytes("01000000 fdffffff 07000000").toHex());
    MLineGraph back;
    EXPECT_EQ(loadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0);
    EXPECT_TRUE(back == graph);
    EXPECT_EQ(back.m_displayMode, 2);
    EXPECT_DOUBLE_EQ(back.m_lengthInches, 2.5);
    EXPECT_EQ(storeBytes([&](CArchive& ar) { back.Serialize(ar); }), bytes);
    // As a registered class it travels as an object reference too.
    const QByteArray reference = storeBytes([&](CArchive& ar) { ar.WriteObject(&graph); });
    // ReadObject creates the object from the class named in the archive, and the caller has to
    // delete it. The checked cast comes first because the static cast below relies on the type.
    std::unique_ptr<CObject> object;
    loadBytes(reference, [&](CArchive& ar) { object.reset(ar.ReadObject(VN_RUNTIME_CLASS(MLineGraph))); });
    ASSERT_NE(dynamic_cast<MLineGraph*>(object.get()), nullptr);
    EXPECT_TRUE(*static_cast<MLineGraph*>(object.get()) == graph);
    const QByteArray future = storeBytes([](CArchive& ar) { ar << 2u; });
    EXPECT_THROW(loadBytes(future, [&](CArchive& ar) { back.Serialize(ar); }), MArchiveException);

    // Reads 200 damaged copies, made with a fixed seed so that a failing round can be repeated. A
    // copy may be refused with MArchiveException; another exception would fail the test. The
    // target is painted even after a refusal, when it may be partly filled, so painting must cope
    // with whatever range, length and intervals it finds.
    std::mt19937 random(708);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        MLineGraph target;
        try {
            loadBytes(damagedCopy(bytes, random), [&](CArchive& ar) { target.Serialize(ar); });
        } catch (const MArchiveException&) {
        }
        RecordingSink sink;
        VnPainter painter(&sink, 1000, 1000);
        CPoint at(0, 0);
        target.PDOutputGraph(&painter, at, 0);
    }
}

TEST(MNumberLine, PairsFromFigurePoints)
{
    const MOrderedPair whole(MPoint(3, -2));
    EXPECT_EQ(text(whole.print()), "(3, -2)");
    EXPECT_EQ(text(whole.nameQuadrantOrAxis()), "IV");
    const MOrderedPair fractional(MPoint(0.5, 0));
    EXPECT_EQ(text(fractional.nameQuadrantOrAxis()), "x-axis");
    double x = 0;
    ASSERT_TRUE(fractional.m_x.asDecimal(x, 0, 0));
    EXPECT_DOUBLE_EQ(x, 0.5);
}
