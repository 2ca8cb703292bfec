/*
 * Checks the byte format of CArchive by storing values into byte arrays and comparing them with
 * literal hex, and by loading known bytes back into variables. The storing half goes through
 * storedBytes, which hands a writing lambda an archive and returns what it wrote; the loading half
 * builds a CArchive on an array or on a QBuffer over the same bytes, so that memory and device can
 * be compared. Object graphs read back belong to the test and are released through deleteGraph.
 * The later tests add CArchivePreparedFields, whose effect lasts for a scope and a thread, and
 * nested records that are given up half-way. The format itself is pinned here: a changed literal
 * means that data stored earlier reads differently.
 */
#include "ArchiveTestSupport.h"

#include "core/CArchivePreparedFields.h"
#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "core/MArchiveException.h"
#include "core/MLogFile.h"
#include "core/VnBuffer.h"

#include "MLogFileTestSupport.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QTransform>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

// One stored value: name labels a failure through SCOPED_TRACE, write puts the value into an
// archive, and hex is the expected result.
struct ByteRow
{
    const char* name;
    std::function<void(CArchive&)> write;
    const char* hex;
};

TEST(CArchive, PrimitivesAreLittleEndianInTheirWidths)
{
    // The casts choose the operator<< overload and so the stored width. For example, long -1 takes
    // four bytes, ffffffff, even where long has eight, and 0x10041 loses its upper part to leave
    // 0x0041, stored low byte first as 41 00.
    const ByteRow rows[] = {
        {"bool true", [](CArchive& ar) { ar << true; }, "01"},
        {"bool false", [](CArchive& ar) { ar << false; }, "00"},
        {"unsigned char", [](CArchive& ar) { ar << static_cast<unsigned char>(0xAB); }, "ab"},
        {"unsigned short", [](CArchive& ar) { ar << static_cast<unsigned short>(0x1234); }, "3412"},
        {"unsigned int", [](CArchive& ar) { ar << 0x12345678u; }, "78563412"},
        {"int as unsigned", [](CArchive& ar) { ar << static_cast<unsigned int>(-2); }, "feffffff"},
        {"unsigned long long", [](CArchive& ar) { ar << 0x0102030405060708ull; }, "0807060504030201"},
        {"long keeps its low 32 bits", [](CArchive& ar) { ar << static_cast<long>(-1); }, "ffffffff"},
        {"wchar_t keeps its low 16 bits", [](CArchive& ar) { ar << static_cast<wchar_t>(0x10041); }, "4100"},
        {"float", [](CArchive& ar) { ar << 1.0f; }, "0000803f"},
        {"double", [](CArchive& ar) { ar << 1.0; }, "000000000000f03f"},
    };
    for (const ByteRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(storedBytes(row.write).toHex(), hexBytes(row.hex).toHex());
    }
}

TEST(CArchive, PrimitivesReadBackWithSignAndZeroExtension)
{
    // In reading order: 05 for the bool, ffffffff for the long, ffff for the wchar_t, eight bytes
    // for the double -1.0, 2a for the byte and 000040c0 for the float -3.0. The 05 shows that a
    // bool need not be stored as 1 to read as true.
    QByteArray bytes = hexBytes("05 ffffffff ffff 000000000000f0bf 2a 000040c0");
    CArchive ar(&bytes, CArchive::load);
    bool flag = false;
    long value = 0;
    wchar_t character = 0;
    double real = 0;
    unsigned char byte = 0;
    float single = 0;
    ar >> flag >> value >> character >> real >> byte >> single;
    EXPECT_TRUE(flag);
    EXPECT_EQ(value, -1L);
    // Two bytes ffff widen with zeros to 65535, unlike the four-byte long above, which keeps its
    // sign and gives -1.
    EXPECT_EQ(static_cast<long>(character), 0xFFFFL);
    EXPECT_EQ(real, -1.0);
    EXPECT_EQ(byte, 0x2A);
    EXPECT_EQ(single, -3.0f);
    // The twenty bytes are used up exactly. Reaching the end does not count as running out; asking
    // for more than is there does.
    EXPECT_FALSE(ar.HasRunOut());
}

TEST(CArchive, ShortDataOnMemoryKeepsTheBytesPresentWithZerosAbove)
{
    QByteArray bytes = hexBytes("3412");
    CArchive ar(&bytes, CArchive::load);
    // Starting with all bits set proves that the upper zeros come from the read and are not left
    // over: 34 12 gives 0x00001234.
    unsigned int value = 0xFFFFFFFFu;
    ar >> value;
    EXPECT_EQ(value, 0x1234u);
    EXPECT_EQ(ar.Tell(), 2);
    EXPECT_TRUE(ar.HasRunOut());
    // A read at the end overwrites its target with false and leaves the position at 2, so a loader
    // that goes on gets zeros and no stale values.
    bool flag = true;
    ar >> flag;
    EXPECT_FALSE(flag);
    EXPECT_EQ(ar.Tell(), 2);
}

// The same two bytes that give 0x1234 from an array give 0 from a device: here a value that is cut
// short is dropped as a whole. HasRunOut is what tells this zero from a stored one.
TEST(CArchive, ShortDataOnDeviceGivesZero)
{
    QByteArray bytes = hexBytes("3412");
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    CArchive ar(&device, CArchive::load);
    unsigned int value = 0xFFFFFFFFu;
    ar >> value;
    EXPECT_EQ(value, 0u);
    EXPECT_TRUE(ar.HasRunOut());
}

// A view of bytes is what a read of them gives, where they stand in the array read; a count past the end
// gives what there is and marks the archive run out, on memory and on a device alike.
TEST(CArchive, ViewsOfBytesAreWhatReadingThemGives)
{
    const QByteArray data = hexBytes("0102030405");
    // One byte is read first, which leaves four. Counts 0 and 3 fit, while 5 and 9 go past the end
    // and give the four bytes that remain.
    for (const unsigned long long count : {0ull, 3ull, 5ull, 9ull}) {
        SCOPED_TRACE(count);
        QByteArray bytes = data;
        CArchive ar(&bytes, CArchive::load);
        unsigned char first = 0;
        ar >> first;
        const QByteArray view = ar.viewAvailableBytes(count);
        EXPECT_EQ(view, data.mid(1, qsizetype(count)));
        if (!view.isEmpty()) {
            // The view must point into the array, not at a copy. constData is needed for the
            // comparison: bytes still shares its storage with data, and a call to data() could
            // detach it and move it elsewhere.
            EXPECT_EQ(view.constData(), bytes.constData() + 1);
        }
        EXPECT_EQ(ar.HasRunOut(), count > 4);

        QByteArray deviceBytes = data;
        QBuffer device(&deviceBytes);
        device.open(QIODevice::ReadOnly);
        CArchive fromDevice(&device, CArchive::load);
        fromDevice >> first;
        EXPECT_EQ(fromDevice.viewAvailableBytes(count), view);
        EXPECT_EQ(fromDevice.HasRunOut(), count > 4);
    }
}

// A count is two bytes unless it reaches 65535. The value ffff is the mark that a four-byte count
// follows, so 65535 itself needs the long form: ffff, then ffff0000. In the same way 70000, which
// is 0x00011170, becomes ffff 70110100.
TEST(CArchive, CountsTakeTwoBytesUpTo65534)
{
    const struct
    {
        unsigned int count;
        const char* hex;
    } rows[] = {
        {0, "0000"},
        {65534, "feff"},
        {65535, "ffffffff0000"},
        {70000, "ffff70110100"},
        {0xFFFFFFFFu, "ffffffffffff"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.count);
        QByteArray bytes = storedBytes([&](CArchive& ar) { ar.WriteCount(row.count); });
        EXPECT_EQ(bytes.toHex(), hexBytes(row.hex).toHex());
        CArchive in(&bytes, CArchive::load);
        EXPECT_EQ(in.ReadCount(), row.count);
        // With no bytes left over, the reader is known to have chosen the same form as the writer.
        EXPECT_EQ(in.BytesAvailable(), 0);
    }
}

// A length up to 254 takes one byte. From 255 on, ff is followed by two bytes, so 300 (0x012C) is
// ff 2c01. From 65534 on, ff ffff is followed by four bytes. The two-byte form stops at 65533
// because 65534 would come out as ff feff, which the reader takes for a special prefix and not for
// a length.
TEST(CArchive, StringPrefixesAtEveryBoundary)
{
    const struct
    {
        int length;
        const char* prefix;
    } rows[] = {
        {0, "00"},
        {3, "03"},
        {254, "fe"},
        {255, "ffff00"},
        {300, "ff2c01"},
        {65533, "fffdff"},
        {65534, "ffffffFEFF0000"},
        {70000, "ffffff70110100"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.length);
        const CString text(QByteArray(row.length, 'x').constData());
        QByteArray bytes = storedBytes([&](CArchive& ar) { ar << text; });
        const QByteArray prefix = hexBytes(row.prefix);
        // Both sides pass through toHex, which gives lower case, so the case and spacing of the
        // literals in the table do not matter.
        EXPECT_EQ(bytes.left(prefix.size()).toHex(), prefix.toHex());
        // The size rules out a terminator or padding after the text.
        EXPECT_EQ(bytes.size(), prefix.size() + row.length);
        CArchive in(&bytes, CArchive::load);
        CString back;
        in >> back;
        EXPECT_EQ(back, text);
        EXPECT_EQ(in.BytesAvailable(), 0);
    }
    EXPECT_EQ(storedBytes([](CArchive& ar) { ar << CString("abc"); }).toHex(), QByteArray("03616263"));
}

// Each row ends in an extra 41 that must stay unread. The position shows how much of the prefix
// was used: three bytes for ff fe ff, and three plus the four-byte length for the others. That
// length is signed, so feffffff is -2 and reads as empty, not as a huge text.
TEST(CArchive, SpecialStringPrefixesReadAsEmpty)
{
    const struct
    {
        const char* name;
        const char* hex;
        long long consumed;
    } rows[] = {
        {"FF FE FF", "fffeff 41", 3},
        {"negative four-byte length", "ffffff feffffff 41", 7},
        {"zero four-byte length", "ffffff 00000000 41", 7},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QByteArray bytes = hexBytes(row.hex);
        CArchive ar(&bytes, CArchive::load);
        // Old contents show that an empty result replaces the target and does not just leave it
        // alone.
        CString text("previous");
        ar >> text;
        EXPECT_TRUE(text.IsEmpty());
        EXPECT_EQ(ar.Tell(), row.consumed);
    }
}

TEST(CArchive, StringLongerThanTheDataKeepsWhatArrived)
{
    // Each claims more bytes than the three that follow: a short text and one of 2^31 - 1 bytes.
    for (const char* stored : {"05 616263", "ffffff ffffff7f 616263"}) {
        for (bool onDevice : {false, true}) {
            SCOPED_TRACE(testing::Message() << stored << (onDevice ? " device" : " memory"));
            QByteArray bytes = hexBytes(stored);
            QBuffer device(&bytes);
            device.open(QIODevice::ReadOnly);
            // Declared after the bytes and the device, so the archive is destroyed before what it
            // reads from. The conditional builds one archive; the device stays unused in the
            // memory case.
            std::unique_ptr<CArchive> ar = onDevice ? std::make_unique<CArchive>(&device, CArchive::load)
                                                    : std::make_unique<CArchive>(&bytes, CArchive::load);
            CString text;
            *ar >> text;
            EXPECT_EQ(text, "abc");
            // The length is cut to the three bytes that came, not padded to the five or 2^31 - 1
            // that were claimed.
            EXPECT_EQ(text.GetLength(), 3);
            EXPECT_TRUE(ar->HasRunOut());
        }
    }
}

// The choice of encoding is made for the whole text, never byte by byte. In c3a9e9 the first two
// bytes are valid UTF-8, but the lone e9 is not, so all three are converted: c3 to c383, a9 to
// c2a9, e9 to c3a9. Byte 81 has no Windows-1252 character and becomes U+0081, and c081 stays as it
// is although it is not the shortest form.
TEST(CArchive, TextThatIsNotUtf8IsReadAsWindows1252)
{
    const struct
    {
        const char* name;
        const char* stored;
        const char* read;
    } rows[] = {
        {"ASCII stays", "616263", "616263"},         {"lone e acute", "636166e9", "636166c3a9"},
        {"UTF-8 stays", "636166c3a9", "636166c3a9"}, {"mixed is all Windows-1252", "c3a9e9", "c383c2a9c3a9"},
        {"euro sign byte", "80", "e282ac"},          {"unassigned byte", "81", "c281"},
        {"continuation byte first", "a9", "c2a9"},   {"overlong form passes", "c081", "c081"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray text = hexBytes(row.stored);
        QByteArray bytes;
        // One length byte is enough as prefix, since each text here is far shorter than 255 bytes.
        bytes.append(static_cast<char>(text.size()));
        bytes.append(text);
        CArchive ar(&bytes, CArchive::load);
        CString back;
        ar >> back;
        EXPECT_EQ(QByteArray(back, back.GetLength()).toHex(), QByteArray(row.read));
    }
}

TEST(CArchive, NullReferenceIsTwoZeroBytes)
{
    QByteArray bytes = storedBytes([](CArchive& ar) { ar.WriteObject(nullptr); });
    EXPECT_EQ(bytes.toHex(), QByteArray("0000"));
    CArchive in(&bytes, CArchive::load);
    // A null class argument asks for no particular class; other tests pass
    // VN_RUNTIME_CLASS(CObList) there.
    EXPECT_EQ(in.ReadObject(nullptr), nullptr);
}

// L = [A, B, A, null] with A and B empty lists. Lists go in as plain pointers: AddTail of a list would
// append its items.
TEST(CArchive, WorkedListExampleHoldsToTheByte)
{
    CObList a;
    CObList b;
    CObList list;
    list.AddTail(static_cast<void*>(&a));
    list.AddTail(static_cast<void*>(&b));
    list.AddTail(static_cast<void*>(&a));
    list.AddTail(nullptr);
    // Classes and objects share one numbering, in order of appearance: class CObList is 1, the
    // list 2, A 3 and B 4. So ffff 0000 0700 and the name introduce the class, 0400 counts the
    // items, 0180 (0x8001) means a new object of class 1, followed by its count 0000, 0300 refers
    // back to A, and 0000 is null.
    QByteArray bytes = storedBytes([&](CArchive& ar) { ar.WriteObject(&list); });
    EXPECT_EQ(bytes.toHex(),
              hexBytes("ffff 0000 0700 434f624c697374 0400 0180 0000 0180 0000 0300 0000").toHex());

    CArchive in(&bytes, CArchive::load);
    CObject* read = in.ReadObject(nullptr);
    auto* copy = dynamic_cast<CObList*>(read);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->count(), 4);
    auto* first = static_cast<CObject*>(copy->GetAt(copy->FindIndex(0)));
    auto* second = static_cast<CObject*>(copy->GetAt(copy->FindIndex(1)));
    EXPECT_EQ(copy->GetAt(copy->FindIndex(2)), first);
    EXPECT_EQ(copy->GetAt(copy->FindIndex(3)), nullptr);
    // A and B are equal in content, yet must come back as two objects: sharing follows identity,
    // not value.
    EXPECT_NE(first, second);
    EXPECT_EQ(dynamic_cast<CObList*>(first)->count(), 0);
    EXPECT_EQ(in.BytesAvailable(), 0);
    // The copy of A stands in the list twice, so deleting item by item would free it twice.
    deleteGraph(copy);
}

TEST(CArchive, SharedObjectsAreStoredOnceAndComeBackShared)
{
    QByteArray bytes = sampleGraphBytes();
    // One class tag per class: the shared point is written once, the owned one once.
    EXPECT_EQ(bytes.count("TestPoint"), 1);
    EXPECT_EQ(bytes.count("CObList"), 1);

    CArchive in(&bytes, CArchive::load);
    auto* outer = dynamic_cast<CObList*>(in.ReadObject(VN_RUNTIME_CLASS(CObList)));
    ASSERT_NE(outer, nullptr);
    ASSERT_EQ(outer->count(), 5);
    // Items are turned into CObject pointers first, so that dynamic_cast can then check which
    // class was really created.
    const auto item = [&](int i) { return static_cast<CObject*>(outer->GetAt(outer->FindIndex(i))); };
    auto* inner = dynamic_cast<CObList*>(item(0));
    auto* owner = dynamic_cast<TestOwner*>(item(1));
    auto* shared = dynamic_cast<TestPoint*>(item(2));
    ASSERT_NE(inner, nullptr);
    ASSERT_NE(owner, nullptr);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(item(3), nullptr);
    EXPECT_NE(dynamic_cast<TestVersioned*>(item(4)), nullptr);
    EXPECT_EQ(inner->GetHead(), shared);
    // The inner list holds itself. Reading this works only if an object gets its number before its
    // own fields are read; otherwise the reference would meet a number not yet known.
    EXPECT_EQ(inner->GetTail(), inner);
    EXPECT_EQ(owner->m_reference, shared);
    EXPECT_EQ(owner->m_name, "owner \xc3\xa9");
    auto* child = dynamic_cast<TestPoint*>(owner->m_child);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->m_x, 3);
    EXPECT_EQ(shared->m_y, 2);
    EXPECT_EQ(in.BytesAvailable(), 0);
    deleteGraph(outer);
}

// Two points in a list, the first of them twice: its second entry is a reference.
struct PointsInAList
{
    TestPoint point{7, -8};
    TestPoint other{1, 2};
    CObList list;
    // The list stores addresses of members of this same object, so the struct has to stay in place
    // while in use; the helpers below take it by reference.
    PointsInAList()
    {
        list.AddTail(&point);
        list.AddTail(&other);
        list.AddTail(&point);
    }
};

// Fields written beforehand stand in for an object's own on the thread that gave them, while they are given;
// a second reference to the object stays a reference.
TEST(CArchive, PreparedFieldsStandInForAnObjectOnTheirThreadOnly)
{
    PointsInAList points;
    TestPoint& point = points.point;
    CObList& list = points.list;
    // Each call writes into a new array with a new archive, so object numbers start afresh and the
    // results can be compared.
    const auto writeList = [&list] { return storedBytes([&list](CArchive& ar) { ar.WriteObject(&list); }); };
    const QByteArray plain = writeList();
    TestPoint standIn(5, 6);
    // Calling Serialize directly gives the fields alone, without the class tag and number that
    // WriteObject puts before them.
    const QByteArray sameFields = storedBytes([&point](CArchive& ar) { point.Serialize(ar); });
    const QByteArray otherFields = storedBytes([&standIn](CArchive& ar) { standIn.Serialize(ar); });
    {
        // Fields equal to the object's own must change nothing, which shows that the tags around
        // them are still written as usual.
        const QHash<const CObject*, QByteArray> same{{&point, sameFields}};
        const CArchivePreparedFields prepared(same);
        EXPECT_EQ(writeList().toHex(), plain.toHex());
    }
    QByteArray replaced;
    QByteArray elsewhere;
    {
        // The hash is declared before the object that uses it and so outlives it. The closing
        // brace ends the replacement, which the last writeList below confirms.
        const QHash<const CObject*, QByteArray> fields{{&point, otherFields}};
        const CArchivePreparedFields prepared(fields);
        replaced = writeList();
        // Joining inside the scope keeps the fields given on this thread for the whole run of the
        // other one, and makes elsewhere complete before it is compared.
        std::thread([&] { elsewhere = writeList(); }).join();
    }
    EXPECT_EQ(elsewhere.toHex(), plain.toHex());
    EXPECT_EQ(writeList().toHex(), plain.toHex());

    CArchive in(&replaced, CArchive::load);
    auto* read = dynamic_cast<CObList*>(in.ReadObject(VN_RUNTIME_CLASS(CObList)));
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->count(), 3);
    auto* first = dynamic_cast<TestPoint*>(static_cast<CObject*>(read->GetHead()));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_x, 5);
    EXPECT_EQ(first->m_y, 6);
    // The tail is the same object as the head, so the replaced values 5 and 6 were stored once and
    // then referred to.
    EXPECT_EQ(read->GetTail(), first);
    EXPECT_EQ(in.BytesAvailable(), 0);
    deleteGraph(read);
}

namespace {

// The fields of the two points written beforehand, each into an archive of its own.
QHash<const CObject*, QByteArray> preparedPointFields(PointsInAList& points)
{
    // The keys are addresses: the fields belong to these very points, not to others with equal
    // coordinates.
    return {{&points.point, storedBytes([&points](CArchive& ar) { points.point.Serialize(ar); })},
            {&points.other, storedBytes([&points](CArchive& ar) { points.other.Serialize(ar); })}};
}

// What write puts into an array that the fields leave room in, with the rooms filled afterwards over bytes
// that were unset until then; roomFields gets the fields of each room in the order left. Every room lies in
// the array after the one before. whilePrepared runs while the fields are given.
QByteArray writeAndFillRooms(const QHash<const CObject*, QByteArray>& fields,
                             const std::function<void(CArchive&)>& write,
                             QList<const QByteArray*>& roomFields,
                             const std::function<void()>& whilePrepared = {})
{
    QByteArray bytes;
    // The array is named here before the archive on it is made, so that the writing below can
    // leave rooms in it.
    CArchivePreparedFields prepared(fields, &bytes);
    CArchive ar(&bytes, CArchive::store);
    write(ar);
    ar.Close();
    qsizetype previousEnd = 0;
    for (const CArchivePreparedFields::Room& room : prepared.rooms()) {
        // A room is an offset from the start of the array, not a pointer, because the array may
        // move to new storage as it grows.
        const qsizetype end = room.at + room.fields->size();
        EXPECT_GE(room.at, previousEnd);
        EXPECT_LE(end, bytes.size());
        // EXPECT does not stop the test, so a misplaced room is skipped here; filling it would
        // write over another room or past the end of the array.
        if (room.at < previousEnd || end > bytes.size())
            continue;
        previousEnd = end;
        // Overwriting the room with EE means that correct bytes afterwards can come from fillRoom
        // alone. The length stays the same, so the offsets of later rooms still hold, and data()
        // is taken only after this change.
        bytes.replace(room.at, room.fields->size(), QByteArray(room.fields->size(), '\xEE'));
        CArchivePreparedFields::fillRoom(bytes.data(), room);
        // These are pointers to the values inside the caller's hash, which must therefore live as
        // long as the list is used.
        roomFields.append(room.fields);
    }
    if (whilePrepared)
        whilePrepared();
    return bytes;
}

} // namespace

// With the array to leave room in, an archive writing there (a nested record too) leaves room for the fields
// instead of copying them; filled afterwards, the bytes are the same. Any other array gets the fields copied.
TEST(CArchive, PreparedFieldsLeaveRoomInTheArrayGivenOnly)
{
    PointsInAList points;
    CObList& list = points.list;
    // Being const, the hash is not detached by the find calls below, so the addresses they give
    // can be compared with those noted for the rooms.
    const QHash<const CObject*, QByteArray> fields = preparedPointFields(points);
    const auto write = [&list](CArchive& ar) {
        ar << 42u;
        // The 42 before the nested record shifts its start. A room counted from the record's start
        // and not from the array's would end up in the wrong place.
        ar.writeNested([&list](CArchive& nested) { nested.WriteObject(&list); });
        ar << 43u;
    };
    const QByteArray plain = storedBytes(write);
    QList<const QByteArray*> rooms;
    const QByteArray bytes = writeAndFillRooms(fields, write, rooms,
                                               [&] { EXPECT_EQ(storedBytes(write).toHex(), plain.toHex()); });
    // The second reference to point is a reference: two rooms, in the order written.
    EXPECT_EQ(rooms, (QList<const QByteArray*>{&fields.find(&points.point).value(),
                                               &fields.find(&points.other).value()}));
    EXPECT_EQ(bytes.toHex(), plain.toHex());
}

TEST(CArchive, DeviceAndMemoryGiveTheSameBytes)
{
    TestPoint point(7, -8);
    CObList list;
    list.AddTail(&point);
    list.AddTail(&point);
    const auto write = [&](CArchive& ar) {
        ar.WriteObject(&list);
        ar << CString("tail") << 2.5 << QByteArray("xyz");
    };
    const QByteArray memory = storedBytes(write);
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    {
        CArchive ar(&device, CArchive::store);
        write(ar);
        ar.Close();
    }
    EXPECT_EQ(device.data().toHex(), memory.toHex());

    QBuffer input;
    input.setData(memory);
    input.open(QIODevice::ReadOnly);
    CArchive in(&input, CArchive::load);
    // A QBuffer keeps its data in memory, and an archive on it reports so although it was given a
    // device.
    EXPECT_TRUE(in.IsMemoryBacked());
    auto* copy = dynamic_cast<CObList*>(in.ReadObject(nullptr));
    ASSERT_NE(copy, nullptr);
    // The point was added twice but stored once, so head and tail are one object again.
    EXPECT_EQ(copy->GetHead(), copy->GetTail());
    CString text;
    double real = 0;
    QByteArray raw;
    in >> text >> real >> raw;
    EXPECT_EQ(text, "tail");
    EXPECT_EQ(real, 2.5);
    EXPECT_EQ(raw, QByteArray("xyz"));
    EXPECT_FALSE(in.HasRunOut());
    deleteGraph(copy);
}

// Its class record refuses to be written: writing it throws in the middle of its owner.
class ArchiveUnwritablePoint : public TestPoint
{
public:
    // WriteObject learns an object's class from this call, so returning the unserializable record
    // is enough to make the write throw MArchiveInvalidSchema.
    CRuntimeClass* GetRuntimeClass() const override { return &g_testNotSerializableRecord; }
};

// A nested record given up half-way takes its rooms with the bytes it took back: filling the rooms left
// gives what the same writing gives without prepared fields, and nothing lands past the array's end.
TEST(CArchive, PreparedFieldsOfAnAbandonedNestedWriteGoWithIt)
{
    PointsInAList points;
    const QHash<const CObject*, QByteArray> fields = preparedPointFields(points);
    ArchiveUnwritablePoint unwritable;
    TestOwner failing;
    failing.m_reference = &unwritable;
    const auto write = [&](CArchive& ar) {
        ar << 42u;
        // The whole list is written first, which leaves rooms for both points, and then the
        // failing owner throws. Those two rooms must vanish together with their bytes.
        const auto failingHalfWay = [&](CArchive& nested) {
            nested.WriteObject(&points.list);
            nested.WriteObject(&failing);
        };
        // The exception is caught inside the lambda, so the plain and the prepared writing both
        // carry on to the parts after it.
        EXPECT_THROW(ar.writeNested(failingHalfWay), MArchiveInvalidSchema);
        ar << 43u;
        // The point was already written in the abandoned record, yet here it is written in full
        // again and gets a room: nothing of that record's numbering is carried over.
        ar.writeNested([&points](CArchive& nested) { nested.WriteObject(&points.other); });
    };
    const QByteArray plain = storedBytes(write);
    QList<const QByteArray*> rooms;
    const QByteArray bytes = writeAndFillRooms(fields, write, rooms);
    EXPECT_EQ(rooms, QList<const QByteArray*>{&fields.find(&points.other).value()});
    EXPECT_EQ(bytes.toHex(), plain.toHex());
}

// An array archive gathers an object's fields before appending them; whatever the sizes of the fields, and
// however the writing ends, the array holds what a device receives, in order, once the call returns.
TEST(CArchive, ObjectsWrittenToAnArrayArriveWhole)
{
    const QByteArray longText(20000, 'w');
    std::vector<std::unique_ptr<TestPoint>> points;
    CObList many;
    for (int i = 0; i < 3000; ++i) {
        points.push_back(std::make_unique<TestPoint>(i, -i));
        // The vector owns the points. When it grows it moves the pointers, not the points, so the
        // addresses in the list stay good.
        many.AddTail(points.back().get());
    }
    TestOwner withLongName;
    withLongName.m_name = CString(longText.constData(), int(longText.size()));
    // The owner refers to itself, so its long text is stored once and the reference inside it
    // becomes a number.
    withLongName.m_reference = &withLongName;
    ArchiveUnwritablePoint unwritable;
    TestOwner failing;
    failing.m_name = CString("before the failure");
    failing.m_reference = &unwritable;
    struct Row
    {
        const char* name;
        std::function<void(CArchive&)> write;
    };
    const std::vector<Row> rows = {
        {"many small fields", [&](CArchive& ar) { ar.WriteObject(&many); }},
        {"a field longer than the gathering", [&](CArchive& ar) { ar.WriteObject(&withLongName); }},
        {"fields before and after objects",
         [&](CArchive& ar) {
             ar << CString("head");
             ar.WriteObject(&many);
             ar << 1.5 << QByteArray(longText);
             ar.WriteObject(&withLongName);
             ar << CString("tail");
         }},
        {"archives nested in one another",
         [&](CArchive& ar) {
             ar << CString("head");
             ar.WriteObject(&withLongName);
             ar.writeNested([&](CArchive& inner) {
                 inner << 7u;
                 inner.WriteObject(&many);
                 inner.writeNested([&](CArchive& innermost) { innermost.WriteObject(&withLongName); });
             });
             ar << CString("tail");
         }},
        {"a nested archive that fails half-way",
         [&](CArchive& ar) {
             ar << CString("head");
             const auto write = [&](CArchive& inner) {
                 inner.WriteObject(&many);
                 inner.WriteObject(&failing);
             };
             EXPECT_THROW(ar.writeNested(write), MArchiveInvalidSchema);
             ar << CString("tail");
         }},
        {"an object that fails half-way",
         [&](CArchive& ar) {
             ar << CString("head");
             // No writeNested stands around this failure, so the array must show exactly what the
             // device had received when the exception came.
             EXPECT_THROW(ar.WriteObject(&failing), MArchiveInvalidSchema);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Bytes already in the array must survive, also when a nested record is taken back; the
        // device gets the same start by hand.
        QByteArray memory("prefix");
        {
            CArchive ar(&memory, CArchive::store);
            row.write(ar);
            // Seen before the archive is closed or gone.
            QBuffer device;
            device.open(QIODevice::WriteOnly);
            device.write("prefix");
            CArchive reference(&device, CArchive::store);
            // Each writer runs twice, once for each target, and so must leave the shared objects
            // unchanged.
            row.write(reference);
            reference.Close();
            EXPECT_EQ(memory.size(), device.data().size());
            // EXPECT_TRUE on the comparison keeps a mismatch from printing two arrays of tens of
            // thousands of bytes.
            EXPECT_TRUE(memory == device.data());
        }
    }
}

TEST(CArchive, StoringAppendsToWhatTheArrayHolds)
{
    QByteArray bytes("ab");
    CArchive ar(&bytes, CArchive::store);
    ar << static_cast<unsigned char>('c');
    EXPECT_EQ(bytes, QByteArray("abc"));
    // A count with its top bit set writes the zero-terminated text instead.
    ar.vnWrite("de", -1);
    // The same top bit with a null pointer adds nothing: after c and the text de, the array is
    // still abcde.
    ar.Write(nullptr, 0x80000000u);
    EXPECT_EQ(bytes, QByteArray("abcde"));
}

TEST(CArchive, PeekTellSeekAndAvailableOnMemoryAndDevice)
{
    for (bool onDevice : {false, true}) {
        SCOPED_TRACE(onDevice ? "device" : "memory");
        QByteArray bytes("abcdef");
        QBuffer device(&bytes);
        device.open(QIODevice::ReadOnly);
        std::unique_ptr<CArchive> ar = onDevice ? std::make_unique<CArchive>(&device, CArchive::load)
                                                : std::make_unique<CArchive>(&bytes, CArchive::load);
        // The fourth zero byte ends the text, since Peek copies just the three bytes asked for.
        char peeked[4] = {};
        EXPECT_EQ(ar->Peek(peeked, 3), 3u);
        EXPECT_EQ(QByteArray(peeked), QByteArray("abc"));
        EXPECT_EQ(ar->Tell(), 0);
        ar->SeekTo(4);
        EXPECT_EQ(ar->BytesAvailable(), 2);
        // Filling with z shows that a short read also clears the rest of the target: of four bytes
        // asked for, two arrive as ef and the other two become zero.
        char rest[4] = {'z', 'z', 'z', 'z'};
        EXPECT_EQ(ar->Read(rest, 4), 2u);
        EXPECT_EQ(QByteArray(rest, 4), QByteArray("ef\0\0", 4));
        EXPECT_EQ(ar->BytesAvailable(), 0);
        EXPECT_TRUE(ar->IsMemoryBacked());
    }
    QByteArray bytes("ab");
    CArchive ar(&bytes, CArchive::load);
    // Seeking past the end is accepted. The bytes available are then 0 and not -8, and a read
    // gives 0.
    ar.SeekTo(10);
    EXPECT_EQ(ar.BytesAvailable(), 0);
    unsigned short value = 7;
    ar >> value;
    EXPECT_EQ(value, 0);
}

TEST(CArchive, ByteArraysAreLengthPrefixed)
{
    QByteArray bytes = storedBytes([](CArchive& ar) { ar << QByteArray("hi"); });
    EXPECT_EQ(bytes.toHex(), QByteArray("020000006869"));

    // The length claims five bytes and two follow; the array keeps the two.
    QByteArray shortData = hexBytes("05000000 6869");
    CArchive in(&shortData, CArchive::load);
    QByteArray back;
    in >> back;
    EXPECT_EQ(back, QByteArray("hi"));

    // A QByteArray cannot hold 2^31 bytes: the field reads as empty after its length.
    QByteArray huge = hexBytes("00000080 6869");
    CArchive hugeIn(&huge, CArchive::load);
    back = "old";
    hugeIn >> back;
    EXPECT_TRUE(back.isEmpty());
    // The position stops right after the four length bytes, so the 6869 behind them is left for
    // the next read.
    EXPECT_EQ(hugeIn.Tell(), 4);
}

TEST(CArchive, BuffersAreArchivedWithEightByteLengths)
{
    vn::Buffer buffer(QByteArray("abc"));
    EXPECT_EQ(storedBytes([&](CArchive& ar) { ar << &buffer; }).toHex(),
              QByteArray("0300000000000000616263"));
    // A null buffer writes nothing at all, not even a zero length, so a reader cannot find a trace
    // of it.
    EXPECT_TRUE(storedBytes([](CArchive& ar) { ar << static_cast<const vn::Buffer*>(nullptr); }).isEmpty());

    QByteArray bytes = hexBytes("0300000000000000616263");
    CArchive in(&bytes, CArchive::load);
    vn::Buffer* read = nullptr;
    in >> read;
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->bytes(), QByteArray("abc"));
    delete read;
}

TEST(CArchive, ImplausibleOrShortBuffersAreLoggedAsWarnings)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("debug.log"));
    // The log is declared before the object that plugs it in, and so is still there when that one
    // is destroyed.
    MLogFile log(CString(path), MLogInfo, 0);
    PluggedLog plugged(log);

    // The length is 0x80000000, or 2147483648, one more than the largest accepted. The buffer is
    // emptied and the position stays after the eight length bytes.
    QByteArray huge = hexBytes("0000008000000000 616263");
    CArchive hugeIn(&huge, CArchive::load);
    vn::Buffer buffer(QByteArray("old"));
    hugeIn >> buffer;
    EXPECT_TRUE(buffer.isEmpty());
    EXPECT_EQ(hugeIn.Tell(), 8);

    QByteArray shortData = hexBytes("0500000000000000 6162");
    CArchive shortIn(&shortData, CArchive::load);
    shortIn >> buffer;
    EXPECT_EQ(buffer.bytes(), QByteArray("ab"));

    const QList<QByteArray> lines = readLogLines(path);
    // ASSERT is needed because the lines are indexed next. Exactly two lines also means that each
    // of the loads above gave one warning.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(
        lines[0],
        QByteArray(
            "(W) Loading buffer - implausible length (2147483648 bytes, max 2147483647); treating as empty"));
    EXPECT_EQ(lines[1], QByteArray("(W) Loading buffer - archive ended early (wanted 5 bytes, got 2)"));
}

TEST(CArchive, TransformsCarryAVersionAndNineDoubles)
{
    // Nine different values, so that two elements swapped in the stored order would be noticed.
    const QTransform transform(1, 2, 3, 4, 5, 6, 7, 8, 9);
    QByteArray bytes = storedBytes([&](CArchive& ar) { ar << transform; });
    // One version byte and nine doubles of eight bytes make 73. The last double therefore starts
    // at 1 + 8 * 8 = 65 and holds 9.0.
    ASSERT_EQ(bytes.size(), 73);
    EXPECT_EQ(bytes.at(0), 1);
    EXPECT_EQ(bytes.mid(1, 8).toHex(), QByteArray("000000000000f03f"));
    EXPECT_EQ(bytes.mid(65, 8).toHex(), QByteArray("0000000000002240"));
    CArchive in(&bytes, CArchive::load);
    QTransform back;
    in >> back;
    EXPECT_EQ(back, transform);

    QByteArray future = bytes;
    // Version 2 is newer than the 1 written above. Loading throws, as the layout of a later
    // version cannot be known.
    future[0] = 2;
    CArchive futureIn(&future, CArchive::load);
    EXPECT_THROW(futureIn >> back, MLoadingFutureVersionException);
}

TEST(CArchive, PointSizeAndRectTakeFourBytesPerCoordinate)
{
    QByteArray bytes =
        storedBytes([](CArchive& ar) { ar << CPoint(1, -1) << CSize(2, 3) << CRect(4, 5, 6, 7); });
    EXPECT_EQ(bytes.toHex(),
              hexBytes("01000000 ffffffff 02000000 03000000 04000000 05000000 06000000 07000000").toHex());
    CArchive in(&bytes, CArchive::load);
    CPoint point;
    CSize size;
    CRect rect;
    in >> point >> size >> rect;
    EXPECT_EQ(point, CPoint(1, -1));
    EXPECT_EQ(size.cx, 2);
    EXPECT_EQ(size.cy, 3);
    EXPECT_EQ(rect, CRect(4, 5, 6, 7));
}

} // namespace
