#pragma once

#include "core/CString.h"

class MLinearEquation;
class MRidorevaGraph;

// The coordinate topics' plane of one line: the window in graph units, the size in twips (height first), the
// display switches of the plane (plain units on both axes, fractional gridlines allowed) and the line drawn
// with step 0.01 in the colour, each part keeping its alpha. The caller owns the plane.
MRidorevaGraph* createLinePlane(const MLinearEquation& line, double height, double width, unsigned int colour,
                                int xMin, int xMax, int yMin, int yMax, int labelAxes, int drawGrid,
                                int squareAspectRatio, int labelScale, const CString& name);
