#pragma once

// The tick step of the painted graphs and number lines: the smallest of 1, 2, 5, 10, 20, 50, ... units
// that is longer than threshold inches when range units take inches; at least 1, and 1 for an empty range.
long long vnTickStep(double inches, long long range, double threshold);
