#include "topics/trigonometry/MFindTrigRatiosGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "core/VnText.h"
#include "document/MExpQuestion.h"
#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "math/engine/MExpression.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MRandomExpression.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MRandomPicks.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MTrigRightTriangles.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/common/MTopicSupport.h"
#include "topics/trigonometry/MFindTrigRatiosOptions.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MFindTrigRatiosGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

const char* const findTrigRatiosNames[] = {"sin", "cos", "tan"};
// A choice more than this many times every other stands apart.
constexpr double findTrigRatiosApart = 100;

} // namespace

MFindTrigRatiosGenerator::MFindTrigRatiosGenerator()
{
    m_directions = "DIRECTIONS NOT SET";
    m_description = "Finding Sine, Cosine, and Tangent";
}

MFindTrigRatiosGenerator::~MFindTrigRatiosGenerator() = default;

void MFindTrigRatiosGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

bool MFindTrigRatiosGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    m_ratioCode = drawEnabledTrigRatio(m_live.useSine, m_live.useCosine, m_live.useTangent);
    ids[0] = 10 * m_live.problemKind + m_live.roundFlag;
    ids[1] = m_ratioCode;
    if (m_live.problemKind == 0) {
        createAngleProblem(question, answer, ids + 2);
        return true;
    }
    return createTriangleProblem(question, answer, ids + 2);
}

void MFindTrigRatiosGenerator::createAngleProblem(MMathList& question, MMathList& answer, int* ids)
{
    m_angleMeasure = getRand(0, m_ratioCode == 2 ? 89 : 90, 0);
    question =
        MMathList(MMathObject(formatString("%s %i\u00B0", findTrigRatiosNames[m_ratioCode], m_angleMeasure)));
    answer = MMathList(MMathObject(tenThousandthsText(trigRatioOfDegrees(m_ratioCode, m_angleMeasure))));
    ids[0] = m_angleMeasure;
}

MMathList MFindTrigRatiosGenerator::quotientList(long numerator, long denominator) const
{
    MExpression quotient = MExpression(numerator) / MExpression(denominator);
    if (m_live.roundFlag == 1)
        return MMathList(MMathObject(tenThousandthsText(double(numerator) / double(denominator))));
    quotient.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return MMathList(MMathObject(quotient, 0));
}

MFindTrigRatiosGenerator::ReducedTriangle MFindTrigRatiosGenerator::reducedTriangle(long legA, long legB,
                                                                                    long hypotenuse)
{
    const long common = std::max<long>(1, std::gcd(std::gcd(legA, legB), hypotenuse));
    return ReducedTriangle{{std::min(legA, legB) / common, std::max(legA, legB) / common},
                           hypotenuse / common};
}

bool MFindTrigRatiosGenerator::drawOtherShape()
{
    // The draw's chances p of the shapes; the other shape b of a question's a takes the weight
    // p(b) (1 / (1 - 2 p(a)) + 1 / (1 - 2 p(b))), so that the pair is as likely either way round while the
    // question's triangle keeps the draw's own chances (no shape takes half of them).
    static const std::vector<double> chances = rightTriangleTripleChances(50);
    const ReducedTriangle asked = reducedTriangle(m_adjacentSide, m_oppositeSide, m_hypotenuse);
    int shape = 0;
    while (shape < kPythagoreanTripleCount &&
           (kPythagoreanTriples[shape][0] != asked.legs[0] || kPythagoreanTriples[shape][1] != asked.legs[1]))
        ++shape;
    if (shape == kPythagoreanTripleCount || *std::max_element(chances.begin(), chances.end()) >= 0.5)
        return false;
    const auto lean = [](double p) { return 1.0 / (1.0 - 2.0 * p); };
    unsigned weights[kPythagoreanTripleCount] = {};
    for (int row = 0; row < kPythagoreanTripleCount; ++row) {
        const double p = chances[size_t(row)];
        weights[row] =
            row == shape ? 0u : unsigned(std::lround(1e6 * p * (lean(chances[size_t(shape)]) + lean(p))));
    }
    const int other = getRandWithWeights(weights, kPythagoreanTripleCount);
    const int* t = kPythagoreanTriples[other];
    m_otherTriangles = {reducedTriangle(t[0], t[1], t[2])};
    return other != shape;
}

bool MFindTrigRatiosGenerator::drawTriangles(int otherCount)
{
    const auto drawShape = [] {
        int legA = 0, legB = 0, hypotenuse = 0;
        getRandomRightTriangleSides(legA, legB, hypotenuse, 50);
        return reducedTriangle(legA, legB, hypotenuse);
    };
    for (int draw = 0; draw < maxTriangleDraws; ++draw) {
        getRandomRightTriangleSides(m_adjacentSide, m_oppositeSide, m_hypotenuse, 50);
        if (meetsChance(50))
            std::swap(m_oppositeSide, m_adjacentSide);
        std::vector<ReducedTriangle> drawn{reducedTriangle(m_adjacentSide, m_oppositeSide, m_hypotenuse)};
        if (otherCount == 1 && drawOtherShape()) {
            drawn.push_back(m_otherTriangles[0]);
        } else {
            // Two others: the question's triangle is drawn again with them whenever two share a shape, never
            // the others alone, so that the key's triangle is any shape as often as a wrong one's.
            for (int other = 0; other < otherCount; ++other)
                drawn.push_back(drawShape());
            bool distinct = true;
            for (const ReducedTriangle& t : drawn)
                distinct = distinct && std::count(drawn.begin(), drawn.end(), t) == 1;
            if (!distinct)
                continue;
        }
        // Choices left unshown (four of five) take one more triangle, drawn without that care.
        for (int extra = 0; extra < maxTriangleDraws && drawn.size() < 3; ++extra) {
            const ReducedTriangle t = drawShape();
            if (std::find(drawn.begin(), drawn.end(), t) == drawn.end())
                drawn.push_back(t);
        }
        m_otherTriangles.assign(drawn.begin() + 1, drawn.end());
        return true;
    }
    return false;
}

bool MFindTrigRatiosGenerator::createTriangleProblem(MMathList& question, MMathList& answer, int* ids)
{
    // Five choices take two more triangles, fewer one.
    if (!drawTriangles(std::clamp(g.preferences().m_numChoices, 2, 5) == 5 ? 2 : 1))
        return false;
    std::unique_ptr<MTriangle> triangle(newTrigRightTriangle(m_hypotenuse, m_adjacentSide, m_oppositeSide));
    const char* letters = "ABC";
    char asked = 'A';
    if (meetsChance(50)) {
        if (!meetsChance(50)) {
            letters = "CBA";
            asked = 'C';
        }
    } else if (meetsChance(50)) {
        letters = "XYZ";
        asked = 'X';
    } else {
        letters = "ZYX";
        asked = 'Z';
    }
    triangle->labelAllPoints(letters, CString(), 9, 30);
    labelTrigSide(*triangle, 1, formatString("%i", m_adjacentSide));
    labelTrigSide(*triangle, 2, formatString("%i", m_oppositeSide));
    labelTrigSide(*triangle, 3, formatString("%i", m_hypotenuse));
    orientTrigTriangle(*triangle, m_live.simpleOrientations, 1, true);
    ids[0] = m_adjacentSide;
    ids[1] = m_oppositeSide;
    ids[2] = m_hypotenuse;
    if (triangle->labelsPoorlyPlaced(0, 0))
        return false;

    const long numerators[] = {m_oppositeSide, m_adjacentSide, m_oppositeSide};
    const long denominators[] = {m_hypotenuse, m_hypotenuse, m_adjacentSide};
    answer = quotientList(numerators[m_ratioCode], denominators[m_ratioCode]);

    MMathList askedLine(MMathObject(CString(findTrigRatiosNames[m_ratioCode]) + " "));
    const char letter[2] = {asked, 0};
    askedLine.append(MMathObject(MExpression(letter), 0));
    MVerticalList lines;
    lines.append(askedLine);
    lines.append(MMathObject(" "));
    lines.append(MMathObject(*triangle));
    question = MMathList(MMathObject(lines));
    return true;
}

bool MFindTrigRatiosGenerator::asksSineOrCosine() const
{
    return m_ratioCode != 2;
}

void MFindTrigRatiosGenerator::offerAngleChoices(MExpQuestion* question, int& next) const
{
    // A wrong value is the asked ratio of another whole-degree angle, drawn as the question's angle is; the
    // cofunction (the cosine taken for the sine, the cotangent for the tangent) is the ratio of the
    // complement, shown as a pair in that relation with the key at either end alike.
    const int ratio = m_ratioCode;
    MChoiceRequest request =
        lineChoiceRequest(m_angleMeasure, std::min(m_angleMeasure, 1), std::max(m_angleMeasure, 89));
    // The angle is drawn evenly from a run of whole degrees: its wrong angles lie round it as evenly.
    request.axes[0].keyEvenness = 1;
    request.slips = {complementSlip(90)};
    request.allows = [](const MChoicePoint& p) { return p[0] >= 1 && p[0] <= 89; };
    const auto value = [ratio](const MChoicePoint& p) { return trigRatioOfDegrees(ratio, double(p[0])); };
    request.value = value;
    request.text = [value](const MChoicePoint& p) { return tenThousandthsText(value(p)); };
    // The tangent of an angle near 90° is hundreds of times the tangents of small angles: a set's one such
    // value would stand apart from the rest, the key at sight or struck out at sight. The largest keeps two
    // others near it, so that one of them left unshown still leaves it one.
    request.keeps = [value](const std::vector<MChoicePoint>& set) {
        std::vector<double> values;
        for (const MChoicePoint& p : set)
            values.push_back(value(p));
        std::sort(values.begin(), values.end(), std::greater<double>());
        return values.size() < 3 || values[0] <= findTrigRatiosApart * values[2];
    };
    offerShownChoices(question, next, drawShownChoices(request), [value](const MChoicePoint& p) {
        return MMathList(MMathObject(tenThousandthsText(value(p))));
    });
}

void MFindTrigRatiosGenerator::offerTriangleChoices(MExpQuestion* question, int& next) const
{
    // The key is a quotient of one of a handful of right triangles in lowest terms, so a wrong quotient is
    // the asked ratio of another triangle drawn with the question's, and every triangle shows both of its
    // quotients of the asked kind (the cofunction, or the reciprocal for a tangent) as the key's does: the
    // key is then one of pairs alike, of the key's form, and a sine or cosine stays below 1. An odd count
    // leaves one triangle a single quotient, the key as often as each shown wrong one.
    const bool tangent = !asksSineOrCosine();
    const auto quotient = [tangent](const ReducedTriangle& t, int leg) {
        return tangent ? std::make_pair(t.legs[leg], t.legs[1 - leg])
                       : std::make_pair(t.legs[leg], t.hypotenuse);
    };
    const ReducedTriangle key = reducedTriangle(m_oppositeSide, m_adjacentSide, m_hypotenuse);
    // The key's numerator is the shorter leg or the longer (the legs are never equal).
    const bool cosine = m_ratioCode == 1;
    const int keyLeg =
        (cosine ? m_adjacentSide : m_oppositeSide) > (cosine ? m_oppositeSide : m_adjacentSide);
    const int shown = std::clamp(question->getNumChoices(), 2, 5);
    const bool keyAlone = shown % 2 == 1 && getRand(0, shown - 1) == 0;
    std::vector<std::pair<long, long>> wrongs;
    for (const ReducedTriangle& t : m_otherTriangles) {
        const int first = meetsChance(50) ? 0 : 1;
        wrongs.push_back(quotient(t, first));
        wrongs.push_back(quotient(t, 1 - first));
    }
    // The pair left a single quotient is the last shown one's, so a partner put last stays unshown.
    wrongs.insert(keyAlone ? wrongs.end() : wrongs.begin(), quotient(key, 1 - keyLeg));
    for (const auto& [top, bottom] : wrongs) {
        if (next <= 4 && question->setChoice(next, quotientList(top, bottom), 0))
            ++next;
    }
}

void MFindTrigRatiosGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    const bool exact = m_live.problemKind == 1 && m_live.roundFlag == 0;
    m_directions = exact ? "Find the value of each trigonometric ratio."
                         : "Find the value of each trigonometric ratio to the nearest ten-thousandth.";
    question->m_directions = exact ? "Find the given ratio: " : "Evaluate to the nearest ten-thousandth: ";
    m_description =
        m_live.problemKind == 1 ? "Finding Trig. Ratios Given Diagrams" : "Finding Trig. Ratios of Angles";
}

MQuestion* MFindTrigRatiosGenerator::generate()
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
    if (m_live.problemKind != 0)
        offerTriangleChoices(question, next);
    else
        offerAngleChoices(question, next);
    // Values of the asked kind close the loop where the draw gave too few.
    fillWrongChoices(
        question, next, 0, [] { return MMathList(); }, 1, 40,
        [this](long v) {
            const double value = asksSineOrCosine() ? double(v) / 41.0 : 1.0 + double(v) / 10.0;
            return MMathList(MMathObject(formatString("%.4f", value)));
        });
    question->scrambleChoices(1);
    return question;
}
