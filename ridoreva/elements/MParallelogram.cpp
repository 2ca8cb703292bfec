/*
 * Builds parallelograms from a base, a slanted side and an angle or height, marks their equal or
 * parallel parts, draws altitudes and draws random figures. Both measured constructors go through
 * one routine that adds four vertices in a fixed order, and the numbering of sides and angles used
 * elsewhere rests on that order. Impossible measures leave a figure without vertices, which the
 * marking, altitude and shape tests check for before using a side. Altitudes and marks are
 * delegated to the side segments.
 */
#include "ridoreva/elements/MParallelogram.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnLog.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MQuadrilateral.h"
#include "ridoreva/elements/MVector.h"

#include <cmath>
#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MParallelogram, MPolygon, 1, CRuntimeClass::Ownership::ownsDeclared)

MParallelogram::MParallelogram(const CString& name)
    : MPolygon(name)
{
}

MParallelogram::MParallelogram(double base, double angle1, double side, const CString& name)
    : MPolygon(name)
{
    build(base, angle1, side);
}

MParallelogram::MParallelogram(double base, double height, double side, int, const CString& name)
    : MPolygon(name)
{
    // No angle has a sine above 1: a height above the side makes no parallelogram.
    if (!(std::fabs(height) <= std::fabs(side)) || side == 0)
        return;
    build(base, radiansToDegrees(std::asin(height / side)), side);
}

void MParallelogram::build(double base, double angle1, double side)
{
    // The order is origin, top of the slanted side, across by the base, then back down to the base
    // line. Base 10, side 5 and 90 degrees give (0, 0), (0, 5), (10, 5), (10, 0).
    const MPoint v2 = MPoint(0, 0) + MVector(angle1) * side;
    for (const MPoint& p : {MPoint(0, 0), v2, v2 + MVector(base, 0), MPoint(base, 0)})
        addPoint(p);
}

void MParallelogram::markAsAppropriate(int parallelMarks, unsigned int colour)
{
    if (getVertexCount() < 4)
        return;
    // Parallel marks replace the arcs and ticks rather than joining them.
    if (parallelMarks) {
        for (int i = 1; i <= 4; ++i)
            getSide(i)->addParallelMarks(i % 2 == 1 ? 1 : 2, 0.5, 1, MVector(0, 0), colour);
        return;
    }
    for (int k = 1; k <= 4; ++k) {
        MPoint previous;
        MPoint vertex;
        MPoint next;
        getAngle(k, previous, vertex, next);
        CString name;
        name.Format("%s Angle %d Arc", static_cast<const char*>(getName()), k);
        addAngleArcs(k % 2 == 1 ? 1 : 2, previous, vertex, next, 0, angleIsReflex(k), 1, name, colour);
    }
    // With all sides equal, different tick counts would deny it, so every side then gets one tick.
    const bool equalSides = areEqual(getSide(1)->getLength(), getSide(2)->getLength(), 4);
    for (int i = 1; i <= 4; ++i)
        getSide(i)->addTickMarks(equalSides || i % 2 == 1 ? 1 : 2, 0.5, 1, colour, MVector(0, 0));
}

void MParallelogram::tickSides(int n, unsigned int colour, bool sameCount)
{
    for (int i = 1; i <= 4; ++i) {
        // Odd sides get one tick more than even ones unless sameCount is set: n = 1 gives 2, 1, 2,
        // 1.
        if (MLineSegment* side = getSide(i))
            side->addTickMarks(i % 2 == 0 || sameCount ? n : n + 1, 0.5, 1, colour, MVector(0, 0));
    }
}

MLineSegment* MParallelogram::addAltitudeFromSide2ToSide4(double t, int bracket)
{
    if (getVertexCount() < 4)
        return nullptr;
    // The altitude becomes a child of side 4, as does any base extension needed when its foot
    // falls beyond that side.
    return getSide(4)->addPerpSegmentToPoint(getSide(2)->getPointAt(t), bracket, getName() + " Altitude 2-4",
                                             1);
}

MLineSegment* MParallelogram::addAltitudeFromSide1ToSide3(double t, int bracket)
{
    if (getVertexCount() < 4)
        return nullptr;
    return getSide(3)->addPerpSegmentToPoint(getSide(1)->getPointAt(t), bracket, getName() + " Altitude 1-3",
                                             1);
}

MLineSegment* MParallelogram::addSmartAltitude(int side, int bracket)
{
    if (getVertexCount() < 4 || side < 1 || side > 4)
        return nullptr;
    // Opposite sides share their altitude, so side 3 is handled as 1 and side 4 as 2. t is then 0
    // or 1, which starts the altitude at a vertex.
    const int b = side > 2 ? side - 2 : side;
    double t = 0;
    if (getSide(b)->getLength() > getSide(b + 1)->getLength())
        t = meetsChance(50) ? 0 : 1;
    else
        t = getAngleMeasure(b) < 90 ? 0 : 1;
    return b == 1 ? addAltitudeFromSide1ToSide3(t, bracket) : addAltitudeFromSide2ToSide4(t, bracket);
}

bool MParallelogram::looksLikeOtherQuadrilateral(double percent) const
{
    if (getVertexCount() < 4)
        return false;
    const double s1 = getSide(1)->getLength();
    const double s2 = getSide(2)->getLength();
    // Nearly a rhombus or nearly a rectangle. With s1 = 200 and percent = 10, a second side
    // strictly between 180 and 220 counts, as does a first angle of 84 but not 83.
    return std::fabs(s1 - s2) < percent * s1 / 100 || std::fabs(getAngleMeasure(1) - 90) < 7;
}

void MParallelogram::Serialize(CArchive& ar)
{
    serializeLeadingVersion(ar);
    MPolygon::Serialize(ar);
}

MParallelogram* createRandomParallelogram(int minAngle, int maxAngle, int minSide, int maxSide)
{
    int angles[4] = {};
    int sides[4] = {};
    for (int round = 0; round < quadrilateralDrawRounds; ++round) {
        if (!setPotentialQuadrilateralMeasures(angles, sides, minAngle, maxAngle, minSide, maxSide))
            break;
        // Three of the drawn measures fix the figure, so the finished one is checked against the
        // limits. A rejected figure is freed at the end of its round; an accepted one passes to
        // the caller, who owns it.
        auto figure = std::make_unique<MParallelogram>(sides[3], angles[0], sides[0], "");
        if (figure->measuresAreWithinLimits(minAngle, maxAngle, minSide, maxSide))
            return figure.release();
    }
    vnLog(MLogWarning, "No parallelogram with angles %d to %d and sides %d to %d", minAngle, maxAngle,
          minSide, maxSide);
    return nullptr;
}

MParallelogram* createRandomParallelogram(int minSide, int maxSide, int sideStep, int minAngle, int maxAngle,
                                          int angleStep, const CString& name)
{
    if (sideStep < 2)
        sideStep = 1;
    if (angleStep < 1)
        angleStep = 1;
    // Limits should be multiples of their step, because the integer division drops the remainder:
    // 25 to 60 by 10 draws from 20 to 60. The steps were raised to at least 1 above, so there is
    // no division by zero.
    const double base = sideStep * double(getRandom(minSide / sideStep, maxSide / sideStep, 1));
    const double side = sideStep * double(getRandom(minSide / sideStep, maxSide / sideStep, 1));
    const double angle1 = angleStep * double(getRandom(minAngle / angleStep, maxAngle / angleStep, 1));
    return new MParallelogram(base, angle1, side, name);
}
