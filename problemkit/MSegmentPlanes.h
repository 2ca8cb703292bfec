#pragma once

class MRidorevaGraph;

// The small plane of the coordinate topics: a segment between two grid points of the window -5..5.

// Draws x1, y1, x2, y2 from -5 to 5 until the points are neither equal nor one unit apart and, unless
// sharedCoordinate, differ in both coordinates. Past the cap the last draw is moved to a fixed distinct
// point, so the result always meets the conditions.
void drawSegmentPlanePoints(int& x1, int& y1, int& x2, int& y2, bool sharedCoordinate, int maxDraws);
// A 1800 by 1800 twip plane with grid, labelled axes and scale, a dot at each point and the segment
// between them 24 twips thick. The caller owns it.
MRidorevaGraph* createSegmentPlane(int x1, int y1, int x2, int y2);
