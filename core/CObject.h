#pragma once

#include <QtCore/QByteArray>

class CArchive;
class CRuntimeClass;

// Base of every persistent class. A persistent class X puts VN_DECLARE_PERSISTENT(X) in its declaration and
// VN_IMPLEMENT_PERSISTENT(X, FamilyBase, schema) in its source file; the static record that the second macro
// defines registers X by name before main, so archives can create X from its stored name.
class CObject
{
public:
    CObject() = default;
    virtual ~CObject();
    // Writes or reads the object's fields, by the archive's mode; the root has none.
    virtual void Serialize(CArchive& ar);
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual void AssertValid() const;

    // Whether this object is an instance of cls's C++ class or of a class derived from it.
    bool IsKindOf(const CRuntimeClass* cls) const;

    // The object's fields alone, as its Serialize writes them (no class tag), compressed on request;
    // empty when compression fails.
    QByteArray getSerializeBytes(bool compress, int level);
    // The object as a complete reference (class tag, schema, name, fields), compressed on request. The bytes
    // do not say whether they are compressed: fromBytes must be told.
    QByteArray toBytes(bool compress, int level);
    // The object stored by toBytes; null for empty bytes or bytes that fail to expand. The caller owns it.
    static CObject* fromBytes(QByteArray bytes, bool compressed);

    static CRuntimeClass classRecord;
};

// A deep copy through an in-memory archive: references shared inside the graph stay shared in the copy.
// Null for null; the caller owns the copy. Archive exceptions pass to the caller.
CObject* copyObject(CObject* object);

#define VN_RUNTIME_CLASS(ClassName) (&ClassName::classRecord)

#define VN_DECLARE_PERSISTENT(ClassName)                                                                     \
public:                                                                                                      \
    static CRuntimeClass classRecord;                                                                        \
    static CObject* CreateObject();                                                                          \
    CRuntimeClass* GetRuntimeClass() const override;

// FamilyBase is the base-class name the record carries: it names the class's family, which need not be its
// direct C++ base nor a registered class. Only the low 16 bits of the schema reach an archive.
#define VN_IMPLEMENT_PERSISTENT(ClassName, FamilyBase, schema)                                               \
    VN_IMPLEMENT_PERSISTENT_OWNERSHIP(ClassName, FamilyBase, schema, CRuntimeClass::Ownership::unknown)

// The same for a class that states what it deletes of the objects it reads (CRuntimeClass::Ownership), so
// that a failed read can release everything it made.
#define VN_IMPLEMENT_PERSISTENT_OWNERSHIP(ClassName, FamilyBase, schema, ownership)                          \
    CObject* ClassName::CreateObject()                                                                       \
    {                                                                                                        \
        return new ClassName;                                                                                \
    }                                                                                                        \
    CRuntimeClass* ClassName::GetRuntimeClass() const                                                        \
    {                                                                                                        \
        return &ClassName::classRecord;                                                                      \
    }                                                                                                        \
    CRuntimeClass ClassName::classRecord(                                                                    \
        #ClassName, #FamilyBase, &ClassName::CreateObject, schema,                                           \
        [](const CObject* object) { return dynamic_cast<const ClassName*>(object) != nullptr; }, ownership);
