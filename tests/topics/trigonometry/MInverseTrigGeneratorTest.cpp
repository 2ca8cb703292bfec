/*
 * Recomputes what each inverse trigonometry question shows and compares it with the question's own
 * answer, choices and figure. A test that fills m_options by hand calls transferOptionsToDialog()
 * next, and only then reads the corrected values with live() or seeds the random source and calls
 * generate(). The numbers behind a question come from its getID() array, whose layout depends on
 * the problem kind. Further tests tally where the key stands among the choices, drive the dialog's
 * widgets and presets, and compare a copied generator with its source.
 */
#include "topics/trigonometry/MInverseTrigGenerator.h"
#include "topics/trigonometry/MInverseTrigOptions.h"
#include "VnUi_MInverseTrigOptions.h"
#include "ui_MInverseTrigOptions.h"

#include "core/VnRandom.h"
#include "topics/KeyRankTestSupport.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/trigonometry/TrigTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QRadioButton>

#include <memory>

using namespace vn::trigtest;

namespace {

using InverseTrigGeneratorOptions = MInverseTrigGenerator::Options;

// Flattens the options into a vector, so that one EXPECT_EQ compares all seven fields and prints
// both lists on failure. The expected rows in this file follow the same order, so a new field has
// to be added here and to each of them.
std::vector<int> inverseValues(const InverseTrigGeneratorOptions& o)
{
    return {o.questionType, o.ratioSidesOnly, o.useSine, o.useCosine, o.useTangent, o.simpleOrientations,
            o.problemKind};
}

} // namespace

TEST(MInverseTrigGenerator, ArchiveBytesVersionsAndDamagedValues)
{
    MInverseTrigGenerator set;
    EXPECT_EQ(QString(set.m_description), "Using Inverse Trig Functions");
    // The kind comes last.
    EXPECT_EQ(trailingArchiveBytes(set, 32).toHex(),
              "0100000000000000010000000100000001000000010000000000000001000000");
    EXPECT_TRUE(newerOptionsVersionRefused(set, 7));
    // This set is already within the rules, with one ratio chosen and each value 0 or 1. That is
    // why the reloaded copy's live() can be compared with the stored values directly; a set that
    // the rules correct would come back different.
    set.m_options = InverseTrigGeneratorOptions{1, 1, 0, 1, 0, 1, 0};
    EXPECT_EQ(inverseValues(reloadedCopy(set)->live()), inverseValues(set.m_options));

    // Numbers outside a field's range go to its nearest end: in the last row type 3 becomes 1,
    // sides -1 becomes 0 and kind -5 becomes 0. The same row asks for all three sides but keeps
    // cosine and tangent off, because kind 0 has no triangle; in the row before it, with kind 1,
    // all three ratios come on.
    const struct
    {
        const char* name;
        InverseTrigGeneratorOptions stored;
        std::vector<int> expected;
    } rows[] = {
        {"no ratio means sine", {0, 1, 0, 0, 0, 0, 1}, {0, 1, 1, 0, 0, 0, 1}},
        {"all three sides ask any ratio", {0, 0, 0, 1, 0, 0, 1}, {0, 0, 1, 1, 1, 0, 1}},
        {"out of range", {3, -1, 0, 0, 0, 5, -5}, {1, 0, 1, 0, 0, 1, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        set.m_options = row.stored;
        set.transferOptionsToDialog();
        EXPECT_EQ(inverseValues(set.live()), row.expected);
    }
}

TEST(MInverseTrigGenerator, Population)
{
    MInverseTrigGenerator set;
    // The rows cross both problem kinds with two or three shown sides and with single ratios. The
    // last one is out of range on purpose, so the checks below must use the corrected values in o
    // and not the stored row.
    const InverseTrigGeneratorOptions sets[] = {{0, 1, 1, 1, 1, 0, 1}, {1, 0, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 0},
                            {0, 1, 1, 0, 0, 1, 1}, {1, 1, 0, 1, 0, 0, 1}, {0, 1, 0, 0, 1, 0, 1},
                            {1, 1, 0, 1, 0, 0, 0}, {7, 4, -1, 0, 0, 9, 2}};
    for (const InverseTrigGeneratorOptions& stored : sets) {
        set.m_options = stored;
        set.transferOptionsToDialog();
        const InverseTrigGeneratorOptions o = set.live();
        for (unsigned seed = 1; seed <= 80; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " kind " << o.problemKind << " sides only "
                                            << o.ratioSidesOnly << " type " << o.questionType);
            // Seeding just before generate() ties the question to the seed in the trace: seed 1
            // gives 42, seed 2 gives 79. A failing question can then be made again on its own.
            vnSrand(seed * 37 + 5);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            // Entry 0 is the same for both kinds, the rest is not. Kind 0 stores the angle in
            // whole degrees and then the ratio; kind 1 stores adjacent, opposite and hypotenuse in
            // hundredths and then the ratio.
            const int* id = q->getID();
            ASSERT_EQ(id[0], 452);
            EXPECT_FALSE(q->containsIllegalExpression());
            MMathList answer;
            q->getAnswer(answer);
            EXPECT_TRUE(choicesDistinctWithAnswer(*q, 5, answer));
            // Indexed by the ratio number: 0 sine, 1 cosine, 2 tangent. The names array and the
            // table of shown sides below use the same order.
            const int flags[] = {o.useSine, o.useCosine, o.useTangent};
            if (o.problemKind == 0) {
                const int angle = id[1], ratio = id[2];
                ASSERT_TRUE(flags[ratio]);
                EXPECT_EQ(listText(answer), QString::asprintf("%i\u00B0", angle));
                const double value = ratio == 0 ? sinDeg(angle) : ratio == 1 ? cosDeg(angle) : tanDeg(angle);
                const char* names[] = {"sin", "cos", "tan"};
                const QString shown = listText(q->getQuestion());
                EXPECT_TRUE(shown.startsWith(names[ratio]));
                EXPECT_TRUE(shown.endsWith("= " + fourPlaces(value))) << shown.toStdString();
                EXPECT_EQ(QString(set.m_description), "Using Inverse Trig Functions");
                // The checks that follow read the entries as triangle sides, which they are not
                // for this kind.
                continue;
            }
            // The angle from the identity's sides by the arcsine, 13 to 77 degrees.
            const double adjacent = id[1] / 100.0, opposite = id[2] / 100.0, hypotenuse = id[3] / 100.0;
            // Sides rounded to hundredths are off by up to 0.005 each, which moves the squares by
            // at most about 0.024 times the hypotenuse. The tolerance is about double that: for a
            // hypotenuse of 10 it is 0.5 against 0.24.
            EXPECT_NEAR(adjacent * adjacent + opposite * opposite, hypotenuse * hypotenuse, 0.05 * hypotenuse);
            // By the ratio whose two sides are whole numbers: the others show only to hundredths.
            const int ratioUsed = o.ratioSidesOnly ? id[4] : 0;
            const double radians = ratioUsed == 0   ? std::asin(opposite / hypotenuse)
                                   : ratioUsed == 1 ? std::acos(adjacent / hypotenuse)
                                                    : std::atan(opposite / adjacent);
            // Rounds to the nearest whole degree. Sides 4, 3 and 5 give an arcsine of 36.87
            // degrees, and the floor of 37.37 is 37.
            const int angle = int(std::floor(radians * 180 / M_PI + 0.5));
            EXPECT_EQ(listText(answer), QString::asprintf("%i\u00B0", angle));
            EXPECT_GE(angle, 13);
            EXPECT_LE(angle, 77);
            const MMathList shownQuestion = q->getQuestion();
            MShape* figure = questionFigure(shownQuestion);
            ASSERT_NE(figure, nullptr);
            EXPECT_TRUE(figureWellPlaced(*figure));
            const auto texts = labelTexts(*figure);
            // The question mark labels the angle asked for, so the counts below are the shown
            // lengths plus one.
            EXPECT_EQ(texts.count("?"), 1u);
            if (o.ratioSidesOnly) {
                const int ratio = id[4];
                ASSERT_TRUE(flags[ratio]);
                EXPECT_EQ(texts.size(), 3u);
                // Each row holds the two sides that its ratio relates. The %g format drops
                // trailing zeros, so 12.50 is looked up as 12.5 and 7.00 as 7.
                const double shown[3][2] = {{opposite, hypotenuse}, {adjacent, hypotenuse}, {adjacent, opposite}};
                for (double length : shown[ratio])
                    EXPECT_TRUE(texts.count(QString::asprintf("%g", length))) << length;
            } else {
                // With three sides shown no single ratio is prescribed and the entry stays 0,
                // which is why ratioUsed does not read it in that case.
                EXPECT_EQ(id[4], 0);
                EXPECT_EQ(texts.size(), 4u);
                for (double length : {adjacent, opposite, hypotenuse})
                    EXPECT_TRUE(texts.count(QString::asprintf("%g", length))) << length;
            }
        }
    }
}

// Angles come about evenly over their whole degrees, from a ratio's value or a triangle's sides, and the wrong
// angles lie round the key as evenly: the key is the smallest or the largest no more often than a blind pick.
TEST(MInverseTrigGenerator, TheAngleTakesEveryRankAlike)
{
    // The rows differ only in the number of sides and the problem kind; all of them are multiple
    // choice with the three ratios on, so a lean can be traced to the way the angle is given.
    const NamedOptions<InverseTrigGeneratorOptions> rows[] = {
        {"two sides of a triangle", {1, 1, 1, 1, 1, 0, 1}},
        {"three sides of a triangle", {1, 0, 1, 1, 1, 0, 1}},
        {"a ratio's value", {1, 1, 1, 1, 1, 0, 0}},
    };
    expectKeyRanksOfBlindPicksForRows<MInverseTrigGenerator>(rows, 800);
}

// Where two shown angles stand as an angle and the arctangent of its sine or cosine (the wrong inverse
// function taken for the right one), the key is either of them or another choice as a blind pick finds it,
// for every ratio of a triangle: a misreading drawn only below the key holds it from the smallest rank.
TEST(MInverseTrigGenerator, TheKeyIsAnyEndOfAMisreadPair)
{
    // For 30 degrees the sine is 0.5 and its arctangent 26.57, so the result is 27. Called with 90
    // minus the angle it does the same for the cosine: 60 degrees gives 27 as well.
    const auto arctanOfSine = [](long long degrees) {
        return std::llround(std::atan(sinDeg(double(degrees))) * 180 / M_PI);
    };
    // Tries every ordered pair, so it does not matter which of the two angles is the misreading. A
    // value is not paired with its equal, because some angles round back to themselves: the
    // arctangent of the sine of 13 degrees is 12.68, again 13, and a lone 13 would count as a
    // pair.
    const auto holdsMisreadPair = [&arctanOfSine](const std::vector<double>& values) {
        for (const double angle : values) {
            for (const double misread : values) {
                const long long whole = std::llround(angle);
                if (misread != angle && (arctanOfSine(whole) == std::llround(misread) ||
                                         arctanOfSine(90 - whole) == std::llround(misread)))
                    return true;
            }
        }
        return false;
    };
    const NamedOptions<InverseTrigGeneratorOptions> rows[] = {
        {"the sine's two sides", {1, 1, 1, 0, 0, 0, 1}},
        {"the cosine's two sides", {1, 1, 0, 1, 0, 0, 1}},
        {"the tangent's two sides", {1, 1, 0, 0, 1, 0, 1}},
    };
    // Collects the tallies of the three ratios, and the rank check at the end is made once on
    // their sum.
    RankTally beside;
    unsigned salt = 40;
    for (const auto& row : rows) {
        MInverseTrigGenerator set;
        set.m_options = row.options;
        set.transferOptionsToDialog();
        // The lambda answers 0 for a question that shows a misread pair and -1 for one that does
        // not, and only tally 0 is added up. The salt is raised before use, so the rows get 41, 42
        // and 43.
        const std::vector<RankTally> kinds = tallyKeyRanksByKind(
            set, 1200, ++salt, 1, [&holdsMisreadPair](MInverseTrigGenerator&, const MExpQuestion& q, double) {
                return holdsMisreadPair(shownChoiceValues(q)) ? 0 : -1;
            });
        // The first index is the number of choices shown, the second the key's rank among them.
        // Counts are added only where both agree, since a rank among four choices cannot be mixed
        // with one among five.
        for (size_t shown = 0; shown < beside.questions.size(); ++shown) {
            beside.questions[shown] += kinds[0].questions[shown];
            for (size_t rank = 0; rank < beside.ranks[shown].size(); ++rank)
                beside.ranks[shown][rank] += kinds[0].ranks[shown][rank];
        }
    }
    expectKeyRanksAsBlindPicks(beside, 1200, rankLeanChanceAt4p5);
}

TEST(MInverseTrigOptions, RulesPresetsAndForms)
{
    MInverseTrigGenerator set;
    MInverseTrigOptions& dialog = *set.getDialog();
    set.transferOptionsToDialog();
    // A marker value: the presets below must leave the quantity at 4.
    dialog.m_quantity = 4;
    dialog.openHeadless();
    dialog.optionsChanged();
    auto* form = dialog.form();

    // All three sides: the ratios fixed and checked; just the ratio's sides: free again, still checked.
    form->IDC_COSINE->setChecked(false);
    form->IDC_ALL->setChecked(true);
    dialog.optionsChanged();
    EXPECT_FALSE(form->groupBox_Ratios_to_use->isEnabled());
    // The cosine was cleared before the three sides were chosen, so this check mark comes from the
    // rule, which must reach the stored option as well.
    EXPECT_TRUE(form->IDC_COSINE->isChecked());
    EXPECT_EQ(dialog.m_options.useCosine, 1);
    form->IDC_FEW->setChecked(true);
    dialog.optionsChanged();
    EXPECT_TRUE(form->groupBox_Ratios_to_use->isEnabled());
    EXPECT_TRUE(form->IDC_TANGENT->isChecked());

    // The ratio's value given: side radios and orientation off, ratios free.
    form->IDC_ALL->setChecked(true);
    // All three sides are still selected here, yet the ratios must be free: the problem kind
    // outranks the number of sides, as in the out-of-range row of the archive test.
    form->IDC_ANGLE->setChecked(true);
    dialog.optionsChanged();
    EXPECT_FALSE(form->IDC_ALL->isEnabled());
    EXPECT_FALSE(form->IDC_FEW->isEnabled());
    EXPECT_FALSE(form->IDC_SIMPLE->isEnabled());
    EXPECT_TRUE(form->groupBox_Ratios_to_use->isEnabled());
    // An empty choice of ratios falls back to the sine, the dialog's counterpart of the first
    // stored row in the archive test.
    for (auto* box : {form->IDC_SINE, form->IDC_COSINE, form->IDC_TANGENT})
        box->setChecked(false);
    dialog.optionsChanged();
    EXPECT_TRUE(form->IDC_SINE->isChecked());

    form->multipleChoice->setChecked(true);
    // Expected values stand in the order of inverseValues(). Each begins with 1, the multiple
    // choice selected just before. Medium differs from easy only in the problem kind; hard also
    // shows just two sides and gives up the simple orientations.
    const struct
    {
        const char* name;
        void (MInverseTrigOptions::*click)();
        std::vector<int> expected;
    } presets[] = {{"easy", &MInverseTrigOptions::onEasyClicked, {1, 0, 1, 1, 1, 1, 0}},
                   {"medium", &MInverseTrigOptions::onMediumClicked, {1, 0, 1, 1, 1, 1, 1}},
                   {"hard", &MInverseTrigOptions::onHardClicked, {1, 1, 1, 1, 1, 0, 1}}};
    for (const auto& row : presets) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        EXPECT_EQ(inverseValues(dialog.m_options), row.expected);
        EXPECT_EQ(dialog.m_quantity, 4);
    }

    const QStringList nodes =
        vn::topicform::topRows + QStringList{"groupBox_Options", "groupBox_For_triangles", "IDC_ALL", "IDC_FEW",
                                             "groupBox_Ratios_to_use", "IDC_SINE", "IDC_COSINE", "IDC_TANGENT",
                                             "IDC_SIMPLE", "groupBox_Complexity", "IDC_ANGLE", "IDC_TRIANGLE",
                                             "directions"};
    vn::topicform::expectForm<Ui_MInverseTrigOptions>("MInverseTrigOptions", "Using Inverse Trig Functions", nodes,
                                                      [] { return new MInverseTrigOptions; });
}

TEST(MInverseTrigGenerator, WorkerCopyAndSampleSheets)
{
    MInverseTrigGenerator set;
    std::unique_ptr<MInverseTrigGenerator> copy(static_cast<MInverseTrigGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // Equal seeds must give equal question ids, so an option lost in copying shows up as a
    // differing list.
    EXPECT_EQ(questionIdsFromSeeds(set, 8, false), questionIdsFromSeeds(*copy, 8, true));
    // One sheet for a ratio's value, one for three sides and one for two sides in simple
    // orientations. The running index keeps their names apart, from inverse-trig-0 to
    // inverse-trig-2.
    const InverseTrigGeneratorOptions sheets[] = {{0, 1, 1, 1, 1, 0, 0}, {0, 0, 1, 1, 1, 0, 1}, {1, 1, 1, 1, 1, 1, 1}};
    int index = 0;
    for (const InverseTrigGeneratorOptions& options : sheets) {
        auto* sheet = new MInverseTrigGenerator;
        sheet->m_options = options;
        sheet->transferOptionsToDialog();
        EXPECT_FALSE(
            renderTopicSampleSheet(sheet, 1, 21u + unsigned(index), 8, QStringLiteral("inverse-trig-%1").arg(index))
                .isNull());
        ++index;
    }
}
