#include "topics/pythagorean/MPythagoreanTheoremExtensionGenerator.h"

#include "core/CRuntimeClass.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MPythagoreanTheoremConverseExtension, MPythagoreanTheoremGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MPythagoreanTheoremCategorizeExtension, MPythagoreanTheoremGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

// Only the kind changes; the dialog receives it at once, so that a preset made and used without opening
// its dialog still draws its own kind.
MPythagoreanTheoremConverseExtension::MPythagoreanTheoremConverseExtension()
{
    m_options.complexity = 1;
    transferOptionsToDialog();
}

MPythagoreanTheoremCategorizeExtension::MPythagoreanTheoremCategorizeExtension()
{
    m_options.complexity = 2;
    transferOptionsToDialog();
}
