#include "network/VnCheckHash.h"

#include "core/VnDigest.h"
#include "network/MServiceConfig.h"

#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <limits>

namespace {

constexpr int kCheckHashAlphabetSize = 31;

// The shared part of the check, read from the settings at each use.
struct CheckHashSetup
{
    std::array<std::uint32_t, 64> constants = vnSha256RoundConstants();
    QByteArray alphabet;
    bool valid = false;
};

bool checkHashReadAlphabet(QByteArray& alphabet)
{
    const QByteArray text = MServiceConfig::value(QStringLiteral("CheckCodeAlphabet")).trimmed().toLatin1();
    if (text.size() != kCheckHashAlphabetSize)
        return false;
    for (int i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) || text.indexOf(c) != i)
            return false;
    }
    alphabet = text;
    return true;
}

bool checkHashReadConstants(std::array<std::uint32_t, 64>& constants)
{
    const QStringList entries =
        MServiceConfig::value(QStringLiteral("CheckCodeConstants")).trimmed().split(QLatin1Char(','));
    if (entries.size() != 2)
        return false;
    int firstIndex = -1;
    for (const QString& entry : entries) {
        const QStringList parts = entry.trimmed().split(QLatin1Char(':'));
        if (parts.size() != 2 || parts.at(1).trimmed().size() != 8)
            return false;
        bool indexOk = false;
        bool valueOk = false;
        const int index = parts.at(0).trimmed().toInt(&indexOk);
        const uint value = parts.at(1).trimmed().toUInt(&valueOk, 16);
        if (!indexOk || !valueOk || index < 0 || index >= 64 || index == firstIndex)
            return false;
        constants[static_cast<size_t>(index)] = value;
        firstIndex = index;
    }
    return true;
}

CheckHashSetup checkHashSetup()
{
    CheckHashSetup setup;
    setup.valid = checkHashReadAlphabet(setup.alphabet) && checkHashReadConstants(setup.constants);
    return setup;
}

CString checkHashFormat(const unsigned char* digest, const QByteArray& alphabet)
{
    CString body;
    for (int i = 0; i < 16; ++i) {
        if (i > 0 && i % 4 == 0)
            body += '-';
        const int pair = 256 * digest[2 * i] + digest[2 * i + 1];
        body += alphabet.at(pair % kCheckHashAlphabetSize);
    }
    return body;
}

} // namespace

void getNextHashBlock(std::uint32_t block[16], const unsigned char* data, int length, int& blockIndex,
                      int& done)
{
    const qint64 size = length > 0 ? length : 0;
    const qint64 blockCount = (size + 9 + 63) / 64;
    const qint64 start = static_cast<qint64>(blockIndex) * 64;
    const std::uint64_t bitLength = static_cast<std::uint64_t>(size) * 8u;
    const bool last = blockIndex >= blockCount - 1;
    unsigned char bytes[64];
    for (int j = 0; j < 64; ++j) {
        const qint64 position = start + j;
        if (position < size)
            bytes[j] = data[position];
        else if (position == size)
            bytes[j] = 0x80;
        else if (last && j >= 56)
            bytes[j] = static_cast<unsigned char>(bitLength >> (8 * (63 - j)));
        else
            bytes[j] = 0;
    }
    for (int i = 0; i < 16; ++i) {
        block[i] = (std::uint32_t(bytes[4 * i]) << 24) | (std::uint32_t(bytes[4 * i + 1]) << 16)
                   | (std::uint32_t(bytes[4 * i + 2]) << 8) | std::uint32_t(bytes[4 * i + 3]);
    }
    ++blockIndex;
    done = last ? 1 : 0;
}

CString computeVNHash(const unsigned char* data, int length)
{
    const CheckHashSetup setup = checkHashSetup();
    if (!setup.valid)
        return CString();
    if (!data)
        length = 0;
    // Hashed in place: the raw view copies nothing.
    const QByteArray message =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), length > 0 ? length : 0);
    const QByteArray digest = vnSha256(message, setup.constants);
    CString code("1-");
    code += checkHashFormat(reinterpret_cast<const unsigned char*>(digest.constData()), setup.alphabet);
    return code;
}

CString computeVNHash(const char* data, int length)
{
    return computeVNHash(reinterpret_cast<const unsigned char*>(data), length);
}

CString computeVNHash(const void* data, int length)
{
    return computeVNHash(static_cast<const unsigned char*>(data), length);
}

CString computeVNHash(const CString& text)
{
    return computeVNHash(static_cast<const char*>(text), text.GetLength());
}

CString formatVNHashOutput(const unsigned char* digest)
{
    const CheckHashSetup setup = checkHashSetup();
    if (!setup.valid || !digest)
        return CString();
    return checkHashFormat(digest, setup.alphabet);
}

CString computeVNHashOfFile(const CString& path)
{
    QFile file{QString(path)};
    if (!file.open(QIODevice::ReadOnly))
        return CString();
    if (file.size() > std::numeric_limits<int>::max())
        return CString();
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return CString();
    return computeVNHash(bytes.constData(), static_cast<int>(bytes.size()));
}

char getVNHashOutputChar(int position)
{
    if (position < 0 || position >= kCheckHashAlphabetSize)
        return '?';
    QByteArray alphabet;
    return checkHashReadAlphabet(alphabet) ? alphabet.at(position) : '?';
}

int getVNHashOutputCharValue(char c)
{
    if (c == '-')
        return 0;
    QByteArray alphabet;
    if (!checkHashReadAlphabet(alphabet))
        return -10000;
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    const int position = alphabet.indexOf(upper);
    return position >= 0 ? position : -10000;
}

bool isVNHashChar(char c)
{
    QByteArray alphabet;
    return c != '\0' && checkHashReadAlphabet(alphabet) && alphabet.contains(c);
}
