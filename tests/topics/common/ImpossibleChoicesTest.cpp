// A student strikes out at once a choice that no figure can have: an area, a volume or an angle of 0, an
// acute angle of 0° or 90°, a sine above 1, a surface area below its lateral area, a number a thousand times
// every other, a wrong radical written as the absolute value of a negative expression, a value of x that
// makes a given measure negative, a second name of the solid the key names. Over every topic and its main
// option records in multiple choice, no shown choice is of these. VN_IMPOSSIBLE_CHOICES=<class> prints that
// class's questions as the checks read them ("all" for every class), VN_IMPOSSIBLE_COUNTS=1 each record's
// count of questions that fail a check.
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "math/objects/MVerticalList.h"
#include "topics/common/ChoiceValueSupport.h"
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
#include <string>
#include <vector>

namespace {

constexpr unsigned impossibleSeeds = 12;
constexpr int impossibleFieldValues = 4;
constexpr int impossibleParts = 4;

// The words and numbers a student reads in a list: its text, the lines of its stacked lists and the labels
// of its figures, each piece after " ; ".
QString impossibleReadText(const MMathList& list, int depth = 0)
{
    QString text = shownListText(list, true);
    for (int i = 0; i < list.count() && depth < 4; ++i) {
        const MMathObject* object = list[i];
        if (!object)
            continue;
        if (const MVerticalList* lines = object->getVerticalList()) {
            for (int k = 0; k < lines->count(); ++k) {
                if ((*lines)[k])
                    text += QStringLiteral(" ; ") + impossibleReadText(*(*lines)[k], depth + 1);
            }
        }
        if (auto* figure = dynamic_cast<MShape*>(object->getFigure())) {
            for (const vn::shown::ShownLabel& label : vn::shown::shownLabels(*figure))
                text += QStringLiteral(" ; ") + label.text;
        }
    }
    return text.simplified();
}

struct ImpossibleQuestion
{
    // The question's own directions and what it shows.
    QString asked;
    std::vector<QString> choices;
    std::vector<std::optional<std::pair<double, QString>>> values;
    int answer = -1;
};

ImpossibleQuestion impossibleRead(const MExpQuestion& q)
{
    ImpossibleQuestion read;
    read.asked =
        (QString(q.m_directions) + QStringLiteral(" ; ") + impossibleReadText(q.getQuestion())).simplified();
    read.answer = q.getAnswerIndex();
    for (const MMathList& choice : shownChoices(q, std::clamp(q.getNumChoices(), 2, 5))) {
        read.choices.push_back(impossibleReadText(choice));
        read.values.push_back(shownChoiceValue(choice));
    }
    return read;
}

// A measure a choice states: "12 cm²", "SA = 48π m²", "0°"; its name is empty where the choice gives none.
struct ImpossibleMeasure
{
    QString name;
    double value = 0;
    QString unit;
};

std::vector<ImpossibleMeasure> impossibleMeasures(const QString& text)
{
    static const QRegularExpression measure(QStringLiteral(
        "(?:\\b([A-Z][A-Za-z]*) = )?(?<![\\w.,/])(-?(?:\\d{1,3}(?:,\\d{3})+|\\d+)(?:\\.\\d+)?)(?![\\d/])"
        " ?(?:\\x{03C0} ?)?(\\x{00B0}|square \\w+|cubic \\w+|[A-Za-z]+[\\x{00B2}\\x{00B3}])?"));
    std::vector<ImpossibleMeasure> out;
    for (auto it = measure.globalMatch(text); it.hasNext() && out.size() < 20;) {
        const QRegularExpressionMatch m = it.next();
        out.push_back(
            {m.captured(1), QString(m.captured(2)).remove(QLatin1Char(',')).toDouble(), m.captured(3)});
    }
    return out;
}

bool impossibleIsAngle(const ImpossibleMeasure& m)
{
    return m.unit == QStringLiteral("\u00B0");
}

bool impossibleIsAreaOrVolume(const ImpossibleMeasure& m)
{
    return m.unit.endsWith(QChar(0x00B2)) || m.unit.endsWith(QChar(0x00B3)) ||
           m.unit.startsWith(QLatin1String("square ")) || m.unit.startsWith(QLatin1String("cubic "));
}

enum ImpossibleCheck
{
    impossibleZeroMeasure,
    impossibleRightOrZeroAcute,
    impossibleRatioAboveOne,
    impossibleSurfaceBelowLateral,
    impossibleOrdersApart,
    impossibleAbsoluteOfNegative,
    impossibleNegativeMeasure,
    impossibleTwoNamesOfTheSolid,
    impossibleCheckCount
};

const char* const impossibleCheckNames[impossibleCheckCount] = {
    "an area, volume or angle of 0",
    "an acute angle of 0 or 90 degrees",
    "a sine or cosine beyond 1",
    "a surface area below the lateral area",
    "a number a thousand times every other",
    "the absolute value of a negative expression",
    "an x that makes a given measure negative",
    "two names of the solid",
};

// The linear expressions in x the question gives as measures ("12x - 8", "5 + 12x", "(3x + 10)°"), as
// (coefficient, constant).
std::vector<std::pair<double, double>> impossibleGivenInX(const QString& asked)
{
    static const QRegularExpression linear(QStringLiteral(
        "(?:^|[;=(] ?)(?:(\\d+) ?([+\\-\\x{2212}]) ?)?(\\d*)x(?: ?([+\\-\\x{2212}]) ?(\\d+))?\\)?(\\x{00B0})?"
        "(?= ;|,|\\.|$| and)"));
    std::vector<std::pair<double, double>> out;
    for (auto it = linear.globalMatch(asked); it.hasNext() && out.size() < 10;) {
        const QRegularExpressionMatch m = it.next();
        const double coefficient = m.captured(3).isEmpty() ? 1 : m.captured(3).toDouble();
        const bool leadingMinus = m.captured(2) != QStringLiteral("+") && !m.captured(2).isEmpty();
        double constant = m.captured(1).isEmpty() ? 0 : m.captured(1).toDouble();
        if (!m.captured(5).isEmpty())
            constant += (m.captured(4) == QStringLiteral("+") ? 1 : -1) * m.captured(5).toDouble();
        // A bare x names an axis or a point as often as a measure.
        if (m.captured(1).isEmpty() && m.captured(3).isEmpty() && m.captured(5).isEmpty() &&
            m.captured(6).isEmpty())
            continue;
        out.emplace_back(leadingMinus ? -coefficient : coefficient, constant);
    }
    return out;
}

// Why the question's choices hold one the check finds impossible on its face, or empty.
QString impossibleFault(ImpossibleCheck check, const ImpossibleQuestion& q)
{
    const int n = int(q.choices.size());
    if (q.answer < 0 || q.answer >= n)
        return {};
    const QString& key = q.choices[size_t(q.answer)];
    for (int i = 0; i < n; ++i) {
        const QString& text = q.choices[size_t(i)];
        const bool wrong = i != q.answer;
        const std::vector<ImpossibleMeasure> measures = impossibleMeasures(text);
        switch (check) {
        case impossibleZeroMeasure:
            // A right answer of 0° is the question's own (the angle whose tangent is 0).
            for (const ImpossibleMeasure& m : measures) {
                if (m.value <= 0 && (impossibleIsAreaOrVolume(m) || (wrong && impossibleIsAngle(m))))
                    return text;
            }
            break;
        case impossibleRightOrZeroAcute: {
            // An angle found from a trigonometric ratio to the nearest degree, where the key is acute.
            if (!q.asked.contains(QLatin1String("nearest degree")))
                return {};
            const auto keyed = impossibleMeasures(key);
            if (keyed.size() != 1 || !impossibleIsAngle(keyed[0]) || keyed[0].value <= 0 ||
                keyed[0].value >= 90)
                return {};
            for (const ImpossibleMeasure& m : measures) {
                if (impossibleIsAngle(m) && (m.value <= 0 || m.value >= 90))
                    return text;
            }
            break;
        }
        case impossibleRatioAboveOne: {
            // The question asks for the sine or cosine itself ("sin A", "cos 40°"), not for an angle.
            static const QRegularExpression asksRatio(
                QStringLiteral("(?:^|; )(?:sin|cos) (?:[A-Z]|\\d+\\x{00B0})(?: ;|$)"));
            if (!asksRatio.match(q.asked).hasMatch())
                return {};
            const auto& value = q.values[size_t(i)];
            if (value && value->second.isEmpty() && std::fabs(value->first) > 1 + 1e-9)
                return text;
            break;
        }
        case impossibleSurfaceBelowLateral: {
            // Named ("LA = ..., SA = ..."), or the two areas in the order the question asks for them.
            double lateral = -1, surface = -1;
            std::vector<double> areas;
            for (const ImpossibleMeasure& m : measures) {
                if (m.name == QLatin1String("LA") || m.name == QLatin1String("L"))
                    lateral = m.value;
                if (m.name == QLatin1String("SA") || m.name == QLatin1String("S"))
                    surface = m.value;
                if (impossibleIsAreaOrVolume(m))
                    areas.push_back(m.value);
            }
            const int lateralAt = int(q.asked.indexOf(QLatin1String("lateral area")));
            const int surfaceAt = int(q.asked.indexOf(QLatin1String("surface area")));
            if ((lateral < 0 || surface < 0) && areas.size() == 2 && lateralAt >= 0 && surfaceAt >= 0) {
                lateral = areas[lateralAt < surfaceAt ? 0 : 1];
                surface = areas[lateralAt < surfaceAt ? 1 : 0];
            }
            if (lateral >= 0 && surface >= 0 && surface < lateral)
                return text;
            break;
        }
        case impossibleOrdersApart: {
            // Numbers of one kind, all positive: plain ("8,008", "12 cm") or one named measure ("V = 16 m³").
            const auto single = [&q](int k) -> std::optional<std::pair<double, QString>> {
                if (q.values[size_t(k)])
                    return q.values[size_t(k)];
                const std::vector<ImpossibleMeasure> named = impossibleMeasures(q.choices[size_t(k)]);
                if (named.size() != 1 || named[0].name.isEmpty())
                    return std::nullopt;
                return std::make_pair(named[0].value, named[0].name + QLatin1Char(' ') + named[0].unit);
            };
            const auto value = single(i);
            if (!value || value->first <= 0)
                return {};
            double nearest = HUGE_VAL;
            for (int k = 0; k < n; ++k) {
                if (k == i)
                    continue;
                const auto other = single(k);
                if (!other || other->first <= 0 || other->second != value->second)
                    return {};
                nearest =
                    std::min(nearest, std::max(value->first / other->first, other->first / value->first));
            }
            if (nearest > 1000)
                return text;
            break;
        }
        case impossibleAbsoluteOfNegative: {
            // Bars round a leading minus sign, beside a key that needs no outer bars.
            static const QRegularExpression negativeInBars(QStringLiteral("\\|\\(?\\s*[\\-\\x{2212}]"));
            if (wrong && negativeInBars.match(text).hasMatch() && !key.startsWith(QLatin1Char('|')))
                return text;
            break;
        }
        case impossibleNegativeMeasure: {
            // A value of x that makes a measure the question gives in x negative. Where the question asks
            // for a length or measure found after solving ("Find the measure of ...", "Find [measure of
            // segment EK] if ..."), the numbers offered are that measure, not x.
            static const QRegularExpression xValue(QStringLiteral("^(?:x = )?(-?\\d+(?:\\.\\d+)?)$"));
            static const QRegularExpression asksMeasure(
                QStringLiteral("Find (?:the (?:missing )?(?:length|measure)|\\[measure of segment)"));
            const QRegularExpressionMatch m = xValue.match(text);
            if (!wrong || !m.hasMatch() || !q.asked.contains(QLatin1String("x")) ||
                asksMeasure.match(q.asked).hasMatch())
                break;
            const double x = m.captured(1).toDouble();
            for (const auto& [coefficient, constant] : impossibleGivenInX(q.asked)) {
                if (coefficient * x + constant < 0)
                    return text;
            }
            break;
        }
        case impossibleTwoNamesOfTheSolid:
            // A cube is a square prism and a rectangular prism; a square prism is a rectangular prism.
            if (wrong && (key == QLatin1String("square prism") || key == QLatin1String("cube")) &&
                (text == QLatin1String("rectangular prism") ||
                 (key == QLatin1String("cube") && text == QLatin1String("square prism"))))
                return text;
            break;
        default:
            break;
        }
    }
    return {};
}

// KNOWN FAILURES, to be mended: topic classes whose choices other changes mend, as "class check". Each
// must still fail in one of its records, so that a mended class leaves the table.
// None is left; the table stays for a fault found before it is mended.
const std::vector<const char*> impossibleKnownFailing = {};

bool impossibleIsKnownFailing(const std::string& entry)
{
    return std::any_of(std::begin(impossibleKnownFailing), std::end(impossibleKnownFailing),
                       [&entry](const char* known) { return entry == known; });
}

// Records beyond the walk's, as option fields set together: fields of more values than the walk tries at
// the values that ask for other kinds of answer, and the hardest presets of topics whose numbers grow.
struct ImpossibleRecord
{
    const char* className;
    std::vector<std::pair<int, int>> fields;
};
const ImpossibleRecord impossibleMoreRecords[] = {
    {"MSimilarSolidsGenerator", {{4, 0}}},
    {"MSimilarSolidsGenerator", {{4, 1}}},
    {"MSimilarSolidsGenerator", {{4, 2}}},
    {"MSimilarSolidsGenerator", {{4, 3}}},
    {"MSimilarSolidsGenerator", {{4, 5}}},
    {"MSimilarSolidsGenerator", {{4, 6}}},
    {"MSolidsGenerator", {{17, 4}}},
    {"MSimplifyRadicalGenerator", {{1, 1}, {2, 7}, {3, 1}, {4, 1}, {5, 1}}},
    {"MSimplifyRadicalGenerator", {{1, 2}, {2, 7}, {3, 1}, {4, 1}, {5, 1}}},
    {"MCombinationsGenerator", {{1, 9}, {2, 1}, {3, 1}}},
    {"MPermutationsGenerator", {{1, 9}, {2, 2}}},
};

// A class's faults over its records: per check the count and the first one, with its record and seed.
struct ImpossibleTally
{
    std::array<int, impossibleCheckCount> faults{};
    std::array<std::string, impossibleCheckCount> first;
};

void impossiblePlayRecord(MGenerator& set, const std::string& record, unsigned salt, bool dump, bool print,
                          ImpossibleTally& tally)
{
    std::array<int, impossibleCheckCount> faults{};
    for (unsigned seed = 1; seed <= impossibleSeeds; ++seed) {
        vnSrand(seed * 7919u + salt);
        std::unique_ptr<MQuestion> question(set.safeGenerate());
        auto* q = dynamic_cast<MExpQuestion*>(question.get());
        if (!q || q->getType() != 8)
            continue;
        const ImpossibleQuestion read = impossibleRead(*q);
        std::string line = record + " seed " + std::to_string(seed) + ": " + read.asked.toStdString() + " ||";
        for (size_t i = 0; i < read.choices.size(); ++i)
            line += " " + read.choices[i].toStdString() + (int(i) == read.answer ? " (answer) |" : " |");
        if (dump)
            std::printf("impossible %s\n", line.c_str());
        for (int c = 0; c < impossibleCheckCount; ++c) {
            const QString fault = impossibleFault(ImpossibleCheck(c), read);
            if (fault.isEmpty())
                continue;
            ++faults[size_t(c)];
            if (tally.faults[size_t(c)]++ == 0)
                tally.first[size_t(c)] = fault.toStdString() + " in " + line;
        }
    }
    for (int c = 0; print && c < impossibleCheckCount; ++c) {
        if (faults[size_t(c)] > 0)
            std::printf("impossible count %s %s: %d of %u\n", record.c_str(), impossibleCheckNames[c],
                        faults[size_t(c)], impossibleSeeds);
    }
}

void impossibleReport(const std::string& className, const ImpossibleTally& tally)
{
    for (int c = 0; c < impossibleCheckCount; ++c) {
        const int faults = tally.faults[size_t(c)];
        const std::string entry = className + " " + impossibleCheckNames[c];
        if ((faults > 0) == impossibleIsKnownFailing(entry))
            continue;
        if (faults > 0)
            ADD_FAILURE() << entry << ": " << faults << " questions, first " << tally.first[size_t(c)];
        else
            ADD_FAILURE() << entry << ": no longer fails; strike it from the known failures";
    }
}

void walkImpossibleChoices(int part)
{
    MeasurementKitScope kit;
    const std::vector<CString> classes = topicClassesWithOptionFields();
    ASSERT_GT(classes.size(), 80u);
    const std::string dump = qEnvironmentVariable("VN_IMPOSSIBLE_CHOICES").toStdString();
    const bool print = qEnvironmentVariableIntValue("VN_IMPOSSIBLE_COUNTS") != 0;
    const auto shown = [&dump](const std::string& className) { return dump == "all" || dump == className; };
    std::map<std::string, ImpossibleTally> tallies;
    forEachMultipleChoiceRecord(
        classes, size_t(part), impossibleParts, impossibleFieldValues,
        [&](const std::string& className, int field, int value, MGenerator& set) {
            impossiblePlayRecord(set, className + " " + std::to_string(field) + "=" + std::to_string(value),
                                 unsigned(field + 1) * 173u + unsigned(value) * 29u, shown(className), print,
                                 tallies[className]);
        });
    // A class's further records are played in the part that walks the class.
    for (const ImpossibleRecord& row : impossibleMoreRecords) {
        const auto at = std::find_if(classes.begin(), classes.end(), [&row](const CString& name) {
            return QString(name) == QLatin1String(row.className);
        });
        ASSERT_NE(at, classes.end()) << row.className;
        if (size_t(at - classes.begin()) % impossibleParts != size_t(part))
            continue;
        std::unique_ptr<CObject> fresh(globalObjectMapLookup(row.className)->Create());
        auto* set = dynamic_cast<MGenerator*>(fresh.get());
        ASSERT_TRUE(set) << row.className;
        set->setType(8);
        std::string record = row.className;
        unsigned salt = 0;
        for (const auto& [field, value] : row.fields) {
            dynamic_cast<MTopicOptionFields&>(*set).setOptionField(field, value);
            record += (salt == 0 ? " " : ",") + std::to_string(field) + "=" + std::to_string(value);
            salt = salt * 31u + unsigned(field + 1) * 173u + unsigned(value) * 29u;
        }
        impossiblePlayRecord(*set, record, salt, shown(row.className), print, tallies[row.className]);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const auto& [className, tally] : tallies)
        impossibleReport(className, tally);
}

} // namespace

TEST(ImpossibleChoices, NoChoiceIsImpossibleOnItsFaceFirstQuarter)
{
    walkImpossibleChoices(0);
}

TEST(ImpossibleChoices, NoChoiceIsImpossibleOnItsFaceSecondQuarter)
{
    walkImpossibleChoices(1);
}

TEST(ImpossibleChoices, NoChoiceIsImpossibleOnItsFaceThirdQuarter)
{
    walkImpossibleChoices(2);
}

TEST(ImpossibleChoices, NoChoiceIsImpossibleOnItsFaceLastQuarter)
{
    walkImpossibleChoices(3);
}
