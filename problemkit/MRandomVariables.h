#pragma once

// Random ingredients of the algebra builders: the pool of variable letters and random primes, composites
// and divisors. Draws are vnRand.

// Single variable letters, weighted by repetition: x 4 of 14, n 3 of 14, a b m k v r p 1 of 14 each.
inline constexpr const char* kSingleLetterPool = "xxxxnnnabmkvrp";

// A prime up to the bound from 2, 3, 5, ... 47, 51, 53, ... 109 (51 is in the pool); 2 without a draw
// below 4.
int getRandPrime(int bound);
// A composite up to the bound from 4, 6, 8, ... 72 (51 left out); 4 without a draw below 7.
int getRandComposite(int bound);
// A divisor of n from 2 up to n (and 1 with includeOne); one candidate comes without a draw; 1 below 2.
int getRandFactor(int n, int includeOne);
