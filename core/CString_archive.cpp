// The string's own archive entry points; the byte form itself belongs to the archive.
#include "core/CString.h"

#include "core/CArchive.h"

void CString::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << *this;
    else
        ar >> *this;
}

void CString::storeLength(CArchive& ar) const
{
    ar.WriteStringLength(static_cast<unsigned int>(m_length));
}

int CString::loadLength(CArchive& ar)
{
    return ar.ReadStringLength();
}
