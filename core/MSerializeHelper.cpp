#include "core/MSerializeHelper.h"

#include "core/CArchive.h"
#include "core/MLogFile.h"
#include "core/VnBuffer.h"

#include <memory>

namespace {

constexpr unsigned int recordVersion = 1;
} // namespace

MSerializeHelper::~MSerializeHelper()
{
    resetObject();
}

void MSerializeHelper::resetObject()
{
    while (!isEmpty())
        delete static_cast<MSerializableData*>(RemoveHead());
}

template <typename Result>
Result* MSerializeHelper::takeOrCopy(const CString& name, int take,
                                     Result* (MSerializableData::*get)(const CString&, int))
{
    // An item holding nothing lets the search go on; when taking, it is emptied all the same.
    for (Position position = headPosition(); position;) {
        auto* item = static_cast<MSerializableData*>(GetNext(position));
        if (Result* result = (item->*get)(name, take))
            return result;
    }
    return nullptr;
}

vn::Buffer* MSerializeHelper::getBuffer(const CString& name, int take)
{
    return takeOrCopy(name, take, &MSerializableData::getBuffer);
}

bool MSerializeHelper::getByteArrayFromBuffer(const CString& name, QByteArray& bytes, int take)
{
    std::unique_ptr<vn::Buffer> buffer(getBuffer(name, take));
    if (!buffer)
        return false;
    bytes = buffer->bytes();
    return true;
}

CObject* MSerializeHelper::getCObject(const CString& name, int take)
{
    return takeOrCopy(name, take, &MSerializableData::getCObject);
}

void MSerializeHelper::addValue(const CString& name, vn::Buffer* buffer, int copy)
{
    AddTail(new MSerializableData(name, buffer, copy));
}

void MSerializeHelper::addValue(const CString& name, const QByteArray& bytes)
{
    AddTail(new MSerializableData(name, new vn::Buffer(bytes), 0));
}

void MSerializeHelper::addValue(const CString& name, CObject* object, int copy, int own)
{
    AddTail(new MSerializableData(name, object, copy, own));
}

void MSerializeHelper::addValue(MSerializableData* item)
{
    AddTail(item);
}

MSerializableData* MSerializeHelper::searchByName(const CString& name, MSerializableData* start) const
{
    Position position = start ? Find(start) : headPosition();
    while (position) {
        auto* item = static_cast<MSerializableData*>(GetNext(position));
        if (item->name() == name)
            return item;
    }
    return nullptr;
}

bool MSerializeHelper::store(CArchive& ar)
{
    if (!ar.IsStoring())
        return false;
    unsigned int items = 0;
    for (Position position = headPosition(); position;) {
        if (static_cast<const MSerializableData*>(GetNext(position))->type() != MSerializableData::typeEmpty)
            ++items;
    }
    vnLog(MLogDebug, "Helper - Storing %i elements", static_cast<int>(items));
    {
        MSerializableData::LogIndent indent;
        ar << recordVersion << items;
        for (Position position = headPosition(); position;)
            static_cast<MSerializableData*>(GetNext(position))->store(ar);
    }
    vnLog(MLogDebug, "Helper - Finished storing");
    return true;
}

bool MSerializeHelper::load(CArchive& ar)
{
    if (ar.GetMode() != CArchive::load)
        return false;
    vnLog(MLogDebug, "Helper - Loading - Begin");
    {
        MSerializableData::LogIndent indent;
        resetObject();
        unsigned int version = 0;
        ar >> version;
        if (version != recordVersion) {
            vnLog(MLogWarning, "%s: Can't load data because version is %i", "load",
                  static_cast<int>(version));
            return false;
        }
        unsigned int count = 0;
        ar >> count;
        // A damaged count may claim billions of items; stop where the data ends.
        for (int i = 0; i < static_cast<int>(count) && !ar.HasRunOut(); ++i) {
            if (MSerializableData* item = loadSerializableDatum(ar))
                AddTail(item);
        }
    }
    vnLog(MLogDebug, "Helper - Loading - Finished");
    return true;
}
