/*
 * Checks how a table of field ranges drives both the clamping and the archiving of a plain option
 * block. A small block declares its table and a rule across fields; clampOptions is then run on
 * rows of input and expected output. For archives, records are written by serializeOptions or
 * built by hand, then loaded over a default block, so a field the record does not supply shows its
 * default.
 */
#include "topics/common/MTopicOptionTable.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"

#include <gtest/gtest.h>

#include <QtCore/QByteArray>

#include <climits>

namespace {

struct Block
{
    int questionType = 0;
    int size = 2;
    int free = 7;
    int later = 1;
    int flag = 1;

    static MOptionTable<Block> table()
    {
        // After the range comes what an outside value becomes: a fixed number, or the nearest
        // bound with clampOutside. The next number is the first record version holding the field,
        // and the last is the value older records give it.
        static const MOptionField<Block> fields[] = {
            {&Block::questionType, 0, 1},
            // Outside 0..9 a size means 13.
            {&Block::size, 0, 9, 13},
            {&Block::free, INT_MIN, INT_MAX},
            {&Block::later, 0, 3, MOptionField<Block>::clampOutside, 2},
            {&Block::flag, 0, 1, MOptionField<Block>::clampOutside, 2, 0},
        };
        return fields;
    }
    // Works on values already in range: with questionType 1, a later of 9 is first clamped to 3
    // and only then lowered to 2.
    static void adjust(Block& b)
    {
        if (b.questionType == 1 && b.later == 3)
            b.later = 2;
    }
};

// Writes the values unchecked, so a test can build old, newer or cut-off records.
QByteArray stored(unsigned int version, std::initializer_list<unsigned int> values)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    ar << version;
    for (unsigned int v : values)
        ar << v;
    return bytes;
}

Block load(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    Block b;
    CArchive ar(&copy, CArchive::load);
    serializeOptions(ar, 2, b);
    return b;
}

} // namespace

TEST(MTopicOptionTable, ClampsByRangeOutsideValueAndCrossFieldRule)
{
    struct Row
    {
        const char* name;
        Block in;
        Block out;
    };
    const Row rows[] = {
        {"in range", {1, 4, -50, 2, 0}, {1, 4, -50, 2, 0}},
        {"clamped flags", {5, 4, 0, -3, 9}, {1, 4, 0, 0, 1}},
        {"size outside means 13", {0, 10, 0, 0, 0}, {0, 13, 0, 0, 0}},
        {"negative size means 13", {0, -1, 0, 0, 0}, {0, 13, 0, 0, 0}},
        {"rule across fields", {1, 0, 0, 9, 0}, {1, 0, 0, 2, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Block b = clampOptions(row.in);
        EXPECT_EQ(b.questionType, row.out.questionType);
        EXPECT_EQ(b.size, row.out.size);
        EXPECT_EQ(b.free, row.out.free);
        EXPECT_EQ(b.later, row.out.later);
        EXPECT_EQ(b.flag, row.out.flag);
    }
}

TEST(MTopicOptionTable, RecordVersionsAndRefusal)
{
    Block b;
    b.questionType = 1;
    b.free = -2;
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        serializeOptions(ar, 2, b);
    }
    // The version comes first, then the fields in table order, each as four bytes with the lowest
    // first; -2 is feffffff.
    EXPECT_EQ(bytes.toHex(), "020000000100000002000000feffffff0100000001000000");
    const Block back = load(bytes);
    EXPECT_EQ(back.questionType, 1);
    EXPECT_EQ(back.free, -2);

    // Version 1 lacks the last two: one keeps its default, the other takes what such records meant.
    const Block old = load(stored(1, {1, 5, 3}));
    EXPECT_EQ(old.size, 5);
    EXPECT_EQ(old.later, 1);
    EXPECT_EQ(old.flag, 0);

    // A newer version is refused before any value is read; a short record changes nothing.
    Block refused;
    QByteArray newer = stored(3, {1, 1, 1, 1, 1});
    {
        CArchive ar(&newer, CArchive::load);
        EXPECT_THROW(serializeOptions(ar, 2, refused), MLoadingFutureVersionException);
    }
    EXPECT_EQ(refused.questionType, 0);
    Block partial;
    // Two of five values are present, and the size of 1 differs from the default 2, so a partial
    // load would show.
    QByteArray cut = stored(2, {1, 1});
    {
        CArchive ar(&cut, CArchive::load);
        serializeOptions(ar, 2, partial);
        EXPECT_TRUE(ar.HasRunOut());
    }
    EXPECT_EQ(partial.questionType, 0);
    EXPECT_EQ(partial.size, 2);
}
