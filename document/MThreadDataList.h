#pragma once

#include <QHash>
#include <QMutex>

class QFont;

// What one thread keeps for itself while it measures typeset text: its own base font, so that no font
// object is ever shared between threads.
class MThreadData
{
public:
    MThreadData() = default;
    ~MThreadData();
    MThreadData(MThreadData const&) = delete;
    MThreadData& operator=(MThreadData const&) = delete;

    QFont* m_baseFont = nullptr; // owned; null until the typesetting makes it
};

// The per-thread records of the process, keyed by thread; the global object owns the one list, through which
// the typesetting finds each thread's base font. The records live until the list goes (or a
// thread frees its own); worker threads of the pool keep theirs from one generation run to the next.
class MThreadDataList
{
public:
    MThreadDataList();
    ~MThreadDataList();
    MThreadDataList(MThreadDataList const&) = delete;
    MThreadDataList& operator=(MThreadDataList const&) = delete;

    // The calling thread's record, made on first use. Only the calling thread uses it.
    MThreadData* get();
    // Deletes the calling thread's record, if it has one.
    void free();

private:
    QMutex m_lock;
    QHash<Qt::HANDLE, MThreadData*> m_records;
    // Tells this list from one made later at the same address, for the threads' remembered records.
    const quint64 m_serial;
};
