/*
 * Checks word problems on independent and dependent events against a second, independent
 * calculation. A table maps each scenario to formulas over the numbers spelled out in the problem
 * text, so the expected probability comes from what a student reads and not from the generator's
 * own values. The tests generate questions, turn the number words back into integers, look up the
 * scenario by the question's identity and compare probability, counts, wording and choices. The
 * order of the numbers in the text is therefore part of the contract: rewording a scenario can
 * require a new formula here.
 */
#include "topics/probability/MProbabilityIndependenceWordProblemsGeneratorQVE.h"
#include "topics/probability/MProbabilityIndependenceWordProblemsOptionsQVE.h"
#include "ui_MProbabilityIndependenceWordProblemsOptionsQVE.h"

#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "topics/probability/ProbabilityTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace {

using ProbabilityIndependenceWordProblemsGeneratorQVEOptions = MProbabilityIndependenceWordProblemsGeneratorQVE::Options;
using namespace probabilitytest;

// The probability of each scenario from the numbers its text spells out (in text order, fixed words such as
// "three times" included), and the two counts its identity records; keyed by group (1 two independent,
// 2 two dependent, 3 more independent, 4 more dependent) times 100 plus the scenario number.
struct Oracle
{
    // The formulas index the numbers without checking the size, so the caller must supply as many
    // as the formula reads, or pad the list.
    std::function<double(const std::vector<int>&)> probability;
    // Gives the pair expected in the identity of the question, which need not be the numbers the
    // probability uses.
    std::function<std::pair<int, int>(const std::vector<int>&)> counts;
};

// Builds the whole table anew at each call. The small selectors at the top name which numbers of
// the text are recorded as counts; the formulas follow group by group.
std::map<int, Oracle> scenarioOracles()
{
    using V = const std::vector<int>&;
    const auto none = [](V) { return std::make_pair(0, 0); };
    const auto first = [](V n) { return std::make_pair(n[0], 0); };
    const auto firstTwo = [](V n) { return std::make_pair(n[0], n[1]); };
    const auto secondAndThird = [](V n) { return std::make_pair(n[1], n[2]); };
    // The inner lambda captures the value by copy, since the parameter is gone by the time the
    // table is used.
    const auto constant = [](double p) { return [p](V) { return p; }; };
    std::map<int, Oracle> o;
    for (int s = 101; s <= 106; ++s)
        o[s] = {constant(0.25), none};
    o[107] = {constant(1.0 / 12), none};
    o[108] = {constant(1.0 / 36), none};
    // Two draws that must each hit one outcome of n: with n = 6 the result is 1/36.
    o[109] = {[](V n) { return 1.0 / (n[0] * n[0]); }, first};
    // Two kinds x and y drawn twice with replacement: xy or xx.
    const auto withReplacement = [](bool same) {
        // The total is a double, which keeps the chain of divisions from becoming integer
        // division. With 3 and 5, xy gives 3/8 * 5/8 = 15/64 and xx gives 3/8 * 3/8 = 9/64.
        return [same](V n) {
            const double t = n[0] + n[1];
            return n[0] / t * (same ? n[0] : n[1]) / t;
        };
    };
    for (int s : {110, 114, 116})
        o[s] = {withReplacement(false), firstTwo};
    for (int s : {111, 113, 115})
        o[s] = {withReplacement(true), firstTwo};
    // Two separate pairs of numbers, with the second kind taken from each. For 2, 3, 4 and 6 this
    // is 3/5 * 6/10 = 0.36. The recorded counts are those of the first pair alone.
    o[112] = {[](V n) { return double(n[1]) / (n[0] + n[1]) * n[3] / (n[2] + n[3]); }, firstTwo};
    o[117] = {constant(1.0 / 16), none};
    // Here the text gives the total first, so the kinds start at the second number and the counts
    // are taken from there.
    o[118] = {[](V n) { return double(n[1]) / n[0] * n[1] / n[0]; }, secondAndThird};
    o[119] = {[](V n) { return double(n[1]) / n[0] * n[3] / n[0]; }, secondAndThird};

    // The second factor has one card fewer in both places: 13/52 * 12/51 = 1/17.
    o[201] = {constant(13.0 / 52 * 12 / 51), none};
    // Two kinds x and y drawn twice without replacement: xy or xx, the counts at the offset.
    const auto withoutReplacement = [](bool same, int at) {
        // The second draw has one item fewer in the total, and one fewer of the kind when the same
        // kind is wanted again. With 3 and 5, xy gives 3/8 * 5/7 = 15/56 and xx gives 3/8 * 2/7 =
        // 3/28.
        return [same, at](V n) {
            const double x = n[at];
            const double t = n[at] + n[at + 1];
            return x / t * (same ? x - 1 : n[at + 1]) / (t - 1);
        };
    };
    for (int s : {202, 204, 207, 209, 211})
        o[s] = {withoutReplacement(false, 0), firstTwo};
    for (int s : {203, 208, 210, 212})
        o[s] = {withoutReplacement(true, 0), firstTwo};
    // Offset 1 skips a leading number that the formula does not need; the total is summed from the
    // two kinds themselves.
    for (int s : {206, 213})
        o[s] = {withoutReplacement(false, 1), secondAndThird};
    for (int s : {205, 214})
        o[s] = {withoutReplacement(true, 1), secondAndThird};
    // Three kinds with the third drawn twice. The identity still records the first two counts,
    // although they enter the probability only through the total.
    o[215] = {[](V n) {
                  const double t = n[0] + n[1] + n[2];
                  return n[2] / t * (n[2] - 1) / (t - 1);
              },
              firstTwo};
    o[216] = {[](V n) {
                  const double t = n[0] + n[1] + n[2];
                  return n[0] / t * n[1] / (t - 1);
              },
              firstTwo};

    // One factor of one half for each repetition, so 3 gives 1/8.
    o[301] = {[](V n) { return std::pow(0.5, n[0]); }, first};
    // Scenarios with the same formula are copied from an entry already filled, so the source must
    // be assigned earlier in this function.
    o[303] = o[301];
    // The exponent is still the first number of the text; only the recorded counts move to the
    // second and third.
    o[302] = {[](V n) { return std::pow(0.5, n[0]); }, secondAndThird};
    o[304] = o[302];
    // The first number is how many outcomes there are, the second how often the event repeats: 4
    // and 5 give (1/4)^5 = 1/1024.
    o[305] = {[](V n) { return std::pow(1.0 / n[0], n[1]); }, firstTwo};
    o[306] = o[305];
    o[307] = {[](V n) { return std::pow(0.5, n[0] + n[1]); }, firstTwo};
    o[308] = o[307];
    // The second number is recorded as a count but does not enter the formula. A first number of 2
    // gives 1/4 / 6 = 1/24.
    o[309] = {[](V n) { return std::pow(0.5, n[0]) / 6; }, firstTwo};
    o[310] = o[309];
    // Three draws with replacement, one of each kind. Counts 2, 3 and 5 give 30 / 1000 = 0.03. The
    // cast comes first so that the whole product is formed as a double.
    o[311] = {[](V n) { return double(n[0]) * n[1] * n[2] / std::pow(n[0] + n[1] + n[2], 3); }, firstTwo};
    o[312] = {[](V n) { return std::pow(double(n[0]) / (n[0] + n[1]), 3); }, firstTwo};
    o[313] = {[](V n) { return double(n[0]) * n[1] * n[1] / std::pow(n[0] + n[1], 3); }, firstTwo};
    o[314] = o[312];
    o[315] = {[](V n) { return double(n[0]) * n[1] * n[0] / std::pow(n[0] + n[1], 3); }, firstTwo};
    // In this entry and the next the first number is the total, so it is the one cubed below the
    // line.
    o[316] = {[](V n) { return std::pow(double(n[1]) / n[0], 3); }, secondAndThird};
    o[317] = {[](V n) { return double(n[1]) * n[3] * n[3] / std::pow(n[0], 3); }, secondAndThird};

    // Three draws without replacement: which of the kinds (in text order, from the offset) each takes.
    const auto threeDraws = [](int at, int kinds, std::vector<int> order) {
        // Walks through the draws on a working copy of the counts, so one helper serves every
        // order of kinds. The order holds positions counted from the offset, and the captured
        // vector is a copy because the caller's list is temporary.
        return [at, kinds, order](V n) {
            std::vector<double> left(n.begin() + at, n.begin() + at + kinds);
            double t = 0;
            for (double k : left)
                t += k;
            double p = 1;
            for (int k : order) {
                // The factor is taken before the counts drop. Counts 3, 4 and 5 with order 0, 0, 0
                // give 3/12 * 2/11 * 1/10 = 1/220.
                p *= left[k] / t;
                left[k] -= 1;
                t -= 1;
            }
            return p;
        };
    };
    o[401] = {threeDraws(0, 3, {0, 1, 2}), firstTwo};
    o[402] = {threeDraws(0, 3, {0, 1, 0}), firstTwo};
    o[403] = {threeDraws(0, 2, {0, 1, 1}), firstTwo};
    o[404] = {threeDraws(0, 2, {1, 0, 1}), firstTwo};
    o[405] = {threeDraws(1, 3, {0, 1, 2}), secondAndThird};
    // These texts begin with one more number before the three kinds; for 12, 3, 4, 5 the offset of
    // 1 selects 3, 4 and 5.
    o[406] = {threeDraws(1, 3, {0, 0, 0}), secondAndThird};
    o[407] = {threeDraws(0, 3, {0, 1, 2}), firstTwo};
    o[408] = {threeDraws(0, 3, {0, 1, 1}), firstTwo};
    o[409] = {threeDraws(0, 3, {0, 1, 2}), firstTwo};
    o[410] = {threeDraws(0, 3, {1, 1, 2}), firstTwo};
    o[411] = {threeDraws(0, 3, {0, 1, 2}), firstTwo};
    o[412] = {threeDraws(0, 3, {0, 2, 0}), firstTwo};
    o[413] = {threeDraws(1, 3, {0, 1, 2}), secondAndThird};
    o[414] = {threeDraws(1, 3, {1, 1, 2}), secondAndThird};
    return o;
}

} // namespace

// Pins the stored defaults and checks that a reload keeps valid options and pulls invalid ones
// into range.
TEST(MProbabilityIndependenceWordProblemsGeneratorQVE, ArchiveBytesVersionsAndRecord)
{
    MProbabilityIndependenceWordProblemsGeneratorQVE set;
    EXPECT_EQ(trailingArchiveBytes(set, 20).toHex(), "0100000000000000020000000000000000000000");
    EXPECT_NE(globalObjectMapLookup("MProbabilityIndependenceWordProblemsGeneratorQVE"), nullptr);
    EXPECT_EQ(set.m_spaceTrailing, 800);
    EXPECT_EQ(set.m_questionCode, 479);
    set.m_options = ProbabilityIndependenceWordProblemsGeneratorQVEOptions{1, 0, 2, 1};
    auto copy = reloadedCopy(set);
    EXPECT_EQ(trailingArchiveBytes(*copy, 16).toHex(), "01000000000000000200000001000000");
    EXPECT_EQ(copy->getDialog()->options().numSimpleEvents, 2);
    // Every field is out of range: 3, -4, 7 and 9 must come back as 1, 0, 2 and 2.
    set.m_options = ProbabilityIndependenceWordProblemsGeneratorQVEOptions{3, -4, 7, 9};
    EXPECT_EQ(trailingArchiveBytes(*reloadedCopy(set), 16).toHex(), "01000000000000000200000002000000");
    EXPECT_TRUE(newerOptionsVersionRefused(set, 4));
    set.setType(8);
    EXPECT_EQ(set.m_options.questionType, 1);
    // Type 8 made the question type 1, and type 2 must not change it.
    set.setType(2);
    EXPECT_EQ(set.m_options.questionType, 1);
}

// The scenario table's own values: the smallest probability, a probability with "=", a rounded one.
TEST(MProbabilityIndependenceWordProblemsGeneratorQVE, WorkedScenarios)
{
    const auto oracles = scenarioOracles();
    // These lines test the table itself with results worked by hand, since the other tests trust
    // it. The last case also shows the leading total of 12 being skipped.
    EXPECT_DOUBLE_EQ(oracles.at(305).probability({4, 5, 1}), 1.0 / 1024);
    EXPECT_DOUBLE_EQ(oracles.at(203).probability({3, 5}), 3.0 / 28);
    EXPECT_DOUBLE_EQ(oracles.at(202).probability({3, 5}), 15.0 / 56);
    EXPECT_DOUBLE_EQ(oracles.at(406).probability({12, 3, 4, 5}), 3.0 / 12 * 2 / 11 * 1 / 10);

    MProbabilityIndependenceWordProblemsGeneratorQVE set;
    set.m_options = ProbabilityIndependenceWordProblemsGeneratorQVEOptions{0, 1, 0, 2};
    set.transferOptionsToDialog();
    bool found = false;
    // Looks for the first seed that draws dependent scenario 3 with the counts 3 and 5. The limit
    // keeps the search finite, and the flag checked after the loop makes the test fail if the case
    // never turns up.
    for (unsigned seed = 1; seed <= 4000 && !found; ++seed) {
        vnSrand(seed);
        set.createProblem(false);
        if (set.m_problemValues[1] != 3 || set.m_problemValues[3] != 3 || set.m_problemValues[4] != 5)
            continue;
        found = true;
        EXPECT_TRUE(
            wrappedText(set.m_problem).simplified().contains("three red marbles and five blue marbles"));
        // 3/28 is 0.10714..., so the decimal is rounded and shown with "~=".
        EXPECT_EQ(listText(set.m_answer), "Dependent;   3 / 28 ~= 0.107");
    }
    EXPECT_TRUE(found);
    set.m_options = ProbabilityIndependenceWordProblemsGeneratorQVEOptions{0, 0, 0, 2};
    set.transferOptionsToDialog();
    found = false;
    for (unsigned seed = 1; seed <= 400 && !found; ++seed) {
        vnSrand(seed);
        set.createProblem(false);
        // The first six independent scenarios all have probability 1/4, so any of them serves. Its
        // decimal is exact and must be shown with "=".
        if (set.m_problemValues[1] > 6)
            continue;
        found = true;
        EXPECT_EQ(listText(set.m_answer), "Independent;   1 / 4 = 0.25");
    }
    EXPECT_TRUE(found);
}

// Covers all 54 combinations of the four options with 14 seeds each, 756 questions in total.
TEST(MProbabilityIndependenceWordProblemsGeneratorQVE, Population)
{
    const auto oracles = scenarioOracles();
    MProbabilityIndependenceWordProblemsGeneratorQVE set;
    std::set<int> scenariosSeen;
    for (int complexity = 0; complexity <= 2; ++complexity) {
        for (int events = 0; events <= 2; ++events) {
            for (int simple = 0; simple <= 2; ++simple) {
                for (int type = 0; type <= 1; ++type) {
                    const ProbabilityIndependenceWordProblemsGeneratorQVEOptions o{type, events, simple, complexity};
                    set.m_options = o;
                    set.transferOptionsToDialog();
                    for (unsigned seed = 1; seed <= 14; ++seed) {
                        // The options are mixed into the seed so that the combinations do not all
                        // start from the same 14 random streams.
                        const unsigned s =
                            seed * 4099 + unsigned(complexity * 97 + events * 13 + simple * 5 + type);
                        vnSrand(s);
                        SCOPED_TRACE(testing::Message()
                                     << "seed " << s << " complexity " << complexity << " events " << events
                                     << " simple " << simple << " type " << type);
                        std::unique_ptr<MExpQuestion> q(set.generate());
                        ASSERT_NE(q, nullptr);
                        const int* id = q->getID();
                        EXPECT_EQ(id[0], 479);
                        // With "either" the generator picks the kind itself, so the recorded kind
                        // cannot be foretold from the option.
                        if (events != 2) {
                            EXPECT_EQ(id[1], events);
                        }
                        EXPECT_EQ(id[3], simple);
                        EXPECT_EQ(id[6], 0);
                        EXPECT_EQ(q->getType(), type == 1 ? 8 : 9);
                        EXPECT_EQ(q->getSpaceTrailing(), 800);
                        EXPECT_FALSE(q->containsIllegalExpression());
                        const MMathList problem = q->getQuestion();
                        const QString text = wrappedText(problem).simplified();
                        // Drawn numbers are spelled out; only the deck's fixed 52 and 13 are digits.
                        QString withoutDeck = text;
                        // The two numbers are removed from a copy, because the full text is still
                        // needed for reading the number words and for failure messages.
                        withoutDeck.remove("52").remove("13");
                        EXPECT_FALSE(withoutDeck.contains(QRegularExpression("[0-9]"))) << text.toStdString();
                        // The identity records the option, not the number of events drawn: with "either"
                        // both groups of the kind are tried.
                        std::vector<int> numbers = numberWords(text);
                        // A wrong group's formula may read past the numbers of the text.
                        numbers.resize(std::max<size_t>(numbers.size(), 8), 0);
                        std::vector<double> expectations;
                        for (int more = 0; more <= 1; ++more) {
                            if (simple != 2 && more != simple)
                                continue;
                            // Rebuilds the key of the table: a dependent question with more than
                            // two events and scenario 12 gives 412.
                            const int key = (id[1] ? (more ? 4 : 2) : (more ? 3 : 1)) * 100 + id[2];
                            const auto oracle = oracles.find(key);
                            if (oracle == oracles.end())
                                continue;
                            const auto counts = oracle->second.counts(numbers);
                            // When only the kind is asked, the identity holds zeros for the counts
                            // and cannot be matched, so the filter applies to the other
                            // complexities alone.
                            if (complexity != 0 && (id[4] != counts.first || id[5] != counts.second))
                                continue;
                            // With "either" both groups may survive the filter, leaving two
                            // candidate values; the shown probability has to agree with one of
                            // them.
                            expectations.push_back(oracle->second.probability(numbers));
                            scenariosSeen.insert(key);
                        }
                        ASSERT_FALSE(expectations.empty()) << text.toStdString();
                        if (complexity == 0) {
                            EXPECT_EQ(id[4], 0);
                            EXPECT_EQ(id[5], 0);
                        }
                        MMathList answer;
                        q->getAnswer(answer);
                        QString shown = listText(answer);
                        const char* word = id[1] ? "Dependent" : "Independent";
                        // Complexity 1 shows the probability alone. The others begin with the
                        // word, which is cut off so that the rest can be read by itself.
                        if (complexity != 1) {
                            EXPECT_TRUE(shown.startsWith(word)) << shown.toStdString();
                            shown.remove(0, int(strlen(word)));
                        }
                        if (complexity == 2) {
                            EXPECT_TRUE(shown.startsWith(";   ")) << shown.toStdString();
                            // Drops the semicolon and the three spaces just checked, leaving the
                            // probability at the start.
                            shown.remove(0, 4);
                        }
                        if (complexity != 0) {
                            const ShownProbability p = readProbability(shown);
                            ASSERT_TRUE(p.read) << shown.toStdString();
                            // A formula fed with the padding zeros can produce NaN, and such a
                            // candidate is rejected because the comparison is then false.
                            const auto close = [&](double e) { return std::abs(p.fraction - e) < 1e-12; };
                            ASSERT_TRUE(std::any_of(expectations.begin(), expectations.end(), close))
                                << text.toStdString() << " " << shown.toStdString();
                            const double thousandths = p.fraction * 1000;
                            // The answer counts as exact when the probability is a whole number of
                            // thousandths: 1/4 gives 250 and is exact, 3/28 gives 107.14... and is
                            // not.
                            EXPECT_EQ(p.exact, std::abs(thousandths - std::round(thousandths)) < 1e-9);
                            EXPECT_NEAR(p.decimal, std::round(thousandths) / 1000, 1e-9);
                            // Rounding to three places must not turn a small probability into
                            // zero. The smallest worked case, 1/1024, still shows as 0.001.
                            EXPECT_GT(p.decimal, 0.0);
                        } else {
                            EXPECT_TRUE(shown.isEmpty()) << shown.toStdString();
                        }
                        // At most the preferred number of choices; two words only.
                        const int slots = complexity == 0 ? 2 : std::min(5, g.preferences().m_numChoices);
                        EXPECT_EQ(q->getNumChoices(), slots);
                        EXPECT_TRUE(choicesDistinctWithAnswer(*q, slots, answer));
                        if (complexity == 0) {
                            std::set<QString> words;
                            for (const MMathList& c : shownChoices(*q, 2))
                                words.insert(listText(c));
                            EXPECT_EQ(words, (std::set<QString>{"Independent", "Dependent"}));
                        }
                    }
                }
            }
        }
    }
    // The table holds 66 scenarios. Random drawing is not expected to reach every one here, but
    // falling below 50 would mean that the population has become too narrow.
    EXPECT_GE(scenariosSeen.size(), 50u);
}

// Every scenario of every group, drawn directly, against the table.
TEST(MProbabilityIndependenceWordProblemsGeneratorQVE, EveryScenarioAgreesWithTheTable)
{
    const auto oracles = scenarioOracles();
    for (int group = 1; group <= 4; ++group) {
        // Even groups are dependent and groups 3 and 4 have more than two events, matching the
        // numbering of the table keys.
        const bool dependent = group % 2 == 0;
        const bool more = group >= 3;
        // The count comes from the generator, so a scenario added there without a table entry
        // makes the lookup below throw.
        const int count = MProbabilityIndependenceWordProblemsGeneratorQVE::scenarioCount(dependent, more);
        for (int number = 1; number <= count; ++number) {
            for (unsigned seed = 1; seed <= 25; ++seed) {
                // Seeding before each draw makes a failing scenario repeatable from its number and
                // seed alone, whatever ran before it.
                vnSrand(seed);
                SCOPED_TRACE(testing::Message()
                             << "group " << group << " scenario " << number << " seed " << seed);
                auto scenario =
                    MProbabilityIndependenceWordProblemsGeneratorQVE::drawScenario(dependent, more, number);
                const QString text(scenario.text);
                const auto numbers = numberWords(text);
                const Oracle& oracle = oracles.at(group * 100 + number);
                scenario.probability.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
                EXPECT_NEAR(expressionValue(scenario.probability), oracle.probability(numbers), 1e-12)
                    << text.toStdString();
                // The counts must agree exactly and in order, since they help to form the identity
                // of the question.
                EXPECT_EQ(std::make_pair(scenario.counts[0], scenario.counts[1]), oracle.counts(numbers));
                // Works on a copy because remove changes the string in place.
                QString withoutDeck = text;
                EXPECT_FALSE(withoutDeck.remove("52").remove("13").contains(QRegularExpression("[0-9]")))
                    << text.toStdString();
            }
        }
    }
}

TEST(MProbabilityIndependenceWordProblemsGeneratorQVE, WorkerCopyAndSampleSheets)
{
    MProbabilityIndependenceWordProblemsGeneratorQVE set;
    set.m_options = ProbabilityIndependenceWordProblemsGeneratorQVEOptions{1, 2, 2, 2};
    set.transferOptionsToDialog();
    std::unique_ptr<MProbabilityIndependenceWordProblemsGeneratorQVE> copy(
        static_cast<MProbabilityIndependenceWordProblemsGeneratorQVE*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // Equal identities from equal seeds show that the copy draws the same questions as the
    // original, options included.
    EXPECT_EQ(questionIdsFromSeeds(set, 8, false), questionIdsFromSeeds(*copy, 8, true));
    for (int complexity = 0; complexity <= 2; ++complexity) {
        auto* sheet = new MProbabilityIndependenceWordProblemsGeneratorQVE;
        // Complexity 0 is rendered with two simple events, the other sheets with either number of
        // events.
        sheet->m_options = ProbabilityIndependenceWordProblemsGeneratorQVEOptions{1, 2, complexity == 0 ? 0 : 2, complexity};
        sheet->setType(8);
        EXPECT_FALSE(
            renderTopicSampleSheet(sheet, 1, 479, 6,
                                   QStringLiteral("probability-independence-words-%1-key").arg(complexity))
                .isNull());
    }
}

TEST(MProbabilityIndependenceWordProblemsOptionsQVE, PresetsFormAndPicture)
{
    MProbabilityIndependenceWordProblemsGeneratorQVE set;
    MProbabilityIndependenceWordProblemsOptionsQVE& dialog = *set.getDialog();
    dialog.m_quantity = 9;
    dialog.openHeadless();
    // The untouched form must show the defaults of the generator: either kind, two simple events,
    // and only deciding on independence.
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("eventEither")->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("twoSimpleEvents")->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("determineIndependent")->isChecked());
    // Moves the form off its defaults before the presets run. With "dependent" chosen, each preset
    // has to bring back "either" to match its row.
    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    dialog.findChild<QRadioButton*>("eventDependent")->click();
    const struct
    {
        const char* name;
        void (MProbabilityIndependenceWordProblemsOptionsQVE::*click)();
        ProbabilityIndependenceWordProblemsGeneratorQVEOptions expected;
    } presets[] = {{"hard", &MProbabilityIndependenceWordProblemsOptionsQVE::onHardClicked, {1, 2, 1, 2}},
                   {"medium", &MProbabilityIndependenceWordProblemsOptionsQVE::onMediumClicked, {1, 2, 0, 2}},
                   {"easy", &MProbabilityIndependenceWordProblemsOptionsQVE::onEasyClicked, {1, 2, 0, 0}}};
    // The rows run from hard to easy on one dialog, so each starts from what the previous one
    // left. Medium must undo the larger number of events set by hard, and easy must undo the
    // complexity.
    for (const auto& row : presets) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const ProbabilityIndependenceWordProblemsGeneratorQVEOptions o = dialog.options();
        EXPECT_EQ(o.questionType, row.expected.questionType);
        EXPECT_EQ(o.events, row.expected.events);
        EXPECT_EQ(o.numSimpleEvents, row.expected.numSimpleEvents);
        EXPECT_EQ(o.complexity, row.expected.complexity);
        EXPECT_EQ(dialog.m_quantity, 9);
    }
    // The form check builds its own dialog through the factory at the end, so the clicks above do
    // not affect it.
    vn::topicform::expectForm<Ui_MProbabilityIndependenceWordProblemsOptionsQVE>(
        "MProbabilityIndependenceWordProblemsOptionsQVE",
        "Probability of Independent and Dependent Events, Word Problems",
        vn::topicform::topRows +
            QStringList{"groupBox_Options", "groupBox", "eventIndependent", "eventDependent", "eventEither",
                        "groupBox_2", "twoSimpleEvents", "moreThatTwoSimpleEvents", "eitherSimpleEvents",
                        "groupBox_Complexity", "determineIndependent", "findJointProbability",
                        "bothDetermineAndFindProbability", "directions"},
        [] { return new MProbabilityIndependenceWordProblemsOptionsQVE; });
    // The picture is taken from the dialog used above, as the easy preset left it.
    EXPECT_FALSE(saveDialogPicture(&dialog, "MProbabilityIndependenceWordProblemsOptionsQVE").isEmpty());
}
