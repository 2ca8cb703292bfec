#pragma once

#include "topics/constructions/MConstructMediansGenerator.h"

// The catalogue's centroid entry: its topic, starting on locating the centroid.
class MConstructCentroidGenerator : public MConstructMediansGenerator
{
    VN_DECLARE_PERSISTENT(MConstructCentroidGenerator)

public:
    MConstructCentroidGenerator();
};
