#pragma once

// Weighted random choices of the problem kit.

// An index 0..count-1 drawn with a chance proportional to its weight (a weight of 0 is never drawn), from
// the thread's own minimal-standard engine, which vnSrand and seedRandWithWeights seed. 0, without a draw,
// when count is below 1 or the weights add up to 0.
int getRandWithWeights(unsigned* weights, int count);

// A whole number in low..high drawn through getRandWithWeights with the weights n, n-1, ..., 1 (low the
// most likely) or 1, 2, ..., n (high the most likely); low when high equals low, 0 when high < low.
long getRandWithLinearDecreasingDistribution(long low, long high);
long getRandWithLinearIncreasingDistribution(long low, long high);

// One of count values, value i with the chance weights[i] / total, drawn as vnRand mod total + 1 (no draw
// when the total is 1). -99, without a draw, for a negative weight or a zero total.
int getRandWithWeightedValues(const int* weights, const int* values, int count);

// The same with k weights followed by k values.
int getRandWithWeights2(int w0, int w1, int c0, int c1);
int getRandWithWeights3(int w0, int w1, int w2, int c0, int c1, int c2);
int getRandWithWeights4(int w0, int w1, int w2, int w3, int c0, int c1, int c2, int c3);
int getRandWithWeights5(int w0, int w1, int w2, int w3, int w4, int c0, int c1, int c2, int c3, int c4);
int getRandWithWeights6(int w0, int w1, int w2, int w3, int w4, int w5, int c0, int c1, int c2, int c3,
                        int c4, int c5);
int getRandWithWeights7(int w0, int w1, int w2, int w3, int w4, int w5, int w6, int c0, int c1, int c2,
                        int c3, int c4, int c5, int c6);
int getRandWithWeights8(int w0, int w1, int w2, int w3, int w4, int w5, int w6, int w7, int c0, int c1,
                        int c2, int c3, int c4, int c5, int c6, int c7);
