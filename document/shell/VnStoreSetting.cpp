#include "document/shell/VnStoreSetting.h"

#include <QtCore/QSettings>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

void storeSetting(QSettings& settings, const QString& key, const QVariant& value)
{
    QVariant held = settings.value(key);
    // A text file keeps every value as text: compared as the value's own type.
    const bool same = held.isValid() ? held.convert(value.metaType()) && held == value
                                     // An empty list is written as an invalid value.
                                     : settings.contains(key) &&
                                           value.metaType() == QMetaType::fromType<QStringList>() &&
                                           value.toStringList().isEmpty();
    if (!same)
        settings.setValue(key, value);
}
