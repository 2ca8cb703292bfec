#include "document/MThreadDataList.h"

#include <QFont>
#include <QMutexLocker>
#include <QThread>

#include <atomic>

MThreadData::~MThreadData()
{
    delete m_baseFont;
}

namespace {

// The record a thread last got and from which list: measuring asks for it at every text, and threads
// measuring at once would otherwise queue on the list's lock.
struct RememberedRecord
{
    quint64 list = 0;
    MThreadData* record = nullptr;
};

RememberedRecord& rememberedRecord()
{
    thread_local RememberedRecord remembered;
    return remembered;
}

quint64 nextListSerial()
{
    static std::atomic<quint64> serial{0};
    return ++serial;
}

} // namespace

MThreadDataList::MThreadDataList()
    : m_serial(nextListSerial())
{
}

MThreadDataList::~MThreadDataList()
{
    qDeleteAll(m_records);
}

MThreadData* MThreadDataList::get()
{
    RememberedRecord& remembered = rememberedRecord();
    if (remembered.list == m_serial && remembered.record)
        return remembered.record;
    QMutexLocker locker(&m_lock);
    MThreadData*& record = m_records[QThread::currentThreadId()];
    if (!record)
        record = new MThreadData;
    remembered = RememberedRecord{m_serial, record};
    return record;
}

void MThreadDataList::free()
{
    RememberedRecord& remembered = rememberedRecord();
    if (remembered.list == m_serial)
        remembered = RememberedRecord();
    MThreadData* record = nullptr;
    {
        QMutexLocker locker(&m_lock);
        record = m_records.take(QThread::currentThreadId());
    }
    delete record;
}
