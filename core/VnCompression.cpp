#include "core/VnCompression.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace {

// 15 window bits plus 16: a gzip header and trailer in place of the zlib wrapper.
constexpr int kGzipWindowBits = 31;

// The smallest gzip member: a 10-byte header, an empty deflate block and the 8-byte trailer.
constexpr qsizetype kShortestMember = 18;

// The trailer's length is only a hint from outside: deflate cannot expand more than about 1032:1, so a
// first allocation larger than that could never be filled and is not made.
constexpr qsizetype kMaximumExpansion = 1032;

// Nothing the system gzips comes near this; a member that inflates beyond it is refused.
constexpr qsizetype kMaximumOutput = qsizetype(1) << 30;

} // namespace

QByteArray gzip(const QByteArray& data, int level)
{
    if (data.size() > qsizetype(std::numeric_limits<uInt>::max()))
        return QByteArray();
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();

    const uLong bound = deflateBound(&stream, uLong(data.size()));
    if (bound > std::numeric_limits<uInt>::max()) {
        deflateEnd(&stream);
        return QByteArray();
    }
    QByteArray out(qsizetype(bound), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());

    const int result = deflate(&stream, Z_FINISH);
    const uLong produced = stream.total_out;
    if (deflateEnd(&stream) != Z_OK || result != Z_STREAM_END)
        return QByteArray();
    out.truncate(qsizetype(produced));
    return out;
}

QByteArray gunzip(const QByteArray& data)
{
    if (data.size() < kShortestMember || data.size() > qsizetype(std::numeric_limits<uInt>::max()))
        return QByteArray();

    const auto* trailer = reinterpret_cast<const unsigned char*>(data.constData() + data.size() - 4);
    const quint32 expected = quint32(trailer[0]) | quint32(trailer[1]) << 8 | quint32(trailer[2]) << 16 |
                             quint32(trailer[3]) << 24;

    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK)
        return QByteArray();
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());

    // Start from the trailer's length when it is plausible and grow only as real output arrives, so
    // that a forged trailer cannot ask for a huge allocation. zlib itself checks the trailer's CRC and
    // length (modulo 2^32) against what it inflated.
    const qsizetype plausible = std::min(data.size() * kMaximumExpansion, kMaximumOutput);
    QByteArray out(std::clamp<qsizetype>(qsizetype(expected), 1, plausible), Qt::Uninitialized);
    int result = Z_OK;
    while (result == Z_OK) {
        const qsizetype produced = qsizetype(stream.total_out);
        if (produced == out.size()) {
            if (out.size() >= kMaximumOutput)
                break;
            out.resize(std::min(out.size() * 2, kMaximumOutput));
        }
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
        stream.avail_out = uInt(out.size() - produced);
        // Z_BUF_ERROR after Z_OK means the input ended inside the member.
        result = inflate(&stream, Z_NO_FLUSH);
    }
    const qsizetype produced = qsizetype(stream.total_out);
    if (inflateEnd(&stream) != Z_OK || result != Z_STREAM_END)
        return QByteArray();
    out.truncate(produced);
    return out;
}
