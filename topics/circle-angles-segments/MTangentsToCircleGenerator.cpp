/*
 * Builds questions on tangents to a circle in five kinds, chosen by problemKind: tangent or not, a
 * missing segment, a perimeter, an angle, or solving for x. generate calls createProblem, which
 * redraws until a figure passes its tests, then adds the wrong choices that suit the kind. The
 * members filled while drawing, such as m_answerValue, m_tangentLengths and m_givenInX, are read
 * again for the answer and the choices, so they must survive until generate ends. The figure
 * itself is gone once formatQuestion has run.
 */
#include "topics/circle-angles-segments/MTangentsToCircleGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MGivenMeasures.h"
#include "problemkit/MGivenNumberChoices.h"
#include "problemkit/MMeasureFormatting.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MShownChoicesRedrawn.h"
#include "ridoreva/elements/MCircle.h"
#include "topics/circle-angles-segments/MTangentsToCircleOptions.h"

#include <algorithm>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MTangentsToCircleGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

MMathList tangentsNumber(double value)
{
    return MMathList(MMathObject(MExpression(value), 0));
}

} // namespace

MTangentsToCircleGenerator::MTangentsToCircleGenerator() = default;

MTangentsToCircleGenerator::~MTangentsToCircleGenerator()
{
    dropFigure();
}

// Can be called repeatedly, since deleting null does nothing. The side pointers are cleared along
// with the figure so that none is left over from a deleted one.
void MTangentsToCircleGenerator::dropFigure()
{
    delete m_figure;
    m_figure = nullptr;
    std::fill(m_figureSides, m_figureSides + 4, nullptr);
}

void MTangentsToCircleGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

MQuestion* MTangentsToCircleGenerator::generate()
{
    const Options o = live();
    resetQuestionData();
    MMathList questionText;
    MMathList answer;
    int identity[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(questionText, answer, identity))
        return nullptr;
    // createProblem writes only the first three entries: the kind, the diagram code and the value
    // code.
    identity[3] = identity[4] = identity[5] = 0;

    MExpQuestion* question =
        newTopicQuestion(*this, o.questionType, questionCode, identity, questionText, answer);
    setDirectionsAndDescription(question);
    int next = 1;
    addMandatoryChoices(next, question);
    if (o.problemKind == 0) {
        // Exactly the two answers; the one equal to the answer is refused as a repeat.
        for (const char* text : {"Tangent", "Not tangent"})
            if (question->setChoice(next, MMathList(MMathObject(text)), 0))
                ++next;
        question->setMaxNumChoices(2);
        question->setNumChoices(std::min(question->getNumChoices(), 2));
    } else {
        offerWrongChoices(question, next);
        // Fallbacks where the bounds hold too few, distinct from each other.
        const int kind = o.problemKind;
        fillWrongChoices(
            question, next, 0, [] { return MMathList(); }, 1, 200,
            [this, kind](long value) {
                // An empty list is returned for a value that cannot be a choice: an angle of 180
                // or more, or an x that would bring a length to zero or below.
                if (kind == 3)
                    return value < 180 ? formatAngleMeasureExp(int(value), 1, 12) : MMathList();
                if (kind == 4 && !givenMeasuresStayPositive(m_givenInX, 'x', double(value)))
                    return MMathList();
                return MMathList(MMathObject(MExpression(value), 0));
            });
    }
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}

// Returns false, with the figure dropped, when no attempt passes, and generate then returns null.
// Each attempt clears what the previous one left, so codes and lengths of a rejected figure never
// reach the question.
bool MTangentsToCircleGenerator::createProblem(MMathList& question, MMathList& answer, int* identity)
{
    const Options o = live();
    // A solve-for-x question carries no measure of an earlier question.
    m_answerValue = 0;
    bool passed = false;
    for (int attempt = 0; attempt < maxProblemAttempts && !passed; ++attempt) {
        dropFigure();
        m_diagramCode = 0;
        m_valueCode = 0;
        m_rejected = 0;
        m_angles.clear();
        m_tangentLengths.clear();
        std::fill(m_shownLengths, m_shownLengths + 3, 0.0);
        // An x of 0 would make equal tangents such as "2x + 12 = x + 12" show the answer.
        m_xValue = drawUnknownValue(0, 12, o.problemKind == 4);
        m_xExpression = MExpression(m_xValue);
        drawDiagram();
        if (!m_figure || m_rejected)
            continue;
        if (o.problemKind == 2) {
            m_figure->lockAllLabels();
            m_figure->scale(0.8);
        }
        m_figure->rotate(MPoint(0, 0), 15 * getRandom(0, 24));
        // Labels are tested too, as they stand after the turn: overlapping labels never reach the page.
        passed = !m_figure->labelsPoorlyPlaced(0, 0);
        // Solving for x in multiple choice needs four wrong values that keep every length above 0.
        if (passed && o.problemKind == 4) {
            m_givenInX = measuresGivenIn(MMathList(MMathObject(*m_figure)), 'x', double(m_xValue));
            // The five are the key and four wrong values. m_givenInX has to be read from the
            // figure before they are counted.
            passed = o.questionType != 1 || valuesKeepingLengths() >= 5;
        }
    }
    if (!passed) {
        dropFigure();
        return false;
    }
    question = formatQuestion();
    answer = formatAnswer();
    identity[0] = o.problemKind;
    identity[1] = m_diagramCode;
    identity[2] = m_valueCode;
    return true;
}

void MTangentsToCircleGenerator::drawDiagram()
{
    switch (live().problemKind) {
    case 0:
        drawIsTangentDiagram();
        break;
    case 1:
        drawFindMissingSegment();
        break;
    case 2:
        drawFindPerimeter();
        break;
    case 3:
        drawAngleDiagram();
        break;
    default:
        drawAlgebraicProblem();
        break;
    }
}

MMathList MTangentsToCircleGenerator::formatQuestion()
{
    MMathList question;
    if (m_figure)
        question = MMathList(MMathObject(*m_figure));
    // The figure is deleted once it has gone into the question, so anything that needs m_figure
    // must run before this call.
    dropFigure();
    return question;
}

void MTangentsToCircleGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    addDeferredChoices(next, question, MDeferredChoicesGenerator::allInOrder, 0);
}

MMathList MTangentsToCircleGenerator::formatAnswer() const
{
    switch (live().problemKind) {
    case 0:
        return MMathList(MMathObject(m_isTangent ? "Tangent" : "Not tangent"));
    case 1:
    case 2:
        return tangentsNumber(m_answerValue);
    case 3:
        return formatAngleMeasureExp(roundToInt(m_answerValue), 1, 12);
    default:
        return MMathList(MMathObject(m_xExpression, 0));
    }
}

// The range 1 to 12 must match the one offerWrongChoices requests for x, or the count would
// promise choices that cannot be drawn.
int MTangentsToCircleGenerator::valuesKeepingLengths() const
{
    int count = 0;
    for (int x = 1; x <= 12; ++x)
        count += givenMeasuresStayPositive(m_givenInX, 'x', double(x)) ? 1 : 0;
    return count;
}

void MTangentsToCircleGenerator::offerWrongChoices(MExpQuestion* question, int& next)
{
    // An m_answerValue of 0 tells the plain form of solving for x from the one that asks a length,
    // which is why createProblem resets it first.
    const int kind = live().problemKind;
    // The Pythagorean form of solving for x asks a length, which may be in tenths: its choices are lengths.
    if (kind == 4 && m_answerValue == 0) {
        MChoiceRequest request = lineChoiceRequest(m_xValue, 1, 12);
        request.allows = [this](const MChoicePoint& p) {
            return givenMeasuresStayPositive(m_givenInX, 'x', double(p[0]));
        };
        request.value = [](const MChoicePoint& p) { return double(p[0]); };
        offerShownChoices(question, next, drawShownChoices(request), [](const MChoicePoint& p) {
            return MMathList(MMathObject(MExpression(long(p[0])), 0));
        });
        return;
    }
    if (kind == 3) {
        // An acute answer beside acute choices, an obtuse one beside obtuse ones.
        const long long key = roundToInt(m_answerValue);
        // An answer of 70 draws from 10 to 89, 90 from 45 to 135, and 120 from 91 to 170. The min
        // and max widen the range to hold an answer beyond it: 175 raises the top to 175.
        const long long lowest = key < 90 ? 10 : key == 90 ? 45 : 91;
        const long long highest = key < 90 ? 89 : key == 90 ? 135 : std::max(170LL, key);
        MChoiceRequest request = lineChoiceRequest(key, std::min(lowest, key), highest);
        request.value = [](const MChoicePoint& p) { return double(p[0]); };
        offerShownChoices(question, next, drawShownChoices(request),
                          [](const MChoicePoint& p) { return formatAngleMeasureExp(int(p[0]), 1, 12); });
        return;
    }
    // Lengths and perimeters in the answer's tenths or wholes, up to the largest the figures draw.
    const int places = shownDecimals(m_answerValue, 1);
    // The drawn points are whole numbers of steps: 12.5 becomes 125 in tenths with an upper end of
    // 200 for a segment, while 12 stays 12 with an end of 20.
    const double step = places > 0 ? 0.1 : 1;
    const long long key = decimalPlace(m_answerValue, places);
    const long long most = decimalPlace(kind == 2 ? 100.0 : 20.0, places);
    // A perimeter holds every length shown on it: none below their sum.
    long long least = 1;
    double shown = 0;
    if (kind == 2) {
        for (const double number : numbersShownIn(question->getQuestion()))
            shown += number;
        // Lengths shown that add up to 30 make 31 the least whole perimeter. The clamp never lets
        // the bound pass the key, so the answer stays in its own range.
        least = std::clamp(decimalPlace(shown, places) + 1, 1LL, key);
    }
    MChoiceRequest request = lineChoiceRequest(key, least, std::max(key, most));
    request.allows = [places](const MChoicePoint& p) { return showsDecimals(p[0], places); };
    request.value = [step](const MChoicePoint& p) { return double(p[0]) * step; };
    const auto write = [step](const MChoicePoint& p) {
        // Multiplying by 0.1 leaves a binary remainder, as 3 * 0.1 does, and the rounding removes
        // it before the number is written.
        return tangentsNumber(round(double(p[0]) * step, 10));
    };
    const std::vector<std::pair<double, double>> ratios =
        kind == 2 ? perimeterRatios() : std::vector<std::pair<double, double>>();
    if (!ratios.empty() && shown > 0) {
        // The perimeter stands above the sum of the lengths shown by a ratio the labelling draws: wrong
        // perimeters come beside that sum as the labellings of the figure would put the key there, so the
        // sum cuts no end of them more often than the key's.
        const auto share = [&ratios, shown, step](long long place) {
            double weight = 0;
            // Each ratio adds its full chance at an exact match and nothing from 0.08 away. With
            // 30 shown, a perimeter of 48 has ratio 1.6, so a labelling at 1.64 counts half.
            for (const auto& [ratio, chance] : ratios)
                weight += chance * std::max(0.0, 1 - std::fabs(double(place) * step / shown - ratio) / 0.08);
            return weight;
        };
        offerShownChoices(question, next, drawWindowByShares(request, share), write);
        return;
    }
    offerShownChoices(question, next, drawShownChoices(request), write);
}

// Element i of m_tangentLengths is the tangent length from corner i, so a side is the sum of two
// neighbours and the perimeter is twice the total. Lengths 3, 4 and 5 give a perimeter of 24;
// showing 7, 3 and 5 makes the sum 15, the ratio 1.6 and the chance 1/30. Fewer than three lengths
// give an empty list, and the caller then draws without ratios.
std::vector<std::pair<double, double>> MTangentsToCircleGenerator::perimeterRatios() const
{
    // The labellings of drawFindPerimeter with their chances: the first two sides by its three cases,
    // each further side whole or its first part.
    const std::vector<double>& t = m_tangentLengths;
    const size_t n = t.size();
    if (n < 3)
        return {};
    const auto whole = [&t, n](size_t side) { return t[side] + t[(side + 1) % n]; };
    std::vector<std::pair<double, double>> sums = {{whole(0) + t[0], 1 / 6.0},
                                                   {whole(0) + t[1], 1 / 6.0},
                                                   {t[0] + t[1], 1 / 3.0},
                                                   {t[0] + whole(1), 1 / 3.0}};
    // Every further side doubles the list, to 8 entries for a triangle and 16 for four sides. The
    // factors 0.2 and 0.8 keep the chances adding up to 1.
    for (size_t side = 2; side < n; ++side) {
        std::vector<std::pair<double, double>> more;
        for (const auto& [sum, chance] : sums) {
            more.push_back({sum + t[side], chance * 0.2});
            more.push_back({sum + whole(side), chance * 0.8});
        }
        sums = more;
    }
    double perimeter = 0;
    for (const double length : t)
        perimeter += 2 * length;
    std::vector<std::pair<double, double>> ratios;
    for (const auto& [sum, chance] : sums) {
        if (sum > 0)
            ratios.push_back({perimeter / sum, chance});
    }
    return ratios;
}

void MTangentsToCircleGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    static const char* const directions[] = {
        "Determine if line AB is tangent to the circle.",
        "Find the segment length indicated.  Assume that lines which appear to be tangent are tangent.",
        "Find the perimeter of each polygon.  Assume that lines which appear to be tangent are tangent.",
        "Find the angle measure indicated.  Assume that lines which appear to be tangent are tangent.",
        "Solve for [x].  Assume that lines which appear to be tangent are tangent."};
    static const char* const descriptions[] = {
        "Tangents to Circles: Determine if tangent", "Tangents to Circles: Find missing segment",
        "Tangents to a Circle: Perimeter", "Tangents to a Circle: Find missing angle",
        "Tangents to a Circle: Solve for x"};
    // The kind indexes both tables directly, so it must be 0 to 4, and their order must match the
    // cases of drawDiagram. With a null question only the two members are set.
    const int kind = live().problemKind;
    m_directions = directions[kind];
    m_description = descriptions[kind];
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}
