#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

// A small round button filled with one colour; clicking it (or Space, Return, Enter, Select while it has
// the focus) lets the user pick another in the colour dialog. Only the circle answers the mouse.
class MColorPickerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MColorPickerWidget(QWidget* parent = nullptr);

    QColor getColor() const { return m_color; }
    // Shows the colour without emitting changedByUser.
    void setColor(QColor const& color);

    // The circle's square: the contents rectangle less 2 pixels on every side.
    QRect buttonRect() const;
    // Whether the point (widget pixels) lies inside the circle.
    bool inHitZone(QPoint point) const;

public Q_SLOTS:
    // Opens the colour dialog on the current colour; a newly accepted colour is taken and announced.
    void click();

Q_SIGNALS:
    void changedByUser(QColor const& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QColor m_color;
    bool m_hovered = false;
    bool m_overButton = false;
    bool m_dark = false;
};
