#pragma once

#include <QtCore/QByteArray>

#include <atomic>
#include <vector>

namespace vn {

// Compresses one payload after another into the container of ByteArray::compress at zlib's default level,
// as one zlib stream made of segments deflated apart: each is a raw deflate of its bytes, with the 32 KB
// before them as its dictionary, ended by a sync flush. A segment is therefore the same bytes wherever its
// input and the 32 KB before it stand, so a payload that shares most of its bytes with the last one, in
// place or moved by an edit in between, deflates only the segments around what changed. The stream ends with
// an empty final block and the Adler-32 of the whole payload. Segments start 48 KB, in the middle 128 KB
// and last 4 KB long; the segments an edit makes are never shorter than 32 KB except at the ends, so their
// count stays bounded over any number of edits. The stream is a few bytes longer than one deflate of the
// whole payload (about 0.1 %).
// Memory: the last payload and its deflated segments.
class DeflateSegments
{
public:
    static constexpr qsizetype dictionarySize = qsizetype(32) * 1024;
    static constexpr qsizetype firstSegment = qsizetype(48) * 1024;
    static constexpr qsizetype middleSegment = qsizetype(128) * 1024;
    static constexpr qsizetype lastSegment = 4096;
    static constexpr qsizetype shortestEditedSegment = qsizetype(32) * 1024;

    // The container; null when memory runs out, zlib fails or the payload is over 2 GB, and when cancel is
    // raised meanwhile. Each of these leaves the object empty.
    QByteArray compress(const QByteArray& payload, const std::atomic<bool>* cancel = nullptr);
    void clear();

    int segmentCount() const { return int(m_segments.size()); }
    // The payload bytes the last compress deflated (for tests and benchmarks).
    qsizetype lastDeflatedBytes() const { return m_lastDeflated; }

private:
    struct Segment
    {
        qsizetype start = 0;
        qsizetype end = 0;
        QByteArray deflated;
        unsigned long adler = 0;
    };

    QByteArray m_payload;
    std::vector<Segment> m_segments;
    qsizetype m_lastDeflated = 0;
};

} // namespace vn
