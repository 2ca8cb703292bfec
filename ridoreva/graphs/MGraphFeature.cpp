/*
 * Holds the colour, thickness and style that graph features share, and turns them into the Qt pen
 * and brush they are painted with. Pen and brush are built anew from the public fields at each
 * call, so a recoloured feature needs no further update. Serialize writes a versioned record of
 * its own, which a derived class such as MGraphFunction puts in front of its own data.
 */
#include "ridoreva/graphs/MGraphFeature.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "ridoreva/elements/MRecordVersion.h"

#include <QBrush>
#include <QColor>
#include <QPen>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MGraphFeature, CObject, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned int graphFeatureRecordVersion = 1;

// Red sits in the lowest byte and blue in the third, so 0xD20000 becomes red 0, green 0, blue 210.
// The top byte is ignored and the colour is opaque.
QColor graphFeatureColour(unsigned int colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF), 255);
}

} // namespace

MGraphFeature::MGraphFeature() = default;

MGraphFeature::MGraphFeature(unsigned int colour, int thickness, int style)
    : m_colour(colour)
    , m_thickness(thickness)
    , m_style(style)
{
}

MGraphFeature::MGraphFeature(const MGraphFeature& other)
    : CObject()
    , m_colour(other.m_colour)
    , m_thickness(other.m_thickness)
    , m_style(other.m_style)
{
}

QPen MGraphFeature::getPen() const
{
    QPen pen(graphFeatureColour(m_colour));
    pen.setWidth(m_thickness);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    if (m_style != solidStyle)
        pen.setStyle(Qt::DashLine);
    return pen;
}

QBrush MGraphFeature::getBrush() const
{
    return QBrush(graphFeatureColour(m_colour), m_style != solidStyle ? Qt::BDiagPattern : Qt::SolidPattern);
}

void MGraphFeature::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << graphFeatureRecordVersion << m_colour;
        ar.writeInts({m_thickness, m_style});
        return;
    }
    readRecordVersion(ar, graphFeatureRecordVersion);
    ar >> m_colour;
    ar.readInts({&m_thickness, &m_style});
}
