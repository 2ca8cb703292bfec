/*
 * Keeps a three-component vector: sums, differences and multiples are delegated to the base class
 * and its component matrix, and the cross product is built here as an expression tree. The binary
 * operators fill a default vector and return it, so the operands stay unchanged. The in-place
 * operators forward to the base and return the derived type.
 */
#include "math/objects/MExpVector3D.h"

#include "core/CRuntimeClass.h"
#include "math/engine/MExpression.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MExpVector3D, CObject, 1, CRuntimeClass::Ownership::ownsNone)

MExpVector3D::MExpVector3D()
    : MExpVectorBase(3)
{
}

MExpVector3D::MExpVector3D(const MExpression& a, const MExpression& b, const MExpression& c)
    : MExpVectorBase(3)
{
    setComponent(0, a);
    setComponent(1, b);
    setComponent(2, c);
}

MExpVector3D::~MExpVector3D() = default;

void MExpVector3D::Serialize(CArchive& ar)
{
    // The base checks the matrix read against this object's dimension, so a stored column of two
    // rows is refused here.
    serializeComponents(ar);
}

MExpVector3D MExpVector3D::asUnitVector() const
{
    MExpVector3D unit(*this);
    unit.divideByMagnitude();
    return unit;
}

MExpVector3D MExpVector3D::cross(const MExpVector3D& b) const
{
    // Stands in for a missing component. It is declared outside the lambda because the lambda
    // returns a reference to it, which must stay valid while the products are built.
    const MExpression zero;
    auto at = [&zero](const MExpVectorBase& v, int i) -> const MExpression& {
        const MExpression* component = v.getComponent(i);
        return component ? *component : zero;
    };
    const MExpVector3D& a = *this;
    // Each difference of products as unsimplified nodes, then simplified in the basic mode.
    auto difference = [](const MExpression& p, const MExpression& q, const MExpression& r,
                         const MExpression& s) {
        // Builds p * q + (-1) * (r * s). The operands are copied into new nodes, so the components
        // of both vectors are left as they are.
        return MExpression(ETSUM, new MExpression(ETPRODUCT, new MExpression(p), new MExpression(q)),
                           new MExpression(ETPRODUCT, new MExpression(-1L),
                                           new MExpression(ETPRODUCT, new MExpression(r), new MExpression(s))));
    };
    MExpression x = difference(at(a, 1), at(b, 2), at(a, 2), at(b, 1));
    // The middle component is formed as a0 * b2 - a2 * b0 and then negated. For (1, 2, 3) x (4, 5,
    // 6) that is 6 - 12 = -6, turned into 6; the whole result is (-3, 6, -3).
    MExpression y(ETPRODUCT, new MExpression(difference(at(a, 0), at(b, 2), at(a, 2), at(b, 0))),
                  new MExpression(-1L));
    MExpression z = difference(at(a, 0), at(b, 1), at(a, 1), at(b, 0));
    // Going through pointers simplifies x, y and z themselves; iterating over values would
    // simplify copies and return the raw trees.
    for (MExpression* component : {&x, &y, &z})
        component->simplifyExpression(SIBASICSIMPLIFY, nullptr, 0);
    return MExpVector3D(x, y, z);
}

MExpVector3D MExpVector3D::operator+(const MExpVector3D& other) const
{
    MExpVector3D sum;
    combine(*this, other, false, sum);
    return sum;
}

MExpVector3D MExpVector3D::operator-(const MExpVector3D& other) const
{
    MExpVector3D difference;
    combine(*this, other, true, difference);
    return difference;
}

MExpVector3D MExpVector3D::operator*(const MExpression& factor) const
{
    MExpVector3D product;
    product.components() = getComponents() * factor;
    return product;
}

MExpVector3D& MExpVector3D::operator+=(const MExpVector3D& other)
{
    MExpVectorBase::operator+=(other);
    return *this;
}

MExpVector3D& MExpVector3D::operator*=(const MExpression& factor)
{
    MExpVectorBase::operator*=(factor);
    return *this;
}

MExpVector3D operator*(const MExpression& factor, const MExpVector3D& v)
{
    MExpVector3D product;
    product.components() = factor * v.getComponents();
    return product;
}
