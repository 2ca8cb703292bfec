/*
 * Holds a chain of cubic Bézier pieces as one flat point list: a start point, then two controls
 * and a knot for each piece, so neighbouring pieces share a knot. addToFigure leaves an outgoing
 * control at the end of the list until the next knot completes its piece. The counts, drawing,
 * extents and comparison leave that point out by way of countControlPoints, while Serialize stores
 * it. The free functions at the end work on plain points: one measures a chain, the others fit a
 * single piece through given points by solving two equations for two unknowns.
 */
#include "ridoreva/elements/MSimpleBezierFigure.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CRuntimeClass.h"
#include "core/CSize.h"
#include "core/MArchiveException.h"
#include "core/VnNumeric.h"
#include "output/VnPainter.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <memory>

// Points are read as owned references, so a damaged list cannot name one point twice.
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSimpleBezierFigure, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr unsigned int bezierRecordVersion = 1;
constexpr unsigned int filledBezierRecordVersion = 2;
// The control offset of a quarter circle, per unit of diameter.
constexpr double quarterCircleControlFactor = 0.2761423749153967;

bool isFinitePoint(const MPoint& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

} // namespace

MSimpleBezierFigure::MSimpleBezierFigure(const CString& name)
    : MPointListElement(name)
{
}

void MSimpleBezierFigure::addSpline(const MPoint& start, const MPoint& c1, const MPoint& c2,
                                    const MPoint& end)
{
    // The start is used for an empty list; otherwise the piece begins at the last point held. That
    // point has to be a knot: after addToFigure it is an outgoing control, and c1 would fall into
    // the place of the second control.
    if (m_points.empty())
        m_points.push_back(start);
    m_points.insert(m_points.end(), {c1, c2, end});
}

void MSimpleBezierFigure::addSpline(const MPoint& c1, const MPoint& c2, const MPoint& end)
{
    if (!m_points.empty())
        m_points.insert(m_points.end(), {c1, c2, end});
}

void MSimpleBezierFigure::addToFigure(const MPoint& knot)
{
    addToFigure(knot, knot, knot);
}

void MSimpleBezierFigure::addToFigure(const MPoint& in, const MPoint& knot, const MPoint& out)
{
    // The first knot has no piece before it, so its incoming control is dropped. The list size
    // then runs 2, 5, 8 with further knots.
    if (!m_points.empty())
        m_points.push_back(in);
    m_points.insert(m_points.end(), {knot, out});
}

void MSimpleBezierFigure::addToFigure(const MVector& in, const MPoint& knot, const MVector& out)
{
    addToFigure(knot + in, knot, knot + out);
}

void MSimpleBezierFigure::createRoundedRect(double left, double right, double top, double bottom,
                                            double radius)
{
    const double r = radius;
    // For radius 10 this is about 5.52, the distance from the end of a corner curve to its control
    // point.
    const double k = 2 * r * quarterCircleControlFactor;
    // Emptied first, because addSpline ignores its start point otherwise. Eight pieces follow,
    // corners and sides in turn, and the last ends on the first point. The sides have their
    // controls on their own ends, which makes them straight. The insets assume left below right
    // and bottom below top.
    removeAll();
    addSpline(MPoint(left + r, bottom), MPoint(left + r - k, bottom), MPoint(left, bottom + r - k),
              MPoint(left, bottom + r));
    addSpline(MPoint(left, bottom + r), MPoint(left, top - r), MPoint(left, top - r));
    addSpline(MPoint(left, top - r + k), MPoint(left + r - k, top), MPoint(left + r, top));
    addSpline(MPoint(left + r, top), MPoint(right - r, top), MPoint(right - r, top));
    addSpline(MPoint(right - r + k, top), MPoint(right, top - r + k), MPoint(right, top - r));
    addSpline(MPoint(right, top - r), MPoint(right, bottom + r), MPoint(right, bottom + r));
    addSpline(MPoint(right, bottom + r - k), MPoint(right - r + k, bottom), MPoint(right - r, bottom));
    addSpline(MPoint(right - r, bottom), MPoint(left + r, bottom), MPoint(left + r, bottom));
}

bool MSimpleBezierFigure::ignoreLastPoint() const
{
    // A chain of whole pieces has 1, 4, 7 points, so a remainder of 2 means one waiting control.
    // Of 5 stored points 4 count: two knots and one piece.
    return !m_points.empty() && m_points.size() % 3 == 2;
}

int MSimpleBezierFigure::countControlPoints() const
{
    return int(m_points.size()) - (ignoreLastPoint() ? 1 : 0);
}

int MSimpleBezierFigure::countCurvePoints() const
{
    const int n = countControlPoints();
    return n == 0 ? 0 : (n + 2) / 3;
}

int MSimpleBezierFigure::countSplines() const
{
    const int n = countControlPoints();
    return n == 0 ? 0 : (n - 1) / 3;
}

MPoint MSimpleBezierFigure::getStartPoint() const
{
    return countControlPoints() > 0 ? m_points.front() : MPoint();
}

MPoint MSimpleBezierFigure::getEndPoint() const
{
    const int n = countControlPoints();
    return n > 0 ? m_points[std::size_t(n - 1)] : MPoint();
}

MPoint MSimpleBezierFigure::getControlPoint(int i) const
{
    const int n = countControlPoints();
    // The index may equal n so that a waiting outgoing control can be read: with 5 points stored n
    // is 4 and index 4 is valid. The size test refuses that index when there is no such point.
    if (n > 0 && i >= 0 && i <= n && std::size_t(i) < m_points.size())
        return m_points[std::size_t(i)];
    return MPoint();
}

bool MSimpleBezierFigure::getSpline(int i, MPoint& start, MPoint& c1, MPoint& c2, MPoint& end) const
{
    if (i < 0 || i >= countSplines())
        return false;
    // Piece 1 takes points 3 to 6 and shares point 3 with piece 0. The range check above
    // guarantees that all four exist.
    const std::size_t first = std::size_t(3 * i);
    start = m_points[first];
    c1 = m_points[first + 1];
    c2 = m_points[first + 2];
    end = m_points[first + 3];
    return true;
}

void MSimpleBezierFigure::getActivePointArray(std::vector<MPoint>& points) const
{
    points.assign(m_points.begin(), m_points.begin() + countControlPoints());
}

bool MSimpleBezierFigure::getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY,
                                           int) const
{
    const int n = countControlPoints();
    if (n == 0)
        return false;
    // A loaded list may hold a lone start point or an unfinished piece: only whole pieces are measured.
    if (n < 4) {
        minX = maxX = roundToInt(m_points[0].x) + origin.x;
        minY = maxY = roundToInt(m_points[0].y) + origin.y;
        return true;
    }
    return getBezierChainExtents(m_points.data(), n, origin, minX, maxX, minY, maxY);
}

CSize MSimpleBezierFigure::PDOutputOrigin(VnPainter* painter, const CPoint& origin, int measureOnly)
{
    if (measureOnly)
        return getSize();
    const int n = countControlPoints();
    if (n == 0)
        return CSize(0, 0);
    if (!painter)
        return getSize();
    const MVector offset(origin.x, origin.y);
    QPainterPath path(m_points[0] + offset);
    // Stops before an unfinished piece: with 6 points the piece at 1 is drawn and the one at 4 is
    // not.
    for (int i = 1; i + 2 < n; i += 3) {
        path.cubicTo(m_points[std::size_t(i)] + offset, m_points[std::size_t(i + 1)] + offset,
                     m_points[std::size_t(i + 2)] + offset);
    }
    if (m_filled)
        painter->fillPath(path, m_style.getBrush());
    else
        painter->strokePath(path, m_style.getPen(0));
    return getSize();
}

unsigned int MSimpleBezierFigure::getSignature() const
{
    return 2u * MRidorevaElement::getSignature() + unsigned(countControlPoints());
}

bool MSimpleBezierFigure::operator==(const MSimpleBezierFigure& other) const
{
    const int n = countControlPoints();
    if (n != other.countControlPoints())
        return false;
    const auto mine = m_points.begin();
    const auto theirs = other.m_points.begin();
    // A curve equals the same curve run backwards, whose points are the list reversed. The counts
    // must already match, as std::equal does not check the length of the second range. Fill and
    // style take no part.
    return std::equal(mine, mine + n, theirs) ||
           std::equal(mine, mine + n, std::make_reverse_iterator(theirs + n));
}

void MSimpleBezierFigure::Serialize(CArchive& ar)
{
    MRidorevaElement::Serialize(ar);
    if (ar.IsStoring()) {
        ar << (m_filled ? filledBezierRecordVersion : bezierRecordVersion);
        // Counts the whole list, including a waiting outgoing control, so a figure can be
        // continued after loading.
        ar.WriteCount(unsigned(m_points.size()));
        for (const MPoint& p : m_points)
            ar.WriteObject(&p);
        if (m_filled)
            ar << unsigned(m_filled);
        return;
    }
    const unsigned int version = readRecordVersion(ar, filledBezierRecordVersion);
    const unsigned int count = ar.ReadCount();
    // A damaged count may claim billions of points; each takes at least a tag, so stop where data ends.
    for (unsigned int i = 0; i < count && !ar.HasRunOut(); ++i) {
        // Owned from the moment it is read, so the object is released if the check below raises. A
        // null object and one of another class both fail the cast.
        std::shared_ptr<const CObject> object(ar.ReadOwnedObject(VN_RUNTIME_CLASS(MPoint)));
        const auto* point = dynamic_cast<const MPoint*>(object.get());
        if (!point)
            MArchiveNullClass().raise();
        m_points.push_back(*point);
        m_readPoints.push_back(std::move(object));
    }
    if (version == filledBezierRecordVersion) {
        unsigned int filled = 0;
        ar >> filled;
        m_filled = int(filled);
    } else if (version == bezierRecordVersion) {
        m_filled = 0;
    } else {
        throwLoadingFutureVersionException();
    }
}

bool getBezierChainExtents(const MPoint* points, int count, CPoint origin, int& minX, int& maxX, int& minY,
                           int& maxY)
{
    for (int last = 3; last < count; last += 3) {
        const MPoint* q = points + last - 3;
        double left = 0;
        double right = 0;
        double bottom = 0;
        double top = 0;
        getBezierExtents(q[0], q[1], q[2], q[3], left, right, bottom, top, 100);
        const int l = roundToInt(left) + origin.x;
        const int r = roundToInt(right) + origin.x;
        const int b = roundToInt(bottom) + origin.y;
        const int t = roundToInt(top) + origin.y;
        // The first piece sets the extents instead of merging, so the caller's initial values do
        // not matter. With fewer than 4 points they stay untouched.
        const bool first = last == 3;
        minX = first ? l : std::min(minX, l);
        maxX = first ? r : std::max(maxX, r);
        minY = first ? b : std::min(minY, b);
        maxY = first ? t : std::max(maxY, t);
    }
    return count >= 4;
}

bool computeBezierSpline(MPoint start, MVector startDirection, MPoint through, MVector endDirection,
                         MPoint end, MPoint& p0, MPoint& c1, MPoint& c2, MPoint& p3, double t)
{
    const MVector u1 = startDirection.asUnitVector();
    // The end direction points along the travel, so the second control lies behind the end point.
    const MVector u2 = -endDirection.asUnitVector();
    // A t outside the open range 0 to 1 asks for a choice by chord length: distances 3 and 1 give
    // 0.75. If all three points coincide there is no such ratio.
    if (t <= 0 || t >= 1) {
        const double d1 = dist(start, through);
        const double d2 = dist(through, end);
        if (!(d1 + d2 > 0))
            return false;
        t = d1 / (d1 + d2);
    }
    const double s = 1 - t;
    // The Bernstein weights at t. Each control is its end point plus an unknown length along a
    // direction, so the end point also takes its control's weight. At t = 0.5, wa and wb are 0.375
    // and w0 and w3 are 0.5.
    const double wa = 3 * s * s * t;
    const double wb = 3 * s * t * t;
    const double w0 = s * s * s + wa;
    const double w3 = wb + t * t * t;
    double a[2] = {wa * u1.x, wa * u1.y};
    double b[2] = {wb * u2.x, wb * u2.y};
    double c[2] = {through.x - w0 * start.x - w3 * end.x, through.y - w0 * start.y - w3 * end.y};
    double along1 = 0;
    double along2 = 0;
    // A negative length would reverse the tangent at that end. The negated comparisons also refuse
    // NaN, and the finite check below catches infinity. The outputs are written last, so a failure
    // leaves them unchanged.
    if (!solveSystem(a, b, c, along1, along2) || !(along1 >= 0) || !(along2 >= 0))
        return false;
    const MPoint first = start + u1 * along1;
    const MPoint second = end + u2 * along2;
    if (!isFinitePoint(first) || !isFinitePoint(second))
        return false;
    p0 = start;
    c1 = first;
    c2 = second;
    p3 = end;
    return true;
}

bool computeBezierSpline(MPoint a, MPoint b, MPoint c, MPoint d, MPoint& p0, MPoint& c1, MPoint& c2,
                         MPoint& p3, double tb, double tc)
{
    const double d1 = dist(a, b);
    const double d2 = dist(b, c);
    const double d3 = dist(c, d);
    const double total = d1 + d2 + d3;
    // Each parameter falls back to chord length on its own: chords 1, 2, 1 give tb 0.25 and tc
    // 0.75. The total matters just when a fallback is needed.
    const bool chordB = tb <= 0 || tb >= 1;
    const bool chordC = tc <= 0 || tc >= 1;
    if ((chordB || chordC) && !(total > 0))
        return false;
    if (chordB)
        tb = d1 / total;
    if (chordC)
        tc = (d1 + d2) / total;
    const double sb = 1 - tb;
    const double sc = 1 - tc;
    // One row for each point to pass through, one column for each unknown control. For tb = 0.25
    // the first row is 0.421875 and 0.140625. Equal tb and tc would make the rows identical and
    // fix no single pair of controls.
    double first[2] = {3 * sb * sb * tb, 3 * sc * sc * tc};
    double second[2] = {3 * sb * tb * tb, 3 * sc * tc * tc};
    const double ab = sb * sb * sb;
    const double db = tb * tb * tb;
    const double ac = sc * sc * sc;
    const double dc = tc * tc * tc;
    // The known shares of a and d are moved to the right-hand side. x and y are independent, so
    // each is a separate system with the same weights.
    double xs[2] = {b.x - ab * a.x - db * d.x, c.x - ac * a.x - dc * d.x};
    double ys[2] = {b.y - ab * a.y - db * d.y, c.y - ac * a.y - dc * d.y};
    MPoint control1;
    MPoint control2;
    if (!solveSystem(first, second, xs, control1.x, control2.x) ||
        !solveSystem(first, second, ys, control1.y, control2.y) || !isFinitePoint(control1) ||
        !isFinitePoint(control2))
        return false;
    p0 = a;
    c1 = control1;
    c2 = control2;
    p3 = d;
    return true;
}
