#pragma once

#include "topics/constructions/MConstructAngleBisectorGenerator.h"

// The catalogue's incenter entry: its topic, starting on locating the incenter.
class MConstructIncenterGenerator : public MConstructAngleBisectorGenerator
{
    VN_DECLARE_PERSISTENT(MConstructIncenterGenerator)

public:
    MConstructIncenterGenerator();
};
