/*
 * Checks word problems that ask whether a situation is a permutation or a combination, how many
 * outcomes it has, or both. Complexity 0 wants the word, 1 the word and the count, 2 the count
 * alone; a further option keeps to permutations (0) or combinations (1) or mixes them (2).
 * Generating a question leaves its story in m_scenarioText and puts kind, scenario number, n and r
 * into the identity, from which the count is worked out again. Other tests look at what the
 * choices give away, at the wording of the stories, and at a long answer sheet laid out in the
 * shared document.
 */
#include "topics/counting/MCombinatoricsWordProblemsGenerator.h"
#include "topics/counting/MCombinatoricsWordProblemsOptions.h"
#include "ui_MCombinatoricsWordProblemsOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/AnswerKeyTestSupport.h"
#include "document/DocumentPaintTestSupport.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/ChoiceTricksTestSupport.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "topics/counting/CountingTestSupport.h"

#include <QtCore/QRegularExpression>
#include <gtest/gtest.h>

#include <QtWidgets/QRadioButton>

#include <climits>
#include <cmath>
#include <memory>
#include <set>

namespace {

using CombinatoricsWordProblemsGeneratorOptions = MCombinatoricsWordProblemsGenerator::Options;

} // namespace

TEST(MCombinatoricsWordProblemsGenerator, ArchiveBytesVersionsAndRecord)
{
    MCombinatoricsWordProblemsGenerator set;
    // After the leading 1 come the default options 0, 1, 2: question type 0, word and count
    // together, and both kinds mixed.
    EXPECT_EQ(trailingArchiveBytes(set, 16).toHex(), "01000000000000000100000002000000");
    CRuntimeClass* record = globalObjectMapLookup("MCombinatoricsWordProblemsGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MCombinatoricsWordProblemsGenerator*>(made.get()), nullptr);
    // Complexity 9 is too high and comes back as 2, kind -3 is too low and comes back as 0, and
    // question type 1 is kept.
    set.m_options = CombinatoricsWordProblemsGeneratorOptions{1, 9, -3};
    EXPECT_EQ(trailingArchiveBytes(*reloadedCopy(set), 12).toHex(), "010000000200000000000000");
    EXPECT_TRUE(newerOptionsVersionRefused(set, 3));
    // Setting the type number also rewrites the question type in the options: 10 gives 1 and 9
    // gives 0, so the two cannot drift apart on this path.
    set.setType(10);
    EXPECT_EQ(set.m_options.questionType, 1);
    set.setType(9);
    EXPECT_EQ(set.m_options.questionType, 0);
}

TEST(MCombinatoricsWordProblemsGenerator, AnswersAndFormats)
{
    MCombinatoricsWordProblemsGenerator set;
    // 6840 is 20 * 19 * 18, three places filled from 20, and 15504 is C(20, 5). The last count
    // does not fit 32 bits, so it shows that formatting works on the full long long, with commas
    // between groups of three digits.
    const struct
    {
        int complexity;
        MCombinatoricsWordProblemsGenerator::Type type;
        long long count;
        const char* text;
    } rows[] = {
        {0, MCombinatoricsWordProblemsGenerator::Type::Permutation, 6840, "Permutation"},
        {1, MCombinatoricsWordProblemsGenerator::Type::Permutation, 6840, "Permutation; 6,840"},
        {1, MCombinatoricsWordProblemsGenerator::Type::Combination, 15504, "Combination; 15,504"},
        {2, MCombinatoricsWordProblemsGenerator::Type::Combination, 399703747322880000LL,
         "399,703,747,322,880,000"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // formatAnswer is given the kind and the count but not the complexity, which comes from
        // the set, so the options are written before each call.
        set.m_options = CombinatoricsWordProblemsGeneratorOptions{0, row.complexity, 2};
        set.transferOptionsToDialog();
        EXPECT_EQ(listText(set.formatAnswer(row.type, row.count)), row.text);
    }
}

TEST(MCombinatoricsWordProblemsGenerator, Population)
{
    MCombinatoricsWordProblemsGenerator set;
    // One collection of scenario numbers for each kind, indexed by id[1], which therefore has to
    // be 0 for a permutation or 1 for a combination.
    std::set<int> scenarios[2];
    for (int complexity = 0; complexity <= 2; ++complexity) {
        for (int kinds = 0; kinds <= 2; ++kinds) {
            for (int type = 0; type <= 1; ++type) {
                set.m_options = CombinatoricsWordProblemsGeneratorOptions{type, complexity, kinds};
                set.transferOptionsToDialog();
                int combinations = 0;
                const unsigned seeds = 40;
                for (unsigned seed = 1; seed <= seeds; ++seed) {
                    // The term complexity * 9 + kinds * 3 + type differs for each of the 18
                    // settings, so within one seed no two settings start from the same number. At
                    // 40 seeds each, the run covers 720 questions.
                    vnSrand(seed * 6007 + unsigned(complexity * 9 + kinds * 3 + type));
                    std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
                    SCOPED_TRACE(testing::Message() << "seed " << seed << " complexity " << complexity
                                                    << " kinds " << kinds << " type " << type);
                    ASSERT_NE(q, nullptr);
                    const int* id = q->getID();
                    EXPECT_EQ(id[0], 374);
                    const bool combination = id[1] == 1;
                    combinations += combination ? 1 : 0;
                    if (kinds < 2) {
                        EXPECT_EQ(id[1], kinds);
                    }
                    scenarios[id[1]].insert(id[2]);
                    // The counts are worked out in long long so that a result too large for an int
                    // is seen as such by the bound below instead of wrapping round.
                    const long long n = id[3];
                    const long long r = id[4];
                    const long long count =
                        combination ? definitionCombinations(n, r) : definitionPermutations(n, r);
                    EXPECT_TRUE(count >= 1 && count <= INT_MAX) << count;
                    EXPECT_EQ(q->getSpaceTrailing(), 480);
                    // Both sides have each run of white space reduced to one space, so where the
                    // question breaks its lines makes no difference. m_scenarioText belongs to the
                    // latest question, so it must be read before generate is called again.
                    EXPECT_EQ(wrappedText(q->getQuestion()).simplified(),
                              QString(set.m_scenarioText).simplified());
                    // An arrangement is never told as a choice whose order does not count.
                    if (!combination) {
                        EXPECT_FALSE(QString(set.m_scenarioText).contains(QStringLiteral("care what order")));
                        EXPECT_FALSE(
                            QString(set.m_scenarioText).contains(QStringLiteral("order does not matter")));
                    }
                    if (!combination && id[2] == 8) {
                        // The lock's digits are listed one by one, never run together into one number, and
                        // any arrangement of them is a code.
                        static const QRegularExpression digits(QStringLiteral(
                            "uses each of the digits ((\\d, )+and \\d) once, and any arrangement of them"));
                        const QRegularExpressionMatch listed = digits.match(QString(set.m_scenarioText));
                        ASSERT_TRUE(listed.hasMatch()) << QString(set.m_scenarioText).toStdString();
                        // In a list such as "3, 5, and 7" three digits are found, so r must be 3:
                        // each listed digit fills one place of the code.
                        EXPECT_EQ(listed.captured(1).count(QRegularExpression(QStringLiteral("\\d"))), r);
                    }

                    MMathList answer;
                    q->getAnswer(answer);
                    const QString word = combination ? "Combination" : "Permutation";
                    // The expected text is rebuilt from the identity alone. For a combination with
                    // n = 20 and r = 5 it is "Combination", "Combination; 15,504" or "15,504" at
                    // complexity 0, 1 and 2.
                    const QString expected = complexity == 0   ? word
                                             : complexity == 1 ? word + "; " + QString(numberText(count))
                                                               : QString(numberText(count));
                    EXPECT_EQ(listText(answer), expected);
                    // When only the word is asked there are just two possible answers, so the
                    // question itself says how many choices it has; the other complexities offer
                    // five.
                    const auto choices = shownChoices(*q, complexity == 0 ? q->getNumChoices() : 5);
                    std::set<QString> texts;
                    for (const MMathList& c : choices)
                        texts.insert(listText(c));
                    EXPECT_EQ(texts.size(), choices.size()) << "choices distinct";
                    if (complexity == 0) {
                        EXPECT_EQ(texts, (std::set<QString>{"Combination", "Permutation"}));
                    }
                }
                if (kinds == 2) {
                    // With the kinds mixed, between 6 and 34 of the 40 questions have to be
                    // combinations, so neither kind may crowd out the other.
                    EXPECT_TRUE(combinations > 5 && combinations < int(seeds) - 5) << combinations;
                }
            }
        }
    }
    // Over the whole run each kind must show all its scenarios, nine for permutations and ten for
    // combinations. A new scenario changes these totals.
    EXPECT_EQ(scenarios[0].size(), 9u);
    EXPECT_EQ(scenarios[1].size(), 10u);
}

// Where one item is chosen the two kinds count alike, and "Permutation; 4" beside "Combination; 4" would both
// be right: such a scenario is never asked as a verdict. A count alone may still choose one.
TEST(MCombinatoricsWordProblemsGenerator, AVerdictNeverChoosesOneItem)
{
    MCombinatoricsWordProblemsGenerator set;
    // These are the two complexities whose answer names the kind. Complexity 2 shows a bare count
    // and is left out, and kind 1 keeps every question a combination.
    for (const int complexity : {0, 1}) {
        set.m_options = CombinatoricsWordProblemsGeneratorOptions{1, complexity, 1};
        set.transferOptionsToDialog();
        int homework = 0;
        for (unsigned seed = 1; seed <= 400; ++seed) {
            SCOPED_TRACE(testing::Message() << "complexity " << complexity << " seed " << seed);
            vnSrand(seed * 2417 + unsigned(complexity));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const int* id = q->getID();
            homework += id[2] == 6 ? 1 : 0;
            const long long n = id[3];
            const long long r = id[4];
            // nPr is r! times nCr, so n = 5 and r = 2 give 20 against 10, while r = 1 gives 5
            // against 5 and the count no longer separates the kinds.
            EXPECT_NE(definitionPermutations(n, r), definitionCombinations(n, r)) << "n " << n << " r " << r;
            EXPECT_GE(r, 2);
        }
        // Scenario 6 must still come up more than 10 times in 400 draws, so the rule cannot be met
        // by simply no longer asking it.
        EXPECT_GT(homework, 10);
    }
}

TEST(MCombinatoricsWordProblemsGenerator, WorkerCopyAndSampleSheets)
{
    MCombinatoricsWordProblemsGenerator set;
    std::unique_ptr<MCombinatoricsWordProblemsGenerator> copy(
        static_cast<MCombinatoricsWordProblemsGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // The default options mix both kinds, so the copy has to repeat the choice of kind as well as
    // the scenario and its numbers.
    EXPECT_EQ(questionIdsFromSeeds(set, 8, false), questionIdsFromSeeds(*copy, 8, true));
    for (int complexity = 0; complexity <= 2; ++complexity) {
        auto* sheet = new MCombinatoricsWordProblemsGenerator;
        // The sheet with word and count is multiple choice and the other two are free response;
        // the type number on the next line is derived from the same field, so the two agree.
        sheet->m_options = CombinatoricsWordProblemsGeneratorOptions{complexity == 1 ? 1 : 0, complexity, 2};
        sheet->setType(sheet->m_options.questionType == 0 ? 9 : 8);
        EXPECT_FALSE(renderTopicSampleSheet(sheet, 1, 31, 8,
                                            QStringLiteral("counting-word-problems-%1-key").arg(complexity))
                         .isNull());
    }
}

TEST(MCombinatoricsWordProblemsOptions, PresetsFormAndPicture)
{
    MCombinatoricsWordProblemsGenerator set;
    MCombinatoricsWordProblemsOptions& dialog = *set.getDialog();
    dialog.m_quantity = 5;
    // The dialog starts on multiple choice, word and count, and permutations only. The presets
    // must keep the first and replace the last by both kinds, which the loop below can tell only
    // because the start differs from the defaults.
    dialog.setOptions({1, 1, 0});
    dialog.openHeadless();
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("stateAndSolve")->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("permutations")->isChecked());
    // From complexity 1 the clicks lead to 0, 2 and 1, so each one has to change something. The
    // numbers name the form of the answer and do not rise with difficulty: the bare count, 2, is
    // medium, and word with count, 1, is hard.
    const struct
    {
        void (MCombinatoricsWordProblemsOptions::*click)();
        int complexity;
        const char* checked;
    } presets[] = {
        {&MCombinatoricsWordProblemsOptions::onEasyClicked, 0, "state"},
        {&MCombinatoricsWordProblemsOptions::onMediumClicked, 2, "solve"},
        {&MCombinatoricsWordProblemsOptions::onHardClicked, 1, "stateAndSolve"},
    };
    for (const auto& row : presets) {
        SCOPED_TRACE(row.checked);
        (dialog.*row.click)();
        EXPECT_EQ(dialog.m_options.complexity, row.complexity);
        EXPECT_EQ(dialog.m_options.permOrComb, 2);
        EXPECT_EQ(dialog.m_options.questionType, 1);
        EXPECT_EQ(dialog.m_quantity, 5);
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(row.checked)->isChecked());
    }
    vn::topicform::expectForm<Ui_MCombinatoricsWordProblemsOptions>(
        "MCombinatoricsWordProblemsOptions", "Combinations vs Permutations",
        vn::topicform::topRows + QStringList{"groupBox_Options", "groupBox", "permutations", "combinations",
                                             "both", "groupBox_Complexity", "state", "stateAndSolve", "solve",
                                             "directions"},
        [] { return new MCombinatoricsWordProblemsOptions; });
    EXPECT_FALSE(saveDialogPicture(&dialog, "MCombinatoricsWordProblemsOptions").isEmpty());
}

// A count of one never reaches a template written for several: "planning trips to one countries" read wrong.
TEST(MCombinatoricsWordProblemsGenerator, ACountOfOneNeverMeetsAPlural)
{
    MCombinatoricsWordProblemsGenerator set;
    // "one" or "1" before a word ending in s that is no verb.
    static const QRegularExpression onePlural(
        QStringLiteral("\\b([Oo]ne|1) (?!is\\b|has\\b|was\\b)([a-z]+s)\\b"));
    int scenarios = 0;
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        // Stories are picked directly, without building a question around them. One seed serves
        // both picks, and the combination carries on in the random stream where the permutation
        // stopped.
        vnSrand(seed * 7919);
        for (const bool combination : {false, true}) {
            if (combination)
                set.pickScenarioCombination();
            else
                set.pickScenarioPermutation();
            const QString text = QString(set.m_scenarioText);
            // "one countries" is caught, while "one is" is let through by the lookahead and "11
            // books" by the word boundary. A singular that ends in s, as in "one bus", would be
            // caught too, so a story using such a word needs an exception in the pattern.
            const QRegularExpressionMatch plural = onePlural.match(text);
            EXPECT_FALSE(plural.hasMatch()) << "seed " << seed << ": " << text.toStdString();
            ++scenarios;
        }
    }
    EXPECT_EQ(scenarios, 6000);
}

// The answer's rank among the shown counts is any rank alike, and the scenario counted the other way (r!
// times the count, or a count r! times smaller) is a pair holding the answer no more often than a pair of
// two wrong counts.
TEST(MCombinatoricsWordProblemsGenerator, NeitherTheAnswersPlaceNorAPairInAFactorsRatioTellsIt)
{
    MCombinatoricsWordProblemsGenerator set;
    // Each kind is tried alone as well as mixed, because a habit that gives away the answer in one
    // kind could be thinned out in the mixture.
    for (const int kinds : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "kinds " << kinds);
        set.m_options = CombinatoricsWordProblemsGeneratorOptions{1, 2, kinds};
        set.transferOptionsToDialog();
        EXPECT_EQ(choiceTricksOverSeeds(set, 200, 0.45, 1, true), "");
    }
}

// The scenario counted the other way is shown beside the answer as often as a pair of two wrong counts in its
// ratio (r!) is shown without it: always beside the answer, it would tell it.
TEST(MCombinatoricsWordProblemsGenerator, TheCountTheOtherWayIsAPairWithOrWithoutTheAnswerAlike)
{
    MCombinatoricsWordProblemsGenerator set;
    set.m_options = CombinatoricsWordProblemsGeneratorOptions{1, 2, 2};
    set.transferOptionsToDialog();
    int withAnswer = 0;
    int withoutAnswer = 0;
    for (unsigned i = 0; i < 600; ++i) {
        vnSrand(keyTrickSeed(i, 159));
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        const int* id = q->getID();
        const long long n = id[3];
        const long long r = id[4];
        // The ratio is r!: n = 6 and r = 3 give 120 / 20 = 6.
        const long long ratio = definitionPermutations(n, r) / definitionCombinations(n, r);
        const std::vector<double> values = shownChoiceValues(*q);
        const int answer = q->getAnswerIndex();
        // With a ratio of 1 both ways of counting give the same number and every value would pair
        // with itself, so such questions say nothing here. The index check keeps questions without
        // a usable answer position out of the comparison.
        if (ratio < 2 || answer < 0 || answer >= int(values.size()))
            continue;
        bool keyPair = false;
        bool wrongPair = false;
        for (size_t a = 0; a < values.size(); ++a) {
            for (size_t b = 0; b < values.size(); ++b) {
                // The loops visit each pair in both orders, so testing the product one way round
                // is enough: with ratio 6, the values 20 and 120 match when a is the 20.
                if (std::llround(values[a]) * ratio != std::llround(values[b]))
                    continue;
                // A pair is charged to the answer when either of its members is the answer. The
                // flags are set at most once per question, so several pairs in one question still
                // count as one.
                const bool key = int(a) == answer || int(b) == answer;
                (key ? keyPair : wrongPair) = true;
            }
        }
        withAnswer += keyPair ? 1 : 0;
        withoutAnswer += wrongPair ? 1 : 0;
    }
    // Without this lower bound the next check would hold trivially, since zero pairs with the
    // answer ask for none without it.
    EXPECT_GT(withAnswer, 10) << "pairs without the answer " << withoutAnswer;
    // Pairs of wrong counts must appear in at least half as many questions as pairs with the
    // answer: 200 of the latter call for 100 of the former.
    EXPECT_GE(2 * withoutAnswer, withAnswer) << "pairs with the answer " << withAnswer;
}

// Stated and counted answers are as wide as a cell of the key or wider, mixed at random: the key of a long
// set reads in question order past 100, on one question column and on two, of every answer and of the odd.
TEST(MCombinatoricsWordProblemsGenerator, AnswerSheetOfALongSetReadsInQuestionOrder)
{
    // This is the program's shared document, not a local one, so it is initialised before each
    // seed and once more at the end, which keeps the long set from reaching later tests.
    MDocument& document = *g.document();
    const unsigned seedBase = 9100;
    for (unsigned seed = seedBase; seed < seedBase + 4; ++seed) {
        document.init();
        document.setPageSizeId(QPageSize::Letter);
        auto* set = new MCombinatoricsWordProblemsGenerator;
        set->m_options = CombinatoricsWordProblemsGeneratorOptions{0, 1, 2};
        set->setType(9);
        set->transferOptionsToDialog();
        // Three random sources are seeded, because a source left alone would carry over its state
        // from earlier tests and the set would depend on what ran before.
        vnSrand(seed);
        seedStdRandom(seed);
        seedRandWithWeights(seed);
        // A repeated question is refused, as when the set is filled for a teacher.
        for (int draw = 0; draw < 2000 && set->count() < 110; ++draw) {
            std::unique_ptr<MQuestion> question(set->generate());
            // Once addQuestion accepts the question the pointer is given up, so that it is not
            // deleted here; a refused one is destroyed with the unique_ptr. The limit of 2000
            // draws ends the loop even if fresh questions run out before 110.
            if (question && set->addQuestion(question.get()))
                question.release();
        }
        document.generators().AddTail(set);
        document.renumberGenerators();
        // More than 100 questions are needed for numbers of three digits to appear in the key; a
        // shorter set would pass the checks below without reaching that case.
        ASSERT_GT(set->count(), 100) << "seed " << seed;
        // Two column settings, each with all answers and with the odd ones, give four readings of
        // the same set, so a difference between them comes from the layout and not from other
        // questions.
        for (const int columns : {2, 1}) {
            document.setNumColumns(columns);
            for (const bool oddOnly : {false, true})
                EXPECT_TRUE(answerKeyReadsInQuestionOrder(document, oddOnly))
                    << "seed " << seed << ", " << columns << " columns" << (oddOnly ? ", odd answers" : "");
        }
        // One picture is enough, so only the first seed draws it. The loop above ended on one
        // column, and that is the layout the picture shows.
        if (seed == seedBase)
            renderScreenPage(document.getNumPages(MAnswerFormat::answerSheet, true),
                             QStringLiteral("counting-word-problems-long-key"));
    }
    document.init();
}
