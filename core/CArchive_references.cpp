/*
 * Writes and reads graphs of objects, giving each object and class an index at its first
 * appearance and only that index afterwards. Writer and reader count from 1 in step through one
 * sequence, so an entry added on one side needs its counterpart at the same point on the other.
 * WriteObject puts down class, then fields; readObject takes them back through ReadClass and
 * readNewObject or readReference, and Serialize leads into both again for nested objects. The load
 * table also records who owns what, which decides what is released after a failure. Prepared
 * fields, found through a per-thread chain, can stand in for Serialize.
 */
#include "core/CArchive.h"

#include "core/CArchivePreparedFields.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/VnDepthGuard.h"

#include <QtCore/QList>
#include <QtCore/QScopedValueRollback>

#include <cstring>

namespace {

constexpr unsigned short nullTag = 0x0000u;
constexpr unsigned short largeIndexTag = 0x7FFFu;
constexpr unsigned short newClassTag = 0xFFFFu;
constexpr unsigned int classFlag16 = 0x8000u;
constexpr unsigned int classFlag32 = 0x80000000u;
// 0x7FFF announces a 32-bit tag, so short indexes end one below it. With the class bit the largest
// becomes 0xFFFE, which also stays clear of newClassTag.
constexpr unsigned int largestShortIndex = 0x7FFEu;

// Nesting of ReadObject calls on this thread; nested archives (records inside objects) count too.
struct ReadNesting : VnDepthLimits
{
    static constexpr int maxDepth = CArchive::maxReadNesting;
    using Exception = MArchiveNestedTooDeeply;
};

// Head of a chain linked through m_previous; only the innermost instance is consulted.
thread_local CArchivePreparedFields* t_preparedFields = nullptr;

} // namespace

// The hash is held by reference and must outlive this object. Instances on a thread have to end in
// the reverse order of their creation, since the destructor puts back the previous head.
CArchivePreparedFields::CArchivePreparedFields(const QHash<const CObject*, QByteArray>& fields,
                                               const QByteArray* roomIn)
    : m_fields(fields)
    , m_roomIn(roomIn)
    , m_previous(t_preparedFields)
{
    t_preparedFields = this;
}

CArchivePreparedFields::~CArchivePreparedFields()
{
    t_preparedFields = m_previous;
}

const QByteArray* CArchivePreparedFields::of(const CObject* object)
{
    if (!t_preparedFields)
        return nullptr;
    const auto found = t_preparedFields->m_fields.constFind(object);
    // The address points into the hash, and a Room keeps it, so the hash must stay unchanged until
    // the rooms are filled.
    return found == t_preparedFields->m_fields.constEnd() ? nullptr : &found.value();
}

bool CArchivePreparedFields::leaveRoom(QByteArray* array, const QByteArray& fields)
{
    // The array is recognised by its address, so a device archive or one writing into another
    // array gets false and copies the fields.
    if (!t_preparedFields || !array || t_preparedFields->m_roomIn != array)
        return false;
    const qsizetype at = array->size();
    array->resize(at + fields.size());
    // Rooms hold an offset, not an address, because the array may move as it grows. For 3000 bytes
    // of fields in an array of 500, the room is at 500 and the array becomes 3500.
    t_preparedFields->m_rooms.append(Room{at, &fields});
    return true;
}

void CArchivePreparedFields::dropRooms(const QByteArray* array, qsizetype size)
{
    if (!t_preparedFields || !array || t_preparedFields->m_roomIn != array)
        return;
    QList<Room>& rooms = t_preparedFields->m_rooms;
    // Offsets rise in the order of the list, so removing from the end is enough: with rooms at
    // 100, 400 and 900, a cut to 400 leaves the one at 100.
    while (!rooms.isEmpty() && rooms.last().at >= size)
        rooms.removeLast();
}

void CArchivePreparedFields::fillRoom(char* base, const Room& room)
{
    std::memcpy(base + room.at, room.fields->constData(), size_t(room.fields->size()));
}

void CArchive::setNextIndexForTesting(unsigned int next)
{
    // Makes the table first; otherwise the next mapObject would make it and set the index back to
    // 1.
    mapObject(nullptr);
    m_nextIndex = next;
}

// Called before an index is given out; lastIndex itself can still be used.
void CArchive::checkMapCount() const
{
    if (m_nextIndex > lastIndex)
        throw MArchiveMapFull();
}

// A null pointer takes no index and only makes sure that the table exists, which is why other
// methods call it before using the table or m_nextIndex.
void CArchive::mapObject(const void* pointer, EntryKind kind)
{
    if (m_mode == store) {
        if (!m_storeMap) {
            m_storeMap = std::make_unique<QHash<const void*, unsigned int>>();
            // Null is known from the start as index 0, so WriteObject needs no special case for
            // it.
            m_storeMap->insert(nullptr, 0);
            m_nextIndex = 1;
        }
        if (pointer) {
            checkMapCount();
            m_storeMap->insert(pointer, m_nextIndex++);
        }
        return;
    }
    if (!m_loadTable) {
        m_loadTable = std::make_unique<QHash<unsigned int, LoadEntry>>();
        // Room for about one entry per 128 bytes, what records of figures and questions take, so that a long
        // file is read without growing the table again and again.
        if (m_array)
            m_loadTable->reserve(qMin<qsizetype>(m_array->size() / 128, qsizetype(1) << 16));
        // The default entry holds a null pointer, so a reference to index 0 reads back as null.
        m_loadTable->insert(0, LoadEntry());
        m_nextIndex = 1;
    }
    if (pointer) {
        checkMapCount();
        m_loadTable->insert(m_nextIndex++, LoadEntry{const_cast<void*>(pointer), kind});
    }
}

// Index 5 goes out as 05 00 for an object and 05 80 for a class. Index 0x7FFF no longer fits: FF
// 7F, then FF 7F 00 00, or FF 7F 00 80 for a class.
void CArchive::writeIndex(unsigned int index, unsigned int classFlag)
{
    if (index <= largestShortIndex) {
        *this << static_cast<unsigned short>(index | (classFlag ? classFlag16 : 0));
        return;
    }
    *this << static_cast<unsigned short>(largeIndexTag) << (index | (classFlag ? classFlag32 : 0));
}

void CArchive::WriteObject(const CObject* object)
{
    if (m_mode == load)
        throw MArchiveWrongMode();
    const StagingScope staging(*this);
    mapObject(nullptr);
    const auto known = m_storeMap->constFind(object);
    if (known != m_storeMap->constEnd()) {
        writeIndex(known.value(), 0);
        return;
    }
    WriteClass(object->GetRuntimeClass());
    // The index must exist before the fields are written: an object that leads back to itself then
    // meets its own index instead of being written without end.
    mapObject(object);
    if (const QByteArray* fields = CArchivePreparedFields::of(object)) {
        // The room goes after what is staged.
        flushStaged();
        if (!CArchivePreparedFields::leaveRoom(m_array, *fields))
            Write(fields->constData(), static_cast<unsigned int>(fields->size()));
        return;
    }
    const_cast<CObject*>(object)->Serialize(*this);
}

// The first object of a class gives the class index 1 and itself 2; a second one of that class
// writes 01 80 for the class and takes index 3.
void CArchive::WriteClass(const CRuntimeClass* record)
{
    if (m_mode == load)
        throw MArchiveWrongMode();
    if (!record)
        throw MArchiveNullClass();
    if (record->schema() == CRuntimeClass::notSerializableSchema)
        throw MArchiveInvalidSchema();
    mapObject(nullptr);
    const auto known = m_storeMap->constFind(record);
    if (known != m_storeMap->constEnd()) {
        writeIndex(known.value(), classFlag32);
        return;
    }
    // Checked before the tag goes out, so a full map does not leave half a class record behind.
    checkMapCount();
    *this << static_cast<unsigned short>(newClassTag);
    record->Store(*this);
    mapObject(record, EntryKind::classRecord);
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* requested, unsigned int* schemaOut,
                                   unsigned int* tagOut)
{
    if (m_mode == store)
        throw MArchiveWrongMode();
    if (requested && requested->schema() == CRuntimeClass::notSerializableSchema)
        throw MArchiveInvalidSchema();
    mapObject(nullptr);

    // The first word decides: FFFF brings a new class, 7FFF a 32-bit tag, and otherwise the top
    // bit tells class from object, so 8001 is class 1 and 0002 is object 2.
    unsigned short shortTag = 0;
    *this >> shortTag;
    unsigned int objectTag = 0;
    unsigned int classIndex = 0;
    bool isClass = false;
    if (shortTag == largeIndexTag) {
        unsigned int longTag = 0;
        *this >> longTag;
        isClass = (longTag & classFlag32) != 0;
        (isClass ? classIndex : objectTag) = longTag & ~classFlag32;
    } else if (shortTag == newClassTag) {
        unsigned int schema = 0;
        CRuntimeClass* record = CRuntimeClass::Load(*this, &schema);
        // A stored schema that differs from the class's own is accepted only for versionable
        // classes. It is remembered in m_schemaMap, because later tags of this class carry the
        // index alone.
        if ((record->schema() & ~CRuntimeClass::versionableSchema) != schema) {
            if (!(record->schema() & CRuntimeClass::versionableSchema))
                throw MArchiveUnknownSchema();
            m_schemaMap.insert(record, schema);
        }
        // Comes after Load, as WriteClass maps the class after Store, so both sides give it the
        // same index.
        mapObject(record, EntryKind::classRecord);
        if (schemaOut)
            *schemaOut = schema;
        if (tagOut)
            *tagOut = shortTag;
        return record;
    } else {
        isClass = (shortTag & classFlag16) != 0;
        (isClass ? classIndex : objectTag) = shortTag & ~classFlag16;
    }

    if (!isClass) {
        if (!tagOut)
            throw MArchiveUnexpectedTagType();
        *tagOut = objectTag;
        return nullptr;
    }
    const auto entry = m_loadTable->constFind(classIndex);
    if (classIndex == 0 || classIndex >= m_nextIndex || entry == m_loadTable->constEnd())
        throw MArchiveInvalidIndex();
    // Without this check, an index that names an object would be cast to a class record.
    if (entry->kind != EntryKind::classRecord)
        throw MArchiveBadIndex();
    auto* record = static_cast<CRuntimeClass*>(entry->pointer);
    if (schemaOut)
        *schemaOut = m_schemaMap.value(record, record->schema() & ~CRuntimeClass::versionableSchema);
    if (tagOut)
        *tagOut = shortTag == largeIndexTag ? (classIndex | classFlag32) : shortTag;
    return record;
}

// The object returned may still be in the middle of its own Serialize, when its fields refer back
// to it; its contents are then incomplete.
CObject* CArchive::readReference(unsigned int tag, const CRuntimeClass* requested)
{
    const auto entry = m_loadTable->constFind(tag);
    if (tag >= m_nextIndex || entry == m_loadTable->constEnd())
        throw MArchiveInvalidIndex();
    // The pointer of a released entry may already be freed, so it must not be handed out.
    if (entry->kind == EntryKind::classRecord || entry->kind == EntryKind::released)
        throw MArchiveBadIndex();
    auto* object = static_cast<CObject*>(entry->pointer);
    if (object && requested && !requested->isInstance(object))
        throw MArchiveWrongClass();
    // Tells readObject and ReadOwnedObject which entry to mark as owned.
    m_lastReadIndex = tag;
    return object;
}

CObject* CArchive::readNewObject(CRuntimeClass* record, unsigned int schema, const CRuntimeClass* requested)
{
    checkMapCount();
    CObject* object = record->Create();
    if (!object)
        throw MArchiveCreateObjectFailed();
    if (requested && !requested->isInstance(object)) {
        delete object;
        throw MArchiveWrongClass();
    }
    // readObject made the table; the entry goes in whole, not field by field.
    const unsigned int index = m_nextIndex++;
    // Entered before Serialize, marked as not owned and still being read, so that the fields can
    // refer back to it and nested objects get the indexes after it. Later steps look it up again
    // by index, since nested reads can grow the table and move its entries.
    m_loadTable->insert(index, LoadEntry{object, EntryKind::object, record, false, true});
    // Nested objects set their own schema, so the enclosing object's value has to be put back on
    // success and on failure.
    const unsigned int outerSchema = m_objectSchema;
    m_objectSchema = schema;
    try {
        object->Serialize(*this);
    } catch (...) {
        m_objectSchema = outerSchema;
        // Nobody outside can hold the object yet; what it owns goes with it.
        (*m_loadTable)[index].kind = EntryKind::released;
        delete object;
        throw;
    }
    (*m_loadTable)[index].reading = false;
    m_objectSchema = outerSchema;
    // Nested reads have moved this on, so it is set back to the object being returned.
    m_lastReadIndex = index;
    return object;
}

CObject* CArchive::ReadObject(const CRuntimeClass* requested)
{
    return readObject(requested, false);
}

CObject* CArchive::readObject(const CRuntimeClass* requested, bool owning)
{
    if (m_mode == store)
        throw MArchiveWrongMode();
    const VnDepthGuard<ReadNesting> nesting;
    // The depth within this archive decides who owns what the outermost call returns.
    const QScopedValueRollback<int> archiveDepth(m_readDepth, m_readDepth + 1);
    mapObject(nullptr);
    // Entries from here on were made by this call, and only those are considered after a failure;
    // objects from earlier calls stay.
    const unsigned int firstIndex = m_nextIndex;
    try {
        unsigned int schema = 0;
        unsigned int tag = 0;
        CRuntimeClass* record = ReadClass(requested, &schema, &tag);
        CObject* object = record ? readNewObject(record, schema, requested) : readReference(tag, requested);
        // What the outermost call returns belongs to the caller; an owning caller may not take an object
        // that already has an owner, or two owners would delete it.
        if (m_readDepth == 1) {
            LoadEntry& entry = (*m_loadTable)[m_lastReadIndex];
            // The test of object lets null through again and again, although its entry 0 is marked
            // as owned after the first time.
            if (owning && object && !record && entry.owned)
                throw MArchiveBadIndex();
            entry.owned = true;
        }
        return object;
    } catch (...) {
        // Inner calls leave this to the outermost one, when the objects being read have already
        // been deleted together with what they own.
        if (m_readDepth == 1)
            releaseAfterFailure(firstIndex);
        throw;
    }
}

CObject* CArchive::ReadOwnedObject(const CRuntimeClass* requested)
{
    // At the outermost level the caller is the owner, which ReadObject already records.
    if (m_readDepth == 0)
        return readObject(requested, true);
    // This runs at depth 2 or more, where readObject records no owner, so the claim is made below.
    // If two owning fields both carry index 2, the first claims the object and the second throws.
    CObject* object = ReadObject(requested);
    if (!object)
        return nullptr;
    LoadEntry& entry = (*m_loadTable)[m_lastReadIndex];
    if (entry.owned || entry.reading)
        throw MArchiveBadIndex();
    entry.owned = true;
    return object;
}

void CArchive::releaseAfterFailure(unsigned int firstIndex)
{
    // Only the classes know which object owns which. When every class involved has said what it deletes,
    // the objects that no field owns are released here and the owned ones go with their owners; otherwise
    // only the objects whose reading failed were released (with what they own) and the rest stays.
    QList<CObject*> unowned;
    bool ownershipKnown = true;
    for (unsigned int index = firstIndex; index < m_nextIndex; ++index) {
        auto entry = m_loadTable->find(index);
        if (entry == m_loadTable->end() || entry->kind != EntryKind::object)
            continue;
        // Reads the class from the entry, since the object may be gone already. A single class of
        // unknown ownership is enough to hold back the deletion of all the objects collected here.
        ownershipKnown = ownershipKnown && entry->record->ownership() != CRuntimeClass::Ownership::unknown;
        if (!entry->owned)
            unowned.append(static_cast<CObject*>(entry->pointer));
        // Whatever survives is unreachable now, or freed by an owner that was released: never hand it out.
        entry->kind = EntryKind::released;
    }
    if (ownershipKnown)
        qDeleteAll(unowned);
}

// The order is that of the hash, not of reading. Nothing is marked, so a second call returns the
// same objects again.
QList<CObject*> CArchive::unownedObjects() const
{
    QList<CObject*> unowned;
    if (!m_loadTable)
        return unowned;
    for (const LoadEntry& entry : *m_loadTable) {
        if (entry.kind == EntryKind::object && !entry.owned)
            unowned.append(static_cast<CObject*>(entry.pointer));
    }
    return unowned;
}

unsigned int CArchive::GetObjectSchema()
{
    const unsigned int schema = m_objectSchema;
    // The value can be fetched once per object; a second call during the same Serialize gives
    // 0xFFFFFFFF.
    m_objectSchema = 0xFFFFFFFFu;
    return schema;
}
