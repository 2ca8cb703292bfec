/*
 * Keeps a two-component vector whose arithmetic runs on the component matrix of the base class.
 * The drawing points are separate state: the constructor from two expressions computes a tip, and
 * the arithmetic here does not update it. Results that start from a default vector have their
 * points at the origin, while in-place changes keep the points they had.
 */
#include "math/objects/MExpVector2D.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "math/engine/MExpression.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MExpVector2D, CObject, 1, CRuntimeClass::Ownership::ownsNone)

MExpVector2D::MExpVector2D()
    : MExpVectorBase(2)
{
}

MExpVector2D::MExpVector2D(const MExpression& a, const MExpression& b)
    : MExpVectorBase(2)
{
    setComponent(0, a);
    setComponent(1, b);
    // Each axis is converted into a local and taken over only on success, so a first component 3
    // beside one without a numeric value gives the tip (3, 0).
    double x = 0;
    double y = 0;
    if (a.asDecimal(x, 0, 0))
        m_tipX = x;
    if (b.asDecimal(y, 0, 0))
        m_tipY = y;
}

MExpVector2D::~MExpVector2D() = default;

void MExpVector2D::Serialize(CArchive& ar)
{
    serializeComponents(ar);
    // The drawing points are not stored: a vector read back has both at the origin.
    if (!ar.IsStoring())
        m_tipX = m_tipY = m_tailX = m_tailY = 0;
}

MExpVector2D MExpVector2D::asUnitVector() const
{
    // The copy brings the drawing points along, and the division changes just the components: from
    // a vector built as (3, 4) come 3/5 and 4/5, with the tip still at (3, 4).
    MExpVector2D unit(*this);
    unit.divideByMagnitude();
    return unit;
}

MExpVector2D MExpVector2D::operator+(const MExpVector2D& other) const
{
    MExpVector2D sum;
    combine(*this, other, false, sum);
    return sum;
}

MExpVector2D MExpVector2D::operator-(const MExpVector2D& other) const
{
    MExpVector2D difference;
    combine(*this, other, true, difference);
    return difference;
}

MExpVector2D MExpVector2D::operator*(const MExpression& factor) const
{
    MExpVector2D product;
    product.components() = getComponents() * factor;
    return product;
}

MExpVector2D& MExpVector2D::operator+=(const MExpVector2D& other)
{
    // The qualified name is required, as a plain += on this object would call the same operator
    // again without end.
    MExpVectorBase::operator+=(other);
    return *this;
}

MExpVector2D& MExpVector2D::operator*=(const MExpression& factor)
{
    MExpVectorBase::operator*=(factor);
    return *this;
}

MExpVector2D operator*(const MExpression& factor, const MExpVector2D& v)
{
    MExpVector2D product;
    product.components() = factor * v.getComponents();
    return product;
}
