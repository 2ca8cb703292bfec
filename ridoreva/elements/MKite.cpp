/*
 * Turns angles, side lengths or diagonals into the four vertices of a kite and draws random kites
 * for problems. The constructors that take measures reduce them to the apex angle, the side at the
 * apex and the angle at vertex 2, and build then adds four points or none. An empty polygon is
 * therefore the sign of impossible measures, and the methods that read sides test the vertex count
 * first. The random functions pass their draws to these constructors.
 */
#include "ridoreva/elements/MKite.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnLog.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "math/engine/MRandomExpression.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MQuadrilateral.h"
#include "ridoreva/elements/MVector.h"

#include <cmath>
#include <memory>
#include <utility>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MKite, MPolygon, 1, CRuntimeClass::Ownership::ownsDeclared)

MKite::MKite(const CString& name)
    : MPolygon(name)
{
}

MKite::MKite(double apex, double side, double angle2, const CString& name)
    : MPolygon(name)
{
    build(apex, side, angle2);
}

// With apex 60 and both lengths 10 the ratio is 0.5, half is 30 and angle2 becomes (360 - 60 - 60)
// / 2 = 120.
MKite::MKite(double apex, double side, double otherSide, int, const CString& name)
    : MPolygon(name)
{
    if (!(apex < 180))
        return;
    // Half the angle at vertex 3, by the law of sines in the triangle of vertices 1, 2 and 3 (acute).
    const double ratio = std::sin(degreesToRadians(apex / 2)) * side / otherSide;
    // A ratio above 1 means that sides 2 and 3 are too short to meet on the axis. The negated test
    // also stops a ratio that is not a number.
    if (!(std::fabs(ratio) <= 1))
        return;
    const double half = radiansToDegrees(std::asin(ratio));
    // A half angle near 90 puts vertices 2, 3 and 4 on one line, which leaves a triangle.
    if (areEqual(2 * half, 180, 4))
        return;
    build(apex, side, (360 - apex - 2 * half) / 2);
}

// The axis halves diagonal 2-4, so each part comes from a right triangle. For diagonals 7 and 6
// with the crossing at 4, side is 5, apex about 73.74 and angle2 45 + 53.13 = 98.13.
MKite::MKite(double diagonal13, double diagonal24, double apexToCrossing, int, int, const CString& name)
    : MPolygon(name)
{
    const double t = apexToCrossing;
    const double apex = 2 * radiansToDegrees(std::atan(diagonal24 / (2 * t)));
    const double side = std::sqrt(t * t + diagonal24 * diagonal24 / 4);
    const double angle2 = radiansToDegrees(std::atan((2 * diagonal13 - 2 * t) / diagonal24)) +
                          radiansToDegrees(std::atan(2 * t / diagonal24));
    build(apex, side, angle2);
}

void MKite::build(double apex, double side, double angle2)
{
    const double angle3 = 360 - apex - 2 * angle2;
    if (!isProperQuadrilateralAngle(angle3) || !std::isfinite(apex) || !std::isfinite(side))
        return;
    // Half of diagonal 2-4 is both side·sin(apex/2) and other·sin(angle3/2), which gives the
    // second length.
    const double other = side * std::sin(degreesToRadians(apex / 2)) / std::sin(degreesToRadians(angle3 / 2));
    const MPoint v2 = rotatePointAbout(MPoint(side, 0), MPoint(0, 0), apex);
    // From vertex 2 the way back to vertex 1 is apex + 180; turning by angle2 from there gives the
    // heading to vertex 3.
    const MPoint v3 = v2 + MVector(apex + angle2 - 180) * other;
    if (!std::isfinite(v3.x) || !std::isfinite(v3.y))
        return;
    for (const MPoint& p : {MPoint(0, 0), v2, v3, MPoint(side, 0)})
        addPoint(p);
}

void MKite::tickSides(int n, unsigned int colour, bool sameCount)
{
    for (int i = 1; i <= 4; ++i) {
        // The condition groups as (i == 2 || i == 3 || sameCount), so n = 1 without sameCount puts
        // 1 tick on sides 2 and 3 and 2 on sides 1 and 4.
        if (MLineSegment* s = getSide(i))
            s->addTickMarks(i == 2 || i == 3 || sameCount ? n : n + 1, 0.5, 1, colour, MVector(0, 0));
    }
}

MLineSegment* MKite::addDiagonal(int i)
{
    if ((i != 1 && i != 2) || getVertexCount() < 4)
        return nullptr;
    auto* diagonal = new MLineSegment(getPoint(i), getPoint(i + 2),
                                      getName() + (i == 1 ? " First Diagonal" : " Second Diagonal"));
    diagonal->m_style.setColor(0x0000FF, 255);
    diagonal->m_style.setStyle(0x1101);
    diagonal->passDownStyle();
    addElement(diagonal);
    return diagonal;
}

double MKite::getDiagonalLength(int which) const
{
    if (getVertexCount() < 4)
        return 0;
    // Diagonal 2-4 follows from the law of cosines with two equal sides, diagonal 1-3 from the law
    // of sines, where it faces angle 2 and a far side faces half the apex.
    const double s1 = getSide(1)->getLength();
    const double a1 = degreesToRadians(getAngleMeasure(1));
    if (which == 2)
        return std::sqrt(2 * s1 * s1 - 2 * s1 * s1 * std::cos(a1));
    if (which == 1)
        return std::sin(degreesToRadians(getAngleMeasure(2))) * getSide(3)->getLength() / std::sin(a1 / 2);
    return 0;
}

bool MKite::looksLikeOtherQuadrilateral(double percent) const
{
    if (getVertexCount() < 4)
        return false;
    const double a = getSide(1)->getLength();
    const double b = getSide(2)->getLength();
    const double longer = std::max(a, b);
    // Lengths 100 and 92 pass at 10 percent, since 10 > 8. The comparison is strict, so 0 percent
    // refuses even equal sides.
    return percent * longer / 100 > longer - std::min(a, b);
}

void MKite::Serialize(CArchive& ar)
{
    serializeLeadingVersion(ar);
    MPolygon::Serialize(ar);
}

bool canFormKite(double apex, double, double angle2)
{
    return isProperQuadrilateralAngle(apex) && isProperQuadrilateralAngle(angle2) &&
           isProperQuadrilateralAngle(360 - apex - 2 * angle2);
}

MKite* createRandomKiteByAngles(int minAngle, int maxAngle, int minSide, int maxSide, bool evenApex)
{
    int angles[4] = {};
    int sides[4] = {};
    for (int round = 0; round < quadrilateralDrawRounds; ++round) {
        if (!setPotentialQuadrilateralMeasures(angles, sides, minAngle, maxAngle, minSide, maxSide))
            break;
        if ((evenApex && angles[0] % 2 != 0) || !canFormKite(angles[0], 0, angles[1]))
            continue;
        auto kite = std::make_unique<MKite>(angles[0], sides[0], angles[1], "");
        // Only three of the drawn measures go into the kite; the far sides and the angle at vertex
        // 3 are derived, so the finished figure is measured against the limits again.
        if (kite->getVertexCount() == 4 &&
            kite->measuresAreWithinLimits(minAngle, maxAngle, minSide, maxSide))
            return kite.release();
    }
    vnLog(MLogWarning, "No kite with angles %d to %d and sides %d to %d", minAngle, maxAngle, minSide,
          maxSide);
    return nullptr;
}

MKite* createRandomKiteBySides(int min, int max, int step, const CString& name)
{
    if (step < 2)
        step = 1;
    const int lo = min / step;
    const int hi = max / step;
    for (int round = 0; round < quadrilateralDrawRounds; ++round) {
        const double otherSide = step * double(getRandom(lo, hi, 1));
        const double side = step * double(getRandom(lo, hi, 1));
        // The cosine of the widest apex, at which sides 2 and 3 lie flat along diagonal 2-4.
        // Lengths 10 and 6 give 0.28, so the apex is drawn from 15 to 73. Above -1 means side is
        // the longer one; below 0.965 leaves an angle of at least 15.
        const double x = (side * side - 2 * otherSide * otherSide) / (side * side);
        if (!(x > -1 && x < 0.965))
            continue;
        const int apex = getRandom(15, roundDown(radiansToDegrees(std::acos(x))));
        return new MKite(apex, side, otherSide, 0, name);
    }
    vnLog(MLogWarning, "No kite with sides from %d to %d in steps of %d", min, max, step);
    return nullptr;
}

MKite* createRandomKiteWithPerfectRightTriangles(int& leg1, int& leg2, int& hypotenuse, double& halfApex,
                                                 int& farPart, int minSize)
{
    getRandomRightTriangleSides(leg1, leg2, hypotenuse, 30);
    if (meetsChance(50))
        std::swap(leg1, leg2);
    halfApex = radiansToDegrees(std::atan(double(leg1) / leg2));
    // The integer result can lose the whole addition: leg2 = 3 with a draw of 3 stays 3. The next
    // test then adds 1, so that the far part stays longer than the near one.
    farPart = leg2 + leg2 * getRand(3, 5) / 10;
    if (farPart == leg2)
        farPart = leg2 + 1;
    int m = 1;
    // Without the test for a positive hypotenuse, a zero one would keep this loop from ending on a
    // positive minSize.
    while (hypotenuse > 0 && m * hypotenuse < minSize)
        ++m;
    return new MKite(double(m) * (farPart + leg2), 2.0 * m * leg1, double(m) * leg2, 0, 0, "");
}

MKite* createRandomKiteWithSpecialTriangles(MExpression& shortLeg, MExpression& longLeg,
                                            MExpression& hypotenuse, int& angle, MExpression& farPart,
                                            int minSize)
{
    angle = 30;
    const int n = getRand(3, 15);
    shortLeg = MExpression(n);
    CString text;
    text.Format("sqrt(3)*%d", n);
    longLeg = MExpression(static_cast<const char*>(text));
    const int g = getRand(1, 5);
    text.Format("sqrt(3)*%d", n + g);
    farPart = MExpression(static_cast<const char*>(text));
    hypotenuse = MExpression(2 * n);
    for (MExpression* part : {&longLeg, &farPart, &hypotenuse})
        part->simplifyExpression(SISUMOFQUOTIENTS, nullptr, 0);
    int m = 1;
    while (2 * m * n < minSize)
        ++m;
    double far = 0;
    // When the expression yields no decimal, the same length √3(n + g) is computed directly.
    if (!farPart.asDecimal(far, 0, 0))
        far = std::sqrt(3.0) * (n + g);
    const double toCrossing = m * std::sqrt(3.0) * n;
    return new MKite(m * far + toCrossing, 2.0 * m * n, toCrossing, 0, 0, "");
}
