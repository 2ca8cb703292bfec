/*
 * Builds trapezoids with horizontal bases from several sets of measurements, then measures,
 * decorates or randomly generates them. The constructors turn their input into four vertices,
 * either through build, which places the left leg by angle and length, or from both base angles
 * through topOffset and bottomEnd. Input that a checking constructor rejects adds no vertices,
 * which is why several methods test the vertex count before they ask for sides. The random
 * creators draw measurements for a limited number of rounds and return the first trapezoid that
 * passes their tests, or log a warning and return null.
 */
#include "ridoreva/elements/MTrapezoid.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnLog.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MQuadrilateral.h"
#include "ridoreva/elements/MVector.h"

#include <algorithm>
#include <cmath>
#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MTrapezoid, MPolygon, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

// The x of vertex 2 for a bottom angle and height: left of vertex 1 when the angle is obtuse.
double topOffset(double angle1, double height)
{
    // A right angle gives exactly 0, without the rounding residue of a tangent near its pole.
    if (areEqual(angle1, 90, 4))
        return 0;
    // This equals height / tan(angle1), rewritten for obtuse angles: 135 degrees and height 10
    // give -10, while 45 degrees gives +10 below.
    if (angle1 > 90)
        return -height * std::tan(degreesToRadians(angle1 - 90));
    return height / std::tan(degreesToRadians(angle1));
}

// The x of vertex 4 from the end of the top.
double bottomEnd(double topEnd, double angle4, double height)
{
    // An acute angle 4 puts the bottom's end beyond the top's, an obtuse one pulls it back: with
    // topEnd 20 and height 10, 45 degrees gives 30 and 135 degrees gives 10.
    if (angle4 < 90)
        return topEnd + height / std::tan(degreesToRadians(angle4));
    if (angle4 > 90)
        return topEnd - height * std::tan(degreesToRadians(angle4 - 90));
    return topEnd;
}

// A bottom angle of the random creators: 30 to 90, rounded to a multiple of 5 with a 65 percent chance.
int drawBottomAngle(int low)
{
    // Rounding can take the result below low, as 32 becomes 30, so callers with limits have to
    // check the finished figure.
    const int angle = getRandom(low, 90);
    return meetsChance(65) ? roundToNearestMultipleInt(angle, 5) : angle;
}

} // namespace

MTrapezoid::MTrapezoid(const CString& name)
    : MPolygon(name)
{
}

MTrapezoid::MTrapezoid(double bottom, double angle1, double leg, double top, const CString& name)
    : MPolygon(name)
{
    build(bottom, angle1, leg, top);
}

MTrapezoid::MTrapezoid(double bottom, double height, double leg, double top, int, const CString& name)
    : MPolygon(name)
{
    // No angle has a sine above 1: a height above the leg makes no trapezoid.
    if (!(std::fabs(height) <= std::fabs(leg)) || leg == 0)
        return;
    // The arcsine of a positive ratio is at most 90 degrees, so for positive lengths this form
    // gives the acute or right angle, not its obtuse twin: height 3 and leg 5 give about 36.87.
    build(bottom, radiansToDegrees(std::asin(height / leg)), leg, top);
}

MTrapezoid::MTrapezoid(double top, double angle1, double angle4, double height, double, const CString& name)
    : MPolygon(name)
{
    // The checks come before any vertex is added, so bad input leaves the polygon empty and not
    // half built.
    if (!isProperQuadrilateralAngle(angle1) || !isProperQuadrilateralAngle(angle4) || !std::isfinite(top) ||
        !std::isfinite(height))
        return;
    // The vertices are found from left to right along the top, then down to the bottom: top 10,
    // both angles 45 and height 5 give x2 = 5, the top's end at 15 and x4 = 20.
    const double x2 = topOffset(angle1, height);
    const double x4 = bottomEnd(x2 + top, angle4, height);
    for (const MPoint& p : {MPoint(0, 0), MPoint(x2, height), MPoint(x2 + top, height), MPoint(x4, 0)})
        addPoint(p);
}

MTrapezoid::MTrapezoid(double leg1, double top, double leg2, double bottom, int, int, const CString& name)
    : MPolygon(name)
{
    // Sliding the right leg along until it meets the left one leaves a triangle with sides leg1,
    // leg2 and the difference of the bases; the law of cosines gives its angle at the bottom left.
    // Legs of 5 with bases 10 and 4 give d = 6 and a ratio of 36 / 60 = 0.6, about 53.13 degrees.
    const double d = std::fabs(bottom - top);
    const double ratio = (leg1 * leg1 + d * d - leg2 * leg2) / (2 * leg1 * d);
    // Written as a negated comparison so that NaN is rejected too: equal bases make d zero, and
    // the division then yields NaN or an infinity.
    if (!(std::fabs(ratio) <= 1))
        return;
    const double theta = radiansToDegrees(std::acos(ratio));
    // With the longer base on top the triangle lies upside down, so the bottom angle is the
    // supplement: bases swapped to bottom 4 and top 10 turn 53.13 into 126.87.
    build(bottom, bottom >= top ? theta : 180 - theta, leg1, top);
}

void MTrapezoid::build(double bottom, double angle1, double leg, double top)
{
    // The right leg is not an input; it is whatever joins the end of the top to (bottom, 0).
    // Bottom 10, angle 90, leg 4 and top 6 give a right leg from (6, 4) to (10, 0).
    const MPoint v2 = MPoint(0, 0) + MVector(angle1) * leg;
    for (const MPoint& p : {MPoint(0, 0), v2, v2 + MVector(top, 0), MPoint(bottom, 0)})
        addPoint(p);
}

void MTrapezoid::markAsAppropriate(unsigned int colour)
{
    for (int i : {2, 4}) {
        if (MLineSegment* side = getSide(i))
            side->addParallelMarks(1, 0.5, 1, MVector(0, 0), colour);
    }
}

MLineSegment* MTrapezoid::addAltitudeFromSide2ToSide4(double t, int bracket, double size)
{
    if (getVertexCount() < 4)
        return nullptr;
    // At a right angle the leg is the altitude.
    if (areEqual(t, 0, 4) && areEqual(getAngleMeasure(1), 90, 4)) {
        // The bracket argument plays no part in the two right-angle cases, and the segment
        // returned is the trapezoid's own side, not a new one.
        addAngleBracketAtVertex(*this, 1, size, 255);
        return getSide(1);
    }
    // Angles 3 and 4 add up to 180 degrees between parallel bases, so a right angle at vertex 3
    // means one at vertex 4, where the bracket goes.
    if (areEqual(t, 1, 4) && areEqual(getAngleMeasure(3), 90, 4)) {
        addAngleBracketAtVertex(*this, 4, size, 255);
        return getSide(3);
    }
    return getSide(4)->addPerpSegmentToPoint(getSide(2)->getPointAt(t), bracket, getName() + " Altitude 2-4",
                                             size);
}

double MTrapezoid::getAltitudeLength() const
{
    if (getVertexCount() < 4)
        return 0;
    // Folding an obtuse angle leaves the sine unchanged: a leg of 10 at 150 degrees is treated as
    // 30 degrees and gives a height of 5.
    double angle = getAngleMeasure(1);
    if (angle > 90)
        angle = 180 - angle;
    return getSide(1)->getLength() * std::sin(degreesToRadians(angle));
}

bool MTrapezoid::looksLikeOtherQuadrilateral(double percent) const
{
    // The allowance is a share of 90 degrees: 10 percent accepts angles strictly between 81 and
    // 99. With 0 percent even exact right angles fail, as the comparison is strict.
    const double slack = percent * 90 / 100;
    return slack > std::fabs(getAngleMeasure(1) - 90) && slack > std::fabs(getAngleMeasure(4) - 90);
}

bool MTrapezoid::looksLikeIsoscelesTrapezoid(double percent) const
{
    if (getVertexCount() < 4)
        return false;
    const double a = getSide(1)->getLength();
    const double b = getSide(3)->getLength();
    const double longer = std::max(a, b);
    // Strict as well: at 10 percent, legs of 10 and 9.5 pass but 10 and 9 do not, and at 0 percent
    // equal legs fail.
    return percent * longer / 100 > longer - std::min(a, b);
}

MLineSegment* MTrapezoid::addMidsegment()
{
    if (getVertexCount() < 4)
        return nullptr;
    auto* midsegment = new MLineSegment(getSide(1)->getMidpoint(), getSide(3)->getMidpoint(), CString());
    addElement(midsegment);
    return midsegment;
}

void MTrapezoid::addDiagonals()
{
    if (getVertexCount() < 4)
        return;
    addElement(new MLineSegment(getPoint(1), getPoint(3), CString()));
    addElement(new MLineSegment(getPoint(2), getPoint(4), CString()));
}

void MTrapezoid::Serialize(CArchive& ar)
{
    serializeLeadingVersion(ar);
    MPolygon::Serialize(ar);
}

double getIsoscelesTrapezoidAngle(double bottom, double height, double top)
{
    // Equal bases are answered first, since the next formula would divide by their difference.
    if (areEqual(bottom, top, 4))
        return 90;
    // Half the difference of the bases is the leg's horizontal run: bottom 10, top 4 and height 3
    // give atan(3 / 3) = 45. With the bases swapped, the last line gives 45 + 90 = 135.
    if (bottom > top)
        return radiansToDegrees(std::atan(height / ((bottom - top) * 0.5)));
    return radiansToDegrees(std::atan((top - bottom) / (2 * height))) + 90;
}

bool canFormTrapezoid(double top, double angle1, double angle4, double height)
{
    if (!isProperQuadrilateralAngle(angle1) || !isProperQuadrilateralAngle(angle4))
        return false;
    if (angle4 <= 90)
        return true;
    // An obtuse angle 4 leans the right leg inward, and too great a height carries it past vertex
    // 1: with top 10, angle 1 of 90 and angle 4 of 135, height 5 ends at x = 5, but height 12 ends
    // at -2.
    return bottomEnd(topOffset(angle1, height) + top, angle4, height) > 0;
}

MTrapezoid* createRandomTrapezoidByAngles(int minAngle, int maxAngle, int minSide, int maxSide)
{
    int angles[4] = {};
    int sides[4] = {};
    for (int round = 0; round < quadrilateralDrawRounds; ++round) {
        if (!setPotentialQuadrilateralMeasures(angles, sides, minAngle, maxAngle, minSide, maxSide))
            break;
        int angle1 = 90;
        int angle4 = 90;
        // Two right angles would make a rectangle, so both are drawn again. The draws can run out
        // with both still at 90, hence the repeated test after the loop.
        for (int draw = 0; draw < quadrilateralDrawRounds && angle1 == 90 && angle4 == 90; ++draw) {
            angle1 = drawBottomAngle(30);
            angle4 = drawBottomAngle(30);
        }
        if ((angle1 == 90 && angle4 == 90) || !canFormTrapezoid(sides[1], angle1, angle4, sides[0]))
            continue;
        auto trapezoid = std::make_unique<MTrapezoid>(sides[1], angle1, angle4, sides[0], 0.0, "");
        // Only the top, height and bottom angles were chosen; the other sides and angles follow
        // from them, so the limits are checked on the built figure. A rejected candidate is freed
        // by the unique_ptr.
        if (trapezoid->measuresAreWithinLimits(minAngle, maxAngle, minSide, maxSide))
            return trapezoid.release();
    }
    vnLog(MLogWarning, "No trapezoid with angles %d to %d and sides %d to %d", minAngle, maxAngle, minSide,
          maxSide);
    return nullptr;
}

MTrapezoid* createRandomIsoscelesTrapezoidByAngles(int minAngle, int maxAngle, int minSide, int maxSide)
{
    int angles[4] = {};
    int sides[4] = {};
    for (int round = 0; round < quadrilateralDrawRounds; ++round) {
        if (!setPotentialQuadrilateralMeasures(angles, sides, minAngle, maxAngle, minSide, maxSide))
            break;
        int angle = 90;
        // Capping the low end at 80 keeps angles other than 90 within reach: a minAngle of 90
        // would otherwise allow no other draw.
        for (int draw = 0; draw < quadrilateralDrawRounds && angle == 90; ++draw)
            angle = drawBottomAngle(std::min(minAngle, 80));
        // The height is between a tenth and the whole of sides[0], rounded: 12 with a draw of 3
        // gives 3.6, so 4.
        const double height = roundToInt(sides[0] * getRandom(1, 10) / 10.0);
        if (angle == 90 || !canFormTrapezoid(sides[1], angle, angle, height))
            continue;
        auto trapezoid = std::make_unique<MTrapezoid>(sides[1], angle, angle, height, 0.0, "");
        if (trapezoid->measuresAreWithinLimits(minAngle, maxAngle, minSide, maxSide))
            return trapezoid.release();
    }
    vnLog(MLogWarning, "No isosceles trapezoid with angles %d to %d and sides %d to %d", minAngle, maxAngle,
          minSide, maxSide);
    return nullptr;
}

MTrapezoid* createRandomTrapezoidBySides(int min, int max, int step, const CString& name)
{
    // Also keeps a zero or negative step out of the divisions below.
    if (step < 2)
        step = 1;
    // Lengths are drawn as counts of steps: 10 to 23 in steps of 5 gives counts 2 to 4, so 10, 15
    // or 20.
    const int lo = min / step;
    const int hi = max / step;
    for (int round = 0; round < quadrilateralDrawRounds; ++round) {
        const double first = step * double(getRandom(lo, hi, 1));
        const double second = step * double(getRandom(lo, hi, 1));
        const double leg = step * double(getRandom(lo, hi, 1));
        // The longer base goes to the bottom, so the difference is never negative and the
        // arccosine stays within 0 to 90 degrees.
        const double bottom = std::max(first, second);
        const double top = std::min(first, second);
        // No bottom angle has a cosine above 1: such lengths make no trapezoid.
        if (!(bottom - top <= leg))
            continue;
        // The smallest whole angle not below the one whose cosine is (bottom - top) / leg: a smaller angle
        // would push the right leg outward, past 90 degrees at vertex 4.
        const int lowest = int(std::ceil(radiansToDegrees(std::acos((bottom - top) / leg)) - 1e-9));
        // Bottom 10, top 5 and leg 10 give a lowest angle of 60, at which vertex 3 stands right
        // above vertex 4. The tiny subtraction before rounding up keeps a computed
        // 60.00000000000001 from becoming 61. Equal bases leave 90 as the only choice.
        return new MTrapezoid(bottom, getRandom(lowest, 90), leg, top, name);
    }
    vnLog(MLogWarning, "No trapezoid with sides from %d to %d in steps of %d", min, max, step);
    return nullptr;
}
