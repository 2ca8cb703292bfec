// The pyramid: building and projecting it, its hidden lines, measures, altitude and record.

#include "ridoreva/solids/MPyramid.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MTriangle.h"
#include "ridoreva/solids/MSolidSupport.h"

#include <cmath>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MPyramid, MShape, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr unsigned int pyramidRecordVersion = 1;

// The area of a triangle from its three sides; 0 when they do not close (the triangle built from sides
// would stand in with a made-up shape then).
double pyramidFaceArea(double a, double b, double c)
{
    // Negated so that a NaN length, which fails all three comparisons, also gives 0. Sides 3, 4
    // and 7 give 0 as well, because 7 < 3 + 4 is false.
    if (!(a < b + c && b < a + c && c < a + b))
        return 0;
    return MTriangle(a, b, c, 0, CString()).getArea();
}

} // namespace

MPyramid::MPyramid(const CString& name)
    : MShape(name)
{
}

MPyramid::MPyramid(const MPolygon& base, double height, double tiltX, const CString& name)
    : MShape(name)
{
    // The name must reach MShape first, because createPyramid reads getName() for the edges. While
    // this constructor runs, the virtual getTop is the pyramid's own, not a subclass's.
    createPyramid(base, height, tiltX, name);
}

MPyramid::MPyramid(const MPyramid& other)
    : MShape(other)
    , m_height(other.m_height)
    , m_tiltX(other.m_tiltX)
    , m_flatBase(other.m_flatBase)
{
}

MPyramid& MPyramid::operator=(const MPyramid& other)
{
    if (&other == this)
        return *this;
    MShape::operator=(other);
    m_height = other.m_height;
    m_tiltX = other.m_tiltX;
    m_flatBase = other.m_flatBase;
    return *this;
}

MPyramid::~MPyramid() = default;

// Works on two copies of the base: m_flatBase stays flat for the measures, while baseFace is
// projected and becomes child 0. Hidden lines are decided from the drawn children, so these must
// be in place first.
void MPyramid::createPyramid(const MPolygon& base, double height, double tiltX, const CString& name)
{
    m_height = height;
    m_tiltX = solidAngleIsZero(tiltX) ? getRand(20, 65) : tiltX;
    m_flatBase = base;

    auto* baseFace = new MPolygon(base);
    baseFace->setName(name + " Base");
    // Taken before apply3DTransform moves baseFace: the apex is the flat centre raised by the
    // height, then projected with the same tilt as the base.
    const MPoint centre = baseFace->getCenter();
    const MPoint apex = do3DTransform(centre.x, centre.y, m_height, 0, m_tiltX, 0);
    baseFace->apply3DTransform(0, m_tiltX, 0);
    addElement(baseFace);

    const int n = baseFace->getVertexCount();
    for (int i = 1; i <= n; ++i) {
        auto* edge = new MLineSegment(baseFace->getPoint(i), apex, solidEdgeName(getName(), i));
        // Added before its style is chosen: edgeIsHidden asks getTop, which reads child 1, so edge
        // 1 must already be there when i is 1.
        addElement(edge);
        if (edgeIsHidden(i))
            applyHiddenLineStyle(*edge);
    }
    for (int i = 1; i <= n; ++i) {
        if (baseEdgeIsHidden(i))
            applyHiddenLineStyle(*baseFace->getSide(i));
    }
}

void MPyramid::Serialize(CArchive& ar)
{
    MShape::Serialize(ar);
    if (ar.IsStoring()) {
        ar << pyramidRecordVersion << m_height << m_tiltX;
    } else {
        // Fields are read in the order they were stored. The flat base then follows through one
        // call for both directions; it is kept because the measures come from it and not from
        // child 0.
        readRecordVersion(ar, pyramidRecordVersion);
        readFigureLength(ar, m_height);
        ar >> m_tiltX;
    }
    m_flatBase.Serialize(ar);
}

MPolygon* MPyramid::getBaseFace() const
{
    return dynamic_cast<MPolygon*>(getElement(0));
}

// Relies on the edges running from base vertex to apex, the direction createPyramid gives them.
MPoint MPyramid::getTop() const
{
    const auto* edge = dynamic_cast<MLineSegment*>(getElement(1));
    return edge ? edge->getPoint2() : MPoint(0, 0);
}

MPoint MPyramid::getFoot() const
{
    const MPolygon* face = getBaseFace();
    return face ? face->getCenter() : MPoint(0, 0);
}

MLineSegment* MPyramid::getEdge(int i) const
{
    // Index 0 is the base face; the altitude may follow the last edge.
    if (i < 1 || i > flatVertexCount())
        return nullptr;
    return dynamic_cast<MLineSegment*>(getElement(i));
}

bool MPyramid::apexBeyondSide(int i) const
{
    const MPolygon* face = getBaseFace();
    const MLineSegment* side = face ? face->getSide(i) : nullptr;
    return side && side->isOnLeftSide(getTop());
}

bool MPyramid::edgeIsHidden(int i) const
{
    const MPolygon* face = getBaseFace();
    if (!face)
        return false;
    const int n = face->getVertexCount();
    if (i < 1 || i > n)
        return false;
    // Edge i is shared by the faces on sides i and i - 1, side n coming before side 1. With four
    // sides, of which 3 and 4 are hidden, edge 4 is dashed while edges 1 and 3 stay solid.
    return apexBeyondSide(i) && apexBeyondSide(i == 1 ? n : i - 1);
}

bool MPyramid::baseEdgeIsHidden(int i) const
{
    return apexBeyondSide(i);
}

bool MPyramid::topIsVisible() const
{
    const MPolygon* face = getBaseFace();
    return face && face->pointIsInside(getTop());
}

bool MPyramid::hasAwkwardPerspective(double tolerance) const
{
    const MPolygon* face = getBaseFace();
    if (!face)
        return false;
    const MPoint apex = getTop();
    const int n = face->getVertexCount();
    for (int k = 1; k <= n; ++k) {
        const MPoint vertex = face->getPoint(k);
        const MPoint next = face->getPoint(k % n + 1);
        const MPoint previous = face->getPoint(k == 1 ? n : k - 1);
        if (getAngleMeasurement(apex, vertex, next) <= tolerance ||
            getAngleMeasurement(apex, vertex, previous) <= tolerance)
            return true;
    }
    return false;
}

double MPyramid::getVolume() const
{
    return m_flatBase.getArea() * m_height / 3;
}

double MPyramid::getTrueEdgeLength(int i) const
{
    const MPoint vertex = m_flatBase.getPoint(i);
    const MPoint centre = m_flatBase.getCenter();
    const double dx = vertex.x - centre.x;
    const double dy = vertex.y - centre.y;
    // Pythagoras over the flat distance from vertex to centre: a distance of 5 and a height of 12
    // give 13.
    return std::sqrt(dx * dx + dy * dy + m_height * m_height);
}

double MPyramid::getSurfaceArea() const
{
    const int n = flatVertexCount();
    double area = m_flatBase.getArea();
    for (int i = 1; i <= n; ++i) {
        // Wraps from side n back to vertex 1. On a 6 by 6 base with height 4, the four faces have
        // slant height 5 and area 15, so the sum is 36 + 4 * 15 = 96.
        const int j = i % n + 1;
        const double side = dist(m_flatBase.getPoint(i), m_flatBase.getPoint(j));
        area += pyramidFaceArea(side, getTrueEdgeLength(i), getTrueEdgeLength(j));
    }
    return area;
}

MLineSegment* MPyramid::addAltitude(int bracket, CString name)
{
    if (name.IsEmpty())
        name = getName() + " Altitude";
    const MPoint foot = getFoot();
    const MPoint apex = getTop();
    auto* altitude = new MLineSegment(foot, apex, name);
    applyMeasurementStyle(*altitude);
    addElement(altitude);
    // The second arm aims at a point 200 to the right of the foot, so it is level however the base
    // is turned.
    if (bracket)
        addRightAngleBracket(apex, foot, MPoint(foot.x + 200, foot.y), 0.7, 0x0000FF, name + " Bracket");
    return altitude;
}

void MPyramid::swapEdgeEndpoints()
{
    // The count comes from the flat base, so an altitude added after the edges is not turned.
    const int n = flatVertexCount();
    for (int i = 1; i <= n; ++i) {
        if (MLineSegment* edge = getEdge(i))
            edge->swapEndpoints();
    }
}
