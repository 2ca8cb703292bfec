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
