#include "document/shell/MSystemWatcher.h"

#include <QtCore/QEvent>
#include <QtWidgets/QWidget>

MSystemWatcher::MSystemWatcher(QWidget* widget, QObject* parent)
    : QObject(parent)
{
    if (widget)
        widget->installEventFilter(this);
}

bool MSystemWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        Q_EMIT paletteChanged();
    return QObject::eventFilter(watched, event);
}
