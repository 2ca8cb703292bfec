#include "topics/probability/MProbabilityIndependentDependentGeneratorQVE.h"
#include "topics/probability/MProbabilityIndependentDependentOptionsQVE.h"
#include "ui_MProbabilityIndependentDependentOptionsQVE.h"

#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "topics/probability/ProbabilityTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <memory>
#include <set>

namespace {

using Options = MProbabilityIndependentDependentGeneratorQVE::Options;
using namespace probabilitytest;

// The forms each complexity and rule setting may draw.
std::set<int> allowedForms(const Options& o)
{
    const bool product = o.multiplicationRule == 1 || o.conditionalRule == 0;
    const bool conditional = o.conditionalRule == 1;
    std::set<int> forms;
    if (o.complexity == 0) {
        if (product)
            forms.insert(1);
        if (conditional)
            forms.insert(2);
    } else if (o.complexity == 1) {
        for (int f = 3; product && f <= 5; ++f)
            forms.insert(f);
        for (int f = 6; conditional && f <= 9; ++f)
            forms.insert(f);
    } else {
        for (int f = 10; f <= 15; ++f)
            forms.insert(f);
    }
    return forms;
}

} // namespace

TEST(MProbabilityIndependentDependentGeneratorQVE, ArchiveBytesVersionsAndRecord)
{
    MProbabilityIndependentDependentGeneratorQVE set;
    EXPECT_EQ(trailingArchiveBytes(set, 36).toHex(),
              "01000000"
              "0000000000000000000000000000000001000000000000000000000000000000");
    EXPECT_NE(globalObjectMapLookup("MProbabilityIndependentDependentGeneratorQVE"), nullptr);
    EXPECT_EQ(set.m_spaceTrailing, 800);
    // Out-of-range values come back clamped, into the dialog too.
    set.m_options = Options{1, 1, 1, 2, 0, 1, 1, 1};
    auto copy = reloadedCopy(set);
    EXPECT_EQ(trailingArchiveBytes(*copy, 32).toHex(),
              "0100000001000000010000000200000000000000010000000100000001000000");
    EXPECT_EQ(copy->getDialog()->options().conditionalRule, 1);
    set.m_options = Options{5, -1, 9, 7, 3, -2, 4, 8};
    EXPECT_EQ(trailingArchiveBytes(*reloadedCopy(set), 32).toHex(),
              "0100000000000000010000000200000001000000000000000100000001000000");
    EXPECT_TRUE(newerOptionsVersionRefused(set, 8));
    // Only the two question-type codes act.
    set.m_options = Options{};
    set.setType(8);
    set.setType(3);
    EXPECT_EQ(set.m_options.questionType, 1);
    set.setType(9);
    EXPECT_EQ(set.m_options.questionType, 0);
    EXPECT_EQ(set.getDialog()->options().questionType, 0);
}

// The worked rows: form 3 in fractions and words, and the same problem in decimals.
TEST(MProbabilityIndependentDependentGeneratorQVE, WorkedRow)
{
    MProbabilityIndependentDependentGeneratorQVE set;
    for (int format = 0; format <= 1; ++format) {
        set.m_options = Options{0, format, 0, 1, 1, 0, 0, 0};
        set.transferOptionsToDialog();
        bool found = false;
        for (unsigned seed = 1; seed <= 3000 && !found; ++seed) {
            vnSrand(seed);
            MMathList row;
            MMathList answer;
            int ids[6] = {};
            set.createNumericProblem(row, answer, ids);
            const auto shown = readStatements(row);
            if (ids[0] != 3 || shown.size() != 3 || shown[0].value != 0.35 || shown[1].value != 0.5)
                continue;
            found = true;
            EXPECT_EQ(listText(row), format == 0 ? "P(A) = 7 / 20  P(B) = 1 / 2  P(A and B) = ?  "
                                                 : "P(A) = 0.35  P(B) = 0.5  P(A and B) = ?  ");
            EXPECT_EQ(listText(answer), format == 0 ? "7 / 40" : "0.175");
        }
        EXPECT_TRUE(found) << "format " << format;
    }
}

TEST(MProbabilityIndependentDependentGeneratorQVE, Population)
{
    MProbabilityIndependentDependentGeneratorQVE set;
    std::set<int> formsSeen;
    std::set<QString> verdicts;
    int independentAnswers = 0;
    for (int complexity = 0; complexity <= 2; ++complexity) {
        for (int format = 0; format <= 1; ++format) {
            for (int notation = 0; notation <= 1; ++notation) {
                for (int rules = 0; rules < 16; ++rules) {
                    const int type = rules % 2;
                    const Options o{type,      format,           notation,         complexity,
                                    rules & 1, (rules >> 1) & 1, (rules >> 2) & 1, (rules >> 3) & 1};
                    set.m_options = o;
                    set.transferOptionsToDialog();
                    set.setDirectionsAndDescription(nullptr);
                    static const char* const directions[] = {
                        "Determine if events [A] and [B] are independent.",
                        "Events [A] and [B] are independent.  Find the missing probability.",
                        "Find the missing probability."};
                    EXPECT_EQ(set.m_directions, directions[complexity]);
                    const auto space = sampleSpace(complexity != 2, complexity != 1, false);
                    for (unsigned seed = 1; seed <= 6; ++seed) {
                        const unsigned s =
                            seed * 7919 + unsigned(rules * 37 + complexity * 3 + format * 5 + notation);
                        vnSrand(s);
                        SCOPED_TRACE(testing::Message()
                                     << "seed " << s << " complexity " << complexity << " format " << format
                                     << " notation " << notation << " rules " << rules);
                        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
                        ASSERT_NE(q, nullptr);
                        const int* id = q->getID();
                        EXPECT_EQ(id[0], 478);
                        EXPECT_TRUE(allowedForms(o).count(id[1])) << id[1];
                        formsSeen.insert(id[1]);
                        EXPECT_EQ(id[5], 0);
                        EXPECT_EQ(id[6], 0);
                        EXPECT_EQ(q->getType(), type == 1 ? 8 : 9);
                        EXPECT_EQ(q->getSpaceTrailing(), 800);
                        EXPECT_FALSE(q->containsIllegalExpression());
                        const MMathList row = q->getQuestion();
                        const auto statements = readStatements(row);
                        ASSERT_FALSE(statements.empty()) << listText(row).toStdString();
                        int askedCount = 0;
                        for (const Statement& st : statements) {
                            askedCount += st.asked;
                            if (!st.asked) {
                                // Fractions or decimals as the format says (0 reads the same in both).
                                EXPECT_FALSE(st.shown.contains(format == 1 ? '/' : '.'))
                                    << st.shown.toStdString();
                            }
                            EXPECT_EQ(st.written.contains(QString::fromUtf8("\xE2\x88\xA9")) ||
                                          st.written.contains(QString::fromUtf8("\xE2\x88\xAA")) ||
                                          st.written.contains('^'),
                                      notation == 1 && st.event.contains(QRegularExpression("and|or|not")))
                                << st.written.toStdString();
                            if (o.allowComplement == 0) {
                                EXPECT_FALSE(st.event.startsWith("not")) << st.written.toStdString();
                            }
                            if (o.allowUnion == 0) {
                                EXPECT_NE(st.event, "A or B");
                            }
                        }
                        EXPECT_EQ(askedCount, complexity == 0 ? 0 : 1);
                        const auto fits = fittingModels(statements, space);
                        ASSERT_FALSE(fits.empty()) << listText(row).toStdString();
                        std::set<std::vector<int>> identities;
                        for (const Model& m : fits)
                            identities.insert(signatures(m));
                        EXPECT_TRUE(identities.count({id[2], id[3], id[4]})) << listText(row).toStdString();
                        MMathList answer;
                        q->getAnswer(answer);
                        const std::vector<MMathList> choices = shownChoices(*q, q->getNumChoices());
                        EXPECT_TRUE(choicesNonEmptyAndDistinct(choices));
                        EXPECT_TRUE(choicesDistinctWithAnswer(*q, complexity == 0 ? 2 : 5, answer));
                        if (complexity == 0) {
                            std::set<bool> independent;
                            for (const Model& m : fits)
                                independent.insert(m.independent());
                            ASSERT_EQ(independent.size(), 1u) << listText(row).toStdString();
                            const QString word = listText(answer);
                            EXPECT_EQ(word, *independent.begin() ? "Independent" : "Dependent");
                            independentAnswers += word == "Independent";
                            EXPECT_EQ(q->getNumChoices(), 2);
                            for (const MMathList& c : choices)
                                verdicts.insert(listText(c));
                            continue;
                        }
                        QString askedEvent;
                        for (const Statement& st : statements)
                            if (st.asked)
                                askedEvent = st.event;
                        std::set<long> askedValues;
                        for (const Model& m : fits)
                            askedValues.insert(std::lround(m.values()[askedEvent] * 1e6));
                        ASSERT_EQ(askedValues.size(), 1u) << listText(row).toStdString();
                        ASSERT_EQ(answer.count(), 1);
                        EXPECT_NEAR(expressionValue(answer[0]->extractExpression()),
                                    *askedValues.begin() / 1e6, 1e-9)
                            << listText(row).toStdString() << " answer " << listText(answer).toStdString();
                        if (format == 1) {
                            EXPECT_FALSE(listText(answer).contains('/')) << listText(answer).toStdString();
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(formsSeen.size(), 15u);
    EXPECT_EQ(verdicts, (std::set<QString>{"Independent", "Dependent"}));
    EXPECT_GT(independentAnswers, 50);
}

// A worker's archive copy draws the same questions, and the sheets are kept to look at.
TEST(MProbabilityIndependentDependentGeneratorQVE, WorkerCopyAndSampleSheets)
{
    MProbabilityIndependentDependentGeneratorQVE set;
    set.m_options = Options{1, 1, 1, 1, 1, 1, 1, 1};
    set.transferOptionsToDialog();
    std::unique_ptr<MProbabilityIndependentDependentGeneratorQVE> copy(
        static_cast<MProbabilityIndependentDependentGeneratorQVE*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(questionIdsFromSeeds(set, 8, false), questionIdsFromSeeds(*copy, 8, true));
    for (int complexity = 0; complexity <= 2; ++complexity) {
        auto* sheet = new MProbabilityIndependentDependentGeneratorQVE;
        sheet->m_options = Options{1, complexity == 1, complexity == 2, complexity, 1, 1, 1, 1};
        sheet->setType(8);
        EXPECT_FALSE(renderTopicSampleSheet(sheet, 1, 71, 8,
                                            QStringLiteral("probability-independent-%1-key").arg(complexity))
                         .isNull());
    }
}

TEST(MProbabilityIndependentDependentOptionsQVE, RulesPresetsFormAndPicture)
{
    MProbabilityIndependentDependentGeneratorQVE set;
    MProbabilityIndependentDependentOptionsQVE& dialog = *set.getDialog();
    dialog.m_quantity = 6;
    dialog.openHeadless();
    auto* multiplication = dialog.findChild<QCheckBox*>("checkBoxMultiplication");
    auto* conditional = dialog.findChild<QCheckBox*>("checkBoxConditional");
    EXPECT_TRUE(multiplication->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("radioButtonFormatFractions")->isChecked());

    dialog.findChild<QRadioButton*>("radioButtonFindProbabilityAny")->click();
    EXPECT_FALSE(multiplication->isChecked());
    EXPECT_FALSE(multiplication->isEnabled());
    EXPECT_FALSE(conditional->isEnabled());
    EXPECT_EQ(dialog.options().multiplicationRule, 0);
    EXPECT_EQ(dialog.options().conditionalRule, 0);
    dialog.findChild<QRadioButton*>("radioButtonFindProbabilityIndependent")->click();
    EXPECT_TRUE(multiplication->isChecked());
    EXPECT_TRUE(conditional->isEnabled());
    EXPECT_EQ(dialog.options().multiplicationRule, 1);
    // A single checked rule box is left alone.
    conditional->click();
    multiplication->click();
    EXPECT_EQ(dialog.options().multiplicationRule, 0);
    EXPECT_EQ(dialog.options().conditionalRule, 1);
    // Unchecking the last one checks the multiplication rule again.
    conditional->click();
    EXPECT_TRUE(multiplication->isChecked());

    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    dialog.findChild<QRadioButton*>("radioButtonFormatDecimals")->click();
    const struct
    {
        const char* name;
        void (MProbabilityIndependentDependentOptionsQVE::*click)();
        int complexity, complement, unionRule, multiplicationRule;
    } presets[] = {{"hard", &MProbabilityIndependentDependentOptionsQVE::onHardClicked, 2, 1, 1, 0},
                   {"easy", &MProbabilityIndependentDependentOptionsQVE::onEasyClicked, 0, 0, 0, 1},
                   {"medium", &MProbabilityIndependentDependentOptionsQVE::onMediumClicked, 1, 0, 0, 1}};
    for (const auto& row : presets) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        EXPECT_EQ(dialog.options().complexity, row.complexity);
        EXPECT_EQ(dialog.options().allowComplement, row.complement);
        EXPECT_EQ(dialog.options().allowUnion, row.unionRule);
        EXPECT_EQ(dialog.options().multiplicationRule, row.multiplicationRule);
        EXPECT_EQ(dialog.options().questionType, 1);
        EXPECT_EQ(dialog.options().numberFormat, 1);
        EXPECT_EQ(dialog.m_quantity, 6);
    }
    vn::topicform::expectForm<Ui_MProbabilityIndependentDependentOptionsQVE>(
        "MProbabilityIndependentDependentOptionsQVE", "Probability of Independent and Dependent Events",
        vn::topicform::topRows +
            QStringList{
                "groupBox_Options", "groupBox", "radioButtonFormatFractions", "radioButtonFormatDecimals",
                "groupBox_2", "radioButtonNotationWords", "radioButtonNotationSymbols", "groupBox_3",
                "checkBoxMultiplication", "checkBoxConditional", "groupBox_4", "checkBoxAllowComplement",
                "checkBoxAllowUnion", "groupBox_Complexity", "radioButtonDetermineIndependent",
                "radioButtonFindProbabilityIndependent", "radioButtonFindProbabilityAny", "directions"},
        [] { return new MProbabilityIndependentDependentOptionsQVE; });
    EXPECT_FALSE(saveDialogPicture(&dialog, "MProbabilityIndependentDependentOptionsQVE").isEmpty());
}
