#include "document/shell/MColorPickerWidget.h"

#include <QtGui/QPainter>
#include <QtWidgets/QColorDialog>

MColorPickerWidget::MColorPickerWidget(QWidget* parent)
    : QToolButton(parent)
    , m_color(Qt::black)
{
    setMinimumSize(28, 20);
    connect(this, &QToolButton::clicked, this, &MColorPickerWidget::pickColor);
}

void MColorPickerWidget::setColor(QColor const& color)
{
    m_color = color;
    update();
}

void MColorPickerWidget::pickColor()
{
    const QColor picked = QColorDialog::getColor(m_color, this);
    // An invalid colour means the user cancelled the dialog.
    if (!picked.isValid() || picked == m_color)
        return;
    setColor(picked);
    Q_EMIT changedByUser(m_color);
}

void MColorPickerWidget::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);
    QPainter painter(this);
    const QRect swatch = rect().adjusted(5, 4, -5, -4);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.setBrush(m_color.isValid() ? m_color : QColor(Qt::transparent));
    painter.drawRect(swatch);
}
