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

bool MExpVectorBase::containsTerm(const MTerm& t) const
{
    return m_components.containsTerm(t);
}

int MExpVectorBase::getSignature() const
{
    int s1 = 0, s2 = 0, s3 = 0;
    m_components.getSignature(s1, s2, s3);
    return int(unsigned(s1) * unsigned(m_dimension) - 17u * unsigned(s2) + 37u * unsigned(s3));
}
