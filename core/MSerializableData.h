#pragma once

#include "core/CObject.h"
#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "core/CString.h"

#include <QtCore/QDateTime>

#include <type_traits>
#include <variant>

namespace vn {
class Buffer;
}

// One named, typed value of a keyed record. It is written and read only by the record's operations, never
// with WriteObject. Items made by loading own their value; so do items made by adding, except an OBJECT item
// added with its own flag clear.
class MSerializableData : public CObject
{
public:
    enum Type
    {
        typeEmpty = 0,
        typeInt = 12001,
        typeString = 12002,
        typeDouble = 12003,
        typeRect = 12004,
        typeSize = 12005,
        typeBuffer = 12006,
        typeObject = 12007,
        typeDateTime = 12008,
        typeLongLong = 12009,
        typeLong = 12010,
        typePoint = 12011,
        typeBool = 12012
    };

    // Indents the log's lines by three spaces while nested work runs, also when it ends with an exception.
    class LogIndent
    {
    public:
        LogIndent();
        ~LogIndent();
        LogIndent(const LogIndent&) = delete;
        LogIndent& operator=(const LogIndent&) = delete;
    };

    MSerializableData();
    // A copy of a value of one of the plain types (int, CString, double, CRect, CSize, QDateTime, long long,
    // long, CPoint, bool).
    template <typename T>
    MSerializableData(const CString& name, const T& value)
        : MSerializableData(typeCode<T>(), name, Value(std::in_place_type<T>, value), true)
    {
    }
    // Text would otherwise become a BOOL item.
    MSerializableData(const CString& name, const char* value) = delete;
    // The buffer itself (the item owns it), or a copy sharing its bytes when copy is set. A null buffer is
    // kept as an empty one, so that the record stays readable.
    MSerializableData(const CString& name, vn::Buffer* buffer, int copy);
    // The object itself or a deep copy when copy is set; the item deletes it only when own is set.
    MSerializableData(const CString& name, CObject* object, int copy, int own);
    MSerializableData(const MSerializableData&) = delete;
    MSerializableData& operator=(const MSerializableData&) = delete;
    ~MSerializableData() override;

    int type() const { return m_type; }
    const CString& name() const { return m_name; }
    static CString typeToString(int type);

    // False, writing nothing, unless the archive stores and the item holds a value.
    bool store(CArchive& ar);
    // Releases an owned value and empties the item.
    void resetObject();

    // True with the value copied out when this item has the name and the type; the output is untouched
    // otherwise.
    template <typename T>
    bool getValue(const CString& name, T& value) const
    {
        if (!matches(name, typeCode<T>()))
            return false;
        value = std::get<T>(m_value);
        return true;
    }
    // The buffer handed over (take set: the item is emptied) or a copy sharing its bytes; null when this is
    // not a BUFFER item of the name or holds no buffer. The caller owns it.
    vn::Buffer* getBuffer(const CString& name, int take);
    // The object handed over (take set: the item is emptied) or a deep copy; null as for getBuffer.
    CObject* getCObject(const CString& name, int take);

private:
    friend MSerializableData* loadSerializableDatum(CArchive& ar);
    using Value = std::variant<std::monostate, int, CString, double, CRect, CSize, vn::Buffer*, CObject*,
                               QDateTime, long long, long, CPoint, bool>;

    template <typename T>
    static constexpr int typeCode()
    {
        if constexpr (std::is_same_v<T, int>)
            return typeInt;
        else if constexpr (std::is_same_v<T, CString>)
            return typeString;
        else if constexpr (std::is_same_v<T, double>)
            return typeDouble;
        else if constexpr (std::is_same_v<T, CRect>)
            return typeRect;
        else if constexpr (std::is_same_v<T, CSize>)
            return typeSize;
        else if constexpr (std::is_same_v<T, QDateTime>)
            return typeDateTime;
        else if constexpr (std::is_same_v<T, long long>)
            return typeLongLong;
        else if constexpr (std::is_same_v<T, long>)
            return typeLong;
        else if constexpr (std::is_same_v<T, CPoint>)
            return typePoint;
        else {
            static_assert(std::is_same_v<T, bool>, "not a type that keyed records hold");
            return typeBool;
        }
    }

    MSerializableData(int type, const CString& name, Value value, bool owns);
    bool matches(const CString& name, int type) const { return m_type == type && m_name == name; }
    void storePayload(CArchive& ar) const;
    void loadPayload(CArchive& ar);
    // Empties the item without releasing its value, which has been handed over.
    void forget();

    int m_type = typeEmpty;
    bool m_owns = true;
    CString m_name;
    Value m_value;
};

// The next item of a record, owning its value. Null in any mode but loading, for an item version other than
// 1 (only the version is consumed) and for an unknown type (its 8-byte length and payload are passed over).
MSerializableData* loadSerializableDatum(CArchive& ar);
