#pragma once

#include "topics/pythagorean/MSpecialTrianglesGenerator.h"

// The catalogue's single kinds of "Special Triangles": each only sets the kind; the record and the dialog
// are the topic's, and a stored preset comes back as itself.

class M454590TriangleGenerator : public MSpecialTrianglesGenerator
{
    VN_DECLARE_PERSISTENT(M454590TriangleGenerator)

public:
    M454590TriangleGenerator();
};

class M306090TriangleGenerator : public MSpecialTrianglesGenerator
{
    VN_DECLARE_PERSISTENT(M306090TriangleGenerator)

public:
    M306090TriangleGenerator();
};
