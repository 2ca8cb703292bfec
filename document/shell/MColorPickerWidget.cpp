/*
 * Shows a colour as a small round button and lets the user change it in a dialog. A left release
 * inside the circle or an activating key leads to click, which stores the new colour and emits
 * changedByUser; setColor alone just repaints. Hovering anywhere over the widget changes the ring,
 * while being inside the circle changes the cursor, so the two are tracked apart.
 */
#include "document/shell/MColorPickerWidget.h"

#include "document/shell/MColorSchemeService.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QColorDialog>

MColorPickerWidget::MColorPickerWidget(QWidget* parent)
    : QWidget(parent)
    , m_color(Qt::white)
{
    setFixedSize(20, 20);
    // Without tracking, moves arrive only while a button is held, and the cursor would not follow
    // plain hovering.
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    setToolTip(tr("Select color..."));
    setAccessibleName(tr("Color picker"));
    setAccessibleDescription(tr("Select a different color"));
    MColorSchemeService& service = MColorSchemeService::instance();
    m_dark = service.colorScheme() == VnColorScheme::Dark;
    connect(&service, &MColorSchemeService::colorSchemeChanged, this, [this](VnColorScheme scheme) {
        m_dark = scheme == VnColorScheme::Dark;
        update();
    });
}

void MColorPickerWidget::setColor(QColor const& color)
{
    m_color = color;
    update();
}

QRect MColorPickerWidget::buttonRect() const
{
    // The 20 pixel widget leaves a 16 pixel circle; the margin holds the outer half of the ring
    // and the focus ring, which reaches exactly to the edge.
    return contentsRect().adjusted(2, 2, -2, -2);
}

bool MColorPickerWidget::inHitZone(QPoint point) const
{
    // For that circle the radius is 8 and the centre (10, 10): (10, 2) gives 64 and is inside, (4,
    // 4) gives 72 and is outside.
    const QRect button = buttonRect();
    const int radius = button.width() / 2;
    const int dx = point.x() - (button.left() + radius);
    const int dy = point.y() - (button.top() + button.height() / 2);
    return dx * dx + dy * dy <= radius * radius;
}

void MColorPickerWidget::click()
{
    QColorDialog dialog(m_color, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QColor picked = dialog.currentColor();
    // Picking the colour already shown changes nothing, so nothing is announced.
    if (!picked.isValid() || picked == m_color)
        return;
    setColor(picked);
    Q_EMIT changedByUser(m_color);
}

void MColorPickerWidget::paintEvent(QPaintEvent* /*event*/)
{
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    QPalette::ColorRole ring = QPalette::Mid;
    if (m_dark)
        ring = m_hovered ? QPalette::Light : QPalette::Midlight;
    else if (m_hovered)
        ring = QPalette::Dark;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(group, ring), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(m_color);
    painter.drawEllipse(buttonRect());
    if (hasFocus()) {
        painter.setPen(
            QPen(palette().color(group, m_dark ? QPalette::HighlightedText : QPalette::Highlight), 1.0));
        // With the colour brush still set, this larger ellipse would paint over the ring.
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(buttonRect()).adjusted(-1.5, -1.5, 1.5, 1.5));
    }
}

void MColorPickerWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Acting on release lets the user cancel by dragging off the circle first.
    if (event->button() == Qt::LeftButton && inHitZone(event->position().toPoint())) {
        event->accept();
        click();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void MColorPickerWidget::mouseMoveEvent(QMouseEvent* event)
{
    const bool over = inHitZone(event->position().toPoint());
    // The cursor is touched only when the pointer crosses the circle's edge.
    if (over == m_overButton) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    m_overButton = over;
    if (over)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    event->accept();
}

void MColorPickerWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        event->accept();
        click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void MColorPickerWidget::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void MColorPickerWidget::leaveEvent(QEvent* event)
{
    m_hovered = false;
    // Left set, it would make the next move inside the circle look like no change, and the hand
    // would not come back.
    m_overButton = false;
    // Else the hand would stay on the next entry at a point outside the circle.
    unsetCursor();
    update();
    QWidget::leaveEvent(event);
}
