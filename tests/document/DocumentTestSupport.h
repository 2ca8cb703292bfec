#pragma once

#include "core/CObject.h"
#include "math/engine/EngineTestSupport.h"

// What an object's own Serialize writes, without a class tag.
inline QByteArray storeFields(CObject& object)
{
    return storeBytes([&object](CArchive& ar) { object.Serialize(ar); });
}

// Reads the object's fields back from bytes written by its Serialize.
inline void loadFields(CObject& object, const QByteArray& bytes)
{
    loadBytes(bytes, [&object](CArchive& ar) { object.Serialize(ar); });
}
