/*
 * Pushes Qt's wait cursor onto the override stack; each push needs its own restoreOverrideCursor.
 */
#include "document/shell/MWaitCursor.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>

QCursor MWaitCursor::cursor()
{
    return QCursor(Qt::WaitCursor);
}

void MWaitCursor::setOverride()
{
    QGuiApplication::setOverrideCursor(cursor());
}
