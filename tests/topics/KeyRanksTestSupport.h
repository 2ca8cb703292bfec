// Where the answer stands by value among the shown choices, against a blind pick's share at every rank.
#pragma once

#include "topics/common/ChoiceRankSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

// The answer takes each rank among `shown` values (0 the smallest), and a place among the k smallest for
// every k, within `deviations` standard deviations of a blind pick's count: no end holds it more or less
// often than the others. At 4.5 a fair construction trips one check in about 150,000.
inline void expectAnswerAtEveryRank(const AnswerPlaces& places, int shown, double deviations,
                                    int fewestQuestions)
{
    EXPECT_GE(places.questions, fewestQuestions);
    const double n = places.questions;
    const auto expectNearBlind = [&](int count, int ranks, const char* what, int r) {
        const double p = double(ranks) / shown;
        const double sd = std::sqrt(n * p * (1 - p));
        EXPECT_LE(std::fabs(count - n * p), deviations * sd)
            << "the answer is " << what << r << " (0 the smallest) in " << count << " of " << places.questions
            << " questions, where a blind pick is in " << n * p;
    };
    int below = 0;
    for (int r = 0; r < shown && size_t(r) < places.ranks.size(); ++r) {
        expectNearBlind(places.ranks[size_t(r)], 1, "the choice of rank ", r);
        below += places.ranks[size_t(r)];
        if (r >= 1 && r + 2 <= shown)
            expectNearBlind(below, r + 1, "among the choices up to rank ", r);
    }
}
