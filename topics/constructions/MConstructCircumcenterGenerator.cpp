/*
 * Runs the perpendicular bisector topic's constructor, then selects construction 2 and copies that
 * choice into the dialog, in that order.
 */
#include "topics/constructions/MConstructCircumcenterGenerator.h"

#include "core/CRuntimeClass.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MConstructCircumcenterGenerator, MConstructPerpBisectorGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

MConstructCircumcenterGenerator::MConstructCircumcenterGenerator()
{
    m_options.construction = 2;
    transferOptionsToDialog();
}
