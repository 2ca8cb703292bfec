/*
 * Fixes the inherited naming generator at complexity 3, where a point's location is asked, and
 * passes that setting to the dialog.
 */
#include "topics/angles/MNamingAnglesExtGenerator.h"

#include "core/CRuntimeClass.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MNamingAnglesExtGenerator, MNamingAnglesGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

MNamingAnglesExtGenerator::MNamingAnglesExtGenerator()
{
    m_options.complexity = 3;
    transferOptionsToDialog();
}
