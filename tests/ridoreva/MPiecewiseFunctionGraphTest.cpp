// Piecewise functions drawn on the coordinate plane: where the open dots and the filled points go, and
// pictures kept under "piecewise".

#include "math/objects/MPiecewiseFunction.h"

#include "FigureSheet.h"
#include "math/engine/MExpression.h"
#include "math/objects/MCompoundInequality.h"
#include "math/objects/MEquation.h"
#include "math/objects/MInequality.h"
#include "math/objects/MMathSet.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "ridoreva/elements/MSimplePolyLine.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Relation codes in the form the inequality classes take them. In a compound inequality the first
// code stands between the left bound and the variable, the second between the variable and the
// right bound.
constexpr int lessThan = 40;
constexpr int atMost = 60;
constexpr int atLeast = 70;
// The colour has red in the low byte and blue in the high one, so this is blue and not red.
constexpr unsigned blue = 0xFF0000;

MExpression typed(const char* text)
{
    return MExpression(text);
}

MExpression n(long value)
{
    return MExpression(value);
}

// The variable of the conditions. The pieces are parsed from text on their own, so they have to
// use the same letter.
const MExpression x("x");

// A window of -10 to 10 both ways on 2000 twips: 100 twips a unit.
std::unique_ptr<MRidorevaGraph> plane()
{
    // The origin of the window falls on MPoint(0, 0), so the value 1 at x = 0 appears as MPoint(0,
    // 100) in the expected dots.
    return std::make_unique<MRidorevaGraph>(-10, 10, -10, 10, 2000.0, 2000.0, 1, 1, 1, 1, CString(), 1, 1, 0);
}

std::vector<MPoint> openDots(const MRidorevaGraph& graph)
{
    std::vector<MPoint> points;
    for (const MSimpleCircle* dot : graph.findElementsByType<MSimpleCircle>())
        points.push_back(dot->m_center);
    return points;
}

// Where open dots were drawn, this list also holds their white centres, so its length is not the
// number of closed ends.
std::vector<MPoint> filledPoints(const MRidorevaGraph& graph)
{
    std::vector<MPoint> points;
    for (const MPointElement* point : graph.findElementsByType<MPointElement>())
        points.push_back(point->m_point);
    return points;
}

// The left piece tends to 1 at 0 without reaching it, and the right piece is 0 there: an open end
// at (0, 1) and a filled one at (0, 0).
MPiecewiseFunction jumpAtZero()
{
    MPiecewiseFunction f;
    f.add(typed("x + 1"), MInequality(x, lessThan, n(0)));
    f.add(typed("x^2"), MInequality(x, atLeast, n(0)));
    return f;
}

} // namespace

TEST(MPiecewiseFunctionGraph, OpenAndFilledEndPoints)
{
    std::unique_ptr<MRidorevaGraph> graph = plane();
    jumpAtZero().drawOnGraph(graph.get(), blue, false);
    ASSERT_EQ(openDots(*graph).size(), 1u);
    EXPECT_TRUE(openDots(*graph)[0] == MPoint(0, 100));
    // The plane draws an open dot as a circle around a white dot; the closed end is the one dot at 0.
    const std::vector<MPoint> filled = filledPoints(*graph);
    // Counting one exact position leaves out the white centre at (0, 100) and would also show a
    // closed end drawn twice.
    EXPECT_EQ(std::count(filled.begin(), filled.end(), MPoint(0, 0)), 1);
    for (const MPointElement* point : graph->findElementsByType<MPointElement>()) {
        if (point->m_point == MPoint(0, 0)) {
            EXPECT_EQ(point->m_style.getColorRef(), blue);
        }
    }
    // A lower bound, since the two pieces need a curve each and the plane may hold polylines of
    // its own.
    EXPECT_GE(graph->countType<MSimplePolyLine>(), 2);

    // A line in two pieces meets itself at 0: no dot at all.
    MPiecewiseFunction line;
    line.add(typed("x"), MInequality(x, lessThan, n(0)));
    line.add(typed("x"), MInequality(x, atLeast, n(0)));
    std::unique_ptr<MRidorevaGraph> lineGraph = plane();
    // The open end of the left piece and the closed end of the right one share the point (0, 0),
    // so they cancel and neither is drawn.
    line.drawOnGraph(lineGraph.get(), blue, false);
    EXPECT_TRUE(openDots(*lineGraph).empty());
    EXPECT_TRUE(filledPoints(*lineGraph).empty());
}

TEST(MPiecewiseFunctionGraph, SectionsOutsideTheWindowAndHoles)
{
    MMathSet open;
    MMathSet closed;
    std::unique_ptr<MRidorevaGraph> graph = plane();
    // A new plane may already have children, so the check compares counts before and after. A
    // section outside the window still answers true.
    const int before = graph->count();
    EXPECT_TRUE(MPiecewiseFunction::addSection(graph.get(), typed("x"),
                                               MMathList(MMathObject(MInequality(x, lessThan, n(-20)))), open,
                                               closed, blue, false));
    EXPECT_EQ(graph->count(), before) << "nothing drawn";
    EXPECT_EQ(open.count() + closed.count(), 0);

    // 2 <= x < 5: a function with a hole at 2 gets an open dot there, one defined there a filled point.
    const MCompoundInequality between(n(2), atMost, x, lessThan, n(5));
    struct Row
    {
        const char* function;
        int open;
        int closed;
    };
    // The first function equals x + 2 except at 2, so both ends, (2, 4) and (5, 7), are open. For
    // x + 2 itself the end at 2 is closed. The same two sets serve both rounds, so addSection must
    // start them afresh; otherwise the second round would find at least 2 open points.
    for (const Row& row : {Row{"(x^2 - 4)/(x - 2)", 2, 0}, Row{"x + 2", 1, 1}}) {
        SCOPED_TRACE(row.function);
        std::unique_ptr<MRidorevaGraph> g = plane();
        EXPECT_TRUE(MPiecewiseFunction::addSection(g.get(), typed(row.function), MMathList(MMathObject(between)),
                                                   open, closed, blue, false));
        EXPECT_EQ(open.count(), row.open);
        EXPECT_EQ(closed.count(), row.closed);
    }

    // An asymptote at the end of the domain gives no point, and the section answers false.
    EXPECT_FALSE(MPiecewiseFunction::addSection(graph.get(), typed("1/x"),
                                                MMathList(MMathObject(MInequality(x, atLeast, n(0)))), open,
                                                closed, blue, false));
    // Conditions that cannot be drawn.
    EXPECT_FALSE(MPiecewiseFunction::addSection(graph.get(), typed("x"), MMathList(MMathObject("always")), open,
                                                closed, blue, false));
    // The equation 2x = 3 has a solution, but it is not of the form x = number, so it is refused.
    EXPECT_FALSE(MPiecewiseFunction::addSection(graph.get(), typed("x"),
                                                MMathList(MMathObject(MEquation(typed("2x"), n(3)))), open, closed,
                                                blue, false));
    // An equation piece is a single point.
    EXPECT_TRUE(MPiecewiseFunction::addSection(graph.get(), typed("x^2"), MMathList(MMathObject(MEquation(x, n(3)))),
                                               open, closed, blue, false));
    // The single point is (3, 9). Points left over from earlier calls would raise this count.
    EXPECT_EQ(closed.count(), 1);
}

TEST(MPiecewiseFunctionGraph, PicturesOfDrawnFunctions)
{
    installRidorevaMathFigures();
    MPiecewiseFunction three;
    // Both joins are jumps. At -2 the first piece tends to -1 while the second is 0; at 2 the
    // second tends to 0 while the third is 2. The picture therefore shows an open and a filled dot
    // at each join.
    three.add(typed("-x - 3"), MInequality(x, lessThan, n(-2)));
    three.add(typed("x^2 - 4"), MCompoundInequality(n(-2), atMost, x, lessThan, n(2)));
    three.add(typed("4 - x"), MInequality(x, atLeast, n(2)));
    FigureSheet sheet(700, 400);
    for (const MPiecewiseFunction* f : {&three}) {
        // This overload builds the graph itself and hands it to the caller, so the unique_ptr has
        // to take it.
        const std::unique_ptr<MRidorevaGraph> graph(f->drawOnGraph(6, 2880.0, blue));
        sheet.drawAt(*graph, 20, 20);
    }
    const MPiecewiseFunction jump = jumpAtZero();
    // The window is 8 units each way on 2880 twips, or 360 twips a unit on both axes, so the
    // parabola is not distorted.
    const std::unique_ptr<MRidorevaGraph> jumpGraph(jump.drawOnGraph(-4, 4, -2, 6, 2880.0, 2880.0, 1, 1, 1, 1, blue));
    sheet.drawAt(*jumpGraph, 360, 20);
    EXPECT_TRUE(sheet.save("piecewise", "piecewise-graphs.png"));
    // A saved file could still be blank, so the ink is checked as well. The look of the curves is
    // not compared with anything.
    EXPECT_FALSE(sheet.ink().isEmpty());
}
