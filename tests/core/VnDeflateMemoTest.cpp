#include "core/VnDeflateMemo.h"
#include "core/VnRandom.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using vn::DeflateMemo;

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

// One memo through a series of payloads, each compared with what qCompress makes of it: the memo must resume
// at every kind of change and give the same bytes.
TEST(VnDeflateMemo, EveryPayloadGivesQtsBytesWhereverItChanged)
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
        const QByteArray expected = qCompress(row.payload, -1);
        const QByteArray packed = memo.compress(row.payload);
        ASSERT_FALSE(packed.isNull());
        EXPECT_EQ(packed.size(), expected.size());
        EXPECT_TRUE(packed == expected);
        EXPECT_LE(memo.checkpointCount(), DeflateMemo::maxCheckpoints);
    }
}

// Edits at random places and of random sizes, each payload built on the one before.
TEST(VnDeflateMemo, RandomEditsGiveQtsBytes)
{
    QByteArray payload = recordLikeBytes(3 * DeflateMemo::pieceSize + 501, 21);
    DeflateMemo memo;
    vnSrand(22);
    for (int edit = 0; edit < 24; ++edit) {
        const qsizetype at = vnRand() % payload.size();
        const qsizetype length = vnRand() % 3000;
        const QByteArray with = recordLikeBytes(vnRand() % 3000, unsigned(100 + edit));
        payload.replace(at, std::min(length, payload.size() - at), with);
        SCOPED_TRACE(testing::Message() << "edit " << edit << " at " << at << " of " << payload.size());
        ASSERT_TRUE(memo.compress(payload) == qCompress(payload, -1));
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
    ASSERT_TRUE(memo.compress(payload) == qCompress(payload, -1));
    EXPECT_LE(memo.checkpointCount(), DeflateMemo::maxCheckpoints);
    EXPECT_GT(memo.checkpointCount(), DeflateMemo::maxCheckpoints / 2);
    const QByteArray changed = replaced(payload, payload.size() / 3, "changed");
    ASSERT_TRUE(memo.compress(changed) == qCompress(changed, -1));
    EXPECT_LE(memo.checkpointCount(), DeflateMemo::maxCheckpoints);
}

// The background task: whatever it is doing when the memo is next used, cleared or destroyed, the memo gives
// qCompress's bytes and nothing races (the sanitizers watch).
TEST(VnDeflateMemo, APreparedPayloadIsUsedCancelledOrReplacedSafely)
{
    const QByteArray base = recordLikeBytes(4 * DeflateMemo::pieceSize + 3, 41);
    const QByteArray saved = replaced(base, base.size() - 20, "12/18/26 16:00:00");
    struct Row
    {
        const char* name;
        std::function<void(DeflateMemo&)> meanwhile;
        QByteArray payload;
    };
    const std::vector<Row> rows = {
        {"compress at once", [](DeflateMemo&) {}, saved},
        {"cleared first", [](DeflateMemo& memo) { memo.clear(); }, saved},
        {"prepared again with another payload",
         [](DeflateMemo& memo) { memo.prepare(recordLikeBytes(2 * DeflateMemo::pieceSize, 42)); }, saved},
        {"prepared with a short payload", [](DeflateMemo& memo) { memo.prepare(QByteArray("short")); }, base},
        {"the prepared payload itself", [](DeflateMemo&) {}, base},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DeflateMemo memo;
        memo.prepare(base);
        row.meanwhile(memo);
        EXPECT_TRUE(memo.compress(row.payload) == qCompress(row.payload, -1));
    }
    // Destroyed while it works: the task is cancelled and joined.
    for (int round = 0; round < 3; ++round) {
        DeflateMemo memo;
        memo.prepare(base);
    }
}

} // namespace
