#pragma once

#include "core/CArchive.h"
#include "core/CObList.h"
#include "core/CObject.h"
#include "core/CRuntimeClass.h"
#include "core/CString.h"

#include <QtCore/QByteArray>

#include <functional>

// Classes registered by the tests carry the prefix "Test", which the registry's name table leaves out.

// A value object: a version, then x and y.
class TestPoint : public CObject
{
    VN_DECLARE_PERSISTENT(TestPoint)

public:
    TestPoint() = default;
    TestPoint(int x, int y)
        : m_x(x)
        , m_y(y)
    {
    }
    void Serialize(CArchive& ar) override;
    int m_x = 0;
    int m_y = 0;
};

// Owns one child, read through ReadOwnedObject, and refers to one other object without owning it.
class TestOwner : public CObject
{
    VN_DECLARE_PERSISTENT(TestOwner)

public:
    ~TestOwner() override;
    void Serialize(CArchive& ar) override;
    CObject* m_child = nullptr;
    CObject* m_reference = nullptr;
    CString m_name;
};

// Versionable: its stored schema may differ from its own; it remembers the schema it was read with.
class TestVersioned : public CObject
{
    VN_DECLARE_PERSISTENT(TestVersioned)

public:
    void Serialize(CArchive& ar) override;
    unsigned int m_schemaSeen = 0;
};

// Registered without a factory.
extern CRuntimeClass g_testNoFactoryRecord;
// Registered with the schema that marks a class as not serialisable.
extern CRuntimeClass g_testNotSerializableRecord;

// A class with no record of its own: it is written under the root's name.
class TestUnregistered : public CObject
{
};

// The bytes that a store-mode memory archive receives from write.
QByteArray storedBytes(const std::function<void(CArchive&)>& write);
// Bytes from hexadecimal text; spaces are ignored.
QByteArray hexBytes(const char* hex);
// A graph with every kind of reference: outer = [inner, owner, a, null, versioned], inner = [a, inner],
// owner = {name "owner e-acute", child b (owned), reference a}; a = (1, 2), b = (3, 4).
QByteArray sampleGraphBytes();
// Deletes everything reachable from object through lists and owners, each object once; owners delete
// their own children.
void deleteGraph(CObject* object);
