#include "core/VnByteHelpers.h"

#include "core/VnRandom.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdlib>

namespace {

// Non-negative remainder, also for negative operands.
qsizetype positiveModulo(long long value, qsizetype n)
{
    const long long remainder = value % n;
    return qsizetype(remainder < 0 ? remainder + n : remainder);
}

} // namespace

void secureClearString(QString& text)
{
    static const char16_t filler[3] = {u'*', u'#', u'~'};
    // data() detaches a shared buffer; the volatile pointer keeps the writes from being optimised away.
    volatile char16_t* characters = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < text.size(); ++i)
        characters[i] = filler[i % 3];
    text = QString();
}

void secureClearData(QByteArray& data)
{
    static const char filler[3] = {'\x5a', '\xa5', '\x3c'};
    volatile char* bytes = data.data();
    for (qsizetype i = 0; i < data.size(); ++i)
        bytes[i] = filler[i % 3];
    data.clear();
}

void twistBytes(QByteArray& data, int a, int b, int start)
{
    const qsizetype n = data.size();
    if (n == 0 || start < 0 || start >= n)
        return;
    const auto next = [&](qsizetype i) { return positiveModulo(b + (long long)a * i, n); };

    // The walk must come back to start within n steps; otherwise it would run forever.
    qsizetype steps = 0;
    for (qsizetype p = next(start); p != start; p = next(p)) {
        if (++steps >= n)
            return;
    }

    const char kept = data[start];
    qsizetype p = start;
    for (qsizetype q = next(p); q != start; q = next(q)) {
        data[p] = data[q];
        p = q;
    }
    data[p] = kept;
}

QByteArray encryptHillCipher(const QByteArray& data, const QByteArray& key)
{
    return encryptHillCipher(data, key, [] { return static_cast<unsigned char>(vnRand()); });
}

QByteArray encryptHillCipher(const QByteArray& data, const QByteArray& key, VnRandomByteSource randomByte)
{
    if (key.size() < 25)
        return QByteArray();
    const auto keyAt = [&](int row, int column) { return static_cast<unsigned char>(key[5 * row + column]); };
    const auto dataAt = [&](qsizetype i) {
        return i < data.size() ? static_cast<unsigned char>(data[i])
                               : randomByte();
    };

    const qsizetype n = data.size();
    QByteArray out;
    out.reserve(5 * (n / 4) + 5);
    for (qsizetype i = 0; i <= n; i += 4) {
        unsigned char v[5];
        v[0] = i == 0 ? static_cast<unsigned char>(15 - n % 4) : static_cast<unsigned char>(data[i - 1]);
        v[1] = dataAt(i);
        v[2] = dataAt(i + 1);
        v[3] = dataAt(i + 2);
        v[4] = randomByte();
        for (int k = 0; k < 5; ++k) {
            unsigned sum = 0;
            for (int m = 0; m < 5; ++m)
                sum += unsigned(v[m]) * keyAt(m, k);
            out.append(char(sum & 0xFF));
        }
    }
    return out;
}

void dumpByteArray(const QByteArray& data)
{
    QStringList lines;
    for (qsizetype line = 0; line < data.size(); line += 32) {
        const QByteArray row = data.mid(line, 32);
        QString text = QString::fromLatin1(row.toHex(' '));
        text += QStringLiteral("  ");
        for (const char byte : row)
            text += (byte >= 0x20 && byte < 0x7F) ? QChar::fromLatin1(byte) : QChar(u'.');
        lines.append(text);
    }
}
