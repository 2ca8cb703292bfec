#pragma once

#include "topics/circle-measures/MArcSectorGenerator.h"

// The catalogue's sector areas: "Arc Length and Sector Area" asking for the sector area; the record and
// the dialog are the topic's, and a stored preset comes back as itself.
class MSectorAreaGenerator : public MArcSectorGenerator
{
    VN_DECLARE_PERSISTENT(MSectorAreaGenerator)

public:
    MSectorAreaGenerator();
};
