#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>

class CObject;

// While one is alive on a thread, an archive on that thread that writes one of these objects puts down the
// bytes given for its fields instead of serialising it again: they were written beforehand, each into an
// archive of its own (on other threads, for a long document). Only for objects whose fields are the same
// bytes wherever they are written: every reference among them lies in nested records with their own
// numbering.
class CArchivePreparedFields
{
public:
    explicit CArchivePreparedFields(const QHash<const CObject*, QByteArray>& fields);
    ~CArchivePreparedFields();
    CArchivePreparedFields(const CArchivePreparedFields&) = delete;
    CArchivePreparedFields& operator=(const CArchivePreparedFields&) = delete;

    // The bytes for the object's fields on this thread, or null.
    static const QByteArray* of(const CObject* object);

private:
    const QHash<const CObject*, QByteArray>* m_previous;
};
