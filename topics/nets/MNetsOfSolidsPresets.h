#pragma once

#include "topics/nets/MNetsOfSolidsGenerator.h"

// The catalogue's ready-made nets questions: each sets only the solids and the problem; the record and the
// dialog are the topic's, and a stored preset comes back as itself.

class MNetsConesGenerator : public MNetsOfSolidsGenerator
{
    VN_DECLARE_PERSISTENT(MNetsConesGenerator)

public:
    MNetsConesGenerator();
};

class MNetsCylindersGenerator : public MNetsOfSolidsGenerator
{
    VN_DECLARE_PERSISTENT(MNetsCylindersGenerator)

public:
    MNetsCylindersGenerator();
};

class MNetsPrismsGenerator : public MNetsOfSolidsGenerator
{
    VN_DECLARE_PERSISTENT(MNetsPrismsGenerator)

public:
    MNetsPrismsGenerator();
};

class MNetsPyramidsGenerator : public MNetsOfSolidsGenerator
{
    VN_DECLARE_PERSISTENT(MNetsPyramidsGenerator)

public:
    MNetsPyramidsGenerator();
};

class MNetsIdentifyGenerator : public MNetsOfSolidsGenerator
{
    VN_DECLARE_PERSISTENT(MNetsIdentifyGenerator)

public:
    MNetsIdentifyGenerator();
};

class MNetsLabelNetGenerator : public MNetsOfSolidsGenerator
{
    VN_DECLARE_PERSISTENT(MNetsLabelNetGenerator)

public:
    MNetsLabelNetGenerator();
};

class MNetsDrawSolidGenerator : public MNetsOfSolidsGenerator
{
    VN_DECLARE_PERSISTENT(MNetsDrawSolidGenerator)

public:
    MNetsDrawSolidGenerator();
};
