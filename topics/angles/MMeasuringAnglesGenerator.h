#pragma once

#include "topics/angles/MAngleMeasureGenerator.h"

// The measuring preset: measuring problems on rays of 2 inches.
class MMeasuringAnglesGenerator : public MAngleMeasureGenerator
{
    VN_DECLARE_PERSISTENT(MMeasuringAnglesGenerator)

public:
    MMeasuringAnglesGenerator();
};
