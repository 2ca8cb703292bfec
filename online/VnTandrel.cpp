#include "online/VnTandrel.h"

#include "core/VnByteHelpers.h"
#include "network/MServiceConfig.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QMessageAuthenticationCode>
#include <QtCore/QRandomGenerator>
#include <QtCore/QStringList>

namespace {

constexpr int kTandrelKeyBytes = 37;
constexpr int kTandrelSliceBytes = 7;
constexpr int kTandrelScrambleKeyBytes = 25;

bool tandrelFail(QString* problem, const char* text)
{
    if (problem)
        *problem = QString::fromLatin1(text);
    return false;
}

unsigned char tandrelSystemRandomByte()
{
    return static_cast<unsigned char>(QRandomGenerator::system()->generate() & 0xFFu);
}

// A twisted copy of the block.
QByteArray tandrelTwisted(const QByteArray& block, int step, int offset)
{
    QByteArray copy(block.constData(), block.size());
    tandrelTwistBytes(copy, step, offset);
    return copy;
}

} // namespace

bool MTandrelKeys::load(MTandrelKeys& keys, QString* problem)
{
    keys.keyX = MServiceConfig::hexBytes(QStringLiteral("OvreltKeyX"), kTandrelKeyBytes);
    keys.keyY = MServiceConfig::hexBytes(QStringLiteral("OvreltKeyY"), kTandrelKeyBytes);
    if (keys.keyX.isEmpty() || keys.keyY.isEmpty())
        return tandrelFail(problem, "The key blocks are missing or malformed");

    const QStringList twists = MServiceConfig::value(QStringLiteral("OvreltTwists")).split(QLatin1Char(','));
    if (twists.size() != 6)
        return tandrelFail(problem, "The permutation pairs are missing or malformed");
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        keys.twists[i] = twists[i].trimmed().toInt(&ok);
        if (!ok)
            return tandrelFail(problem, "The permutation pairs are missing or malformed");
        // With 37 bytes a step that is a multiple of 37 never brings the walk back to position 0.
        if (i % 2 == 0 && keys.twists[i] % kTandrelKeyBytes == 0)
            return tandrelFail(problem, "A permutation step is a multiple of the key length");
    }

    bool ok = false;
    keys.sliceOffset = MServiceConfig::value(QStringLiteral("OvreltSliceOffset")).trimmed().toInt(&ok);
    if (!ok || keys.sliceOffset < 0 || keys.sliceOffset > kTandrelKeyBytes - kTandrelSliceBytes)
        return tandrelFail(problem, "The slice offset is missing or out of range");

    keys.scrambleKey = MServiceConfig::hexBytes(QStringLiteral("OvreltScrambleKey"), kTandrelScrambleKeyBytes);
    if (keys.scrambleKey.isEmpty())
        return tandrelFail(problem, "The scrambler key is missing or malformed");
    return true;
}

MTandrelKeys::~MTandrelKeys()
{
    secureClearData(keyX);
    secureClearData(keyY);
    secureClearData(scrambleKey);
}

QByteArray tandrelSha256(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

QByteArray tandrelHmacSha256(const QByteArray& key, const QByteArray& message)
{
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

QByteArray tandrelHmac(const QByteArray& data)
{
    MTandrelKeys keys;
    if (!MTandrelKeys::load(keys))
        return QByteArray();
    QByteArray x1 = tandrelTwisted(keys.keyX, keys.twists[0], keys.twists[1]);
    QByteArray y1 = tandrelTwisted(keys.keyY, keys.twists[2], keys.twists[3]);
    QByteArray x2 = tandrelTwisted(x1, keys.twists[4], keys.twists[5]);
    QByteArray message = data + y1 + x2.mid(keys.sliceOffset, kTandrelSliceBytes);
    const QByteArray result = tandrelHmacSha256(x1, message);
    secureClearData(x1);
    secureClearData(y1);
    secureClearData(x2);
    secureClearData(message);
    return result;
}

void tandrelTwistBytes(QByteArray& bytes, int step, int offset)
{
    twistBytes(bytes, step, offset, 0);
}

QString tandrelBase64Url(const QByteArray& data)
{
    return QString::fromLatin1(data.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QByteArray tandrelFromBase64Url(const QString& text)
{
    return QByteArray::fromBase64(text.toLatin1(), QByteArray::Base64UrlEncoding);
}

QString tandrelScramble(const QString& text)
{
    MTandrelKeys keys;
    if (!MTandrelKeys::load(keys))
        return QString();
    QByteArray plain = text.toUtf8();
    QByteArray scrambled = encryptHillCipher(plain, keys.scrambleKey, &tandrelSystemRandomByte);
    secureClearData(plain);
    const QString hex = QString::fromLatin1(scrambled.toHex());
    secureClearData(scrambled);
    return hex;
}
