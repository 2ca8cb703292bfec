// A measure found after solving for x, read as a student reads it: a wrong measure implies the x at which a
// labelled measure in x that is the key at the key's x takes that measure (each such one a reading), and at
// that x every labelled measure in x must stay one the figure can have (a length above 0; an angle or minor arc between 0° and
// 180°, a major arc between 180° and 360°, as each is at the key's x). A student who does not know which
// labelled measure the asked one is reads the key instead as each labelled measure in x it is at a whole x
// keeping the figure (at any such x where none is whole), and strikes out a wrong measure that every such
// reading leaves off the figure.
#pragma once

#include "document/MExpQuestion.h"
#include "problemkit/MGivenMeasures.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/CatalogueSampleSupport.h"
#include "topics/common/ChoiceValueSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <QtCore/QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct MeasureInXReading
{
    // Whether some labelled measure in x is the key at the key's x, so that a wrong measure implies an x.
    bool read = false;
    // The first shown wrong choice whose x, under some reading, leaves a labelled measure no figure has.
    std::optional<QString> offTheFigure;
};

enum class MeasureInXReader
{
    atTheKeysX,
    asTheKeyCouldBe,
};

// Degrees where the key is written with a degree sign.
inline MeasureInXReading readMeasuresInX(const MExpQuestion& q, double keyX,
                                         MeasureInXReader reader = MeasureInXReader::atTheKeysX)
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
    // Each reading as the x at which it is the key.
    std::vector<std::pair<const MMeasurementData*, double>> readings, whole;
    for (const MMeasurementData& m : given) {
        const double step = at(m, keyX + 1) - at(m, keyX);
        if (std::fabs(step) <= 1e-12)
            continue;
        if (reader == MeasureInXReader::atTheKeysX) {
            if (std::fabs(at(m, keyX) - key->first) < 1e-9)
                readings.emplace_back(&m, keyX);
            continue;
        }
        const double x = keyX + (key->first - at(m, keyX)) / step;
        if (fits(x))
            (std::fabs(x - std::round(x)) < 1e-9 ? whole : readings).emplace_back(&m, x);
    }
    if (!whole.empty())
        readings = whole;
    out.read = !readings.empty();
    for (size_t i = 0; i < choices.size() && out.read && !out.offTheFigure; ++i) {
        const auto value = shownChoiceValue(choices[i]);
        if (int(i) == answer || !value)
            continue;
        const auto keeps = [&](const std::pair<const MMeasurementData*, double>& reading) {
            const double step = at(*reading.first, keyX + 1) - at(*reading.first, keyX);
            return fits(reading.second + (value->first - key->first) / step);
        };
        const bool possible = reader == MeasureInXReader::atTheKeysX
                                  ? std::all_of(readings.begin(), readings.end(), keeps)
                                  : std::any_of(readings.begin(), readings.end(), keeps);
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

// `questions` questions of the set at its options, each read at the set's x once it is made by every reader
// (the tallies in the readers' order); `salt` keeps samples of one test apart.
template <class Set>
std::vector<MeasureInXTally> tallyMeasuresInX(Set& set, int questions, unsigned salt,
                                              const std::vector<MeasureInXReader>& readers)
{
    std::vector<MeasureInXTally> tallies(readers.size());
    for (int n = 0; n < questions; ++n) {
        vnSrand(keyTrickSeed(unsigned(n), salt * 104729u + 3u));
        std::unique_ptr<MQuestion> made(set.generate());
        const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
        if (!q)
            continue;
        for (size_t r = 0; r < readers.size(); ++r) {
            MeasureInXTally& tally = tallies[r];
            ++tally.questions;
            const MeasureInXReading read = readMeasuresInX(*q, double(set.m_xValue), readers[r]);
            tally.read += read.read ? 1 : 0;
            if (read.offTheFigure && tally.offTheFigure++ == 0)
                tally.first = *read.offTheFigure + " in " + catalogueReadText(q->getQuestion());
        }
    }
    return tallies;
}

// The same read at the key's x alone.
template <class Set>
MeasureInXTally tallyMeasuresInX(Set& set, int questions, unsigned salt)
{
    return tallyMeasuresInX(set, questions, salt, {MeasureInXReader::atTheKeysX}).front();
}

// The set's wrong measures after solving for x, over `questions` questions at its options, read at the key's
// x and as the key could be: each reader reads at least `leastRead` of them and finds no wrong measure off
// the figure.
template <class Set>
void expectMeasuresInXOnTheFigure(Set& set, int questions, unsigned salt, int leastRead)
{
    const std::vector<MeasureInXReader> readers{MeasureInXReader::atTheKeysX,
                                                MeasureInXReader::asTheKeyCouldBe};
    const std::vector<MeasureInXTally> tallies = tallyMeasuresInX(set, questions, salt, readers);
    for (size_t r = 0; r < readers.size(); ++r) {
        SCOPED_TRACE(readers[r] == MeasureInXReader::atTheKeysX ? "read at the key's x"
                                                                : "read as the key could be");
        const MeasureInXTally& tally = tallies[r];
        EXPECT_GE(tally.read, leastRead) << "of " << tally.questions;
        EXPECT_EQ(tally.offTheFigure, 0) << "of " << tally.read << ", first " << tally.first.toStdString();
    }
}

// The same for each row (a name and the topic's options) of a fresh set, the rows' samples kept apart.
template <class Set, class Rows>
void expectMeasuresInXOnTheFigureForRows(const Rows& rows, int questions, int leastRead)
{
    unsigned salt = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Set set;
        set.m_options = row.options;
        set.transferOptionsToDialog();
        expectMeasuresInXOnTheFigure(set, questions, ++salt, leastRead);
    }
}
