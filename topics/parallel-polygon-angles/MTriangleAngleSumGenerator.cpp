#include "topics/parallel-polygon-angles/MTriangleAngleSumGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MAlgebraicParts.h"
#include "problemkit/MChoices.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MGivenMeasures.h"
#include "problemkit/MMeasureFormatting.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MShownChoicesRedrawn.h"
#include "ridoreva/elements/MAngle.h"
#include "ridoreva/elements/MExpressionLabels.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MTriangle.h"
#include "ridoreva/elements/MVector.h"
#include "topics/parallel-polygon-angles/MTriangleAngleSumOptions.h"

#include <algorithm>
#include <cmath>
#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MTriangleAngleSumGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr int maxAngleKindDraws = 100;
constexpr int maxSumChoiceRounds = 300;
// The unknown is drawn from -12 to 12, never 0.
constexpr long largestUnknown = 12;
// Twice the choices shown, so that the construction's windows find wrong values of x on either side.
constexpr long xRoomWanted = 10;
constexpr double smallestArea = 550000;
// How far apart the labels' boxes must stay, in twips.
constexpr int labelClearance = 180;
constexpr int layoutsPerTriangle = 20;
constexpr double largestArea = 1000000;
// The greatest missing interior angle the figures of two triangles give.
constexpr long long multiStepGreatestInterior = 130;
// How often angle A found after solving for x, or the second angle, lies outside 20° to 90°, against
// inside.
constexpr double triangleAngleSumRareShare = 0.03;

// Plain area ratios, not their square roots: the figures have always been sized this way.
void applyAreaSteps(MTriangle& triangle)
{
    double area = triangle.getArea();
    if (area > 0 && area < smallestArea)
        triangle.scale(smallestArea / area);
    area = triangle.getArea();
    if (area > largestArea)
        triangle.scale(largestArea / area);
}

MPoint along(MPoint from, MPoint a, MPoint b, double length)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double d = std::hypot(dx, dy);
    if (d <= 0)
        return from;
    return MPoint(from.x + dx / d * length, from.y + dy / d * length);
}

// A side of the triangle lengthened past the vertex, as a segment of its own with an arrowhead.
MPoint addExtension(MTriangle* triangle, MPoint vertex, MPoint away, MPoint toward, double length)
{
    const MPoint end = along(vertex, away, toward, length);
    MLineSegment* extension = triangle->addElement(MLineSegment(vertex, end, ""));
    extension->addOutwardArrowAtP2(1.0, 0);
    return end;
}

MLabel unknownLabel()
{
    return MLabel(" ? ", MPoint(0, 0), 68, "");
}

} // namespace

MTriangleAngleSumGenerator::MTriangleAngleSumGenerator()
    : m_answerValue(0)
{
}

MTriangleAngleSumGenerator::~MTriangleAngleSumGenerator()
{
    dropFigure();
}

void MTriangleAngleSumGenerator::dropFigure()
{
    delete m_figure;
    m_figure = nullptr;
}

void MTriangleAngleSumGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

MTriangle* MTriangleAngleSumGenerator::getTriangle(int low, int high) const
{
    if (low == 0 || high == 0) {
        low = 20;
        high = 135;
    }
    double a = getRandom(low, high);
    double b = getRandom(20, std::max(20, 160 - int(a)));
    if (meetsChance(60)) {
        a = roundToNearestMultiple(a, meetsChance(55) ? 5 : 10);
        b = roundToNearestMultiple(b, meetsChance(55) ? 5 : 10);
    }
    return triangleFromAngles(a, b);
}

MTriangle* MTriangleAngleSumGenerator::triangleFromAngles(double a, double b)
{
    auto* triangle = new MTriangle(1000, a, b, 0.0, "");
    triangle->resizeLongestSideTo(1800);
    applyAreaSteps(*triangle);
    triangle->rotateRandomlyToSide(30);
    triangle->scale(1.1);
    return triangle;
}

MAngle MTriangleAngleSumGenerator::getAngleOrNear(MTriangle* triangle, int vertex, int allowVertical,
                                                  int allowExtendPrevious, int allowExtendNext)
{
    int kind = 0;
    if (live().outsideAngles) {
        for (int draw = 0; draw < maxAngleKindDraws; ++draw) {
            kind = getRandWithDistribution(40, 28, 32);
            if (kind == 0 || (kind == 1 && allowVertical) ||
                (kind == 2 && (allowExtendPrevious || allowExtendNext)))
                break;
            kind = 0;
        }
    }
    MAngle interior;
    triangle->getAngle(vertex, interior);
    if (kind == 0)
        return interior;

    const int previousVertex = vertex == 1 ? 3 : vertex - 1;
    const int nextVertex = vertex == 3 ? 1 : vertex + 1;
    const MPoint v = triangle->getPoint(vertex);
    const MPoint previous = triangle->getPoint(previousVertex);
    const MPoint next = triangle->getPoint(nextVertex);
    const int measure = int(interior.getMeasure());
    if (kind == 1) {
        const double length = measure <= 25 ? 1200 : 800;
        const MPoint first = addExtension(triangle, v, previous, v, length);
        const MPoint second = addExtension(triangle, v, next, v, length);
        return MAngle(first, v, second, 0);
    }
    const double length = measure >= 155 ? 1200 : 800;
    if (!allowExtendNext || (allowExtendPrevious && meetsChance(50))) {
        const MPoint end = addExtension(triangle, v, previous, v, length);
        return MAngle(end, v, next, 0);
    }
    const MPoint end = addExtension(triangle, v, next, v, length);
    return MAngle(previous, v, end, 0);
}

void MTriangleAngleSumGenerator::labelAngle(MTriangle* triangle, const MAngle& angle, const MLabel& label)
{
    triangle->labelInsideAngle(label, angle, 90, 60, "", 0);
}

void MTriangleAngleSumGenerator::labelAngle(MTriangle* triangle, const MAngle& angle)
{
    const int m = roundToInt(angle.getMeasure());
    if (m == 90 && meetsChance(85)) {
        triangle->addRightAngleBracket(angle, 1, 255, "");
        return;
    }
    labelAngle(triangle, angle, MLabel(formatAngleMeasureExp(m, 1, 9), MPoint(0, 0), 68, ""));
}

int MTriangleAngleSumGenerator::labelAngleOrNear(MTriangle* triangle, int vertex, const MLabel& label,
                                                 int allowVertical, int allowExtendPrevious,
                                                 int allowExtendNext)
{
    const MAngle angle =
        getAngleOrNear(triangle, vertex, allowVertical, allowExtendPrevious, allowExtendNext);
    if (label.m_content.count() > 0)
        labelAngle(triangle, angle, label);
    else
        labelAngle(triangle, angle);
    return roundToInt(angle.getMeasure());
}

MExpression MTriangleAngleSumGenerator::getVarValue(bool solvedFor) const
{
    if (meetsChance(70))
        return MExpression(long(getRandom(4, int(largestUnknown)) * (meetsChance(50) ? 1 : -1)));
    return MExpression(drawUnknownValue(-largestUnknown, largestUnknown, solvedFor));
}

void MTriangleAngleSumGenerator::createSingleStep()
{
    auto triangle = std::unique_ptr<MTriangle>(
        m_keepAngles ? triangleFromAngles(m_keptAngles[0], m_keptAngles[1]) : getTriangle(0, 0));
    m_keptAngles[0] = triangle->getAngleMeasure(1);
    m_keptAngles[1] = triangle->getAngleMeasure(2);
    const MLabel measureLabel;
    const MExpression x("x");
    switch (live().complexity) {
    case 0:
        labelAngleOrNear(triangle.get(), 1, measureLabel, 1, 1, 1);
        labelAngleOrNear(triangle.get(), 2, measureLabel, 1, 1, 1);
        m_answerValue = MExpression(long(labelAngleOrNear(triangle.get(), 3, unknownLabel(), 1, 1, 1)));
        break;
    case 1: {
        labelAngleOrNear(triangle.get(), 1, measureLabel, 1, 1, 1);
        labelAngleOrNear(triangle.get(), 2, measureLabel, 1, 1, 1);
        const MAngle angle = getAngleOrNear(triangle.get(), 3, 1, 1, 1);
        m_answerValue = getVarValue(true);
        MExpression part;
        if (!assembleAlgebraicParts(x, m_answerValue, MExpression(long(roundToInt(angle.getMeasure()))), part,
                                    0)) {
            m_retryProblem = 1;
            break;
        }
        labelAngle(triangle.get(), angle, convertToLabel2(part, 0, 9));
        m_xValues = wholeValuesKeepingMeasures(
            {MMeasurementData(CString(), part, MMeasureKind::angleDegrees, CString())}, 'x', -largestUnknown,
            largestUnknown, 180);
        break;
    }
    default: {
        const int t = labelAngleOrNear(triangle.get(), 1, measureLabel, 1, 1, 1);
        const MAngle b2 = getAngleOrNear(triangle.get(), 2, 1, 0, 0);
        const MAngle b3 = getAngleOrNear(triangle.get(), 3, 0, 0, 0);
        const MExpression value = getVarValue(true);
        const long m2 = roundToInt(b2.getMeasure());
        const long m3 = roundToInt(b3.getMeasure());
        m_firstInterior = roundToInt(triangle->getAngleMeasure(1));
        m_answerValue = MExpression(m3);
        CString relation;
        relation.Format("A + B + %i - 180", t);
        MExpression e2;
        MExpression e3;
        if (!assembleAlgebraicParts(x, value, MExpression(m2), MExpression(m3), e2, e3, 0,
                                    MExpression(relation), -1)) {
            m_retryProblem = 1;
            break;
        }
        labelAngle(triangle.get(), b2, convertToLabel2(e2, 0, 9));
        labelAngle(triangle.get(), b3, convertToLabel2(e3, 0, 9));
        // The measures keep their wide clearance; the letter A, outside the vertex whose measure is inside,
        // only has to stay clear: held to the wide one too, it would keep angle A mostly small.
        if (triangle->labelsPoorlyPlaced(labelClearance, 0)) {
            m_retryProblem = 1;
            break;
        }
        triangle->labelPoint3(geoLabel("A", 9, 0), 30, 40, 0);
        // A wrong measure of A is one whose x keeps both labelled angles angles (a wrong 85° for 35x beside
        // 125x would make the other 303°).
        std::vector<MMeasurementData> labelled;
        for (const MExpression& part : {e2, e3})
            labelled.emplace_back(CString(), part, MMeasureKind::angleDegrees, CString());
        m_askedRoom = askedMeasureKeepingMeasures(e3, labelled, 'x', 180);
        // A room with too few wrong measures of the key's form (in fives or off them) would leave the
        // choices to fallbacks that repeat one another: the labels are drawn again.
        int wrongFits = 0;
        for (long v = 1; v < 180 && wrongFits < 4; ++v) {
            if (v != m3 && (m3 % 5 == 0) == (v % 5 == 0) && insideMeasureStretch(m_askedRoom, double(v)))
                ++wrongFits;
        }
        if (wrongFits < 4) {
            m_retryProblem = 1;
            break;
        }
        if (insideMeasureStretch(m_askedRoom, double(m2)))
            addDeferredChoice(formatAnswer(MExpression(m2)));
        break;
    }
    }
    m_figure = triangle.release();
}

void MTriangleAngleSumGenerator::createMultiStep()
{
    const MLabel measureLabel;
    m_multiStepKind = getRandom(1, 4);
    double height = 3024;
    double width = 4320;
    switch (m_multiStepKind) {
    case 1: {
        auto t1 = std::unique_ptr<MTriangle>(getTriangle(60, 120));
        const double a1 = t1->getAngleMeasure(1);
        const int m = getRandom(29, std::max(29, int(std::floor(a1)) - 29));
        auto t2 = std::make_unique<MTriangle>(1000, 180 - a1, double(m), 0.0, "");
        MTriangle* first = t1.get();
        MTriangle* second = t2.get();
        m_figure = conjoin(first, 3, second, 1);
        t1.release();
        t2.release();
        labelAngleOrNear(first, 2, measureLabel, 1, 1, 1);
        labelAngleOrNear(first, 3, measureLabel, 1, 0, 1);
        labelAngleOrNear(second, 3, measureLabel, 1, 1, 1);
        m_answerValue = MExpression(long(labelAngleOrNear(second, 2, unknownLabel(), 0, 0, 0)));
        height = 2520;
        width = 2520;
        break;
    }
    case 2: {
        auto t1 = std::unique_ptr<MTriangle>(getTriangle(30, 100));
        const double a1 = t1->getAngleMeasure(1);
        auto t2 = std::unique_ptr<MTriangle>(getTriangle(30, 135 - int(std::ceil(a1))));
        t1->rotateSide1ToBottom();
        t2->rotateSide3ToBottom();
        t2->translatePointToOrigin(1);
        const MPoint shared = t1->getPoint(1);
        t2->translate(shared.x, shared.y);
        MTriangle* first = t1.get();
        MTriangle* second = t2.get();
        m_figure = new MShape(CString());
        m_figure->addElement(t1.release());
        m_figure->addElement(t2.release());
        labelAngleOrNear(first, 2, measureLabel, 1, 1, 1);
        labelAngleOrNear(first, 3, measureLabel, 1, 1, 1);
        const bool askThird = meetsChance(50);
        labelAngleOrNear(second, askThird ? 2 : 3, measureLabel, 1, 1, 1);
        m_answerValue =
            MExpression(long(labelAngleOrNear(second, askThird ? 3 : 2, unknownLabel(), 1, 1, 1)));
        labelAngle(second, MAngle(first->getPoint(3), shared, second->getPoint(2), 0));
        break;
    }
    case 3: {
        auto t1 = std::unique_ptr<MTriangle>(getTriangle(0, 0));
        const double a1 = t1->getAngleMeasure(1);
        const int p = getRandom(20, std::max(20, 160 - int(std::ceil(a1))));
        auto t2 = std::make_unique<MTriangle>(1500, a1, double(p), 0.0, "");
        t2->resizeLongestSideTo(1000);
        applyAreaSteps(*t2);
        MTriangle* first = t1.get();
        MTriangle* second = t2.get();
        m_figure = conjoinAtAngle(first, 1, second, 1, 1);
        t1.release();
        t2.release();
        labelAngleOrNear(first, 2, measureLabel, 1, 1, 1);
        labelAngleOrNear(first, 3, measureLabel, 1, 1, 1);
        labelAngleOrNear(second, 2, measureLabel, 1, 1, 1);
        m_answerValue = MExpression(long(labelAngleOrNear(second, 3, unknownLabel(), 1, 1, 1)));
        break;
    }
    default: {
        auto t1 = std::unique_ptr<MTriangle>(getTriangle(30, 60));
        const double a1 = t1->getAngleMeasure(1);
        const int q = getRandom(30, std::max(30, 150 - int(std::ceil(90 - a1))));
        auto t2 = std::make_unique<MTriangle>(1000, 90 - a1, double(q), 0.0, "");
        t2->resizeLongestSideTo(1800);
        applyAreaSteps(*t2);
        const MPoint origin(0, 0);
        t1->rotateSide3ToBottom();
        t1->translatePointToOrigin(1);
        t2->rotateSide3ToBottom();
        t2->translatePointToOrigin(1);
        t2->rotate(origin, a1);
        MTriangle* first = t1.get();
        MTriangle* second = t2.get();
        m_figure = new MShape(CString());
        m_figure->addElement(t1.release());
        m_figure->addElement(t2.release());
        m_figure->rotate(origin, 90.0 * getRandom(0, 3));
        first->addRightAngleBracket(MAngle(second->getPoint(2), first->getPoint(1), first->getPoint(3), 0), 1,
                                    255, "");
        labelAngleOrNear(second, 2, measureLabel, 1, 1, 1);
        labelAngleOrNear(second, 3, measureLabel, 0, 0, 0);
        labelAngleOrNear(first, 3, measureLabel, 1, 1, 1);
        m_answerValue = MExpression(long(labelAngleOrNear(first, 2, unknownLabel(), 0, 1, 0)));
        break;
    }
    }
    if (!m_figure) {
        m_retryProblem = 1;
        return;
    }
    m_figure->lockAllLabels();
    m_figure->resizeToExtremes(0, height, width);
}

bool MTriangleAngleSumGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    dropFigure();
    m_answerValue = MExpression(0);
    const int complexity = live().complexity;
    bool passed = false;
    const int attempts = maxProblemAttempts * (complexity == 2 ? layoutsPerTriangle : 1);
    for (int attempt = 0; attempt < attempts && !passed; ++attempt) {
        m_retryProblem = 0;
        m_askedRoom = {-HUGE_VAL, HUGE_VAL};
        // A triangle whose labels fit badly is laid out again before another is drawn: drawn again at once,
        // the angles whose labels fit most easily would be asked far more often than they are drawn.
        m_keepAngles = complexity == 2 && attempt % layoutsPerTriangle != 0;
        if (m_figure) {
            dropFigure();
            resetQuestionData();
        }
        if (complexity == 3)
            createMultiStep();
        else
            createSingleStep();
        // A labelled angle in x that leaves few values of x possible is drawn again in the first half of the
        // attempts.
        const bool roomy =
            complexity != 1 || attempt >= attempts / 2 ||
            m_xValues.second - m_xValues.first + (m_xValues.first <= 0 && m_xValues.second >= 0 ? 0 : 1) >=
                xRoomWanted;
        passed = !m_retryProblem && m_figure && roomy &&
                 !m_figure->labelsPoorlyPlaced(complexity == 2 ? 0 : labelClearance, 0);
    }
    if (!passed) {
        dropFigure();
        return false;
    }
    ids[0] = int(m_figure->getSignature());
    ids[1] = int(m_answerValue.getSignature());
    for (int i = 2; i < 6; ++i)
        ids[i] = 0;
    question = formatQuestion();
    answer = formatAnswer(m_answerValue);
    return true;
}

MMathList MTriangleAngleSumGenerator::formatQuestion()
{
    MMathList list;
    if (m_figure)
        list = MMathList(MMathObject(*m_figure));
    dropFigure();
    return list;
}

MMathList MTriangleAngleSumGenerator::formatAnswer(const MExpression& value) const
{
    MMathList list(MMathObject(value, 0));
    if (live().complexity != 1)
        list.append(MMathObject("\u00B0"));
    return list;
}

void MTriangleAngleSumGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    static const char* const directions[] = {"Find the measure of each angle indicated.", "Solve for [x].",
                                             "Find the measure of angle A.",
                                             "Find the measure of each angle indicated."};
    static const char* const descriptions[] = {
        "Angle Sum of a Triangle: Numeric", "Angle Sum of a Triangle: Solve for x",
        "Angle Sum of a Triangle: Solve for x, Then for Angle", "Angle Sum of a Triangle: Multi-step"};
    const int complexity = live().complexity;
    m_directions = directions[complexity];
    m_description = descriptions[complexity];
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}

MMathList MTriangleAngleSumGenerator::getChoice()
{
    if (live().complexity == 1) {
        // A wrong x that makes the labelled angle 0 or less, or 180 or more, is struck out at once: none is
        // offered.
        double x = 0;
        getVarValue().asDecimal(x, 0, 0);
        return wrongXPossible(std::lround(x)) ? MMathList(MMathObject(MExpression(std::lround(x)), 0))
                                              : MMathList();
    }
    double v = 0;
    m_answerValue.asDecimal(v, 0, 0);
    long candidate = 0;
    if (meetsChance(50)) {
        const int nice = meetsChance(50) ? 1 : 0;
        candidate = std::lround(createGenericChoice(v, 1, 0.3, 20, 160, nice, 0, 4));
    } else {
        const bool fifths = v == std::floor(v) && long(v) % 5 == 0;
        if ((fifths && meetsChance(90)) || (!fifths && meetsChance(10)))
            candidate = 5L * getRandom(4, 32);
        else
            candidate = getRandom(20, 160);
    }
    return insideMeasureStretch(m_askedRoom, double(candidate)) ? formatAnswer(MExpression(candidate))
                                                                 : MMathList();
}

void MTriangleAngleSumGenerator::offerAngleAChoices(MExpQuestion* question, int& next) const
{
    // Wrong angles round A, in fives or off them, from every measure the first angle leaves the other two.
    offerAngleChoices(question, next, 1, 179 - m_firstInterior);
}

void MTriangleAngleSumGenerator::offerAngleChoices(MExpQuestion* question, int& next, long long lowest,
                                                   long long highest) const
{
    double value = 0;
    m_answerValue.asDecimal(value, 0, 0);
    const long long key = std::llround(value);
    const long long step = key % 5 == 0 ? 5 : 1;
    const long long least = std::llround(std::floor(std::max(m_askedRoom.first, 0.0))) + 1;
    const long long most = std::llround(std::ceil(std::min(m_askedRoom.second, 180.0))) - 1;
    MChoiceRequest request = lineChoiceRequest(key / step, std::max(std::min(lowest, key), least) / step,
                                               std::min(std::max(highest, key), most) / step);
    request.allows = [this, step](const MChoicePoint& p) {
        return p[0] > 0 && (step != 1 || p[0] % 5 != 0) &&
               insideMeasureStretch(m_askedRoom, double(p[0] * step));
    };
    request.value = [step](const MChoicePoint& p) { return double(p[0] * step); };
    // A missing interior angle of two triangles comes less often the larger it is, about as the room left
    // above it: each wrong angle as often as it comes. With angles outside the triangles it is as often
    // the exterior angle, and the missing angles are even in value.
    const bool interior = !live().outsideAngles;
    const auto comes = [step, interior](long long place) {
        return interior ? double(std::max<long long>(0, multiStepGreatestInterior + 5 - place * step)) : 1.0;
    };
    // Angle A, after solving for x, and the second angle nearly always lie from 20° to 90° (the triangle's
    // angles start at 20°, and a figure with an obtuse angle in x is seldom kept): wrong angles come as A
    // does, in a window round it, from every measure the first angle leaves. Held to 20° up to what leaves
    // the second angle 20°, they cut the window below the many keys near 20° and reached far past 90°, and
    // A was the largest of four a sixth of the time.
    const long long first = m_firstInterior;
    const auto comesAsA = [step, first](long long place) {
        const long long a = place * step;
        const long long b = 180 - first - a;
        return a >= 20 && a <= 90 && b >= 20 && b <= 90 ? 1.0 : triangleAngleSumRareShare;
    };
    const std::vector<MChoicePoint> places = live().complexity == 3   ? drawLineByShares(request, comes)
                                             : live().complexity == 2 ? drawWindowByShares(request, comesAsA)
                                                                      : drawShownChoices(request);
    offerShownChoices(question, next, places, [this, step](const MChoicePoint& p) {
        return formatAnswer(MExpression(long(p[0] * step)));
    });
}

bool MTriangleAngleSumGenerator::wrongXPossible(long value) const
{
    return value != 0 && value >= m_xValues.first && value <= m_xValues.second;
}

void MTriangleAngleSumGenerator::offerXChoices(MExpQuestion* question, int& next) const
{
    double value = 0;
    m_answerValue.asDecimal(value, 0, 0);
    const long long key = std::llround(value);
    MChoiceRequest request = lineChoiceRequest(key, std::min<long long>(key, m_xValues.first),
                                               std::max<long long>(key, m_xValues.second), 5 - next);
    request.allows = [this](const MChoicePoint& p) { return wrongXPossible(long(p[0])); };
    offerShownChoices(question, next, drawShownChoices(request), [](const MChoicePoint& p) {
        return MMathList(MMathObject(MExpression(long(p[0])), 0));
    });
}

void MTriangleAngleSumGenerator::addMandatoryChoices(int& index, MExpQuestion* question)
{
    addDeferredChoices(index, question, 1, 0);
}

MQuestion* MTriangleAngleSumGenerator::generate()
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

    double answerValue = 0;
    m_answerValue.asDecimal(answerValue, 0, 0);
    int next = 1;
    if (o.complexity != 2)
        addMandatoryChoices(next, question);
    if (o.complexity == 0) {
        // A third angle is mostly small: wrong angles drawn over 20° to 160° left it among the smallest, so
        // they are laid round it at a place drawn uniformly, in fives where it is one.
        const bool fifths = std::fmod(answerValue, 5) == 0;
        for (const double wrong :
             createRankedChoices(answerValue, 5 - next, fifths ? 5 : 1, 0.3, 0, 180, 0)) {
            if (next <= 4 && question->setChoice(next, formatAnswer(MExpression(std::lround(wrong))), 0))
                ++next;
        }
    }
    if (o.complexity == 1)
        offerXChoices(question, next);
    if (o.complexity == 2)
        offerAngleAChoices(question, next);
    // The missing angle of two triangles lies from 20° to about 130°, mostly low, in fives or off them, and
    // up to 160° where it may be an exterior angle: wrong angles drawn over 20° to 160° by a generic rule
    // left it the largest of four a sixteenth of the time.
    if (o.complexity == 3)
        offerAngleChoices(question, next, 20, o.outsideAngles ? 160 : multiStepGreatestInterior);
    // Fallbacks: values of x beside the answer that keep the given angles possible, degrees in the drawn
    // range otherwise.
    fillWrongChoices(
        question, next, maxSumChoiceRounds, [this] { return getChoice(); }, o.complexity == 1 ? 1 : 20, 200,
        [this, o, answerValue](long value) {
            if (o.complexity != 1)
                return insideMeasureStretch(m_askedRoom, double(value)) ? formatAnswer(MExpression(value))
                                                                         : MMathList();
            const long x = valueBesideAnswer(std::lround(answerValue), value);
            return wrongXPossible(x) ? MMathList(MMathObject(MExpression(x), 0)) : MMathList();
        });
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
