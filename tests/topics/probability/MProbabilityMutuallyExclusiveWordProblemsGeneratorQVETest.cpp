/*
 * Checks generated word problems on mutually exclusive and overlapping events by working out each
 * answer a second time and comparing it with the one shown. Tests that draw questions write
 * m_options, hand them to the dialog with transferOptionsToDialog and fix the random draw with
 * vnSrand. The question's ID then carries the kind, the scenario number and the scenario's values,
 * and countedProbability turns these and the wording into an expected probability. The other tests
 * cover the stored bytes, the options dialog, a copy of the set and the way a regeneration ends
 * once the distinct questions run out.
 */
#include "topics/probability/MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE.h"
#include "topics/probability/MProbabilityMutuallyExclusiveWordProblemsOptionsQVE.h"
#include "ui_MProbabilityMutuallyExclusiveWordProblemsOptionsQVE.h"

#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/MPreferences.h"
#include "document/MRegenerateThreadController.h"
#include "document/shell/MGlobalObject.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "topics/probability/ProbabilityTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

namespace {

using ProbabilityMutuallyExclusiveWordProblemsGeneratorQVEOptions = MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE::Options;
using namespace probabilitytest;

// The probability of a scenario, counted outcome by outcome from the identity's values and the text's
// wording; NaN for a scenario number the tables do not have.
double countedProbability(int overlapping, int number, const int* v, const QString& text)
{
    // Scenario numbers are read per kind: number 2 here is two favourable items out of v[0], while
    // number 2 of the overlapping kind is a set of coloured, numbered items. The kind therefore
    // has to be settled before the number.
    if (!overlapping) {
        if (number == 1)
            return 2.0 / 6;
        if (number >= 2 && number <= 4)
            return 2.0 / v[0];
        // The events cannot happen together, so their counts simply add. With values 4, 3 and 5
        // this is (4 + 3) / 12, the 7 / 12 that WorkedScenarios expects.
        if (number >= 5 && number <= 10)
            return double(v[0] + v[1]) / (v[0] + v[1] + v[2]);
        // The one three-group scenario whose question pairs the first group with the third: 4, 3
        // and 5 would give 9 / 12 here, not 7 / 12.
        if (number == 11)
            return double(v[0] + v[2]) / (v[0] + v[1] + v[2]);
        return std::nan("");
    }
    if (number == 201 || number == 202) {
        // The wording, not the identity, decides what is counted, so a text that disagrees with
        // its recorded values is noticed below.
        const QRegularExpressionMatch m =
            QRegularExpression("(odd|even) number or a number (greater|less) than (\\w+)\\.").match(text);
        if (!m.hasMatch())
            return std::nan("");
        const int x = numberWords(m.captured(3)).at(0);
        int favourable = 0;
        int bits = 0;
        // Going face by face counts a face that meets both conditions once. For "odd number or a
        // number greater than two" the odd faces 1, 3, 5 and the faces 3 to 6 join to 1, 3, 4, 5,
        // 6, so favourable is 5 and not 3 + 4.
        for (int face = 1; face <= 6; ++face) {
            // Comparing the two truth values handles both words: for "even" the right side is
            // false, so a face matches when it is not odd.
            const bool parity = (face % 2 == 1) == (m.captured(1) == "odd");
            const bool compared = m.captured(2) == "greater" ? face > x : face < x;
            if (parity || compared) {
                ++favourable;
                // Face n sets bit n - 1. Faces 1, 3, 4, 5 and 6 give 1 + 4 + 8 + 16 + 32 = 61, and
                // all six give 63, the value WorkedScenarios searches for.
                bits |= 1 << (face - 1);
            }
        }
        // The identity must tell the same story as the text: the compared number in v[0], the
        // favourable faces as bits in v[1], and 201 for "odd" against 202 for "even". Any mismatch
        // becomes NaN, which Population reports as a failure together with the text.
        if (x != v[0] || bits != v[1] || (number == 201) != (m.captured(1) == "odd"))
            return std::nan("");
        return favourable / 6.0;
    }
    if (number == 2 || (number >= 101 && number <= 104) || number == 52 || (number >= 151 && number <= 154)) {
        // Items of two colours numbered from one; the question names a colour and a condition on the number.
        const QRegularExpressionMatch colours =
            QRegularExpression("contains \\w+ (\\w+) .*also contains \\w+ (\\w+) ").match(text);
        // Groups 2 and 3 are filled by a comparison and group 4 by a parity, so an empty group 2
        // below means the question asks for odd or even.
        const QRegularExpressionMatch named =
            QRegularExpression("It is (\\w+) or has (?:a number (greater|less) than (\\w+)|an "
                               "(odd|even) number)\\.")
                .match(text);
        if (!colours.hasMatch() || !named.hasMatch())
            return std::nan("");
        int favourable = 0;
        for (int colour = 0; colour < 2; ++colour) {
            // Each colour has its own run of numbers from 1 to its count, so the same number can
            // occur once in each colour.
            const int count = v[colour];
            for (int n = 1; n <= count; ++n) {
                bool condition = false;
                // The limit comes from v[2] and not from the word in the text.
                if (!named.captured(2).isEmpty())
                    condition = named.captured(2) == "greater" ? n > v[2] : n < v[2];
                else
                    condition = (n % 2 == 1) == (named.captured(4) == "odd");
                // The bool adds 0 or 1, so an item that has both the colour and the number counts
                // once. With 4 and 3 items and "first colour or greater than two", the four of the
                // first colour count, and of the second only number 3: 5 / 7.
                favourable += colours.captured(colour + 1) == named.captured(1) || condition;
            }
        }
        return double(favourable) / (v[0] + v[1]);
    }
    if (number >= 3 && number <= 7) {
        // The first group, the attribute and its opposite as the endings name them.
        static const char* const words[5][4] = {{"apple", "peach", "rotten", "fresh"},
                                                {"lemon-lime", "orange", "cold", "warm"},
                                                {"milk", "dark", "has peanuts", "has no peanuts"},
                                                {"blue", "green", "fits well", "too big"},
                                                {"nickel", "dime", "Canadian", "US currency"}};
        // Scenarios 3 to 7 map to rows 0 to 4; the enclosing condition keeps the index inside the
        // table.
        const auto& w = words[number - 3];
        // Only the last "It is" sentence is searched, because the story before it may name both
        // groups and both attributes.
        const QString ending = text.mid(text.lastIndexOf("It is"));
        const bool firstGroup = ending.contains(w[0]);
        const bool secondGroup = ending.contains(w[1]);
        const bool opposite = ending.contains(w[3]);
        // The opposite takes precedence, so the two flags are never both true, and the equality
        // test below rejects an ending that names neither.
        const bool attribute = !opposite && ending.contains(w[2]);
        // An ending has to name exactly one group and one side of the attribute; anything else
        // cannot be counted.
        if (firstGroup == secondGroup || opposite == attribute)
            return std::nan("");
        int favourable = 0;
        for (int group = 0; group < 2; ++group) {
            for (int member = 0; member < v[group]; ++member) {
                // Members are interchangeable, so the first v[2 + group] of each group are taken
                // to be the ones with the attribute.
                const bool has = member < v[2 + group];
                // Comparing with the flag serves both endings. With values 5, 4, 2, 1, "apple or
                // rotten" counts 5 apples and 1 rotten peach, 6 / 9; "peach or fresh" has
                // attribute false and counts 3 fresh apples and 4 peaches, 7 / 9.
                favourable += (group == 0 ? firstGroup : secondGroup) || has == attribute;
            }
        }
        return double(favourable) / (v[0] + v[1]);
    }
    if (number == 8) {
        const QRegularExpressionMatch m =
            QRegularExpression("The kitten is (gray|black) or (male|female)\\.").match(text);
        if (!m.hasMatch())
            return std::nan("");
        int favourable = 0;
        for (int colour = 0; colour < 2; ++colour) {
            for (int kitten = 0; kitten < v[colour]; ++kitten) {
                // v[2] and v[3] are the females among the gray and the black kittens, again taken
                // as the first ones of each colour.
                const bool female = kitten < v[2 + colour];
                // The whole "or" is evaluated before the addition, so a kitten adds at most one.
                // With 3 gray and 2 black, one female in each, "gray or female" gives 3 + 1 = 4
                // out of 5.
                favourable +=
                    (colour == 0) == (m.captured(1) == "gray") || female == (m.captured(2) == "female");
            }
        }
        return double(favourable) / (v[0] + v[1]);
    }
    return std::nan("");
}

} // namespace

TEST(MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE, ArchiveBytesVersionsAndRecord)
{
    // The last 16 bytes are four little-endian ints: the version 1, then question type 0, events 2
    // and complexity 0, which are the defaults of a new set.
    MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE set;
    EXPECT_EQ(trailingArchiveBytes(set, 16).toHex(), "01000000000000000200000000000000");
    EXPECT_NE(globalObjectMapLookup("MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE"), nullptr);
    EXPECT_EQ(set.m_spaceTrailing, 800);
    EXPECT_EQ(set.m_questionCode, 481);
    set.m_options = ProbabilityMutuallyExclusiveWordProblemsGeneratorQVEOptions{1, 1, 2};
    auto copy = reloadedCopy(set);
    EXPECT_EQ(trailingArchiveBytes(*copy, 12).toHex(), "010000000100000002000000");
    EXPECT_EQ(copy->getDialog()->options().complexity, 2);
    // Each value lies outside its range and has to come back at the nearest end: type -1 as 0,
    // events 5 as 2 and complexity 3 as 2.
    set.m_options = ProbabilityMutuallyExclusiveWordProblemsGeneratorQVEOptions{-1, 5, 3};
    EXPECT_EQ(trailingArchiveBytes(*reloadedCopy(set), 12).toHex(), "000000000200000002000000");
    EXPECT_TRUE(newerOptionsVersionRefused(set, 3));
}

// The worked cases of the tables: four red, three blue and five yellow marbles; a die whose favourable faces
// are all six; the kittens' singular phrases.
TEST(MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE, WorkedScenarios)
{
    MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE set;
    set.m_options = ProbabilityMutuallyExclusiveWordProblemsGeneratorQVEOptions{0, 0, 1};
    set.transferOptionsToDialog();
    bool marbles = false;
    // The draw is random, so seeds are tried until the wanted case comes up. The flag ends the
    // search at the first hit, and the check after the loop keeps the test from passing when no
    // seed produced the case.
    for (unsigned seed = 1; seed <= 5000 && !marbles; ++seed) {
        vnSrand(seed);
        set.createProblem(false);
        const int* v = set.m_problemValues;
        // Entry 1 is the scenario number and entries 2 to 4 are its values; 4 + 3 out of 12 is
        // 0.5833, shown as 0.583 after the sign for a rounded value.
        if (v[1] != 5 || v[2] != 4 || v[3] != 3 || v[4] != 5)
            continue;
        marbles = true;
        EXPECT_TRUE(wrappedText(set.m_problem)
                        .simplified()
                        .contains("four red marbles, three blue marbles, and five yellow"));
        EXPECT_EQ(listText(set.m_answer), "7 / 12 ~= 0.583");
    }
    EXPECT_TRUE(marbles);
    set.m_options = ProbabilityMutuallyExclusiveWordProblemsGeneratorQVEOptions{0, 1, 1};
    set.transferOptionsToDialog();
    bool certain = false;
    for (unsigned seed = 1; seed <= 20000 && !certain; ++seed) {
        vnSrand(seed);
        set.createProblem(false);
        // Entry 3 holds the favourable faces as bits, so 63 means that each of the six faces
        // satisfies the question.
        if (set.m_problemValues[1] != 201 || set.m_problemValues[3] != 63)
            continue;
        certain = true;
        // A certain event is written as a plain 1, with neither a fraction nor a decimal beside
        // it.
        EXPECT_EQ(listText(set.m_answer), "1");
    }
    EXPECT_TRUE(certain);
}

TEST(MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE, Population)
{
    MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE set;
    std::set<int> scenariosSeen;
    for (int complexity = 0; complexity <= 2; ++complexity) {
        for (int events = 0; events <= 2; ++events) {
            for (int type = 0; type <= 1; ++type) {
                set.m_options = ProbabilityMutuallyExclusiveWordProblemsGeneratorQVEOptions{type, events, complexity};
                set.transferOptionsToDialog();
                for (unsigned seed = 1; seed <= 40; ++seed) {
                    // The added part is at most 62 + 14 + 1 = 77, far below the step of 6007, and
                    // differs for each option combination, so no two rounds share a seed. The
                    // trace prints the seed for repeating a failure.
                    const unsigned s = seed * 6007 + unsigned(complexity * 31 + events * 7 + type);
                    vnSrand(s);
                    SCOPED_TRACE(testing::Message() << "seed " << s << " complexity " << complexity
                                                    << " events " << events << " type " << type);
                    std::unique_ptr<MExpQuestion> q(set.generate());
                    ASSERT_NE(q, nullptr);
                    const int* id = q->getID();
                    EXPECT_EQ(id[0], 481);
                    // With events 2 the set may draw either kind, so the kind is not fixed by the
                    // options.
                    if (events != 2) {
                        EXPECT_EQ(id[1], events);
                    }
                    // Multiple choice is option 1 but question type 8; the other option, 0, gives
                    // type 9.
                    EXPECT_EQ(q->getType(), type == 1 ? 8 : 9);
                    EXPECT_EQ(q->getSpaceTrailing(), 800);
                    EXPECT_FALSE(q->containsIllegalExpression());
                    const MMathList problem = q->getQuestion();
                    const QString text = wrappedText(problem).simplified();
                    // The text must spell its numbers as words, which is also what
                    // countedProbability relies on when it reads the die question.
                    EXPECT_FALSE(text.contains(QRegularExpression("[0-9]"))) << text.toStdString();
                    // Scenario numbers stay below 1000, so kind and number cannot run into each
                    // other: overlapping scenario 201 becomes 1201.
                    scenariosSeen.insert(id[1] * 1000 + id[2]);
                    MMathList answer;
                    q->getAnswer(answer);
                    QString shown = listText(answer);
                    const char* word = id[1] ? "Not mutually exclusive" : "Mutually exclusive";
                    // Complexity 0 shows the word alone, 1 the probability alone, and 2 both. The
                    // word and then the separator are cut off, so that one reader serves both
                    // forms with a probability.
                    if (complexity != 1) {
                        EXPECT_TRUE(shown.startsWith(word)) << shown.toStdString();
                        shown.remove(0, int(strlen(word)));
                    }
                    if (complexity == 2) {
                        EXPECT_TRUE(shown.startsWith(";   ")) << shown.toStdString();
                        // The four characters are the semicolon and the three spaces after it.
                        shown.remove(0, 4);
                    }
                    if (complexity == 0) {
                        EXPECT_TRUE(shown.isEmpty());
                        // A question that only asks for the kind records no values, so its
                        // identity is just the kind and the scenario.
                        for (int i = 3; i <= 6; ++i)
                            EXPECT_EQ(id[i], 0);
                        std::set<QString> words;
                        for (const MMathList& c : shownChoices(*q, 2))
                            words.insert(listText(c));
                        EXPECT_EQ(words, (std::set<QString>{"Mutually exclusive", "Not mutually exclusive"}));
                    } else {
                        const double expected = countedProbability(id[1], id[2], id + 3, text);
                        // An ASSERT stops here because a NaN would make the comparisons below
                        // meaningless; it means the scenario number or the wording was not
                        // recognised.
                        ASSERT_FALSE(std::isnan(expected)) << text.toStdString();
                        const ShownProbability p = readProbability(shown);
                        ASSERT_TRUE(p.read) << shown.toStdString();
                        EXPECT_NEAR(p.fraction, expected, 1e-12) << text.toStdString();
                        const double thousandths = expected * 1000;
                        // The decimal is exact when three places hold it: 3 / 4 is 750 thousandths
                        // and exact, while 7 / 12 is 583.33 and has to be marked as rounded. The
                        // tolerance absorbs floating-point error in the product.
                        EXPECT_EQ(p.exact, std::abs(thousandths - std::round(thousandths)) < 1e-9);
                        EXPECT_NEAR(p.decimal, std::round(thousandths) / 1000, 1e-9);
                        // Overlapping scenarios past the die never give 0 or 1.
                        if (id[1] == 1 && id[2] < 200) {
                            EXPECT_TRUE(expected > 0 && expected < 1) << text.toStdString();
                        }
                    }
                    // At most the preferred number of choices; two words only.
                    const int slots = complexity == 0 ? 2 : std::min(5, g.preferences().m_numChoices);
                    EXPECT_EQ(q->getNumChoices(), slots);
                    EXPECT_TRUE(choicesDistinctWithAnswer(*q, slots, answer));
                }
            }
        }
    }
    // 29 scenarios exist over both kinds, so the draw must reach well over half of them.
    EXPECT_GE(scenariosSeen.size(), 20u);
}

TEST(MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE, WorkerCopyAndSampleSheets)
{
    MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE set;
    set.m_options = ProbabilityMutuallyExclusiveWordProblemsGeneratorQVEOptions{1, 2, 2};
    set.transferOptionsToDialog();
    std::unique_ptr<MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE> copy(
        static_cast<MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // From the same seeds the copy has to draw the same identities, which fails if copying loses
    // an option.
    EXPECT_EQ(questionIdsFromSeeds(set, 8, false), questionIdsFromSeeds(*copy, 8, true));
    for (int complexity = 0; complexity <= 2; ++complexity) {
        auto* sheet = new MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE;
        sheet->m_options = ProbabilityMutuallyExclusiveWordProblemsGeneratorQVEOptions{1, 2, complexity};
        sheet->setType(8);
        EXPECT_FALSE(
            renderTopicSampleSheet(sheet, 1, 481, 6,
                                   QStringLiteral("probability-exclusive-words-%1-key").arg(complexity))
                .isNull());
    }
}

TEST(MProbabilityMutuallyExclusiveWordProblemsOptionsQVE, PresetsFormAndPicture)
{
    MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE set;
    MProbabilityMutuallyExclusiveWordProblemsOptionsQVE& dialog = *set.getDialog();
    // An unusual quantity, so that a preset which touched it would be noticed.
    dialog.m_quantity = 7;
    dialog.openHeadless();
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("eventEither")->isChecked());
    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    // This moves the events away from their default, so the first preset is seen to put them back
    // to 2.
    dialog.findChild<QRadioButton*>("eventIndependent")->click();
    const struct
    {
        const char* name;
        void (MProbabilityMutuallyExclusiveWordProblemsOptionsQVE::*click)();
        int complexity;
    } presets[] = {{"hard", &MProbabilityMutuallyExclusiveWordProblemsOptionsQVE::onHardClicked, 2},
                   {"medium", &MProbabilityMutuallyExclusiveWordProblemsOptionsQVE::onMediumClicked, 1},
                   {"easy", &MProbabilityMutuallyExclusiveWordProblemsOptionsQVE::onEasyClicked, 0}};
    // From the default complexity 0 the order hard, medium, easy makes each click change the
    // value.
    for (const auto& row : presets) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        EXPECT_EQ(dialog.options().complexity, row.complexity);
        EXPECT_EQ(dialog.options().events, 2);
        EXPECT_EQ(dialog.options().questionType, 1);
        EXPECT_EQ(dialog.m_quantity, 7);
    }
    vn::topicform::expectForm<Ui_MProbabilityMutuallyExclusiveWordProblemsOptionsQVE>(
        "MProbabilityMutuallyExclusiveWordProblemsOptionsQVE",
        "Probability of Mutually Exclusive Events, Word Problems",
        vn::topicform::topRows + QStringList{"groupBox_Options", "groupBox", "eventIndependent",
                                             "eventDependent", "eventEither", "groupBox_Complexity",
                                             "determineIndependent", "findJointProbability",
                                             "bothDetermineAndFindProbability", "directions"},
        [] { return new MProbabilityMutuallyExclusiveWordProblemsOptionsQVE; });
    EXPECT_FALSE(saveDialogPicture(&dialog, "MProbabilityMutuallyExclusiveWordProblemsOptionsQVE").isEmpty());
}

// Without recorded counts a question is its kind and scenario: the set counts them, and a regeneration
// asking for more stops on the last one instead of trying until the give-up limit (here a clock that
// never moves, so before the count existed the run never ended).
TEST(MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE, CountedQuestionsEndARegenerationAtOnce)
{
    struct Row
    {
        int events;
        int complexity;
        int distinct;
    };
    // The overlapping kind has 18 scenarios: ten with coloured numbered items, five with two
    // groups, the kittens and two dice. With the 11 exclusive ones that makes 29 when either kind
    // may come. The last row asks for probabilities, where no count is given and 0 says so.
    for (const Row& row : {Row{0, 0, 11}, Row{1, 0, 18}, Row{2, 0, 29}, Row{2, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << "events " << row.events << " complexity " << row.complexity);
        MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE set;
        set.m_options =
            ProbabilityMutuallyExclusiveWordProblemsGeneratorQVEOptions{0, row.events, row.complexity};
        set.transferOptionsToDialog();
        EXPECT_EQ(set.countDistinctQuestions(), row.distinct);
        if (row.distinct == 0)
            continue;
        vnSrand(93);
        MRegenerateThreadController controller(false);
        controller.setClock([] { return qint64(0); });
        // Thirty is more than any row can supply, so each run has to give up on some: 19, 12 and
        // 1.
        controller.addGenerator(&set, 30);
        controller.beginSync();
        int attempts = 0;
        // The cap is tested first, so a run that never finishes fails the check below instead of
        // hanging the test.
        while (attempts < 5000 && controller.stepSync())
            ++attempts;
        EXPECT_LT(attempts, 5000);
        EXPECT_EQ(set.count(), row.distinct);
        EXPECT_EQ(controller.generated(), row.distinct);
        EXPECT_EQ(controller.givenUp(), 30 - row.distinct);
    }
}
