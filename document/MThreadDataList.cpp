#include "document/MThreadDataList.h"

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
