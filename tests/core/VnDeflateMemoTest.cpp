#include "core/VnDeflateMemo.h"
#include "core/VnDeflateSegments.h"
#include "core/VnRandom.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using vn::DeflateMemo;
using vn::DeflateSegments;

// Record-like bytes: words, numbers and a few binary fields, as compressible as a saved assignment.
QByteArray recordLikeBytes(qsizetype size, unsigned seed)
{
    static const char* const words[] = {"Question",    "Answer", "x^2+3x-4", "triangle", "\\frac{1}{2}",
                                        "GenericList", "Font",   "Arial",    "angle",    "=",
                                        "(",           ")",      " "};
    vnSrand(seed);
    QByteArray bytes;
    bytes.reserve(size);
    while (bytes.size() < size) {
        bytes.append(words[vnRand() % int(std::size(words))]);
        bytes.append(QByteArray::number(vnRand() % 1000));
        const unsigned binary = unsigned(vnRand());
        bytes.append(reinterpret_cast<const char*>(&binary), 2);
    }
    bytes.truncate(size);
    return bytes;
}

QByteArray noiseBytes(qsizetype size, unsigned seed)
{
    vnSrand(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(vnRand());
    return bytes;
}

QByteArray replaced(QByteArray bytes, qsizetype at, const QByteArray& with)
{
    bytes.replace(at, with.size(), with);
    return bytes;
}

// Replaces up to longest bytes at a random place by up to longest others; where it happened.
qsizetype editAtRandom(QByteArray& payload, qsizetype longest, unsigned seed)
{
    const qsizetype at = vnRand() % payload.size();
    const qsizetype length = vnRand() % longest;
    const QByteArray with = recordLikeBytes(vnRand() % longest, seed);
    payload.replace(at, std::min(length, payload.size() - at), with);
    return at;
}

// Every container must read back with qUncompress and be about as short as qCompress's; a payload prepared
// ahead, and one that differs from it only in its last bytes, give qCompress's bytes.
void expectReadsBackAndPacksAsTight(const QByteArray& packed, const QByteArray& payload)
{
    ASSERT_FALSE(packed.isNull());
    EXPECT_TRUE(qUncompress(packed) == payload);
    EXPECT_LE(packed.size(), qCompress(payload, -1).size() * 101 / 100 + 64);
}

TEST(VnDeflateMemo, APreparedPayloadChangedOnlyAtItsEndGivesQtsBytes)
{
    const qsizetype piece = DeflateMemo::pieceSize;
    const QByteArray base = recordLikeBytes(5 * piece + 12345, 7);
    struct Row
    {
        const char* name;
        QByteArray payload;
        bool qtsBytes;
    };
    const std::vector<Row> rows = {
        {"the prepared payload", base, true},
        {"changed in its last bytes", replaced(base, base.size() - 40, "04/01/27 10:00:00"), true},
        {"longer by a few bytes", base + "tail", true},
        {"changed in the middle", replaced(base, base.size() / 2, "middle"), false},
        {"changed in the first byte", replaced(base, 0, "Z"), false},
    };
    // On a worker at once, kept and started later, or kept and never started (the compress prepares it).
    const std::vector<std::pair<const char*, std::function<void(DeflateMemo&)>>> ways = {
        {"prepared", [&](DeflateMemo& memo) { memo.prepare(base); }},
        {"kept, then started",
         [&](DeflateMemo& memo) {
             memo.keepForPreparing(base);
             memo.startPreparing();
         }},
        {"kept only", [&](DeflateMemo& memo) { memo.keepForPreparing(base); }},
    };
    for (const auto& [way, ready] : ways) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(way) + ", " + row.name);
            DeflateMemo memo;
            ready(memo);
            const QByteArray packed = memo.compress(row.payload);
            expectReadsBackAndPacksAsTight(packed, row.payload);
            EXPECT_EQ(packed == qCompress(row.payload, -1), row.qtsBytes);
            // The segments were readied beside the whole stream: an edit in the middle deflates little.
            if (!row.qtsBytes) {
                EXPECT_LT(memo.segments().lastDeflatedBytes(), base.size() / 4);
            }
        }
    }
    // A kept payload given up is forgotten: the next payload is deflated on its own.
    DeflateMemo memo;
    memo.keepForPreparing(base);
    memo.giveUpBuffer();
    memo.startPreparing();
    const QByteArray edited = replaced(base, base.size() / 2, "middle");
    expectReadsBackAndPacksAsTight(memo.compress(edited), edited);
    EXPECT_EQ(memo.segments().lastDeflatedBytes(), edited.size());
}

// Payloads written into the buffers the memo hands out: a buffer must never be bytes the memo still compares
// with, and the payloads it lets go of come back as buffers.
TEST(VnDeflateMemo, PayloadsWrittenInItsBuffersReadBackAndTheBuffersComeBack)
{
    const qsizetype piece = DeflateMemo::pieceSize;
    const QByteArray base = recordLikeBytes(5 * piece + 12345, 7);
    const std::vector<QByteArray> payloads = {
        replaced(base, base.size() - 40, "04/01/27 10:00:00"),
        replaced(base, base.size() - 40, "04/01/27 10:00:01"),
        replaced(base, base.size() / 2, "middle"),
        replaced(base, base.size() / 3, "third"),
        base + "a little longer",
        replaced(base, base.size() - 40, "04/01/27 10:00:02"),
        base.left(2 * piece),
        base,
    };
    DeflateMemo memo;
    memo.prepare(base);
    QList<const char*> handedOut;
    bool cameBack = false;
    for (size_t index = 0; index < payloads.size(); ++index) {
        SCOPED_TRACE(index);
        const qsizetype last = memo.lastPayloadSize();
        QByteArray buffer = memo.takeBuffer();
        EXPECT_TRUE(buffer.isEmpty());
        EXPECT_GE(buffer.capacity(), last + last / 8);
        cameBack = cameBack || handedOut.contains(buffer.constData());
        handedOut.append(buffer.constData());
        buffer.append(payloads[index]);
        expectReadsBackAndPacksAsTight(memo.compress(buffer), payloads[index]);
    }
    EXPECT_TRUE(cameBack);
}

// A memo given up hands over the payload it was prepared with, its task finished or not, and starts afresh;
// the memo that adopts the buffer hands it out for a payload it has room for.
TEST(VnDeflateMemo, AMemoGivenUpHandsOverItsPayloadsMemory)
{
    const QByteArray base = recordLikeBytes(5 * DeflateMemo::pieceSize + 12345, 7);
    for (const bool finished : {true, false}) {
        SCOPED_TRACE(finished ? "after its deflate" : "during its deflate");
        DeflateMemo memo;
        QByteArray prepared = base;
        prepared.detach();
        const char* const memory = prepared.constData();
        memo.prepare(prepared);
        prepared = QByteArray();
        if (finished)
            memo.finishPreparing();
        QByteArray given = memo.giveUpBuffer();
        const char* const givenMemory = given.constData();
        // The payload's memory, or the roomier spare a finished task left beside it.
        EXPECT_TRUE(given.isEmpty());
        EXPECT_GE(given.capacity(), base.size());
        EXPECT_TRUE(givenMemory == memory || given.capacity() > base.size());
        EXPECT_EQ(memo.lastPayloadSize(), 0);
        expectReadsBackAndPacksAsTight(memo.compress(base), base);

        DeflateMemo next;
        next.adoptBuffer(std::move(given));
        // Held while the second is taken: memory freed before it could come back from the allocator.
        const QByteArray adopted = next.takeBuffer(base.size());
        EXPECT_EQ(adopted.constData(), givenMemory);
        EXPECT_NE(next.takeBuffer(base.size()).constData(), givenMemory);
    }
}

// One memo through a series of payloads: it must read back after every kind of change.
TEST(VnDeflateMemo, EveryPayloadReadsBackWhereverItChanged)
{
    const qsizetype piece = DeflateMemo::pieceSize;
    const QByteArray base = recordLikeBytes(5 * piece + 12345, 7);
    const QByteArray noise = noiseBytes(3 * piece + 77, 8);
    struct Row
    {
        const char* name;
        QByteArray payload;
    };
    const std::vector<Row> rows = {
        {"first payload", base},
        {"the same again", base},
        {"changed near the end", replaced(base, base.size() - 40, "04/01/27 10:00:00")},
        {"changed in the first byte", replaced(base, 0, "Z")},
        {"changed in the middle", replaced(base, base.size() / 2, "middle")},
        {"changed on a checkpoint", replaced(base, 2 * piece, "on")},
        {"changed just before a checkpoint", replaced(base, 3 * piece - 1, "before")},
        {"changed just after a checkpoint", replaced(base, 3 * piece + 1, "after")},
        {"longer by a tail", base + recordLikeBytes(piece + 99, 9)},
        {"shorter: a prefix", base.left(3 * piece + 10)},
        {"shorter: ends on a checkpoint", base.left(2 * piece)},
        {"bytes inserted early", QByteArray(base).insert(1000, recordLikeBytes(5000, 10))},
        {"bytes removed in the middle", QByteArray(base).remove(piece + 17, 30000)},
        {"another payload altogether", recordLikeBytes(4 * piece, 11)},
        {"incompressible", noise},
        {"incompressible, changed late", replaced(noise, noise.size() - 1000, "late")},
        {"under the memo's smallest size", base.left(DeflateMemo::smallestMemoised - 1)},
        {"empty", QByteArray()},
        {"one byte", QByteArray("a")},
        {"back to the first", base},
        {"after it again, changed at the end", replaced(base, base.size() - 3, "end")},
    };
    DeflateMemo memo;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        expectReadsBackAndPacksAsTight(memo.compress(row.payload), row.payload);
        EXPECT_LE(memo.checkpointCount(), DeflateMemo::maxCheckpoints);
    }
}

// Edits at random places and of random sizes, each payload built on the one before.
TEST(VnDeflateMemo, RandomEditsReadBack)
{
    QByteArray payload = recordLikeBytes(3 * DeflateMemo::pieceSize + 501, 21);
    DeflateMemo memo;
    memo.prepare(payload);
    vnSrand(22);
    for (int edit = 0; edit < 24; ++edit) {
        const qsizetype at = editAtRandom(payload, 3000, unsigned(100 + edit));
        SCOPED_TRACE(testing::Message() << "edit " << edit << " at " << at << " of " << payload.size());
        expectReadsBackAndPacksAsTight(memo.compress(payload), payload);
    }
}

TEST(VnDeflateMemo, KeepsItsStatesBoundedForLongPayloads)
{
    // Copies of one block, each marked, so that building it stays quick.
    const QByteArray block = recordLikeBytes(1 << 20, 31);
    QByteArray payload;
    for (int copy = 0; qsizetype(copy) << 20 <= DeflateMemo::maxCheckpoints * DeflateMemo::pieceSize; ++copy)
        payload += replaced(block, copy * 997, QByteArray::number(copy));
    DeflateMemo memo;
    memo.prepare(payload);
    ASSERT_TRUE(memo.compress(payload) == qCompress(payload, -1));
    EXPECT_LE(memo.checkpointCount(), DeflateMemo::maxCheckpoints);
    EXPECT_GT(memo.checkpointCount(), DeflateMemo::maxCheckpoints / 2);
    // Changed further back, the payload goes to the segments and the states are let go.
    const QByteArray changed = replaced(payload, payload.size() / 3, "changed");
    expectReadsBackAndPacksAsTight(memo.compress(changed), changed);
    EXPECT_EQ(memo.checkpointCount(), 0);
}

// The background task: whatever it is doing when the memo is next used, cleared or destroyed, the memo's
// bytes read back, those of the prepared payload are qCompress's, and nothing races (the sanitizers watch).
TEST(VnDeflateMemo, APreparedPayloadIsUsedCancelledOrReplacedSafely)
{
    const QByteArray base = recordLikeBytes(4 * DeflateMemo::pieceSize + 3, 41);
    const QByteArray saved = replaced(base, base.size() - 20, "12/18/26 16:00:00");
    struct Row
    {
        const char* name;
        std::function<void(DeflateMemo&)> meanwhile;
        QByteArray payload;
        bool qtsBytes;
    };
    const std::vector<Row> rows = {
        {"compress at once", [](DeflateMemo&) {}, saved, true},
        {"cleared first", [](DeflateMemo& memo) { memo.clear(); }, saved, false},
        {"prepared again with another payload",
         [](DeflateMemo& memo) { memo.prepare(recordLikeBytes(2 * DeflateMemo::pieceSize, 42)); }, saved,
         false},
        {"prepared with a short payload", [](DeflateMemo& memo) { memo.prepare(QByteArray("short")); }, base,
         false},
        {"the prepared payload itself", [](DeflateMemo&) {}, base, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DeflateMemo memo;
        memo.prepare(base);
        row.meanwhile(memo);
        const QByteArray packed = memo.compress(row.payload);
        expectReadsBackAndPacksAsTight(packed, row.payload);
        if (row.qtsBytes) {
            EXPECT_TRUE(packed == qCompress(row.payload, -1));
        }
    }
    // Destroyed while it works: the task is cancelled and joined.
    for (int round = 0; round < 3; ++round) {
        DeflateMemo memo;
        memo.prepare(base);
    }
}

// Each edit is made to the same first payload, deflated just before: what reads back, and how much of it had
// to be deflated again. An edit costs the segment it falls in, the one after it (whose dictionary it may
// touch) and a short one either side; a change of length at the very start (as a record's size field) costs
// the first segment.
TEST(VnDeflateSegments, AnEditDeflatesOnlyTheSegmentsAroundIt)
{
    const qsizetype megabyte = qsizetype(1) << 20;
    const QByteArray base = recordLikeBytes(3 * megabyte + 4321, 5);
    const qsizetype around = 2 * DeflateSegments::middleSegment + 2 * DeflateSegments::shortestEditedSegment;
    auto startAndMiddle = [&](const QByteArray& middle) {
        QByteArray bytes = QByteArray(base).insert(base.size() / 2, middle);
        return replaced(bytes, 300, "size");
    };
    struct Row
    {
        const char* name;
        QByteArray payload;
        qsizetype mostDeflated;
    };
    const std::vector<Row> rows = {
        {"the same bytes", base, 0},
        {"its last bytes (a save time)", replaced(base, base.size() - 20, "12/19/26 10:00:00"),
         DeflateSegments::lastSegment},
        {"one byte in the middle", replaced(base, base.size() / 2, "#"), around},
        {"bytes inserted in the middle", QByteArray(base).insert(base.size() / 2, recordLikeBytes(5000, 6)),
         around},
        {"bytes removed in the middle", QByteArray(base).remove(base.size() / 2, 70000), around},
        {"a set's worth inserted, and the size field", startAndMiddle(recordLikeBytes(300000, 7)),
         around + 300000 + DeflateSegments::firstSegment},
        {"two edits far apart", replaced(replaced(base, megabyte, "one"), 2 * megabyte + 99, "two"),
         2 * around},
        {"appended", base + recordLikeBytes(10000, 8),
         DeflateSegments::lastSegment + 10000 + DeflateSegments::shortestEditedSegment},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DeflateSegments segments;
        ASSERT_FALSE(segments.compress(base).isNull());
        EXPECT_EQ(segments.lastDeflatedBytes(), base.size());
        const QByteArray packed = segments.compress(row.payload);
        ASSERT_FALSE(packed.isNull());
        EXPECT_TRUE(qUncompress(packed) == row.payload);
        EXPECT_LE(segments.lastDeflatedBytes(), row.mostDeflated);
        EXPECT_LE(packed.size(), qCompress(row.payload, -1).size() * 101 / 100);
    }
}

// Many edits on one payload after another: every container reads back, and the segments neither multiply
// nor shrink to slivers.
TEST(VnDeflateSegments, RandomEditsReadBackWithBoundedSegments)
{
    QByteArray payload = recordLikeBytes(qsizetype(1) << 20, 11);
    DeflateSegments segments;
    vnSrand(12);
    for (int edit = 0; edit < 60; ++edit) {
        const qsizetype at = editAtRandom(payload, 20000, unsigned(200 + edit));
        SCOPED_TRACE(testing::Message() << "edit " << edit << " at " << at << " of " << payload.size());
        const QByteArray packed = segments.compress(payload);
        ASSERT_TRUE(qUncompress(packed) == payload);
        EXPECT_LE(segments.segmentCount(), payload.size() / DeflateSegments::shortestEditedSegment + 3);
    }
}

TEST(VnDeflateSegments, OddPayloadsReadBackAndACancelLeavesNothing)
{
    const QByteArray noise = noiseBytes(300000, 31);
    DeflateSegments segments;
    for (const QByteArray& payload : {QByteArray(), QByteArray("a"), noise, recordLikeBytes(70000, 32)}) {
        SCOPED_TRACE(payload.size());
        const QByteArray packed = segments.compress(payload);
        ASSERT_FALSE(packed.isNull());
        EXPECT_TRUE(qUncompress(packed) == payload);
    }
    const std::atomic<bool> cancel{true};
    EXPECT_TRUE(segments.compress(recordLikeBytes(500000, 33), &cancel).isNull());
    EXPECT_EQ(segments.segmentCount(), 0);
}

} // namespace
