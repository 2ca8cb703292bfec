#pragma once

#include "topics/circle-measures/MCirclesGenerator.h"

// The catalogue's circumference entry: "Area and Circumference of Circles" asking for the circumference.
// The name is spelt as documents store it.
class MCircleCirumferenceGenerator : public MCirclesGenerator
{
    VN_DECLARE_PERSISTENT(MCircleCirumferenceGenerator)

public:
    MCircleCirumferenceGenerator();
};
