/*
 * Reflects the children first, then swaps the ends of the lateral edges, since a mirror image
 * exchanges left and right.
 */
#include "ridoreva/solids/MPrismEx.h"

void MPrismEx::reflectAcross(const MSimpleLineSegment& mirror)
{
    MShape::reflectAcross(mirror);
    swapEdgeEndpoints();
}
