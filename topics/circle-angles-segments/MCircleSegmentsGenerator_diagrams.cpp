/*
 * Draws the three circle figures to scale from whole-number pieces that satisfy the
 * segment-product theorem. Each draw method picks the lengths first, sets the points out from them
 * and only then finds the circle through those points, so the theorem holds before any circle
 * exists. The method then tests the shape, adds point letters when a segment is to be named, calls
 * placeX and writes the pieces along the segments. The pieces, points and circle are shared
 * through members. A figure that fails is reported by setting m_rejectDiagram, which is never
 * cleared here and so has to be 0 on entry.
 */
#include "topics/circle-angles-segments/MCircleSegmentsGenerator.h"

#include "core/CSize.h"
#include "core/VnRandom.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MNumberTheory.h"
#include "ridoreva/elements/MCircle.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"

#include <algorithm>
#include <cmath>

namespace {

// Every redraw loop of the lengths ends here; the lengths after the loop always keep the theorem.
constexpr int segmentsDrawCap = 1000;

// Neither length more than 5/2 of the other.
bool segmentsWithinTwoToFive(long u, long v)
{
    // Whole-number form of the ratio test: 2 and 5 pass (10 <= 10), 2 and 6 fail (12 <= 10). With
    // one length positive, a zero or negative other length fails too.
    return 2 * u <= 5 * v && 2 * v <= 5 * u;
}

double segmentsDistance(const MPoint& p, const MPoint& q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

// The distance moved equals length only when v is a unit vector, as segmentsDirection returns.
MPoint segmentsMove(const MPoint& p, const MVector& v, double length)
{
    return MPoint(p.x + v.x * length, p.y + v.y * length);
}

// The crossing of the perpendicular bisectors of the chords pq and rs: the centre of the circle through
// their ends. The chords of these figures are never parallel.
MPoint segmentsCentre(const MPoint& p, const MPoint& q, const MPoint& r, const MPoint& s)
{
    MPoint centre(0, 0);
    const MPoint mid1((p.x + q.x) / 2, (p.y + q.y) / 2), mid2((r.x + s.x) / 2, (r.y + s.y) / 2);
    // The centre lies on the perpendicular bisector of every chord, so two chords fix it. They may
    // share an end, which is how three points are enough for the tangent figure.
    doIntersect(MSimpleLineSegment(mid1, MVector(p, q).rotate(90), CString()),
                MSimpleLineSegment(mid2, MVector(r, s).rotate(90), CString()), centre);
    return centre;
}

MVector segmentsDirection(double degrees)
{
    const double r = degrees * M_PI / 180;
    return MVector(std::cos(r), std::sin(r));
}

// Two different whole numbers 1 to 10 without a common factor; false when the draws kept meeting.
bool segmentsCoprimePair(long& a, long& b)
{
    a = getRandom(1, 10);
    b = getRandom(1, 10);
    for (int redraw = 0; a == b && redraw < segmentsDrawCap; ++redraw)
        b = getRandom(1, 10);
    if (a == b)
        return false;
    // Different numbers stay different after this, since their ratio is not 1: 4 and 6 become 2
    // and 3.
    cancelGCF(a, b);
    return true;
}

// Letter i belongs to point i, so the letters must be in the order of m_points.
MLabel segmentsLetter(const CString& letters, int i)
{
    return geoLabel(letters.Mid(i, 1), 9, 0);
}

} // namespace

// Expects m_points to be set and P[0] to lie on the circle. m_circle is overwritten, so an earlier
// circle has to be dropped first. The order of each pair of indices matters: labelPiece measures
// its fraction from the first one.
void MCircleSegmentsGenerator::buildFigure(const MPoint& centre, int first1, int first2, int second1,
                                           int second2, double width, MLineSegment*& first,
                                           MLineSegment*& second)
{
    MPoint* P = m_points;
    m_centre = centre;
    m_circle = new MCircle(centre, segmentsDistance(centre, P[0]), CString());
    first = new MLineSegment(P[first1], P[first2], CString());
    second = new MLineSegment(P[second1], P[second2], CString());
    m_circle->addElement(first);
    m_circle->addElement(second);
    // The lower bound of 1 keeps the division valid if the measured width is 0.
    const double factor = width / std::max(1, m_circle->getSize().cx);
    m_circle->scale(factor);
    // The points take the same factor as the circle, because the draw methods go on to combine
    // them with its scaled centre and radius. m_centre keeps its unscaled value.
    for (MPoint& p : m_points)
        p.scale(factor);
}

// Takes the text from m_pieces, so placeX has to run first. t is the label's place as a fraction
// of the whole segment, not of the piece.
void MCircleSegmentsGenerator::labelPiece(MLineSegment* segment, int piece, double t, int side)
{
    segment->labelSide(geoLabel(m_pieces[piece], CString(), 9, 0), side, t, -20, 40, CString(), 0);
}

// A is the tangent from P[0] to the outside point P[1]; the secant runs from P[1] through P[2] to
// P[3], with B outside the circle and C inside.
void MCircleSegmentsGenerator::drawSecantTangentOutsideCircleDiagram()
{
    long A = 6, B = 4, C = 5;
    for (int round = 0; round < segmentsDrawCap; ++round) {
        long M = getRandom(1, 5), K = getRandom(1, 5);
        for (int redraw = 0; M >= K && redraw < segmentsDrawCap; ++redraw) {
            M = getRandom(1, 5);
            K = getRandom(1, 5);
        }
        if (M >= K)
            continue;
        cancelGCF(M, K);
        const long k = getRandom(1, 3);
        // Makes A² = B(B + C) in whole numbers: c comes to k(K² - M²), which is positive because M
        // < K. With M = 2, K = 3, k = 1 the pieces are 6, 4 and 5, and 36 = 4 · 9.
        const long a = k * M * K, b = k * M * M, c = a * a / b - b;
        if (segmentsWithinTwoToFive(b, c)) {
            A = a;
            B = b;
            C = c;
            break;
        }
    }
    m_lengths[0] = A;
    m_lengths[1] = B;
    m_lengths[2] = C;
    m_lengths[3] = 0;

    const int theta = getRandom(5, 16);
    const MVector u = segmentsDirection(15 * getRandom(0, 24));
    MPoint* P = m_points;
    P[0] = MPoint(0, 0);
    P[1] = segmentsMove(P[0], u, double(A));
    // Half a turn points back towards P[0], so the angle at P[1] is 5 · theta, from 25 to 80
    // degrees.
    const MVector v = u.rotate(180 + 5 * theta);
    P[2] = segmentsMove(P[1], v, double(B));
    P[3] = segmentsMove(P[1], v, double(B + C));
    // This figure has four points; the fifth is reset so that none is left from an earlier figure.
    P[4] = MPoint(0, 0);
    MLineSegment* tangent = nullptr;
    MLineSegment* secant = nullptr;
    // Only P[0], P[2] and P[3] define the circle. It touches the line P[0]P[1] at P[0] because the
    // lengths satisfy the tangent-secant theorem.
    buildFigure(segmentsCentre(P[0], P[2], P[3], P[2]), 0, 1, 1, 3, 1600, tangent, secant);

    const MPoint centre = m_circle->getBasicShape()->m_center;
    const double radius = m_circle->getBasicShape()->m_radius;
    // Rejects an outside point too far from the circle, or a secant cutting off too small an arc.
    // The angle at P[0] is inscribed, so twice it is the arc from P[2] to P[3].
    if (segmentsDistance(centre, P[1]) / radius > 2.75 || 2 * getAngleMeasurement(P[3], P[0], P[2]) < 50) {
        m_rejectDiagram = 1;
        return;
    }
    if (live().solveOrMeasure == 1) {
        m_circle->labelCirclePoint(segmentsLetter(m_pointLetters, 0), P[0], 40, 40, CString());
        m_circle->labelCirclePoint(segmentsLetter(m_pointLetters, 3), P[3], 40, 40, CString());
        m_circle->labelAngleVertex(segmentsLetter(m_pointLetters, 1), P[0], P[1], P[2], 0, 40, CString(), 0);
        // T lies on the tangent line at P[2], perpendicular to the radius, and serves only to give
        // the letter an angle to sit in.
        const MPoint T = segmentsMove(P[2], MVector(centre, P[2]).rotate(-90), 100);
        m_circle->labelInsideAngle(segmentsLetter(m_pointLetters, 2), P[1], P[2], T, 20, 40, CString(), 0, 0);
    }
    placeX();
    if (m_rejectDiagram)
        return;
    const double whole = double(B + C);
    labelPiece(tangent, 0, 0.5, 1);
    // With B = 4 and C = 5 the labels sit at 2/9 and 6.5/9 of the secant, the middle of each
    // piece.
    labelPiece(secant, 1, double(B) / 2 / whole, 1);
    labelPiece(secant, 2, (double(B) + double(C) / 2) / whole, 0);
}

// The chords cross at P[4]: D and C make up the chord from P[0] to P[2], A and B the one from P[3]
// to P[1].
void MCircleSegmentsGenerator::drawSecantSecantInsideCircleDiagram()
{
    long lengths[4] = {2, 3, 3, 2};
    for (int round = 0; round < segmentsDrawCap; ++round) {
        long a = 0, b = 0;
        if (!segmentsCoprimePair(a, b))
            continue;
        long p = getRandom(1, 3), q = meetsChance(50) ? 1 : getRandom(1, 3);
        for (int redraw = 0; p == q && redraw < segmentsDrawCap; ++redraw) {
            p = getRandom(1, 3);
            q = meetsChance(50) ? 1 : getRandom(1, 3);
        }
        // Equal p and q would make A equal to D and B equal to C, cutting both chords alike.
        if (p == q)
            continue;
        // A · B and C · D are both a·b·p·q. With a = 4, b = 5, p = 2, q = 1 the pieces are 8, 5,
        // 10 and 4, and both products are 40.
        const long drawn[4] = {a * p, b * q, b * p, a * q};
        if (segmentsWithinTwoToFive(drawn[3], drawn[2]) && segmentsWithinTwoToFive(drawn[0], drawn[1])) {
            std::copy(drawn, drawn + 4, lengths);
            break;
        }
    }
    std::copy(lengths, lengths + 4, m_lengths);
    const long A = lengths[0], B = lengths[1], C = lengths[2], D = lengths[3];

    const int theta = getRandom(8, 18);
    const MVector u = segmentsDirection(15 * getRandom(0, 24));
    MPoint* P = m_points;
    P[0] = MPoint(0, 0);
    P[2] = segmentsMove(P[0], u, double(C + D));
    P[4] = segmentsMove(P[0], u, double(D));
    P[1] = segmentsMove(P[4], u.rotate(5 * theta), double(B));
    P[3] = segmentsMove(P[4], u.rotate(5 * theta - 180), double(A));
    MLineSegment* chord1 = nullptr;
    MLineSegment* chord2 = nullptr;
    // The four ends lie on one circle because A · B = C · D, so the bisectors of the two chords
    // meet at its centre.
    buildFigure(segmentsCentre(P[0], P[2], P[3], P[1]), 0, 2, 3, 1, 2000, chord1, chord2);

    const MPoint centre = m_circle->getBasicShape()->m_center;
    const double radius = m_circle->getBasicShape()->m_radius;
    // The figure is completed all the same.
    if (segmentsDistance(centre, P[4]) / radius > 0.6)
        m_rejectDiagram = 1;
    if (live().solveOrMeasure == 1) {
        for (int i = 0; i < 4; ++i)
            m_circle->labelCirclePoint(segmentsLetter(m_pointLetters, i), P[i], 40, 40, CString());
        m_circle->labelInsideAngle(segmentsLetter(m_pointLetters, 4), P[3], P[4], P[2], 50, 60, CString(), 0,
                                   0);
    }
    placeX();
    const double chord1Length = double(C + D), chord2Length = double(A + B);
    labelPiece(chord1, 3, double(D) / 2 / chord1Length, 1);
    labelPiece(chord1, 2, (double(D) + double(C) / 2) / chord1Length, 1);
    labelPiece(chord2, 0, double(A) / 2 / chord2Length, 1);
    labelPiece(chord2, 1, (double(A) + double(B) / 2) / chord2Length, 1);
}

// The secants meet outside the circle at P[2]. A and C are the outside parts, B and D the parts
// inside.
void MCircleSegmentsGenerator::drawSecantSecantOutsideCircleDiagram()
{
    long lengths[4] = {2, 4, 3, 1};
    for (int round = 0; round < segmentsDrawCap; ++round) {
        long m = 0, l = 0;
        if (!segmentsCoprimePair(m, l))
            continue;
        long p = getRandom(1, 3), q = getRandom(1, 3);
        if (meetsChance(50)) {
            q = 1;
            for (int redraw = 0; p == 1 && redraw < segmentsDrawCap; ++redraw)
                p = getRandom(1, 3);
        } else {
            for (int redraw = 0; p == q && redraw < segmentsDrawCap; ++redraw) {
                p = getRandom(1, 3);
                q = getRandom(1, 3);
            }
        }
        if (p == q)
            continue;
        // Both inside parts can be positive only if p < q, since l·q > m·p and m·q > l·p together
        // give q² > p².
        if (p > q)
            std::swap(p, q);
        // External parts m·p and l·p, whole secants l·q and m·q.
        const long drawn[4] = {m * p, l * q - m * p, l * p, m * q - l * p};
        // Also drops draws with a zero or negative inside part. With m = 3, l = 4, p = 1, q = 2
        // the pieces 3, 5, 4 and 2 pass, and 3 · 8 = 4 · 6.
        if (segmentsWithinTwoToFive(drawn[2], drawn[3]) && segmentsWithinTwoToFive(drawn[0], drawn[1])) {
            std::copy(drawn, drawn + 4, lengths);
            break;
        }
    }
    std::copy(lengths, lengths + 4, m_lengths);
    const long A = lengths[0], B = lengths[1], C = lengths[2], D = lengths[3];

    const int theta = getRandom(5, 16);
    const MVector u = segmentsDirection(15 * getRandom(0, 24));
    MPoint* P = m_points;
    P[0] = MPoint(0, 0);
    P[2] = segmentsMove(P[0], u, double(A + B));
    P[1] = segmentsMove(P[0], u, double(B));
    const MVector v = u.rotate(180 + 5 * theta);
    P[3] = segmentsMove(P[2], v, double(C));
    P[4] = segmentsMove(P[2], v, double(C + D));
    MLineSegment* secant1 = nullptr;
    MLineSegment* secant2 = nullptr;
    buildFigure(segmentsCentre(P[0], P[1], P[3], P[4]), 0, 2, 2, 4, 1600, secant1, secant2);

    const MPoint centre = m_circle->getBasicShape()->m_center;
    const double radius = m_circle->getBasicShape()->m_radius;
    const double vertexDistance = segmentsDistance(centre, P[2]) / radius;
    // Keeps the vertex between 1.44 and 2.2 radii from the centre and both arcs between the
    // secants' crossing points at 45 degrees or more, each arc being twice its inscribed angle.
    if (vertexDistance > 2.2 || vertexDistance < 1.44 || 2 * getAngleMeasurement(P[0], P[4], P[1]) < 45 ||
        2 * getAngleMeasurement(P[3], P[0], P[4]) < 45) {
        m_rejectDiagram = 1;
        return;
    }
    if (live().solveOrMeasure == 1) {
        m_circle->labelCirclePoint(segmentsLetter(m_pointLetters, 0), P[0], 40, 40, CString());
        m_circle->labelCirclePoint(segmentsLetter(m_pointLetters, 4), P[4], 40, 40, CString());
        m_circle->labelAngleVertex(segmentsLetter(m_pointLetters, 2), P[0], P[2], P[4], 0, 40, CString(), 0);
        const MPoint T1 = segmentsMove(P[1], MVector(centre, P[1]).rotate(90), 100);
        m_circle->labelInsideAngle(segmentsLetter(m_pointLetters, 1), P[2], P[1], T1, 20, 40, CString(), 0,
                                   0);
        const MPoint T3 = segmentsMove(P[3], MVector(centre, P[3]).rotate(-90), 100);
        m_circle->labelInsideAngle(segmentsLetter(m_pointLetters, 3), P[2], P[3], T3, 20, 40, CString(), 0,
                                   0);
    }
    // Has to come before the labels, as it writes the pieces they show, and it may itself reject
    // the figure.
    placeX();
    if (m_rejectDiagram)
        return;
    const double secant1Length = double(A + B), secant2Length = double(C + D);
    // The second secant starts at the vertex, so its outside part C comes first. An inscribed
    // angle of 85 means an arc of 170 degrees, a chord close to the centre, and the label then
    // changes side.
    labelPiece(secant2, 3, (double(C) + double(D) / 2) / secant2Length,
               getAngleMeasurement(P[3], P[0], P[4]) >= 85 ? 1 : 0);
    labelPiece(secant2, 2, double(C) / 2 / secant2Length, 1);
    // The first secant runs towards the vertex, so here the inside part B comes first and A is
    // offset by it.
    labelPiece(secant1, 0, (double(B) + double(A) / 2) / secant1Length, 1);
    labelPiece(secant1, 1, double(B) / 2 / secant1Length,
               getAngleMeasurement(P[0], P[4], P[1]) >= 85 ? 1 : 0);
}
