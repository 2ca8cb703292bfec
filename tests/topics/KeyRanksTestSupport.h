// Whether the key takes each rank among the shown values as often as a blind pick, both ways: a rank the
// key never takes tells as much as one it always takes.
#pragma once

#include "topics/common/ChoiceRankSupport.h"

#include <gtest/gtest.h>

#include <cmath>

// Each rank's count of keys within `zLimit` standard deviations of a blind pick's among `members` values
// (4.5 leaves a fair construction about one false alarm in 30,000 per rank).
inline void expectKeyRanksAtChance(const AnswerPlaces& places, int members, int fewestQuestions,
                                   double zLimit = 4.5)
{
    ASSERT_GE(places.questions, fewestQuestions);
    const double p = 1.0 / members;
    const double n = places.questions;
    for (int r = 0; r < members && r < int(places.ranks.size()); ++r) {
        const double z = (places.ranks[size_t(r)] - n * p) / std::sqrt(n * p * (1 - p));
        EXPECT_LT(std::fabs(z), zLimit)
            << "the key is the value of rank " << r << " (0 the smallest) in " << places.ranks[size_t(r)]
            << " of " << places.questions << " questions";
    }
}
