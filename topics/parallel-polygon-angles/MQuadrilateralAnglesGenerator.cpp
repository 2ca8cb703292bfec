#include "topics/parallel-polygon-angles/MQuadrilateralAnglesGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MDiagramLetters.h"
#include "problemkit/MGivenMeasures.h"
#include "problemkit/MGivenNumberChoices.h"
#include "problemkit/MMeasureFormatting.h"
#include "problemkit/MNotationWriters.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MRandomPlaneFigures.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MShownChoicesGiven.h"
#include "problemkit/MShownChoicesStretch.h"
#include "ridoreva/elements/MKite.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MParallelogram.h"
#include "ridoreva/elements/MQuadrilateral.h"
#include "ridoreva/elements/MRectangle.h"
#include "ridoreva/elements/MRhombus.h"
#include "ridoreva/elements/MSquare.h"
#include "ridoreva/elements/MTrapezoid.h"
#include "topics/parallel-polygon-angles/MQuadrilateralAnglesOptions.h"

#include <algorithm>
#include <cmath>
#include <iterator>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MQuadrilateralAnglesGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Every tenth attempt draws x again.
constexpr int attemptsPerValue = 10;
// Solving for x with choices: x from 2 to 12, its wrong values from a window of five round it. At 1 an angle
// in x is about its measure times x, and few figures keep a window round it.
constexpr MWholeStretch quadrilateralXRange{2, 12};
constexpr long long quadrilateralXWindow = 5;

} // namespace

MQuadrilateralAnglesGenerator::MQuadrilateralAnglesGenerator()
    : m_variable("x")
{
}

MQuadrilateralAnglesGenerator::~MQuadrilateralAnglesGenerator()
{
    dropFigure();
}

void MQuadrilateralAnglesGenerator::dropFigure()
{
    delete m_figure;
    m_figure = nullptr;
}

void MQuadrilateralAnglesGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

void MQuadrilateralAnglesGenerator::getDiagram()
{
    dropFigure();
    const Options o = live();
    // A rectangle's or square's missing angle is the 90 every given angle shows: no choice could hide it.
    const bool rightAngled = o.questionType != 1 || o.complexity != 0;
    m_kind = o.complexity == 2 ? 0
             : rightAngled     ? getRandWithDistribution(40, 15, 15, 10, 10, 5, 5)
                               : getRandWithDistribution(40, 15, 15, 10, 10, 0, 0);
    switch (m_kind) {
    case 0:
        m_figure = createRandomQuadrilateralByAngles(30, 120, 800, 1600);
        break;
    case 1:
        m_figure = createRandomKiteByAngles(30, 120, 800, 1600, false);
        break;
    case 2:
        m_figure = createRandomTrapezoidByAngles(30, 120, 800, 2000);
        break;
    case 3:
        m_figure = createRandomParallelogram(30, 120, 800, 2000);
        break;
    case 4:
        m_figure = createRandomRhombus(30, 120, 800, 2000, false, false);
        break;
    case 5:
        m_figure = createRandomRectangle(800, 1600, 100, "");
        break;
    default:
        m_figure = createRandomSquare(800, 1600, 100, "");
        break;
    }
    if (!m_figure)
        return;
    m_figure->rotateRandomlyToSide(30);
    m_figure->resizeToWidth(1600);
    m_figure->resizeToExtremes(0, 1600, 1600);
}

int MQuadrilateralAnglesGenerator::labelDiagram()
{
    m_figure->labelAllPoints(m_vertexLetters, "", 9, 30);
    for (int i = 0; i < 4; ++i)
        m_angles[i] = roundToInt(m_figure->getAngleMeasure(i + 1));
    const int complexity = live().complexity;
    if (complexity == 0) {
        int vertices[] = {1, 2, 3, 4};
        scramble(vertices, 4);
        for (int i = 0; i < 3; ++i)
            m_figure->labelAngleWithMeasure(vertices[i], 0, 1, 1);
        m_figure->labelAngle(vertices[3], createTextLabel(" ? ", 8, "Arial"), 0, 50, 60, 0);
        m_askedVertex = vertices[3];
        m_answerMeasure = m_angles[vertices[3] - 1];
        return 1;
    }
    if (complexity != 1 && complexity != 2)
        return 1;

    // The vertices whose angles stay numbers; -1 fills the rest.
    int numeric[3] = {-1, -1, -1};
    int firstExpression = 4;
    const int draw = complexity == 1 ? getRandWithDistribution(80, 20) : getRandWithDistribution(70, 20, 10);
    const int keptNumbers = complexity == 1 ? 3 - draw : 2 - draw;
    for (int i = 0; i < keptNumbers; ++i)
        numeric[i] = i + 1;
    firstExpression = keptNumbers + 1;
    const MExpression relation("A+B+C+D-360");
    if (!m_figure->labelAnglesWithExpressions(1, 2, 3, 4, m_variable, m_xValue, 15, 1, relation, 0, 0, 0, 0,
                                              1, numeric[0], numeric[1], numeric[2]))
        return 0;
    if (complexity == 2) {
        m_askedVertex = getRandom(firstExpression, 4);
        m_askedAngleName = formatAngleName(m_vertexLetters[m_askedVertex - 1], 1);
        m_answerMeasure = m_angles[m_askedVertex - 1];
    }
    return 1;
}

bool MQuadrilateralAnglesGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const Options o = live();
    m_vertexLetters = getRandomDiagramLetters(4, "OI");
    m_variable = MExpression("x");
    dropFigure();
    bool passed = false;
    for (int attempt = 1; attempt <= maxProblemAttempts && !passed; ++attempt) {
        dropFigure();
        m_askedAngleName.removeAll();
        m_answerMeasure = 0;
        m_askedVertex = 0;
        // Where choices show, x is held while figures are drawn until one leaves room for a window of
        // values of x round it at any place, so that x stands at each place of the window alike; a key
        // no figure of half the attempts leaves room for is drawn again.
        const bool choices = o.questionType == 1 && o.complexity == 1;
        if (choices && (attempt == 1 || attempt == maxProblemAttempts / 2 + 1))
            m_xValue = int(drawKeyForStretch(quadrilateralXRange, quadrilateralXWindow));
        else if (!choices && (attempt - 1) % attemptsPerValue == 0)
            m_xValue = int(drawUnknownValue(0, 12, o.complexity != 0, MUnknownSpread::pyramid));
        getDiagram();
        if (!m_figure)
            continue;
        passed = labelDiagram() != 0 && !m_figure->labelsPoorlyPlaced(0, 0);
        if (passed && choices) {
            m_givenInX = measuresGivenIn(MMathList(MMathObject(*m_figure)), 'x', double(m_xValue));
            passed =
                stretchLeavesRoom(m_xValue, quadrilateralXRange, valuesKeepingAngles(), quadrilateralXWindow);
        }
    }
    if (!passed) {
        dropFigure();
        return false;
    }
    m_askedRoom = {-HUGE_VAL, HUGE_VAL};
    if (o.complexity == 2) {
        m_givenInX = measuresGivenIn(MMathList(MMathObject(*m_figure)), 'x', double(m_xValue));
        const auto asked = askedMeasureRoom(m_givenInX, 'x', m_xValue, m_answerMeasure, 180);
        const auto read = askedMeasureRoomAsRead(m_givenInX, 'x', m_answerMeasure, 180);
        m_askedRoom = {std::max(asked.first, read.first), std::min(asked.second, read.second)};
    }

    int sorted[3] = {m_angles[0] * 10, m_angles[1] * 10, m_angles[2] * 10};
    std::sort(sorted, sorted + 3);
    ids[0] = o.complexity;
    ids[1] = o.complexity == 1 ? m_xValue : m_answerMeasure * 10;
    ids[2] = sorted[0];
    ids[3] = sorted[1];
    ids[4] = sorted[2];
    ids[5] = 0;
    question = formatQuestion();
    answer = formatAnswer();
    return true;
}

MMathList MQuadrilateralAnglesGenerator::formatQuestion()
{
    auto* lines = new MVerticalList;
    if (m_askedAngleName.count() > 0) {
        lines->append(m_askedAngleName);
        lines->append(MMathObject(" "));
    }
    if (m_figure)
        lines->append(MMathObject(*m_figure));
    dropFigure();
    return MMathList(MMathObject(lines));
}

MMathList MQuadrilateralAnglesGenerator::formatAnswer() const
{
    if (live().complexity == 1)
        return MMathList(MMathObject(MExpression(long(m_xValue)), 0));
    return formatAngleMeasureExp(m_answerMeasure, 1, 12);
}

void MQuadrilateralAnglesGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    static const char* const directions[] = {"Find the measure of each angle indicated.", "Solve for [x].",
                                             "Find the measure of each angle indicated."};
    static const char* const descriptions[] = {"Quadrilateral Angles: Numeric",
                                               "Quadrilateral Angles: Solve for x",
                                               "Quadrilateral Angles: Solve for x, then angle"};
    const int complexity = live().complexity;
    m_directions = directions[complexity];
    m_description = descriptions[complexity];
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}

bool MQuadrilateralAnglesGenerator::keepsAnglesAt(long x) const
{
    // Every labelled angle stays one a convex quadrilateral has.
    for (const MMeasurementData& measure : m_givenInX) {
        double at = 0;
        if (!measure.m_value.asDecimal(at, 'x', double(x)) || !(at > 0) || !(at < 180))
            return false;
    }
    return x >= 1 && x <= 12;
}

MWholeStretch MQuadrilateralAnglesGenerator::valuesKeepingAngles() const
{
    MWholeStretch kept{m_xValue, m_xValue};
    while (kept.first > quadrilateralXRange.first && keepsAnglesAt(long(kept.first - 1)))
        --kept.first;
    while (kept.second < quadrilateralXRange.second && keepsAnglesAt(long(kept.second + 1)))
        ++kept.second;
    return kept;
}

void MQuadrilateralAnglesGenerator::offerWrongChoices(MExpQuestion* question, int& next,
                                                      const MMathList& questionText)
{
    if (live().complexity == 1) {
        // Wrong values of x from a window round it inside the values that keep the angles: drawn round it
        // over 1 to 12, those ruled out lay mostly above it, and it was the smallest a third as often as a
        // blind pick.
        MChoiceRequest request = lineChoiceRequest(m_xValue, 1, 12, 5 - next);
        request.allows = [this](const MChoicePoint& p) { return keepsAnglesAt(long(p[0])); };
        const std::vector<MChoicePoint> places =
            drawInStretch(request, quadrilateralXRange, valuesKeepingAngles(), quadrilateralXWindow);
        offerShownChoices(question, next, places, [](const MChoicePoint& p) {
            return MMathList(MMathObject(MExpression(long(p[0])), 0));
        });
        return;
    }
    // Every angle these figures draw lies from 30 to 120: a wrong one beyond would never be the answer.
    const long long key = m_answerMeasure;
    const double roomLow = std::max(m_askedRoom.first, 0.0), roomHigh = std::min(m_askedRoom.second, 180.0);
    const long long lowest = std::max(30LL, std::llround(std::floor(roomLow)) + 1);
    const long long highest = std::min(120LL, std::llround(std::ceil(roomHigh)) - 1);
    MChoiceRequest request = lineChoiceRequest(key, std::min(lowest, key), std::max(highest, key));
    request.value = [](const MChoicePoint& p) { return double(p[0]); };
    // Angles come about as often at any size from 30 to 120, not spread over many sizes.
    request.axes[0].keyEvenness = 1;
    request.allows = [this](const MChoicePoint& p) {
        return insideMeasureStretch(m_askedRoom, double(p[0]));
    };
    std::vector<MChoicePoint> given;
    for (const double number : numbersShownIn(questionText)) {
        const MChoicePoint place{std::llround(number)};
        if (number == std::round(number) && std::find(given.begin(), given.end(), place) == given.end())
            given.push_back(place);
    }
    std::vector<MChoicePoint> twins;
    std::copy_if(given.begin(), given.end(), std::back_inserter(twins),
                 [key](const MChoicePoint& p) { return p[0] != key && p[0] >= 30 && p[0] <= 120; });
    std::vector<MChoicePoint> places;
    if (std::find(given.begin(), given.end(), MChoicePoint{key}) == given.end() || twins.empty()) {
        // Given angles are wrong choices where they fall in the window, as often as the answer repeats one.
        places = drawBesideGiven(request, given);
    } else {
        // The answer repeats a given angle (opposite angles of a parallelogram): another given angle is shown
        // beside it, the window drawn round either alike, so that neither stands apart as the one repeated.
        const MChoicePoint twin = twins[size_t(vnRand()) % twins.size()];
        for (const MChoicePoint& p : given) {
            if (p != twin && p[0] != key)
                request.named.push_back(p);
        }
        places = drawRoundKeyOrTwin(
            request, std::vector<MChoicePoint>{twin}, [key, twin](const MChoiceRequest& r) {
                std::vector<MChoicePoint> drawn = drawBesideGiven(r, {MChoicePoint{key}, twin});
                std::replace(drawn.begin(), drawn.end(), MChoicePoint{key}, twin);
                return drawn;
            });
    }
    offerShownChoices(question, next, places,
                      [](const MChoicePoint& p) { return formatAngleMeasureExp(long(p[0]), 1, 12); });
}

void MQuadrilateralAnglesGenerator::addMandatoryChoices(int& index, MExpQuestion* question)
{
    addDeferredChoices(index, question, 1, 0);
}

MQuestion* MQuadrilateralAnglesGenerator::generate()
{
    const Options o = live();
    resetQuestionData();
    MMathList questionText;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(questionText, answer, ids))
        return nullptr;

    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, questionText, answer);
    setDirectionsAndDescription(question);

    int next = 1;
    addMandatoryChoices(next, question);
    offerWrongChoices(question, next, questionText);
    // Fallbacks where the bounds hold too few: values of x that keep the angles, other degrees otherwise.
    fillWrongChoices(
        question, next, 0, [] { return MMathList(); }, 1, 121,
        [&](long value) {
            if (o.complexity == 1)
                return keepsAnglesAt(value) ? MMathList(MMathObject(MExpression(value), 0)) : MMathList();
            if (!insideMeasureStretch(m_askedRoom, double(value + 29)))
                return MMathList();
            return formatAngleMeasureExp(value + 29, 1, 12);
        });
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
