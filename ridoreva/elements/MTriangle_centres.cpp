// A triangle's centres, radii and feet, its altitudes, medians and angle bisectors plain or by compass, and
// the joining of two triangles.

#include "ridoreva/elements/MTriangle.h"

#include "core/VnNumeric.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"

#include <cmath>
#include <memory>

namespace {

// The crossing of the whole lines through p along d and through q along e; the origin when they are
// parallel.
MPoint crossLines(const MPoint& p, const MVector& d, const MPoint& q, const MVector& e)
{
    MPoint crossing(0, 0);
    doIntersect(MSimpleLineSegment(p, p + d, CString()), MSimpleLineSegment(q, q + e, CString()), crossing);
    return crossing;
}

} // namespace

MPoint MTriangle::getCentroid() const
{
    if (!isValid())
        return MPoint(0, 0);
    const MPoint a = getPoint1();
    const MPoint b = getPoint2();
    const MPoint c = getPoint3();
    // The mean of the vertices: (0, 0), (0, 100), (100, 0) give about (33.3, 33.3).
    return MPoint((a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3);
}

MPoint MTriangle::getCircumcenter() const
{
    if (!isValid())
        return MPoint(0, 0);
    // Two perpendicular bisectors are enough, since the third passes through the same point. For
    // (0, 0), (0, 100), (100, 0) they start at (0, 50) and (50, 50) and cross at (50, 50).
    return crossLines(getSide1()->getMidpoint(), getSide1()->asUnitVector().rotate(90),
                      getSide2()->getMidpoint(), getSide2()->asUnitVector().rotate(90));
}

MPoint MTriangle::getIncenter() const
{
    if (!isValid())
        return MPoint(0, 0);
    return crossLines(getPoint1(), getAngle1Bisector(), getPoint2(), getAngle2Bisector());
}

MPoint MTriangle::getOrthocenter() const
{
    if (!isValid())
        return MPoint(0, 0);
    // Each line leaves a vertex at right angles to the side facing it: side 2 for vertex 1, side 3
    // for vertex 2. A right angle at the origin makes the origin a true answer, so a caller who
    // must tell it from an incomplete triangle has to ask isValid.
    return crossLines(getPoint1(), getSide2()->asUnitVector().rotate(90), getPoint2(),
                      getSide3()->asUnitVector().rotate(90));
}

double MTriangle::getRadiusOfCircumscribedCircle() const
{
    // The circumcentre is equally far from the three vertices, so one distance is enough; sides 3,
    // 4, 5 give 2.5.
    return isValid() ? dist(getCircumcenter(), getPoint1()) : 0;
}

double MTriangle::getRadiusOfInscribedCircle() const
{
    // The incentre is equally far from the three sides, so side 1 serves for all; sides 3, 4, 5
    // give 1.
    return isValid() ? getSide1()->getDistanceFromLineTo(getIncenter()) : 0;
}

MPoint MTriangle::getIntersectionOfBisectorAndFarSide(int k) const
{
    const MLineSegment* far = getSide(getSideOppositeAngle(k));
    if (!isValid() || k < 1 || k > 3 || !far)
        return MPoint(0, 0);
    const MPoint vertex = getPoint(k);
    // No segment from a vertex to the facing side is longer than the longest side, so a unit
    // bisector stretched to that length still reaches the far side.
    const MSimpleLineSegment ray(vertex, vertex + getAngleBisector(k) * getMaxSideLength(), CString());
    return getIntersection(ray, *far->getBasicShape());
}

double MTriangle::getFootOfAltitudeAsPercent(int k) const
{
    const MLineSegment* side = getSide(getSideOppositeAngle(k));
    if (!side || k < 1 || k > 3)
        return 0;
    const MPoint vertex = getPoint(k);
    const double length = side->getLength();
    if (length <= 0)
        return 0;
    // With the vertices in clockwise order the vertex lies to the right of the directed side, so a
    // left turn of 90 degrees leads from it back to the line. The foot depends on that order.
    const MPoint foot = vertex + side->asUnitVector().rotate(90) * side->getDistanceFromLineTo(vertex);
    const double e = dist(foot, side->getPoint1());
    const double f = dist(foot, side->getPoint2());
    // Distances have no sign, so it is recovered from both ends. On a side of length 10, a foot 2
    // before the start has e = 2 and f = 12 and gives -0.2; one 3 along has f = 7 and gives 0.3;
    // one 4 past the end has e = 14 and f = 4 and gives 1.4.
    return f > e && f >= length ? -e / length : e / length;
}

MLineSegment* MTriangle::addAltitudeFromPoint(int k, int bracket)
{
    if (!isValid() || k < 1 || k > 3)
        return nullptr;
    // For each vertex: the angles tested for a right angle, in order, and the side that then is the altitude.
    struct Candidate
    {
        int rightAt;
        int side;
    };
    // Row k - 1 serves vertex k. For vertex 1, a right angle at 3 makes side 3 the altitude and
    // one at 2 makes side 1. A right angle at k itself is not listed, because that altitude falls
    // inside the facing side and has to be drawn.
    static const Candidate candidates[3][2] = {{{3, 3}, {2, 1}}, {{1, 1}, {3, 2}}, {{2, 2}, {1, 3}}};
    for (const Candidate& candidate : candidates[k - 1]) {
        if (areEqual(getAngleMeasure(candidate.rightAt), 90, 4)) {
            if (bracket)
                addRightAngleBracketToAngle(candidate.rightAt, 1, 255);
            return getSide(candidate.side);
        }
    }
    CString name;
    // The cast matters: a variadic Format needs a plain character pointer, not a string object. A
    // triangle named T gives "T Point 2 Altitude" for k = 2.
    name.Format("%s Point %i Altitude", static_cast<const char*>(getName()), k);
    return getSide(getSideOppositeAngle(k))->addPerpSegmentToPoint(getPoint(k), bracket, name, 1);
}

MLineSegment* MTriangle::addMedianFromPoint(int k)
{
    if (!isValid() || k < 1 || k > 3)
        return nullptr;
    CString name;
    name.Format("%s Point %i Median", static_cast<const char*>(getName()), k);
    auto* median = new MLineSegment(getPoint(k), getSide(getSideOppositeAngle(k))->getMidpoint(), name);
    // addElement hands the segment to this figure, so the returned pointer is for styling or
    // labelling and must not be deleted by the caller.
    addElement(median);
    return median;
}

MLineSegment* MTriangle::addAngleBisector(int k)
{
    if (!isValid() || k < 1 || k > 3)
        return nullptr;
    // Side k starts at vertex k, so its first point is the corner being bisected.
    auto* bisector =
        new MLineSegment(getSide(k)->getPoint1(), getIntersectionOfBisectorAndFarSide(k), CString());
    addElement(bisector);
    return bisector;
}

MLineSegment* MTriangle::constructMedianFromPoint(int k, int showConstruction)
{
    if (!isValid() || k < 1 || k > 3)
        return nullptr;
    // The bisector's construction marks the midpoint at which the median then ends.
    if (showConstruction)
        getSide(getSideOppositeAngle(k))->constructPerpendicularBisector(1);
    return addMedianFromPoint(k);
}

MLineSegment* MTriangle::constructAltitudeFromPoint(int k, int reachArcs)
{
    if (!isValid() || k < 1 || k > 3)
        return nullptr;
    // Unlike addAltitudeFromPoint, this makes no exception for a side that already is the
    // altitude.
    return getSide(getSideOppositeAngle(k))->constructPerpLineThroughPoint(getPoint(k), reachArcs);
}

MLineSegment* MTriangle::constructAngleBisector(int k, int showArcs)
{
    MPoint prev;
    MPoint vertex;
    MPoint next;
    if (!isValid() || !getAngle(k, prev, vertex, next))
        return nullptr;
    const double half = degreesToRadians(getAngleMeasure(k) / 2);
    // Arcs of radius reach, struck from the points that far along both arms, meet 2 * reach *
    // cos(half) from the vertex. Solving for 1.2 times the bisector's length puts the meeting
    // point a fifth beyond the far side: with half = 30 degrees and a length of 100, reach is
    // about 69.3 and the arcs meet at 120.
    const double reach = 1.2 * dist(vertex, getIntersectionOfBisectorAndFarSide(k)) / (2 * std::cos(half));
    return MShape::constructAngleBisector(prev, vertex, next, reach, showArcs, getName());
}

namespace {

// The vertex of the triangle that is neither end of the side; the origin when there is none.
MPoint farVertex(const MTriangle& triangle, const MLineSegment& side)
{
    for (int k = 1; k <= 3; ++k) {
        const MPoint p = triangle.getPoint(k);
        if (p != side.getPoint1() && p != side.getPoint2())
            return p;
    }
    return MPoint(0, 0);
}

} // namespace

MShape* conjoin(MTriangle* first, int sideOfFirst, MTriangle* second, int sideOfSecond)
{
    // Every refusal comes before the first change, so on null both triangles are as they were and
    // still the caller's. One triangle passed twice is refused, as the pair would own it twice.
    if (!first || !second || first == second || sideOfFirst < 1 || sideOfFirst > 3 || sideOfSecond < 1 ||
        sideOfSecond > 3 || !first->getSide(sideOfFirst) || !second->getSide(sideOfSecond))
        return nullptr;
    const MLineSegment& s = *first->getSide(sideOfFirst);
    // References rather than copies: the steps below read the ends of t again after second has
    // been scaled, moved and turned.
    const MLineSegment& t = *second->getSide(sideOfSecond);
    if (t.getLength() > 0)
        second->scale(s.getLength() / t.getLength());
    const MVector move(t.getPoint2(), s.getPoint1());
    second->translate(move.x, move.y);
    // Turns second about the shared corner until t runs opposite to s, which lays its other end on
    // the other end of s. With s at 30 and t at 80 degrees the turn is 130, leaving t at 210.
    second->rotate(s.getPoint1(), s.asUnitVector().getAngle() - t.asUnitVector().getAngle() + 180);
    // If both far vertices are on one side of the shared line, the triangles overlap. A half turn
    // about the side's midpoint swaps its ends and carries second across.
    if (s.isOnLeftSide(farVertex(*first, s)) == s.isOnLeftSide(farVertex(*second, t)))
        second->rotate(t.getMidpoint(), 180);
    // Both are handed over only once the figure is complete.
    auto pair = std::make_unique<MShape>(CString());
    pair->addElement(first);
    pair->addElement(second);
    return pair.release();
}

MShape* conjoinAtAngle(MTriangle* first, int vertexOfFirst, MTriangle* second, int vertexOfSecond, int)
{
    if (!first || !second || first == second || vertexOfFirst < 1 || vertexOfFirst > 3 ||
        vertexOfSecond < 1 || vertexOfSecond > 3)
        return nullptr;
    const MPoint shared = first->getPoint(vertexOfFirst);
    const MVector move(second->getPoint(vertexOfSecond), shared);
    second->translate(move.x, move.y);
    // Points second's bisector directly away from first's, as vertical angles need: bisectors at
    // 40 and 100 degrees give a turn of 120, leaving the second at 220. Sizes are left alone, and
    // the unnamed last argument has no effect.
    second->rotate(shared, first->getAngleBisector(vertexOfFirst).getAngle() + 180 -
                               second->getAngleBisector(vertexOfSecond).getAngle());
    auto pair = std::make_unique<MShape>(CString());
    pair->addElement(first);
    pair->addElement(second);
    return pair.release();
}
