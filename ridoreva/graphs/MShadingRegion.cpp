/*
 * Maps the side code reported by an inequality to a shading region; on failure region keeps its
 * old value.
 */
#include "ridoreva/graphs/MShadingRegion.h"

#include "math/objects/MInequality.h"

bool getShadingRegion(const MInequality& inequality, MShadingRegion::Type& region)
{
    int side = 0;
    if (!inequality.getShadingRegion(side))
        return false;
    region = side == 1 ? MShadingRegion::belowOrLeft : MShadingRegion::aboveOrRight;
    return true;
}
