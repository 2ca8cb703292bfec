/*
 * Keeps the process-wide table from class names to class records. globalObjectMapAdd creates it on
 * first use, so registrations made by static initialisers work in whatever order these run.
 */
#include "core/MObjectMap.h"

MObjectMap* g_pObjectMap = nullptr;

void MObjectMap::add(const CString& name, CRuntimeClass* record)
{
    m_records.insert(name, record);
}

CRuntimeClass* MObjectMap::lookup(const CString& name) const
{
    return m_records.value(name, nullptr);
}

QList<CString> MObjectMap::getClassNames() const
{
    return m_records.keys();
}

void MObjectMap::dump() const {}

void globalObjectMapAdd(const CString& name, CRuntimeClass* record)
{
    if (!g_pObjectMap)
        g_pObjectMap = new MObjectMap;
    g_pObjectMap->add(name, record);
}

CRuntimeClass* globalObjectMapLookup(const CString& name)
{
    return g_pObjectMap ? g_pObjectMap->lookup(name) : nullptr;
}

void globalObjectMapRelease()
{
    delete g_pObjectMap;
    // Null again, so that a second release does nothing.
    g_pObjectMap = nullptr;
}
