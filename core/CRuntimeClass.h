#pragma once

#include "core/CString.h"

class CArchive;
class CObject;

// The record of one persistent class: its name (the key in the class map and the name written into
// archives), the name of its family's base class, its schema and its factory. Records are static objects
// that register themselves while the program starts; the class map points at them and owns none.
class CRuntimeClass
{
public:
    using Factory = CObject* (*)();
    // Whether an object is an instance of the record's C++ class or of a class derived from it.
    using KindTest = bool (*)(const CObject*);
    // Bit 31 of a schema marks a class whose stored schema may differ from its own.
    static constexpr unsigned int versionableSchema = 0x80000000u;
    // A class with exactly this schema may not be archived.
    static constexpr unsigned int notSerializableSchema = 0xFFFFu;

    // What an object of the class deletes of the objects it reads. An archive whose read fails releases
    // what it made only when every class involved has said so.
    enum class Ownership
    {
        // May delete objects that it read through ReadObject: a failed read leaves its objects alone.
        unknown,
        // Deletes no object that it read: a list that only refers to its items, a plain value.
        ownsNone,
        // Deletes only the objects that it read through CArchive::ReadOwnedObject.
        ownsDeclared
    };

    // Registers the record under className. A null baseClassName gives an empty one. Without a kind test the
    // record can only vouch for objects whose GetRuntimeClass is the record itself.
    CRuntimeClass(const char* className, const char* baseClassName, Factory factory, unsigned int schema,
                  KindTest kindTest = nullptr, Ownership ownership = Ownership::unknown);
    // A record that only stands for a family in a reader's request (ReadObject): it answers isInstance with
    // the kind test, is not registered, has no factory and never names a class in an archive.
    struct RequestOnly
    {
    };
    CRuntimeClass(RequestOnly, const char* familyName, KindTest kindTest);
    CRuntimeClass(const CRuntimeClass&) = delete;
    CRuntimeClass& operator=(const CRuntimeClass&) = delete;
    virtual ~CRuntimeClass();

    virtual CString GetClassName() const;
    virtual CString GetBaseClassName() const;
    // A new object from the factory, owned by the caller; null without a factory.
    virtual CObject* Create() const;

    // Schema (low 16 bits), name length and name bytes.
    void Store(CArchive& ar) const;
    // The registered record named by a stored class; schemaOut receives the stored schema. A name longer than
    // 63 bytes, cut short or not registered raises MArchiveUnknownClass.
    static CRuntimeClass* Load(CArchive& ar, unsigned int* schemaOut);

    unsigned int schema() const { return m_schema; }
    const CString& className() const { return m_className; }
    bool isInstance(const CObject* object) const;
    Ownership ownership() const { return m_ownership; }

private:
    CString m_className;
    CString m_baseClassName;
    unsigned int m_schema;
    Factory m_factory;
    KindTest m_kindTest;
    Ownership m_ownership;
};
