#pragma once

#include <QtWidgets/QLabel>

// A label that reports a press of any mouse button as `clicked()`.
class MClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit MClickableLabel(QWidget* parent);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
