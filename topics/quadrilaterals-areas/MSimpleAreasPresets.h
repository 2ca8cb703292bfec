#pragma once

#include "topics/quadrilaterals-areas/MSimpleAreasGenerator.h"

// The catalogue's single-figure entries of "Area of Triangles and Quadrilaterals": each keeps only its figure
// as the starting state; the record and the dialog are the topic's, and a stored preset comes back as itself.

class MAreaTrianglesGenerator : public MSimpleAreasGenerator
{
    VN_DECLARE_PERSISTENT(MAreaTrianglesGenerator)

public:
    MAreaTrianglesGenerator();
};

class MAreaSquaresGenerator : public MSimpleAreasGenerator
{
    VN_DECLARE_PERSISTENT(MAreaSquaresGenerator)

public:
    MAreaSquaresGenerator();
};

class MAreaRectanglesGenerator : public MSimpleAreasGenerator
{
    VN_DECLARE_PERSISTENT(MAreaRectanglesGenerator)

public:
    MAreaRectanglesGenerator();
};

class MAreaParallelogramsGenerator : public MSimpleAreasGenerator
{
    VN_DECLARE_PERSISTENT(MAreaParallelogramsGenerator)

public:
    MAreaParallelogramsGenerator();
};

class MAreaTrapezoidsGenerator : public MSimpleAreasGenerator
{
    VN_DECLARE_PERSISTENT(MAreaTrapezoidsGenerator)

public:
    MAreaTrapezoidsGenerator();
};

class MAreaKitesGenerator : public MSimpleAreasGenerator
{
    VN_DECLARE_PERSISTENT(MAreaKitesGenerator)

public:
    MAreaKitesGenerator();
};

class MAreaRhombusesGenerator : public MSimpleAreasGenerator
{
    VN_DECLARE_PERSISTENT(MAreaRhombusesGenerator)

public:
    MAreaRhombusesGenerator();
};
