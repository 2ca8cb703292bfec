/*
 * Checks the generator of circle questions that give one measure and ask for another. shownRadius
 * recovers the radius from what a question draws or writes, piOf supplies the value of pi in use,
 * and the tests recompute the asked measure from these two and compare it with the answer. Options
 * are placed in m_options and passed to the dialog before generating, while the worked cases fill
 * the generator's working fields directly. Further tests cover stored records, the dialog's rules
 * about which choices may stand together, and the place of the key among the choices.
 */
#include "topics/circle-measures/MCirclesGenerator.h"
#include "VnUi_MCirclesOptions.h"
#include "topics/circle-measures/MCircleCirumferenceGenerator.h"
#include "topics/circle-measures/MCirclesOptions.h"
#include "ui_MCirclesOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "dialogs/DialogTestSupport.h"
#include "document/MExpQuestion.h"
#include "ridoreva/elements/MCircle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "topics/quadrilaterals-areas/QuadrilateralPropertiesTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using CirclesGeneratorOptions = MCirclesGenerator::Options;
using vn::quadtest::valueAt;

// Puts the options in the order they have in the stored record, so a whole set can be compared at
// once. The codes run as follows: given 0 to 6 is measured, radius diagram, diameter diagram,
// radius, diameter, circumference, area; find 0 to 3 is area, circumference, radius, diameter;
// rounding 0 to 2 is exact, whole, tenths.
std::vector<int> circlesValues(const CirclesGeneratorOptions& o)
{
    return {o.questionType, o.givenMeasure, o.rounding, o.findMeasure, o.numberSize, o.piChoice};
}

// Built from its UTF-8 bytes, so the superscript two does not depend on the encoding the source is
// compiled with.
const QString squared = QString::fromUtf8("\xC2\xB2");

// The radius a question shows, read from the drawn circle (true size), its label, or the written measure;
// pi is the value the measure was written with.
double shownRadius(const MMathList& question, int given, double pi)
{
    // Codes up to 2 are the questions with a figure. Whatever cannot be read gives NaN, which
    // callers must test for before using the radius.
    if (given <= 2) {
        MShape* figure = listShape(question);
        if (!figure)
            return std::nan("");
        if (given == 0) {
            // Returns at the first circle, so NaN is reached only when the figure has none. The
            // division turns drawn units into centimetres, the reverse of the factor the 2.3 cm
            // case multiplies by.
            for (MSimpleCircle* circle : figure->findElementsByType<MSimpleCircle>())
                return circle->m_radius / 566.9291338582677;
            return std::nan("");
        }
        for (MLabel* label : figure->findElementsByType<MLabel>()) {
            // A label reads like "7 ft"; the text before the first space is the number, and a
            // diameter's label is halved.
            const double number = QString(listText(label->m_content)).section(' ', 0, 0).toDouble();
            return given == 1 ? number : number / 2;
        }
        return std::nan("");
    }
    // A written question has three parts, as in "radius = 5 ft": the words, the measure and the
    // unit. The count is checked because the measure is then taken from index 1.
    if (question.count() != 3)
        return std::nan("");
    const double v = valueAt(MMathList(*question[1]), 0);
    switch (given) {
    case 3:
        return v;
    case 4:
        return v / 2;
    case 5:
        // The inverse of the circumference uses the pi the question was written with. Dividing a
        // circumference made with 3.14 by another value would give a slightly wrong radius and a
        // false failure.
        return v / (2 * pi);
    default:
        return std::sqrt(v / pi);
    }
}

double piOf(int rounding, int piChoice)
{
    // An exact answer keeps pi as a symbol, so the pi choice plays no part and full precision is
    // used. Otherwise piChoice must be 0 to 2, since it indexes the table directly.
    if (rounding == 0)
        return M_PI;
    const double values[] = {3.141592654, 3.14, 22.0 / 7.0};
    return values[piChoice];
}

} // namespace

TEST(MCirclesGenerator, RecordsVersionsPresetAndTexts)
{
    MCirclesGenerator set;
    // Seven little-endian 32-bit values: version 2, then question type 0, given 1, rounding 2,
    // find 0, size index 4 and pi choice 0.
    EXPECT_EQ(trailingArchiveBytes(set, 28).toHex(),
              "02000000000000000100000002000000000000000400000000000000");
    EXPECT_TRUE(newerOptionsVersionRefused(set, 6));
    EXPECT_EQ(QString(set.m_description), "DESCRIPTION NOT SET");
    MCircleCirumferenceGenerator preset;
    // The preset differs from its base in one value only, find, which is 1 for the circumference.
    EXPECT_EQ(trailingArchiveBytes(preset, 28).toHex(),
              "02000000000000000100000002000000010000000400000000000000");
    CRuntimeClass* record = globalObjectMapLookup("MCircleCirumferenceGenerator");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(QString(record->GetBaseClassName()), "MCirclesGenerator");
    std::unique_ptr<CObject> made(record->Create());
    ASSERT_NE(dynamic_cast<MCircleCirumferenceGenerator*>(made.get()), nullptr);

    // A version 1 record holds five values; pi is then the calculator's.
    set.m_options = CirclesGeneratorOptions{1, 5, 1, 2, 7, 2};
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    // Cuts off the pi choice, the last value, which leaves the record as version 1 wrote it apart
    // from the version number.
    bytes.chop(4);
    // The tail is now the version and five values, 24 bytes, and its first byte is the low byte of
    // the version. Setting it to 1 makes the reader stop after five values.
    bytes[bytes.size() - 24] = 1;
    MCirclesGenerator old;
    {
        CArchive ar(&bytes, CArchive::load);
        old.Serialize(ar);
    }
    // The pi choice stored was 2, so reading 0 shows that the default was used and not a leftover.
    EXPECT_EQ(circlesValues(old.m_options), std::vector<int>({1, 5, 1, 2, 7, 0}));
    // Damaged values are clamped.
    set.m_options = CirclesGeneratorOptions{9, 8, -3, 4, 12, 5};
    // Each value is outside its range and comes back as the nearest end, for instance size index
    // 12 as 9 and rounding -3 as 0.
    EXPECT_EQ(circlesValues(reloadedCopy(set)->m_options), std::vector<int>({1, 6, 0, 3, 9, 2}));
    set.setType(9);
    set.setType(3);
    EXPECT_EQ(set.m_options.questionType, 0);

    // The size option is an index into this list, not the size itself; the dialog tests rely on
    // the same mapping when index 4 shows as 12.
    const int expectedSizes[] = {3, 5, 8, 10, 12, 14, 20, 50, 100, 1000};
    for (int index = 0; index < 10; ++index) {
        set.m_options.numberSize = index;
        set.transferOptionsToDialog();
        EXPECT_EQ(set.getRange(), expectedSizes[index]);
    }

    const struct
    {
        // The rows show when pi and rounding are mentioned. An exact answer names neither, and
        // going from a diameter to a radius needs no pi, so only the rounding is given.
        CirclesGeneratorOptions options;
        // The wording printed with a single question; directions is the longer wording held by the
        // generator for a whole set.
        const char* inline_;
        const char* directions;
        const char* description;
    } rows[] = {
        {{0, 0, 2, 0, 4, 1},
         "Find the area by measuring with centimeters: ",
         "Find the area of each by measuring.  Use centimeters.  "
         "Round your measurement to the nearest tenth.  Round your answer to the nearest tenth.",
         "Circles: Finding Area by Measurement"},
        {{0, 0, 1, 2, 4, 0},
         "Find the radius by measuring with centimeters: ",
         "Find the radius of each by measuring.  Use centimeters.  Round your answer to the nearest whole.",
         "Circles: Finding the Radius by Measurement"},
        {{1, 1, 2, 1, 4, 0},
         "Find the circumference: ",
         "Find the circumference of each circle.  Use your calculator's value of [pi].  Round your answer to "
         "the "
         "nearest tenth.",
         "Circles: Finding Circumference Given a Diagram with the Radius"},
        {{0, 6, 1, 3, 4, 2},
         "Find the diameter: ",
         "Find the diameter of each circle.  Use [22]/[7] for the value of [pi].  Round your answer to the "
         "nearest "
         "whole.",
         "Circles: Finding the Diameter Given the Area"},
        {{0, 4, 2, 2, 4, 1},
         "Find the radius: ",
         "Find the radius of each circle.  Round your answer to the nearest tenth.",
         "Circles: Finding the Radius Given the Diameter"},
        {{0, 5, 0, 0, 4, 1},
         "Find the area: ",
         "Find the area of each.",
         "Circles: Finding Area Given the Circumference"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.description);
        set.m_options = row.options;
        set.transferOptionsToDialog();
        vnSrand(17);
        // Generating comes before the texts are read, because until then the description is only
        // the placeholder checked in the test above.
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(QString(q->m_directions), row.inline_);
        EXPECT_EQ(QString(set.m_directions), row.directions);
        EXPECT_EQ(QString(set.m_description), row.description);
    }
}

TEST(MCirclesGenerator, MeasuresOfGivenRadii)
{
    MCirclesGenerator set;
    // Measured area to a tenth with 3.14: a 2.3 cm radius is drawn at true size and gives 16.6 cm².
    set.m_active = CirclesGeneratorOptions{0, 0, 2, 0, 4, 1};
    set.m_piValue = getApproxPiValue(1);
    set.m_radius = 2.3;
    set.m_units = "cm";
    std::unique_ptr<MCircle> drawn(set.createWorkShape());
    ASSERT_NE(drawn, nullptr);
    EXPECT_DOUBLE_EQ(drawn->getBasicShape()->m_radius, 2.3 * 566.9291338582677);
    // A circle to be measured must not have its size written on it.
    EXPECT_TRUE(drawn->findElementsByType<MLabel>().isEmpty());
    EXPECT_EQ(listText(set.measureWithUnit(2.3)), "16.6 cm" + squared);

    // Exact: radius 5 ft gives 25 pi ft² and 10 pi ft.
    set.m_active = CirclesGeneratorOptions{0, 3, 0, 0, 4, 0};
    set.m_radius = 5;
    set.m_units = "ft";
    MMathList question;
    MMathList answer;
    ASSERT_TRUE(set.assembleQuestionAndAnswer(question, answer));
    EXPECT_EQ(listText(question), "radius = 5 ft");
    // m_piValue still holds 3.14 from the case before, and 25 * 3.14 = 78.5 would miss 25 pi =
    // 78.54, so this also shows that an exact answer does not use it.
    EXPECT_NEAR(valueAt(answer, 0), 25 * M_PI, 1e-9);
    // The answer has two parts, the value and then the unit with its leading space, so the value
    // can be read on its own at index 0.
    EXPECT_EQ(QString(answer[1]->print()), " ft" + squared);
    // Compares the printed form as well as the value: simplified 25*PI keeps pi as a symbol, where
    // a decimal would pass the numeric check alone.
    MExpression twentyFivePi("25*PI");
    twentyFivePi.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    EXPECT_EQ(QString(answer[0]->print()), QString(MMathObject(twentyFivePi, 0).print()));
    set.m_active.findMeasure = 1;
    EXPECT_NEAR(valueAt(set.measureWithUnit(5), 0), 10 * M_PI, 1e-9);

    // A rounded given diameter fixes the radius: 3.7 shows 7 ft, the area is then pi 3.5² = 38.
    set.m_active = CirclesGeneratorOptions{0, 4, 1, 0, 4, 0};
    set.m_piValue = getApproxPiValue(0);
    set.m_radius = 3.7;
    // The list still holds the question of the previous case and is emptied before it is filled
    // again.
    question.removeAll();
    ASSERT_TRUE(set.assembleQuestionAndAnswer(question, answer));
    EXPECT_EQ(listText(question), "diameter = 7 ft");
    EXPECT_EQ(listText(answer), "38 ft" + squared);

    EXPECT_EQ(getApproxPiValue(1), 3.14);
    EXPECT_EQ(getApproxPiValue(2), 22.0 / 7.0);
    // An index outside the table falls back to the calculator's value.
    EXPECT_EQ(getApproxPiValue(7), 3.141592654);
}

TEST(MCirclesGenerator, Population)
{
    MCirclesGenerator set;
    std::vector<CirclesGeneratorOptions> sets;
    // Every pairing of given, find and rounding is covered, 84 sets. Question type, size and pi
    // choice are spread over them by remainders, which varies them without multiplying the number
    // of sets.
    for (int given = 0; given <= 6; ++given)
        for (int find = 0; find <= 3; ++find)
            for (int rounding = 0; rounding <= 2; ++rounding)
                sets.push_back(CirclesGeneratorOptions{(given + find) % 2, given, rounding, find,
                                                       (given * 3 + find + rounding) % 10,
                                                       (given + rounding) % 3});
    // Here each value is out of range, to show that generating still works after the options have
    // been corrected.
    sets.push_back(CirclesGeneratorOptions{-1, 99, 7, -4, 55, 9});
    int questions = 0;
    for (const CirclesGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // The checks go by the options as they stand after the transfer. Some pairings above ask
        // for the very measure they give, and the last set is out of range, so options may differ
        // from what the questions are made with.
        const CirclesGeneratorOptions o = set.m_options;
        for (unsigned seed = 1; seed <= 4; ++seed) {
            // The seed depends on the options, so neighbouring sets do not all repeat the same
            // draws.
            const unsigned used =
                seed * 7907 + unsigned(o.givenMeasure * 97 + o.findMeasure * 11 + o.rounding * 3);
            vnSrand(used);
            SCOPED_TRACE(testing::Message()
                         << "seed " << used << " options " << o.questionType << ' ' << o.givenMeasure << ' '
                         << o.rounding << ' ' << o.findMeasure << ' ' << o.numberSize << ' ' << o.piChoice);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            ++questions;
            EXPECT_EQ(q->getID()[0], 414);
            EXPECT_EQ(q->getID()[2], o.givenMeasure);
            EXPECT_EQ(q->getID()[3], o.findMeasure);
            EXPECT_FALSE(q->containsIllegalExpression());
            MMathList answer;
            q->getAnswer(answer);
            EXPECT_TRUE(choicesDistinctWithAnswer(*q, 5, answer));

            const MMathList questionText = q->getQuestion();
            // Only the first three kinds of given measure have a figure; for the others this block
            // is skipped.
            if (MShape* figure = listShape(questionText)) {
                EXPECT_FALSE(figure->labelsPoorlyPlaced(0, 0));
                // The measure keeps well away from the centre's dot (a diameter's once stood beside it).
                const auto dots = figure->findElementsByType<MPointElement>();
                const auto labels = figure->findElementsByType<MLabel>();
                if (!dots.isEmpty() && !labels.isEmpty()) {
                    int l = 0, r = 0, b = 0, t = 0;
                    ASSERT_TRUE(labels[0]->getOutputExtents(CPoint(0, 0), l, r, b, t, 1));
                    const MPoint c = dots[0]->m_point;
                    // Distance from the dot to the label's rectangle, with y growing upwards. An
                    // axis counts 0 when the dot lies within the rectangle's span there: a dot at
                    // (0, 0) and a label from x 100 to 300 and y -50 to 50 give 100 and 0, a
                    // distance of 100.
                    const double dx = std::max({l - c.x, c.x - r, 0.0});
                    const double dy = std::max({b - c.y, c.y - t, 0.0});
                    EXPECT_GT(std::hypot(dx, dy), 80) << o.givenMeasure;
                }
            }
            const double pi = piOf(o.rounding, o.piChoice);
            const double r = shownRadius(questionText, o.givenMeasure, pi);
            // Asserted, because a NaN radius would make each comparison below fail without saying
            // why.
            ASSERT_FALSE(std::isnan(r));
            if (o.givenMeasure == 0) {
                EXPECT_TRUE(r >= 0.5 - 1e-9 && r <= 4.1 + 1e-9) << r;
            }
            // In the order of the find codes, so findMeasure picks the expected value directly.
            const double measures[] = {pi * r * r, 2 * pi * r, r, 2 * r};
            const double exact = measures[o.findMeasure];
            const double value = valueAt(answer, 0);
            if (o.rounding == 0) {
                EXPECT_NEAR(value, exact, 1e-6 * std::max(1.0, exact));
            } else {
                const double step = o.rounding == 1 ? 1 : 0.1;
                // Rounds to a multiple of the step: 16.61 with step 0.1 becomes 166 steps, or
                // 16.6. The tolerance grows with the size of the answer but is never below 1e-6.
                EXPECT_NEAR(value, std::round(exact / step) * step, 1e-6 * std::max(1.0, exact));
            }
            // The unit is the last part of the answer, and it is squared for an area and for
            // nothing else.
            const QString unit = QString(answer[answer.count() - 1]->print());
            EXPECT_EQ(unit.endsWith(squared), o.findMeasure == 0);
            // A wrong choice with another unit could be ruled out without any calculation, so the
            // units have to agree.
            for (const MMathList& choice : shownChoices(*q, 5))
                EXPECT_EQ(QString(choice[choice.count() - 1]->print()), unit);
        }
    }
    EXPECT_EQ(questions, int(sets.size()) * 4);
}

// The wrong radii come from a window the answer's radius lies anywhere in, not from slips round it: the
// answer stands at any rank among the shown choices and at any rank of distance from their mean alike (slips
// round the answer once put it second farthest from the mean beside a far one), and a whole diameter is not
// the one whole choice.
TEST(MCirclesGenerator, AnswersStandAtAnyRankAmongTheChoices)
{
    MCirclesGenerator set;
    for (const int rounding : {0, 1, 2}) {
        // The radius is the given measure in these sets, so it is the one find code left out.
        for (const int find : {0, 1, 3}) {
            SCOPED_TRACE(testing::Message()
                         << "rounding " << rounding << " find " << find << " base " << keyTrickSeedBase());
            set.m_options = CirclesGeneratorOptions{1, 1, rounding, find, 4, 0};
            set.transferOptionsToDialog();
            // Index i counts the questions whose key has exactly i smaller choices; fromMean does
            // the same for distance from the mean.
            int ranks[4] = {};
            int fromMean[4] = {};
            int untied = 0;
            int loneWhole = 0;
            const int questions = 200;
            for (unsigned seed = 1; seed <= unsigned(questions); ++seed) {
                // The base moves the whole run to other seeds. Unsigned arithmetic wraps, so a
                // large base still gives a valid seed.
                vnSrand(keyTrickSeedBase() * 2654435761u + seed * 131 + unsigned(rounding * 7 + find));
                std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
                ASSERT_NE(q, nullptr);
                // The number of choices is set before they are read, so that the answer index and
                // the list of values refer to the same four.
                q->setNumChoices(4);
                std::vector<double> values;
                for (const MMathList& choice : shownChoices(*q, 4))
                    values.push_back(valueAt(choice, 0));
                ASSERT_EQ(values.size(), 4u);
                const double key = values[size_t(q->getAnswerIndex())];
                ranks[std::count_if(values.begin(), values.end(), [key](double v) { return v < key; })]++;
                // Equal distances (evenly spaced diameters) rank nothing.
                const double mean = (values[0] + values[1] + values[2] + values[3]) / 4;
                const auto distance = [mean](double v) { return std::fabs(v - mean); };
                // The key itself is counted, so 1 means no other choice is as far from the mean.
                // For 6, 8, 10 and 12 the distances are 3, 1, 1 and 3, and whichever is the key
                // the question is left out.
                if (std::count_if(values.begin(), values.end(), [&](double v) {
                        return std::fabs(distance(v) - distance(key)) < 1e-9;
                    }) == 1) {
                    ++untied;
                    fromMean[std::count_if(values.begin(), values.end(),
                                           [&](double v) { return distance(v) < distance(key); })]++;
                }
                const auto whole = [](double v) { return std::fabs(v - std::round(v)) < 1e-9; };
                const long wholes = std::count_if(values.begin(), values.end(), whole);
                // Counted only for diameters rounded to tenths, where a whole radius doubled could
                // give the one whole number among decimals.
                loneWhole += rounding == 2 && find == 3 && whole(key) && wholes == 1 ? 1 : 0;
                for (const double v : values)
                    EXPECT_GT(v, 0);
            }
            for (int rank = 0; rank < 4; ++rank) {
                // Of 200 questions an even spread puts 50 at each rank; more than 25 and fewer
                // than 80 are accepted, which leaves room for chance but not for a strong lean.
                EXPECT_GT(ranks[rank], questions / 8) << "rank " << rank;
                EXPECT_LT(ranks[rank], questions * 2 / 5) << "rank " << rank;
                // With too few untied questions the shares would be mostly noise, so the distance
                // ranks are judged only from 66 upwards.
                if (untied >= questions / 3) {
                    EXPECT_GT(fromMean[rank], untied / 8) << "distance rank " << rank;
                    EXPECT_LT(fromMean[rank], untied * 2 / 5) << "distance rank " << rank;
                }
            }
            EXPECT_LT(loneWhole, 4);
        }
    }
}

// A radius of 2 gives an area and a circumference of one value, 4 pi: asked for one given the other, the
// key would repeat the given measure, the one choice a student copies from the question.
TEST(MCirclesGenerator, TheKeyNeverRepeatsTheGivenMeasure)
{
    MCirclesGenerator set;
    // The two pairs where the numbers can coincide: circumference given and area asked, and the
    // reverse.
    const int records[][2] = {{5, 0}, {6, 1}};
    for (const auto& record : records) {
        for (const int rounding : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "given " << record[0] << " find " << record[1] << " rounding "
                                            << rounding << " base " << keyTrickSeedBase());
            // Size index 0 is the smallest range, 3, which suits a test concerned with a radius of
            // 2.
            set.m_options = CirclesGeneratorOptions{1, record[0], rounding, record[1], 0, 0};
            set.transferOptionsToDialog();
            for (unsigned seed = 1; seed <= 80; ++seed) {
                vnSrand(keyTrickSeedBase() * 2654435761u + seed * 977u + unsigned(rounding));
                std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
                ASSERT_NE(q, nullptr);
                MMathList answer;
                q->getAnswer(answer);
                // The answer's text up to the first space is its number without the unit.
                const QString key = listText(answer).section(QLatin1Char(' '), 0, 0);
                const QString asked = listText(q->getQuestion());
                // The equals sign before and the space after make it a match of the whole number,
                // so a key of 2.6 is not found inside a given 12.6.
                EXPECT_FALSE(asked.contains(QLatin1String("= ") + key + QLatin1Char(' ')))
                    << asked.toStdString() << " answered " << key.toStdString();
            }
        }
    }
}

// A stored record that asks for the measure it gives would print questions whose answer is the number
// shown; it reads back as the dialog allows it, with the area (or, the area given, the circumference) asked.
TEST(MCirclesGenerator, StoredRecordsNeverAskForTheGivenMeasure)
{
    const struct
    {
        const char* name;
        int given;
        int find;
        // For the first six rows this differs from find, because the stored pair is corrected. The
        // last two pairs are allowed and must come back unchanged.
        int expectedFind;
    } rows[] = {
        {"diagram with radius, find radius", 1, 2, 0},
        {"radius, find radius", 3, 2, 0},
        {"diagram with diameter, find diameter", 2, 3, 0},
        {"diameter, find diameter", 4, 3, 0},
        {"circumference, find circumference", 5, 1, 0},
        {"area, find area", 6, 0, 1},
        {"circumference, find area", 5, 0, 0},
        {"diagram to measure, find circumference", 0, 1, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MCirclesGenerator set;
        set.m_options = CirclesGeneratorOptions{0, row.given, 2, row.find, 4, 0};
        // The pair goes directly into m_options and then through a store and a load; the checks
        // are made on the copy that was read.
        std::unique_ptr<MCirclesGenerator> stored = reloadedCopy(set);
        EXPECT_EQ(stored->m_options.givenMeasure, row.given);
        EXPECT_EQ(stored->m_options.findMeasure, row.expectedFind);
        MCirclesOptions* dialog = stored->getDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->openHeadless();
        // Listed in the order of the find codes, so the expected code picks the button.
        const char* const finds[] = {"IDC_FINDAREA", "IDC_FINDCIRCUMFERENCE", "IDC_FINDRADIUS",
                                     "IDC_FINDDIAMETER"};
        auto* asked = dialog->findChild<QRadioButton*>(QLatin1String(finds[row.expectedFind]));
        ASSERT_NE(asked, nullptr);
        EXPECT_TRUE(asked->isChecked());
        EXPECT_TRUE(asked->isEnabled()) << "the dialog allows what the record holds";
        for (unsigned seed = 1; seed <= 20; ++seed) {
            vnSrand(seed);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(stored->generate()));
            ASSERT_NE(q, nullptr);
            // The id carries the find code actually used, which shows that the correction reaches
            // the questions and not only the dialog.
            EXPECT_EQ(q->getID()[3], row.expectedFind);
        }
    }
}

TEST(MCirclesOptions, RulesPresetsAndForm)
{
    MCircleCirumferenceGenerator set;
    MCirclesOptions* dialog = set.getDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->m_quantity = 5;
    dialog->openHeadless();
    const auto radio = [dialog](const char* name) { return dialog->findChild<QRadioButton*>(name); };
    for (const char* name :
         {"freeResponse", "IDC_RADIUSDIAG", "IDC_TENTHS", "IDC_FULLPI", "IDC_FINDCIRCUMFERENCE"})
        EXPECT_TRUE(radio(name)->isChecked()) << name;
    // The circumference is the measure asked and the radius is given by the diagram, so each is
    // closed on the opposite side.
    EXPECT_FALSE(radio("IDC_CIRCUMFERENCE")->isEnabled());
    EXPECT_FALSE(radio("IDC_FINDRADIUS")->isEnabled());
    EXPECT_EQ(dialog->findChild<QLabel*>("rangeLabel")->text(), "12");

    // Exact disables pi; measuring forces tenths and disables exact; another given measure enables it again.
    radio("IDC_RADIUS")->click();
    radio("IDC_ROUNDEXACT")->click();
    EXPECT_FALSE(radio("IDC_SHORTPI")->isEnabled());
    radio("IDC_SCALE")->click();
    EXPECT_EQ(dialog->m_options.rounding, 2);
    EXPECT_TRUE(radio("IDC_TENTHS")->isChecked());
    EXPECT_FALSE(radio("IDC_ROUNDEXACT")->isEnabled());
    radio("IDC_AREA")->click();
    EXPECT_TRUE(radio("IDC_ROUNDEXACT")->isEnabled());
    // Making the exact answer available again does not select it; the tenths forced by measuring
    // stay chosen.
    EXPECT_TRUE(radio("IDC_TENTHS")->isChecked());
    EXPECT_FALSE(radio("IDC_FINDAREA")->isEnabled());
    radio("IDC_FINDDIAMETER")->click();
    // Asking for the diameter closes both ways of giving it, written and in a diagram.
    EXPECT_FALSE(radio("IDC_DIAMETER")->isEnabled());
    EXPECT_FALSE(radio("IDC_DIAMDIAG")->isEnabled());

    // Chosen before the presets, which are expected to keep it: the first value in each row's list
    // is 1.
    radio("multipleChoice")->click();
    const struct
    {
        const char* name;
        void (MCirclesOptions::*click)();
        std::vector<int> expected;
        // The label shows the size and not its index: 3 appears as 10 and 5 as 14.
        const char* range;
    } rows[] = {
        {"easy", &MCirclesOptions::onEasyClicked, {1, 1, 2, 1, 3, 0}, "10"},
        {"medium", &MCirclesOptions::onMediumClicked, {1, 2, 2, 0, 5, 0}, "14"},
        {"hard", &MCirclesOptions::onHardClicked, {1, 6, 0, 1, 5, 0}, "14"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog->*row.click)();
        EXPECT_EQ(circlesValues(dialog->m_options), row.expected);
        EXPECT_EQ(dialog->m_quantity, 5);
        EXPECT_EQ(dialog->findChild<QLabel*>("rangeLabel")->text(), row.range);
    }
    // Hard: the given area and exact answers disable pi, the found area and the given circumference.
    EXPECT_FALSE(radio("IDC_FULLPI")->isEnabled());
    EXPECT_FALSE(radio("IDC_FINDAREA")->isEnabled());
    EXPECT_FALSE(radio("IDC_CIRCUMFERENCE")->isEnabled());

    const QStringList nodes = vn::topicform::topRows + QStringList{"groupBox_Given", "label_1",
                                                                   "rangeLabel",     "numRange",
                                                                   "IDC_SCALE",      "IDC_RADIUSDIAG",
                                                                   "IDC_DIAMDIAG",   "IDC_RADIUS",
                                                                   "IDC_DIAMETER",   "IDC_CIRCUMFERENCE",
                                                                   "IDC_AREA",       "groupBox_Round_to",
                                                                   "IDC_ROUNDEXACT", "IDC_WHOLE",
                                                                   "IDC_TENTHS",     "groupBox_Value_of_pi",
                                                                   "IDC_FULLPI",     "IDC_SHORTPI",
                                                                   "IDC_RATIOPI",    "groupBox_Find",
                                                                   "IDC_FINDAREA",   "IDC_FINDCIRCUMFERENCE",
                                                                   "IDC_FINDRADIUS", "IDC_FINDDIAMETER",
                                                                   "directions"};
    vn::topicform::expectForm<Ui_MCirclesOptions>("MCirclesOptions", "Area and Circumference of Circles",
                                                  nodes, [] { return new MCirclesOptions; });
}

TEST(MCirclesGenerator, WorkerCopyAndSampleSheets)
{
    MCirclesGenerator set;
    set.m_options = CirclesGeneratorOptions{1, 2, 1, 0, 6, 2};
    set.transferOptionsToDialog();
    std::unique_ptr<MCirclesGenerator> copy(static_cast<MCirclesGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // The dialog as it opens with these options, kept as a picture to look at.
    ASSERT_NE(set.getDialog(), nullptr);
    set.getDialog()->openHeadless();
    EXPECT_FALSE(saveDialogPicture(set.getDialog(), "MCirclesOptions").isEmpty());
    // The same seeds have to give the same question ids, so an option lost in copying would show
    // up here.
    EXPECT_EQ(questionIdsFromSeeds(set, 8, false), questionIdsFromSeeds(*copy, 8, true));

    // One sheet for each measure found.
    const CirclesGeneratorOptions sheets[] = {
        {0, 0, 2, 0, 4, 1}, {1, 1, 2, 1, 3, 0}, {0, 2, 1, 0, 5, 0}, {1, 6, 0, 2, 5, 0}, {0, 5, 1, 3, 5, 2}};
    for (int i = 0; i < 5; ++i) {
        // The second sheet uses the preset class, which asks for the circumference as that sheet's
        // options do, so the derived generator is drawn as well.
        auto* sheet = i == 1 ? new MCircleCirumferenceGenerator : new MCirclesGenerator;
        sheet->m_options = sheets[i];
        sheet->transferOptionsToDialog();
        EXPECT_FALSE(renderTopicSampleSheet(sheet, 1, 5 + unsigned(i), 8, QStringLiteral("circles-%1").arg(i))
                         .isNull());
    }
}
