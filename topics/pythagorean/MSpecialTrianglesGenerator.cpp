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

#include <QtCore/QString>

#include <algorithm>
#include <cmath>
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
    const MExpression root2 = sqrt(number(2));
    const MExpression root3 = sqrt(number(3));
    // The table in order of size, then three factors of a 30-60-90 triangle taken one after the other.
    const MExpression factors[] = {number(1) / number(2), root3 / number(3), root2 / number(2),
                                   root3 / number(2), number(1), number(2) * root3 / number(3),
                                   root2, root3, number(2), root3 / number(4), number(3),
                                   number(2) * root3};
    constexpr int tableCount = 9;
    constexpr int factorCount = int(std::size(factors));
    double values[factorCount];
    for (int f = 0; f < factorCount; ++f)
        values[f] = specialLengthValue(factors[f]);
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
    const double keyFactors[2] = {specialLengthValue(m_answer1) / givenValue,
                                  specialLengthValue(m_answer2) / givenValue};
    int keyIndex[2] = {-1, -1};
    for (int f = 0; f < factorCount; ++f) {
        for (int part = 0; part < 2; ++part) {
            if (std::fabs(values[f] - keyFactors[part]) < 1e-9)
                keyIndex[part] = f;
        }
    }
    const auto possible = [&](double first, double second) {
        double sides[4] = {0, 0, 0, 0};
        sides[m_givenSide] = 1;
        sides[letterSides[0]] = first;
        sides[letterSides[1]] = second;
        const double e = 1e-9;
        return sides[2] < sides[1] - e && sides[3] < sides[1] - e && sides[2] + sides[3] > sides[1] + e;
    };
    // A 30-60-90 triangle's readings keep to the factors of its own ratios, two taken one after the other
    // among them, since its key holds the shortest or the longest length a possible reading of the table
    // gives. Those whose lengths are written as fractions where the key's are come first: its keys are
    // mostly whole lengths or roots, which would otherwise stand apart among readings divided by 3.
    const bool thirty = m_triangleKind == 1;
    const auto offered = [thirty](int f) { return thirty ? f != 2 && f != 6 : f < tableCount; };
    const auto fraction = [](const MExpression& e) {
        return QString(MMathObject(e, 0).print()).contains(QLatin1Char('/'));
    };
    const bool keyFractions[2] = {fraction(m_answer1), fraction(m_answer2)};
    std::vector<std::pair<MExpression, MExpression>> readings[2];
    for (int first = 0; first < factorCount; ++first) {
        for (int second = 0; second < factorCount; ++second) {
            const bool key = first == keyIndex[0] && second == keyIndex[1];
            if (key || !offered(first) || !offered(second) || !possible(values[first], values[second]))
                continue;
            MExpression one = simplified(given * factors[first]);
            MExpression two = simplified(given * factors[second]);
            const bool asKey =
                !thirty || (fraction(one) == keyFractions[0] && fraction(two) == keyFractions[1]);
            readings[asKey ? 0 : 1].emplace_back(std::move(one), std::move(two));
        }
    }
    // A 45-45-90 triangle's key lies amid its possible readings: the construction draws them round it on
    // the grid of the two factors, so that the key is at either end more nearly as often as a blind pick
    // would put it there. The readings in the order drawn fill what it leaves.
    if (!thirty && keyIndex[0] >= 0 && keyIndex[1] >= 0) {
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
        offerShownChoices(question, next, drawn, [&](const MChoicePoint& p) {
            return formatAnswer(simplified(given * factors[p[0]]), simplified(given * factors[p[1]]));
        });
    }
    for (auto& group : readings) {
        for (size_t i = group.size(); i > 1; --i)
            std::swap(group[i - 1], group[size_t(getRandom(0, int(i) - 1))]);
        for (const auto& [one, two] : group) {
            if (next <= 4 && question->setChoice(next, formatAnswer(one, two), 0))
                ++next;
        }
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
