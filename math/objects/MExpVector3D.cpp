#include "math/objects/MExpVector3D.h"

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
