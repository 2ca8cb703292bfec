/*
 * Turns the general "Parallel Lines" topic into ready-made sets by overwriting its options at
 * construction. The base constructor runs first, then each preset writes its relationships and,
 * where it matters, the term or the complexity. The finished options go to the dialog last, and
 * generation stays wholly with the base class.
 */
#include "topics/parallel-polygon-angles/MParallelLinesPresets.h"

#include "core/CRuntimeClass.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MCorrespondingAnglesGenerator, MParallelLinesGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MAltInteriorAnglesGenerator, MParallelLinesGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MAltExteriorAnglesGenerator, MParallelLinesGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MConsecutiveInteriorAnglesGenerator, MParallelLinesGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSameSideInteriorAnglesGenerator, MParallelLinesGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MCoInteriorAnglesGenerator, MParallelLinesGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MProveParallelGenerator, MParallelLinesGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Only the one relationship (and, for consecutive interior angles, the chosen term).
void useOnly(MParallelLinesGenerator& set, int kind, int terminology = 0)
{
    // flags() walks the six ints from useCorresponding to useAdjacent, so kind is the position in
    // that run: 3 gives 0, 0, 0, 1, 0, 0. Reordering those fields would change what each preset
    // asks.
    for (int i = 0; i < 6; ++i)
        set.m_options.flags()[i] = i == kind ? 1 : 0;
    set.m_options.terminology = terminology;
    set.transferOptionsToDialog();
}

} // namespace

MCorrespondingAnglesGenerator::MCorrespondingAnglesGenerator()
{
    useOnly(*this, 0);
}

MAltInteriorAnglesGenerator::MAltInteriorAnglesGenerator()
{
    useOnly(*this, 1);
}

MAltExteriorAnglesGenerator::MAltExteriorAnglesGenerator()
{
    useOnly(*this, 2);
}

MConsecutiveInteriorAnglesGenerator::MConsecutiveInteriorAnglesGenerator()
{
    useOnly(*this, 3, 0);
}

MSameSideInteriorAnglesGenerator::MSameSideInteriorAnglesGenerator()
{
    useOnly(*this, 3, 1);
}

MCoInteriorAnglesGenerator::MCoInteriorAnglesGenerator()
{
    useOnly(*this, 3, 2);
}

MProveParallelGenerator::MProveParallelGenerator()
{
    // Vertical and adjacent angles, positions 4 and 5, stay off: their relations hold at any
    // crossing and prove nothing about parallel lines. The block's adjust clears them too from
    // complexity 4 up.
    for (int i = 0; i < 6; ++i)
        m_options.flags()[i] = i < 4 ? 1 : 0;
    m_options.complexity = 4;
    transferOptionsToDialog();
}
