/*
 * Checks probability questions built on counting: one order or one selection out of all, draws
 * without replacement, and fair two-way trials. The fraction is read back from the displayed
 * answer and compared with a value computed from the question's identity by the small functions at
 * the top, which have a test of their own against worked values. The third entry of the identity
 * names the family and decides what the later entries mean. Options hold a question type and a
 * complexity, where 0 to 4 fix the kind of problem and 5 leaves it open.
 */
#include "topics/counting/MCombinatoricsProbabilityGeneratorQVE.h"
#include "topics/counting/MCombinatoricsProbabilityOptionsQVE.h"
#include "ui_MCombinatoricsProbabilityOptionsQVE.h"

#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "topics/counting/CountingTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QtCore/QRegularExpression>
#include <QtWidgets/QRadioButton>

#include <cmath>
#include <memory>
#include <set>

namespace {

using CombinatoricsProbabilityGeneratorQVEOptions = MCombinatoricsProbabilityGeneratorQVE::Options;

// The exact fraction a choice shows before its percentage ("a / b = p%" or "a / b ~= p%").
double fractionValue(const MMathList& choice)
{
    // The pattern is anchored at both ends, so "5 / 16 = 31.25%" gives 0.3125 and text of another
    // shape gives NaN, which the population test reports as a failure.
    const QRegularExpressionMatch m =
        QRegularExpression("^(\\d+) / (\\d+) ~?= [0-9.]+%$").match(listText(choice));
    return m.hasMatch() ? m.captured(1).toDouble() / m.captured(2).toDouble() : std::nan("");
}

// Chance of exactly (mode 0), at least (1) or at most (2) k successes in n fair trials: the
// fitting C(n, i) are added and divided by 2^n. Mode 1 with n = 6 and k = 5 gives (6 + 1) / 64. n
// must stay below 63 for the shift to fit a long long.
double trialProbability(int mode, int n, int k)
{
    long long outcomes = 0;
    for (int i = 0; i <= n; ++i)
        if ((mode == 0 && i == k) || (mode == 1 && i >= k) || (mode == 2 && i <= k))
            outcomes += definitionCombinations(n, i);
    return double(outcomes) / double(1LL << n);
}

// Chance that D items drawn without replacement from S wanted and O other ones hold exactly, at
// least or at most K wanted ones, with the modes numbered as above. For S = 4, O = 48, D = 5 and K
// = 2 exactly, it is 6 * 17296 / 2598960 = 2162/54145. D may not exceed S + O, or there is no draw
// to divide by.
double drawProbability(int mode, int S, int O, int D, int K)
{
    long long outcomes = 0;
    for (int i = 0; i <= S; ++i) {
        // With i wanted items the other D - i must come from O; a split that needs a negative
        // number or more than O cannot happen and is passed over.
        if (D - i < 0 || D - i > O)
            continue;
        if ((mode == 0 && i == K) || (mode == 1 && i >= K) || (mode == 2 && i <= K))
            outcomes += definitionCombinations(S, i) * definitionCombinations(O, D - i);
    }
    return double(outcomes) / double(definitionCombinations(S + O, D));
}

// The identity keeps N, D and K + S; every split the drawing rules allow is tried.
bool drawMatches(const int* id, double value)
{
    const int mode = id[3];
    const int N = id[4];
    const int D = id[5];
    const int sum = id[6];
    for (int K = 2; K <= 5; ++K) {
        // With N = 52 and a sum of 6, K = 2 means S = 4 and K = 5 means S = 1. Splits with no
        // wanted items or no other items are skipped, and one fitting split is enough for a match.
        const int S = sum - K;
        if (S <= 0 || S >= N)
            continue;
        if (std::abs(drawProbability(mode, S, N - S, D, K) - value) < 1e-12)
            return true;
    }
    return false;
}

} // namespace

TEST(MCombinatoricsProbabilityGeneratorQVE, ArchiveBytesVersionsAndRecord)
{
    MCombinatoricsProbabilityGeneratorQVE set;
    EXPECT_EQ(trailingArchiveBytes(set, 12).toHex(), "010000000000000000000000");
    EXPECT_NE(globalObjectMapLookup("MCombinatoricsProbabilityGeneratorQVE"), nullptr);
    // Complexity 8 is past the last kind and comes back as 5, while question type 1 is in range
    // and is kept.
    set.m_options = CombinatoricsProbabilityGeneratorQVEOptions{1, 8};
    EXPECT_EQ(trailingArchiveBytes(*reloadedCopy(set), 8).toHex(), "0100000005000000");
    EXPECT_TRUE(newerOptionsVersionRefused(set, 2));
}

// The independent computation the population test trusts gives the stated values of the worked cases.
TEST(MCombinatoricsProbabilityGeneratorQVE, IndependentComputationGivesTheWorkedCases)
{
    const struct
    {
        double value;
        double expected;
    } rows[] = {
        {trialProbability(0, 6, 3), 5.0 / 16}, {trialProbability(1, 6, 5), 7.0 / 64},
        {trialProbability(2, 6, 4), 57.0 / 64}, {drawProbability(0, 4, 48, 5, 2), 2162.0 / 54145},
    };
    for (const auto& row : rows)
        EXPECT_DOUBLE_EQ(row.value, row.expected);
}

TEST(MCombinatoricsProbabilityGeneratorQVE, Population)
{
    MCombinatoricsProbabilityGeneratorQVE set;
    std::set<int> families;
    std::set<int> ordered;
    std::set<int> selections;
    for (int complexity = 0; complexity <= 5; ++complexity) {
        for (int type = 0; type <= 1; ++type) {
            set.m_options = CombinatoricsProbabilityGeneratorQVEOptions{type, complexity};
            set.transferOptionsToDialog();
            for (unsigned seed = 1; seed <= 40; ++seed) {
                vnSrand(seed * 3571 + unsigned(complexity * 2 + type));
                std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
                SCOPED_TRACE(testing::Message() << "seed " << seed << " complexity " << complexity << " type " << type);
                ASSERT_NE(q, nullptr);
                const int* id = q->getID();
                EXPECT_EQ(id[0], 477);
                EXPECT_EQ(q->getType(), type == 1 ? 8 : 9);
                EXPECT_EQ(q->getSpaceTrailing(), 1000);
                EXPECT_FALSE(q->containsIllegalExpression());
                // Complexities 0 to 4 each name one kind, which the generator must report in
                // m_lastKind; 5 leaves the kind to the draw, so there is nothing fixed to compare.
                if (complexity < 5) {
                    EXPECT_EQ(set.m_lastKind, complexity);
                }
                MMathList answer;
                q->getAnswer(answer);
                const QString shown = listText(answer);
                EXPECT_TRUE(shown.endsWith("%")) << shown.toStdString();
                const double value = fractionValue(answer);
                ASSERT_FALSE(std::isnan(value)) << shown.toStdString();
                // In families 0 and 1, id[3] and id[4] are n and r, and a single outcome among nPr
                // or nCr is favourable. Family 3 keeps mode, n and k there. Draws keep only the
                // sum of K and S, so they go through the search in drawMatches.
                const int family = id[2];
                families.insert(family);
                if (family == 0) {
                    ordered.insert(id[1]);
                    EXPECT_DOUBLE_EQ(value, 1.0 / double(definitionPermutations(id[3], id[4])));
                } else if (family == 1) {
                    selections.insert(id[1]);
                    EXPECT_DOUBLE_EQ(value, 1.0 / double(definitionCombinations(id[3], id[4])));
                } else if (family == 3) {
                    EXPECT_DOUBLE_EQ(value, trialProbability(id[3], id[4], id[5]));
                } else {
                    EXPECT_TRUE(drawMatches(id, value)) << value;
                }
                // Exact to thousandths of a percent exactly when "=" is shown.
                const double percent = value * 100000;
                // 5/16 is 31250 thousandths of a percent, a whole number, so "=" is due; 7/64 is
                // 10.9375%, or 10937.5 thousandths, so "~=" is due. The tolerance takes up
                // floating-point rounding.
                EXPECT_EQ(!shown.contains("~="), std::abs(percent - std::round(percent)) < 1e-6) << shown.toStdString();
                std::set<QString> texts;
                for (const MMathList& c : shownChoices(*q, 5))
                    texts.insert(listText(c));
                EXPECT_EQ(texts.size(), 5u);
            }
        }
    }
    // Every family and every scenario has to come up within these seeds: 10 ordered ones and 14
    // selections. Adding a scenario changes these totals, and a change in how random numbers are
    // used may leave one undrawn.
    EXPECT_EQ(families, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(ordered.size(), 10u);
    EXPECT_EQ(selections.size(), 14u);
}

// A percentage with more places than the answer's (88.672% beside 7.3%) singles the answer out: wrong
// percentages show no more places than the answer, and at least one.
TEST(MCombinatoricsProbabilityGeneratorQVE, WrongPercentagesShowTheAnswersPlaces)
{
    MCombinatoricsProbabilityGeneratorQVE set;
    static const QRegularExpression percent(QStringLiteral("(\\d+(?:\\.(\\d+))?)%"));
    // Counts the decimals of the number standing right before the percent sign: 2 for 31.25%, 0
    // for 12%, and -1 when there is no percentage.
    const auto places = [](const MMathList& choice) {
        const QRegularExpressionMatch m = percent.match(listText(choice));
        return m.hasMatch() ? int(m.captured(2).size()) : -1;
    };
    for (int complexity = 0; complexity <= 4; ++complexity) {
        set.m_options = CombinatoricsProbabilityGeneratorQVEOptions{1, complexity};
        set.transferOptionsToDialog();
        for (unsigned seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << "complexity " << complexity << " seed " << seed);
            vnSrand(seed * 2203 + unsigned(complexity));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            MMathList answer;
            q->getAnswer(answer);
            // An answer in whole percent still allows its neighbours one decimal, while 31.25%
            // allows them two.
            const int shown = std::max(places(answer), 1);
            for (const MMathList& choice : shownChoices(*q, 5)) {
                EXPECT_LE(places(choice), shown) << listText(choice).toStdString() << " beside "
                                                 << listText(answer).toStdString();
            }
        }
    }
}

TEST(MCombinatoricsProbabilityGeneratorQVE, WorkerCopyAndSampleSheets)
{
    MCombinatoricsProbabilityGeneratorQVE set;
    // Complexity 5 makes the copy repeat the draw of the kind as well as the numbers inside the
    // problem.
    set.m_options = CombinatoricsProbabilityGeneratorQVEOptions{1, 5};
    set.transferOptionsToDialog();
    std::unique_ptr<MCombinatoricsProbabilityGeneratorQVE> copy(
        static_cast<MCombinatoricsProbabilityGeneratorQVE*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(questionIdsFromSeeds(set, 8, false), questionIdsFromSeeds(*copy, 8, true));
    for (int complexity = 0; complexity <= 4; complexity += 2) {
        auto* sheet = new MCombinatoricsProbabilityGeneratorQVE;
        sheet->m_options = CombinatoricsProbabilityGeneratorQVEOptions{1, complexity};
        // The type number has to agree with question type 1 in the options; the population test
        // sees the same 8 on multiple-choice questions.
        sheet->setType(8);
        EXPECT_FALSE(
            renderTopicSampleSheet(sheet, 1, 37, 6, QStringLiteral("counting-probability-%1-key").arg(complexity))
                .isNull());
    }
}

TEST(MCombinatoricsProbabilityOptionsQVE, PresetsFormAndPicture)
{
    MCombinatoricsProbabilityGeneratorQVE set;
    MCombinatoricsProbabilityOptionsQVE& dialog = *set.getDialog();
    dialog.m_quantity = 4;
    dialog.openHeadless();
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("radioButtonPermutations")->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("freeResponse")->isChecked());
    // Multiple choice is picked before the presets because they must leave the question type
    // alone; at the default 0, a preset that reset it would go unnoticed.
    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    // Hard comes first because a new dialog already stands at complexity 0, where an easy button
    // that did nothing would pass. In the order 3, 1, 0 each click has to change the value.
    const struct
    {
        void (MCombinatoricsProbabilityOptionsQVE::*click)();
        int complexity;
    } presets[] = {{&MCombinatoricsProbabilityOptionsQVE::onHardClicked, 3},
                   {&MCombinatoricsProbabilityOptionsQVE::onMediumClicked, 1},
                   {&MCombinatoricsProbabilityOptionsQVE::onEasyClicked, 0}};
    for (const auto& row : presets) {
        (dialog.*row.click)();
        EXPECT_EQ(dialog.m_options.complexity, row.complexity);
        EXPECT_EQ(dialog.m_options.questionType, 1);
        EXPECT_EQ(dialog.m_quantity, 4);
    }
    vn::topicform::expectForm<Ui_MCombinatoricsProbabilityOptionsQVE>(
        "MCombinatoricsProbabilityOptionsQVE", "Probability with Combinations and Permutations",
        vn::topicform::topRows + QStringList{"groupBox_Complexity", "radioButtonPermutations", "radioButton5050",
                                           "radioButton", "radioButtonHardercombinations", "radioButton_2",
                                           "radioButtonAny", "directions"},
        [] { return new MCombinatoricsProbabilityOptionsQVE; });
    EXPECT_FALSE(saveDialogPicture(&dialog, "MCombinatoricsProbabilityOptionsQVE").isEmpty());
}
