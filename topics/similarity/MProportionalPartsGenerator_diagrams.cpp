/*
 * Builds the labelled figures for problems on proportional lengths: a triangle split by a segment
 * parallel to its base, three parallel lines cut by two transversals, or a triangle with an angle
 * bisector. getDiagram first makes plain number labels from m_parts, then hands over to one
 * drawing method, which swaps one label for the asked length through setExpression before placing
 * it. When a triangle comes out too narrow, the drawing method sets m_redrawDiagram and returns
 * early, leaving an unlabelled triangle in m_diagram.
 */
#include "topics/similarity/MProportionalPartsGenerator.h"

#include "core/VnRandom.h"
#include "problemkit/MAlgebraicParts.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MPlaneMeasures.h"
#include "problemkit/MRandomDraws.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/similarity/MProportionalPartsOptions.h"

#include <cstdlib>

namespace {

MLabel proportionalPartsLabel(int value)
{
    return geoLabel(MExpression(long{value}), CString(), 9, 0);
}

// A part label beside a side of the triangle, its text running away from the figure.
void placeProportionalPart(MLineSegment* side, const MLabel& label, double t, double direction)
{
    // labelSide can give back null, so the alignment is set only on a label that was really
    // placed.
    if (MLabel* placed = side->labelSide(label, 1, t, 50.0, 50, CString(), 0))
        placed->setAlignmentVector(MVector(direction, 0));
}

} // namespace

void MProportionalPartsGenerator::getDiagram()
{
    for (int i = 0; i < 4; ++i)
        m_partLabels[i] = proportionalPartsLabel(m_parts[i]);
    // Types 0 and 1 share a method because the three parallel lines start as a split triangle that
    // is then pulled open.
    if (m_diagramType == 0 || m_diagramType == 1)
        createTriangleSideDiagram();
    else if (m_diagramType == 2)
        createTriangleBisectorDiagram();
}

// Draws a base that closes a triangle with sides a and b. The sum less the difference is twice the
// shorter side, so g is half the shorter side and keeps the draw away from flat triangles. Sides 6
// and 9 give d = 3, g = 3 and a base from 6 to 12.
int MProportionalPartsGenerator::getThirdSide(int a, int b) const
{
    const int d = std::abs(a - b);
    int g = (a + b - d) / 4;
    // A margin of at least 1 keeps the triangle inequality strict even for the shortest sides.
    if (g < 2)
        g = 1;
    return getRandom(d + g, a + b - g);
}

// Turns a label into the asked length. With complexity set it becomes a binomial in x worth value
// at m_xValue; otherwise it becomes "?" and value is kept as the numeric answer. Call it before
// the label is placed, or the figure shows the plain number.
void MProportionalPartsGenerator::setExpression(int value, MLabel& label)
{
    if (live().complexity != 0) {
        const MExpression binomial = createBinomialWithValue(m_xVariable, m_xValue, value, m_rangeMax, meetsChance(20));
        label = geoLabel(binomial, CString(), 9, 0);
        return;
    }
    label = MLabel("?", MPoint(0, 0), 68, CString());
    m_numericAnswer = value;
}

void MProportionalPartsGenerator::createTriangleSideDiagram()
{
    const int* p = m_parts;
    // Parts 0 and 1 lie next to the apex and parts 2 and 3 next to the base, so 0 and 2 make up
    // the left side and 1 and 3 the right.
    const int left = p[0] + p[2];
    const int right = p[1] + p[3];
    const int base = getThirdSide(left, right);
    m_diagram = new MTriangle(double(base), double(left), double(right), 0, CString());
    m_diagram->resizeLongestSideTo(2000);
    if (m_diagram->hasExtremeAngles(23, 23)) {
        m_redrawDiagram = 1;
        return;
    }
    MLineSegment* side1 = m_diagram->getSide1();
    MLineSegment* side2 = m_diagram->getSide2();
    MLineSegment* side3 = m_diagram->getSide3();
    // Side 1 is measured from the base and side 2 from the apex, hence part 2 on one and part 1 on
    // the other. Parts 4, 6, 2, 3 give 2/6 and 6/9: both points lie a third of the way up, so the
    // segment is parallel to the base.
    auto* splitter = new MLineSegment(side1->getPointAt(double(p[2]) / left), side2->getPointAt(double(p[1]) / right),
                                      CString());
    m_diagram->addElement(splitter);

    // Two of the three lengths on a side (two parts and the whole) are shown. Layout 0 shows both
    // parts on both sides, 1 uses the whole on side 2, 2 uses it on both sides, and 3 uses it on
    // side 1.
    const int layout = getRandWithDistribution(30, 25, 20, 25);
    const double offset = m_diagramType == 0 ? 250.0 : 300.0;
    // Side 1 (from the base to the apex): the asked length is always here.
    const double apexOnLeft = (p[2] + p[0] / 2.0) / left;
    const double baseOnLeft = (p[2] / 2.0) / left;
    if (layout <= 1) {
        if (meetsChance(50))
            setExpression(p[0], m_partLabels[0]);
        else
            setExpression(p[2], m_partLabels[2]);
        placeProportionalPart(side1, m_partLabels[0], apexOnLeft, -1);
        placeProportionalPart(side1, m_partLabels[2], baseOnLeft, -1);
    } else {
        MLabel whole = proportionalPartsLabel(left);
        const int r = getRandom(1, 3);
        if (r == 1) {
            setExpression(p[0], m_partLabels[0]);
            placeProportionalPart(side1, m_partLabels[0], apexOnLeft, -1);
        } else if (r == 2) {
            setExpression(p[2], m_partLabels[2]);
            placeProportionalPart(side1, m_partLabels[2], baseOnLeft, -1);
        } else {
            // With the whole asked, either part will do as its partner, since the other side
            // supplies the ratio.
            setExpression(left, whole);
            if (meetsChance(50))
                placeProportionalPart(side1, m_partLabels[0], apexOnLeft, -1);
            else
                placeProportionalPart(side1, m_partLabels[2], baseOnLeft, -1);
        }
        side1->labelFromAfar(whole, 0.0, 1.0, 1, 0.5, offset, 0.0, 40);
    }
    // Side 2 (from the apex to the base): numbers only.
    const double apexOnRight = (p[1] / 2.0) / right;
    const double baseOnRight = (p[1] + p[3] / 2.0) / right;
    if (layout == 0 || layout == 3) {
        placeProportionalPart(side2, m_partLabels[1], apexOnRight, 1);
        placeProportionalPart(side2, m_partLabels[3], baseOnRight, 1);
    } else {
        if (meetsChance(50))
            placeProportionalPart(side2, m_partLabels[1], apexOnRight, 1);
        else
            placeProportionalPart(side2, m_partLabels[3], baseOnRight, 1);
        side2->labelFromAfar(proportionalPartsLabel(right), 0.0, 1.0, 1, 0.5, offset, 0.0, 40);
    }

    const MVector along(1, 0);
    if (m_diagramType == 1) {
        // Side 2 moves right: the triangle opens into three parallel lines cut by two transversals.
        const double shift = 100.0 * getRandom(4, 7);
        // The shift runs along the base, so the lines stay parallel and the parts on side 2 keep
        // their lengths. The top line needs the moved side 2, and the right ends of the splitter
        // and base must follow by the same shift.
        side2->translate(shift, 0);
        auto* top = new MLineSegment(side1->getPoint2(), side2->getPoint1(), CString());
        m_diagram->addElement(top);
        splitter->setPoint2(splitter->getPoint2() + MVector(shift, 0));
        side3->setPoint1(side3->getPoint1() + MVector(shift, 0));
        for (MLineSegment* line : {top, splitter, side3})
            line->addParallelMarks(1, 0.5, 1.0, along, 0xff);
        side1->extendEnd1(375);
        side1->extendEnd2(300);
        side2->extendEnd1(300);
        side2->extendEnd2(375);
        for (MLineSegment* line : {side3, splitter, top}) {
            line->extendEnd1(300);
            line->extendEnd2(300);
        }
        for (MLineSegment* line : {side1, side2, side3, splitter, top})
            line->addOutwardArrowAtBothEnds(1.0, 0);
    } else {
        splitter->addParallelMarks(1, 0.6, 1.0, along, 0xff);
        side3->addParallelMarks(1, 0.4, 1.0, along, 0xff);
    }
    if (meetsChance(40))
        m_diagram->reflectAcrossYAxis();
    // The turn comes last because the shift, the label directions and the parallel marks above are
    // worked out with the base level.
    m_diagram->rotateRandomlyToSide(30);
}

// Draws what is asked: 0 for side 1, 2 for side 3, and 1 for the bisected side, where part then
// picks its first piece, its second piece or, at 2, the whole.
void MProportionalPartsGenerator::drawBisectorAsked(int& asked, int& part)
{
    asked = getRandWithDistribution(20, 60, 20);
    part = asked == 1 ? getRandWithDistribution(35, 35, 30) : 0;
}

// Gives the length behind a pair from drawBisectorAsked, matching the setExpression calls of the
// diagram. Parts 4, 6, 8, 12 with asked 1 and part 2 give 4 + 6 = 10.
int MProportionalPartsGenerator::bisectorAskedLength(const int* p, int asked, int part)
{
    if (asked != 1)
        return asked == 0 ? p[2] : p[3];
    return part == 2 ? p[0] + p[1] : p[part];
}

bool MProportionalPartsGenerator::bisectedTriangleDrawn(const int* p)
{
    const int bisected = p[0] + p[1];
    // The possibility test must come first, so that no triangle is built from sides that cannot
    // close.
    return triangleIsPossible(p[2], bisected, p[3]) &&
           !MTriangle(double(p[3]), double(p[2]), double(bisected), 0, CString()).hasExtremeAngles(20, 20);
}

void MProportionalPartsGenerator::createTriangleBisectorDiagram()
{
    const int* p = m_parts;
    const int bisected = p[0] + p[1];
    if (!bisectedTriangleDrawn(p)) {
        m_diagram = new MTriangle(1.0, 1.0, 1.0, 0, CString());
        m_redrawDiagram = 1;
        return;
    }
    // The arguments are sides 3, 1 and 2 in that order. This puts the bisected side opposite
    // vertex 1, with part 2 next to the first piece, as p0 : p1 = p2 : p3 needs.
    m_diagram = new MTriangle(double(p[3]), double(p[2]), double(bisected), 0, CString());
    m_diagram->resizeLongestSideTo(2000);
    // The bisector meets side 2 where it divides it p0 : p1 from vertex 2.
    MLineSegment* bisector = m_diagram->addAngleBisectorFromAngle1();
    const MPoint foot = bisector ? bisector->getPoint2() : m_diagram->getSide2()->getMidpoint();
    const MPoint v1 = m_diagram->getPoint1();
    m_diagram->addAngleArcs(1, foot, v1, m_diagram->getPoint3(), 0, 0, 1.1, CString(), 0xff);
    m_diagram->addAngleArcs(1, m_diagram->getPoint2(), v1, foot, 0, 0, 0.9, CString(), 0xff);

    int m = 0;
    int u = 0;
    drawBisectorAsked(m, u);
    if (m == 0)
        setExpression(p[2], m_partLabels[2]);
    else if (m == 2)
        setExpression(p[3], m_partLabels[3]);
    m_diagram->getSide1()->labelSide(m_partLabels[2], 1, 0.5, 0.0, 40, CString(), 0);
    m_diagram->getSide3()->labelSide(m_partLabels[3], 1, 0.5, 0.0, 40, CString(), 0);

    MLabel whole = proportionalPartsLabel(bisected);
    // Only asked on the bisected side when m is 1; otherwise it counts as the first part.
    if (m == 1) {
        if (u == 0)
            setExpression(p[0], m_partLabels[0]);
        else if (u == 1)
            setExpression(p[1], m_partLabels[1]);
        else
            setExpression(bisected, whole);
    }
    MLineSegment* side2 = m_diagram->getSide2();
    // Labels sit at the middle of their pieces: pieces 4 and 6 on a side of 10 give 0.2 and 0.7.
    const double first = (p[0] / 2.0) / bisected;
    const double second = (p[0] + p[1] / 2.0) / bisected;
    const auto labelPart = [&](int i) {
        side2->labelSide(m_partLabels[i], 1, i == 0 ? first : second, 0.0, 40, CString(), 0);
    };
    if (u == 2) {
        side2->labelFromAfar(whole, 0.0, 1.0, 1, 0.5, 250.0, 0.0, 40);
        labelPart(meetsChance(50) ? 0 : 1);
    } else if (meetsChance(50)) {
        labelPart(0);
        labelPart(1);
    } else {
        side2->labelFromAfar(whole, 0.0, 1.0, 1, 0.5, 250.0, 0.0, 40);
        // The piece shown beside the whole must be the asked one when a piece is asked, or the
        // figure would hold no question.
        labelPart(u == 0 ? 0 : 1);
    }
    m_diagram->rotateRandomlyToSide(30);
}
