#pragma once

#include <QtCore/QByteArray>

namespace vn {

// A byte string with a null flag: a failed operation gives a null array, distinct from an empty one.
// The compressed container of compress and compressZlib is one format, Qt's qCompress layout: the
// uncompressed length in 4 bytes, most significant first, then a zlib stream.
class ByteArray
{
public:
    // A null array.
    ByteArray() = default;
    // The bytes, never null (an empty or null QByteArray gives an empty array).
    explicit ByteArray(const QByteArray& bytes);

    bool isNull() const { return m_isNull; }
    bool isEmpty() const { return m_bytes.isEmpty(); }
    qsizetype size() const { return m_bytes.size(); }
    const QByteArray& bytes() const { return m_bytes; }

    // qCompress at the level (-1 zlib's default, 0-9); a null input compresses as an empty one.
    static ByteArray compress(const ByteArray& data, int level);
    // qUncompress; null for damaged or empty input, and for a declared length no stream could reach.
    static ByteArray uncompress(const ByteArray& data);
    // The same container built with zlib's compress2; a negative level means zlib's default.
    static ByteArray compressZlib(const ByteArray& data, int level);
    // Inflates the container, reserving its declared length, and returns the bytes the stream produced (at
    // most that length); null for anything damaged or implausible.
    static ByteArray uncompressZlib(const ByteArray& data);

private:
    QByteArray m_bytes;
    bool m_isNull = true;
};

} // namespace vn
