#pragma once

#include "math/engine/MExpression.h"
#include "math/objects/MOrderedPair.h"

// The derived values that an axis-aligned central conic (ellipse, hyperbola) caches: the semi-axis a along
// x and b along y, their squares, the focal distance c and the centre, each with a known flag. A copy
// takes the flags and only the values they mark as known.
class MConicAxes
{
public:
    MConicAxes() = default;
    MConicAxes(const MConicAxes& other);
    MConicAxes& operator=(const MConicAxes& other);

    void reset();
    // Clears the centre and, as asked, the semi-axes or their squares: the values a creator was given.
    void forgetGivenValues(bool axes, bool squares);

    MExpression a;
    MExpression aSquared;
    MExpression b;
    MExpression bSquared;
    MExpression c;
    MOrderedPair center;
    int aKnown = 0;
    int aSquaredKnown = 0;
    int bKnown = 0;
    int bSquaredKnown = 0;
    int cKnown = 0;
    int centerKnown = 0;
};

// The latus rectum 2b²/a and the eccentricity c/a of a central conic, where a is the semi-axis through the
// foci and b the other; in the mode the conics print their values in.
MExpression conicLatusRectum(const MExpression& focalSemiAxis, const MExpression& otherSemiAxisSquared);
MExpression conicEccentricity(const MExpression& c, const MExpression& focalSemiAxis);
