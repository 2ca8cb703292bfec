/*
 * Builds the figures, labels and answer values for tangent problems: a tangency test, a missing
 * length, a perimeter, an angle or an equation in x. For right-triangle kinds the numbers come
 * first and fix the shape; for a perimeter the figure comes first and its measured lengths become
 * the numbers. The builders fill m_figure, m_figurePoints and m_figureSides, which the label
 * helpers then read, so labelling has to follow building. After startFigure, point 0 is a point of
 * tangency, 1 the outside point, 2 the other tangency, 3 the centre, 4 the near crossing of 1-3
 * with the circle, 5 the far end of the diameter from 0 and 7 the crossing of 1-5. In polygons,
 * even indexes are vertices and odd ones touch points.
 */
#include "topics/circle-angles-segments/MTangentsToCircleGenerator.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/engine/MRandomExpression.h"
#include "problemkit/MAlgebraicParts.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MPlaneMeasures.h"
#include "problemkit/MRandomPlaneFigures.h"
#include "ridoreva/elements/MCircle.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MTriangle.h"
#include "ridoreva/elements/MVector.h"
#include "topics/circle-angles-segments/MTangentSituation.h"

#include <algorithm>
#include <cmath>

namespace {

// Every redraw loop of these figures ends here with usable values.
constexpr int tangentsDrawCap = 1000;

const char* const tangentsDegreeSign = "\xC2\xB0";

double tangentsDistance(const MPoint& p, const MPoint& q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

MLabel tangentsNumberLabel(double value)
{
    return geoLabel(value, CString(), 9, 0);
}

MLabel tangentsAngleLabel(double value)
{
    return geoLabel(value, CString(tangentsDegreeSign), 9, 0);
}

MLabel tangentsQuestionMark()
{
    return MLabel("?", MPoint(0, 0), 68, CString());
}

double tangentsDegrees(double radians)
{
    return radians * 180 / M_PI;
}

// Folds three lengths into one number: 3, 4, 5 gives 3003 + 212 + 50 = 3265. It is a weighted sum,
// so different triples can share a code.
int tangentsValueCode(double a, double b, double c)
{
    return roundToInt(1001 * a) + roundToInt(53 * b) + roundToInt(10 * c);
}

} // namespace

// Draws an integer triple up to a limit and scales it down. In each band limit times scale is 20
// (20 * 1, 200 * 0.1, 100 * 0.2, 40 * 0.5), so a finer step does not allow longer sides.
void MTangentsToCircleGenerator::drawRightTriangleLengths(double& a, double& b, double& c,
                                                          int firstBandPercent)
{
    for (int draw = 0; draw < tangentsDrawCap; ++draw) {
        int largest = 40;
        double scale = 0.5;
        if (meetsChance(firstBandPercent)) {
            largest = 20;
            scale = 1;
        } else if (meetsChance(45)) {
            largest = 200;
            scale = 0.1;
        } else if (meetsChance(60)) {
            largest = 100;
            scale = 0.2;
        }
        int legA = 0, legB = 0, hypotenuse = 0;
        getRandomRightTriangleSides(legA, legB, hypotenuse, largest);
        a = round(std::min(legA, legB) * scale, 10);
        b = round(std::max(legA, legB) * scale, 10);
        c = round(hypotenuse * scale, 10);
        // The ratio test keeps out thin triangles, whose labels would crowd the short side: 3, 4,
        // 5 passes since 5 <= 7.5, while 5, 12, 13 fails since 13 > 12.5.
        if (a > 0 && c <= 2.5 * a)
            return;
    }
    // Reached when the draws run out; the callers divide by a or b and need a real right triangle.
    a = 3;
    b = 4;
    c = 5;
}

void MTangentsToCircleGenerator::copyPointsToNiceVars()
{
    std::copy(m_situation, m_situation + 8, m_figurePoints);
}

// Fills the points before a builder reads them. The circle has radius 1000 around the origin, so
// the fixed offsets used for labels and arrows are on that scale. The angle is the full one
// between the two tangents, twice the one between a tangent and the line to the centre.
void MTangentsToCircleGenerator::startFigure(double angle)
{
    createTangentSituation(m_situation, 1000, angle);
    copyPointsToNiceVars();
    m_figure = new MCircle(0, 0, 1000, CString());
    m_figure->addPointAtCenter(CString());
}

// Right triangle with the right angle at point 0: side 0 is the tangent, side 1 the hypotenuse to
// the centre, side 2 the radius. outerFraction and labelDB rely on side 1 being this segment.
void MTangentsToCircleGenerator::drawDiagramGivenTriangleRadius(double angle)
{
    startFigure(angle);
    const MPoint* p = m_figurePoints;
    m_figureSides[0] = new MLineSegment(p[0], p[1], CString());
    m_figureSides[1] = new MLineSegment(p[1], p[3], CString());
    m_figureSides[2] = new MLineSegment(p[3], p[0], CString());
    for (int i = 0; i < 3; ++i)
        m_figure->addElement(m_figureSides[i]);
    // An angle of 73.74 gives 737 + 1000 = 1737. The callers here stay below 100 degrees, so a
    // code does not run into the band of the next figure kind.
    m_diagramCode = roundToInt(10 * angle) + 1000;
}

// Like the radius figure, but side 2 is the whole diameter and side 1 runs from the outside point
// through the circle to its far end. labelFB belongs to this figure.
void MTangentsToCircleGenerator::drawDiagramGivenTriangleDiameter(double angle)
{
    startFigure(angle);
    const MPoint* p = m_figurePoints;
    m_figureSides[0] = new MLineSegment(p[0], p[1], CString());
    m_figureSides[1] = new MLineSegment(p[1], p[5], CString());
    m_figureSides[2] = new MLineSegment(p[5], p[0], CString());
    for (int i = 0; i < 3; ++i)
        m_figure->addElement(m_figureSides[i]);
    m_diagramCode = roundToInt(10 * angle) + 2000;
}

// Kite of two tangents (sides 0 and 1) and two radii (sides 2 and 3). It is the startFigure shape
// that fills the fourth side.
void MTangentsToCircleGenerator::drawWedgeDiagram(double angle)
{
    startFigure(angle);
    const MPoint* p = m_figurePoints;
    m_figureSides[0] = new MLineSegment(p[0], p[1], CString());
    m_figureSides[1] = new MLineSegment(p[1], p[2], CString());
    m_figureSides[2] = new MLineSegment(p[2], p[3], CString());
    m_figureSides[3] = new MLineSegment(p[3], p[0], CString());
    for (int i = 0; i < 4; ++i)
        m_figure->addElement(m_figureSides[i]);
    m_diagramCode = roundToInt(10 * angle) + 3000;
}

void MTangentsToCircleGenerator::addDot(const MPoint& point)
{
    m_figure->addElement(new MPointElement(point, CString()));
}

void MTangentsToCircleGenerator::labelAt(MLineSegment* s, const MLabel& label, double t)
{
    s->labelSide(label, 1, t, 0, 40, CString(), 0);
}

void MTangentsToCircleGenerator::labelDimension(MLineSegment* s, const MLabel& label, double position)
{
    s->labelFromAfar(label, 0, 1, 1, position, 0, 0, 40);
}

void MTangentsToCircleGenerator::labelInside(const MLabel& label, const MPoint& x, const MPoint& y,
                                             const MPoint& z)
{
    m_figure->labelInsideAngle(label, x, y, z, 30, 60, CString(), 0, 0);
}

// Marks the angle at y with an arc and puts its label at the far end of an arrow, for angles whose
// label is not placed inside them.
void MTangentsToCircleGenerator::labelWithArcAndArrow(const MLabel& label, const MPoint& x, const MPoint& y,
                                                      const MPoint& z, double k, const MPoint* end,
                                                      const MVector& fromStart)
{
    m_figure->addAngleArcs(1, x, y, z, 0, 0, 1.0, CString(), 0xff0000);
    const MVector u = getAngleBisector(x, y, z, 0).asUnitVector();
    // The arrow starts on the bisector at k times the arc radius, so a k below 1 puts its tail
    // inside the marked angle.
    const double length = k * getAngleArcRadius(getAngleMeasurement(x, y, z));
    const MPoint start(y.x + u.x * length, y.y + u.y * length);
    // The arrow ends at the given point, or at the given offset from its start.
    const MPoint stop = end ? MPoint(end->x + fromStart.x, end->y + fromStart.y)
                            : MPoint(start.x + fromStart.x, start.y + fromStart.y);
    auto* arrow = new MLineSegment(start, stop, CString());
    arrow->addOutwardArrowAtP1(1, 0);
    arrow->labelEndpointP2(label, 50, 40, CString());
    m_figure->addElement(arrow);
}

// Needs the points of startFigure. With radius 3 and hypotenuse 5 it is 2/5 = 0.4, so the outer
// part is labelled at 0.2 and the inner part at 0.7 of the side. The lower bound of 1 prevents a
// division by zero.
double MTangentsToCircleGenerator::outerFraction() const
{
    const MPoint* p = m_figurePoints;
    return tangentsDistance(p[1], p[4]) / std::max(1.0, tangentsDistance(p[1], p[3]));
}

// Labels the whole hypotenuse of the radius figure, near its middle unless point 4 lies there.
void MTangentsToCircleGenerator::labelDB(const MLabel& label, MLineSegment* s)
{
    const double length = std::max(1.0, s->getLength());
    const double outer = tangentsDistance(m_figurePoints[1], m_figurePoints[4]);
    const double f = outer / length;
    double position = 0.5;
    // Moves the label 300 units past the crossing, away from the side's middle. For a 3, 4, 5
    // triangle the side is 1667 long and the crossing at 667, so f = 0.4 is within 0.18 of the
    // middle and the label goes to 967 / 1667 = 0.58.
    if (std::fabs(f - 0.5) < 300 / length)
        position = f < 0.5 ? (outer + 300) / length : (outer - 300) / length;
    labelDimension(s, label, position);
}

// The same for the long side of the diameter figure, where point 7 is the crossing. With tangent 3
// and diameter 4 the side is 2500 long and the crossing at 900, so f = 0.36 is too near 0.4 and
// the label moves to 1600 / 2500 = 0.64.
void MTangentsToCircleGenerator::labelFB(const MLabel& label, MLineSegment* s)
{
    const double length = std::max(1.0, s->getLength());
    const double outer = tangentsDistance(m_figurePoints[1], m_figurePoints[7]);
    const double f = outer / length;
    double position = 0.4;
    if (std::fabs(f - 0.4) < 400 / length)
        position = f < 0.4 ? (outer + 700) / length : (outer - 300) / length;
    labelDimension(s, label, position);
}

// Changes a length by a small amount that suits its kind: whole numbers stay whole, others move by
// tenths. The offset is applied to the saved value in each draw, so retries do not add up.
void MTangentsToCircleGenerator::alterValue(double& value, int allIntegers)
{
    const double saved = value;
    for (int draw = 0; draw < tangentsDrawCap; ++draw) {
        if (allIntegers && saved <= 2) {
            value = saved + getRandom(1, 2);
        } else if (allIntegers) {
            // Lengths up to 20 give k = 2, so a whole length moves by at most 2.
            int k = roundToInt(saved / 10);
            if (k < 3)
                k = 2;
            value = saved + getRandom(-1, 1, 1) * getRandom(1, k);
        } else {
            // Lengths up to 20 give k = 20, so the shift is 0.2 to 2.0.
            int k = roundToInt(saved);
            if (k < 21)
                k = 20;
            value = saved + getRandom(-1, 1, 1) * getRandom(2, k) / 10.0;
        }
        value = round(value, 10);
        // A small length can be pushed to zero or below; such a draw is repeated.
        if (value > 0)
            return;
    }
    value = saved + 1;
}

// Draws the figure from the unaltered legs a0 and b0 and labels it with the possibly altered
// lengths. The picture therefore looks tangent in both cases, and the answer has to come from
// testing the labels.
void MTangentsToCircleGenerator::drawIsTangentDiagram()
{
    m_figureKind = 0;
    m_isTangent = meetsChance(50) ? 1 : 0;
    double a = 3, b = 4, c = 5, a0 = 3, b0 = 4;
    bool drawn = false;
    for (int draw = 0; draw < tangentsDrawCap && !drawn; ++draw) {
        drawRightTriangleLengths(a, b, c, 30);
        a0 = a;
        b0 = b;
        // Taken before the alteration, so that a whole triple gets a whole change and the odd
        // length does not stand out.
        const int allIntegers = isInteger(a, 400) && isInteger(b, 400) && isInteger(c, 400);
        if (!m_isTangent) {
            const int r = getRandom(1, 3);
            // Changing one length alone breaks the Pythagorean relation: 3, 4, 5 turned into 3, 4,
            // 6 gives 25 against 36.
            alterValue(r == 1 ? a : r == 2 ? b : c, allIntegers);
        }
        // Both legs have to stay below c, or c - a could not be shown as a length.
        drawn = a < c && b < c;
    }
    // The fallback triple is a true right triangle, so the verdict has to become tangent with it.
    if (!drawn) {
        m_isTangent = 1;
        a = a0 = 3;
        b = b0 = 4;
        c = 5;
    }
    // An altered leg can pass the other one: 3, 4, 5 with b lowered to 2 becomes 2, 3, 5. The
    // hypotenuse stays last because both legs were checked against it.
    double sorted[3] = {a, b, c};
    std::sort(sorted, sorted + 3);
    a = sorted[0];
    b = sorted[1];
    c = sorted[2];
    std::copy(sorted, sorted + 3, m_shownLengths);

    // The pointer is taken before the points are filled; that works because it refers to the
    // member array, which the builder fills before p is read.
    const MPoint* p = m_figurePoints;
    if (meetsChance(50)) {
        // The half angle at the outside point has tangent radius / tangent length, so 3 and 4 give
        // 2 * 36.87 = 73.74 degrees.
        drawDiagramGivenTriangleRadius(2 * tangentsDegrees(std::atan(a0 / b0)));
        labelAt(m_figureSides[0], tangentsNumberLabel(b), 0.5);
        const double f = outerFraction();
        switch (getRandom(1, 3)) {
        case 1:
            labelAt(m_figureSides[2], tangentsNumberLabel(a), 0.5);
            labelDB(tangentsNumberLabel(c), m_figureSides[1]);
            break;
        case 2:
            // Here the hypotenuse is shown in two parts, radius a inside and c - a outside; the
            // reader adds them, 3 + 2 = 5, before testing. The dot marks where they meet.
            labelAt(m_figureSides[1], tangentsNumberLabel(a), (f + 1) / 2);
            labelAt(m_figureSides[1], tangentsNumberLabel(round(c - a, 10)), f / 2);
            addDot(p[4]);
            break;
        default:
            labelAt(m_figureSides[1], tangentsNumberLabel(round(c - a, 10)), f / 2);
            labelAt(m_figureSides[2], tangentsNumberLabel(a), 0.5);
            addDot(p[4]);
            break;
        }
        m_figure->labelAngleVertex(geoLabel('B', 9, 0), p[0], p[1], p[3], 50, 40, CString(), 0);
    } else {
        // Now a is the tangent and b the diameter, so the radius is b / 2 and the half angle has
        // tangent b / (2a).
        drawDiagramGivenTriangleDiameter(2 * tangentsDegrees(std::atan(b0 / (2 * a0))));
        labelAt(m_figureSides[0], tangentsNumberLabel(a), 0.5);
        labelFB(tangentsNumberLabel(c), m_figureSides[1]);
        // The radius is shown only if b has an even number of tenths: 4.6 halves to 2.3, while 4.5
        // would need 2.25.
        if (meetsChance(50) && roundToInt(10 * b) % 2 == 0)
            labelAt(m_figureSides[2], tangentsNumberLabel(b / 2), 0.75);
        else
            labelDimension(m_figureSides[2], tangentsNumberLabel(b), 0.5);
        m_figure->labelAngleVertex(geoLabel('B', 9, 0), p[0], p[1], p[5], 50, 40, CString(), 0);
    }
    m_figure->labelPoint(geoLabel('A', 9, 0), p[0], MVector(p[3], p[0]), 50, 40, CString());
    m_valueCode = tangentsValueCode(a, b, c);
}

// Uses an unaltered right triangle and hides one length, which becomes m_answerValue. In the
// radius figure a is the radius and b the tangent; in the diameter figure a is the tangent and b
// the diameter.
void MTangentsToCircleGenerator::drawFindMissingSegment()
{
    m_figureKind = 1;
    double a = 3, b = 4, c = 5;
    drawRightTriangleLengths(a, b, c, 20);
    m_shownLengths[0] = a;
    m_shownLengths[1] = b;
    m_shownLengths[2] = c;
    const MPoint* p = m_figurePoints;
    if (meetsChance(50)) {
        drawDiagramGivenTriangleRadius(2 * tangentsDegrees(std::atan(a / b)));
        MLineSegment* const* s = m_figureSides;
        const double f = outerFraction();
        switch (getRandom(1, 4)) {
        case 1:
            m_answerValue = a;
            labelAt(s[2], tangentsQuestionMark(), 0.5);
            labelAt(s[0], tangentsNumberLabel(b), 0.5);
            labelDB(tangentsNumberLabel(c), s[1]);
            break;
        case 2:
            m_answerValue = b;
            labelAt(s[0], tangentsQuestionMark(), 0.5);
            if (meetsChance(33)) {
                labelAt(s[2], tangentsNumberLabel(a), 0.5);
                labelDB(tangentsNumberLabel(c), s[1]);
            } else {
                if (meetsChance(50))
                    labelAt(s[2], tangentsNumberLabel(a), 0.5);
                else
                    labelAt(s[1], tangentsNumberLabel(a), (f + 1) / 2);
                // With a and c - a given, the hypotenuse is a step of its own: 3 + 2 = 5, then b =
                // 4.
                labelAt(s[1], tangentsNumberLabel(round(c - a, 10)), f / 2);
                addDot(p[4]);
            }
            break;
        case 3:
            m_answerValue = round(c - a, 10);
            labelAt(s[1], tangentsQuestionMark(), f / 2);
            labelAt(s[2], tangentsNumberLabel(a), 0.5);
            labelAt(s[0], tangentsNumberLabel(b), 0.5);
            addDot(p[4]);
            break;
        default:
            m_answerValue = c;
            labelDB(tangentsQuestionMark(), s[1]);
            labelAt(s[2], tangentsNumberLabel(a), 0.5);
            labelAt(s[0], tangentsNumberLabel(b), 0.5);
            break;
        }
    } else {
        drawDiagramGivenTriangleDiameter(2 * tangentsDegrees(std::atan(b / (2 * a))));
        MLineSegment* const* s = m_figureSides;
        auto labelDiameter = [&] {
            if (meetsChance(30) || roundToInt(10 * b) % 2 != 0)
                labelDimension(s[2], tangentsNumberLabel(b), 0.5);
            else
                labelAt(s[2], tangentsNumberLabel(b / 2), meetsChance(50) ? 0.75 : 0.25);
        };
        int k = getRandom(1, 4);
        // Asking for the radius needs a half with one decimal at most; with an odd number of
        // tenths the whole diameter is asked instead.
        if (k == 1 && roundToInt(10 * b) % 2 != 0)
            k = 2;
        switch (k) {
        case 1:
            m_answerValue = b / 2;
            labelAt(s[2], tangentsQuestionMark(), meetsChance(50) ? 0.75 : 0.25);
            labelAt(s[0], tangentsNumberLabel(a), 0.5);
            labelFB(tangentsNumberLabel(c), s[1]);
            break;
        case 2:
            m_answerValue = b;
            labelDimension(s[2], tangentsQuestionMark(), 0.5);
            labelAt(s[0], tangentsNumberLabel(a), 0.5);
            labelFB(tangentsNumberLabel(c), s[1]);
            break;
        case 3:
            m_answerValue = a;
            labelAt(s[0], tangentsQuestionMark(), 0.5);
            labelDiameter();
            labelFB(tangentsNumberLabel(c), s[1]);
            break;
        default:
            m_answerValue = c;
            labelFB(tangentsQuestionMark(), s[1]);
            labelDiameter();
            labelAt(s[0], tangentsNumberLabel(a), 0.5);
            break;
        }
    }
    m_valueCode = tangentsValueCode(a, b, c);
}

// Labels the piece of a polygon side before (part 1) or after (other values) its touch point, at
// the middle of that piece. A touch point at 0.4 of the side gives 0.2 and 0.7. Sides that were
// not built are skipped.
void MTangentsToCircleGenerator::labelSidePart(int side, int part, const MLabel& label)
{
    MLineSegment* s = m_figureSides[side];
    if (!s)
        return;
    // Read from m_situation, so both polygon builders copy their points there before any part is
    // labelled.
    const MPoint touch = m_situation[2 * side + 1];
    const double f = tangentsDistance(s->getPoint1(), touch) / std::max(1.0, s->getLength());
    labelAt(s, label, part == 1 ? f / 2 : (f + 1) / 2);
}

// Starts from a random triangle and fits the circle into it, so the circle's centre and radius
// differ from those of the other figures. Without a triangle it sets m_rejected and leaves
// m_figure untouched.
void MTangentsToCircleGenerator::drawCircumscribedTriangle()
{
    MTriangle* triangle = createRandomTriangle(2000, 3000, 10, CString(), 30);
    if (!triangle) {
        m_rejected = 1;
        return;
    }
    triangle->rotateRandomlyToSide(30);
    const MPoint incentre = triangle->getIncenter();
    MPoint vertices[3] = {triangle->getPoint1(), triangle->getPoint2(), triangle->getPoint3()};
    MPoint touches[3];
    // The point of a side closest to the incentre is the foot of the perpendicular, which is where
    // the inscribed circle touches that side.
    for (int i = 0; i < 3; ++i)
        touches[i] = MSimpleLineSegment(vertices[i], vertices[(i + 1) % 3], CString())
                         .getPointOnLineClosestTo(incentre);
    const double inradius = tangentsDistance(incentre, touches[0]);
    m_diagramCode = roundToInt(67 * tangentsDistance(vertices[0], vertices[1]) +
                               triangle->getMeasureAngle1() + triangle->getMeasureAngle2()) +
                    4000;
    // The vertices, touch points and code have been taken by now; the triangle itself does not
    // become part of the figure.
    delete triangle;
    m_figure = new MCircle(incentre, inradius, CString());
    for (int i = 0; i < 3; ++i) {
        m_figurePoints[2 * i] = vertices[i];
        m_figurePoints[2 * i + 1] = touches[i];
        m_figureSides[i] = new MLineSegment(vertices[i], vertices[(i + 1) % 3], CString());
        m_figure->addElement(m_figureSides[i]);
    }
    std::copy(m_figurePoints, m_figurePoints + 6, m_situation);
    for (int i = 0; i < 3; ++i)
        addDot(touches[i]);
}

// Starts from the circle and two outside points on opposite sides of it, whose four tangent lines
// form the quadrilateral.
void MTangentsToCircleGenerator::drawCircumscribedQuadrilateral()
{
    m_figure = new MCircle(0, 0, 1000, CString());
    // The x offsets of 1400 to 1800 exceed the radius of 1000, so both points lie outside the
    // circle and have tangents. Turning them about the centre keeps their distances.
    const int p = getRandom(4, 8), q = getRandom(-4, 4);
    const int p2 = getRandom(4, 8), q2 = getRandom(-4, 4);
    const double turn = 15 * getRandom(0, 24);
    MPoint* fp = m_figurePoints;
    fp[0] = MPoint(-(1000 + 100 * p), 100 * q);
    fp[4] = MPoint(1000 + 100 * p2, 100 * q2);
    fp[0] = rotatePointAbout(fp[0], MPoint(0, 0), turn);
    fp[4] = rotatePointAbout(fp[4], MPoint(0, 0), turn);
    // Indexes 1 and 7 go to vertex 0 and indexes 5 and 3 to vertex 4, so that each touch point
    // lies between its neighbouring vertices and side i touches at 2i + 1.
    m_figure->getPointOfTangency(fp[0], fp[1], 1);
    m_figure->getPointOfTangency(fp[0], fp[7], 0);
    m_figure->getPointOfTangency(fp[4], fp[5], 1);
    m_figure->getPointOfTangency(fp[4], fp[3], 0);
    // The crossings of the tangent lines close the quadrilateral fp0, fp2, fp4, fp6.
    doIntersect(MSimpleLineSegment(fp[0], fp[1], CString()), MSimpleLineSegment(fp[3], fp[4], CString()),
                fp[2]);
    doIntersect(MSimpleLineSegment(fp[7], fp[0], CString()), MSimpleLineSegment(fp[4], fp[5], CString()),
                fp[6]);
    m_figureSides[0] = new MLineSegment(fp[0], fp[2], CString());
    m_figureSides[1] = new MLineSegment(fp[2], fp[4], CString());
    m_figureSides[2] = new MLineSegment(fp[4], fp[6], CString());
    m_figureSides[3] = new MLineSegment(fp[6], fp[0], CString());
    for (int i = 0; i < 4; ++i)
        m_figure->addElement(m_figureSides[i]);
    for (int i : {1, 3, 5, 7})
        addDot(fp[i]);
    std::copy(fp, fp + 8, m_situation);
    m_diagramCode = 203 * roundToInt(103 * fp[0].x + fp[0].y) + roundToInt(fp[4].x - 7 * fp[4].y) + 5000;
}

// Measures the tangent length from each vertex and turns these into label values. The two tangents
// from a vertex are equal, so one length per vertex describes the whole polygon.
void MTangentsToCircleGenerator::drawFindPerimeter()
{
    m_figureKind = 2;
    const int n = getRandom(3, 4);
    if (n == 3)
        drawCircumscribedTriangle();
    else
        drawCircumscribedQuadrilateral();
    // Detects a failed triangle, which relies on m_figure being null on entry.
    if (!m_figure)
        return;
    std::vector<double> t(size_t(n), 0.0);
    for (int i = 0; i < n; ++i)
        t[size_t(i)] = tangentsDistance(m_figurePoints[2 * i], m_figurePoints[2 * i + 1]);
    const double largest = *std::max_element(t.begin(), t.end());
    // Scales the longest tangent length to 8 to 14. Lengths 1500, 1200 and 900 with a draw of 10
    // give 10, 8 and 6, and a perimeter of 48.
    const double unit = largest / getRandom(8, 14);
    for (double& length : t)
        length = round(length / std::max(1e-9, unit), 10);
    m_tangentLengths = t;
    // Side i joins vertices i and i + 1 and is the sum of their tangent lengths. Adding the
    // rounded values keeps side labels, part labels and the answer consistent.
    auto whole = [&](int side) { return round(t[size_t(side)] + t[size_t((side + 1) % n)], 10); };

    // These labels cover sides 0 and 1, and the loop below adds one for each later side. Together
    // they fix all the tangent lengths: t0 and t1 + t2, then t2 + t0 in a triangle, give t2 and
    // from it t1.
    switch (getRandom(1, 3)) {
    case 1:
        m_figureSides[0]->labelFromAfar(tangentsNumberLabel(whole(0)), 0, 1, 1, 0.5, 315, 0, 40);
        if (meetsChance(50))
            labelSidePart(0, 1, tangentsNumberLabel(t[0]));
        else
            labelSidePart(0, 2, tangentsNumberLabel(t[1]));
        break;
    case 2:
        labelSidePart(0, 1, tangentsNumberLabel(t[0]));
        if (meetsChance(50))
            labelSidePart(0, 2, tangentsNumberLabel(t[1]));
        else
            labelSidePart(1, 1, tangentsNumberLabel(t[1]));
        break;
    default:
        labelSidePart(0, 1, tangentsNumberLabel(t[0]));
        labelDimension(m_figureSides[1], tangentsNumberLabel(whole(1)), 0.5);
        break;
    }
    for (int i = 2; i < n; ++i) {
        if (meetsChance(20))
            labelSidePart(i, 1, tangentsNumberLabel(t[size_t(i)]));
        else
            labelDimension(m_figureSides[i], tangentsNumberLabel(whole(i)), 0.5);
    }
    double sum = 0;
    for (double length : t)
        sum += length;
    // Each tangent length occurs in two neighbouring sides, hence the factor 2.
    m_answerValue = round(2 * sum, 10);
    m_valueCode = 0;
}

void MTangentsToCircleGenerator::tangentChordAngles(double w, double* angles)
{
    // The triangle T, Q, O is isosceles with apex angle 90 - w at the centre.
    const double h = (w + 90) / 2;
    // The base angles are (180 - (90 - w)) / 2. PTQ is what remains of the right angle at T, and
    // TQP is the supplement at Q. For w = 30 the results are 30, 60, 30 and 120.
    angles[0] = w;
    angles[1] = h;
    angles[2] = 90 - h;
    angles[3] = 180 - h;
}

// Asks for one of two angles and shows the other. It adds 50 to m_valueCode if the first is asked
// and 85 if the second is.
void MTangentsToCircleGenerator::pickAnsSetLabels(MLabel& first, MLabel& second, double angle1, double angle2)
{
    if (meetsChance(50)) {
        m_answerValue = angle1;
        first = tangentsQuestionMark();
        second = tangentsAngleLabel(angle2);
        m_valueCode += 50;
    } else {
        m_answerValue = angle2;
        second = tangentsQuestionMark();
        first = tangentsAngleLabel(angle1);
        m_valueCode += 85;
    }
}

// Four layouts, each with two related angles, one given and one asked. Records are filled first,
// then the choice is made, and the final loop places the labels and appends the angles to m_angles
// without clearing it.
void MTangentsToCircleGenerator::drawAngleDiagram()
{
    m_figureKind = 3;
    MLabel labels[4];
    bool given[4] = {false, false, false, false};
    bool asked[4] = {false, false, false, false};
    // The angle each label stands for, as points (vertex in the middle), and its value.
    AngleRecord records[4];
    const MPoint* p = m_figurePoints;
    const int u = getRandom(1, 4);
    auto set = [&](int i, const MPoint& x, const MPoint& y, const MPoint& z, double value) {
        records[i].x = x;
        records[i].y = y;
        records[i].z = z;
        records[i].value = value;
    };
    auto pick = [&](int i, int j) {
        // The choice is read back from the growth of m_valueCode, so the 50 below has to match the
        // step in pickAnsSetLabels, and the code needs its base value before pick is called.
        const int before = m_valueCode;
        pickAnsSetLabels(labels[i], labels[j], records[i].value, records[j].value);
        given[i] = given[j] = true;
        asked[m_valueCode - before == 50 ? i : j] = true;
    };
    if (u == 1) {
        // An even w keeps (w + 90) / 2 whole, for example 55 for w = 20. The figure gets 2w
        // because startFigure expects the angle between both tangents.
        const double w = 2 * getRandom(10, 18);
        drawDiagramGivenTriangleRadius(2 * w);
        m_figure->addElement(new MLineSegment(p[0], p[4], CString()));
        double angles[4];
        tangentChordAngles(w, angles);
        set(0, p[0], p[1], p[3], angles[0]);
        set(1, p[0], p[4], p[3], angles[1]);
        set(2, p[1], p[0], p[4], angles[2]);
        set(3, p[0], p[4], p[1], angles[3]);
        const int j = getRandom(1, 4);
        m_valueCode = roundToInt(w) + 100 * j;
        const int pairs[4][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}};
        pick(pairs[j - 1][0], pairs[j - 1][1]);
    } else if (u == 2 || u == 3) {
        // The kite has right angles at both touch points, so the centre angle is 180 - v: 50 gives
        // 130. For the chord layout v is even because the angle asked or shown is v / 2.
        double v = u == 2 ? getRandom(40, 80) : 2 * getRandom(20, 40);
        if (u == 2 && meetsChance(50))
            v = roundToNearestMultiple(v, 5);
        drawWedgeDiagram(v);
        m_valueCode = roundToInt(v);
        set(0, p[0], p[1], p[2], v);
        if (u == 2) {
            set(1, p[0], p[3], p[2], 180 - v);
        } else {
            m_figure->addElement(new MLineSegment(p[0], p[2], CString()));
            set(2, p[3], p[0], p[2], v / 2);
        }
        const int other = u == 2 ? 1 : 2;
        if (meetsChance(50)) {
            m_answerValue = v;
            asked[0] = true;
            labels[0] = tangentsQuestionMark();
            labels[other] = tangentsAngleLabel(records[other].value);
        } else {
            m_answerValue = records[other].value;
            asked[other] = true;
            labels[other] = tangentsQuestionMark();
            labels[0] = tangentsAngleLabel(v);
        }
        given[0] = given[other] = true;
    } else {
        const double v = getRandom(50, 80);
        drawDiagramGivenTriangleDiameter(v);
        m_figure->addElement(new MLineSegment(p[3], p[7], CString()));
        // The measured angle is rounded first and the others are derived from it, so the labels
        // agree exactly. For v = 50 it is 43, the centre angle 86 and the angle at the crossing
        // 133.
        const double g = roundToInt(getAngleMeasurement(p[0], p[1], p[5]));
        set(0, p[0], p[1], p[5], g);
        set(1, p[5], p[3], p[7], 2 * g);
        set(2, p[3], p[7], p[1], 90 + g);
        const int j = getRandom(1, 2);
        m_valueCode = roundToInt(v) + 100 * j;
        pick(0, j == 1 ? 1 : 2);
    }

    for (int i = 0; i < 4; ++i) {
        if (!given[i])
            continue;
        const AngleRecord& r = records[i];
        const bool arrow = (u == 1 && i >= 2) || (u == 3 && i == 2) || (u == 4 && i == 2);
        if (!arrow) {
            labelInside(labels[i], r.x, r.y, r.z);
        } else if (u == 1 && i == 2) {
            labelWithArcAndArrow(labels[i], r.x, r.y, r.z, 0.65, &p[0], MVector(300, 300));
        } else if (u == 1) {
            labelWithArcAndArrow(labels[i], r.x, r.y, r.z, 0.45, &p[4], MVector(300, -300));
        } else if (u == 3) {
            labelWithArcAndArrow(labels[i], r.x, r.y, r.z, 0.65, nullptr, MVector(-380, 0));
        } else {
            labelWithArcAndArrow(labels[i], r.x, r.y, r.z, 0.45, nullptr, MVector(380, -304));
        }
        AngleRecord shown = r;
        shown.asked = asked[i];
        m_angles.push_back(shown);
    }
}

// Offers two forms: the Pythagorean one, if the option allows it and the draw picks it, and
// otherwise two equal tangents written as expressions in x.
void MTangentsToCircleGenerator::drawAlgebraicProblem()
{
    m_figureKind = 4;
    const int e = getRandom(2, 50);
    m_valueCode = e;
    const MPoint* p = m_figurePoints;
    if (!meetsChance(50) && live().pseudoQuadratic) {
        double a = 3, b = 4, c = 5;
        for (int draw = 0; draw < tangentsDrawCap; ++draw) {
            drawRightTriangleLengths(a, b, c, 20);
            // The two numbers printed, b and c - a, have to be whole; x itself need not be, as in
            // 7.5, 10, 12.5. The reset to 3, 4, 5 after a failed draw leaves a valid triple when
            // the cap is reached.
            if (isInteger(c - a, 400) && isInteger(b, 400))
                break;
            a = 3;
            b = 4;
            c = 5;
        }
        m_shownLengths[0] = a;
        m_shownLengths[1] = b;
        m_shownLengths[2] = c;
        m_valueCode = tangentsValueCode(a, b, c);
        drawDiagramGivenTriangleRadius(2 * tangentsDegrees(std::atan(a / b)));
        addDot(p[4]);
        const double f = outerFraction();
        const MLabel x = geoLabel(MExpression("x"), CString(), 9, 0);
        labelAt(m_figureSides[0], tangentsNumberLabel(b), 0.5);
        labelAt(m_figureSides[2], x, 0.5);
        labelAt(m_figureSides[1], x, (f + 1) / 2);
        labelAt(m_figureSides[1], tangentsNumberLabel(round(c - a, 10)), f / 2);
        // The relation is x² + b² = (x + c - a)². With b = 4 and c - a = 2 the squares cancel, 16
        // = 4x + 4, and x = 3.
        m_xExpression = MExpression(a);
        m_answerValue = a;
        return;
    }
    MExpression A, B;
    // Both expressions are built for the same value e, since tangents from one point are equal. On
    // failure no figure has been started, and m_rejected reports it.
    if (!assembleAlgebraicParts(MExpression("x"), m_xExpression, MExpression(long(e)), MExpression(long(e)),
                                A, B, 10, MExpression("A-B"), -1)) {
        m_rejected = 1;
        return;
    }
    m_equalTangents[0] = A;
    m_equalTangents[1] = B;
    m_equalTangentsValue = e;
    drawWedgeDiagram(getRandom(50, 80));
    labelAt(m_figureSides[0], geoLabel(A, CString(), 9, 0), 0.5);
    labelAt(m_figureSides[1], geoLabel(B, CString(), 9, 0), 0.5);
    if (meetsChance(50))
        m_figure->addElement(new MLineSegment(p[0], p[2], CString()));
    if (meetsChance(50))
        m_figure->addElement(new MLineSegment(p[3], p[1], CString()));
    if (meetsChance(50)) {
        // Converts drawn length to label units so that a radius label fits the picture; solving
        // for x does not need it. With e = 26 and an angle of 60 the tangent is 1732 long, a unit
        // 66.6, and the radius reads about 15.
        const double unit = m_figureSides[0]->getLength() / e;
        MLineSegment* radius = meetsChance(50) ? m_figureSides[3] : m_figureSides[2];
        labelAt(radius, tangentsNumberLabel(round(radius->getLength() / unit, 10)), 0.5);
    }
}
