// Where the answer stands by value among the shown choices, against a blind pick's share at every rank.
#pragma once

#include "topics/common/ChoiceRankSupport.h"

#include <gtest/gtest.h>

#include <cstddef>

// The answer takes each rank among `shown` values (0 the smallest) in `low` to `high` of the questions
// counted, a blind pick's 1 / shown lying between: no end holds it more or less often than the others.
inline void expectAnswerAtEveryRank(const AnswerPlaces& places, int shown, double low, double high,
                                    int fewestQuestions)
{
    EXPECT_GE(places.questions, fewestQuestions);
    for (size_t r = 0; r < size_t(shown) && r < places.ranks.size(); ++r) {
        EXPECT_GE(places.ranks[r], low * places.questions)
            << "the answer is the choice of rank " << r << " (0 the smallest) in only " << places.ranks[r]
            << " of " << places.questions << " questions";
        EXPECT_LE(places.ranks[r], high * places.questions)
            << "the answer is the choice of rank " << r << " (0 the smallest) in " << places.ranks[r] << " of "
            << places.questions << " questions";
    }
}
