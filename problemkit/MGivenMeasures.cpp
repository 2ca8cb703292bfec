/*
 * Works out which values a letter, or a measure asked for, may take without making a question's
 * lettered measures impossible. measuresGivenIn gathers the list of measures that the other
 * functions take, and nothing is kept between calls. Ranges come from reading a measure as a
 * straight line in the letter: limits on the measure become limits on the letter, and for an asked
 * measure these are carried back through its own line. Single whole values are instead tested by
 * evaluating the measures at them, which is how drawn, fallback and ranked wrong values are
 * filtered.
 */
#include "problemkit/MGivenMeasures.h"

#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MShownChoicesStretch.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

constexpr int maxGivenMeasures = 64;
// Whole steps from the answer searched for the end of the room the measures leave.
constexpr long maxRoomSteps = 1000;

} // namespace

std::vector<MMeasurementData> measuresGivenIn(const MMathList& question, char letter, double answer)
{
    std::vector<MMeasurementData> given;
    for (const MExpression* e : question.collectExpressions()) {
        double at = 0;
        // Tested before each append, so the list stops at maxGivenMeasures and later expressions
        // place no limit on the letter.
        if (given.size() >= size_t(maxGivenMeasures))
            break;
        // A number without the letter stays what it is whatever the letter's value.
        if (e && !e->asDecimal(at, 0, 0) && e->asDecimal(at, letter, answer) && at > 0)
            given.emplace_back(CString(), *e, MMeasureKind::segment, CString());
    }
    return given;
}

bool givenMeasuresStayPositive(const std::vector<MMeasurementData>& given, char letter, double value)
{
    return measuresStayPositive(given.data(), int(given.size()), letter, value);
}

bool givenMeasuresStayBelow(const std::vector<MMeasurementData>& given, char letter, double value,
                            double limit)
{
    // A measure that cannot be evaluated at the value is passed over and does not fail the test. A
    // measure equal to the limit does fail it.
    for (const MMeasurementData& measure : given) {
        double at = 0;
        if (measure.m_value.asDecimal(at, letter, value) && !(at < limit))
            return false;
    }
    return true;
}

namespace {

// A measure's value at 0 and its step per unit of the letter, read as of the letter's first degree.
std::optional<std::pair<double, double>> firstDegreeOf(const MExpression& measure, char letter)
{
    // Two samples fix the line: 3x + 20 gives 20 at 0 and 23 at 1, hence {20, 3}. A plain number
    // gets step 0, which callers that divide by the step must skip. A higher degree is not
    // detected here: x squared would come back as {0, 1}.
    double at0 = 0, at1 = 0;
    if (!measure.asDecimal(at0, letter, 0.0) || !measure.asDecimal(at1, letter, 1.0))
        return std::nullopt;
    return std::pair<double, double>{at0, at1 - at0};
}

} // namespace

std::pair<long, long> wholeValuesKeepingDegrees(const MExpression& measure, char letter, double answer,
                                                long lower, long upper)
{
    const auto line = firstDegreeOf(measure, letter);
    // A measure that gives no line sets no bound, so the range passes through unchanged.
    if (!line)
        return {lower, upper};
    const auto [at0, step] = *line;
    const double atKey = at0 + step * answer;
    // The two comparisons differ only at exactly 180, where the bounds open to 0 and 360. For 3x +
    // 20 with answer 60 the measure is 200, so it must stay between 180 and 360, which leaves x
    // from 54 to 113.
    return wholeValuesInside(at0, step, atKey > 180 ? 180 : 0, atKey >= 180 ? 360 : 180, lower, upper);
}

std::pair<long, long> givenMeasuresKeepingDegrees(const std::vector<MMeasurementData>& given, char letter,
                                                  double answer, long lower, long upper)
{
    std::pair<long, long> values{lower, upper};
    // Each measure narrows the range left by the ones before it, so the result is what they all
    // allow together.
    for (const MMeasurementData& measure : given)
        values = wholeValuesKeepingDegrees(measure.m_value, letter, answer, values.first, values.second);
    return values;
}

std::pair<long, long> wholeValuesKeepingMeasures(const std::vector<MMeasurementData>& given, char letter,
                                                 long lowest, long highest, double limit)
{
    // The straight-line bounds come first because they cut the range in one step per measure; the
    // value-by-value search below then has only the ends to correct.
    std::pair<long, long> values{lowest, highest};
    for (const MMeasurementData& measure : given) {
        if (const auto line = firstDegreeOf(measure.m_value, letter))
            values = wholeValuesInside(line->first, line->second, 0, limit > 0 ? limit : HUGE_VAL,
                                       values.first, values.second);
    }
    long from = values.first, to = values.second;
    // A measure of a higher degree leaves the ends to be tried value by value.
    const auto keeps = [&](double value) {
        return givenMeasuresStayPositive(given, letter, value) &&
               (limit <= 0 || givenMeasuresStayBelow(given, letter, value, limit));
    };
    // Each end moves inward by at most maxRoomSteps values, which bounds the work when the range
    // is very wide.
    for (long steps = 0; from <= to && !keeps(from) && steps < maxRoomSteps; ++steps)
        ++from;
    for (long steps = 0; from <= to && !keeps(to) && steps < maxRoomSteps; ++steps)
        --to;
    // The ends are tested again because a search may have stopped at its step cap and not at a
    // value that keeps the measures. The pair {1, 0} is the empty range.
    return from <= to && keeps(from) && keeps(to) ? std::pair<long, long>{from, to}
                                                  : std::pair<long, long>{1, 0};
}

namespace {

// The letter's values, strictly between first and second, that keep every given measure of its first degree
// above 0 and, where `limit` is above 0, below it; with `majorArcs` a measure above 180 at the answer's value
// stays between 180 and 360.
std::pair<double, double> letterValuesKeepingMeasures(const std::vector<MMeasurementData>& given, char letter,
                                                      double limit, double answer, bool majorArcs)
{
    double from = -HUGE_VAL, to = HUGE_VAL;
    for (const MMeasurementData& measure : given) {
        const auto line = firstDegreeOf(measure.m_value, letter);
        // A measure that does not change with the letter cannot bound it, and its zero step would
        // be divided by below.
        if (!line || line->second == 0)
            continue;
        const auto [at0, step] = *line;
        const bool major = majorArcs && at0 + step * answer > 180;
        const double low = major ? 180 : 0;
        const double high = major ? 360 : limit > 0 ? limit : HUGE_VAL;
        // The letter's values at which the measure meets its two limits. A falling measure meets
        // them in reverse order, hence the min and max: 100 - 2x with limit 180 gives 50 and -40,
        // so the letter lies between -40 and 50.
        const double a = (low - at0) / step, b = (high - at0) / step;
        from = std::max(from, std::min(a, b));
        to = std::min(to, std::max(a, b));
    }
    return {from, to};
}

} // namespace

std::pair<double, double> askedMeasureKeepingMeasures(const MExpression& asked,
                                                      const std::vector<MMeasurementData>& given, char letter,
                                                      double limit)
{
    const auto line = firstDegreeOf(asked, letter);
    if (!line || line->second == 0)
        return {-HUGE_VAL, HUGE_VAL};
    // The answer passed as 0 has no effect, since it is read only when major arcs are asked for.
    const auto [low, high] = letterValuesKeepingMeasures(given, letter, limit, 0, false);
    if (!(low < high))
        return {1, 0};
    const auto [at0, step] = *line;
    // An end may be infinite here; the step is not 0, so the product stays infinite and does not
    // turn into NaN. The ends are sorted afterwards because a falling asked measure swaps them.
    const double first = at0 + step * low, second = at0 + step * high;
    return {std::min(first, second), std::max(first, second)};
}

bool insideMeasureStretch(const std::pair<double, double>& stretch, double value)
{
    // The small margin keeps out a value that belongs on an end but lands just inside it through
    // rounding.
    return value > stretch.first + 1e-9 && value < stretch.second - 1e-9;
}

std::pair<double, double> askedMeasureRoom(const std::vector<MMeasurementData>& given, char letter,
                                           double answer, double asked, double limit,
                                           const std::vector<MMeasureReading>& readings, bool majorArcs)
{
    const auto [from, to] = letterValuesKeepingMeasures(given, letter, limit, answer, majorArcs);
    // The asked measure's lines: each given measure a reading makes worth the asked one at the answer.
    std::vector<std::pair<double, double>> lines;
    for (const MMeasurementData& measure : given) {
        const auto line = firstDegreeOf(measure.m_value, letter);
        if (!line || line->second == 0)
            continue;
        const auto [at0, step] = *line;
        const double atAnswer = at0 + step * answer;
        for (const MMeasureReading& reading : readings) {
            // The reading is folded into the measure's line. With x + 50, answer 60 and asked 70,
            // the supplement reading (offset 180, factor -1) matches as 180 - 110, and the line
            // becomes 130 - x. A zero factor is skipped, as it would give a line without the
            // letter.
            if (reading.factor != 0 && std::fabs(reading.offset + reading.factor * atAnswer - asked) < 1e-9)
                lines.emplace_back(reading.offset + reading.factor * at0, reading.factor * step);
        }
    }
    // Starts unbounded and is cut by each line, so a value must suit all the readings; with no
    // line it stays unbounded.
    double least = -HUGE_VAL, most = HUGE_VAL;
    for (const auto& [at0, step] : lines) {
        const double a = at0 + step * from, b = at0 + step * to;
        least = std::max(least, std::min(a, b));
        most = std::min(most, std::max(a, b));
    }
    return {least, most};
}

namespace {

// The lines of the given measures in the letter at which one of them is worth `value`, each with the letter's
// value there, kept where `keeps` holds of that value; only those at whole values where there are any.
std::vector<std::pair<std::pair<double, double>, double>>
measuresWorth(const std::vector<MMeasurementData>& given, char letter, double value,
              const std::function<bool(double)>& keeps)
{
    std::vector<std::pair<std::pair<double, double>, double>> whole, broken;
    for (const MMeasurementData& measure : given) {
        const auto line = firstDegreeOf(measure.m_value, letter);
        if (!line || line->second == 0)
            continue;
        // Solves the line for the letter: x + 58 is worth 80 at 22, while 3x + 10 is worth 80 at
        // 23.33 and is dropped once a whole value is found.
        const double at = (value - line->first) / line->second;
        // The filter runs before the sorting, so a whole value that fails it does not push out the
        // broken ones.
        if (keeps(at))
            (std::fabs(at - std::round(at)) < 1e-9 ? whole : broken).emplace_back(*line, at);
    }
    return whole.empty() ? broken : whole;
}

} // namespace

std::pair<double, double> askedMeasureRoomAtEveryReading(const std::vector<MMeasurementData>& given,
                                                         char letter, double answer, double asked,
                                                         double limit,
                                                         const std::vector<MMeasureReading>& readings,
                                                         bool majorArcs)
{
    auto room = askedMeasureRoom(given, letter, answer, asked, limit, readings, majorArcs);
    // The values of the letter at which a given measure is worth the asked one: the answer's own counts
    // as whole; a value that is not whole counts only where no whole one reads.
    const auto read = measuresWorth(given, letter, asked, [&given, letter](double at) {
        return givenMeasuresStayPositive(given, letter, at) && givenMeasuresStayBelow(given, letter, at, 360);
    });
    for (const auto& [line, at] : read) {
        // The room at the answer is already in hand from the first call, which also used the
        // caller's readings.
        if (std::fabs(at - answer) < 1e-9)
            continue;
        // The other value stands in for the answer, and only the plain reading is used, since
        // measuresWorth matched the measure itself. The result can only narrow the room.
        const auto there = askedMeasureRoom(given, letter, at, asked, limit, {{0, 1}}, majorArcs);
        room = {std::max(room.first, there.first), std::min(room.second, there.second)};
    }
    return room;
}

std::pair<double, double> askedMeasureRoomAsRead(const std::vector<MMeasurementData>& given, char letter,
                                                 double key, double limit)
{
    const auto [from, to] = letterValuesKeepingMeasures(given, letter, limit, 0, false);
    const auto read = measuresWorth(
        given, letter, key, [from = from, to = to](double at) { return at > from + 1e-9 && at < to - 1e-9; });
    // Each reading holds the key, so together they keep one stretch.
    double least = HUGE_VAL, most = -HUGE_VAL;
    // Widens over the readings, unlike askedMeasureRoom, which intersects them: suiting one
    // reading is enough here. With no reading the bounds stay reversed, and the unbounded pair is
    // returned.
    for (const auto& [line, at] : read) {
        const double a = line.first + line.second * from, b = line.first + line.second * to;
        least = std::min(least, std::min(a, b));
        most = std::max(most, std::max(a, b));
    }
    return least < most ? std::pair<double, double>{least, most}
                        : std::pair<double, double>{-HUGE_VAL, HUGE_VAL};
}

bool wholeValueKeepingMeasures(const std::vector<MMeasurementData>& given, char letter, double value)
{
    return value >= 1 && value == std::round(value) && givenMeasuresStayPositive(given, letter, value);
}

std::optional<long> drawKeepingMeasuresPositive(const std::vector<MMeasurementData>& given, char letter,
                                                const std::function<long()>& draw, int rounds)
{
    for (int round = 0; round < rounds; ++round) {
        const long value = draw();
        if (givenMeasuresStayPositive(given, letter, double(value)))
            return value;
    }
    return std::nullopt;
}

MMathList valueChoiceKeepingMeasures(const std::vector<MMeasurementData>& given, char letter,
                                     const std::function<long()>& draw)
{
    const std::optional<long> value = drawKeepingMeasuresPositive(given, letter, draw);
    // This tests whether a draw succeeded, not the number, so a drawn 0 still becomes a choice.
    return value ? MMathList(MMathObject(MExpression(*value), 0)) : MMathList();
}

long valueBesideAnswer(long answer, long step)
{
    // With answer 12, steps 1 to 4 give 13, 11, 14 and 10. Step 0 would give the answer itself, so
    // counting starts at 1.
    return answer + (step % 2 != 0 ? (step + 1) / 2 : -step / 2);
}

MMathList valueBesideAnswerKeepingMeasures(const std::vector<MMeasurementData>& given, char letter,
                                           long answer, long step)
{
    const long value = valueBesideAnswer(answer, step);
    return givenMeasuresStayPositive(given, letter, double(value))
               ? MMathList(MMathObject(MExpression(value), 0))
               : MMathList();
}

int roomKeepingMeasures(const std::vector<MMeasurementData>& given, char letter, long answer, int step,
                        int most)
{
    // Only the sign of the step matters; its size is ignored, and 0 counts as upward.
    const long direction = step < 0 ? -1 : 1;
    int room = 0;
    // Stops at the first value that fails. For 100 - 2x with answer 45, going up, 46 to 49 pass
    // and 50 makes the measure 0, so the room is 4.
    while (room < most && givenMeasuresStayPositive(given, letter, double(answer + direction * (room + 1))))
        ++room;
    return room;
}

std::vector<long> rankedValuesKeepingMeasures(const std::vector<MMeasurementData>& given, char letter,
                                              long answer, int count, double spread, long lower, long upper)
{
    const auto keeps = [&](long value) { return givenMeasuresStayPositive(given, letter, double(value)); };
    // Clamped while still long, so the conversion to int cannot overflow, and an answer at or
    // beyond a bound gets no room on that side.
    const auto most = [](long steps) { return int(std::clamp(steps, 0L, maxRoomSteps)); };
    // The extra 1 keeps the bounds themselves out: with lower 0 and answer 12 at most 11 steps are
    // allowed, so the least value is 1.
    const long least = answer - roomKeepingMeasures(given, letter, answer, -1, most(answer - lower - 1));
    const long greatest = answer + roomKeepingMeasures(given, letter, answer, 1, most(upper - 1 - answer));
    // Past the upper end only where the room below leaves too few; the floor keeps them off the lower.
    const std::vector<double> drawn = createRankedChoices(double(answer), count, 1, spread, double(least - 1),
                                                          double(greatest + 1), double(least - 1));
    std::vector<long> values;
    // Values past the upper end have not been tested yet, so each is checked again after rounding,
    // and the result may hold fewer than count.
    for (const double value : drawn) {
        const long whole = std::lround(value);
        if (whole != answer && keeps(whole))
            values.push_back(whole);
    }
    return values;
}
