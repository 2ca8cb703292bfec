#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>

#include <array>
#include <cstdint>

class QString;

// SHA-256 of the bytes: 32 bytes, the digest of the empty message for an empty array.
QByteArray vnSha256(const QByteArray& data);
// The same construction with other round constants (digests of our own that share its shape).
QByteArray vnSha256(const QByteArray& data, const std::array<std::uint32_t, 64>& roundConstants);
// The 64 standard round constants.
const std::array<std::uint32_t, 64>& vnSha256RoundConstants();

// CRC-16/X-25 (reflected polynomial 0x8408, initial 0xFFFF, final exclusive-or 0xFFFF).
unsigned short crc16X25(QByteArrayView data);

// Adler-32 of the bytes (RFC 1950), 1 for none: zlib's result, in a form the compiler vectorises.
std::uint32_t vnAdler32(QByteArrayView data);

// True when the file can be read to its end and its CRC-16/X-25 equals crc.
bool verifyChecksum(QString path, unsigned short crc);
