/*
 * Represents a polygon as a shape whose first m_vertexCount children are its sides, in order, with
 * other children allowed after them. Vertices are numbered from 1, and vertex i is the first end
 * of side i and the second end of the side before it, so edits must change both sides to keep the
 * outline closed. Angles, area, extremes and signatures are computed from the sides on each call.
 * The tests for reflex angles and inside points treat the left of a directed side as outside, so
 * they expect the vertices to run clockwise with y up.
 */
#include "ridoreva/elements/MPolygon.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/VnNumeric.h"
#include "problemkit/MPlaneMeasures.h"
#include "problemkit/MSorts.h"
#include "ridoreva/elements/MAngle.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"

#include <algorithm>
#include <cmath>
#include <limits>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MPolygon, MShape, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr unsigned int polygonFigureRecordVersion = 1;

CString sideName(const CString& polygonName, int i)
{
    CString name;
    name.Format("%s Side %i", static_cast<const char*>(polygonName), i);
    return name;
}

// The triangle's area from a base and the distance of the third point from its line.
double triangleArea(const MPoint& a, const MPoint& b, const MPoint& c)
{
    // The base runs from a to c, so b is the apex whose distance from that line is the height.
    const MSimpleLineSegment base(a, c, CString());
    return dist(a, c) * base.getDistanceFromLineTo(b) / 2;
}

} // namespace

MPolygon::MPolygon(const CString& name)
    : MShape(name)
{
}

MPolygon::MPolygon(int n, double side, const CString& name)
    : MShape(name)
{
    MSimplePolygon regular(n, side, 0, "Assisting MPolygon::MPolygon");
    // The temporary polygon only supplies the vertices; the sides built from it are named after
    // this figure, not after the temporary.
    constructFrom(regular);
}

MPolygon::MPolygon(MSimplePolygon& polygon)
    : MShape(polygon.getName())
{
    constructFrom(polygon);
}

MPolygon::MPolygon(const MPolygon& other)
    : MShape(CString())
{
    *this = other;
}

MPolygon& MPolygon::operator=(const MPolygon& other)
{
    if (&other != this) {
        // The vertex count describes the children, so the two must be copied together. The copy
        // constructor comes through here as well.
        MShape::operator=(other);
        m_vertexCount = other.m_vertexCount;
    }
    return *this;
}

void MPolygon::Serialize(CArchive& ar)
{
    MShape::Serialize(ar);
    if (ar.IsStoring()) {
        ar << polygonFigureRecordVersion << unsigned(m_vertexCount);
        return;
    }
    // Until the record has been checked the figure claims no vertices, so an exception below
    // leaves no count that the children do not support.
    m_vertexCount = 0;
    readRecordVersion(ar, polygonFigureRecordVersion);
    unsigned int vertices = 0;
    // The children were loaded with the shape part above, which is what allows the count to be
    // compared with them here.
    ar >> vertices;
    // Every vertex operation reads the first n children as sides: a record that says otherwise is damaged.
    if (vertices > unsigned(count()))
        MArchiveBadIndex().raise();
    for (unsigned int i = 0; i < vertices; ++i) {
        if (!dynamic_cast<MLineSegment*>(getElement(int(i))))
            MArchiveWrongClass().raise();
    }
    // Having passed the comparison with count(), the value also fits an int.
    m_vertexCount = int(vertices);
}

void MPolygon::constructFrom(MSimplePolygon& polygon)
{
    // Only the old sides go; children after them stay, and the new sides are inserted in front of
    // them.
    removeAll();
    const int m = polygon.count();
    if (m == 0)
        return;
    // A single point becomes one side of zero length, so that vertex 1 still has a side to be read
    // from.
    if (m == 1) {
        insertElement(0, new MLineSegment(polygon.m_points[0], polygon.m_points[0], sideName(getName(), 1)));
        m_vertexCount = 1;
        return;
    }
    for (int i = 1; i <= m; ++i) {
        const MPoint& from = polygon.m_points[std::size_t(i - 1)];
        // The remainder closes the outline: with four points, side 4 runs from point index 3 to
        // index 4 % 4 = 0.
        const MPoint& to = polygon.m_points[std::size_t(i % m)];
        insertElement(i - 1, new MLineSegment(from, to, sideName(getName(), i)));
        m_vertexCount = i;
    }
}

MPoint MPolygon::getPoint(int i) const
{
    MPoint p(0, 0);
    getPoint(i, p);
    return p;
}

bool MPolygon::getPoint(int i, MPoint& out) const
{
    const MLineSegment* side = getSide(i);
    if (!side)
        return false;
    // Reading only the first end is enough, since the previous side's second end holds the same
    // vertex.
    out = side->getPoint1();
    return true;
}

MLineSegment* MPolygon::getSide(int i) const
{
    if (i < 1 || i > m_vertexCount)
        return nullptr;
    // Side numbers start at 1 and child indices at 0. The range test above keeps later children,
    // which are not sides, from being returned.
    return dynamic_cast<MLineSegment*>(getElement(i - 1));
}

void MPolygon::setPoint(int i, const MPoint& p)
{
    MLineSegment* side = getSide(i);
    // Both sides are looked up before either is changed, so a bad index alters nothing. For vertex
    // 1 of a quadrilateral these are sides 1 and 4; with a single vertex both are side 1, and its
    // two ends move together.
    MLineSegment* previous = getSide(i == 1 ? m_vertexCount : i - 1);
    if (!side || !previous)
        return;
    side->setPoint1(p);
    previous->setPoint2(p);
}

void MPolygon::addPoint(const MPoint& p)
{
    if (m_vertexCount == 0) {
        insertElement(0, new MLineSegment(p, p, sideName(getName(), 1)));
        m_vertexCount = 1;
        return;
    }
    MLineSegment* last = getSide(m_vertexCount);
    // The closing point is saved before the last side is redirected. With sides A-B and B-A,
    // adding C turns the second into B-C and appends C-A.
    const MPoint closing = last ? last->getPoint2() : p;
    if (last)
        last->setPoint2(p);
    ++m_vertexCount;
    // The count has already been raised, so it serves as the number in the new side's name, and
    // one less is the child index right after the old sides.
    insertElement(m_vertexCount - 1, new MLineSegment(p, closing, sideName(getName(), m_vertexCount)));
}

void MPolygon::removeAll()
{
    while (m_vertexCount > 0 && count() > 0) {
        // Removing child 0 shifts the rest down, so the next side is again at index 0.
        delete removeElement(0);
        --m_vertexCount;
    }
    m_vertexCount = 0;
}

bool MPolygon::getAngle(int i, MPoint& prev, MPoint& vertex, MPoint& next) const
{
    if (i < 1 || i > m_vertexCount || m_vertexCount < 3)
        return false;
    // The neighbours wrap around: in a pentagon, vertex 1 lies between 5 and 2, and vertex 5
    // between 4 and 1.
    prev = getPoint(i == 1 ? m_vertexCount : i - 1);
    vertex = getPoint(i);
    next = getPoint(i == m_vertexCount ? 1 : i + 1);
    return true;
}

bool MPolygon::getAngle(int i, MAngle& angle) const
{
    MPoint prev;
    MPoint vertex;
    MPoint next;
    if (!getAngle(i, prev, vertex, next))
        return false;
    // The flag tells MAngle whether the interior angle is the reflex one, which the three points
    // alone cannot show.
    angle = MAngle(prev, vertex, next, angleIsReflex(i) ? 1 : 0);
    return true;
}

double MPolygon::getAngleMeasure(int i) const
{
    MPoint prev(0, 0);
    MPoint vertex(0, 0);
    MPoint next(0, 0);
    getAngle(i, prev, vertex, next);
    // No reflex test enters here, unlike in interiorMeasures(). For a bad index or fewer than
    // three vertices all three points remain at the origin.
    return getAngleMeasurement(prev, vertex, next);
}

bool MPolygon::angleIsReflex(int i) const
{
    // A triangle cannot have a reflex angle, so it is answered without any geometry.
    if (i < 1 || i > m_vertexCount || m_vertexCount == 3 || m_vertexCount < 3)
        return false;
    // At a convex vertex the midpoint of the two neighbours lies on the inner side of both
    // adjacent sides. In (0, 0), (2, 4), (4, 0), (2, 1), vertex 4 has the midpoint (2, 0), which
    // is left of the side from (2, 1) to (0, 0), so the angle is reflex.
    const MPoint middle =
        getMidpoint(getPoint(i == 1 ? m_vertexCount : i - 1), getPoint(i == m_vertexCount ? 1 : i + 1));
    const MLineSegment* side = getSide(i);
    const MLineSegment* previous = getSide(i == 1 ? m_vertexCount : i - 1);
    return (side && side->isOnLeftSide(middle)) || (previous && previous->isOnLeftSide(middle));
}

bool MPolygon::isConcave() const
{
    for (int i = 1; i <= m_vertexCount; ++i) {
        if (angleIsReflex(i))
            return true;
    }
    return false;
}

MVector MPolygon::getAngleBisector(int i) const
{
    MAngle angle;
    return getAngle(i, angle) ? angle.getBisector() : MVector(0, 0);
}

double MPolygon::getPerimeter() const
{
    double perimeter = 0;
    for (int i = 1; i <= m_vertexCount; ++i) {
        if (const MLineSegment* side = getSide(i))
            perimeter += side->getLength();
    }
    return perimeter;
}

double MPolygon::getArea() const
{
    double area = 0;
    // A fan from vertex 1 gives n - 2 triangles: 1-2-3, 1-3-4 and 1-4-5 for a pentagon. A 4 by 3
    // rectangle gives 6 + 6 = 12. The terms carry no sign, so the sum is the area when the
    // diagonals from vertex 1 stay inside.
    for (int i = 2; i + 1 <= m_vertexCount && m_vertexCount >= 3; ++i)
        area += triangleArea(getPoint(1), getPoint(i), getPoint(i + 1));
    return area;
}

MPoint MPolygon::getCenter() const
{
    if (m_vertexCount < 1)
        return MPoint(0, 0);
    double x = 0;
    double y = 0;
    for (int i = 1; i <= m_vertexCount; ++i) {
        x += getPoint(i).x;
        y += getPoint(i).y;
    }
    // This is the mean of the vertices, which can differ from the centroid of the area once there
    // are more than three.
    return MPoint(x / m_vertexCount, y / m_vertexCount);
}

template <class Value, class Better>
int MPolygon::firstBest(Value value, Better better) const
{
    // Without vertices the answer is 0, a number that getSide() and getPoint() reject as out of
    // range.
    int best = m_vertexCount >= 1 ? 1 : 0;
    for (int i = 2; i <= m_vertexCount; ++i) {
        // The comparisons passed in are strict, so the lowest number wins a tie: a square's
        // longest side and shortest side are both side 1.
        if (better(value(i), value(best)))
            best = i;
    }
    return best;
}

int MPolygon::getLeftmostPoint() const
{
    return firstBest([this](int i) { return getPoint(i).x; }, std::less<double>());
}

int MPolygon::getRightmostPoint() const
{
    return firstBest([this](int i) { return getPoint(i).x; }, std::greater<double>());
}

int MPolygon::getHighestPoint() const
{
    return firstBest([this](int i) { return getPoint(i).y; }, std::greater<double>());
}

int MPolygon::getLowestPoint() const
{
    return firstBest([this](int i) { return getPoint(i).y; }, std::less<double>());
}

int MPolygon::getLargestAngle() const
{
    return firstBest([this](int i) { return getAngleMeasure(i); }, std::greater<double>());
}

int MPolygon::getLongestSide() const
{
    // The pointer is used without a test, which relies on the first m_vertexCount children being
    // line segments. The loop never asks for a number outside that range.
    return firstBest([this](int i) { return getSide(i)->getLength(); }, std::greater<double>());
}

int MPolygon::getShortestSide() const
{
    return firstBest([this](int i) { return getSide(i)->getLength(); }, std::less<double>());
}

double MPolygon::getLongestSideLength() const
{
    const MLineSegment* side = getSide(getLongestSide());
    return side ? side->getLength() : 0;
}

double MPolygon::getShortestSideLength() const
{
    const MLineSegment* side = getSide(getShortestSide());
    return side ? side->getLength() : 0;
}

double MPolygon::getMaxAngleMeasure() const
{
    return getAngleMeasure(getLargestAngle());
}

double MPolygon::getMinAngleMeasure() const
{
    return getAngleMeasure(firstBest([this](int i) { return getAngleMeasure(i); }, std::less<double>()));
}

std::vector<double> MPolygon::interiorMeasures() const
{
    std::vector<double> measures;
    for (int i = 1; i <= m_vertexCount; ++i) {
        MAngle angle;
        // A vertex without an angle still gets an entry, so index i - 1 corresponds to vertex i.
        measures.push_back(getAngle(i, angle) ? angle.getMeasure() : 0);
    }
    return measures;
}

double MPolygon::getMaxAngleMeasure2() const
{
    const std::vector<double> measures = interiorMeasures();
    return measures.empty() ? 0 : *std::max_element(measures.begin(), measures.end());
}

double MPolygon::getMeasureOfAngleClosestTo(double x) const
{
    const std::vector<double> measures = interiorMeasures();
    double closest = 0;
    double distance = std::numeric_limits<double>::infinity();
    for (double measure : measures) {
        // Starting from infinity, the first measure is accepted at once. The strict comparison
        // then keeps the earlier of two equally near ones: for 90, a 60 listed before a 120 stays.
        if (std::fabs(measure - x) < distance) {
            distance = std::fabs(measure - x);
            closest = measure;
        }
    }
    return closest;
}

bool MPolygon::hasExtremeAngles(double min, double margin) const
{
    for (int i = 1; i <= m_vertexCount; ++i) {
        const double measure = getAngleMeasure(i);
        // With a margin of 10, a measure of 175 is extreme and exactly 170 is not.
        if (measure < min || measure > 180 - margin)
            return true;
    }
    return false;
}

bool MPolygon::hasExtremeAngles2(double min, double margin) const
{
    for (double measure : interiorMeasures()) {
        // Reflex angles can occur here, so only nearness to 180 counts, from either side: with a
        // margin of 10, 175 and 185 are extreme but 200 is not.
        if (measure < min || std::fabs(measure - 180) < margin)
            return true;
    }
    return false;
}

bool MPolygon::appearsNormal(double percent) const
{
    const std::vector<double> measures = interiorMeasures();
    if (measures.empty())
        return false;
    const double limit = 1 + percent / 100;
    const double smallestAngle = *std::min_element(measures.begin(), measures.end());
    const double largestAngle = *std::max_element(measures.begin(), measures.end());
    // For 10 percent the limit is 1.1, so a shortest side of 100 allows a longest of 110.
    // Multiplying instead of dividing also copes with a smallest value of 0.
    return getLongestSideLength() <= limit * getShortestSideLength() && largestAngle <= limit * smallestAngle;
}

bool MPolygon::measuresAreWithinLimits(double minAngle, double maxAngle, double minSide, double maxSide) const
{
    for (int i = 1; i <= m_vertexCount; ++i) {
        const double measure = getAngleMeasure(i);
        const double length = getSide(i) ? getSide(i)->getLength() : 0;
        // The limits are inclusive. A figure without vertices passes, since the loop finds nothing
        // to reject.
        if (measure < minAngle || measure > maxAngle || length < minSide || length > maxSide)
            return false;
    }
    return true;
}

bool MPolygon::sidesCross() const
{
    const int n = m_vertexCount;
    if (n < 4)
        return false;
    MPoint crossing;
    // Only sides without a common vertex are paired, because neighbours always meet. A pentagon
    // gives 1-3, 1-4, 2-4, 2-5 and 3-5; a triangle has no such pair.
    for (int i = 1; i <= n - 2; ++i) {
        // Side 1 meets side n at vertex 1, so its partners stop one short.
        const int last = i == 1 ? n - 1 : n;
        for (int j = i + 2; j <= last; ++j) {
            if (getSide(i) && getSide(j) && doIntersect(*getSide(i), *getSide(j), crossing))
                return true;
        }
    }
    return false;
}

bool MPolygon::pointIsInside(MPoint p) const
{
    for (int i = 1; i <= m_vertexCount; ++i) {
        // The point must not be left of any side, which describes the interior of a convex polygon
        // with clockwise vertices. With no sides the answer is true.
        if (getSide(i) && getSide(i)->isOnLeftSide(p))
            return false;
    }
    return true;
}

double MPolygon::getMinDistToAnotherSide(int i) const
{
    const int n = m_vertexCount;
    if (n < 3 || i < 1 || i > n)
        return 0;
    const MPoint vertex = getPoint(i);
    // Vertex i touches sides i and i - 1, so the walk goes from side i + 1 to side i - 2, wrapping
    // around: for vertex 1 of a pentagon, sides 2 to 4. The step count bounds the loop
    // independently of the stop test.
    const int stop = modAdd(i, -2, n);
    double smallest = std::numeric_limits<double>::infinity();
    for (int side = modAdd(i, 1, n), steps = 0; steps < n; side = modAdd(side, 1, n), ++steps) {
        // The distance is to the side's whole line, so the nearest point may lie beyond the side's
        // ends.
        smallest = std::min(smallest, getSide(side)->getDistanceFromLineTo(vertex));
        if (side == stop)
            break;
    }
    return smallest;
}

double MPolygon::getMinDistFromPointToSide() const
{
    double smallest = std::numeric_limits<double>::infinity();
    for (int i = 1; i <= m_vertexCount; ++i)
        smallest = std::min(smallest, getMinDistToAnotherSide(i));
    // One or two vertices give 0 as well, since each vertex then reports 0.
    return m_vertexCount > 0 ? smallest : 0;
}

void MPolygon::getSignature(int& a) const
{
    MPoint p;
    // The point (3, 4) gives 304, and so does (2, 104), so equal signatures do not prove equal
    // vertices. Without the vertex the output keeps the caller's value.
    if (getPoint(1, p))
        a = roundToInt(p.x) * 100 + roundToInt(p.y);
}

void MPolygon::getSignature(int& a, int& b) const
{
    getSignature(a);
    MPoint p;
    if (getPoint(2, p))
        b = roundToInt(p.x) * 100 + roundToInt(p.y);
}

void MPolygon::getSignature(int& a, int& b, int& c) const
{
    getSignature(a, b);
    MPoint p;
    if (getPoint(3, p))
        c = roundToInt(p.x) * 100 + roundToInt(p.y);
}
