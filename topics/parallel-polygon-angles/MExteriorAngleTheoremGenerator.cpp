#include "topics/parallel-polygon-angles/MExteriorAngleTheoremGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MDocument.h"
#include "document/MExpQuestion.h"
#include "document/shell/MGlobalObject.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MDiagramLetters.h"
#include "problemkit/MGivenMeasures.h"
#include "problemkit/MGivenNumberChoices.h"
#include "problemkit/MMeasureFormatting.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MRandomPlaneFigures.h"
#include "problemkit/MRandomVariables.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MShownChoicesStretch.h"
#include "problemkit/MTriangleAngles.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLabelClearance.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MTriangle.h"
#include "ridoreva/elements/MVector.h"
#include "topics/parallel-polygon-angles/MExteriorAngleTheoremOptions.h"

#include <algorithm>
#include <cmath>
#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MExteriorAngleTheoremGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Wrong values of x come from a window of this many values round the answer, from 1 to so far past the
// largest answer that the largest answers are as often the smallest in their window as any other.
constexpr long long wrongXWindow = 5;

MWholeStretch wrongXRange(int largestX)
{
    return {1, largestX + wrongXWindow - 1};
}

constexpr int binomialRedraws = 10;
constexpr int largestCoefficient = 29;
// Measures stand this far into their angle, so that they keep a visible gap from its sides.
constexpr double exteriorLabelDistance = 80;

// Which of the three measures is unknown, which two are given, and how the unknown follows from them.
struct UnknownDraw
{
    int unknown;
    int given[2];
    const char* relation;
};
constexpr UnknownDraw unknownDraws[] = {
    {0, {1, 2}, "A+B"},
    {2, {0, 1}, "A-B"},
    {1, {0, 2}, "A-B"},
};

int halfPageWrapWidth()
{
    const MDocument* document = g.document();
    return document ? document->getHalfPageWrapWidth() : 4320 - 1152;
}

// The far end of side 3 once it has been extended past vertex 1.
MPoint farEndOfSide3(const MTriangle& triangle)
{
    const MSimpleLineSegment* side = triangle.getSide3()->getBasicShape();
    return side->m_p2;
}

// Whether the measure stands inside the angle at the vertex between the rays toward first and second,
// nearer the vertex than the middle of the shorter side there, and with all of its box nearer the vertex
// than either other vertex, so that a student sees whose angle it is. A wide measure in a narrow angle fits
// only far along it, even beside another vertex.
bool measureStandsAtItsVertex(const MLabel& measure, const MPoint& vertex, const MPoint& first,
                              const MPoint& second, double shorterSide, const MPoint (&others)[2])
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (!measure.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0))
        return true;
    const MVector toCentre(vertex, MPoint((minX + maxX) / 2.0, (minY + maxY) / 2.0));
    const MVector toFirst(vertex, first);
    const MVector toSecond(vertex, second);
    const auto cross = [](const MVector& u, const MVector& w) { return u.x * w.y - u.y * w.x; };
    const double turn = cross(toFirst, toSecond);
    if (!(cross(toFirst, toCentre) * turn > 0 && cross(toCentre, toSecond) * turn > 0 &&
          toCentre.norm() <= shorterSide / 2))
        return false;
    // The points nearer the vertex than another form a convex region: the box's corners decide.
    const MPoint corners[] = {MPoint(minX, minY), MPoint(minX, maxY), MPoint(maxX, minY), MPoint(maxX, maxY)};
    for (const MPoint& corner : corners) {
        for (const MPoint& other : others) {
            if (MVector(vertex, corner).norm() >= MVector(other, corner).norm())
                return false;
        }
    }
    return true;
}

} // namespace

MExteriorAngleTheoremGenerator::MExteriorAngleTheoremGenerator() = default;

MExteriorAngleTheoremGenerator::~MExteriorAngleTheoremGenerator() = default;

void MExteriorAngleTheoremGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

MLabel* MExteriorAngleTheoremGenerator::addLabel(MTriangle* triangle, int index, MMeasurementData& measure)
{
    if (index == 0) {
        const MLabel label = getMeasurementAsLabel(measure, 8);
        return triangle->labelInsideAngle(label, farEndOfSide3(*triangle), triangle->getPoint(1),
                                          triangle->getPoint(2), exteriorLabelDistance, 60, "", 0, 0);
    }
    if (measure.m_value.isValue(90)) {
        triangle->addRightAngleBracketToAngle(index + 1, 1, 255);
        return nullptr;
    }
    return triangle->labelAngle(index + 1, getMeasurementAsLabel(measure, 8), 0, exteriorLabelDistance, 60,
                                0);
}

bool MExteriorAngleTheoremGenerator::measuresStandAtTheirVertices(const MTriangle& triangle,
                                                                  MLabel* const (&measures)[3]) const
{
    const MPoint v[3] = {triangle.getPoint(1), triangle.getPoint(2), triangle.getPoint(3)};
    for (int i = 0; i < 3; ++i) {
        if (!measures[i])
            continue;
        const MPoint& vertex = v[i];
        const MPoint& next = v[(i + 1) % 3];
        const MPoint& previous = v[(i + 2) % 3];
        // The exterior angle opens between side 1 and side 3 drawn on past vertex 1.
        const MPoint second = i == 0 ? vertex + MVector(previous, vertex) : previous;
        const double shorter = std::min(MVector(vertex, next).norm(), MVector(vertex, previous).norm());
        if (!measureStandsAtItsVertex(*measures[i], vertex, next, second, shorter, {next, previous}))
            return false;
    }
    return true;
}

bool MExteriorAngleTheoremGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const Options o = live();
    CString vertexLetters;
    CString pointLetter;
    getRandomDiagramLetters(3, vertexLetters, 1, pointLetter, "LOIX");
    const UnknownDraw& draw = unknownDraws[getRandWithDistribution(30, 35, 35)];
    const int A = draw.given[0];
    const int B = draw.given[1];
    m_unknown = draw.unknown;
    m_asked = -1;
    const MExpression relation(draw.relation);
    const int width = halfPageWrapWidth();
    const auto letterLabel = [](char c) { return geoLabel(c, 9, 0); };

    std::unique_ptr<MTriangle> triangle;
    MMeasurementData given[2];
    bool passed = false;
    for (int attempt = 0; attempt < maxProblemAttempts && !passed; ++attempt) {
        const MExpression x("x");
        m_xValue = getRandom(1, m_maxXValue);
        resetQuestionData();
        triangle.reset(createRandomTriangle(1, 1000, 1, "", 15));
        if (!triangle)
            continue;
        triangle->resizeToWidth(2000);
        triangle->resizeToExtremes(0, 1440, 1440);
        triangle->rotateRandomlyToSide(40);

        triangle->labelPointThenExtendSide(1, 3, 720, letterLabel(vertexLetters[0]), 10, 1, 40, 0);
        MLineSegment* side3 = triangle->getSide3();
        const MSimpleLineSegment* extended = side3->getBasicShape();
        const MPoint exterior(extended->m_p1.x + 0.9 * (extended->m_p2.x - extended->m_p1.x),
                              extended->m_p1.y + 0.9 * (extended->m_p2.y - extended->m_p1.y));
        MPointElement* dot = triangle->addElement(MPointElement(exterior, ""));
        dot->m_style.scaleThickness(0.55);
        side3->labelSide(letterLabel(pointLetter[0]), 1, 0.9, 10, 40, "", 0);

        m_angles[0] = roundToInt(triangle->getMeasureAngle1());
        m_angles[1] = roundToInt(triangle->getMeasureAngle2());
        m_angles[2] = roundToInt(triangle->getMeasureAngle3());
        roundAnglesNicely(m_angles[0], m_angles[1], m_angles[2]);
        m_extraLineVertex = o.extraLines ? getRandom(2, 3) : 0;

        const CString v1(vertexLetters[0]);
        const CString v2(vertexLetters[1]);
        const CString v3(vertexLetters[2]);
        addMeasure(pointLetter + v1 + v2, MExpression(m_angles[1] + m_angles[2]), 1, "");
        addMeasure(m_extraLineVertex == 2 ? v1 + v2 + v3 : v2, MExpression(m_angles[1]), 1, "");
        addMeasure(m_extraLineVertex == 3 ? v2 + v3 + v1 : v3, MExpression(m_angles[2]), 1, "");

        MMathList text;
        bool written = true;
        switch (o.complexity) {
        case 0:
            writeNumericQuestion(text, answer, m_unknown, A, B, given, width);
            m_answerMeasure = getMeasure(m_unknown);
            break;
        case 1: {
            written = false;
            for (int redraw = 0; redraw < binomialRedraws && !written; ++redraw)
                written = writeAlgebraicQuestion(text, answer, x, MExpression(m_xValue), 10, A, B, given,
                                                 width, relation, -1) != 0;
            break;
        }
        default: {
            m_asked = meetsChance(50) ? A : B;
            written = false;
            for (int redraw = 0; redraw < binomialRedraws && !written; ++redraw)
                written = writeAlgebraicTwoStepQuestion(text, answer, m_asked, x, MExpression(m_xValue), 10,
                                                        A, B, given, width, relation, -1);
            if (written)
                m_answerMeasure = getMeasure(m_asked);
            break;
        }
        }
        if (!written)
            continue;
        // Multiple choice solving for x needs a window of values round the answer that keep every angle;
        // the two given measures are the labels in x.
        m_givenInX.clear();
        if (o.complexity != 0)
            m_givenInX.assign(given, given + 2);
        // A wrong measure whose x takes the other angle in x to 180° or past is one no triangle has.
        m_askedRoom = o.complexity == 2 ? askedMeasureKeepingMeasures(given[m_asked == A ? 0 : 1].m_value,
                                                                      m_givenInX, 'x', 180)
                                        : std::pair<double, double>(-HUGE_VAL, HUGE_VAL);
        if (o.complexity == 1 && o.questionType == 1 && !roomForWrongX())
            continue;

        MLabel* measures[3] = {nullptr, nullptr, nullptr};
        measures[A] = addLabel(triangle.get(), A, given[0]);
        measures[B] = addLabel(triangle.get(), B, given[1]);
        if (o.complexity == 0) {
            const MLabel unknownLabel = createTextLabel("?", 8, "Arial");
            if (m_unknown == 0)
                measures[0] =
                    triangle->labelInsideAngle(unknownLabel, farEndOfSide3(*triangle), triangle->getPoint(1),
                                               triangle->getPoint(2), 80, 60, "", 0, 0);
            else
                measures[m_unknown] = triangle->labelAngle(m_unknown + 1, unknownLabel, 0, 80, 60, 0);
        } else {
            MMeasurementData unknown = getMeasure(m_unknown);
            measures[m_unknown] = addLabel(triangle.get(), m_unknown, unknown);
        }
        if (!measuresStandAtTheirVertices(*triangle, measures))
            continue;
        if (m_extraLineVertex == 2)
            triangle->labelPointThenExtendSide(2, getRandom(1, 2), 480, letterLabel(vertexLetters[1]), 10, 1,
                                               40, 0);
        else
            triangle->labelPoint2(letterLabel(vertexLetters[1]), 30, 40, 0);
        if (m_extraLineVertex == 3)
            triangle->labelPointThenExtendSide(3, getRandom(2, 3), 480, letterLabel(vertexLetters[2]), 10, 1,
                                               40, 0);
        else
            triangle->labelPoint3(letterLabel(vertexLetters[2]), 30, 40, 0);

        if (labelsPoorlyPlacedWithClearance(*triangle, 0, 0, visibleInkClearance))
            continue;
        if (o.complexity != 0 && (given[0].m_value.containsNumberExceeding(largestCoefficient) ||
                                  given[1].m_value.containsNumberExceeding(largestCoefficient)))
            continue;
        passed = true;
    }
    if (!passed)
        return false;

    question.removeAll();
    if (o.complexity == 2) {
        auto* lines = new MVerticalList;
        MMathList find(MMathObject("Find "));
        find.append(getMeasure(m_asked).getMeasureName());
        find.append(MMathObject("."));
        lines->append(find);
        lines->append(MMathObject(" "));
        lines->append(MMathObject(" "));
        lines->append(MMathObject(*triangle));
        question = MMathList(MMathObject(lines));
    } else {
        question = MMathList(MMathObject(*triangle));
    }

    long sorted[3] = {m_angles[0], m_angles[1], m_angles[2]};
    std::sort(sorted, sorted + 3);
    ids[0] = 10 * A + B;
    ids[1] = answer.getSignature();
    ids[2] = int(sorted[0]);
    ids[3] = int(sorted[1]);
    ids[4] = int(sorted[2]);
    ids[5] = 0;
    return true;
}

void MExteriorAngleTheoremGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    struct Texts
    {
        const char* leadIn;
        const char* directions;
        const char* description;
    };
    static const Texts texts[] = {
        {"Find the measure of the missing angle: ", "Find the measure of each angle indicated.",
         "Exterior Angle Theorem: Missing Angles"},
        {"Solve for x: ", "Solve for [x].", "Exterior Angle Theorem: Solve for x"},
        {"Find the measure of the angle indicated: ", "Find the measure of the angle indicated.",
         "Exterior Angle Theorem: Solve for x, Then for Angle"},
    };
    const Texts& t = texts[live().complexity];
    m_directions = t.directions;
    m_description = t.description;
    if (question)
        question->m_directions = t.leadIn;
}

bool MExteriorAngleTheoremGenerator::keepsAnglesAt(double x) const
{
    // A wrong x keeps every labelled angle a triangle's angle could be.
    for (const MMeasurementData& measure : m_givenInX) {
        double at = 0;
        if (!measure.m_value.asDecimal(at, 'x', x) || !(at > 0) || !(at < 180))
            return false;
    }
    return true;
}

MWholeStretch MExteriorAngleTheoremGenerator::xKeepingAngles() const
{
    const MWholeStretch range = wrongXRange(m_maxXValue);
    const std::pair<long, long> kept =
        wholeValuesKeepingMeasures(m_givenInX, 'x', long(range.first), long(range.second), 180);
    return {kept.first, kept.second};
}

bool MExteriorAngleTheoremGenerator::keepsMeasuresAt(double measure) const
{
    return insideMeasureStretch(m_askedRoom, measure);
}

bool MExteriorAngleTheoremGenerator::roomForWrongX() const
{
    return stretchLeavesRoom(m_xValue, wrongXRange(m_maxXValue), xKeepingAngles(), wrongXWindow);
}

void MExteriorAngleTheoremGenerator::offerWrongChoices(MExpQuestion* question, int& next)
{
    if (live().complexity == 1) {
        // The labels reach 180 a few steps above most answers but keep far below them, and answers come only
        // from 1 to 12: wrong values drawn from all that keep the angles left the answer the largest in two
        // fifths of the questions. They come from a window round it instead, the numbers the question shows
        // taken where they fall in it, and one of them always where the answer repeats one, so that the one
        // choice repeating a given number is not the answer's alone.
        MChoiceRequest request = lineChoiceRequest(m_xValue, m_xValue, m_xValue, 5 - next);
        request.allows = [this](const MChoicePoint& p) { return keepsAnglesAt(double(p[0])); };
        bool answerRepeatsOne = false;
        for (const double given : numbersShownIn(question->getQuestion())) {
            answerRepeatsOne = answerRepeatsOne || given == double(m_xValue);
            if (given == std::round(given) && given != double(m_xValue))
                request.named.push_back({std::llround(given)});
        }
        if (answerRepeatsOne) {
            request.keeps = [named = request.named](const std::vector<MChoicePoint>& set) {
                return std::any_of(set.begin() + 1, set.end(), [&named](const MChoicePoint& p) {
                    return std::find(named.begin(), named.end(), p) != named.end();
                });
            };
        }
        offerShownChoices(
            question, next, drawInStretch(request, wrongXRange(m_maxXValue), xKeepingAngles(), wrongXWindow),
            [](const MChoicePoint& p) { return MMathList(MMathObject(MExpression(long(p[0])), 0)); });
        return;
    }
    // No supplement is shown as a slip: the angles asked for are mostly acute, so in a pair of supplements
    // the acute end would be the key far more often than the obtuse one.
    double key = 0;
    m_answerMeasure.m_value.asDecimal(key, 'x', double(m_xValue));
    const auto [least, most] = wholeValuesInside(0, 1, m_askedRoom.first, m_askedRoom.second, 1, 179);
    MChoiceRequest request = lineChoiceRequest(std::lround(key), least, most);
    request.allows = [this](const MChoicePoint& p) { return keepsMeasuresAt(double(p[0])); };
    request.value = [](const MChoicePoint& p) { return double(p[0]); };
    offerShownChoices(question, next, drawShownChoices(request),
                      [](const MChoicePoint& p) { return formatAngleMeasureExp(long(p[0]), 1, 12); });
}

MQuestion* MExteriorAngleTheoremGenerator::generate()
{
    const Options o = live();
    resetQuestionData();
    m_maxXValue = 12;
    MMathList questionText;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(questionText, answer, ids))
        return nullptr;

    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, questionText, answer);
    setDirectionsAndDescription(question);

    int next = 1;
    offerWrongChoices(question, next);
    // Only bounds that hold too few places leave slots: whole numbers for x, else degrees.
    fillWrongChoices(
        question, next, 0, [] { return MMathList(); }, 1,
        o.complexity == 1 ? long(wrongXRange(m_maxXValue).second) : 179,
        [&](long value) {
            if (o.complexity == 1)
                return keepsAnglesAt(double(value)) ? MMathList(MMathObject(MExpression(value), 0))
                                                    : MMathList();
            return keepsMeasuresAt(double(value)) ? formatAngleMeasureExp(value, 1, 12) : MMathList();
        });
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
