/*
 * Tests a generator of questions about the probabilities of two events, together with its options
 * dialog: the saved bytes, the wording, the mix of question forms, and whether the shown choices
 * give the answer away. A typical test sets m_options, calls transferOptionsToDialog, seeds with
 * vnSrand and then calls generate, in that order, so a question can be repeated from its seed. The
 * result is read in two ways: getID tells which form was drawn, and helpers such as readStatements
 * and eventsCanHave work out what two events could have. Several tests compare totals over many
 * seeds with a limit, so a change in how random numbers are drawn can shift their counts. The
 * dialog test clicks widgets instead and reads the options back.
 */
#include "topics/probability/MProbabilityMutuallyExclusiveGeneratorQVE.h"
#include "topics/probability/MProbabilityMutuallyExclusiveOptionsQVE.h"
#include "ui_MProbabilityMutuallyExclusiveOptionsQVE.h"

#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/ChoiceTricksTestSupport.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "topics/probability/ProbabilityTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

using ProbabilityMutuallyExclusiveGeneratorQVEOptions = MProbabilityMutuallyExclusiveGeneratorQVE::Options;
using namespace probabilitytest;

// Works out, apart from the generator, which form numbers may stand in getID()[1]. Complexity 2
// ignores the rules; with the addition and P(A and B) rules on, complexity 0 gives {1, 2} and
// complexity 1 gives {4, 5, 6, 7}.
std::set<int> allowedForms(const ProbabilityMutuallyExclusiveGeneratorQVEOptions& o)
{
    // The addition rule also stands in when no rule is on, so the set is never empty: no rules at
    // complexity 1 give {4, 5, 6}, while andRule alone gives {7}.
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
    // Eight int options of four bytes each fill the last 32 bytes; asking for 36 also pins the
    // four bytes written just before them.
    EXPECT_EQ(trailingArchiveBytes(set, 36).toHex(),
              "01000000"
              "0000000000000000000000000000000001000000000000000000000000000000");
    EXPECT_NE(globalObjectMapLookup("MProbabilityMutuallyExclusiveGeneratorQVE"), nullptr);
    EXPECT_EQ(set.m_spaceTrailing, 800);
    // Options are given by position: questionType, format, notation, complexity, additionRule,
    // andRule, conditionalRule, allowComplement. The lists in these tests rely on that order, so
    // swapping two fields would change their meaning without a compile error.
    set.m_options = ProbabilityMutuallyExclusiveGeneratorQVEOptions{1, 0, 1, 1, 0, 1, 1, 1};
    auto copy = reloadedCopy(set);
    EXPECT_EQ(trailingArchiveBytes(*copy, 32).toHex(),
              "0100000000000000010000000100000000000000010000000100000001000000");
    EXPECT_EQ(copy->getDialog()->options().andRule, 1);
    // Several of these lie outside the values used elsewhere, 0 to 2 for complexity and 0 or 1 for
    // the rest. The bytes are taken from a reloaded copy because the check is on what a save and
    // load make of them.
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
        // Only the addition rule is on, which at complexity 1 leaves forms 4, 5 and 6. The sum is
        // 1/4 + 2/5 = 5/20 + 8/20 = 13/20.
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

// Goes through 3 complexities, 2 formats, 2 notations and 16 rule masks with 6 seeds each, 1152
// questions in all. The two sets outlive the loops because a single combination shows only some of
// the forms.
TEST(MProbabilityMutuallyExclusiveGeneratorQVE, Population)
{
    MProbabilityMutuallyExclusiveGeneratorQVE set;
    std::set<int> formsSeen;
    std::set<QString> verdicts;
    for (int complexity = 0; complexity <= 2; ++complexity) {
        for (int format = 0; format <= 1; ++format) {
            for (int notation = 0; notation <= 1; ++notation) {
                for (int rules = 0; rules < 16; ++rules) {
                    // The question type follows the same bit as andRule, which spares another
                    // loop. Mask 6, binary 0110, gives type 1 with andRule and conditionalRule on
                    // and the other two flags off.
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
                        // Mixes the options into the seed: seed 1, rules 3, complexity 1, format 1
                        // and notation 0 give 7001 + 123 + 3 + 5 = 7132. The trace prints s, the
                        // value vnSrand needs to bring a failing question back under the same
                        // options.
                        const unsigned s =
                            seed * 7001 + unsigned(rules * 41 + complexity * 3 + format * 5 + notation);
                        vnSrand(s);
                        SCOPED_TRACE(testing::Message()
                                     << "seed " << s << " complexity " << complexity << " format " << format
                                     << " notation " << notation << " rules " << rules);
                        // The test owns the generated question, so it is wrapped at once and freed
                        // even when an assertion leaves the test early. The static_cast checks
                        // nothing at run time and relies on this generator making MExpQuestion
                        // objects.
                        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
                        ASSERT_NE(q, nullptr);
                        EXPECT_TRUE(allowedForms(o).count(q->getID()[1])) << q->getID()[1];
                        formsSeen.insert(q->getID()[1]);
                        EXPECT_EQ(q->getType(), type == 1 ? 8 : 9);
                        const QString answer = checkRowQuestion(*q, expectation);
                        // Only complexity 0 asks for a verdict; choices of the other complexities
                        // would put values in this set and fail the comparison at the end.
                        if (complexity == 0) {
                            for (const MMathList& c : shownChoices(*q, 2))
                                verdicts.insert(listText(c));
                        }
                    }
                }
            }
        }
    }
    // The allowedForms check shows only that no form was out of place. A form that is never drawn
    // would pass it, and is caught here.
    EXPECT_EQ(formsSeen.size(), 11u);
    EXPECT_EQ(verdicts, (std::set<QString>{"Mutually exclusive", "Not mutually exclusive"}));
}

// Forms whose answer is always 0 take their wrong answers from overlapping events' same probability:
// distinct values above 0 and below 1, since 1 beside the 0 would be a choice never the key, and for
// P(A and B) mostly products, as the other kinds' answers are, not the twentieths P(A) is.
TEST(MProbabilityMutuallyExclusiveGeneratorQVE, ZeroAnswersGetDistinctWrongValues)
{
    MProbabilityMutuallyExclusiveGeneratorQVE set;
    int wrong = 0, twentieths = 0;
    for (int format = 0; format <= 1; ++format) {
        // 5 and 6 are the places of andRule and conditionalRule in Options, counted from 0. With
        // that rule alone on, complexity 1 leaves a single form, 7 or 8.
        for (const int rule : {5, 6}) {
            ProbabilityMutuallyExclusiveGeneratorQVEOptions o{1, format, 0, 1, 0, 0, 0, 0};
            // A pointer to member picks the flag to switch on. The addition rule has to stay 0, or
            // forms 4 to 6 would come in as well.
            o.*(rule == 5 ? &ProbabilityMutuallyExclusiveGeneratorQVEOptions::andRule
                          : &ProbabilityMutuallyExclusiveGeneratorQVEOptions::conditionalRule) = 1;
            set.m_options = o;
            set.transferOptionsToDialog();
            for (unsigned seed = 1; seed <= 10; ++seed) {
                SCOPED_TRACE(testing::Message()
                             << "format " << format << " rule " << rule << " seed " << seed);
                vnSrand(seed);
                std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
                ASSERT_NE(q, nullptr);
                EXPECT_EQ(q->getID()[1], rule == 5 ? 7 : 8);
                MMathList answer;
                q->getAnswer(answer);
                EXPECT_EQ(listText(answer), "0");
                EXPECT_TRUE(choicesDistinctWithAnswer(*q, 5, answer));
                for (const MMathList& choice : shownChoices(*q, q->getNumChoices())) {
                    if (choice.count() == 1 && listText(choice) != "0") {
                        const double v = expressionValue(choice[0]->extractExpression());
                        EXPECT_GT(v, 0);
                        EXPECT_LT(v, 1);
                        wrong += rule == 5 ? 1 : 0;
                        // 0.35 times 20 is 7 and counts as a twentieth; 0.12 times 20 is 2.4 and
                        // does not. The tolerance absorbs rounding in the double.
                        twentieths += rule == 5 && std::fabs(v * 20 - std::round(v * 20)) < 1e-9 ? 1 : 0;
                    }
                }
            }
        }
    }
    // The comparison is strict, so it also fails when no wrong value was collected at all: 0 < 0
    // is false.
    EXPECT_LT(twentieths, wrong / 2) << "of " << wrong;
}

// Where the options ask P(A and B) or P(A|B) of exclusive events, a 0 shown only then would be the key
// wherever it is shown, so it stands wherever two events can have it; where no answer is 0 (the addition rule
// alone, overlapping events) a 0 would be a choice never the key, and none is shown.
TEST(MProbabilityMutuallyExclusiveGeneratorQVE, ZeroStandsOnlyWhereAnAnswerCanBeZero)
{
    MProbabilityMutuallyExclusiveGeneratorQVE set;
    const struct
    {
        const char* name;
        ProbabilityMutuallyExclusiveGeneratorQVEOptions options;
        bool zeroAnswers;
    } rows[] = {
        {"sums, fractions", {1, 0, 0, 1, 1, 0, 0, 0}, false},
        {"sums and products, decimals, complements", {1, 1, 0, 1, 1, 1, 0, 1}, true},
        {"products alone, decimals", {1, 1, 1, 1, 0, 1, 0, 0}, true},
        {"overlapping events, fractions", {1, 0, 0, 2, 1, 0, 0, 0}, false},
        {"overlapping events, decimals, complements", {1, 1, 1, 2, 1, 0, 0, 1}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        set.m_options = row.options;
        set.transferOptionsToDialog();
        int zeroKeys = 0;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            // The base moves the whole run of seeds and seed * 389 steps within it. The failure
            // text gives seed alone, so repeating a case needs the same base.
            vnSrand(keyTrickSeedBase() * 2654435761u + seed * 389);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            MMathList answer;
            q->getAnswer(answer);
            const bool zeroKey = listText(answer) == "0";
            zeroKeys += zeroKey ? 1 : 0;
            int zeros = 0;
            for (const MMathList& choice : shownChoices(*q, q->getNumChoices()))
                zeros += listText(choice) == "0" ? 1 : 0;
            // The givens can rule 0 out even where the options allow it, so each question is
            // judged by its own statements: 0 is expected exactly once when two events could have
            // it, and otherwise not at all.
            const bool possible = eventsCanHave(readStatements(q->getQuestion()), 0);
            EXPECT_EQ(zeros, row.zeroAnswers && possible ? 1 : 0) << "seed " << seed << " "
                                                                 << listText(q->getQuestion()).toStdString();
        }
        // Checks the table itself: a row marked true has to yield at least one 0 answer within its
        // 40 seeds, and a row marked false none.
        EXPECT_EQ(zeroKeys > 0, row.zeroAnswers);
    }
}

// Exclusive events have one problem per pair P(A), P(B) and overlapping ones had several: a long sheet,
// which leaves repeats out, made "Not mutually exclusive" the answer more often. Both verdicts are drawn
// over the same pairs, the overlapping ones with P(A and B) = P(A)P(B).
TEST(MProbabilityMutuallyExclusiveGeneratorQVE, VerdictsAreDrawnOverTheSamePairs)
{
    MProbabilityMutuallyExclusiveGeneratorQVE set;
    set.m_options = ProbabilityMutuallyExclusiveGeneratorQVEOptions{1, 0, 0, 0, 1, 1, 1, 1};
    set.transferOptionsToDialog();
    const std::vector<Model> space = sampleSpace(true, true, true);
    // Index 1 gathers the exclusive pairs and index 0 the overlapping ones. Sets drop repeats, so
    // the test compares which pairs are reached, not how often.
    std::set<std::pair<int, int>> pairs[2];
    // There must be enough seeds for each of the 56 pairs to come up under both verdicts; with too
    // few, the sets can differ by chance alone.
    for (unsigned seed = 1; seed <= 1500; ++seed) {
        vnSrand(seed * 131);
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        const int* id = q->getID();
        // The statements alone may fit several models, so entries 2 to 4 of the ID pick out the
        // one that matches the question.
        const auto fits = fittingModels(readStatements(q->getQuestion()), space);
        const auto model = std::find_if(fits.begin(), fits.end(), [id](const Model& m) {
            return signatures(m) == std::vector<int>{id[2], id[3], id[4]};
        });
        ASSERT_NE(model, fits.end()) << listText(q->getQuestion()).toStdString();
        const bool exclusive = model->rule == Joint::exclusive;
        EXPECT_TRUE(exclusive || model->independent()) << listText(q->getQuestion()).toStdString();
        pairs[exclusive ? 1 : 0].insert({model->n, model->m});
    }
    // Equal sets could still both lack the same pairs, which is why the count is checked as well.
    EXPECT_EQ(pairs[0], pairs[1]);
    EXPECT_EQ(pairs[0].size(), 56u);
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
        // The comparisons turn into 0 or 1 and vary the sheets: complexity 0 shows fractions in
        // words, 1 fractions in symbols, and 2 decimals in words.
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

    // The rule boxes must be cleared as well as disabled, so that options() reports 0 for all
    // three and no earlier rule lingers behind a greyed box.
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
    // The conditional rule was checked first, so one rule is still on when the addition rule goes
    // off and the fallback is not triggered yet.
    add->click();
    EXPECT_EQ(dialog.options().additionRule, 0);
    conditional->click();
    EXPECT_TRUE(add->isChecked());
    EXPECT_EQ(dialog.options().additionRule, 1);

    // These two settings are no part of a preset; the loop below checks that each preset leaves
    // them, and the quantity of 5, as they are.
    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    dialog.findChild<QRadioButton*>("radioButtonNotationSymbols")->click();
    // Nothing is reset between rows. Hard comes first and clears the addition rule, so medium has
    // to bring it back.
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
    // The form is checked on a new dialog from the factory function, not on the one clicked above.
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

// P(A and B) and P(A|B) of exclusive events are 0, and P(A) or P(B) beside P(A or B) is the least two events
// can have: the key is the least choice there, where the givens leave no value below it, and nowhere else.
TEST(MProbabilityMutuallyExclusiveGeneratorQVE, TheLeastValueIsTheAnswerOnlyWhereNoValueLiesBelowIt)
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
        int valued = 0, zero = 0, least = 0, leastPossible = 0;
        for (unsigned seed = 1; seed <= 300; ++seed) {
            vnSrand(keyTrickSeedBase() * 2654435761u + seed * 613);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            // Questions with a negative rank are left out of every count, so the totals below
            // cover the same questions.
            const int rank = answerRankAmongShown(*q);
            if (rank < 0)
                continue;
            ++valued;
            MMathList answer;
            q->getAnswer(answer);
            zero += listText(answer) == "0" ? 1 : 0;
            least += rank == 0 ? 1 : 0;
            const auto statements = readStatements(q->getQuestion());
            // Single probabilities are twentieths, so a product of two is a multiple of 1/400. An
            // answer of 0.15 becomes 60, and the loop tries 0 to 59 until two events with these
            // givens can have one of them.
            const long key = std::lround(expressionValue(answer[0]->extractExpression()) * 400);
            bool below = false;
            for (long k = 0; k < key && !below; ++k)
                below = eventsCanHave(statements, double(k) / 400);
            // For an answer of 0 the loop above never runs, so below stays false and the question
            // counts as one where nothing smaller is possible.
            leastPossible += below ? 0 : 1;
        }
        EXPECT_GT(zero, valued / 4);
        // An answer with nothing possible below it should rank first among possible choices. An
        // excess in least therefore means the answer stood lowest although a smaller value could
        // have been shown.
        EXPECT_EQ(least, leastPossible) << "of " << valued;
    }
}

namespace {

// A value's form: its reduced denominator over 400, the divisors of 20 one form.
long valueForm(double value)
{
    // Euclid's algorithm on 400 and the value in 400ths. For 0.12 that is 48: the remainders are
    // 16 and 0, the common divisor is 16, and 400 / 16 = 25 does not divide 20, so the form is 25.
    // For 0.4 it is 160, divisor 80, denominator 5, which gives form 20.
    const long parts = std::lround(value * 400);
    long denominator = 400;
    // A value that rounds to 0 skips the loop, which avoids a remainder by zero; the divisor stays
    // 400, the denominator becomes 1 and the form is 20.
    for (long d = parts; d != 0;) {
        const long r = denominator % d;
        denominator = d;
        d = r;
    }
    denominator = 400 / denominator;
    return 20 % denominator == 0 ? 20 : denominator;
}

// The shown values above 0 of a question, the answer's first.
std::vector<double> shownValuesAboveZero(const MExpQuestion& q)
{
    MMathList answer;
    q.getAnswer(answer);
    std::vector<double> values;
    for (const MMathList& choice : shownChoices(q, q.getNumChoices())) {
        // A 0 is dropped even when it is the answer, and the list then holds wrong values only.
        if (choice.count() != 1 || listText(choice) == "0")
            continue;
        const double v = expressionValue(choice[0]->extractExpression());
        // The answer is recognised by its shown text, not by comparing doubles. The other values
        // keep the order in which they are shown.
        if (listText(choice) == listText(answer))
            values.insert(values.begin(), v);
        else
            values.push_back(v);
    }
    return values;
}

// Shared by the next two tests. The one on the spread uses only the rows of complexity 2, so a row
// added here reaches one or both of them depending on its complexity.
const struct
{
    const char* name;
    ProbabilityMutuallyExclusiveGeneratorQVEOptions options;
} windowedRows[] = {
    {"overlapping events, fractions", {1, 0, 0, 2, 1, 0, 0, 0}},
    {"overlapping events, decimals, complements", {1, 1, 1, 2, 1, 0, 0, 1}},
    {"sums, fractions, complements", {1, 0, 0, 1, 1, 0, 0, 1}},
    {"sums and products, decimals", {1, 1, 0, 1, 1, 1, 0, 0}},
};

} // namespace

// A wrong value's denominator is one a fresh problem's answer has, so that the one choice of a form no other
// shows is the answer no more often than a blind pick; every one is a probability.
TEST(MProbabilityMutuallyExclusiveGeneratorQVE, NoFormSetsTheAnswerApart)
{
    MProbabilityMutuallyExclusiveGeneratorQVE set;
    KeyTrickTally alone;
    for (const auto& row : windowedRows) {
        SCOPED_TRACE(row.name);
        set.m_options = row.options;
        set.transferOptionsToDialog();
        for (unsigned seed = 1; seed <= 150; ++seed) {
            vnSrand(keyTrickSeedBase() * 2654435761u + seed * 271);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const std::vector<double> values = shownValuesAboveZero(*q);
            ASSERT_GE(values.size(), 2u) << "seed " << seed;
            std::map<long, int> forms;
            for (const double v : values) {
                EXPECT_GT(v, 0);
                EXPECT_LT(v, 1);
                ++forms[valueForm(v)];
            }
            const auto lone = std::find_if(values.begin(), values.end(),
                                           [&forms](double v) { return forms[valueForm(v)] == 1; });
            // Looks for one value alone in its form: 0.65, 0.4, 0.35 and 0.12 have forms 20, 20,
            // 20 and 25, so 0.12 stands apart. A blind pick among four hits the answer once in
            // four, so blind grows by 0.25.
            if (forms.size() == 2 && lone != values.end()) {
                ++alone.picks;
                alone.hits += lone == values.begin() ? 1 : 0;
                alone.blind += 1.0 / double(values.size());
            }
        }
    }
    // With 100 picks among four values, blind is 25 and the limit is 1.6 * 25 + 6 = 46. The fixed
    // 6 leaves room for chance when picks are few.
    EXPECT_LT(alone.hits, 1.6 * alone.blind + 6)
        << "the one value of its form is the answer in " << alone.hits << " of " << alone.picks;
}

// Wrong values on the sides of a plan that ignores the answer's value left the answer nearest the mean of
// the choices in most questions of overlapping events, and fresh answers kept to the values the givens
// allow left it the middle one: wrong values lie among those values as fresh answers lie among theirs.
TEST(MProbabilityMutuallyExclusiveGeneratorQVE, NoPlaceInTheSpreadFindsTheAnswer)
{
    MProbabilityMutuallyExclusiveGeneratorQVE set;
    int questions = 0, nearestMean = 0;
    std::vector<int> ranks(4, 0);
    for (const auto& row : windowedRows) {
        if (row.options.complexity != 2)
            continue;
        set.m_options = row.options;
        set.transferOptionsToDialog();
        for (unsigned seed = 1; seed <= 1000; ++seed) {
            vnSrand(keyTrickSeedBase() * 2654435761u + seed * 733);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const std::vector<double> values = shownValuesAboveZero(*q);
            // With four values, blind chance gives each rank a quarter of the questions, which is
            // what the limits at the end are measured against.
            if (values.size() != ranks.size())
                continue;
            ++questions;
            double mean = 0;
            for (const double v : values)
                mean += v / double(values.size());
            // Take an answer of 0.65 beside 0.4, 0.35 and 0.8: the mean is 0.55 and the distances
            // are 0.1, 0.15, 0.2 and 0.25, so the answer is nearest. On an exact tie min_element
            // returns the earlier element, which favours the answer in front.
            const auto nearest = std::min_element(values.begin(), values.end(), [mean](double a, double b) {
                return std::fabs(a - mean) < std::fabs(b - mean);
            });
            nearestMean += nearest == values.begin() && mean > std::fabs(*nearest - mean) ? 1 : 0;
            // The rank is the number of values below the answer, 2 in that example. The answer is
            // not less than itself, so the index stays between 0 and 3.
            ++ranks[size_t(
                std::count_if(values.begin(), values.end(), [&](double v) { return v < values[0]; }))];
        }
    }
    // Two rows of 1000 seeds give at most 2000 questions; more than half must have four values, or
    // the shares below would rest on too few.
    ASSERT_GT(questions, 1000);
    EXPECT_LT(nearestMean, questions * 0.4) << "of " << questions;
    for (size_t r = 0; r < ranks.size(); ++r)
        EXPECT_LT(ranks[r], questions * 0.32) << "rank " << r << " of " << questions;
}

// A wrong P(A or B) above the sum of P(A) and P(B), a wrong P(A and B) above the smaller, or a wrong P(B)
// that leaves such a pair, is one no two events have: a student who knows that strikes it out.
TEST(MProbabilityMutuallyExclusiveGeneratorQVE, EveryWrongValueIsOneTwoEventsCanHave)
{
    MProbabilityMutuallyExclusiveGeneratorQVE set;
    const struct
    {
        const char* name;
        ProbabilityMutuallyExclusiveGeneratorQVEOptions options;
    } rows[] = {
        {"sums, fractions", {1, 0, 0, 1, 1, 0, 0, 0}},
        {"every rule, decimals, complements", {1, 1, 1, 1, 1, 1, 1, 1}},
        {"overlapping events, fractions", {1, 0, 0, 2, 1, 0, 0, 0}},
        {"overlapping events, decimals, complements", {1, 1, 1, 2, 1, 0, 0, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        set.m_options = row.options;
        set.transferOptionsToDialog();
        // Converting to std::string lets the test print the offending text on failure, and EXPECT
        // lets the remaining rows still run.
        EXPECT_EQ(firstImpossibleChoice(set, 150, 3301).toStdString(), "");
    }
}
