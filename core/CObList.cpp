#include "core/CObList.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(CObList, CObject, 0, CRuntimeClass::Ownership::ownsNone)

void CObList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<unsigned int>(count()));
        for (Position position = headPosition(); position;)
            ar.WriteObject(static_cast<CObject*>(GetNext(position)));
        return;
    }
    const unsigned int items = ar.ReadCount();
    // A damaged count may claim billions of items; each takes at least one tag, so stop when data runs out.
    for (unsigned int i = 0; i < items && !ar.HasRunOut(); ++i)
        AddTail(ar.ReadObject(nullptr));
}
