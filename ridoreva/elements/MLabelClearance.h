#pragma once

class MLabel;
class MShape;

// The label-collision test of MShape::labelsPoorlyPlaced with a clearance, and the same test for one label
// before it is placed (MShape_labels.cpp). Ink nearer than the clearance to a label's box counts as under it.

// A clearance that leaves a gap the eye sees between a measure and the line it stands beside.
constexpr int visibleInkClearance = 20;

bool labelsPoorlyPlacedWithClearance(MShape& shape, int margin, int inked, int inkClearance);
// Whether the label, a child of the shape or not yet, overlaps another label of the shape or lies over its
// ink.
bool labelPoorlyPlacedOn(const MShape& shape, const MLabel& label, int margin, int inked, int inkClearance);
