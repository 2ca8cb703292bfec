/*
 * Builds an ellipse as 13 Bezier points and does all later work on those points, with no separate
 * centre, axes or angle kept. Transforms rewrite the points one by one; width, height and centre
 * are read back from the four axis ends when asked for. The box and the tangency search hand the
 * points to the shared Bezier helpers, so both depend on the point order the constructor lays
 * down. Drawing strokes the same chain unless an online export allows a plain ellipse.
 */
#include "ridoreva/elements/MSimpleEllipse.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CRuntimeClass.h"
#include "core/CSize.h"
#include "core/VnNumeric.h"
#include "math/typeset/MTypesetFonts.h"
#include "output/VnPainter.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MSimpleBezierFigure.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"

#include <QPainterPath>
#include <QRectF>

#include <algorithm>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSimpleEllipse, CObject, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned int ellipseRecordVersion = 1;
// Half of 4(√2 - 1)/3: every control offset is this times a full axis.
constexpr double ellipseControlFactor = 0.2761423749153967;

} // namespace

MSimpleEllipse::MSimpleEllipse(const CString& name)
    : MRidorevaElement(name)
{
}

// Each quarter leaves its axis end at a right angle to that axis, which makes the joints smooth.
// For centre (0, 0), height 40 and width 100, kh is about 11.05 and kw about 27.61, so the first
// quarter runs (-50, 0), (-50, 11.05), (-27.61, 20), (0, 20).
MSimpleEllipse::MSimpleEllipse(const MPoint& center, double height, double width, const CString& name)
    : MRidorevaElement(name)
{
    const double cx = center.x;
    const double cy = center.y;
    const double kh = ellipseControlFactor * height;
    const double kw = ellipseControlFactor * width;
    const double halfW = width / 2;
    const double halfH = height / 2;
    const MPoint points[pointCount] = {
        {cx - halfW, cy},      {cx - halfW, cy + kh}, {cx - kw, cy + halfH}, {cx, cy + halfH},
        {cx + kw, cy + halfH}, {cx + halfW, cy + kh}, {cx + halfW, cy},      {cx + halfW, cy - kh},
        {cx + kw, cy - halfH}, {cx, cy - halfH},      {cx - kw, cy - halfH}, {cx - halfW, cy - kh},
        {cx - halfW, cy},
    };
    std::copy(std::begin(points), std::end(points), std::begin(m_points));
}

// P0 and P12 hold the same position and go through the same map, so the outline stays closed. A
// map must therefore depend on the point alone, not on its index.
template <class Map>
void MSimpleEllipse::mapPoints(Map map)
{
    for (MPoint& p : m_points)
        p = map(p);
}

// All 13 points are written in index order, P12 included although it repeats P0, and the reader
// takes exactly as many.
void MSimpleEllipse::Serialize(CArchive& ar)
{
    MRidorevaElement::Serialize(ar);
    if (ar.IsStoring()) {
        ar << ellipseRecordVersion;
        for (MPoint& p : m_points)
            p.Serialize(ar);
        return;
    }
    readRecordVersion(ar, ellipseRecordVersion);
    // A record that fails part-way leaves the ellipse as it was.
    MPoint read[pointCount];
    for (MPoint& p : read)
        p.Serialize(ar);
    std::copy(std::begin(read), std::end(read), std::begin(m_points));
}

void MSimpleEllipse::scale(double factor)
{
    for (MPoint& p : m_points)
        p.scale(factor);
}

void MSimpleEllipse::rotate(MPoint centre, double degrees)
{
    mapPoints([&](const MPoint& p) { return rotatePointAbout(p, centre, degrees); });
}

void MSimpleEllipse::translate(double dx, double dy)
{
    mapPoints([&](const MPoint& p) { return p + MVector(dx, dy); });
}

void MSimpleEllipse::reflectAcross(const MSimpleLineSegment& mirror)
{
    mapPoints([&](const MPoint& p) { return mirror.reflectPoint(p); });
}

void MSimpleEllipse::apply3DTransform(double depth, double angleX, double angleY)
{
    mapPoints([&](const MPoint& p) { return do3DTransform(p, depth, angleX, angleY); });
}

void MSimpleEllipse::applyAffineTransformation(const MVector& u, const MVector& v)
{
    mapPoints([&](const MPoint& p) { return doAffineTransformation(p, u, v); });
}

double MSimpleEllipse::getWidth() const
{
    return dist(m_points[0], m_points[6]);
}

double MSimpleEllipse::getHeight() const
{
    return dist(m_points[3], m_points[9]);
}

// Opposite axis ends lie symmetrically about the centre, so their mean finds it even after a turn
// or skew. P12 is left out because it would count the left end twice.
MPoint MSimpleEllipse::getCenter() const
{
    return MPoint((m_points[0].x + m_points[3].x + m_points[6].x + m_points[9].x) * 0.25,
                  (m_points[0].y + m_points[3].y + m_points[6].y + m_points[9].y) * 0.25);
}

bool MSimpleEllipse::getPointOfTangency(int quarter, MPoint p, MPoint& touch, double& error) const
{
    // Quarter numbers follow the quadrants; the points run left, top, right, bottom.
    static const int firstPoint[] = {3, 0, 9, 6};
    if (quarter < 1 || quarter > 4)
        return false;
    // Quarter 1 starts at P3 and ends at P6, quarter 3 starts at P9 and ends at P12. The repeated
    // last point is what lets q[3] stay inside the array there.
    const MPoint* q = m_points + firstPoint[quarter - 1];
    return getBezierTangencyPoint(q[0], q[1], q[2], q[3], p, touch, error);
}

bool MSimpleEllipse::operator==(const MSimpleEllipse& other) const
{
    return std::equal(std::begin(m_points), std::end(m_points), std::begin(other.m_points));
}

unsigned int MSimpleEllipse::getSignature() const
{
    const MPoint c = snapToGrid(getCenter(), 1, 1);
    const double h = roundToNearestMultiple(getHeight(), 1);
    const double w = roundToNearestMultiple(getWidth(), 1);
    // Height and width carry different weights, so exchanging them changes the number. Centre (2,
    // 3), height 4 and width 6 give 354000620 + 275100 + 1348 + 6 = 354277074.
    return signatureBits(c.x * 177000310.0 + c.y * 91700.0 + h * 337.0 + w);
}

bool MSimpleEllipse::getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY,
                                      int inked) const
{
    // The result needs no check: the helper refuses only chains of fewer than four points, and
    // this one has 13.
    getBezierChainExtents(m_points, pointCount, origin, minX, maxX, minY, maxY);
    if (inked) {
        const int half = m_style.getThickness() / 2;
        minX -= half;
        minY -= half;
        maxX += half;
        maxY += half;
    }
    return true;
}

CSize MSimpleEllipse::PDOutputOrigin(VnPainter* painter, const CPoint& origin, int measureOnly)
{
    if (measureOnly || !painter)
        return getSize();
    const MVector offset(origin.x, origin.y);
    const double width = getWidth();
    const double height = getHeight();
    // The web export's writer keeps native ellipses; everything else strokes the 13 points.
    bool native = false;
    double boxWidth = 0;
    double boxHeight = 0;
    if (isOnlineExportActive()) {
        const double across = MVector(m_points[0], m_points[6]).getAngle();
        const double up = MVector(m_points[3], m_points[9]).getAngle();
        if (areEqual(width, height, 4)) {
            native = true;
            boxWidth = boxHeight = width;
        } else if (areEqual(angleDifference(across, up), 90, 4)) {
            // drawEllipse takes an upright box, so the P0-P6 axis has to lie level or upright.
            // When it is upright the sides trade places: width 100 and height 40 after a quarter
            // turn need a box 40 wide and 100 high.
            if (areEqual(across, 0, 4) || areEqual(across, 180, 4)) {
                native = true;
                boxWidth = width;
                boxHeight = height;
            } else if (areEqual(across, 90, 4) || areEqual(across, -90, 4)) {
                native = true;
                boxWidth = height;
                boxHeight = width;
            }
        }
    }
    if (native) {
        // The middle of the P0-P6 chord is the centre, moved to the output origin.
        const MPoint m =
            MPoint((m_points[0].x + m_points[6].x) / 2, (m_points[0].y + m_points[6].y) / 2) + offset;
        painter->save();
        painter->setPen(m_style.getPen(0));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(QRectF(m.x - boxWidth / 2, m.y - boxHeight / 2, boxWidth, boxHeight));
        painter->restore();
        return getSize();
    }
    QPainterPath path(m_points[0] + offset);
    // i takes 1, 4, 7 and 10; each step adds two controls and an end point, and the last one ends
    // on P12, back at the start.
    for (int i = 1; i < pointCount; i += 3)
        path.cubicTo(m_points[i] + offset, m_points[i + 1] + offset, m_points[i + 2] + offset);
    // The pen goes in as an argument, so this branch has no painter state to save and restore.
    painter->strokePath(path, m_style.getPen(0));
    return getSize();
}
