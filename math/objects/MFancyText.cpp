#include "math/objects/MFancyText.h"

#include "core/CPoint.h"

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
