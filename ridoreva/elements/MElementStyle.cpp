/*
 * Holds the drawing style of an element and turns it into a Qt pen and brush on request. Colour,
 * thickness and packed style bits are the real state; the pen and brush members are caches that
 * getPen and getBrush bring up to date before returning a copy, so the setters need not touch
 * them. Constructors and setStyle share one translation from short style codes to bits, while the
 * archive reader restores the bits directly. The print methods describe the same state as text.
 */
#include "ridoreva/elements/MElementStyle.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/CString.h"
#include "core/MArchiveException.h"
#include "core/VnNumeric.h"
#include "document/MLineThicknessFactor.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MRecordVersion.h"

#include <QVector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MElementStyle, CObject, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned int styleRecordVersion = 2;

// Turns a short code into packed bits and passes other values through as bits already. Codes 0 to
// 4 and 7 get a flat cap and a miter join, so code 1 becomes 0x2201; -1 becomes 0x2000, a solid
// line with a round cap and a miter join. Bare values such as 1 are therefore read as codes, not
// as bits with a round cap and join.
int styleBitsOfCode(int style)
{
    switch (style) {
    case -1:
        return 0x2000;
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 7:
        return 0x2200 + style;
    default:
        return style;
    }
}

// Every element starts with these; copies share them until one changes, which makes reading a figure of
// thousands of elements cheaper than a pen and a brush of their own each. Each thread has its own, so that
// threads reading figures at once do not all count references on one.
const QPen& defaultPen()
{
    thread_local const QPen pen{QColor(Qt::black)};
    return pen;
}

const QBrush& defaultBrush()
{
    thread_local const QBrush brush(QColor(Qt::black), Qt::SolidPattern);
    return brush;
}

} // namespace

QColor colorFromRef(unsigned int colour)
{
    // Red sits in the lowest byte, the reverse of Qt's own integer order: 0xFF3232 gives red 0x32,
    // green 0x32 and blue 0xFF.
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

MElementStyle::MElementStyle()
    : m_color(Qt::black)
    , m_pen(defaultPen())
    , m_brush(defaultBrush())
{
}

MElementStyle::MElementStyle(unsigned int colour, int thickness, int style)
    : MElementStyle()
{
    m_color = colorFromRef(colour);
    m_thickness = thickness;
    m_style = styleBitsOfCode(style);
}

MElementStyle::MElementStyle(const QColor& colour, int thickness, int style)
    : MElementStyle()
{
    m_color = colour;
    m_thickness = thickness;
    m_style = styleBitsOfCode(style);
}

void MElementStyle::setColor(int colour, int alpha)
{
    m_color = colorFromRef(unsigned(colour));
    // QColor accepts alpha from 0 to 255 only, so other values are brought to the nearer end.
    m_color.setAlpha(qBound(0, alpha, 255));
}

void MElementStyle::setColor(const QColor& colour)
{
    m_color = colour;
}

void MElementStyle::setStyle(int style)
{
    m_style = styleBitsOfCode(style);
}

void MElementStyle::scaleThickness(double k)
{
    // The rounded result replaces the thickness, so repeated scaling does not undo itself: 10
    // scaled by 0.25 becomes 3, and 3 scaled by 4 becomes 12.
    m_thickness = roundToInt(k * m_thickness);
}

void MElementStyle::reset()
{
    *this = MElementStyle();
}

unsigned int MElementStyle::getColorRef() const
{
    return unsigned(m_color.red()) | unsigned(m_color.green()) << 8 | unsigned(m_color.blue()) << 16;
}

bool MElementStyle::operator==(const MElementStyle& other) const
{
    // The cached pen and brush stay out of the comparison, since they may still reflect an earlier
    // request.
    return m_color == other.m_color && m_thickness == other.m_thickness && m_style == other.m_style;
}

QPen MElementStyle::getPen(int width)
{
    const int base = width <= 0 ? m_thickness : width;
    // A negative product is raised to 0, which Qt draws as a cosmetic pen, one pixel wide at any
    // zoom.
    m_pen.setWidth(qMax(0, truncateToDrawingInt(base * getLineThicknessFactor())));
    m_pen.setColor(m_color);
    // Each property has its own nibble: 0x2201 splits into dash 1, cap 2 and join 2.
    const int dash = m_style & 0xF;
    int cap = (m_style >> 8) & 0xF;
    const int join = (m_style >> 12) & 0xF;
    // Square caps would close the gaps of short dashes and dots.
    if (cap == 1 && (dash == 1 || dash == 2 || dash == 4))
        cap = 2;
    switch (dash) {
    case 0:
        m_pen.setStyle(Qt::SolidLine);
        break;
    case 1:
        m_pen.setStyle(Qt::DashLine);
        break;
    case 2:
        m_pen.setStyle(Qt::DotLine);
        break;
    case 3:
        m_pen.setStyle(Qt::DashDotLine);
        break;
    case 4:
        m_pen.setStyle(Qt::DashDotDotLine);
        break;
    case 7:
        // Qt measures dash patterns in pen widths, so this draws five widths and skips four,
        // growing with the line.
        m_pen.setDashPattern(QVector<qreal>{5, 4});
        break;
    default:
        break;
    }
    switch (cap) {
    case 0:
        m_pen.setCapStyle(Qt::RoundCap);
        break;
    case 1:
        m_pen.setCapStyle(Qt::SquareCap);
        break;
    case 2:
        m_pen.setCapStyle(Qt::FlatCap);
        break;
    default:
        break;
    }
    switch (join) {
    case 0:
        m_pen.setJoinStyle(Qt::RoundJoin);
        break;
    case 1:
        m_pen.setJoinStyle(Qt::BevelJoin);
        break;
    case 2:
        m_pen.setJoinStyle(Qt::MiterJoin);
        break;
    default:
        break;
    }
    return m_pen;
}

QBrush MElementStyle::getBrush()
{
    // Only the colour is refreshed; the solid pattern comes from the shared default brush.
    m_brush.setColor(m_color);
    return m_brush;
}

CString MElementStyle::printColor() const
{
    struct Named
    {
        unsigned int colour;
        const char* name;
    };
    static const Named names[] = {
        {0x000000, "Black"},    {0x0000FF, "Red"},     {0x00AA00, "DarkGreen"},   {0x00FF00, "Green"},
        {0x03F2FD, "Yellow"},   {0x0505F0, "DarkRed"}, {0x0F0FC8, "VeryDarkRed"}, {0x2AB5FD, "Orange"},
        {0x323232, "DarkGray"}, {0x969696, "Gray"},    {0xAA0000, "DarkBlue"},    {0xFF0000, "Blue"},
        {0xFFFFFF, "White"},
    };
    // The names stand for opaque colours only. The table is in the same red-lowest order as
    // getColorRef, so 0x0000FF is Red; a translucent red is printed as numbers instead.
    if (m_color.alpha() == 255) {
        for (const Named& named : names) {
            if (named.colour == getColorRef())
                return CString(named.name);
        }
    }
    CString text;
    text.Format("RGBA(%i, %i, %i, %i)", m_color.red(), m_color.green(), m_color.blue(), m_color.alpha());
    return text;
}

CString MElementStyle::printLineStyle() const
{
    const int dash = m_style & 0xF;
    const char* dashText = "Style?";
    if (!(dash & 8)) {
        switch (dash) {
        case 0:
            dashText = "Solid";
            break;
        case 1:
            dashText = "Dash";
            break;
        case 2:
            dashText = "Dot";
            break;
        case 3:
            dashText = "DashDot";
            break;
        case 4:
            dashText = "DashDotDot";
            break;
        case 7:
            dashText = "BigDash";
            break;
        default:
            break;
        }
    }
    static const char* const joins[] = {"Round", "Bevel", "Miter"};
    static const char* const caps[] = {"Round", "Square", "Flat"};
    // The text puts the join before the cap although the cap has the lower bits: 0x2000 prints as
    // "Solid-Miter-Round". Nibbles of 3 and above must not index the tables, so they get a
    // placeholder text.
    const int join = (m_style >> 12) & 0xF;
    const int cap = (m_style >> 8) & 0xF;
    CString text;
    text.Format("%s-%s-%s", dashText, join < 3 ? joins[join] : "Join?", cap < 3 ? caps[cap] : "Endcap?");
    return text;
}

CString MElementStyle::print() const
{
    CString text;
    // Format takes C-style arguments, hence the casts to plain pointers. The temporary strings
    // live until the call has finished, which is long enough.
    text.Format("%i x %s x %s", m_thickness, static_cast<const char*>(printColor()),
                static_cast<const char*>(printLineStyle()));
    return text;
}

void MElementStyle::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // getColorRef drops the alpha, so it is written separately, at the very end, where a
        // version 1 record simply stops short of it.
        ar << styleRecordVersion << getColorRef();
        ar.writeInts({m_thickness, m_style});
        ar << unsigned(m_color.alpha());
        return;
    }
    const unsigned int version = readRecordVersion(ar, styleRecordVersion);
    unsigned int colour = 0;
    ar >> colour;
    // The stored style is already in bits and must not go through the code translation again.
    ar.readInts({&m_thickness, &m_style});
    unsigned int alpha = 255;
    if (version >= 2)
        ar >> alpha;
    // Alpha is limited while still unsigned: 0xFFFFFFFF becomes 255 here, whereas converted to int
    // first it would be -1 and end up fully transparent.
    setColor(int(colour & 0xFFFFFF), int(qMin(alpha, 255u)));
}
