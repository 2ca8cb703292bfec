// The seed bases a population test of shown choices runs at: its own offsets, each moved by the
// environment's VN_CATALOGUE_SEED_BASE, so that a run at another base samples other problems.
#pragma once

#include "SeedBaseSupport.h"
#include "problemkit/MShownChoices.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Where a key of one axis stood among the wrong places of its full sets: how often below none, one, ... of
// them, each rank a blind pick's share alike when the set gives the key away by no rank.
struct ShownKeyRanks
{
    std::vector<int> ranks = std::vector<int>(4, 0);
    int full = 0;

    void add(long long key, const std::vector<MChoicePoint>& wrongs)
    {
        ++full;
        ++ranks[size_t(std::count_if(wrongs.begin(), wrongs.end(),
                                     [key](const MChoicePoint& p) { return p[0] < key; }))];
    }

    void expectEven(double tolerance) const
    {
        for (size_t r = 0; r < ranks.size(); ++r) {
            SCOPED_TRACE(testing::Message() << "rank " << r);
            EXPECT_NEAR(double(ranks[r]) / full, 1.0 / double(ranks.size()), tolerance)
                << ranks[r] << " of " << full;
        }
    }
};
