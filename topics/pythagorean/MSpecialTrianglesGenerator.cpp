#include "topics/pythagorean/MSpecialTrianglesGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/objects/MEquation.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MRandomVariables.h"
#include "problemkit/MShownChoices.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/common/MTopicSupport.h"
#include "topics/pythagorean/MSpecialTrianglesOptions.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QString>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSpecialTrianglesGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

MExpression number(int value)
{
    return MExpression(value);
}

MExpression simplified(MExpression e)
{
    e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return e;
}

// The value of an exact length; 0 where it has none.
double specialLengthValue(const MExpression& e)
{
    double value = 0;
    return e.asDecimal(value, 0, 0) && std::isfinite(value) ? value : 0;
}

// The numbers a length's written form shows, the root's sign aside.
std::vector<double> writtenNumbers(const MExpression& e)
{
    static const QRegularExpression rootSign(QStringLiteral("root\\(2,\\s*"));
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    std::vector<double> numbers;
    const QString text = QString(MMathObject(e, 0).print()).remove(rootSign);
    for (auto it = digits.globalMatch(text); it.hasNext();)
        numbers.push_back(it.next().captured(0).toDouble());
    return numbers;
}

// A wrong answer's two lengths, the largest number they write and how many of their numbers the given
// length writes.
struct SpecialReading
{
    MExpression one;
    MExpression two;
    double largest = 0;
    int held = 0;
};

SpecialReading specialReading(MExpression one, MExpression two, const std::vector<double>& givenNumbers)
{
    SpecialReading r{std::move(one), std::move(two)};
    std::vector<double> numbers = writtenNumbers(r.one);
    const std::vector<double> more = writtenNumbers(r.two);
    numbers.insert(numbers.end(), more.begin(), more.end());
    r.largest = numbers.empty() ? 0.0 : *std::max_element(numbers.begin(), numbers.end());
    r.held = int(std::count_if(numbers.begin(), numbers.end(), [&](double n) {
        return std::find(givenNumbers.begin(), givenNumbers.end(), n) != givenNumbers.end();
    }));
    return r;
}

// The readings a table gives lie mostly on one side of the key's largest written number (below it where a
// 30-60-90 triangle's short leg is given, above it where a 45-45-90 triangle's leg is), and would leave it
// at one rank of the shown choices far more often than a wrong choice: a shown reading writes the same
// largest number wherever one can, which leaves the key no rank by it. It takes the place of one that holds
// fewer of the given length's numbers than the key, and one that holds fewer comes first, so that the choices
// holding the most of them are as they were drawn: the key is often the shortest of those.
void showOneWritingTheKeysLargest(std::vector<const SpecialReading*>& order, int shownWrong,
                                  const SpecialReading& key)
{
    shownWrong = std::min(shownWrong, int(order.size()));
    const auto writesKeys = [&key](const SpecialReading* r) { return r->largest == key.largest; };
    if (shownWrong < 1 || std::any_of(order.begin(), order.begin() + shownWrong, writesKeys))
        return;
    auto tie = std::find_if(order.begin() + shownWrong, order.end(),
                            [&](const SpecialReading* r) { return writesKeys(r) && r->held < key.held; });
    if (tie == order.end())
        tie = std::find_if(order.begin() + shownWrong, order.end(), writesKeys);
    if (tie == order.end())
        return;
    std::vector<int> places;
    for (int i = 0; i < shownWrong; ++i) {
        if (order[size_t(i)]->held < key.held)
            places.push_back(i);
    }
    const int place =
        places.empty() ? getRandom(0, shownWrong - 1) : places[size_t(getRandom(0, int(places.size()) - 1))];
    std::iter_swap(order.begin() + place, tie);
}

} // namespace

MSpecialTrianglesGenerator::MSpecialTrianglesGenerator() = default;

MSpecialTrianglesGenerator::~MSpecialTrianglesGenerator() = default;

void MSpecialTrianglesGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MSpecialTrianglesGenerator::getRange() const
{
    static const int ranges[] = {4, 6, 8, 10, 12, 14, 20, 50, 100, 500};
    const int index = live().numberSize;
    return index >= 0 && index <= 9 ? ranges[index] : 13;
}

void MSpecialTrianglesGenerator::pickSides()
{
    // The given side is the one the scale measures: a figure shows a length drawn the same way whichever side
    // it labels, so no side is likelier than another to be the one whose reading gives simple lengths.
    const MExpression root2 = sqrt(number(2));
    const MExpression root3 = sqrt(number(3));
    if (m_triangleKind == 0) {
        if (m_givenSide == 1) {
            m_side1 = number(1);
            m_side2 = root2 / number(2);
            m_side3 = root2 / number(2);
        } else {
            m_side1 = root2;
            m_side2 = number(1);
            m_side3 = number(1);
        }
    } else {
        switch (m_givenSide) {
        case 1:
            m_side1 = number(1);
            m_side2 = root3 / number(2);
            m_side3 = number(1) / number(2);
            break;
        case 3:
            m_side1 = number(2);
            m_side2 = root3;
            m_side3 = number(1);
            break;
        default:
            m_side1 = (number(2) * root3) / number(3);
            m_side2 = number(1);
            m_side3 = root3 / number(3);
            break;
        }
    }
    const int limit = m_maxNumber;
    MExpression scale;
    if (meetsChance(80)) {
        scale = number(getRandom(2, limit));
    } else if (meetsChance(60)) {
        const int n = getRandom(1, limit / 2);
        scale = number(n) * sqrt(number(getRandom(2, 6)));
    } else {
        const int n = getRandom(1, limit);
        scale = number(n) / sqrt(number(getRandom(2, 6)));
    }
    for (MExpression* side : {&m_side1, &m_side2, &m_side3}) {
        *side *= scale;
        side->simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    }
}

MTriangle* MSpecialTrianglesGenerator::getDiagram()
{
    MTriangle* triangle = nullptr;
    if (m_triangleKind == 1) {
        triangle = new MTriangle(800.0, 60.0, 30.0, 0.0, CString());
        if (meetsChance(65))
            triangle->labelAngle1(MLabel("60\u00B0", MPoint(0, 0), 68, CString()), 1, 0, 40, 0);
        else
            triangle->labelAngle2(MLabel("30\u00B0", MPoint(0, 0), 68, CString()), 1, 0, 40, 0);
    } else {
        triangle = new MTriangle(1000.0, 45.0, 45.0, 0.0, CString());
        triangle->labelAngle1(MLabel("45\u00B0", MPoint(0, 0), 68, CString()), 1, 0, 40, 0);
    }
    triangle->addRightAngleBracketToAngle(3, 1.0, 255);
    triangle->rotateRandomlyToSide(30);

    const MExpression* labels[2] = {&m_unknown1, &m_unknown2};
    MExpression* answers[2] = {&m_answer1, &m_answer2};
    if (m_firstLetterOnLaterSide) {
        std::swap(labels[0], labels[1]);
        std::swap(answers[0], answers[1]);
    }
    const MExpression* sides[3] = {&m_side1, &m_side2, &m_side3};
    // The given side shows its length; the other two take the letters, the first on either of them.
    const MExpression* shown[3];
    int missing = 0;
    for (int side = 1; side <= 3; ++side) {
        if (side == m_givenSide) {
            shown[side - 1] = sides[side - 1];
        } else {
            shown[side - 1] = labels[missing];
            *answers[missing++] = *sides[side - 1];
        }
    }
    for (int side = 1; side <= 3; ++side)
        triangle->labelSide(side, geoLabel(*shown[side - 1], CString(), 9, 0), 0, 40, 0);
    return triangle;
}

MMathList MSpecialTrianglesGenerator::formatQuestion()
{
    // Turned again while a measure lies over a side; the turn is the only random part of the drawing.
    constexpr int turns = 40;
    std::unique_ptr<MTriangle> triangle(getDiagram());
    for (int turn = 1; turn < turns && triangle->labelsPoorlyPlaced(0, 0); ++turn)
        triangle.reset(getDiagram());
    return MMathList(MMathObject(*triangle));
}

MMathList MSpecialTrianglesGenerator::formatAnswer(const MExpression& first, const MExpression& second) const
{
    MMathList list;
    list.append(MMathObject(MEquation(m_unknown1, first)));
    list.append(MMathObject(",  "));
    list.append(MMathObject(MEquation(m_unknown2, second)));
    return list;
}

void MSpecialTrianglesGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const Options o = live();
    m_triangleKind = o.complexity == 2 ? getRandom(0, 1) : o.complexity;
    m_givenSide = getRandom(1, 3);
    pickSides();
    getRandVarPair(m_unknown1, m_unknown2, nullptr);
    // Were the first letter always on the longer side, the answer would be the one reading that lists the
    // longer length first.
    m_firstLetterOnLaterSide = meetsChance(50);
    question = formatQuestion();
    answer = formatAnswer(m_answer1, m_answer2);
    ids[0] = int(m_side1.getSignature());
    ids[1] = int(m_side2.getSignature());
    ids[2] = int(m_side3.getSignature());
    // Either leg of a 45-45-90 triangle given is the same question.
    ids[3] = m_triangleKind == 0 && m_givenSide == 3 ? 2 : m_givenSide;
}

void MSpecialTrianglesGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    static const char* const descriptions[] = {"45-45-90 Triangles", "30-60-90 Triangles",
                                               "Special Triangles"};
    m_directions = "Find the missing side lengths.  Leave your answers as radicals in simplest form.";
    m_description = descriptions[live().complexity];
    if (question)
        question->m_directions = "Find the missing side lengths: ";
}

void MSpecialTrianglesGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    if (next > 4)
        return;
    // A wrong answer reads each missing side as the given side times a factor of the special triangles'
    // table, the key's own two factors among them: a ratio of the other kind, the root of 3 taken for the
    // root of 2, a factor that multiplies where it divides, the two lengths taken for each other. Only
    // readings that leave the figure possible are offered, the side opposite the right angle the longest
    // and the legs together longer than it, in an order drawn.
    const MExpression given = m_givenSide == 1 ? m_side1 : m_givenSide == 2 ? m_side2 : m_side3;
    const double givenValue = specialLengthValue(given);
    if (!(givenValue > 0))
        return;
    // The sides the two letters stand on, in the order of the answer's lengths.
    int letterSides[2] = {0, 0};
    for (int side = 1, missing = 0; side <= 3; ++side) {
        if (side != m_givenSide)
            letterSides[missing++] = side;
    }
    if (m_firstLetterOnLaterSide)
        std::swap(letterSides[0], letterSides[1]);
    const auto possible = [&](double first, double second) {
        double sides[4] = {0, 0, 0, 0};
        sides[m_givenSide] = 1;
        sides[letterSides[0]] = first;
        sides[letterSides[1]] = second;
        const double e = 1e-9;
        return sides[2] < sides[1] - e && sides[3] < sides[1] - e && sides[2] + sides[3] > sides[1] + e;
    };
    if (m_triangleKind == 1) {
        addThirtySixtyChoices(next, question, given, possible);
        return;
    }
    const MExpression root2 = sqrt(number(2));
    const MExpression root3 = sqrt(number(3));
    // The table in order of size.
    const MExpression factors[] = {number(1) / number(2),
                                   root3 / number(3),
                                   root2 / number(2),
                                   root3 / number(2),
                                   number(1),
                                   number(2) * root3 / number(3),
                                   root2,
                                   root3,
                                   number(2)};
    constexpr int tableCount = int(std::size(factors));
    double values[tableCount];
    for (int f = 0; f < tableCount; ++f)
        values[f] = specialLengthValue(factors[f]);
    const double keyFactors[2] = {specialLengthValue(m_answer1) / givenValue,
                                  specialLengthValue(m_answer2) / givenValue};
    int keyIndex[2] = {-1, -1};
    for (int f = 0; f < tableCount; ++f) {
        for (int part = 0; part < 2; ++part) {
            if (std::fabs(values[f] - keyFactors[part]) < 1e-9)
                keyIndex[part] = f;
        }
    }
    const std::vector<double> givenNumbers = writtenNumbers(given);
    const SpecialReading key = specialReading(m_answer1, m_answer2, givenNumbers);
    const auto readingAt = [&](int first, int second) {
        return specialReading(simplified(given * factors[first]), simplified(given * factors[second]),
                              givenNumbers);
    };
    std::vector<SpecialReading> readings;
    for (int first = 0; first < tableCount; ++first) {
        for (int second = 0; second < tableCount; ++second) {
            if ((first == keyIndex[0] && second == keyIndex[1]) || !possible(values[first], values[second]))
                continue;
            readings.push_back(readingAt(first, second));
        }
    }
    std::vector<SpecialReading> drawnReadings;
    // A 45-45-90 triangle's key lies amid its possible readings: the construction draws them round it on
    // the grid of the two factors, so that the key is at either end more nearly as often as a blind pick
    // would put it there. The readings in the order drawn fill what it leaves.
    if (keyIndex[0] >= 0 && keyIndex[1] >= 0) {
        MChoiceAxis axis;
        axis.lowest = 0;
        axis.highest = tableCount - 1;
        axis.fewest = 1;
        MChoiceRequest request;
        request.key = {keyIndex[0], keyIndex[1]};
        request.axes = {axis, axis};
        // The root of 3 read for the root of 2 in one length (the table's neighbours 2 and 3, 6 and 7) writes
        // a twin one digit above the key, which always reads the root of 2: shown in every set it could
        // join, it would make the key the lower of such a pair far more often than a wrong choice. It joins
        // half the sets; in the others the leg's half read for the leg, whose given number and one radical
        // keep the key from being alone the plainest choice, takes a shown place, written one digit below
        // the key where the given number is even and after it otherwise.
        const auto rootTwins = [](const MChoicePoint& p, const MChoicePoint& q) {
            const auto twin = [](long long a, long long b) {
                return std::min(a, b) % 4 == 2 && std::max(a, b) == std::min(a, b) + 1;
            };
            return (p[0] == q[0] && twin(p[1], q[1])) || (p[1] == q[1] && twin(p[0], q[0]));
        };
        const MChoicePoint key = request.key;
        const bool twinOffered = meetsChance(50);
        request.allows = [&](const MChoicePoint& p) {
            return p != key && (twinOffered || !rootTwins(p, key)) && possible(values[p[0]], values[p[1]]);
        };
        std::vector<MChoicePoint> drawn = drawShownChoices(request);
        constexpr long long one = 4, half = 0;
        const MChoicePoint halfLeg = {key[0] == one ? half : key[0], key[1] == one ? half : key[1]};
        if (!twinOffered && !drawn.empty() && halfLeg != key && request.allows(halfLeg) &&
            std::find(drawn.begin(), drawn.end(), halfLeg) == drawn.end()) {
            const int shownWrong = std::clamp(question->getNumChoices() - 1, 1, int(drawn.size()));
            drawn.insert(drawn.begin() + getRandom(0, shownWrong - 1), halfLeg);
            drawn.pop_back();
        }
        for (const MChoicePoint& p : drawn)
            drawnReadings.push_back(readingAt(int(p[0]), int(p[1])));
    }
    for (size_t i = readings.size(); i > 1; --i)
        std::swap(readings[i - 1], readings[size_t(getRandom(0, int(i) - 1))]);
    std::vector<const SpecialReading*> order;
    for (const auto* group : {&drawnReadings, &readings}) {
        for (const SpecialReading& r : *group)
            order.push_back(&r);
    }
    showOneWritingTheKeysLargest(order, std::clamp(question->getNumChoices() - 1, 1, 4), key);
    for (const SpecialReading* r : order) {
        if (next <= 4 && question->setChoice(next, formatAnswer(r->one, r->two), 0))
            ++next;
    }
}

void MSpecialTrianglesGenerator::addThirtySixtyChoices(int& next, MExpQuestion* question,
                                                       const MExpression& given,
                                                       const std::function<bool(double, double)>& possible)
{
    // The triangle's own ratios and their inverses, then three taken one after the other, since its key
    // holds the shortest or the longest length a possible reading of its ratios alone gives.
    const MExpression root3 = sqrt(number(3));
    const MExpression factors[] = {number(1) / number(2),
                                   root3 / number(3),
                                   root3 / number(2),
                                   number(1),
                                   number(2) * root3 / number(3),
                                   root3,
                                   number(2),
                                   root3 / number(4),
                                   number(3),
                                   number(2) * root3};
    constexpr int factorCount = int(std::size(factors));
    double values[factorCount];
    for (int f = 0; f < factorCount; ++f)
        values[f] = specialLengthValue(factors[f]);
    const double givenValue = specialLengthValue(given);
    const double keyValues[2] = {specialLengthValue(m_answer1), specialLengthValue(m_answer2)};
    // Those whose lengths are written as fractions where the key's are come first: its keys are mostly
    // whole lengths or roots, which would otherwise stand apart among readings divided by 3.
    const auto fraction = [](const MExpression& e) {
        return QString(MMathObject(e, 0).print()).contains(QLatin1Char('/'));
    };
    const bool keyFractions[2] = {fraction(m_answer1), fraction(m_answer2)};
    const std::vector<double> givenNumbers = writtenNumbers(given);
    const SpecialReading key = specialReading(m_answer1, m_answer2, givenNumbers);
    std::vector<SpecialReading> readings[2];
    for (int first = 0; first < factorCount; ++first) {
        for (int second = 0; second < factorCount; ++second) {
            const double one = givenValue * values[first], two = givenValue * values[second];
            if ((std::fabs(one - keyValues[0]) < 1e-9 * keyValues[0] &&
                 std::fabs(two - keyValues[1]) < 1e-9 * keyValues[1]) ||
                !possible(values[first], values[second]))
                continue;
            SpecialReading r = specialReading(simplified(given * factors[first]),
                                              simplified(given * factors[second]), givenNumbers);
            const bool asKey = fraction(r.one) == keyFractions[0] && fraction(r.two) == keyFractions[1];
            readings[asKey ? 0 : 1].push_back(std::move(r));
        }
    }
    // Where no reading writes the key's largest number (a long leg given as a multiple of 3, whose key's
    // numbers are a third of the others'), two thirds or four thirds read for one length give one.
    std::vector<SpecialReading> spare;
    const auto writesKeys = [&key](const SpecialReading& r) { return r.largest == key.largest; };
    if (std::none_of(readings[0].begin(), readings[0].end(), writesKeys) &&
        std::none_of(readings[1].begin(), readings[1].end(), writesKeys)) {
        for (const MExpression& third : {number(2) / number(3), number(4) / number(3)}) {
            const double thirdValue = specialLengthValue(third);
            for (int f = 0; f < factorCount; ++f) {
                for (const bool thirdFirst : {true, false}) {
                    if (!possible(thirdFirst ? thirdValue : values[f], thirdFirst ? values[f] : thirdValue))
                        continue;
                    SpecialReading r =
                        specialReading(simplified(given * (thirdFirst ? third : factors[f])),
                                       simplified(given * (thirdFirst ? factors[f] : third)), givenNumbers);
                    if (writesKeys(r))
                        spare.push_back(std::move(r));
                }
            }
        }
    }
    std::vector<const SpecialReading*> order;
    for (auto& group : readings) {
        for (size_t i = group.size(); i > 1; --i)
            std::swap(group[i - 1], group[size_t(getRandom(0, int(i) - 1))]);
        for (const SpecialReading& r : group)
            order.push_back(&r);
    }
    if (spare.size() > 1)
        std::swap(spare.front(), spare[size_t(getRandom(0, int(spare.size()) - 1))]);
    for (const SpecialReading& r : spare)
        order.push_back(&r);
    showOneWritingTheKeysLargest(order, std::clamp(question->getNumChoices() - 1, 1, 4), key);
    for (const SpecialReading* r : order) {
        if (next <= 4 && question->setChoice(next, formatAnswer(r->one, r->two), 0))
            ++next;
    }
}

MQuestion* MSpecialTrianglesGenerator::generate()
{
    const Options o = live();
    m_maxNumber = getRange();
    resetQuestionData();
    MMathList questionText;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    createProblem(questionText, answer, ids);

    auto* question = new MExpQuestion;
    setupTopicQuestion(question, *this, o.questionType);
    question->setID(questionCode, ids[0], ids[1], ids[2], ids[3], ids[4], ids[5]);
    setDirectionsAndDescription(question);
    question->setQuestion(questionText);
    question->setChoice(0, answer, 1);
    int next = 1;
    addMandatoryChoices(next, question);
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
