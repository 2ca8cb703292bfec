/*
 * Checks a three-axis graph drawn on a flat page: its named containers, the placing of points,
 * planes and segments into octants, its stored record and its copies. Coordinates become page
 * positions through convertToRidorevaSpace, while their signs pick the octant container that
 * receives the drawing. The tests therefore compare positions with hand-computed ones and look
 * containers up by name. The random test seeds the generator first, so a failing draw can be
 * repeated.
 */
#include "ridoreva/solids/M3DGraph.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include "ridoreva/ElementTestSupport.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cmath>
#include <memory>

namespace {

// Equality means a straight-line distance under 1e-6, which absorbs the rounding of the sine and
// cosine steps.
bool graphPointIs(const MPoint& p, double x, double y)
{
    return std::hypot(p.x - x, p.y - y) < 1e-6;
}

// The octant by the signs, zero counting as positive, computed without the graph.
int graphOctantBySigns(double x, double y, double z)
{
    // The signs index the table in the order x, y, z: (-1, 1, -1) reads table[0][1][0] and gives
    // octant 6. The nesting and the index order must change together.
    const bool px = x >= 0, py = y >= 0, pz = z >= 0;
    static const int table[2][2][2] = {{{7, 3}, {6, 2}}, {{8, 4}, {5, 1}}};
    return table[px][py][pz];
}

// The cast gives null when the element found is not an MShape.
const MShape* graphChild(const M3DGraph& graph, const char* name)
{
    return dynamic_cast<const MShape*>(graph.getElement(CString(name), 1));
}

} // namespace

TEST(Graph3D, AxesContainersAndSteps)
{
    const M3DGraph graph(2000, 5, 1, "G");
    // The position of each container is part of the check, not just its name: the all-negative
    // octant 7 comes first and the all-positive octant 1 last.
    const char* order[12] = {"Octant 7", "Negative Axes", "Octant 3", "+Z-axis", "Octant 6", "Octant 8",
                             "Octant 5", "+Y-axis",       "+X-axis",  "Octant 2", "Octant 4", "Octant 1"};
    ASSERT_EQ(graph.count(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(graph.getElement(i)->getName(), CString(order[i]));
    // 200 is half the axis length of 2000 shared among 5 ticks. Space y runs along page x, and
    // space z along page y.
    EXPECT_TRUE(graphPointIs(MPoint(0, 0) + graph.getYStep(), 200, 0));
    EXPECT_TRUE(graphPointIs(MPoint(0, 0) + graph.getZStep(), 0, 200));
    // The x axis is drawn slanted at 220 degrees and shortened to 0.65 of the others: 0.65 * 200 =
    // 130, so one step is about (-99.6, -83.6).
    const double a = 220 * M_PI / 180;
    EXPECT_TRUE(graphPointIs(MPoint(0, 0) + graph.getXStep(), 130 * std::cos(a), 130 * std::sin(a)));

    const MShape* plusY = graphChild(graph, "+Y-axis");
    ASSERT_NE(plusY, nullptr);
    const auto* yAxis = dynamic_cast<const MSimpleLineSegment*>(plusY->getElement(0));
    ASSERT_NE(yAxis, nullptr);
    EXPECT_NEAR(yAxis->m_p2.x, 1374, 1e-9);
    int ticks = 0;
    for (int i = 0; i < plusY->count(); ++i) {
        const auto* tick = dynamic_cast<const MSimpleLineSegment*>(plusY->getElement(i));
        // The axis line has the same class as its ticks, so it is told apart by pointer. The ticks
        // must then follow in order, with midpoints at 200, 400 and so on up to 1000.
        if (tick && tick != yAxis) {
            ++ticks;
            EXPECT_NEAR(tick->getMidpoint().x, 200 * ticks, 1e-9);
            EXPECT_EQ(tick->m_style.getThickness(), 8);
        }
    }
    EXPECT_EQ(ticks, 5);
    const MShape* plusX = graphChild(graph, "+X-axis");
    const auto* xAxis = dynamic_cast<const MSimpleLineSegment*>(plusX->getElement(0));
    ASSERT_NE(xAxis, nullptr);
    EXPECT_TRUE(graphPointIs(xAxis->m_p2, 0.65 * 1374 * std::cos(a), 0.65 * 1374 * std::sin(a)));
    EXPECT_EQ(plusX->countType<MLabel>(), 1);
    const MShape* plusZ = graphChild(graph, "+Z-axis");
    // This axis is an MLineSegment, not the MSimpleLineSegment used for x and y, so its end is
    // read through getPoint2 instead of m_p2.
    const auto* zAxis = dynamic_cast<const MLineSegment*>(plusZ->getElement(0));
    ASSERT_NE(zAxis, nullptr);
    EXPECT_NEAR(zAxis->getPoint2().y, 1374, 1e-9);
    EXPECT_EQ(zAxis->m_style.getThickness(), 14);

    // Refused sizes leave the graph as it was.
    M3DGraph kept(graph);
    // The calls try a zero length, tick counts of 0 and 101, a NaN and an infinity. The arguments
    // must be checked before the old content is dropped, or the count of 12 below would be lost.
    kept.createGraph(0, 5, 1);
    kept.createGraph(1000, 0, 1);
    kept.createGraph(1000, 101, 1);
    kept.createGraph(std::nan(""), 5, 1);
    kept.createGraph(HUGE_VAL, 5, 1);
    EXPECT_EQ(kept.count(), 12);
    EXPECT_EQ(kept.getAxisLength(), 2000);
    // The third constructor argument switches the labels: with 0 none is found.
    EXPECT_EQ(M3DGraph(1000, 5, 0, "N").findElementsByType<MLabel>().size(), 0);

    // An empty graph adds nothing.
    M3DGraph empty("E");
    EXPECT_EQ(empty.addPoint(1, 1, 1, 0), nullptr);
    EXPECT_EQ(empty.addPlane(1, 1, 1, 0), nullptr);
    // The result of this call is not looked at, so only the count below shows that nothing was
    // added.
    empty.addLineSegment(1, 1, 1, 2, 2, 2, 1, 1, 0, 0, 0);
    EXPECT_EQ(empty.count(), 0);
}

TEST(Graph3D, OctantsAndContainers)
{
    // Zero goes with the positive side: (0, -3, 0) has only y negative and lands in octant 4, like
    // (1e-14, -2, 3).
    const struct
    {
        double x, y, z;
        int octant;
    } rows[] = {{0, -3, 0, 4}, {-2, 0, 0, 2}, {0, 0, -1, 5}, {0, 0, 0, 1}, {0, -2, -3, 8}, {1e-14, -2, 3, 4},
                {1, 1, 1, 1},  {-1, -1, -1, 7}, {2, -1, -1, 8}, {-1, 1, -1, 6}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.x << ", " << row.y << ", " << row.z);
        EXPECT_EQ(M3DGraph::getOutputOctant(row.x, row.y, row.z), row.octant);
    }
    // A NaN has no usable sign, and 0 is the answer for no octant.
    EXPECT_EQ(M3DGraph::getOutputOctant(std::nan(""), 1.0, 1.0), 0);
    // The test for lying on a plane has a tolerance: 1e-15 counts as zero.
    EXPECT_TRUE(M3DGraph::isOnAxisOrPlane(1, 1e-15, 3));
    EXPECT_FALSE(M3DGraph::isOnAxisOrPlane(1, 2, 3));

    const M3DGraph graph(2000, 5, 1, "G");
    // This overload returns the container itself. A second argument of 6 picks Octant 6, while 9,
    // which names no octant, falls back to Octant 1; a first argument of 9 or -1 gives null.
    EXPECT_EQ(graph.getOutputOctant(0, 9), graphChild(graph, "Octant 1"));
    EXPECT_EQ(graph.getOutputOctant(0, 6), graphChild(graph, "Octant 6"));
    EXPECT_EQ(graph.getOutputOctant(9, 1), nullptr);
    EXPECT_EQ(graph.getOutputOctant(-1, 1), nullptr);

    // Every point and plane sits in the container of its coordinates' signs.
    vnSrand(333);
    M3DGraph filled(2000, 5, 0, "F");
    for (int round = 0; round < 200; ++round) {
        const double x = getRandom(-4, 4), y = getRandom(-4, 4), z = getRandom(-4, 4);
        CString name;
        name.Format("Octant %i", graphOctantBySigns(x, y, z));
        MPointElement* dot = filled.addPoint(x, y, z, 255);
        ASSERT_NE(dot, nullptr);
        EXPECT_TRUE(graphChild(filled, name)->hasElement(dot)) << x << ", " << y << ", " << z;
        EXPECT_EQ(dot->m_point, filled.convertToRidorevaSpace(x, y, z));
        // A plane is tried only when no coordinate is zero, whereas a point is expected for any
        // draw.
        if (x != 0 && y != 0 && z != 0) {
            MSimplePolygon* plane = filled.addPlane(x, y, z, 0xFF00);
            ASSERT_NE(plane, nullptr);
            EXPECT_TRUE(graphChild(filled, name)->hasElement(plane));
        }
    }
}

TEST(Graph3D, SegmentsAndGuides)
{
    M3DGraph graph(2000, 5, 1, "G");
    const int before = graph.findElementsByType<MSimpleLineSegment>().size();
    // The ends lie in octants 1 and 2, and with a last argument of 0 nothing is drawn. Naming
    // octant 3 in the next call gets the segment drawn there, although neither end belongs to it.
    graph.addLineSegment(1, 1, 1, -1, 1, 1, 0, 0, 0, 255, 0);
    EXPECT_EQ(graph.findElementsByType<MSimpleLineSegment>().size(), before);
    graph.addLineSegment(1, 1, 1, -1, 1, 1, 0, 1, 1, 255, 3);
    EXPECT_EQ(graphChild(graph, "Octant 3")->countType<MSimpleLineSegment>(), 1);
    EXPECT_EQ(graphChild(graph, "Octant 3")->countType<MSimplePolygon>(), 1);
    // Same trailing arguments as the refused call, but both ends now fall in octant 1, so the
    // container is found without being named.
    graph.addLineSegment(0, 2, 0, 3, 2, 0, 0, 0, 0, 255, 0);
    EXPECT_EQ(graphChild(graph, "Octant 1")->countType<MSimpleLineSegment>(), 1);

    M3DGraph path(2000, 5, 0, "P");
    ASSERT_NE(path.addPointWithGuides(2, 3, 4, 2, 255), nullptr);
    const MShape* first = graphChild(path, "Octant 1");
    const auto segments = first->findElementsByType<MSimpleLineSegment>();
    ASSERT_EQ(segments.size(), 3);
    // The last guide stops at z = 3.85, 0.15 short of the point at z = 4.
    EXPECT_EQ(segments[2]->m_p2, path.convertToRidorevaSpace(2, 3, 3.85));
    EXPECT_EQ(first->countType<MSimplePolygon>(), 3);

    M3DGraph box(2000, 5, 0, "B");
    // A fourth argument of 3 draws a box of 12 edges. With z = 0 the box is flat, yet it keeps the
    // 12 edges and each has the same low style byte.
    box.addPointWithGuides(2, 3, 0, 3, 255);
    const auto edges = graphChild(box, "Octant 1")->findElementsByType<MSimpleLineSegment>();
    ASSERT_EQ(edges.size(), 12);
    for (const MSimpleLineSegment* edge : edges)
        EXPECT_EQ(edge->m_style.getStyle() & 0xFF, 1);
    M3DGraph solidBox(2000, 5, 0, "S");
    solidBox.addPointWithGuides(2, -3, 1, 3, 255);
    const auto boxEdges = graphChild(solidBox, "Octant 4")->findElementsByType<MSimpleLineSegment>();
    ASSERT_EQ(boxEdges.size(), 12);
    int dashed = 0;
    for (const MSimpleLineSegment* edge : boxEdges)
        dashed += (edge->m_style.getStyle() & 0xFF) == 1 ? 1 : 0;
    // Off the planes, three edges carry that style byte and the other nine do not.
    EXPECT_EQ(dashed, 3);
    M3DGraph feet(2000, 5, 0, "F");
    feet.addPointWithGuides(-2, 1, 3, 1, 255);
    EXPECT_EQ(graphChild(feet, "Octant 2")->countType<MSimpleLineSegment>(), 3);
    EXPECT_EQ(graphChild(feet, "Octant 2")->countType<MPointElement>(), 1);
}

TEST(Graph3D, RecordClassMapAndCopies)
{
    M3DGraph graph(2000, 5, 1, "G");
    graph.addPoint(1, 2, 3, 255);
    const QByteArray bytes = graph.getSerializeBytes(false, 0);
    QByteArray expected;
    {
        CArchive ar(&expected, CArchive::store);
        // The qualified call skips virtual dispatch, so only the shape part is written here and
        // the graph's own fields can be appended by hand.
        graph.MShape::Serialize(ar);
        // This size is the offset of the version number. It is read while the archive is open, so
        // writes must reach the array at once.
        const int shapePart = expected.size();
        ar << 1u << 2000.0 << 5u;
        MVector x = graph.getXStep(), y = graph.getYStep(), z = graph.getZStep();
        x.Serialize(ar);
        y.Serialize(ar);
        z.Serialize(ar);
        EXPECT_EQ(bytes, expected);
        QByteArray newer = bytes;
        // Turns version 1 into 2 by its first byte; the reader must refuse it.
        newer[shapePart] = 2;
        EXPECT_THROW(readElementBack<M3DGraph>(newer), MLoadingFutureVersionException);
    }
    const M3DGraph read = readElementBack<M3DGraph>(bytes);
    EXPECT_EQ(read.getTickCount(), 5);
    EXPECT_EQ(read.getXStep(), graph.getXStep());
    EXPECT_EQ(read.count(), 12);

    const CRuntimeClass* record = globalObjectMapLookup("M3DGraph");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetBaseClassName(), CString("MShape"));
    MShape holder("H");
    holder.addElement(new M3DGraph(graph));
    const MShape copy(holder);
    // The cast would give null if copying the holder had reduced the graph to a plain shape.
    const auto* copied = dynamic_cast<const M3DGraph*>(copy.getElement(0));
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->getZStep(), graph.getZStep());
    EXPECT_EQ(copied->count(), 12);
}

// A graph or plane added by reference must stay a graph: a plain shape in its place would lose the axes'
// meaning and store a different record.
TEST(GraphsInShapes, TypedAddingCopiesAGraphAsItsClass)
{
    MShape holder("H");
    const M3DGraph space(2000, 5, 1, "G");
    const MRidorevaGraph plane(-5, 5, -4, 4, 1800, 1600, 1, 1, 1, 1, "", 1, 1, 0);
    // The typed pointer returned is the element that the holder stores, as the index checks below
    // confirm.
    M3DGraph* spaceCopy = holder.addElement(space);
    MRidorevaGraph* planeCopy = holder.addElement(plane);
    ASSERT_EQ(holder.count(), 2);
    EXPECT_EQ(holder.getElement(0), spaceCopy);
    EXPECT_EQ(holder.getElement(1), planeCopy);
    struct Row
    {
        const char* name;
        MShape* added;
        const MShape* source;
        const CRuntimeClass* record;
    };
    for (const Row& row : {Row{"space", spaceCopy, &space, VN_RUNTIME_CLASS(M3DGraph)},
                           Row{"plane", planeCopy, &plane, VN_RUNTIME_CLASS(MRidorevaGraph)}}) {
        SCOPED_TRACE(row.name);
        // The sources are locals destroyed before the holder, so it must keep copies of its own.
        ASSERT_NE(row.added, row.source);
        EXPECT_EQ(row.added->GetRuntimeClass(), row.record);
        // Guards the byte comparison against a copy that lost its children.
        EXPECT_GT(row.added->count(), 0);
        // getSerializeBytes cannot be called on a const object, hence the cast.
        EXPECT_EQ(const_cast<MShape*>(row.source)->getSerializeBytes(false, 0),
                  row.added->getSerializeBytes(false, 0));
    }
}
