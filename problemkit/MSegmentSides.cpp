/*
 * Chooses a label side from the sign of a dot product with the segment's left normal.
 */
#include "problemkit/MSegmentSides.h"

#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MVector.h"

int sideFlagToward(const MLineSegment& segment, const MPoint& target)
{
    const MVector left = segment.asUnitVector().rotate(90);
    const MPoint at = segment.getMidpoint();
    return left.x * (target.x - at.x) + left.y * (target.y - at.y) > 0 ? 1 : 0;
}

int sideFlagAwayFrom(const MLineSegment& segment, const MPoint& target)
{
    // A target on the segment's own line gives 0 there and so 1 here.
    return 1 - sideFlagToward(segment, target);
}
