#pragma once

#include "topics/coordinate/MTransformationsGenerator.h"

// The preset that graphs the image of a reflected triangle or quadrilateral: only its own transformation, the
// figure given on a plane, translations in words, any horizontal or vertical mirror line and counterclockwise
// quarter turns.
class MTransformationReflectionGenerator : public MTransformationsGenerator
{
    VN_DECLARE_PERSISTENT(MTransformationReflectionGenerator)

public:
    MTransformationReflectionGenerator();
};
