#pragma once

#include <memory>
#include <unordered_map>

// How often each answer comes, keyed by the answer as shown in hundredths, from a builder's own draws of
// the solid's measures.
using MSolidsKeyLaw = std::unordered_map<long long, double>;

// The law of the measure asked (`complexity`) of solid `kind` at the range maximum `largest`, answers rounded
// to 1 / `divisor` and written in pi where `keepPi`: for the measures whose answers come far from even on
// the shared windows' scale (a cylinder's lateral area in pi, twice a product of two drawn lengths). Null for
// every other measure. Made once per options and shared.
std::shared_ptr<const MSolidsKeyLaw> solidsKeyLaw(int kind, int complexity, int largest, int divisor,
                                                  bool keepPi);
