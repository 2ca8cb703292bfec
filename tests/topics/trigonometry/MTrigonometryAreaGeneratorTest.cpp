/*
 * Recomputes the areas of triangles and regular polygons from the numbers packed into each
 * question's id and compares them with the answers shown. Options are stored, passed through
 * transferOptionsToDialog() and read back with live() before a seeded generate(). Statistical
 * tests then look at the values of the choices: the key must not settle at one place among them,
 * nor at one end of the pair it forms with a typical wrong area. These tests switch units off
 * wherever they read a choice as a number. The rest covers presets made by class name, the dialog
 * and copies.
 */
#include "topics/trigonometry/MTrigonometryAreaGenerator.h"
#include "topics/trigonometry/MTrigonometryAreaOptions.h"
#include "topics/trigonometry/MTrigonometryAreaPresets.h"
#include "VnUi_MTrigonometryAreaOptions.h"
#include "ui_MTrigonometryAreaOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "topics/KeyRankTestSupport.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "topics/trigonometry/TrigTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

using namespace vn::trigtest;

namespace {

using TrigonometryAreaGeneratorOptions = MTrigonometryAreaGenerator::Options;

} // namespace

TEST(MTrigonometryAreaGenerator, ArchiveBytesRangesAndPresets)
{
    MTrigonometryAreaGenerator set;
    EXPECT_EQ(trailingArchiveBytes(set, 24).toHex(), "010000000000000002000000000000000100000001000000");
    EXPECT_TRUE(newerOptionsVersionRefused(set, 5));
    // The ten ranges belong to sizes 0 to 9, so size 2 means lengths up to 8 and size 7 up to 50.
    EXPECT_EQ(rangesBySizeIndex(set, &TrigonometryAreaGeneratorOptions::numberSize),
              rangeTableWithOutside({3, 5, 8, 10, 12, 14, 20, 50, 100, 250}));
    // Columns are question type, size, format, units and kind. The format 5 and the kind 9 go back
    // to their highest values, 1 and 3, but a size past the table is not pulled back to 250: size
    // 12 gives a range of 13.
    set.m_options = TrigonometryAreaGeneratorOptions{2, 12, 5, -1, 9};
    set.transferOptionsToDialog();
    EXPECT_EQ(set.getRange(), 13);
    EXPECT_EQ(set.live().problemKind, 3);
    EXPECT_EQ(set.live().questionFormat, 1);

    const struct
    {
        const char* name;
        int kind;
        const char* bytes;
        const char* description;
    } presets[] = {{"MTriangleAreaSASGenerator", 0, "00000000", "Area of a Triangle from SAS"},
                   {"MPolygonAreaTrigGenerator", 3, "03000000", "Area of a Regular Polygon, Trig. Required"}};
    for (const auto& row : presets) {
        SCOPED_TRACE(row.name);
        // The presets are reached by class name through the object map, as this test has no type
        // of its own for them. The null check must come first, because the record is used to
        // create the object.
        CRuntimeClass* record = globalObjectMapLookup(row.name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetBaseClassName(), "MTrigonometryAreaGenerator");
        std::unique_ptr<CObject> made(record->Create());
        // Only a view of the object; made keeps ownership and must outlive it.
        auto* preset = dynamic_cast<MTrigonometryAreaGenerator*>(made.get());
        ASSERT_NE(preset, nullptr);
        EXPECT_EQ(trailingArchiveBytes(*preset, 4).toHex(), row.bytes);
        std::unique_ptr<CObject> back(copyObject(preset));
        // The copy must report the preset's own class name and not that of its base, or it would
        // have turned into the general generator.
        EXPECT_EQ(back->GetRuntimeClass()->className(), row.name);
        // Kind 3 is a mixture and does not appear in an id: its questions are recorded as kind 1
        // or 2, and both must turn up within the 30 seeds.
        std::set<int> kinds;
        for (unsigned seed = 1; seed <= 30; ++seed) {
            vnSrand(seed);
            std::unique_ptr<MQuestion> q(preset->generate());
            ASSERT_NE(q, nullptr);
            kinds.insert(q->getID()[3]);
        }
        EXPECT_EQ(kinds, row.kind == 0 ? std::set<int>({0}) : std::set<int>({1, 2}));
        EXPECT_EQ(QString(preset->m_description), row.description);
    }
}

TEST(MTrigonometryAreaGenerator, WorkedCasesAndDescriptions)
{
    MTrigonometryAreaGenerator set;
    // Works on the live options directly, without a generated question. With the units off the
    // answer text is the bare number: sides 1 and 1 with 10 degrees between them have an area of
    // 0.087, which must show as 0.1 and not as 0.
    set.m_live = set.live();
    set.m_live.useUnits = 0;
    // The smallest triangle area shows 0.1.
    EXPECT_EQ(listText(set.formatAnswer(0.5 * std::sin(10 * M_PI / 180))), "0.1");

    const struct
    {
        long long sides;
        const char* start;
    } names[] = {{3, "An equilateral triangle "}, {4, "A square "}, {7, "A regular 7-gon "}, {6, "A regular hexagon "}};
    // The description is built from members set by hand here. Polygons with 3, 4 and 6 sides have
    // names of their own, while 7 sides fall back to the number.
    set.m_questionKind = 1;
    set.m_sideLength = 5;
    for (const auto& row : names) {
        set.m_numSides = row.sides;
        EXPECT_TRUE(QString(set.getDescription()).startsWith(row.start)) << row.start;
    }

    // A right included angle: a bracket, no angle text, no tangent choice; the cosine's area would be 0,
    // which no triangle has, so no choice shows 0.
    set.m_options = TrigonometryAreaGeneratorOptions{1, 3, 0, 0, 0};
    set.transferOptionsToDialog();
    bool seen = false;
    // Right angles come up only now and then, so many seeds are tried until one is found, and the
    // flag makes sure that the checks inside did run.
    for (unsigned seed = 1; seed <= 4000 && !seen; ++seed) {
        vnSrand(seed);
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        // The last three digits of the entry are the included angle: 4006090 stands for sides 4
        // and 6 with 90 degrees between them.
        if (q->getID()[1] % 1000 != 90)
            continue;
        seen = true;
        const MMathList shownQuestion = q->getQuestion();
            MShape* figure = questionFigure(shownQuestion);
        ASSERT_NE(figure, nullptr);
        for (const QString& text : labelTexts(*figure))
            EXPECT_FALSE(text.endsWith("\u00B0"));
        std::set<QString> shown;
        for (const MMathList& choice : shownChoices(*q, 5))
            shown.insert(listText(choice));
        EXPECT_FALSE(shown.count("0"));
    }
    EXPECT_TRUE(seen);
}

TEST(MTrigonometryAreaGenerator, Population)
{
    MTrigonometryAreaGenerator set;
    // The rows cover each kind in words and as a diagram, with and without units; the last one has
    // a size below the table. Ranges and flags are therefore taken from live() and getRange(), not
    // from the row.
    const TrigonometryAreaGeneratorOptions sets[] = {{0, 2, 0, 1, 0}, {1, 0, 0, 0, 0}, {1, 9, 1, 1, 0}, {0, 2, 0, 1, 1},
                            {1, 5, 1, 0, 2}, {0, 7, 0, 1, 2}, {1, 3, 0, 1, 3}, {0, -6, 1, 1, 3}};
    for (const TrigonometryAreaGeneratorOptions& stored : sets) {
        set.m_options = stored;
        set.transferOptionsToDialog();
        const TrigonometryAreaGeneratorOptions o = set.live();
        const int largest = set.getRange();
        for (unsigned seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " size " << o.numberSize << " kind "
                                            << o.problemKind << " format " << o.questionFormat);
            vnSrand(seed * 29 + 7);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const int* id = q->getID();
            ASSERT_EQ(id[0], 424);
            const int kind = id[3];
            // The mixed kind may give either polygon question, the other kinds only themselves.
            if (o.problemKind == 3)
                EXPECT_TRUE(kind == 1 || kind == 2);
            else
                EXPECT_EQ(kind, o.problemKind);
            double area = 0;
            if (kind == 0) {
                // Three digits each hold the second side and the angle, enough for the largest
                // range of 250: 4006090 splits into 4, 6 and 90. The unused entry for the other
                // shape must be 0.
                const int a = id[1] / 1000000, b = id[1] / 1000 % 1000, angle = id[1] % 1000;
                EXPECT_EQ(id[2], 0);
                // Sides run from a third of the range, by integer division, up to the range
                // itself, so a range of 50 starts at 16. The smaller side is stored first.
                EXPECT_TRUE(a >= largest / 3 && b <= largest && a <= b);
                EXPECT_TRUE(angle >= 10 && angle <= 170);
                area = 0.5 * a * b * sinDeg(angle);
            } else {
                // The same packing for polygons: 6005 is a hexagon with sides of 5. Kinds 1 and 2
                // both store the side.
                const int n = id[2] / 1000, s = id[2] % 1000;
                EXPECT_EQ(id[1], 0);
                EXPECT_TRUE(n >= 3 && n <= 12 && s >= largest / 3 && s <= largest);
                // The polygon is cut into one triangle for each side, with its height found by the
                // tangent of half the central angle. For 6 sides of 5 this is 150 over 4 times
                // 0.577, about 64.95.
                area = n * double(s) * s / (4 * tanDeg(180.0 / n));
            }
            const QString units = QString(set.m_unitsText);
            EXPECT_EQ(units.isEmpty(), o.useUnits == 0);
            MMathList answer;
            q->getAnswer(answer);
            // Tenths of |area| (a half either way where the area sits on a half), then the squared unit.
            EXPECT_NEAR(expressionValue(answer[0]->extractExpression()), std::fabs(area), 0.05 + 1e-9);
            if (units.isEmpty())
                EXPECT_FALSE(listText(answer).contains("\u00B2"));
            else
                EXPECT_TRUE(listText(answer).endsWith(units + "\u00B2"));
            EXPECT_TRUE(choicesDistinctWithAnswer(*q, 5, answer));
            EXPECT_FALSE(q->containsIllegalExpression());
            EXPECT_EQ(QString(q->m_directions), "Find the area of: ");
            EXPECT_EQ(QString(set.m_description).endsWith(", Description Given"), o.questionFormat == 1);
            const MMathList shownQuestion = q->getQuestion();
            MShape* figure = questionFigure(shownQuestion);
            // A question in words must bring no figure, so the diagram checks below are left out
            // for it.
            if (o.questionFormat == 1) {
                EXPECT_EQ(figure, nullptr);
                const QString text = wrappedText(q->getQuestion());
                EXPECT_TRUE(text.startsWith("A ") || text.startsWith("An ")) << text.toStdString();
                EXPECT_EQ(text.contains(units.trimmed()), true);
                continue;
            }
            ASSERT_NE(figure, nullptr);
            EXPECT_TRUE(figureWellPlaced(*figure));
        }
    }
}

// Wrong areas drawn on one side of the answer put it at one end of the choices, where a student who knows
// no trigonometry takes it: over many questions the answer holds no one place among the values of the four
// choices in more than half of them.
TEST(MTrigonometryAreaGenerator, TheAnswerHoldsNoFixedPlaceAmongTheChoices)
{
    MTrigonometryAreaGenerator set;
    for (int kind = 0; kind <= 2; ++kind) {
        SCOPED_TRACE(testing::Message() << "problem kind " << kind);
        set.m_options = TrigonometryAreaGeneratorOptions{1, 4, 1, 0, kind};
        set.transferOptionsToDialog();
        constexpr unsigned seeds = 200;
        std::map<int, int> places;
        for (unsigned seed = 1; seed <= seeds; ++seed) {
            vnSrand(seed);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            std::vector<double> values;
            for (const MMathList& choice : shownChoices(*q, 4))
                values.push_back(listText(choice).toDouble());
            ASSERT_EQ(values.size(), 4u);
            // The answer index refers to the choices in the order shown, so the values must not be
            // sorted before this line.
            const double answer = values[size_t(q->getAnswerIndex())];
            // The place is the number of choices smaller than the answer. Among 10, 20, 30 and 40
            // an answer of 30 has place 2; 0 is the smallest and 3 the largest.
            ++places[int(
                std::count_if(values.begin(), values.end(), [answer](double v) { return v < answer; }))];
        }
        for (const auto& [place, times] : places)
            EXPECT_LE(times, int(seeds) / 2) << "place " << place;
    }
}

namespace {

// The areas of a question's wrong ratios as multiples of its area: the cosine and the tangent taken for the
// sine of a triangle, a polygon's area over four cosines and over four sines of half its central angle.
std::vector<double> trigonometryAreaWrongRatios(const int* id)
{
    if (id[3] == 0) {
        // For a triangle of 60 degrees the cosine gives 0.577 times the area and the tangent twice
        // the area.
        const double angle = id[1] % 1000;
        std::vector<double> ratios = {std::fabs(cosDeg(angle) / sinDeg(angle))};
        // Close to 90 degrees the cosine nears 0 and the tangent's ratio grows without limit, past
        // 9 at 84 degrees, so that slip is left out there.
        if (std::fabs(angle - 90) >= 6)
            ratios.push_back(std::fabs(1 / cosDeg(angle)));
        return ratios;
    }
    // The true area divides by four tangents of this angle, so the ratios are tangent over cosine
    // and tangent over sine, the latter being 1 over the cosine. A hexagon has 30 degrees here and
    // ratios of 0.667 and 1.155.
    const double t = 180.0 / (id[2] / 1000);
    return {tanDeg(t) / cosDeg(t), 1 / cosDeg(t)};
}

} // namespace

// A slip's area lies one side of the key (twice it, the tangent's always above the sine's): shown beside the
// key alone it would be the key's neighbour above, so the key is the smaller end of such a pair as often as
// the larger, with four choices or five; a triangle's key over half the largest area its sizes allow too,
// whose double passes that area.
// Described in words, a triangle is one its diagram could show: the slivers the diagram redraws were the
// smallest areas, and with them the key was one of the two smallest of four in 56 % of questions.
TEST(MTrigonometryAreaGenerator, TrianglesInWordsLeaveTheKeyAmongTheSmallerHalfAsABlindPick)
{
    MTrigonometryAreaGenerator set;
    set.m_options = TrigonometryAreaGeneratorOptions{1, 2, 1, 1, 0};
    set.transferOptionsToDialog();
    const RankTally tally = tallyKeyRanks(set, 3000, 424);
    // Counts only questions that showed four choices, and nearly all of the 3000 must have done so
    // for the bound below to mean much.
    const double n = tally.questions[4];
    ASSERT_GE(n, 2900) << keyRankReport(tally);
    const double lower = tally.ranks[4][0] + tally.ranks[4][1];
    // A blind pick puts the key among the two smallest in half the questions, with a variance of a
    // quarter of their number. For 3000 questions the standard deviation is about 27.4, so the
    // count may stray from 1500 by about 123; the 56 % named above would be 1680 and fail.
    EXPECT_LT(std::fabs(lower - n / 2) / std::sqrt(n / 4), 4.5) << keyRankReport(tally);
}

TEST(MTrigonometryAreaGenerator, KeyTakesEitherEndOfItsSlips)
{
    // Declared before anything else in the test, so it is destroyed last, after the loop has made
    // its changes to the global number of choices.
    const ShownChoiceCountScope preference;
    const struct
    {
        int kind;
        int choices;
    } rows[] = {{0, 4}, {1, 4}, {2, 5}, {0, 5}};
    // The position in this list is the slip number used in the ratio pairs and in both counters.
    const char* const slips[] = {"the half forgotten", "the half forgotten of a large key", "a wrong ratio"};
    // Printed in every trace, because the seeds depend on it and a failure can be repeated only
    // with the same base.
    const unsigned base = keyTrickSeedBase();
    MTrigonometryAreaGenerator set;
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << "problem kind " << row.kind << ", " << row.choices << " choices, seed base " << base);
        // A global preference, set before the questions of the row are generated because it
        // decides how many choices they show.
        g.preferences().m_numChoices = row.choices;
        set.m_options = TrigonometryAreaGeneratorOptions{1, 7, 1, 0, row.kind};
        set.transferOptionsToDialog();
        int below[3] = {0, 0, 0}, above[3] = {0, 0, 0};
        for (unsigned n = 0; n < 1000; ++n) {
            vnSrand(keyTrickSeed(n, 31u));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            std::vector<double> values;
            for (const MMathList& choice : shownChoices(*q, row.choices))
                values.push_back(listText(choice).toDouble());
            ASSERT_EQ(int(values.size()), row.choices);
            const double key = values[size_t(q->getAnswerIndex())];
            // One shown step either way: the pair's other end is the key's place times the ratio, rounded.
            const double step = std::fabs(key - std::round(key)) > 1e-6 ? 0.1 : 1.0;
            std::vector<std::pair<int, double>> ratios = {{0, 2.0}};
            // With size 7 the sides go up to 50, so no triangle is larger than 1250. A key above
            // 625 has a double that no such triangle reaches, and these keys are counted a second
            // time on their own.
            if (row.kind == 0 && key > 50 * 50 / 4)
                ratios.push_back({1, 2.0});
            for (const double ratio : trigonometryAreaWrongRatios(q->getID())) {
                // Ratios near 1 or 2 read as the key itself or the half forgotten.
                if (std::fabs(ratio - 1) >= 0.05 && std::fabs(ratio - 2) >= 0.05)
                    ratios.push_back({2, ratio});
            }
            // With a key of 64.9 and a ratio of 2, a choice near 129.8 adds to the first counter
            // and one near 32.45 to the second. In the second case the key is itself the slip of
            // the other choice. The match allows one shown step, 0.1 for a key with a decimal and
            // 1 for a whole one.
            for (const auto& [slip, ratio] : ratios) {
                for (const double value : values) {
                    below[slip] += std::fabs(value - key * ratio) <= step + 1e-9 ? 1 : 0;
                    above[slip] += std::fabs(value - key / ratio) <= step + 1e-9 ? 1 : 0;
                }
            }
        }
        for (int slip = 0; slip < 3; ++slip) {
            // The count for large keys is filled only for triangles.
            if (slip == 1 && row.kind != 0)
                continue;
            SCOPED_TRACE(slips[slip]);
            // A balance between a handful of pairs would say little, so at least 30 are required
            // first.
            EXPECT_GE(below[slip] + above[slip], 30);
            // The rarer side must hold at least a quarter of the pairs: 30 against 90 passes, 29
            // against 91 does not.
            EXPECT_GE(4 * std::min(below[slip], above[slip]), below[slip] + above[slip])
                << "the key below its slip's area " << below[slip] << " times, above it " << above[slip];
        }
    }
}

TEST(MTrigonometryAreaOptions, RangePresetsAndForms)
{
    MTrigonometryAreaGenerator set;
    MTrigonometryAreaOptions& dialog = *set.getDialog();
    set.transferOptionsToDialog();
    dialog.m_quantity = 3;
    dialog.openHeadless();
    dialog.optionsChanged();
    auto* form = dialog.form();
    EXPECT_EQ(form->rangeLabel->text(), "8");
    // The label must show the range and not the slider's position: position 7 reads 50, as in the
    // table of the archive test.
    form->numRange->setValueF(7);
    dialog.optionsChanged();
    EXPECT_EQ(form->rangeLabel->text(), "50");
    form->IDC_ANY->setChecked(true);
    dialog.optionsChanged();
    EXPECT_EQ(dialog.m_options.problemKind, 3);

    // The expected values are size, format, units and kind, without the question type that comes
    // first in the options. Easy, medium and hard thus reach ranges of 5, 8 and 50, and only hard
    // is in words.
    const struct
    {
        const char* name;
        void (MTrigonometryAreaOptions::*click)();
        std::vector<int> expected;
    } presets[] = {{"easy", &MTrigonometryAreaOptions::onEasyClicked, {1, 0, 0, 0}},
                   {"medium", &MTrigonometryAreaOptions::onMediumClicked, {2, 0, 1, 1}},
                   {"hard", &MTrigonometryAreaOptions::onHardClicked, {7, 1, 1, 3}}};
    for (const auto& row : presets) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const TrigonometryAreaGeneratorOptions& o = dialog.m_options;
        EXPECT_EQ(std::vector<int>({o.numberSize, o.questionFormat, o.useUnits, o.problemKind}), row.expected);
        // No question type was chosen in this form, so it must still be 0 after each preset, just
        // as the quantity stays 3.
        EXPECT_EQ(o.questionType, 0);
        EXPECT_EQ(dialog.m_quantity, 3);
    }
    const QStringList nodes =
        vn::topicform::topRows + QStringList{"groupBox_Options", "label_2", "rangeLabel", "numRange", "groupBox_Format",
                                             "IDC_DIAGRAM", "IDC_DESCRIPTION", "IDC_UNITS", "groupBox_Complexity",
                                             "IDC_SAS", "line", "IDC_SIDE", "IDC_PERIMETER", "IDC_ANY", "directions"};
    vn::topicform::expectForm<Ui_MTrigonometryAreaOptions>("MTrigonometryAreaOptions", "Trigonometry and Area", nodes,
                                                           [] { return new MTrigonometryAreaOptions; });
}

TEST(MTrigonometryAreaGenerator, WorkerCopyAndSampleSheets)
{
    MTrigonometryAreaGenerator set;
    std::unique_ptr<MTrigonometryAreaGenerator> copy(static_cast<MTrigonometryAreaGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(questionIdsFromSeeds(set, 8, false), questionIdsFromSeeds(*copy, 8, true));
    for (int kind = 0; kind <= 3; ++kind) {
        auto* sheet = new MTrigonometryAreaGenerator;
        // The question type alternates with the kind, units are on throughout, and only the mixed
        // kind is described in words.
        sheet->m_options = TrigonometryAreaGeneratorOptions{kind % 2, 4, kind == 3 ? 1 : 0, 1, kind};
        sheet->transferOptionsToDialog();
        EXPECT_FALSE(
            renderTopicSampleSheet(sheet, 1, 51u + unsigned(kind), 6, QStringLiteral("trig-area-%1").arg(kind))
                .isNull());
    }
}
