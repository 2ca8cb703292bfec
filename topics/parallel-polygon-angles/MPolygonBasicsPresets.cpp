/*
 * Registers five storable classes that take their behaviour from MPolygonBasicsGenerator and
 * differ in the question kind their constructors set. The base constructor runs first, so useKind
 * changes an options block that already holds its defaults. Kind 3 is the default of that block
 * and has no class here.
 */
#include "topics/parallel-polygon-angles/MPolygonBasicsPresets.h"

#include "core/CRuntimeClass.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MIdentifyPolygonsGenerator, MPolygonBasicsGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MConcaveConvexGenerator, MPolygonBasicsGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MRegularPolygonsGenerator, MPolygonBasicsGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MExteriorAngleGenerator, MPolygonBasicsGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MInteriorAngleSumGenerator, MPolygonBasicsGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

// A preset changes only the kind; the dialog takes it with the next transfer.
void useKind(MPolygonBasicsGenerator& set, int kind)
{
    // regularOnly is not touched here, although kinds 1 and 2 need it at 0;
    // MPolygonBasicsOptionBlock::adjust holds that rule.
    set.m_options.complexity = kind;
    set.transferOptionsToDialog();
}

} // namespace

MIdentifyPolygonsGenerator::MIdentifyPolygonsGenerator()
{
    useKind(*this, 0);
}

MConcaveConvexGenerator::MConcaveConvexGenerator()
{
    useKind(*this, 1);
}

MRegularPolygonsGenerator::MRegularPolygonsGenerator()
{
    useKind(*this, 2);
}

MExteriorAngleGenerator::MExteriorAngleGenerator()
{
    useKind(*this, 4);
}

MInteriorAngleSumGenerator::MInteriorAngleSumGenerator()
{
    useKind(*this, 5);
}
