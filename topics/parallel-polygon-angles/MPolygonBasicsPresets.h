#pragma once

#include "topics/parallel-polygon-angles/MPolygonBasicsGenerator.h"

// The catalogue's single kinds of "Polygon Basics": each only sets the kind; the record and the dialog are
// the topic's, and a stored preset comes back as itself.

class MIdentifyPolygonsGenerator : public MPolygonBasicsGenerator
{
    VN_DECLARE_PERSISTENT(MIdentifyPolygonsGenerator)

public:
    MIdentifyPolygonsGenerator();
};

class MConcaveConvexGenerator : public MPolygonBasicsGenerator
{
    VN_DECLARE_PERSISTENT(MConcaveConvexGenerator)

public:
    MConcaveConvexGenerator();
};

class MRegularPolygonsGenerator : public MPolygonBasicsGenerator
{
    VN_DECLARE_PERSISTENT(MRegularPolygonsGenerator)

public:
    MRegularPolygonsGenerator();
};

class MExteriorAngleGenerator : public MPolygonBasicsGenerator
{
    VN_DECLARE_PERSISTENT(MExteriorAngleGenerator)

public:
    MExteriorAngleGenerator();
};

class MInteriorAngleSumGenerator : public MPolygonBasicsGenerator
{
    VN_DECLARE_PERSISTENT(MInteriorAngleSumGenerator)

public:
    MInteriorAngleSumGenerator();
};
