#include "topics/parallel-polygon-angles/MPolygonBasicsPresets.h"

#include "core/CRuntimeClass.h"

#define VN_POLYGON_PRESET(Class, kind)                                                                       \
    VN_IMPLEMENT_PERSISTENT_OWNERSHIP(Class, MPolygonBasicsGenerator, 1,                                     \
                                      CRuntimeClass::Ownership::ownsDeclared)                                \
    Class::Class()                                                                                           \
    {                                                                                                        \
        m_options.complexity = kind;                                                                         \
        transferOptionsToDialog();                                                                           \
    }

VN_POLYGON_PRESET(MIdentifyPolygonsGenerator, 0)
VN_POLYGON_PRESET(MConcaveConvexGenerator, 1)
VN_POLYGON_PRESET(MRegularPolygonsGenerator, 2)
VN_POLYGON_PRESET(MExteriorAngleGenerator, 4)
VN_POLYGON_PRESET(MInteriorAngleSumGenerator, 5)
