#pragma once

#include "topics/similarity/MProportionalPartsGenerator.h"

// Catalogue entries that are a similarity topic with some options fixed; the record and the dialog are the
// topic's, and a stored preset comes back as itself.

// "Proportional Parts" with the angle bisector figure only.
class MTriangleAngleBisectorTheoremGenerator : public MProportionalPartsGenerator
{
    VN_DECLARE_PERSISTENT(MTriangleAngleBisectorTheoremGenerator)

public:
    MTriangleAngleBisectorTheoremGenerator();
};
