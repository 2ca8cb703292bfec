/*
 * Stores and restores object pointers, texts, byte arrays, buffers and transforms through the
 * archive's stream operators. Data of varying size goes out as a length followed by the bytes, and
 * its reader takes the two in that order. A stored length is only a claim: the result is sized by
 * the bytes that arrive, so an archive that is cut off gives a shorter value.
 */
#include "core/CArchive.h"

#include "core/CString.h"
#include "core/MArchiveException.h"
#include "core/VnBuffer.h"
#include "core/VnLog.h"

#include <QtGui/QTransform>

namespace {

constexpr unsigned char transformVersion = 1;
// The largest value a signed int can hold, which the cast for the warning's %i relies on.
constexpr unsigned long long longestBuffer = 0x7FFFFFFFu;

} // namespace

CArchive& operator<<(CArchive& ar, const CObject* object)
{
    ar.WriteObject(object);
    return ar;
}

CArchive& operator>>(CArchive& ar, CObject*& object)
{
    // The old pointer is overwritten, not deleted, so a caller that owns an object there needs
    // another pointer to it.
    object = ar.ReadObject(nullptr);
    return ar;
}

CArchive& operator<<(CArchive& ar, const CString& text)
{
    ar.WriteStringLength(static_cast<unsigned int>(text.GetLength()));
    ar.Write(static_cast<const char*>(text), static_cast<unsigned int>(text.GetLength()));
    return ar;
}

CArchive& operator>>(CArchive& ar, CString& text)
{
    const auto length = static_cast<unsigned int>(ar.ReadStringLength());
    // Most texts are short: they go from the archive into the string without a byte array between.
    constexpr unsigned int shortText = 256;
    if (length <= shortText) {
        char bytes[shortText];
        const unsigned int arrived = ar.Read(bytes, length);
        // Sized by what arrived: if 100 bytes are announced and 40 are left, the text takes 40 and
        // the unset rest of the array is not used.
        text = CString(bytes, static_cast<int>(arrived));
    } else {
        const QByteArray bytes = ar.readAvailableBytes(length);
        text = CString(bytes.constData(), static_cast<int>(bytes.size()));
    }
    text.win1252ToUTF8IfNecessary();
    return ar;
}

CArchive& operator<<(CArchive& ar, const QByteArray& bytes)
{
    ar << static_cast<unsigned int>(bytes.size());
    ar.Write(bytes.constData(), static_cast<unsigned int>(bytes.size()));
    return ar;
}

CArchive& operator>>(CArchive& ar, QByteArray& bytes)
{
    unsigned int length = 0;
    ar >> length;
    // A QByteArray cannot hold 2^31 bytes; such a length can only come from damage.
    bytes = length & 0x80000000u ? QByteArray() : ar.readAvailableBytes(length);
    return ar;
}

CArchive& operator<<(CArchive& ar, const vn::Buffer* buffer)
{
    if (buffer)
        ar << *buffer;
    return ar;
}

CArchive& operator<<(CArchive& ar, const vn::Buffer& buffer)
{
    // Goes out as unsigned long long where a QByteArray sends unsigned int, so neither reader can
    // take the other's data.
    ar << static_cast<unsigned long long>(buffer.size());
    ar.Write(buffer.constData(), static_cast<unsigned int>(buffer.size()));
    return ar;
}

CArchive& operator>>(CArchive& ar, vn::Buffer*& buffer)
{
    // A buffer the caller already has is refilled in place; a new one is the caller's to delete.
    if (!buffer)
        buffer = new vn::Buffer;
    return ar >> *buffer;
}

CArchive& operator>>(CArchive& ar, vn::Buffer& buffer)
{
    unsigned long long length = 0;
    ar >> length;
    if (length > longestBuffer) {
        vnLog(MLogWarning, "Loading buffer - implausible length (%llu bytes, max %i); treating as empty",
              length, static_cast<int>(longestBuffer));
        buffer.clear();
        return ar;
    }
    // A short read is kept: with 1000 bytes announced and 600 left, the buffer holds 600 and a
    // warning is logged.
    buffer.setBytes(ar.readAvailableBytes(length));
    if (static_cast<unsigned long long>(buffer.size()) < length)
        vnLog(MLogWarning, "Loading buffer - archive ended early (wanted %llu bytes, got %u)", length,
              static_cast<unsigned int>(buffer.size()));
    return ar;
}

CArchive& operator<<(CArchive& ar, const QTransform& transform)
{
    ar << transformVersion;
    ar << transform.m11() << transform.m12() << transform.m13();
    ar << transform.m21() << transform.m22() << transform.m23();
    ar << transform.m31() << transform.m32() << transform.m33();
    return ar;
}

CArchive& operator>>(CArchive& ar, QTransform& transform)
{
    unsigned char version = 0;
    ar >> version;
    if (version > transformVersion)
        throwPastVersion(version, transformVersion);
    double m[9] = {};
    for (double& entry : m)
        ar >> entry;
    // Row by row, in the order written: m[5] is m23 and m[6] is m31.
    transform.setMatrix(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]);
    return ar;
}
