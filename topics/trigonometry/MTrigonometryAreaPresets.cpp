#include "topics/trigonometry/MTrigonometryAreaPresets.h"

#include "core/CRuntimeClass.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MTriangleAreaSASGenerator, MTrigonometryAreaGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MPolygonAreaTrigGenerator, MTrigonometryAreaGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

// Only the kind changes; the dialog receives it at once, so that a preset made and used without opening
// its dialog still draws its own kind.
MTriangleAreaSASGenerator::MTriangleAreaSASGenerator()
{
    m_options.problemKind = 0;
    transferOptionsToDialog();
}

MPolygonAreaTrigGenerator::MPolygonAreaTrigGenerator()
{
    m_options.problemKind = 3;
    transferOptionsToDialog();
}
