// The seed bases a population test of shown choices runs at: its own offsets, each moved by the
// environment's VN_CATALOGUE_SEED_BASE, so that a run at another base samples other problems.
#pragma once

#include "SeedBaseSupport.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

inline std::vector<unsigned> shownChoiceSeedBases(std::vector<unsigned> offsets)
{
    const unsigned base = vnSeedBaseNumber();
    for (unsigned& offset : offsets)
        offset += base;
    return offsets;
}

// `check(seedBase)` at each moved base, the base named in any failure.
template <class Check>
void atShownChoiceSeedBases(std::vector<unsigned> offsets, const Check& check)
{
    for (const unsigned seedBase : shownChoiceSeedBases(std::move(offsets))) {
        SCOPED_TRACE(testing::Message() << "seed base " << seedBase);
        check(seedBase);
    }
}
