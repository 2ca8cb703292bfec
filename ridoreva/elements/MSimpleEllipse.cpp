#include "ridoreva/elements/MSimpleEllipse.h"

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

#include <QRectF>

#include <cmath>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSimpleEllipse, CObject, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned int ellipseRecordVersion = 1;

} // namespace

MSimpleEllipse::MSimpleEllipse(const MPoint& centre, double width, double height, const CString& name)
    : MRidorevaElement(name)
    , m_centre(centre)
    , m_width(width)
    , m_height(height)
{
}

void MSimpleEllipse::Serialize(CArchive& ar)
{
    MRidorevaElement::Serialize(ar);
    if (ar.IsStoring()) {
        ar << ellipseRecordVersion;
        m_centre.Serialize(ar);
        ar << m_width << m_height;
        return;
    }
    readRecordVersion(ar, ellipseRecordVersion);
    m_centre.Serialize(ar);
    ar >> m_width >> m_height;
}

void MSimpleEllipse::scale(double factor)
{
    m_centre.scale(factor);
    m_width *= std::fabs(factor);
    m_height *= std::fabs(factor);
}

void MSimpleEllipse::rotate(MPoint centre, double degrees)
{
    m_centre = rotatePointAbout(m_centre, centre, degrees);
}

void MSimpleEllipse::translate(double dx, double dy)
{
    m_centre += MVector(dx, dy);
}

void MSimpleEllipse::reflectAcross(const MSimpleLineSegment& mirror)
{
    m_centre = mirror.reflectPoint(m_centre);
}

void MSimpleEllipse::apply3DTransform(double depth, double angleX, double angleY)
{
    m_centre = do3DTransform(m_centre, depth, angleX, angleY);
}

void MSimpleEllipse::applyAffineTransformation(const MVector& u, const MVector& v)
{
    m_centre = doAffineTransformation(m_centre, u, v);
    m_width *= u.norm();
    m_height *= v.norm();
}

CSize MSimpleEllipse::PDOutputOrigin(VnPainter* painter, const CPoint& origin, int measureOnly)
{
    if (!measureOnly && painter) {
        painter->save();
        painter->setPen(m_style.getPen(0));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(QRectF(m_centre.x + origin.x - m_width / 2, m_centre.y + origin.y - m_height / 2,
                                    m_width, m_height));
        painter->restore();
    }
    return getSize();
}

bool MSimpleEllipse::getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY,
                                      int inked) const
{
    const double half = inked ? std::max(0, m_style.getThickness()) / 2.0 : 0.0;
    const double rx = std::fabs(m_width) / 2 + half;
    const double ry = std::fabs(m_height) / 2 + half;
    minX = roundToInt(m_centre.x + origin.x - rx);
    maxX = roundToInt(m_centre.x + origin.x + rx);
    minY = roundToInt(m_centre.y + origin.y - ry);
    maxY = roundToInt(m_centre.y + origin.y + ry);
    return true;
}

bool MSimpleEllipse::operator==(const MSimpleEllipse& other) const
{
    return m_centre == other.m_centre && areEqual(m_width, other.m_width, 4) &&
           areEqual(m_height, other.m_height, 4);
}
