#pragma once

#include "math/objects/MExpVectorBase.h"

class MExpVector3D : public MExpVectorBase
{
public:
    // Components 0, 0 and 0.
    MExpVector3D();
    MExpVector3D(const MExpression& a, const MExpression& b, const MExpression& c);
};
