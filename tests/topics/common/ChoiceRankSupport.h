// Where the answer stands among the values of its shown choices, over many questions of a set.
#pragma once

#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "math/objects/MSolutionSet.h"
#include "math/typeset/MMathObject.h"
#include "topics/common/ChoiceValueSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct AnswerPlaces
{
    // Questions whose shown choices all read as values with the same words after them.
    int questions = 0;
    // How often the answer was the smallest, the second smallest, ...
    std::array<int, 5> ranks{};
    // How often it was the one value nearest the mean of the shown values.
    int nearestMean = 0;
};

using ChoiceReader = std::function<std::optional<std::pair<double, QString>>(const MMathList&)>;

// The values of the shown choices in their order, each read by `read`, where every one has a value with the
// same words after it; empty otherwise.
inline std::vector<double> shownChoiceValues(const MExpQuestion& q,
                                             const ChoiceReader& read = shownChoiceValue)
{
    const int shown = std::clamp(q.getNumChoices(), 2, 5);
    std::vector<double> values;
    QString rest;
    for (const MMathList& choice : shownChoices(q, shown)) {
        const auto value = read(choice);
        if (!value || (!values.empty() && value->second != rest))
            return {};
        rest = value->second;
        values.push_back(value->first);
    }
    return values;
}

// How many of the values lie below the one at `answer`, or -1 where there is none there.
inline int answerRankAmong(const std::vector<double>& values, int answer)
{
    if (answer < 0 || answer >= int(values.size()))
        return -1;
    return int(
        std::count_if(values.begin(), values.end(), [&](double v) { return v < values[size_t(answer)]; }));
}

// How many shown choices lie below the answer, or -1 where the choices have no values of one kind.
inline int answerRankAmongShown(const MExpQuestion& q)
{
    return answerRankAmong(shownChoiceValues(q), q.getAnswerIndex());
}

// The answer's places among the shown choices of `count` questions of the set, each choice read by `read`
// (by default as a student reads it, shownChoiceValue).
inline AnswerPlaces answerPlacesAmongChoices(MGenerator& set, int count, unsigned seedBase,
                                             const ChoiceReader& read = shownChoiceValue)
{
    AnswerPlaces places;
    for (int n = 0; n < count; ++n) {
        vnSrand(seedBase + unsigned(n) * 7919u);
        std::unique_ptr<MQuestion> made(set.generate());
        auto* q = dynamic_cast<MExpQuestion*>(made.get());
        if (!q)
            continue;
        const std::vector<double> values = shownChoiceValues(*q, read);
        const int answer = q->getAnswerIndex();
        const int below = answerRankAmong(values, answer);
        if (values.size() < 3 || below < 0)
            continue;
        ++places.questions;
        const double key = values[size_t(answer)];
        ++places.ranks[size_t(std::min(below, 4))];
        double mean = 0;
        for (const double v : values)
            mean += v / double(values.size());
        const double gap = std::fabs(key - mean);
        places.nearestMean += std::none_of(values.begin(), values.end(),
                                           [&](double v) { return v != key && std::fabs(v - mean) <= gap; })
                                  ? 1
                                  : 0;
    }
    return places;
}

// No place the answer takes is taken in more than `share` of the questions counted.
inline void expectAnswerAtAnyPlace(const AnswerPlaces& places, double share, int fewestQuestions)
{
    EXPECT_GE(places.questions, fewestQuestions);
    const double most = share * places.questions;
    for (size_t r = 0; r < places.ranks.size(); ++r)
        EXPECT_LE(places.ranks[r], most)
            << "the answer is the choice of rank " << r << " (0 the smallest) in " << places.ranks[r]
            << " of " << places.questions << " questions";
    EXPECT_LE(places.nearestMean, most) << "the answer is the choice nearest the mean in "
                                        << places.nearestMean << " of " << places.questions << " questions";
}

// The one number of a choice that holds a solution set of it.
inline std::optional<std::pair<double, QString>> solutionSetChoiceValue(const MMathList& choice)
{
    const MMathObject* object = choice.count() == 1 ? choice[0] : nullptr;
    const auto* set = object && object->getType() == MMathObject::solutionSetType
                          ? static_cast<const MSolutionSet*>(object->getObject())
                          : nullptr;
    MExpression x;
    double value = 0;
    if (!set || set->getMeaning() != MSolutionSet::listed || set->count() != 1 || !set->getNumber(0, x) ||
        !x.evaluateAt(0.0, value, 0) || !std::isfinite(value))
        return std::nullopt;
    return std::make_pair(value, QString());
}

// A named set of a topic's options.
template <class Options>
struct NamedOptions
{
    const char* name;
    Options options;
};

// For each row (a name and the topic's options) the answer takes no place in more than `share` of 150
// questions.
template <class Set, class Rows>
void expectAnswersAtAnyPlaceForRows(const Rows& rows, unsigned seedBase, const ChoiceReader& read,
                                    double share, int fewestQuestions)
{
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Set set;
        set.m_options = row.options;
        set.transferOptionsToDialog();
        expectAnswerAtAnyPlace(answerPlacesAmongChoices(set, 150, seedBase, read), share, fewestQuestions);
    }
}

// The chance that `trials` draws of chance p hit `hits` times or fewer (below) or that many times or more.
inline double binomialTailChance(int trials, int hits, double p, bool below)
{
    if (trials <= 0 || p <= 0 || p >= 1)
        return 1;
    const int from = below ? 0 : std::max(hits, 0);
    const int to = below ? std::min(hits, trials) : trials;
    if (from > to)
        return 0;
    // Terms in logarithms: 800 trials overflow the plain products.
    double tail = 0;
    for (int k = from; k <= to; ++k)
        tail += std::exp(std::lgamma(trials + 1.0) - std::lgamma(k + 1.0) - std::lgamma(trials - k + 1.0) +
                         k * std::log(p) + (trials - k) * std::log1p(-p));
    return std::min(tail, 1.0);
}

// The answer's ranks among the shown values of a record's questions, by how many choices they show.
struct RankTally
{
    // [shown][rank]: questions of `shown` distinct values whose answer had `rank` values below it.
    std::array<std::array<int, 5>, 6> ranks{};
    std::array<int, 6> questions{};
    // Questions of single values left out because two of them were equal.
    int ties = 0;

    // Counts the answer's rank among the values; false where they are not 3 to 5 distinct single values.
    bool add(const std::vector<double>& values, int answer)
    {
        if (values.size() < 3 || values.size() > 5 || answer < 0 || answer >= int(values.size()))
            return false;
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        for (size_t i = 1; i < sorted.size(); ++i) {
            if (sorted[i] - sorted[i - 1] <=
                1e-9 * std::max({1.0, std::fabs(sorted[i]), std::fabs(sorted[i - 1])})) {
                ++ties;
                return false;
            }
        }
        const size_t shown = values.size();
        ++questions[shown];
        ++ranks[shown][size_t(answerRankAmong(values, answer))];
        return true;
    }

    int counted() const
    {
        int all = 0;
        for (const int n : questions)
            all += n;
        return all;
    }
};

// A place the answer takes more or less often than blind placement among distinct values would put it.
struct RankLean
{
    int shown = 0;
    // The ranks it counts, lowest to highest (0 the smallest): one rank, or the few smallest together.
    int lowest = 0;
    int highest = 0;
    int hits = 0;
    int questions = 0;
    // (hits - expected) over the binomial's standard deviation, and the chance of a count this far out on
    // its side.
    double z = 0;
    double chance = 1;

    double share() const { return questions > 0 ? double(hits) / questions : 0; }

    std::string name() const
    {
        static const char* const places[] = {"smallest", "2nd smallest", "3rd smallest", "4th smallest"};
        std::string place;
        if (lowest == highest)
            place = highest == shown - 1 ? "largest" : places[highest];
        else
            place = "one of the " + std::to_string(highest + 1) + " smallest";
        return place + " of " + std::to_string(shown);
    }
};

// The chance of a normal count beyond 5 standard deviations on one side: a record's rank whose count is
// less likely than this on either side leans.
constexpr double rankLeanChance = 2.866515718791939e-7;

// Each place of the tally, one rank or the 2 (up to shown - 2) smallest together, whose count is less likely
// than `chance` on either side, where each of the shown distinct values is the answer's as often.
inline std::vector<RankLean> rankLeans(const RankTally& tally, double chance = rankLeanChance)
{
    std::vector<RankLean> out;
    for (int shown = 3; shown <= 5; ++shown) {
        const int n = tally.questions[size_t(shown)];
        if (n == 0)
            continue;
        std::vector<std::pair<int, int>> places;
        for (int r = 0; r < shown; ++r)
            places.emplace_back(r, r);
        for (int r = 1; r + 2 < shown; ++r)
            places.emplace_back(0, r);
        for (const auto& [lowest, highest] : places) {
            RankLean lean{shown, lowest, highest, 0, n};
            for (int r = lowest; r <= highest; ++r)
                lean.hits += tally.ranks[size_t(shown)][size_t(r)];
            const double p = double(highest - lowest + 1) / shown;
            lean.z = (lean.hits - n * p) / std::sqrt(n * p * (1 - p));
            lean.chance = binomialTailChance(n, lean.hits, p, lean.z < 0);
            if (lean.chance < chance)
                out.push_back(lean);
        }
    }
    return out;
}
