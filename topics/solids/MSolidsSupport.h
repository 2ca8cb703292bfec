#pragma once

#include "core/CString.h"

class MLabel;
class MLineSegment;
class MPoint;
class MRidorevaElement;
class MShape;

// Small drawing steps the solids builders share.

// A measure label: the value and the unit by the format ("%g %s" or "%i %s"), plain and centred.
MLabel solidsMeasureLabel(const char* format, double value, const CString& units);
// Dashed red, passed down to the element's parts.
void solidsDashedRed(MRidorevaElement& element);
// A leader from start to target: shortened by `shorten` at the target (after lengthening the start by
// `lengthen`), an outward arrowhead at the target and the label beyond the start; added to the shape.
void solidsLeader(MShape& shape, const MPoint& start, const MPoint& target, double shorten, double lengthen,
                  const MLabel& label, double distance, const CString& name);
// Whether createTriangularPyramid keeps its volume question's figure on the right triangle of legs a, b and
// hypotenuse c, of the given height, its base turned by `turn` degrees: the sizing for the page leaves a
// tall one's base too small to read.
bool solidsRightPyramidKept(int a, int b, int c, int height, int turn);
// Whether createRectangularPyramid keeps the figure of a base `width` by `length` (the longer side), of the
// given height, its apex seen at `tilt` degrees: the sizing for the page leaves a flat or tall one's base
// too small to read, or shows its apex from above.
bool solidsRectangularPyramidKept(int width, int length, int height, int tilt);
