/*
 * Moves numbers, byte blocks and length prefixes between a caller and either a QByteArray or a Qt
 * device, in little-endian order on both. The typed operators pass through writeLittleEndian and
 * readLittleEndian, which end in stage, Write or Read. On an array, writes append at the end while
 * m_position serves reading alone. While a StagingScope is open, small writes wait in a buffer, so
 * code that looks at the array's bytes or grows it directly has to call flushStaged first. A read
 * that comes up short sets m_ranOut, which stays set until SeekTo clears it.
 */
#include "core/CArchive.h"

#include "core/CArchivePreparedFields.h"

#include <QtCore/QBuffer>
#include <QtCore/QDataStream>
#include <QtCore/QIODevice>
#include <QtCore/QtEndian>

#include <cstring>

namespace {

// Device reads and bounded reads go in pieces of this size, so memory follows the data that arrives.
constexpr unsigned int readChunk = 1u << 16;

// Big enough to make appends rare, small enough for an archive per nested record.
constexpr unsigned int stagingSize = 8192;

} // namespace

CArchive::CArchive(QIODevice* device, Mode mode)
    : m_mode(mode)
    , m_device(device)
    , m_stream(std::make_unique<QDataStream>(device))
{
    // readRawData and writeRawData ignore both settings; the byte order of numbers comes from the
    // conversions in writeLittleEndian and readLittleEndian.
    m_stream->setByteOrder(QDataStream::LittleEndian);
    m_stream->setVersion(QDataStream::Qt_5_0);
}

CArchive::CArchive(QByteArray* bytes, Mode mode)
    : m_mode(mode)
    , m_array(bytes)
{
}

CArchive::~CArchive()
{
    // Flushing appends to the borrowed array, so the array has to outlive the archive.
    if (m_array)
        flushStaged();
}

CArchive::StagingScope::StagingScope(CArchive& archive)
    : m_archive(archive)
{
    if (!archive.m_array)
        return;
    // Allocated by the first scope and then kept, so an archive that writes no objects never pays
    // for the buffer.
    if (!archive.m_staging)
        archive.m_staging = std::make_unique<char[]>(stagingSize);
    ++archive.m_stagingDepth;
}

// Only the outermost scope flushes: when the count goes from 2 to 1, the bytes stay staged for the
// enclosing object. This runs during unwinding too, so what was written before an exception still
// reaches the array.
CArchive::StagingScope::~StagingScope()
{
    if (m_archive.m_array && --m_archive.m_stagingDepth == 0)
        m_archive.flushStaged();
}

// Needs an open StagingScope and a count of at most stagingSize. With 8190 bytes staged, 4 more
// would make 8194, past 8192, so the buffer is flushed and the 4 bytes start it afresh.
void CArchive::stage(const char* data, unsigned int count)
{
    if (m_staged + count > stagingSize)
        flushStaged();
    std::memcpy(m_staging.get() + m_staged, data, count);
    m_staged += count;
}

void CArchive::flushStaged()
{
    if (m_staged == 0)
        return;
    m_array->append(m_staging.get(), m_staged);
    m_staged = 0;
}

long long CArchive::beginNested()
{
    if (!m_array)
        return -1;
    // The nested archive appends to the same array through a buffer of its own, so the bytes
    // staged here must go in ahead of it, and start must be measured after them.
    flushStaged();
    const long long start = m_array->size();
    // Holds the place of the length, which is known only when the nested write has ended.
    m_array->append(8, '\0');
    return start;
}

// With start at 100 and the array grown to 150 bytes, the length is 150 - 100 - 8 = 42 and
// overwrites bytes 100 to 107.
void CArchive::endNested(long long start, const QByteArray& own)
{
    // A device may be unable to go back and patch a length, so there the nested bytes were
    // gathered in own and follow their length now.
    if (start < 0) {
        *this << static_cast<unsigned long long>(own.size());
        Write(own.constData(), static_cast<unsigned int>(own.size()));
        return;
    }
    const auto length = static_cast<quint64>(m_array->size() - start - 8);
    qToLittleEndian<quint64>(length, m_array->data() + start);
}

// On a device nothing has gone out yet, since the nested bytes were only in a local array. On an
// array the cut at start removes the 8 length bytes as well.
void CArchive::abandonNested(long long start)
{
    if (start < 0)
        return;
    CArchivePreparedFields::dropRooms(m_array, start);
    m_array->truncate(start);
}

void CArchive::Close()
{
    if (m_array)
        flushStaged();
    // With the device gone, later writes do nothing and later reads give zeros.
    if (m_stream)
        m_stream->setDevice(nullptr);
    m_device = nullptr;
    m_mode = closed;
}

void CArchive::Write(const void* data, unsigned int count)
{
    if (m_array) {
        const char* bytes = static_cast<const char*>(data);
        // A count of 0xFFFFFFFF with the text abc writes 3 bytes, without the terminating zero.
        // This applies to arrays only; the device branch takes the count as it is.
        if (static_cast<int>(count) < 0) {
            if (!data)
                return;
            count = static_cast<unsigned int>(std::strlen(bytes));
        }
        if (m_stagingDepth > 0 && count <= stagingSize) {
            stage(bytes, count);
            return;
        }
        // A block too big for the buffer goes straight to the array, so the smaller writes before
        // it must land first to keep the order.
        flushStaged();
        m_array->append(bytes, count);
        return;
    }
    if (!m_device)
        return;
    const char* bytes = static_cast<const char*>(data);
    while (count > 0) {
        // writeRawData takes an int length: 3 GiB go out as three pieces of 1 GiB.
        const unsigned int piece = qMin(count, 1u << 30);
        m_stream->writeRawData(bytes, static_cast<int>(piece));
        bytes += piece;
        count -= piece;
    }
}

// A device may deliver less than was asked for, so reading goes on until count is reached or a
// call brings nothing. Filling up with zeros and setting m_ranOut are left to the callers.
unsigned int CArchive::readDevice(char* data, unsigned int count)
{
    unsigned int arrived = 0;
    while (m_device && arrived < count) {
        const int piece = static_cast<int>(qMin(count - arrived, 1u << 30));
        const int got = m_stream->readRawData(data + arrived, piece);
        if (got <= 0)
            break;
        arrived += static_cast<unsigned int>(got);
    }
    return arrived;
}

unsigned int CArchive::Read(void* data, unsigned int count)
{
    char* bytes = static_cast<char*>(data);
    unsigned int arrived = 0;
    if (m_array) {
        flushStaged();
        const long long available = BytesAvailable();
        arrived = static_cast<unsigned int>(qMin<long long>(count, available));
        // After SeekTo the position may lie outside the array, so the address is formed only when
        // there is something to copy.
        const char* from = arrived > 0 ? m_array->constData() + m_position : nullptr;
        // Most reads are one number: a copy of a known size is a move, not a call into the library.
        switch (arrived) {
        case 0:
            break;
        case 1:
            bytes[0] = from[0];
            break;
        case 2:
            std::memcpy(bytes, from, 2);
            break;
        case 4:
            std::memcpy(bytes, from, 4);
            break;
        case 8:
            std::memcpy(bytes, from, 8);
            break;
        default:
            std::memcpy(bytes, from, arrived);
            break;
        }
        m_position += arrived;
    } else {
        arrived = readDevice(bytes, count);
    }
    if (arrived < count) {
        std::memset(bytes + arrived, 0, count - arrived);
        m_ranOut = true;
    }
    return arrived;
}

// A negative count turns into one with its top bit set, so Write measures the string itself;
// vnRead returns 0 for it and leaves data untouched.
void CArchive::vnWrite(const void* data, int count)
{
    if (m_array)
        Write(data, static_cast<unsigned int>(count));
}

unsigned int CArchive::vnRead(void* data, int count)
{
    return m_array && count > 0 ? Read(data, static_cast<unsigned int>(count)) : 0;
}

unsigned int CArchive::Peek(void* data, unsigned int count)
{
    if (m_array) {
        // Read does the work, then both the position and the flag go back, so looking past the end
        // does not count as having run out.
        const long long position = m_position;
        const bool ranOut = m_ranOut;
        const unsigned int arrived = Read(data, count);
        m_position = position;
        m_ranOut = ranOut;
        return arrived;
    }
    // Cleared first, so that a short or failed device read leaves zeros behind the bytes that
    // came.
    std::memset(data, 0, count);
    if (!m_device)
        return 0;
    const qint64 position = m_device->pos();
    const qint64 got = m_device->read(static_cast<char*>(data), count);
    m_device->seek(position);
    return got > 0 ? static_cast<unsigned int>(got) : 0;
}

long long CArchive::Tell() const
{
    // This is the reading offset; appending does not move it.
    if (m_array)
        return m_position;
    return m_device ? m_device->pos() : 0;
}

// The position is not checked against the size of an array: from an offset outside it
// BytesAvailable gives 0, and reads then yield zeros.
void CArchive::SeekTo(long long position)
{
    m_ranOut = false;
    if (m_array)
        m_position = position;
    else if (m_device)
        m_device->seek(position);
}

long long CArchive::BytesAvailable() const
{
    if (m_array) {
        // Staged bytes count as well, so a flush does not change the answer: 100 bytes in the
        // array, 20 staged and position 110 leave 10.
        const qsizetype size = m_array->size() + m_staged;
        if (m_position < 0 || m_position >= size)
            return 0;
        return size - m_position;
    }
    return m_device ? qMax<qint64>(0, m_device->size() - m_device->pos()) : 0;
}

bool CArchive::IsMemoryBacked() const
{
    return m_array || qobject_cast<QBuffer*>(m_device);
}

QByteArray CArchive::viewAvailableBytes(unsigned long long count)
{
    if (!m_array)
        return readAvailableBytes(count);
    // Flushing may move the array's storage, so it has to come before the address is taken.
    flushStaged();
    const unsigned long long available = static_cast<unsigned long long>(BytesAvailable());
    const auto take = static_cast<qsizetype>(qMin(count, available));
    const QByteArray bytes = QByteArray::fromRawData(m_array->constData() + m_position, take);
    m_position += take;
    if (count > available)
        m_ranOut = true;
    return bytes;
}

QByteArray CArchive::readAvailableBytes(unsigned long long count)
{
    if (m_array) {
        const QByteArray view = viewAvailableBytes(count);
        // Building from pointer and size makes a deep copy; returning the view would tie the
        // result to the array.
        return QByteArray(view.constData(), view.size());
    }
    QByteArray bytes;
    // If a count claims 2^40 bytes and 100 remain, one piece of 65536 is allocated, cut back to
    // 100, and the loop ends.
    while (count > 0) {
        const unsigned int piece = static_cast<unsigned int>(qMin<unsigned long long>(count, readChunk));
        const qsizetype before = bytes.size();
        bytes.resize(before + piece);
        const unsigned int got = readDevice(bytes.data() + before, piece);
        bytes.resize(before + got);
        count -= got;
        if (got < piece) {
            m_ranOut = true;
            break;
        }
    }
    return bytes;
}

unsigned long long CArchive::skipBytes(unsigned long long count)
{
    if (m_array) {
        const unsigned long long available = static_cast<unsigned long long>(BytesAvailable());
        const unsigned long long take = qMin(count, available);
        m_position += static_cast<long long>(take);
        if (count > available)
            m_ranOut = true;
        return take;
    }
    // The device is read into a scratch buffer rather than moved by a seek, so the number returned
    // is what really arrived.
    unsigned long long passed = 0;
    char scratch[4096];
    while (passed < count) {
        const unsigned int piece =
            static_cast<unsigned int>(qMin<unsigned long long>(count - passed, sizeof scratch));
        const unsigned int got = readDevice(scratch, piece);
        passed += got;
        if (got < piece) {
            m_ranOut = true;
            break;
        }
    }
    return passed;
}

template <typename T>
void CArchive::writeLittleEndian(T value)
{
    unsigned char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    // An open scope implies an array and its buffer, so the checks in Write can be passed over.
    if (m_stagingDepth > 0) {
        stage(reinterpret_cast<const char*>(bytes), sizeof(T));
        return;
    }
    Write(bytes, sizeof(T));
}

// With only 05 01 left, a quint32 comes out as 0x0105 = 261 from an array and as 0 from a device;
// both set m_ranOut.
template <typename T>
T CArchive::readLittleEndian()
{
    unsigned char bytes[sizeof(T)];
    const unsigned int arrived = Read(bytes, sizeof(T));
    // A memory archive keeps the bytes that remain, with zeros above them; a device gives nothing but whole
    // values.
    if (!m_array && arrived < sizeof(T))
        return T(0);
    return qFromLittleEndian<T>(bytes);
}

CArchive& CArchive::operator<<(bool value)
{
    writeLittleEndian<quint8>(value ? 1 : 0);
    return *this;
}

CArchive& CArchive::operator<<(unsigned char value)
{
    writeLittleEndian<quint8>(value);
    return *this;
}

CArchive& CArchive::operator<<(unsigned short value)
{
    writeLittleEndian<quint16>(value);
    return *this;
}

CArchive& CArchive::operator<<(unsigned int value)
{
    writeLittleEndian<quint32>(value);
    return *this;
}

CArchive& CArchive::operator<<(unsigned long long value)
{
    writeLittleEndian<quint64>(value);
    return *this;
}

CArchive& CArchive::operator<<(long value)
{
    // Only the low 32 bits are kept, so the format is the same where long has 8 bytes.
    writeLittleEndian<quint32>(static_cast<quint32>(value));
    return *this;
}

CArchive& CArchive::operator<<(wchar_t value)
{
    writeLittleEndian<quint16>(static_cast<quint16>(value));
    return *this;
}

CArchive& CArchive::operator<<(float value)
{
    writeLittleEndian<float>(value);
    return *this;
}

CArchive& CArchive::operator<<(double value)
{
    writeLittleEndian<double>(value);
    return *this;
}

CArchive& CArchive::operator>>(bool& value)
{
    // Any byte other than 0 reads as true, though only 0 and 1 are written.
    value = readLittleEndian<quint8>() != 0;
    return *this;
}

CArchive& CArchive::operator>>(unsigned char& value)
{
    value = readLittleEndian<quint8>();
    return *this;
}

CArchive& CArchive::operator>>(unsigned short& value)
{
    value = readLittleEndian<quint16>();
    return *this;
}

CArchive& CArchive::operator>>(unsigned int& value)
{
    value = readLittleEndian<quint32>();
    return *this;
}

CArchive& CArchive::operator>>(unsigned long long& value)
{
    value = readLittleEndian<quint64>();
    return *this;
}

CArchive& CArchive::operator>>(long& value)
{
    // The step through qint32 restores the sign: FE FF FF FF gives -2, also where long has 8
    // bytes.
    value = static_cast<qint32>(readLittleEndian<quint32>());
    return *this;
}

CArchive& CArchive::operator>>(wchar_t& value)
{
    value = static_cast<wchar_t>(readLittleEndian<quint16>());
    return *this;
}

CArchive& CArchive::operator>>(float& value)
{
    value = readLittleEndian<float>();
    return *this;
}

CArchive& CArchive::operator>>(double& value)
{
    value = readLittleEndian<double>();
    return *this;
}

void CArchive::writeInts(std::initializer_list<int> values)
{
    for (int value : values)
        *this << static_cast<unsigned int>(value);
}

void CArchive::readInts(std::initializer_list<int*> targets)
{
    for (int* target : targets) {
        unsigned int value = 0;
        *this >> value;
        *target = static_cast<int>(value);
    }
}

// 0xFFFF marks the long form, so it cannot be a short count itself: 65534 goes out as FE FF, 65535
// as FF FF FF FF 00 00.
void CArchive::WriteCount(unsigned int count)
{
    if (count < 0xFFFFu) {
        *this << static_cast<unsigned short>(count);
        return;
    }
    *this << static_cast<unsigned short>(0xFFFFu) << count;
}

unsigned int CArchive::ReadCount()
{
    unsigned short shortCount = 0;
    *this >> shortCount;
    if (shortCount != 0xFFFFu)
        return shortCount;
    unsigned int count = 0;
    *this >> count;
    return count;
}

// A length of 254 goes out as FE, 255 as FF FF 00, and 65534 as FF FF FF FE FF 00 00. The last
// takes the long form because ReadStringLength treats FFFE in the middle field as a marker, not a
// length.
void CArchive::WriteStringLength(unsigned int length)
{
    if (length < 0xFFu) {
        *this << static_cast<unsigned char>(length);
        return;
    }
    *this << static_cast<unsigned char>(0xFFu);
    if (length < 0xFFFEu) {
        *this << static_cast<unsigned short>(length);
        return;
    }
    *this << static_cast<unsigned short>(0xFFFFu) << length;
}

int CArchive::ReadStringLength()
{
    unsigned char byteLength = 0;
    *this >> byteLength;
    if (byteLength != 0xFFu)
        return byteLength;
    unsigned short wordLength = 0;
    *this >> wordLength;
    if (wordLength == 0xFFFEu)
        return 0;
    if (wordLength != 0xFFFFu)
        return wordLength;
    unsigned int length = 0;
    *this >> length;
    // A stored length with its top bit set turns negative in the cast and becomes 0, so the result
    // is never negative.
    return qMax(0, static_cast<int>(length));
}
