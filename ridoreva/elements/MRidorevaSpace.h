#pragma once

class MShape;

// The most grid lines drawRidorevaSpace draws each way.
constexpr int maxGridLines = 4001;

// A developer aid: a new figure named "Ridoreva Space" of grid lines centred on the origin, step apart, over
// width x height twips; thin lines first, then darker lines at whole inches, then the two black axes. The
// caller owns it. A step below 1, or a grid of more than maxGridLines lines each way, gives the axes alone.
MShape* drawRidorevaSpace(int width, int height, int step);
