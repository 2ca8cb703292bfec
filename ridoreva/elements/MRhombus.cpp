/*
 * Builds rhombi on top of the parallelogram by passing one side length as both adjacent sides,
 * then adds marking, a near-square test and archiving. The free functions make random rhombi: the
 * first draws measures and discards candidates until one fits, the other two start from a right
 * triangle, since the diagonals of a rhombus cut it into four equal ones. Their results come from
 * new or release, so the caller must delete them.
 */
#include "ridoreva/elements/MRhombus.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnLog.h"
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

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MRhombus, MParallelogram, 1, CRuntimeClass::Ownership::ownsDeclared)

MRhombus::MRhombus(const CString& name)
    : MParallelogram(name)
{
}

MRhombus::MRhombus(double side, double angle1, const CString& name)
    : MParallelogram(side, angle1, side, name)
{
}

double MRhombus::getSideLength() const
{
    // A figure without a side 1 answers 0.
    return getSide(1) ? getSide(1)->getLength() : 0;
}

void MRhombus::tickSides(int n, unsigned int colour)
{
    MParallelogram::tickSides(n, colour, true);
}

void MRhombus::markAsAppropriate(unsigned int colour)
{
    for (int i = 1; i <= 4; ++i) {
        MLineSegment* side = getSide(i);
        if (!side)
            continue;
        // Opposite sides run opposite ways, so fraction 0.6 along side 3 faces fraction 0.4 along
        // side 1. Swapping the two fractions for sides 3 and 4 keeps tick facing tick and parallel
        // mark facing parallel mark.
        const bool first = i <= 2;
        side->addTickMarks(1, first ? 0.4 : 0.6, 1, colour, MVector(0, 0));
        // Opposite sides run opposite ways: turning the marks of sides 3 and 4 makes all point alike.
        const MVector along = side->asUnitVector();
        side->addParallelMarks(1, first ? 0.6 : 0.4, 1, first ? along : -along, colour);
    }
}

bool MRhombus::looksLikeOtherQuadrilateral(double percent) const
{
    // With percent 10 the allowance is 9 degrees and the comparison is strict: 82 passes, 81 does
    // not.
    return percent * 90 / 100 > std::fabs(getAngleMeasure(1) - 90);
}

void MRhombus::Serialize(CArchive& ar)
{
    // The version goes ahead of the base record; changing this order would make stored records
    // unreadable.
    serializeLeadingVersion(ar);
    MParallelogram::Serialize(ar);
}

MRhombus* createRandomRhombus(int minAngle, int maxAngle, int minSide, int maxSide, bool evenAngle,
                              bool avoidRightAngle)
{
    int angles[4] = {};
    int sides[4] = {};
    for (int round = 0; round < quadrilateralDrawRounds; ++round) {
        // A failed draw ends the search at once, while a candidate rejected below only uses up one
        // round.
        if (!setPotentialQuadrilateralMeasures(angles, sides, minAngle, maxAngle, minSide, maxSide))
            break;
        const int a = angles[0];
        if ((evenAngle && a % 2 != 0) || (avoidRightAngle && a >= 86 && a <= 94))
            continue;
        // Only angles[0] and sides[3] shape the figure. Its neighbouring angle is 180 - a, so a
        // drawn 50 also brings 130, which is why the finished rhombus is measured against the
        // limits again. A rejected one is freed by the unique_ptr.
        auto rhombus = std::make_unique<MRhombus>(sides[3], a, "");
        if (rhombus->measuresAreWithinLimits(minAngle, maxAngle, minSide, maxSide))
            return rhombus.release();
    }
    vnLog(MLogWarning, "No rhombus with angles %d to %d and sides %d to %d", minAngle, maxAngle, minSide,
          maxSide);
    return nullptr;
}

MRhombus* createRandomRhombusWithPerfectRightTriangles(int& leg1, int& leg2, int& hypotenuse,
                                                       double& halfAngle, int minSide)
{
    getRandomRightTriangleSides(leg1, leg2, hypotenuse, 30);
    if (meetsChance(50))
        std::swap(leg1, leg2);
    // The cast avoids integer division, which would turn 3 / 4 into 0. Legs 3 and 4 give about
    // 36.87 degrees and a rhombus angle of 73.74; swapped, they give 53.13 and 106.26.
    halfAngle = radiansToDegrees(std::atan(double(leg1) / leg2));
    int side = hypotenuse;
    // A hypotenuse of 0 would never reach minSide, hence the first test. With hypotenuse 5 and
    // minSide 12 the side goes 5, 10, 15.
    while (hypotenuse > 0 && side < minSide)
        side += hypotenuse;
    return new MRhombus(side, 2 * halfAngle, "");
}

MRhombus* createRandomRhombusWithSpecialTriangles(MExpression& shortLeg, MExpression& longLeg,
                                                  MExpression& hypotenuse, int& angle, int minSide)
{
    angle = 30;
    const int n = getRand(3, 15);
    shortLeg = MExpression(n);
    CString root3;
    // The long leg is built from text so that the root stays exact: n = 5 gives "sqrt(3)*5",
    // beside a short leg of 5 and a hypotenuse of 10.
    root3.Format("sqrt(3)*%d", n);
    longLeg = MExpression(static_cast<const char*>(root3));
    hypotenuse = MExpression(2 * n);
    longLeg.simplifyExpression(SIPRODUCTS, nullptr, 0);
    hypotenuse.simplifyExpression(SIPRODUCTS, nullptr, 0);
    int side = 2 * n;
    while (side < minSide)
        side += 2 * n;
    return new MRhombus(side, 60, "");
}
