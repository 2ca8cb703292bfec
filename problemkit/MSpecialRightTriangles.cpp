/*
 * Derives the missing sides from one given side by expression arithmetic on the exact ratios, with
 * the roots held as expressions and not as decimals. Both functions write straight into the
 * caller's expressions, and the order of their branches settles which side is believed when
 * several are set.
 */
#include "problemkit/MSpecialRightTriangles.h"

#include "problemkit/MKitExpressions.h"

#include "math/engine/MExpression.h"
#include "math/engine/MExpressionArithmetic.h"

namespace {

bool specialKnown(const MExpression& side)
{
    return side != MExpression(0);
}

} // namespace

void complete454590Triangle(MExpression& hypotenuse, MExpression& leg, MExpression& otherLeg)
{
    const MExpression root2 = sqrt(MExpression(2));
    if (specialKnown(hypotenuse)) {
        // A hypotenuse of 10 gives 10 / sqrt 2, equal to 5 sqrt 2.
        leg = simplifiedIn(hypotenuse / root2, SIQUOTIENTOFSUMS);
        otherLeg = leg;
    } else if (specialKnown(leg)) {
        otherLeg = leg;
        hypotenuse = simplifiedIn(leg * root2, SIQUOTIENTOFSUMS);
    } else if (specialKnown(otherLeg)) {
        leg = otherLeg;
        hypotenuse = simplifiedIn(otherLeg * root2, SIQUOTIENTOFSUMS);
    }
}

void complete306090Triangle(MExpression& hypotenuse, MExpression& longLeg, MExpression& shortLeg)
{
    const MExpression root3 = sqrt(MExpression(3));
    if (specialKnown(hypotenuse)) {
        // The short leg has to come first, because the long leg is computed from it.
        shortLeg = simplifiedIn(hypotenuse / MExpression(2), SIQUOTIENTOFSUMS);
        longLeg = simplifiedIn(shortLeg * root3, SIQUOTIENTOFSUMS);
    } else if (specialKnown(shortLeg)) {
        longLeg = simplifiedIn(shortLeg * root3, SIQUOTIENTOFSUMS);
        hypotenuse = simplifiedIn(shortLeg * MExpression(2), SIQUOTIENTOFSUMS);
    } else if (specialKnown(longLeg)) {
        // A long leg of 9 gives a short leg equal to 3 sqrt 3, then a hypotenuse of 6 sqrt 3.
        shortLeg = simplifiedIn(longLeg / root3, SIQUOTIENTOFSUMS);
        hypotenuse = simplifiedIn(shortLeg * MExpression(2), SIQUOTIENTOFSUMS);
    }
}
