#pragma once

#include "topics/constructions/MConstructAltitudesGenerator.h"

// The catalogue's orthocenter entry: its topic, starting on locating the orthocenter.
class MConstructOrthocenterGenerator : public MConstructAltitudesGenerator
{
    VN_DECLARE_PERSISTENT(MConstructOrthocenterGenerator)

public:
    MConstructOrthocenterGenerator();
};
