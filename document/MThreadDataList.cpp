#include "document/MThreadDataList.h"

#include "math/typeset/MTypesetFonts.h"

#include <QFont>
#include <QMutexLocker>
#include <QThread>

MThreadData::~MThreadData()
{
    delete m_baseFont;
}

MThreadDataList::~MThreadDataList()
{
    qDeleteAll(m_records);
}

MThreadData* MThreadDataList::get()
{
    QMutexLocker locker(&m_lock);
    MThreadData*& record = m_records[QThread::currentThreadId()];
    if (!record)
        record = new MThreadData;
    return record;
}

void MThreadDataList::free()
{
    MThreadData* record = nullptr;
    {
        QMutexLocker locker(&m_lock);
        record = m_records.take(QThread::currentThreadId());
    }
    delete record;
}

MThreadDataList& MThreadDataList::process()
{
    static MThreadDataList list;
    return list;
}

namespace {

QFont** baseFontSlotOfThisThread()
{
    return &MThreadDataList::process().get()->m_baseFont;
}

// The typesetting sits below this layer and learns of the records through its provider hook.
bool const g_providerInstalled = (setThreadBaseFontSlotProvider(&baseFontSlotOfThisThread), true);

} // namespace
