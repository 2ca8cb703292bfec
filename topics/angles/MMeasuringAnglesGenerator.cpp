/*
 * Sets two options inherited from its base class, complexity and rayLength, to 1 and then
 * transfers the options to the dialog.
 */
#include "topics/angles/MMeasuringAnglesGenerator.h"

#include "core/CRuntimeClass.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MMeasuringAnglesGenerator, MAngleMeasureGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

MMeasuringAnglesGenerator::MMeasuringAnglesGenerator()
{
    m_options.complexity = 1;
    m_options.rayLength = 1;
    transferOptionsToDialog();
}
