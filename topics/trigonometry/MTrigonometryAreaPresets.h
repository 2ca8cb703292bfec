#pragma once

#include "topics/trigonometry/MTrigonometryAreaGenerator.h"

// The catalogue's single kinds of "Trigonometry and Area": each only sets the kind of figure; the record and
// the dialog are the topic's, and a stored preset comes back as itself.

class MTriangleAreaSASGenerator : public MTrigonometryAreaGenerator
{
    VN_DECLARE_PERSISTENT(MTriangleAreaSASGenerator)

public:
    MTriangleAreaSASGenerator();
};

class MPolygonAreaTrigGenerator : public MTrigonometryAreaGenerator
{
    VN_DECLARE_PERSISTENT(MPolygonAreaTrigGenerator)

public:
    MPolygonAreaTrigGenerator();
};
