#include "problemkit/MGivenMeasures.h"

#include "math/engine/MExpression.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MDiagramLabels.h"
#include "ridoreva/elements/MLineSegment.h"

#include "core/VnRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// "Find x if 2x - 12 and 15" over a segment labelled x - 4 and x - 20, solved at x = 10: x - 20 is not a
// measure there, and 15 holds no x.
MMathList givenQuestion()
{
    MMathList line(MMathObject("Find x if "));
    line.append(MMathObject(MExpression("2x-12"), 0));
    line.append(MMathObject(" and "));
    line.append(MMathObject(MExpression(15L), 0));
    MLineSegment segment(0, 0, 2000, 0, CString());
    segment.labelSide(geoLabel(MExpression("x-4"), CString(), 9, 0), 1, 0.5, 0, 40, CString(), 0);
    segment.labelSide(geoLabel(MExpression("x-20"), CString(), 9, 0), 2, 0.5, 0, 40, CString(), 0);
    auto* lines = new MVerticalList;
    lines->append(line);
    lines->append(MMathList(MMathObject(segment)));
    return MMathList(MMathObject(lines));
}

// Each end of an open stretch as wanted: an infinite end exactly, the others to rounding.
void givenMeasuresExpectStretch(const std::pair<double, double>& stretch,
                                const std::pair<double, double>& wanted)
{
    for (const auto& [got, end] :
         {std::pair{stretch.first, wanted.first}, std::pair{stretch.second, wanted.second}}) {
        if (std::isinf(end))
            EXPECT_EQ(got, end);
        else
            EXPECT_NEAR(got, end, 1e-9);
    }
}

long shownValue(const MMathList& choice)
{
    const MExpression* e = choice.getIfJustOneExpression();
    double value = 0;
    EXPECT_TRUE(e && e->asDecimal(value, 0, 0));
    return long(value);
}

TEST(GivenMeasures, TheMeasuresInTheLetterOfTextAndFigureAreKeptAboveZero)
{
    const std::vector<MMeasurementData> given = measuresGivenIn(givenQuestion(), 'x', 10);
    ASSERT_EQ(given.size(), 2u);

    struct Row
    {
        const char* name;
        double x;
        bool positive;
    };
    const Row rows[] = {
        {"the answer", 10, true},      {"both above 0", 7, true},    {"2x - 12 is 0", 6, false},
        {"2x - 12 below 0", 5, false}, {"x - 4 below 0", -3, false}, {"x - 20 is no measure", 11, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(givenMeasuresStayPositive(given, 'x', row.x), row.positive);
    }
    EXPECT_TRUE(givenMeasuresStayPositive({}, 'x', -100));
}

TEST(GivenMeasures, WrongValuesAreRedrawnWithinTheirRoundsAndFallBackBesideTheAnswer)
{
    const std::vector<MMeasurementData> given = measuresGivenIn(givenQuestion(), 'x', 10);
    const long sequence[] = {3, 5, 9, 12};
    int calls = 0;
    const auto drawn = drawKeepingMeasuresPositive(given, 'x', [&] { return sequence[calls++ % 4]; });
    ASSERT_TRUE(drawn.has_value());
    EXPECT_EQ(*drawn, 9);
    EXPECT_EQ(calls, 3);

    calls = 0;
    EXPECT_FALSE(drawKeepingMeasuresPositive(
                     given, 'x', [&] { return ++calls, 2L; }, 5)
                     .has_value());
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(valueChoiceKeepingMeasures(given, 'x', [] { return 4L; }).count(), 0);
    EXPECT_EQ(shownValue(valueChoiceKeepingMeasures(given, 'x', [] { return 8L; })), 8);

    // 11, 9, 12, 8, 13, 7, 14, then 6 makes 2x - 12 zero.
    const long beside[] = {11, 9, 12, 8, 13, 7, 14};
    for (long step = 1; step <= 7; ++step)
        EXPECT_EQ(shownValue(valueBesideAnswerKeepingMeasures(given, 'x', 10, step)), beside[step - 1])
            << step;
    EXPECT_EQ(valueBesideAnswerKeepingMeasures(given, 'x', 10, 8).count(), 0);
}

TEST(GivenMeasures, RankedValuesStayInTheRoomTheMeasuresLeaveAndTakeEveryRankWhereItIsWide)
{
    // 2x - 12 leaves x from 7 on.
    const std::vector<MMeasurementData> given = measuresGivenIn(givenQuestion(), 'x', 10);
    struct Row
    {
        const char* name;
        long answer;
        long lower;
        long upper;
    };
    const Row rows[] = {{"room below and above", 10, -1, 13},
                        {"the answer at the room's lower end", 7, -1, 13},
                        {"bounds beyond the room", 8, -50, 60}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (unsigned seed = 1; seed <= 60; ++seed) {
            vnSrand(seed);
            const std::vector<long> values =
                rankedValuesKeepingMeasures(given, 'x', row.answer, 4, 1.0, row.lower, row.upper);
            ASSERT_EQ(values.size(), 4u) << seed;
            for (const long v : values) {
                EXPECT_GE(v, 7) << seed;
                EXPECT_NE(v, row.answer) << seed;
                EXPECT_EQ(std::count(values.begin(), values.end(), v), 1) << seed;
            }
        }
    }
    // Where the room is wide the answer is the least of the five as often as the greatest, and now and then
    // each.
    int least = 0, greatest = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        vnSrand(seed);
        const std::vector<long> values = rankedValuesKeepingMeasures(given, 'x', 30, 4, 0.5, 0, 100);
        ASSERT_EQ(values.size(), 4u);
        least += std::all_of(values.begin(), values.end(), [](long v) { return v > 30; }) ? 1 : 0;
        greatest += std::all_of(values.begin(), values.end(), [](long v) { return v < 30; }) ? 1 : 0;
    }
    EXPECT_GT(least, 15);
    EXPECT_GT(greatest, 15);
    EXPECT_TRUE(rankedValuesKeepingMeasures(given, 'x', 7, 0, 1.0, 0, 13).empty());
}

// The room beside the answer counts the values up to the first that makes a measure 0 or less, at most
// `most`.
TEST(GivenMeasures, TheRoomBesideTheAnswerEndsWhereAMeasureWouldReachZero)
{
    const std::vector<MMeasurementData> given = measuresGivenIn(givenQuestion(), 'x', 10);
    const struct
    {
        const char* name;
        long answer;
        int step;
        int most;
        int room;
    } rows[] = {
        {"below 10: 9, 8, 7, then 2x - 12 is 0", 10, -1, 20, 3},
        {"below 10, at most 2", 10, -1, 2, 2},
        {"above 10: nothing ends it", 10, 1, 5, 5},
        {"below 7: 6 makes 2x - 12 zero", 7, -1, 9, 0},
        {"any step below 0 goes down", 10, -4, 20, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(roomKeepingMeasures(given, 'x', row.answer, row.step, row.most), row.room);
    }
    EXPECT_EQ(roomKeepingMeasures({}, 'x', 0, -1, 4), 4);
    EXPECT_EQ(roomKeepingMeasures(given, 'x', 10, -1, -3), 0);
}

// The stretch of whole values keeping every measure above 0 and below a bound: each measure's end strictly
// outside it, a falling measure's too, a constant outside the bounds leaving none.
TEST(GivenMeasures, TheStretchOfValuesEndsWhereAMeasureReachesZeroOrTheBound)
{
    const auto given = [](std::initializer_list<const char*> texts) {
        std::vector<MMeasurementData> out;
        for (const char* text : texts)
            out.emplace_back(CString(), MExpression(text), MMeasureKind::angleDegrees, CString());
        return out;
    };
    const struct
    {
        const char* name;
        std::vector<MMeasurementData> measures;
        long lowest, highest;
        double limit;
        long from, to;
    } rows[] = {
        {"20x - 10 from 1 to 9, below 180 (x = 9 makes 170)", given({"20x-10"}), 1, 60, 180, 1, 9},
        {"10x + 10 reaches 180 at x = 17 exactly", given({"10x+10"}), 1, 60, 180, 1, 16},
        {"no bound: only the drawn range ends it", given({"10x+10"}), 1, 60, 0, 1, 60},
        {"a falling 200 - 10x: above 2, below 20", given({"200-10x"}), 1, 60, 180, 3, 19},
        {"two measures: the narrower wins", given({"20x-10", "3x-12"}), 1, 60, 180, 5, 9},
        {"below 0 too, where the range reaches it", given({"5x+30"}), -12, 12, 180, -5, 12},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::pair<long, long> values =
            wholeValuesKeepingMeasures(row.measures, 'x', row.lowest, row.highest, row.limit);
        EXPECT_EQ(values.first, row.from);
        EXPECT_EQ(values.second, row.to);
    }
    const std::pair<long, long> none = wholeValuesKeepingMeasures(given({"x-100"}), 'x', 1, 60, 180);
    EXPECT_GT(none.first, none.second);
}

} // namespace

// The stretch of whole values that keeps a measure in degrees what it is at the answer: an angle or minor arc
// strictly between 0 and 180, a major arc strictly between 180 and 360, a bound itself never; a number as it
// is, and a stretch over several measures the values every one keeps.
TEST(GivenMeasures, TheValuesKeepingDegreesStopShortOfEachBoundOfTheMeasuresKind)
{
    const struct
    {
        const char* name;
        std::vector<const char*> measures;
        double answer;
        long lower, upper;
        std::pair<long, long> values;
    } rows[] = {
        {"an angle rising", {"14x+10"}, 5, -30, 240, {0, 12}},
        {"an angle falling", {"100-8x"}, 5, -30, 240, {-9, 12}},
        {"a major arc", {"20x+10"}, 10, -30, 240, {9, 17}},
        {"the given bounds clip", {"10x"}, 5, 2, 12, {2, 12}},
        {"a semicircle anywhere below the circle", {"18x"}, 10, -30, 240, {1, 19}},
        {"every measure kept", {"14x+10", "100-8x"}, 5, -30, 240, {0, 12}},
        {"a number as it is", {"40"}, 5, 0, 12, {0, 12}},
        {"a number no arc has", {"360"}, 5, 0, 12, {1, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<MMeasurementData> given;
        for (const char* measure : row.measures)
            given.emplace_back(CString(), MExpression(measure), MMeasureKind::angleDegrees, CString());
        EXPECT_EQ(givenMeasuresKeepingDegrees(given, 'x', row.answer, row.lower, row.upper), row.values);
    }
}

// The stretch an asked measure may take: its x keeps every other measure above 0 and below the bound, a
// falling asked measure turned the right way, open at the ends; no bound for lengths.
TEST(GivenMeasures, TheAskedMeasureStretchEndsWhereItsXLeavesAMeasureAtZeroOrTheBound)
{
    const struct
    {
        const char* name;
        const char* asked;
        std::vector<const char*> measures;
        double limit;
        std::pair<double, double> stretch;
    } rows[] = {
        {"co-interior x + 62 beside x + 132", "x+62", {"x+62", "x+132"}, 180, {0, 110}},
        {"linear pair 13x beside 5x", "5x", {"13x", "5x"}, 180, {0, 900.0 / 13}},
        {"a falling measure beside a rising one", "100-2x", {"100-2x", "3x+30"}, 180, {-0, 120}},
        {"lengths: only 0 bounds them",
         "3x-74",
         {"3x-74", "7x-281", "5x-96"},
         0,
         {3 * 281.0 / 7 - 74, HUGE_VAL}},
        {"an asked number holds no x", "55", {"x+62"}, 180, {-HUGE_VAL, HUGE_VAL}},
        {"no x keeps both", "x", {"x-200", "x"}, 180, {1, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<MMeasurementData> given;
        for (const char* measure : row.measures)
            given.emplace_back(CString(), MExpression(measure), MMeasureKind::angleDegrees, CString());
        const std::pair<double, double> stretch =
            askedMeasureKeepingMeasures(MExpression(row.asked), given, 'x', row.limit);
        if (row.stretch.first > row.stretch.second) {
            EXPECT_GE(stretch.first, stretch.second);
            continue;
        }
        givenMeasuresExpectStretch(stretch, row.stretch);
        EXPECT_FALSE(insideMeasureStretch(stretch, stretch.first));
        EXPECT_TRUE(insideMeasureStretch(stretch, std::max(stretch.first + 1, -1e6)));
    }
}

// The asked measure's room under every reading a student may make: a label worth it at the answer's x, a
// label it equals at another whole x at which every label is still a measure, and where neither reads, a
// label it equals at an x that is not whole.
TEST(GivenMeasures, TheAskedMeasureRoomHoldsUnderEveryReadingOfALabel)
{
    const struct
    {
        const char* name;
        std::vector<const char*> measures;
        double answer, asked;
        std::pair<double, double> room;
    } rows[] = {
        {"an arc not labelled, worth x + 58 at 22", {"x+58", "x+138"}, 5, 80, {0, 100}},
        {"the label worth it at the answer's x", {"10x-5", "19x-3"}, 7, 65, {0, 1830.0 / 19 - 5}},
        {"where no x that reads is whole, one that is not",
         {"34x+6", "7x-15"},
         3,
         82,
         {34.0 * 15 / 7 + 6, 180}},
        {"x + 58 at 22 leaves 3x - 71 below 0: 3x - 71 at 50 1/3 reads", {"x+58", "3x-71"}, 40, 80, {0, 180}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<MMeasurementData> given;
        for (const char* measure : row.measures)
            given.emplace_back(CString(), MExpression(measure), MMeasureKind::angleDegrees, CString());
        const std::pair<double, double> room =
            askedMeasureRoomAtEveryReading(given, 'x', row.answer, row.asked, 180, {{0, 1}}, true);
        givenMeasuresExpectStretch(room, row.room);
    }
}

// The stretch as a student reads the key: every labelled measure in x worth the key at a whole x that keeps
// the figure (any such x where none is whole), its stretch spanning the values of x every measure allows.
TEST(GivenMeasures, TheAskedMeasureStretchAsReadFollowsTheLabelledMeasuresTheKeyCouldBe)
{
    const struct
    {
        const char* name;
        std::vector<const char*> measures;
        double key;
        double limit;
        std::pair<double, double> stretch;
    } rows[] = {
        {"85 read as 4x + 9 at x = 19, not 6x + 23", {"4x+9", "6x+23"}, 85, 180, {0, 4 * 157.0 / 6 + 9}},
        {"twice a half read as the half itself", {"54x", "73x-1"}, 108, 180, {54.0 / 73, 54 * 181.0 / 73}},
        {"no whole x: both readings", {"3x+1", "5x+2"}, 21, 180, {0, 180}},
        {"lengths: only 0 bounds them", {"2x+3", "4x"}, 7, 0, {3, HUGE_VAL}},
        {"no labelled measure can be the key", {"x+150", "x"}, 40, 180, {-HUGE_VAL, HUGE_VAL}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<MMeasurementData> given;
        for (const char* measure : row.measures)
            given.emplace_back(CString(), MExpression(measure), MMeasureKind::angleDegrees, CString());
        givenMeasuresExpectStretch(askedMeasureRoomAsRead(given, 'x', row.key, row.limit), row.stretch);
    }
}
