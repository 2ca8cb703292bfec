#include "app/MFileNames.h"

#include <QtCore/QString>

QString plainFileName(const QString& text)
{
    QString name;
    name.reserve(text.size());
    for (const QChar character : text) {
        if (character == QLatin1Char('/') || character == QLatin1Char('\\') ||
            character.category() == QChar::Other_Control)
            continue;
        name += character;
    }
    while (name.contains(QLatin1String("..")))
        name.replace(QLatin1String(".."), QLatin1String("."));
    return name;
}
