#include "math/objects/MExpVectorBase.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"

MExpVectorBase::MExpVectorBase(int dimension)
    : m_dimension(dimension)
    , m_components(dimension, 1)
{
}

MExpVectorBase::~MExpVectorBase() = default;

void MExpVectorBase::Serialize(CArchive& ar)
{
    m_components.Serialize(ar);
    if (!ar.IsStoring() && (m_components.getRows() != m_dimension || m_components.getColumns() != 1)) {
        m_components = MMatrix(m_dimension, 1);
        MArchiveCreateObjectFailed().raise();
    }
}

CString MExpVectorBase::print() const
{
    CString text = "vector(";
    for (int i = 0; i < m_dimension; ++i) {
        if (i > 0)
            text += ", ";
        text += getComponent(i)->print();
    }
    return text + ")";
}
