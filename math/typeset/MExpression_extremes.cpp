// Extreme values are filed as ordered pairs in math objects, so they are found here beside the math objects.

#include "math/engine/MExpression.h"

#include "math/calculus/MCalculusSupport.h"
#include "math/objects/MMathSet.h"
#include "math/objects/MOrderedPair.h"
#include "math/objects/MSolutionSet.h"
#include "math/typeset/MMathObject.h"

#include <cmath>

namespace {

// Below this |f''| a critical point is filed as flat.
constexpr double flatCurvature = 1e-6;

} // namespace

// Finds the zeros of the first derivative between from and to, and sorts them by the sign of the
// second. For x^3 - 3x the zeros are 1 and -1; the second derivative 6x gives 6 and -6, so (1, -2)
// is a minimum and (-1, 2) a maximum. On false the three sets keep their old contents.
bool MExpression::getApproximateExtremeValues(MMathSet& minima, MMathSet& maxima, MMathSet& flat, double from,
                                              double to, double roundTo, double step, double yLimit)
{
    // Differentiation rewrites the tree it is called on, so it runs on copies and this expression
    // stays as it is for evaluating y.
    MExpression first(*this);
    if (first.realDifferentiate(0, 0) == 0 || first.type == ETILLEGAL)
        return false;
    first.setOutputOption(trigUnits, 0);
    MExpression second(first);
    if (second.realDifferentiate(0, 0) == 0 || second.type == ETILLEGAL)
        return false;
    second.setOutputOption(trigUnits, 0);
    MSolutionSet critical;
    if (!first.getApproximateZeros(critical, from, to, 0, step, yLimit))
        return false;
    minima.removeAll();
    maxima.removeAll();
    flat.removeAll();
    MExpression zero;
    for (int i = 0; critical.getNumber(i, zero); ++i) {
        double x = 0;
        double curvature = 0;
        double y = 0;
        // A zero that cannot be turned into a decimal or evaluated is left out of all three sets,
        // and the call still succeeds.
        if (!zero.asDecimal(x, 0, 0) || !second.evaluateAt(x, curvature, 0) || !evaluateAt(x, y, 0))
            continue;
        // Only the filed pair is rounded; the curvature and y were computed from the unrounded x.
        const MOrderedPair point(calculus::numberNode(calculus::roundedTo(x, roundTo)),
                                 calculus::numberNode(calculus::roundedTo(y, roundTo)));
        // The flat test comes first because the sign of a value this small decides nothing. x^4 at
        // 0 has second derivative 0 and is filed as flat, although it is a minimum.
        if (std::fabs(curvature) < flatCurvature)
            flat.addObject(MMathObject(point));
        else if (curvature > 0)
            minima.addObject(MMathObject(point));
        else
            maxima.addObject(MMathObject(point));
    }
    return true;
}

// Flat points are found and then dropped, so the caller cannot learn of them here.
bool MExpression::getApproximateExtremeValues(MMathSet& minima, MMathSet& maxima, double from, double to,
                                              double roundTo, double step, double yLimit)
{
    MMathSet flat;
    return getApproximateExtremeValues(minima, maxima, flat, from, to, roundTo, step, yLimit);
}
