// How often the key stands at each rank by value among a question's shown choices, against a blind pick,
// over many questions of one option record: a bound or window that cuts one end of the wrong values leaves
// the key at that end far less often, or far more, than 1/n of n shown choices.
#pragma once

#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/ChoiceRankSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

struct KeyRankTally
{
    int questions = 0;
    std::array<int, 5> atRank{};
    // What blind picks give at each rank, and its variance.
    std::array<double, 5> blind{};
    std::array<double, 5> variance{};

    // The rank whose count lies farthest from blind picks, in standard deviations (signed).
    double worstDeviation(int* rank = nullptr) const
    {
        double worst = 0;
        for (size_t r = 0; r < atRank.size(); ++r) {
            if (!(variance[r] > 0))
                continue;
            const double z = (atRank[r] - blind[r]) / std::sqrt(variance[r]);
            if (std::fabs(z) > std::fabs(worst)) {
                worst = z;
                if (rank)
                    *rank = int(r);
            }
        }
        return worst;
    }

    std::string report() const
    {
        std::ostringstream out;
        out << "the key at ranks 0 (smallest) up:";
        for (size_t r = 0; r < atRank.size(); ++r) {
            if (blind[r] > 0)
                out << " " << atRank[r] << " (blind " << std::lround(blind[r]) << ")";
        }
        out << " of " << questions << " questions, seed base " << keyTrickSeedBase();
        return out.str();
    }
};

// The key's ranks among the shown choices of `questions` questions of the set at its options, each question
// one whose shown choices all read as values of one kind; `salt` keeps samples of one test apart.
inline KeyRankTally tallyKeyRanks(MGenerator& set, int questions, unsigned salt)
{
    KeyRankTally tally;
    for (int n = 0; n < questions; ++n) {
        vnSrand(keyTrickSeed(unsigned(n), salt * 104729u + 7u));
        std::unique_ptr<MQuestion> made(set.generate());
        const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
        if (!q)
            continue;
        const std::vector<double> values = shownChoiceValues(*q);
        const int below = answerRankAmong(values, q->getAnswerIndex());
        if (values.size() < 3 || values.size() > 5 || below < 0)
            continue;
        ++tally.questions;
        ++tally.atRank[size_t(below)];
        const double p = 1.0 / double(values.size());
        for (size_t r = 0; r < values.size(); ++r) {
            tally.blind[r] += p;
            tally.variance[r] += p * (1 - p);
        }
    }
    return tally;
}

// No rank holds the key further from blind picks than 4.5 standard deviations: a fair construction fails
// a record about once in 30,000 (five ranks), a key at one end half as often as a blind pick over 400
// questions nearly always.
inline void expectKeyRanksAsBlindPicks(const KeyRankTally& tally, int fewestQuestions)
{
    EXPECT_GE(tally.questions, fewestQuestions) << tally.report();
    EXPECT_LT(std::fabs(tally.worstDeviation()), 4.5) << tally.report();
}
