#pragma once

#include <QtCore/QByteArray>

class CObject;
class CString;

// An object in a keyed record is an archive of its own, with its own classes and references, so it can be
// read apart from the record, later or on another thread. While a taker is set on a thread, reading a record
// there offers each such object's bytes to it first; a taker that keeps them gives the object to hold in
// the item instead (its placeholder), and reads the bytes with readNestedObject when it likes. The bytes are
// a view of the data the record is read from: a taker keeps them only while that data lives.
class MNestedObjectTaker
{
public:
    virtual ~MNestedObjectTaker() = default;
    // Null to have the object read now, as without a taker; otherwise a new object the item owns.
    virtual CObject* take(const CString& name, const QByteArray& bytes) = 0;

    // The calling thread's taker, or null; set returns the one it replaces.
    static MNestedObjectTaker* current();
    static MNestedObjectTaker* set(MNestedObjectTaker* taker);
};

// The object a record's item holds, read from its bytes as reading the record reads it: the caller owns
// it. Damaged bytes raise the archive's exceptions, with everything read released.
CObject* readNestedObject(const QByteArray& bytes);
