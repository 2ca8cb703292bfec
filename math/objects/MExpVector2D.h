#pragma once

#include "math/objects/MExpVectorBase.h"

class MExpVector2D : public MExpVectorBase
{
public:
    // Components 0 and 0.
    MExpVector2D();
    MExpVector2D(const MExpression& a, const MExpression& b);
};
