#include "topics/circle-measures/MCircleCirumferenceGenerator.h"

#include "core/CRuntimeClass.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MCircleCirumferenceGenerator, MCirclesGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

// The dialog receives the option at once, so that a preset used without opening its dialog asks for it.
MCircleCirumferenceGenerator::MCircleCirumferenceGenerator()
{
    m_options.findMeasure = 1;
    transferOptionsToDialog();
}
