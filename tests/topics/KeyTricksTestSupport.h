// One trick a student who knows no mathematics plays on a topic's shown choices, played over many questions:
// how often its pick is the key, against what blind picks among the same choices give.
#pragma once

#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "math/typeset/MMathObject.h"
#include "topics/common/ChoiceValueSupport.h"
#include "topics/common/TopicTestSupport.h"

#include "SeedBaseSupport.h"

#include <QtCore/QString>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What a trick reads: the shown choices' texts and values (none where a choice writes no number), in order.
struct KeyTrickChoices
{
    std::vector<QString> texts;
    std::vector<std::optional<double>> values;
};

// A trick picks a choice's index, or -1 where it sees nothing to go on.
using KeyTrick = std::function<int(const KeyTrickChoices&, const MExpQuestion&)>;

struct KeyTrickTally
{
    int picks = 0;
    int hits = 0;
    double blind = 0;
};

// The base the seeds of these samples start from.
inline unsigned keyTrickSeedBase()
{
    return vnSeedBaseNumber();
}

// The seed of question `n` of a sample, `salt` keeping samples of one test apart.
inline unsigned keyTrickSeed(unsigned n, unsigned salt)
{
    return keyTrickSeedBase() * 2654435761u + n * 7919u + salt;
}

// All five choices, or with `shownOnly` those a sheet shows (the preferred number of them).
inline KeyTrickChoices keyTrickChoices(const MExpQuestion& q, bool shownOnly = false)
{
    KeyTrickChoices read;
    for (const MMathList& choice : shownChoices(q, shownOnly ? std::clamp(q.getNumChoices(), 2, 5) : 5)) {
        read.texts.push_back(shownListText(choice));
        const auto value = shownChoiceValue(choice);
        read.values.push_back(value ? std::optional<double>(value->first) : std::nullopt);
    }
    return read;
}

// The tricks over the same `questions` questions of the set at its current options, the seeds salted apart;
// with `shownOnly` they read, and blind picks pick among, only the choices a sheet shows.
inline std::vector<KeyTrickTally> playKeyTricks(MGenerator& set, int questions, unsigned salt,
                                                const std::vector<KeyTrick>& tricks, bool shownOnly = false)
{
    std::vector<KeyTrickTally> tallies(tricks.size());
    for (int n = 0; n < questions; ++n) {
        vnSrand(keyTrickSeed(unsigned(n), salt * 104729u + 1u));
        std::unique_ptr<MQuestion> made(set.generate());
        const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
        if (!q)
            continue;
        const KeyTrickChoices read = keyTrickChoices(*q, shownOnly);
        for (size_t t = 0; t < tricks.size(); ++t) {
            const int pick = read.texts.size() >= 3 ? tricks[t](read, *q) : -1;
            if (pick < 0 || pick >= int(read.texts.size()))
                continue;
            KeyTrickTally& tally = tallies[t];
            ++tally.picks;
            tally.hits += pick == q->getAnswerIndex() ? 1 : 0;
            tally.blind += 1.0 / double(read.texts.size());
        }
    }
    return tallies;
}

inline KeyTrickTally playKeyTrick(MGenerator& set, int questions, unsigned salt, const KeyTrick& trick)
{
    return playKeyTricks(set, questions, salt, {trick}).front();
}

// The chance that blind picks find the key at least as often as the trick did.
inline double keyTrickBlindChance(const KeyTrickTally& tally)
{
    const double p = tally.picks > 0 ? tally.blind / tally.picks : 0;
    double tail = 0;
    for (int k = tally.hits; k <= tally.picks; ++k)
        tail += std::exp(std::lgamma(tally.picks + 1.0) - std::lgamma(k + 1.0) -
                         std::lgamma(tally.picks - k + 1.0) + k * std::log(p) +
                         (tally.picks - k) * std::log1p(-p));
    return tally.picks > 0 && p > 0 ? tail : 1;
}

// Whether the trick beats blind picks beyond what chance gives once in ten thousand samples.
inline bool keyTrickBeatsChance(const KeyTrickTally& tally)
{
    return keyTrickBlindChance(tally) < 1e-4;
}

inline std::string keyTrickReport(const KeyTrickTally& tally)
{
    return "the key in " + std::to_string(tally.hits) + " of " + std::to_string(tally.picks) +
           " picks, blind picks expect " + std::to_string(int(std::lround(tally.blind))) + ", seed base " +
           std::to_string(keyTrickSeedBase());
}

// The index of the larger (or the smaller) member of the one pair of values meeting `related`, or -1 where
// no pair or more than one does.
inline int memberOfTheOnePair(const KeyTrickChoices& read, const std::function<bool(double, double)>& related,
                              bool larger)
{
    int found = -1;
    int pairs = 0;
    for (size_t i = 0; i < read.values.size(); ++i) {
        for (size_t k = i + 1; k < read.values.size(); ++k) {
            if (!read.values[i] || !read.values[k] || !related(*read.values[i], *read.values[k]))
                continue;
            ++pairs;
            found = int((*read.values[i] > *read.values[k]) == larger ? i : k);
        }
    }
    return pairs == 1 ? found : -1;
}

// The trick that picks the choice of the given rank by value (0 the smallest) among four that all show one.
inline KeyTrick rankKeyTrick(int rank)
{
    return [rank](const KeyTrickChoices& read, const MExpQuestion&) {
        std::vector<std::pair<double, int>> order;
        for (size_t i = 0; i < read.values.size(); ++i)
            if (read.values[i])
                order.emplace_back(*read.values[i], int(i));
        std::sort(order.begin(), order.end());
        return order.size() == 4 ? order[size_t(rank)].second : -1;
    };
}

// The answers, as text, of a worksheet's set of `count` questions filled from `seed` as a teacher's is: each
// drawn question kept unless the set refuses it as a repeat, at most twenty draws a question. A kind of
// question with fewer distinct forms is refused more often, so a set may lean where single draws do not.
inline std::vector<QString> filledSetAnswers(MGenerator& set, int count, unsigned seed)
{
    set.removeAll();
    vnSrand(seed);
    for (int draw = 0; set.count() < count && draw < 20 * count; ++draw) {
        std::unique_ptr<MQuestion> made(set.safeGenerate());
        if (made && set.addQuestion(made.get()))
            made.release();
    }
    std::vector<QString> answers;
    for (int i = 0; i < set.count(); ++i) {
        MMathList answer;
        if (const auto* q = dynamic_cast<const MExpQuestion*>(set.getQuestion(i)); q && q->getAnswer(answer))
            answers.push_back(shownListText(answer));
    }
    set.removeAll();
    return answers;
}

// The trick that picks the one choice whose value is a multiple of `step` (a round angle among others).
inline KeyTrick theOneMultipleOfTrick(int step)
{
    return [step](const KeyTrickChoices& read, const MExpQuestion&) {
        int pick = -1;
        int found = 0;
        for (size_t i = 0; i < read.values.size(); ++i) {
            if (read.values[i] && std::fmod(*read.values[i], step) == 0) {
                pick = int(i);
                ++found;
            }
        }
        return found == 1 ? pick : -1;
    };
}
