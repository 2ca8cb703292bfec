#include "topics/triangles/MIsoscelesEquilateralTrianglesGenerator.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MAlgebraicParts.h"
#include "problemkit/MChoices.h"
#include "problemkit/MGivenMeasures.h"
#include "problemkit/MGivenNumberChoices.h"
#include "problemkit/MMeasureFormatting.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MShownChoicesApart.h"
#include "problemkit/MShownChoicesGiven.h"
#include "problemkit/MShownChoicesRedrawn.h"
#include "ridoreva/elements/MExpressionLabels.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/triangles/MIsoscelesEquilateralTrianglesOptions.h"

#include <algorithm>
#include <cmath>
#include <optional>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MIsoscelesEquilateralTrianglesGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Diagrams whose labels still collide after this many drawings fail the attempt.
constexpr int isoscelesDiagramDraws = 60;
// Binomials equal to the bare x (coefficient 1, constant 0) are drawn again at most this often.
constexpr int isoscelesBinomialDraws = 50;
// Wrong values drawn before the fallbacks finish the choices.
constexpr int isoscelesChoiceDraws = 200;
// The least and greatest angle asked for: base angles of the widest apex, and the outside angle of the
// narrowest.
constexpr long long isoscelesLeastAngle = 15;
constexpr long long isoscelesGreatestAngle = 165;

// The relations a student reads between two shown angles: a factor's ratio (to a hundredth of the larger,
// so that 101 still reads as twice 50 but 77 not as three times 26), a sum of 90 or 180, a difference that
// is the given angle. Each takes the smaller angle first.
std::vector<MChoiceRelation> isoscelesSeenRelations(long long given)
{
    std::vector<MChoiceRelation> seen;
    for (const double factor : {2.0, 3.0, 4.0, 8.0, 3.14159265358979})
        seen.push_back([factor](const MChoicePoint& a, const MChoicePoint& b) {
            const double small = double(a[0]), large = double(b[0]);
            return small > 0 && large > small && std::fabs(large - factor * small) <= 0.01 * large;
        });
    seen.push_back(sumRelation(90));
    seen.push_back(sumRelation(180));
    seen.push_back([given](const MChoicePoint& a, const MChoicePoint& b) { return b[0] - a[0] == given; });
    return seen;
}

// The slip of a relation of isoscelesSeenRelations that a pair of wrong angles can show; none for a
// ratio of pi or the given difference.
std::optional<MChoiceSlip> isoscelesPairSlip(size_t relation)
{
    static const long long factors[] = {2, 3, 4, 8};
    if (relation < 4)
        return ratioSlip(factors[relation], 1);
    if (relation == 5 || relation == 6)
        return complementSlip(relation == 5 ? 90 : 180);
    return std::nullopt;
}

// The wrong angles of an angle asked, drawn within the measures these figures draw.
MChoiceRequest isoscelesAngleRequest(long long key)
{
    return lineChoiceRequest(key, std::min(key, isoscelesLeastAngle), std::max(key, isoscelesGreatestAngle));
}

// The one angle a question gives, where the key stands in a relation a student sees to it, and the pair of
// wrong angles that matches the two; the pair is empty where one relation is not all they share (twice the
// given angle also differs from it by the given angle itself), since no pair of wrong angles can show both.
struct IsoscelesRelatedGiven
{
    long long number = 0;
    std::vector<MChoicePoint> pair;
};

std::optional<IsoscelesRelatedGiven> isoscelesRelatedGiven(long long key, const MMathList& question)
{
    const std::vector<double> given = numbersShownIn(question);
    if (given.size() != 1 || std::fabs(given[0] - std::round(given[0])) > 1e-9 ||
        std::llround(given[0]) == key)
        return std::nullopt;
    const long long number = std::llround(given[0]);
    const std::vector<MChoiceRelation> seen = isoscelesSeenRelations(number);
    std::vector<size_t> shared;
    for (size_t r = 0; r < seen.size(); ++r) {
        if (seen[r]({key}, {number}) || seen[r]({number}, {key}))
            shared.push_back(r);
    }
    if (shared.empty())
        return std::nullopt;
    IsoscelesRelatedGiven related{number, {}};
    if (const std::optional<MChoiceSlip> slip =
            shared.size() == 1 ? isoscelesPairSlip(shared[0]) : std::nullopt)
        related.pair = drawPairBesideGiven(isoscelesAngleRequest(key), {number}, *slip, seen);
    return related;
}

// Wrong angles, each as often as it is asked (`asked`, by degree): an equilateral's 60° and an apex to the
// nearest ten come far more often than other angles, and the two triangles' angles of many draws unevenly,
// and drawn evenly they left the key the one round choice, or seldom the largest of two triangles'. Angles
// the figures never ask are not shown, nor are the request's ruled-out ones.
std::vector<MChoicePoint> isoscelesAnglesByShare(MChoiceRequest request, const std::vector<double>& asked,
                                                 int wanted)
{
    request.wrongCount = wanted;
    return drawLineByShares(request, [&asked](long long angle) {
        return angle >= 0 && angle < (long long)asked.size() ? asked[size_t(angle)] : 0.0;
    });
}

} // namespace

MIsoscelesEquilateralTrianglesGenerator::MIsoscelesEquilateralTrianglesGenerator()
    : m_unknownLabel(MPoint(0, 0), 68, CString())
{
}

MIsoscelesEquilateralTrianglesGenerator::~MIsoscelesEquilateralTrianglesGenerator() = default;

void MIsoscelesEquilateralTrianglesGenerator::AssertValid() const
{
    MGenerator::AssertValid();
}

void MIsoscelesEquilateralTrianglesGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MIsoscelesEquilateralTrianglesGenerator::rangeFor(int numberSize)
{
    static const int ranges[] = {3, 5, 8, 10, 12, 14, 20, 50, 100, 200};
    return numberSize >= 0 && numberSize <= 9 ? ranges[numberSize] : 13;
}

int MIsoscelesEquilateralTrianglesGenerator::getRange() const
{
    return rangeFor(live().numberSize);
}

void MIsoscelesEquilateralTrianglesGenerator::drawDiagram()
{
    if (live().multipleTriangles)
        drawTwoTriangleDiagram();
    else
        drawOneTriangleDiagram();
}

bool MIsoscelesEquilateralTrianglesGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const Options o = live();
    if (o.findAngle && o.solveForX) {
        m_angleName = "2";
        m_unknownLabel = convertToLabel2(MExpression(2L), 0, 9);
        m_unknownLabel.m_content.setTextBoldness(700);
    } else if (o.findAngle) {
        m_unknownLabel = convertToLabel2(MExpression("x"), 0, 10);
    } else {
        m_givenMeasure = getRandom(m_maxNumber / 2, m_maxNumber);
        if (o.solveForX) {
            const MExpression x("x");
            MExpression binomial = x;
            for (int draw = 0; draw < isoscelesBinomialDraws && binomial == x; ++draw) {
                m_unknownMeasure = long(getRandom(m_maxNumber / 2, m_maxNumber)) * getRandom(-1, 1, 1);
                binomial = createBinomialWithValue(x, int(m_unknownMeasure), int(m_givenMeasure), m_maxNumber,
                                                   ids[4], ids[5], 1);
            }
            // The label must not give the answer away.
            if (binomial == x)
                return false;
            m_unknownLabel = convertToLabel2(binomial, 0, 10);
        } else {
            m_unknownMeasure = m_givenMeasure;
            m_unknownLabel = convertToLabel2(MExpression("x"), 0, 10);
        }
    }

    m_diagram.reset();
    bool placed = false;
    for (int draw = 0; draw < isoscelesDiagramDraws && !placed; ++draw) {
        if (m_diagram) {
            m_diagram.reset();
            resetQuestionData();
        }
        drawDiagram();
        placed = m_diagram && !m_diagram->labelsPoorlyPlaced(0, 0);
    }
    if (!placed) {
        m_diagram.reset();
        return false;
    }
    question = formatQuestion();
    answer = formatAnswer(m_unknownMeasure);
    ids[0] = o.findAngle;
    ids[1] = o.solveForX;
    ids[2] = int(m_givenMeasure);
    ids[3] = int(m_unknownMeasure);
    return true;
}

MMathList MIsoscelesEquilateralTrianglesGenerator::formatQuestion()
{
    const Options o = live();
    MMathList question;
    if (o.findAngle && o.solveForX) {
        const long x = long(getRandom(m_maxNumber / 2, m_maxNumber)) * getRandom(-1, 1, 1);
        const MExpression binomial =
            createBinomialWithValue(MExpression("x"), int(x), int(m_unknownMeasure), m_maxNumber, 1);
        m_unknownMeasure = x;
        MVerticalList lines;
        lines.append(formatAngleNameWithMeasurement(m_angleName, binomial, 1, 0));
        lines.append(MMathList(MMathObject(" ")));
        if (m_diagram)
            lines.append(MMathList(MMathObject(*m_diagram)));
        question = MMathList(MMathObject(lines));
    } else if (m_diagram) {
        question = MMathList(MMathObject(*m_diagram));
    }
    m_diagram.reset();
    return question;
}

MMathList MIsoscelesEquilateralTrianglesGenerator::formatAnswer(long value)
{
    const Options o = live();
    MMathList list(MMathObject(MExpression(value), 0));
    if (!o.solveForX && o.findAngle)
        list.append(MMathObject("\xC2\xB0"));
    return list;
}

MMathList MIsoscelesEquilateralTrianglesGenerator::getChoice()
{
    const Options o = live();
    long value = 0;
    if (o.solveForX) {
        // A wrong x that makes a labelled side or angle 0 or less is struck out at once: none is offered.
        return valueChoiceKeepingMeasures(m_givenInX, 'x', [this] {
            return long(getRandom(m_maxNumber / 2, m_maxNumber)) * getRandom(-1, 1, 1);
        });
    }
    if (o.findAngle) {
        value = roundToInt(createGenericChoice(double(m_unknownMeasure), 1, 0.35, 15, 175, 0, 15, 4));
    } else {
        const int most = m_maxNumber < 11 ? 10 : m_maxNumber;
        value = getRandom(most / 2, most);
    }
    return formatAnswer(value);
}

void MIsoscelesEquilateralTrianglesGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    addDeferredChoices(next, question, allInOrder, 0);
}

void MIsoscelesEquilateralTrianglesGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    const Options o = live();
    m_directions = "Find the value of [x].";
    m_description = CString("Isosceles and Equilateral Triangles: ") + (o.findAngle ? "Angles" : "Sides");
    if (o.solveForX)
        m_description += ", Solve for x";
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}

void MIsoscelesEquilateralTrianglesGenerator::offerXChoices(MExpQuestion* question, int& next,
                                                            const MMathList& questionList)
{
    // x is drawn evenly from half the largest number to it, on either side of 0: its wrong values come from
    // the same run on its side, where every labelled measure stays possible, a given number among them
    // where it falls in the window. Drawn from both runs and beside the given numbers, the wrong values lay
    // mostly above the answer, the largest of four a ninth of the time.
    const long long key = m_unknownMeasure;
    const long long most = m_maxNumber;
    const long long least = std::max<long long>(1, most / 2);
    MChoiceRequest request =
        key < 0 ? lineChoiceRequest(key, -most, -least) : lineChoiceRequest(key, least, most);
    request.axes[0].keyEvenness = 1;
    const bool angles = live().findAngle != 0;
    request.allows = [this, angles](const MChoicePoint& p) {
        return p[0] != 0 && givenMeasuresStayPositive(m_givenInX, 'x', double(p[0])) &&
               (!angles || givenMeasuresStayBelow(m_givenInX, 'x', double(p[0]), 180));
    };
    std::vector<MChoicePoint> given;
    for (const double number : numbersShownIn(questionList)) {
        if (std::fabs(number - std::round(number)) < 1e-9)
            given.push_back({std::llround(key < 0 ? -number : number)});
    }
    offerShownChoices(question, next, drawBesideGiven(request, given),
                      [this](const MChoicePoint& p) { return formatAnswer(long(p[0])); });
}

MQuestion* MIsoscelesEquilateralTrianglesGenerator::generate()
{
    const Options o = live();
    m_maxNumber = getRange();
    resetQuestionData();
    MMathList questionList;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(questionList, answer, ids))
        return nullptr;

    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, questionList, answer);
    setDirectionsAndDescription(question);
    m_givenInX = o.solveForX ? measuresGivenIn(questionList, 'x', double(m_unknownMeasure))
                             : std::vector<MMeasurementData>{};
    int next = 1;
    addMandatoryChoices(next, question);
    // A given side or angle copied as the answer; as a value of x, with the answer's sign where that keeps
    // the given measures above 0, so that a negative answer is not the one negative choice.
    const auto signedGiven = [this, o](double value) {
        const double turned = o.solveForX && m_unknownMeasure < 0 ? -value : value;
        return !o.solveForX || givenMeasuresStayPositive(m_givenInX, 'x', turned) ? turned : value;
    };
    // An angle asked in a relation a student sees to the one angle given (its half, its supplement, an
    // exterior angle twice a base angle) would be the one choice related to the given angle copied: that copy
    // stands beside a pair of wrong angles in the same relation, or, where no pair can match the two, is not
    // shown.
    const std::optional<IsoscelesRelatedGiven> related =
        o.findAngle && !o.solveForX ? isoscelesRelatedGiven(m_unknownMeasure, questionList) : std::nullopt;
    if (o.solveForX) {
        offerXChoices(question, next, questionList);
    } else if (related && !related->pair.empty()) {
        if (question->setChoice(next, formatAnswer(long(related->number)), 0))
            ++next;
        offerShownChoices(question, next, related->pair,
                          [this](const MChoicePoint& p) { return formatAnswer(long(p[0])); });
    } else if (!related) {
        offerGivenNumberChoice(
            question, next,
            [this, signedGiven](double value) { return formatAnswer(std::lround(signedGiven(value))); },
            [this, o, signedGiven](double value) {
                return std::fabs(value - std::round(value)) < 1e-9 &&
                       (o.solveForX ? givenMeasuresStayPositive(m_givenInX, 'x', signedGiven(value))
                                    : value > 0 && (!o.findAngle || value < 180));
            });
    }
    // A side asked is the leg given: lengths round a hidden centre, the given base among them, so that the
    // key is not the one choice repeating a length of the figure. An equilateral's 60° stands apart.
    if (!o.findAngle && !o.solveForX) {
        const long long key = m_unknownMeasure;
        MChoiceRequest request = lineChoiceRequest(key, 1, std::max(key, 2LL * m_maxNumber));
        std::vector<MChoicePoint> given;
        for (const double number : numbersShownIn(questionList)) {
            if (number >= 1 && std::fabs(number - std::round(number)) < 1e-9)
                given.push_back({std::llround(number)});
        }
        offerShownChoices(question, next, drawBesideGiven(request, given),
                          [this](const MChoicePoint& p) { return formatAnswer(long(p[0])); });
    }
    // Angles as often as the figures ask them, within the measures these figures draw: drawn round the
    // answer, it was mostly the middle of the choices.
    if (o.findAngle && !o.solveForX) {
        const long long key = m_unknownMeasure;
        MChoiceRequest request = isoscelesAngleRequest(key);
        // The related given angle left out is not drawn back in by chance.
        if (related && related->pair.empty())
            request.allows = [number = related->number](const MChoicePoint& p) { return p[0] != number; };
        const std::vector<double> asked = o.multipleTriangles
                                              ? isoscelesTwoTriangleAngleShares(o.exteriorAngles != 0)
                                              : isoscelesOneTriangleAngleShares(o.exteriorAngles != 0);
        offerShownChoices(question, next, isoscelesAnglesByShare(request, asked, 5 - next),
                          [this](const MChoicePoint& p) { return formatAnswer(long(p[0])); });
    }
    // Fallbacks: values of x beside the answer that keep the given measures above 0, else consecutive values
    // from a floor that suits the kind; the question refuses the answer.
    const long first = !o.solveForX && o.findAngle ? 15 : 1;
    fillWrongChoices(
        question, next, isoscelesChoiceDraws, [this] { return getChoice(); }, first, first + 400,
        [this, o](long value) {
            return o.solveForX ? valueBesideAnswerKeepingMeasures(m_givenInX, 'x', m_unknownMeasure, value)
                               : formatAnswer(value);
        });
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
