#include "topics/parallel-polygon-angles/MParallelLinesGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MAlgebraicParts.h"
#include "problemkit/MChoices.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MGivenMeasures.h"
#include "problemkit/MGivenNumberChoices.h"
#include "problemkit/MMeasureFormatting.h"
#include "problemkit/MNames.h"
#include "problemkit/MNotationWriters.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MShownChoicesSupplements.h"
#include "ridoreva/elements/MAngle.h"
#include "ridoreva/elements/MExpressionLabels.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLabelClearance.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MParallelAndTransversal.h"
#include "topics/parallel-polygon-angles/MParallelLinesOptions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <utility>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MParallelLinesGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr int maxPairTries = 60;
constexpr int maxParallelChoiceRounds = 300;
// Measures stand this far into their angle, so that they keep a visible gap from both lines.
constexpr double parallelLabelDistance = 80;
constexpr int maxSideDraws = 100;
// A value-of-x question shows a run of this many whole values of x within smallestX..largestX.
constexpr long long xRunLength = 5;
constexpr long long smallestX = 2;
constexpr long long largestX = 12;
constexpr unsigned int greyLabel = 0x7D7D7D;
// Assemblies of the labels tried before the angle after solving for x takes slopes of its own.
constexpr int angleAfterXAssemblies = 10;

MExpression drawXValue()
{
    long value = getRandWithPyramidDistribution(2, 12, 0);
    if (meetsChance(25))
        value = -value;
    return MExpression(value);
}

// The answer of a value-of-x question: a run's start uniform within 2..12 and a place in it uniform, so
// that each value is the answer as often as the runs holding it are many.
MExpression drawXInRun()
{
    const long long x =
        getRandom(int(smallestX), int(largestX - xRunLength + 1)) + getRandom(0, int(xRunLength - 1));
    return MExpression(long(meetsChance(25) ? -x : x));
}

int drawTransversalAngle(int problemKind)
{
    int angle = getRandom(45, 135);
    if (meetsChance(problemKind <= 1 ? 10 : 80))
        angle = roundToInt(roundToNearestMultiple(angle, meetsChance(50) ? 10 : 5));
    return angle;
}

double cotangent(int degrees)
{
    return 1 / std::tan(degreesToRadians(degrees));
}

// Whether a second transversal at `second` beside the first at `first` looks parallel to neither it nor its
// mirror image, repeats none of its measures and leans near enough to it that the two do not meet close
// beyond the lines. The rule reads both alike.
bool transversalsApart(int first, int second)
{
    return std::abs(second - first) >= 12 && std::abs(second + first - 180) >= 4 && first != 90 &&
           second != 90 && std::fabs(cotangent(second) - cotangent(first)) <= 0.45;
}

// The transversal's angle and, where a second one is asked, its angle (0 where the draws find none): both
// drawn again until they keep apart, so that either is drawn as the other is.
std::pair<int, int> drawTransversalAngles(int problemKind, bool second)
{
    int first = drawTransversalAngle(problemKind);
    for (int draw = 0; second && draw < maxSideDraws; ++draw) {
        const int other = drawTransversalAngle(problemKind);
        if (transversalsApart(first, other))
            return {first, other};
        first = drawTransversalAngle(problemKind);
    }
    return {first, 0};
}

// How far the second transversal stands from the first along the lines: their crossings of the band the
// lines span keep apart, with room for the measures between them.
double secondTransversalOffset(double spread, int first, int second)
{
    const auto run = [spread](int angle) { return spread / 2 * std::fabs(cotangent(angle)); };
    return run(first) + run(second) + 650;
}

// At the size of the figure's other labels, as the expression labels beside it are.
MLabel angleMeasureLabel(const MExpression& measure)
{
    MMathList text = formatAngleMeasureExp(measure, 1);
    text.setBaseFontSize(-20 * 9);
    return MLabel(text, MPoint(0, 0), 68, "");
}

// Co-interior and adjacent angles are supplementary; the others are equal.
bool supplementaryRelationship(int kind)
{
    return kind == 3 || kind == 5;
}

// A relationship the flags ask for. Where one angle is found from the other, the supplementary kinds come
// up as often as the equal ones (when both are asked), so the answer is the given measure only half the
// time.
int drawRelationship(const int* flags, bool balanced)
{
    if (balanced) {
        const bool supplementary = meetsChance(50);
        int family[6] = {};
        for (int kind = 0; kind < 6; ++kind)
            family[kind] = flags[kind] && supplementaryRelationship(kind) == supplementary ? 1 : 0;
        if (std::count(family, family + 6, 1) > 0)
            return std::max(0, pickRandomTrueOf(family, 6));
    }
    return std::max(0, pickRandomTrueOf(flags, 6));
}

// The angles the figure draws (its transversal between 45 and 135 degrees), and the key where a rounded
// transversal falls beyond: wrong measures after solving for x are drawn among them.
std::pair<long long, long long> drawnAngles(long long key)
{
    return {std::min<long long>(45, key), std::max<long long>(135, key)};
}

// k·x + c worth `measure` at x, mostly with the term first.
MExpression slopeBinomial(long k, long measure, long long x)
{
    const MExpression term = MExpression(k) * MExpression("x");
    const MExpression constant(long(measure - k * x));
    MExpression e = meetsChance(90) ? term + constant : constant + term;
    e.realSimplifyExpression(600, nullptr);
    return e;
}

MMathList degreesChoice(long long measure)
{
    MMathList list(MMathObject(MExpression(long(measure)), 0));
    list.append(MMathObject("\u00B0"));
    return list;
}

MMathList degreesPlace(const MChoicePoint& place)
{
    return degreesChoice(place[0]);
}

} // namespace

MParallelLinesGenerator::MParallelLinesGenerator()
    : m_xValue(0)
    , m_answerMeasure(0)
{
}

MParallelLinesGenerator::~MParallelLinesGenerator()
{
    dropFigure();
}

void MParallelLinesGenerator::dropFigure()
{
    delete m_figure;
    m_figure = nullptr;
}

void MParallelLinesGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

CString MParallelLinesGenerator::nameRelationship(int kind) const
{
    static const char* const names[] = {"corresponding", "alternate interior", "alternate exterior",
                                        nullptr,         "vertical",           "adjacent"};
    static const char* const terms[] = {"consecutive interior", "same-side interior", "co-interior"};
    if (kind == 3) {
        const int t = live().terminology;
        return t >= 0 && t <= 2 ? CString(terms[t]) : CString("ERROR 2476");
    }
    return kind >= 0 && kind <= 5 ? CString(names[kind]) : CString("ERROR 2476");
}

void MParallelLinesGenerator::pickAll()
{
    const Options o = live();
    const bool balanced = m_problemKind == 1;
    m_relationship = drawRelationship(o.flags(), balanced);
    int a = 1;
    int b = 5;
    for (int attempt = 0; attempt < maxPairTries; ++attempt) {
        if (attempt >= 40)
            m_relationship = drawRelationship(o.flags(), balanced);
        switch (m_relationship) {
        case 0:
            a = getRandom(1, 4);
            b = a + 4;
            break;
        case 1:
            a = getRandom(3, 4);
            b = a == 3 ? 6 : 5;
            break;
        case 2:
            a = getRandom(1, 2);
            b = a == 1 ? 8 : 7;
            break;
        case 3:
            a = getRandom(3, 4);
            b = a + 2;
            break;
        default: {
            const int c = getRandom(1, m_lineCount);
            a = 4 * c - 3 + getRandom(0, 1);
            if (m_relationship == 4)
                b = a == 4 * c - 3 ? 4 * c : 4 * c - 1;
            else if (a == 4 * c - 3)
                b = meetsChance(50) ? a + 1 : a + 2;
            else
                b = meetsChance(50) ? a - 1 : a + 2;
            break;
        }
        }
        if (m_relationship <= 3 && m_lineCount == 3 && meetsChance(67)) {
            b += 4;
            if (!meetsChance(50))
                a += 4;
        }
        if (attempt == maxPairTries - 1)
            break;
        const auto uses = [&](std::initializer_list<int> angles) {
            return std::find(angles.begin(), angles.end(), a) != angles.end() ||
                   std::find(angles.begin(), angles.end(), b) != angles.end();
        };
        if (m_hasDistractorRay && uses({4, 6, 8}))
            continue;
        if (m_hasDistractorLine && uses({2, 3, 5, 7}))
            continue;
        break;
    }
    m_angleA = a;
    m_angleB = b;
    m_crossingA = (a - 1) / 4 + 1;
    m_crossingB = (b - 1) / 4 + 1;
}

void MParallelLinesGenerator::checkLabelAmbiguous(MLabel* placedLabel)
{
    if (!placedLabel)
        return;
    double distances[3] = {9999999, 9999999, 9999999};
    for (int i = 1; i <= m_lineCount && i <= 3; ++i)
        distances[i - 1] = placedLabel->getDistanceTo(m_figure->getIntersection(i));
    std::sort(distances, distances + 3);
    if (distances[1] - distances[0] < 115)
        m_labelsAmbiguous = 1;
}

void MParallelLinesGenerator::labelAngles()
{
    const Options o = live();
    const MAngle first = m_figure->getAngle(m_angleA);
    const MAngle second = m_figure->getAngle(m_angleB);
    const MExpression relation(m_relationship == 3 || m_relationship == 5 ? "A + B - 180" : "A - B");
    bool bracketFirst = false;
    bool bracketSecond = false;
    MLabel labelA;
    MLabel labelB;
    int givenAngle = 0;
    const auto measureOf = [](const MAngle& angle) {
        const double m = angle.getMeasure();
        return m == std::floor(m) ? MExpression(long(m)) : MExpression(m);
    };
    switch (m_problemKind) {
    case 0:
        labelA = geoLabel("y", 9, 0);
        labelB = geoLabel("x", 9, 0);
        break;
    case 1:
        givenAngle = m_angleA;
        if (meetsChance(50)) {
            givenAngle = m_angleB;
            labelA = MLabel("?", MPoint(0, 0), 68, "");
            labelB = angleMeasureLabel(MExpression(long(roundToInt(second.getMeasure()))));
            m_givenMeasure = roundToInt(second.getMeasure());
            bracketSecond = areEqual(second.getMeasure(), 90, 4);
            m_answerMeasure = measureOf(first);
        } else {
            labelA = angleMeasureLabel(MExpression(long(roundToInt(first.getMeasure()))));
            m_givenMeasure = roundToInt(first.getMeasure());
            bracketFirst = areEqual(first.getMeasure(), 90, 4);
            labelB = MLabel("?", MPoint(0, 0), 68, "");
            m_answerMeasure = measureOf(second);
        }
        break;
    default: {
        const long mA = roundToInt(first.getMeasure());
        const long mB = roundToInt(second.getMeasure());
        int keep = -1;
        if (m_problemKind == 2 && meetsChance(50))
            keep = getRandom(1, 2);
        // Solving for x, then for an angle: the one in bold is asked, the other grey.
        const bool askA = m_problemKind == 3 && meetsChance(50);
        MExpression pA;
        MExpression pB;
        if (m_problemKind == 2)
            assembleValueOfXParts(mA, mB, keep, pA, pB);
        else if (!assembleAngleAfterXParts(mA, mB, askA, relation, pA, pB)) {
            m_labelsAmbiguous = 1;
            return;
        }
        m_partA = pA;
        m_partB = pB;
        bracketFirst = keep == 1 && mA == 90;
        bracketSecond = keep == 2 && mB == 90;
        labelA = keep == 1 ? angleMeasureLabel(pA) : convertToLabel2(pA, 0, 9);
        labelB = keep == 2 ? angleMeasureLabel(pB) : convertToLabel2(pB, 0, 9);
        if (m_problemKind == 3) {
            (askA ? labelB : labelA).passDownColor(greyLabel);
            m_answerMeasure = MExpression(askA ? mA : mB);
        }
        break;
    }
    }
    if (o.complexity >= 4) {
        m_figure->labelParallelLine(
            m_crossingA, MLabel(formatLineNameLetter(m_lineLetters[0], 9, 0), MPoint(0, 0), 68, ""), 0, 40);
        m_figure->labelParallelLine(
            m_crossingB, MLabel(formatLineNameLetter(m_lineLetters[1], 9, 0), MPoint(0, 0), 68, ""), 0, 40);
    }
    MLabel* placedA = nullptr;
    MLabel* placedB = nullptr;
    if (bracketFirst)
        m_figure->addRightAngleBracket(first, 1, 255, "");
    else
        placedA = m_figure->labelInsideAngle(labelA, first, parallelLabelDistance, '<', "", 0);
    if (bracketSecond)
        m_figure->addRightAngleBracket(second, 1, 255, "");
    else
        placedB = m_figure->labelInsideAngle(labelB, second, parallelLabelDistance, '<', "", 0);
    checkLabelAmbiguous(placedA);
    checkLabelAmbiguous(placedB);
    // Proving lines parallel, the given angle's linear pair across the transversal is shown too: the
    // answer is the one number or the other, as the relationship says, and neither is the one number the
    // figure gives. (An adjacent pair's asked angle is that linear pair itself.)
    if (o.complexity == 4 && givenAngle > 0 && m_relationship != 5 && m_givenMeasure != 90) {
        m_pairMeasure = 180 - m_givenMeasure;
        const MAngle pair = m_figure->getAngle(((givenAngle - 1) ^ 1) + 1);
        checkLabelAmbiguous(m_figure->labelInsideAngle(angleMeasureLabel(MExpression(long(m_pairMeasure))),
                                                       pair, parallelLabelDistance, '<', "", 0));
        // Still the choices holding the figure's numbers would be the answer's pair: a second transversal,
        // drawn as the first, shows another pair, so that all four choices are measures of the figure and
        // the answer's pair is either alike.
        if (m_secondAngle > 0 && !addSecondTransversal())
            m_labelsAmbiguous = 1;
    }
}

bool MParallelLinesGenerator::addSecondTransversal()
{
    const MLineSegment* first = m_figure->getTransversal();
    const MLineSegment* top = m_figure->getParallelLine(1);
    const MLineSegment* bottom = m_figure->getParallelLine(m_lineCount);
    if (!first || !top || !bottom)
        return false;
    // The figure may have turned: the lines' own direction sets the frame the angles are drawn in.
    const MVector along = MVector(top->getPoint1(), top->getPoint2()).asUnitVector();
    const MVector up = along.rotate(90);
    const MVector across(bottom->getPoint1(), top->getPoint1());
    const double spread = std::fabs(across.x * up.x + across.y * up.y);
    const double s = degreesToRadians(m_secondAngle);
    const double t = degreesToRadians(m_transversalAngle);
    const double offset = secondTransversalOffset(spread, m_transversalAngle, m_secondAngle);
    const MPoint centre = first->getMidpoint() + along * (meetsChance(50) ? offset : -offset);
    const double length = first->getLength() - spread / std::sin(t) + spread / std::sin(s);
    const MVector half = (along * std::cos(s) + up * std::sin(s)) * (length / 2);
    MLineSegment* second = m_figure->addElement(MLineSegment(centre - half, centre + half, ""));
    second->addOutwardArrowAtP1(1.0, 0);
    second->addOutwardArrowAtP2(1.0, 0);
    const MLineSegment* line = m_figure->getParallelLine(meetsChance(50) ? m_crossingA : m_crossingB);
    MPoint crossing(0, 0);
    if (!line || !doIntersect(*line, *second, crossing))
        return false;
    const MPoint end = meetsChance(50) ? second->getPoint1() : second->getPoint2();
    const MAngle angles[] = {MAngle(line->getPoint1(), crossing, end, 0),
                             MAngle(end, crossing, line->getPoint2(), 0)};
    for (const MAngle& angle : angles) {
        const long measure = roundToInt(angle.getMeasure());
        if (!m_figure->labelInsideAngle(angleMeasureLabel(MExpression(measure)), angle, parallelLabelDistance,
                                        '<', "", 0))
            return false;
    }
    m_secondMeasure = roundToInt(angles[0].getMeasure());
    return true;
}

bool MParallelLinesGenerator::askedAngleOfKind(bool acute) const
{
    double measure = 0;
    m_answerMeasure.asDecimal(measure, 0, 0);
    return std::lround(measure) == 90 || (measure < 90) == acute;
}

bool MParallelLinesGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const Options o = live();
    const double gap1 = 600 + 10 * getRandom(0, 10);
    const int marks = getRandom(1, 2);
    m_problemKind = o.complexity <= 3 ? o.complexity : o.complexity == 4 ? 1 : 2;
    m_lineLetters = "uvw";
    const bool valueOfX = o.complexity == 2 || o.complexity == 5;
    if (!valueOfX)
        m_xValue = drawXValue();
    const bool proving = o.complexity == 4;
    std::tie(m_transversalAngle, m_secondAngle) = drawTransversalAngles(m_problemKind, proving);
    // Proving lines parallel, the choices are the figure's two supplement pairs, so the key is one of the
    // two smallest wherever the angle asked is acute; the distractors leave mostly acute angles to ask,
    // so the angle asked is drawn acute or obtuse alike, and figures asking the other are drawn again.
    const bool asksAcute = meetsChance(50);
    m_lineCount = 2;
    double gap2 = 0;
    double length = 2400;
    if (!o.simpleDiagramsOnly && meetsChance(50)) {
        m_lineCount = 3;
        gap2 = 10 * getRandom(60, 70);
        length = 3200;
    }
    bool passed = false;
    for (int attempt = 0; attempt < maxFigureAttempts && !passed; ++attempt) {
        dropFigure();
        m_labelsAmbiguous = 0;
        m_givenMeasure = -1;
        m_pairMeasure = -1;
        m_secondMeasure = -1;
        m_partA = MExpression(0);
        m_partB = MExpression(0);
        m_askedRoom = {-HUGE_VAL, HUGE_VAL};
        m_hasDistractorRay = 0;
        m_hasDistractorLine = 0;
        if (attempt >= 10 && !valueOfX)
            m_xValue = drawXValue();
        if (attempt >= 20)
            std::tie(m_transversalAngle, m_secondAngle) = drawTransversalAngles(m_problemKind, proving);
        // The lines run on to hold the second transversal beside the first on either side.
        const double spread = gap1 + (m_lineCount == 3 ? gap2 : 0);
        const double run =
            m_secondAngle > 0 ? 2 * secondTransversalOffset(spread, m_transversalAngle, m_secondAngle) : 0;
        m_figure = new MParallelAndTransversal(m_lineCount, gap1, gap2, length + run, m_transversalAngle, "");
        if (o.complexity >= 1 && o.complexity <= 3)
            m_figure->addParallelMarks(marks, -1, 1, 255);
        if (!o.simpleDiagramsOnly) {
            const MPoint crossing = m_figure->getIntersection(1);
            const MLineSegment* last = m_figure->getParallelLine(m_lineCount);
            const MLineSegment* transversal = m_figure->getTransversal();
            if (meetsChance(50) && m_transversalAngle <= 95 && last && transversal) {
                MLineSegment* ray = m_figure->addElement(
                    MLineSegment(crossing, MPoint(last->getPoint2().x, transversal->getPoint1().y), ""));
                ray->addOutwardArrowAtP2(1.0, 0);
                m_hasDistractorRay = 1;
            }
            if (meetsChance(50) && m_transversalAngle >= 85 && last && transversal) {
                const MPoint far(last->getPoint1().x, transversal->getPoint1().y);
                const double d = std::hypot(crossing.x - far.x, crossing.y - far.y);
                const MPoint start = d > 0 ? MPoint(crossing.x + (crossing.x - far.x) / d * 500,
                                                    crossing.y + (crossing.y - far.y) / d * 500)
                                           : crossing;
                MLineSegment* line = m_figure->addElement(MLineSegment(start, far, ""));
                line->addOutwardArrowAtP1(1.0, 0);
                line->addOutwardArrowAtP2(1.0, 0);
                m_hasDistractorLine = 1;
            }
            if (meetsChance(50)) {
                const MPoint origin(0, 0);
                m_figure->rotate(origin,
                                 meetsChance(50) ? 90 - m_transversalAngle : 180 - m_transversalAngle);
                m_figure->rotate(origin, meetsChance(50) ? 0 : 180);
            }
        }
        pickAll();
        // Solving for x, x is drawn with the angles it is to give.
        if (valueOfX && (attempt == 0 || attempt >= 10))
            m_xValue = drawXInRun();
        labelAngles();
        passed =
            !m_labelsAmbiguous && !labelsPoorlyPlacedWithClearance(*m_figure, 20, 0, visibleInkClearance) &&
            (!proving || attempt >= maxFigureAttempts / 2 || askedAngleOfKind(asksAcute));
    }
    if (!passed) {
        dropFigure();
        return false;
    }
    question = formatQuestion();
    answer = formatAnswer();
    if (m_angleA > m_angleB)
        std::swap(m_angleA, m_angleB);
    ids[0] = m_lineCount;
    ids[1] = m_transversalAngle;
    ids[2] = o.complexity;
    ids[3] = 1000 * m_angleA + m_angleB;
    ids[4] = 0;
    ids[5] = 0;
    return true;
}

MMathList MParallelLinesGenerator::formatQuestion()
{
    MMathList list;
    if (m_figure)
        list = MMathList(MMathObject(*m_figure));
    dropFigure();
    return list;
}

MMathList MParallelLinesGenerator::formatAnswer() const
{
    switch (live().complexity) {
    case 0:
        return MMathList(MMathObject(nameRelationship(m_relationship)));
    case 2:
    case 5:
        return MMathList(MMathObject(m_xValue, 0));
    default: {
        MMathList list(MMathObject(m_answerMeasure, 0));
        list.append(MMathObject("\u00B0"));
        return list;
    }
    }
}

void MParallelLinesGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    const Options o = live();
    const CString u(m_lineLetters[0]);
    const CString v(m_lineLetters[1]);
    CString list;
    for (int kind = 0; kind < 6; ++kind) {
        if (!o.flags()[kind])
            continue;
        if (!list.IsEmpty())
            list += ", ";
        list += nameRelationship(kind);
    }
    punctuateStringList(list, "or");
    switch (o.complexity) {
    case 0:
        m_directions = "Identify each pair of angles as " + list + ".";
        m_description = "Parallel Lines: State the Relationship";
        break;
    case 1:
        m_directions = "Find the measure of each angle indicated.";
        m_description = "Parallel Lines: Find the Missing Angle";
        break;
    case 2:
        m_directions = "Solve for [x].";
        m_description = "Parallel Lines: Find the Value of x";
        break;
    case 3:
        m_directions = "Find the measure of the angle indicated in bold.";
        m_description = "Parallel Lines: Find x, Then the Angle";
        break;
    case 4:
        m_directions =
            "Find the measure of the indicated angle that makes lines " + u + " and " + v + " parallel.";
        m_description = "Parallel Lines: Angle that Makes Lines Parallel";
        break;
    default:
        m_directions = "Find the value of [x] that makes lines " + u + " and " + v + " parallel.";
        m_description = "Parallel Lines: x That Makes Lines Parallel";
        break;
    }
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}

void MParallelLinesGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    const Options o = live();
    if (o.complexity != 0)
        return;
    for (int kind = 0; kind < 6; ++kind) {
        if (o.flags()[kind])
            addDeferredChoice(MMathList(MMathObject(nameRelationship(kind))));
    }
    addDeferredChoices(next, question, 1, 0);
    question->setMaxNumChoices(next);
    question->setNumChoices(std::min(g.preferences().m_numChoices, next));
}

MMathList MParallelLinesGenerator::getChoice()
{
    const int complexity = live().complexity;
    if (complexity == 2 || complexity == 5) {
        // A value of x that gives a labelled angle no measure is no answer a student would keep. Beside a
        // negative answer the wrong values are negative too, or it would be the one choice with a sign.
        double answerX = 0;
        m_xValue.asDecimal(answerX, 0, 0);
        for (int draw = 0; draw < maxSideDraws; ++draw) {
            MExpression x = drawXValue();
            double value = 0;
            x.asDecimal(value, 0, 0);
            if (answerX < 0 && value > 0) {
                value = -value;
                x = MExpression(long(std::lround(value)));
            }
            if (angleMeasureAt(m_partA, value) && angleMeasureAt(m_partB, value))
                return MMathList(MMathObject(x, 0));
        }
        return MMathList();
    }
    double v = 0;
    m_answerMeasure.asDecimal(v, 0, 0);
    // Where the answer's supplement is shown beside it (the given angle or its linear pair), the wrong
    // angles gather round either alike, or the one nearer the others would be the answer.
    const bool supplementShown =
        m_givenMeasure > 0 && (m_pairMeasure > 0 || std::fabs(m_givenMeasure + v - 180) < 0.5);
    if (meetsChance(supplementShown ? 50 : 30))
        v = 180 - v;
    long w = 0;
    for (int draw = 0; draw < maxSideDraws; ++draw) {
        w = std::lround(createGenericChoice(v, 1, 0.35, 35, 145, 0, 0, 4));
        const bool fifths = std::lround(v) % 5 == 0;
        if ((!fifths && meetsChance(20)) || (fifths && (meetsChance(20) || meetsChance(70))))
            w = roundToInt(roundToNearestMultiple(double(w), 5));
        if (!((v < 90 && w >= 90) || (v > 90 && w <= 90)) && insideMeasureStretch(m_askedRoom, double(w)))
            break;
    }
    if (!insideMeasureStretch(m_askedRoom, double(w)))
        return MMathList();
    MMathList list(MMathObject(MExpression(w), 0));
    list.append(MMathObject("\u00B0"));
    return list;
}

bool MParallelLinesGenerator::wrongXFitsFigure(long long x) const
{
    return x >= m_xRunLow && x < m_xRunLow + xRunLength && angleMeasureAt(m_partA, double(x)) &&
           angleMeasureAt(m_partB, double(x));
}

void MParallelLinesGenerator::assembleValueOfXParts(long measureA, long measureB, int& keep,
                                                    MExpression& partA, MExpression& partB) const
{
    double answer = 0;
    m_xValue.asDecimal(answer, 0, 0);
    const long long key = std::llround(answer);
    // Slopes of 1 or steeper than any x shown, gentle enough that every x within a run's length keeps the
    // angle above 0 and below 180, and constants none of the shown values either where one allows: so no
    // choice repeats a number of the labels, the answer no more than the others.
    const auto slopes = [&](long measure, long taken) {
        const long steepest = (std::min(measure, 180 - measure) - 1) / long(xRunLength - 1);
        std::vector<long> clear;
        for (long k = 1; k <= steepest; ++k) {
            const long long c = measure - k * key;
            if (k != taken && (k == 1 || k > largestX) && (c == 0 || std::llabs(c) > largestX))
                clear.push_back(k);
        }
        return clear;
    };
    // Two angles written in x need two slopes; where the figure's angles leave one, one angle is its measure.
    std::vector<long> slopesA;
    for (const long k : slopes(measureA, 0)) {
        if (keep == 2 || !slopes(measureB, k).empty())
            slopesA.push_back(k);
    }
    if (keep != 1 && slopesA.empty())
        keep = getRandom(1, 2);
    const auto part = [&](long measure, const std::vector<long>& from) {
        // Never empty: a slope of 1 always leaves a constant above any x shown.
        const long k = from.empty() ? 1 : from[size_t(getRandom(0, int(from.size()) - 1))];
        return std::make_pair(k, slopeBinomial(k, measure, key));
    };
    long taken = 0;
    if (keep != 1) {
        const auto [k, e] = part(measureA, keep == 2 ? slopes(measureA, 0) : slopesA);
        taken = k;
        partA = e;
    } else {
        partA = MExpression(measureA);
    }
    partB = keep == 2 ? MExpression(measureB) : part(measureB, slopes(measureB, taken)).second;
}

bool MParallelLinesGenerator::askedRoomHoldsDrawnAngles(const MExpression& asked, const MExpression& other,
                                                        long long key)
{
    std::vector<MMeasurementData> labelled;
    for (const MExpression& part : {asked, other})
        labelled.emplace_back(CString(), part, MMeasureKind::angleDegrees, CString());
    m_askedRoom = askedMeasureKeepingMeasures(asked, labelled, 'x', 180);
    const auto [lowest, highest] = drawnAngles(key);
    return insideMeasureStretch(m_askedRoom, double(lowest)) &&
           insideMeasureStretch(m_askedRoom, double(highest));
}

bool MParallelLinesGenerator::assembleAngleAfterXParts(long measureA, long measureB, bool askA,
                                                       const MExpression& relation, MExpression& partA,
                                                       MExpression& partB)
{
    m_askedRoom = {-HUGE_VAL, HUGE_VAL};
    const int keep = -1;
    for (int draw = 0; draw < angleAfterXAssemblies; ++draw) {
        // As before, a relation the parts cannot hold (equal angles of one slope) draws the figure again.
        if (!assembleAlgebraicParts(MExpression("x"), m_xValue, MExpression(measureA), MExpression(measureB),
                                    partA, partB, 0, relation, keep))
            return false;
        if (askedRoomHoldsDrawnAngles(askA ? partA : partB, askA ? partB : partA, askA ? measureA : measureB))
            return true;
    }
    // Slopes near the measures over x leave a supplementary pair's acute angle, asked, few wrong measures
    // (its x soon takes the obtuse one to 180): the other angle's slope is then made gentle beside the
    // asked one's, so that every angle the figure draws is a measure the asked one may take.
    double xValue = 0;
    m_xValue.asDecimal(xValue, 0, 0);
    const long long x = std::llround(xValue);
    const long asked = askA ? measureA : measureB;
    const long other = askA ? measureB : measureA;
    const auto [lowest, highest] = drawnAngles(asked);
    const long natural =
        std::max(1L, long(std::lround(double(asked) / double(std::max(1LL, std::llabs(x))))));
    for (long k = natural; k < natural + angleAfterXAssemblies; ++k) {
        // j·(highest - asked) < k·(180 - other) and j·(asked - lowest) < k·other: the other angle stays one.
        // Below k, equal angles keep x in their relation.
        std::vector<long> gentle;
        for (long j = 1; j < k; ++j) {
            if (j * (highest - asked) < k * (180 - other) && j * (asked - lowest) < k * other)
                gentle.push_back(j);
        }
        if (gentle.empty())
            continue;
        const long j = gentle[size_t(getRandom(0, int(gentle.size()) - 1))];
        MExpression& askedPart = askA ? partA : partB;
        MExpression& otherPart = askA ? partB : partA;
        askedPart = slopeBinomial(k, asked, x);
        otherPart = slopeBinomial(j, other, x);
        if (askedRoomHoldsDrawnAngles(askedPart, otherPart, asked))
            return true;
    }
    return true;
}

void MParallelLinesGenerator::offerValueOfXChoices(MExpQuestion* question, int& next)
{
    double answer = 0;
    m_xValue.asDecimal(answer, 0, 0);
    const long long key = std::llround(answer);
    // The run shown is drawn only now, among those within 2..12 that hold the answer: as the answer was
    // drawn, every run and every place in it come up alike.
    const long long size = std::llabs(key);
    const long long low = getRandom(int(std::max(smallestX, size - xRunLength + 1)),
                                    int(std::min(largestX - xRunLength + 1, size)));
    m_xRunLow = key < 0 ? -(low + xRunLength - 1) : low;
    MChoiceRequest request = lineChoiceRequest(key, m_xRunLow, m_xRunLow + xRunLength - 1);
    request.allows = [this](const MChoicePoint& p) { return wrongXFitsFigure(p[0]); };
    offerShownChoices(question, next, drawShownChoices(request), [](const MChoicePoint& p) {
        return MMathList(MMathObject(MExpression(long(p[0])), 0));
    });
}

void MParallelLinesGenerator::offerMeasureChoices(MExpQuestion* question, int& next) const
{
    double answer = 0;
    m_answerMeasure.asDecimal(answer, 0, 0);
    const long long key = std::llround(answer);
    // The figure draws its transversal between 45 and 135 degrees, mostly at a multiple of 5: a wrong measure
    // takes a place among the angles the figure has, of the key's kind (a multiple of 5 or not), and the
    // relationship misread (equal for supplementary) shows as a supplement pair with the key at either end
    // alike.
    const auto [lowest, highest] = drawnAngles(key);
    MChoiceRequest request = lineChoiceRequest(key, lowest, highest);
    // Angles even in value over that range: wrong ones drawn evenly on the growing scale left the key the
    // smallest of four a sixth of the time.
    request.axes[0].keyEvenness = 1;
    const bool fifths = key % 5 == 0;
    request.allows = [this, fifths](const MChoicePoint& p) {
        return (p[0] % 5 == 0) == fifths && p[0] != 90 && insideMeasureStretch(m_askedRoom, double(p[0]));
    };
    if (key != 90)
        request.slips = {complementSlip(180)};
    request.value = [](const MChoicePoint& p) { return double(p[0]); };
    offerShownChoices(question, next, drawShownChoices(request), degreesPlace);
}

bool MParallelLinesGenerator::offerSupplementPairs(MExpQuestion* question, int& next) const
{
    double answer = 0;
    m_answerMeasure.asDecimal(answer, 0, 0);
    const long long key = std::llround(answer);
    // The transversal's angle is uniform within 45..135, so is each pair's distance from a right angle
    // within 1..45; the wrong pair is of the answer's kind (a multiple of 5 or not).
    const bool fifths = key % 5 == 0;
    const std::vector<MChoicePoint> pair = drawSupplementPairBeside(
        key, 1, 45, [fifths](long long measure) { return (measure % 5 == 0) == fifths; });
    if (pair.empty() || next > 4 || !question->setChoice(next, degreesChoice(180 - key), 0))
        return false;
    ++next;
    offerShownChoices(question, next, pair, degreesPlace);
    return true;
}

bool MParallelLinesGenerator::angleMeasureAt(const MExpression& part, double x, double below)
{
    double measure = 0;
    return part.asDecimal(measure, 'x', x) && measure > 0 && measure < below;
}

MQuestion* MParallelLinesGenerator::generate()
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
    if (o.complexity != 0) {
        // Fallbacks: other whole values of x, other whole angles.
        const bool valueOfX = o.complexity == 2 || o.complexity == 5;
        if (valueOfX)
            offerValueOfXChoices(question, next);
        else if (m_problemKind == 3)
            offerMeasureChoices(question, next);
        if (m_givenMeasure > 0) {
            double answerValue = 0;
            m_answerMeasure.asDecimal(answerValue, 0, 0);
            std::vector<double> given = {m_givenMeasure};
            if (m_pairMeasure > 0)
                given.push_back(m_pairMeasure);
            const auto degrees = [](double measure) { return degreesChoice(std::lround(measure)); };
            if (m_secondMeasure > 0) {
                // Every other measure of the figure is a wrong choice, in a drawn order.
                std::vector<double> others = {m_secondMeasure, 180 - m_secondMeasure};
                for (const double g : given) {
                    if (std::fabs(g - answerValue) > 0.5)
                        others.push_back(g);
                }
                for (size_t i = others.size(); i > 1; --i)
                    std::swap(others[i - 1], others[size_t(getRandom(0, int(i) - 1))]);
                for (const double g : others) {
                    if (next <= 4 && question->setChoice(next, degrees(g), 0))
                        ++next;
                }
            } else if (!offerSupplementPairs(question, next)) {
                offerGivenNumberChoice(question, next, answerValue, given, degrees);
            }
        }
        fillWrongChoices(
            question, next, valueOfX ? 0 : maxParallelChoiceRounds, [this] { return getChoice(); }, 13, 200,
            [this, valueOfX](long value) {
                // Values of x outwards from 0 (0, -1, 1, -2, ...) that fit the figure.
                const long x = (value - 12) / 2 * ((value - 12) % 2 != 0 ? 1 : -1);
                if (valueOfX ? !wrongXFitsFigure(x) : !insideMeasureStretch(m_askedRoom, double(value + 20)))
                    return MMathList();
                MMathList fallback(MMathObject(MExpression(valueOfX ? x : value + 20), 0));
                if (!valueOfX)
                    fallback.append(MMathObject("\u00B0"));
                return fallback;
            });
    }
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
