#include "core/CRuntimeClass.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"

namespace {

// The longest class name an archive may hold; the registered names are shorter.
constexpr unsigned short longestStoredName = 63;

} // namespace

CRuntimeClass::CRuntimeClass(const char* className, const char* baseClassName, Factory factory,
                             unsigned int schema, KindTest kindTest, Ownership ownership)
    : m_className(className)
    , m_baseClassName(baseClassName)
    , m_schema(schema)
    , m_factory(factory)
    , m_kindTest(kindTest)
    , m_ownership(ownership)
{
    globalObjectMapAdd(m_className, this);
}

CRuntimeClass::CRuntimeClass(RequestOnly, const char* familyName, KindTest kindTest)
    : m_className(familyName)
    , m_baseClassName()
    , m_schema(0)
    , m_factory(nullptr)
    , m_kindTest(kindTest)
    , m_ownership(Ownership::unknown)
{
}

CRuntimeClass::~CRuntimeClass() = default;

CString CRuntimeClass::GetClassName() const
{
    return m_className;
}

CString CRuntimeClass::GetBaseClassName() const
{
    return m_baseClassName;
}

CObject* CRuntimeClass::Create() const
{
    return m_factory ? m_factory() : nullptr;
}

bool CRuntimeClass::isInstance(const CObject* object) const
{
    if (!object)
        return false;
    return m_kindTest ? m_kindTest(object) : object->GetRuntimeClass() == this;
}

void CRuntimeClass::Store(CArchive& ar) const
{
    const auto length = static_cast<unsigned short>(m_className.GetLength());
    ar << static_cast<unsigned short>(m_schema) << length;
    ar.Write(static_cast<const char*>(m_className), length);
}

CRuntimeClass* CRuntimeClass::Load(CArchive& ar, unsigned int* schemaOut)
{
    unsigned short schema = 0;
    unsigned short length = 0;
    ar >> schema >> length;
    if (length > longestStoredName)
        throw MArchiveUnknownClass();
    char name[longestStoredName + 1] = {};
    if (ar.Read(name, length) != length)
        throw MArchiveUnknownClass();
    CRuntimeClass* record = globalObjectMapLookup(CString(name, length));
    if (!record)
        throw MArchiveUnknownClass();
    if (schemaOut)
        *schemaOut = schema;
    return record;
}
