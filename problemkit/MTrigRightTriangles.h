#pragma once

#include "core/CString.h"

class MTriangle;

// The right triangles of the trigonometry topics: the draw of an enabled ratio, the drawn triangle with its
// bracket, the side labels and the turns and mirrors. Ratio codes are 0 sine, 1 cosine, 2 tangent.

// Draws of the ratio before the first enabled one is taken without a draw.
constexpr int maxTrigRatioDraws = 200;

// A ratio drawn uniformly until an enabled one comes up; after maxTrigRatioDraws draws the first enabled
// one, and sine when none is enabled (a damaged record), so the draw always ends.
int drawEnabledTrigRatio(int useSine, int useCosine, int useTangent);

// The value of the ratio at an angle in degrees.
double trigRatioOfDegrees(int ratio, double degrees);

// "%.4f" of the value rounded to ten-thousandths, never "-0.0000".
CString tenThousandthsText(double value);

// The triangle from its three sides (in units, drawn at 100 twips a unit): side 3 the hypotenuse along the
// bottom from vertex 3 to vertex 1 at the origin, side 1 from vertex 1 to vertex 2 and side 2 from vertex 2
// on; the right angle at vertex 2 gets a red bracket. Scaled to 1800 twips wide, then kept within an area of
// 1,000,000, a height of 1400 and a width of 1800. Owned by the caller.
MTriangle* newTrigRightTriangle(double hypotenuse, double side1, double side2);

// A plain text label at the middle of the side, outside the triangle.
void labelTrigSide(MTriangle& triangle, int side, const CString& text);

// The simple orientation turns simpleSide to the bottom (and mirrors left to right when mirrorSimple is
// set); otherwise a random side goes to the bottom and the figure is mirrored left to right and top to
// bottom by two independent even chances.
void orientTrigTriangle(MTriangle& triangle, int simple, int simpleSide, bool mirrorSimple);
