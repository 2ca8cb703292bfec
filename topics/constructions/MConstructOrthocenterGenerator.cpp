/*
 * Reuses the altitudes generator and merely preselects construction 1, setting the option before
 * it is transferred to the dialog.
 */
#include "topics/constructions/MConstructOrthocenterGenerator.h"

#include "core/CRuntimeClass.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MConstructOrthocenterGenerator, MConstructAltitudesGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

MConstructOrthocenterGenerator::MConstructOrthocenterGenerator()
{
    m_options.construction = 1;
    transferOptionsToDialog();
}
