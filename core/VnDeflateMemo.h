#pragma once

#include <QtCore/QByteArray>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace vn {

// Compresses one payload after another into the container of ByteArray::compress at zlib's default level,
// byte for byte what qCompress(payload, -1) gives, but deflates only from near the first byte that differs
// from the payload before. zlib's output does not depend on how its input is handed to it in pieces, so the
// memo keeps a copy of the compressor's state after each piece and resumes from the last one before the
// change, reusing the output made up to there.
// Memory, for a payload of n bytes kept: the payload, its container and at most maxCheckpoints states of
// about 270 KB each (a 5 MB payload: about 6 MB of states). Payloads under smallestMemoised bytes are
// compressed directly and leave nothing behind.
// One thread uses the memo; prepare's task works on its own copy of the payload and touches nothing else.
class DeflateMemo
{
public:
    static constexpr qsizetype pieceSize = qsizetype(256) * 1024;
    static constexpr int maxCheckpoints = 32;
    static constexpr qsizetype smallestMemoised = qsizetype(64) * 1024;

    DeflateMemo();
    // Cancels a task still running and waits for it.
    ~DeflateMemo();
    DeflateMemo(const DeflateMemo&) = delete;
    DeflateMemo& operator=(const DeflateMemo&) = delete;

    // qCompress(payload, -1); null when memory runs out. Waits for a task of prepare to finish first.
    QByteArray compress(const QByteArray& payload);
    // Compresses the payload on a worker thread, so that a later compress of a payload that begins with the
    // same bytes deflates only what follows them. A task still running is cancelled first.
    void prepare(const QByteArray& payload);
    // Cancels a task and forgets every payload.
    void clear();
    // Waits for a task of prepare to finish.
    void finishPreparing() { waitForTask(); }

    // The size of the last payload given to compress or prepare: a hint for the next one's buffer.
    qsizetype lastPayloadSize() const { return m_lastPayloadSize; }
    // How many compressor states are kept (for tests of the memory bound).
    int checkpointCount() const;

private:
    struct Checkpoint;

    // False when cancelled or failed; the memo is then empty.
    bool deflateFrom(const QByteArray& payload, const std::atomic<bool>* cancel);
    void forget();
    void cancelTask();
    void waitForTask();

    QByteArray m_payload;
    QByteArray m_packed;
    // In order of input offset; each state has consumed exactly the bytes before its offset.
    std::vector<std::unique_ptr<Checkpoint>> m_checkpoints;
    // Kept apart from m_payload, which a task may be writing.
    qsizetype m_lastPayloadSize = 0;
    std::thread m_task;
    std::atomic<bool> m_cancel{false};
};

} // namespace vn
