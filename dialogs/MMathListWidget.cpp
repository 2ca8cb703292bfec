/*
 * Draws a private copy of a math list at a zoom, and derives its size hint from the same measuring
 * setup. Setters ignore unchanged values; those that affect size also call updateGeometry so that
 * layouts ask again. Painting fills the background, measures the list, places it by the alignment
 * flags and then draws it.
 */
#include "dialogs/MMathListWidget.h"

#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "math/typeset/MMathList.h"
#include "output/MTextSize.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"

#include <QColor>

MMathListWidget::MMathListWidget(QWidget* parent)
    : QWidget(parent)
    , m_list(std::make_unique<MMathList>())
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
}

MMathListWidget::~MMathListWidget() = default;

void MMathListWidget::setList(MMathList const& list)
{
    *m_list = list;
    updateGeometry();
    update();
}

void MMathListWidget::setAlignment(int laAlignment)
{
    if (laAlignment == m_alignment)
        return;
    m_alignment = laAlignment;
    update();
}

void MMathListWidget::setZoom(int zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    updateGeometry();
    update();
}

void MMathListWidget::setPadding(int padding)
{
    if (padding == m_padding)
        return;
    m_padding = padding;
    updateGeometry();
    update();
}

void MMathListWidget::setBackgroundColor(unsigned int color)
{
    if (color == m_background)
        return;
    m_background = color;
    update();
}

QSize MMathListWidget::sizeHint() const
{
    VnPainter measuring(VnPainter::MeasureTag{});
    prepareOutputPD(&measuring, 0, m_zoom / 100.0);
    // Measuring runs on a copy, so this const method leaves m_list untouched.
    MMathList copy(*m_list);
    const MTextSize size = copy.getSize(&measuring);
    CSize pixels(size.width(), size.height());
    // The list is measured in logical units while Qt layouts want pixels; padding is already in
    // pixels and is added after the conversion.
    LPtoDP(&measuring, pixels);
    return QSize(pixels.cx + 2 * m_padding, pixels.cy + 2 * m_padding);
}

void MMathListWidget::paintInto(VnPainter& painter, int width, int height)
{
    prepareOutputPD(&painter, 0, m_zoom / 100.0);
    CPoint origin(0, 0);
    // This first pass supplies the size that the alignment needs; the call at the end draws at the
    // final place.
    const MTextSize size = m_list->PDOutput(&painter, origin, 1);
    CSize padding(m_padding, m_padding);
    DPtoLP(&painter, padding);
    const int pad = padding.cx;
    const int listWidth = size.width();
    const int listHeight = size.height();
    CRect area(0, 0, width, height);
    DPtoLP(&painter, area);
    int x = 0;
    int y = 0;
    // y upward: the top edge is 0 and the bottom edge negative.
    if (m_alignment & alignLeft)
        x = pad;
    if (m_alignment & alignRight)
        x = area.right - (pad + listWidth);
    if (m_alignment & alignHCentre)
        x = (area.right - area.left - listWidth) / 2;
    if (m_alignment & alignTop)
        y = -pad;
    // With area.bottom -100, pad 4 and height 20, y is -76, so the list ends at -96, four units
    // above the edge.
    if (m_alignment & alignBottom)
        y = area.bottom + pad + listHeight;
    if (m_alignment & alignVCentre)
        y = (area.bottom - area.top + listHeight) / 2;
    // Up to here y is the list's top edge; taking off the ascent moves it down to the baseline.
    CPoint at(x, y - static_cast<int>(size.ascent()));
    m_list->PDOutput(&painter, at, 0);
}

void MMathListWidget::paintEvent(QPaintEvent*)
{
    VnPainter painter(this);
    // Filled before paintInto changes the painter's mapping, while rect() still matches its
    // coordinates. The OR forces full opacity.
    painter.fillRect(QRectF(rect()), QColor(QRgb(m_background | 0xFF000000u)));
    paintInto(painter, width(), height());
}
