/*
 * Checks the combinations topic by running the real generator and its options dialog and comparing
 * the results with counts worked out separately. A question comes from writing m_options, passing
 * it on with transferOptionsToDialog, seeding with vnSrand and calling generate; the numbers drawn
 * are then read from the question's identity, getID, to work out what the answer must be. Options
 * are filled by position: question type, slider position, complexity, expressions flag. Complexity
 * 0 asks for a listing of the selections and complexity 1 for a value of nCr, and the two fill the
 * identity differently.
 */
#include "topics/counting/MCombinationsGenerator.h"
#include "topics/counting/MCombinationsOptions.h"
#include "ui_MCombinationsOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "topics/counting/CountingTestSupport.h"
#include "topics/counting/MPermutationsGenerator.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>

#include <cmath>
#include <memory>
#include <set>

namespace {

using CombinationsGeneratorOptions = MCombinationsGenerator::Options;

} // namespace

TEST(MCombinationsGenerator, ArchiveBytesVersionsAndRecord)
{
    MCombinationsGenerator set;
    // The bytes read as the little-endian numbers 1, 0, 4, 1, 0. The last four are the default
    // options, so a new set starts on calculation with the slider at 4.
    EXPECT_EQ(trailingArchiveBytes(set, 20).toHex(), "0100000000000000040000000100000000000000");
    CRuntimeClass* record = globalObjectMapLookup("MCombinationsGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MCombinationsGenerator*>(made.get()), nullptr);

    // Each field lies outside its range, and the round trip pulls it to the nearest limit: -1
    // becomes 0, 55 becomes 9, and 4 and 9 both become 1.
    set.m_options = CombinationsGeneratorOptions{-1, 55, 4, 9};
    std::unique_ptr<MCombinationsGenerator> copy = reloadedCopy(set);
    EXPECT_EQ(trailingArchiveBytes(*copy, 16).toHex(), "00000000090000000100000001000000");
    EXPECT_TRUE(newerOptionsVersionRefused(set, 4));
}

TEST(MCombinationsGenerator, RangesAndTexts)
{
    MCombinationsGenerator set;
    // The columns are not in the order of Options: complexity comes first here but third in the
    // aggregate built below, so a new row must keep to this order.
    const struct
    {
        int complexity;
        int numRange;
        int andExpressions;
        int range;
        const char* description;
    } rows[] = {
        {0, 1, 0, 1, "List Combinations (10 - 19)"},
        {1, 7, 0, 15, "Calculating nCr (Size 15)"},
        {1, 9, 1, 25, "Calculating nCr (Size 25) + Expressions of"},
        {1, 0, 0, 4, "Calculating nCr (Size 4)"},
    };
    for (const auto& row : rows)
        expectCountingRangeAndDescription(set, CombinationsGeneratorOptions{0, row.numRange, row.complexity, row.andExpressions}, row.range,
                                          row.description);
}

TEST(MCombinationsGenerator, Population)
{
    MCombinationsGenerator set;
    std::set<int> forms;
    int twoChoiceLists = 0;
    for (int complexity = 0; complexity <= 1; ++complexity) {
        // Listings have slider positions 0 to 3 and calculation 0 to 9. These 14 settings, with
        // two question types and 12 seeds, make 336 questions.
        for (int numRange = 0; numRange <= (complexity == 0 ? 3 : 9); ++numRange) {
            for (int type = 0; type <= 1; ++type) {
                set.m_options = CombinationsGeneratorOptions{type, numRange, complexity, numRange % 2 == 0 ? 1 : 0};
                set.transferOptionsToDialog();
                const int range = set.getRange();
                for (unsigned seed = 1; seed <= 12; ++seed) {
                    // The settings enter the seed so that they do not replay one random stream:
                    // seed 1, size 2, complexity 1 and type 0 give 104729 + 65 = 104794.
                    vnSrand(seed * 104729 + unsigned(numRange * 31 + complexity * 3 + type));
                    std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
                    SCOPED_TRACE(testing::Message() << "seed " << seed << " complexity " << complexity
                                                    << " size " << numRange << " type " << type);
                    ASSERT_NE(q, nullptr);
                    const int* id = q->getID();
                    EXPECT_EQ(id[0], 373);
                    EXPECT_FALSE(q->containsIllegalExpression());
                    EXPECT_EQ(q->getSpaceTrailing(), type == 1 ? 400 : complexity == 0 ? 2000 : 1300);
                    MMathList answer;
                    q->getAnswer(answer);
                    const auto choices = shownChoices(*q, complexity == 0 ? q->getNumChoices() : 5);
                    // Text and listing key are joined, so two choices count as the same only when
                    // both agree.
                    std::set<QString> texts;
                    for (const MMathList& c : choices)
                        texts.insert(listText(c) + "|" + listingKey(c));
                    EXPECT_EQ(texts.size(), choices.size()) << "choices distinct";

                    if (complexity == 0) {
                        // A listing packs its two numbers into one entry as n * 1000 + r, so 5003
                        // means n = 5 and r = 3. Here id[1] holds the mark 1000, while in a
                        // calculation it holds n.
                        const int n = id[3] / 1000;
                        const int r = id[3] % 1000;
                        EXPECT_EQ(id[1], 1000);
                        EXPECT_TRUE(listText(q->getQuestion()).contains(" at a time"));
                        // The item names are read back from the question, so the brute-force list
                        // is made from what the student sees and a selection missing from the
                        // answer fails the comparison.
                        const QString named = namedItems(q->getQuestion(), n);
                        const Columns columns = listingColumns(answer);
                        EXPECT_EQ(flatten(columns), bruteArrangements(named, r, false));
                        for (const auto& column : columns)
                            EXPECT_LE(int(column.size()), n >= 3 ? n - 1 : 1);
                        expectWrongListingsOfTheAnswersShape(*q, false);
                        // Two items get two choices where larger lists get three. The counter is
                        // checked after the loops, so this case cannot silently drop out of the
                        // run.
                        EXPECT_EQ(q->getNumChoices(), n == 2 ? 2 : 3);
                        twoChoiceLists += n == 2 ? 1 : 0;
                        continue;
                    }
                    for (int i = 1; i <= 4; ++i) {
                        MMathList wrong;
                        q->getChoice(i, wrong);
                        EXPECT_GT(listText(wrong).size(), 0);
                    }
                    const long long value = countingValue(answer);
                    const long long c = definitionCombinations(id[1], id[2]);
                    // The allowed window follows the slider: its top is C(24, range / 2) in
                    // whole-number division, its bottom a tenth of that but at least 1. Range 4
                    // gives C(24, 2) = 276, so c must lie from 27 to 276.
                    const long long high = definitionCombinations(24, range / 2);
                    EXPECT_TRUE(c >= std::max(1LL, high / 10) && c <= high) << c;
                    forms.insert(id[3]);
                    // The shown expression is evaluated anew and must equal the answer, whatever
                    // form it takes. If it has no decimal value the ASSERT ends the test before
                    // the NaN reaches llround.
                    double shown = std::nan("");
                    ASSERT_TRUE(q->getQuestion()[0]->extractExpression().asDecimal(shown, 'x', 0));
                    EXPECT_EQ(static_cast<long long>(std::llround(shown)), value);
                    EXPECT_EQ(id[4], int(value));
                }
            }
        }
    }
    // This is equality, not inclusion: each of the three forms must turn up among the
    // calculations, and no fourth may.
    EXPECT_EQ(forms, (std::set<int>{0, 1, 2}));
    EXPECT_GT(twoChoiceLists, 0);
}

// The selections listed beside the arrangements and a shortened copy made the key the shortest listing and
// the one the others were altered from; every listing now has the key's length, round a hidden centre.
TEST(MCombinationsGenerator, NoReadingOfTheListingsFindsTheKey)
{
    MCombinationsGenerator set;
    // The lambda turns a slider position into options for a multiple-choice listing, which leaves
    // the choice of positions to the helper.
    expectNoListingTrickFindsTheKey<MCombinationsGenerator, CombinationsGeneratorOptions>(
        set, [](int numRange) { return CombinationsGeneratorOptions{1, numRange, 0, 0}; }, 150);
}

TEST(MCombinationsGenerator, WorkerCopyAndSampleSheets)
{
    MCombinationsGenerator set;
    // These values differ from the defaults 0, 4, 1, 0, so a copy that lost its options could show
    // up through different question identities.
    set.m_options = CombinationsGeneratorOptions{1, 9, 1, 1};
    set.transferOptionsToDialog();
    std::unique_ptr<MCombinationsGenerator> copy(static_cast<MCombinationsGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(questionIdsFromSeeds(set, 8, false), questionIdsFromSeeds(*copy, 8, true));

    for (int complexity = 0; complexity <= 1; ++complexity) {
        for (int type = 0; type <= 1; ++type) {
            auto* sheet = new MCombinationsGenerator;
            // Listings end at slider position 3, so they are drawn at 2 and calculations at 9.
            // Type number 9 goes with question type 0 and 8 with multiple choice.
            sheet->m_options = CombinationsGeneratorOptions{type, complexity == 0 ? 2 : 9, complexity, 1};
            sheet->setType(type == 0 ? 9 : 8);
            EXPECT_FALSE(renderTopicSampleSheet(sheet, type, 29, 10,
                                                QStringLiteral("combinations-%1%2").arg(complexity).arg(
                                                    type ? "-multiple-choice-key" : ""))
                             .isNull());
        }
    }
}

TEST(MCombinationsOptions, SliderKeepsItsPlaceAndPresets)
{
    MCombinationsGenerator set;
    MCombinationsOptions& dialog = *set.getDialog();
    dialog.m_quantity = 7;
    set.m_options = CombinationsGeneratorOptions{0, 9, 1, 1};
    set.transferOptionsToDialog();
    auto* slider = dialog.findChild<QSlider*>("numRange");
    auto* label = dialog.findChild<QLabel*>("rangeLabel");
    // Passing the options on leaves the label as it was; the range appears in it once the dialog
    // has been opened.
    EXPECT_EQ(label->text(), "(±5)");
    dialog.openHeadless();
    EXPECT_EQ(slider->value(), 9) << "a stored calculate position is not cut to a listing's range";
    EXPECT_EQ(label->text(), "25");
    // Listing mode cuts 9 to its last position, 3, and disables the expressions box without
    // unticking it, so returning to calculation brings back the earlier position.
    dialog.findChild<QRadioButton*>("listAll")->click();
    EXPECT_EQ(dialog.m_options.numRange, 3);
    EXPECT_FALSE(dialog.findChild<QCheckBox*>("andExpressions")->isEnabled());
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("andExpressions")->isChecked());
    dialog.findChild<QRadioButton*>("calculate")->click();
    EXPECT_EQ(dialog.m_options.numRange, 9);

    const struct
    {
        const char* name;
        void (MCombinationsOptions::*click)();
        CombinationsGeneratorOptions expected;
        const char* label;
    } presets[] = {
        {"easy", &MCombinationsOptions::onEasyClicked, {0, 1, 0, 0}, "10 - 19"},
        {"medium", &MCombinationsOptions::onMediumClicked, {0, 6, 1, 0}, "10"},
        {"hard", &MCombinationsOptions::onHardClicked, {0, 9, 1, 1}, "25"},
    };
    // A preset must leave the quantity at 7. Easy switches to listing, where the expressions box
    // is disabled, so the check after the loop shows that the calculation presets enable it again.
    for (const auto& row : presets) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const CombinationsGeneratorOptions o = dialog.m_options;
        EXPECT_EQ(o.questionType, 0);
        EXPECT_EQ(o.numRange, row.expected.numRange);
        EXPECT_EQ(o.complexity, row.expected.complexity);
        EXPECT_EQ(o.andExpressions, row.expected.andExpressions);
        EXPECT_EQ(dialog.m_quantity, 7);
        EXPECT_EQ(label->text(), row.label);
    }
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("andExpressions")->isEnabled());
}

TEST(MCombinationsOptions, FormNodesAndDialogPicture)
{
    // The dialog test above looks up several of these names with findChild, which gives null for
    // an unknown name, so a widget renamed in the form has to be renamed there too.
    vn::topicform::expectForm<Ui_MCombinationsOptions>(
        "MCombinationsOptions", "Combinations",
        vn::topicform::topRows + QStringList{"groupBox_Options", "label_2", "rangeLabel", "numRange",
                                           "groupBox_Complexity", "listAll", "calculate", "andExpressions",
                                           "directions"},
        [] { return new MCombinationsOptions; });
    MCombinationsGenerator set;
    set.getDialog()->openHeadless();
    EXPECT_FALSE(saveDialogPicture(set.getDialog(), "MCombinationsOptions").isEmpty());
}
