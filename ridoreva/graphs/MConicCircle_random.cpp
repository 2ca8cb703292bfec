// Random circles for the circle topics and the wrong-answer circles made from a right one.

#include "ridoreva/graphs/MConicCircle.h"

#include "core/VnLog.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/engine/MExpressionArithmetic.h"
#include "problemkit/MKitExpressions.h"
#include "problemkit/MQuadratics.h"
#include "problemkit/MSorts.h"
#include "ridoreva/elements/MGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// Every creator redraws until its conditions hold; callers' conditions are met within a few draws, so a
// creator reaching this has been given conditions no circle meets.
constexpr int randomCircleMaxDraws = 2000;
// Bounds the redraws within one outer draw, and the random rounds of createVariationsOnCoordinates
// before it falls back on its fixed list of images.
constexpr int randomCircleMaxInnerDraws = 1000;
constexpr int randomCircleMaxAlterSteps = 100;
// Squares of the window's draws stay far inside the int range.
constexpr int randomCircleLargestWindow = 10000;

// The half-width of the working window. Windows 3 to 5 leave the centre and offset draws no room, so they
// act as 6; huge windows are narrowed.
int randomCircleHalfWidth(int n)
{
    if (n < 3)
        return 19;
    // The smallest result is 5: n = 4 is raised to 6 and gives 5, n = 10 gives 9, n = 50000 gives
    // 9999. The creators subtract up to 3 from it for the centre's range, which must stay
    // positive.
    return std::min(std::max(n, 6), randomCircleLargestWindow) - 1;
}

// A cap of 0 or less accepts the circle unseen. A coefficient without a numeric value counts as 0
// in the comparison, so it cannot fail the cap.
bool randomCircleWithinCap(MConicCircle& circle, int cap)
{
    return cap <= 0 || circle.getLargestAbsoluteValueCoefficient() <= cap;
}

MExpression randomCircleSimplified(const MExpression& e)
{
    return simplifiedIn(e, SIQUOTIENTOFSUMS);
}

// Takes twice the value so that halves can be drawn as whole numbers: 7 gives 7/2, 6 gives 3.
MExpression randomCircleHalf(int twice)
{
    return randomCircleSimplified(MExpression(twice) / MExpression(2));
}

// An expression without a decimal value comes back as 0, which callers cannot tell from a true
// zero.
double randomCircleValue(const MExpression& e)
{
    double v = 0;
    return e.asDecimal(v, 0, 0) ? v : 0;
}

// A centre within q of the origin: a whole number, a half or a positive square root in each coordinate.
MOrderedPair randomCircleCenter(int q, int atOrigin, int whole, int rootCenter)
{
    if (atOrigin)
        return MOrderedPair(MExpression(0), MExpression(0));
    if (whole) {
        // x is drawn in its own statement because C++ leaves the order of argument evaluation
        // open; two draws inside the call could trade places between compilers.
        const int x = getRand(-q, q);
        return MOrderedPair(MExpression(x), MExpression(getRand(-q, q)));
    }
    MExpression coordinates[2];
    for (MExpression& coordinate : coordinates) {
        // Drawn for both coordinates even when rootCenter is off, so one coordinate can be a root
        // while the other is a half.
        const bool plain = meetsChance(80);
        // The radicand stops at q * q, so the root is at most q and the centre keeps the same
        // bound as the halves.
        if (rootCenter && !plain)
            coordinate = randomCircleSimplified(sqrt(MExpression(getRand(2, q * q))));
        else
            coordinate = randomCircleHalf(getRand(-2 * q, 2 * q));
    }
    return MOrderedPair(coordinates[0], coordinates[1]);
}

// The room left between the centre and the window's edge.
int randomCircleRoom(int halfWidth, const MOrderedPair& centre)
{
    // Rounding the distance up keeps the room from being overstated: half-width 9 and centre (5/2,
    // -1) give 9 - 3 = 6, and a radius of 6 reaches x = 8.5 at most.
    const int x = roundUp(std::fabs(randomCircleValue(centre.m_x)));
    const int y = roundUp(std::fabs(randomCircleValue(centre.m_y)));
    return halfWidth - std::max(x, y);
}

// Logs and no more: the creator that calls it still returns its last circle, which may break the
// conditions asked for.
void randomCircleLogCap(const char* what)
{
    vnLog(MLogWarning, "Random circle %s: no circle met the conditions in %d draws", what, randomCircleMaxDraws);
}

MOrderedPair randomCirclePoint(long x, long y)
{
    return MOrderedPair(MExpression(x), MExpression(y));
}

// The image of (x, y) under a sign change of each coordinate and a swap, by the three bits of code.
std::pair<long, long> randomCircleImage(long x, long y, int code)
{
    // The signs change before the swap, so the order matters: code 5 turns (3, 4) into (-3, 4) and
    // then (4, -3). Code 0 returns the point itself.
    if (code & 1)
        x = -x;
    if (code & 2)
        y = -y;
    if (code & 4)
        std::swap(x, y);
    return {x, y};
}

} // namespace

MConicCircle createRandomConicCircle(int n, int centerAtOrigin, int wholeCenter, int wholeRadius,
                                     int maxCoefficient, int rootCenter)
{
    const int halfWidth = randomCircleHalfWidth(n);
    MConicCircle circle;
    for (int draw = 0; draw < randomCircleMaxDraws; ++draw) {
        // The margin of 3 leaves a room of at least 3, so room / 2 below is at least 1 and the
        // radius draw has a range.
        const MOrderedPair centre = randomCircleCenter(halfWidth - 3, centerAtOrigin, wholeCenter, rootCenter);
        const int room = randomCircleRoom(halfWidth, centre);
        MExpression radiusSquared;
        if (wholeRadius) {
            // The sum of two draws covers 1 to room but favours the middle: with room 6 it is 1..3
            // plus 0..3, where 3 and 4 come up in three ways each, 1 and 6 in one.
            const int r = getRand(1, room / 2) + getRand(0, room - room / 2);
            radiusSquared = MExpression(r * r);
        } else {
            // Drawing the square bounds the radius by room as well, but mostly gives roots: 20 is
            // a radius of 2√5.
            radiusSquared = MExpression(getRand(1, room * room));
        }
        circle.createCircle2(centre, radiusSquared);
        if (randomCircleWithinCap(circle, maxCoefficient))
            return circle;
    }
    randomCircleLogCap("by centre and radius");
    return circle;
}

MConicCircle createRandomConicCircle(MOrderedPair& point, int n, int centerAtOrigin, int wholeCenter,
                                     int maxCoefficient, int rootCenter)
{
    const int halfWidth = randomCircleHalfWidth(n);
    MConicCircle circle;
    for (int draw = 0; draw < randomCircleMaxDraws; ++draw) {
        const MOrderedPair centre = randomCircleCenter(halfWidth - 2, centerAtOrigin, wholeCenter, rootCenter);
        const int room = std::max(randomCircleRoom(halfWidth, centre), 1);
        int u = 0;
        int v = 0;
        for (int inner = 0; inner < randomCircleMaxInnerDraws && u == 0 && v == 0; ++inner) {
            u = getRand(-room, room);
            // Limits v so that (u, v) is no farther than room from the centre and the circle
            // through it stays in the window: room 5 and u = 3 give t = 4.
            const int t = roundDown(std::sqrt(double(room * room - u * u)));
            v = getRand(-t, t);
        }
        // Reached when the inner draws gave nothing but (0, 0), which would make a radius of 0.
        // One step to the right fits, since room is at least 1.
        if (u == 0 && v == 0)
            u = 1;
        // Written on each draw, not just on success, so the point handed back belongs to the
        // returned circle even after the cap. Centre (1/2, 2) with offset (3, -4) gives (7/2, -2)
        // and a radius squared of 25.
        point = MOrderedPair(randomCircleSimplified(centre.m_x + MExpression(u)),
                             randomCircleSimplified(centre.m_y + MExpression(v)));
        circle.createCircle2(centre, randomCircleSimplified(distanceSquared(centre, point)));
        if (randomCircleWithinCap(circle, maxCoefficient))
            return circle;
    }
    randomCircleLogCap("through a point");
    return circle;
}

MConicCircle createRandomConicCircle(MOrderedPair& end1, MOrderedPair& end2, int n, int centerAtOrigin,
                                     int wholeCenter, int maxCoefficient)
{
    const int halfWidth = randomCircleHalfWidth(n);
    MConicCircle circle;
    int x1 = 1;
    int y1 = 0;
    int x2 = -1;
    int y2 = 0;
    bool accepted = false;
    for (int draw = 0; draw < randomCircleMaxDraws && !accepted; ++draw) {
        bool drawn = false;
        for (int inner = 0; inner < randomCircleMaxInnerDraws && !drawn; ++inner) {
            x1 = getRand(-halfWidth, halfWidth);
            y1 = getRand(-halfWidth, halfWidth);
            // Opposite points have their midpoint at the origin, so wholeCenter needs no test
            // here; (0, 0) is refused because both ends would coincide.
            if (centerAtOrigin) {
                x2 = -x1;
                y2 = -y1;
                drawn = x1 != 0 || y1 != 0;
            } else {
                x2 = getRand(-halfWidth, halfWidth);
                y2 = getRand(-halfWidth, halfWidth);
                // A midpoint is whole just when the ends agree in parity in both coordinates: 3
                // and -5 give -1, while 3 and 4 give 7/2.
                drawn = (x1 != x2 || y1 != y2) && (!wholeCenter || (paritiesMatch(x1, x2) && paritiesMatch(y1, y2)));
            }
        }
        if (!drawn)
            continue;
        const MExpression h = randomCircleHalf(x1 + x2);
        const MExpression k = randomCircleHalf(y1 + y2);
        // Half the diameter, measured from the centre to the second end: (1, 2) and (4, 6) have
        // centre (5/2, 4), dx = -3/2, dy = -2 and a radius squared of 25/4.
        const MExpression dx = h - MExpression(x2);
        const MExpression dy = k - MExpression(y2);
        circle.createCircle2(MOrderedPair(h, k), dx * dx + dy * dy);
        // Ends inside the window do not keep the circle inside: (-9, 9) and (9, 9) give centre (0,
        // 9) and radius 9, which reaches y = 18.
        accepted = circle.willFitOnGraph(halfWidth + 2) && randomCircleWithinCap(circle, maxCoefficient);
    }
    if (!accepted)
        randomCircleLogCap("by a diameter");
    end1 = randomCirclePoint(x1, y1);
    end2 = randomCirclePoint(x2, y2);
    return circle;
}

MConicCircle createRandomConicCircle(MOrderedPair& p1, MOrderedPair& p2, MOrderedPair& p3, int n,
                                     int centerAtOrigin, int wholeCenter, int pythagorean, int maxCoefficient)
{
    const int halfWidth = randomCircleHalfWidth(n);
    MConicCircle circle;
    for (int draw = 0; draw < randomCircleMaxDraws; ++draw) {
        // Here three offsets of equal length are built around the origin and then moved to the
        // centre, so the centre is known beforehand. Without these conditions the points are drawn
        // freely and the centre follows from them.
        if (centerAtOrigin || wholeCenter || pythagorean) {
            long first[2] = {0, 0};
            long source[2] = {0, 0};
            if (pythagorean) {
                int a = 3;
                int b = 4;
                int c = 5;
                getRandomPythagoreanTriple(a, b, c, halfWidth);
                // The third argument leaves out 0, so these are signs: a factor of 0 would shorten
                // the offset and break the common distance c.
                const int sa = getRand(-1, 1, 1);
                const int sb = getRand(-1, 1, 1);
                long leg[2] = {sa * a, sb * b};
                if (meetsChance(50)) {
                    leg[0] = sb * b;
                    leg[1] = sa * a;
                }
                const int sc = getRand(-1, 1, 1);
                long axis[2] = {sc * c, 0};
                if (meetsChance(50)) {
                    axis[0] = 0;
                    axis[1] = sc * c;
                }
                // Both offsets have length c, as (3, -4) and (0, 5) do for 3, 4, 5. If the leg
                // point is the source, the variations mix both kinds; if the axis point is, its
                // zero makes them use the leg point alone.
                const bool axisFirst = meetsChance(50);
                std::copy(axisFirst ? axis : leg, (axisFirst ? axis : leg) + 2, first);
                std::copy(axisFirst ? leg : axis, (axisFirst ? leg : axis) + 2, source);
            } else {
                first[0] = getRand(-halfWidth, halfWidth);
                // When x is 0, y may not be 0: an offset of (0, 0) has no distinct images to serve
                // as the other two points.
                first[1] = getRand(-halfWidth, halfWidth, first[0] == 0);
            }
            long second[2] = {0, 0};
            long third[2] = {0, 0};
            createVariationsOnCoordinates(first[0], first[1], source[0], source[1], second[0], second[1], third[0],
                                          third[1]);
            MExpression h(0);
            MExpression k(0);
            if (!centerAtOrigin) {
                if (wholeCenter || meetsChance(90)) {
                    h = MExpression(getRand(2 - halfWidth, halfWidth - 2));
                    k = MExpression(getRand(2 - halfWidth, halfWidth - 2));
                } else {
                    // Halves within the same bounds as the whole centre: half-width 9 draws
                    // -14..14, which is -7 to 7.
                    h = randomCircleHalf(getRand(4 - 2 * halfWidth, 2 * halfWidth - 4));
                    k = randomCircleHalf(getRand(4 - 2 * halfWidth, 2 * halfWidth - 4));
                }
            }
            const long* offsets[3] = {first, second, third};
            MOrderedPair* outputs[3] = {&p1, &p2, &p3};
            for (int i = 0; i < 3; ++i) {
                *outputs[i] = MOrderedPair(randomCircleSimplified(h + MExpression(offsets[i][0])),
                                           randomCircleSimplified(k + MExpression(offsets[i][1])));
            }
        } else {
            int values[6] = {};
            for (int inner = 0; inner < randomCircleMaxInnerDraws; ++inner) {
                for (int& value : values)
                    value = getRand(-halfWidth, halfWidth);
                // Coinciding points are redrawn at once. Collinear ones pass here and are turned
                // away by the isValid test below.
                const bool same12 = values[0] == values[2] && values[1] == values[3];
                const bool same13 = values[0] == values[4] && values[1] == values[5];
                const bool same23 = values[2] == values[4] && values[3] == values[5];
                if (!same12 && !same13 && !same23)
                    break;
            }
            p1 = randomCirclePoint(values[0], values[1]);
            p2 = randomCirclePoint(values[2], values[3]);
            p3 = randomCirclePoint(values[4], values[5]);
        }
        circle.createCircle(p1, p2, p3);
        // isValid has to be asked: collinear points leave all coefficients 0, and a largest
        // coefficient of 0 would pass the cap.
        if (circle.isValid() && circle.willFitOnGraph(halfWidth + 2) && randomCircleWithinCap(circle, maxCoefficient))
            return circle;
    }
    randomCircleLogCap("through three points");
    return circle;
}

void createVariationsOnCoordinates(long a, long b, long c, long d, long& x1, long& y1, long& x2, long& y2)
{
    for (int round = 0; round < randomCircleMaxInnerDraws; ++round) {
        const bool p = meetsChance(50);
        std::pair<long, long> first;
        std::pair<long, long> second;
        // Images of (c, d) are mixed in when both its coordinates are nonzero; otherwise (c, d) is
        // ignored in these rounds and both results come from (a, b).
        if (c != 0 && d != 0) {
            const bool negateX = meetsChance(50);
            first = p ? std::make_pair(c, d) : std::make_pair(a, b);
            if (negateX)
                first.first = -first.first;
            if (meetsChance(50))
                first.second = -first.second;
            second = meetsChance(50) ? std::make_pair(c, d) : std::make_pair(a, b);
        } else {
            // With (c, d) unused, p has no point to choose and decides the sign of x instead.
            first = {p ? -a : a, b};
            if (meetsChance(50))
                first.second = -first.second;
            second = {a, b};
        }
        if (meetsChance(50))
            second.first = -second.first;
        if (meetsChance(50))
            second.second = -second.second;
        if (meetsChance(50))
            std::swap(first.first, first.second);
        if (meetsChance(50))
            std::swap(second.first, second.second);
        const std::pair<long, long> start(a, b);
        // The outputs are written just once the three points differ. From (5, 0) and (3, -4),
        // first may become (-4, -3) and second (0, 5), all at distance 5.
        if (first != start && second != start && first != second) {
            x1 = first.first;
            y1 = first.second;
            x2 = second.first;
            y2 = second.second;
            return;
        }
    }
    // A point with too few distinct images: the first two images that qualify, else neighbours.
    std::pair<long, long> found[2];
    int count = 0;
    // Codes 1 to 7 are the images of (a, b) without the point itself; 8 to 15 are those of (c, d),
    // where 8 is (c, d) unchanged. For (3, 4) codes 1 and 2 already give (-3, 4) and (3, -4).
    for (int code = 1; code < 16 && count < 2; ++code) {
        const std::pair<long, long> image =
            code < 8 ? randomCircleImage(a, b, code) : randomCircleImage(c, d, code - 8);
        if (image != std::make_pair(a, b) && (count == 0 || image != found[0]))
            found[count++] = image;
    }
    // Happens when both points are the origin. The neighbours (1, 0) and (0, 1) keep the points
    // distinct but give up the equal distance.
    if (count < 2) {
        found[0] = {a + 1, b};
        found[1] = {a, b + 1};
    }
    x1 = found[0].first;
    y1 = found[0].second;
    x2 = found[1].first;
    y2 = found[1].second;
}

void MConicCircle::randomlyAlter()
{
    // Kinds 1 and 2 change the centre, 4 the radius, and 3 both.
    const int kind = getRand(1, 4);
    alter(kind <= 3, kind >= 3);
}

void MConicCircle::alter(bool centreChanges, bool radiusChanges)
{
    MOrderedPair centre = getCenter();
    MExpression h = centre.m_x;
    MExpression k = centre.m_y;
    // Centre and radius are read before anything changes, since createCircle2 at the end replaces
    // the circle they come from.
    const MExpression r = getRadius();
    const double r0 = randomCircleValue(r);
    if (centreChanges) {
        bool changed = false;
        // 1 negates h, 3 negates k and 2 both. A zero coordinate is passed over, because negating
        // it would be no error.
        const int which = getRand(1, 3);
        if (which <= 2 && h != g_ExpNum_0) {
            h = randomCircleSimplified(-h);
            changed = true;
        }
        if (which >= 2 && k != g_ExpNum_0) {
            k = randomCircleSimplified(-k);
            changed = true;
        }
        // Without a negation the shift becomes compulsory. For centre (0, 0) it is the one change
        // possible, as equal coordinates are not swapped either.
        bool shift = !changed;
        // If nothing was negated, swapping unlike coordinates is an error by itself, (0, 3)
        // becoming (3, 0), so the compulsory shift gives way to a chance.
        if (meetsChance(50) && h != k) {
            std::swap(h, k);
            shift = meetsChance(40);
        } else if (changed) {
            shift = meetsChance(40);
        }
        if (shift) {
            const int dx = getRand(-2, 2);
            // dy may not be 0 when dx is, so the shift moves the centre.
            const int dy = getRand(-2, 2, dx == 0);
            h = randomCircleSimplified(h + MExpression(dx));
            k = randomCircleSimplified(k + MExpression(dy));
        }
    }
    MExpression radius = r;
    if (radiusChanges) {
        // The error of taking r² for r: radius 3 becomes 9, and √5 becomes 5. Radius 1 is left to
        // the stepping below, since its square is the same.
        const int squared = roundToInt(r0 * r0);
        // A rounded square of 0 would make no circle: step the radius instead.
        if (meetsChance(80) && !areEqual(r0, 1, 4) && squared > 0) {
            radius = MExpression(squared);
        } else {
            double x = r0;
            for (int step = 0; step < randomCircleMaxAlterSteps && std::fabs(x - r0) < 1; ++step) {
                if (x > 1.5) {
                    // Takes off at most j - 1, so the radius stays above 0: from 5 it falls to 1,
                    // 2, 3 or 4. Radii up to 1.5 have no room below and grow by 1 or 2.
                    const int j = roundToInt(x);
                    x -= getRand(1, j < 3 ? 1 : j - 1);
                } else {
                    x += getRand(1, 2);
                }
            }
            if (std::fabs(x - r0) < 1)
                x = r0 + 1;
            // The floor of 1 keeps the squared radius positive after rounding.
            radius = MExpression(std::max(roundToInt(x), 1));
        }
    }
    createCircle2(MOrderedPair(h, k), randomCircleSimplified(radius * radius));
}
