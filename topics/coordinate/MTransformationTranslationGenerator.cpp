/*
 * Narrows the general transformations generator to translations by storing the preset options
 * first and then transferring them to the dialog.
 */
#include "topics/coordinate/MTransformationTranslationGenerator.h"

#include "core/CRuntimeClass.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MTransformationTranslationGenerator, MTransformationsGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

MTransformationTranslationGenerator::MTransformationTranslationGenerator()
{
    m_options = presetTransformationOptions(&Options::translations);
    transferOptionsToDialog();
}
