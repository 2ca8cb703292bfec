/*
 * Turns three vertices, or side and angle measures, into a polygon of three points and measures
 * the result. The measure constructors work out the apex first and then pass through
 * constructTriangle, while the checked ones fall back to constructStandIn for measures that make
 * no triangle. There is no state here beyond the polygon's own, so copying and most of the record
 * are left to MPolygon. Lengths and area answer 0 until exactly three vertices exist.
 */
#include "ridoreva/elements/MTriangle.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MRecordVersion.h"

#include <algorithm>
#include <cmath>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MTriangle, MPolygon, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr unsigned int triangleRecordVersion = 1;

} // namespace

MTriangle::MTriangle(const CString& name)
    : MPolygon(name)
{
}

MTriangle::MTriangle(MPoint p1, MPoint p2, MPoint p3, CString name)
    : MPolygon(name)
{
    constructTriangle(p1, p2, p3, name);
}

MTriangle::MTriangle(double x1, double y1, double x2, double y2, double x3, double y3, CString name)
    : MTriangle(MPoint(x1, y1), MPoint(x2, y2), MPoint(x3, y3), name)
{
}

MTriangle::MTriangle(double a, double b, double c, int, CString name)
    : MPolygon(name)
{
    // The comparisons include equality, so flat triangles are refused too: sides 1, 2, 3 give 3 >=
    // 1 + 2. Writing !(a > 0) also turns away a NaN base.
    if (c >= a + b || a >= b + c || b >= a + c || !(a > 0)) {
        constructStandIn();
        return;
    }
    // The apex is b from the origin and c from (a, 0); subtracting the two circle equations gives
    // x. For a = 5, b = 3, c = 4, x is 1.8 and y is 2.4. The max keeps rounding from putting a
    // negative number under the root.
    const double x = (a * a + b * b - c * c) / (2 * a);
    constructTriangle(MPoint(0, 0), MPoint(x, std::sqrt(std::max(0.0, b * b - x * x))), MPoint(a, 0), name);
}

MTriangle::MTriangle(double a, double beta, double c, CString name)
    : MPolygon(name)
{
    const double radians = degreesToRadians(beta);
    constructTriangle(MPoint(0, 0), MPoint(c * std::cos(radians), c * std::sin(radians)), MPoint(a, 0), name);
}

MTriangle::MTriangle(double a, double beta, double gamma, double, CString name)
    : MPolygon(name)
{
    const double third = 180 - beta - gamma;
    const double sinGamma = std::sin(degreesToRadians(gamma));
    // Angles that leave no third angle, or none at vertex 2, make no triangle: never divide by zero.
    if (!(third > 0) || !(gamma > 0) || !(beta > 0) || std::fabs(sinGamma) < 1e-12) {
        constructStandIn();
        return;
    }
    // Law of sines for side 1, which faces the third angle: a = 10, beta = 60, gamma = 90 give r =
    // 10 * 0.5 / 1 = 5.
    const double r = a * std::sin(degreesToRadians(third)) / sinGamma;
    const double radians = degreesToRadians(beta);
    constructTriangle(MPoint(0, 0), MPoint(r * std::cos(radians), r * std::sin(radians)), MPoint(a, 0), name);
}

MTriangle::MTriangle(const MTriangle& other)
    : MPolygon(CString())
{
    // MTriangle adds no fields, so the polygon assignment is the whole copy. A new field would
    // have to be copied here and in operator=.
    MPolygon::operator=(other);
}

MTriangle& MTriangle::operator=(const MTriangle& other)
{
    MPolygon::operator=(other);
    return *this;
}

void MTriangle::constructStandIn()
{
    constructTriangle(MPoint(0, 0), MPoint(0, 100), MPoint(100, 0), getName());
}

void MTriangle::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << triangleRecordVersion;
    else
        readRecordVersion(ar, triangleRecordVersion);
    MPolygon::Serialize(ar);
}

void MTriangle::constructTriangle(MPoint p1, MPoint p2, MPoint p3, CString)
{
    addPoint(p1);
    addPoint(p2);
    addPoint(p3);
}

double MTriangle::sideLength(int k) const
{
    // The side may be null, so it is tested before use.
    const MLineSegment* side = getSide(k);
    return isValid() && side ? side->getLength() : 0;
}

double MTriangle::getMaxSideLength() const
{
    return std::max({sideLength(1), sideLength(2), sideLength(3)});
}

double MTriangle::getArea() const
{
    if (!isValid())
        return 0;
    // Side 3 joins vertices 3 and 1, so vertex 2 gives the height: base 5 and height 2.4 make 6.
    const MLineSegment* base = getSide(3);
    return base->getLength() * base->getDistanceFromLineTo(getPoint(2)) / 2;
}

MLabel* MTriangle::labelPoints(const MLabel& l1, const MLabel& l2, const MLabel& l3)
{
    labelPoint(1, l1, 0, '(', 0);
    labelPoint(2, l2, 0, '(', 0);
    return labelPoint(3, l3, 0, '(', 0);
}

void MTriangle::labelSides(const MLabel& l1, const MLabel& l2, const MLabel& l3)
{
    if (!isValid())
        return;
    const MLabel* labels[] = {&l1, &l2, &l3};
    for (int k = 1; k <= 3; ++k)
        getSide(k)->labelSide(*labels[k - 1], 1, 0.5, 0, '(', CString(), 0);
}
