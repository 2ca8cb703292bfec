/*
 * Supplies fixed key material for tests and writes it to the settings store, one value at a time
 * through vnWriteServiceConfig. The key functions compute the same bytes on each call, so a test
 * can recompute what the program derives from the stored copies.
 */
#include "network/VnTestService.h"

#include <QtCore/QSettings>
#include <QtCore/QStringList>

const int vnTestTwists[6] = {5, 3, 11, 7, 19, 2};
const int vnTestSliceOffset = 13;

QByteArray vnTestKeyX()
{
    QByteArray key;
    // The factor 29 is odd, so the 37 bytes all differ modulo 256: 7, 36, 65 and so on.
    for (int i = 0; i < 37; ++i)
        key.append(char((i * 29 + 7) & 0xFF));
    return key;
}

QByteArray vnTestKeyY()
{
    QByteArray key;
    for (int i = 0; i < 37; ++i)
        key.append(char((i * 53 + 101) & 0xFF));
    return key;
}

QByteArray vnTestScrambleKey()
{
    // An invertible matrix modulo 256: upper triangular with odd diagonal entries.
    QByteArray key(25, '\0');
    // Stored row by row. The diagonal is 3, 5, 7, 9, 11; its odd product is the determinant, hence
    // the inverse modulo 256.
    for (int row = 0; row < 5; ++row) {
        for (int column = row; column < 5; ++column)
            key[5 * row + column] = char(row == column ? 2 * row + 3 : 17 * (row + 1) + column);
    }
    return key;
}

void vnWriteServiceConfig(const QString& key, const QString& value)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("ServiceConfig"));
    settings.setValue(key, value);
    // Writes the value out at once instead of leaving it for later.
    settings.sync();
}

void vnClearServiceConfig()
{
    QSettings settings;
    settings.remove(QStringLiteral("ServiceConfig"));
    settings.sync();
}

void vnWriteTestServiceKeys()
{
    vnWriteServiceConfig(QStringLiteral("OvreltKeyX"), QString::fromLatin1(vnTestKeyX().toHex()));
    vnWriteServiceConfig(QStringLiteral("OvreltKeyY"), QString::fromLatin1(vnTestKeyY().toHex()));
    QStringList twists;
    for (const int value : vnTestTwists)
        twists.append(QString::number(value));
    vnWriteServiceConfig(QStringLiteral("OvreltTwists"), twists.join(QLatin1Char(',')));
    vnWriteServiceConfig(QStringLiteral("OvreltSliceOffset"), QString::number(vnTestSliceOffset));
    vnWriteServiceConfig(QStringLiteral("OvreltScrambleKey"), QString::fromLatin1(vnTestScrambleKey().toHex()));
}
