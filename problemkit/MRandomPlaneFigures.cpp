/*
 * Builds random plane figures by drawing side lengths in multiples of a step, placing vertices and
 * testing the outcome, with a bounded number of tries. The polygon makers are layered: the concave
 * one bends a convex one, the convex one filters the general one, and the general one and the
 * quadrilateral close their outline where two circles meet. Makers that can run out of tries
 * return nullptr, so callers must check, and a figure that passes is released to the caller.
 * Polygon vertices are numbered from 1.
 */
#include "problemkit/MRandomPlaneFigures.h"

#include "core/VnRandom.h"
#include "ridoreva/elements/MAngle.h"
#include "ridoreva/elements/MCircle.h"
#include "ridoreva/elements/MPolygon.h"
#include "ridoreva/elements/MRectangle.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSquare.h"
#include "ridoreva/elements/MTriangle.h"
#include "ridoreva/elements/MVector.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

namespace {

// The size draw shared by every maker here.
struct PlaneSizeDraw
{
    // Turns the limits into counts of steps by integer division, so for positive limits both round
    // down to a multiple of the step: 10..22 with step 5 gives lo = 2, hi = 4 and the sizes 10, 15
    // and 20. The member step must stay declared before lo and hi, whose initialisers read it.
    PlaneSizeDraw(int minimum, int maximum, int step)
        : step(step < 2 ? 1 : step)
        , lo(minimum / this->step)
        , hi(maximum / this->step)
    {
    }
    // When the range holds a single size, that size comes back without a draw.
    double draw() const { return double(step) * (lo < hi ? getRandom(lo, hi, 1) : lo); }
    bool varies() const { return lo < hi; }

    int step;
    int lo;
    int hi;
};

// A draw of rand() % n, as the figure rules state it.
int planeRandMod(int n)
{
    return n > 0 ? vnRand() % n : 0;
}

} // namespace

MShape* createAngle(double measure, double length, CString name)
{
    auto* shape = new MShape(name);
    const MPoint origin(0, 0);
    shape->addElement(MSimpleLineSegment(origin, MVector(length, 0), name + " Angle Start Ray"));
    shape->addElement(
        MSimpleLineSegment(origin, MVector(length, 0).rotate(measure), name + " Angle End Ray"));
    CString description;
    description.Format("An angle of about %g degrees, drawn as two rays from a common vertex.", measure);
    shape->setDescription(description);
    return shape;
}

// Draws three sides until they can form a triangle, then keeps the figure only if its angles pass
// the margin test; otherwise it starts again with new sides. Rejected triangles are freed by the
// unique_ptr.
MTriangle* createRandomTriangle(int minimum, int maximum, int step, CString name, double margin)
{
    const PlaneSizeDraw sizes(minimum, maximum, step);
    for (int tries = 0; tries < maxPlaneFigureTries; ++tries) {
        double s1 = sizes.draw();
        double s2 = sizes.draw();
        double s3 = sizes.draw();
        // Sides such as 3, 4, 7 are drawn again, since 7 >= 3 + 4 would give a flat figure. With a
        // single possible size a redraw would change nothing, so the loop is skipped.
        for (int redraw = 0; sizes.varies() && redraw < maxPlaneFigureTries &&
                             (s2 >= s1 + s3 || s3 >= s1 + s2 || s1 >= s2 + s3);
             ++redraw) {
            s1 = sizes.draw();
            s2 = sizes.draw();
            s3 = sizes.draw();
        }
        std::unique_ptr<MTriangle> triangle(new MTriangle(s3, s1, s2, 1, name));
        if (!triangle->hasExtremeAngles(margin, margin))
            return triangle.release();
    }
    return nullptr;
}

MRectangle* createRandomRectangle(int minimum, int maximum, int step, CString name)
{
    const PlaneSizeDraw sizes(minimum, maximum, step);
    // Two separate statements fix the order of the draws; as constructor arguments their order
    // would be unspecified.
    const double height = sizes.draw();
    const double width = sizes.draw();
    return new MRectangle(height, width, name);
}

MSquare* createRandomSquare(int minimum, int maximum, int step, CString name)
{
    return new MSquare(PlaneSizeDraw(minimum, maximum, step).draw(), name);
}

MPolygon* createRandQuadrilateral(double a, double b, double c, double d, CString name)
{
    const double sum = a + b + c + d;
    // A side longer than the other three together can never be closed, whatever the angles, so no
    // turn is tried.
    for (double side : {a, b, c, d}) {
        if (side > sum - side)
            return nullptr;
    }
    std::unique_ptr<MPolygon> polygon(new MPolygon(name));
    for (int tries = 0; tries < 100; ++tries) {
        polygon->removeAll();
        polygon->addPoint(MPoint(0, 0));
        polygon->addPoint(MPoint(0, a));
        // The turn is -170..-10 degrees from the direction of the first side, that is clockwise,
        // so the third vertex lies to the right of that side. Leaving out the last ten degrees at
        // either end avoids a nearly straight or folded corner.
        const double turn = planeRandMod(161) - 170;
        const MVector direction = MVector(0, 1).rotate(turn);
        const MPoint third(direction.x * b, a + direction.y * b);
        polygon->addPoint(third);
        MPoint p1;
        MPoint p2;
        // The fourth vertex must be c from the third and d from the origin. For sides 3, 4, 3, 4
        // and a turn of -90 the third is (4, 3) and the candidates are (4, 0), which gives a
        // rectangle, and (1.12, 3.84), which makes sides cross and is rejected below.
        const int found = doIntersect(third.x, third.y, c, 0, 0, d, p1, p2);
        if (found == 0)
            continue;
        MPoint fourth = p1;
        if (found == 2) {
            // A candidate up and to the left lies across the first side from the third vertex, so
            // the other one is preferred; if neither does, chance decides.
            const auto upperLeft = [](const MPoint& p) { return p.x < 0 && p.y > 0; };
            if (upperLeft(p1))
                fourth = p2;
            else if (upperLeft(p2))
                fourth = p1;
            else
                fourth = planeRandMod(100) >= 50 ? p2 : p1;
        }
        polygon->addPoint(fourth);
        if (!polygon->sidesCross() && !polygon->hasExtremeAngles(15, 15))
            return polygon.release();
    }
    return nullptr;
}

MPolygon* createRandQuadrilateral(int minimum, int maximum, int step, CString name)
{
    const PlaneSizeDraw sizes(minimum, maximum, step);
    for (int tries = 0; tries < maxPlaneFigureTries; ++tries) {
        const double a = sizes.draw();
        const double b = sizes.draw();
        const double c = sizes.draw();
        const double d = sizes.draw();
        // A nullptr here means that these four lengths failed, so the next try draws new ones.
        if (MPolygon* polygon = createRandQuadrilateral(a, b, c, d, name))
            return polygon;
    }
    return nullptr;
}

MPolygon* createRandomPolygon(int n, int minimum, int maximum, int step, CString name)
{
    // With fewer than three vertices the closing circles share their centre and never meet.
    if (n < 3)
        return nullptr;
    const PlaneSizeDraw sizes(minimum, maximum, step);
    // The turn at each vertex is between 0.6 and 1.4 times that of a regular polygon. For n = 5
    // the regular turn is 72 degrees and the range is 43..100.
    const int tLo = int(0.6 * 360 / n);
    const int tHi = int(1.4 * 360 / n);
    std::unique_ptr<MPolygon> polygon(new MPolygon(name));
    for (int tries = 0; tries < maxPlaneFigureTries; ++tries) {
        polygon->removeAll();
        MPoint cursor(0, 0);
        polygon->addPoint(cursor);
        MVector direction(-1, 0);
        // Places vertices 2 to n - 1 one after another; the last is left for the circles, because
        // it must fit two lengths at once.
        for (int vertex = 2; vertex <= n - 1; ++vertex) {
            MVector turned = direction;
            MPoint placed;
            for (int placement = 0; placement < 11; ++placement) {
                const double length = sizes.draw();
                const int turn = tHi <= tLo ? tLo : tLo + planeRandMod(tHi - tLo + 1);
                // Turns from the previous side and not from the last attempt, so repeated
                // placements don't add up their turns.
                turned = direction.rotate(-turn);
                placed = MPoint(cursor.x + turned.x * length, cursor.y + turned.y * length);
                // The first attempt appends the vertex and later ones move it, so the polygon
                // gains one point per vertex. If all eleven attempts cross, the last stays and the
                // final test can still reject the outline.
                if (placement == 0)
                    polygon->addPoint(placed);
                else
                    polygon->setPoint(vertex, placed);
                if (!polygon->sidesCross())
                    break;
            }
            const MVector side(cursor, placed);
            const double size = std::hypot(side.x, side.y);
            // Scaled to length 1, because the next vertex multiplies this direction by its own
            // length. A side of length zero has no direction of its own, so the turned one is
            // kept.
            direction = size > 0 ? MVector(side.x / size, side.y / size) : turned;
            cursor = placed;
        }
        const double l1 = sizes.draw();
        const double l2 = sizes.draw();
        MPoint p1;
        MPoint p2;
        const int found = doIntersect(cursor.x, cursor.y, l1, 0, 0, l2, p1, p2);
        if (found == 0)
            continue;
        // The first meeting point is tried, and the second replaces it only if the first makes
        // sides cross.
        polygon->addPoint(p1);
        if (polygon->sidesCross() && found == 2)
            polygon->setPoint(n, p2);
        if (polygon->getVertexCount() == n && !polygon->sidesCross() && !polygon->hasExtremeAngles(15, 15))
            return polygon.release();
    }
    return nullptr;
}

MPolygon* createRandomPolygonConvex(int n, int minimum, int maximum, int step, CString name)
{
    for (int tries = 0; tries < maxPlaneFigureTries; ++tries) {
        std::unique_ptr<MPolygon> polygon(createRandomPolygon(n, minimum, maximum, step, name));
        // The general maker has already used up its own tries by then, so the search stops instead
        // of repeating them.
        if (!polygon)
            return nullptr;
        if (!polygon->isConcave())
            return polygon.release();
    }
    return nullptr;
}

MPolygon* createRandomPolygonConcave(int n, int minimum, int maximum, int step, CString name)
{
    for (int tries = 0; tries < maxPlaneFigureTries; ++tries) {
        std::unique_ptr<MPolygon> polygon(createRandomPolygonConvex(n, minimum, maximum, step, name));
        if (!polygon)
            return nullptr;
        const int e = planeRandMod(n);
        // An offset of 2..n - 2 keeps the second bent vertex from being the first or a neighbour
        // of it. For n = 5, e = 4 and f = 3 the bends are at vertices 5 and 3.
        const int f = n >= 5 ? planeRandMod(n - 3) + 2 : 2;
        polygon->bendInwardAt(e + 1);
        if (n >= 5 && planeRandMod(100) < 50)
            polygon->bendInwardAt((e + f) % n + 1);
        // The distance test rejects bends that bring a vertex too close to a side. The limit is a
        // whole number: a minimum of 10 gives 2.
        if (!polygon->sidesCross() && polygon->isConcave() &&
            polygon->getMinDistFromPointToSide() >= minimum / 4)
            return polygon.release();
    }
    return nullptr;
}

// Finds where two circles meet and returns the number of points, 0 to 2. On 0 the two outputs are
// left as they were; on 1 both hold the same point.
int doIntersect(double x1, double y1, double r1, double x2, double y2, double r2, MPoint& first,
                MPoint& second)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double dist = std::hypot(dx, dy);
    if (std::fabs(r1 - r2) > dist || dist > r1 + r2)
        return 0;
    // Circles with one centre and equal radii pass the test above but share all their points, so
    // there is no pair to return.
    if (dist == 0 && std::fabs(r1 - r2) < std::max(1e-13, 4 * 2.220446049250313e-16 * std::fabs(r1 + r2)))
        return 0;
    const double pi = 3.141592653589793;
    const double theta = std::atan2(dy, dx) * 180 / pi;
    // The law of cosines gives the angle at the first centre between the line of centres and a
    // meeting point. Radii 3 and 4 at distance 5 give 18 / 30 = 0.6, so with centres (0, 0) and
    // (5, 0) the points are (1.8, 2.4) and (1.8, -2.4). When the circles just touch, rounding can
    // push the quotient past 1, where acos has no result; the clamp prevents that.
    const double cosine = std::clamp((r1 * r1 + dist * dist - r2 * r2) / (2 * r1 * dist), -1.0, 1.0);
    const double alpha = std::acos(cosine) * 180 / pi;
    const MVector toFirst = MVector(theta + alpha) * r1;
    const MVector toSecond = toFirst.rotate(-2 * alpha);
    first = MPoint(x1 + toFirst.x, y1 + toFirst.y);
    second = MPoint(x1 + toSecond.x, y1 + toSecond.y);
    return first == second ? 1 : 2;
}

int doIntersect(const MSimpleCircle& a, const MSimpleCircle& b, MPoint& first, MPoint& second)
{
    return doIntersect(a.m_center.x, a.m_center.y, a.m_radius, b.m_center.x, b.m_center.y, b.m_radius, first,
                       second);
}

int doIntersect(const MCircle& a, const MCircle& b, MPoint& first, MPoint& second)
{
    // Takes the place of a circle without a basic shape, so that no null pointer is dereferenced.
    const MSimpleCircle none;
    const MSimpleCircle* ca = a.getBasicShape() ? a.getBasicShape() : &none;
    const MSimpleCircle* cb = b.getBasicShape() ? b.getBasicShape() : &none;
    return doIntersect(*ca, *cb, first, second);
}

// Sorts the points by direction from the vertex, forms the angle between each pair of neighbours
// and the one that closes the turn, and returns the widest. Fewer than two points, or a null
// array, give a default MAngle.
MAngle getLargestAngle(MPoint vertex, MPoint* points, int count)
{
    if (count < 2 || !points)
        return MAngle();
    std::vector<double> directions(count);
    for (int i = 0; i < count; ++i)
        directions[i] = MVector(vertex, points[i]).getAngle();
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int l, int r) { return directions[l] < directions[r]; });
    std::vector<MAngle> angles;
    double sum = 0;
    for (int k = 0; k + 1 < count; ++k) {
        const int from = order[k];
        const int to = order[k + 1];
        angles.emplace_back(points[from], vertex, points[to],
                            directions[to] - directions[from] >= 180 ? 1 : 0);
        sum += angles.back().getMeasure();
    }
    // The closing angle is what the others leave of the full turn. Directions 10, 50 and 100 give
    // 40 + 50 = 90, which leaves 270, so the flag is 1; directions 0, 90 and 200 leave 160, so it
    // is 0.
    angles.emplace_back(points[order.front()], vertex, points[order.back()], sum < 180 ? 1 : 0);
    size_t best = 0;
    for (size_t i = 1; i < angles.size(); ++i) {
        // On a tie the earlier angle in sorted order is kept.
        if (angles[i].getMeasure() > angles[best].getMeasure())
            best = i;
    }
    return angles[best];
}
