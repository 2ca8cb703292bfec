#include "topics/circle-measures/MSectorAreaGenerator.h"

#include "core/CRuntimeClass.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSectorAreaGenerator, MArcSectorGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

// The dialog receives the option at once, so that a preset used without opening its dialog asks for areas.
MSectorAreaGenerator::MSectorAreaGenerator()
{
    m_options.findSectorArea = 1;
    transferOptionsToDialog();
}
