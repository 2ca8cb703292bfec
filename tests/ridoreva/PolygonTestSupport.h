#pragma once

#include "ridoreva/elements/MPolygon.h"

#include <vector>

// A polygon figure built vertex by vertex, as the subclasses build theirs.
inline MPolygon* newPolygonThrough(const std::vector<MPoint>& points, const char* name = "P")
{
    auto* polygon = new MPolygon(name);
    for (const MPoint& p : points)
        polygon->addPoint(p);
    return polygon;
}

inline MPolygon polygonThrough(const std::vector<MPoint>& points, const char* name = "P")
{
    MPolygon polygon(name);
    for (const MPoint& p : points)
        polygon.addPoint(p);
    return polygon;
}
