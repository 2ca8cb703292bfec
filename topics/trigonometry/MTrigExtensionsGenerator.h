#pragma once

#include "topics/trigonometry/MFindSideTrigGenerator.h"
#include "topics/trigonometry/MFindTrigRatiosGenerator.h"
#include "topics/trigonometry/MInverseTrigGenerator.h"

// The catalogue's single-ratio entries of the three trigonometry topics: each only keeps one of sine, cosine
// and tangent; the record and the dialog are the topic's, and a stored preset comes back as itself.

class MSineRatioGenerator : public MFindTrigRatiosGenerator
{
    VN_DECLARE_PERSISTENT(MSineRatioGenerator)

public:
    MSineRatioGenerator();
};

class MSineRatioInverseGenerator : public MInverseTrigGenerator
{
    VN_DECLARE_PERSISTENT(MSineRatioInverseGenerator)

public:
    MSineRatioInverseGenerator();
};

class MSineRatioUsingGenerator : public MFindSideTrigGenerator
{
    VN_DECLARE_PERSISTENT(MSineRatioUsingGenerator)

public:
    MSineRatioUsingGenerator();
};

class MCosineRatioGenerator : public MFindTrigRatiosGenerator
{
    VN_DECLARE_PERSISTENT(MCosineRatioGenerator)

public:
    MCosineRatioGenerator();
};

class MCosineRatioInverseGenerator : public MInverseTrigGenerator
{
    VN_DECLARE_PERSISTENT(MCosineRatioInverseGenerator)

public:
    MCosineRatioInverseGenerator();
};

class MCosineRatioUsingGenerator : public MFindSideTrigGenerator
{
    VN_DECLARE_PERSISTENT(MCosineRatioUsingGenerator)

public:
    MCosineRatioUsingGenerator();
};

class MTangentRatioGenerator : public MFindTrigRatiosGenerator
{
    VN_DECLARE_PERSISTENT(MTangentRatioGenerator)

public:
    MTangentRatioGenerator();
};

class MTangentRatioInverseGenerator : public MInverseTrigGenerator
{
    VN_DECLARE_PERSISTENT(MTangentRatioInverseGenerator)

public:
    MTangentRatioInverseGenerator();
};

class MTangentRatioUsingGenerator : public MFindSideTrigGenerator
{
    VN_DECLARE_PERSISTENT(MTangentRatioUsingGenerator)

public:
    MTangentRatioUsingGenerator();
};
