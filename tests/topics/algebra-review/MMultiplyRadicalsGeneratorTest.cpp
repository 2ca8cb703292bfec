/*
 * Checks the generator of radical multiplication questions from several sides: how its options are
 * stored and loaded, which questions they produce, how the options dialog edits them, and whether
 * sheets and copies come out as expected. Options follow one main path: a test fills m_options,
 * transferOptionsToDialog passes them to the dialog, and generate() is then called, with live()
 * giving the values its results are compared with. transferOptionsToGenerator brings edits made in
 * the dialog back. Draws are repeatable because vnSrand is called before generate(), so a failure
 * can be replayed from the seed in its trace.
 */
#include "topics/algebra-review/MMultiplyRadicalsGenerator.h"
#include "topics/algebra-review/MMultiplyRadicalsOptions.h"

#include "RadicalTopicTestSupport.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "math/engine/MExpressionArithmetic.h"
#include "topics/common/MTopicSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "ui_MMultiplyRadicalsOptions.h"

#include <gtest/gtest.h>

#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using MultiplyRadicalsGeneratorOptions = MMultiplyRadicalsGenerator::Options;

} // namespace

TEST(MMultiplyRadicalsGenerator, RecordDefaultsAndTypeSwitch)
{
    MMultiplyRadicalsGenerator set;
    // The 28 trailing bytes are seven little-endian 32-bit integers: version 1, question type 0,
    // range index 2, coefficient frequency 1, variables 0, absolute value 0 and complexity 1. A
    // changed default or a changed order of writing shows up here.
    EXPECT_EQ(trailingArchiveBytes(set, 28).toHex(),
              "01000000000000000200000001000000000000000000000001000000");
    EXPECT_EQ(set.m_directions, CString("Simplify."));
    EXPECT_EQ(set.getDescription(), CString("Multiplying Radical Expressions"));
    // The class is looked up by its name at run time, so this part fails if the generator is not
    // registered or if its record creates another type.
    CRuntimeClass* record = globalObjectMapLookup("MMultiplyRadicalsGenerator");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetBaseClassName(), "CObject");
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MMultiplyRadicalsGenerator*>(made.get()), nullptr);

    // Complexity is written last; out-of-range values are brought in (a complexity outside 0..2 would ask
    // for nothing), the size index keeps meaning 13.
    set.m_options = MultiplyRadicalsGeneratorOptions{1, -5, 9, 2, 1, 1};
    // Only the 24 option bytes are compared, without the version. Values are written as they
    // stand: -5 becomes fbffffff in two's complement and 9 stays 09000000, so limits are applied
    // on loading and not on storing.
    EXPECT_EQ(trailingArchiveBytes(set, 24).toHex(), "01000000"
                                                     "fbffffff"
                                                     "09000000"
                                                     "01000000"
                                                     "01000000"
                                                     "02000000");
    // Coefficient frequency is still 9 and complexity is now 6, so both lie above their top value
    // of 2 when the archive is read back.
    set.m_options.complexity = 6;
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    MMultiplyRadicalsGenerator copy;
    {
        CArchive ar(&bytes, CArchive::load);
        copy.Serialize(ar);
    }
    const MultiplyRadicalsGeneratorOptions o = copy.m_options;
    // The index is the one value that comes back out of range: -5 is kept and getRange() answers
    // 13 for it, while the 9 and the 6 are both brought down to 2.
    EXPECT_EQ(o.rangeIndex, -5);
    EXPECT_EQ(o.coefficientFrequency, 2);
    EXPECT_EQ(o.complexity, 2);
    EXPECT_EQ(o.useVariables, 1);
    EXPECT_EQ(o.useAbsoluteValue, 1);
    EXPECT_EQ(copy.getRange(), 13);

    // The byte at size - 28 is the low byte of the version, the first of the seven integers, so
    // the stored version changes from 1 to 2.
    bytes[bytes.size() - 28] = 2;
    MMultiplyRadicalsGenerator refused;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    // The archive holds 9 for this field, which would load as 2. Finding the default 1 shows that
    // the refused load left it untouched.
    EXPECT_EQ(refused.m_options.coefficientFrequency, 1);
    // Type 8 sets the question type to 1 and type 9 sets it to 0. Type 10 is tried while the value
    // is 1, to show that it changes nothing.
    refused.setType(8);
    EXPECT_EQ(refused.m_options.questionType, 1);
    refused.setType(10);
    EXPECT_EQ(refused.m_options.questionType, 1);
    refused.setType(9);
    EXPECT_EQ(refused.m_options.questionType, 0);
}

TEST(MMultiplyRadicalsGenerator, SizeTable)
{
    MMultiplyRadicalsGenerator set;
    const int sizes[] = {3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 100};
    // The loop runs one step past each end of the eleven sizes. Index 2 gives 5, while -1 and 11
    // give 13, a number that is not in the table and so can't be mistaken for a neighbouring
    // entry.
    for (int index = -1; index <= 11; ++index) {
        SCOPED_TRACE(index);
        set.m_options.rangeIndex = index;
        set.transferOptionsToDialog();
        EXPECT_EQ(set.getRange(), index >= 0 && index <= 10 ? sizes[index] : 13);
    }
}

// The answer is worth the product (computed in doubles at positive letters; absolute values compared when
// bars stay); choices are distinct; the identity starts with the complexity.
TEST(MMultiplyRadicalsGenerator, Population)
{
    MMultiplyRadicalsGenerator set;
    // The columns are question type, range index, coefficient frequency, complexity, variables and
    // absolute value. The row with index 99 and complexity 7 is out of range.
    const MultiplyRadicalsGeneratorOptions sets[] = {
        {0, 2, 0, 0, 0, 0}, {1, 2, 1, 1, 0, 0}, {1, 4, 2, 1, 0, 0},  {0, 0, 0, 0, 0, 0},
        {1, 0, 2, 1, 0, 0}, {1, 3, 1, 2, 0, 0}, {0, 10, 2, 2, 0, 0}, {1, 5, 1, 0, 1, 0},
        {1, 5, 2, 1, 1, 1}, {0, 2, 1, 2, 1, 1}, {1, 99, 2, 7, 0, 0}, {1, 8, 0, 1, 1, 0},
    };
    for (const MultiplyRadicalsGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        const MultiplyRadicalsGeneratorOptions live = set.live();
        for (unsigned seed = 1; seed <= 25; ++seed) {
            // The options shift the seed so that the rows do not all replay the same draws: index
            // 4 with complexity 1 and seed 1 gives 29 + 12 + 1 = 42. The trace prints this sum,
            // which is the number to pass to vnSrand when replaying a failure.
            const unsigned s = seed * 29 + unsigned(options.rangeIndex * 3 + options.complexity);
            vnSrand(s);
            SCOPED_TRACE(testing::Message()
                         << "seed " << s << " index " << options.rangeIndex << " complexity "
                         << options.complexity << " coefficients " << options.coefficientFrequency
                         << " variables " << options.useVariables << " abs " << options.useAbsoluteValue);
            // The test owns the question that generate() returns. The static_cast is unchecked and
            // relies on this generator building MExpQuestion objects.
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(q->getID()[0], 449);
            // The identity carries the complexity in force, so the row that asks for 7 has to be
            // compared with live and not with options.
            EXPECT_EQ(q->getID()[1], live.complexity);
            EXPECT_EQ(q->getType(), options.questionType ? 8 : 9);
            EXPECT_EQ(q->getSpaceTrailing(), 800);
            EXPECT_EQ(set.m_spaceTrailing, 800);
            EXPECT_EQ(q->m_directions, CString("Simplify: "));
            // The sheet's directions mention absolute value only when variables are on as well.
            // The question's own directions are the same in both cases.
            EXPECT_EQ(set.m_directions, CString(live.useVariables && live.useAbsoluteValue
                                                    ? "Simplify.  Use absolute value signs when necessary."
                                                    : "Simplify."));
            MExpression problem;
            MExpression answer;
            expectRadicalAnswerMatches(*q, problem, answer);
            // expectRadicalAnswerMatches has filled problem and answer by now. With the absolute
            // value option off the answer may hold no bars, even when letters are allowed.
            if (!live.useAbsoluteValue) {
                EXPECT_FALSE(answer.containsType(ETABS)) << radicalText(answer);
            }
            expectFiveDistinctChoices(*q);
        }
    }
}

// Easy: monomial times monomial without coefficients; sqrt 6 sqrt 10 = 2 sqrt 15. A wrong choice is a
// product of the question's radicals with one of them misread: one radical of the answer's form whose square
// the other radicand divides, never the lone whole numbers 4 (the radicands added) or 60 (the root left
// off), which would leave the answer one of the two radicals.
TEST(MMultiplyRadicalsGenerator, EasyWrongAnswersAreProductsWithOneFactorMisread)
{
    MMultiplyRadicalsGenerator set;
    set.m_options = MultiplyRadicalsGeneratorOptions{1, 2, 0, 0, 0, 0};
    set.transferOptionsToDialog();
    int seen = 0;
    // Seeds are tried in turn until the pair 6 and 10 has come up three times. The limit keeps the
    // loop finite, and the count checked at the end fails if the pair was too rare, so the inner
    // checks can't be skipped unnoticed.
    for (unsigned seed = 1; seed <= 6000 && seen < 3; ++seed) {
        vnSrand(seed);
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        MExpression problem;
        ASSERT_TRUE(radicalListExpression(q->getQuestion(), problem));
        EXPECT_EQ(problem.countVars(1, 1), 0);
        // The identity names the radicands: 6 and 10, in either order.
        const int first = q->getID()[2];
        const int second = q->getID()[4];
        // Radicands are stored in the identity times 100000, so 6 reads as 600000 and 10 as
        // 1000000.
        if (!((first == 600000 && second == 1000000) || (first == 1000000 && second == 600000)))
            continue;
        ++seen;
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        MExpression answer;
        MMathList answerList;
        q->getAnswer(answerList);
        ASSERT_TRUE(radicalListExpression(answerList, answer));
        // sqrt 6 times sqrt 10 is sqrt 60, and 60 = 4 x 15 gives 2 sqrt 15. The product is
        // simplified first, as the comparison is between expressions and not between their values
        // in doubles.
        MExpression expected = MExpression(2L) * sqrt(MExpression(15L));
        expected.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        EXPECT_TRUE(answer == expected) << radicalText(answer);
        for (int i = 0; i < std::clamp(q->getNumChoices(), 2, 5); ++i) {
            if (i == q->getAnswerIndex())
                continue;
            MMathList choice;
            q->getChoice(i, choice);
            MExpression e;
            ASSERT_TRUE(radicalListExpression(choice, e));
            // This check and the remainder test below need each other. The square of 60 is 3600,
            // which 6 divides, so only its missing radical rules it out.
            EXPECT_EQ(choiceTermsAndRadicals(choice), choiceTermsAndRadicals(answerList)) << radicalText(e);
            double value = 0;
            ASSERT_TRUE(e.evaluateAt(0.0, value, 0));
            // A single radical squares to a whole number, which allows a test by remainder.
            // Reading sqrt 10 as sqrt 5 gives sqrt 30, whose square 30 is divisible by 6; the
            // choice 4 squares to 16, which neither 6 nor 10 divides. The nearness check makes
            // sure that rounding hid no fraction.
            const long square = std::lround(value * value);
            EXPECT_NEAR(value * value, double(square), 1e-6);
            EXPECT_TRUE(square % 6 == 0 || square % 10 == 0) << radicalText(e);
        }
    }
    EXPECT_EQ(seen, 3);
}

TEST(MMultiplyRadicalsOptions, RangeLabelPresetsAndStoredComplexity)
{
    MMultiplyRadicalsGenerator set;
    MMultiplyRadicalsOptions* dialog = set.getDialog();
    ASSERT_NE(dialog, nullptr);
    // Quantity 7 and type 8 are set before the dialog opens, because the preset checks below
    // expect both to survive each click.
    dialog->m_quantity = 7;
    set.setType(8);
    dialog->openHeadless();
    auto* label = dialog->findChild<QLabel*>("rangeLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString("\u00B15"));

    const struct
    {
        const char* name;
        void (MMultiplyRadicalsOptions::*click)();
        MultiplyRadicalsGeneratorOptions expected;
        const char* label;
    } rows[] = {
        {"easy", &MMultiplyRadicalsOptions::onEasyClicked, {1, 2, 0, 0, 0, 0}, "\u00B15"},
        {"medium", &MMultiplyRadicalsOptions::onMediumClicked, {1, 2, 1, 1, 0, 0}, "\u00B15"},
        {"hard", &MMultiplyRadicalsOptions::onHardClicked, {1, 4, 2, 1, 0, 0}, "\u00B17"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Variables are switched on before each preset so that it has something to clear. Without
        // this, the 0 expected below would hold even if the preset ignored the field.
        dialog->m_options.useVariables = 1;
        (dialog->*row.click)();
        const MultiplyRadicalsGeneratorOptions o = dialog->options();
        EXPECT_EQ(o.questionType, 1);
        EXPECT_EQ(o.rangeIndex, row.expected.rangeIndex);
        EXPECT_EQ(o.coefficientFrequency, row.expected.coefficientFrequency);
        EXPECT_EQ(o.complexity, row.expected.complexity);
        EXPECT_EQ(o.useVariables, 0);
        EXPECT_EQ(o.useAbsoluteValue, 0);
        EXPECT_EQ(dialog->m_quantity, 7);
        EXPECT_EQ(label->text(), QString::fromUtf8(row.label));
    }

    // Binomial times binomial has no button: the group shows none and reading the controls keeps it.
    set.m_options.complexity = 2;
    set.transferOptionsToDialog();
    dialog->UpdateData(false);
    auto* monMon = dialog->findChild<QRadioButton*>("IDC_MONMON");
    auto* monBi = dialog->findChild<QRadioButton*>("IDC_MONBI");
    ASSERT_NE(monMon, nullptr);
    ASSERT_NE(monBi, nullptr);
    EXPECT_FALSE(monMon->isChecked());
    EXPECT_FALSE(monBi->isChecked());
    // The controls are read here while neither button is checked. The 2 must survive this and the
    // way back to the generator, or merely showing such a set in the dialog would change its
    // questions.
    dialog->optionsChanged();
    EXPECT_EQ(dialog->options().complexity, 2);
    set.transferOptionsToGenerator();
    EXPECT_EQ(set.m_options.complexity, 2);
    monBi->click();
    EXPECT_EQ(dialog->options().complexity, 1);

    auto* slider = dialog->findChild<QSlider*>("numRange");
    ASSERT_NE(slider, nullptr);
    // The top position equals the last index of the size table, 10, which stands for size 100.
    EXPECT_EQ(slider->maximum(), 10);
    for (const char* name :
         {"groupBox_Options", "label_4", "rangeLabel", "numRange", "groupBox_Radicals_have_coefficients",
          "IDC_NEVER", "IDC_SOMETIMES", "IDC_ALWAYS", "groupBox_Complexity", "IDC_MONMON", "IDC_MONBI",
          "directions", "preview"})
        EXPECT_NE(dialog->vnNode(name), nullptr) << name;

    EXPECT_TRUE(dialog->grab().save(artefactPath("multiply-radicals-options.png")));
    // The form is also set up on a bare QDialog, which shows its size, title and texts without the
    // options class taking part.
    QDialog plain;
    Ui_MMultiplyRadicalsOptions ui;
    ui.setupUi(&plain);
    EXPECT_EQ(plain.size(), QSize(844, 487));
    EXPECT_EQ(plain.windowTitle(), QString("Multiplying Radical Expressions"));
    EXPECT_EQ(ui.IDC_MONMON->text(), QString("Monomial x Monomial"));
}

TEST(MMultiplyRadicalsGenerator, SampleSheets)
{
    // The four rows are rendered twice each, without and with answers, from multiply-radicals-0
    // and multiply-radicals-0-key to multiply-radicals-3-key. Only a null result fails; what is
    // drawn is not compared.
    const MultiplyRadicalsGeneratorOptions kinds[] = {
        {0, 2, 0, 0, 0, 0}, {1, 2, 1, 1, 0, 0}, {1, 4, 2, 2, 0, 0}, {0, 5, 1, 2, 1, 1}};
    int sheet = 0;
    for (const MultiplyRadicalsGeneratorOptions& options : kinds) {
        for (int shown = 0; shown <= 1; ++shown) {
            auto* set = new MMultiplyRadicalsGenerator;
            set->m_options = options;
            set->setType(options.questionType ? 8 : 9);
            set->m_answersShown = shown;
            const QString name = QStringLiteral("multiply-radicals-%1%2").arg(sheet).arg(shown ? "-key" : "");
            EXPECT_FALSE(renderTopicSampleSheet(set, 12, 67, name).isNull());
        }
        ++sheet;
    }
}

TEST(MMultiplyRadicalsGenerator, WorkerCopyOnAThreadGivesTheSameQuestions)
{
    MMultiplyRadicalsGenerator set;
    // Index, coefficient frequency and variables differ from the defaults, so a copy that fell
    // back to default options would draw from other settings than the original.
    set.m_options = MultiplyRadicalsGeneratorOptions{1, 4, 2, 1, 1, 0};
    set.transferOptionsToDialog();
    std::unique_ptr<MMultiplyRadicalsGenerator> copy(
        static_cast<MMultiplyRadicalsGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));
}

// A reader who knows no mathematics picks the one choice with another count of terms or radicals: the answer
// is never that choice (0 aside, which no other choice shares).
TEST(MMultiplyRadicalsGenerator, TheAnswerIsNotTheOneChoiceOfItsForm)
{
    MMultiplyRadicalsGenerator set;
    // The rows cover monomial times binomial, binomial times binomial with variables, and monomial
    // times monomial, since the form of an answer depends on the complexity.
    expectNoRadicalAnswerStandsAlone<MMultiplyRadicalsGenerator, MultiplyRadicalsGeneratorOptions>(
        set, {MultiplyRadicalsGeneratorOptions{1, 2, 1, 1, 0, 0},
              MultiplyRadicalsGeneratorOptions{1, 4, 2, 2, 1, 0},
              MultiplyRadicalsGeneratorOptions{1, 2, 1, 0, 0, 0}});
}
