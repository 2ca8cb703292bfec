#include "topics/probability/MProbabilityMutuallyExclusiveGeneratorQVE.h"
#include "topics/probability/MProbabilityMutuallyExclusiveOptionsQVE.h"
#include "ui_MProbabilityMutuallyExclusiveOptionsQVE.h"

#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "topics/common/ChoiceTricksTestSupport.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "topics/probability/ProbabilityTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <memory>
#include <set>

namespace {

using ProbabilityMutuallyExclusiveGeneratorQVEOptions = MProbabilityMutuallyExclusiveGeneratorQVE::Options;
using namespace probabilitytest;

std::set<int> allowedForms(const ProbabilityMutuallyExclusiveGeneratorQVEOptions& o)
{
    const bool addition = o.additionRule == 1 || (o.andRule == 0 && o.conditionalRule == 0);
    std::set<int> forms;
    if (o.complexity == 2)
        return {9, 10, 11};
    if (o.complexity == 0) {
        if (addition)
            forms.insert(1);
        if (o.andRule)
            forms.insert(2);
        if (o.conditionalRule)
            forms.insert(3);
        return forms;
    }
    if (addition)
        forms.insert({4, 5, 6});
    if (o.andRule)
        forms.insert(7);
    if (o.conditionalRule)
        forms.insert(8);
    return forms;
}

} // namespace

TEST(MProbabilityMutuallyExclusiveGeneratorQVE, ArchiveBytesVersionsAndRecord)
{
    MProbabilityMutuallyExclusiveGeneratorQVE set;
    EXPECT_EQ(trailingArchiveBytes(set, 36).toHex(),
              "01000000"
              "0000000000000000000000000000000001000000000000000000000000000000");
    EXPECT_NE(globalObjectMapLookup("MProbabilityMutuallyExclusiveGeneratorQVE"), nullptr);
    EXPECT_EQ(set.m_spaceTrailing, 800);
    set.m_options = ProbabilityMutuallyExclusiveGeneratorQVEOptions{1, 0, 1, 1, 0, 1, 1, 1};
    auto copy = reloadedCopy(set);
    EXPECT_EQ(trailingArchiveBytes(*copy, 32).toHex(),
              "0100000000000000010000000100000000000000010000000100000001000000");
    EXPECT_EQ(copy->getDialog()->options().andRule, 1);
    set.m_options = ProbabilityMutuallyExclusiveGeneratorQVEOptions{2, 2, -1, 3, 9, 0, -5, 2};
    EXPECT_EQ(trailingArchiveBytes(*reloadedCopy(set), 32).toHex(),
              "0100000001000000000000000200000001000000000000000000000001000000");
    EXPECT_TRUE(newerOptionsVersionRefused(set, 8));
}

// The worked row: P(A) = 1/4, P(B) = 2/5, P(A or B) = ? answers 13/20, or 0.65 in decimals.
TEST(MProbabilityMutuallyExclusiveGeneratorQVE, WorkedRow)
{
    MProbabilityMutuallyExclusiveGeneratorQVE set;
    for (int format = 0; format <= 1; ++format) {
        SCOPED_TRACE(format ? "decimals" : "fractions");
        set.m_options = ProbabilityMutuallyExclusiveGeneratorQVEOptions{0, format, 0, 1, 1, 0, 0, 0};
        set.transferOptionsToDialog();
        MMathList row;
        MMathList answer;
        ASSERT_TRUE(findWorkedRow(set, 4, 0.25, 0.4, row, answer));
        EXPECT_EQ(listText(row), format == 0 ? "P(A) = 1 / 4,  P(B) = 2 / 5,  P(A or B) = ?  "
                                             : "P(A) = 0.25,  P(B) = 0.4,  P(A or B) = ?  ");
        EXPECT_EQ(listText(answer), format == 0 ? "13 / 20" : "0.65");
    }
}

TEST(MProbabilityMutuallyExclusiveGeneratorQVE, Population)
{
    MProbabilityMutuallyExclusiveGeneratorQVE set;
    std::set<int> formsSeen;
    std::set<QString> verdicts;
    for (int complexity = 0; complexity <= 2; ++complexity) {
        for (int format = 0; format <= 1; ++format) {
            for (int notation = 0; notation <= 1; ++notation) {
                for (int rules = 0; rules < 16; ++rules) {
                    const int type = (rules >> 1) % 2;
                    const ProbabilityMutuallyExclusiveGeneratorQVEOptions o{
                        type,      format,           notation,         complexity,
                        rules & 1, (rules >> 1) & 1, (rules >> 2) & 1, (rules >> 3) & 1};
                    set.m_options = o;
                    set.transferOptionsToDialog();
                    set.setDirectionsAndDescription(nullptr);
                    static const char* const directions[] = {
                        "Determine if events [A] and [B] are mutually exclusive.",
                        "Events [A] and [B] are mutually exclusive.  Find the missing probability.",
                        "Find the missing probability."};
                    EXPECT_EQ(set.m_directions, directions[complexity]);
                    const RowExpectation expectation{
                        480,
                        format,
                        notation,
                        complexity,
                        o.allowComplement == 1,
                        true,
                        sampleSpace(complexity != 1, complexity != 1, complexity != 2),
                        [](const Model& m) {
                            return QString(m.ab == 0 ? "Mutually exclusive" : "Not mutually exclusive");
                        }};
                    for (unsigned seed = 1; seed <= 6; ++seed) {
                        const unsigned s =
                            seed * 7001 + unsigned(rules * 41 + complexity * 3 + format * 5 + notation);
                        vnSrand(s);
                        SCOPED_TRACE(testing::Message()
                                     << "seed " << s << " complexity " << complexity << " format " << format
                                     << " notation " << notation << " rules " << rules);
                        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
                        ASSERT_NE(q, nullptr);
                        EXPECT_TRUE(allowedForms(o).count(q->getID()[1])) << q->getID()[1];
                        formsSeen.insert(q->getID()[1]);
                        EXPECT_EQ(q->getType(), type == 1 ? 8 : 9);
                        const QString answer = checkRowQuestion(*q, expectation);
                        if (complexity == 0) {
                            for (const MMathList& c : shownChoices(*q, 2))
                                verdicts.insert(listText(c));
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(formsSeen.size(), 11u);
    EXPECT_EQ(verdicts, (std::set<QString>{"Mutually exclusive", "Not mutually exclusive"}));
}

// Forms whose answer is always 0 take their wrong answers from fresh problems' P(A): distinct values, and
// beside them 1, so that 0 is not the one whole number among fractions.
TEST(MProbabilityMutuallyExclusiveGeneratorQVE, ZeroAnswersGetDistinctWrongValues)
{
    MProbabilityMutuallyExclusiveGeneratorQVE set;
    for (int format = 0; format <= 1; ++format) {
        set.m_options = ProbabilityMutuallyExclusiveGeneratorQVEOptions{1, format, 0, 1, 0, 1, 0, 0};
        set.transferOptionsToDialog();
        for (unsigned seed = 1; seed <= 10; ++seed) {
            vnSrand(seed);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(q->getID()[1], 7);
            MMathList answer;
            q->getAnswer(answer);
            EXPECT_EQ(listText(answer), "0");
            EXPECT_TRUE(choicesDistinctWithAnswer(*q, 5, answer));
            int ones = 0;
            for (const MMathList& choice : shownChoices(*q, q->getNumChoices()))
                ones += listText(choice) == "1" ? 1 : 0;
            EXPECT_EQ(ones, 1) << "seed " << seed;
        }
    }
}

TEST(MProbabilityMutuallyExclusiveGeneratorQVE, WorkerCopyAndSampleSheets)
{
    MProbabilityMutuallyExclusiveGeneratorQVE set;
    set.m_options = ProbabilityMutuallyExclusiveGeneratorQVEOptions{1, 0, 1, 1, 1, 1, 1, 1};
    set.transferOptionsToDialog();
    std::unique_ptr<MProbabilityMutuallyExclusiveGeneratorQVE> copy(
        static_cast<MProbabilityMutuallyExclusiveGeneratorQVE*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(questionIdsFromSeeds(set, 8, false), questionIdsFromSeeds(*copy, 8, true));
    for (int complexity = 0; complexity <= 2; ++complexity) {
        auto* sheet = new MProbabilityMutuallyExclusiveGeneratorQVE;
        sheet->m_options = ProbabilityMutuallyExclusiveGeneratorQVEOptions{
            1, complexity == 2, complexity == 1, complexity, 1, 1, 1, 1};
        sheet->setType(8);
        EXPECT_FALSE(renderTopicSampleSheet(sheet, 1, 480, 8,
                                            QStringLiteral("probability-exclusive-%1-key").arg(complexity))
                         .isNull());
    }
}

TEST(MProbabilityMutuallyExclusiveOptionsQVE, RulesPresetsFormAndPicture)
{
    MProbabilityMutuallyExclusiveGeneratorQVE set;
    MProbabilityMutuallyExclusiveOptionsQVE& dialog = *set.getDialog();
    dialog.m_quantity = 5;
    dialog.openHeadless();
    auto* add = dialog.findChild<QCheckBox*>("checkBoxAdd");
    auto* andRule = dialog.findChild<QCheckBox*>("checkBoxAnd");
    auto* conditional = dialog.findChild<QCheckBox*>("checkBoxConditional");
    auto* complement = dialog.findChild<QCheckBox*>("checkBoxAllowComplement");
    EXPECT_TRUE(add->isChecked());

    dialog.findChild<QRadioButton*>("radioButtonFindProbabilityNonMutex")->click();
    for (QCheckBox* rule : {add, andRule, conditional}) {
        EXPECT_FALSE(rule->isChecked());
        EXPECT_FALSE(rule->isEnabled());
    }
    EXPECT_TRUE(complement->isEnabled());
    EXPECT_EQ(dialog.options().additionRule + dialog.options().andRule + dialog.options().conditionalRule, 0);
    dialog.findChild<QRadioButton*>("radioButtonFindProbabilityMutex")->click();
    EXPECT_TRUE(add->isChecked());
    EXPECT_EQ(dialog.options().additionRule, 1);
    // Unchecking the last rule checks the addition rule again.
    conditional->click();
    add->click();
    EXPECT_EQ(dialog.options().additionRule, 0);
    conditional->click();
    EXPECT_TRUE(add->isChecked());
    EXPECT_EQ(dialog.options().additionRule, 1);

    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    dialog.findChild<QRadioButton*>("radioButtonNotationSymbols")->click();
    const struct
    {
        const char* name;
        void (MProbabilityMutuallyExclusiveOptionsQVE::*click)();
        int complexity, complement, addition;
    } presets[] = {{"hard", &MProbabilityMutuallyExclusiveOptionsQVE::onHardClicked, 2, 1, 0},
                   {"medium", &MProbabilityMutuallyExclusiveOptionsQVE::onMediumClicked, 1, 0, 1},
                   {"easy", &MProbabilityMutuallyExclusiveOptionsQVE::onEasyClicked, 0, 0, 1}};
    for (const auto& row : presets) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        EXPECT_EQ(dialog.options().complexity, row.complexity);
        EXPECT_EQ(dialog.options().allowComplement, row.complement);
        EXPECT_EQ(dialog.options().additionRule, row.addition);
        EXPECT_EQ(dialog.options().questionType, 1);
        EXPECT_EQ(dialog.options().notation, 1);
        EXPECT_EQ(dialog.m_quantity, 5);
    }
    vn::topicform::expectForm<Ui_MProbabilityMutuallyExclusiveOptionsQVE>(
        "MProbabilityMutuallyExclusiveOptionsQVE", "Probability of Mutually Exclusive Events",
        vn::topicform::topRows +
            QStringList{"groupBox_Options", "groupBox", "radioButtonFormatFractions",
                        "radioButtonFormatDecimals", "groupBox_2", "radioButtonNotationWords",
                        "radioButtonNotationSymbols", "groupBox_3", "checkBoxAdd", "checkBoxAnd",
                        "checkBoxConditional", "groupBox_4", "checkBoxAllowComplement", "groupBox_Complexity",
                        "radioButtonDetermineMutex", "radioButtonFindProbabilityMutex",
                        "radioButtonFindProbabilityNonMutex", "directions"},
        [] { return new MProbabilityMutuallyExclusiveOptionsQVE; });
    EXPECT_FALSE(saveDialogPicture(&dialog, "MProbabilityMutuallyExclusiveOptionsQVE").isEmpty());
}

// P(A and B) and P(A|B) of exclusive events are 0, the least of any choices: where other answers were as
// often the least value as any, "take the least" found the key in most questions that mix them.
TEST(MProbabilityMutuallyExclusiveGeneratorQVE, TheLeastValueIsTheAnswerNoMoreOftenThanTheZeroAnswers)
{
    MProbabilityMutuallyExclusiveGeneratorQVE set;
    const struct
    {
        const char* name;
        ProbabilityMutuallyExclusiveGeneratorQVEOptions options;
    } rows[] = {
        {"sums and products, fractions", {1, 0, 0, 1, 1, 1, 0, 1}},
        {"sums and conditionals, decimals", {1, 1, 1, 1, 1, 0, 1, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        set.m_options = row.options;
        set.transferOptionsToDialog();
        int valued = 0, zero = 0, least = 0;
        for (unsigned seed = 1; seed <= 300; ++seed) {
            vnSrand(seed * 613);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const int rank = answerRankAmongShown(*q);
            if (rank < 0)
                continue;
            ++valued;
            MMathList answer;
            q->getAnswer(answer);
            zero += listText(answer) == "0" ? 1 : 0;
            least += rank == 0 ? 1 : 0;
        }
        EXPECT_GT(zero, valued / 4);
        EXPECT_EQ(least, zero) << "of " << valued;
    }
}
