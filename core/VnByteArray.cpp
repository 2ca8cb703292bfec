#include "core/VnByteArray.h"

#include <QtCore/QtEndian>

#include <zlib.h>

namespace vn {

namespace {

// No deflate stream expands by more than this factor.
constexpr unsigned long long maxDeflateRatio = 1032;

// The container's declared length when a stream could plausibly produce it; -1 otherwise.
long long plausibleDeclaredLength(const QByteArray& container)
{
    if (container.size() < 4)
        return -1;
    const quint32 declared = qFromBigEndian<quint32>(container.constData());
    if (declared & 0x80000000u)
        return -1;
    const auto streamBytes = static_cast<unsigned long long>(container.size() - 4);
    if (declared > maxDeflateRatio * streamBytes)
        return -1;
    return declared;
}

} // namespace

ByteArray::ByteArray(const QByteArray& bytes)
    : m_bytes(bytes.isNull() ? QByteArray("") : bytes)
    , m_isNull(false)
{
}

ByteArray ByteArray::compress(const ByteArray& data, int level)
{
    const QByteArray packed = qCompress(data.m_bytes, level);
    return packed.isNull() ? ByteArray() : ByteArray(packed);
}

ByteArray ByteArray::uncompress(const ByteArray& data)
{
    // qUncompress sizes its buffer by the declared length before looking at the stream.
    if (plausibleDeclaredLength(data.m_bytes) < 0)
        return ByteArray();
    const QByteArray expanded = qUncompress(data.m_bytes);
    return expanded.isNull() ? ByteArray() : ByteArray(expanded);
}

ByteArray ByteArray::compressZlib(const ByteArray& data, int level)
{
    const auto inputLength = static_cast<uLong>(data.m_bytes.size());
    QByteArray packed(4 + static_cast<qsizetype>(compressBound(inputLength)), Qt::Uninitialized);
    qToBigEndian<quint32>(static_cast<quint32>(inputLength), packed.data());
    uLongf streamLength = static_cast<uLongf>(packed.size() - 4);
    const int result = compress2(reinterpret_cast<Bytef*>(packed.data() + 4), &streamLength,
                                 reinterpret_cast<const Bytef*>(data.m_bytes.constData()), inputLength,
                                 level < 0 ? Z_DEFAULT_COMPRESSION : level);
    if (result != Z_OK)
        return ByteArray();
    packed.truncate(4 + static_cast<qsizetype>(streamLength));
    return ByteArray(packed);
}

ByteArray ByteArray::uncompressZlib(const ByteArray& data)
{
    const long long declared = plausibleDeclaredLength(data.m_bytes);
    if (declared < 0)
        return ByteArray();
    if (declared == 0)
        return ByteArray(QByteArray(""));
    QByteArray expanded(static_cast<qsizetype>(declared), Qt::Uninitialized);
    uLongf produced = static_cast<uLongf>(declared);
    const int result = ::uncompress(reinterpret_cast<Bytef*>(expanded.data()), &produced,
                                    reinterpret_cast<const Bytef*>(data.m_bytes.constData() + 4),
                                    static_cast<uLong>(data.m_bytes.size() - 4));
    if (result != Z_OK)
        return ByteArray();
    expanded.truncate(static_cast<qsizetype>(produced));
    return ByteArray(expanded);
}

} // namespace vn
