// How often the key stands at each rank by value among a question's shown choices, against a blind pick,
// over many questions of one option record: a bound or window that cuts one end of the wrong values leaves
// the key at that end far less often, or far more, than 1/n of n shown choices. The tally and its test are
// the catalogue sweep's (`RankTally`, `rankLeans`), read here for one set at a time.
#pragma once

#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/ChoiceRankSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

inline std::string keyRankReport(const RankTally& tally)
{
    std::ostringstream out;
    out << "the key at ranks 0 (smallest) up:";
    for (int shown = 3; shown <= 5; ++shown) {
        if (tally.questions[size_t(shown)] == 0)
            continue;
        out << " [" << shown << " shown]";
        for (int r = 0; r < shown; ++r)
            out << " " << tally.ranks[size_t(shown)][size_t(r)];
    }
    out << " of " << tally.counted() << " questions (" << tally.ties
        << " with tied values left out), seed base " << keyTrickSeedBase();
    return out.str();
}

// The key's ranks among the shown choices of `questions` questions of the set at its options, question `n`
// drawn at `seedOf(n)`, each question one whose shown choices are 3 to 5 distinct values of one kind.
template <class SeedOf>
RankTally tallyKeyRanksAt(MGenerator& set, int questions, const SeedOf& seedOf)
{
    RankTally tally;
    for (int n = 0; n < questions; ++n) {
        vnSrand(seedOf(unsigned(n)));
        std::unique_ptr<MQuestion> made(set.generate());
        if (const auto* q = dynamic_cast<const MExpQuestion*>(made.get()))
            tally.add(shownChoiceValues(*q), q->getAnswerIndex());
    }
    return tally;
}

// The same from the seed base, `salt` keeping samples of one test apart.
inline RankTally tallyKeyRanks(MGenerator& set, int questions, unsigned salt)
{
    return tallyKeyRanksAt(set, questions,
                           [salt](unsigned n) { return keyTrickSeed(n, salt * 104729u + 7u); });
}

// The key's ranks over `questions` questions drawn (question n at keyTrickSeed(n, salt)), one tally for each
// of `kinds` kinds of question that `kindOf(set, question, key)` reads (-1 for none): a rank the construction
// holds the key at more or less often shows in its kind alone, where the set's other kinds blur it.
template <class Set, class KindOf>
std::vector<RankTally> tallyKeyRanksByKind(Set& set, int questions, unsigned salt, int kinds,
                                           const KindOf& kindOf)
{
    std::vector<RankTally> tallies(size_t(std::max(kinds, 0)));
    for (int n = 0; n < questions; ++n) {
        vnSrand(keyTrickSeed(unsigned(n), salt));
        std::unique_ptr<MQuestion> made(set.generate());
        const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
        EXPECT_NE(q, nullptr);
        if (!q)
            break;
        const std::vector<double> values = shownChoiceValues(*q);
        const int answer = q->getAnswerIndex();
        if (answer < 0 || size_t(answer) >= values.size())
            continue;
        const int kind = kindOf(set, *q, values[size_t(answer)]);
        if (kind >= 0 && kind < kinds)
            tallies[size_t(kind)].add(values, answer);
    }
    return tallies;
}

// No rank, nor the few smallest together, holds the key less likely than `chance` on either side. At the
// sweep's 5 standard deviations a fair construction fails a record about once in 500,000 (five to seven
// places), while a key at one end half as often as a blind pick over 400 questions nearly always does.
inline void expectKeyRanksAsBlindPicks(const RankTally& tally, int fewestQuestions,
                                       double chance = rankLeanChance)
{
    EXPECT_GE(tally.counted(), fewestQuestions) << keyRankReport(tally);
    for (const RankLean& lean : rankLeans(tally, chance))
        ADD_FAILURE() << "the key is the " << lean.name() << " in " << lean.hits << " of " << lean.questions
                      << " (z " << lean.z << "); " << keyRankReport(tally);
}

// A normal's tail beyond 4.5 standard deviations on one side, for a test that reads fewer questions.
constexpr double rankLeanChanceAt4p5 = 3.397673124730062e-6;

// The same for answer places already counted among `members` shown values (3 to 5).
inline void expectKeyRanksAtChance(const AnswerPlaces& places, int members, int fewestQuestions,
                                   double chance = rankLeanChance)
{
    ASSERT_TRUE(members >= 3 && members <= 5);
    RankTally tally;
    tally.questions[size_t(members)] = places.questions;
    for (int r = 0; r < members; ++r)
        tally.ranks[size_t(members)][size_t(r)] = places.ranks[size_t(r)];
    expectKeyRanksAsBlindPicks(tally, fewestQuestions, chance);
}

// The same for a row of named options each, at salts after `salt` in turn.
template <class Set, class Rows>
void expectKeyRanksAsBlindPicksForRows(const Rows& rows, int questions, int fewestQuestions,
                                       unsigned salt = 0, double chance = rankLeanChance)
{
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Set set;
        set.m_options = row.options;
        set.transferOptionsToDialog();
        expectKeyRanksAsBlindPicks(tallyKeyRanks(set, questions, ++salt), fewestQuestions, chance);
    }
}

// The same over the questions of one kind, those `inKind(set, question, key)` takes, for each row of named
// options of a fresh set, at salts after `salt` in turn.
template <class Set, class Rows, class InKind>
void expectKeyRanksInKindAsBlindPicksForRows(const Rows& rows, int questions, int fewestQuestions,
                                             unsigned salt, const InKind& inKind,
                                             double chance = rankLeanChance)
{
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Set set;
        set.m_options = row.options;
        set.transferOptionsToDialog();
        const std::vector<RankTally> tallies = tallyKeyRanksByKind(
            set, questions, ++salt, 1, [&inKind](const Set& s, const MExpQuestion& q, double key) {
                return inKind(s, q, key) ? 0 : -1;
            });
        expectKeyRanksAsBlindPicks(tallies[0], fewestQuestions, chance);
    }
}
