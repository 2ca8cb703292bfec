#pragma once

#include "core/CString.h"

class MShape;

// Random and stock plane figures that generators build their diagrams from.

// Two rays from the origin: name + " Angle Start Ray" along the x axis and name + " Angle End Ray" turned
// counter-clockwise by measure degrees, both of the given length. The caller owns the shape.
MShape* createAngle(double measure, double length, CString name);
