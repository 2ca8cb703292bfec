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
