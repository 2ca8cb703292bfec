// What a student sees in multiple choice: for every topic and preset, over its main option records and many
// seeds, no two choices of a question are the same choice (by text, by value such as 1/2 and 0.5, by meaning
// such as two statements pairing the same vertices) and no wrong choice also answers the question. A choice
// that repeats another gives the answer away: the student strikes the repeats and picks what is left.
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "math/engine/MExpression.h"
#include "math/engine/MTerm.h"
#include "math/objects/MEquation.h"
#include "problemkit/MNotationWriters.h"
#include "topics/common/ChoiceValueSupport.h"
#include "topics/common/MTopicOptionFields.h"
#include "topics/common/TopicCatalogueWalk.h"
#include "topics/common/TopicTestSupport.h"
#include "topics/counting/CountingTestSupport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr unsigned choicePopulationSeeds = 6;
// A mixed record's questions each stand on their own options: more of them.
constexpr unsigned choicePopulationMixedSeeds = 24;
// Fields with at most this many values (kinds, complexities, flags) make the records walked one by one.
constexpr int choicePopulationFieldValues = 4;
constexpr int choicePopulationParts = 4;

// A triangle congruence statement as the pairs of vertices it matches, sorted: "ABC ≅ DEF" and "BAC ≅ EDF"
// are the same statement. Empty for other text.
std::vector<std::pair<QChar, QChar>> choicePopulationCorrespondence(const QString& text)
{
    static const QRegularExpression statement(QStringLiteral(
        "^\\[triangle ([A-Z])([A-Z])([A-Z])\\] ?\\x{2245} ?\\[triangle ([A-Z])([A-Z])([A-Z])\\]$"));
    const QRegularExpressionMatch m = statement.match(text);
    std::vector<std::pair<QChar, QChar>> pairs;
    if (!m.hasMatch())
        return pairs;
    for (int i = 1; i <= 3; ++i)
        pairs.emplace_back(m.captured(i)[0], m.captured(i + 3)[0]);
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

// A lone name of a figure by its letters, whatever their order where the order does not matter: the triangle
// FEW is the triangle WFE, the segment AB the segment BA, the angle ABC the angle CBA. Empty for other text.
QString choicePopulationNamedFigure(const QString& text)
{
    static const QRegularExpression name(QStringLiteral("^\\[(triangle|segment|line|angle) ([A-Z]+)\\]$"));
    const QRegularExpressionMatch m = name.match(text);
    if (!m.hasMatch())
        return {};
    QString letters = m.captured(2);
    if (m.captured(1) == QLatin1String("angle")) {
        if (letters.size() != 3)
            return {};
        if (letters[0] > letters[2])
            std::swap(letters[0], letters[2]);
    } else {
        std::sort(letters.begin(), letters.end());
    }
    return m.captured(1) + QLatin1Char(' ') + letters;
}

// The line a x + b y + c = 0 that a one-equation choice in x and y states; none for other choices and for
// curves. "2x + 4y = 8" and "x + 2y = 4" state one line.
std::optional<std::array<double, 3>> choicePopulationLine(const MMathList& choice)
{
    if (choice.count() != 1 || !choice[0] || choice[0]->getType() != MMathObject::equationType)
        return std::nullopt;
    const auto* equation = static_cast<const MEquation*>(choice[0]->getObject());
    const MExpression difference = equation->m_left - equation->m_right;
    const auto at = [&difference](double x, double y, double& value) {
        MExpression e = difference;
        e.substitute('x', MExpression(x), 0);
        e.substitute('y', MExpression(y), 0);
        return e.evaluateAt(0.0, value, 0) && std::isfinite(value);
    };
    double c = 0, ax = 0, by = 0, first = 0, second = 0;
    if (!at(0, 0, c) || !at(1, 0, ax) || !at(0, 1, by) || !at(2, 3, first) || !at(-1.5, 0.5, second))
        return std::nullopt;
    const double a = ax - c;
    const double b = by - c;
    const double scale = std::max({std::fabs(a), std::fabs(b), std::fabs(c), 1.0});
    if (std::fabs(a) + std::fabs(b) < 1e-9 * scale || std::fabs(first - (2 * a + 3 * b + c)) > 1e-6 * scale ||
        std::fabs(second - (-1.5 * a + 0.5 * b + c)) > 1e-6 * scale)
        return std::nullopt;
    return std::array<double, 3>{a, b, c};
}

bool choicePopulationSameLine(const std::array<double, 3>& p, const std::array<double, 3>& q)
{
    const double scale = std::max({std::fabs(p[0]), std::fabs(p[1]), std::fabs(p[2])}) *
                         std::max({std::fabs(q[0]), std::fabs(q[1]), std::fabs(q[2])});
    return std::fabs(p[0] * q[1] - p[1] * q[0]) <= 1e-9 * scale &&
           std::fabs(p[0] * q[2] - p[2] * q[0]) <= 1e-9 * scale &&
           std::fabs(p[1] * q[2] - p[2] * q[1]) <= 1e-9 * scale;
}

// Rules of topics whose questions can have a second right answer that no text comparison sees.
bool choicePopulationAlsoRight(const std::string& className, const MExpQuestion& q, const QString& choice)
{
    if (className != "MCombinatoricsWordProblemsGenerator")
        return false;
    // A verdict ("Combination" or "Permutation", with or without the count) is right twice where the two
    // kinds count alike.
    const int* id = q.getID();
    const bool words =
        choice.startsWith(QLatin1String("Combination")) || choice.startsWith(QLatin1String("Permutation"));
    const long long n = id[3];
    const long long r = id[4];
    if (!words || definitionPermutations(n, r) != definitionCombinations(n, r))
        return false;
    const int semicolon = int(choice.indexOf(QLatin1Char(';')));
    if (semicolon < 0)
        return true;
    return QString(choice.mid(semicolon + 1)).remove(QLatin1Char(',')).trimmed().toLongLong() ==
           definitionPermutations(n, r);
}

// Why two choices are the same choice, or empty.
std::string choicePopulationSame(const MMathList& first, const MMathList& second)
{
    const QString a = shownListText(first);
    const QString b = shownListText(second);
    if (a.isEmpty() || b.isEmpty())
        return {};
    const std::string both = a.toStdString() + " | " + b.toStdString();
    if (a == b)
        return "two choices read the same: " + both;
    const auto value = shownChoiceValue(first);
    const auto other = shownChoiceValue(second);
    if (value && other && value->second == other->second &&
        std::fabs(value->first - other->first) <= 1e-12 * std::max(1.0, std::fabs(value->first)))
        return "two choices have the same value: " + both;
    const auto pairs = choicePopulationCorrespondence(a);
    if (!pairs.empty() && pairs == choicePopulationCorrespondence(b))
        return "two statements pair the same vertices: " + both;
    const auto line = choicePopulationLine(first);
    const auto otherLine = choicePopulationLine(second);
    if (line && otherLine && choicePopulationSameLine(*line, *otherLine))
        return "two equations state the same line: " + both;
    const QString named = choicePopulationNamedFigure(a);
    if (!named.isEmpty() && named == choicePopulationNamedFigure(b))
        return "two choices name the same figure: " + both;
    return {};
}

// The first fault of the question's shown choices, or empty.
std::string choicePopulationFault(const std::string& className, const MExpQuestion& q)
{
    const std::vector<MMathList> choices = shownChoices(q, std::clamp(q.getNumChoices(), 2, 5));
    const int answer = q.getAnswerIndex();
    // A choice that repeats the question keeps the form the question asks to change (a radical not yet
    // simplified): its value may be another choice's.
    const QString asked = shownListText(q.getQuestion());
    const auto repeatsQuestion = [&asked](const MMathList& choice) {
        return !asked.isEmpty() && shownListText(choice) == asked;
    };
    for (size_t i = 0; i < choices.size(); ++i) {
        if (int(i) != answer && choicePopulationAlsoRight(className, q, shownListText(choices[i])))
            return "the wrong choice " + shownListText(choices[i]).toStdString() +
                   " also answers the question";
        for (size_t j = i + 1; j < choices.size(); ++j) {
            if (repeatsQuestion(choices[i]) != repeatsQuestion(choices[j]))
                continue;
            const std::string same = choicePopulationSame(choices[i], choices[j]);
            if (!same.empty())
                return same;
        }
    }
    return {};
}

void walkChoicePopulation(int part)
{
    ASSERT_TRUE(vnSeedBaseValid());
    MeasurementKitScope kit;
    std::map<std::string, int> faults;
    const std::vector<CString> classes = topicClassesWithOptionFields();
    ASSERT_GT(classes.size(), 80u);
    forEachMultipleChoiceRecord(
        classes, size_t(part), choicePopulationParts, choicePopulationFieldValues,
        [&faults](const std::string& className, const CatalogueRecord& record, MGenerator& recordSet) {
            const unsigned salt = unsigned(record.field + 1) * 131u + unsigned(record.value) * 17u +
                                  unsigned(record.kind) * 1000003u;
            const bool mixed = record.kind == CatalogueRecord::Kind::mixed;
            for (unsigned seed = 1; seed <= (mixed ? choicePopulationMixedSeeds : choicePopulationSeeds); ++seed) {
                catalogueRecordMix(record, dynamic_cast<MTopicOptionFields&>(recordSet), int(seed));
                vnSrand(catalogueSeed(seed * 7901u + salt));
                std::unique_ptr<MQuestion> question(recordSet.safeGenerate());
                auto* q = dynamic_cast<MExpQuestion*>(question.get());
                if (!q || q->getType() != 8)
                    continue;
                const std::string fault = choicePopulationFault(className, *q);
                if (fault.empty())
                    continue;
                // One message per class and record keeps a broken topic from burying the others.
                if (faults[className + " " + record.name()]++ == 0)
                    ADD_FAILURE() << className << " " << record.name() << " seed " << seed << " at seed base "
                                  << vnSeedBase().base << ": " << fault;
            }
        });
}

} // namespace

// The comparisons themselves, on choices made as the topics make them: what they must see as one choice
// written two ways, and what they must not.
TEST(ChoicePopulation, TheComparisonsSeeOneChoiceWrittenTwoWays)
{
    const auto typed = [](const char* text) {
        MMathList list;
        list.parseString(text, 3000, nullptr);
        return list;
    };
    const auto statement = [](const char* first, const char* second) {
        MMathList list = formatTriangleName(first);
        list.append(MMathObject(" "));
        list.append(getCongruentSymbol());
        list.append(MMathObject(" "));
        list.append(formatTriangleName(second));
        return list;
    };
    const MMathList threeAndAHalf(MMathObject(MExpression(MTerm(MNumber(7L, 2L, 1, 0))), 0));
    struct Row
    {
        const char* name;
        MMathList first;
        MMathList second;
        bool same;
    };
    const Row rows[] = {
        {"a half as a fraction and a decimal", typed("[1/2]"), typed("[0.5]"), true},
        {"a mixed number and its improper fraction", threeAndAHalf, typed("[7/2]"), true},
        {"two values", typed("[1/2]"), typed("[0.25]"), false},
        {"one pairing in two orders", statement("ABC", "DEF"), statement("BAC", "EDF"), true},
        {"two pairings", statement("ABC", "DEF"), statement("ABC", "EDF"), false},
        {"one triangle in two orders", formatTriangleName("FEW"), formatTriangleName("WFE"), true},
        {"one angle from either side", formatAngleName("FEW", 0), formatAngleName("WEF", 0), true},
        {"two angles", formatAngleName("FEW", 0), formatAngleName("WFE", 0), false},
        {"one line with a common factor", typed("[2x+4y=8]"), typed("[x+2y=4]"), true},
        {"two parallel lines", typed("[y=2x+4]"), typed("[y=2x+5]"), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(!choicePopulationSame(row.first, row.second).empty(), row.same)
            << shownListText(row.first).toStdString() << " | " << shownListText(row.second).toStdString();
    }
}

TEST(ChoicePopulation, NoRepeatedOrSecondRightChoicesFirstQuarter)
{
    walkChoicePopulation(0);
}

TEST(ChoicePopulation, NoRepeatedOrSecondRightChoicesSecondQuarter)
{
    walkChoicePopulation(1);
}

TEST(ChoicePopulation, NoRepeatedOrSecondRightChoicesThirdQuarter)
{
    walkChoicePopulation(2);
}

TEST(ChoicePopulation, NoRepeatedOrSecondRightChoicesFourthQuarter)
{
    walkChoicePopulation(3);
}
