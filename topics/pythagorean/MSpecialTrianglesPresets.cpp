#include "topics/pythagorean/MSpecialTrianglesPresets.h"

#include "core/CRuntimeClass.h"

// Only the stored copy changes: the dialog receives it when it is next shown or a record is loaded.
#define VN_SPECIAL_TRIANGLE_PRESET(Class, kind)                                                              \
    VN_IMPLEMENT_PERSISTENT_OWNERSHIP(Class, MSpecialTrianglesGenerator, 1,                                  \
                                      CRuntimeClass::Ownership::ownsDeclared)                                \
    Class::Class()                                                                                           \
    {                                                                                                        \
        m_options.complexity = kind;                                                                         \
    }

VN_SPECIAL_TRIANGLE_PRESET(M454590TriangleGenerator, 0)
VN_SPECIAL_TRIANGLE_PRESET(M306090TriangleGenerator, 1)
