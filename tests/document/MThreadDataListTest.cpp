#include "document/MThreadDataList.h"
#include "document/shell/MGlobalObject.h"

#include "math/typeset/MTypesetFonts.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QThread>

#include <new>

namespace {

template <class Work>
void onOtherThread(Work work)
{
    QThread* thread = QThread::create(work);
    thread->start();
    thread->wait();
    delete thread;
}

TEST(MThreadDataList, OneRecordPerThread)
{
    MThreadDataList list;
    MThreadData* mine = list.get();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(list.get(), mine);
    EXPECT_EQ(mine->m_baseFont, nullptr);

    MThreadData* other = nullptr;
    onOtherThread([&] { other = list.get(); });
    EXPECT_NE(other, nullptr);
    EXPECT_NE(other, mine);
}

TEST(MThreadDataList, FreeDropsOnlyTheCallersRecord)
{
    MThreadDataList list;
    list.free(); // nothing to free yet
    MThreadData* record = list.get();
    record->m_baseFont = new QFont(QStringLiteral("Arimo")); // deleted with the record
    MThreadData* other = nullptr;
    onOtherThread([&] {
        other = list.get();
        other->m_baseFont = new QFont;
    });
    list.free();
    MThreadData* fresh = list.get();
    EXPECT_EQ(fresh->m_baseFont, nullptr);
    // The other thread's record (and its font) goes with the list.
}

// A thread remembers the record it got last; a list made later in the same place starts with none of the
// old list's records.
TEST(MThreadDataList, AListMadeWhereAnotherWasGivesFreshRecords)
{
    alignas(MThreadDataList) unsigned char place[sizeof(MThreadDataList)];
    auto* first = new (place) MThreadDataList;
    first->get()->m_baseFont = new QFont(QStringLiteral("Arimo"));
    first->~MThreadDataList();
    auto* second = new (place) MThreadDataList;
    MThreadData* record = second->get();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_baseFont, nullptr);
    EXPECT_EQ(second->get(), record);
    second->~MThreadDataList();
}

// The typesetting finds each thread's font in the list of g.
TEST(MThreadDataList, HoldsTheBaseFontOfTypesetting)
{
    QFont* font = setBaseFont();
    EXPECT_EQ(g.threadDataList().get()->m_baseFont, font);
    QFont* workerFont = nullptr;
    QFont* workerRecordFont = nullptr;
    onOtherThread([&] {
        workerFont = setBaseFont();
        workerRecordFont = g.threadDataList().get()->m_baseFont;
    });
    EXPECT_EQ(workerFont, workerRecordFont);
    EXPECT_NE(workerFont, font);
}

} // namespace
