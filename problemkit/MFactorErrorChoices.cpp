#include "problemkit/MFactorErrorChoices.h"

#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/typeset/MMathList.h"
#include "problemkit/MChoices.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Draws of a pair to match a drawn value in a factor's ratio to the answer.
constexpr int maxPairDraws = 20;

bool factorChoiceUsable(double value)
{
    return value > 0 && std::isfinite(value);
}

// Values this close print alike at the rounding the topics use.
bool factorChoiceRepeats(const std::vector<double>& held, double value)
{
    return std::any_of(held.begin(), held.end(), [value](double h) {
        return std::fabs(value - h) <= 0.005 * std::max(std::fabs(value), std::fabs(h));
    });
}

double factorChoiceShown(double value, double step)
{
    return step > 0 ? std::round(value / step) * step : value;
}

// The values with `more` added as shown, when they stay positive, distinct and without a factor's ratio
// standing out.
bool factorChoicesAccept(std::vector<double>& values, const std::vector<double>& more, double step)
{
    std::vector<double> with = values;
    for (double value : more) {
        value = factorChoiceShown(value, step);
        if (!factorChoiceUsable(value) || factorChoiceRepeats(with, value))
            return false;
        with.push_back(value);
    }
    if (factorRatioStandsOut(with))
        return false;
    values = std::move(with);
    return true;
}

// Matches the error with a decoy pair in its ratio: the decoy first from the other modelled errors, in a
// random order (the one taken leaves them), then from `near`; its partner is the decoy as shown times or
// divided by the factor. True when `accept` took the three.
bool matchFactorError(double error, int factor, std::vector<double>& others,
                      const std::function<double()>& near, double step, int rounds,
                      const std::function<bool(const std::vector<double>&)>& accept)
{
    std::vector<double> decoys = others;
    for (size_t i = decoys.size(); i > 1; --i)
        std::swap(decoys[i - 1], decoys[size_t(getRandom(0, int(i) - 1, 0))]);
    for (int round = 0; round < int(decoys.size()) + rounds; ++round) {
        const bool fromNamed = round < int(decoys.size());
        const double decoy = fromNamed ? decoys[size_t(round)] : near();
        const double shownDecoy = factorChoiceShown(decoy, step);
        const double partner = meetsChance(50) ? shownDecoy * factor : shownDecoy / factor;
        if (accept({error, decoy, partner})) {
            if (fromNamed)
                others.erase(std::find(others.begin(), others.end(), decoy));
            return true;
        }
    }
    return false;
}

} // namespace

int factorRatio(double a, double b)
{
    if (!factorChoiceUsable(a) || !factorChoiceUsable(b))
        return 0;
    const double small = std::min(a, b);
    const double large = std::max(a, b);
    for (const int factor : {2, 3, 4, 8}) {
        if (std::fabs(large - factor * small) <= 0.04 * large)
            return factor;
    }
    return 0;
}

bool factorRatioStandsOut(const std::vector<double>& values)
{
    int pairs[9] = {};
    int chains = 0;
    const size_t n = values.size();
    const auto doubled = [&](size_t i, size_t j) {
        return values[j] > values[i] && factorRatio(values[i], values[j]) == 2;
    };
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j)
            ++pairs[factorRatio(values[i], values[j])];
        for (size_t j = 0; j < n; ++j) {
            for (size_t k = 0; k < n && doubled(i, j); ++k)
                chains += doubled(j, k) ? 1 : 0;
        }
    }
    return pairs[2] == 1 || pairs[3] == 1 || pairs[4] == 1 || pairs[8] == 1 || chains == 1;
}

std::vector<double> rankedFactorErrorChoices(double answer, const std::vector<double>& named, int wrongCount,
                                             int roomBelow, const std::function<double(bool below)>& near,
                                             double step, int rounds,
                                             const std::function<bool(double)>& plausible)
{
    answer = factorChoiceShown(answer, step);
    MChoiceRanks ranks(answer, wrongCount, roomBelow);
    std::vector<double> shown{answer};
    // The values join only all together, each where its side still has room.
    const auto take = [&](const std::vector<double>& more) {
        MChoiceRanks trial = ranks;
        std::vector<double> values;
        for (const double value : more) {
            const double at = factorChoiceShown(value, step);
            if (!trial.wants(at))
                return false;
            trial.take(at);
            values.push_back(at);
        }
        if (!factorChoicesAccept(shown, values, step))
            return false;
        ranks = trial;
        return true;
    };
    std::vector<double> others;
    double error = 0;
    int factor = 0;
    for (const double value : named) {
        const double at = factorChoiceShown(value, step);
        const int f = factor == 0 ? factorRatio(answer, at) : 0;
        if (f == 0) {
            others.push_back(at);
        } else {
            factor = f;
            error = at;
        }
    }
    const auto drawSide = [&] {
        const bool below = ranks.wants(answer - std::max(step, std::fabs(answer) * 1e-6));
        const bool above = ranks.wants(answer + std::max(step, std::fabs(answer) * 1e-6));
        return below && (!above || meetsChance(50));
    };
    if (factor != 0 && wrongCount >= 3 && ranks.wants(error))
        matchFactorError(
            error, factor, others, [&] { return near(drawSide()); }, step, rounds, take);
    for (const double value : others) {
        if (int(shown.size()) > wrongCount)
            break;
        take({value});
    }
    // A drawn value in a factor's ratio to the answer (most small counts below a small answer are) joins
    // with a pair of its own, so that such values are not all passed over, which would crowd the answer
    // to one end.
    std::vector<double> none;
    for (int round = 0; round < rounds && int(shown.size()) <= wrongCount && !ranks.full(); ++round) {
        const double value = factorChoiceShown(near(drawSide()), step);
        if (take({value}))
            continue;
        const int f = factorRatio(answer, value);
        if (f != 0 && wrongCount + 1 - int(shown.size()) >= 3 && ranks.wants(value))
            matchFactorError(
                value, f, none, [&] { return near(drawSide()); }, step, maxPairDraws,
                [&](const std::vector<double>& three) {
                    return (!plausible || plausible(factorChoiceShown(three[2], step))) && take(three);
                });
    }
    // A plan the draws could not fill (little room below a small answer) leaves its places to values on
    // either side that let no factor's ratio stand out.
    for (int round = 0; round < rounds && int(shown.size()) <= wrongCount; ++round)
        factorChoicesAccept(shown, {near(meetsChance(50))}, step);
    return std::vector<double>(shown.begin() + 1, shown.end());
}

void offerRankedFactorErrorChoices(MExpQuestion* question, int& next, double answer,
                                   const std::vector<double>& named, int roomBelow,
                                   const std::function<double(bool below)>& near,
                                   const std::function<MMathList(double)>& format, double step, int rounds,
                                   const std::function<bool(double)>& plausible)
{
    const int wrongCount = std::clamp(question->getNumChoices(), 2, 5) - 1;
    const auto offer = [&](double value) {
        if (next <= 4 && question->setChoice(next, format(value), 0))
            ++next;
    };
    for (const double value :
         rankedFactorErrorChoices(answer, named, wrongCount, roomBelow, near, step, rounds, plausible))
        offer(value);
    for (const double value : named) {
        if (next > wrongCount)
            offer(factorChoiceShown(value, step));
    }
}
