#pragma once

#include "core/CObList.h"
#include "core/MSerializableData.h"

class QByteArray;

// A keyed record: named, typed values that a class writes in one piece inside its Serialize and reads back
// by name, so that fields can be added without a new version. Unlike a plain list it owns its items. It has
// no class record and is written in line by its owner, never with WriteObject.
class MSerializeHelper : public CObList
{
public:
    MSerializeHelper() = default;
    ~MSerializeHelper() override;

    // Each getter takes the first item, from the head, whose name and type match (names byte for byte).
    // T: int, CString, double, CRect, CSize, QDateTime, long long, long, CPoint or bool.
    template <typename T>
    bool getValue(const CString& name, T& value) const
    {
        for (Position position = headPosition(); position;) {
            if (static_cast<const MSerializableData*>(GetNext(position))->getValue(name, value))
                return true;
        }
        return false;
    }
    // With take set the value is handed over and its item emptied; otherwise a copy (sharing the bytes, or
    // deep). Null when there is none. The caller owns the result.
    vn::Buffer* getBuffer(const CString& name, int take);
    bool getByteArrayFromBuffer(const CString& name, QByteArray& bytes, int take);
    CObject* getCObject(const CString& name, int take);

    // Each appends a new item at the tail, without looking for the name.
    template <typename T>
    void addValue(const CString& name, const T& value)
    {
        AddTail(new MSerializableData(name, value));
    }
    // Text would otherwise become a BOOL item.
    void addValue(const CString& name, const char* value) = delete;
    // The buffer itself, or a copy sharing its bytes when copy is set.
    void addValue(const CString& name, vn::Buffer* buffer, int copy);
    void addValue(const CString& name, const QByteArray& bytes);
    // The object itself or a deep copy when copy is set; the record deletes it only when own is set.
    void addValue(const CString& name, CObject* object, int copy, int own);
    // The record takes the item.
    void addValue(MSerializableData* item);

    // The first item with the name, of any type, from start (included) or from the head when start is null.
    MSerializableData* searchByName(const CString& name, MSerializableData* start) const;

    // False, writing nothing, unless the archive stores. Emptied items are left out.
    bool store(CArchive& ar);
    // Replaces the items by those read. False, reading nothing, unless the archive loads; false, with the
    // record empty, for a record version other than 1.
    bool load(CArchive& ar);
    // Deletes every item.
    void resetObject();

private:
    template <typename Result>
    Result* takeOrCopy(const CString& name, int take, Result* (MSerializableData::*get)(const CString&, int));
};
