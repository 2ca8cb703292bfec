#include "topics/similarity/MGeoExtensionGenerators.h"

#include "core/CRuntimeClass.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MTriangleAngleBisectorTheoremGenerator, MProportionalPartsGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

MTriangleAngleBisectorTheoremGenerator::MTriangleAngleBisectorTheoremGenerator()
{
    m_options.useParallelSegment = 0;
    m_options.useParallelLines = 0;
    m_options.useAngleBisector = 1;
    transferOptionsToDialog();
}

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSysEqInscribedAnglesGenerator, MInscribedAnglesGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

MSysEqInscribedAnglesGenerator::MSysEqInscribedAnglesGenerator()
{
    m_options.problemKind = 3;
    m_options.complexity = 4;
    transferOptionsToDialog();
}
