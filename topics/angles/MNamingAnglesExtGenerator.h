#pragma once

#include "topics/angles/MNamingAnglesGenerator.h"

// The interior and exterior points preset.
class MNamingAnglesExtGenerator : public MNamingAnglesGenerator
{
    VN_DECLARE_PERSISTENT(MNamingAnglesExtGenerator)

public:
    MNamingAnglesExtGenerator();
};
