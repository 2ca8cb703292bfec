/*
 * Draws the five figures of the inscribed-angle questions and writes the given and asked measures
 * on them. Each drawing method picks arcs in degrees, creates the circle, places lettered points
 * by direction, and then switches on m_questionForm to choose labels that determine the answer.
 * Arcs run counter-clockwise from the first point to the second, so the order of the arguments
 * decides which of two arcs is meant. The drawn arcs are even, which keeps the inscribed angles,
 * half as large, whole. The methods assign m_circle without deleting an older one, so the caller
 * has to drop that first.
 */
#include "topics/circle-angles-segments/MInscribedAnglesGenerator.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MMeasureFormatting.h"
#include "problemkit/MNotationWriters.h"
#include "ridoreva/elements/MAngle.h"
#include "ridoreva/elements/MCircle.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"

#include <cmath>
#include <cstdlib>

namespace {

// Every redraw loop of the figures ends here; the values after the loop are always usable.
constexpr int inscribedDrawCap = 1000;

// Twice n, rounded to a multiple of 10 with a chance of 30 percent.
int inscribedDrawnArc(int n)
{
    // Both outcomes are even, so half the arc is a whole angle: n = 33 gives 66, or 70 when
    // rounded.
    int arc = 2 * n;
    if (meetsChance(30))
        arc = int(roundToNearestMultiple(arc, 10));
    return arc;
}

// An intercepted arc split in two parts of at most 135 each.
void inscribedSplitArc(int arc, int& a1, int& a2)
{
    // The first part is drawn from the middle half of the arc. For 200 that is 50 to 150, and a
    // first part of 50 is refused because it leaves 150 for the other.
    for (int round = 0; round < inscribedDrawCap; ++round) {
        a1 = getRandom(arc / 4, 3 * arc / 4);
        if (meetsChance(50))
            a1 = roundToNearestMultipleInt(a1, 5);
        a2 = arc - a1;
        if (a1 <= 135 && a2 <= 135)
            return;
    }
    // Halving respects the limit of 135 for the arcs passed in, which are at most 200.
    a1 = arc / 2;
    a2 = arc - a1;
}

MPoint inscribedTurned(const MPoint& p, double degrees)
{
    const double r = degrees * M_PI / 180;
    // Turns counter-clockwise about the origin, which is also the centre of the circle.
    return MPoint(p.x * std::cos(r) - p.y * std::sin(r), p.x * std::sin(r) + p.y * std::cos(r));
}

// A relation with one given measure written into it.
MExpression inscribedRelation(const char* format, int measure)
{
    // The format must hold exactly one %i: "2A-B-%i" with 80 becomes "2A-B-80".
    CString text;
    text.Format(format, measure);
    return MExpression(static_cast<const char*>(text));
}

// The letter of point i outside the circle at the direction of its radius.
void inscribedLetterAt(MCircle* circle, const CString& letters, int i, double direction)
{
    const CString letter = letters.Mid(i, 1);
    circle->labelCirclePoint(geoLabel(letter, 9, 0), direction, 30, 40, CString());
}

} // namespace

// One inscribed angle with vertex A and sides to B and C. Before the turn by rot, A lies at the
// bottom and the intercepted arc spans the top, a1 to one side and a2 to the other. The remaining
// arcs are then 180 - a1 from B to A and 180 - a2 from A to C. With a1 = 50 and a2 = 70, the angle
// is 60 and the arcs are 120, 130 and 110.
void MInscribedAnglesGenerator::drawOneAngleDiagram()
{
    const int rot = 15 * getRandom(0, 24);
    int arc = roundToNearestMultipleInt(getRandom(60, 200), 2);
    if (meetsChance(30))
        arc = roundToNearestMultipleInt(arc, 10);
    int a1 = 0, a2 = 0;
    inscribedSplitArc(arc, a1, a2);
    // With a1 at 0, B is opposite A and the side AB is a diameter. Form 3 below has a relation of
    // its own for this case.
    if (arc <= 90 && meetsChance(50)) {
        a1 = 0;
        a2 = arc;
    }

    m_circle = new MCircle(0, 0, 1000, CString());
    if (live().problemKind == 0)
        m_circle->scale(0.7);
    m_diagramCode = 1;
    // D sits on the intercepted arc, a quarter of the way from C to B, where it can serve as the
    // middle letter of the arc's name.
    const double dirA = rot - 90, dirB = rot + 90 + a1, dirC = rot + 90 - a2, dirD = rot + 90 - a2 + arc / 4;
    const MPoint A = m_circle->getCirclePoint(dirA);
    const MPoint B = m_circle->getCirclePoint(dirB);
    const MPoint C = m_circle->getCirclePoint(dirC);
    m_markedAngle[0] = A;
    m_markedAngle[1] = B;
    m_markedAngle[2] = C;
    m_circle->addElement(new MLineSegment(A, B, CString()));
    m_circle->addElement(new MLineSegment(A, C, CString()));
    inscribedLetterAt(m_circle, m_pointLetters, 0, dirA);
    inscribedLetterAt(m_circle, m_pointLetters, 1, dirB);
    inscribedLetterAt(m_circle, m_pointLetters, 2, dirC);
    m_circle->addPointAtCenter(CString());

    if (m_targetKind == 0) {
        // From 170 on, the arc is too near a semicircle for two letters to tell which arc is
        // meant, so D is shown. The name below uses the same limit; if the two differed, it could
        // mention a point that is not drawn.
        if (arc >= 170) {
            m_circle->addPointAt(dirD, CString());
            inscribedLetterAt(m_circle, m_pointLetters, 3, dirD);
        }
        // The vertex, letter 0, goes in the middle of the name.
        m_inscribedAngleName = formatAngleName(pts(1, 0, 2), 1);
        m_interceptedArcName = formatArcName(arc < 170 ? pts(1, 2) : pts(1, 3, 2), "");
        return;
    }

    const MAngle angle(B, A, C, 0);
    const bool angleAsked = m_targetKind == 1;
    switch (m_questionForm) {
    case 0:
        if (angleAsked) {
            askAngle(angle);
            // Integer division loses nothing, as arc is even.
            m_answerMeasure = arc / 2;
            labelArcMeasure(C, B);
        } else {
            labelAngleMeasure(angle);
            askArc(C, B);
            m_answerMeasure = arc;
        }
        break;
    case 1:
        // The arc from B to A is given in both cases, so the intercepted arc has to be worked out
        // through the full 360. With the numbers above, 360 - 130 - 2 * 60 = 110 is the arc from A
        // to C.
        labelArcMeasure(B, A);
        if (angleAsked) {
            labelArcMeasure(A, C);
            m_answerMeasure = arc / 2;
            askAngle(angle);
        } else {
            labelAngleMeasure(angle);
            askArc(A, C);
            m_answerMeasure = getArcMeasure(A, C);
        }
        break;
    case 2:
        // Form 2 marks nothing as asked and leaves m_answerMeasure at 0; the answer is the value
        // of x.
        if (meetsChance(55)) {
            if (angleAsked) {
                labelAngleExp(angle);
                labelArcMeasure(C, B);
            } else {
                labelAngleMeasure(angle);
                labelArcExp(C, B);
            }
        } else {
            labelArcMeasure(B, A);
            if (angleAsked) {
                labelArcMeasure(A, C);
                labelAngleExp(angle);
            } else {
                labelAngleMeasure(angle);
                labelArcExp(A, C);
            }
        }
        break;
    case 3: {
        const double m = angle.getMeasure();
        MExpression ea, eb, ec;
        // When an arc is asked for, it would be named by two letters here, so an intercepted arc
        // of 170 or more is kept out. Asking for the angle has no such limit.
        const bool intercepted = meetsChance(50) && (arc < 170 || angleAsked);
        if (intercepted) {
            assembleExpressions(m, getArcMeasure(C, B), ea, eb, MExpression("2A-B"));
            labelAngleWith(angle, ea);
            labelArcWith(C, B, eb);
        } else if (a1 == 0) {
            // AB is a diameter, so twice the angle and the arc from A to C fill the other half:
            // for arc = 80, 2 * 40 + 100 = 180. The semicircle itself needs no label.
            assembleExpressions(m, getArcMeasure(A, C), ea, eb, MExpression("2A+B-180"));
            labelAngleWith(angle, ea);
            labelArcWith(A, C, eb);
        } else {
            // The three arcs make the full circle, with the intercepted one written as twice the
            // angle: 2 * 60 + 130 + 110 = 360.
            assembleExpressions(m, getArcMeasure(B, A), getArcMeasure(A, C), ea, eb, ec,
                                MExpression("2A+B+C-360"));
            labelAngleWith(angle, ea);
            labelArcWith(B, A, eb);
            labelArcWith(A, C, ec);
        }
        if (angleAsked) {
            findAngle(pts(1, 0, 2), angle);
        } else if (intercepted) {
            findArc(pts(1, 2), C, B);
        } else if (meetsChance(50)) {
            findArc(pts(0, 1), B, A);
        } else {
            findArc(pts(0, 2), A, C);
        }
        break;
    }
    default:
        break;
    }
}

// An angle with its ends on the circle but its vertex inside it, so the answer is "No". It
// resembles the inscribed figure in size, turn and lettering, and it writes no measures or names.
void MInscribedAnglesGenerator::drawFalseDiagram()
{
    int arc = roundToNearestMultipleInt(getRandom(60, 170), 2);
    if (meetsChance(30))
        arc = roundToNearestMultipleInt(arc, 10);
    int a1 = 0, a2 = 0;
    inscribedSplitArc(arc, a1, a2);
    const int k = getRandom(2, 7);
    // Zero puts the vertex at the centre, making a central angle. Otherwise it lies 140 to 490
    // below the centre, short of the radius of 700 that the scaling leaves.
    const int offset = meetsChance(30) ? 0 : 70 * k;
    // With a1 at 0, B is straight above the vertex and that side runs through the centre, as a
    // diameter does in the inscribed figure.
    if (offset != 0 && arc <= 80 && meetsChance(80)) {
        a1 = 0;
        a2 = arc;
    }

    m_circle = new MCircle(0, 0, 1000, CString());
    m_circle->scale(0.7);
    m_diagramCode = 3;
    // The turn of the whole figure is applied to its points as they are made.
    const int rot = 15 * getRandom(0, 24);
    // The vertex is not on the circle, so it is turned by calculation; B and C get the same turn
    // through their directions.
    const MPoint A = inscribedTurned(MPoint(0, -offset), rot);
    const double dirB = 90 + a1 + rot, dirC = 90 - a2 + rot;
    const MPoint B = m_circle->getCirclePoint(dirB);
    const MPoint C = m_circle->getCirclePoint(dirC);
    m_markedAngle[0] = A;
    m_markedAngle[1] = B;
    m_markedAngle[2] = C;
    m_circle->addElement(new MLineSegment(A, B, CString()));
    m_circle->addElement(new MLineSegment(A, C, CString()));
    m_circle->labelAngleVertex(geoLabel(m_pointLetters.Mid(0, 1), 9, 0), B, A, C, 30, 40, CString(), 0);
    inscribedLetterAt(m_circle, m_pointLetters, 1, dirB);
    inscribedLetterAt(m_circle, m_pointLetters, 2, dirC);
    m_circle->addPointAtCenter(CString());
}

// The figure gets no "?" because the question text names the angle. In form 3 the same angle may
// already carry a binomial; it then has two records, one with the value and one marked as asked.
void MInscribedAnglesGenerator::findAngle(const CString& name, const MAngle& angle)
{
    m_findText = formatAngleName(name, 1);
    m_answerMeasure = angle.getMeasure();
    recordLabel(angle.pointOnRay1, angle.vertex, angle.pointOnRay2, false, true, MExpression());
}

void MInscribedAnglesGenerator::findArc(const CString& name, const MPoint& p1, const MPoint& p2)
{
    m_findText = formatArcMeasure(name);
    m_answerMeasure = getArcMeasure(p1, p2);
    // An arc has no vertex, so an empty point fills that place in the record.
    recordLabel(p1, MPoint(), p2, true, true, MExpression());
}

// An inscribed triangle. Counter-clockwise, a1 runs from V1 to V0, a2 from V0 to V2 and k from V2
// to V1. Angles 0, 1 and 2 are half of k, a2 and a1: arcs of 140, 120 and 100 give angles of 70,
// 60 and 50.
void MInscribedAnglesGenerator::drawTriangleDiagram()
{
    const double t0 = 15 * getRandom(0, 24) + 90;
    m_diagramCode = 2;
    const bool diameter = meetsChance(50);
    int a1 = 0, a2 = 0, k = 0;
    if (diameter) {
        a1 = inscribedDrawnArc(getRandom(30, 60));
        // V0 and V2 become the ends of a diameter, so angle 1 is a right angle that the figure
        // itself reveals.
        a2 = 180;
        k = 180 - a1;
        m_diagramCode = 21;
    } else {
        for (int round = 0; round < inscribedDrawCap; ++round) {
            const int p = getRandom(30, 80);
            const int q = getRandom(30, 80);
            a1 = inscribedDrawnArc(p);
            a2 = inscribedDrawnArc(q);
            k = 360 - a1 - a2;
            // k must be large enough to label, and more than 10 degrees away from a semicircle, so
            // that it is plain which arc a two-letter name means.
            if (k > 60 && std::abs(k - 180) > 10)
                break;
            // Set after each refused draw, so the arcs are usable even when the loop runs out.
            a1 = 100;
            a2 = 120;
            k = 140;
        }
    }

    m_circle = new MCircle(0, 0, 1000, CString());
    const MPoint V0 = m_circle->getCirclePoint(t0);
    const MPoint V1 = m_circle->getCirclePoint(t0 - a1);
    const MPoint V2 = m_circle->getCirclePoint(t0 + a2);
    // Entry i has its vertex at point i. The names below follow the same index, with the vertex
    // letter in the middle for angles and left out for arcs.
    const MAngle angles[3] = {MAngle(V2, V0, V1, 0), MAngle(V0, V1, V2, 0), MAngle(V1, V2, V0, 0)};
    const CString angleNames[3] = {pts(2, 0, 1), pts(0, 1, 2), pts(0, 2, 1)};
    const CString arcNames[3] = {pts(1, 2), pts(0, 2), pts(0, 1)};
    m_circle->addElement(new MLineSegment(V0, V1, CString()));
    m_circle->addElement(new MLineSegment(V1, V2, CString()));
    m_circle->addElement(new MLineSegment(V2, V0, CString()));
    inscribedLetterAt(m_circle, m_pointLetters, 0, t0);
    inscribedLetterAt(m_circle, m_pointLetters, 1, t0 - a1);
    inscribedLetterAt(m_circle, m_pointLetters, 2, t0 + a2);
    m_circle->addPointAtCenter(CString());

    const bool angleAsked = m_targetKind == 1;
    // The given measures beside the asked angle 2 (or its arc): angle 0's arc or angle 0, and the third one.
    auto givens = [&] {
        // The given is of the other kind than the target, so a step between arc and angle remains.
        // For the angles 70, 60 and 50, an arc of 140 and an angle of 60 lead to 180 - 70 - 60 =
        // 50.
        if (angleAsked)
            labelArcMeasure(angles[0]);
        else
            labelAngleMeasure(angles[0]);
        // With a diameter the second given is left out: angle 1 is known to be 90.
        if (!diameter)
            labelArcOrAngleMeasure(angles[1]);
    };
    switch (m_questionForm) {
    case 0: {
        int n = getRandom(0, 2);
        // The arc of angle 1 is the semicircle when there is a diameter, so asking for it would
        // ask for nothing that needs the given angle.
        for (int round = 0; diameter && n == 1 && !angleAsked && round < inscribedDrawCap; ++round)
            n = getRandom(0, 2);
        if (diameter && n == 1 && !angleAsked)
            n = 0;
        labelBothArcAndAngle(angles[n]);
        break;
    }
    case 1:
        labelToFindArcOrAngle(angles[2]);
        givens();
        break;
    case 2:
        if (meetsChance(33)) {
            labelBothArcAndAngle(angles[getRandom(0, 2)]);
        } else {
            labelArcOrAngleExp(angles[2]);
            givens();
        }
        break;
    case 3: {
        if (meetsChance(33)) {
            int n = getRandom(0, 2);
            // Angle 1 with a diameter is 90 over a semicircle, both known without x, so angle 0
            // takes its place.
            if (diameter && n == 1)
                n = 0;
            labelBothArcAndAngle(angles[n]);
            const double measure = angles[n].getMeasure();
            if (angleAsked) {
                findAngle(angleNames[n], angles[n]);
            } else {
                MPoint p1, p2;
                getArc(angles[n], p1, p2);
                // Past a semicircle the other arc, named through the vertex, is asked.
                if (2 * measure > 180)
                    findArc(angleNames[n], p2, p1);
                else
                    findArc(arcNames[n], p1, p2);
            }
            break;
        }
        MExpression A, B, C;
        if (diameter || meetsChance(50)) {
            assembleExpressions(a1, k, A, B, MExpression("A+B-180"));
            labelArcWith(V1, V0, A);
            labelArcWith(V2, V1, B);
            if (!diameter)
                labelArcMeasure(V0, V2);
        } else {
            // Three binomials for the three arcs, which make the full circle: 100 + 140 + 120 =
            // 360.
            assembleExpressions(a1, k, a2, A, B, C, MExpression("A+B+C-360"));
            labelArcWith(V1, V0, A);
            labelArcWith(V2, V1, B);
            labelArcWith(V0, V2, C);
        }
        if (angleAsked) {
            findAngle(pts(2, 0, 1), angles[0]);
        } else if (k > 180) {
            // Past a semicircle the arc through V0 is asked for instead, named by three letters: k
            // = 200 leaves 160 from V1 to V2.
            findArc(pts(2, 0, 1), V1, V2);
        } else {
            findArc(pts(1, 2), V2, V1);
        }
        break;
    }
    default:
        break;
    }
}

// An inscribed quadrilateral with its vertices placed clockwise. The arcs are a1 from V1 to V0, a2
// from V2 to V1, a3 from V3 to V2 and e from V0 to V3. Each angle is half of the two arcs that do
// not touch its vertex. With arcs 80, 100, 70 and 110, the angles q[0] to q[3] are 85, 90, 95 and
// 90, and opposite ones add up to 180.
void MInscribedAnglesGenerator::drawQuadrilateralDiagram()
{
    const double t0 = 15 * getRandom(0, 24) + 90;
    m_diagramCode = 5;
    int a1 = 90, a2 = 90, a3 = 90, e = 90;
    for (int round = 0; round < inscribedDrawCap; ++round) {
        const int b1 = inscribedDrawnArc(getRandom(30, 85));
        const int b2 = inscribedDrawnArc(getRandom(30, 85));
        const int b3 = inscribedDrawnArc(getRandom(30, 85));
        const int rest = 360 - b1 - b2 - b3;
        // The fourth arc is what the other three leave, so it is the one that needs checking. If
        // no draw fits, the four starting values of 90 make a square.
        if (rest >= 40 && rest <= 170) {
            a1 = b1;
            a2 = b2;
            a3 = b3;
            e = rest;
            break;
        }
    }

    m_circle = new MCircle(0, 0, 1000, CString());
    const double d[4] = {t0, t0 - a1, t0 - a1 - a2, t0 - a1 - a2 - a3};
    MPoint V[4];
    for (int i = 0; i < 4; ++i)
        V[i] = m_circle->getCirclePoint(d[i]);
    const MAngle q[4] = {MAngle(V[3], V[0], V[1], 0), MAngle(V[0], V[1], V[2], 0),
                         MAngle(V[1], V[2], V[3], 0), MAngle(V[2], V[3], V[0], 0)};
    for (int i = 0; i < 4; ++i)
        m_circle->addElement(new MLineSegment(V[i], V[(i + 1) % 4], CString()));
    for (int i = 0; i < 4; ++i)
        inscribedLetterAt(m_circle, m_pointLetters, i, d[i]);
    m_circle->addPointAtCenter(CString());

    const bool angleAsked = m_targetKind == 1;
    switch (m_questionForm) {
    case 0:
        if (angleAsked) {
            if (getRandom(1, 2) == 1) {
                // Opposite angles are supplementary, so the answer is 180 minus this one.
                labelAngleMeasure(q[3]);
                askAngle(q[1]);
                m_answerMeasure = q[1].getMeasure();
            } else {
                // These two arcs together are the one that q[3] intercepts: (80 + 100) / 2 = 90.
                labelArcMeasure(V[1], V[0]);
                labelArcMeasure(V[2], V[1]);
                askAngle(q[3]);
                m_answerMeasure = q[3].getMeasure();
            }
        } else {
            labelAngleMeasure(q[3]);
            // The asked arc passes V1 and is twice the given angle. At 75 it is 150 and two
            // letters do; at 100 it is 200 and the name includes the letter of V1.
            findArc(2 * q[3].getMeasure() > 165 ? pts(0, 1, 2) : pts(0, 2), V[2], V[0]);
        }
        break;
    case 1:
    case 2: {
        // Form 1 asks with "?", form 2 writes the asked measure as a binomial in x.
        const bool inX = m_questionForm == 2;
        auto angleTarget = [&](const MAngle& angle) {
            if (inX) {
                labelAngleExp(angle);
            } else {
                askAngle(angle);
                m_answerMeasure = angle.getMeasure();
            }
        };
        auto arcTarget = [&](const MPoint& p1, const MPoint& p2) {
            if (inX) {
                labelArcExp(p1, p2);
            } else {
                askArc(p1, p2);
                m_answerMeasure = getArcMeasure(p1, p2);
            }
        };
        if (angleAsked) {
            if (inX && meetsChance(50)) {
                if (getRandom(1, 2) == 1) {
                    labelAngleMeasure(q[3]);
                    angleTarget(q[1]);
                } else {
                    labelArcMeasure(V[1], V[0]);
                    labelArcMeasure(V[2], V[1]);
                    angleTarget(q[3]);
                }
            } else if (getRandom(1, 2) == 1) {
                // The two arcs give q[0] = (100 + 70) / 2 = 85, and its opposite is 180 - 85 = 95.
                // The angle q[3] is an extra given that this path does not need.
                labelArcMeasure(V[2], V[1]);
                labelArcMeasure(V[3], V[2]);
                if (meetsChance(50))
                    labelAngleMeasure(q[3]);
                angleTarget(q[2]);
            } else {
                // Here a3 has to be found first: 2 * 90 - 110 = 70. Then q[0] is (100 + 70) / 2 =
                // 85 and the target 95.
                labelArcMeasure(V[2], V[1]);
                labelArcMeasure(V[0], V[3]);
                labelAngleMeasure(q[1]);
                angleTarget(q[2]);
            }
        } else {
            switch (getRandom(1, 3)) {
            case 1:
                // Two steps: q[3] and a2 give a1 = 2 * 90 - 100 = 80, and q[2] then gives e = 2 *
                // 95 - 80 = 110.
                labelAngleMeasure(q[2]);
                labelAngleMeasure(q[3]);
                labelArcMeasure(V[2], V[1]);
                arcTarget(V[0], V[3]);
                break;
            case 2:
                labelAngleMeasure(q[3]);
                labelArcMeasure(V[2], V[1]);
                arcTarget(V[1], V[0]);
                break;
            default:
                // Twice q[0] covers a2 and a3, so a1 is what remains of the circle: 360 - 170 -
                // 110 = 80.
                labelAngleMeasure(q[0]);
                labelArcMeasure(V[0], V[3]);
                arcTarget(V[1], V[0]);
                break;
            }
        }
        break;
    }
    case 3: {
        const int draw = getRandom(1, 5);
        MExpression A, B, C;
        if (draw == 3) {
            // q[3] and q[1] are opposite angles, hence the sum of 180.
            assembleExpressions(q[3].getMeasure(), q[1].getMeasure(), A, B, MExpression("A+B-180"));
            labelAngleWith(q[3], A);
            labelAngleWith(q[1], B);
            if (angleAsked) {
                findAngle(pts(0, 3, 2), q[3]);
            } else {
                findArc(2 * q[3].getMeasure() >= 170 ? pts(0, 1, 2) : pts(0, 2), V[2], V[0]);
            }
            break;
        }
        // Angle 2 with two arcs: e from V0 to V3 and a1 (draws 1, 2), or a2 from V2 to V1 and a3 (4, 5); the
        // second arc is a plain number in draws 1 and 4.
        const bool first = draw <= 2;
        const int b = first ? e : a2, c = first ? a1 : a3;
        const int bFrom = first ? 0 : 2, bTo = first ? 3 : 1, cFrom = first ? 1 : 3, cTo = first ? 0 : 2;
        if (draw == 1 || draw == 4) {
            // For draws 1 and 2 the arcs are the ones q[2] intercepts: 2 * 95 - 110 - 80 = 0. For
            // draws 4 and 5 they are the other two, which complete the circle: 2 * 95 + 100 + 70 =
            // 360.
            assembleExpressions(q[2].getMeasure(), b, A, B,
                                inscribedRelation(first ? "2A-B-%i" : "2A+B+%i-360", c));
            C = MExpression(long(c));
        } else {
            assembleExpressions(q[2].getMeasure(), b, c, A, B, C,
                                MExpression(first ? "2A-B-C" : "2A+B+C-360"));
        }
        labelAngleWith(q[2], A);
        labelArcWith(V[bFrom], V[bTo], B);
        labelArcWith(V[cFrom], V[cTo], C);
        if (angleAsked) {
            findAngle(pts(3, 2, 1), q[2]);
        } else if (b >= 170) {
            // No arc here exceeds 170, so this is the case of exactly 170. The rest of the circle,
            // 190, is asked for instead, with the ends swapped and a third letter in the name.
            findArc(first ? pts(0, 1, 3) : pts(2, 3, 1), V[bTo], V[bFrom]);
        } else {
            findArc(first ? pts(3, 0) : pts(1, 2), V[bFrom], V[bTo]);
        }
        break;
    }
    case 4: {
        MExpression E1, E2, E3, E4;
        // Opposite angles are passed side by side, so the second expression belongs to q[2] and
        // the third to q[1]. The labels below have to keep that crossing.
        assembleSystem(q[0].getMeasure(), q[2].getMeasure(), q[1].getMeasure(), q[3].getMeasure(), E1, E2, E3,
                       E4);
        labelAngleWith(q[0], E1);
        labelAngleWith(q[1], E3);
        labelAngleWith(q[2], E2);
        labelAngleWith(q[3], E4);
        break;
    }
    default:
        break;
    }
}

// Two triangles, V0 V1 V2 and V1 V2 V3, on the shared side V1 V2, with V0 V2 as a diameter. The
// arcs are g from V1 to V0, h from V0 to V3, 180 - g from V2 to V1 and 180 - h from V3 to V2. The
// side from V3 to V0 is not drawn.
void MInscribedAnglesGenerator::drawTwoTriangleDiagram()
{
    const double f = 15 * getRandom(0, 24);
    m_diagramCode = 6;
    int g = 100, h = 120;
    for (int round = 0; round < inscribedDrawCap; ++round) {
        const int u = getRandom(30, 60);
        int w = getRandom(30, 60);
        if (m_questionForm == 3)
            w = getRandom(45, 55);
        // If g and h made 180, V1 V3 would be a second diameter; sums within 10 degrees of that
        // are refused. The starting values 100 and 120 pass this test.
        if (std::abs(2 * u + 2 * w - 180) >= 10) {
            g = 2 * u;
            h = 2 * w;
            break;
        }
    }

    m_circle = new MCircle(0, 0, 1000, CString());
    const double d[4] = {f + 180, f + 180 - g, f, f + 180 + h};
    MPoint V[4];
    for (int i = 0; i < 4; ++i)
        V[i] = m_circle->getCirclePoint(d[i]);
    // Angles over the same arc are equal: t[0] with t[5], and t[1] with t[4]. For g = 100 and h =
    // 120, t[0] to t[5] are 40, 60, 30, 50, 60 and 40.
    const MAngle t[6] = {MAngle(V[1], V[0], V[2], 0), MAngle(V[0], V[1], V[3], 0),
                         MAngle(V[3], V[1], V[2], 0), MAngle(V[1], V[2], V[0], 0),
                         MAngle(V[0], V[2], V[3], 0), MAngle(V[1], V[3], V[2], 0)};
    m_circle->addElement(new MLineSegment(V[0], V[1], CString()));
    m_circle->addElement(new MLineSegment(V[1], V[2], CString()));
    m_circle->addElement(new MLineSegment(V[2], V[3], CString()));
    m_circle->addElement(new MLineSegment(V[0], V[2], CString()));
    m_circle->addElement(new MLineSegment(V[1], V[3], CString()));
    for (int i = 0; i < 4; ++i)
        inscribedLetterAt(m_circle, m_pointLetters, i, d[i]);
    m_circle->addPointAtCenter(CString());

    const bool angleAsked = m_targetKind == 1;
    switch (m_questionForm) {
    case 0:
        labelBothArcAndAngle(t[getRandom(0, 5)]);
        break;
    case 1: {
        const int draw = getRandom(1, 3);
        if (draw == 1) {
            // t[5] equals t[0], and the triangle over the diameter has a right angle at V1, so
            // t[3] is 90 - 40 = 50.
            labelAngleMeasure(t[5]);
            labelToFindArcOrAngle(t[3]);
            break;
        }
        const MAngle& given = draw == 3 ? t[2] : t[1];
        // The arcs of t[2] and t[4] share the semicircle from V0 to V2, as do those of t[1] and
        // t[2]. An arc of 60 for t[2] therefore gives t[4] = (180 - 60) / 2 = 60.
        if (angleAsked) {
            labelArcMeasure(given);
            const MAngle& asked = draw == 3 ? t[4] : t[2];
            askAngle(asked);
            m_answerMeasure = asked.getMeasure();
        } else {
            // t[4] and t[1] are equal, so either given leads to the same arc: 180 - 2 * 60 = 60.
            labelAngleMeasure(draw == 3 ? t[4] : t[1]);
            MPoint p1, p2;
            getArc(t[2], p1, p2);
            askArc(p1, p2);
            m_answerMeasure = 2 * t[2].getMeasure();
        }
        break;
    }
    case 2: {
        if (meetsChance(30)) {
            labelBothArcAndAngle(t[getRandom(0, 5)]);
            break;
        }
        const int draw = getRandom(1, 3);
        // The same three choices of given and target as in form 1, with the target written as a
        // binomial in x.
        if (draw == 1) {
            labelAngleMeasure(t[5]);
            if (meetsChance(50))
                labelAngleExp(t[3]);
            else
                labelArcExp(t[3]);
        } else if (angleAsked) {
            labelArcMeasure(draw == 3 ? t[2] : t[1]);
            labelAngleExp(draw == 3 ? t[4] : t[2]);
        } else {
            labelAngleMeasure(draw == 3 ? t[4] : t[1]);
            labelArcExp(t[2]);
        }
        break;
    }
    case 3: {
        MExpression A, B;
        // Both angles stand on the arc from V2 to V1, so their difference is 0, and setting the
        // two binomials equal gives x.
        assembleExpressions(t[0].getMeasure(), t[5].getMeasure(), A, B, MExpression("A-B"));
        labelAngleWith(t[0], A);
        labelAngleWith(t[5], B);
        if (angleAsked) {
            findAngle(pts(1, 3, 2), t[5]);
        } else {
            MPoint p1, p2;
            getArc(t[5], p1, p2);
            findArc(pts(1, 2), p1, p2);
        }
        break;
    }
    default:
        break;
    }
}
