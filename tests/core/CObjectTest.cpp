#include "ArchiveTestSupport.h"

#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnByteArray.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(CObject, ClassesAreFoundByTheirExactName)
{
    CRuntimeClass* list = globalObjectMapLookup("CObList");
    ASSERT_EQ(list, VN_RUNTIME_CLASS(CObList));
    EXPECT_EQ(list->GetClassName(), "CObList");
    EXPECT_EQ(list->GetBaseClassName(), "CObject");
    EXPECT_EQ(list->schema(), 0u);
    EXPECT_EQ(globalObjectMapLookup("coblist"), nullptr);
    EXPECT_EQ(globalObjectMapLookup("Unknown"), nullptr);

    CRuntimeClass* root = globalObjectMapLookup("CObject");
    ASSERT_EQ(root, VN_RUNTIME_CLASS(CObject));
    EXPECT_TRUE(root->GetBaseClassName().IsEmpty());
    EXPECT_EQ(root->Create(), nullptr);
    EXPECT_EQ(root->schema(), 0xFFFFFFFFu);

    std::unique_ptr<CObject> made(list->Create());
    EXPECT_EQ(made->GetRuntimeClass(), list);
    EXPECT_EQ(CObject().GetRuntimeClass(), root);
}

TEST(CObject, ReleasedMapAnswersNull)
{
    MObjectMap* processMap = g_pObjectMap;
    g_pObjectMap = nullptr;
    EXPECT_EQ(globalObjectMapLookup("CObList"), nullptr);
    globalObjectMapAdd("CObList", VN_RUNTIME_CLASS(CObList));
    globalObjectMapAdd("CObList", VN_RUNTIME_CLASS(TestPoint));
    EXPECT_EQ(globalObjectMapLookup("CObList"), VN_RUNTIME_CLASS(TestPoint));
    EXPECT_EQ(g_pObjectMap->getClassNames(), QList<CString>{"CObList"});
    globalObjectMapRelease();
    EXPECT_EQ(g_pObjectMap, nullptr);
    EXPECT_EQ(globalObjectMapLookup("CObList"), nullptr);
    g_pObjectMap = processMap;
}

TEST(CObject, CopyKeepsSharingAndClass)
{
    EXPECT_EQ(copyObject(nullptr), nullptr);
    TestPoint point(3, 9);
    CObList list;
    list.AddTail(&point);
    list.AddTail(&point);
    auto* copy = dynamic_cast<CObList*>(copyObject(&list));
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->count(), 2);
    EXPECT_EQ(copy->GetHead(), copy->GetTail());
    EXPECT_NE(copy->GetHead(), &point);
    EXPECT_EQ(static_cast<TestPoint*>(copy->GetHead())->m_y, 9);
    deleteGraph(copy);
}

TEST(CObject, BytesRoundTripCompressedOrNot)
{
    TestPoint point(-4, 12);
    EXPECT_EQ(point.getSerializeBytes(false, -1).toHex(), QByteArray("01000000fcffffff0c000000"));
    const QByteArray plain = point.toBytes(false, -1);
    EXPECT_EQ(plain,
              hexBytes("ffff 0100 0900") + QByteArray("TestPoint") + point.getSerializeBytes(false, -1));
    const QByteArray packed = point.toBytes(true, 9);
    EXPECT_EQ(vn::ByteArray::uncompress(vn::ByteArray(packed)).bytes(), plain);
    EXPECT_EQ(vn::ByteArray::uncompressZlib(vn::ByteArray(packed)).bytes(), plain);
    EXPECT_EQ(vn::ByteArray::uncompress(vn::ByteArray(point.getSerializeBytes(true, 9))).bytes(),
              point.getSerializeBytes(false, -1));

    for (const auto& [bytes, compressed] : {std::pair{plain, false}, std::pair{packed, true}}) {
        std::unique_ptr<CObject> back(CObject::fromBytes(bytes, compressed));
        auto* backPoint = dynamic_cast<TestPoint*>(back.get());
        ASSERT_NE(backPoint, nullptr);
        EXPECT_EQ(backPoint->m_x, -4);
        EXPECT_EQ(backPoint->m_y, 12);
    }
    EXPECT_EQ(CObject::fromBytes(QByteArray(), false), nullptr);
    EXPECT_EQ(CObject::fromBytes(QByteArray("garbage"), true), nullptr);
    EXPECT_THROW(CObject::fromBytes(hexBytes("0500"), false), MArchiveInvalidIndex);
}

TEST(CObject, FieldsAloneAreReadIntoANewObjectOfTheClass)
{
    TestPoint point(5, 6);
    QByteArray fields = point.getSerializeBytes(false, -1);
    for (int copyNumber = 0; copyNumber < 2; ++copyNumber) {
        std::unique_ptr<CObject> copy(VN_RUNTIME_CLASS(TestPoint)->Create());
        CArchive ar(&fields, CArchive::load);
        copy->Serialize(ar);
        EXPECT_EQ(static_cast<TestPoint*>(copy.get())->m_x, 5);
    }
}

TEST(CObList, LoadingAppendsAfterTheItemsPresent)
{
    CObList stored;
    stored.AddTail(nullptr);
    QByteArray bytes = storedBytes([&](CArchive& ar) { stored.Serialize(ar); });
    EXPECT_EQ(bytes.toHex(), QByteArray("01000000"));
    TestPoint present;
    CObList list;
    list.AddTail(&present);
    CArchive in(&bytes, CArchive::load);
    list.Serialize(in);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.GetHead(), &present);
    EXPECT_EQ(list.GetTail(), nullptr);
}

} // namespace
