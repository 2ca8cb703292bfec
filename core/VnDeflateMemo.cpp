#include "core/VnDeflateMemo.h"

#include "core/VnDeflateInto.h"

#include <QtCore/QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace vn {

struct DeflateMemo::Checkpoint
{
    z_stream state{};
    // The payload bytes the state has consumed and the stream bytes it had produced by then.
    qsizetype input = 0;
    qsizetype output = 0;
    bool live = false;

    ~Checkpoint()
    {
        if (live)
            deflateEnd(&state);
    }
};

namespace {

// Checkpoints sit at multiples of this, so that a long payload keeps at most maxCheckpoints states.
qsizetype checkpointSpacing(qsizetype total)
{
    constexpr qsizetype grain = qsizetype(64) * 1024;
    const qsizetype even = (total / DeflateMemo::maxCheckpoints + grain) / grain * grain;
    return std::max(DeflateMemo::pieceSize, even);
}

constexpr qsizetype tailPiece = DeflateMemo::exactTail;
// The spare buffer is touched this much at a time between looks at the cancel flag.
constexpr qsizetype touchStep = qsizetype(256) * 1024;

// Room for a payload that grew a little since the last.
qsizetype roomFor(qsizetype payload)
{
    return payload + payload / 8;
}

qsizetype firstDifference(const QByteArray& a, const QByteArray& b)
{
    const qsizetype common = std::min(a.size(), b.size());
    // Whole blocks first: memcmp is quick, and most payloads share all but their last bytes.
    constexpr qsizetype block = 4096;
    qsizetype at = 0;
    while (at + block <= common && std::memcmp(a.constData() + at, b.constData() + at, block) == 0)
        at += block;
    while (at < common && a.at(at) == b.at(at))
        ++at;
    return at;
}

// Ends the stream when it goes out of scope unless it was handed on.
class StreamGuard
{
public:
    explicit StreamGuard(z_stream* stream)
        : m_stream(stream)
    {
    }
    ~StreamGuard()
    {
        if (m_stream)
            deflateEnd(m_stream);
    }
    StreamGuard(const StreamGuard&) = delete;
    StreamGuard& operator=(const StreamGuard&) = delete;

private:
    z_stream* m_stream;
};

} // namespace

bool deflateInto(z_stream& stream, QByteArray& out, qsizetype offset, int flush)
{
    // Each round either consumes input or grows the output by half; far fewer rounds than this ever run.
    for (int round = 0; round < 100; ++round) {
        const qsizetype produced = qsizetype(stream.total_out);
        if (offset + produced >= out.size())
            out.resize(out.size() + out.size() / 2);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + offset + produced);
        stream.avail_out =
            uInt(std::min<qsizetype>(out.size() - offset - produced, std::numeric_limits<uInt>::max()));
        const int result = deflate(&stream, flush);
        if (flush == Z_FINISH) {
            if (result == Z_STREAM_END)
                return true;
            if (result != Z_OK)
                return false;
            continue;
        }
        // Nothing left to consume or to flush.
        if (result == Z_BUF_ERROR && stream.avail_in == 0)
            return true;
        if (result != Z_OK)
            return false;
        if (stream.avail_in == 0 && stream.avail_out > 0)
            return true;
    }
    return false;
}

bool deflateRange(z_stream& stream, QByteArray& out, qsizetype offset, const char* input, qsizetype from,
                  qsizetype end, int flush, const std::atomic<bool>* cancel)
{
    // Well under a millisecond of work.
    constexpr qsizetype cancelGrain = qsizetype(16) * 1024;
    const qsizetype step = cancel ? cancelGrain : std::max<qsizetype>(end - from, 1);
    // At least one call: a flush of no input still ends the range as asked.
    do {
        if (cancel && cancel->load())
            return false;
        const qsizetype to = std::min(end, from + step);
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input + from));
        stream.avail_in = uInt(to - from);
        if (!deflateInto(stream, out, offset, to == end ? flush : Z_NO_FLUSH))
            return false;
        from = to;
    } while (from < end);
    return true;
}

DeflateMemo::DeflateMemo() = default;

DeflateMemo::~DeflateMemo()
{
    cancelTask();
}

int DeflateMemo::checkpointCount() const
{
    return static_cast<int>(m_checkpoints.size());
}

QByteArray DeflateMemo::compress(const QByteArray& payload)
{
    finishPreparing();
    m_prepared = QByteArray();
    m_lastPayloadSize = payload.size();
    if (payload.size() < smallestMemoised) {
        forget();
        m_segments.clear();
        return qCompress(payload, -1);
    }
    if (!m_packed.isNull()) {
        const qsizetype same = firstDifference(m_payload, payload);
        if (same >= payload.size() - exactTail && same >= m_payload.size() - exactTail)
            return deflateFrom(payload, nullptr, same) ? m_packed : QByteArray();
        // From here on the segments serve every payload.
        forget();
    }
    return m_segments.compress(payload);
}

void DeflateMemo::keepForPreparing(const QByteArray& payload)
{
    cancelTask();
    m_lastPayloadSize = payload.size();
    if (payload.size() < smallestMemoised)
        return;
    m_prepared = payload;
    m_kept = true;
}

void DeflateMemo::startPreparing()
{
    if (!std::exchange(m_kept, false))
        return;
    m_cancel.store(false);
    // The task owns its reference to the bytes; the memo's members are the task's alone until it is joined.
    m_task = std::thread([this, payload = m_prepared] { prepareHere(payload); });
}

void DeflateMemo::finishPreparing()
{
    if (std::exchange(m_kept, false)) {
        m_cancel.store(false);
        const QByteArray payload = m_prepared;
        prepareHere(payload);
        return;
    }
    waitForTask();
}

void DeflateMemo::prepareHere(const QByteArray& payload)
{
    try {
        if (deflateFrom(payload, &m_cancel, -1))
            m_segments.compress(payload, &m_cancel);
        // Written through here, so that the first save finds its memory in use.
        if (!m_cancel.load() && m_spare.capacity() < roomFor(payload.size())) {
            QByteArray spare(roomFor(payload.size()), Qt::Uninitialized);
            // In steps too: megabytes of fresh memory take milliseconds to touch.
            for (qsizetype at = 0; at < spare.size() && !m_cancel.load(); at += touchStep)
                std::memset(spare.data() + at, 0, size_t(std::min(touchStep, spare.size() - at)));
            if (!m_cancel.load()) {
                spare.truncate(0);
                m_spare = std::move(spare);
            }
        }
    } catch (...) {
        forget();
        m_segments.clear();
    }
}

QByteArray DeflateMemo::takeBuffer()
{
    return takeBuffer(roomFor(m_lastPayloadSize));
}

QByteArray DeflateMemo::takeBuffer(qsizetype room)
{
    finishPreparing();
    QByteArray buffer = std::exchange(m_spare, QByteArray());
    if (buffer.capacity() < room || !buffer.isDetached()) {
        buffer = QByteArray();
        buffer.reserve(room);
    }
    return buffer;
}

QByteArray DeflateMemo::giveUpBuffer()
{
    cancelTask();
    QByteArray prepared = std::exchange(m_prepared, QByteArray());
    QByteArray payload = std::exchange(m_payload, QByteArray());
    forget();
    m_segments.clear();
    m_lastPayloadSize = 0;
    // Often one buffer under both names: the second name goes first, or neither would be free.
    if (payload.constData() == prepared.constData())
        payload = QByteArray();
    recycle(std::move(prepared));
    recycle(std::move(payload));
    return std::exchange(m_spare, QByteArray());
}

void DeflateMemo::adoptBuffer(QByteArray buffer)
{
    waitForTask();
    recycle(std::move(buffer));
}

void DeflateMemo::clear()
{
    cancelTask();
    m_lastPayloadSize = 0;
    forget();
    m_segments.clear();
    m_spare = QByteArray();
    m_prepared = QByteArray();
}

void DeflateMemo::forget()
{
    recycle(std::exchange(m_payload, QByteArray()));
    m_packed = QByteArray();
    m_checkpoints.clear();
}

void DeflateMemo::recycle(QByteArray&& payload)
{
    if (payload.capacity() <= m_spare.capacity() || !payload.isDetached())
        return;
    payload.truncate(0);
    m_spare = std::move(payload);
}

void DeflateMemo::cancelTask()
{
    m_kept = false;
    m_cancel.store(true);
    waitForTask();
}

void DeflateMemo::waitForTask()
{
    if (m_task.joinable())
        m_task.join();
}

bool DeflateMemo::deflateFrom(const QByteArray& payload, const std::atomic<bool>* cancel, qsizetype same)
{
    const qsizetype total = payload.size();
    // The container's length field is 32 bits, and zlib counts in unsigned ints.
    if (total > qsizetype(std::numeric_limits<qint32>::max())) {
        forget();
        return false;
    }
    // One pass over the payload: it is megabytes long, and most share all but their last bytes.
    if (same < 0)
        same = m_packed.isNull() ? 0 : firstDifference(m_payload, payload);
    if (!m_packed.isNull() && same == total && m_payload.size() == total)
        return true;
    const qsizetype spacing = checkpointSpacing(total);
    // Resume from the last state that has seen only bytes both payloads share. The states before it stay
    // where this payload's spacing puts checkpoints, so that their count stays bounded.
    qsizetype last = -1;
    for (qsizetype index = 0; index < qsizetype(m_checkpoints.size()); ++index) {
        if (m_checkpoints[size_t(index)]->input > same)
            break;
        last = index;
    }
    std::unique_ptr<Checkpoint> resumed;
    std::vector<std::unique_ptr<Checkpoint>> kept;
    for (qsizetype index = 0; index <= last; ++index) {
        auto& checkpoint = m_checkpoints[size_t(index)];
        if (index == last)
            resumed = std::move(checkpoint);
        else if (checkpoint->input % spacing == 0)
            kept.push_back(std::move(checkpoint));
    }
    m_checkpoints.clear();

    z_stream stream{};
    const int started =
        resumed ? deflateCopy(&stream, &resumed->state) : deflateInit(&stream, Z_DEFAULT_COMPRESSION);
    if (started != Z_OK) {
        forget();
        return false;
    }
    StreamGuard guard(&stream);

    const qsizetype reused = resumed ? resumed->output : 0;
    const qsizetype room = 4 + std::max(qsizetype(compressBound(uLong(total))), reused + 1024);
    QByteArray out;
    qsizetype position = 0;
    if (resumed) {
        // The stream up to the state resumed from is where the last one left it, in memory already in use.
        if (m_packed.isDetached() && m_packed.size() >= 4 + reused) {
            out = std::exchange(m_packed, QByteArray());
            out.resize(room);
        } else {
            out = QByteArray(room, Qt::Uninitialized);
            std::memcpy(out.data() + 4, m_packed.constData() + 4, size_t(reused));
        }
        position = resumed->input;
        kept.push_back(std::move(resumed));
    } else {
        out = QByteArray(room, Qt::Uninitialized);
    }
    m_checkpoints = std::move(kept);
    // From here on the memo describes no payload until this one is done.
    recycle(std::exchange(m_payload, QByteArray()));
    m_packed = QByteArray();

    for (;;) {
        qsizetype end = std::min(total, (position / spacing + 1) * spacing);
        // The last bytes get a state before them: a save changes its time there and nothing else, and then
        // deflates only these.
        if (end == total && total - position > 2 * tailPiece)
            end = total - tailPiece;
        const int flush = end == total ? Z_FINISH : Z_NO_FLUSH;
        if (!deflateRange(stream, out, 4, payload.constData(), position, end, flush, cancel)) {
            forget();
            return false;
        }
        position = end;
        if (flush == Z_FINISH)
            break;
        auto checkpoint = std::make_unique<Checkpoint>();
        // Without memory for a copy the memo only resumes from further back next time.
        if (deflateCopy(&checkpoint->state, &stream) == Z_OK) {
            checkpoint->live = true;
            checkpoint->input = position;
            checkpoint->output = qsizetype(stream.total_out);
            m_checkpoints.push_back(std::move(checkpoint));
        }
    }
    out.truncate(4 + qsizetype(stream.total_out));
    qToBigEndian<quint32>(quint32(total), out.data());
    m_payload = payload;
    m_packed = out;
    return true;
}

} // namespace vn
