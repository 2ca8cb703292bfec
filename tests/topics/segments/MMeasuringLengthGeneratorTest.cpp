/*
 * Draws ruler questions from seeded random numbers and compares them with values worked out here,
 * apart from the generator's own tables. Options go into the set and through its dialog, and the
 * tests then read the settled values back and generate from them. The drawn segment's length in
 * twips is turned back into inches, centimeters or millimeters, rounded, and held against the
 * printed answer, the id numbers and the wrong choices. Further tests cover archive bytes,
 * wording, patterns that would give the answer away, copies and the options dialog. Every direct
 * call of generate follows vnSrand, so a failing seed can be repeated.
 */
#include "topics/segments/MMeasuringLengthGenerator.h"
#include "topics/segments/MMeasuringLengthOptions.h"
#include "ui_MMeasuringLengthOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

namespace {

using MeasuringLengthGeneratorOptions = MMeasuringLengthGenerator::Options;

// Twips per unit and the rounding units, written out apart from the generator's tables.
double measuringTwips(int units)
{
    // Units 0, 1 and 2 are inches, centimeters and millimeters. An inch is 1440 twips, which makes
    // a centimeter about 566.9 and a millimeter about 56.7. Whatever is neither 0 nor 1 is taken
    // as millimeters, so the options must be clamped before they get here.
    return units == 0 ? 1440.0 : units == 1 ? 1440.0 / 2.54 : 1440.0 / 25.4;
}

// The step is given in the question's own unit, not in inches. Half of it is the maximum error
// expected in the answers, and each measurement offered must be a multiple of it.
double measuringRoundingUnit(const MeasuringLengthGeneratorOptions& o)
{
    // Each finer setting doubles the denominator: 8 << 0 is 8, 8 << 1 is 16 and 8 << 2 is 32, so
    // setting 2 rounds to 1/32 inch.
    if (o.units == 0)
        return 1.0 / (8 << o.measureToNearest);
    if (o.units == 1)
        return o.measureToNearest == 0 ? 1 : 0.1;
    // For millimeters, setting 0 still means the nearest centimeter, hence a step of 10 and not 1.
    return o.measureToNearest == 0 ? 10 : 1;
}

// Both ends are in the question's unit and can themselves be answers. The options index the table
// directly, so an unclamped unit or size would read outside it.
void measuringRange(const MeasuringLengthGeneratorOptions& o, double& least, double& most)
{
    static const double ranges[3][2][2] = {{{0.5, 3}, {3.5, 7}}, {{1, 7}, {9, 18}}, {{4, 70}, {90, 180}}};
    least = ranges[o.units][o.problemSize][0];
    most = ranges[o.units][o.problemSize][1];
    // Rounding millimeters to whole centimeters moves the low end to 10 for both problem sizes:
    // size 1 then runs from 10 to 180, not from 90. For size 0 the table's 4 is no multiple of 10
    // and could not be an answer.
    if (o.units == 2 && o.measureToNearest == 0)
        least = 10;
}

// The value of the expression at an index of a list.
double valueAt(const MMathList& list, int index)
{
    // Starting from NaN keeps a missing index, a null entry or an item of another type from
    // passing as a number, because near and ordering checks against NaN fail.
    double value = std::nan("");
    if (index < list.count() && list[index] && list[index]->getType() == MMathObject::expressionType)
        list[index]->extractExpression().asDecimal(value, 'x', 0);
    return value;
}

// The segment belongs to the question's shape, so the list has to stay alive for as long as the
// pointer is used.
const MSimpleLineSegment* drawnSegment(const MMathList& question)
{
    const MShape* shape = listShape(question);
    if (!shape)
        return nullptr;
    const auto lines = shape->findElementsByType<MSimpleLineSegment>();
    // Two segments give null just as none does, so a caller's check for null also proves that
    // exactly one was drawn.
    return lines.size() == 1 ? lines.front() : nullptr;
}

// The caller owns the set. Population passes values out of range and then indexes tables with the
// m_options it reads back, so it depends on the transfer to the dialog leaving them clamped.
MMeasuringLengthGenerator* measuringSet(const MeasuringLengthGeneratorOptions& options)
{
    auto* set = new MMeasuringLengthGenerator;
    set->m_options = options;
    set->transferOptionsToDialog();
    return set;
}

} // namespace

TEST(MMeasuringLengthGenerator, ArchiveBytesVersionsAndRecord)
{
    MMeasuringLengthGenerator set;
    // The last 32 bytes are eight little-endian integers: the version, then the seven options in
    // the order of their initializers. Counted from the end, the version starts at 32, the
    // question type at 28, the units at 24 and the rounding at 20; the edits below rely on these
    // offsets.
    EXPECT_EQ(trailingArchiveBytes(set, 32).toHex(),
              "0100000000000000020000000100000000000000000000000000000001000000");
    EXPECT_EQ(set.GetRuntimeClass()->GetBaseClassName(), "CObject");
    CRuntimeClass* record = globalObjectMapLookup("MMeasuringLengthGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MMeasuringLengthGenerator*>(made.get()), nullptr);

    // Damaged values are clamped on the way in; a metric unit has no third rounding unit.
    set.m_options = MeasuringLengthGeneratorOptions{1, 7, 2, -3, 4, 1, 9};
    // The values {1, 7, 2, -3, 4, 1, 9} become {1, 2, 1, 0, 1, 1, 1}. Units 7 drops to 2, and as
    // millimeters have just two rounding settings, rounding 2 then drops to 1.
    set.transferOptionsToDialog();
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    EXPECT_EQ(bytes.right(32).toHex(), "0100000001000000020000000100000000000000010000000100000001000000");
    // A record stored by a faulty writer still loads clamped.
    bytes[bytes.size() - 20] = 2;
    // The record now says centimeters with the third rounding setting. Each number alone is within
    // 0 to 2, so the load has to check the rounding against the units and not only against its own
    // limits.
    bytes[bytes.size() - 24] = 1;
    MMeasuringLengthGenerator copy;
    {
        CArchive ar(&bytes, CArchive::load);
        copy.Serialize(ar);
    }
    EXPECT_EQ(copy.getDialog()->m_options.units, 1);
    EXPECT_EQ(copy.getDialog()->m_options.measureToNearest, 1);

    // Raises the stored version from 1 to 2. The load must throw and leave the set at its
    // defaults: units stay 2 below although the bytes hold 1.
    bytes[bytes.size() - 32] = 2;
    MMeasuringLengthGenerator refused;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    EXPECT_EQ(refused.m_options.units, 2);
    EXPECT_EQ(refused.m_options.includeRotated, 1);

    // Only 8 and 9 carry a meaning here, multiple choice and written answer. The set starts at 0,
    // and none of these other types may turn it into multiple choice.
    for (int type : {0, 1, 7, 10}) {
        refused.setType(type);
        EXPECT_EQ(refused.m_options.questionType, 0) << type;
    }
    refused.setType(8);
    EXPECT_EQ(refused.getDialog()->m_options.questionType, 1);
    refused.setType(9);
    EXPECT_EQ(refused.m_options.questionType, 0);
}

TEST(MMeasuringLengthGenerator, DirectionsAndDescriptions)
{
    const QString stem = "Use a ruler to measure the length of each line segment.  Measure each segment in ";
    const struct
    {
        MeasuringLengthGeneratorOptions options;
        QString directions;
        QString description;
    } rows[] = {
        {{0, 2, 1, 0, 0, 0, 1},
         stem + "millimeters.  Round your measurements to the nearest millimeter.",
         "Measuring Line Segments (mm)"},
        {{0, 0, 0, 0, 0, 0, 1},
         stem + "inches.  Round your measurements to the nearest [ 1 / 8 ] of an inch.",
         "Measuring Line Segments (Inches)"},
        {{1, 1, 0, 1, 1, 0, 0},
         stem + "centimeters.  Round your measurements to the nearest centimeter.  Also state the maximum error in "
                "each measurement.",
         "Measuring Line Segments (cm), State Max Error"},
        {{0, 2, 0, 0, 0, 1, 1},
         stem + "millimeters.  Round your measurements to the nearest centimeter.  Also state the maximum percent of "
                "error in each measurement.",
         "Measuring Line Segments (mm), State Max Percent Error"},
        {{0, 0, 2, 1, 1, 1, 1},
         stem + "inches.  Round your measurements to the nearest [ 1 / 32 ] of an inch.  Also state the maximum "
                "error and maximum percent of error in each measurement.",
         "Measuring Line Segments (Inches), State Max Error and Max Percent Error"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.description.toStdString());
        std::unique_ptr<MMeasuringLengthGenerator> set(measuringSet(row.options));
        // The directions and description are read after generate has run. The seed just makes the
        // run repeatable; the expected wording is the same for any drawn length.
        vnSrand(3);
        std::unique_ptr<MQuestion> question(set->generate());
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(QString(set->m_directions), row.directions);
        EXPECT_EQ(QString(set->m_description), row.description);
        // The question's own directions end in a colon: the final full stop is cut off and \": \"
        // takes its place.
        QString own = row.directions;
        own.chop(1);
        EXPECT_EQ(QString(static_cast<MExpQuestion*>(question.get())->m_directions), own + ": ");
    }
}

TEST(MMeasuringLengthGenerator, NumbersAndAnswers)
{
    MMeasuringLengthGenerator set;
    // The options are written straight into the dialog with no transfer, so the results below hold
    // only if the generator takes its options from there.
    set.getDialog()->m_options = MeasuringLengthGeneratorOptions{0, 0, 2, 0, 1, 1, 1};
    EXPECT_EQ(listText(MMathList(MMathObject(set.formatNumber(3), 0))), "3");
    EXPECT_EQ(listText(MMathList(MMathObject(set.formatNumber(2.375), 0))), "2 3/8");
    EXPECT_EQ(listText(MMathList(MMathObject(set.formatNumber(1.0 / 64), 0))), "1 / 64");
    // An answer list has the measurement at index 0 and its unit next. Each stated error then adds
    // three items with the number in the middle, so with both errors on the maximum error is at
    // index 3 and the percent at index 6.
    EXPECT_DOUBLE_EQ(valueAt(set.formatAnswer(2.375, 1.0 / 64, 100.0 / 64 / 2.375), 3), 1.0 / 64);
    // A changed percent of 0.02 to 0.28 shows to tenths.
    EXPECT_DOUBLE_EQ(valueAt(set.formatAnswer(3, 1.0 / 64, 0.27), 6), 0.3);

    // Millimeters to the nearest centimeter, larger size: the possible answers are 10, 20 and so
    // on to 180, eighteen in all, and half the step of 10 is the stated error of 5 mm.
    set.getDialog()->m_options = MeasuringLengthGeneratorOptions{0, 2, 0, 1, 1, 0, 0};
    std::set<double> answers;
    for (unsigned seed = 1; seed <= 120; ++seed) {
        vnSrand(seed);
        std::unique_ptr<MQuestion> q(set.generate());
        MMathList answer;
        ASSERT_TRUE(static_cast<MExpQuestion*>(q.get())->getAnswer(answer));
        answers.insert(valueAt(answer, 0));
        EXPECT_EQ(listText(answer).section(",  ", 1), "5 mm");
    }
    // The set is ordered, so its first and last members are the least and greatest answers drawn.
    // Both ends must really turn up in the 120 draws, not merely bound them.
    EXPECT_EQ(*answers.begin(), 10);
    EXPECT_EQ(*answers.rbegin(), 180);
    for (double a : answers)
        EXPECT_EQ(std::fmod(a, 10), 0) << a;
}

// Every kind over many seeds: the answer rebuilt from the drawn segment, choices distinct and inside the
// range, identities, spacing and worker copies alike.
TEST(MMeasuringLengthGenerator, Population)
{
    std::vector<MeasuringLengthGeneratorOptions> sets;
    // The two bits of errors switch the stated errors: 1 is the maximum error, 2 the percent, 3
    // both. Question type and problem size alternate with the sums, so units 1, nearest 1, errors
    // 3 gives type 0 and size 0. The loops make 28 sets.
    for (int units = 0; units <= 2; ++units)
        for (int nearest = 0; nearest <= (units == 0 ? 2 : 1); ++nearest)
            for (int errors = 0; errors <= 3; ++errors)
                sets.push_back(MeasuringLengthGeneratorOptions{(units + errors) % 2, units, nearest, (nearest + errors) % 2, errors & 1,
                                       errors >> 1, 1});
    sets.push_back(MeasuringLengthGeneratorOptions{3, -1, 7, 5, -2, 3, 9});
    sets.push_back(MeasuringLengthGeneratorOptions{0, 1, 2, 0, 0, 0, 0});
    sets.push_back(MeasuringLengthGeneratorOptions{1, 2, 2, 1, 0, 0, 1});
    for (const MeasuringLengthGeneratorOptions& raw : sets) {
        std::unique_ptr<MMeasuringLengthGenerator> set(measuringSet(raw));
        // Read back from the set, not from raw: the expected values must follow the clamped
        // options, and raw units of -1 would index before the range table.
        const MeasuringLengthGeneratorOptions o = set->m_options;
        const double unit = measuringRoundingUnit(o);
        double least = 0, most = 0;
        measuringRange(o, least, most);
        int turned = 0;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            vnSrand(seed * 7 + unsigned(o.units * 100 + o.measureToNearest * 10 + o.stateMaxError));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set->generate()));
            SCOPED_TRACE(testing::Message() << "seed " << seed << " options " << o.questionType << "," << o.units
                                            << "," << o.measureToNearest << "," << o.problemSize << ","
                                            << o.stateMaxError << "," << o.stateMaxPercentError);
            ASSERT_NE(q, nullptr);
            const MMathList shown = q->getQuestion();
            const MSimpleLineSegment* line = drawnSegment(shown);
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->m_style.getThickness(), 100);
            EXPECT_EQ(line->m_p1.x, 0);
            EXPECT_EQ(line->m_p1.y, 0);
            const double angle = std::atan2(line->m_p2.y, line->m_p2.x) * 180 / M_PI;
            EXPECT_LE(std::fabs(angle), 10.0 + 1e-9);
            if (std::fabs(angle) > 1e-9)
                ++turned;

            const double measured = line->getLength() / measuringTwips(o.units);
            // In inches to the nearest 1/8, a line of 2.4 is 19.2 steps, which rounds to 19 and
            // gives 2.375. It lies 0.025 off, inside the quarter step of 0.03125. Staying well
            // short of half a step means a ruler reading has one right answer.
            const double rounded = std::round(measured / unit) * unit;
            // A quarter unit off at most; the drawing keeps coordinates to a fraction of a twip.
            EXPECT_LE(std::fabs(measured - rounded), unit / 4 + 0.5 / measuringTwips(o.units));
            EXPECT_GE(rounded, least - 1e-9);
            EXPECT_LE(rounded, most + 1e-9);

            MMathList answer;
            ASSERT_TRUE(q->getAnswer(answer));
            EXPECT_NEAR(valueAt(answer, 0), rounded, 1e-9);
            // Index of the first error group. It moves on by three only when the maximum error is
            // stated, so the percent is found at 3 or at 6.
            int next = 2;
            if (o.stateMaxError) {
                EXPECT_NEAR(valueAt(answer, next + 1), unit / 2, 1e-12);
                next += 3;
            }
            // Multiplying by 1000 and dividing by 10 rounds the percent to tenths. For 2.375
            // inches to the nearest 1/8, 1000 * 0.0625 / 2.375 is 26.3, which rounds to 26 and
            // shows as 2.6.
            if (o.stateMaxPercentError)
                EXPECT_NEAR(valueAt(answer, next + 1), std::round(1000 * unit / 2 / rounded) / 10, 1e-9);
            EXPECT_EQ(answer.count(), 2 + 3 * (o.stateMaxError + o.stateMaxPercentError));

            const int* ids = q->getID();
            EXPECT_EQ(ids[0], 422);
            // The id holds the answer in ten-thousandths of the unit, 2.375 as 23750, and ids[4]
            // the drawn length in steps of 14 twips, so two lines with the same rounded answer can
            // still differ in their ids.
            EXPECT_EQ(ids[1], int(std::lround(rounded * 10000)));
            EXPECT_EQ(ids[2], o.units);
            EXPECT_EQ(ids[3], o.measureToNearest);
            EXPECT_EQ(ids[4], int(std::lround(line->getLength() / 14)));
            EXPECT_EQ(q->getSpaceTrailing(), o.questionType == 1 ? 400 : 700);
            EXPECT_EQ(q->getType(), o.questionType == 1 ? 8 : 9);
            EXPECT_FALSE(q->containsIllegalExpression());

            const auto choices = shownChoices(*q, 5);
            ASSERT_EQ(choices.size(), 5u);
            for (size_t i = 0; i < choices.size(); ++i) {
                for (size_t j = i + 1; j < choices.size(); ++j)
                    EXPECT_FALSE(choices[i] == choices[j]) << i << " " << j;
                if (int(i) == q->getAnswerIndex())
                    continue;
                const double m = valueAt(choices[i], 0);
                // A wrong measurement is another multiple of the unit in the range, ends included since the
                // ends can be the answer; its error and percent are stated rightly, as the key's are.
                EXPECT_GT(std::fabs(m - rounded), 1e-9);
                EXPECT_GT(m, least - 1e-9);
                EXPECT_LT(m, most + 1e-9);
                EXPECT_NEAR(std::round(m / unit) * unit, m, 1e-9);
                EXPECT_EQ(choices[i].count(), answer.count());
                int at = 2;
                if (o.stateMaxError) {
                    EXPECT_NEAR(valueAt(choices[i], at + 1), unit / 2, 1e-12);
                    at += 3;
                }
                // The percent is worked out from the wrong measurement m, not from the right one.
                // Copying the key's percent would leave choices that contradict themselves and
                // could be struck out without measuring.
                if (o.stateMaxPercentError)
                    EXPECT_NEAR(valueAt(choices[i], at + 1), std::round(1000 * unit / 2 / m) / 10, 1e-9);
            }
        }
        // One tilted line among the 40 is enough when rotation is on, but a single one fails the
        // set when it is off.
        if (o.includeRotated) {
            EXPECT_GT(turned, 0);
        } else {
            EXPECT_EQ(turned, 0);
        }
    }
}

// In a short range (10 to 70 mm to the nearest centimeter) the least and greatest lengths are wrong choices
// as often as any others: were they only ever answers, the end shown, or the smaller of 10 and 40, would be
// the answer.
TEST(MMeasuringLengthGenerator, EndsOfAShortRangeAreWrongChoicesToo)
{
    std::unique_ptr<MMeasuringLengthGenerator> set(
        measuringSet(MeasuringLengthGeneratorOptions{1, 2, 0, 0, 0, 0, 0}));
    double least = 0, most = 0;
    measuringRange(set->m_options, least, most);
    // Four choices hold one answer and three wrong lengths, so if ends were equally likely in
    // either role, wrong ones would be there three times as often. Asking for twice leaves room
    // for chance.
    int keyAtEnd = 0, wrongAtEnd = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        vnSrand(seed * 13 + 5);
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set->generate()));
        ASSERT_NE(q, nullptr);
        q->setNumChoices(4);
        const auto choices = shownChoices(*q, 4);
        for (size_t i = 0; i < choices.size(); ++i) {
            const double m = valueAt(choices[i], 0);
            const bool atEnd = std::fabs(m - least) < 1e-9 || std::fabs(m - most) < 1e-9;
            (int(i) == q->getAnswerIndex() ? keyAtEnd : wrongAtEnd) += atEnd ? 1 : 0;
        }
    }
    EXPECT_GT(keyAtEnd, 0);
    EXPECT_GE(wrongAtEnd, 2 * keyAtEnd);
}

// Seven whole centimeters hold no set of choices without a factor's ratio: kept out as long as it could be,
// the ratio came with the key's half far more often than with its double.
TEST(MMeasuringLengthGenerator, NoFactorPairTellsTheKey)
{
    // True for 20 and 40 in either order. The tolerance is needed because the choices are read as
    // doubles.
    const auto factorTwo = [](double a, double b) {
        return std::fabs(std::max(a, b) - 2 * std::min(a, b)) < 1e-9;
    };
    const MeasuringLengthGeneratorOptions rows[] = {
        {1, 2, 0, 0, 0, 0, 0}, {1, 2, 0, 1, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0}};
    unsigned salt = 0;
    for (const MeasuringLengthGeneratorOptions& options : rows) {
        SCOPED_TRACE(testing::Message() << "units " << options.units << " size " << options.problemSize);
        std::unique_ptr<MMeasuringLengthGenerator> set(measuringSet(options));
        // Two guessing rules are played on the same 300 questions, one naming the larger and one
        // the smaller of a pair in the ratio 2. The tallies come back in the order of the rules,
        // and neither may beat chance.
        const std::vector<KeyTrickTally> tallies =
            playKeyTricks(*set, 300, ++salt,
                          {[&](const KeyTrickChoices& read, const MExpQuestion&) {
                               return memberOfTheOnePair(read, factorTwo, true);
                           },
                           [&](const KeyTrickChoices& read, const MExpQuestion&) {
                               return memberOfTheOnePair(read, factorTwo, false);
                           }});
        EXPECT_FALSE(keyTrickBeatsChance(tallies[0])) << "the larger: " << keyTrickReport(tallies[0]);
        EXPECT_FALSE(keyTrickBeatsChance(tallies[1])) << "the smaller: " << keyTrickReport(tallies[1]);
    }
}

TEST(MMeasuringLengthGenerator, WorkerCopyAndSampleSheets)
{
    MMeasuringLengthGenerator set;
    set.m_options = MeasuringLengthGeneratorOptions{1, 0, 1, 0, 1, 1, 1};
    set.transferOptionsToDialog();
    std::unique_ptr<MMeasuringLengthGenerator> copy(static_cast<MMeasuringLengthGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // The copy must give the same ids as the set it came from for the same seeds, which shows that
    // its options came over with it.
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));

    const struct
    {
        const char* name;
        MeasuringLengthGeneratorOptions options;
    } rows[] = {
        {"measuring-length-mm", {0, 2, 1, 0, 0, 0, 1}},
        {"measuring-length-cm-choices", {1, 1, 0, 0, 0, 0, 1}},
        {"measuring-length-inches-errors", {0, 0, 0, 0, 1, 1, 1}},
        {"measuring-length-inches-whole-choices", {1, 0, 2, 1, 1, 1, 1}},
    };
    for (const auto& row : rows) {
        for (int shown = 0; shown <= 1; ++shown) {
            SCOPED_TRACE(row.name);
            auto* sheet = measuringSet(row.options);
            // Turns the stored question type back into a type number, the reverse of what setType
            // does with 8 and 9.
            sheet->setType(row.options.questionType == 0 ? 9 : 8);
            const QImage page = renderTopicSampleSheet(sheet, shown, 422, 6,
                                                       QString::fromLatin1(row.name) + (shown ? "-key" : ""));
            EXPECT_FALSE(page.isNull());
        }
    }
}

TEST(MMeasuringLengthOptions, UnitsRoundingAndPresets)
{
    MMeasuringLengthOptions dialog;
    dialog.setOptions({1, 0, 2, 0, 0, 0, 1});
    dialog.m_quantity = 12;
    dialog.openHeadless();
    auto* option1 = dialog.findChild<QRadioButton*>("IDC_OPTION1");
    auto* option2 = dialog.findChild<QRadioButton*>("IDC_OPTION2");
    auto* option3 = dialog.findChild<QRadioButton*>("IDC_OPTION3");
    EXPECT_TRUE(option3->isChecked());
    EXPECT_FALSE(option3->isHidden());

    // Metric units have two rounding settings, so the third button is hidden and its selection has
    // to move to the second. Otherwise a hidden button would stay checked and options() could
    // report a setting that centimeters do not have.
    dialog.findChild<QRadioButton*>("IDC_CENTIMETERS")->click();
    EXPECT_TRUE(option2->isChecked());
    EXPECT_TRUE(option3->isHidden());
    EXPECT_EQ(option1->text(), "1 cm");
    EXPECT_EQ(option2->text(), "1 mm");
    EXPECT_EQ(dialog.options().measureToNearest, 1);

    // Going back to inches shows the third button again but does not restore the earlier choice of
    // 1/32; the second stays checked.
    dialog.findChild<QRadioButton*>("IDC_INCHES")->click();
    EXPECT_FALSE(option3->isHidden());
    EXPECT_TRUE(option2->isChecked());
    EXPECT_EQ(option1->text(), "1/8 inch");
    EXPECT_EQ(option3->text(), "1/32 inch");

    const struct
    {
        const char* name;
        void (MMeasuringLengthOptions::*click)();
        MeasuringLengthGeneratorOptions expected;
        const char* unitsRadio;
        const char* nearestRadio;
    } rows[] = {
        {"easy", &MMeasuringLengthOptions::onEasyClicked, {1, 1, 0, 0, 0, 0, 1}, "IDC_CENTIMETERS", "IDC_OPTION1"},
        {"medium", &MMeasuringLengthOptions::onMediumClicked, {1, 2, 1, 0, 1, 1, 1}, "IDC_MILLIMETERS",
         "IDC_OPTION2"},
        {"hard", &MMeasuringLengthOptions::onHardClicked, {1, 0, 2, 1, 1, 1, 1}, "IDC_INCHES", "IDC_OPTION3"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const MeasuringLengthGeneratorOptions o = dialog.options();
        EXPECT_EQ(o.questionType, 1);
        EXPECT_EQ(o.units, row.expected.units);
        EXPECT_EQ(o.measureToNearest, row.expected.measureToNearest);
        EXPECT_EQ(o.problemSize, row.expected.problemSize);
        EXPECT_EQ(o.stateMaxError, row.expected.stateMaxError);
        EXPECT_EQ(o.stateMaxPercentError, row.expected.stateMaxPercentError);
        // The presets leave the question type and the quantity of 12 alone, which is why both are
        // set before the dialog opens and checked again after each click.
        EXPECT_EQ(o.includeRotated, 1);
        EXPECT_EQ(dialog.m_quantity, 12);
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(row.unitsRadio)->isChecked());
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(row.nearestRadio)->isChecked());
        EXPECT_EQ(dialog.findChild<QCheckBox*>("IDC_ERRORAmount")->isChecked(), row.expected.stateMaxError == 1);
        EXPECT_TRUE(dialog.findChild<QRadioButton*>("multipleChoice")->isChecked());
    }
    // The last row was in inches. Going to the easy preset must redo the labels and hide the third
    // button just as a click on the unit does.
    EXPECT_EQ(option1->text(), "1/8 inch");
    dialog.onEasyClicked();
    EXPECT_EQ(option1->text(), "1 cm");
    EXPECT_TRUE(option3->isHidden());
}

TEST(MMeasuringLengthOptions, FormNodesBothRenderingsAndPicture)
{
    using vn::topicform::topRows;
    vn::topicform::expectForm<Ui_MMeasuringLengthOptions>(
        "MMeasuringLengthOptions", "Measuring Length",
        topRows + QStringList{"groupBox_Options", "groupBox_Units", "IDC_INCHES", "IDC_CENTIMETERS",
                              "IDC_MILLIMETERS", "groupBox_Measure_to_nearest", "IDC_OPTION1", "IDC_OPTION2",
                              "IDC_OPTION3", "groupBox_Problem_size", "IDC_HALF", "IDC_WHOLE", "IDC_ROTATE",
                              "groupBox_Complexity", "label_6", "IDC_ERRORAmount", "IDC_ERRORPERCENT",
                              "directions"},
        [] { return new MMeasuringLengthOptions; });
    MMeasuringLengthGenerator set;
    set.getDialog()->openHeadless();
    EXPECT_FALSE(saveDialogPicture(set.getDialog(), "MMeasuringLengthOptions").isEmpty());
}
