#pragma once

// The preference "LineThickness" (a whole percentage in group "Defaults") as the factor by which every pen
// width of a figure is multiplied. Process-wide: the preference record sets it when it loads; until then it
// is 1.0. Safe to read from any thread.
double getLineThicknessFactor();
// The stored percentage; 100 gives 1.0.
void setLineThicknessPercent(int percent);
