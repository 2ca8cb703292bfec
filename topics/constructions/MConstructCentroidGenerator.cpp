/*
 * Runs the medians topic's constructor, then selects construction 1 and copies that choice into
 * the dialog, in that order.
 */
#include "topics/constructions/MConstructCentroidGenerator.h"

#include "core/CRuntimeClass.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MConstructCentroidGenerator, MConstructMediansGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

MConstructCentroidGenerator::MConstructCentroidGenerator()
{
    m_options.construction = 1;
    transferOptionsToDialog();
}
