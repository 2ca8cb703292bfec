#pragma once

#include "core/CString.h"

#include <QtCore/QHash>
#include <QtCore/QList>

class CRuntimeClass;

// The class map: class name to class record, names compared byte for byte. It points at static records and
// owns none of them. The one instance is reached through globalObjectMapAdd and globalObjectMapLookup.
class MObjectMap
{
public:
    // A second record under a name already present replaces the first.
    void add(const CString& name, CRuntimeClass* record);
    CRuntimeClass* lookup(const CString& name) const;
    // Every registered name, in no particular order.
    QList<CString> getClassNames() const;
    void dump() const;

private:
    QHash<CString, CRuntimeClass*> m_records;
};

// The process-wide map: made by the first registration, written only before main, read by any thread after.
extern MObjectMap* g_pObjectMap;

void globalObjectMapAdd(const CString& name, CRuntimeClass* record);
// Null for an unknown name, and before the first registration or after the map was released.
CRuntimeClass* globalObjectMapLookup(const CString& name);
// Deletes the map at process exit (the application's global object calls it); later lookups answer null.
// The records themselves stay.
void globalObjectMapRelease();
