/*
 * Gives persistent objects their default behaviour and moves whole objects to and from byte arrays
 * through an in-memory archive. Storing fills and closes the archive first and compresses the
 * finished bytes afterwards; loading expands first and then reads. Copying is a store followed by
 * a load, without compression.
 */
#include "core/CObject.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnByteArray.h"

namespace {

QByteArray compressedOrEmpty(const QByteArray& bytes, bool compress, int level)
{
    if (!compress)
        return bytes;
    const vn::ByteArray packed = vn::ByteArray::compress(vn::ByteArray(bytes), level);
    return packed.isNull() ? QByteArray() : packed.bytes();
}

} // namespace

// The root: no base name, no factory, versionable, and every object is one.
CRuntimeClass CObject::classRecord("CObject", nullptr, nullptr, 0xFFFFFFFFu,
                                   [](const CObject*) { return true; });

CObject::~CObject() = default;

void CObject::Serialize(CArchive&) {}

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &CObject::classRecord;
}

void CObject::AssertValid() const {}

bool CObject::IsKindOf(const CRuntimeClass* cls) const
{
    // The class record's own test decides, so an object of a derived class counts too; a null
    // class gives false.
    return cls && cls->isInstance(this);
}

QByteArray CObject::getSerializeBytes(bool compress, int level)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    // Without the tag that WriteObject adds, these bytes cannot go to fromBytes, which begins with
    // ReadObject.
    Serialize(ar);
    ar.Close();
    return compressedOrEmpty(bytes, compress, level);
}

QByteArray CObject::toBytes(bool compress, int level)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    ar.WriteObject(this);
    ar.Close();
    return compressedOrEmpty(bytes, compress, level);
}

CObject* CObject::fromBytes(QByteArray bytes, bool compressed)
{
    if (compressed) {
        const vn::ByteArray expanded = vn::ByteArray::uncompress(vn::ByteArray(bytes));
        // Only the by-value parameter changes; the caller's array keeps its compressed bytes.
        bytes = expanded.isNull() ? QByteArray() : expanded.bytes();
    }
    CArchive ar(&bytes, CArchive::load);
    CObject* object = ar.ReadObject(nullptr);
    ar.Close();
    return object;
}

CObject* copyObject(CObject* object)
{
    if (!object)
        return nullptr;
    QByteArray bytes;
    CArchive out(&bytes, CArchive::store);
    out.WriteObject(object);
    out.Close();
    CArchive in(&bytes, CArchive::load);
    CObject* copy = in.ReadObject(nullptr);
    in.Close();
    return copy;
}
