#include "topics/coordinate/MDistanceGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "core/VnText.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/objects/MOrderedPair.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MQuadratics.h"
#include "problemkit/MRadicalMonomials.h"
#include "problemkit/MRandomVariables.h"
#include "problemkit/MSegmentPlanes.h"
#include "problemkit/MShownChoices.h"
#include "ridoreva/graphs/MRidorevaGraph.h"
#include "topics/common/MTopicSupport.h"
#include "topics/coordinate/MDistanceOptions.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MDistanceGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr int distanceRanges[] = {2, 4, 6, 8, 10, 12, 14, 20, 50, 100, 500};

// Records of the first version held decimals as 1 and fractions as 2.
void remapOlderRecord(MDistanceOptionBlock& options, unsigned int readAs)
{
    if (readAs == 1 && (options.numberFormat == 1 || options.numberFormat == 2))
        options.numberFormat = 3 - options.numberFormat;
}

bool isSquareFree(long n)
{
    return GPSF(n) == 1;
}

// A square-free number from 2 to the bound; 2 when none turns up within the cap.
long squareFreeUpTo(int bound)
{
    for (int draw = 0; draw < MDistanceGenerator::maxRedraws; ++draw) {
        const long d = getRandom(2, std::max(2, bound), 0);
        if (isSquareFree(d))
            return d;
    }
    return 2;
}

// Whether m is a sum of two whole squares: every prime of the form 4k + 3 divides it an even number of times.
bool isSumOfTwoSquares(long long m)
{
    if (m < 0)
        return false;
    for (long long p = 2; p * p <= m; ++p) {
        int times = 0;
        while (m % p == 0) {
            m /= p;
            ++times;
        }
        if (p % 4 == 3 && times % 2 == 1)
            return false;
    }
    return m % 4 != 3;
}

// The largest s with s * s dividing m.
long long squareRootPart(long long m)
{
    const long square = GPSF(long(m));
    long long s = std::llround(std::sqrt(double(square)));
    while (s * s > square)
        --s;
    while ((s + 1) * (s + 1) <= square)
        ++s;
    return s;
}

long long wholeOf(double v)
{
    return std::fabs(v - std::round(v)) < 1e-7 ? std::llround(v) : -1;
}

// A distance of two points as sqrt(place) / denominator, place and denominator whole: the denominator the
// least that makes both differences whole (lattice differences then), or 1 for radical coordinates, whose
// squared differences are whole. None for a distance of neither kind.
struct DistanceGrid
{
    long long place = 0;
    long long denominator = 1;
    bool lattice = false;
};

std::optional<DistanceGrid> distanceGrid(const MOrderedPair& first, const MOrderedPair& second, bool radical)
{
    double dx = 0, dy = 0;
    if (!(second.m_x - first.m_x).asDecimal(dx, 0, 0) || !(second.m_y - first.m_y).asDecimal(dy, 0, 0) ||
        !std::isfinite(dx) || !std::isfinite(dy) || std::fabs(dx) + std::fabs(dy) > 1e6)
        return std::nullopt;
    for (long long d = 1; d <= 1000 && !radical; ++d) {
        const long long a = wholeOf(std::fabs(dx) * double(d));
        const long long b = wholeOf(std::fabs(dy) * double(d));
        if (a >= 0 && b >= 0)
            return DistanceGrid{a * a + b * b, d, true};
    }
    const long long square = wholeOf(dx * dx + dy * dy);
    if (square > 0)
        return DistanceGrid{square, 1, false};
    return std::nullopt;
}

} // namespace

MDistanceGenerator::MDistanceGenerator()
{
    m_directions = "Find the distance between each pair of points.";
    m_description = "Using the Distance Formula";
}

MDistanceGenerator::~MDistanceGenerator()
{
    dropGraph();
}

void MDistanceGenerator::dropGraph()
{
    delete m_pGraph;
    m_pGraph = nullptr;
}

void MDistanceGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion, remapOlderRecord);
}

int MDistanceGenerator::getRange() const
{
    const Options o = live();
    if (o.numberFormat == 1 && o.range > 6)
        return 14;
    return o.range >= 0 && o.range <= 10 ? distanceRanges[o.range] : 13;
}

double MDistanceGenerator::getLimit() const
{
    return 10.0 * getRange();
}

void MDistanceGenerator::choosePoints(MOrderedPair& first, MOrderedPair& second, int* ids, int forChoice)
{
    const Options o = live();
    for (int k = 0; k < 6; ++k)
        ids[k] = 0;
    dropGraph();
    if (o.complexity == 1) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        drawSegmentPlanePoints(x1, y1, x2, y2, m_bAllowSharedCoordinate, maxRedraws);
        first = MOrderedPair(MExpression(long(x1)), MExpression(long(y1)));
        second = MOrderedPair(MExpression(long(x2)), MExpression(long(y2)));
        ids[0] = x1;
        ids[1] = y1;
        ids[2] = x2;
        ids[3] = y2;
        ids[4] = 1;
        if (forChoice == 0)
            m_pGraph = createSegmentPlane(x1, y1, x2, y2);
        return;
    }
    const long r = getRange();
    for (int draw = 0; draw < maxRedraws; ++draw) {
        MExpression x1, y1, x2, y2;
        if (o.numberFormat != 3) {
            const int kind = convertQelNumType(o.numberFormat);
            x1 = getRandEx(-r, r, kind, ids[0], 0, 0, 0, 1);
            y1 = getRandEx(-r, r, kind, ids[1], 0, 0, 0, 1);
            x2 = getRandEx(-r, r, kind, ids[2], 0, 0, 0, 1);
            y2 = getRandEx(-r, r, kind, ids[3], 0, 0, 0, 1);
        } else {
            const long d = squareFreeUpTo(int(r));
            x1 = createRadicalMonomial(ids[0], ids[1], 100, meetsChance(80), int(r), 0, int(d), 1);
            for (int again = 0; again < maxRedraws; ++again) {
                x2 = createRadicalMonomial(ids[2], ids[3], 100, meetsChance(1), int(r), 0, int(d), 1);
                if (!(x2 == x1))
                    break;
            }
            if (meetsChance(30)) {
                const long b = squareFreeUpTo(int(r));
                y1 = createRadicalMonomial(ids[4], ids[5], 100, meetsChance(80), int(r), 0, int(b), 1);
                int unusedIdentity = 0, unusedCoefficient = 0;
                for (int again = 0; again < maxRedraws; ++again) {
                    y2 = createRadicalMonomial(unusedIdentity, unusedCoefficient, 100, 1, int(r), 0, int(b),
                                               1);
                    if (!(y2 == y1))
                        break;
                }
            } else {
                y1 = getRandEx(-r, r, 3, ids[4], 0, 0, 0, 0);
                y2 = getRandEx(-r, r, 3, ids[5], 0, 0, 0, 0);
            }
            if (meetsChance(50)) {
                std::swap(x1, y1);
                std::swap(x2, y2);
            }
        }
        first = MOrderedPair(x1, y1);
        second = MOrderedPair(x2, y2);
        if (m_bAllowSharedCoordinate || (!(x1 == x2) && !(y1 == y2)))
            return;
    }
    // Both coordinates apart, whatever the draws gave.
    second = MOrderedPair(first.m_x + MExpression(1L), first.m_y + MExpression(2L));
}

MExpression MDistanceGenerator::formatAnswer(const MExpression& value) const
{
    if (live().answerForm != 0) {
        double v = 0;
        if (!value.asDecimal(v, 0, 0) || !std::isfinite(v))
            return MExpression(0L);
        return MExpression(round(v, 10));
    }
    MExpression exact(value);
    exact.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    exact.changeAllFractionsToMixedNumbers(100);
    return exact;
}

void MDistanceGenerator::offer(MExpQuestion* question, int& next, const MExpression& value) const
{
    const MExpression shown = formatAnswer(value);
    double v = 0;
    if (next > 4 || shown.maxValueExceeds(getLimit()) || !shown.asDecimal(v, 0, 0) || v == 0)
        return;
    if (question->setChoice(next, MMathObject(shown, 0), 0))
        ++next;
}

void MDistanceGenerator::offerDistanceChoices(MExpQuestion* question, int& next, const MOrderedPair& first,
                                              const MOrderedPair& second) const
{
    const std::optional<DistanceGrid> grid = distanceGrid(first, second, live().numberFormat == 3);
    if (!grid || grid->place <= 0)
        return;
    // Wrong distances are other distances the same kind of points can have: a sum of two squares over the
    // key's denominator, shown in lowest terms with the key's denominator, within the answer limit.
    const long long d = grid->denominator;
    const bool rounded = live().answerForm != 0;
    const double limit = getLimit();
    const auto shownDenominator = [d](long long place) { return d / std::gcd(squareRootPart(place), d); };
    const long long keyDenominator = shownDenominator(grid->place);
    const auto valueOf = [d](const MChoicePoint& p) { return std::sqrt(double(p[0])) / double(d); };
    // Points within the bound are at most twice the bound apart on each axis: a farther distance would
    // never be the key's.
    const double bound = live().complexity == 1 ? 5 : getRange();
    const double farthest =
        grid->lattice ? 8 * std::pow(bound * double(d), 2) : std::pow(limit * double(d), 2);
    const long long highest = static_cast<long long>(std::min(1e12, farthest));
    MChoiceRequest request = lineChoiceRequest(grid->place, 1, std::max<long long>(highest, 2));
    request.allows = [=, lattice = grid->lattice](const MChoicePoint& p) {
        const long long place = p[0];
        if (lattice && !isSumOfTwoSquares(place))
            return false;
        if (rounded)
            return std::round(valueOf(p) * 10) >= 1 && valueOf(p) <= limit;
        const long long s = squareRootPart(place);
        const long long g = std::gcd(s, d);
        const long long free = place / (s * s);
        return shownDenominator(place) == keyDenominator && double(std::max({s / g, free, d / g})) <= limit;
    };
    if (rounded)
        request.text = [valueOf](const MChoicePoint& p) { return formatString("%.1f", valueOf(p)); };
    request.value = valueOf;
    // Decimal coordinates give decimal distances, as the key is written.
    const bool decimals = live().numberFormat == 2;
    offerShownChoices(question, next, drawShownChoices(request), [this, d, decimals](const MChoicePoint& p) {
        const MExpression value = decimals ? sqrt(MExpression(double(p[0]) / double(d * d)))
                                           : sqrt(MExpression(long(p[0]))) / MExpression(long(d));
        return MMathList(MMathObject(formatAnswer(value), 0));
    });
}

MQuestion* MDistanceGenerator::generate()
{
    const Options o = live();
    const double limit = getLimit();
    m_bAllowSharedCoordinate = meetsChance(6);
    MOrderedPair first;
    MOrderedPair second;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    MExpression answer;
    for (int draw = 0; draw < maxRedraws; ++draw) {
        choosePoints(first, second, ids, 0);
        answer = formatAnswer(distance(first, second));
        if (!answer.maxValueExceeds(limit))
            break;
        dropGraph();
    }
    if (answer.maxValueExceeds(limit)) {
        // The root of 2 stays under every limit.
        dropGraph();
        first = MOrderedPair(MExpression(0L), MExpression(0L));
        second = MOrderedPair(MExpression(1L), MExpression(1L));
        answer = formatAnswer(distance(first, second));
    }

    MMathList text;
    if (o.complexity == 1 && m_pGraph) {
        text.append(MMathObject(*m_pGraph));
        dropGraph();
    } else {
        dropGraph();
        text.append(MMathObject(first));
        text.append(MMathObject(",  "));
        text.append(MMathObject(second));
    }

    auto* question = new MExpQuestion;
    setupTopicQuestion(question, *this, o.questionType);
    question->setID(questionCode, ids[0], ids[1], ids[2], ids[3], ids[4], ids[5]);
    question->m_directions = "Find the distance: ";
    static const char* const descriptions[] = {"Using The Distance Formula with Integers",
                                               "Using The Distance Formula with Fractions",
                                               "Using The Distance Formula with Decimals"};
    if (o.numberFormat >= 0 && o.numberFormat <= 2)
        m_description = descriptions[o.numberFormat];
    if (o.complexity == 1)
        m_description = "Using The Distance Formula with a Graph";
    m_directions = o.answerForm != 0 ? "Find the distance between each pair of points.  Round your answer to "
                                       "the nearest tenth, if necessary."
                                     : "Find the distance between each pair of points.";
    question->setQuestion(text);
    question->setChoice(0, MMathObject(answer, 0), 1);

    int next = 1;
    offerDistanceChoices(question, next, first, second);
    // Whole distances past the limit's reach of the draws, each distinct: the slots always fill.
    for (long k = 1; next <= 4 && k <= 40; ++k)
        offer(question, next, MExpression(k));
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
