#include "math/objects/MFancyText.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/MArchiveException.h"
#include "core/VnColors.h"
#include "core/VnText.h"

#include <QFont>

#include <utility>

MFancyText::MFancyText(CString text, unsigned flags, int pointSize, CString family, unsigned colour)
    : m_text(std::move(text))
    , m_flags(flags)
    , m_pointSize(pointSize)
    , m_family(std::move(family))
    , m_colour(colour)
{
}

MFancyText::MFancyText(CString text, const QFont& font)
    : m_text(std::move(text))
    , m_flags((font.weight() > QFont::Medium ? bold : 0u) | (font.italic() ? italic : 0u) |
              (font.underline() ? underline : 0u))
    , m_pointSize(font.pixelSize() / 20)
    , m_family(font.family())
{
}

MFancyText::~MFancyText() = default;

QFont MFancyText::getFont() const
{
    QFont font(static_cast<QString>(m_family));
    // A point size that gives no pixels keeps the font's own size.
    if (m_pointSize > 0 && m_pointSize <= 100000)
        font.setPixelSize(m_pointSize * 20);
    font.setBold(m_flags & bold);
    font.setItalic(m_flags & italic);
    font.setUnderline(m_flags & underline);
    font.setOverline(m_flags & overline);
    return font;
}

namespace {

constexpr unsigned fancyTextRecordVersion = 1;

} // namespace

MFancyText MFancyText::formatAsError(const CString& text)
{
    return MFancyText(text, underline, 12, "Times New Roman", errorColour);
}

bool MFancyText::isErrorStyle() const
{
    return m_flags == underline && m_pointSize == 12 && m_family == CString("Times New Roman") &&
           m_colour == errorColour;
}

CString MFancyText::getForMathJaxAsHtml() const
{
    CString style;
    if (m_pointSize != 12)
        style += formatString("font-size:%ipt;", m_pointSize);
    if (m_colour != 0)
        style += "color:" + getCssColor(m_colour) + ";";
    if (m_flags & bold)
        style += "font-weight:bold;";
    if (m_flags & italic)
        style += "font-style:italic;";
    if (m_flags & underline)
        style += "text-decoration:underline;";
    const CString content = MMathJax::textToHtml(m_text);
    if (style.IsEmpty())
        return content;
    style.ShortenBy(1);
    return "<span style=\"" + style + "\">" + content + "</span>";
}

bool MFancyText::operator==(const MFancyText& other) const
{
    return m_text == other.m_text && m_flags == other.m_flags && m_pointSize == other.m_pointSize &&
           m_family == other.m_family && m_colour == other.m_colour;
}

void MFancyText::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << fancyTextRecordVersion << m_text << m_flags << static_cast<long>(m_pointSize) << m_family
           << m_colour;
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > fancyTextRecordVersion)
        throwLoadingFutureVersionException();
    long pointSize = 12;
    ar >> m_text >> m_flags >> pointSize >> m_family >> m_colour;
    m_pointSize = int(pointSize);
}
