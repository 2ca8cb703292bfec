#pragma once

#include "core/CObject.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>

#include <initializer_list>
#include <memory>

class CString;
class CPoint;
class CSize;
class CRect;
class QDataStream;
class QIODevice;
class QTransform;
namespace vn {
class Buffer;
}

// The little-endian binary archive on a Qt I/O device or on a QByteArray; both give the same bytes. Class
// tags and object references share one index space, so an object reached twice is stored once and comes back
// shared. The archive owns neither the device nor the array, nor any object: the caller of ReadObject owns
// what it returns. Structural faults are thrown as MArchiveException subclasses; running out of data is not
// a fault at this level (reads give zeros, strings and arrays keep what arrived).
class CArchive : public CObject
{
public:
    enum Mode
    {
        store = 0,
        load = 1,
        closed = 2
    };

    // The highest index an archive gives to a class or object.
    static constexpr unsigned int lastIndex = 0x3FFFFFFDu;
    // How deeply objects may nest inside one another while being read, across nested archives on a thread.
    static constexpr int maxReadNesting = 512;

    CArchive(QIODevice* device, Mode mode);
    // Storing appends to what the array holds; loading starts at offset 0.
    CArchive(QByteArray* bytes, Mode mode);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;
    ~CArchive() override;
    // Detaches the device and ends the archive's use; nothing is flushed or closed.
    void Close();

    Mode GetMode() const { return m_mode; }
    bool IsStoring() const { return m_mode == store; }
    bool IsLoading() const { return m_mode != store; }
    // The device of a device archive; null for an in-memory one.
    QIODevice* GetFile() const { return m_device; }

    // Primitives: little-endian, whatever the mode. An int goes through unsigned int, smaller signed values
    // through the unsigned type of their width. long takes 4 bytes (sign-extended on reading), wchar_t 2.
    CArchive& operator<<(bool value);
    CArchive& operator<<(unsigned char value);
    CArchive& operator<<(unsigned short value);
    CArchive& operator<<(unsigned int value);
    CArchive& operator<<(unsigned long long value);
    CArchive& operator<<(long value);
    CArchive& operator<<(wchar_t value);
    CArchive& operator<<(float value);
    CArchive& operator<<(double value);
    CArchive& operator>>(bool& value);
    CArchive& operator>>(unsigned char& value);
    CArchive& operator>>(unsigned short& value);
    CArchive& operator>>(unsigned int& value);
    CArchive& operator>>(unsigned long long& value);
    CArchive& operator>>(long& value);
    CArchive& operator>>(wchar_t& value);
    CArchive& operator>>(float& value);
    CArchive& operator>>(double& value);
    // A string literal would otherwise go out as one bool byte; strings go through CString.
    CArchive& operator<<(const char*) = delete;

    // On a memory archive a count with its top bit set writes the zero-terminated string at data instead.
    void Write(const void* data, unsigned int count);
    // Up to count bytes into data, which must hold count bytes; the rest is zero-filled. Returns the bytes
    // that arrived.
    unsigned int Read(void* data, unsigned int count);
    // Write and Read for memory archives only (nothing happens on a device).
    void vnWrite(const void* data, int count);
    unsigned int vnRead(void* data, int count);
    // Ints as 4 bytes each, in the order given, through their unsigned bits.
    void writeInts(std::initializer_list<int> values);
    void readInts(std::initializer_list<int*> targets);
    // An archive of its own (its own index space) behind its length in 8 bytes: what write(CArchive&) stores
    // in the archive it is given. On a memory archive the nested one writes straight into the same array,
    // without a copy; if write throws, the array is left as it was before the call.
    template <typename Write>
    void writeNested(Write&& write)
    {
        QByteArray own;
        const long long start = beginNested();
        try {
            CArchive nested(start < 0 ? &own : m_array, store);
            write(nested);
            nested.Close();
        } catch (...) {
            abandonNested(start);
            throw;
        }
        endNested(start, own);
    }
    // Counts up to 0xFFFE take 2 bytes; larger ones FF FF and 4 bytes.
    void WriteCount(unsigned int count);
    unsigned int ReadCount();

    // The prefix of a string of length bytes: 1, 3 or 7 bytes.
    void WriteStringLength(unsigned int length);
    // The length of the prefix read; negative lengths and the FF FE FF form give 0.
    int ReadStringLength();
    // Up to count bytes; the allocation grows with what arrives, never with what a damaged count claims.
    QByteArray readAvailableBytes(unsigned long long count);
    // The same without a copy when the archive reads an array: the bytes stay where they are, so the result
    // is good only while that array lives unchanged (a nested record read at once, or kept by a reading
    // that ends before the data does).
    QByteArray viewAvailableBytes(unsigned long long count);
    // Passes over up to count bytes and returns how many it passed.
    unsigned long long skipBytes(unsigned long long count);
    // True once a read wanted more bytes than remained: a reader of counts stops there instead of looping
    // over data that is not there.
    bool HasRunOut() const { return m_ranOut; }

    // Writes a reference to the object (null allowed): an index for one already written, otherwise its class
    // tag, a new index and its fields.
    void WriteObject(const CObject* object);
    // Reads a reference; the caller owns a new object. With a requested class, anything else (a new object or
    // a reference to an earlier one) raises MArchiveWrongClass. When reading fails, the object whose fields
    // were being read is released with what it owns, and everything else this call made when all of it is
    // of classes that state their ownership (CRuntimeClass::Ownership).
    CObject* ReadObject(const CRuntimeClass* requested);
    // For a field that owns (and will delete) what it points to: ReadObject, but each object can be owned
    // once. A reference to an object that another field or the caller already owns, or to one whose fields
    // are still being read (it would own itself), raises MArchiveBadIndex, so damaged data cannot make two
    // owners delete one object.
    CObject* ReadOwnedObject(const CRuntimeClass* requested);
    // The objects that the reads so far made and that nobody owns: neither a caller of the outermost
    // ReadObject nor an owning field. Lists that only refer to their items leave them here, so whoever
    // releases what was read releases these too, each once.
    QList<CObject*> unownedObjects() const;
    void WriteClass(const CRuntimeClass* record);
    // A class tag, or null with tagOut set for an object tag (MArchiveUnexpectedTagType without tagOut).
    CRuntimeClass* ReadClass(const CRuntimeClass* requested, unsigned int* schemaOut, unsigned int* tagOut);
    // The schema stored with the class of the object being read; reset to 0xFFFFFFFF by the call.
    unsigned int GetObjectSchema();

    unsigned int Peek(void* data, unsigned int count);
    long long Tell() const;
    void SeekTo(long long position);
    long long BytesAvailable() const;
    bool IsMemoryBacked() const;

    // Lets tests reach large indexes without writing a billion objects.
    void setNextIndexForTesting(unsigned int next);

private:
    enum class EntryKind
    {
        null,
        classRecord,
        object,
        released
    };
    struct LoadEntry
    {
        void* pointer = nullptr;
        EntryKind kind = EntryKind::null;
        // The class an object was made from, known without touching the object (an owner may have freed it).
        const CRuntimeClass* record = nullptr;
        bool owned = false;
        bool reading = false;
    };

    template <typename T>
    void writeLittleEndian(T value);
    template <typename T>
    T readLittleEndian();
    unsigned int readDevice(char* data, unsigned int count);
    void writeIndex(unsigned int index, unsigned int classFlag);
    void mapObject(const void* pointer, EntryKind kind = EntryKind::object);
    void checkMapCount() const;
    CObject* readNewObject(CRuntimeClass* record, unsigned int schema, const CRuntimeClass* requested);
    CObject* readReference(unsigned int tag, const CRuntimeClass* requested);
    // owning: the caller will own what it gets, so an object that already has an owner is refused.
    CObject* readObject(const CRuntimeClass* requested, bool owning);
    void releaseAfterFailure(unsigned int firstIndex);
    // The offset of the length placed for a nested archive in the array; -1 when not on an array.
    long long beginNested();
    void endNested(long long start, const QByteArray& own);
    void abandonNested(long long start);
    // While an object is written to an array, its fields gather in a small buffer and reach the array in
    // larger pieces: an append to a QByteArray costs more than most fields. Outside WriteObject every write
    // goes straight to the array, so callers always find there what they wrote.
    class StagingScope
    {
    public:
        explicit StagingScope(CArchive& archive);
        ~StagingScope();
        StagingScope(const StagingScope&) = delete;
        StagingScope& operator=(const StagingScope&) = delete;

    private:
        CArchive& m_archive;
    };
    void stage(const char* data, unsigned int count);
    void flushStaged();

    Mode m_mode;
    unsigned int m_nextIndex = 0;
    unsigned int m_objectSchema = 0xFFFFFFFFu;
    std::unique_ptr<QHash<const void*, unsigned int>> m_storeMap;
    std::unique_ptr<QHash<unsigned int, LoadEntry>> m_loadTable;
    QHash<const CRuntimeClass*, unsigned int> m_schemaMap;
    QIODevice* m_device = nullptr;
    std::unique_ptr<QDataStream> m_stream;
    QByteArray* m_array = nullptr;
    long long m_position = 0;
    bool m_ranOut = false;
    int m_readDepth = 0;
    unsigned int m_lastReadIndex = 0;
    std::unique_ptr<char[]> m_staging;
    unsigned int m_staged = 0;
    int m_stagingDepth = 0;
};

// Free encodings of other types.
CArchive& operator<<(CArchive& ar, const CObject* object);
CArchive& operator>>(CArchive& ar, CObject*& object);
// A length prefix and the UTF-8 bytes; text read that is not UTF-8 is taken as Windows-1252.
CArchive& operator<<(CArchive& ar, const CString& text);
CArchive& operator>>(CArchive& ar, CString& text);
// 4 bytes length, then the bytes; a length of 2^31 or more reads as empty.
CArchive& operator<<(CArchive& ar, const QByteArray& bytes);
CArchive& operator>>(CArchive& ar, QByteArray& bytes);
// 8 bytes length, then the bytes; a null buffer writes nothing at all.
CArchive& operator<<(CArchive& ar, const vn::Buffer* buffer);
CArchive& operator<<(CArchive& ar, const vn::Buffer& buffer);
// A null pointer first receives a new buffer, which the caller owns.
CArchive& operator>>(CArchive& ar, vn::Buffer*& buffer);
CArchive& operator>>(CArchive& ar, vn::Buffer& buffer);
// A version byte (1), then m11 m12 m13 m21 m22 m23 m31 m32 m33 as doubles.
CArchive& operator<<(CArchive& ar, const QTransform& transform);
CArchive& operator>>(CArchive& ar, QTransform& transform);
// 4-byte coordinates: x y; cx cy; left top right bottom.
CArchive& operator<<(CArchive& ar, const CPoint& point);
CArchive& operator>>(CArchive& ar, CPoint& point);
CArchive& operator<<(CArchive& ar, const CSize& size);
CArchive& operator>>(CArchive& ar, CSize& size);
CArchive& operator<<(CArchive& ar, const CRect& rect);
CArchive& operator>>(CArchive& ar, CRect& rect);
