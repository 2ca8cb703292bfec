/*
 * Reads one integer setting: the result starts as the default, which is replaced only when the
 * stored value converts and passes the caller's test.
 */
#include "document/shell/MCheckedSetting.h"

#include <QtCore/QSettings>
#include <QtCore/QString>
#include <QtCore/QVariant>

MCheckedSetting readCheckedIntSetting(const QSettings& settings, const QString& key, int defaultValue,
                                      bool (*accepted)(int))
{
    MCheckedSetting result;
    result.value = defaultValue;
    const QVariant stored = settings.value(key);
    if (!stored.isValid())
        return result;
    bool isInteger = false;
    // Text converts too: a stored 12 as text is accepted as a number, while 12a clears the flag
    // and never reaches accepted.
    const int value = stored.toInt(&isInteger);
    if (isInteger && accepted(value)) {
        result.value = value;
        return result;
    }
    // The stored text is outside input: shown shortened, and only as an argument of the line.
    const QString shown =
        stored.canConvert<QString>() ? stored.toString().left(40) : QString::fromUtf8(stored.typeName());
    // Group View and key Size are reported as View/Size.
    QString group = settings.group();
    if (!group.isEmpty())
        group += QLatin1Char('/');
    result.problem.Format("Setting %s holds the unusable value '%s'; the default %d is used",
                          static_cast<const char*>(CString(group + key)),
                          static_cast<const char*>(CString(shown)), defaultValue);
    return result;
}
