#include "topics/triangle-centres/MTriangleMediansGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MNumber.h"
#include "math/engine/MTerm.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MAlgebraicParts.h"
#include "problemkit/MChoices.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MDiagramLetters.h"
#include "problemkit/MGivenMeasures.h"
#include "problemkit/MGivenNumberChoices.h"
#include "problemkit/MKitExpressions.h"
#include "problemkit/MMeasureFormatting.h"
#include "problemkit/MNotationWriters.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MRandomPlaneFigures.h"
#include "problemkit/MRandomVariables.h"
#include "problemkit/MSegmentSides.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MShownChoicesKept.h"
#include "problemkit/MSorts.h"
#include "problemkit/MStatements.h"
#include "ridoreva/elements/MAngle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/common/MTopicSupport.h"
#include "topics/triangle-centres/MTriangleMediansOptions.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MTriangleMediansGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr int mediansRanges[] = {6, 8, 10, 12, 14, 16, 20, 50, 100, 1000};
constexpr unsigned int mediansBlue = 0xFF0000;
// How pickGiven draws, in percent: a length in tenths (numeric, else), the side drawn before its half, the
// whole median drawn before the vertex's part, and the numeric side cases (a half of a half, the side of a
// half, a half of the side).
constexpr int mediansNumericDecimalPercent = 40;
constexpr int mediansDecimalPercent = 20;
constexpr int mediansSideFirstPercent = 40;
constexpr int mediansWholeMedianPercent = 50;
constexpr int mediansSideCasePercents[3] = {30, 35, 35};

CString mediansName(char a, char b)
{
    CString s;
    s.Format("%c%c", a, b);
    return s;
}

// A law of lengths: how often each multiple of 0.05 comes, by its count of twentieths.
using MediansLaw = std::vector<double>;

// Adds `law` scaled by times / over (which keep every length a multiple of 0.05), weighed by `weight`.
void mediansAddScaled(MediansLaw& into, const MediansLaw& law, double weight, size_t times, size_t over)
{
    into.resize(std::max(into.size(), (law.size() * times + over - 1) / over), 0.0);
    for (size_t value = 0; value < law.size(); ++value)
        into[value * times / over] += weight * law[value];
}

// The lengths getRandomLength draws: a whole number up to the range or, `decimalShare` of
// the time, a tenth from 1 to the range; the median's own draw is rounded to a step of 3 or 0.3 and drawn
// again where that gives 0.
MediansLaw mediansLengthLaw(int range, double decimalShare, bool roundToStep)
{
    MediansLaw law(size_t(20LL * range + 61), 0.0);
    const auto add = [&law, roundToStep](long long tenths, long long step, double chance) {
        const long long rounded = roundToStep ? (tenths + step / 2) / step * step : tenths;
        if (rounded > 0)
            law[size_t(2 * rounded)] += chance;
    };
    for (long long v = 1; v <= range; ++v)
        add(10 * v, 30, (1 - decimalShare) / range);
    for (long long tenths = 10; tenths <= 10LL * range; ++tenths)
        add(tenths, 3, decimalShare / double(10LL * range - 9));
    double total = 0;
    for (const double chance : law)
        total += chance;
    for (double& chance : law)
        chance /= total;
    return law;
}

// How often each answer comes at the range, the complexity (the decimals' share) and the
// kind of segment asked (0 sides, 1 medians, 2 either): the roles pickGiven draws its lengths in and the
// cases it asks, as wrong lengths are drawn where keys come. Worked out once for every set and thread.
const MediansLaw& mediansAnswerLaw(int range, int complexity, int kind)
{
    static std::mutex guard;
    static std::map<std::tuple<int, int, int>, MediansLaw> worked;
    const std::lock_guard<std::mutex> lock(guard);
    const auto key = std::make_tuple(range, complexity, kind);
    auto found = worked.find(key);
    if (found != worked.end())
        return found->second;
    const double decimals = (complexity == 0 ? mediansNumericDecimalPercent : mediansDecimalPercent) / 100.0;
    const MediansLaw drawn = mediansLengthLaw(range, decimals, false);
    const MediansLaw stepped = mediansLengthLaw(range, decimals, true);
    const double sideFirst = mediansSideFirstPercent / 100.0;
    const double wholeMedian = sideFirst * mediansWholeMedianPercent / 100.0;
    const double vertexPart = sideFirst - wholeMedian;
    // Half of a side, the whole side, the centroid's part, the vertex's part and the median.
    MediansLaw half, side, third, twoThirds, median;
    mediansAddScaled(half, drawn, sideFirst, 1, 2);
    mediansAddScaled(half, drawn, 1 - sideFirst, 1, 1);
    mediansAddScaled(side, drawn, sideFirst, 1, 1);
    mediansAddScaled(side, drawn, 1 - sideFirst, 2, 1);
    mediansAddScaled(third, stepped, wholeMedian, 1, 3);
    mediansAddScaled(third, drawn, vertexPart, 1, 2);
    mediansAddScaled(third, drawn, 1 - sideFirst, 1, 1);
    mediansAddScaled(twoThirds, stepped, wholeMedian, 2, 3);
    mediansAddScaled(twoThirds, drawn, vertexPart, 1, 1);
    mediansAddScaled(twoThirds, drawn, 1 - sideFirst, 2, 1);
    mediansAddScaled(median, stepped, wholeMedian, 1, 1);
    mediansAddScaled(median, drawn, vertexPart, 3, 2);
    mediansAddScaled(median, drawn, 1 - sideFirst, 3, 1);
    // Numeric sides ask a half in their first and last cases, medians each part alike; after x a side's
    // question asks a half two times in three, a median's each part alike.
    const double halves =
        complexity == 0 ? (mediansSideCasePercents[0] + mediansSideCasePercents[2]) / 100.0 : 2.0 / 3;
    MediansLaw law;
    const double sides = kind == 0 ? 1 : kind == 1 ? 0 : 0.5;
    mediansAddScaled(law, half, sides * halves, 1, 1);
    mediansAddScaled(law, side, sides * (1 - halves), 1, 1);
    for (const MediansLaw* part : {&third, &twoThirds, &median})
        mediansAddScaled(law, *part, (1 - sides) / 3, 1, 1);
    return worked.emplace(key, std::move(law)).first->second;
}

} // namespace

MTriangleMediansGenerator::MTriangleMediansGenerator()
    : m_variableX("x")
{
}

MTriangleMediansGenerator::~MTriangleMediansGenerator() = default;

void MTriangleMediansGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MTriangleMediansGenerator::getRange() const
{
    return sizeTableEntry(mediansRanges, live().sizeIndex);
}

MExpression MTriangleMediansGenerator::getRandomLength(int roundToStep)
{
    const bool numeric = live().complexity == 0;
    MExpression value(1L);
    // A length of 0 is never drawn: a whole median rounded to 0 would make every part of it 0.
    for (int draw = 0; draw < maxLengthDraws; ++draw) {
        const bool decimal = meetsChance(numeric ? mediansNumericDecimalPercent : mediansDecimalPercent);
        double step = 3;
        if (decimal) {
            int times1000 = 0;
            value = getRandEx(1, m_rangeMax, 1, times1000, 1, 0, 0, 1);
            step = 0.3;
        } else {
            value = MExpression(long(getRand(1, m_rangeMax, 0)));
        }
        if (roundToStep) {
            value.roundToNearest(step);
            value = simplifiedIn(value, 600);
        }
        double v = 0;
        if (value.asDecimal(v, 0, 0) && v != 0)
            return value;
    }
    return MExpression(3L);
}

bool MTriangleMediansGenerator::assembleAlgebraicParts(MExpression p, MExpression q, MExpression ratio)
{
    for (int attempt = 1; attempt <= 10; ++attempt) {
        // A part past the range fails the pass whatever follows: at the largest ranges most do, and
        // building the rest of them was most of the time a question took.
        m_givenValue1 = createBinomialWithValue(m_variableX, m_xValue, p, m_rangeMax, 1);
        if (m_givenValue1.maxValueExceeds(m_rangeMax))
            return false;
        m_givenValue2 = createBinomialWithValue(m_variableX, m_xValue, q, m_rangeMax, 1);
        if (m_givenValue2.maxValueExceeds(m_rangeMax))
            return false;
        const MExpression difference = simplifiedIn(m_givenValue1 - ratio * m_givenValue2, 600);
        if (attempt == 10)
            return false;
        if (difference.contains(m_variableX))
            return true;
    }
    return false;
}

bool MTriangleMediansGenerator::pickGiven()
{
    const int complexity = live().complexity;
    const MExpression two(2L);
    const MExpression three(3L);
    for (int pass = 0; pass < maxPasses; ++pass) {
        if (meetsChance(mediansSideFirstPercent)) {
            m_side = getRandomLength(0);
            m_half = m_side / two;
            if (meetsChance(mediansWholeMedianPercent)) {
                m_median = getRandomLength(1);
                m_centroidPart = m_median / three;
                m_vertexPart = m_centroidPart * two;
            } else {
                m_vertexPart = getRandomLength(0);
                m_centroidPart = m_vertexPart / two;
                m_median = m_centroidPart * three;
            }
        } else {
            m_half = getRandomLength(0);
            m_side = m_half * two;
            m_centroidPart = getRandomLength(0);
            m_vertexPart = m_centroidPart * two;
            m_median = m_centroidPart * three;
        }
        for (MExpression* e : {&m_half, &m_side, &m_centroidPart, &m_vertexPart, &m_median})
            *e = simplifiedIn(*e, 600);

        if (complexity == 0) {
            if (m_kindInUse == 1) {
                m_caseIndex = getRand(0, 5, 0);
                const MExpression* given[] = {&m_centroidPart, &m_centroidPart, &m_vertexPart,
                                              &m_vertexPart,   &m_median,       &m_median};
                const MExpression* asked[] = {&m_vertexPart, &m_median,       &m_centroidPart,
                                              &m_median,     &m_centroidPart, &m_vertexPart};
                m_givenValue1 = *given[m_caseIndex];
                m_answerValue = *asked[m_caseIndex];
            } else {
                m_caseIndex = getRandWithDistribution(mediansSideCasePercents[0], mediansSideCasePercents[1],
                                                      mediansSideCasePercents[2]);
                m_givenValue1 = m_caseIndex == 2 ? m_side : m_half;
                m_answerValue = m_caseIndex == 1 ? m_side : m_half;
            }
            m_givenValue1.round(1000);
            m_answerValue.round(1000);
            m_givenValue1 = simplifiedIn(m_givenValue1, 600);
            m_answerValue = simplifiedIn(m_answerValue, 600);
            return true;
        }

        // A pass fails more often the larger x is (its coefficients and constants outgrow the range): x is
        // kept for several passes, so that the answer is not mostly 1 and the smallest choice.
        if (pass % passesPerValueOfX == 0)
            m_xValue = getRandomLength(0);
        bool made = false;
        if (m_kindInUse == 1) {
            m_caseIndex = getRandWithDistribution(34, 33, 33);
            if (m_caseIndex == 0)
                made = assembleAlgebraicParts(m_vertexPart, m_centroidPart, two);
            else if (m_caseIndex == 1)
                made = assembleAlgebraicParts(m_median, m_centroidPart, three);
            else
                made = assembleAlgebraicParts(m_vertexPart, m_median, two / three);
            m_finalIndex = getRand(0, 2, 0);
            const MExpression* asked[] = {&m_centroidPart, &m_vertexPart, &m_median};
            if (complexity == 2)
                m_answerValue = *asked[m_finalIndex];
        } else {
            m_caseIndex = getRandWithDistribution(50, 50);
            if (m_caseIndex == 0)
                made = assembleAlgebraicParts(m_half, m_half, MExpression(1L));
            else
                made = assembleAlgebraicParts(m_side, m_half, two);
            m_finalIndex = getRand(0, 2, 0);
            if (complexity == 2)
                m_answerValue = m_finalIndex == 2 ? m_side : m_half;
        }
        if (complexity == 1)
            m_answerValue = m_xValue;
        if (!made)
            continue;
        if (m_givenValue1.maxValueExceeds(m_rangeMax) || m_givenValue2.maxValueExceeds(m_rangeMax))
            continue;
        return true;
    }
    return false;
}

bool MTriangleMediansGenerator::createDiagram(int minMedians)
{
    int n = minMedians;
    while (n < 3 && meetsChance(25))
        ++n;
    int order[3] = {1, 2, 3};
    scramble(order[0], order[1], order[2]);
    const bool centroidLabel = minMedians >= 2 || (n > 1 && meetsChance(40));
    m_medianCount = n;
    m_subjectVertex = order[0];

    const int k = order[0];
    const char vk = m_vertexLetters[k - 1];
    const char mk = m_midpointLetters[k - 1];
    const char next = m_vertexLetters[modAdd(k, 1, 3) - 1];
    const char previous = m_vertexLetters[modAdd(k, -1, 3) - 1];
    const char g = m_centroidLetter[0];
    const CString roles[6] = {mediansName(mk, next), mediansName(mk, previous), mediansName(previous, next),
                              mediansName(g, mk),    mediansName(vk, g),        mediansName(vk, mk)};
    enum
    {
        halfNext,
        halfPrevious,
        wholeSide,
        centroidPart,
        vertexPart,
        wholeMedian
    };
    if (live().complexity == 0) {
        static const int sideRoles[3][2] = {
            {halfNext, halfPrevious}, {halfNext, wholeSide}, {wholeSide, halfNext}};
        static const int medianRoles[6][2] = {{centroidPart, vertexPart},  {centroidPart, wholeMedian},
                                              {vertexPart, centroidPart},  {vertexPart, wholeMedian},
                                              {wholeMedian, centroidPart}, {wholeMedian, vertexPart}};
        const int* row = m_kindInUse == 1 ? medianRoles[m_caseIndex] : sideRoles[m_caseIndex];
        m_givenName1 = roles[row[0]];
        m_askedName = roles[row[1]];
    } else {
        static const int sideGiven[2][2] = {{halfNext, halfPrevious}, {wholeSide, halfNext}};
        static const int medianGiven[3][2] = {
            {vertexPart, centroidPart}, {wholeMedian, centroidPart}, {vertexPart, wholeMedian}};
        const int* row = m_kindInUse == 1 ? medianGiven[m_caseIndex] : sideGiven[m_caseIndex];
        m_givenName1 = roles[row[0]];
        m_givenName2 = roles[row[1]];
        m_askedName = roles[(m_kindInUse == 1 ? centroidPart : halfNext) + m_finalIndex];
    }

    for (int tries = 0; tries < maxFigureTries; ++tries) {
        std::unique_ptr<MTriangle> triangle(createRandomTriangle(10, 20, 1, CString(), 30));
        if (!triangle)
            continue;
        triangle->resizeToWidth(2000);
        triangle->resizeToExtremes(0, 1440, 1440);
        triangle->rotateRandomlyToSide(40);
        triangle->labelAllPoints(m_vertexLetters, "", 9, 30);
        MPoint ends[6];
        for (int i = 0; i < n; ++i) {
            const int vertex = order[i];
            MLineSegment* median = triangle->addMedianFromPoint(vertex);
            if (!median)
                break;
            median->passDownColor(mediansBlue, nullptr, 1);
            ends[2 * i] = median->getPoint1();
            ends[2 * i + 1] = median->getPoint2();
            MLineSegment* side = triangle->getSide(triangle->getSideOppositeAngle(vertex));
            const int outward = sideFlagAwayFrom(*side, triangle->getPoint(vertex));
            side->labelSide(geoLabel(m_midpointLetters[vertex - 1], 9, 0), outward, 0.5, 25, '-', CString(),
                            0);
        }
        if (centroidLabel) {
            const MAngle angle = getLargestAngle(triangle->getCentroid(), ends, 2 * n);
            triangle->labelInsideAngle(geoLabel(m_centroidLetter[0], 9, 0), angle, 25, '<', CString(), 0);
        }
        if (triangle->labelsPoorlyPlaced(0, 0))
            continue;
        m_diagram = std::make_unique<MShape>(CString());
        m_diagram->addElement(triangle.release());
        return true;
    }
    return false;
}

MMathList MTriangleMediansGenerator::formatQuestion()
{
    MMathList first(MMathObject("Find "));
    if (live().complexity == 1)
        first.append(MMathObject(m_variableX, 0));
    else
        first.append(formatSegmentMeasure(m_askedName));
    first.append(MMathObject(" if "));
    first.append(formatSegmentMeasureWithMeasurement(m_givenName1, m_givenValue1, CString()));
    if (live().complexity != 0) {
        first.append(MMathObject(" and "));
        first.append(formatSegmentMeasureWithMeasurement(m_givenName2, m_givenValue2, CString()));
    }
    auto* lines = new MVerticalList;
    lines->append(first);
    lines->append(MMathList(MMathObject(" ")));
    if (m_diagram)
        lines->append(MMathList(MMathObject(*m_diagram)));
    m_diagram.reset();
    return MMathList(MMathObject(lines));
}

MMathList MTriangleMediansGenerator::formatAnswer() const
{
    return MMathList(MMathObject(m_answerValue, 0));
}

bool MTriangleMediansGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    m_diagram.reset();
    m_askedName = m_givenName1 = m_givenName2 = CString();
    m_givenValue1 = MExpression(0L);
    m_givenValue2 = MExpression(0L);
    m_caseIndex = -1;
    m_finalIndex = 0;
    getRandomDiagramLetters(3, m_vertexLetters, 3, m_midpointLetters, 1, m_centroidLetter, CString());
    m_variableX = MExpression("x");
    const int kind = live().segmentKind;
    m_kindInUse = kind == 2 ? getRand(0, 1, 0) : kind;
    if (!pickGiven())
        return false;
    if (!createDiagram(m_kindInUse == 0 ? 1 : 2))
        return false;
    question = formatQuestion();
    answer = formatAnswer();
    ids[0] = int(m_givenValue1.getSignature());
    ids[1] = answer.getSignature();
    ids[2] = int(m_givenValue2.getSignature());
    ids[3] = ids[4] = ids[5] = 0;
    return true;
}

void MTriangleMediansGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    double answer = 0;
    if (!m_answerValue.asDecimal(answer, 0, 0))
        return;
    const bool solveForX = live().complexity == 1;
    const int places = shownDecimals(answer, 2);
    const double scale = std::pow(10.0, places);
    const auto valueOf = [scale](const MChoicePoint& p) { return double(p[0]) / scale; };
    const long long key = decimalPlace(answer, places);
    const double most = solveForX ? std::max(m_rangeMax, 1) : 4.0 * std::max(m_rangeMax, 1);
    MChoiceRequest request =
        lineChoiceRequest(key, std::min(key, 1LL), std::max(key, decimalPlace(most, places)));
    request.value = valueOf;
    const std::vector<double> given = numbersShownIn(question->getQuestion());
    MChoiceSetRule keeps;
    if (solveForX) {
        // A wrong x keeps every labelled length above 0; a coefficient or a constant of the given lengths
        // taken for x is offered about as often as x repeats one.
        // The lengths at a wrong x stay within what the lengths at the answer are drawn from (a half or a
        // centroid's part up to the range, a side or a vertex's part twice it, a median three times), as
        // they stay above 0: else wrong values stand above the answer far more often than below.
        const double range = std::max(m_rangeMax, 1);
        static const int firstTimes[2][3] = {{1, 2, 2}, {2, 3, 2}};
        static const int secondTimes[2][3] = {{1, 1, 1}, {1, 1, 3}};
        const int kind = m_kindInUse == 1 ? 1 : 0;
        const int which = std::clamp(m_caseIndex, 0, 2);
        const double firstMost = range * firstTimes[kind][which];
        const double secondMost = range * secondTimes[kind][which];
        request.allows = [this, valueOf, places, firstMost, secondMost](const MChoicePoint& p) {
            const double x = valueOf(p);
            double first = 0, second = 0;
            return showsDecimals(p[0], places) && givenMeasuresStayPositive(m_givenInX, 'x', x) &&
                   m_givenValue1.asDecimal(first, 'x', x) && m_givenValue2.asDecimal(second, 'x', x) &&
                   first <= firstMost + 1e-9 && second <= secondMost + 1e-9;
        };
        if (places == 0) {
            offerGivenNumberChoice(
                question, next,
                [](double v) { return MMathList(MMathObject(MExpression(std::lround(v)), 0)); },
                [this](double v) { return wholeValueKeepingMeasures(m_givenInX, 'x', v); }, 50);
        }
    } else {
        // The centroid cuts a median two to one: a part taken for the other part (2), for the whole median
        // (3), or the whole for the longer part (3 / 2). A given length, the answer in one of those ratios,
        // shows only as such a pair would.
        request.allows = [places](const MChoicePoint& p) { return showsDecimals(p[0], places); };
        request.slips = {ratioSlip(2, 1), ratioSlip(3, 1), ratioSlip(3, 2)};
        keeps = keepsClearOfNumbers(request, given);
        // Lengths come as pickGiven draws them, mostly small and whole, halves and thirds of them: the roles
        // are weighed by how often each length comes as the key, since weighed alike they left the key the
        // smallest of four in a third of the questions.
        const MediansLaw& law = mediansAnswerLaw(m_rangeMax, live().complexity, live().segmentKind);
        const long long toHundredths = std::llround(100 / scale);
        request.keyShare = [&law, toHundredths](const MChoicePoint& p) {
            const long long hundredths = p[0] * toHundredths;
            return hundredths >= 0 && hundredths % 5 == 0 && size_t(hundredths / 5) < law.size()
                       ? law[size_t(hundredths / 5)]
                       : 0.0;
        };
    }
    offerShownChoices(
        question, next, drawShownChoicesKeeping(request, keeps), [valueOf](const MChoicePoint& p) {
            const double v = valueOf(p);
            const MExpression e = std::fabs(v - std::round(v)) < 1e-9 ? MExpression(std::lround(v))
                                                                      : MExpression(MTerm(MNumber(v, 0)));
            return MMathList(MMathObject(e, 0));
        });
}

void MTriangleMediansGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    static const char* const numeric[] = {"Triangle Medians: Finding Side Lengths",
                                          "Triangle Medians: Finding Median Lengths",
                                          "Triangle Medians: Finding Side/Median Lengths"};
    static const char* const algebraic[] = {"Triangle Medians: Side Lengths",
                                            "Triangle Medians: Median Lengths",
                                            "Triangle Medians: Side/Median Lengths"};
    const Options o = live();
    question->m_directions = "Given a triangle and one or more of its medians: ";
    m_directions = "Each figure shows a triangle with one or more of its medians.";
    if (o.complexity == 0) {
        m_description = numeric[o.segmentKind];
    } else {
        m_description = algebraic[o.segmentKind];
        m_description += o.complexity == 1 ? ", Solve for x" : ", Solve for x, then for length";
    }
}

MQuestion* MTriangleMediansGenerator::generate()
{
    const Options o = live();
    m_rangeMax = getRange();
    MMathList text;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(text, answer, ids))
        return nullptr;

    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, text, answer);
    setDirectionsAndDescription(question);
    double x = 0;
    m_givenInX = o.complexity == 1 && m_xValue.asDecimal(x, 0, 0) ? measuresGivenIn(text, 'x', x)
                                                                  : std::vector<MMeasurementData>{};
    int next = 1;
    addMandatoryChoices(next, question);
    const auto whole = [](double v) { return MMathList(MMathObject(MExpression(std::lround(v)), 0)); };
    // Only bounds too narrow for the window leave slots: whole numbers fill them, never an empty choice,
    // and as values of x only those beside the answer that keep the given lengths above 0.
    const long xNear = std::lround(x);
    fillWrongChoices(
        question, next, 0, [] { return MMathList(); }, 1, 40,
        [this, o, xNear, whole](long v) {
            if (o.complexity == 1)
                return valueBesideAnswerKeepingMeasures(m_givenInX, 'x', xNear, v);
            return v <= 12 ? whole(double(v)) : MMathList();
        });
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
