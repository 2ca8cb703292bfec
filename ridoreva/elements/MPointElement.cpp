/*
 * Keeps one dot as a point plus a style, and draws it as a filled disc. The transforms replace
 * only m_point, mostly through shared geometry helpers, so the dot keeps its diameter even when a
 * figure is scaled. Drawing and measuring both truncate the point before adding the origin, which
 * gives the disc and its box the same centre.
 */
#include "ridoreva/elements/MPointElement.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CRuntimeClass.h"
#include "core/CSize.h"
#include "math/engine/MExpression.h"
#include "math/objects/MOrderedPair.h"
#include "output/VnPainter.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"

#include <QRectF>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MPointElement, CObject, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned int pointElementRecordVersion = 1;
constexpr int defaultDotDiameter = 72;

} // namespace

MPointElement::MPointElement(const CString& name)
    : MRidorevaElement(name)
{
    initDotStyle();
}

MPointElement::MPointElement(double x, double y, const CString& name)
    : MRidorevaElement(name)
    , m_point(x, y)
{
    initDotStyle();
}

MPointElement::MPointElement(const MPoint& point, const CString& name)
    : MRidorevaElement(name)
    , m_point(point)
{
    initDotStyle();
}

MPointElement::MPointElement(const MOrderedPair& pair, const CString& name)
    : MRidorevaElement(name)
{
    initDotStyle();
    const MExpression* first = &pair.m_x;
    const MExpression* second = &pair.m_y;
    double x = 0;
    double y = 0;
    // The point is assigned only after both conversions succeed, so a pair with one usable value
    // stays at (0, 0) instead of taking half of it.
    if (first && second && first->asDecimal(x, 0, 0) && second->asDecimal(y, 0, 0))
        m_point = MPoint(x, y);
}

void MPointElement::initDotStyle()
{
    // The thickness serves as the diameter, so each constructor that starts from a name must call
    // this to get a dot of the default size.
    m_style.setThickness(defaultDotDiameter);
}

void MPointElement::Serialize(CArchive& ar)
{
    MRidorevaElement::Serialize(ar);
    if (ar.IsStoring())
        ar << pointElementRecordVersion;
    else
        readRecordVersion(ar, pointElementRecordVersion);
    // The point record carries its own version, separate from the element version before it;
    // reading has to follow the same order.
    m_point.Serialize(ar);
}

void MPointElement::scale(double factor)
{
    m_point.scale(factor);
}

void MPointElement::rotate(MPoint centre, double degrees)
{
    m_point = rotatePointAbout(m_point, centre, degrees);
}

void MPointElement::translate(double dx, double dy)
{
    m_point += MVector(dx, dy);
}

void MPointElement::reflectAcross(const MSimpleLineSegment& mirror)
{
    m_point = mirror.reflectPoint(m_point);
}

void MPointElement::apply3DTransform(double depth, double angleX, double angleY)
{
    m_point = do3DTransform(m_point, depth, angleX, angleY);
}

void MPointElement::applyAffineTransformation(const MVector& u, const MVector& v)
{
    m_point = doAffineTransformation(m_point, u, v);
}

CSize MPointElement::PDOutputOrigin(VnPainter* painter, const CPoint& origin, int measureOnly)
{
    const int thickness = m_style.getThickness();
    if (!measureOnly && painter) {
        // Truncating before the shift makes the rounding independent of the origin: x = -0.5 with
        // origin 10 gives 10, whereas adding first would give 9.5 and then 9.
        const double cx = double(truncateToDrawingInt(m_point.x)) + origin.x;
        const double cy = double(truncateToDrawingInt(m_point.y)) + origin.y;
        painter->save();
        painter->setBrush(m_style.getBrush());
        // A pen would add an outline and make the disc wider than the thickness.
        painter->setPen(Qt::NoPen);
        painter->drawEllipse(QRectF(cx - thickness / 2.0, cy - thickness / 2.0, thickness, thickness));
        painter->restore();
    }
    // Integer division makes the width odd, with equal halves around the centre unit: 72 gives
    // 2·35 + 1 = 71, as does 71. The size is returned even when nothing is drawn.
    const int width = 2 * ((thickness - 1) / 2) + 1;
    return CSize(width, width);
}

bool MPointElement::getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY, int) const
{
    // The sum is formed in 64 bits because a saturated coordinate plus the origin can exceed an
    // int; the conversions below bring it back into range.
    const long long cx = (long long)truncateToDrawingInt(m_point.x) + origin.x;
    const long long cy = (long long)truncateToDrawingInt(m_point.y) + origin.y;
    const int half = (m_style.getThickness() - 1) / 2;
    minX = truncateToDrawingInt(double(cx - half));
    maxX = truncateToDrawingInt(double(cx + half));
    minY = truncateToDrawingInt(double(cy - half));
    maxY = truncateToDrawingInt(double(cy + half));
    return true;
}

unsigned int MPointElement::getSignature() const
{
    // In 64 bits with the low 32 kept, so that far points give a number rather than an overflow.
    const MPoint snapped = snapToGrid(m_point, 1, 1);
    // A point snapped to (3, 5) gives 570000 + 15 = 570015. Points that snap to the same whole
    // units share a signature.
    return signatureBits(snapped.x * 190000 + snapped.y * 3);
}
