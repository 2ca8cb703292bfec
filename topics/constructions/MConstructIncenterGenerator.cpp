/*
 * Runs the angle bisector topic's constructor, then selects construction 2 and copies that choice
 * into the dialog, in that order.
 */
#include "topics/constructions/MConstructIncenterGenerator.h"

#include "core/CRuntimeClass.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MConstructIncenterGenerator, MConstructAngleBisectorGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

MConstructIncenterGenerator::MConstructIncenterGenerator()
{
    m_options.construction = 2;
    transferOptionsToDialog();
}
