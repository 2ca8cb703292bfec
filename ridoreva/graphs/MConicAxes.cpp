/*
 * Copies and clears the cached axis values of a conic and computes two ratios from them. The known
 * flags govern everything: clearing one leaves its old expression in place, so a flag must be
 * tested before its value is read.
 */
#include "ridoreva/graphs/MConicAxes.h"

#include "math/engine/MExpressionArithmetic.h"
#include "problemkit/MKitExpressions.h"

MConicAxes::MConicAxes(const MConicAxes& other)
{
    *this = other;
}

MConicAxes& MConicAxes::operator=(const MConicAxes& other)
{
    if (this == &other)
        return *this;
    aKnown = other.aKnown;
    aSquaredKnown = other.aSquaredKnown;
    bKnown = other.bKnown;
    bSquaredKnown = other.bSquaredKnown;
    cKnown = other.cKnown;
    centerKnown = other.centerKnown;
    if (aKnown)
        a = other.a;
    if (aSquaredKnown)
        aSquared = other.aSquared;
    if (bKnown)
        b = other.b;
    if (bSquaredKnown)
        bSquared = other.bSquared;
    if (cKnown)
        c = other.c;
    if (centerKnown)
        center = other.center;
    return *this;
}

void MConicAxes::reset()
{
    aKnown = 0;
    aSquaredKnown = 0;
    bKnown = 0;
    bSquaredKnown = 0;
    cKnown = 0;
    centerKnown = 0;
}

void MConicAxes::forgetGivenValues(bool axes, bool squares)
{
    if (axes) {
        aKnown = 0;
        bKnown = 0;
    }
    if (squares) {
        aSquaredKnown = 0;
        bSquaredKnown = 0;
    }
    // The centre goes whatever was asked, while cKnown stays as it is.
    centerKnown = 0;
}

MExpression conicLatusRectum(const MExpression& focalSemiAxis, const MExpression& otherSemiAxisSquared)
{
    // For a semi-axis of 5 and an other square of 9 this is 2 * 9 / 5 = 18/5. A zero focal
    // semi-axis has no meaning here.
    return simplifiedIn(MExpression(2) * otherSemiAxisSquared / focalSemiAxis, SIQUOTIENTOFSUMS);
}

MExpression conicEccentricity(const MExpression& c, const MExpression& focalSemiAxis)
{
    return simplifiedIn(c / focalSemiAxis, SIQUOTIENTOFSUMS);
}
