/*
 * Turns three general trigonometry topics into entries that ask a single ratio. Each constructor
 * runs after its topic's own, then passes a ratio code to one shared helper, which overwrites the
 * three ratio switches and updates the dialog. Everything else, from drawing problems to storing
 * options, is inherited.
 */
#include "topics/trigonometry/MTrigExtensionsGenerator.h"

#include "core/CRuntimeClass.h"

// Every entry is registered under its own class with its topic as the base, which lets a stored
// preset return as itself.
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSineRatioGenerator, MFindTrigRatiosGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSineRatioInverseGenerator, MInverseTrigGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSineRatioUsingGenerator, MFindSideTrigGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MCosineRatioGenerator, MFindTrigRatiosGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MCosineRatioInverseGenerator, MInverseTrigGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MCosineRatioUsingGenerator, MFindSideTrigGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MTangentRatioGenerator, MFindTrigRatiosGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MTangentRatioInverseGenerator, MInverseTrigGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MTangentRatioUsingGenerator, MFindSideTrigGenerator, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Keeps only the one ratio; the dialog gets it at once, so that a preset made and used without opening its
// dialog still asks its own ratio.
template <class Set>
void trigExtensionsKeepOnlyRatio(Set& set, int ratio)
{
    // Exactly one switch becomes 1 for codes 0 to 2: code 1 gives 0, 1, 0.
    set.m_options.useSine = ratio == 0;
    set.m_options.useCosine = ratio == 1;
    set.m_options.useTangent = ratio == 2;
    // Must follow the assignments, as it passes on the options as they are now.
    set.transferOptionsToDialog();
}

} // namespace

MSineRatioGenerator::MSineRatioGenerator()
{
    trigExtensionsKeepOnlyRatio(*this, 0);
}

MSineRatioInverseGenerator::MSineRatioInverseGenerator()
{
    // Holds with the block's default ratioSidesOnly of 1; with 0 on a triangle, adjust would
    // switch all three ratios back on.
    trigExtensionsKeepOnlyRatio(*this, 0);
}

MSineRatioUsingGenerator::MSineRatioUsingGenerator()
{
    trigExtensionsKeepOnlyRatio(*this, 0);
}

MCosineRatioGenerator::MCosineRatioGenerator()
{
    trigExtensionsKeepOnlyRatio(*this, 1);
}

MCosineRatioInverseGenerator::MCosineRatioInverseGenerator()
{
    trigExtensionsKeepOnlyRatio(*this, 1);
}

MCosineRatioUsingGenerator::MCosineRatioUsingGenerator()
{
    trigExtensionsKeepOnlyRatio(*this, 1);
}

MTangentRatioGenerator::MTangentRatioGenerator()
{
    trigExtensionsKeepOnlyRatio(*this, 2);
}

MTangentRatioInverseGenerator::MTangentRatioInverseGenerator()
{
    trigExtensionsKeepOnlyRatio(*this, 2);
}

MTangentRatioUsingGenerator::MTangentRatioUsingGenerator()
{
    trigExtensionsKeepOnlyRatio(*this, 2);
}
