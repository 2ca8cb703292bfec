/*
 * Fills the options from the common preset, with rotations as the one kind asked, before handing
 * them to the dialog.
 */
#include "topics/coordinate/MTransformationRotationGenerator.h"

#include "core/CRuntimeClass.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MTransformationRotationGenerator, MTransformationsGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

MTransformationRotationGenerator::MTransformationRotationGenerator()
{
    m_options = presetTransformationOptions(&Options::rotations);
    transferOptionsToDialog();
}
