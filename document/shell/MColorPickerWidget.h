#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QToolButton>

// A small button that shows one colour and lets the user pick another in the platform's colour dialog.
class MColorPickerWidget : public QToolButton
{
    Q_OBJECT

public:
    explicit MColorPickerWidget(QWidget* parent = nullptr);

    QColor getColor() const { return m_color; }
    // Shows the colour without emitting changedByUser.
    void setColor(QColor const& color);

Q_SIGNALS:
    void changedByUser(QColor const& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void pickColor();

    QColor m_color;
};
