#pragma once

#include "core/VnDeflateSegments.h"

#include <QtCore/QByteArray>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace vn {

// Compresses one payload after another into the container of ByteArray::compress at zlib's default level,
// deflating only near what changed. A payload prepared ahead (the file a document was opened from) is
// deflated whole, as qCompress(payload, -1) does it, and the memo keeps a copy of the compressor's state
// after each piece: a payload that differs from it only in its last bytes (a save that changes nothing but
// its time) resumes from the last state before the change and gives qCompress's bytes. zlib's output does not
// depend on how its input is handed to it in pieces. Any other payload goes to the segments
// (DeflateSegments), where an edit anywhere deflates only the segments around it; prepare readies those for
// the payload too. Memory, for a payload of n bytes kept: the payload, its container and at most
// maxCheckpoints states of about 270 KB each (a 5 MB payload: about 6 MB of states), which go at the first
// save of other bytes; the segments' container. Payloads under smallestMemoised bytes are compressed directly
// and leave nothing behind. Besides, a spare buffer for the next payload (see takeBuffer), of the last
// payload's size and an eighth. One thread uses the memo; prepare's task works on its own copy of the payload
// and touches nothing else.
class DeflateMemo
{
public:
    static constexpr qsizetype pieceSize = qsizetype(256) * 1024;
    static constexpr int maxCheckpoints = 32;
    static constexpr qsizetype smallestMemoised = qsizetype(64) * 1024;
    // A payload that differs from the prepared one only in this many last bytes gives qCompress's bytes;
    // one that changed further back goes to the segments.
    static constexpr qsizetype exactTail = 4096;

    DeflateMemo();
    // Cancels a task still running and waits for it.
    ~DeflateMemo();
    DeflateMemo(const DeflateMemo&) = delete;
    DeflateMemo& operator=(const DeflateMemo&) = delete;

    // The container (see above); null when memory runs out. Waits for a task of prepare to finish first.
    QByteArray compress(const QByteArray& payload);
    // Compresses the payload on a worker thread, whole and in segments, so that a later compress of a payload
    // that differs only in its last bytes gives qCompress's bytes of it, and one that differs elsewhere
    // deflates only around the changes. A task still running is cancelled first.
    void prepare(const QByteArray& payload)
    {
        keepForPreparing(payload);
        startPreparing();
    }
    // The same in two steps: the payload is kept now, and its task starts with startPreparing (once the
    // caller's own work is done: the task takes a core for as long as the reading of a long file). A
    // compress, takeBuffer or finishPreparing before that prepares the payload on the calling thread first.
    void keepForPreparing(const QByteArray& payload);
    void startPreparing();
    // Cancels a task and forgets every payload.
    void clear();
    // Waits for a task of prepare to finish, or prepares a payload kept here.
    void finishPreparing();

    // An empty array with room for a payload of the last one's size and an eighth, to write the next payload
    // in. Its memory is already in use when one is at hand: filling megabytes of fresh memory takes a page
    // fault every 4 KB, which on a virtual machine costs more than writing the bytes. Prepare readies one
    // beside its deflate, and a payload the memo lets go of while nothing else holds it becomes the next.
    // Waits for a task of prepare to finish first.
    QByteArray takeBuffer();
    // The same with room for room bytes.
    QByteArray takeBuffer(qsizetype room);
    // For a memo whose document is about to be replaced: cancels a task, forgets every payload and gives the
    // roomiest buffer it held that nothing else holds, empty, or null. The memo then starts afresh.
    QByteArray giveUpBuffer();
    // A buffer for takeBuffer to hand out, given up by another memo.
    void adoptBuffer(QByteArray buffer);

    // The size of the last payload given to compress or prepare, which takeBuffer makes room for.
    qsizetype lastPayloadSize() const { return m_lastPayloadSize; }
    // How many compressor states are kept (for tests of the memory bound).
    int checkpointCount() const;
    // The segments, for tests of how much a save deflated again.
    const DeflateSegments& segments() const { return m_segments; }

private:
    struct Checkpoint;

    // From the last state before byte same (found when negative); false when cancelled or failed, which
    // empties the memo.
    bool deflateFrom(const QByteArray& payload, const std::atomic<bool>* cancel, qsizetype same);
    void forget();
    // Keeps the payload as the spare buffer when nothing else holds it and it has more room.
    void recycle(QByteArray&& payload);
    // What prepare's task does; on the calling thread for a payload kept and not started.
    void prepareHere(const QByteArray& payload);
    // Also forgets a payload kept and not started.
    void cancelTask();
    void waitForTask();

    QByteArray m_payload;
    QByteArray m_packed;
    // In order of input offset; each state has consumed exactly the bytes before its offset.
    std::vector<std::unique_ptr<Checkpoint>> m_checkpoints;
    DeflateSegments m_segments;
    QByteArray m_spare;
    // The payload prepared, held here too until the first compress: a task cancelled half way may have let
    // go of it everywhere else.
    QByteArray m_prepared;
    // Kept apart from m_payload, which a task may be writing.
    qsizetype m_lastPayloadSize = 0;
    std::thread m_task;
    std::atomic<bool> m_cancel{false};
    // m_prepared waits for startPreparing.
    bool m_kept = false;
};

} // namespace vn
