/*
 * Accepts each press, which keeps it from the parent, then emits `clicked()`.
 */
#include "network/MClickableLabel.h"

#include <QtGui/QMouseEvent>

MClickableLabel::MClickableLabel(QWidget* parent)
    : QLabel(parent)
{
}

void MClickableLabel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    Q_EMIT clicked();
}
