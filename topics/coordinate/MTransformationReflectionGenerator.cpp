/*
 * Takes the common transformation preset with just reflections switched on; the options must be in
 * place before they go to the dialog.
 */
#include "topics/coordinate/MTransformationReflectionGenerator.h"

#include "core/CRuntimeClass.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MTransformationReflectionGenerator, MTransformationsGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

MTransformationReflectionGenerator::MTransformationReflectionGenerator()
{
    m_options = presetTransformationOptions(&Options::reflections);
    transferOptionsToDialog();
}
