/*
 * Gives seven ready-made variants of one areas generator, which differ in the figure that is
 * switched on at construction. The MSimpleAreasGenerator part is built first; the variant's
 * constructor then hands simpleAreasKeepOnly a pointer to its own figure flag. That helper
 * rewrites the shared option block and passes it on to the dialog, so both start from the same
 * state. Each variant is also registered as a persistent class of its own.
 */
#include "topics/quadrilaterals-areas/MSimpleAreasPresets.h"

#include "core/CRuntimeClass.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MAreaTrianglesGenerator, MSimpleAreasGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MAreaSquaresGenerator, MSimpleAreasGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MAreaRectanglesGenerator, MSimpleAreasGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MAreaParallelogramsGenerator, MSimpleAreasGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MAreaTrapezoidsGenerator, MSimpleAreasGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MAreaKitesGenerator, MSimpleAreasGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MAreaRhombusesGenerator, MSimpleAreasGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Only the one figure; the dialog gets it at once, so that a preset made and used without opening its dialog
// starts from its own figure.
void simpleAreasKeepOnly(MSimpleAreasGenerator& set, int MSimpleAreasOptionBlock::*figure)
{
    // A reference, so the writes below change the generator's own block, which has to be complete
    // before the transfer at the end.
    MSimpleAreasOptionBlock& o = set.m_options;
    o.useTriangles = o.useSquares = o.useRectangles = o.useParallelograms = o.useTrapezoids = o.useKites =
        o.useRhombuses = 0;
    // Has to follow the clearing: with &useKites the seven flags go to 0 and useKites then returns
    // to 1, while the reverse order would leave no figure on.
    o.*figure = 1;
    set.transferOptionsToDialog();
}

} // namespace

MAreaTrianglesGenerator::MAreaTrianglesGenerator()
{
    simpleAreasKeepOnly(*this, &MSimpleAreasOptionBlock::useTriangles);
}

MAreaSquaresGenerator::MAreaSquaresGenerator()
{
    simpleAreasKeepOnly(*this, &MSimpleAreasOptionBlock::useSquares);
}

MAreaRectanglesGenerator::MAreaRectanglesGenerator()
{
    simpleAreasKeepOnly(*this, &MSimpleAreasOptionBlock::useRectangles);
}

MAreaParallelogramsGenerator::MAreaParallelogramsGenerator()
{
    simpleAreasKeepOnly(*this, &MSimpleAreasOptionBlock::useParallelograms);
}

MAreaTrapezoidsGenerator::MAreaTrapezoidsGenerator()
{
    simpleAreasKeepOnly(*this, &MSimpleAreasOptionBlock::useTrapezoids);
}

MAreaKitesGenerator::MAreaKitesGenerator()
{
    simpleAreasKeepOnly(*this, &MSimpleAreasOptionBlock::useKites);
}

MAreaRhombusesGenerator::MAreaRhombusesGenerator()
{
    simpleAreasKeepOnly(*this, &MSimpleAreasOptionBlock::useRhombuses);
}
