/*
 * Checks the generator of questions on independent and dependent events, together with its options
 * dialog, for saving, drawing, fair wrong choices and form layout. A test that draws questions
 * itself sets m_options, hands them to the dialog with transferOptionsToDialog, seeds with vnSrand
 * and then calls generate, so a reported seed replays the same draw. Questions are judged by their
 * text, their answer and their id array, whose element 1 is the form number. Two local helpers
 * hold rules of this topic: which forms the options permit, and which questions leave room for a
 * wrong choice that repeats a given number.
 */
#include "topics/probability/MProbabilityIndependentDependentGeneratorQVE.h"
#include "topics/probability/MProbabilityIndependentDependentOptionsQVE.h"
#include "ui_MProbabilityIndependentDependentOptionsQVE.h"

#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "topics/common/ChoiceRepeatsTestSupport.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "topics/probability/ProbabilityTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

// Whether a given number other than the answer is a value two events can have for the asked probability.
bool anotherGivenCanStand(const MExpQuestion& q)
{
    using namespace probabilitytest;
    MMathList answer;
    q.getAnswer(answer);
    // An answer that is not exactly one item gets the key -1. No probability equals -1, so in that
    // case the difference test below removes none of the givens.
    const double key = answer.count() == 1 ? expressionValue(answer[0]->extractExpression()) : -1;
    const auto statements = readStatements(q.getQuestion());
    // Take P(B) = 3/4 and P(A|B) = 2/5 with P(A) asked of independent events. The given 2/5 equals
    // the answer, so it is skipped. The given 3/4 differs, but P(A and B) = 0.3 would then make
    // P(A or B) = 0.75 + 0.75 - 0.3 = 1.2, so it cannot stand and the result is false. The
    // tolerance is there because both values are doubles worked out from expressions.
    return std::any_of(statements.begin(), statements.end(), [&](const Statement& s) {
        return !s.asked && std::fabs(s.value - key) > 1e-9 && eventsCanHave(statements, s.value);
    });
}

using ProbabilityIndependentDependentGeneratorQVEOptions =
    MProbabilityIndependentDependentGeneratorQVE::Options;
using namespace probabilitytest;

// The forms each complexity and rule setting may draw.
std::set<int> allowedForms(const ProbabilityIndependentDependentGeneratorQVEOptions& o)
{
    // With both rules off the product forms are still allowed, so at complexities 0 and 1 the set
    // is not empty for any setting. Only the conditional rule on its own removes them.
    const bool product = o.multiplicationRule == 1 || o.conditionalRule == 0;
    const bool conditional = o.conditionalRule == 1;
    std::set<int> forms;
    if (o.complexity == 0) {
        if (product)
            forms.insert(1);
        if (conditional)
            forms.insert(2);
    } else if (o.complexity == 1) {
        // The rule flag sits in the loop condition, so a rule that is off adds nothing. With only
        // the conditional rule on, complexity 1 yields forms 6 to 9.
        for (int f = 3; product && f <= 5; ++f)
            forms.insert(f);
        for (int f = 6; conditional && f <= 9; ++f)
            forms.insert(f);
    } else {
        // Complexity 2 ignores both rule settings, in line with the dialog, which clears and
        // disables the two rule boxes for that choice.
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
    set.m_options = ProbabilityIndependentDependentGeneratorQVEOptions{1, 1, 1, 2, 0, 1, 1, 1};
    auto copy = reloadedCopy(set);
    // The eight options are stored in the order of the initialiser above, four bytes each.
    // Reordering the fields of Options, or adding one, changes these bytes and with them how saved
    // sets are read.
    EXPECT_EQ(trailingArchiveBytes(*copy, 32).toHex(),
              "0100000001000000010000000200000000000000010000000100000001000000");
    EXPECT_EQ(copy->getDialog()->options().conditionalRule, 1);
    // Each field is clamped on its own: 5, -1, 9, 7, 3, -2, 4, 8 come back as 1, 0, 1, 2, 1, 0, 1,
    // 1. Negative values rise to 0 and large ones fall to 1, except for complexity, the fourth
    // field, whose top value is 2.
    set.m_options = ProbabilityIndependentDependentGeneratorQVEOptions{5, -1, 9, 7, 3, -2, 4, 8};
    EXPECT_EQ(trailingArchiveBytes(*reloadedCopy(set), 32).toHex(),
              "0100000000000000010000000200000001000000000000000100000001000000");
    EXPECT_TRUE(newerOptionsVersionRefused(set, 8));
    // Only the two question-type codes act.
    set.m_options = ProbabilityIndependentDependentGeneratorQVEOptions{};
    // Type 8 comes first because questionType starts at 0, so the 1 read below proves that 8 was
    // taken and that 3 left it alone. Type 9 then has to bring it back to 0, in the dialog as
    // well.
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
        SCOPED_TRACE(format ? "decimals" : "fractions");
        // Complexity 1 with only the multiplication rule allows forms 3 to 5, so form 3 can turn
        // up. Only the number format differs between the two passes.
        set.m_options = ProbabilityIndependentDependentGeneratorQVEOptions{0, format, 0, 1, 1, 0, 0, 0};
        set.transferOptionsToDialog();
        MMathList row;
        MMathList answer;
        // The search asks for form 3 with P(A) = 0.35 and P(B) = 0.5, whose product is 0.175, or
        // 7/40. It is an ASSERT because the texts compared below mean nothing unless the row was
        // found.
        ASSERT_TRUE(findWorkedRow(set, 3, 0.35, 0.5, row, answer));
        EXPECT_EQ(listText(row), format == 0 ? "P(A) = 7 / 20,  P(B) = 1 / 2,  P(A and B) = ?  "
                                             : "P(A) = 0.35,  P(B) = 0.5,  P(A and B) = ?  ");
        EXPECT_EQ(listText(answer), format == 0 ? "7 / 40" : "0.175");
    }
}

// Runs 3 complexities, 2 formats, 2 notations and 16 rule settings with 6 seeds each, 1152
// questions in all. The tallies are kept outside the loops because no single setting can reach
// every form.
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
                    // The four bits of rules are, from the lowest, the multiplication rule, the
                    // conditional rule, complements and unions. For example rules = 6 turns on the
                    // conditional rule and complements only. The question type uses the lowest bit
                    // too, so it changes together with the multiplication rule.
                    const ProbabilityIndependentDependentGeneratorQVEOptions o{
                        type,      format,           notation,         complexity,
                        rules & 1, (rules >> 1) & 1, (rules >> 2) & 1, (rules >> 3) & 1};
                    set.m_options = o;
                    set.transferOptionsToDialog();
                    set.setDirectionsAndDescription(nullptr);
                    static const char* const directions[] = {
                        "Determine if events [A] and [B] are independent.",
                        "Events [A] and [B] are independent.  Find the missing probability.",
                        "Find the missing probability."};
                    EXPECT_EQ(set.m_directions, directions[complexity]);
                    // The two varying sampleSpace flags follow the complexity: 0 sets both, 1 only
                    // the first and 2 only the second. The lambda supplies the verdict text from
                    // the model's own independence test, so the expected answer does not come from
                    // the generator.
                    const RowExpectation expectation{478,
                                                     format,
                                                     notation,
                                                     complexity,
                                                     o.allowComplement == 1,
                                                     o.allowUnion == 1,
                                                     sampleSpace(complexity != 2, complexity != 1, false),
                                                     [](const Model& m) {
                                                         return QString(m.independent() ? "Independent"
                                                                                        : "Dependent");
                                                     }};
                    for (unsigned seed = 1; seed <= 6; ++seed) {
                        // The seed varies with the settings as well as the counter, so that the
                        // settings do not all replay the same six draws. The trace prints s, not
                        // the counter, since s is the number to pass to vnSrand when replaying a
                        // failure.
                        const unsigned s =
                            seed * 7919 + unsigned(rules * 37 + complexity * 3 + format * 5 + notation);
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
                        // Only complexity 0 asks for a verdict. At the other complexities the
                        // answer is a probability, which would spoil the set of verdict texts.
                        if (complexity == 0) {
                            for (const MMathList& c : shownChoices(*q, 2))
                                verdicts.insert(listText(c));
                            independentAnswers += answer == "Independent";
                        }
                    }
                }
            }
        }
    }
    // Complexity 0 brings 2 forms, complexity 1 brings 7 and complexity 2 brings 6, which makes
    // 15. A smaller count means that some form was not drawn under any setting.
    EXPECT_EQ(formsSeen.size(), 15u);
    EXPECT_EQ(verdicts, (std::set<QString>{"Independent", "Dependent"}));
    // Complexity 0 accounts for 64 settings of 6 seeds, 384 questions, so this is a low floor that
    // shows independent events do get drawn. The even split of the verdicts is tested separately
    // below.
    EXPECT_GT(independentAnswers, 50);
}

// Where the answer is a given probability (P(A|B) = P(A) of independent events) a wrong choice repeats a
// given probability too, so that taking the choice that repeats the question, or a number of it, seldom finds
// the answer; "mixed" draws every question on options of its own. Questions where no other given number is
// a value two events can have beside the givens (P(B) = 3/4 and P(A|B) = 2/5 leave P(A) no 3/4) are not
// played: there only the mathematics could offer another.
TEST(MProbabilityIndependentDependentGeneratorQVE, NoChoiceAloneRepeatsAGivenProbability)
{
    // Every row uses complexity 1 or 2, because a verdict question has no number as its answer.
    // The mixed row leaves its options empty, since they are replaced before each draw.
    const struct
    {
        const char* name;
        bool mixed;
        ProbabilityIndependentDependentGeneratorQVEOptions options;
    } rows[] = {
        {"mixed", true, {}},
        {"conditional rule, decimals", false, {1, 1, 0, 1, 0, 1, 0, 0}},
        {"conditional rule, fractions", false, {1, 0, 0, 1, 0, 1, 0, 0}},
        {"both rules, complements and unions", false, {1, 1, 1, 1, 1, 1, 1, 1}},
        {"dependent events", false, {1, 1, 0, 2, 0, 0, 1, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MProbabilityIndependentDependentGeneratorQVE set;
        RepeatPicks picks;
        for (const unsigned base : {101u, 2027u, 40009u}) {
            for (unsigned n = 0; n < 40; ++n) {
                // Multiplying by a large odd constant, with unsigned wraparound, scatters
                // neighbouring values of n, and bits 8 to 14 then each pick one option. The
                // options are therefore repeatable without taking numbers from the vnSrand stream
                // that the question uses.
                const unsigned h = (n + base) * 2654435761u;
                set.m_options = row.mixed
                                    ? ProbabilityIndependentDependentGeneratorQVEOptions{1,
                                                                                         int(h >> 8 & 1),
                                                                                         int(h >> 9 & 1),
                                                                                         1 + int(h >> 10 & 1),
                                                                                         int(h >> 11 & 1),
                                                                                         int(h >> 12 & 1),
                                                                                         int(h >> 13 & 1),
                                                                                         int(h >> 14 & 1)}
                                    : row.options;
                set.transferOptionsToDialog();
                vnSrand(base + n * 6007u);
                std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
                ASSERT_NE(q, nullptr);
                if (anotherGivenCanStand(*q))
                    playRepeatPicks(*q, picks);
            }
        }
        // The slack of 2 keeps small tallies from failing by chance and lets an empty one pass, as
        // 0 < 2. With 40 such choices, 21 right answers still pass and 22 fail.
        EXPECT_LT(picks.repeatsQuestionRight, 0.5 * picks.repeatsQuestion + 2)
            << "the choice repeating the question is the answer in " << picks.repeatsQuestionRight << " of "
            << picks.repeatsQuestion;
        EXPECT_LT(picks.repeatsGivenRight, 0.5 * picks.repeatsGiven + 2)
            << "the choice repeating a given number is the answer in " << picks.repeatsGivenRight << " of "
            << picks.repeatsGiven;
    }
}

// A worker's archive copy draws the same questions, and the sheets are kept to look at.
// Dependent events had up to six problems for each pair P(A), P(B) and independent ones one: a long sheet,
// which refuses repeats, made "Dependent" the answer more often. Both verdicts have one problem for each
// pair, over the same pairs, and each is the key of half a sheet.
TEST(MProbabilityIndependentDependentGeneratorQVE, VerdictsHaveOneProblemForEachPair)
{
    MProbabilityIndependentDependentGeneratorQVE set;
    // Complexity 0 with only the multiplication rule leaves form 1 alone, so the form number in
    // each problem below is constant and the counts depend on the pair and id[4].
    set.m_options = ProbabilityIndependentDependentGeneratorQVEOptions{1, 0, 0, 0, 1, 0, 0, 0};
    set.transferOptionsToDialog();
    std::map<QString, std::set<std::pair<int, int>>> pairs;
    std::map<QString, std::set<std::vector<int>>> problems;
    // The draws must be numerous enough to reach every pair under both verdicts. With too few, the
    // two sets of pairs would differ merely because some pair had not come up yet.
    for (unsigned n = 0; n < 1500; ++n) {
        vnSrand(keyTrickSeed(n, 47u));
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        MMathList key;
        q->getAnswer(key);
        const int* id = q->getID();
        // Sets ignore redrawn problems, so only distinct ones count. If one verdict had two values
        // of id[4] for the same pair, it would hold two problems against one pair and the size
        // comparison below would fail.
        pairs[listText(key)].insert({id[2], id[3]});
        problems[listText(key)].insert({id[1], id[2], id[3], id[4]});
    }
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs["Dependent"], pairs["Independent"]);
    for (const auto& [verdict, drawn] : problems)
        EXPECT_EQ(drawn.size(), pairs[verdict].size()) << verdict.toStdString() << ": one a pair";
}

TEST(MProbabilityIndependentDependentGeneratorQVE, EachVerdictIsTheKeyOfHalfALongSheet)
{
    MProbabilityIndependentDependentGeneratorQVE set;
    set.m_options = ProbabilityIndependentDependentGeneratorQVEOptions{1, 0, 0, 0, 1, 0, 0, 0};
    set.transferOptionsToDialog();
    // The test above seeds each question afresh, while this one tallies whole sheets, where
    // refused repeats could use up the problems of one verdict and tilt the rest towards the
    // other. Both verdicts are tallied, so a lean either way is caught.
    const auto tallies = verdictsOverSheets(set, {"Dependent", "Independent"}, 8, 100, 31u);
    for (const auto& [verdict, tally] : tallies)
        EXPECT_FALSE(keyTrickBeatsChance(tally)) << verdict.toStdString() << ": " << keyTrickReport(tally);
}

TEST(MProbabilityIndependentDependentGeneratorQVE, WorkerCopyAndSampleSheets)
{
    MProbabilityIndependentDependentGeneratorQVE set;
    // Every option is on, so a field lost in the copy would differ from its value here and could
    // change the ids compared below.
    set.m_options = ProbabilityIndependentDependentGeneratorQVEOptions{1, 1, 1, 1, 1, 1, 1, 1};
    set.transferOptionsToDialog();
    std::unique_ptr<MProbabilityIndependentDependentGeneratorQVE> copy(
        static_cast<MProbabilityIndependentDependentGeneratorQVE*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(questionIdsFromSeeds(set, 8, false), questionIdsFromSeeds(*copy, 8, true));
    for (int complexity = 0; complexity <= 2; ++complexity) {
        auto* sheet = new MProbabilityIndependentDependentGeneratorQVE;
        // The three sheets differ in more than complexity: 0 shows fractions in words, 1 decimals
        // in words and 2 fractions in symbols. Each gets its own picture name through the
        // complexity number.
        sheet->m_options = ProbabilityIndependentDependentGeneratorQVEOptions{
            1, complexity == 1, complexity == 2, complexity, 1, 1, 1, 1};
        sheet->setType(8);
        EXPECT_FALSE(renderTopicSampleSheet(sheet, 1, 71, 8,
                                            QStringLiteral("probability-independent-%1-key").arg(complexity))
                         .isNull());
    }
}

TEST(MProbabilityIndependentDependentOptionsQVE, RulesPresetsFormAndPicture)
{
    MProbabilityIndependentDependentGeneratorQVE set;
    // This is the dialog that belongs to set, held by reference, so set has to outlive every use
    // of it here.
    MProbabilityIndependentDependentOptionsQVE& dialog = *set.getDialog();
    dialog.m_quantity = 6;
    dialog.openHeadless();
    auto* multiplication = dialog.findChild<QCheckBox*>("checkBoxMultiplication");
    auto* conditional = dialog.findChild<QCheckBox*>("checkBoxConditional");
    EXPECT_TRUE(multiplication->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("radioButtonFormatFractions")->isChecked());

    // Choosing any events must both clear and disable the rule boxes, so that the options do not
    // carry a rule which complexity 2 ignores.
    dialog.findChild<QRadioButton*>("radioButtonFindProbabilityAny")->click();
    EXPECT_FALSE(multiplication->isChecked());
    EXPECT_FALSE(multiplication->isEnabled());
    EXPECT_FALSE(conditional->isEnabled());
    EXPECT_EQ(dialog.options().multiplicationRule, 0);
    EXPECT_EQ(dialog.options().conditionalRule, 0);
    // Going back to independent events must enable the boxes and also check the multiplication
    // rule again, since the previous choice left both unchecked.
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

    // Both settings are moved off their defaults before the presets run. Otherwise a preset that
    // reset the question type or number format would go unnoticed.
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
    // The hard preset runs first on purpose: easy must then turn complements and unions off and
    // bring the multiplication rule back. The last three checks are the same for every row,
    // because presets leave the question type, number format and quantity as the user set them.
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
    // The form check is given a function that makes a new dialog, so the clicks above do not
    // affect what it sees.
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

// A wrong P(A|B) whose P(A and B) passes P(A), or a wrong P(A) that with P(B) and P(A|B) makes P(A or B) pass
// 1, is one no two events have: a student who knows that strikes it out.
TEST(MProbabilityIndependentDependentGeneratorQVE, EveryWrongValueIsOneTwoEventsCanHave)
{
    MProbabilityIndependentDependentGeneratorQVE set;
    // For instance, with P(A) = 0.3 and P(B) = 0.5 a wrong P(A|B) of 0.7 gives P(A and B) = 0.35,
    // more than P(A). The rows cover both rules, both number formats and the wider statements,
    // since each draws on different forms.
    const struct
    {
        const char* name;
        ProbabilityIndependentDependentGeneratorQVEOptions options;
    } rows[] = {
        {"multiplication rule, fractions", {1, 0, 0, 1, 1, 0, 0, 0}},
        {"conditional rule, decimals", {1, 1, 0, 1, 0, 1, 0, 0}},
        {"both rules, complements and unions", {1, 1, 1, 1, 1, 1, 1, 1}},
        {"dependent events, complements and unions", {1, 0, 1, 2, 0, 0, 1, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        set.m_options = row.options;
        set.transferOptionsToDialog();
        // Comparing text instead of a flag puts whatever choice was found into the failure
        // message.
        EXPECT_EQ(probabilitytest::firstImpossibleChoice(set, 150, 3307).toStdString(), "");
    }
}
