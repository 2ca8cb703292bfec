#include "network/VnMachineId.h"

#include <QtCore/QSettings>
#include <QtCore/QUuid>

QString vnMachineId()
{
    QSettings settings;
    const QString key = QStringLiteral("MachineId");
    const QString stored = settings.value(key).toString();
    // A value that is no UUID (hand-edited settings) is replaced rather than sent.
    if (!QUuid::fromString(stored).isNull())
        return stored;
    const QString made = QUuid::createUuid().toString(QUuid::WithoutBraces);
    settings.setValue(key, made);
    return made;
}
