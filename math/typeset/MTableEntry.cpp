/*
 * Keeps a cell's content together with its measured size, so that table layout can read sizes
 * without measuring again. Padding is added only when the size is asked for, so a padding change
 * takes effect at once, whereas content edited through data() needs updateSize() before the next
 * layout. Borders are plain values copied along with the cell.
 */
#include "math/typeset/MTableEntry.h"

MTableEntryBorder::MTableEntryBorder() = default;

MTableEntryBorder::MTableEntryBorder(const MTableLineStyle& style)
    : m_left(style)
    , m_right(style)
    , m_top(style)
    , m_bottom(style)
{
}

void MTableEntryBorder::resetAllBorders()
{
    for (MTableLineStyle* side : {&m_left, &m_right, &m_top, &m_bottom})
        resetTableBorderStyle(*side);
}

void MTableEntryBorder::resetTableBorderStyle(MTableLineStyle& style)
{
    style = MTableLineStyle();
}

MTableEntry::MTableEntry()
    : m_padding(defaultPadding, defaultPadding, defaultPadding, defaultPadding)
{
}

MTableEntry::MTableEntry(const MTableEntry& other)
    : CObject()
    , m_content(other.m_content)
    , m_contentSize(other.m_contentSize)
    , m_padding(other.m_padding)
    , m_verticalAlign(other.m_verticalAlign)
    , m_horizontalAlign(other.m_horizontalAlign)
    , m_border(other.m_border)
    , m_background(other.m_background)
{
}

MTableEntry& MTableEntry::operator=(const MTableEntry& other)
{
    if (this != &other) {
        m_content = other.m_content;
        m_contentSize = other.m_contentSize;
        m_padding = other.m_padding;
        m_verticalAlign = other.m_verticalAlign;
        m_horizontalAlign = other.m_horizontalAlign;
        m_border = other.m_border;
        m_background = other.m_background;
    }
    return *this;
}

// Bottom padding also goes into the descent, which keeps the baseline on the content's own.
// Content of height 200 and descent 50 with the default padding of 36 gives height 272 and descent
// 86.
MTextSize MTableEntry::getSize() const
{
    return MTextSize(m_contentSize.width() + m_padding.left + m_padding.right,
                     m_contentSize.height() + m_padding.top + m_padding.bottom,
                     m_contentSize.descent() + m_padding.bottom);
}

// Content and its measured size are kept; only the appearance returns to the constructor's
// defaults.
void MTableEntry::resetStyles()
{
    m_padding = CRect(defaultPadding, defaultPadding, defaultPadding, defaultPadding);
    m_verticalAlign = baseline;
    m_horizontalAlign = left;
    m_border.resetAllBorders();
    m_background = noBackground;
}

void MTableEntry::setData(const MMathList& content)
{
    m_content = content;
    updateSize();
}

void MTableEntry::updateSize()
{
    m_contentSize = m_content.getSize(nullptr);
}
