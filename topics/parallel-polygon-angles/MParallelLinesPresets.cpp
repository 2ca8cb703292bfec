#include "topics/parallel-polygon-angles/MParallelLinesPresets.h"

#include "core/CRuntimeClass.h"

namespace {

// Only the one relationship, as the single-relationship presets ask.
void useOnly(MParallelLinesOptionBlock& o, int kind)
{
    for (int i = 0; i < 6; ++i)
        o.flags()[i] = i == kind ? 1 : 0;
}

} // namespace

#define VN_PARALLEL_PRESET(Class, body)                                                                      \
    VN_IMPLEMENT_PERSISTENT_OWNERSHIP(Class, MParallelLinesGenerator, 1,                                     \
                                      CRuntimeClass::Ownership::ownsDeclared)                                \
    Class::Class()                                                                                           \
    {                                                                                                        \
        MParallelLinesOptionBlock& o = m_options;                                                            \
        body;                                                                                                \
        transferOptionsToDialog();                                                                           \
    }

VN_PARALLEL_PRESET(MCorrespondingAnglesGenerator, useOnly(o, 0))
VN_PARALLEL_PRESET(MAltInteriorAnglesGenerator, useOnly(o, 1))
VN_PARALLEL_PRESET(MAltExteriorAnglesGenerator, useOnly(o, 2))
VN_PARALLEL_PRESET(MConsecutiveInteriorAnglesGenerator, (o.terminology = 0, useOnly(o, 3)))
VN_PARALLEL_PRESET(MSameSideInteriorAnglesGenerator, (o.terminology = 1, useOnly(o, 3)))
VN_PARALLEL_PRESET(MCoInteriorAnglesGenerator, (o.terminology = 2, useOnly(o, 3)))
VN_PARALLEL_PRESET(MProveParallelGenerator, (o.useCorresponding = o.useAlternateInterior =
                                                 o.useAlternateExterior = o.useConsecutiveInterior = 1,
                                             o.useVertical = o.useAdjacent = 0, o.complexity = 4))
