#include "topics/pythagorean/MSpecialTrianglesPresets.h"

#include "core/CRuntimeClass.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(M454590TriangleGenerator, MSpecialTrianglesGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(M306090TriangleGenerator, MSpecialTrianglesGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

// Only the kind changes; the dialog receives it at once, so that a preset made and used without opening
// its dialog still draws its own kind.
M454590TriangleGenerator::M454590TriangleGenerator()
{
    m_options.complexity = 0;
    transferOptionsToDialog();
}

M306090TriangleGenerator::M306090TriangleGenerator()
{
    m_options.complexity = 1;
    transferOptionsToDialog();
}
