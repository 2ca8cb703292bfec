#pragma once

#include <memory>
#include <unordered_map>

// How often each answer comes, keyed by the answer as shown in hundredths, from a builder's own draws of
// the solid's measures.
using MSolidsKeyLaw = std::unordered_map<long long, double>;

// The law of the measure asked (`complexity`) of solid `kind` at the range maximum `largest`, answers rounded
// to 1 / `divisor` and written in pi where `keepPi`: for the measures whose answers come far from even on
// the shared windows' scale (the volume of a pyramid on a rectangular or regular base, a product of three
// drawn lengths over 3; a cylinder's lateral area in pi, twice a product of two), and a right triangular
// pyramid's volume, whose few volumes (17 at a largest of 12) are not mended by weighing the key's role:
// its key's rank is planned over the law instead, as a square or cube key's is over the law's powers. A
// right triangular, square or rectangular pyramid's figures count as often as its builder keeps them (the
// latter two up to a largest of 14). Null for every other measure. Made once per options and shared.
std::shared_ptr<const MSolidsKeyLaw> solidsKeyLaw(int kind, int complexity, int largest, int divisor,
                                                  bool keepPi);
