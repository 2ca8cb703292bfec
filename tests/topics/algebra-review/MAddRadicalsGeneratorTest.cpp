/*
 * Checks the set that makes questions on adding and subtracting radicals: its stored record, its
 * size table, the questions it makes and its options dialog. An options row reads type, size
 * index, complexity, coefficients, like radicals. A row is written to the set's m_options and
 * passed on with transferOptionsToDialog, as the dialog keeps a copy of its own. Questions are
 * random, so the seed is set before they are generated, and a failure can be made again from it.
 * The last two tests ask whether the form or the place of a choice betrays the answer.
 */
#include "topics/algebra-review/MAddRadicalsGenerator.h"
#include "topics/algebra-review/MAddRadicalsOptions.h"

#include "RadicalTopicTestSupport.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "topics/common/ChoiceRankSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "ui_MAddRadicalsOptions.h"

#include <gtest/gtest.h>

#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>

#include <cmath>
#include <memory>

namespace {

using AddRadicalsGeneratorOptions = MAddRadicalsGenerator::Options;

// The bytes Serialize writes for the set. The version and the options stand at the end, so the
// tests reach them by counting back from there.
QByteArray storedRecord(MAddRadicalsGenerator& set)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    set.Serialize(ar);
    return bytes;
}

} // namespace

// The parts build on each other: the bytes stored from one set are loaded into a second, then
// altered and offered to a third, which must refuse them.
TEST(MAddRadicalsGenerator, RecordDefaultsAndTypeSwitch)
{
    MAddRadicalsGenerator set;
    // Six little-endian 32-bit numbers: version 1, type 0, size index 4, complexity 1,
    // coefficients 1, like radicals 0. A changed default or order of fields changes this string.
    EXPECT_EQ(trailingArchiveBytes(set, 24).toHex(), "010000000000000004000000010000000100000000000000");
    EXPECT_EQ(set.m_directions, CString("Simplify."));
    EXPECT_EQ(set.getDescription(), CString("Adding and Subtracting Radicals"));
    EXPECT_EQ(set.m_spaceTrailing, 680);
    // The class must be found by its name at run time, and Create must give an object of this very
    // type.
    CRuntimeClass* record = globalObjectMapLookup("MAddRadicalsGenerator");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetBaseClassName(), "CObject");
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MAddRadicalsGenerator*>(made.get()), nullptr);

    // A complexity beyond 2 always meant four terms and stays so; the size index keeps meaning 13.
    set.m_options = AddRadicalsGeneratorOptions{1, 42, 7, 5, -3};
    QByteArray bytes = storedRecord(set);
    MAddRadicalsGenerator copy;
    {
        CArchive ar(&bytes, CArchive::load);
        copy.Serialize(ar);
    }
    // Stored from {1, 42, 7, 5, -3}, the copy holds 1, 42, 2, 1, 0: complexity is held to 2 and
    // the two flags to 0 or 1, while the size index 42 (2a) comes through unchanged.
    EXPECT_EQ(trailingArchiveBytes(copy, 20).toHex(), "01000000"
                                                      "2a000000"
                                                      "02000000"
                                                      "01000000"
                                                      "00000000");
    EXPECT_EQ(copy.getRange(), 13);
    // Loading has to reach the dialog's copy of the options as well, or the dialog would go on
    // with stale values.
    ASSERT_NE(copy.getDialog(), nullptr);
    EXPECT_EQ(copy.getDialog()->m_options.complexity, 2);

    // The version's low byte stands 24 from the end: 4 bytes for the version and 5 * 4 for the
    // options. Raising it from 1 to 2 makes the record one of a later version.
    bytes[bytes.size() - 24] = 2;
    MAddRadicalsGenerator refused;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    // Still the default 4 and not the record's 42, so the refusal comes before the size index is
    // taken over.
    EXPECT_EQ(refused.m_options.rangeIndex, 4);

    // 8 sets questionType to 1 and 9 sets it to 0; 10 is neither and leaves it as it was. The
    // dialog's copy follows.
    refused.setType(8);
    EXPECT_EQ(refused.m_options.questionType, 1);
    EXPECT_EQ(refused.getDialog()->m_options.questionType, 1);
    refused.setType(10);
    EXPECT_EQ(refused.m_options.questionType, 1);
    refused.setType(9);
    EXPECT_EQ(refused.m_options.questionType, 0);
}

// Steps past both ends of the eleven entries. Index 4 gives 6; indexes -2, -1, 11 and 12 give 13,
// a number the table does not hold, so the fallback cannot pass for an entry.
TEST(MAddRadicalsGenerator, SizeTable)
{
    MAddRadicalsGenerator set;
    const int sizes[] = {2, 3, 4, 5, 6, 8, 10, 15, 25, 50, 100};
    for (int index = -2; index <= 12; ++index) {
        SCOPED_TRACE(index);
        set.m_options.rangeIndex = index;
        set.transferOptionsToDialog();
        EXPECT_EQ(set.getRange(), index >= 0 && index <= 10 ? sizes[index] : 13);
    }
}

// The answer is worth the sum shown (computed in doubles); the identity holds the shown terms' numbers;
// choices are distinct and the set's directions never change.
TEST(MAddRadicalsGenerator, Population)
{
    MAddRadicalsGenerator set;
    // The rows take in both types and the three complexities, and some hold values outside the
    // tables: size indexes 77 and -4, complexity 9.
    const AddRadicalsGeneratorOptions sets[] = {
        {0, 4, 1, 1, 0},  {1, 6, 0, 1, 1}, {1, 5, 2, 1, 0},  {0, 0, 0, 0, 0},  {1, 0, 2, 1, 0},
        {1, 10, 2, 0, 1}, {0, 9, 1, 0, 0}, {1, 77, 9, 1, 0}, {1, -4, 1, 1, 1}, {0, 1, 2, 0, 1},
    };
    for (const AddRadicalsGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // The checks below branch on what live() returns and not on the row, since a row may hold
        // a complexity of 9.
        const AddRadicalsGeneratorOptions live = set.live();
        for (unsigned seed = 1; seed <= 30; ++seed) {
            // The 100 keeps the added part positive at index -4, where seed 1 gives 17 + 96 = 113.
            // The trace prints the same sum, so a failing question can be made again.
            vnSrand(seed * 17 + unsigned(options.rangeIndex + 100));
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed * 17 + unsigned(options.rangeIndex + 100) << " index "
                         << options.rangeIndex << " complexity " << options.complexity << " coefficients "
                         << options.haveCoefficients << " like " << options.likeRadicals);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(q->getID()[0], 448);
            EXPECT_EQ(q->getType(), options.questionType ? 8 : 9);
            EXPECT_EQ(q->getSpaceTrailing(), 680);
            EXPECT_EQ(q->m_directions, CString("Simplify: "));
            EXPECT_EQ(set.m_directions, CString("Simplify."));
            // Both are filled by expectRadicalAnswerMatches, so that call must come before any
            // check that reads the answer.
            MExpression problem;
            MExpression answer;
            expectRadicalAnswerMatches(*q, problem, answer);
            expectFiveDistinctChoices(*q);
            // Term t, counted from 0, has two places in the ID: its radicand number at 1 + 2t and
            // its coefficient at 2 + 2t. With two terms the third pair, places 5 and 6, stays 0.
            if (live.complexity == 0) {
                EXPECT_EQ(q->getID()[5], 0);
                EXPECT_EQ(q->getID()[6], 0);
            }
            // Without coefficients every term reports 1; the radicand numbers are multiples of 100000 (until
            // they wrap, with the two largest sizes).
            const bool wraps = live.rangeIndex == 9 || live.rangeIndex == 10;
            // Of four terms only the first three are checked. For t = 1 the places read are 3 and
            // 4.
            for (int t = 0; t < (live.complexity == 0 ? 2 : 3); ++t) {
                if (!wraps) {
                    EXPECT_EQ(q->getID()[1 + 2 * t] % 100000, 0);
                }
                if (!live.haveCoefficients) {
                    EXPECT_EQ(q->getID()[2 + 2 * t], 1);
                }
            }
            // Size index 0 means size 2, where the answer must be a whole number of roots of 2: 5
            // root 2 is about 7.0711, and over 1.41421 it gives 5. An answer of 0 passes as well.
            if (live.rangeIndex == 0) {
                double a = 0;
                ASSERT_TRUE(radicalValueAt(answer, a));
                const double multiple = a / std::sqrt(2.0);
                EXPECT_NEAR(multiple, std::round(multiple), 1e-9) << radicalText(answer);
            }
        }
    }
}

TEST(MAddRadicalsOptions, RangeLabelPresetsAndForm)
{
    MAddRadicalsGenerator set;
    MAddRadicalsOptions* dialog = set.getDialog();
    ASSERT_NE(dialog, nullptr);
    // Put in by hand, so that the check after each click shows the presets leave the quantity
    // alone.
    dialog->m_quantity = 11;
    set.setType(8);
    dialog->openHeadless();
    auto* label = dialog->findChild<QLabel*>("rangeLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString("\u00B16"));

    // Labels follow the size table (index 6 is 10, index 4 is 6, index 5 is 8), and the radio
    // buttons are named by the count of terms, which is complexity + 2.
    const struct
    {
        const char* name;
        void (MAddRadicalsOptions::*click)();
        AddRadicalsGeneratorOptions expected;
        const char* label;
        const char* checked;
    } rows[] = {
        {"easy", &MAddRadicalsOptions::onEasyClicked, {1, 6, 0, 1, 1}, "\u00B110", "IDC_2"},
        {"medium", &MAddRadicalsOptions::onMediumClicked, {1, 4, 1, 1, 0}, "\u00B16", "IDC_3"},
        {"hard", &MAddRadicalsOptions::onHardClicked, {1, 5, 2, 1, 0}, "\u00B18", "IDC_4"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog->*row.click)();
        const AddRadicalsGeneratorOptions o = dialog->options();
        EXPECT_EQ(o.questionType, row.expected.questionType);
        EXPECT_EQ(o.rangeIndex, row.expected.rangeIndex);
        EXPECT_EQ(o.complexity, row.expected.complexity);
        EXPECT_EQ(o.haveCoefficients, row.expected.haveCoefficients);
        EXPECT_EQ(o.likeRadicals, row.expected.likeRadicals);
        EXPECT_EQ(dialog->m_quantity, 11);
        EXPECT_EQ(label->text(), QString::fromUtf8(row.label));
        auto* button = dialog->findChild<QRadioButton*>(row.checked);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isChecked());
    }
    // The last slider position has to be the last index of the eleven sizes, or a size could not
    // be chosen or the slider would run off the table.
    auto* slider = dialog->findChild<QSlider*>("numRange");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->maximum(), 10);
    for (const char* name : {"groupBox_Options", "label_3", "rangeLabel", "numRange", "IDC_HAVECOEF",
                             "IDC_LIKETERMS", "groupBox_Complexity", "IDC_2", "IDC_3", "IDC_4", "directions",
                             "freeResponse", "multipleChoice", "preview"})
        EXPECT_NE(dialog->vnNode(name), nullptr) << name;

    EXPECT_TRUE(dialog->grab().save(artefactPath("add-radicals-options.png")));
    // A bare dialog shows the form as laid out, with nothing from MAddRadicalsOptions applied: its
    // size, title and starting choices.
    QDialog plain;
    Ui_MAddRadicalsOptions ui;
    ui.setupUi(&plain);
    EXPECT_EQ(plain.size(), QSize(897, 417));
    EXPECT_EQ(plain.windowTitle(), QString("Adding and Subtracting Radicals"));
    EXPECT_EQ(ui.IDC_LIKETERMS->text(), QString("Radicals are already \"like\" radicals"));
    EXPECT_TRUE(ui.freeResponse->isChecked());
    EXPECT_TRUE(ui.IDC_2->isChecked());
}

TEST(MAddRadicalsGenerator, SampleSheets)
{
    const AddRadicalsGeneratorOptions kinds[] = {{0, 6, 0, 1, 1}, {1, 4, 1, 1, 0}, {1, 5, 2, 1, 0}};
    int sheet = 0;
    for (const AddRadicalsGeneratorOptions& options : kinds) {
        for (int shown = 0; shown <= 1; ++shown) {
            auto* set = new MAddRadicalsGenerator;
            set->m_options = options;
            set->setType(options.questionType ? 8 : 9);
            set->m_answersShown = shown;
            // Both sheets of a kind share a number, as it advances only after the inner loop:
            // add-radicals-0 and add-radicals-0-key.
            const QString name = QStringLiteral("add-radicals-%1%2").arg(sheet).arg(shown ? "-key" : "");
            EXPECT_FALSE(renderTopicSampleSheet(set, 12, 61, name).isNull());
        }
        ++sheet;
    }
}

// The set and its copy are given the same seeds and must make questions with the same IDs. An
// option the copy missed could show as a difference.
TEST(MAddRadicalsGenerator, WorkerCopyOnAThreadGivesTheSameQuestions)
{
    MAddRadicalsGenerator set;
    set.m_options = AddRadicalsGeneratorOptions{1, 5, 2, 1, 0};
    set.transferOptionsToDialog();
    std::unique_ptr<MAddRadicalsGenerator> copy(static_cast<MAddRadicalsGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));
}

// A reader who knows no mathematics picks the one choice with another count of terms or radicals: the answer
// is never that choice (0 aside, which no other choice shares).
TEST(MAddRadicalsGenerator, TheAnswerIsNotTheOneChoiceOfItsForm)
{
    MAddRadicalsGenerator set;
    // One row for each count of terms: three at complexity 1, four at complexity 2 and two,
    // without coefficients, at complexity 0.
    expectNoRadicalAnswerStandsAlone<MAddRadicalsGenerator, AddRadicalsGeneratorOptions>(
        set, {AddRadicalsGeneratorOptions{1, 4, 1, 1, 0}, AddRadicalsGeneratorOptions{1, 4, 2, 1, 1},
              AddRadicalsGeneratorOptions{1, 6, 0, 0, 1}});
}

// Added terms alone put every wrong sum above the answer where no term is negative: the answer still takes
// any place among the choices alike.
TEST(MAddRadicalsGenerator, AnswersTakeAnyPlaceAmongTheChoices)
{
    // Three rows without coefficients, one for each complexity, and one with them for comparison.
    const NamedOptions<MAddRadicalsGenerator::Options> rows[] = {
        {"no coefficients", MAddRadicalsGenerator::Options{1, 4, 1, 0, 0}},
        {"no coefficients, like radicals", MAddRadicalsGenerator::Options{1, 6, 0, 0, 1}},
        {"no coefficients, four radicals", MAddRadicalsGenerator::Options{1, 5, 2, 0, 0}},
        {"defaults", MAddRadicalsGenerator::Options{1, 4, 1, 1, 0}},
    };
    expectAnswersAtAnyPlaceForRows<MAddRadicalsGenerator>(rows, 7, shownChoiceValue, 0.4, 120);
}
