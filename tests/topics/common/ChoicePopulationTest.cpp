// What a student sees in multiple choice: for every topic and preset, over its main option records and many
// seeds, no two choices of a question are the same choice (by text, by value such as 1/2 and 0.5, by meaning
// such as two statements pairing the same vertices) and no wrong choice also answers the question. A choice
// that repeats another gives the answer away: the student strikes the repeats and picks what is left.
#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "document/MReadOnlyGenerator.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathFigure.h"
#include "ridoreva/elements/MLabel.h"
#include "topics/common/MTopicOptionFields.h"
#include "topics/common/TopicTestSupport.h"
#include "topics/counting/CountingTestSupport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr unsigned choicePopulationSeeds = 6;
// Fields with at most this many values (kinds, complexities, flags) make the records walked one by one.
constexpr int choicePopulationFieldValues = 4;
constexpr int choicePopulationParts = 4;

// The choice as text, written notation in its edit form ("[triangle ABC]"); empty for a choice that holds a
// drawing, which only the figure comparison of the question itself tells apart.
QString choicePopulationText(const MMathList& choice)
{
    QString text;
    for (int i = 0; i < choice.count(); ++i) {
        MMathObject* object = choice[i];
        if (!object)
            continue;
        if (MMathFigure* figure = object->getFigure()) {
            auto* shape = dynamic_cast<MShape*>(figure);
            if (shape && shape->canManualEdit()) {
                text += QString(object->getManualEditFormat());
                continue;
            }
            // A sign set as a lone label (the congruence sign) reads as its label's text.
            auto* label = shape && shape->count() == 1 ? dynamic_cast<MLabel*>(shape->getElement(0)) : nullptr;
            if (!label)
                return {};
            text += listText(label->m_content);
            continue;
        }
        if (object->getVerticalList())
            return {};
        text += QString(object->print());
    }
    return text.simplified();
}

// The number a choice writes and the rest of its text ("45°", "12 cm", "1/2", "3 1/2", "0.5", "{19/4}"); none
// for text that does not start with a number.
std::optional<std::pair<double, QString>> choicePopulationValue(const MMathList& choice)
{
    if (const MExpression* e = choice.getIfJustOneExpression()) {
        double value = 0;
        if (e->isNumeric() && e->asDecimal(value, 0, 0) && std::isfinite(value))
            return std::make_pair(value, QString());
    }
    static const QRegularExpression number(QStringLiteral(
        "^\\{?(-?)(?:(\\d+) (\\d+)/(\\d+)|(\\d+)/(\\d+)|(\\d[\\d,]*(?:\\.\\d+)?|\\.\\d+))\\}?\\s*(.*)$"));
    const QRegularExpressionMatch m = number.match(choicePopulationText(choice));
    if (!m.hasMatch())
        return std::nullopt;
    double value = 0;
    if (!m.captured(2).isEmpty())
        value = m.captured(2).toDouble() + m.captured(3).toDouble() / m.captured(4).toDouble();
    else if (!m.captured(5).isEmpty())
        value = m.captured(5).toDouble() / m.captured(6).toDouble();
    else
        value = QString(m.captured(7)).remove(QLatin1Char(',')).toDouble();
    if (!m.captured(1).isEmpty())
        value = -value;
    if (!std::isfinite(value))
        return std::nullopt;
    return std::make_pair(value, m.captured(8));
}

// A triangle congruence statement as the pairs of vertices it matches, sorted: "ABC ≅ DEF" and "BAC ≅ EDF"
// are the same statement. Empty for other text.
std::vector<std::pair<QChar, QChar>> choicePopulationCorrespondence(const QString& text)
{
    static const QRegularExpression statement(
        QStringLiteral("^\\[triangle ([A-Z])([A-Z])([A-Z])\\] ?\\x{2245} ?\\[triangle ([A-Z])([A-Z])([A-Z])\\]$"));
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

// Rules of topics whose questions can have a second right answer that no text comparison sees.
bool choicePopulationAlsoRight(const std::string& className, const MExpQuestion& q, const QString& choice)
{
    if (className != "MCombinatoricsWordProblemsGenerator")
        return false;
    // A verdict ("Combination" or "Permutation", with or without the count) is right twice where the two
    // kinds count alike.
    const int* id = q.getID();
    const bool words = choice.startsWith(QLatin1String("Combination")) || choice.startsWith(QLatin1String("Permutation"));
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

// The first fault of the question's shown choices, or empty.
std::string choicePopulationFault(const std::string& className, const MExpQuestion& q)
{
    const std::vector<MMathList> choices = shownChoices(q, std::clamp(q.getNumChoices(), 2, 5));
    const int answer = q.getAnswerIndex();
    std::vector<QString> texts;
    for (const MMathList& c : choices)
        texts.push_back(choicePopulationText(c));
    for (size_t i = 0; i < choices.size(); ++i) {
        if (int(i) != answer && choicePopulationAlsoRight(className, q, texts[i]))
            return "the wrong choice " + texts[i].toStdString() + " also answers the question";
        if (texts[i].isEmpty())
            continue;
        const auto value = choicePopulationValue(choices[i]);
        const auto pairs = choicePopulationCorrespondence(texts[i]);
        for (size_t j = i + 1; j < choices.size(); ++j) {
            const std::string both = texts[i].toStdString() + " | " + texts[j].toStdString();
            if (texts[i].isEmpty() || texts[j].isEmpty())
                continue;
            if (texts[i] == texts[j])
                return "two choices read the same: " + both;
            const auto other = choicePopulationValue(choices[j]);
            if (value && other && value->second == other->second &&
                std::fabs(value->first - other->first) <= 1e-9 * std::max(1.0, std::fabs(value->first)))
                return "two choices have the same value: " + both;
            if (!pairs.empty() && pairs == choicePopulationCorrespondence(texts[j]))
                return "two statements pair the same vertices: " + both;
            const QString named = choicePopulationNamedFigure(texts[i]);
            if (!named.isEmpty() && named == choicePopulationNamedFigure(texts[j]))
                return "two choices name the same figure: " + both;
        }
    }
    return {};
}

// Every generator class of the registry that offers multiple choice, in registry order.
std::vector<CString> choicePopulationClasses()
{
    std::vector<CString> out;
    for (const CString& name : g_pObjectMap->getClassNames()) {
        const CRuntimeClass* record = globalObjectMapLookup(name);
        std::unique_ptr<CObject> made(record ? record->Create() : nullptr);
        auto* set = dynamic_cast<MGenerator*>(made.get());
        if (set && !dynamic_cast<MReadOnlyGenerator*>(set) && dynamic_cast<MTopicOptionFields*>(set))
            out.push_back(name);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return out;
}

// The records walked: the defaults, then each small field at each of its other values.
std::vector<std::pair<int, int>> choicePopulationRecords(const MTopicOptionFields& fields)
{
    std::vector<std::pair<int, int>> out{{-1, 0}};
    for (int i = 1; i < fields.optionFieldCount(); ++i) {
        const MTopicOptionFields::Range range = fields.optionFieldRange(i);
        if (static_cast<long long>(range.high) - range.low + 1 > choicePopulationFieldValues)
            continue;
        for (int value = range.low; value <= range.high; ++value) {
            if (value != fields.optionField(i))
                out.emplace_back(i, value);
        }
    }
    return out;
}

void walkChoicePopulation(int part)
{
    MeasurementKitScope kit;
    std::map<std::string, int> faults;
    const std::vector<CString> classes = choicePopulationClasses();
    ASSERT_GT(classes.size(), 80u);
    for (size_t c = size_t(part); c < classes.size(); c += choicePopulationParts) {
        const std::string className = QString(classes[c]).toStdString();
        std::unique_ptr<CObject> made(globalObjectMapLookup(classes[c])->Create());
        const auto records = choicePopulationRecords(*dynamic_cast<MTopicOptionFields*>(made.get()));
        made.reset();
        for (const auto& [field, value] : records) {
            std::unique_ptr<CObject> fresh(globalObjectMapLookup(classes[c])->Create());
            auto* recordSet = dynamic_cast<MGenerator*>(fresh.get());
            auto* recordFields = dynamic_cast<MTopicOptionFields*>(fresh.get());
            recordSet->setType(8);
            if (field >= 0)
                recordFields->setOptionField(field, value);
            for (unsigned seed = 1; seed <= choicePopulationSeeds; ++seed) {
                vnSrand(seed * 7901u + unsigned(field + 1) * 131u + unsigned(value) * 17u);
                std::unique_ptr<MQuestion> question(recordSet->safeGenerate());
                auto* q = dynamic_cast<MExpQuestion*>(question.get());
                if (!q || q->getType() != 8)
                    continue;
                const std::string fault = choicePopulationFault(className, *q);
                if (fault.empty())
                    continue;
                // One message per class and record keeps a broken topic from burying the others.
                if (faults[className + std::to_string(field) + "=" + std::to_string(value)]++ == 0)
                    ADD_FAILURE() << className << " field " << field << " = " << value << " seed " << seed << ": "
                                  << fault;
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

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
