// A student who knows none of the mathematics still reads the choices: the one choice of its kind among
// choices of another kind, the one that agrees with most choices at every place, the one that repeats the
// question, the one at a fixed place in the spread of the choices' values (nearest their mean, or the K-th
// smallest). Over every topic at its defaults, its Hard preset and its main option records in multiple
// choice, none of these ways finds the answer in 60 % or more of the questions in which it picks a choice
// beyond chance, where a blind pick among four finds it in 25 %. VN_TEST_WISE_RATES=1 prints every record's
// rates, VN_TEST_WISE_QUESTIONS=<class> plays that class alone and prints its questions.
#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "math/objects/MVerticalList.h"
#include "topics/common/CatalogueSampleSupport.h"
#include "topics/common/ChoiceMajorityTestSupport.h"
#include "topics/common/ChoiceRepeatsTestSupport.h"
#include "topics/common/ChoiceValueSupport.h"
#include "topics/common/MTopicOptionFields.h"
#include "topics/common/ShownFigureTestSupport.h"
#include "topics/common/TopicCatalogueWalk.h"
#include "topics/common/TopicTestSupport.h"

#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// The strategies read a record's first questions; the leaning of two worded answers reads all of them.
constexpr int testWiseQuestions = catalogueSampleQuestions;
constexpr double testWiseLimit = 0.6;
// A rate of few picks is mostly chance: it counts where blind picks do as well less than once in a million
// record-strategies (ten of ten, fifteen of seventeen, twenty-five of forty among four choices), since the
// catalogue plays some thirty thousand of them at each seed base; a lean too weak for that shows over a
// class's questions together, to the learned student.
constexpr double testWiseChance = 1e-6;

enum TestWiseStrategy
{
    // The odd form out: the one choice whose form differs from the form all the others share.
    testWiseWholeNumbers,    // whole numbers only, against fractions, decimals, radicals or pi
    testWiseShape,           // the text with every number written as #
    testWiseTerms,           // the number of terms
    testWiseRadicals,        // the number of radicals
    testWiseUnsimplified,    // a radical of a square factor
                             // The majority at each place: the one choice holding, at every place, the value
                             // most choices hold there.
    testWiseMajorityNumbers, // the signed numbers in order
    testWiseMajorityParts,   // the numbers and the text between them
                             // The choice that repeats the question, or a maths object of it.
    testWiseRepeatsQuestion,
    // The answer's place in the spread of the choices' values, where all share one unit.
    testWiseNearestMean,
    testWiseSmallest,
    testWiseSecondSmallest,
    testWiseThirdSmallest,
    testWiseFourthSmallest,
    testWiseFifthSmallest,
    // A forgotten factor: the one pair of choices whose values (with the same words after them) stand in a
    // ratio of 2, 3, 4 or 8, its smaller or its larger member; or the middle of the one chain a, 2a, 4a.
    testWiseFactorPairs,
    testWiseFactorPairsEnd = testWiseFactorPairs + 8,
    testWiseFactorChainMiddle = testWiseFactorPairsEnd,
    // The answer's kind or source among choices of another: alone of its kind of number, alone in repeating
    // a given number, the answer a two-way question gives more often.
    testWiseOnlyPower,    // a whole number that is a power (64, 729, 1024)
    testWiseOnlyDecimal,  // a decimal among numbers without one
    testWiseOnlyMultiple, // the one pair or list whose numbers share other given factors
    testWiseRepeatsGivenNumber,
    testWiseTwoWayLeaning, // played over a record's questions of two worded answers
    testWiseStrategyCount
};

const char* const testWiseStrategyNames[testWiseStrategyCount] = {
    "odd form: whole numbers",
    "odd form: shape",
    "odd form: terms",
    "odd form: radicals",
    "odd form: unsimplified",
    "majority: numbers",
    "majority: parts",
    "repeats the question",
    "rank: nearest the mean",
    "rank: smallest",
    "rank: 2nd smallest",
    "rank: 3rd smallest",
    "rank: 4th smallest",
    "rank: 5th smallest",
    // A forgotten factor.
    "factor 2 pair: smaller",
    "factor 2 pair: larger",
    "factor 3 pair: smaller",
    "factor 3 pair: larger",
    "factor 4 pair: smaller",
    "factor 4 pair: larger",
    "factor 8 pair: smaller",
    "factor 8 pair: larger",
    "factor chain: middle",
    // The answer's kind or source.
    "odd kind: power",
    "odd kind: decimal",
    "odd kind: multiple",
    "repeats a given number",
    "two-way: the more common answer",
};

bool testWiseHasDigit(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// Radicals as the choices write them: "root(2, 12)" or "√12".
const QRegularExpression& testWiseRadical()
{
    static const QRegularExpression radical(QStringLiteral("root\\((\\d+), (\\d+)\\)|\\x{221A}\\(?(\\d+)"));
    return radical;
}

// A radical of a number with a factor that is a power of the root's index above 1 (√12, 3√50).
bool testWiseHasUnsimplifiedRadical(const QString& text)
{
    for (auto it = testWiseRadical().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const bool written = !m.captured(1).isEmpty();
        const int index = written ? m.captured(1).toInt() : 2;
        const long long n = (written ? m.captured(2) : m.captured(3)).toLongLong();
        for (long long f = 2; index >= 2 && index <= 4 && f < 1000; ++f) {
            long long power = 1;
            for (int k = 0; k < index; ++k)
                power *= f;
            if (power > n)
                break;
            if (n % power == 0)
                return true;
        }
    }
    return false;
}

// The terms a choice joins with plus and minus signs: a sign after a number, a letter, a radical or a
// bracket's end joins two; a leading sign or one after "(", "=" or "," belongs to its number.
int testWiseTermCount(const QString& text)
{
    int terms = 1;
    QChar before;
    for (const QChar c : text) {
        if (c == QLatin1Char(' '))
            continue;
        const bool sign = c == QLatin1Char('+') || c == QLatin1Char('-') || c == QChar(0x2212);
        if (sign && (before.isLetterOrNumber() || before == QLatin1Char(')') || before == QChar(0x221A) ||
                     before == QLatin1Char('}') || before == QChar(0x00B2)))
            ++terms;
        before = c;
    }
    return terms;
}

// The key of a choice's form for the strategy; none where the form does not apply to the choice.
std::optional<QString> testWiseFormKey(TestWiseStrategy strategy, const QString& text)
{
    switch (strategy) {
    case testWiseWholeNumbers: {
        if (!testWiseHasDigit(text))
            return std::nullopt;
        static const QRegularExpression notWhole(
            QStringLiteral("\\d\\s*/\\s*\\d|\\d\\.\\d|\\x{221A}|\\x{03C0}|root\\(|\\bpi\\b"));
        return QString(notWhole.match(text).hasMatch() ? QStringLiteral("not whole")
                                                       : QStringLiteral("whole"));
    }
    case testWiseShape:
        return QString(text).replace(QRegularExpression(QStringLiteral("\\d+")), QStringLiteral("#"));
    case testWiseTerms:
        return QString::number(testWiseTermCount(text));
    case testWiseRadicals: {
        int radicals = 0;
        for (auto it = testWiseRadical().globalMatch(text); it.hasNext() && radicals < 100; it.next())
            ++radicals;
        return QString::number(radicals);
    }
    case testWiseUnsimplified:
        if (!testWiseRadical().match(text).hasMatch())
            return std::nullopt;
        return QString(testWiseHasUnsimplifiedRadical(text) ? QStringLiteral("1") : QStringLiteral("0"));
    default:
        return std::nullopt;
    }
}

// The choice alone of its form while all the others (two at least) share one form, or -1.
int testWiseOddFormOut(TestWiseStrategy strategy, const std::vector<QString>& choices)
{
    std::vector<QString> keys;
    for (const QString& choice : choices) {
        const std::optional<QString> key = testWiseFormKey(strategy, choice);
        if (!key)
            return -1;
        keys.push_back(*key);
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        const QString& other = keys[i == 0 ? 1 : 0];
        bool odd = keys[i] != other;
        for (size_t k = 0; k < keys.size() && odd; ++k)
            odd = k == i || keys[k] == other;
        if (odd)
            return int(i);
    }
    return -1;
}

// The choice of the given rank among the values (0 the smallest), or the one nearest their mean (rank -1);
// -1 where two values tie for it.
int testWiseRankPick(const std::vector<double>& values, int rank)
{
    if (values.size() < 3 || rank >= int(values.size()))
        return -1;
    double mean = 0;
    for (const double v : values)
        mean += v / double(values.size());
    const double scale = 1e-9 * (1 + std::fabs(mean));
    std::vector<size_t> order(values.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const auto key = [&](size_t i) { return rank < 0 ? std::fabs(values[i] - mean) : values[i]; };
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return key(a) < key(b); });
    const size_t at = size_t(std::max(rank, 0));
    const bool tiesBefore = at > 0 && key(order[at]) - key(order[at - 1]) < scale;
    const bool tiesAfter = at + 1 < order.size() && key(order[at + 1]) - key(order[at]) < scale;
    return tiesBefore || tiesAfter ? -1 : int(order[at]);
}

// The ratio of factor errors that b stands in to a (both of one rest), or 0: a few hundredths' slack, since
// both values are rounded.
int testWiseFactorRatio(const std::optional<std::pair<double, QString>>& a,
                        const std::optional<std::pair<double, QString>>& b)
{
    if (!a || !b || a->second != b->second || !(a->first > 0) || !(b->first > a->first))
        return 0;
    for (const int factor : {2, 3, 4, 8}) {
        if (std::fabs(b->first - factor * a->first) <= 0.025 * b->first)
            return factor;
    }
    return 0;
}

// The one pair in a factor's ratio (its smaller or larger member), or the middle of the one chain a, 2a, 4a;
// -1 where there is none or more than one.
int testWiseFactorPick(TestWiseStrategy strategy, const SampledQuestion& q)
{
    static const int factors[] = {2, 3, 4, 8};
    const bool chain = strategy == testWiseFactorChainMiddle;
    const int factor = chain ? 2 : factors[(strategy - testWiseFactorPairs) / 2];
    const bool smaller = (strategy - testWiseFactorPairs) % 2 == 0;
    std::vector<std::optional<std::pair<double, QString>>> values;
    for (const SampledChoice& choice : q.choices)
        values.push_back(choice.value);
    const int n = int(values.size());
    const auto inRatio = [&](int i, int j) {
        return testWiseFactorRatio(values[size_t(i)], values[size_t(j)]) == factor;
    };
    int found = -1, pairs = 0, chains = 0;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            if (!inRatio(i, j))
                continue;
            ++pairs;
            if (!chain)
                found = smaller ? i : j;
            for (int k = 0; k < n && chain; ++k) {
                if (inRatio(j, k)) {
                    ++chains;
                    found = j;
                }
            }
        }
    }
    return (chain ? chains : pairs) == 1 ? found : -1;
}

bool testWiseIsWhole(double n)
{
    return std::fabs(n - std::round(n)) < 1e-9 && std::fabs(n) < 1e15;
}

// A whole number of 4 or more that is a square, a cube or a higher power of a whole number.
bool testWiseIsPower(long long n)
{
    for (long long base = 2; n >= 4 && base * base <= n; ++base) {
        long long power = base * base;
        while (power < n && power <= n / base)
            power *= base;
        if (power == n)
            return true;
    }
    return false;
}

// The kind of a choice for the strategy; none where the kind does not apply to the choice.
std::optional<QString> testWiseKindKey(TestWiseStrategy strategy, const QString& text,
                                       const std::vector<double>& given)
{
    static const QRegularExpression thousands(QStringLiteral("(?<=\\d),(?=\\d{3}\\b)"));
    const QString plain = QString(text).remove(thousands);
    std::vector<double> numbers;
    for (auto it = choiceShownNumber().globalMatch(plain); it.hasNext();) {
        const QString number = it.next().captured();
        if (!number.contains(QLatin1Char('/')))
            numbers.push_back(number.toDouble());
    }
    if (numbers.empty())
        return std::nullopt;
    const bool single =
        numbers.size() == 1 && testWiseIsWhole(numbers[0]) && !text.contains(QLatin1Char('/'));
    switch (strategy) {
    case testWiseOnlyPower:
        if (!single)
            return std::nullopt;
        return QString(testWiseIsPower(std::llround(numbers[0])) ? QStringLiteral("power") : QString());
    case testWiseOnlyDecimal: {
        static const QRegularExpression decimal(QStringLiteral("\\d?\\.\\d"));
        return QString(decimal.match(text).hasMatch() ? QStringLiteral("decimal") : QString());
    }
    case testWiseOnlyMultiple: {
        // The given factors of 2 or more that divide every number of a choice of two numbers or more (a
        // point's coordinates): a lone number that repeats a given one is the other trick's.
        if (numbers.size() < 2)
            return std::nullopt;
        QString shared;
        for (const double g : given) {
            if (!testWiseIsWhole(g) || g < 2)
                continue;
            bool divides = true;
            for (const double n : numbers)
                divides = divides && testWiseIsWhole(n) && std::llround(n) % std::llround(g) == 0;
            if (divides && !shared.contains(QStringLiteral(" %1 ").arg(g)))
                shared += QStringLiteral(" %1 ").arg(g);
        }
        return shared;
    }
    default:
        return std::nullopt;
    }
}

// The choice alone of its kind while all the others (two at least) share one kind, or -1.
int testWiseOddKindOut(TestWiseStrategy strategy, const SampledQuestion& q,
                       const std::vector<QString>& choices)
{
    const std::vector<double>& given = q.given;
    std::vector<QString> keys;
    for (const QString& choice : choices) {
        const std::optional<QString> key = testWiseKindKey(strategy, choice, given);
        if (!key)
            return -1;
        keys.push_back(*key);
    }
    int odd = -1;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (std::count(keys.begin(), keys.end(), keys[i]) != 1)
            continue;
        if (odd >= 0)
            return -1;
        odd = int(i);
    }
    // The others must share one kind: with four choices, one alone and three alike.
    if (odd < 0 || std::count(keys.begin(), keys.end(), keys[odd == 0 ? 1 : 0]) != int(keys.size()) - 1)
        return -1;
    return odd;
}

int testWisePick(TestWiseStrategy strategy, const SampledQuestion& q, const std::vector<QString>& choices)
{
    if (strategy >= testWiseNearestMean && strategy <= testWiseFifthSmallest)
        return testWiseRankPick(q.comparableValues(),
                                strategy == testWiseNearestMean ? -1 : int(strategy - testWiseSmallest));
    if (strategy >= testWiseFactorPairs && strategy <= testWiseFactorChainMiddle)
        return testWiseFactorPick(strategy, q);
    switch (strategy) {
    case testWiseMajorityNumbers:
        return choiceHoldingTheMajority(choices, false);
    case testWiseMajorityParts:
        return choiceHoldingTheMajority(choices, true);
    case testWiseRepeatsQuestion:
        return choiceRepeatingQuestion(q.items, choices);
    case testWiseOnlyPower:
    case testWiseOnlyDecimal:
    case testWiseOnlyMultiple:
        return testWiseOddKindOut(strategy, q, choices);
    case testWiseRepeatsGivenNumber:
        return choiceRepeatingGivenNumber(q.given, choices);
    case testWiseTwoWayLeaning:
        return -1;
    default:
        return testWiseOddFormOut(strategy, choices);
    }
}

struct TestWiseTally
{
    int questions = 0;
    std::array<int, testWiseStrategyCount> picks{};
    std::array<int, testWiseStrategyCount> hits{};
    // What blind picks in the same questions find, summed.
    std::array<double, testWiseStrategyCount> blind{};
};

bool testWiseFails(const TestWiseTally& tally, int s)
{
    const int picks = tally.picks[size_t(s)];
    const int hits = tally.hits[size_t(s)];
    return picks > 0 && hits >= testWiseLimit * picks &&
           blindPicksChance(picks, hits, tally.blind[size_t(s)]) < testWiseChance;
}

// KNOWN FAILURES: records that may still fail, as "class field=value strategy" ("mixed": the record of mixed
// options, "hard": the Hard preset), or "class * strategy" for any record of the class: a lean too weak for
// every seed base fails one record at one base and another at the next. A row that fails nowhere is
// reported, not failed, since at another seed base a lean may pass by chance; strike it once its class
// passes at several bases.
const std::vector<const char*> testWiseKnownFailing = {
    // Mutually exclusive events asked at complexity 1: P(A or B) is the sum, the top of what two events
    // can have, and P(B) beside it and P(A and B) = 0 the bottom, so with only possible wrong values the
    // key is at an end; only another question would cure it.
    "MProbabilityMutuallyExclusiveGeneratorQVE * rank: smallest",
    "MProbabilityMutuallyExclusiveGeneratorQVE * rank: largest",
    // A radical to simplify that is already in simplest form is its own answer, and a wrong choice repeating
    // the question would have the answer's value, a second right choice: with "radicals that cannot be
    // simplified" the choice repeating the question is always the key; only another question would cure it.
    "MSimplifyRadicalGenerator * repeats the question",
    // A half asked beside the other half shown is the answer repeating the length given, and a whole or a
    // half equal to the length shown beside it is no diagonal the figure can have, so no wrong choice may
    // repeat it; only another question would cure it.
    "MPropertiesKitesGenerator * repeats a given number",
    "MPropertiesRhombusesGenerator * repeats a given number",
    // Zero steps ask a half chord beside the other half written, or a radius beside another radius: a
    // wrong half at or above the radius written, or a wrong radius at or below the half, is no right
    // triangle, so the other number written may not be shown and the key is the one choice repeating a
    // number; only a figure that writes more numbers would cure it.
    "MArcsChordsGenerator 1=0 repeats a given number",
};

// The row that lets "class record strategy" fail, or null.
const char* testWiseKnownRow(const std::string& entry)
{
    const size_t record = entry.find(' ');
    const size_t strategy = entry.find(' ', record + 1);
    const std::string anyRecord = record == std::string::npos || strategy == std::string::npos
                                      ? std::string()
                                      : entry.substr(0, record) + " *" + entry.substr(strategy);
    for (const char* known : testWiseKnownFailing) {
        if (known && (entry == known || anyRecord == known))
            return known;
    }
    return nullptr;
}

// One record's questions played: the strategies over its first questions of three choices or more, and the
// leaning of two worded answers over all of them.
TestWiseTally playTestWiseRecord(const SampledRecord& record, bool dump)
{
    TestWiseTally tally;
    // How often each answer of a pair is the key.
    std::map<QString, std::map<QString, int>> twoWayKeys;
    for (size_t n = 0; n < record.questions.size(); ++n) {
        const SampledQuestion& q = record.questions[n];
        const std::vector<QString> choices = q.textChoices();
        const std::vector<QString> twoWay = choices.empty() ? q.twoWayChoices() : std::vector<QString>{};
        const std::vector<QString>& shown = choices.empty() ? twoWay : choices;
        const bool opening = n < size_t(testWiseQuestions);
        if (shown.empty())
            continue;
        tally.questions += opening ? 1 : 0;
        if (dump) {
            std::string line = "test-wise question " + q.text.toStdString() + " | given";
            for (const double g : q.given)
                line += " " + QString::number(g).toStdString();
            line += " |";
            for (size_t i = 0; i < shown.size(); ++i)
                line += " " + shown[i].toStdString() + (int(i) == q.answer ? " (answer) |" : " |");
            std::printf("%s\n", line.c_str());
        }
        if (!twoWay.empty()) {
            ++twoWayKeys[std::min(twoWay[0], twoWay[1]) + QLatin1Char('|') + std::max(twoWay[0], twoWay[1])]
                        [twoWay[size_t(q.answer)]];
            continue;
        }
        if (!opening)
            continue;
        for (int s = 0; s < testWiseStrategyCount; ++s) {
            const int pick = testWisePick(TestWiseStrategy(s), q, choices);
            if (pick < 0)
                continue;
            ++tally.picks[size_t(s)];
            tally.hits[size_t(s)] += pick == q.answer ? 1 : 0;
            tally.blind[size_t(s)] += 1.0 / double(choices.size());
        }
    }
    // The student answers each pair with the answer it gives more often. A pair asked once tells nothing,
    // and one whose answer never changes is one the teacher's options fixed.
    for (const auto& [pair, keys] : twoWayKeys) {
        int asked = 0, most = 0;
        for (const auto& [key, times] : keys) {
            asked += times;
            most = std::max(most, times);
        }
        if (asked < 2 || keys.size() < 2)
            continue;
        tally.picks[testWiseTwoWayLeaning] += asked;
        tally.hits[testWiseTwoWayLeaning] += most;
        tally.blind[testWiseTwoWayLeaning] += asked / 2.0;
    }
    return tally;
}

void reportTestWise(const std::string& record, const TestWiseTally& tally, bool print,
                    std::set<std::string>& knownFailed)
{
    if (print && tally.questions > 0) {
        std::string line = record + " questions " + std::to_string(tally.questions);
        for (int s = 0; s < testWiseStrategyCount; ++s) {
            if (tally.picks[size_t(s)] > 0)
                line += std::string(" | ") + testWiseStrategyNames[s] + " " +
                        std::to_string(tally.hits[size_t(s)]) + "/" + std::to_string(tally.picks[size_t(s)]);
        }
        std::printf("test-wise %s\n", line.c_str());
    }
    for (int s = 0; s < testWiseStrategyCount; ++s) {
        const bool fails = testWiseFails(tally, s);
        const std::string entry = record + " " + testWiseStrategyNames[s];
        const std::string rate = std::to_string(tally.hits[size_t(s)]) + " of " +
                                 std::to_string(tally.picks[size_t(s)]) + " picks at seed base " +
                                 std::to_string(vnSeedBase().base);
        const char* known = fails ? testWiseKnownRow(entry) : nullptr;
        if (fails && !known)
            ADD_FAILURE() << entry << ": the answer in " << rate;
        else if (fails)
            std::printf("test-wise known failure %s: the answer in %s\n", entry.c_str(), rate.c_str());
        if (known)
            knownFailed.insert(known);
    }
}

void playTestWise(int part)
{
    ASSERT_TRUE(vnSeedBaseValid());
    ASSERT_TRUE(catalogueMoreRecordsKnown());
    const bool print = qEnvironmentVariableIntValue("VN_TEST_WISE_RATES") != 0;
    const std::string dump = qEnvironmentVariable("VN_TEST_WISE_QUESTIONS").toStdString();
    std::set<std::string> played, knownFailed;
    for (const SampledRecord& record : catalogueSample(size_t(part))) {
        if (!dump.empty() && dump != record.className)
            continue;
        played.insert(record.className);
        reportTestWise(record.name, playTestWiseRecord(record, !dump.empty()), print, knownFailed);
    }
    for (const char* known : testWiseKnownFailing) {
        const std::string row = known ? known : "";
        if (played.count(row.substr(0, row.find(' '))) && !knownFailed.count(row))
            std::printf("test-wise known failure %s passes at seed base %u\n", row.c_str(),
                        vnSeedBase().base);
    }
}

} // namespace

TEST(TestWiseChoices, NoWayOfReadingTheChoicesFindsTheAnswerFirstSixth)
{
    playTestWise(0);
}

TEST(TestWiseChoices, NoWayOfReadingTheChoicesFindsTheAnswerSecondSixth)
{
    playTestWise(1);
}

TEST(TestWiseChoices, NoWayOfReadingTheChoicesFindsTheAnswerThirdSixth)
{
    playTestWise(2);
}

TEST(TestWiseChoices, NoWayOfReadingTheChoicesFindsTheAnswerFourthSixth)
{
    playTestWise(3);
}

TEST(TestWiseChoices, NoWayOfReadingTheChoicesFindsTheAnswerFifthSixth)
{
    playTestWise(4);
}

TEST(TestWiseChoices, NoWayOfReadingTheChoicesFindsTheAnswerLastSixth)
{
    playTestWise(5);
}
