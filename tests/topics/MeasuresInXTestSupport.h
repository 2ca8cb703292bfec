// A measure found after solving for x, read as a student reads it: a wrong measure implies the x at which a
// labelled measure in x that is the key at the key's x takes that measure (each such one a reading), and at
// that x every labelled measure in x must stay one the figure can have (a length above 0; an angle or minor arc between 0° and
// 180°, a major arc between 180° and 360°, as each is at the key's x).
#pragma once

#include "document/MExpQuestion.h"
#include "problemkit/MGivenMeasures.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/CatalogueSampleSupport.h"
#include "topics/common/ChoiceValueSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <QtCore/QString>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

struct MeasureInXReading
{
    // Whether some labelled measure in x is the key at the key's x, so that a wrong measure implies an x.
    bool read = false;
    // The first shown wrong choice whose x, under some reading, leaves a labelled measure no figure has.
    std::optional<QString> offTheFigure;
};

// Degrees where the key is written with a degree sign.
inline MeasureInXReading readMeasuresInX(const MExpQuestion& q, double keyX)
{
    MeasureInXReading out;
    const std::vector<MMeasurementData> given = measuresGivenIn(q.getQuestion(), 'x', keyX);
    const auto at = [](const MMeasurementData& m, double x) {
        double value = std::nan("");
        return m.m_value.asDecimal(value, 'x', x) ? value : std::nan("");
    };
    const std::vector<MMathList> choices = shownChoices(q, std::clamp(q.getNumChoices(), 2, 5));
    const int answer = q.getAnswerIndex();
    if (answer < 0 || answer >= int(choices.size()))
        return out;
    const auto key = shownChoiceValue(choices[size_t(answer)]);
    if (!key)
        return out;
    const bool degrees = key->second.startsWith(QChar(0x00B0));
    const auto fits = [&](double x) {
        return std::all_of(given.begin(), given.end(), [&](const MMeasurementData& m) {
            const double value = at(m, x), atKey = at(m, keyX);
            const double low = degrees && atKey > 180 ? 180 : 0;
            const double high = !degrees ? HUGE_VAL : atKey > 180 ? 360 : 180;
            return value > low + 1e-9 && value < high - 1e-9;
        });
    };
    std::vector<const MMeasurementData*> readings;
    for (const MMeasurementData& m : given) {
        const double step = at(m, keyX + 1) - at(m, keyX);
        if (std::fabs(at(m, keyX) - key->first) < 1e-9 && std::fabs(step) > 1e-12)
            readings.push_back(&m);
    }
    out.read = !readings.empty();
    for (size_t i = 0; i < choices.size() && out.read && !out.offTheFigure; ++i) {
        const auto value = shownChoiceValue(choices[i]);
        if (int(i) == answer || !value)
            continue;
        const bool possible = std::all_of(readings.begin(), readings.end(), [&](const MMeasurementData* m) {
            const double step = at(*m, keyX + 1) - at(*m, keyX);
            return fits(keyX + (value->first - key->first) / step);
        });
        if (!possible)
            out.offTheFigure = shownListText(choices[i]);
    }
    return out;
}

struct MeasureInXTally
{
    int questions = 0;
    // Questions whose wrong measures imply an x, and those of them with a choice off the figure.
    int read = 0;
    int offTheFigure = 0;
    QString first;
};

// `questions` questions of the set at its options, each read at the set's x once it is made; `salt` keeps
// samples of one test apart.
template <class Set>
MeasureInXTally tallyMeasuresInX(Set& set, int questions, unsigned salt)
{
    MeasureInXTally tally;
    for (int n = 0; n < questions; ++n) {
        vnSrand(keyTrickSeed(unsigned(n), salt * 104729u + 3u));
        std::unique_ptr<MQuestion> made(set.generate());
        const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
        if (!q)
            continue;
        ++tally.questions;
        const MeasureInXReading read = readMeasuresInX(*q, double(set.m_xValue));
        tally.read += read.read ? 1 : 0;
        if (read.offTheFigure && tally.offTheFigure++ == 0)
            tally.first = *read.offTheFigure + " in " + catalogueReadText(q->getQuestion());
    }
    return tally;
}
