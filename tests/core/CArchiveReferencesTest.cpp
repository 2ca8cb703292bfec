/*
 * Pins down how CArchive numbers classes and objects and how it refers back to them. Classes and
 * objects share one run of indexes, so a new class followed by its first object takes two. Most
 * tests store a small graph with storedBytes or spell out the bytes with hexBytes, then read them
 * with a second archive and check the pointers, the tags or the exact exception. Where a test
 * moves the next index on both sides, writer and reader must start from the same number, or the
 * tags name other entries. Objects that were read belong to the test, and lists do not delete
 * their items.
 */
#include "ArchiveTestSupport.h"

#include "core/MArchiveException.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

namespace {

// Writes the same list twice with the next index set first: the second write is a back reference.
QByteArray objectWrittenTwiceAtIndex(unsigned int index)
{
    // Both writes use the one list object, as the archive must recognise it by its address.
    CObList list;
    return storedBytes([&](CArchive& ar) {
        ar.setNextIndexForTesting(index - 1);
        ar.WriteObject(&list);
        ar.WriteObject(&list);
    });
}

TEST(CArchiveReferences, ObjectIndexesAtTheShortTagBoundary)
{
    // An object index up to 0x7FFE is stored as two bytes, low byte first. From 0x7FFF on, the
    // marker ff7f comes first and the index follows in four bytes: 40000 is 0x9C40, so it is
    // stored as ff7f 409c0000.
    const struct
    {
        unsigned int index;
        const char* reference;
    } rows[] = {
        {2, "0200"},
        {0x7FFE, "fe7f"},
        {0x7FFF, "ff7fff7f0000"},
        {40000, "ff7f409c0000"},
        {CArchive::lastIndex, "ff7ffdffff3f"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        // The class takes index - 1, the list index.
        const QByteArray bytes = objectWrittenTwiceAtIndex(row.index);
        const QByteArray reference = hexBytes(row.reference);
        // Only the end is compared, since the class record and the empty list come before the
        // reference.
        EXPECT_EQ(bytes.right(reference.size()).toHex(), reference.toHex());

        QByteArray input = bytes;
        CArchive in(&input, CArchive::load);
        in.setNextIndexForTesting(row.index - 1);
        std::unique_ptr<CObject> first(in.ReadObject(nullptr));
        // The second read must give the very same object, not a copy, so the pointer is compared
        // and not owned a second time.
        EXPECT_EQ(in.ReadObject(VN_RUNTIME_CLASS(CObList)), first.get());
        EXPECT_EQ(in.BytesAvailable(), 0);
    }
}

TEST(CArchiveReferences, ClassIndexesAtTheShortTagBoundary)
{
    // A class tag is the index with the top bit set, so 1 becomes 0x8001, stored as 0180. Index
    // 0x7FFF would become 0xFFFF, the mark of a new class record, so it takes the long form: ff7f,
    // then 0x80007FFF in four bytes.
    const struct
    {
        unsigned int index;
        const char* tag;
    } rows[] = {
        {1, "0180"},
        {0x7FFE, "feff"},
        {0x7FFF, "ff7fff7f0080"},
        {40000, "ff7f409c0080"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        CObList first;
        CObList second;
        const QByteArray bytes = storedBytes([&](CArchive& ar) {
            // Here the class itself takes the given index. The first list takes the next one, and
            // the second list refers back to the class.
            ar.setNextIndexForTesting(row.index);
            ar.WriteObject(&first);
            ar.WriteObject(&second);
        });
        // The second list: its class tag, then its count.
        const QByteArray expected = hexBytes(row.tag) + hexBytes("0000");
        EXPECT_EQ(bytes.right(expected.size()).toHex(), expected.toHex());

        QByteArray input = bytes;
        CArchive in(&input, CArchive::load);
        in.setNextIndexForTesting(row.index);
        std::unique_ptr<CObject> a(in.ReadObject(nullptr));
        std::unique_ptr<CObject> b(in.ReadObject(nullptr));
        EXPECT_NE(dynamic_cast<CObList*>(b.get()), nullptr);
        EXPECT_NE(a.get(), b.get());
    }
}

TEST(CArchiveReferences, TheMapHoldsUpToTheLastIndexInBothDirections)
{
    CObList a;
    CObList b;
    QByteArray bytes;
    {
        // The inner scope ends the storing archive before the same bytes are read.
        CArchive ar(&bytes, CArchive::store);
        // The class takes the index before the last, the list the last one.
        ar.setNextIndexForTesting(CArchive::lastIndex - 1);
        ar.WriteObject(&a);
        try {
            // The class is already in the map and needs no new index, but the list b does, and
            // none is left.
            ar.WriteObject(&b);
            ADD_FAILURE() << "the map did not fill";
        } catch (const MArchiveMapFull& e) {
            EXPECT_STREQ(e.what(), "Archive's object map is full");
        }
    }
    // Only the first list is read back; whatever the failed write may have left after it is not
    // touched.
    CArchive in(&bytes, CArchive::load);
    in.setNextIndexForTesting(CArchive::lastIndex - 1);
    std::unique_ptr<CObject> first(in.ReadObject(nullptr));
    EXPECT_NE(first, nullptr);
}

TEST(CArchiveReferences, ReadingPastTheLastIndexFillsTheMap)
{
    // Written from the usual first index; only the reader is moved to the end of the range.
    QByteArray bytes = storedBytes([](CArchive& ar) {
        CObList list;
        ar.WriteObject(&list);
    });
    CArchive in(&bytes, CArchive::load);
    in.setNextIndexForTesting(CArchive::lastIndex);
    // The class takes the last index; the list has none left.
    EXPECT_THROW(in.ReadObject(nullptr), MArchiveMapFull);
}

// One damaged input with the exception it must raise. A null requested class accepts an object of
// whatever class is stored. The type can be held by reference because type_info objects last as
// long as the program.
struct FailureRow
{
    const char* name;
    QByteArray bytes;
    const CRuntimeClass* requested;
    const std::type_info& type;
    const char* message;
};

TEST(CArchiveReferences, DamagedReferencesRaiseTheirExceptions)
{
    // A new class record is ffff, the schema, the length of the name and then the name without a
    // terminator, each number in two bytes. CObList has schema 0 and 7 letters, TestPoint schema 1
    // and 9 letters.
    const QByteArray listClass = hexBytes("ffff 0000 0700") + QByteArray("CObList");
    const QByteArray pointClass = hexBytes("ffff 0100 0900") + QByteArray("TestPoint");
    // In the two incorrect type rows the class has index 1 and the list index 2. After a count of
    // one, tag 0100 asks for object 1, which is the class, and tag 0280 asks for class 2, which is
    // the list. The row for a class that is not serialisable holds only a null reference, so the
    // requested class alone causes the refusal. The future version row gets as far as
    // TestPoint::Serialize, which refuses version 2.
    const FailureRow rows[] = {
        {"class index 0", hexBytes("0080"), nullptr, typeid(MArchiveInvalidIndex),
         "Class or object index not in array"},
        {"large class index 0", hexBytes("ff7f00000080"), nullptr, typeid(MArchiveInvalidIndex),
         "Class or object index not in array"},
        {"object index beyond the table", hexBytes("0500"), nullptr, typeid(MArchiveInvalidIndex),
         "Class or object index not in array"},
        {"class index beyond the table", hexBytes("0580"), nullptr, typeid(MArchiveInvalidIndex),
         "Class or object index not in array"},
        {"name of 64 bytes", hexBytes("ffff 0100 4000") + QByteArray(64, 'M'), nullptr,
         typeid(MArchiveUnknownClass), "Unknown class stored in archive"},
        {"name cut short", hexBytes("ffff 0000 0700") + QByteArray("CObL"), nullptr,
         typeid(MArchiveUnknownClass), "Unknown class stored in archive"},
        {"unregistered name", hexBytes("ffff 0100 0700") + QByteArray("cOBlIST"), nullptr,
         typeid(MArchiveUnknownClass), "Unknown class stored in archive"},
        {"foreign schema", hexBytes("ffff 0200 0900") + QByteArray("TestPoint"), nullptr,
         typeid(MArchiveUnknownSchema),
         "Schema being loaded does not match that of runtime class and class is not versionable"},
        {"object index naming a class", listClass + hexBytes("0100 0100"), nullptr, typeid(MArchiveBadIndex),
         "Class or object index refers to incorrect type"},
        {"class index naming an object", listClass + hexBytes("0100 0280"), nullptr, typeid(MArchiveBadIndex),
         "Class or object index refers to incorrect type"},
        {"class without factory", hexBytes("ffff 0100 0d00") + QByteArray("TestNoFactory"), nullptr,
         typeid(MArchiveCreateObjectFailed), "Failed to create object from class name"},
        {"root class", hexBytes("ffff ffff 0700") + QByteArray("CObject"), nullptr,
         typeid(MArchiveCreateObjectFailed), "Failed to create object from class name"},
        {"list where a point is asked for", listClass + hexBytes("0000"), VN_RUNTIME_CLASS(TestPoint),
         typeid(MArchiveWrongClass), "Object stored in archive is not of the expected class"},
        {"point where a list is asked for", pointClass + hexBytes("01000000 01000000 02000000"),
         VN_RUNTIME_CLASS(CObList), typeid(MArchiveWrongClass),
         "Object stored in archive is not of the expected class"},
        {"not serialisable class asked for", hexBytes("0000"), &g_testNotSerializableRecord,
         typeid(MArchiveInvalidSchema),
         "Invalid schema: Attempt to read/write a class that is not serializable"},
        {"future version inside an object", pointClass + hexBytes("02000000"), nullptr,
         typeid(MLoadingFutureVersionException), "Loading an assignment saved with a more recent version"},
    };
    for (const FailureRow& row : rows) {
        SCOPED_TRACE(row.name);
        QByteArray bytes = row.bytes;
        CArchive ar(&bytes, CArchive::load);
        try {
            // If the read succeeds against expectation, the object is still freed while the
            // failure is reported.
            std::unique_ptr<CObject> object(ar.ReadObject(row.requested));
            ADD_FAILURE() << "no exception";
        } catch (const MArchiveException& e) {
            // typeid of a reference gives the type actually thrown, so a different exception from
            // the same family does not pass.
            EXPECT_EQ(typeid(e), row.type);
            EXPECT_STREQ(e.what(), row.message);
        }
    }
}

TEST(CArchiveReferences, BackReferenceOfAnotherClassIsRefused)
{
    TestPoint point(1, 2);
    CObList list;
    list.AddTail(&point);
    QByteArray bytes = storedBytes([&](CArchive& ar) {
        ar.WriteObject(&list);
        // The point was already stored inside the list, so this adds only a reference to it.
        ar.WriteObject(&point);
    });
    CArchive in(&bytes, CArchive::load);
    std::unique_ptr<CObject> copy(in.ReadObject(nullptr));
    // The list does not delete its items, so the point needs an owner of its own. The refused read
    // below hands out nothing and leaves the point alone.
    std::unique_ptr<CObject> item(static_cast<CObject*>(static_cast<CObList*>(copy.get())->GetHead()));
    EXPECT_THROW(in.ReadObject(VN_RUNTIME_CLASS(CObList)), MArchiveWrongClass);
}

TEST(CArchiveReferences, RequestedClassAcceptsDerivedClasses)
{
    TestPoint point(1, 2);
    QByteArray bytes = storedBytes([&](CArchive& ar) { ar.WriteObject(&point); });
    CArchive in(&bytes, CArchive::load);
    // The request names the root class, yet the object made is a TestPoint: the request limits
    // what is accepted and does not choose what is created.
    std::unique_ptr<CObject> copy(in.ReadObject(VN_RUNTIME_CLASS(CObject)));
    EXPECT_TRUE(copy->IsKindOf(VN_RUNTIME_CLASS(TestPoint)));
    EXPECT_TRUE(copy->IsKindOf(VN_RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(copy->IsKindOf(VN_RUNTIME_CLASS(CObList)));
}

TEST(CArchiveReferences, WrongModesAndBadClassesAreRefusedOnWriting)
{
    QByteArray bytes;
    CArchive load(&bytes, CArchive::load);
    CObList list;
    EXPECT_THROW(load.WriteObject(&list), MArchiveWrongMode);
    EXPECT_THROW(load.WriteClass(VN_RUNTIME_CLASS(CObList)), MArchiveWrongMode);
    CArchive store(&bytes, CArchive::store);
    EXPECT_THROW(store.ReadObject(nullptr), MArchiveWrongMode);
    EXPECT_THROW(store.ReadClass(nullptr, nullptr, nullptr), MArchiveWrongMode);
    EXPECT_THROW(store.WriteClass(nullptr), MArchiveNullClass);
    EXPECT_THROW(store.WriteClass(&g_testNotSerializableRecord), MArchiveInvalidSchema);
    // Both archives work on this one array, and no refused call may have put anything into it.
    EXPECT_TRUE(bytes.isEmpty());
}

TEST(CArchiveReferences, ReadClassWithoutTagOutRefusesObjectReferences)
{
    // Two zero bytes are a null object reference. With no place to return the tag, ReadClass can
    // only throw; the end of the next test shows the same kind of tag handed back when a place is
    // given.
    QByteArray bytes = hexBytes("0000");
    CArchive ar(&bytes, CArchive::load);
    try {
        ar.ReadClass(nullptr, nullptr, nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const MArchiveUnexpectedTagType& e) {
        EXPECT_STREQ(e.what(), "Object tag found when class tag was expected");
    }
}

TEST(CArchiveReferences, ReadClassGivesTheRawTag)
{
    // Each row writes the class record once or twice from the given index; the last tag read is checked.
    const struct
    {
        const char* name;
        unsigned int index;
        int writes;
        unsigned int tag;
    } rows[] = {
        {"new class record", 1, 1, 0xFFFFu},
        {"short class index", 1, 2, 0x8001u},
        {"long class index", 0x7FFF, 2, 0x80007FFFu},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QByteArray bytes = storedBytes([&](CArchive& ar) {
            ar.setNextIndexForTesting(row.index);
            // The first write gives the full record with tag 0xFFFF. A second write gives only a
            // reference to the class, so the rows with two writes check the short and the long
            // form of the tag.
            for (int i = 0; i < row.writes; ++i)
                ar.WriteClass(VN_RUNTIME_CLASS(CObList));
        });
        CArchive in(&bytes, CArchive::load);
        in.setNextIndexForTesting(row.index);
        for (int i = 0; i < row.writes; ++i) {
            unsigned int tag = 0;
            EXPECT_EQ(in.ReadClass(nullptr, nullptr, &tag), VN_RUNTIME_CLASS(CObList));
            if (i == row.writes - 1) {
                EXPECT_EQ(tag, row.tag);
            }
        }
    }
    // An object tag gives a null class and the raw number. Nothing has been read into this
    // archive, so index 2 names no entry, yet ReadClass returns the tag without looking it up.
    QByteArray object = hexBytes("0200");
    CArchive in(&object, CArchive::load);
    unsigned int tag = 0;
    EXPECT_EQ(in.ReadClass(nullptr, nullptr, &tag), nullptr);
    EXPECT_EQ(tag, 2u);
}

TEST(CArchiveReferences, ObjectWithoutItsOwnRecordIsWrittenAsTheRoot)
{
    TestUnregistered object;
    QByteArray bytes = storedBytes([&](CArchive& ar) { ar.WriteObject(&object); });
    // Storing works, but the bytes name only the root class, which cannot be created, so the
    // object cannot be read back.
    EXPECT_EQ(bytes, hexBytes("ffff ffff 0700") + QByteArray("CObject"));
    CArchive in(&bytes, CArchive::load);
    EXPECT_THROW(in.ReadObject(nullptr), MArchiveCreateObjectFailed);
}

TEST(CArchiveReferences, VersionableClassesAcceptAnotherSchema)
{
    TestVersioned object;
    QByteArray bytes = storedBytes([&](CArchive& ar) { ar.WriteObject(&object); });
    // The mark for a versionable class is not stored: 0x80000003 is written as schema 3, low byte
    // first.
    EXPECT_EQ(bytes.left(4).toHex(), QByteArray("ffff0300"));
    // Byte 2 is the low byte of the schema, so the stored schema becomes 7 while the class still
    // has 3.
    bytes[2] = 7;
    // Adds a second object of class 1. TestVersioned stores no data of its own, so the tag alone
    // is a whole object.
    bytes.append(hexBytes("0180"));
    CArchive in(&bytes, CArchive::load);
    std::unique_ptr<CObject> first(in.ReadObject(nullptr));
    std::unique_ptr<CObject> second(in.ReadObject(nullptr));
    EXPECT_EQ(static_cast<TestVersioned*>(first.get())->m_schemaSeen, 7u);
    // The class index recalls the stored schema.
    EXPECT_EQ(static_cast<TestVersioned*>(second.get())->m_schemaSeen, 7u);
    // Outside the reading of an object there is no schema to give, and the result is all ones.
    EXPECT_EQ(in.GetObjectSchema(), 0xFFFFFFFFu);
}

TEST(CArchiveReferences, AnObjectCanBeOwnedOnce)
{
    TestPoint point(1, 1);
    TestOwner first;
    first.m_child = &point;
    TestOwner second;
    CObList list;
    list.AddTail(&first);
    list.AddTail(&second);
    QByteArray bytes = storedBytes([&](CArchive& ar) { ar.WriteObject(&list); });
    // The point is on the stack, so the owner must let go of it before its destructor runs.
    first.m_child = nullptr;
    // The second owner's child becomes a reference to the first owner's child.
    // Indexes: list class 1, list 2, owner class 3, first 4, point class 5, point 6, second 7.
    const QByteArray secondOwner = hexBytes("0380 00 0000 0000");
    // The bytes are the tag for class 3, one byte for the empty name, a null child and a null
    // reference. The check makes sure that the cut below removes exactly this owner. In its place
    // comes one whose child is object 6, the point that the first owner already has.
    ASSERT_TRUE(bytes.endsWith(secondOwner));
    QByteArray twice = bytes.left(bytes.size() - secondOwner.size()) + hexBytes("0380 00 0600 0000");
    CArchive in(&twice, CArchive::load);
    EXPECT_THROW(in.ReadObject(nullptr), MArchiveBadIndex);

    // An owner that would own itself.
    QByteArray itself = bytes.left(bytes.size() - secondOwner.size()) + hexBytes("0380 00 0700 0000");
    // Index 7 is the second owner, which is already in the table while its own contents are being
    // read. The index is therefore found, and it is the ownership that is refused.
    CArchive selfIn(&itself, CArchive::load);
    EXPECT_THROW(selfIn.ReadObject(nullptr), MArchiveBadIndex);
}

TEST(CArchiveReferences, FailedReadsReleaseWhatTheyMade)
{
    // Lists inside lists with a bad tag at the end: every list made is released.
    QByteArray lists =
        hexBytes("ffff 0000 0700") + QByteArray("CObList") + hexBytes("0200 0180 0100 0200 0580");
    // The outer list has index 2 and a count of two. Its first item is a new list, index 3, whose
    // one item refers back to the outer list. Its second item has the tag 0580, for class 5, which
    // does not exist. By then two lists that point at each other have been made.
    CArchive listIn(&lists, CArchive::load);
    EXPECT_THROW(listIn.ReadObject(nullptr), MArchiveInvalidIndex);

    // An owner fails after taking its child: the owner goes, and its child with it.
    TestPoint point(1, 2);
    TestOwner owner;
    owner.m_child = &point;
    QByteArray bytes = storedBytes([&](CArchive& ar) { ar.WriteObject(&owner); });
    owner.m_child = nullptr;
    // The last two bytes are the owner's null reference. They are replaced by index 9, while the
    // table holds only four entries: two classes, the owner and the point.
    bytes.chop(2);
    bytes.append(hexBytes("0900"));
    CArchive ownerIn(&bytes, CArchive::load);
    EXPECT_THROW(ownerIn.ReadObject(nullptr), MArchiveInvalidIndex);
    // The sanitizer's leak check at exit tells whether anything was left behind.
}

TEST(CArchiveReferences, DeepNestingIsRefusedBeforeTheStackRunsOut)
{
    // Each turn adds a count of one and the tag of another list of class 1; the final zero is the
    // count of the innermost list. A depth of 3 gives the class record, then 0100 0180 twice, then
    // 0000.
    const auto nestedLists = [](int depth) {
        QByteArray bytes = hexBytes("ffff 0000 0700") + QByteArray("CObList");
        for (int i = 1; i < depth; ++i)
            bytes += hexBytes("0100 0180");
        return bytes + hexBytes("0000");
    };
    // A depth of exactly maxReadNesting must still be read; one more level is refused.
    QByteArray allowed = nestedLists(CArchive::maxReadNesting);
    CArchive in(&allowed, CArchive::load);
    CObject* top = in.ReadObject(nullptr);
    ASSERT_NE(top, nullptr);
    // The walk keeps its own list of pending objects and does not recurse, so a deep chain does
    // not use up the stack.
    deleteGraph(top);

    QByteArray tooDeep = nestedLists(CArchive::maxReadNesting + 1);
    CArchive deepIn(&tooDeep, CArchive::load);
    EXPECT_THROW(deepIn.ReadObject(nullptr), MArchiveNestedTooDeeply);
}

TEST(CArchiveReferences, ListCountsAreNotTrustedBeyondTheData)
{
    // The count ffff says that a four-byte count follows, here 0xFFFFFFFF. Only two bytes remain
    // after it, enough for one null reference.
    QByteArray bytes = hexBytes("ffff 0000 0700") + QByteArray("CObList") + hexBytes("ffff ffffffff 0000");
    CArchive in(&bytes, CArchive::load);
    auto* list = dynamic_cast<CObList*>(in.ReadObject(nullptr));
    ASSERT_NE(list, nullptr);
    // The read ends without an exception, and the list must stay as short as the data and not grow
    // towards the count it claims.
    EXPECT_LE(list->count(), 2);
    EXPECT_EQ(list->GetHead(), nullptr);
    // Deleting the list is enough, as the data held no object that could be one of its items.
    delete list;
}

} // namespace
