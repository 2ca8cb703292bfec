#pragma once

class VnPainter;

// Aids for developers inspecting drawings; none is part of the user's output.

// A black grid of width 3 at every multiple of 360 below 40000 in magnitude, spanning -40000 to 40000 both
// ways, then the negative half-axes in blue and the positive ones in red, width 30. The pen comes back.
void drawCoordinateSystem(VnPainter* painter);

// Asks the painter for its render hints and paint engine and drops the answers: a place for a breakpoint.
void dumpPainter(VnPainter& painter);
