#pragma once

// Weighted random choices of the problem kit.

// An index 0..count-1 drawn with a chance proportional to its weight (a weight of 0 is never drawn), from
// the kit's own minimal-standard engine, which seedRandWithWeights reseeds. 0, without a draw, when count
// is below 1 or the weights add up to 0.
int getRandWithWeights(unsigned* weights, int count);
