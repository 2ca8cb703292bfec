#pragma once

#include "topics/constructions/MConstructPerpBisectorGenerator.h"

// The catalogue's circumcenter entry: its topic, starting on locating the circumcenter.
class MConstructCircumcenterGenerator : public MConstructPerpBisectorGenerator
{
    VN_DECLARE_PERSISTENT(MConstructCircumcenterGenerator)

public:
    MConstructCircumcenterGenerator();
};
