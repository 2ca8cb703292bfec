#include "topics/trigonometry/MInverseTrigGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "core/VnText.h"
#include "document/MExpQuestion.h"
#include "math/engine/MRandomExpression.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MRandomVariables.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MShownChoicesRedrawn.h"
#include "problemkit/MTrigRightTriangles.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/common/MTopicSupport.h"
#include "topics/trigonometry/MInverseTrigOptions.h"

#include <cmath>
#include <memory>
#include <optional>
#include <utility>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MInverseTrigGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

const char* const inverseTrigNames[] = {"sin", "cos", "tan"};

int inverseTrigDegrees(double radians)
{
    return roundToInt(radiansToDegrees(radians));
}

// At least 1° and at most 89° to the nearest degree.
bool inverseTrigReadsAcute(double angle)
{
    return angle >= 0.5 && angle < 89.5;
}

bool inverseTrigAngleFits(int angle)
{
    return angle >= 14 && angle <= 77;
}

} // namespace

MInverseTrigGenerator::MInverseTrigGenerator()
{
    m_directions = "DIRECTIONS NOT SET";
    m_description = "Using Inverse Trig Functions";
}

MInverseTrigGenerator::~MInverseTrigGenerator() = default;

void MInverseTrigGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

bool MInverseTrigGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    m_ratioCode = drawEnabledTrigRatio(m_live.useSine, m_live.useCosine, m_live.useTangent);
    if (m_live.problemKind == 0) {
        createAngleProblem(question, answer, ids);
        return true;
    }
    return createTriangleProblem(question, answer, ids);
}

void MInverseTrigGenerator::createAngleProblem(MMathList& question, MMathList& answer, int* ids)
{
    m_angleMeasure = getRand(0, m_ratioCode == 2 ? 89 : 90, 0);
    m_ratioValue = round(trigRatioOfDegrees(m_ratioCode, m_angleMeasure), 10000) + 0.0;
    const char letter = getRandVariable("ABCXYZUVW");
    question = MMathList(
        MMathObject(formatString("%s %c = %.4f", inverseTrigNames[m_ratioCode], letter, m_ratioValue)));
    answer = MMathList(MMathObject(formatString("%i\u00B0", m_angleMeasure)));
    ids[0] = m_angleMeasure;
    ids[1] = m_ratioCode;
}

bool MInverseTrigGenerator::drawSides()
{
    if (m_live.ratioSidesOnly && m_ratioCode != 2) {
        for (int draw = 0; draw < maxSideDraws; ++draw) {
            m_hypotenuse = getRand(5, 60, 0);
            m_angleMeasure = getRand(14, 77, 0);
            m_oppositeSide = roundToInt(std::sin(degreesToRadians(m_angleMeasure)) * m_hypotenuse);
            if (m_oppositeSide >= m_hypotenuse)
                continue;
            m_angleMeasure = inverseTrigDegrees(std::asin(m_oppositeSide / m_hypotenuse));
            if (!inverseTrigAngleFits(m_angleMeasure))
                continue;
            m_adjacentSide = std::sqrt(m_hypotenuse * m_hypotenuse - m_oppositeSide * m_oppositeSide);
            if (m_ratioCode == 1)
                std::swap(m_oppositeSide, m_adjacentSide);
            return true;
        }
        return false;
    }
    if (m_live.ratioSidesOnly) {
        for (int draw = 0; draw < maxSideDraws; ++draw) {
            m_adjacentSide = getRand(2, 50, 0);
            m_angleMeasure = getRand(14, 77, 0);
            m_oppositeSide = roundToInt(std::tan(degreesToRadians(m_angleMeasure)) * m_adjacentSide);
            m_angleMeasure = inverseTrigDegrees(std::atan(m_oppositeSide / m_adjacentSide));
            if (!inverseTrigAngleFits(m_angleMeasure))
                continue;
            m_hypotenuse = std::sqrt(m_oppositeSide * m_oppositeSide + m_adjacentSide * m_adjacentSide);
            return true;
        }
        return false;
    }
    for (int draw = 0; draw < maxSideDraws; ++draw) {
        int a = 0, b = 0, c = 0;
        getRandomRightTriangleSides(a, b, c, largestTripleSide);
        m_adjacentSide = a;
        m_oppositeSide = b;
        m_hypotenuse = c;
        if (!inverseTrigAngleFits(inverseTrigDegrees(std::atan(m_oppositeSide / m_adjacentSide))))
            continue;
        if (meetsChance(50))
            std::swap(m_oppositeSide, m_adjacentSide);
        return true;
    }
    return false;
}

bool MInverseTrigGenerator::createTriangleProblem(MMathList& question, MMathList& answer, int* ids)
{
    if (!drawSides())
        return false;
    std::unique_ptr<MTriangle> triangle(newTrigRightTriangle(m_hypotenuse, m_adjacentSide, m_oppositeSide));
    triangle->addArcsToAngle(1, 1, 1.0, 0);
    triangle->labelAngle(1, MLabel("?", MPoint(0, 0), 68, CString()), 1, 0, 40, 0);
    const double lengths[] = {m_adjacentSide, m_oppositeSide, m_hypotenuse};
    // The sides of the ratio: sine opposite and hypotenuse, cosine adjacent and hypotenuse, tangent the legs.
    static const int ratioSides[3][2] = {{2, 3}, {1, 3}, {1, 2}};
    if (m_live.ratioSidesOnly) {
        for (int side : ratioSides[m_ratioCode])
            labelTrigSide(*triangle, side, formatString("%g", lengths[side - 1]));
    } else {
        for (int side = 1; side <= 3; ++side)
            labelTrigSide(*triangle, side, formatString("%g", lengths[side - 1]));
    }
    orientTrigTriangle(*triangle, m_live.simpleOrientations, 1, true);
    ids[0] = roundToInt(100 * m_adjacentSide);
    ids[1] = roundToInt(100 * m_oppositeSide);
    ids[2] = roundToInt(100 * m_hypotenuse);
    ids[3] = m_live.ratioSidesOnly ? m_ratioCode : 0;
    if (triangle->labelsPoorlyPlaced(0, 0))
        return false;
    m_angleMeasure = inverseTrigDegrees(std::asin(m_oppositeSide / m_hypotenuse));
    answer = MMathList(MMathObject(formatString("%i\u00B0", m_angleMeasure)));
    question = MMathList(MMathObject(*triangle));
    return true;
}

namespace {

// The arctangent of an angle's sine, in whole degrees: the angle a student gets from the sine's two sides
// by the wrong inverse function.
long long arctanOfSine(long long degrees)
{
    return inverseTrigDegrees(std::atan(std::sin(degreesToRadians(double(degrees)))));
}

// The whole angle whose arctangent of the sine is `degrees`, where one is (the tangent's legs taken for
// the sine's sides).
std::optional<long long> angleOfArctanOfSine(long long degrees)
{
    if (degrees < 1 || degrees > 44)
        return std::nullopt;
    const long long angle = inverseTrigDegrees(std::asin(std::tan(degreesToRadians(double(degrees)))));
    if (angle == degrees || arctanOfSine(angle) != degrees)
        return std::nullopt;
    return angle;
}

// The wrong inverse function taken for the right one, as a relation between whole acute angles: the
// arctangent of the sine's ratio, or of the cosine's (the complement's sine); backward, the arcsine of the
// tangent's legs. As a slip of the shared construction the key is either end alike: named beside the key,
// the misreading lay below it for nearly every key and kept it from the smallest rank.
MChoiceSlip wrongInverseSlip(bool ofCosine)
{
    const long long turn = ofCosine ? 90 : 0;
    const auto turned = [turn](long long degrees) { return turn == 0 ? degrees : turn - degrees; };
    const auto forward = [turned](const MChoicePoint& p) -> std::optional<MChoicePoint> {
        if (p.size() != 1 || p[0] < 1 || p[0] > 89)
            return std::nullopt;
        const long long misread = arctanOfSine(turned(p[0]));
        if (misread == p[0])
            return std::nullopt;
        return MChoicePoint{misread};
    };
    const auto backward = [turned](const MChoicePoint& p) -> std::optional<MChoicePoint> {
        if (p.size() != 1)
            return std::nullopt;
        const std::optional<long long> angle = angleOfArctanOfSine(p[0]);
        if (!angle || turned(*angle) == p[0])
            return std::nullopt;
        return MChoicePoint{turned(*angle)};
    };
    return {forward, backward};
}

// How often each whole angle comes as the key of a triangle with three whole sides: a few angles of the
// table's triples, either leg opposite alike, indexed by degrees.
const std::vector<double>& tripleAngleShares()
{
    static const std::vector<double> shares = [] {
        std::vector<double> out(91, 0.0);
        const std::vector<double> chances =
            rightTriangleTripleChances(MInverseTrigGenerator::largestTripleSide);
        for (size_t row = 0; row < chances.size(); ++row) {
            const int* sides = kPythagoreanTriples[row];
            const int angle = inverseTrigDegrees(std::atan(double(sides[1]) / sides[0]));
            if (!inverseTrigAngleFits(angle))
                continue;
            for (const int side : {sides[0], sides[1]})
                out[size_t(inverseTrigDegrees(std::asin(double(side) / sides[2])))] += chances[row] / 2;
        }
        return out;
    }();
    return shares;
}

} // namespace

void MInverseTrigGenerator::offerAngleChoices(MExpQuestion* question, int& next) const
{
    // Wrong angles are acute whole degrees over the range the answers take, the complement (the other
    // inverse function) shown as a pair in a sum of 90 degrees and, in a triangle, the wrong inverse
    // function's reading as another pair, the key at either end of each alike. Three whole sides hold the
    // key at a triple's angles only, mostly a few of them: wrong angles then come from those angles as
    // often as keys do.
    const bool triangle = m_live.problemKind != 0;
    const long long lowest = std::min(m_angleMeasure, triangle ? 13 : 1);
    const long long highest = std::max(m_angleMeasure, triangle ? 77 : 89);
    MChoiceRequest request = lineChoiceRequest(m_angleMeasure, lowest, highest);
    // Angles come about evenly over their run of whole degrees: wrong angles lie round the key as evenly.
    request.axes[0].keyEvenness = 1;
    request.allows = [](const MChoicePoint& p) { return inverseTrigReadsAcute(double(p[0])); };
    std::vector<MChoicePoint> places;
    if (triangle && !m_live.ratioSidesOnly) {
        places = drawLineByShares(request, [](long long angle) {
            return angle >= 0 && angle <= 90 ? tripleAngleShares()[size_t(angle)] : 0.0;
        });
    } else {
        request.slips = {complementSlip(90)};
        if (triangle)
            request.slips.push_back(wrongInverseSlip(m_ratioCode == 1));
        request.value = [](const MChoicePoint& p) { return double(p[0]); };
        places = drawShownChoices(request);
    }
    offerShownChoices(question, next, places, [](const MChoicePoint& p) {
        return MMathList(MMathObject(formatString("%lli\u00B0", p[0])));
    });
}

void MInverseTrigGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    if (m_live.problemKind == 1) {
        m_directions = "Find the measure of the indicated angle to the nearest degree.";
        question->m_directions = "Find the measure of the unknown angle to the nearest degree: ";
        m_description = "Using Trig to Find Angles in Triangles";
    } else {
        m_directions = "Find each angle measure to the nearest degree.";
        question->m_directions = "Find the angle measure to the nearest degree: ";
        m_description = "Using Inverse Trig Functions";
    }
}

MQuestion* MInverseTrigGenerator::generate()
{
    m_live = live();
    MMathList text;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!drawProblemWithin(maxFigureTries, ids, [&] { return createProblem(text, answer, ids); }))
        return nullptr;

    MExpQuestion* question = newTopicQuestion(*this, m_live.questionType, questionCode, ids, text, answer);
    setDirectionsAndDescription(question);
    int next = 1;
    offerAngleChoices(question, next);
    // Whole-degree neighbours of the answer end the loop with distinct choices whatever the draw gave.
    const int angle = m_angleMeasure;
    fillWrongChoices(
        question, next, 0, [] { return MMathList(); }, 1, 8,
        [angle](long v) {
            long wrong = angle + (v % 2 ? v / 2 + 1 : -(v / 2));
            if (wrong < 1 || wrong > 89)
                wrong = angle > 45 ? angle - v - 1 : angle + v + 1;
            return MMathList(MMathObject(formatString("%li\u00B0", wrong)));
        });
    question->scrambleChoices(1);
    return question;
}
