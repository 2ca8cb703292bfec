/*
 * Draws six kinds of figure in which two lines meet on, inside or outside a circle, and settles
 * which measures each one shows. A draw method picks whole-number angles, builds m_figure about
 * the origin, letters the points and hands the angle and its arcs to pickLabels with the labels in
 * m_placedLabels. hide, hideGivenArc and twoStepPoint may then blank a label or move its content
 * to m_givenMeasure, and what is left is drawn last. That order matters, because the drawing steps
 * test each label for content. A figure that finds no good layout sets m_rejected.
 */
#include "topics/circle-angles-segments/MSecantTangentAnglesGenerator.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MMeasureFormatting.h"
#include "problemkit/MNotationWriters.h"
#include "ridoreva/elements/MCircle.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"
#include "topics/circle-angles-segments/MTangentSituation.h"

#include <algorithm>
#include <cmath>

namespace {

// Every redraw loop of these figures ends here with usable values.
constexpr int secantTangentDrawCap = 1000;

// A whole number in lo..hi, a multiple of 5 half of the time.
int secantTangentDraw(double lo, double hi)
{
    int n = getRandom(roundToInt(lo), roundToInt(hi));
    if (meetsChance(50))
        n = int(roundToNearestMultiple(n, 5));
    return n;
}

MPoint secantTangentPlus(const MPoint& p, const MVector& v, double k)
{
    return MPoint(p.x + v.x * k, p.y + v.y * k);
}

// Empty content marks a label that must not be drawn. hide and twoStepPoint make one by assigning
// MLabel(), and every step that draws a measure tests for it first.
bool secantTangentShown(const MLabel& label)
{
    return label.m_content.count() > 0;
}

} // namespace

// Places the vertex on the tangent at the 90 degree point T, to the right of T, where the line
// from P3 meets it at theta. The caller must keep far above 2 * theta, or the angle left at P3 is
// not positive. With theta 40 and far 150, alpha is 105, the angle at P3 is 35 and the vertex lies
// about 1034 from T when the radius is 600.
MPoint MSecantTangentAnglesGenerator::tangentSecantVertex(double theta, double far, double radius,
                                                          double& alpha)
{
    const MCircle circle(0, 0, radius, CString());
    const MPoint T = circle.getCirclePoint(90);
    const MPoint P3 = circle.getCirclePoint(90 + far);
    alpha = getAngleMeasurement(MPoint(T.x + 100, T.y), T, P3);
    // The law of sines in the triangle T, P3, vertex, whose angle at the vertex is theta.
    const double toRadians = M_PI / 180;
    const double length = std::hypot(P3.x - T.x, P3.y - T.y) * std::sin((180 - alpha - theta) * toRadians) /
                          std::sin(theta * toRadians);
    return MPoint(T.x + length, T.y);
}

// Takes three successive arcs, and R is the fourth. The larger of X1 and X3 always starts
// clockwise from 90 degrees, just as drawSecantSecantInsideCircleDiagram places its points, so the
// two must change together. Arcs 100, 80 and 60 leave R at 120 and give chords from 90 to -90 and
// from 210 to -10 degrees.
MPoint MSecantTangentAnglesGenerator::chordsCrossing(double X1, double X2, double X3, double radius)
{
    const double M = std::max(X1, X3), R = 360 - X1 - X2 - X3;
    const MCircle circle(0, 0, radius, CString());
    MPoint crossing(0, 0);
    doIntersect(MSimpleLineSegment(circle.getCirclePoint(90), circle.getCirclePoint(90 - M - X2), CString()),
                MSimpleLineSegment(circle.getCirclePoint(90 + R), circle.getCirclePoint(90 - M), CString()),
                crossing);
    return crossing;
}

void MSecantTangentAnglesGenerator::letterAt(int i, double angle)
{
    m_figure->labelCirclePoint(geoLabel(m_diagramLetters.Mid(i, 1), 9, 0), angle, 50, 40, CString());
}

void MSecantTangentAnglesGenerator::letterToward(int i, const MPoint& point)
{
    m_figure->labelCirclePoint(geoLabel(m_diagramLetters.Mid(i, 1), 9, 0), point, 50, 40, CString());
}

void MSecantTangentAnglesGenerator::angleArrow(const MLabel& label, const MPoint& p, const MPoint& vertex,
                                               const MPoint& q, const MVector& direction, double length)
{
    if (secantTangentShown(label))
        m_figure->labelInsideAngleWithArrow(label, 1, p, vertex, q, direction, length, 0, 40, 0xFF0000,
                                            CString(), 0);
}

// Tries fifteen places, the middle of the arc at the smallest distance first. The offsets are
// shares of span: an arc of 70 degrees is tried up to 16.8 degrees from its middle. Call it after
// the other labels are on the figure, since the test can only see what is already there.
void MSecantTangentAnglesGenerator::labelNearArc(const MLabel& label, double middle, double span)
{
    // Outside the circle the near arc faces the vertex, in the angle's opening, and past its ends the measure
    // stands beside the neighbouring arc: it goes inside, by the middle of its arc, or a little along the arc
    // while that middle stays the nearest, clear of the lines and the other labels.
    for (const double distance : {40.0, 90.0, 150.0}) {
        for (const double along : {0.0, 0.12, -0.12, 0.24, -0.24}) {
            MLabel* placed =
                m_figure->labelOnInsideCirclePoint(label, middle + along * span, distance, 40, CString());
            if (!placed)
                continue;
            // The test is for the figure as a whole, so a clash between two other labels also
            // fails every place tried here and ends in a redraw.
            if (!m_figure->labelsPoorlyPlaced(0, 0))
                return;
            // removeElement only takes the label out of the figure; the delete frees it before the
            // next place is tried.
            delete m_figure->removeElement(placed);
        }
    }
    // Nowhere clear: the figure is drawn again.
    m_rejected = 1;
    m_figure->labelOnInsideCirclePoint(label, middle, 40, 40, CString());
}

void MSecantTangentAnglesGenerator::hide(MLabel& label, int index)
{
    // A label already moved above the figure stays shown there.
    if (!secantTangentShown(label))
        return;
    label = MLabel();
    m_labelShown[index] = false;
}

// Index 0 is the angle, 1 and 2 are the arcs, and 3 - hiddenOnChance swaps 1 with 2. In the
// figures that call this, one measure fixes the rest: tangents meeting at 60 degrees cut arcs of
// 120 and 240.
void MSecantTangentAnglesGenerator::hideGivenArc(int asked, int hiddenOnChance)
{
    // One arc is enough: the other arc when an arc is asked, either arc (by chance) when the angle is.
    int index = asked == 1 ? 2 : 1;
    if (asked == 0)
        index = meetsChance(50) ? hiddenOnChance : 3 - hiddenOnChance;
    hide(m_placedLabels[index], index);
}

// Adds a lettered point on an arc so that the arc can be named by three letters. The point stands
// k steps of 15 degrees from the arc's middle: around 180 with k at 3 it falls on 135 or 225. Most
// callers require an arc of at least 165 degrees, where even four steps, 60 degrees, stay short of
// the ends at 82.5. An empty label changes the point and the target name only.
void MSecantTangentAnglesGenerator::twoStepPoint(double angle, int letter, int turnLow, int turnHigh,
                                                 int sign, const CString& arcName, MLabel& label)
{
    const int s = getRandom(-1, 1, 1);
    const int k = getRandom(turnLow, turnHigh);
    const double at = angle + sign * s * k * 15;
    m_figure->addPointAt(at, CString());
    letterAt(letter, at);
    m_targetName = formatArcMeasure(arcName);
    if (!secantTangentShown(label))
        return;
    // The arc's measure moves above the figure, named through the new point.
    m_givenMeasure = formatArcMeasure(arcName);
    m_givenMeasure.append(MMathObject(" = "));
    m_givenMeasure.append(label.m_content);
    m_givenMeasure.setBaseFontSize(240);
    // Blanking the label stops the caller from drawing the measure on the arc as well. Unlike
    // hide, this leaves m_labelShown alone, because the measure is still given.
    label = MLabel();
}

// Two tangents meet at theta to the right of the circle, so the near arc of 180 - theta is centred
// on 0 degrees and the far arc of 180 + theta on 180. The values handed to pickLabels make 2A+B-C
// zero: theta 60 gives 120 + 120 - 240.
void MSecantTangentAnglesGenerator::drawTangentTangentDiagram()
{
    const int theta = secantTangentDraw(45, 80);
    createTangentSituation(m_workPoints, 600, theta);
    const MPoint P0 = m_workPoints[0], P1 = m_workPoints[1], P2 = m_workPoints[2];
    m_workPoints[10] = P0;
    m_workPoints[11] = P1;
    m_workPoints[12] = P2;
    m_figure = new MCircle(0, 0, 600, CString());
    m_figure->addElement(new MLineSegment(P0, P1, CString()));
    m_figure->addElement(new MLineSegment(P1, P2, CString()));
    letterAt(0, (180 - theta) / 2.0);
    letterAt(2, -(180 - theta) / 2.0);
    m_figure->labelAngleVertex(geoLabel(m_diagramLetters.Mid(1, 1), 9, 0), P0, P1, P2, 40, 40, CString(), 0);
    m_angleRays[0] = P0;
    m_angleRays[1] = P1;
    m_angleRays[2] = P2;
    MLabel* L = m_placedLabels;
    const int r = pickLabels(theta, 180 - theta, 180 + theta, L[0], L[1], L[2], "2A+B-C",
                             formatAngleName(pts(0, 1, 2), 1), formatArcMeasure(pts(0, 2)),
                             formatArcMeasure(pts(0, 3, 2)));
    if (live().complexity == 2 && r == 2)
        twoStepPoint(180, 3, 2, 4, 1, pts(0, 3, 2), L[2]);
    if (m_questionComplexity == 2) {
        if (meetsChance(30)) {
            const int i = getRandom(1, 3) - 1;
            hide(L[i], i);
        }
    } else {
        hideGivenArc(r, 1);
    }
    if (secantTangentShown(L[2]))
        m_figure->labelCirclePoint(L[2], 180, 40, 40, CString());
    angleArrow(L[0], P0, P1, P2, MVector(P0, P1).rotate(100), 300);
    if (secantTangentShown(L[1]))
        labelNearArc(L[1], 0, 180 - theta);
    m_figure->randomlyChangeOrientation(50, 100, 15);
}

// The tangent touches at -90 degrees and the secant leaves that point at theta, so the arc between
// them is 2 * theta and P0 stands at 2 * theta - 90. With theta 50 the arcs are 100 and 260, and
// P0 is at 10 degrees.
void MSecantTangentAnglesGenerator::drawSecantTangentOnCircleDiagram()
{
    const int theta = secantTangentDraw(35, 85);
    m_figure = new MCircle(0, 0, 600, CString());
    const MPoint P0 = m_figure->getCirclePoint(2 * theta - 90);
    const MPoint T = m_figure->getCirclePoint(-90);
    const MPoint P2(T.x + 720, T.y);
    const MPoint far(T.x - 720, T.y);
    m_workPoints[10] = P0;
    m_workPoints[11] = T;
    m_workPoints[12] = P2;
    m_workPoints[14] = far;
    auto* secant = new MLineSegment(P0, T, CString());
    secant->extendEnd1(200);
    secant->addOutwardArrowAtP1(1, 0);
    auto* tangent = new MLineSegment(far, P2, CString());
    tangent->extendEnd1(200);
    tangent->extendEnd2(200);
    tangent->addOutwardArrowAtBothEnds(1, 0);
    m_figure->addElement(secant);
    m_figure->addElement(tangent);
    letterAt(1, -90);
    tangent->labelSide(geoLabel(m_diagramLetters.Mid(2, 1), 9, 0), 0, 0.9, 30, 40, CString(), 1);
    const MVector radius(MPoint(0, 0), P0);
    const MLabel letter0 = geoLabel(m_diagramLetters.Mid(0, 1), 9, 0);
    // P0 climbs the circle as theta grows, and the free room beside it changes. Up to 50 the
    // letter goes between a perpendicular to the radius and the chord back to T; above that it
    // goes between the secant's outer end and the opposite perpendicular.
    if (theta <= 50)
        m_figure->labelInsideAngle(letter0, secantTangentPlus(P0, radius.rotate(90), 100), P0, T, 50, 40,
                                   CString(), 0, 0);
    else
        m_figure->labelInsideAngle(letter0, secant->getPoint1(), P0,
                                   secantTangentPlus(P0, radius.rotate(-90), 100), 50, 40, CString(), 0, 0);
    m_angleRays[0] = P0;
    m_angleRays[1] = T;
    m_angleRays[2] = P2;
    MLabel* L = m_placedLabels;
    const int r = pickLabels(theta, 2 * theta, 360 - 2 * theta, L[0], L[1], L[2], "2A-B",
                             formatAngleName(pts(0, 1, 2), 1), formatArcMeasure(pts(0, 1)),
                             formatArcMeasure(pts(0, 3, 1)));
    if (live().complexity == 2) {
        if (meetsChance(50))
            hide(L[2], 2);
        else
            hide(L[1], 1);
        if (r == 2)
            twoStepPoint(theta - 270, 3, 2, 4, 1, pts(0, 3, 1), L[2]);
    } else {
        hideGivenArc(r, 2);
    }
    // The label sits past the arc's middle toward P0, away from the narrow space by the tangent,
    // and less so as the arc grows. The factor falls from 1.7 at theta 35, giving -30.5 degrees
    // where the middle is -55, to 1.2 at theta 85, giving 12 where the middle is -5.
    if (secantTangentShown(L[1]))
        m_figure->labelCirclePoint(L[1], ((theta - 35) * -0.01 + 1.7) * theta - 90, 40, 40, CString());
    if (secantTangentShown(L[2]))
        m_figure->labelCirclePoint(L[2], theta - 270, 40, 40, CString());
    angleArrow(L[0], P0, T, P2, MVector(1, -2), 350);
    m_figure->randomlyChangeOrientation(50, 100, 15);
}

// F is the far arc and N the near one, and the angle outside is half their difference. The bounds
// on F leave room for every arc: at theta 40, F 125 gives N 45 and a third arc of 190, while F 195
// gives N 115 and a third arc of 50.
void MSecantTangentAnglesGenerator::drawSecantTangentOutsideCircleDiagram()
{
    const int theta = secantTangentDraw(30, 70);
    const int F = secantTangentDraw(2 * theta + 45, theta + 155);
    const int N = F - 2 * theta;
    m_figure = new MCircle(0, 0, 600, CString());
    const MPoint T = m_figure->getCirclePoint(90);
    const MPoint P2 = m_figure->getCirclePoint(90 - N);
    const MPoint P3 = m_figure->getCirclePoint(90 + F);
    double alpha = 0;
    const MPoint P1 = tangentSecantVertex(theta, F, 600, alpha);
    m_workPoints[10] = T;
    m_workPoints[11] = P1;
    m_workPoints[12] = P2;
    m_workPoints[13] = P3;
    m_figure->addElement(new MLineSegment(T, P1, CString()));
    m_figure->addElement(new MLineSegment(P1, P3, CString()));
    letterAt(0, 90);
    m_figure->labelAngleVertex(geoLabel(m_diagramLetters.Mid(1, 1), 9, 0), T, P1, P3, 40, 40, CString(), 0);
    letterAt(3, 90 + F);
    m_figure->labelInsideAngle(geoLabel(m_diagramLetters.Mid(2, 1), 9, 0), P1, P2,
                               secantTangentPlus(P2, MVector(MPoint(0, 0), P2).rotate(-90), 100), 50, 40,
                               CString(), 0, 0);
    m_angleRays[0] = T;
    m_angleRays[1] = P1;
    m_angleRays[2] = P3;
    MLabel* Lb = m_placedLabels;
    const int r = pickLabels(theta, N, F, Lb[0], Lb[1], Lb[2], "2A+B-C", formatAngleName(pts(0, 1, 3), 1),
                             formatArcMeasure(pts(0, 2)), formatArcMeasure(pts(3, 0)));
    if (live().complexity == 2) {
        if (m_findArc == 1 && meetsChance(30)) {
            // Index 3 stands for an arc that has no label of its own. With F 150 and N 70 the
            // choices are the third arc, 140, the two labelled arcs together, 220, or everything
            // but F, 210. The last is drawn only when r is 2.
            m_askedIndex = 3;
            const int q = r == 2 ? getRandom(3, 5) : getRandom(3, 4);
            if (q == 3) {
                m_answerValue = 360 - F - N;
                m_targetName = formatArcMeasure(pts(3, 2));
                if (m_answerValue >= 165) {
                    // The empty label makes twoStepPoint add the point and replace the two-letter
                    // target name, with nothing moved above the figure.
                    MLabel none;
                    twoStepPoint(90 + F + (360 - F - N) / 2.0, 5, 1, 2, 1, pts(3, 5, 2), none);
                }
            } else if (q == 4) {
                m_answerValue = F + N;
                m_targetName = formatArcMeasure(pts(3, 0, 2));
            } else {
                m_answerValue = 360 - F;
                m_targetName = formatArcMeasure(pts(3, 2, 0));
            }
        } else if (r == 2 && F >= 165) {
            twoStepPoint(90 + F / 2.0, 4, 2, 4, 1, pts(3, 4, 0), Lb[2]);
        }
    }
    if (secantTangentShown(Lb[2]))
        m_figure->labelCirclePoint(Lb[2], 90 + F / 2.0, 40, 40, CString());
    angleArrow(Lb[0], T, P1, P2, MVector(T, P1).rotate(100), 300);
    if (secantTangentShown(Lb[1]))
        labelNearArc(Lb[1], 90 - N / 2.0, N);
    m_figure->randomlyChangeOrientation(50, 100, 15);
}

// Arcs X1 and X3 face each other across the crossing, and the angle is half their sum, so only an
// even sum is accepted: 100 and 60 give 80. The upper bounds leave about 50 degrees for the fourth
// arc R. Should no draw pass, the starting values hold, and they obey the same rules.
void MSecantTangentAnglesGenerator::drawSecantSecantInsideCircleDiagram()
{
    int X1 = 100, X2 = 80, X3 = 60;
    for (int draw = 0; draw < secantTangentDrawCap; ++draw) {
        const int x1 = secantTangentDraw(50, 210);
        const int x2 = secantTangentDraw(50, 260 - x1);
        const int x3 = secantTangentDraw(50, 310 - x1 - x2);
        if ((x1 + x3) % 2 == 0) {
            X1 = x1;
            X2 = x2;
            X3 = x3;
            break;
        }
    }
    const int A = (X1 + X3) / 2, M = std::max(X1, X3), m = std::min(X1, X3), R = 360 - X1 - X2 - X3;
    m_figure = new MCircle(0, 0, 700, CString());
    MPoint P1 = m_figure->getCirclePoint(90);
    MPoint P2 = m_figure->getCirclePoint(90 - M);
    const MPoint P3 = m_figure->getCirclePoint(90 - M - X2);
    const MPoint P4 = m_figure->getCirclePoint(90 + R);
    MPoint P0 = chordsCrossing(X1, X2, X3, 700);
    m_figure->addElement(new MLineSegment(P1, P3, CString()));
    m_figure->addElement(new MLineSegment(P4, P2, CString()));
    letterToward(1, P1);
    letterToward(2, P2);
    letterToward(3, P3);
    letterToward(4, P4);
    const MLabel letter0 = geoLabel(m_diagramLetters.Mid(0, 1), 9, 0);
    // The opening P1, P0, P2 is kept for the measure, so the letter takes another one. If A is at
    // least 90 the opposite opening is wide enough; otherwise it goes into one of the two of 180 -
    // A, on the side with the longer arc.
    if (A >= 90)
        m_figure->labelInsideAngle(letter0, P4, P0, P3, 30, 60, CString(), 0, 0);
    else if (R > X2)
        m_figure->labelInsideAngle(letter0, P4, P0, P1, 30, 60, CString(), 0, 0);
    else
        m_figure->labelInsideAngle(letter0, P3, P0, P2, 30, 60, CString(), 0, 0);
    m_angleRays[0] = P1;
    m_angleRays[1] = P0;
    m_angleRays[2] = P2;
    MLabel* L = m_placedLabels;
    const int r = pickLabels(A, M, m, L[0], L[1], L[2], "2A-B-C", formatAngleName(pts(1, 0, 2), 1),
                             formatArcMeasure(pts(1, 2)), formatArcMeasure(pts(3, 4)));
    if (live().complexity == 2) {
        if (r == 1 && M >= 165)
            twoStepPoint(90 - M / 2.0, 5, 2, 4, -1, pts(1, 5, 2), L[1]);
        else if (r == 2 && m >= 165)
            twoStepPoint(90 + R + m / 2.0, 5, 2, 4, 1, pts(3, 5, 4), L[2]);
    }
    const int rho = 15 * getRandom(0, 24);
    m_figure->rotate(MPoint(0, 0), rho);
    // P0, P1 and P2 are local copies that the figure's turn does not reach. They must be turned by
    // the same rho, and rho added to the arc angles, or the measures drawn below would land in the
    // old position.
    P0 = rotatePointAbout(P0, MPoint(0, 0), rho);
    P1 = rotatePointAbout(P1, MPoint(0, 0), rho);
    P2 = rotatePointAbout(P2, MPoint(0, 0), rho);
    if (secantTangentShown(L[1]))
        m_figure->labelCirclePoint(L[1], 90 - M / 2.0 + rho, 40, 40, CString());
    if (secantTangentShown(L[2]))
        m_figure->labelCirclePoint(L[2], 90 + R + m / 2.0 + rho, 40, 40, CString());
    if (secantTangentShown(L[0]))
        m_figure->labelInsideAngle(L[0], P1, P0, P2, 30, 60, CString(), 0, 0);
}

// An inscribed angle at P1 is half the arc from P0 to P2 that lies away from it. X is the arc from
// P1 to P0, and its upper bound leaves at least 50 degrees between P2 and P1: theta 120 allows X
// from 50 to 70.
void MSecantTangentAnglesGenerator::drawSecantSecantOnCircleDiagram()
{
    const int theta = secantTangentDraw(35, 120);
    const int X = getRandom(50, roundToInt(310 - 2 * theta));
    m_figure = new MCircle(0, 0, 600, CString());
    MPoint P1 = m_figure->getCirclePoint(90);
    MPoint P0 = m_figure->getCirclePoint(90 + X);
    MPoint P2 = m_figure->getCirclePoint(90 + X + 2 * theta);
    m_figure->addElement(new MLineSegment(P0, P1, CString()));
    m_figure->addElement(new MLineSegment(P1, P2, CString()));
    letterToward(0, P0);
    letterToward(1, P1);
    letterToward(2, P2);
    m_angleRays[0] = P0;
    m_angleRays[1] = P1;
    m_angleRays[2] = P2;
    MLabel* L = m_placedLabels;
    const int r = pickLabels(theta, 2 * theta, 0, L[0], L[1], L[2], "2A-B", formatAngleName(pts(0, 1, 2), 1),
                             formatArcMeasure(pts(0, 2)), MMathList());
    // There is no third measure to show.
    hide(L[2], 2);
    if (live().complexity == 2) {
        if (m_findArc == 1 && meetsChance(30)) {
            m_askedIndex = 3;
            m_targetName = formatArcMeasure(pts(0, 1, 2));
            m_answerValue = 360 - 2 * theta;
        } else if (2 * theta >= 165 && r == 1) {
            twoStepPoint(90 + X + theta, 3, 2, 4, 1, pts(0, 3, 2), L[1]);
        }
    }
    const int rho = 15 * getRandom(0, 24);
    m_figure->rotate(MPoint(0, 0), rho);
    P0 = rotatePointAbout(P0, MPoint(0, 0), rho);
    P1 = rotatePointAbout(P1, MPoint(0, 0), rho);
    P2 = rotatePointAbout(P2, MPoint(0, 0), rho);
    if (secantTangentShown(L[1]))
        m_figure->labelCirclePoint(L[1], 90 + X + theta + rho, 40, 40, CString());
    if (secantTangentShown(L[0]))
        m_figure->labelInsideAngle(L[0], P0, P1, P2, 30, 60, CString(), 0, 0);
}

// Two secants meet outside at half the difference of arcs F and N, while G and the remainder are
// the arcs between the lines. The bounds on f keep n + f near 280 at most, so g still has a range
// to be drawn from.
void MSecantTangentAnglesGenerator::drawSecantSecantOutsideCircleDiagram()
{
    m_figure = new MCircle(0, 0, 600, CString());
    int theta = 40, F = 150, N = 70, G = 60;
    MPoint P0, P1, P2, P3, P4;
    for (int draw = 0; draw < secantTangentDrawCap; ++draw) {
        const int t = secantTangentDraw(30, 60);
        const int f = secantTangentDraw(2 * t + 40, t + 140);
        const int n = f - 2 * t;
        const int g = secantTangentDraw(40, 320 - n - f);
        const MPoint q0 = m_figure->getCirclePoint(90), q1 = m_figure->getCirclePoint(90 - g);
        const MPoint q3 = m_figure->getCirclePoint(90 - g - n), q4 = m_figure->getCirclePoint(90 + f);
        MPoint q2(0, 0);
        doIntersect(MSimpleLineSegment(q0, q1, CString()), MSimpleLineSegment(q4, q3, CString()), q2);
        const double distance = std::hypot(q2.x, q2.y);
        const bool accepted = !(q2.x == 0 && q2.y == 0) && distance >= 1.2 * 600 && distance <= 3.0 * 600 &&
                              g >= 55 && 360 - n - f - g >= 55;
        // The first draw is stored even if it fails, so that the angles and points always belong
        // together when no draw is accepted. Values of 40, 150, 70 and 60 pass: the fourth arc is
        // 80 and the vertex lies about 1432 from the centre, between the limits of 720 and 1800.
        if (accepted || draw == 0) {
            theta = t;
            F = f;
            N = n;
            G = g;
            P0 = q0;
            P1 = q1;
            P2 = q2;
            P3 = q3;
            P4 = q4;
        }
        if (accepted)
            break;
        if (draw + 1 == secantTangentDrawCap)
            m_rejected = 1;
    }
    m_figure->addElement(new MLineSegment(P0, P2, CString()));
    m_figure->addElement(new MLineSegment(P2, P4, CString()));
    letterAt(0, 90);
    m_figure->labelAngleVertex(geoLabel(m_diagramLetters.Mid(2, 1), 9, 0), P0, P2, P4, 40, 40, CString(), 0);
    letterAt(4, 90 + F);
    m_figure->labelInsideAngle(geoLabel(m_diagramLetters.Mid(1, 1), 9, 0), P2, P1,
                               secantTangentPlus(P1, MVector(MPoint(0, 0), P1).rotate(90), 100), 20, 40,
                               CString(), 0, 0);
    m_figure->labelInsideAngle(geoLabel(m_diagramLetters.Mid(3, 1), 9, 0), P2, P3,
                               secantTangentPlus(P3, MVector(MPoint(0, 0), P3).rotate(-90), 100), 20, 40,
                               CString(), 0, 0);
    m_angleRays[0] = P0;
    m_angleRays[1] = P2;
    m_angleRays[2] = P4;
    MLabel* L = m_placedLabels;
    const int r = pickLabels(theta, N, F, L[0], L[1], L[2], "2A+B-C", formatAngleName(pts(0, 2, 4), 1),
                             formatArcMeasure(pts(1, 3)), formatArcMeasure(pts(4, 0)));
    if (live().complexity == 2 && F >= 165 && r == 2)
        twoStepPoint(90 + F / 2.0, 5, 2, 4, 1, pts(4, 5, 0), L[2]);
    if (secantTangentShown(L[2]))
        m_figure->labelCirclePoint(L[2], 90 + F / 2.0, 40, 40, CString());
    angleArrow(L[0], P0, P2, P4, MVector(P0, P2).rotate(90), 400);
    if (secantTangentShown(L[1]))
        labelNearArc(L[1], 90 - G - N / 2.0, N);
    m_figure->randomlyChangeOrientation(50, 100, 15);
}
