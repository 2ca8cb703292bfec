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
#include "output/VnPainter.h"
#include "ridoreva/elements/MPoint.h"
#include "ridoreva/graphs/MInterval.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <memory>
#include <random>

TEST(MNumberLine, IntervalsOfInequalities)
{
    const double inf = MInterval::infinity;
    EXPECT_TRUE(MInterval(MInequality("2x <= 6")) == MInterval(0, -inf, 3, 1));
    EXPECT_TRUE(MInterval(MInequality("-x < 1")) == MInterval(0, -1, inf, 0));
    EXPECT_TRUE(MInterval(MInequality("x^2 < 1")).isEmpty());
    EXPECT_TRUE((MInterval(0, 1, inf, 0) && MInterval(0, -inf, 5, 1)) == MInterval(0, 1, 5, 1));
    EXPECT_TRUE((MInterval(0, 1, inf, 0) && MInterval(0, -inf, 1, 1)).isEmpty());
    EXPECT_TRUE((MInterval(1, 2, 2, 1) && MInterval(1, 2, 4, 0)) == MInterval(1, 2, 2, 1));

    MInterval interval(1, -2.5, MInterval::infinity, 0);
    const QByteArray bytes = storeBytes([&](CArchive& ar) { interval.Serialize(ar); });
    MInterval back;
    EXPECT_EQ(loadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0);
    EXPECT_TRUE(back == interval);
    EXPECT_EQ(storeBytes([&](CArchive& ar) { back.Serialize(ar); }), bytes);
    const QByteArray future = storeBytes([](CArchive& ar) { ar << 2u; });
    EXPECT_THROW(loadBytes(future, [&](CArchive& ar) { back.Serialize(ar); }), MArchiveException);
}

TEST(MNumberLine, SolutionsOfCompoundInequalities)
{
    vnSrand(806);
    for (int draw = 0; draw < 30; ++draw) {
        SCOPED_TRACE(draw);
        MLineGraph graph;
        ASSERT_TRUE(MCompoundInequality(CString("1 < x < 5")).getSolutionAsGraph(graph));
        EXPECT_GE(graph.m_min, -2);
        EXPECT_LE(graph.m_min, 0);
        EXPECT_GE(graph.m_max, 6);
        EXPECT_LE(graph.m_max, 8);
        ASSERT_EQ(graph.intervals().size(), 1u);
        EXPECT_TRUE(graph.intervals()[0] == MInterval(0, 1, 5, 0));
    }
    MLineGraph either;
    ASSERT_TRUE(MCompoundInequality(CString("x < -1 or x >= 2")).getSolutionAsGraph(either));
    EXPECT_EQ(either.intervals().size(), 2u);
    MLineGraph all;
    ASSERT_TRUE(MCompoundInequality(CString("x > 3 or x < 5")).getSolutionAsGraph(all));
    ASSERT_EQ(all.intervals().size(), 1u);
    EXPECT_EQ(all.intervals()[0].m_low, -MInterval::infinity);
    MLineGraph point;
    MMathObject result;
    ASSERT_TRUE(MCompoundInequality(CString("x >= 2 and x <= 2")).getSolutionAsGraph(point, result));
    EXPECT_EQ(result.getType(), MMathObject::equationType);
    EXPECT_TRUE(point.intervals()[0] == MInterval(1, 2, 2, 1));

    // Huge bounds keep a finite range.
    MLineGraph huge;
    const MCompoundInequality far(MExpression(1e300), MInequality::less, MExpression("x"), MInequality::less,
                                  MExpression(1e301));
    ASSERT_TRUE(far.getSolutionAsGraph(huge));
    EXPECT_GE(huge.m_min, -MLineGraph::maxRange);
    EXPECT_LE(huge.m_max, MLineGraph::maxRange);

    MLineGraph picture;
    MCompoundInequality(CString("-2 <= x < 3")).getSolutionAsGraph(picture);
    picture.addInterval(MInterval(0, 4, MInterval::infinity, 0));
    QImage image(900, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        VnPainter painter(&image);
        painter.setWindow(QRect(0, 1200, 4000, -1200));
        painter.setViewport(QRect(0, 0, 900, 200));
        CPoint at(100, 600);
        picture.PDOutputGraph(&painter, at, 0);
    }
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/artefacts");
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(folder + QStringLiteral("/number-line.png")));
}

TEST(MNumberLine, RecordWithIntervals)
{
    MLineGraph graph;
    ASSERT_TRUE(graph.setSize(-3, 7));
    EXPECT_FALSE(graph.setSize(4, 4));
    graph.addInterval(MInterval(1, -1, 2, 0));
    graph.addInterval(MInterval(0, 5, MInterval::infinity, 0));
    const QByteArray bytes = storeBytes([&](CArchive& ar) { graph.Serialize(ar); });
    MLineGraph back;
    EXPECT_EQ(loadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0);
    EXPECT_TRUE(back == graph);
    EXPECT_EQ(storeBytes([&](CArchive& ar) { back.Serialize(ar); }), bytes);
    // As a registered class it travels as an object reference too.
    const QByteArray reference = storeBytes([&](CArchive& ar) { ar.WriteObject(&graph); });
    std::unique_ptr<CObject> object;
    loadBytes(reference, [&](CArchive& ar) { object.reset(ar.ReadObject(VN_RUNTIME_CLASS(MLineGraph))); });
    ASSERT_NE(dynamic_cast<MLineGraph*>(object.get()), nullptr);
    EXPECT_TRUE(*static_cast<MLineGraph*>(object.get()) == graph);
    const QByteArray future = storeBytes([](CArchive& ar) { ar << 3u; });
    EXPECT_THROW(loadBytes(future, [&](CArchive& ar) { back.Serialize(ar); }), MArchiveException);

    std::mt19937 random(708);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        MLineGraph target;
        try {
            loadBytes(damagedCopy(bytes, random), [&](CArchive& ar) { target.Serialize(ar); });
        } catch (const MArchiveException&) {
        }
        VnPainter measuring(VnPainter::MeasureTag{});
        CPoint at(0, 0);
        target.PDOutputGraph(&measuring, at, 0);
    }
    MLineGraph wide;
    ASSERT_TRUE(wide.setSize(-2147483647, 2147483647));
    EXPECT_EQ(wide.m_min, -MLineGraph::maxRange);
    EXPECT_EQ(wide.m_max, MLineGraph::maxRange);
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
