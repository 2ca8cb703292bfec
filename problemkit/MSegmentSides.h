#pragma once

class MLineSegment;
class MPoint;

// The side flag of MLineSegment::labelSide and labelFromAfar (1 the left, 0 the right, seen along the
// segment) whose normal at the segment's midpoint points towards, or away from, a point: labels go outside a
// figure whatever its orientation.
int sideFlagToward(const MLineSegment& segment, const MPoint& target);
int sideFlagAwayFrom(const MLineSegment& segment, const MPoint& target);
