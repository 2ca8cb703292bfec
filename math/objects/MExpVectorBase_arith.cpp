/*
 * Scales and adds component columns in place; the sum is built in a separate matrix and moved in
 * only after the addition succeeded.
 */
#include "math/engine/MExpression.h"
#include "math/objects/MExpVectorBase.h"

MExpVectorBase& MExpVectorBase::operator*=(const MExpression& factor)
{
    m_components = factor * m_components;
    return *this;
}

MExpVectorBase& MExpVectorBase::operator+=(const MExpVectorBase& other)
{
    MMatrix sum;
    if (m_dimension == other.m_dimension && add(m_components, other.m_components, sum))
        m_components = std::move(sum);
    return *this;
}
