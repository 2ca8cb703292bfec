#include "core/VnDeflateSegments.h"

#include "core/VnDeflateInto.h"
#include "core/VnDigest.h"

#include <QtCore/QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

namespace vn {

namespace {

// Looking for a segment that moved: the bytes it starts with, how far from where it was expected, how many
// places that start alike are tried, and how many payload bytes one compress looks through at most.
constexpr qsizetype searchAnchor = 64;
constexpr qsizetype searchReach = qsizetype(512) * 1024;
constexpr int searchTries = 64;
constexpr qsizetype searchBytesPerPayload = qsizetype(8) * 1024 * 1024;

qsizetype dictionaryStart(qsizetype start)
{
    return std::max<qsizetype>(0, start - DeflateSegments::dictionarySize);
}

bool sameBytes(const QByteArray& one, qsizetype atOne, const QByteArray& other, qsizetype atOther,
               qsizetype length)
{
    return atOne >= 0 && atOther >= 0 && atOne + length <= one.size() && atOther + length <= other.size() &&
           std::memcmp(one.constData() + atOne, other.constData() + atOther, size_t(length)) == 0;
}

// Raw deflate of payload[start, end) after the dictionary before it, ended by a sync flush; null on failure
// or when cancelled.
QByteArray deflateSegment(const QByteArray& payload, qsizetype start, qsizetype end,
                          const std::atomic<bool>* cancel)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    auto* bytes = reinterpret_cast<Bytef*>(const_cast<char*>(payload.constData()));
    const qsizetype from = dictionaryStart(start);
    QByteArray out(qsizetype(deflateBound(&stream, uLong(end - start))) + 64, Qt::Uninitialized);
    const bool done =
        (start == from || deflateSetDictionary(&stream, bytes + from, uInt(start - from)) == Z_OK) &&
        deflateRange(stream, out, 0, payload.constData(), start, end, Z_SYNC_FLUSH, cancel);
    const qsizetype produced = qsizetype(stream.total_out);
    deflateEnd(&stream);
    if (!done)
        return QByteArray();
    out.truncate(produced);
    return out;
}

} // namespace

void DeflateSegments::clear()
{
    m_payload = QByteArray();
    m_segments.clear();
    m_lastDeflated = 0;
}

QByteArray DeflateSegments::compress(const QByteArray& payload, const std::atomic<bool>* cancel)
{
    const qsizetype total = payload.size();
    // The container's length field is 32 bits, and zlib counts in unsigned ints.
    if (total > qsizetype(std::numeric_limits<qint32>::max())) {
        clear();
        return QByteArray();
    }

    // The last payload's segments found again with their dictionaries: where the segment before was found
    // puts the next one (in place until the first edit, moved by that edit's change in length after it);
    // elsewhere its first bytes are looked for around there.
    struct Found
    {
        qsizetype start;
        qsizetype end;
        size_t old;
    };
    std::vector<Found> found;
    qsizetype shift = 0;
    qsizetype placed = 0;
    qsizetype searchBudget = searchBytesPerPayload;
    for (size_t index = 0; index < m_segments.size(); ++index) {
        const Segment& old = m_segments[index];
        const qsizetype from = dictionaryStart(old.start);
        const qsizetype dictionary = old.start - from;
        const qsizetype length = old.end - old.start;
        auto standsAt = [&](qsizetype start) {
            return start >= placed && start - dictionaryStart(start) == dictionary &&
                   sameBytes(payload, start - dictionary, m_payload, from, dictionary + length);
        };
        qsizetype start = old.start + shift;
        if (!standsAt(start)) {
            start = -1;
            const qsizetype anchor = std::min<qsizetype>(searchAnchor, length);
            const qsizetype low = std::max(placed, old.start + shift - searchReach);
            const qsizetype high = std::min(total, old.start + shift + searchReach + anchor);
            if (anchor > 0 && high - low >= anchor && searchBudget > 0) {
                searchBudget -= high - low;
                const char* const needle = m_payload.constData() + old.start;
                const std::boyer_moore_horspool_searcher searcher(needle, needle + anchor);
                const char* const end = payload.constData() + high;
                const char* at = payload.constData() + low;
                for (int tries = 0; tries < searchTries && at < end; ++tries) {
                    at = std::search(at, end, searcher);
                    if (at == end)
                        break;
                    if (standsAt(at - payload.constData())) {
                        start = at - payload.constData();
                        break;
                    }
                    ++at;
                }
            }
        }
        if (start < 0)
            continue;
        found.push_back({start, start + length, index});
        shift = start - old.start;
        placed = start + length;
    }

    // The new segments in order: those found, and the bytes between them cut into fresh ones.
    // A fresh segment has no deflated bytes yet.
    std::vector<Segment> segments;
    auto cut = [&](qsizetype from, qsizetype to) {
        if (from == 0 && to - from > firstSegment + shortestEditedSegment) {
            segments.push_back({0, firstSegment, QByteArray(), 0});
            from = firstSegment;
        }
        qsizetype last = to;
        if (to == total && to - from > lastSegment + shortestEditedSegment)
            last = total - lastSegment;
        const qsizetype length = last - from;
        const qsizetype pieces = std::max<qsizetype>(1, (length + middleSegment - 1) / middleSegment);
        for (qsizetype piece = 0; piece < pieces && length > 0; ++piece) {
            segments.push_back(
                {from + length * piece / pieces, from + length * (piece + 1) / pieces, QByteArray(), 0});
        }
        if (last < to) {
            segments.push_back({last, to, QByteArray(), 0});
        }
    };
    qsizetype cursor = 0;
    for (const Found& segment : found) {
        // Too short a gap to stand alone: deflated again together with the segment after it.
        if (cursor > 0 && segment.start > cursor && segment.start - cursor < shortestEditedSegment)
            continue;
        cut(cursor, segment.start);
        const Segment& old = m_segments[segment.old];
        segments.push_back({segment.start, segment.end, old.deflated, old.adler});
        cursor = segment.end;
    }
    cut(cursor, total);

    qsizetype deflatedBytes = 0;
    qsizetype packedSize = 0;
    for (Segment& segment : segments) {
        if (segment.deflated.isNull()) {
            if (cancel && cancel->load()) {
                clear();
                return QByteArray();
            }
            segment.deflated = deflateSegment(payload, segment.start, segment.end, cancel);
            if (segment.deflated.isNull()) {
                clear();
                return QByteArray();
            }
            segment.adler =
                vnAdler32(QByteArrayView(payload.constData() + segment.start, segment.end - segment.start));
            deflatedBytes += segment.end - segment.start;
        }
        packedSize += segment.deflated.size();
    }

    // The zlib header of the default level, the segments, an empty final block, the Adler-32.
    QByteArray out;
    out.reserve(4 + 2 + packedSize + 2 + 4);
    char number[4];
    qToBigEndian<quint32>(quint32(total), number);
    out.append(number, 4);
    out.append(char(0x78));
    out.append(char(0x9C));
    uLong adler = adler32_z(0, nullptr, 0);
    for (const Segment& segment : segments) {
        out.append(segment.deflated);
        adler = adler32_combine(adler, segment.adler, z_off_t(segment.end - segment.start));
    }
    out.append(char(0x03));
    out.append(char(0x00));
    qToBigEndian<quint32>(quint32(adler), number);
    out.append(number, 4);

    m_payload = payload;
    m_segments = std::move(segments);
    m_lastDeflated = deflatedBytes;
    return out;
}

} // namespace vn
