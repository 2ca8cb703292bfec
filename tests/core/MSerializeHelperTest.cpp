/*
 * Checks that records of named, typed values survive being written to an archive and read back.
 * Most tests fill one MSerializeHelper, turn it into bytes with storedRecord, load those into a
 * second helper with loadRecord and query that one. Others feed hand-written hex to the loader to
 * reach unknown types, other versions and false lengths. A further group is about ownership of the
 * objects, lists and buffers a record holds, where a mistake may show as a leak or a double
 * deletion rather than as a failed expectation.
 */
#include "ArchiveTestSupport.h"

#include "core/MArchiveException.h"
#include "core/MSerializableDataSearch.h"
#include "core/MSerializeHelper.h"
#include "core/VnBuffer.h"

#include <QtCore/QDateTime>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The expectation sits inside the callback, so a refused store is reported as a failure but does
// not stop the calling test.
QByteArray storedRecord(MSerializeHelper& record)
{
    return storedBytes([&](CArchive& ar) { EXPECT_TRUE(record.store(ar)); });
}

// The bytes are taken by value because the archive needs a modifiable array to point at; this copy
// lives until loading is done.
void loadRecord(MSerializeHelper& record, QByteArray bytes)
{
    CArchive ar(&bytes, CArchive::load);
    EXPECT_TRUE(record.load(ar));
}

TEST(MSerializeHelper, WorkedRecordHoldsToTheByte)
{
    MSerializeHelper record;
    record.addValue("StartNum", 1);
    record.addValue("Title", CString("AB"));
    const QByteArray bytes = storedRecord(record);
    // Numbers are little-endian. The record starts with version 1 and the item count 2. Each item
    // then has its own version 1, a type number, a name behind a one-byte length, and the value.
    // Here e12e0000 is 12001, the type of an int, and e22e0000 is 12002, the type of a text, whose
    // value has a length byte as well. The sizes add up to 8 + 21 + 17 = 46.
    EXPECT_EQ(bytes.toHex(), hexBytes("01000000 02000000 01000000 e12e0000 085374617274 4e756d 01000000"
                                      "01000000 e22e0000 055469746c65 024142")
                                 .toHex());
    EXPECT_EQ(bytes.size(), 46);

    MSerializeHelper back;
    loadRecord(back, bytes);
    int start = 0;
    CString title;
    EXPECT_TRUE(back.getValue("StartNum", start));
    EXPECT_TRUE(back.getValue("Title", title));
    EXPECT_EQ(start, 1);
    EXPECT_EQ(title, "AB");
}

TEST(MSerializeHelper, EveryTypeRoundTrips)
{
    TestPoint point(8, 9);
    MSerializeHelper record;
    record.addValue("int", -5);
    record.addValue("string", CString("text"));
    record.addValue("double", 0.25);
    record.addValue("rect", CRect(1, 2, 3, 4));
    record.addValue("size", CSize(5, 6));
    record.addValue("when", QDateTime::fromSecsSinceEpoch(1700000000));
    // This value needs more than 32 bits, so narrowing it anywhere on the way would show.
    record.addValue("big", -(1LL << 40));
    record.addValue("long", -7L);
    record.addValue("point", CPoint(-1, 2));
    record.addValue("flag", true);
    record.addValue("bytes", QByteArray("raw"));
    // The first flag makes the record keep a copy and the second makes it the owner of what it
    // keeps, so the local point itself is not deleted with the record.
    record.addValue("object", &point, 1, 1);
    const QByteArray bytes = storedRecord(record);

    MSerializeHelper back;
    loadRecord(back, bytes);
    EXPECT_EQ(back.count(), 12);
    int i = 0;
    CString s;
    double d = 0;
    CRect r;
    CSize z;
    QDateTime t;
    long long ll = 0;
    long l = 0;
    CPoint p;
    bool b = false;
    QByteArray raw;
    EXPECT_TRUE(back.getValue("int", i));
    EXPECT_TRUE(back.getValue("string", s));
    EXPECT_TRUE(back.getValue("double", d));
    EXPECT_TRUE(back.getValue("rect", r));
    EXPECT_TRUE(back.getValue("size", z));
    EXPECT_TRUE(back.getValue("when", t));
    EXPECT_TRUE(back.getValue("big", ll));
    EXPECT_TRUE(back.getValue("long", l));
    EXPECT_TRUE(back.getValue("point", p));
    EXPECT_TRUE(back.getValue("flag", b));
    EXPECT_TRUE(back.getByteArrayFromBuffer("bytes", raw, 0));
    EXPECT_EQ(i, -5);
    EXPECT_EQ(s, "text");
    EXPECT_EQ(d, 0.25);
    EXPECT_EQ(r, CRect(1, 2, 3, 4));
    EXPECT_EQ(z.cx, 5);
    EXPECT_EQ(z.cy, 6);
    EXPECT_EQ(t.toSecsSinceEpoch(), 1700000000);
    EXPECT_EQ(ll, -(1LL << 40));
    EXPECT_EQ(l, -7L);
    EXPECT_EQ(p, CPoint(-1, 2));
    EXPECT_TRUE(b);
    EXPECT_EQ(raw, QByteArray("raw"));
    std::unique_ptr<CObject> object(back.getCObject("object", 0));
    auto* pointBack = dynamic_cast<TestPoint*>(object.get());
    ASSERT_NE(pointBack, nullptr);
    EXPECT_EQ(pointBack->m_y, 9);
}

TEST(MSerializeHelper, RectsAreStoredTopBottomLeftRight)
{
    MSerializeHelper record;
    record.addValue("r", CRect(1, 2, 3, 4));
    const QByteArray bytes = storedRecord(record);
    // CRect(1, 2, 3, 4) has left 1, top 2, right 3 and bottom 4. The last 16 bytes hold them as 2,
    // 4, 1, 3, so reading them in constructor order would mix up the sides.
    EXPECT_EQ(bytes.right(16).toHex(), QByteArray("02000000040000000100000003000000"));
}

TEST(MSerializeHelper, LookupsMatchNameAndTypeExactlyAndTheFirstWins)
{
    MSerializeHelper record;
    record.addValue("Count", 1);
    record.addValue("Count", 2);
    record.addValue("Label", CString("x"));
    int value = 99;
    EXPECT_TRUE(record.getValue("Count", value));
    EXPECT_EQ(value, 1);
    // Set again so that the two failing lookups, one wrong in letter case and one in type, can be
    // seen to leave the output alone.
    value = 99;
    EXPECT_FALSE(record.getValue("count", value));
    EXPECT_FALSE(record.getValue("Label", value));
    EXPECT_EQ(value, 99);
    MSerializableData* label = record.searchByName("Label", nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->type(), MSerializableData::typeString);
    // The search goes on behind the item passed in. Both Count items stand before Label, so
    // nothing is found.
    EXPECT_EQ(record.searchByName("Count", label), nullptr);
    EXPECT_EQ(MSerializableData::typeToString(12009), "LONG LONG");
    EXPECT_EQ(MSerializableData::typeToString(0), "Unknown (0)");
    EXPECT_EQ(MSerializableData::typeToString(12013), "Unknown (12013)");
}

TEST(MSerializeHelper, InvalidDateTimesUseTheReservedValue)
{
    MSerializeHelper record;
    record.addValue("invalid", QDateTime());
    record.addValue("edge", QDateTime::fromSecsSinceEpoch(4294967295LL));
    const QByteArray bytes = storedRecord(record);
    // Both items hold the same eight bytes, 4294967295 in little-endian order, which stand for an
    // invalid time. A valid time of exactly that many seconds cannot be told apart from it and
    // comes back invalid.
    EXPECT_EQ(bytes.count(hexBytes("ffffffff00000000")), 2);
    MSerializeHelper back;
    loadRecord(back, bytes);
    // Starts out valid, so an invalid result must have come from the getter.
    QDateTime when = QDateTime::currentDateTime();
    EXPECT_TRUE(back.getValue("invalid", when));
    EXPECT_FALSE(when.isValid());
    when = QDateTime::currentDateTime();
    EXPECT_TRUE(back.getValue("edge", when));
    EXPECT_FALSE(when.isValid());
}

TEST(MSerializeHelper, UnknownTypesAreSkippedAndLaterItemsRead)
{
    // The first item has type 0x2eed, which is 12013, and the last has type 0; neither is known.
    // Behind the name both carry an eight-byte length, 3 and 0, that lets the loader step over the
    // content. Only by passing 414243 exactly does it reach the int item "a" with the value 7.
    QByteArray bytes = hexBytes("01000000 03000000"
                                "01000000 ed2e0000 0178 0300000000000000 414243"
                                "01000000 e12e0000 0161 07000000"
                                "01000000 00000000 0162 0000000000000000");
    MSerializeHelper record;
    loadRecord(record, bytes);
    EXPECT_EQ(record.count(), 1);
    int a = 0;
    EXPECT_TRUE(record.getValue("a", a));
    EXPECT_EQ(a, 7);
}

TEST(MSerializeHelper, ModesAndVersionsAreChecked)
{
    MSerializeHelper record;
    record.addValue("x", 1);
    QByteArray bytes;
    CArchive load(&bytes, CArchive::load);
    EXPECT_FALSE(record.store(load));
    QByteArray output;
    CArchive store(&output, CArchive::store);
    // An archive of the wrong direction is refused before anything is written and before the
    // record is changed, so its one item is still there.
    EXPECT_FALSE(record.load(store));
    EXPECT_TRUE(output.isEmpty());
    EXPECT_EQ(record.count(), 1);

    // A record of version 2 is refused right after the four version bytes. Unlike the refusal
    // above, this one leaves the record empty: its old item is gone.
    QByteArray version2 = hexBytes("02000000 01000000");
    CArchive in(&version2, CArchive::load);
    EXPECT_FALSE(record.load(in));
    EXPECT_EQ(record.count(), 0);
    EXPECT_EQ(in.Tell(), 4);

    // A single item checks its own version in the same way and stops before the type number.
    QByteArray itemVersion2 = hexBytes("02000000 e12e0000");
    CArchive itemIn(&itemVersion2, CArchive::load);
    EXPECT_EQ(loadSerializableDatum(itemIn), nullptr);
    EXPECT_EQ(itemIn.Tell(), 4);
    CArchive storeItem(&output, CArchive::store);
    EXPECT_EQ(loadSerializableDatum(storeItem), nullptr);
}

TEST(MSerializeHelper, TakingHandsOverAndCopyingCopies)
{
    TestPoint point(1, 2);
    MSerializeHelper record;
    record.addValue("p", &point, 1, 1);
    record.addValue("buffer", new vn::Buffer(QByteArray("abc")), 0);
    // With 0 the getter returns a new copy, and with 1 it hands over the stored object; the caller
    // must delete either. After the handover the item is empty, and both forms return null.
    std::unique_ptr<CObject> copy1(record.getCObject("p", 0));
    std::unique_ptr<CObject> copy2(record.getCObject("p", 0));
    EXPECT_NE(copy1, nullptr);
    EXPECT_NE(copy1.get(), copy2.get());
    std::unique_ptr<CObject> taken(record.getCObject("p", 1));
    EXPECT_NE(taken, nullptr);
    EXPECT_EQ(record.getCObject("p", 1), nullptr);
    EXPECT_EQ(record.getCObject("p", 0), nullptr);

    // For a buffer, 0 returns a second vn::Buffer that shares the bytes. The data pointers are
    // therefore equal although each unique_ptr deletes an object of its own.
    std::unique_ptr<vn::Buffer> shared(record.getBuffer("buffer", 0));
    std::unique_ptr<vn::Buffer> own(record.getBuffer("buffer", 1));
    ASSERT_NE(shared, nullptr);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(shared->constData(), own->constData());
    EXPECT_EQ(record.getBuffer("buffer", 1), nullptr);

    // Emptied items stay in the list but are left out when the record is stored, so it stays readable.
    EXPECT_EQ(record.count(), 2);
    record.addValue("after", 3);
    MSerializeHelper back;
    loadRecord(back, storedRecord(record));
    int after = 0;
    EXPECT_TRUE(back.getValue("after", after));
    EXPECT_EQ(after, 3);
}

TEST(MSerializeHelper, OwnedListsAreReleasedWithTheirItems)
{
    auto* list = new CObList;
    auto* point = new TestPoint(1, 1);
    // The point is listed twice and the list will also contain itself, so releasing must delete
    // each object once and must not run round the loop.
    list->AddTail(point);
    list->AddTail(point);
    // The cast passes the list as a plain pointer, which makes it one element of itself.
    list->AddTail(static_cast<void*>(list));
    {
        MSerializeHelper record;
        record.addValue("list", list, 0, 1);
        // The copy of an owned list round-trips and is released with the loaded record.
        MSerializeHelper back;
        loadRecord(back, storedRecord(record));
        EXPECT_EQ(back.count(), 1);
    }
    // Without the owner flag the record must leave the object alone. This one is on the stack, so
    // deleting it would be an error.
    TestPoint kept(2, 2);
    MSerializeHelper notOwned;
    notOwned.addValue("kept", &kept, 0, 0);
}

TEST(MSerializeHelper, ListedObjectsThatAnObjectOwnsAreRefused)
{
    // The record releases what its lists hold; an item that an object of the list also owns would be
    // deleted twice, so the item is refused and what was read released once.
    struct Row
    {
        const char* name;
        bool alsoListTheChild;
        bool readable;
    };
    const Row rows[] = {
        {"owner alone", false, true},
        {"owner and the object it owns", true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestOwner owner;
        owner.m_child = new TestPoint(3, 4);
        CObList list;
        list.AddTail(&owner);
        if (row.alsoListTheChild)
            list.AddTail(owner.m_child);
        MSerializeHelper record;
        // Neither copied nor owned, since the list and the owner in it are locals of this loop.
        record.addValue("list", &list, 0, 0);
        QByteArray bytes = storedRecord(record);
        MSerializeHelper back;
        CArchive ar(&bytes, CArchive::load);
        if (row.readable) {
            EXPECT_TRUE(back.load(ar));
            EXPECT_NE(back.searchByName("list", nullptr), nullptr);
        } else {
            // This refusal is an exception, whereas a wrong version makes load return false, so
            // callers have to handle both.
            EXPECT_THROW(back.load(ar), MArchiveBadIndex);
        }
    }
}

TEST(MSerializeHelper, NullBufferIsKeptEmptySoTheRecordStaysReadable)
{
    MSerializeHelper record;
    record.addValue("none", static_cast<vn::Buffer*>(nullptr), 0);
    // The item behind the null buffer reads correctly only if the buffer was stored as a complete,
    // empty value.
    record.addValue("next", true);
    MSerializeHelper back;
    loadRecord(back, storedRecord(record));
    std::unique_ptr<vn::Buffer> none(back.getBuffer("none", 1));
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->isEmpty());
    bool next = false;
    EXPECT_TRUE(back.getValue("next", next));
    EXPECT_TRUE(next);
}

TEST(MSerializeHelper, DamagedCountsAndLengthsStopAtTheEndOfTheData)
{
    // The header claims 0x7fffffff items, and the only one present claims 0x7fffffffffffffff bytes
    // of content with two behind it. Loading has to end with the data instead of looping or
    // allocating by these numbers. It still returns true, with at most the one damaged item kept.
    QByteArray bytes = hexBytes("01000000 ffffff7f 01000000 e72e0000 0162 ffffffffffffff7f 0000");
    MSerializeHelper record;
    CArchive ar(&bytes, CArchive::load);
    EXPECT_TRUE(record.load(ar));
    EXPECT_LE(record.count(), 1);
}

// A text item is found where it stands in bytes that do not read as a record from their start: the last of
// its name and type, and only when it reads whole.
TEST(MSerializeHelper, ATextItemIsFoundWhereItStands)
{
    MSerializeHelper record;
    record.addValue("Writer", CString("first"));
    record.addValue("Other", CString("other"));
    record.addValue("Writer", 7);
    record.addValue("Writer", CString("last"));
    const QByteArray whole = QByteArray("not a record") + storedRecord(record) + QByteArray("tail");
    MSerializeHelper none;
    none.addValue("Writer", 7);
    struct Row
    {
        const char* name;
        QByteArray bytes;
        bool found;
        CString text;
    };
    // Cutting 6 bytes removes the four of "tail" and the final two of "last". The result is then
    // false although the earlier text item "first" is complete, because the search does not fall
    // back to it.
    const Row rows[] = {
        {"the last of its name and type", whole, true, CString("last")},
        {"cut inside the last", whole.left(whole.size() - 6), false, CString()},
        {"only of another type", storedRecord(none), false, CString()},
        {"no item", QByteArray("Writer"), false, CString()},
        {"nothing", QByteArray(), false, CString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CString text;
        EXPECT_EQ(findTextItem(row.bytes, "Writer", text), row.found);
        if (row.found)
            EXPECT_EQ(text, row.text);
    }
}

} // namespace
