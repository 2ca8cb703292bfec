#pragma once

#include "topics/parallel-polygon-angles/MParallelLinesGenerator.h"

// The catalogue's single relationships of "Parallel Lines" and the proof of parallel lines: each only sets
// options; the record and the dialog are the topic's, and a stored preset comes back as itself.
#define VN_DECLARE_PARALLEL_PRESET(Class)                                                                    \
    class Class : public MParallelLinesGenerator                                                             \
    {                                                                                                        \
        VN_DECLARE_PERSISTENT(Class)                                                                         \
                                                                                                             \
    public:                                                                                                  \
        Class();                                                                                             \
    };

VN_DECLARE_PARALLEL_PRESET(MCorrespondingAnglesGenerator)
VN_DECLARE_PARALLEL_PRESET(MAltInteriorAnglesGenerator)
VN_DECLARE_PARALLEL_PRESET(MAltExteriorAnglesGenerator)
VN_DECLARE_PARALLEL_PRESET(MConsecutiveInteriorAnglesGenerator)
VN_DECLARE_PARALLEL_PRESET(MSameSideInteriorAnglesGenerator)
VN_DECLARE_PARALLEL_PRESET(MCoInteriorAnglesGenerator)
VN_DECLARE_PARALLEL_PRESET(MProveParallelGenerator)

#undef VN_DECLARE_PARALLEL_PRESET
