/*
 * Exercises the Bezier curve figures: a group whose child 0 is the curve, with arrowheads, dots,
 * labels and handle lines added after it. The figure forwards curve calls to that child, so many
 * tests check that the pointer to it follows copying, assigning, loading and removal. Records are
 * tested for their closing version word, shape copies for the class and name of each child, and
 * arrowheads and labels by the direction from their anchor point to the middle of their box.
 */
#include "ridoreva/elements/MBezierFigure.h"
#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "ridoreva/ElementBoxSupport.h"
#include "ridoreva/ElementTestSupport.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MRoundedRect.h"
#include "ridoreva/elements/MSimpleBezierFigure.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"
#include "ridoreva/elements/MSimpleRoundedRect.h"
#include "ridoreva/elements/MSpiral.h"
#include "ridoreva/elements/MSvgElement.h"
#include "ridoreva/elements/MVector.h"

#include "ridoreva/elements/MLineSegment.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cmath>
#include <functional>
#include <memory>

namespace {

MBezierFigure arch()
{
    MBezierFigure f("Radius");
    // One piece from (0, 0) to (200, 0). Both handles stand at y = 100, but the curve itself peaks
    // at 300 * 0.5 * 0.5 = 75.
    f.addSpline(MPoint(0, 0), MPoint(0, 100), MPoint(200, 100), MPoint(200, 0));
    return f;
}

TEST(BezierFigure, NamesTheGroupAndTheCurve)
{
    const MBezierFigure f("Radius");
    EXPECT_EQ(f.getName(), CString("Radius Group"));
    ASSERT_EQ(f.count(), 1);
    ASSERT_NE(f.simpleBezierFigure(), nullptr);
    EXPECT_EQ(f.simpleBezierFigure(), f.getElement(0));
    EXPECT_EQ(f.simpleBezierFigure()->getName(), CString("Radius"));

    const MBezierFigure unnamed;
    EXPECT_EQ(unnamed.getName(), CString("Group"));
    EXPECT_EQ(unnamed.simpleBezierFigure()->getName(), CString());

    MSimpleBezierFigure curve("Arc");
    curve.addToFigure(MPoint(1, 2));
    // Wrapping a bare curve copies it: the points agree, the address differs.
    const MBezierFigure wrapped(curve);
    EXPECT_EQ(wrapped.getName(), CString("Arc Group"));
    EXPECT_NE(wrapped.simpleBezierFigure(), &curve);
    EXPECT_EQ(wrapped.simpleBezierFigure()->m_points, curve.m_points);
}

TEST(BezierFigure, CurveOperationsForwardOrAnswerNothing)
{
    MBezierFigure f = arch();
    f.addSpline(MPoint(300, 100), MPoint(400, 100), MPoint(400, 0));
    EXPECT_EQ(f.countSplines(), 2);
    EXPECT_EQ(f.countCurvePoints(), 3);
    // The first piece takes four points and each later one three, because it shares the start: 4 +
    // 3 = 7. Index 4 is thus the second piece's first handle.
    EXPECT_EQ(f.countControlPoints(), 7);
    EXPECT_EQ(f.getStartPoint(), MPoint(0, 0));
    EXPECT_EQ(f.getEndPoint(), MPoint(400, 0));
    EXPECT_EQ(f.getControlPoint(4), MPoint(300, 100));
    MPoint s;
    MPoint a;
    MPoint b;
    MPoint e;
    EXPECT_TRUE(f.getSpline(1, s, a, b, e));
    EXPECT_EQ(e, MPoint(400, 0));
    // The box follows the curve, not its handles, hence 75 and not 100 at the top.
    expectBox(boxOf(f), 0, 400, 0, 75);
    f.removeAll();
    // removeAll empties the curve but keeps it as a child, so points can be added again.
    EXPECT_EQ(f.count(), 1);
    EXPECT_EQ(f.countControlPoints(), 0);
    f.addToFigure(MPoint(0, 0));
    f.addToFigure(MVector(-5, 0), MPoint(50, 50), MVector(5, 0));
    f.addToFigure(MPoint(90, 0), MPoint(100, 0), MPoint(110, 0));
    EXPECT_EQ(f.countCurvePoints(), 3);
    f.createRoundedRect(0, 100, 50, 0, 10);
    // Four sides and four corners make eight pieces, 8 * 3 + 1 = 25 points. The earlier points are
    // gone, so the outline replaces the curve instead of extending it.
    EXPECT_EQ(f.countControlPoints(), 25);

    // Child 0 gone or replaced by something that is not a curve: everything answers nothing.
    MBezierFigure bare = arch();
    // removeElement hands the child over to the caller, which has to delete it.
    delete bare.removeElement(0);
    bare.addElement(new MSimpleLineSegment(0, 0, 1, 1, "S"));
    EXPECT_EQ(bare.simpleBezierFigure(), nullptr);
    bare.addSpline(MPoint(0, 0), MPoint(1, 1), MPoint(2, 2), MPoint(3, 3));
    bare.addToFigure(MPoint(0, 0));
    bare.removeAll();
    bare.createRoundedRect(0, 100, 50, 0, 10);
    EXPECT_EQ(bare.countSplines(), 0);
    EXPECT_EQ(bare.countCurvePoints(), 0);
    EXPECT_EQ(bare.countControlPoints(), 0);
    EXPECT_EQ(bare.getStartPoint(), MPoint(0, 0));
    EXPECT_EQ(bare.getEndPoint(), MPoint(0, 0));
    EXPECT_EQ(bare.getControlPoint(0), MPoint(0, 0));
    EXPECT_FALSE(bare.getSpline(0, s, a, b, e));
    // Still just the line segment: the writing calls above did not create a curve to hold their
    // points.
    EXPECT_EQ(bare.count(), 1);
}

TEST(BezierFigure, CopiesAndLoadsOwnTheirCurve)
{
    const MBezierFigure f = arch();
    MBezierFigure copy(f);
    ASSERT_NE(copy.simpleBezierFigure(), nullptr);
    EXPECT_NE(copy.simpleBezierFigure(), f.simpleBezierFigure());
    // The shift by 10 marks this copy, so the start point (10, 0) shows below that loading and
    // assigning carried its points on.
    copy.translate(10, 0);
    EXPECT_EQ(f.getStartPoint(), MPoint(0, 0));
    EXPECT_EQ(copy.getStartPoint(), MPoint(10, 0));

    const QByteArray bytes = copy.getSerializeBytes(false, 0);
    MBezierFigure read = readElementBack<MBezierFigure>(bytes);
    ASSERT_NE(read.simpleBezierFigure(), nullptr);
    EXPECT_EQ(read.simpleBezierFigure(), read.getElement(0));
    EXPECT_EQ(read.simpleBezierFigure()->m_points, copy.simpleBezierFigure()->m_points);
    EXPECT_EQ(read.getName(), CString("Radius Group"));

    MBezierFigure assigned("Other");
    assigned = read;
    // An assigned figure must point at its own child; a pointer taken over from the source could
    // dangle or change the wrong curve.
    EXPECT_EQ(assigned.simpleBezierFigure(), assigned.getElement(0));
    EXPECT_EQ(assigned.getStartPoint(), MPoint(10, 0));

    // The figure's own version word closes the record.
    QByteArray newer = bytes;
    // Sets the low byte of that word to 2, a version the reader refuses.
    newer[newer.size() - 4] = 2;
    EXPECT_THROW(readElementBack<MBezierFigure>(newer), MLoadingFutureVersionException);
}

TEST(RoundedRect, BothFormsBuildTheSameOutline)
{
    MSimpleBezierFigure expected("E");
    expected.createRoundedRect(0, 1000, 600, 0, 100);
    const MSimpleRoundedRect byHeight(600, 1000, 100, "R");
    const MSimpleRoundedRect byEdges(0, 1000, 600, 0, 100, "R");
    EXPECT_EQ(byHeight.m_points, expected.m_points);
    EXPECT_EQ(byEdges.m_points, expected.m_points);
    EXPECT_EQ(byHeight.m_points.size(), 25u);
    // The outline starts on the bottom edge, one radius in from the left corner. The box below at
    // -50 and -300 with radius 100 starts at (50, -300) by the same rule.
    EXPECT_EQ(byHeight.m_points.front(), MPoint(100, 0));
    expectBox(boxOf(byHeight), 0, 1000, 0, 600);
    EXPECT_TRUE(MSimpleRoundedRect("empty").m_points.empty());

    const MRoundedRect figure(600, 1000, 100, "Box");
    EXPECT_EQ(figure.getName(), CString("Box Group"));
    ASSERT_NE(figure.simpleBezierFigure(), nullptr);
    EXPECT_EQ(figure.simpleBezierFigure()->m_points, expected.m_points);
    EXPECT_EQ(MRoundedRect(-50, 950, 300, -300, 100, "Box").getControlPoint(0), MPoint(50, -300));

    const MSimpleRoundedRect copy(byEdges);
    EXPECT_EQ(copy.m_points, expected.m_points);
    EXPECT_EQ(copy.getName(), CString("R"));
}

TEST(RoundedRect, RecordsEndWithTheirOwnVersion)
{
    MSimpleRoundedRect simple(600, 1000, 100, "R");
    const QByteArray bytes = simple.getSerializeBytes(false, 0);
    // Copying into the base class drops the derived part, so this is the base record alone. The
    // derived record has to be exactly that plus its own four-byte version word, 1 with the low
    // byte first.
    const QByteArray base = MSimpleBezierFigure(simple).getSerializeBytes(false, 0);
    EXPECT_EQ(bytes, base + QByteArray("\x01\0\0\0", 4));
    EXPECT_EQ(readElementBack<MSimpleRoundedRect>(bytes).m_points, simple.m_points);

    MRoundedRect figure(600, 1000, 100, "Box");
    const QByteArray figureBytes = figure.getSerializeBytes(false, 0);
    EXPECT_EQ(figureBytes, MBezierFigure(figure).getSerializeBytes(false, 0) + QByteArray("\x01\0\0\0", 4));
    const MRoundedRect read = readElementBack<MRoundedRect>(figureBytes);
    ASSERT_NE(read.simpleBezierFigure(), nullptr);
    EXPECT_EQ(read.simpleBezierFigure()->m_points, simple.m_points);
    // The outline keeps its class inside the figure's record.
    EXPECT_NE(dynamic_cast<MSimpleBezierFigure*>(read.getElement(0)), nullptr);

    QByteArray newer = bytes;
    newer[newer.size() - 4] = 2;
    EXPECT_THROW(readElementBack<MSimpleRoundedRect>(newer), MLoadingFutureVersionException);
    QByteArray newerFigure = figureBytes;
    newerFigure[newerFigure.size() - 4] = 2;
    EXPECT_THROW(readElementBack<MRoundedRect>(newerFigure), MLoadingFutureVersionException);
}

} // namespace

namespace {

TEST(CurveShapes, DeepCopiesKeepOrNarrowTheClass)
{
    MShape shape("S");
    shape.addElement(new MSimpleBezierFigure("curve"));
    shape.addElement(new MSimpleRoundedRect(60, 100, 10, "outline"));
    shape.addElement(new MSvgElement(MSvgElement::pig, "pig"));
    shape.addElement(new MSpiral(0, 200, 100, 300, "spiral"));
    shape.addElement(new MBezierFigure("figure"));
    shape.addElement(new MRoundedRect(60, 100, 10, "box"));
    MShape copy(shape);
    ASSERT_EQ(copy.count(), 6);
    struct Row
    {
        const char* className;
        const char* name;
    };
    // A rounded outline is copied as its base curve, a rounded figure as a curve figure.
    const Row rows[] = {
        {"MSimpleBezierFigure", "curve"}, {"MSimpleBezierFigure", "outline"}, {"MSvgElement", "pig"},
        {"MSpiral", "spiral Group"},      {"MBezierFigure", "figure Group"},  {"MBezierFigure", "box Group"},
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(CString(copy.getElement(i)->GetRuntimeClass()->GetClassName()), CString(rows[i].className));
        EXPECT_EQ(copy.getElement(i)->getName(), CString(rows[i].name));
    }
    // The narrowed classes don't count as a difference: equality and signature come out the same
    // for copy and original.
    EXPECT_TRUE(copy == shape);
    EXPECT_EQ(copy.getSignature(), shape.getSignature());
    const auto* spiral = dynamic_cast<const MSpiral*>(copy.getElement(3));
    ASSERT_NE(spiral, nullptr);
    // The copied spiral has to find its curve among its own children, otherwise later curve calls
    // would reach into the source shape.
    EXPECT_EQ(spiral->simpleBezierFigure(), spiral->getElement(0));

    MShape typed("T");
    MSpiral* added = typed.addElement(MSpiral(0, 90, 10, 10, "s"));
    EXPECT_EQ(added, typed.getElement(0));
    // The cast picks the overload for the base figure, which stores a copy of that class, so the
    // rounded figure arrives as an MBezierFigure.
    MBezierFigure* plain = typed.addElement(static_cast<const MBezierFigure&>(MRoundedRect(6, 10, 1, "r")));
    EXPECT_EQ(CString(plain->GetRuntimeClass()->GetClassName()), CString("MBezierFigure"));
    MSimpleBezierFigure* outline =
        typed.addElement(static_cast<const MSimpleBezierFigure&>(MSimpleRoundedRect(6, 10, 1, "o")));
    EXPECT_EQ(outline->m_points.size(), 25u);
    EXPECT_TRUE(typed.changesWithLineThicknessPreference());
}

TEST(CurveShapes, LeavesCompareByTheirOwnEquality)
{
    MSimpleBezierFigure forward("F");
    forward.addSpline(MPoint(0, 0), MPoint(0, 50), MPoint(50, 100), MPoint(100, 100));
    MSimpleBezierFigure backward("B");
    backward.addSpline(MPoint(100, 100), MPoint(50, 100), MPoint(0, 50), MPoint(0, 0));
    MShape a("A");
    a.addElement(forward);
    MShape b("B");
    b.addElement(backward);
    // The same curve run from its other end is equal, and the differing names play no part.
    EXPECT_TRUE(a == b);
    // The shape compared above holds its own copy, so moving this curve changes only what is added
    // next. One unit is enough to end the equality.
    backward.translate(1, 0);
    MShape c("C");
    c.addElement(backward);
    EXPECT_FALSE(a == c);

    // Pictures are equal when their numbers and placements are.
    MShape pictures("P");
    pictures.addElement(new MSvgElement(MSvgElement::owl, "owl"));
    MShape same(pictures);
    EXPECT_TRUE(pictures == same);
    dynamic_cast<MSvgElement*>(same.getElement(0))->rotate(MPoint(0, 0), 10);
    EXPECT_FALSE(pictures == same);
    MShape other("O");
    // Carries the owl's name but another picture, so the name cannot decide the comparison.
    other.addElement(new MSvgElement(MSvgElement::cat, "owl"));
    EXPECT_FALSE(pictures == other);
}

} // namespace

namespace {

// The unit direction from the point to the middle of the element's box.
MVector directionTo(const MRidorevaElement& element, const MPoint& from)
{
    const CRect box = element.getOutputRect(CPoint(0, 0));
    // Divided by 2.0 because the box edges are integers and an odd sum would lose its half.
    return MVector(from, MPoint((box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0)).asUnitVector();
}

void expectDirection(const MVector& v, double x, double y)
{
    // A tolerance of 0.05 on unit vectors allows about three degrees off an axis, which absorbs
    // boxes rounded to whole units.
    EXPECT_NEAR(v.x, x, 0.05);
    EXPECT_NEAR(v.y, y, 0.05);
}

TEST(BezierFigureMarks, ArrowheadsPointOutOfTheCurve)
{
    MBezierFigure line("Radius");
    // Each handle sits on its end point, so the neighbouring point gives no direction there and
    // the tangent has to come from points farther along.
    line.addSpline(MPoint(0, 0), MPoint(0, 0), MPoint(100, 0), MPoint(100, 0));
    MSimplePolygon* start = line.addOutwardArrowAtStart(1);
    MSimplePolygon* end = line.addOutwardArrowAtEnd(1);
    ASSERT_NE(start, nullptr);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(start->getName(), CString("Radius Group Start Arrow"));
    EXPECT_EQ(end->getName(), CString("Radius Group End Arrow"));
    // The heads lie behind their tips: the start head to the right of (0, 0), the end head left of (100, 0).
    expectDirection(directionTo(*start, MPoint(0, 0)), 1, 0);
    expectDirection(directionTo(*end, MPoint(100, 0)), -1, 0);
    EXPECT_EQ(line.count(), 3);

    MBezierFigure arch("A");
    arch.addSpline(MPoint(0, 0), MPoint(0, 100), MPoint(200, 100), MPoint(200, 0));
    // Adds the start head, then the end head, and returns the latter; that is why the start head
    // is child 1.
    MSimplePolygon* both = arch.addOutwardArrowAtBothEnds(1);
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->getName(), CString("A Group End Arrow"));
    EXPECT_EQ(arch.count(), 3);
    // Both heads trail above their tips, along the arch's end tangents.
    EXPECT_GT(directionTo(*arch.getElement(1), MPoint(0, 0)).y, 0.9);
    EXPECT_GT(directionTo(*both, MPoint(200, 0)).y, 0.5);

    // With no points there is no direction for a head: null is returned and nothing is added.
    MBezierFigure empty("E");
    EXPECT_EQ(empty.addOutwardArrowAtStart(1), nullptr);
    EXPECT_EQ(empty.addOutwardArrowAtEnd(1), nullptr);
    EXPECT_EQ(empty.count(), 1);
}

TEST(BezierFigureMarks, DotsSitOnKnotsAndPositions)
{
    MBezierFigure f("F");
    f.addToFigure(MPoint(0, 0));
    f.addToFigure(MPoint(100, 0));
    // Two knots have the indices 0 and 1 and bound a single piece, number 0. Other indices, and a
    // position above 1, give null and leave the group as it was.
    EXPECT_EQ(f.addPointElementAtCurvePoint(2, 0), nullptr);
    EXPECT_EQ(f.addPointElementAtCurvePoint(-1, 0), nullptr);
    EXPECT_EQ(f.addPointElementAtPosition(0, 1.5, 0), nullptr);
    EXPECT_EQ(f.addPointElementAtPosition(1, 0.5, 0), nullptr);
    EXPECT_EQ(f.count(), 1);
    MPointElement* middle = f.addPointElementAtPosition(0, 0.5, 90);
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->m_point, MPoint(50, 0));
    EXPECT_EQ(middle->m_style.getThickness(), 90);
    MPointElement* end = f.addPointElementAtEnd(0);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->m_point, MPoint(100, 0));
    // A thickness of 0 means the point keeps its default one.
    EXPECT_EQ(end->m_style.getThickness(), MPointElement().m_style.getThickness());
    EXPECT_EQ(f.addPointElementAtStart(0)->m_point, MPoint(0, 0));
    EXPECT_EQ(f.count(), 4);
}

TEST(BezierFigureMarks, LabelsGoOutsideTheCurve)
{
    installRidorevaMathFigures();
    const MLabel label(CString("P"), MPoint(0, 0), 68, CString());
    struct Row
    {
        const char* name;
        std::function<MLabel*(MBezierFigure&)> place;
        MPoint at;
        double x, y;
    };
    // Knot 1 is a peak: both pieces come from below, so outside is straight up.
    const auto corners = [] {
        MBezierFigure f("C");
        f.addToFigure(MPoint(0, 0));
        f.addToFigure(MPoint(100, 100));
        f.addToFigure(MPoint(200, 0));
        return f;
    };
    // The handles run level through (100, 100), so the knot has no outside; the label goes to the
    // right of the travel, which is below when moving towards larger x.
    const auto smooth = [] {
        MBezierFigure f("S");
        f.addToFigure(MPoint(0, 100), MPoint(0, 100), MPoint(50, 100));
        f.addToFigure(MPoint(50, 100), MPoint(100, 100), MPoint(150, 100));
        f.addToFigure(MPoint(150, 100), MPoint(200, 100), MPoint(200, 100));
        return f;
    };
    const auto arch = [] {
        MBezierFigure f("A");
        f.addSpline(MPoint(0, 0), MPoint(0, 100), MPoint(200, 100), MPoint(200, 0));
        return f;
    };
    const Row rows[] = {
        {"corner knot", [&](MBezierFigure& f) { return f.labelCurvePoint(1, label, 100, '-', "L"); },
         MPoint(100, 100), 0, 1},
        {"straight through a knot",
         [&](MBezierFigure& f) { return f.labelCurvePoint(1, label, 100, '-', "L"); }, MPoint(100, 100), 0,
         -1},
        {"start knot", [&](MBezierFigure& f) { return f.labelStartPoint(label, 100, '-', "L"); },
         MPoint(0, 0), 0, -1},
        {"end knot", [&](MBezierFigure& f) { return f.labelEndPoint(label, 100, '-', "L"); }, MPoint(200, 0),
         0, -1},
        {"top of an arch", [&](MBezierFigure& f) { return f.labelCurvePoint(0, 0.5, label, 100, '-', "L"); },
         MPoint(100, 75), 0, 1},
    };
    // Paired with the rows by index, and each row gets a figure of its own so that labels don't
    // pile up.
    MBezierFigure figures[] = {corners(), smooth(), arch(), arch(), arch()};
    for (int i = 0; i < 5; ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.name);
        MLabel* placed = row.place(figures[i]);
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->getName(), CString("L"));
        expectDirection(directionTo(*placed, row.at), row.x, row.y);
    }

    // A straight piece: the right-hand side of the travel.
    MBezierFigure straight("T");
    straight.addSpline(MPoint(0, 0), MPoint(100, 0), MPoint(200, 0), MPoint(300, 0));
    MLabel* below = straight.labelCurvePoint(0, 0.5, label, 100, '-', "L");
    ASSERT_NE(below, nullptr);
    expectDirection(directionTo(*below, MPoint(150, 0)), 0, -1);

    MBezierFigure two = corners();
    // Three knots and two pieces: knot 3, position 1.01 and piece 2 lie just past the ends, and
    // none of them adds a label.
    EXPECT_EQ(two.labelCurvePoint(3, label, 100, '-', "L"), nullptr);
    EXPECT_EQ(two.labelCurvePoint(0, 1.01, label, 100, '-', "L"), nullptr);
    EXPECT_EQ(two.labelCurvePoint(2, 0.5, label, 100, '-', "L"), nullptr);
    EXPECT_EQ(two.count(), 1);
}

TEST(BezierFigureMarks, ControlPointDisplay)
{
    MBezierFigure one("O");
    one.addSpline(MPoint(0, 0), MPoint(0, 100), MPoint(200, 100), MPoint(200, 0));
    one.illustrateInfluencePoints();
    // The curve, four dots and two lines joining each handle to its knot.
    ASSERT_EQ(one.count(), 7);
    EXPECT_EQ(one.findElementsByType<MPointElement>().size(), 4);
    const QList<MSimpleLineSegment*> lines = one.findElementsByType<MSimpleLineSegment>();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0]->m_p1, MPoint(0, 0));
    EXPECT_EQ(lines[0]->m_p2, MPoint(0, 100));
    EXPECT_EQ(lines[1]->m_p1, MPoint(200, 100));
    EXPECT_EQ(lines[0]->m_style.getColorRef(), 0x00FF00u);
    // In curve order: knot, handle, handle, knot. The first knot is 90 thick, the first handle 60
    // and green like its line.
    const QList<MPointElement*> dots = one.findElementsByType<MPointElement>();
    EXPECT_EQ(dots[0]->m_style.getThickness(), 90);
    EXPECT_EQ(dots[1]->m_style.getThickness(), 60);
    EXPECT_EQ(dots[1]->m_style.getColorRef(), 0x00FF00u);
    EXPECT_EQ(dots[3]->m_point, MPoint(200, 0));

    MBezierFigure three("T");
    // Three points are one short of a piece, so nothing is added.
    three.simpleBezierFigure()->m_points = {MPoint(0, 0), MPoint(1, 1), MPoint(2, 2)};
    three.illustrateInfluencePoints();
    EXPECT_EQ(three.count(), 1);
    // A loaded list with an unfinished piece shows the whole pieces only.
    MBezierFigure loaded("L");
    // Four of the six points form a piece, giving two lines; the last two are left out.
    loaded.simpleBezierFigure()->m_points = {MPoint(0, 0), MPoint(1, 1), MPoint(2, 2),
                                             MPoint(3, 3), MPoint(4, 4), MPoint(5, 5)};
    loaded.illustrateInfluencePoints();
    EXPECT_EQ(loaded.findElementsByType<MSimpleLineSegment>().size(), 2);
}

TEST(BezierFigureMarks, RotateLoopIsAnOvalWithAnArrow)
{
    MShape shape("S");
    MSpiral* loop = shape.addRotateLoop(MPoint(1000, 500), 0, 1, "Loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(shape.getElement(0), loop);
    EXPECT_EQ(loop->getName(), CString("Loop Group"));
    EXPECT_EQ(loop->countSplines(), 4);
    EXPECT_EQ(loop->count(), 2);
    EXPECT_EQ(loop->getElement(1)->getName(), CString("Loop Group End Arrow"));
    // The oval is 120 across and 480 up and down, its gap around the direction of the angle.
    const MSimpleBezierFigure& curve = *loop->simpleBezierFigure();
    // Measured on the curve alone, since the arrowhead could widen the box. The gap is on the
    // right at angle 0, so the full oval shows in the other three edges.
    const ElementBox box = boxOf(curve);
    EXPECT_NEAR(box.minX, 1000 - 60, 2);
    EXPECT_NEAR(box.maxY, 500 + 240, 2);
    EXPECT_NEAR(box.minY, 500 - 240, 2);
    EXPECT_GT(curve.getStartPoint().x, 1000);

    MSpiral* turned = shape.addRotateLoop(MPoint(0, 0), 90, 2, "Up");
    EXPECT_GT(turned->getStartPoint().y, 0);
    // Scale 2 doubles the long half from 240 to 480, and the turn by 90 degrees lays it along x.
    EXPECT_NEAR(boxOf(*turned->simpleBezierFigure()).maxX, 480, 2);
    // A scale of 0 collapses the oval; the points must still be finite numbers, without a division
    // by zero showing through.
    MSpiral* none = shape.addRotateLoop(MPoint(0, 0), 0, 0, "None");
    for (const MPoint& p : none->simpleBezierFigure()->m_points)
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(BezierFigureMarks, SegmentRotateLoopFollowsTheSegment)
{
    MLineSegment segment(MPoint(0, 0), MPoint(0, 1000), "AB");
    MSpiral* loop = segment.addRotateLoop(0.25, 1, "Loop");
    ASSERT_NE(loop, nullptr);
    MShape reference("R");
    // A quarter of the way from (0, 0) to (0, 1000) is (0, 250), and the segment's direction is 90
    // degrees. A loop placed on a shape with those values must match.
    MSpiral* expected = reference.addRotateLoop(MPoint(0, 250), 90, 1, "Loop");
    const ElementBox got = boxOf(*loop->simpleBezierFigure());
    const ElementBox want = boxOf(*expected->simpleBezierFigure());
    EXPECT_NEAR(got.minX, want.minX, 1e-9);
    EXPECT_NEAR(got.maxY, want.maxY, 1e-9);
    EXPECT_NEAR(got.minY, want.minY, 1e-9);
}

} // namespace
