#pragma once

// The preference "LineThickness" as the factor by which every pen width of a figure is multiplied, read
// from the live preference record each time (math/typeset/MDrawingPreferences.h), so that a change shows at
// the next redraw; 1.0 until the record installs its reader.
double getLineThicknessFactor();
