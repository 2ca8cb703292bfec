/*
 * Writes and reads the items of a keyed record: a head of version, type and name, then a value
 * laid out by its type. storePayload and loadPayload are two halves of one format and have to
 * change together. An object goes into an archive of its own inside the item, which is read at
 * once unless the thread's taker keeps the bytes. Owned values are released through resetObject,
 * while a value handed over leaves through forget.
 */
#include "core/MSerializableData.h"

#include "core/CArchive.h"
#include "core/CObList.h"
#include "core/MArchiveException.h"
#include "core/MLogFile.h"
#include "core/MNestedObjects.h"
#include "core/MSerializableDataSearch.h"
#include "core/VnBuffer.h"

#include <QtCore/QSet>

#include <memory>

namespace {

constexpr unsigned int itemVersion = 1;
constexpr unsigned int nestedArchiveVersion = 1;
constexpr unsigned long long invalidDateTime = 4294967295ull;
const char* const logIndent = "   ";

// What comes before an item's value: its version, its type and its name.
void storeItemHead(CArchive& ar, int type, const CString& name)
{
    // findTextItem searches for exactly these bytes, and loadSerializableDatum reads them in this
    // order.
    ar << itemVersion << static_cast<unsigned int>(type) << name;
}

// Deletes an owned object graph once per object. A list's items go with it, and so do the items of lists
// inside it, each once however often it is listed: the items of an owned list belong to the record.
void releaseOwnedObject(CObject* object)
{
    // The graph is walked to its end before anything is deleted, so the casts meet live objects
    // only. With an outer list holding A, A and an inner list that holds A too, others ends as {A}
    // and lists as {outer, inner}: three deletions.
    QSet<CObject*> lists;
    QSet<CObject*> others;
    QList<CObList*> pending;
    auto visit = [&](CObject* item) {
        if (!item)
            return;
        if (auto* list = dynamic_cast<CObList*>(item)) {
            if (!lists.contains(list)) {
                lists.insert(list);
                pending.append(list);
            }
        } else {
            others.insert(item);
        }
    };
    visit(object);
    while (!pending.isEmpty()) {
        CObList* list = pending.takeLast();
        while (!list->isEmpty())
            visit(static_cast<CObject*>(list->RemoveHead()));
    }
    for (CObject* item : std::as_const(others))
        delete item;
    for (CObject* list : std::as_const(lists))
        delete list;
}

// Whether every item of the lists reached from root is the root or an object that no field owns: the record
// releases list items itself, so an item that an object also owns would be deleted twice.
bool listsHoldTheirOwnItems(CObject* root, const QList<CObject*>& unowned)
{
    // The walk follows the lists that releaseOwnedObject would empty. A root that is null or not a
    // list leaves pending empty and passes at once.
    const QSet<CObject*> free(unowned.begin(), unowned.end());
    QSet<CObList*> seen;
    QList<CObList*> pending;
    if (auto* list = dynamic_cast<CObList*>(root))
        pending.append(list);
    while (!pending.isEmpty()) {
        CObList* list = pending.takeLast();
        // Lists may hold each other; without this test such a cycle would never end.
        if (seen.contains(list))
            continue;
        seen.insert(list);
        for (CPtrList::Position position = list->headPosition(); position;) {
            auto* item = static_cast<CObject*>(list->GetNext(position));
            if (!item || item == root)
                continue;
            if (!free.contains(item))
                return false;
            if (auto* inner = dynamic_cast<CObList*>(item))
                pending.append(inner);
        }
    }
    return true;
}

thread_local MNestedObjectTaker* t_nestedObjectTaker = nullptr;

} // namespace

MNestedObjectTaker* MNestedObjectTaker::current()
{
    return t_nestedObjectTaker;
}

MNestedObjectTaker* MNestedObjectTaker::set(MNestedObjectTaker* taker)
{
    MNestedObjectTaker* previous = t_nestedObjectTaker;
    t_nestedObjectTaker = taker;
    return previous;
}

CObject* readNestedObject(const QByteArray& bytes)
{
    QByteArray nested = bytes;
    CArchive nestedArchive(&nested, CArchive::load);
    unsigned int version = 0;
    nestedArchive >> version;
    CObject* object = nestedArchive.ReadObject(nullptr);
    if (!listsHoldTheirOwnItems(object, nestedArchive.unownedObjects())) {
        // Released as the archive knows them: the root, every object no field owns, and through their owners
        // the rest; each once.
        const QList<CObject*> loose = nestedArchive.unownedObjects();
        // releaseOwnedObject will not do here: it would delete a list item that the destructor of
        // its owner deletes as well. The root is left out of the loop, so that it goes once even
        // if the list names it.
        delete object;
        for (CObject* item : loose) {
            if (item != object)
                delete item;
        }
        throw MArchiveBadIndex();
    }
    nestedArchive.Close();
    return object;
}

MSerializableData::LogIndent::LogIndent()
{
    // The prefix belongs to the calling thread, so the scope must end on the thread where it
    // began.
    if (MLogFile* log = vnLogFile())
        log->prefix += logIndent;
}

MSerializableData::LogIndent::~LogIndent()
{
    // Removal works from the end only: text added to the prefix inside the scope has to be gone by
    // now.
    if (MLogFile* log = vnLogFile())
        log->removeFromPrefix(logIndent);
}

MSerializableData::MSerializableData() = default;

// The other constructors that take a value end here. The type must match the alternative held in
// value, because storePayload fetches it with std::get, which throws std::bad_variant_access on a
// mismatch.
MSerializableData::MSerializableData(int type, const CString& name, Value value, bool owns)
    : m_type(type)
    , m_owns(owns)
    , m_name(name)
    , m_value(std::move(value))
{
}

// Without copy the item takes over the caller's buffer, which must come from new since resetObject
// deletes it. storePayload dereferences the pointer untested, hence the empty buffer in place of
// null.
MSerializableData::MSerializableData(const CString& name, vn::Buffer* buffer, int copy)
    : MSerializableData(typeBuffer, name,
                        Value(std::in_place_type<vn::Buffer*>, !buffer ? new vn::Buffer
                                                               : copy  ? copyBuffer(buffer)
                                                                       : buffer),
                        true)
{
}

// With copy and own both clear, the item merely points at the caller's object, which must then
// outlive every use of the item's value.
MSerializableData::MSerializableData(const CString& name, CObject* object, int copy, int own)
    : MSerializableData(typeObject, name,
                        Value(std::in_place_type<CObject*>, copy ? copyObject(object) : object), own != 0)
{
}

MSerializableData::~MSerializableData()
{
    resetObject();
}

CString MSerializableData::typeToString(int type)
{
    switch (type) {
    case typeInt:
        return "INT";
    case typeString:
        return "STRING";
    case typeDouble:
        return "DOUBLE";
    case typeRect:
        return "RECT";
    case typeSize:
        return "SIZE";
    case typeBuffer:
        return "BUFFER";
    case typeObject:
        return "OBJECT";
    case typeDateTime:
        return "DATETIME";
    case typeLongLong:
        return "LONG LONG";
    case typeLong:
        return "LONG";
    case typePoint:
        return "POINT";
    case typeBool:
        return "BOOL";
    default:
        break;
    }
    // Reached for typeEmpty and for codes outside the enum: 12013 gives "Unknown (12013)".
    // loadSerializableDatum logs a code before checking it, so such codes do arrive here.
    CString unknown;
    unknown.Format("Unknown (%i)", type);
    return unknown;
}

void MSerializableData::forget()
{
    // Replacing a pointer in m_value deletes nothing, so whoever calls this must have released the
    // value or passed it on.
    m_type = typeEmpty;
    m_owns = true;
    m_name = CString();
    m_value = Value();
}

void MSerializableData::resetObject()
{
    if (m_owns) {
        if (auto* buffer = std::get_if<vn::Buffer*>(&m_value))
            delete *buffer;
        else if (auto* object = std::get_if<CObject*>(&m_value))
            releaseOwnedObject(*object);
    }
    forget();
}

bool MSerializableData::store(CArchive& ar)
{
    if (!ar.IsStoring() || m_type == typeEmpty)
        return false;
    storeItemHead(ar, m_type, m_name);
    storePayload(ar);
    return true;
}

void MSerializableData::storePayload(CArchive& ar) const
{
    const char* name = m_name;
    switch (m_type) {
    case typeInt: {
        const int value = std::get<int>(m_value);
        vnLog(MLogDebug, "Helper - Storing datum {INT %s = %i}", name, value);
        // Goes out as its bit pattern: -1 is written as 4294967295, and the cast in loadPayload
        // makes it -1 again.
        ar << static_cast<unsigned int>(value);
        break;
    }
    case typeString: {
        const CString& value = std::get<CString>(m_value);
        vnLog(MLogDebug, "Helper - Storing datum {STRING %s = '%s'}", name, static_cast<const char*>(value));
        ar << value;
        break;
    }
    case typeDouble: {
        const double value = std::get<double>(m_value);
        vnLog(MLogDebug, "Helper - Storing datum {DOUBLE %s = %g}", name, value);
        ar << value;
        break;
    }
    case typeRect: {
        const CRect& r = std::get<CRect>(m_value);
        vnLog(MLogDebug, "Helper - Storing datum {RECT %s = {t:%i, b:%i, l:%i, r:%i}}", name, r.top, r.bottom,
              r.left, r.right);
        // loadPayload must list the members in this same order, or the sides change places.
        ar.writeInts({r.top, r.bottom, r.left, r.right});
        break;
    }
    case typeSize: {
        const CSize& size = std::get<CSize>(m_value);
        vnLog(MLogDebug, "Helper - Storing datum {SIZE %s = {%i x %i}}", name, size.cx, size.cy);
        ar << size;
        break;
    }
    case typeBuffer: {
        const vn::Buffer* buffer = std::get<vn::Buffer*>(m_value);
        vnLog(MLogDebug, "Helper - Storing datum {BUFFER %s of %lli bytes}", name,
              static_cast<long long>(buffer->size()));
        ar << *buffer;
        break;
    }
    case typeObject: {
        vnLog(MLogDebug, "Helper - Storing datum {OBJECT %s going in buffer}", name);
        // Lives to the end of the case, so that lines logged while the object is written are
        // indented.
        LogIndent indent;
        const CObject* object = std::get<CObject*>(m_value);
        ar.writeNested([object](CArchive& nested) {
            nested << nestedArchiveVersion;
            nested.WriteObject(object);
        });
        break;
    }
    case typeDateTime: {
        const QDateTime& value = std::get<QDateTime>(m_value);
        vnLog(MLogDebug, "Helper - Storing datum {DATETIME %s = %s}", name,
              static_cast<const char*>(CString(value.toString(QStringLiteral("MM/dd/yy hh:mm:ss")))));
        // The instant is kept in whole seconds since 1970 UTC, without milliseconds or time zone,
        // and loading gives it in local time. A moment before 1970 wraps, -1 to
        // 18446744073709551615, and the cast to qint64 on loading undoes that.
        ar << (value.isValid() ? static_cast<unsigned long long>(value.toSecsSinceEpoch()) : invalidDateTime);
        break;
    }
    case typeLongLong: {
        const long long value = std::get<long long>(m_value);
        vnLog(MLogDebug, "Helper - Storing datum {LONG LONG %s = %lli}", name, value);
        ar << static_cast<unsigned long long>(value);
        break;
    }
    case typeLong: {
        const long value = std::get<long>(m_value);
        vnLog(MLogDebug, "Helper - Storing datum {LONG %s = %i}", name, static_cast<int>(value));
        ar << value;
        break;
    }
    case typePoint: {
        const CPoint& point = std::get<CPoint>(m_value);
        vnLog(MLogDebug, "Helper - Storing datum {POINT %s = (%i, %i)}", name, point.x, point.y);
        ar << point;
        break;
    }
    case typeBool: {
        const bool value = std::get<bool>(m_value);
        vnLog(MLogDebug, "Helper - Storing datum {bool %s = %i}", name, value ? 1 : 0);
        ar << value;
        break;
    }
    default:
        break;
    }
}

// Each case puts into m_value the alternative that belongs to m_type and reads what storePayload
// wrote for it, so that the archive then stands at the next item.
void MSerializableData::loadPayload(CArchive& ar)
{
    switch (m_type) {
    case typeInt: {
        unsigned int value = 0;
        ar >> value;
        m_value.emplace<int>(static_cast<int>(value));
        break;
    }
    case typeString:
        ar >> m_value.emplace<CString>();
        break;
    case typeDouble:
        ar >> m_value.emplace<double>();
        break;
    case typeRect: {
        CRect& r = m_value.emplace<CRect>();
        ar.readInts({&r.top, &r.bottom, &r.left, &r.right});
        break;
    }
    case typeSize:
        ar >> m_value.emplace<CSize>();
        break;
    case typeBuffer:
        // The buffer is in the item before it is filled, so the item still deletes it when the
        // read throws.
        ar >> *m_value.emplace<vn::Buffer*>(new vn::Buffer);
        break;
    case typeObject: {
        unsigned long long length = 0;
        ar >> length;
        // Read at once, or kept by a reading that ends with the load.
        const QByteArray nested = ar.viewAvailableBytes(length);
        MNestedObjectTaker* taker = MNestedObjectTaker::current();
        // The item owns what the taker gives, just like an object read here. If readNestedObject
        // throws, m_value is not yet set and the item has nothing to release.
        CObject* kept = taker ? taker->take(m_name, nested) : nullptr;
        m_value.emplace<CObject*>(kept ? kept : readNestedObject(nested));
        break;
    }
    case typeDateTime: {
        unsigned long long seconds = 0;
        ar >> seconds;
        m_value.emplace<QDateTime>(seconds == invalidDateTime
                                       ? QDateTime()
                                       : QDateTime::fromSecsSinceEpoch(static_cast<qint64>(seconds)));
        break;
    }
    case typeLongLong: {
        unsigned long long value = 0;
        ar >> value;
        m_value.emplace<long long>(static_cast<long long>(value));
        break;
    }
    case typeLong:
        ar >> m_value.emplace<long>();
        break;
    case typePoint:
        ar >> m_value.emplace<CPoint>();
        break;
    case typeBool:
        ar >> m_value.emplace<bool>();
        break;
    default:
        break;
    }
}

MSerializableData* loadSerializableDatum(CArchive& ar)
{
    if (ar.GetMode() != CArchive::load)
        return nullptr;
    vnLog(MLogDebug, "Loading datum");
    unsigned int version = 0;
    ar >> version;
    if (version != itemVersion) {
        vnLog(MLogWarning, "%s: Can't load datum because version (%i) is not 1", "loadSerializableDatum",
              static_cast<int>(version));
        return nullptr;
    }
    unsigned int type = 0;
    CString name;
    ar >> type >> name;
    const int code = static_cast<int>(type);
    vnLog(MLogDebug, "Loading {%s, %s}", static_cast<const char*>(MSerializableData::typeToString(code)),
          static_cast<const char*>(name));
    // The test counts on the codes running without a gap from 12001 to 12012. A type added at the
    // end needs the upper bound moved and a case in loadPayload.
    if (code < MSerializableData::typeInt || code > MSerializableData::typeBool) {
        unsigned long long length = 0;
        // This fits a payload that starts with its own length in 8 bytes, so a new type has to be
        // written that way to be skipped by readers that do not know it.
        ar >> length;
        ar.skipBytes(length);
        return nullptr;
    }
    // Held by a unique_ptr because loadPayload may throw. Type and name are set first: loadPayload
    // switches on the one and passes the other to the taker.
    auto item = std::make_unique<MSerializableData>();
    item->m_type = code;
    item->m_name = name;
    item->loadPayload(ar);
    return item.release();
}

// Finds a text item without reading the items before it: it builds the head such an item would
// have, looks for those bytes and loads the item from there. The output changes only on success.
bool findTextItem(const QByteArray& bytes, const CString& name, CString& text)
{
    QByteArray head;
    {
        CArchive ar(&head, CArchive::store);
        storeItemHead(ar, MSerializableData::typeString, name);
        ar.Close();
    }
    // The search covers raw bytes, not items, so it can also hit an item inside a nested object;
    // of several matches the last one counts.
    const qsizetype at = bytes.lastIndexOf(head);
    if (at < 0)
        return false;
    QByteArray rest = bytes.mid(at);
    CArchive ar(&rest, CArchive::load);
    try {
        const std::unique_ptr<MSerializableData> item(loadSerializableDatum(ar));
        // A text cut short by the end of the data is refused, even when the loader returned an
        // item.
        return item && !ar.HasRunOut() && item->getValue(name, text);
    } catch (const MArchiveException&) {
        return false;
    }
}

vn::Buffer* MSerializableData::getBuffer(const CString& name, int take)
{
    if (!matches(name, typeBuffer))
        return nullptr;
    vn::Buffer* buffer = std::get<vn::Buffer*>(m_value);
    if (!take)
        return copyBuffer(buffer);
    // The pointer was copied out above; emptying the item keeps its destructor from deleting what
    // the caller now owns.
    forget();
    return buffer;
}

CObject* MSerializableData::getCObject(const CString& name, int take)
{
    if (!matches(name, typeObject))
        return nullptr;
    // For an item whose bytes a taker kept, this is the taker's placeholder, not the stored
    // object.
    CObject* object = std::get<CObject*>(m_value);
    if (!take)
        return copyObject(object);
    forget();
    return object;
}
