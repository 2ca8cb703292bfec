/*
 * Paints a heading as it sits at the top of a page: backdrop, paper strip and shadow in pixels,
 * then the heading's own output in page units. sizeHint converts the page width to pixels and
 * paintInto places the strip from the same hint, so the two must agree on the side margins.
 */
#include "dialogs/MHeadingWidget.h"

#include "core/CPoint.h"
#include "core/CSize.h"
#include "core/VnNumeric.h"
#include "document/MDocument.h"
#include "document/MHeading.h"
#include "document/shell/MGlobalObject.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"

#include <QLinearGradient>
#include <QPen>

MHeadingWidget::MHeadingWidget(QWidget* parent)
    : QFrame(parent)
{
}

void MHeadingWidget::setHeading(MHeading* pHeading)
{
    // Compares addresses only; whoever edits the same heading in place must call update().
    if (pHeading == m_heading)
        return;
    m_heading = pHeading;
    update();
}

QSize MHeadingWidget::sizeHint() const
{
    VnPainter measuring(VnPainter::MeasureTag{});
    prepareOutputPD(&measuring, 0, 1.0);
    // Without a document the width is 8.5 inches, 12240 twips; the height is 3600 twips, 2.5
    // inches.
    CSize size(g.document() ? g.document()->getPhysicalPageSize().cx : inchesToTWIPS(8.5), 3600);
    LPtoDP(&measuring, size);
    // Leaves 24 pixels on each side for the shadow.
    return QSize(size.cx + 48, size.cy);
}

QSize MHeadingWidget::minimumSizeHint() const
{
    return sizeHint();
}

void MHeadingWidget::paintInto(VnPainter& painter, int width, int height)
{
    const bool dark = g.useDarkTheme();
    vnFillPageBackdrop(painter, width, height, dark);
    const QSize hint = sizeHint();
    // In a widget 1000 wide with a hint of 864, the strip starts at 68 + 24 = 92 and is 816 wide.
    // It keeps the full hint height from y = 24, so at that height it runs off the lower edge.
    const QRectF page((width - hint.width()) / 2 + 24, 24, hint.width() - 48, hint.height());
    painter.fillRect(page, dark ? QColor(0xF0, 0xF0, 0xF0) : QColor(Qt::white));
    const double ratio = devicePixelRatioF();
    vnDrawPaperShadow(painter, page, roundToInt(12 * ratio), ratio, dark);
    if (!m_heading)
        return;
    // From here on the painter works in page units, so drawing in pixels has to come before this.
    prepareOutputPD(&painter, 0, 1.0);
    CSize corner(static_cast<int>(page.x()), 24);
    DPtoLP(&painter, corner);
    painter.translate(corner.cx, -corner.cy);
    CPoint origin(0, 0);
    m_heading->PDOutput(&painter, origin, 0);
}

void MHeadingWidget::paintEvent(QPaintEvent*)
{
    VnPainter painter(this);
    paintInto(painter, width(), height());
}

void vnDrawPaperShadow(VnPainter& painter, QRectF const& paper, int rings, double pixelRatio, bool dark)
{
    QColor shadow = dark ? QColor(10, 10, 10) : QColor(150, 150, 150);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // The half-pixel shift centres the one-pixel pen on pixels, and the first adjust moves it just
    // outside the paper.
    QRectF ring = paper.translated(0.5, 0.5);
    ring.setWidth(ring.width() - 1);
    ring.setHeight(ring.height() - 1);
    const int n = rings;
    for (int i = 0; i < n; ++i) {
        ring.adjust(-1, -1, 1, 1);
        // With 12 rings alpha falls from 150 at i = 0 to 37 at i = 6 and 1 at i = 11. Zero rings
        // skip the loop, and with it the division by n.
        shadow.setAlpha(150 * (n - i) * (n - i) / (n * n));
        painter.setPen(QPen(shadow, 1));
        const double radius = pixelRatio * 20 * i / n;
        painter.drawRoundedRect(ring, radius, radius);
    }
    painter.restore();
}

void vnFillPageBackdrop(VnPainter& painter, int width, int height, bool dark)
{
    // At width 1000 the shades run from x = 100 to 899; beyond these the end colours continue
    // flat.
    QLinearGradient gradient(width / 10, 0, (width - 1) - width / 10, 0);
    gradient.setColorAt(0, dark ? QColor(50, 50, 50) : QColor(200, 200, 200));
    gradient.setColorAt(1, dark ? QColor(30, 30, 30) : QColor(160, 160, 160));
    painter.fillRect(QRectF(0, 0, width, height), QBrush(gradient));
}
