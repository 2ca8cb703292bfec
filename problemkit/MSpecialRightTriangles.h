#pragma once

class MExpression;

// The sides of the special right triangles from any one of them. A side counts as known when it is not 0;
// the first known side in argument order decides, and the others are overwritten, each simplified (mode
// 600) as it is formed. Nothing changes when no side is known.

// Hypotenuse and the two legs of a 45-45-90 triangle: leg = hypotenuse / sqrt 2, hypotenuse = leg sqrt 2.
void complete454590Triangle(MExpression& hypotenuse, MExpression& leg, MExpression& otherLeg);
// Hypotenuse, long leg and short leg of a 30-60-90 triangle: hypotenuse = 2 short, long = short sqrt 3.
void complete306090Triangle(MExpression& hypotenuse, MExpression& longLeg, MExpression& shortLeg);
