#include "math/objects/MExpVector2D.h"

MExpVector2D::MExpVector2D()
    : MExpVectorBase(2)
{
}

MExpVector2D::MExpVector2D(const MExpression& a, const MExpression& b)
    : MExpVectorBase(2)
{
    setComponent(0, a);
    setComponent(1, b);
}
