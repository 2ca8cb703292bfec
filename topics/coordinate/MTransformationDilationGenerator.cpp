/*
 * Sets up the shared transformations generator with dilations as the one enabled kind, then passes
 * the finished options to the dialog.
 */
#include "topics/coordinate/MTransformationDilationGenerator.h"

#include "core/CRuntimeClass.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MTransformationDilationGenerator, MTransformationsGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

MTransformationDilationGenerator::MTransformationDilationGenerator()
{
    m_options = presetTransformationOptions(&Options::dilations);
    transferOptionsToDialog();
}
