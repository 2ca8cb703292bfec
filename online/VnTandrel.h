#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

// Digests, signing and encoding of the messages to the online assignment service. The key material is
// shared with the service and read from the settings (MServiceConfig) at each use; it is never compiled in,
// never logged, and nothing below keeps it once a call returns.

// The key material in force: two 37-byte blocks, three permutation pairs (step, offset), the offset of the
// 7-byte slice and the 25-byte scrambler matrix.
struct MTandrelKeys
{
    QByteArray keyX;
    QByteArray keyY;
    int twists[6] = {0, 0, 0, 0, 0, 0};
    int sliceOffset = 0;
    QByteArray scrambleKey;

    // Reads "OvreltKeyX", "OvreltKeyY", "OvreltTwists", "OvreltSliceOffset" and "OvreltScrambleKey". False
    // when any is missing or malformed, or a twist step is a multiple of 37 (its permutation would not
    // close); the reason, which never quotes a value, goes to `problem`.
    static bool load(MTandrelKeys& keys, QString* problem = nullptr);
    // Overwrites the key bytes before they are released.
    ~MTandrelKeys();
};

// SHA-256 of the data: 32 bytes.
QByteArray tandrelSha256(const QByteArray& data);
// HMAC-SHA-256 of the message under the key: 32 bytes.
QByteArray tandrelHmacSha256(const QByteArray& key, const QByteArray& message);
// The service's HMAC of the data under the key assembled from the key material; empty when the key
// material is not configured.
QByteArray tandrelHmac(const QByteArray& data);
// Moves every byte on the cycle of position 0 under p -> (step * p + offset) mod length one step back.
void tandrelTwistBytes(QByteArray& bytes, int step, int offset);
// Base64 with the URL alphabet and no padding.
QString tandrelBase64Url(const QByteArray& data);
// Decodes base64url text, padding optional.
QByteArray tandrelFromBase64Url(const QString& text);
// The UTF-8 of the text scrambled with the scrambler matrix, as lower-case hexadecimal: 10 digits per
// started block of four bytes, one more block at the end; the filler bytes come from the system's secure
// random source, so one text scrambles differently each time. Empty when the key material is not
// configured.
QString tandrelScramble(const QString& text);
