#include "app/MFileNames.h"

#include <QtCore/QByteArray>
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

QString spelledFileName(const QByteArray& name)
{
    QString spelled;
    qsizetype index = 0;
    while (index < name.size()) {
        const auto lead = static_cast<unsigned char>(name.at(index));
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length > 0 && index + length <= name.size() && lead >= 0x20 && lead != 0x7F) {
            const QByteArray piece = name.mid(index, length);
            const QString text = QString::fromUtf8(piece);
            // The replacement mark itself is text too.
            if (!text.contains(QChar::ReplacementCharacter) || piece == "\xEF\xBF\xBD") {
                spelled += text;
                index += length;
                continue;
            }
        }
        spelled += QString::asprintf("\\x%02X", lead);
        ++index;
    }
    return spelled;
}
