// Tricks a student who knows no mathematics plays on one question's shown choices: the smaller or the larger
// of the one pair in a factor's ratio (2, 3, 4, 8), and the answer's place in the spread of the values.
#pragma once

#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "topics/common/ChoiceRankSupport.h"
#include "topics/common/ChoiceValueSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The factor among 2, 3, 4 and 8 that the larger of two positive shown values is of the smaller, read to a
// few hundredths, a little looser than the construction keeps such pairs apart; 0 for none.
inline int shownFactorOf(double a, double b)
{
    if (!(a > 0) || !(b > 0) || !std::isfinite(a) || !std::isfinite(b))
        return 0;
    const double small = std::min(a, b);
    const double large = std::max(a, b);
    for (const int factor : {2, 3, 4, 8}) {
        if (std::fabs(large - factor * small) <= 0.04 * large)
            return factor;
    }
    return 0;
}

// The first factor whose ratio the answer stands in to a shown wrong choice while no other pair of shown
// choices stands in it, as "answer 12 and 4: ratio 3 alone"; empty where there is none or the shown choices
// have no values of one kind.
inline std::string answerInLoneFactorPair(const MExpQuestion& q)
{
    const std::vector<double> values = shownChoiceValues(q);
    const int answer = q.getAnswerIndex();
    if (answer < 0 || answer >= int(values.size()))
        return {};
    for (const int factor : {2, 3, 4, 8}) {
        int pairs = 0;
        int withAnswer = -1;
        for (size_t i = 0; i < values.size(); ++i) {
            for (size_t j = i + 1; j < values.size(); ++j) {
                if (shownFactorOf(values[i], values[j]) != factor)
                    continue;
                ++pairs;
                if (int(i) == answer || int(j) == answer)
                    withAnswer = int(i) == answer ? int(j) : int(i);
            }
        }
        if (pairs == 1 && withAnswer >= 0)
            return "answer " + std::to_string(values[size_t(answer)]) + " and " +
                   std::to_string(values[size_t(withAnswer)]) + ": ratio " + std::to_string(factor) +
                   " alone";
    }
    return {};
}

// What the tricks find over the questions the set makes after seeds 1 to `questions` (times `salt`): a place
// of the answer among the shown values (how many lie below it) held in more than `most` of the questions
// with values, and the answer in a lone factor pair: in any question, or with `pairsAlike` (where a slip's
// pair is shown round the answer or apart from it alike) more often than twice the pairs of two wrong
// values, as a blind pick meets a pair in two of the shown choices; empty when they find nothing.
inline std::string choiceTricksOverSeeds(MGenerator& set, unsigned questions, double most, unsigned salt = 1,
                                         bool pairsAlike = false)
{
    std::map<int, int> places;
    int valued = 0;
    int answerInLonePair = 0;
    int wrongPairs = 0;
    for (unsigned seed = 1; seed <= questions; ++seed) {
        vnSrand(seed * 7717u * salt + salt);
        std::unique_ptr<MQuestion> made(set.generate());
        const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
        if (!q)
            return "seed " + std::to_string(seed) + ": no question";
        const std::string pair = answerInLoneFactorPair(*q);
        if (!pair.empty() && !pairsAlike)
            return "seed " + std::to_string(seed) + ": " + pair;
        answerInLonePair += pair.empty() ? 0 : 1;
        const int place = answerRankAmongShown(*q);
        if (place >= 0) {
            ++places[place];
            ++valued;
        }
        const std::vector<double> values = shownChoiceValues(*q);
        const int answer = q->getAnswerIndex();
        for (size_t i = 0; i < values.size(); ++i) {
            for (size_t j = 0; j < values.size(); ++j)
                wrongPairs += i != j && int(i) != answer && int(j) != answer &&
                              shownFactorOf(values[i], values[j]) > 0 && values[i] < values[j];
        }
    }
    for (const auto& [place, times] : places) {
        if (times > most * valued)
            return std::to_string(times) + " of " + std::to_string(valued) + " answers with " +
                   std::to_string(place) + " choices below";
    }
    if (answerInLonePair > std::max(12, 2 * wrongPairs))
        return std::to_string(answerInLonePair) + " answers in a lone factor pair beside " +
               std::to_string(wrongPairs) + " pairs of wrong values";
    return {};
}
