/*
 * Implements the test classes and the helpers that turn them into bytes and free them again.
 * Serialize reads fields in the order it stores them, and storedBytes collects what a callback
 * writes. Graphs built on the stack must have m_child cleared before their owner is destroyed,
 * while graphs read from an archive are released through deleteGraph.
 */
#include "ArchiveTestSupport.h"

#include "core/MArchiveException.h"

#include <QtCore/QSet>

// The high bit in TestVersioned's schema marks it as versionable; the schema number stored for it
// is 3.
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(TestPoint, CObject, 1, CRuntimeClass::Ownership::ownsNone)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(TestOwner, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(TestVersioned, CObject, 0x80000003u, CRuntimeClass::Ownership::ownsNone)

CRuntimeClass g_testNoFactoryRecord("TestNoFactory", "CObject", nullptr, 1);
CRuntimeClass g_testNotSerializableRecord("TestNotSerializable", "CObject", nullptr, 0xFFFF);

void TestPoint::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << 1u;
        ar.writeInts({m_x, m_y});
        return;
    }
    unsigned int version = 0;
    ar >> version;
    // Version 0 is let through and read with the same layout as version 1.
    if (version > 1)
        throwLoadingFutureVersionException();
    ar.readInts({&m_x, &m_y});
}

TestOwner::~TestOwner()
{
    delete m_child;
}

void TestOwner::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_name;
        ar.WriteObject(m_child);
        ar.WriteObject(m_reference);
        return;
    }
    ar >> m_name;
    // The child is stored in the member before the reference is read. If that second read throws,
    // the destructor still finds the child and deletes it.
    m_child = ar.ReadOwnedObject(nullptr);
    m_reference = ar.ReadObject(nullptr);
}

void TestVersioned::Serialize(CArchive& ar)
{
    if (!ar.IsStoring())
        m_schemaSeen = ar.GetObjectSchema();
}

QByteArray storedBytes(const std::function<void(CArchive&)>& write)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    write(ar);
    ar.Close();
    return bytes;
}

QByteArray hexBytes(const char* hex)
{
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

QByteArray sampleGraphBytes()
{
    TestPoint a(1, 2);
    TestPoint b(3, 4);
    TestVersioned versioned;
    CObList inner;
    inner.AddTail(&a);
    // The cast adds the list itself as one element, which makes inner contain itself.
    inner.AddTail(static_cast<void*>(&inner));
    TestOwner owner;
    owner.m_name = "owner \xc3\xa9";
    owner.m_child = &b;
    owner.m_reference = &a;
    CObList outer;
    outer.AddTail(static_cast<void*>(&inner));
    outer.AddTail(&owner);
    outer.AddTail(&a);
    outer.AddTail(nullptr);
    outer.AddTail(&versioned);
    const QByteArray bytes = storedBytes([&](CArchive& ar) { ar.WriteObject(&outer); });
    // The child b lives on the stack, so the owner's destructor must not delete it.
    owner.m_child = nullptr;
    return bytes;
}

void deleteGraph(CObject* object)
{
    QSet<CObject*> reached;
    QSet<CObject*> owned;
    QList<CObject*> pending{object};
    while (!pending.isEmpty()) {
        CObject* current = pending.takeLast();
        if (!current || reached.contains(current))
            continue;
        reached.insert(current);
        if (auto* list = dynamic_cast<CObList*>(current)) {
            for (CPtrList::Position position = list->headPosition(); position;)
                pending.append(static_cast<CObject*>(list->GetNext(position)));
        } else if (auto* owner = dynamic_cast<TestOwner*>(current)) {
            // The child is still walked, so that whatever it reaches is found too, but its
            // deletion is left to the owner.
            if (owner->m_child)
                owned.insert(owner->m_child);
            pending.append(owner->m_child);
            pending.append(owner->m_reference);
        }
    }
    // Nothing is deleted until the walk is over, because the walk reads the objects. For the
    // sample graph six objects are reached and five are deleted here; b goes with its owner.
    for (CObject* item : std::as_const(reached)) {
        if (!owned.contains(item))
            delete item;
    }
}
