/*
 * Checks the coordinate plane from the outside: the tests build planes from an integer window in
 * graph units and a size in twips, add points, lines, curves, bars or shading, and then look at
 * the child elements, the spoken sentence, the archive record or the painted pixels. Elements keep
 * their geometry in twips around the plane's origin, so most checks convert a stored point back to
 * graph units before comparing it. Children are found by type or by name, and gridlines and tick
 * numbers are told apart from other content by their names alone. The later tests follow a tick
 * number that ink runs over: it moves across its axis or disappears, with white grounds behind the
 * numbers.
 */
#include "ridoreva/graphs/MRidorevaGraph.h"

#include "ridoreva/graphs/MGraphContentScope.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/objects/MEquation.h"
#include "math/objects/MInequality.h"
#include "math/objects/MOrderedPair.h"
#include "math/objects/MRealInterval.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "output/MTypesetUnits.h"
#include "output/PaintTestSupport.h"
#include "output/VnPainter.h"
#include "ridoreva/ElementTestSupport.h"
#include "ridoreva/FigureSheet.h"
#include "ridoreva/RenderingSheet.h"
#include "ridoreva/elements/MBezierFigure.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLabelClearance.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MPolyLine.h"
#include "ridoreva/elements/MSimpleBezierFigure.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolyLine.h"
#include "ridoreva/elements/MSimplePolygon.h"
#include "ridoreva/graphs/MLinearEquation.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtGui/QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// Copies the text into a std::string, so that gtest compares characters rather than pointers and
// can print both texts when they differ.
std::string graphText(const CString& s)
{
    return std::string(static_cast<const char*>(s));
}

// A plane on (-10, 10) both ways at 2 inches, 144 twips per unit.
MRidorevaGraph standardPlane(int grid = 0)
{
    // Without a grid the short constructor is used, which gives a plane whose description mentions
    // no gridlines. With one, the long constructor is used; the second of its four flags after the
    // size asks for gridlines and the fourth for tick numbers, and the two numbers after the name
    // are the units of x and y: 1 plain, 2 degrees, 3 radians.
    if (!grid)
        return MRidorevaGraph(-10, 10, -10, 10, 2880, 2880, CString(), 0);
    return MRidorevaGraph(-10, 10, -10, 10, 2880, 2880, 1, 1, 0, 1, CString(), 1, 1, 0);
}

// Stores the plane through its own Serialize and returns the raw bytes. The parameter is not const
// because the same Serialize method also loads.
QByteArray recordOf(MRidorevaGraph& graph)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    graph.Serialize(ar);
    return bytes;
}

// The shape part of an empty plane followed by a hand-made tail of the given version.
QByteArray recordWithVersion(unsigned int version)
{
    // An empty shape writes the part that a plane's record inherits from its base class, so only
    // the plane's own fields have to be written by hand after it.
    MShape shape;
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    shape.Serialize(ar);
    // The width comes before the height here, the reverse of the constructor's order: the tests
    // read 2000 back as the width and 1000 as the height.
    ar << version << 2000.0 << 1000.0;
    // The window ends go in as x low, x high, y low, y high, each as an unsigned int. A negative
    // end survives that: with 32 bits -5 is stored as 4294967291 and turns into -5 again when it
    // is cast back to int.
    for (int v : {-5, 5, -3, 3})
        ar << static_cast<unsigned int>(v);
    // The two axis labels belong to version 2 and later; a version 1 record ends after the window.
    // Version 3 gets the same fields, since the reader is expected to refuse it by its number.
    if (version >= 2)
        ar << CString("t") << CString("d");
    return bytes;
}

// Every point of every polyline of the shape, in graph units.
void collectCurvePoints(const MRidorevaGraph& graph, const MShape& curve, std::vector<MPoint>& out)
{
    // Walks the straight polylines at any place where the shape's own search finds them and
    // appends to the vector without clearing it, so one vector can gather several curves.
    for (MSimplePolyLine* line : curve.findElementsByType<MSimplePolyLine>()) {
        for (MPoint p : line->m_points) {
            // The conversion overwrites its argument. The loop variable is a copy, so the curve
            // itself keeps its twips.
            graph.convertToGraphCoordinates(p);
            out.push_back(p);
        }
    }
}

} // namespace

// The plane is 2880 twips across 20 units, so the factor is 144 each way and (2, -3) becomes (288,
// -432). The sign of y is kept, which means y grows upwards in twips as well as in graph units.
TEST(MRidorevaGraph, ConversionsAndSizing)
{
    MRidorevaGraph graph = standardPlane();
    EXPECT_DOUBLE_EQ(graph.getXScaleFactorFromGraphToRidoreva(), 144);
    EXPECT_DOUBLE_EQ(graph.getYScaleFactorFromGraphToRidoreva(), 144);
    MPoint p(2, -3);
    graph.convertToRidorevaCoordinates(p);
    EXPECT_EQ(p, MPoint(288, -432));
    graph.convertToGraphCoordinates(p);
    EXPECT_EQ(p, MPoint(2, -3));
    // The window includes its ends: the corner (10, -10) is visible, while 10.001 is already
    // outside.
    EXPECT_TRUE(graph.isVisibleOnGraph(10, -10));
    EXPECT_FALSE(graph.isVisibleOnGraph(10.001, 0));
    // The last argument widens the edge inwards. With 0 the edge itself does not count as near but
    // a point beyond it does; with 144, which is one unit at this scale, 9.5 counts because it is
    // only half a unit from the end.
    EXPECT_FALSE(graph.isNearEdge(10, 0, 0));
    EXPECT_TRUE(graph.isNearEdge(10.5, 0, 0));
    EXPECT_TRUE(graph.isNearEdge(9.5, 0, 144));

    // Height is the first argument here and in getPhysicalSize, while the record read below has
    // the width first. Different values for the two make a mix-up visible.
    graph.setSize(1000, 2000);
    double height = 0, width = 0;
    graph.getPhysicalSize(height, width);
    EXPECT_EQ(height, 1000);
    EXPECT_EQ(width, 2000);
    const QByteArray bytes = recordOf(graph);
    QByteArray head;
    {
        // Naming MShape::Serialize in full turns virtual dispatch off, so only the inherited part
        // is written. Its length tells where the plane's own fields begin in the whole record.
        CArchive ar(&head, CArchive::store);
        static_cast<MShape&>(graph).MShape::Serialize(ar);
    }
    QByteArray tail = bytes.mid(head.size());
    CArchive ar(&tail, CArchive::load);
    unsigned int version = 0;
    double first = 0, second = 0;
    // The first number after the version is the width, although setSize was given the height
    // first.
    ar >> version >> first >> second;
    EXPECT_EQ(version, 2u);
    EXPECT_EQ(first, 2000);
    EXPECT_EQ(second, 1000);
    // The ends are stored as unsigned ints, so they are read the same way and cast to int only for
    // the comparison.
    unsigned int window[4] = {};
    for (unsigned int& v : window)
        ar >> v;
    EXPECT_EQ(int(window[0]), -10);
    EXPECT_EQ(int(window[1]), 10);
    EXPECT_EQ(int(window[2]), -10);
    EXPECT_EQ(int(window[3]), 10);
    CString xLabel, yLabel;
    ar >> xLabel >> yLabel;
    EXPECT_EQ(graphText(xLabel), "x");
    EXPECT_EQ(graphText(yLabel), "y");

    // The x axis has 2000 / 20 = 100 twips a unit and the y axis 2000 / 10 = 200. Making the grid
    // square brings the larger scale down to the smaller one: the width stays 2000 and the height
    // becomes 10 * 100 = 1000.
    MRidorevaGraph square(-10, 10, -5, 5, 2000, 2000, CString(), 0);
    square.forceSquareGrid();
    square.getPhysicalSize(height, width);
    EXPECT_EQ(height, 1000);
    EXPECT_EQ(width, 2000);
}

// Planes with equal or reversed ends, no size, an infinite size or a span too large for an int
// must still give finite numbers. The last row spans 4000000000 units, more than a 32-bit int can
// hold, so the difference of the ends has to be formed in a wider type.
TEST(MRidorevaGraph, DegenerateWindowsNeverDivideByZero)
{
    struct Row
    {
        const char* name;
        int xMin, xMax, yMin, yMax;
        double height, width;
    };
    const Row rows[] = {
        {"equal x ends", 3, 3, -5, 5, 1000, 1000},
        {"reversed y", -5, 5, 5, -5, 1000, 1000},
        {"zero size", -5, 5, -5, 5, 0, 0},
        {"infinite width", -5, 5, -5, 5, 1000, INFINITY},
        {"span past int", -2000000000, 2000000000, -5, 5, 1000, 1000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Every flag is on, so the constructor itself tries to lay out axes, gridlines and numbers
        // for the bad window before any check below runs.
        MRidorevaGraph graph(row.xMin, row.xMax, row.yMin, row.yMax, row.height, row.width, 1, 1, 1, 1,
                             CString(), 1, 1, 0);
        const double sx = graph.getXScaleFactorFromGraphToRidoreva();
        EXPECT_TRUE(std::isfinite(sx));
        EXPECT_GE(sx, 0);
        MPoint p(1, 1);
        // Going from twips to graph units would divide by the scale, which can be 0 here. The
        // result has to stay finite even then.
        graph.convertToGraphCoordinates(p);
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        // A plane without a drawable window has no children, whatever the constructor was asked
        // for, and a plot on it returns null instead of an empty shape. Callers must be ready for
        // that null.
        if (!graph.hasDrawableWindow()) {
            EXPECT_EQ(graph.count(), 0);
            EXPECT_EQ(graph.addGraphElement(MExpression("x^2"), 0, 0, 1, 0, 0, 0, 0, nullptr), nullptr);
        }
        // Marks are capped, so the row of four billion units does not end up with a gridline for
        // each step.
        EXPECT_LT(graph.count(), 3 * MRidorevaGraph::maxMarksPerCall);
    }
    // With equal x ends the plane has nothing to say about its axes, so the description is empty
    // at first. A point on the one remaining x value is still accepted and spoken, and then the
    // content makes up the whole description.
    MRidorevaGraph flat(3, 3, -5, 5, 1000, 1000, CString(), 0);
    EXPECT_TRUE(flat.getDescription().IsEmpty());
    flat.addGraphElement(MPoint(3, 0));
    EXPECT_EQ(graphText(flat.getDescription()), "Showing a point at (3, 0).");
}

// Covers the plane's record in versions 1 to 3, as a child of another shape, and with a damaged
// window. What the record does not hold matters as much as what it does: see the gridline step of
// the copy.
TEST(MRidorevaGraph, RecordVersions)
{
    MRidorevaGraph graph = standardPlane(1);
    graph.setXAxisLabel("t");
    graph.addGraphElement(MPoint(2, 3));
    std::unique_ptr<CObject> copy(copyObject(&graph));
    auto* read = dynamic_cast<MRidorevaGraph*>(copy.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->count(), graph.count());
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    read->getLogicalSize(xMin, xMax, yMin, yMax);
    EXPECT_EQ(xMin, -10);
    EXPECT_EQ(yMax, 10);
    CString x, y;
    read->getAxisLabels(x, y);
    EXPECT_EQ(graphText(x), "t");
    // The original has gridlines every 2 units, but the step is no part of the record. The plane
    // read back has the gridlines as children and yet reports -1, the value for no grid.
    EXPECT_EQ(read->getVertGridlineRes(), -1);

    // A drawn plane with a plot, its breaks and a shaded inequality reads back to the same record, on its own
    // and as the child of a shape, where it is found by its class name.
    MRidorevaGraph drawn(-6, 6, -5, 5, 2160, 2592, 1, 1, 0, 1, CString("Plane"), 1, 1, 0);
    drawn.addGraphElement(MExpression("(x^2-1)/((x-1)(x+2))"), 0xC80000, 0x0000C8, 1, 1, 1, 1, 0, nullptr);
    drawn.addGraphElement(MInequality("y < x/2 + 1"), 0x800000, 0x0000C8, 0xFFC0C0, 60, 1, 1, 1, 0.01);
    MShape holder(CString("Holder"));
    holder.addElement(new MRidorevaGraph(drawn));
    // Both pointers are cast to CObject because the braces need one common type. The holder takes
    // the second plane as its child, so the loop covers the plane alone and the plane nested.
    for (CObject* object : {static_cast<CObject*>(&drawn), static_cast<CObject*>(&holder)}) {
        std::unique_ptr<CObject> back(copyObject(object));
        ASSERT_NE(back, nullptr);
        // Storing the original and the copy and comparing the bytes covers every stored field,
        // also those without a getter.
        QByteArray first;
        QByteArray second;
        {
            CArchive ar(&first, CArchive::store);
            object->Serialize(ar);
        }
        {
            CArchive ar(&second, CArchive::store);
            back->Serialize(ar);
        }
        EXPECT_EQ(first, second);
    }
    // The child must come back as a plane, not merely as some shape with the same children.
    std::unique_ptr<CObject> heldBack(copyObject(&holder));
    EXPECT_NE(dynamic_cast<MRidorevaGraph*>(static_cast<MShape*>(heldBack.get())->getElement(0)), nullptr);

    // A version 1 record has no labels, so the reader fills in the defaults x and y.
    const MRidorevaGraph old = readElementBack<MRidorevaGraph>(recordWithVersion(1));
    old.getAxisLabels(x, y);
    EXPECT_EQ(graphText(x), "x");
    EXPECT_EQ(graphText(y), "y");
    double height = 0, width = 0;
    old.getPhysicalSize(height, width);
    EXPECT_EQ(width, 2000);
    EXPECT_EQ(height, 1000);
    const MRidorevaGraph current = readElementBack<MRidorevaGraph>(recordWithVersion(2));
    current.getAxisLabels(x, y);
    EXPECT_EQ(graphText(y), "d");
    // A version above the current 2 is refused with an exception, because the reader cannot know
    // which fields such a record holds.
    EXPECT_THROW(readElementBack<MRidorevaGraph>(recordWithVersion(3)), MLoadingFutureVersionException);

    // A damaged window is kept as read, and the plane draws and says nothing for it.
    QByteArray damaged;
    {
        MShape shape;
        CArchive ar(&damaged, CArchive::store);
        shape.Serialize(ar);
        // Only the x pair is reversed while the y pair is in order, so one bad axis is enough to
        // make the whole window undrawable. The file's ends are not swapped: the getters return 5
        // and -5 as stored.
        ar << 2u << 2000.0 << 1000.0;
        for (int v : {5, -5, -3, 3})
            ar << static_cast<unsigned int>(v);
        ar << CString("x") << CString("y");
    }
    MRidorevaGraph broken = readElementBack<MRidorevaGraph>(damaged);
    broken.getLogicalSize(xMin, xMax, yMin, yMax);
    EXPECT_EQ(xMin, 5);
    EXPECT_EQ(xMax, -5);
    EXPECT_FALSE(broken.hasDrawableWindow());
    EXPECT_EQ(broken.getXScaleFactorFromGraphToRidoreva(), 0);
    EXPECT_TRUE(broken.getDescription().IsEmpty());
    EXPECT_EQ(broken.addGraphElement(MExpression("x^2"), 0, 0, 1, 1, 1, 1, 0, nullptr), nullptr);
    // An explicit request to draw the axes adds no child either, so the check on the window does
    // not sit in the constructor alone.
    broken.drawGraph(1, 1, 0, 1, 1, 1, 0);
    EXPECT_EQ(broken.count(), 0);

    // The class has to be registered under this name with MShape as its base, since a plane stored
    // as a child is looked up by its class name.
    const CRuntimeClass* record = globalObjectMapLookup("MRidorevaGraph");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(graphText(record->GetBaseClassName()), "MShape");
    EXPECT_EQ(graphText(graph.vnShapeNoun()), "a coordinate plane");
}

// A copy takes over the children and the spoken content but not the content depth. That depth
// belongs to the scope object currently open on the original.
TEST(MRidorevaGraph, CopiesKeepTheSentenceButNotTheDepth)
{
    MRidorevaGraph graph = standardPlane(1);
    graph.addGraphElement(MPoint(1, 1));
    MRidorevaGraph copy(graph);
    {
        // The scope raises the depth of the original for as long as it lives. Were the raised
        // depth copied along, no scope would lower it again in the copy, and ordinary sentences
        // added there would be dropped for good.
        MGraphContentScope inside(graph);
        MRidorevaGraph inner(graph);
        EXPECT_EQ(inner.getContentDepth(), 0);
    }
    EXPECT_EQ(graphText(copy.getDescription()), graphText(graph.getDescription()));
    EXPECT_EQ(copy.isNonEmpty(), 1);
    EXPECT_EQ(copy.count(), graph.count());
    MShape holder;
    // The shape takes over the plane made with new; nothing else here deletes it. Copying the
    // holder must then duplicate the child with its real class, not cut it down to its base.
    holder.addElement(new MRidorevaGraph(graph));
    MShape held(holder);
    EXPECT_NE(dynamic_cast<MRidorevaGraph*>(held.getElement(0)), nullptr);
    // Held by a math object, a copy is a plane and a copy of the copy too.
    MMathObject object(static_cast<const MMathFigure&>(graph));
    EXPECT_EQ(object.getType(), MMathObject::shapeType);
    // The math object holds a figure through its base type. The cast shows that the copy it made
    // is still a whole plane.
    auto* figure = dynamic_cast<MRidorevaGraph*>(object.getFigure());
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->count(), graph.count());
    MMathObject again(object);
    EXPECT_NE(dynamic_cast<MRidorevaGraph*>(again.getFigure()), nullptr);

    graph.m_style.setColor(0x0000C8, 255);
    EXPECT_TRUE(graph.vnDescribe(0).IsEmpty());
    EXPECT_FALSE(graph.vnDescribe(1).IsEmpty());
}

// A math object reads its figure back by type code, as a plain shape: the plane it held must come back
// as its drawn shape instead of a record the reader cannot follow.
// True when the record reads into object without an exception and without reading past its end.
template <class T>
bool readsWhole(QByteArray bytes, T& object)
{
    // The bytes come in by value because the archive wants a buffer it can point to without const.
    // The caller's record stays unchanged and can be compared afterwards.
    CArchive ar(&bytes, CArchive::load);
    // Only archive exceptions become a false result. Any other exception goes on to gtest and
    // fails the test under its own name.
    try {
        object.Serialize(ar);
    } catch (const MArchiveException&) {
        return false;
    }
    // A read beyond the end need not throw, so reaching this line is not enough; the archive also
    // has to say that it never ran out of bytes.
    return !ar.HasRunOut();
}

TEST(MRidorevaGraph, HeldByAMathObjectItReadsBackAsItsShape)
{
    // Comes before the list is read back, as in each test here that reads a figure inside a math
    // object or a question.
    installRidorevaMathFigures();
    MRidorevaGraph graph = standardPlane(1);
    graph.addGraphElement(MPoint(1, 1));
    MMathList list(MMathObject(static_cast<const MMathFigure&>(graph)));
    const QByteArray bytes = recordBytes(list);
    MMathList back;
    ASSERT_TRUE(readsWhole(bytes, back));
    ASSERT_EQ(back.count(), 1);
    auto* shape = dynamic_cast<MShape*>(back[0]->getFigure());
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->count(), graph.count());
    // Storing what was read gives the same bytes again, so nothing is lost or added by a second
    // trip through a file.
    EXPECT_EQ(recordBytes(back), bytes);
}

// A question reads its figures back by type code alone, as a math object does: a plane given as the work or
// answer figure keeps only its shape, and everything after it still reads.
TEST(MRidorevaGraph, AsAQuestionsFigureItReadsBackAsItsShape)
{
    // The plane is set as both figures, so the reader has to find its way past one figure to reach
    // the next. A wrong length for the first would throw the rest of the record out of step.
    installRidorevaMathFigures();
    MRidorevaGraph graph = standardPlane(1);
    graph.addGraphElement(MPoint(1, 1));
    MExpQuestion question;
    question.setWorkShape(graph);
    question.setAnswerShape(graph);
    question.doShowAnswerWithWorkShape(1);
    const QByteArray bytes = recordBytes(question);
    MExpQuestion back;
    ASSERT_TRUE(readsWhole(bytes, back));
    for (MMathFigure* figure : {back.getWorkShape(), back.getAnswerShape()}) {
        auto* shape = dynamic_cast<MShape*>(figure);
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->count(), graph.count());
    }
    EXPECT_EQ(back.m_showAnswerWithWorkShape, 1);
    EXPECT_EQ(recordBytes(back), bytes);
}

TEST(MRidorevaGraph, TickResolution)
{
    struct Row
    {
        const char* name;
        double length, range;
        int units, noFractions;
        double want;
        const char* printed;
    };
    const double pi = 3.14159265358979323846;
    const Row rows[] = {
        {"q 144 plain", 2880, 20, 1, 0, 2, "2"},          {"q 720 quarter", 14400, 20, 1, 0, 0.25, nullptr},
        {"q 720 whole only", 14400, 20, 1, 1, 1, "1"},    {"q 2 hundreds", 200, 100, 1, 0, 100, "100"},
        {"q 8 twenty five", 800, 100, 1, 0, 25, "25"},    {"degrees q 1", 100, 100, 2, 0, 180, "180"},
        {"degrees q 0.2", 20, 100, 2, 0, 1440, "1440"},   {"pi q 900", 900, 1, 3, 0, pi / 12, nullptr},
        {"pi q 50", 50, 1, 3, 0, 2 * pi, nullptr},        {"length 0", 0, 10, 1, 0, 1, nullptr},
        {"range NaN", 100, NAN, 1, 0, 1, nullptr},        {"q tiny", 1e-300, 1, 1, 0, -1, nullptr},
        {"degrees q tiny", 1e-300, 1, 2, 0, -1, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The step comes back twice: as the return value and, through this argument, as an
        // expression that can be printed. Rows with a null text check the number only.
        MExpression tick;
        const double got =
            MRidorevaGraph::getTickRes(row.length, row.range, tick, row.units, row.noFractions);
        // A want of -1 marks rows whose exact step does not matter. They accept any finite or
        // infinite result, which leaves NaN as the only failure.
        if (row.want < 0) {
            EXPECT_TRUE(std::isfinite(got) || std::isinf(got));
            continue;
        }
        // The tolerance grows with the expected step, so 1440 degrees and pi / 12 are held to the
        // same relative precision.
        EXPECT_NEAR(got, row.want, 1e-9 * row.want);
        if (row.printed) {
            EXPECT_EQ(graphText(tick.print()), row.printed);
        }
    }
}

// Gridlines and numbers are checked through their names, which are built from the plane's name,
// the axis letter and the value. Renaming them would break these lookups as well as the
// recognition of tick numbers elsewhere.
TEST(MRidorevaGraph, AxesGridAndLabels)
{
    MRidorevaGraph graph = standardPlane(1);
    ASSERT_NE(graph.getXAxis(), nullptr);
    ASSERT_NE(graph.getYAxis(), nullptr);
    EXPECT_EQ(graphText(graph.getXAxis()->getName()), "X-Axis Group");
    // The step is 2 on this plane, so there is a line at x = 2 and none at x = 1. There is none at
    // x = 0 either, where the y axis stands, and no number 0.
    EXPECT_NE(graph.getElement("x = 2", 0), nullptr);
    EXPECT_EQ(graph.getElement("x = 0", 0), nullptr);
    EXPECT_EQ(graph.getElement("x = 1", 0), nullptr);
    // A gridline on the border of the window is drawn too.
    EXPECT_NE(graph.getElement("y = -10", 0), nullptr);
    EXPECT_NE(graph.getElement("x = 4 Label", 0), nullptr);
    EXPECT_EQ(graph.getElement("x = 0 Label", 0), nullptr);
    EXPECT_EQ(graphText(graph.getDescription()),
              "An empty coordinate plane with both axes from -10 to 10, gridlines every 2 units.");

    // The 14400 twips over 20 units give 720 a unit and so a step of 0.25. The plane's name is put
    // before each child's name with a space, hence G x = 1.
    MRidorevaGraph fine(-10, 10, -10, 10, 14400, 14400, 0, 1, 0, 0, CString("G"), 1, 1, 0);
    EXPECT_EQ(fine.getVertGridlineRes(), 0.25);
    // 1.5 is six quarter steps, so it lies on a gridline although no whole unit does.
    EXPECT_TRUE(fine.isOnXGridline(1.5));
    auto* whole = dynamic_cast<MSimpleLineSegment*>(fine.getElement("G x = 1", 0));
    auto* quarter = dynamic_cast<MSimpleLineSegment*>(fine.getElement("G x = 1.25", 0));
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(quarter, nullptr);
    // Gridlines on whole units are darker than those between them, so a quarter grid still shows
    // its units.
    EXPECT_EQ(whole->m_style.getColorRef(), 0x646464u);
    EXPECT_EQ(quarter->m_style.getColorRef(), 0xD2D2D2u);
    EXPECT_EQ(whole->m_style.getThickness(), 8);
    // At 720 twips a unit the numbers stay on whole units while the fine lines go every quarter.
    MRidorevaGraph labelled(-10, 10, -10, 10, 14400, 14400, 0, 1, 0, 1, CString("L"), 1, 1, 0);
    EXPECT_NE(labelled.getElement("L x = 1 Label", 0), nullptr);
    EXPECT_EQ(labelled.getElement("L x = 1.25 Label", 0), nullptr);
    EXPECT_NE(labelled.getElement("L x = 1.25", 0), nullptr);
    // Goes by the value of each line: 1.25 is taken away while 1 stays.
    fine.removeNonIntegerVerticalGridLines();
    EXPECT_EQ(fine.getElement("G x = 1.25", 0), nullptr);
    EXPECT_NE(fine.getElement("G x = 1", 0), nullptr);
    // Arrowheads are the polygons among an axis' children, so counting polygons on the axis counts
    // its arrowheads.
    fine.removeAxisArrowheads();
    EXPECT_EQ(fine.getXAxis()->countType<MSimplePolygon>(), 0);

    // The origin is the lower left corner of this window, so the x axis starts at (0, 0) and has
    // an arrowhead only at its far end. Without gridlines the step is -1 and no value counts as
    // lying on one, not even a whole number.
    MRidorevaGraph noGrid(0, 10, 0, 10, 1440, 1440, 1, 0, 0, 0, CString(), 1, 1, 0);
    EXPECT_EQ(noGrid.getVertGridlineRes(), -1);
    EXPECT_FALSE(noGrid.isOnXGridline(2));
    EXPECT_EQ(noGrid.getXAxis()->countType<MSimplePolygon>(), 1);
    EXPECT_EQ(noGrid.getXAxis()->getPoint1(), MPoint(0, 0));

    // This plane has the same quarter grid as the one named G but no name of its own, and the same
    // call leaves all its children in place. The count before and after pins that down.
    MRidorevaGraph nameless(-10, 10, -10, 10, 14400, 14400, 0, 1, 0, 0, CString(), 1, 1, 0);
    const int before = nameless.count();
    nameless.removeNonIntegerVerticalGridLines();
    EXPECT_EQ(nameless.count(), before);

    // Units 3 on the x axis mean radians, and the description has to say so; the y axis keeps
    // plain units.
    MRidorevaGraph trig(-7, 7, -2, 2, 2880, 5760, 0, 1, 0, 1, CString(), 3, 1, 0);
    EXPECT_NE(graphText(trig.getDescription()).find("The horizontal axis is in radians"), std::string::npos);
}

// The label tests leave a plane's gridlines and tick numbers out by their names.
TEST(MRidorevaGraph, GridlinesAndTickNumbersAreBackdropByName)
{
    const MRidorevaGraph plane = standardPlane(1);
    struct Row
    {
        const char* name;
        bool backdrop;
    };
    // To count as backdrop a name needs a lower-case x or y at its start or after a space,
    // followed by an equals sign with a space on both sides and then a value. So Plane x = 7
    // counts, while Box = 3 and x =2 do not. Anything else a user may name like this would be
    // treated as part of the grid too.
    const Row rows[] = {
        {"x = 2", true},    {"y = -10 Label", true}, {"G x = 1.25", true}, {"L y = 3 Label", true},
        {"A  x = 4", true}, {"Plane x = 7", true},   {"= x = 1", true},    {" y = 0", true},
        {"x =", false},     {"ax = 2", false},       {"Box = 3", false},   {"x =2", false},
        {"xy = 2", false},  {"z = 1", false},        {"X = 1", false},     {"P Point 1 Label", false},
        {"", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MSimpleLineSegment line(0, 0, 1, 1, CString(row.name));
        EXPECT_EQ(plane.isLabelBackdrop(line), row.backdrop);
        const MLabel label(MMathObject("2"), MPoint(0, 0), 0, CString(row.name));
        EXPECT_EQ(plane.isLabelBackdrop(label), row.backdrop);
        // Only lines and letters are the plane's backdrop.
        const MSimplePolygon mark(0, CString(row.name));
        EXPECT_FALSE(plane.isLabelBackdrop(mark));
    }
}

// Covers the wording that the plane builds up as content is added, the scope that keeps parts
// quiet, and the helpers that turn numbers, steps and functions into words.
TEST(MRidorevaGraph, Sentences)
{
    MRidorevaGraph graph = standardPlane();
    EXPECT_EQ(graphText(graph.getDescription()), "An empty coordinate plane with both axes from -10 to 10.");
    graph.addGraphElement(MPoint(2, 3));
    graph.addGraphElement(MPoint(-1, 0.5));
    // The first item changes the opening from an empty plane to a plane, and the items are joined
    // with semicolons after one single Showing.
    EXPECT_EQ(graphText(graph.getDescription()),
              "A coordinate plane with both axes from -10 to 10.  Showing a point at (2, 3); a point at "
              "(-1, 0.5).");
    {
        // While a scope is open, a sentence with flag 0 is dropped and one with flag 1 is kept. A
        // drawing made of several parts can thus open a scope, let its parts add themselves
        // without a word, and speak once for the whole.
        MGraphContentScope inside(graph);
        graph.vnAppendContentSentence("quiet", 0);
        graph.vnAppendContentSentence("loud", 1);
    }
    // The content sentence has no full stop at its end; the description adds it.
    EXPECT_EQ(graphText(graph.getContentSentence()), "Showing a point at (2, 3); a point at (-1, 0.5); loud");

    // When the axes differ, each is described on its own. The x axis has 2000 / 10 = 200 twips a
    // unit and gets a step of 1, the y axis 2000 / 20 = 100 and a step of 2, so the singular and
    // the plural both turn up.
    MRidorevaGraph mixed(-5, 5, -10, 10, 2000, 2000, 0, 1, 0, 0, CString(), 1, 1, 1);
    EXPECT_EQ(graphText(mixed.getDescription()),
              "An empty coordinate plane with x from -5 to 5 and y from -10 to "
              "10, x gridlines every 1 unit and y gridlines every 2 units.");

    struct Step
    {
        double step;
        int units;
        const char* want;
    };
    const double pi = 3.14159265358979323846;
    // The same number is worded by its unit code: plain and degree steps are followed by a unit
    // word, with the singular only for exactly 1, while radian steps are written as parts of π and
    // leave out a factor of 1.
    for (const Step& row : {Step{1, 1, "1 unit"}, Step{45, 2, "45 degrees"}, Step{0.5, 1, "0.5 units"},
                            Step{pi / 2, 3, "π/2"}, Step{pi, 3, "π"}, Step{2 * pi, 3, "2π"}}) {
        SCOPED_TRACE(row.want);
        EXPECT_EQ(graphText(MRidorevaGraph::vnGGStepForSpeech(row.step, row.units)), row.want);
    }
    EXPECT_EQ(graphText(MRidorevaGraph::vnGGNum(1e30)), "1e+30");
    EXPECT_EQ(graphText(MRidorevaGraph::vnGGNum(-7)), "-7");

    // The sentence lists points at whole x whose y lies in the window. For 2x + 1 these run from x
    // = -5, y = -9 to x = 4, y = 9, because -6 and 5 would give -11 and 11. Comparing rfind at
    // position 0 with 0 asks whether the text starts with the phrase.
    const std::string line = graphText(graph.vnFunctionSentence(MExpression("2x+1"), 1, nullptr, nullptr));
    EXPECT_EQ(line.rfind("a line passing through x = -5, y = -9; x = -4, y = -7;", 0), 0u) << line;
    EXPECT_NE(line.find("; and x = 4, y = 9"), std::string::npos) << line;
    // The last argument is a word for the line's look that goes before the noun. The points of x^2
    // begin at x = -3, since x = -4 would give 16, above the window.
    const std::string square = graphText(graph.vnFunctionSentence(MExpression("x^2"), 1, nullptr, "dashed"));
    EXPECT_EQ(square.rfind("a dashed curve passing through x = -3, y = 9;", 0), 0u) << square;
    EXPECT_EQ(graphText(graph.vnFunctionSentence(MExpression(5), 1, nullptr, nullptr)),
              "a horizontal line at y = 5");
    // With 0 in place of 1 the expression gives x as a function of y, so the constant 5 becomes a
    // vertical line.
    EXPECT_EQ(graphText(graph.vnFunctionSentence(MExpression(5), 0, nullptr, nullptr)),
              "a vertical line at x = 5");
    // A second unknown leaves no value to compute, so there is no sentence at all rather than a
    // partial one.
    EXPECT_TRUE(graph.vnFunctionSentence(MExpression("x+z"), 1, nullptr, nullptr).IsEmpty());
}

// An equation becomes a segment cut to the window, or null. Null stands for a line outside the
// window, an equation that is not linear, a letter other than x and y, or no variable at all. The
// line y = x + 20 meets the window only in the corner (-10, 10), and a single point does not make
// a segment.
TEST(MRidorevaGraph, LinesFromEquations)
{
    struct Row
    {
        const char* equation;
        bool drawn;
        MPoint p1, p2;
        const char* phrase;
    };
    const Row rows[] = {
        {"x=3", true, {3, -10}, {3, 10}, "a vertical line at x = 3"},
        {"2y=3", true, {-10, 1.5}, {10, 1.5}, "a horizontal line at y = 1.5"},
        {"y=x", true, {-10, -10}, {10, 10}, nullptr},
        {"x=12", false, {}, {}, nullptr},
        {"y=x+20", false, {}, {}, nullptr},
        {"y=x^2", false, {}, {}, nullptr},
        {"x+z=2", false, {}, {}, nullptr},
        {"3=3", false, {}, {}, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.equation);
        MRidorevaGraph graph = standardPlane();
        MLineSegment* line = graph.addGraphElement(MEquation(row.equation));
        EXPECT_EQ(line != nullptr, row.drawn);
        // This holds for the rows that draw nothing as well, so the flag does not tell whether a
        // line was added; the returned pointer does.
        EXPECT_EQ(graph.isNonEmpty(), 1);
        if (!line)
            continue;
        // The ends are copied out before the conversion, which works in place, so the drawn line
        // keeps its twips.
        MPoint a = line->getPoint1();
        MPoint b = line->getPoint2();
        graph.convertToGraphCoordinates(a);
        graph.convertToGraphCoordinates(b);
        EXPECT_EQ(a, row.p1);
        EXPECT_EQ(b, row.p2);
        // The two polygons are the arrowheads at the ends of the line.
        EXPECT_EQ(line->countType<MSimplePolygon>(), 2);
        EXPECT_EQ(line->getBasicShape()->m_style.getThickness(), 20);
        if (row.phrase) {
            EXPECT_EQ(graphText(graph.getContentSentence()), std::string("Showing ") + row.phrase);
        }
    }
}

// Elements handed over in graph units are converted in place, and the caller's pointer still
// refers to the element inside the plane. The two scales differ on purpose: 2000 / 20 = 100 twips
// a unit for x and 1000 / 20 = 50 for y.
TEST(MRidorevaGraph, ElementsInGraphUnits)
{
    MRidorevaGraph graph(-10, 10, -10, 10, 1000, 2000, CString(), 0);
    auto* circle = new MSimpleCircle(1, 1, 2, CString());
    graph.addGraphElement(circle);
    // The centre is scaled by both factors, (1, 1) to (100, 50), but the radius of 2 becomes 200
    // by the x factor alone. A circle stays a circle even on a plane with unequal scales.
    EXPECT_EQ(circle->m_radius, 200);
    EXPECT_EQ(circle->m_center, MPoint(100, 50));
    // A point on the corner of the window is still drawn. One outside it gives null, so the result
    // must be checked before use.
    EXPECT_NE(graph.addGraphElement(MPoint(10, 10)), nullptr);
    EXPECT_EQ(graph.addGraphElement(MPoint(10.5, 0)), nullptr);
    auto* polygon = new MSimplePolygon(0, CString());
    polygon->m_points = {MPoint(0, 0), MPoint(2, 0), MPoint(0, 2)};
    graph.addGraphElement(polygon);
    EXPECT_EQ(polygon->m_points[1], MPoint(200, 0));

    MRidorevaGraph lattice(-2, 2, -2, 2, 400, 400, CString(), 0);
    const int before = lattice.count();
    // Steps of 1 on -2 to 2 give 5 values each way and so 25 dots. They are added column by
    // column: the first is at (-2, -2), and the sixth starts the next column at (-1, -2), which is
    // (-100, -200) at 100 twips a unit.
    lattice.addSlopeFieldDots(1, 1);
    ASSERT_EQ(lattice.count() - before, 25);
    auto* first = dynamic_cast<MSimpleCircle*>(lattice.getElement(before));
    auto* sixth = dynamic_cast<MSimpleCircle*>(lattice.getElement(before + 5));
    ASSERT_TRUE(first && sixth);
    EXPECT_EQ(first->m_center, MPoint(-200, -200));
    EXPECT_EQ(sixth->m_center, MPoint(-100, -200));
    // A step of 0 would never reach the end of the window, so the call has to add nothing.
    lattice.addSlopeFieldDots(0, 1);
    EXPECT_EQ(lattice.count() - before, 25);

    MRidorevaGraph field(-2, 2, -2, 2, 400, 400, CString(), 0);
    const int empty = field.count();
    // Only 9 elements are added here, although a full lattice with the same window and steps has
    // 25 points, as seen above.
    field.addSlopeField(MExpression("x"), MExpression("x"), 0xFF0000, 1, 1, -2, 2, -2, 2);
    EXPECT_EQ(field.count() - empty, 9);
}

// A plot returns one shape holding a polyline for each unbroken piece. Pieces that run on past the
// window have arrowheads; a domain that misses the window or a function with a second unknown
// gives null.
TEST(MRidorevaGraph, PlottingPiecesAndEnds)
{
    MRidorevaGraph graph = standardPlane();
    auto* curve =
        dynamic_cast<MShape*>(graph.addGraphElement(MExpression("1/x"), 0xFF0000, 0, 1, 0, 0, 0, 0, nullptr));
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(graphText(curve->getName()), "Curve");
    const QList<MPolyLine*> pieces = curve->findElementsByType<MPolyLine>();
    // The curve 1/x has two pieces, split at x = 0, and each has an arrowhead at both of its ends.
    ASSERT_EQ(pieces.size(), 2);
    for (MPolyLine* piece : pieces)
        EXPECT_EQ(piece->countType<MSimplePolygon>(), 2);

    // The piece has to begin where the root begins to exist, not at the first sample that happened
    // to have a value. The tolerances fit together: an x off by 1e-6 moves the root by 1e-3.
    MRidorevaGraph root = standardPlane();
    auto* start =
        dynamic_cast<MShape*>(root.addGraphElement(MExpression("sqrt(x)"), 0, 0, 1, 0, 0, 0, 0, nullptr));
    ASSERT_NE(start, nullptr);
    MPoint first;
    ASSERT_TRUE(start->findElementsByType<MPolyLine>().first()->getFirstPoint(first));
    root.convertToGraphCoordinates(first);
    EXPECT_NEAR(first.x, 0, 1e-6);
    EXPECT_NEAR(first.y, 0, 1e-3);

    // The interval from 12 to 20 lies wholly beyond the right edge at 10, so nothing of the
    // function can be seen.
    MRealInterval outside(12, 1, 20, 1);
    MRidorevaGraph none = standardPlane();
    EXPECT_EQ(none.addGraphElement(MExpression("x"), 0, 0, 1, 0, 0, 0, 0, &outside), nullptr);
    EXPECT_EQ(none.addGraphElement(MExpression("x+z"), 0, 0, 1, 0, 0, 0, 0, nullptr), nullptr);
    // Both plots gave up early. The depth must be back at 0 all the same, otherwise every later
    // sentence on this plane would be swallowed.
    EXPECT_EQ(none.getContentDepth(), 0);

    MRidorevaGraph flat = standardPlane();
    auto* line = dynamic_cast<MShape*>(flat.addGraphElement(MExpression(3), 0, 0, 1, 0, 0, 0, 0, nullptr));
    ASSERT_NE(line, nullptr);
    // A constant is one piece with an arrowhead at each end, and the description calls it a
    // horizontal line instead of listing points.
    EXPECT_EQ(line->findElementsByType<MPolyLine>().size(), 1);
    EXPECT_EQ(line->findElementsByType<MPolyLine>().first()->countType<MSimplePolygon>(), 2);
    EXPECT_NE(graphText(flat.getDescription()).find("Showing a horizontal line at y = 3."),
              std::string::npos);

    MRidorevaGraph dot = standardPlane();
    EXPECT_NE(dot.addOpenDot(MPoint(1, 2), 0), nullptr);
    EXPECT_EQ(dot.addOpenDot(MPoint(11, 2), 0), nullptr);
    EXPECT_NE(graphText(dot.getDescription()).find("an open circle at (1, 2)"), std::string::npos);
}

// Polynomials and their quotients by constants never break; anything else is still searched for breaks,
// also inside such a quotient.
TEST(MRidorevaGraph, PlottingPiecesOfPolynomialsAndNearMisses)
{
    struct Row
    {
        const char* name;
        const char* function;
        int pieces;
    };
    // Dividing by 4 or 10 leaves one piece, while a variable in the divisor or a negative power
    // gives two. On the window from -3 to 3 the staircase has six treads, one for each unit, also
    // when it is halved or has a sloping line added to it.
    const Row rows[] = {
        {"fraction slope", "(3/4)x - 2", 1},
        {"quotient by a constant", "(x^2 - 9)/4", 1},
        {"product of factors", "(x+1)(x-2)(x+3)/10", 1},
        {"constant", "-1", 1},
        {"reciprocal", "1/x", 2},
        {"negative power", "x^(-1)", 2},
        {"quotient by a variable sum", "(x+1)/(x-2)", 2},
        {"steps over a constant", "int(x)/2", 6},
        {"steps plus a line", "x/2 + int(x)", 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MRidorevaGraph graph(-3, 3, -5, 5, 2880, 2880, CString(), 0);
        auto* curve = dynamic_cast<MShape*>(
            graph.addGraphElement(MExpression(row.function), 0, 0, 1, 0, 0, 0, 0, nullptr));
        ASSERT_NE(curve, nullptr);
        EXPECT_EQ(curve->findElementsByType<MPolyLine>().size(), row.pieces);
    }
}

TEST(MRidorevaGraph, PlottingBreaksHolesAndAsymptotes)
{
    // 1/x: the dashed asymptote x = 0 from edge to edge, arrowheads at both ends, in the mark colour.
    MRidorevaGraph reciprocal = standardPlane();
    // After the two colours the arguments say whether y depends on x, then whether breaks are
    // marked; the sixth number after the function asks for the horizontal asymptote. The number
    // before the interval is the sampling step, with 0 leaving the choice to the plot.
    ASSERT_NE(reciprocal.addGraphElement(MExpression("1/x"), 0xFF0000, 0x0000C8, 1, 1, 1, 1, 0, nullptr),
              nullptr);
    // The marks for breaks are gathered in one group beside the curve, which is found by its name;
    // it exists only when marks were asked for.
    auto* breaks = dynamic_cast<MShape*>(reciprocal.getElement("Discontinuities", 0));
    ASSERT_NE(breaks, nullptr);
    const QList<MLineSegment*> asymptotes = breaks->findElementsByType<MLineSegment>();
    ASSERT_EQ(asymptotes.size(), 1);
    MPoint a = asymptotes.first()->getPoint1();
    MPoint b = asymptotes.first()->getPoint2();
    reciprocal.convertToGraphCoordinates(a);
    reciprocal.convertToGraphCoordinates(b);
    EXPECT_NEAR(a.x, 0, 1e-9);
    EXPECT_NEAR(b.x, 0, 1e-9);
    // Which end of the line comes first is not fixed, so the lower and the upper are picked out
    // before they are compared with the edges.
    EXPECT_NEAR(std::min(a.y, b.y), -10, 1e-9);
    EXPECT_NEAR(std::max(a.y, b.y), 10, 1e-9);
    EXPECT_EQ(asymptotes.first()->countType<MSimplePolygon>(), 2);
    // The low four bits of the style hold the line pattern, so the mask leaves out whatever the
    // higher bits carry.
    EXPECT_EQ(asymptotes.first()->getBasicShape()->m_style.getStyle() & 0xF, 1);
    EXPECT_EQ(asymptotes.first()->getBasicShape()->m_style.getColorRef(), 0x0000C8u);
    // y = 0 is its horizontal asymptote.
    auto* level = dynamic_cast<MLineSegment*>(reciprocal.getElement("Horizontal Asymptote Group", 0));
    ASSERT_NE(level, nullptr);
    EXPECT_NEAR(level->getPoint1().y, 0, 1e-9);
    // Off, the same plot adds neither.
    MRidorevaGraph quiet = standardPlane();
    quiet.addGraphElement(MExpression("1/x"), 0, 0, 1, 0, 0, 0, 0, nullptr);
    EXPECT_EQ(quiet.getElement("Discontinuities", 0), nullptr);
    EXPECT_EQ(quiet.getElement("Horizontal Asymptote Group", 0), nullptr);

    // A removable hole: an open circle at (1, 2) from the cancelled form, spoken, and the curve drawn under
    // it.
    MRidorevaGraph hole = standardPlane();
    ASSERT_NE(hole.addGraphElement(MExpression("(x^2-1)/(x-1)"), 0, 0x0000C8, 1, 1, 1, 0, 0, nullptr),
              nullptr);
    auto* holeBreaks = dynamic_cast<MShape*>(hole.getElement("Discontinuities", 0));
    ASSERT_NE(holeBreaks, nullptr);
    // A removable break gets only its ring: there is no vertical line, because the curve does not
    // run off to infinity there.
    EXPECT_EQ(holeBreaks->countType<MLineSegment>(), 0);
    const QList<MSimpleCircle*> rings = holeBreaks->findElementsByType<MSimpleCircle>();
    ASSERT_EQ(rings.size(), 1);
    MPoint centre = rings.first()->m_center;
    // Cancelling (x - 1) leaves x + 1, which is 2 at x = 1. The quotient itself has no value
    // there, so the height of the ring cannot come from evaluating it.
    hole.convertToGraphCoordinates(centre);
    EXPECT_NEAR(centre.x, 1, 1e-9);
    EXPECT_NEAR(centre.y, 2, 1e-9);
    EXPECT_NE(graphText(hole.getDescription()).find("an open circle at (1, 2)"), std::string::npos);

    // (2x + 1)/(x - 3): y = 2 across the whole width, whatever the domain.
    MRealInterval right(4, 1, 9, 1);
    MRidorevaGraph level2 = standardPlane();
    level2.addGraphElement(MExpression("(2x+1)/(x-3)"), 0, 0, 1, 0, 0, 1, 0, &right);
    auto* two = dynamic_cast<MLineSegment*>(level2.getElement("Horizontal Asymptote Group", 0));
    ASSERT_NE(two, nullptr);
    MPoint l = two->getPoint1();
    MPoint r = two->getPoint2();
    level2.convertToGraphCoordinates(l);
    level2.convertToGraphCoordinates(r);
    EXPECT_NEAR(l.y, 2, 1e-9);
    // The plot is limited to x from 4 to 9, yet the asymptote is 20 units long, the whole window.
    EXPECT_NEAR(std::fabs(r.x - l.x), 20, 1e-9);
    // Sideways, the same asymptote is vertical.
    MRidorevaGraph sideways = standardPlane();
    // The third number is 0, so the expression gives x in terms of y and the line is upright. Its
    // group keeps the name used for horizontal ones, so code that looks for it by name finds it in
    // both cases.
    sideways.addGraphElement(MExpression("(2y+1)/(y-3)"), 0, 0, 0, 0, 0, 1, 0, nullptr);
    auto* upright = dynamic_cast<MLineSegment*>(sideways.getElement("Horizontal Asymptote Group", 0));
    ASSERT_NE(upright, nullptr);
    EXPECT_NEAR(upright->getPoint1().x, upright->getPoint2().x, 1e-9);

    // The staircase: a piece per step, no arrowheads, an open circle and a closed dot at every jump.
    MRidorevaGraph stairs(-3, 3, -5, 5, 2880, 2880, CString(), 0);
    auto* steps = dynamic_cast<MShape*>(
        stairs.addGraphElement(MExpression("int(x)"), 0, 0x0000C8, 1, 1, 0, 0, 0, nullptr));
    ASSERT_NE(steps, nullptr);
    const QList<MPolyLine*> treads = steps->findElementsByType<MPolyLine>();
    EXPECT_EQ(treads.size(), 6);
    for (MPolyLine* tread : treads)
        EXPECT_EQ(tread->countType<MSimplePolygon>(), 0);
    int open = 0;
    int closed = 0;
    for (int i = 0; i < stairs.count(); ++i) {
        // An open circle is a shape with exactly one circle inside, and a closed dot is a point
        // element. The curve's own group is left out so that nothing drawn within it can be
        // counted.
        auto* shape = dynamic_cast<MShape*>(stairs.getElement(i));
        if (shape && shape != steps && shape->countType<MSimpleCircle>() == 1)
            ++open;
        if (dynamic_cast<MPointElement*>(stairs.getElement(i)))
            ++closed;
    }
    // Jumps at -2 to 3, the last on the right edge.
    EXPECT_EQ(open, 6);
    EXPECT_EQ(closed, 6);
    // The dots come after the curve, so they are drawn over it.
    int curveAt = -1;
    // Looks for the position of the curve among the children. Position 0 means that nothing comes
    // before it, so every dot is painted later and covers the ends of the treads.
    for (int i = 0; i < stairs.count(); ++i) {
        if (stairs.getElement(i) == steps)
            curveAt = i;
    }
    EXPECT_EQ(curveAt, 0);
    EXPECT_EQ(stairs.getContentDepth(), 0);

    MRidorevaGraph both(-6, 6, -5, 5, 3600, 4320, 1, 1, 0, 1, CString(), 1, 1, 0);
    both.addGraphElement(MExpression("(x^2-1)/((x-1)(x+2))"), 0xC80000, 0x0000C8, 1, 1, 1, 1, 0, nullptr);
    both.addGraphElement(MInequality("y < x/2 + 1"), 0x800000, 0x0000C8, 0xFFC0C0, 60, 1, 1, 1, 0.01);
    // Cancelling (x - 1) leaves (x + 1)/(x + 2): a ring at x = 1 with the height 2/3, spoken as
    // 0.666667, and a single asymptote at x = -2. The boundary and shading of the inequality added
    // afterwards must not change that group.
    auto* rational = dynamic_cast<MShape*>(both.getElement("Discontinuities", 0));
    ASSERT_NE(rational, nullptr);
    EXPECT_EQ(rational->countType<MLineSegment>(), 1);
    EXPECT_EQ(rational->countType<MSimpleCircle>(), 1);
    EXPECT_NE(both.getElement("Horizontal Asymptote Group", 0), nullptr);
    EXPECT_NE(graphText(both.getDescription()).find("an open circle at (1, 0.666667)"), std::string::npos)
        << graphText(both.getDescription());
    FigureSheet sheet(420, 380);
    sheet.drawAt(both, 60, 40);
    EXPECT_TRUE(sheet.save("graphs", "plot-hole-asymptotes-shading.png"));
}

// Random polynomial, rational and trigonometric functions on random windows, plotted with holes and both
// asymptotes and shaded below: every plotted point lies in the window and, off the edges, within one printed
// pixel (1/96 inch) of the curve; shading and marks stay in the window; nothing is left raised.
TEST(MRidorevaGraph, PlotsStayInsideTheWindowNearTheCurve)
{
    // A fixed seed gives the same 45 functions and windows on every run, so a case that fails can
    // be repeated.
    vnSrand(4711);
    auto coefficient = []() { return std::to_string(getRand(-5, 5)); };
    // Draws again until the value is not 0, because a leading factor of 0 would leave a constant
    // with nothing to test. The plain coefficients may be 0. All of them are put in brackets
    // below, since a minus sign could otherwise follow another operator.
    auto nonZero = []() {
        int v = 0;
        while (v == 0)
            v = getRand(-4, 4);
        return std::to_string(v);
    };
    for (int round = 0; round < 45; ++round) {
        std::string f;
        int xUnits = 1;
        // The remainder picks one of five families, so 45 rounds give nine functions of each:
        // cubic, reciprocal, a quotient with a hole, sine and tangent.
        switch (round % 5) {
        case 0:
            f = "(" + coefficient() + ")x^3/8+(" + coefficient() + ")x^2/2+(" + coefficient() + ")x+(" +
                coefficient() + ")";
            break;
        case 1:
            f = "(" + nonZero() + ")/(x-(" + coefficient() + "))+(" + coefficient() + ")";
            break;
        case 2: {
            const std::string b = coefficient();
            // The top factors into (x - b)(x + b), so the function is x + b with a hole at x = b.
            // The height there is 2b, which may or may not lie in the window.
            f = "(x^2-(" + b + ")^2)/(x-(" + b + "))";
            break;
        }
        case 3:
            f = "(" + nonZero() + ")sin((" + nonZero() + ")x/2)+(" + coefficient() + ")";
            // Trigonometric functions get an x axis in radians, and the function is set to match
            // it further down.
            xUnits = 3;
            break;
        default:
            f = "(" + nonZero() + ")tan(x)";
            xUnits = 3;
            break;
        }
        // The low ends run from -20 to -1 and the high ends from 1 to 20, so the origin is always
        // inside and the window is never empty. Height and width are drawn separately, so the two
        // scales usually differ.
        const int xMin = -1 - getRand(0, 19);
        const int xMax = 1 + getRand(0, 19);
        const int yMin = -1 - getRand(0, 19);
        const int yMax = 1 + getRand(0, 19);
        const double width = 1440 * getRand(1, 4);
        const double height = 1440 * getRand(1, 4);
        SCOPED_TRACE(f + " window x " + std::to_string(xMin) + ".." + std::to_string(xMax) + " y " +
                     std::to_string(yMin) + ".." + std::to_string(yMax));
        MRidorevaGraph graph(xMin, xMax, yMin, yMax, height, width, 0, 0, 0, 0, CString(), xUnits, 1, 0);
        MExpression function(f.c_str());
        // Has to come before the plot and the checks: the same function object is evaluated again
        // below, and both must read angles in the same unit.
        graph.helpSetTrigUnits(function, 1);
        auto* curve = dynamic_cast<MShape*>(graph.addGraphElement(function, 0, 0, 1, 1, 1, 1, 0, nullptr));
        MShape* shading = graph.addShading(function, MShadingRegion::belowOrLeft, 1, 0xFF, 50);
        EXPECT_EQ(graph.getContentDepth(), 0);

        // The small allowance covers rounding in the way from graph units to twips and back. A
        // point placed exactly on the border may return a hair outside it.
        auto inWindow = [&](const MPoint& p) {
            return p.x >= xMin - 1e-9 && p.x <= xMax + 1e-9 && p.y >= yMin - 1e-9 && p.y <= yMax + 1e-9;
        };
        // There may be no shading at all, when nothing below the curve falls in the window, and
        // likewise no curve. Neither counts as a failure.
        if (shading) {
            for (MSimplePolygon* strip : shading->findElementsByType<MSimplePolygon>()) {
                // A strip has an upper and a lower side, so it may hold up to two points for each
                // sample position.
                EXPECT_LE(strip->m_points.size(), std::size_t(2 * (MRidorevaGraph::maxPlotSamples + 1)));
                for (MPoint p : strip->m_points) {
                    graph.convertToGraphCoordinates(p);
                    EXPECT_TRUE(inWindow(p)) << p.x << ", " << p.y;
                }
            }
        }
        if (auto* breaks = dynamic_cast<MShape*>(graph.getElement("Discontinuities", 0))) {
            for (MSimpleCircle* ring : breaks->findElementsByType<MSimpleCircle>()) {
                MPoint c = ring->m_center;
                graph.convertToGraphCoordinates(c);
                EXPECT_TRUE(inWindow(c));
            }
        }
        if (!curve)
            continue;
        std::vector<MPoint> points;
        collectCurvePoints(graph, *curve, points);
        EXPECT_LE(points.size(), std::size_t(MRidorevaGraph::maxPlotSamples + 4096));
        // A printed pixel is 1440 / 96 = 15 twips. Divided by the scale it becomes a length in
        // graph units, for example 15 / 144, about 0.104 units, on the standard plane. It is
        // worked out for each axis because the scales differ.
        const double pixelX = 15 / graph.getXScaleFactorFromGraphToRidoreva();
        const double pixelY = 15 / graph.getYScaleFactorFromGraphToRidoreva();
        for (const MPoint& p : points) {
            EXPECT_TRUE(inWindow(p)) << p.x << ", " << p.y;
            // Where a piece leaves through the top or bottom, the crossing lies on the chord, not the curve.
            const bool onEdge = std::fabs(p.y - yMin) < 1e-9 || std::fabs(p.y - yMax) < 1e-9;
            double y = 0;
            // Compares the plotted height with the function itself at the same x. Where the
            // function has no value, the point can only be the end of a piece beside a break, so
            // the function must have a value within one pixel to the left or right.
            if (function.evaluateAt(p.x, y, 0)) {
                if (!onEdge) {
                    EXPECT_NEAR(y, p.y, pixelY + 1e-9) << p.x;
                }
            } else {
                double near = 0;
                EXPECT_TRUE(function.evaluateAt(p.x + pixelX, near, 0) ||
                            function.evaluateAt(p.x - pixelX, near, 0));
            }
        }
    }
}

// Draws a set of planes into picture files to be looked at. The only thing measured is the width
// of the ink, so the test notices a plane that was not drawn but not one drawn badly.
TEST(MRidorevaGraph, SamplePictures)
{
    struct Sample
    {
        const char* file;
        const char* function;
        int xUnits;
        int xMin, xMax;
    };
    const Sample samples[] = {
        {"plane-grid.png", nullptr, 1, -10, 10},        {"plot-reciprocal.png", "1/x", 1, -10, 10},
        {"plot-parabola.png", "x^2-4", 1, -10, 10},     {"plot-sine-radians.png", "3sin(x)", 3, -7, 7},
        {"plot-root.png", "sqrt(x)", 1, -2, 10},        {"plot-asymptotes.png", "(2x+1)/(x-3)", 1, -10, 10},
        {"plot-hole.png", "(x^2-1)/(x-1)", 1, -10, 10}, {"plot-staircase.png", "int(x/2)", 1, -10, 10},
    };
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.file);
        MRidorevaGraph graph(sample.xMin, sample.xMax, -10, 10, 4320, 4320, 1, 1, 0, 1, CString(),
                             sample.xUnits, 1, 0);
        graph.addGraphElement(MPoint(2, 3));
        // The first sample has no function and shows the grid with its point alone.
        if (sample.function) {
            MExpression f(sample.function);
            graph.helpSetTrigUnits(f, 1);
            graph.addGraphElement(f, 0xC80000, 0x0000C8, 1, 1, 1, 1, 0, nullptr);
        }
        FigureSheet sheet(400, 400);
        sheet.drawAt(graph, 60, 40);
        const QRect ink = sheet.ink();
        // 4320 twips are 288 pixels of 1/96 inch, so ink narrower than 250 pixels means that a
        // good part of the plane is missing.
        EXPECT_GT(ink.width(), 250);
        EXPECT_TRUE(sheet.save("graphs", sample.file));
    }
}

// Each row gives the interval, the bar width, the expected number of bars and the heights of the
// second bar's top corners. With x^2 from 0 to 2 in steps of 0.5 the second bar stands on 0.5 to
// 1: left endpoints give 0.25 on both corners, a trapezoid 0.25 and 1. On -2 to 0 in steps of 1 it
// stands on -1 to 0, so inscribed gives 0 and circumscribed 1.
TEST(MRidorevaGraph, BarsAndAxesOfRotation)
{
    struct Row
    {
        const char* name;
        MBarType::Type type;
        double low, high, width;
        int bars;
        const char* phrase;
        double secondLeft, secondRight;
    };
    const Row rows[] = {
        {"left", MBarType::leftEndpoint, 0, 2, 0.5, 4,
         "4 left-endpoint rectangles under the curve from x = 0 to 2", 0.25, 0.25},
        {"reversed", MBarType::leftEndpoint, 2, 0, 0.5, 4, nullptr, 0.25, 0.25},
        {"trapezoid", MBarType::trapezoid, 0, 2, 0.5, 4, "4 trapezoids under the curve from x = 0 to 2", 0.25,
         1},
        {"inscribed", MBarType::inscribed, -2, 0, 1, 2, nullptr, 0, 0},
        {"circumscribed", MBarType::circumscribed, -2, 0, 1, 2, nullptr, 1, 1},
        {"uneven", MBarType::midpoint, 0, 5, 2, 0, "3 midpoint rectangles under the curve from x = 0 to 5", 0,
         0},
        {"too tall", MBarType::rightEndpoint, 3, 4, 1, 0, nullptr, 0, 0},
        {"coinciding", MBarType::leftEndpoint, 12, 20, 1, -1, nullptr, 0, 0},
        {"zero width", MBarType::leftEndpoint, 0, 2, 0, -1, nullptr, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MRidorevaGraph graph(-10, 10, -1, 10, 2880, 2880, CString(), 0);
        MShape* bars =
            graph.addBars(MExpression("x^2"), row.type, row.low, row.high, row.width, 0, 255, 0xFF, 80);
        // The sentence is checked before the rows part ways, since the uneven row has a phrase but
        // skips the later checks.
        if (row.phrase) {
            EXPECT_EQ(graphText(graph.getContentSentence()), std::string("Showing ") + row.phrase);
        }
        // A count of 0 or below means that no shape is expected. The interval from 12 to 20 lies
        // outside the window, a bar width of 0 cannot divide anything, and the right endpoint 4
        // gives a height of 16, above the top at 10.
        if (row.bars <= 0 && std::string(row.name) != "uneven") {
            EXPECT_EQ(bars, nullptr);
            continue;
        }
        // A width of 2 does not divide 5, so three bars are spoken of. Only two are drawn: the
        // midpoints 1 and 3 give 1 and 9, but the third bar would rise well above the window's top
        // at 10.
        if (std::string(row.name) == "uneven") {
            ASSERT_NE(bars, nullptr);
            EXPECT_EQ(bars->findElementsByType<MSimplePolygon>().size(), 2);
            continue;
        }
        ASSERT_NE(bars, nullptr);
        // The fills come before the outlines, so the outlines are painted over them. The polygons
        // equal the bars in number, which means a bar is not found once in each group.
        ASSERT_EQ(bars->count(), 2);
        EXPECT_EQ(graphText(bars->getElement(0)->getName()), "Fill");
        EXPECT_EQ(graphText(bars->getElement(1)->getName()), "Stroke");
        const QList<MSimplePolygon*> polygons = bars->findElementsByType<MSimplePolygon>();
        ASSERT_EQ(polygons.size(), row.bars);
        // Points 1 and 2 of a bar are its upper corners, left and then right.
        MPoint top1 = polygons[1]->m_points[1];
        MPoint top2 = polygons[1]->m_points[2];
        graph.convertToGraphCoordinates(top1);
        graph.convertToGraphCoordinates(top2);
        EXPECT_NEAR(top1.y, row.secondLeft, 1e-9);
        EXPECT_NEAR(top2.y, row.secondRight, 1e-9);
    }

    MRidorevaGraph graph(-10, 10, -10, 10, 2880, 5760, CString(), 0);
    // An axis of rotation reaches past the window at both ends, which is why its length is the
    // height of 2880 plus twice an overhang. The overhang is larger for the line on the y axis
    // than for the one at x = 5.
    MLineSegment* near = graph.addVerticalAxisOfRotation(0, 1);
    ASSERT_NE(near, nullptr);
    EXPECT_NEAR(near->getLength(), 2880 + 2 * 382.5, 1e-6);
    EXPECT_NE(near->getElement("Rotate Loop", 0), nullptr);
    MLineSegment* far = graph.addVerticalAxisOfRotation(5, 1);
    ASSERT_NE(far, nullptr);
    EXPECT_NEAR(far->getLength(), 2880 + 2 * 170, 1e-6);
    // Taken before a line outside the window is tried, to show that the failed call adds no words.
    const CString before = graph.getContentSentence();
    EXPECT_EQ(graph.addVerticalAxisOfRotation(12, 1), nullptr);
    EXPECT_EQ(graphText(graph.getContentSentence()), graphText(before));
    EXPECT_NE(graphText(before).find("a dashed vertical line at x = 0 marking the axis of rotation"),
              std::string::npos);
    EXPECT_NE(graph.addHorizontalAxisOfRotation(-3, 1), nullptr);
}

// A math object is drawn according to what it holds: expressions, equations solved for x or y on
// either side, and pairs of numbers. Capital X and Y are accepted as well. A circle's equation, a
// pair with a letter and plain text give null.
TEST(MRidorevaGraph, MathObjectsByType)
{
    struct Row
    {
        const char* name;
        MMathObject object;
        bool drawn;
        const char* phrase;
    };
    const Row rows[] = {
        {"expression", MMathObject(MExpression("2x+1"), 0), true, "a line passing through x = -5, y = -9"},
        {"equation in y", MMathObject(MEquation("y=2x+1")), true, "a line passing through x = -5, y = -9"},
        {"equation in X", MMathObject(MEquation("Y=X+1")), true, nullptr},
        {"sideways", MMathObject(MEquation("x=y^2")), true, nullptr},
        {"equation as a line", MMathObject(MEquation("2x+1=y")), true, nullptr},
        {"vertical", MMathObject(MEquation("x=3")), true, "a vertical line at x = 3"},
        {"circle", MMathObject(MEquation("x^2+y^2=4")), false, nullptr},
        {"pair", MMathObject(MOrderedPair(MExpression(2), MExpression(3))), true, "a point at (2, 3)"},
        {"pair with a letter", MMathObject(MOrderedPair(MExpression(2), MExpression("a"))), false, nullptr},
        {"text", MMathObject("words"), false, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MRidorevaGraph graph = standardPlane();
        MShape* drawn = graph.addGraphElement(row.object, 0x00C800, 2.0);
        EXPECT_EQ(drawn != nullptr, row.drawn);
        if (row.phrase) {
            EXPECT_NE(graphText(graph.getContentSentence()).find(row.phrase), std::string::npos)
                << graphText(graph.getContentSentence());
        }
        if (!drawn)
            continue;
        for (MSimplePolyLine* line : drawn->findElementsByType<MSimplePolyLine>()) {
            // The thickness was given as 2.0 points, which is 40 twips at 20 to the point.
            EXPECT_EQ(line->m_style.getThickness(), 40);
            EXPECT_EQ(line->m_style.getColorRef(), 0x00C800u);
        }
    }

    MRidorevaGraph graph = standardPlane();
    // With true as the second argument the pair is read as y before x, so (2, 3) lands on (3, 2).
    MPointElement* swapped = graph.addGraphElement(MOrderedPair(MExpression(2), MExpression(3)), true);
    ASSERT_NE(swapped, nullptr);
    MPoint at = swapped->m_point;
    graph.convertToGraphCoordinates(at);
    EXPECT_EQ(at, MPoint(3, 2));

    MRidorevaGraph vertical = standardPlane();
    // The coefficients stand for 2x + 0y = 6, the vertical line x = 3. With both coefficients 0
    // there is no line to draw and the second call gives null.
    auto* line = dynamic_cast<MShape*>(vertical.addGraphElement(MLinearEquation(2, 0, 6, 0), 0, 0, nullptr));
    ASSERT_NE(line, nullptr);
    MPoint first;
    ASSERT_TRUE(line->findElementsByType<MPolyLine>().first()->getFirstPoint(first));
    vertical.convertToGraphCoordinates(first);
    EXPECT_NEAR(first.x, 3, 1e-9);
    EXPECT_EQ(vertical.addGraphElement(MLinearEquation(0, 0, 5, 0), 0, 0, nullptr), nullptr);
}

// An inequality becomes one shape with the boundary first and the shading second. Only one solved
// for x or y is drawn, so x + y < 3 gives null.
TEST(MRidorevaGraph, InequalitiesAndShading)
{
    struct Row
    {
        const char* inequality;
        bool drawn;
        int style;
    };
    for (const Row& row : {Row{"y<2x+1", true, 7}, Row{"y>=x^2-4", true, 0}, Row{"2x+1>y", true, 7},
                           Row{"x+y<3", false, 0}, Row{"x<y^2", true, 7}}) {
        SCOPED_TRACE(row.inequality);
        MRidorevaGraph graph = standardPlane();
        MShape* drawn = graph.addGraphElement(MInequality(row.inequality), 0xFF0000, 0xFF0000, 0xFF8080, 50,
                                              1, 1, 1, 0.01);
        EXPECT_EQ(drawn != nullptr, row.drawn);
        if (!drawn)
            continue;
        EXPECT_EQ(graphText(drawn->getName()), "Inequality");
        ASSERT_EQ(drawn->count(), 2);
        EXPECT_EQ(graphText(drawn->getElement(0)->getName()), "Boundary");
        EXPECT_EQ(graphText(drawn->getElement(1)->getName()), "Shading");
        auto* curves = dynamic_cast<MShape*>(drawn->getElement("Curve Group", 0));
        ASSERT_NE(curves, nullptr);
        // A strict inequality gets a dashed boundary, pattern 7, and one that includes equality a
        // solid one, pattern 0. In 2x+1>y the variable stands on the right, and it must still come
        // out as strict.
        EXPECT_EQ(curves->m_style.getStyle() & 0xF, row.style);
        EXPECT_EQ(curves->m_style.getThickness(), 30);
        EXPECT_EQ(graph.getContentDepth(), 0);
        auto* shading = dynamic_cast<MShape*>(drawn->getElement(1));
        ASSERT_NE(shading, nullptr);
        EXPECT_GE(shading->count(), 1);
        for (MSimplePolygon* strip : shading->findElementsByType<MSimplePolygon>()) {
            for (MPoint p : strip->m_points) {
                graph.convertToGraphCoordinates(p);
                // The visibility test has no allowance for rounding, so points on the border that
                // come back slightly outside are let through by the second condition.
                EXPECT_TRUE(graph.isVisibleOnGraph(p.x, p.y) ||
                            (std::fabs(p.x) <= 10 + 1e-9 && std::fabs(p.y) <= 10 + 1e-9));
            }
        }
    }
    MRidorevaGraph spoken = standardPlane();
    spoken.addGraphElement(MInequality("y<2x+1"), 0, 0, 0, 50, 0, 0, 0, 0.01);
    EXPECT_NE(graphText(spoken.getContentSentence()).find("a dashed line passing through"),
              std::string::npos);
    EXPECT_NE(graphText(spoken.getContentSentence()).find(", with the region below it shaded"),
              std::string::npos);

    MRidorevaGraph system = standardPlane();
    // Each boundary is a child of its own, numbered from 1, and a single shading after them covers
    // the region the inequalities have in common.
    MInequality pair[] = {MInequality("y<x+1"), MInequality("y>=-2x")};
    MShape* both = system.addShadingSystem(pair, 2, 0, 0, 0x80FF80, 50, 0, 0, 0, 0.01, 1);
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(graphText(both->getName()), "System of Inequalities");
    EXPECT_NE(both->getElement("Boundary 1 Curve", 0), nullptr);
    EXPECT_NE(both->getElement("Boundary 2 Curve", 0), nullptr);
    EXPECT_EQ(graphText(both->getElement(2)->getName()), "Shading");
    MRidorevaGraph pictured(-10, 10, -10, 10, 4320, 4320, 1, 1, 0, 1, CString(), 1, 1, 0);
    pictured.addShadingSystem(pair, 2, 0xC80000, 0xC80000, 0xFFC080, 50, 0, 0, 0, 0.01, 1);
    pictured.addGraphElement(MInequality("y>=x^2-8"), 0x0000C8, 0x0000C8, 0x8080FF, 50, 0, 0, 0, 0.01);
    FigureSheet sheet(400, 400);
    sheet.drawAt(pictured, 60, 40);
    EXPECT_TRUE(sheet.save("graphs", "shading-system.png"));
    MRidorevaGraph single = standardPlane();
    // An inequality with <> has no side to shade, so it is refused both on its own and as the only
    // member of a system.
    EXPECT_EQ(single.addGraphElement(MInequality("y<>x"), 0, 0, 0, 50, 0, 0, 0, 0.01), nullptr);
    MInequality notEqual[] = {MInequality("y<>x")};
    EXPECT_EQ(system.addShadingSystem(notEqual, 1, 0, 0, 0, 50, 0, 0, 0, 0.01, 1), nullptr);

    MRidorevaGraph band = standardPlane();
    // The curves x and x^2 meet at 0 and 1 and do not cross between them, so the band is one
    // region.
    MShape* between = band.addShadingBetween(MExpression("x"), MExpression("x^2"), MExpression(0),
                                             MExpression(1), 1, 0xFF, 64);
    ASSERT_NE(between, nullptr);
    EXPECT_EQ(between->count(), 1);
    EXPECT_EQ(graphText(band.getContentSentence()),
              "Showing a shaded region between two curves from x = 0 to 1");
    // The lower bound is a letter without a value, so there is no range to shade and the call
    // gives null.
    EXPECT_EQ(band.addShading(MExpression("x"), MShadingRegion::aboveOrRight, MExpression("a"),
                              MExpression(1), 1, 0, 50),
              nullptr);
    // A system needs a side for each curve. The second entry names the area between a curve and
    // the axis, which the call does not accept.
    MShadingRegion::Type sides[] = {MShadingRegion::belowOrLeft, MShadingRegion::betweenCurveAndXAxis};
    MExpression functions[] = {MExpression("x"), MExpression("x")};
    EXPECT_EQ(band.addShadingSystem(functions, sides, 2, 1, 0, 50), nullptr);
    double low = 20, high = -20, outMin = 0, outMax = 0;
    // A low end of 20 is not below -10 and a high end of -20 is not above 10, so clipping changes
    // neither; swapping them then gives -20 and 20. A caller cannot rely on the result lying
    // within the window in this case.
    EXPECT_TRUE(band.validateRangeForShading(low, high, outMin, outMax, 1));
    // Clipping comes before the exchange, so a reversed pair beyond the window keeps both ends.
    EXPECT_EQ(low, -20);
    EXPECT_EQ(high, 20);
}

// The window spans four billion units each way. Work has to be bounded by the caps on marks and
// samples and not by the width of the window, or these calls would run for hours or exhaust the
// memory.
TEST(MRidorevaGraph, HugeWindowsStayWithinTheSampleCaps)
{
    MRidorevaGraph graph(-2000000000, 2000000000, -2000000000, 2000000000, 2880, 2880, 1, 1, 0, 1, CString(),
                         1, 1, 0);
    EXPECT_LT(graph.count(), 4 * MRidorevaGraph::maxMarksPerCall);
    auto* curve =
        dynamic_cast<MShape*>(graph.addGraphElement(MExpression("x"), 0, 0, 1, 0, 0, 0, 1e-9, nullptr));
    ASSERT_NE(curve, nullptr);
    // Breaks and asymptotes over the whole window: periodic ones too.
    for (const char* f : {"1/sin(x)", "1/(x^2-4)", "int(x)"}) {
        SCOPED_TRACE(f);
        graph.addGraphElement(MExpression(f), 0, 0, 1, 1, 1, 1, 0, nullptr);
    }
    EXPECT_EQ(graph.getContentDepth(), 0);
    MShape* shading = graph.addShading(MExpression("x"), MShadingRegion::belowOrLeft, 1, 0, 50);
    ASSERT_NE(shading, nullptr);
    for (MSimplePolygon* strip : shading->findElementsByType<MSimplePolygon>())
        EXPECT_LE(strip->m_points.size(), std::size_t(2 * (MRidorevaGraph::maxPlotSamples + 1)));
}

namespace {

// The tick numbers of a plane, by their names.
QList<MLabel*> scaleNumbersOf(MRidorevaGraph& plane)
{
    // Takes the labels whose names mark them as part of the grid. The list holds plain pointers
    // into the plane, so it is of use only while those labels are still its children.
    QList<MLabel*> numbers;
    for (MLabel* label : plane.findElementsByType<MLabel>()) {
        if (plane.isLabelBackdrop(*label))
            numbers.append(label);
    }
    return numbers;
}

// The element drawn at four times a page's size.
QImage drawnLarge(MRidorevaElement& element, CPoint origin)
{
    QImage image(2200, 1400, QImage::Format_RGB32);
    // The image's memory is not cleared when it is made, so it is filled with white before
    // anything is painted.
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is handed back.
        VnPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The scale of 4 makes a pixel 15 / 4 = 3.75 twips, fine enough to tell a number's ink
        // from a thin line next to it.
        prepareOutputPD(&painter, 0, 4.0);
        element.PDOutputOrigin(&painter, origin, 0);
    }
    return image;
}

} // namespace

// A reader sees every scale number on white: no gridline, axis or arrowhead ink within a number's ink,
// on the graph-paper tool's plane and on planes whose numbers crowd the arrowheads.
TEST(MRidorevaGraph, ScaleNumbersStandOnWhite)
{
    const struct
    {
        const char* name;
        int xMin, xMax, yMin, yMax;
        double height, width;
    } rows[] = {
        {"the graph-paper tool's plane", -8, 8, -8, 8, 2880, 2880},
        {"a plane of the catalogue", -10, 10, -10, 10, 2880, 2880},
        {"a wide plane, the origin off centre", -3, 12, -2, 6, 2160, 4320},
    };
    // Draws the plane in layers and compares pixels: the plane without its numbers, each axis
    // alone and each number alone, all from the same origin, so that the same pixel means the same
    // place in every picture.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MRidorevaGraph plane(row.xMin, row.xMax, row.yMin, row.yMax, row.height, row.width, 1, 1, 0, 1,
                             CString("G"), 1, 1, 0);
        // The plane's origin at pixel (900, 700), in twips of a page drawn four times its size.
        const CPoint origin(900 * 15 / 4, -700 * 15 / 4);
        const QImage whole = drawnLarge(plane, origin);
        whole.save(vnArtefactFolder(QStringLiteral("planes")) +
                   QStringLiteral("/scale-numbers-%1.png").arg(QString(row.name).replace(' ', '-')));
        // What lies under the numbers: the plane drawn without them.
        MRidorevaGraph bare(plane);
        const QList<MLabel*> numbers = scaleNumbersOf(plane);
        ASSERT_GE(numbers.size(), 4);
        // The search is finished before the first removal, so taking children out does not disturb
        // the loop. removeElement hands the label back to the caller, who has to delete it.
        for (MLabel* number : scaleNumbersOf(bare))
            delete bare.removeElement(number);
        const QImage under = drawnLarge(bare, origin);
        // The grounds stop short of the axes: no notch in a line or an arrowhead.
        for (MLineSegment* axis : {plane.getXAxis(), plane.getYAxis()}) {
            SCOPED_TRACE(std::string(axis->getName()));
            MLineSegment alone(*axis);
            const QImage line = drawnLarge(alone, origin);
            int cut = 0;
            for (int y = 0; y < line.height(); ++y) {
                for (int x = 0; x < line.width(); ++x) {
                    // A pixel that is dark when the axis is drawn alone but light in the plane has
                    // been covered by a white ground. The gap between 100 and 200 leaves the grey
                    // rims of smoothed edges out of the count.
                    if (qGray(line.pixel(x, y)) < 100 && qGray(under.pixel(x, y)) >= 200)
                        ++cut;
                }
            }
            EXPECT_EQ(cut, 0) << "pixels of the axis whited out";
        }
        for (MLabel* number : numbers) {
            SCOPED_TRACE(std::string(number->getName()));
            MLabel alone(*number);
            // The number is drawn by itself to find the rectangle its ink fills. That rectangle is
            // then searched in the picture without numbers, where anything darker than 230 is a
            // gridline, an axis or an arrowhead.
            const QRect ink = inkRectOf(drawnLarge(alone, origin));
            ASSERT_FALSE(ink.isEmpty());
            int inked = 0;
            for (int y = ink.top(); y <= ink.bottom(); ++y) {
                for (int x = ink.left(); x <= ink.right(); ++x) {
                    if (qGray(under.pixel(x, y)) < 230)
                        ++inked;
                }
            }
            EXPECT_EQ(inked, 0) << "line ink within the number's ink at pixels " << ink.x() << ", " << ink.y()
                                << " (" << ink.width() << " x " << ink.height() << ")";
        }
    }
}

// No scale number's white ground is drawn over another number. Numbers a plane makes stand too far apart for
// that; these stand closer than any plane sets them, with a line through them all.
TEST(MRidorevaGraph, NoScaleNumberGroundHidesAnotherNumber)
{
    const struct
    {
        const char* name;
        int spacing;
        bool xAxis;
        // The curve runs through the numbers -1 to minus this (all when 0).
        int through;
    } rows[] = {
        {"numbers of x close together", 110, true, 0},
        {"numbers of y close together", 100, false, 0},
        {"numbers of x close together, a curve through three", 110, true, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The plane is made without tick numbers of its own, so the labels added below are the
        // only ones and can be set as close as the row asks.
        MRidorevaGraph plane(-10, 10, -10, 10, 2880, 2880, 1, 1, 0, 0, CString("G"), 1, 1, 0);
        for (int k = -6; k <= 6; ++k) {
            if (k == 0)
                continue;
            MMathList text{MMathObject(MExpression(k), 0)};
            text.setBaseFontSize(-140);
            CString name;
            // The name follows the pattern of real tick numbers, for example G x = -6 Label. That
            // alone makes the plane treat the label as one of its own.
            name.Format("G %s = %d Label", row.xAxis ? "x" : "y", k);
            const int at = k * row.spacing;
            plane.addElement(row.xAxis ? new MLabel(text, MPoint(at, -7), 12, name)
                                       : new MLabel(text, MPoint(-7, at), 66, name));
        }
        // A curve laid over the plane through every number, none across the axis: each number is hidden
        // where it stood and drawn again across the axis, on grounds of its own.
        MShape over;
        // With 3 to run through and a spacing of 110, the line goes from -330 to -90 and covers
        // the numbers -3 to -1. With 0 it goes from -1000 to 1000, past the outermost numbers at
        // 660.
        const int from = row.through ? -row.through * row.spacing : -1000;
        const int to = row.through ? -row.spacing + 20 : 1000;
        over.addElement(row.xAxis ? new MSimpleLineSegment(from, -60, to, -60, CString("Curve"))
                                  : new MSimpleLineSegment(-60, from, -60, to, CString("Curve")));
        // The call returns how many numbers were under the ink: the given three, or all twelve
        // from -6 to 6 without 0.
        ASSERT_EQ(plane.moveTickNumbersOffInk(over), row.through ? row.through : 12);
        // The figure's children are added after the plane's, so the position in the list is the
        // order of painting for both together.
        plane.copyElementsFrom(over);
        struct Drawn
        {
            int index;
            const MRidorevaElement* element;
            int minX, maxX, minY, maxY;
        };
        std::vector<Drawn> grounds;
        std::vector<Drawn> numbers;
        for (int i = 0; i < plane.count(); ++i) {
            const MRidorevaElement* child = plane.getElement(i);
            Drawn drawn{i, child, 0, 0, 0, 0};
            // An element without ink has no extents and cannot hide or be hidden, so it is passed
            // over.
            if (!child->getOutputExtents(CPoint(0, 0), drawn.minX, drawn.maxX, drawn.minY, drawn.maxY, 1))
                continue;
            const auto* polygon = dynamic_cast<const MSimplePolygon*>(child);
            if (polygon && polygon->m_fill && polygon->m_style.getColorRef() == 0xFFFFFFu)
                grounds.push_back(drawn);
            else if (dynamic_cast<const MLabel*>(child) && plane.isLabelBackdrop(*child))
                numbers.push_back(drawn);
        }
        // Two boxes meet only if they truly overlap; sharing an edge is not enough, as all
        // comparisons are strict.
        const auto meet = [](const Drawn& a, const Drawn& b) {
            return a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY;
        };
        // A number counts as last drawn: one that moved is hidden where it stood on purpose.
        std::map<std::string, Drawn> shown;
        // A later entry of the same name replaces the earlier one, so after a move only the number
        // drawn last is compared.
        for (const Drawn& number : numbers)
            shown.insert_or_assign(std::string(number.element->getName()), number);
        int reaching = 0;
        for (const Drawn& ground : grounds) {
            for (const auto& [name, number] : shown) {
                // A ground named after the number itself is skipped, since it lies where the
                // number was hidden deliberately. What is left are grounds of other numbers that
                // reach into this one.
                if (ground.element->getName() == number.element->getName() + " Cover" ||
                    !meet(ground, number))
                    continue;
                ++reaching;
                // The ground may overlap another number as long as it is painted before it; then
                // the number stands on top.
                EXPECT_LT(ground.index, number.index) << std::string(ground.element->getName()) << " over "
                                                      << std::string(number.element->getName());
            }
        }
        // Without an overlap the loop above would check nothing and pass, so at least one is
        // required.
        ASSERT_GT(reaching, 0)
            << "no ground reaches another number: the numbers are not close enough to tell";
    }
}

namespace {

// The plane's number of that name (" x = 4 Label" and so on), or null.
const MLabel* planeNumberNamed(const MShape& plane, const char* name)
{
    // Matches a part of the name, so a plane's own name in front does no harm. The word Label and
    // the sign keep the search exact: x = 4 Label is not found within x = -4 Label or x = 4.
    for (const MLabel* label : plane.findElementsByType<MLabel>()) {
        if (label->getName().Find(name) >= 0)
            return label;
    }
    return nullptr;
}

double inkCentreX(const MRidorevaElement& element)
{
    // Measured from the origin (0, 0), so the sign of the result tells on which side of the axis
    // the number stands.
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    EXPECT_TRUE(element.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 1));
    return (minX + maxX) / 2.0;
}

double inkCentreY(const MRidorevaElement& element)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    EXPECT_TRUE(element.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 1));
    return (minY + maxY) / 2.0;
}

} // namespace

// Recoloured as an answer, a plane and a figure laid over it keep the grounds of their numbers the paper's
// white: in the answer's colour a ground would bury its number.
TEST(MRidorevaGraph, AnAnswersColourLeavesTheNumbersGroundsWhite)
{
    const unsigned int kept = 0x123456;
    const struct
    {
        const char* name;
        std::function<void(MShape&)> recolour;
    } rows[] = {
        {"the colour, keeping alpha", [](MShape& shape) { shape.passDownColor(0xFF, nullptr, 1); }},
        {"the colour, a colour excepted", [&kept](MShape& shape) { shape.passDownColor(0xFF, &kept, 0); }},
        {"a whole style", [](MShape& shape) { shape.passDownStyle(MElementStyle(0xFFu, 20, 0)); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // 1872 twips over 16 units are 117 a unit, so the line from -900 to -100 runs over the
        // numbers from -7 to -1 on the left of the origin.
        MRidorevaGraph plane(-8, 8, -8, 8, 1872, 1872, 1, 1, 1, 1, CString(), 1, 1, 0);
        // A line under the axis through the numbers left of the origin: they stand again across the axis, on
        // grounds of the figure laid over the plane.
        MShape over;
        over.addElement(new MSimpleLineSegment(-900, -60, -100, -60, CString("Curve")));
        ASSERT_GT(plane.moveTickNumbersOffInk(over), 0);
        for (MShape* shape : {static_cast<MShape*>(&plane), &over}) {
            SCOPED_TRACE(shape == &over ? "laid over" : "the plane");
            std::vector<const MRidorevaElement*> grounds;
            // The grounds are gathered before the colour changes. Gathered afterwards, one that
            // had lost its white would no longer be recognised as a ground and would drop out of
            // the check.
            for (const MRidorevaElement* child : shape->findElementsByType<MSimplePolygon>()) {
                if (isPaperGround(*child))
                    grounds.push_back(child);
            }
            ASSERT_GE(grounds.size(), 2u);
            row.recolour(*shape);
            // Counts the lines that did take the new colour. Without that, a recolouring that did
            // nothing at all would pass as leaving the grounds white.
            int recoloured = 0;
            for (const MRidorevaElement* child : shape->findElementsByType<MSimpleLineSegment>())
                recoloured += child->m_style.getColorRef() == 0xFFu ? 1 : 0;
            EXPECT_GT(recoloured, 0) << "the figure took no answer's colour";
            for (const MRidorevaElement* ground : grounds) {
                SCOPED_TRACE(std::string(ground->getName()));
                EXPECT_EQ(ground->m_style.getColorRef(), 0xFFFFFFu);
                EXPECT_TRUE(isPaperGround(*ground));
            }
        }
    }
}

// A dot or a drawn segment over a scale number sends the number across its axis, unless a letter or other
// ink stands there, and then the ink wins and the number goes: no number is left struck through, none runs
// into a point's letter. So on the plane itself and under a figure laid over it, as an answer over the
// question's plane.
TEST(MRidorevaGraph, PointsSegmentsAndLettersKeepOffTheScaleNumbers)
{
    struct Letter
    {
        const char* text;
        double x, y;
    };
    // The coordinates are in graph units. A row with across set to false has ink on both sides of
    // the axis, so no free place is left for the number.
    const struct
    {
        const char* name;
        std::vector<MPoint> dots;
        std::vector<std::pair<MPoint, MPoint>> segments;
        std::vector<Letter> letters;
        const char* number;
        // Where the number ends: across the axis from where the plane set it, or nowhere.
        bool across;
        // Plotted lines and graphs, point by point.
        std::vector<std::vector<MPoint>> plotted = {};
        // Curves as parabolas and hyperbolas are drawn, by the four points of each piece.
        std::vector<std::array<MPoint, 4>> curves = {};
    } rows[] = {
        {"a dot on the y number 8", {MPoint(-1, 8)}, {}, {}, "y = 8 Label", true},
        {"a dot on the x number -4", {MPoint(-4, -1)}, {}, {}, "x = -4 Label", true},
        {"a letter on the y number -8", {}, {}, {{"E", -2.2, -8}}, "y = -8 Label", true},
        {"a segment through the y number -4",
         {},
         {{MPoint(-0.5, -5), MPoint(-0.5, -3)}},
         {},
         "y = -4 Label",
         true},
        {"a plotted graph through the y number 4",
         {},
         {},
         {},
         "y = 4 Label",
         true,
         {{MPoint(-3, 7), MPoint(-1, 4.5), MPoint(-0.5, 4), MPoint(-0.2, 3.5), MPoint(1, 2)}}},
        {"a plotted graph through the x number 4 and across the axis there",
         {},
         {},
         {},
         "x = 4 Label",
         false,
         {{MPoint(3, -3), MPoint(4, -1), MPoint(4.1, 0), MPoint(4.2, 1), MPoint(5, 3)}}},
        {"a curve bending through the y number 4",
         {},
         {},
         {},
         "y = 4 Label",
         true,
         {},
         {{MPoint(-4, 8), MPoint(0.73, 5.3), MPoint(0.73, 2.7), MPoint(-4, 0)}}},
        {"a curve through the x number 4 and across the axis there",
         {},
         {},
         {},
         "x = 4 Label",
         false,
         {},
         {{MPoint(2, -5), MPoint(4.5, -2), MPoint(3.5, 2), MPoint(6, 5)}}},
        {"a dot on the x number -4 with a letter across the axis",
         {MPoint(-4, -1)},
         {},
         {{"H", -4, 1}},
         "x = -4 Label",
         false},
        {"a dot on the y number 8 with another across the axis",
         {MPoint(-1, 8), MPoint(1, 8)},
         {},
         {},
         "y = 8 Label",
         false},
    };
    for (const auto& row : rows) {
        // On the plane, laid over it, laid onto a copy of it as an answer is shown on the question's plane, or
        // left in the plane for its drawing to settle.
        for (const int way : {0, 1, 2, 3}) {
            const bool laidOver = way == 1 || way == 2;
            SCOPED_TRACE(testing::Message() << row.name
                                            << (way == 1   ? ", laid over the plane"
                                                : way == 2 ? ", added to the plane"
                                                : way == 3 ? ", as the plane is drawn"
                                                           : ""));
            MRidorevaGraph plane(-10, 10, -10, 10, 2016, 2016, 1, 1, 1, 1, CString(), 1, 1, 0);
            // Null means that there is nothing to settle, so the plane itself can be painted and
            // no copy is needed.
            EXPECT_EQ(plane.drawnCopy(), nullptr) << "a plane with nothing over its numbers is drawn as it is";
            const MLabel* number = planeNumberNamed(plane, row.number);
            ASSERT_NE(number, nullptr);
            // The place is measured now because the label may be moved or deleted later, which
            // would leave the pointer to it useless.
            const double startX = inkCentreX(*number);
            const double startY = inkCentreY(*number);
            // Everything from this position on was added by the row, which is how it is separated
            // from the plane's own children further down.
            const int planeParts = plane.count();
            for (const MPoint& at : row.dots) {
                // Dots and segments go through addGraphElement, which converts them from graph
                // units. The polylines, curves and letters below are added directly and so are
                // converted by hand first.
                auto* dot = new MPointElement(at.x, at.y, CString());
                dot->m_style.setThickness(90);
                plane.addGraphElement(dot);
            }
            for (const auto& [from, to] : row.segments) {
                auto* segment = new MSimpleLineSegment(from.x, from.y, to.x, to.y, CString());
                segment->m_style.setThickness(24);
                plane.addGraphElement(segment);
            }
            for (const std::vector<MPoint>& points : row.plotted) {
                QList<MPoint> drawn;
                for (const MPoint& at : points)
                    drawn.append(plane.convertToRidorevaCoordinates(at));
                auto* graph = new MSimplePolyLine(drawn, CString());
                graph->m_style.setThickness(20);
                plane.addElement(graph);
            }
            for (const std::array<MPoint, 4>& piece : row.curves) {
                MSimpleBezierFigure curve;
                curve.addSpline(plane.convertToRidorevaCoordinates(piece[0]),
                                plane.convertToRidorevaCoordinates(piece[1]),
                                plane.convertToRidorevaCoordinates(piece[2]),
                                plane.convertToRidorevaCoordinates(piece[3]));
                curve.m_style.setThickness(20);
                plane.addElement(new MBezierFigure(curve));
            }
            std::vector<const MLabel*> letters;
            for (const Letter& letter : row.letters) {
                auto* label =
                    new MLabel(letter.text, plane.convertToRidorevaCoordinates(MPoint(letter.x, letter.y)),
                               68, CString());
                plane.addElement(label);
                letters.push_back(label);
            }
            auto* laid = new MShape;
            // Owns the figure until it is handed to a plane by the second way; in the other ways
            // it is deleted at the end of the round.
            std::unique_ptr<MShape> ownLaid(laid);
            // Moves the row's ink from the plane into the figure. Each removal brings the next
            // child down to the same position, so the index stays the same and the order of
            // painting is kept.
            while (laidOver && plane.count() > planeParts)
                laid->addElement(plane.removeElement(plane.getElement(planeParts)));
            MShape& ink = laidOver ? *laid : static_cast<MShape&>(plane);
            // Makes sure that the row does what its name says; a number with nothing over it would
            // make the checks below meaningless.
            ASSERT_TRUE(tickNumbersUnderInk(plane, ink).contains(number))
                << "the number is not under the ink";
            // As printed: the plane, then what lies over it.
            MRidorevaGraph printed(plane);
            if (way == 2) {
                // The release passes the figure on to the printed plane, while the reference named
                // ink goes on pointing at it. The printed plane is a copy, so the original keeps
                // its numbers where they were.
                printed.addFigure(ownLaid.release());
            } else if (way == 3) {
                // The copy to be drawn has its numbers settled already, and the plane keeps its
                // own children. This is the way a plane is corrected only for painting.
                const std::unique_ptr<MRidorevaGraph> drawn = plane.drawnCopy();
                ASSERT_NE(drawn, nullptr) << "the plane is drawn with the number struck";
                printed = *drawn;
            } else {
                plane.moveTickNumbersOffInk(ink);
                printed = plane;
                if (laidOver)
                    printed.copyElementsFrom(*laid);
            }
            // Nothing may lie over the number in the printed result, whether it was moved or taken
            // away.
            for (const MLabel* under : tickNumbersUnderInk(printed, printed))
                EXPECT_NE(under->getName(), CString(row.number)) << "the number is struck through";
            // The moved number belongs to whatever carried the ink: the plane itself, the figure
            // laid over it, or the copy made for drawing.
            const MShape& settled = way == 3 ? static_cast<MShape&>(printed) : ink;
            const MLabel* shown = planeNumberNamed(settled, row.number);
            if (!row.across) {
                EXPECT_EQ(shown, nullptr) << "the number stays under the ink";
                const auto grounds = settled.findElementsByType<MSimplePolygon>();
                EXPECT_EQ(std::count_if(grounds.begin(), grounds.end(),
                                        [&](const MSimplePolygon* ground) {
                                            return isPaperGround(*ground) &&
                                                   ground->getName().Find(row.number) >= 0;
                                        }),
                          laidOver ? 1 : 0)
                    << "a ground hides the number under the figure laid over, and goes with it from the "
                       "plane";
                continue;
            }
            ASSERT_NE(shown, nullptr);
            const bool xNumber = QString(row.number).startsWith('x');
            // An x number crosses the x axis (y = 0), a y number the y axis (x = 0).
            const double start = xNumber ? startY : startX;
            const double now = xNumber ? inkCentreY(*shown) : inkCentreX(*shown);
            // Both positions are measured from the axis at 0, so their product is negative exactly
            // when the number has changed sides.
            EXPECT_LT(start * now, 0) << "the number stands at " << now << " from " << start;
            for (const MLabel* letter : letters)
                EXPECT_FALSE(labelInksCrowd(*letter, *shown)) << "the number runs into the letter";
        }
    }
}

// A plane that a file of an earlier version kept as a plain shape, its numbers on no ground, is drawn as a
// plane made now: its numbers on the paper's white, moved off a dot over them, and the shape itself, which is
// saved again, stays as it was read.
TEST(MRidorevaGraph, PlaneKeptAsAPlainShapeIsDrawnWithItsNumbersOnGroundsOffItsDots)
{
    MRidorevaGraph made(-10, 10, -10, 10, 2016, 2016, 1, 1, 1, 1, CString(), 1, 1, 0);
    // Takes out the grounds so that the plane looks like one stored before numbers had any. The
    // list of polygons is made before the first removal and is not affected by it.
    for (const MSimplePolygon* ground : made.findElementsByType<MSimplePolygon>()) {
        if (isPaperGround(*ground))
            delete made.removeElement(const_cast<MSimplePolygon*>(ground));
    }
    auto* dot = new MPointElement(-1, 8, CString());
    dot->m_style.setThickness(90);
    made.addGraphElement(dot);
    const struct
    {
        const char* name;
        bool plainShape;
    } rows[] = {{"kept as a plain shape", true}, {"kept as a plane", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The first row copies only the children into a plain shape, so the class is lost and the
        // names are all that is left to show that it was a plane. The second keeps the class, for
        // comparison.
        std::unique_ptr<MShape> kept(row.plainShape ? new MShape : new MRidorevaGraph(made));
        if (row.plainShape)
            kept->copyElementsFrom(made);
        const int children = kept->count();
        // Records the drawing calls instead of pixels, so their order and the text they draw can
        // be examined.
        RecordingSink sink;
        {
            VnPainter painter(&sink, 2000, 2000);
            prepareOutputPD(&painter, 0, 1.0);
            kept->PDOutputOrigin(&painter, CPoint(0, 0), 0);
        }
        EXPECT_EQ(kept->count(), children) << "drawing changed the shape";
        // Keep the position of the first white polygon and of the first digits drawn. A ground
        // painted after the numbers would cover them.
        int firstGround = -1;
        int firstNumber = -1;
        QRectF dotDrawn;
        QList<QRectF> eights;
        for (int i = 0; i < sink.calls.size(); ++i) {
            const auto& call = sink.calls[i];
            if (call.name == QLatin1String("drawPolygon") && call.brush.color() == QColor(Qt::white) &&
                firstGround < 0)
                firstGround = i;
            // Accepts a text made of digits only. The minus sign is drawn by a call of its own, so
            // both 8 and -8 show up as the text 8, four times over the two axes.
            const bool digits = call.text.trimmed().contains(QRegularExpression(QStringLiteral("^[0-9]+$")));
            if (call.name == QLatin1String("drawTextPoint") && digits && firstNumber < 0)
                firstNumber = i;
            if (call.name == QLatin1String("drawEllipse"))
                dotDrawn = call.transform.mapRect(call.rect);
            // The tight rectangle of the glyph is moved to where it is drawn and mapped to device
            // coordinates. The dot's rectangle is mapped the same way, which makes the two
            // comparable.
            if (call.name == QLatin1String("drawTextPoint") && call.text == QLatin1String("8"))
                eights.append(call.transform.mapRect(
                    QFontMetricsF(call.font).tightBoundingRect(call.text).translated(call.point)));
        }
        EXPECT_GE(firstGround, 0) << "no number stands on a ground";
        EXPECT_LT(firstGround, firstNumber) << "a number drawn before the grounds";
        ASSERT_FALSE(dotDrawn.isEmpty());
        ASSERT_EQ(eights.size(), 4) << "the digits of 8 and -8 on both axes";
        for (const QRectF& eight : eights)
            EXPECT_FALSE(eight.intersects(dotDrawn)) << "the dot covers an 8";
    }
}

// A plane read back from a file is a plain shape with the plane's children: it prints as the plane did, a
// number that its own line runs through moved off the line, and an answer laid onto a copy of it moves the
// numbers its line runs through as on a copy of the plane.
TEST(MRidorevaGraph, PlaneReadBackAsAPlainShapePrintsAsThePlaneDid)
{
    installRidorevaMathFigures();
    const struct
    {
        const char* name;
        bool answer;
    } rows[] = {{"its own line", false}, {"an answer laid onto it", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MRidorevaGraph plane(-10, 10, -10, 10, 2016, 2016, 1, 1, 1, 1, CString(), 1, 1, 0);
        // y = 2x - 3, through the y numbers -4 and -6 beside the axis.
        auto* line = new MSimpleLineSegment(-3.5, -10, 6.5, 10, CString());
        line->m_style.setThickness(24);
        MShape answer;
        if (row.answer) {
            // Adding the line to the plane converts it to twips; it is then taken out again and
            // handed to the answer. The plane is left without it, as a question's plane is before
            // the answer.
            answer.addElement(plane.removeElement(plane.addGraphElement(line)));
            ASSERT_FALSE(tickNumbersUnderInk(plane, answer).isEmpty()) << "the line strikes no number";
        } else {
            plane.addGraphElement(line);
            ASSERT_NE(plane.drawnCopy(), nullptr) << "the line strikes no number";
        }
        MMathList list(MMathObject(static_cast<const MMathFigure&>(plane)));
        MMathList back;
        ASSERT_TRUE(readsWhole(recordBytes(list), back));
        ASSERT_EQ(back.count(), 1);
        const MMathFigure* kept = back[0]->getFigure();
        ASSERT_NE(dynamic_cast<const MShape*>(kept), nullptr);
        // Were the figure read back still a plane, the two pictures would be equal for a trivial
        // reason. It has to be a plain shape for the comparison to mean something.
        ASSERT_EQ(dynamic_cast<const MRidorevaGraph*>(kept), nullptr);
        // The answer is added to clones, and each gets a clone of the answer as well, since a
        // figure takes over what is added to it.
        std::unique_ptr<MMathFigure> before(plane.cloneFigure());
        std::unique_ptr<MMathFigure> after(kept->cloneFigure());
        if (row.answer) {
            before->addFigure(answer.cloneFigure());
            after->addFigure(answer.cloneFigure());
        }
        const CPoint origin(900 * 15 / 4, -700 * 15 / 4);
        const QImage printed = drawnLarge(*dynamic_cast<MShape*>(before.get()), origin);
        const QImage reprinted = drawnLarge(*dynamic_cast<MShape*>(after.get()), origin);
        // Compares the images pixel by pixel, so even a number shifted by a fraction of a point
        // shows up.
        EXPECT_TRUE(printed == reprinted) << "printed otherwise";
    }
}

// A number moved across its axis never stands beside the other axis' numbers, where it reads as one of them
// ("-2" lifted over the x axis just under the y axis' "2"): there it goes; further out it stays, moved.
TEST(MRidorevaGraph, MovedNumberNeverStandsBesideTheOtherAxisNumbers)
{
    // At 2016 twips over 16 units, -2 stands 252 twips from the y axis, too close to its numbers
    // on that side. On the plane of 2880 it is 360 twips away and may stay, as may 2, which has
    // the y axis between itself and those numbers.
    const struct
    {
        const char* name;
        double size;
        double x;
        bool kept;
    } rows[] = {{"-2 beside the y axis", 2016, -2, false},
                {"2 across the y axis from its numbers", 2016, 2, true},
                {"-4 far from it", 2016, -4, true},
                {"-2 on a large plane", 2880, -2, true}};
    // Gives the rectangle of a label's ink and returns false if it has none. Built from two corner
    // points, the rectangle returns exactly the measured ends from right() and bottom().
    const auto inkBox = [](const MLabel& label, QRect& box) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        const bool inked = label.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 1);
        box = QRect(QPoint(minX, minY), QPoint(maxX, maxY));
        return inked;
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MRidorevaGraph plane(-8, 8, -8, 8, row.size, row.size, 1, 1, 1, 1, CString(), 1, 1, 0);
        // A segment down from just under the axis, through the x number only.
        auto* segment = new MSimpleLineSegment(row.x, -8, row.x, -0.3, CString());
        segment->m_style.setThickness(24);
        plane.addGraphElement(segment);
        const QList<const MLabel*> struck = tickNumbersUnderInk(plane, plane);
        // The segment must strike one number only, so that the count returned by the move and the
        // name below belong to the same number.
        ASSERT_EQ(struck.size(), 1);
        // The name is copied before the move, because the label may be deleted by it and the
        // pointer in the list would then be left hanging.
        const CString name = struck[0]->getName();
        ASSERT_GE(name.Find("x = "), 0);
        // The number counts as dealt with whether it was moved or removed, so the result is 1 in
        // every row. Whether it is still there is decided by searching the labels again.
        EXPECT_EQ(plane.moveTickNumbersOffInk(plane), 1);
        const QList<MLabel*> labels = plane.findElementsByType<MLabel>();
        const auto found = std::find_if(labels.begin(), labels.end(),
                                        [&name](const MLabel* label) { return label->getName() == name; });
        EXPECT_EQ(found != labels.end(), row.kept);
        for (const MLabel* number : labels) {
            QRect moved;
            // A number of x whose ink lies wholly below the axis is still in its usual place and
            // is skipped; only those that reach above it are compared with the numbers of y.
            if (number->getName().Find("x = ") < 0 || !inkBox(*number, moved) || moved.bottom() < 0)
                continue;
            for (const MLabel* other : labels) {
                QRect near;
                if (other->getName().Find("y = ") < 0 || !inkBox(*other, near))
                    continue;
                // The largest of the four distances is the gap between two boxes that lie apart,
                // and it is negative when they overlap. It must be at least the wider of the two
                // labels' word spaces, so that the numbers do not read as one.
                const int gap = std::max({near.left() - moved.right(), moved.left() - near.right(),
                                          near.top() - moved.bottom(), moved.top() - near.bottom()});
                EXPECT_GE(gap, std::max(labelWordSpace(*number), labelWordSpace(*other)))
                    << std::string(number->getName()) << " reads as " << std::string(other->getName());
            }
        }
    }
}
