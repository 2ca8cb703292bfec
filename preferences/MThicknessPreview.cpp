/*
 * Holds one element and paints it in the middle of the frame. Setting an element measures it on a
 * painter without a widget, which fixes the size hint; painting measures it again, because
 * centring needs its size in the units of the widget's own painter.
 */
#include "preferences/MThicknessPreview.h"

#include "core/CPoint.h"
#include "core/CSize.h"
#include "output/MPrintable.h"
#include "output/MTextSize.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"
#include "ridoreva/elements/MRidorevaElement.h"

MThicknessPreview::MThicknessPreview(QWidget* parent)
    : MLightBackgroundFrame(parent, MLightBackgroundFrame::FollowApplication)
{
}

MThicknessPreview::~MThicknessPreview() = default;

void MThicknessPreview::setRidorevaElement(MRidorevaElement* element)
{
    if (!element)
        return;
    m_element.reset(element);
    VnPainter measuring(VnPainter::MeasureTag{});
    prepareOutputPD(&measuring, 0, 1.0);
    CPoint at(0, 0);
    const MTextSize size = m_element->PDOutput(&measuring, at, 1);
    CSize pixels(int(size.width()), int(size.height()));
    // The size came back in logical units, while the size hint counts pixels.
    LPtoDP(&measuring, pixels);
    m_pixelSize = QSize(pixels.cx, pixels.cy);
    updateGeometry();
    update();
}

QSize MThicknessPreview::sizeHint() const
{
    return m_pixelSize + QSize(2 * m_margin, 2 * m_margin);
}

void MThicknessPreview::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!m_element)
        return;
    VnPainter painter(this);
    prepareOutputPD(&painter, 0, 1.0);
    CPoint at(0, 0);
    const MTextSize size = m_element->PDOutput(&painter, at, 1);
    CSize area(width(), height());
    // The area must be in the element's units. With an area 100 high and an element 40 high of
    // ascent 30, y is (40 - 100) / 2 - 30 = -60, leaving 30 above and below.
    DPtoLP(&painter, area);
    // y grows upward: the top edge is 0.
    CPoint origin(int((area.cx - size.width()) / 2), int((size.height() - area.cy) / 2 - size.ascent()));
    m_element->PDOutput(&painter, origin, 0);
}
