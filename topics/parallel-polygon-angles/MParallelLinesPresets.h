#pragma once

#include "topics/parallel-polygon-angles/MParallelLinesGenerator.h"

// The catalogue's single relationships of "Parallel Lines" and the proof of parallel lines: each only sets
// options; the record and the dialog are the topic's, and a stored preset comes back as itself.

class MCorrespondingAnglesGenerator : public MParallelLinesGenerator
{
    VN_DECLARE_PERSISTENT(MCorrespondingAnglesGenerator)

public:
    MCorrespondingAnglesGenerator();
};

class MAltInteriorAnglesGenerator : public MParallelLinesGenerator
{
    VN_DECLARE_PERSISTENT(MAltInteriorAnglesGenerator)

public:
    MAltInteriorAnglesGenerator();
};

class MAltExteriorAnglesGenerator : public MParallelLinesGenerator
{
    VN_DECLARE_PERSISTENT(MAltExteriorAnglesGenerator)

public:
    MAltExteriorAnglesGenerator();
};

class MConsecutiveInteriorAnglesGenerator : public MParallelLinesGenerator
{
    VN_DECLARE_PERSISTENT(MConsecutiveInteriorAnglesGenerator)

public:
    MConsecutiveInteriorAnglesGenerator();
};

class MSameSideInteriorAnglesGenerator : public MParallelLinesGenerator
{
    VN_DECLARE_PERSISTENT(MSameSideInteriorAnglesGenerator)

public:
    MSameSideInteriorAnglesGenerator();
};

class MCoInteriorAnglesGenerator : public MParallelLinesGenerator
{
    VN_DECLARE_PERSISTENT(MCoInteriorAnglesGenerator)

public:
    MCoInteriorAnglesGenerator();
};

class MProveParallelGenerator : public MParallelLinesGenerator
{
    VN_DECLARE_PERSISTENT(MProveParallelGenerator)

public:
    MProveParallelGenerator();
};
