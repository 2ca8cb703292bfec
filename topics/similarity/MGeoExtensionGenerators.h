#pragma once

#include "topics/circle-angles-segments/MInscribedAnglesGenerator.h"
#include "topics/similarity/MProportionalPartsGenerator.h"

// Catalogue entries that are a geometry topic with some options fixed; the record and the dialog are the
// topic's, and a stored preset comes back as itself.

// "Proportional Parts" with the angle bisector figure only.
class MTriangleAngleBisectorTheoremGenerator : public MProportionalPartsGenerator
{
    VN_DECLARE_PERSISTENT(MTriangleAngleBisectorTheoremGenerator)

public:
    MTriangleAngleBisectorTheoremGenerator();
};

// "Inscribed Angles" asking for angle or arc measures through a system of equations in x and y.
class MSysEqInscribedAnglesGenerator : public MInscribedAnglesGenerator
{
    VN_DECLARE_PERSISTENT(MSysEqInscribedAnglesGenerator)

public:
    MSysEqInscribedAnglesGenerator();
};
