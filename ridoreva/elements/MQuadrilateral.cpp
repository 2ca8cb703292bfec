/*
 * Builds a quadrilateral from two sides and three angles, tests how close it comes to a more
 * special shape, and draws random ones within limits. The random path draws whole-number measures,
 * screens them with canFormQuadrilateral, constructs the figure and then measures the result. That
 * last check is needed because the top and right side follow from the construction, not from the
 * draw. Measures that the constructor rejects leave a figure with no vertices instead of raising
 * an error.
 */
#include "ridoreva/elements/MQuadrilateral.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnLog.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MVector.h"

#include <algorithm>
#include <cmath>
#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MQuadrilateral, MPolygon, 1, CRuntimeClass::Ownership::ownsDeclared)

MQuadrilateral::MQuadrilateral(const CString& name)
    : MPolygon(name)
{
}

MQuadrilateral::MQuadrilateral(double bottom, double left, double angle1, double angle2, double angle4,
                               const CString& name)
    : MPolygon(name)
{
    // The angles sum to 360, so the one at vertex 3 is derived: 80, 110 and 70 leave 100. A value
    // that is not a number fails the range tests below.
    const double angle3 = 360 - angle1 - angle2 - angle4;
    if (!isProperQuadrilateralAngle(angle1) || !isProperQuadrilateralAngle(angle2) ||
        !isProperQuadrilateralAngle(angle4) || !isProperQuadrilateralAngle(angle3) ||
        !std::isfinite(bottom) || !std::isfinite(left))
        return;
    const MPoint v1(0, 0);
    const MPoint v2 = MPoint(0, 0) + MVector(angle1) * left;
    const MPoint v4(bottom, 0);
    // Vertex 3: the top leaves vertex 2 at angle1 + angle2 - 180, the right side leaves vertex 4 at
    // 180 - angle4; v2 + s·top = v4 + u·right.
    const MVector top(angle1 + angle2 - 180);
    const MVector right(180 - angle4);
    // The equation is rearranged to s·top - u·right = v4 - v2, hence the minus signs on right.
    // With three right angles, bottom 4 and left 3, it gives s = 4 and vertex 3 at (4, 3).
    double a[2] = {top.x, top.y};
    double b[2] = {-right.x, -right.y};
    double c[2] = {v4.x - v2.x, v4.y - v2.y};
    double s = 0;
    double u = 0;
    if (!solveSystem(a, b, c, s, u))
        return;
    const MPoint v3 = v2 + top * s;
    // Vertices are added only after the system is solved, so the figure has four or none.
    for (const MPoint& p : {v1, v2, v3, v4})
        addPoint(p);
}

void MQuadrilateral::Serialize(CArchive& ar)
{
    serializeLeadingVersion(ar);
    MPolygon::Serialize(ar);
}

void serializeLeadingVersion(CArchive& ar)
{
    // The number written here and the newest one accepted below must change together; MRectangle's
    // records go through here too.
    if (ar.IsStoring())
        ar << 1u;
    else
        readRecordVersion(ar, 1);
}

bool MQuadrilateral::looksLikeOtherQuadrilateral(double percent) const
{
    if (getVertexCount() != 4)
        return false;
    // Slot 0 stays unused so that the indices match the vertex and side numbers.
    double a[5];
    double s[5];
    for (int i = 1; i <= 4; ++i) {
        a[i] = getAngleMeasure(i);
        s[i] = getSide(i) ? getSide(i)->getLength() : 0;
    }
    // At 5 percent the slack is 9 degrees, so neighbouring angles of 85 and 88, 7 short of 180,
    // count as nearly supplementary. The comparisons are strict, so 0 percent gives false even for
    // a square.
    const double angleSlack = percent * 180 / 100;
    if (angleSlack > std::fabs(a[1] + a[2] - 180) || angleSlack > std::fabs(a[2] + a[3] - 180) ||
        angleSlack > std::fabs(a[3] + a[4] - 180) || angleSlack > std::fabs(a[1] + a[4] - 180))
        return true;
    return s[1] * percent / 100 > std::fabs(s[1] - s[2]) || s[1] * percent / 100 > std::fabs(s[2] - s[3]) ||
           s[2] * percent / 100 > std::fabs(s[3] - s[4]) || s[3] * percent / 100 > std::fabs(s[4] - s[1]);
}

MShape* addAngleBracketAtVertex(MPolygon& polygon, int vertex, double size, unsigned int colour)
{
    MPoint previous;
    MPoint at;
    MPoint next;
    if (!polygon.getAngle(vertex, previous, at, next))
        return nullptr;
    CString name;
    name.Format("%s Angle %d Right Angle Bracket", static_cast<const char*>(polygon.getName()), vertex);
    return polygon.addRightAngleBracket(previous, at, next, size, colour, name);
}

bool canFormQuadrilateral(double bottom, double left, double angle1, double angle2, double angle4)
{
    const double angle3 = 360 - angle1 - angle2 - angle4;
    if (!isProperQuadrilateralAngle(angle1) || !isProperQuadrilateralAngle(angle2) ||
        !isProperQuadrilateralAngle(angle4) || !isProperQuadrilateralAngle(angle3))
        return false;
    // The law of cosines gives the diagonal from vertex 2 to vertex 4.
    const double d =
        std::sqrt(left * left + bottom * bottom - 2 * left * bottom * std::cos(degreesToRadians(angle1)));
    // Written as negations so that a value that is not a number is refused along with zero, before
    // the division.
    if (!(d > 0) || !(bottom > 0))
        return false;
    // Rounding may carry the ratio a hair beyond ±1.
    const double ratio = std::clamp((d * d + bottom * bottom - left * left) / (2 * bottom * d), -1.0, 1.0);
    const double r = radiansToDegrees(std::acos(ratio));
    // r is the part of angle 4 below the diagonal, and 180 - angle1 - r the part of angle 2. Both
    // angles must exceed their part for vertex 3 to fall beyond the diagonal: with bottom and left
    // 100 and angle 1 at 90, each must be over 50.
    return angle4 > r + 5 && angle2 > (180 - angle1 - r) + 5;
}

bool setPotentialQuadrilateralMeasures(int* angles, int* sides, int minAngle, int maxAngle, int minSide,
                                       int maxSide)
{
    bool found = false;
    for (int round = 0; round < quadrilateralDrawRounds && !found; ++round) {
        for (int i = 0; i < 3; ++i) {
            angles[i] = getRandom(minAngle, maxAngle);
            // Rounding can carry an angle just past a limit, as 62 to 60 when minAngle is 62. Only
            // the fourth angle is tested here; the random creator's final measuring catches the
            // others.
            if (meetsChance(80))
                angles[i] = roundToNearestMultipleInt(angles[i], meetsChance(65) ? 5 : 2);
        }
        angles[3] = 360 - angles[0] - angles[1] - angles[2];
        found = angles[3] >= minAngle && angles[3] <= maxAngle;
    }
    // Integer division rounds the limits down to multiples of 50: 120 to 260 draws from 100 to
    // 250, so a side may fall below minSide.
    for (int i = 0; i < 4; ++i)
        sides[i] = 50 * getRandom(minSide / 50, maxSide / 50);
    return found;
}

MQuadrilateral* createRandomQuadrilateralByAngles(int minAngle, int maxAngle, int minSide, int maxSide)
{
    int angles[4] = {};
    int sides[4] = {};
    for (int round = 0; round < quadrilateralDrawRounds; ++round) {
        // A failure here has already used up a full set of draws, so the outer loop stops instead
        // of repeating it.
        if (!setPotentialQuadrilateralMeasures(angles, sides, minAngle, maxAngle, minSide, maxSide))
            break;
        if (!canFormQuadrilateral(sides[3], sides[0], angles[0], angles[1], angles[3]))
            continue;
        // Only the bottom and left sides are passed on, and the constructor recovers angles[2]
        // from the other three.
        auto figure =
            std::make_unique<MQuadrilateral>(sides[3], sides[0], angles[0], angles[1], angles[3], "");
        if (figure->measuresAreWithinLimits(minAngle, maxAngle, minSide, maxSide))
            return figure.release();
    }
    vnLog(MLogWarning, "No quadrilateral with angles %d to %d and sides %d to %d", minAngle, maxAngle,
          minSide, maxSide);
    return nullptr;
}
