/*
 * Makes distance questions between two points, shown as coordinate pairs or as a segment on a
 * graph. generate draws points through choosePoints until the formatted distance keeps within the
 * limit, puts them into the question text, and then fills four wrong choices. Those come first
 * from distances of other random points, then from modelled mistakes, fresh points and, at the
 * end, whole numbers. choosePoints also manages m_pGraph, so the text must have its copy of the
 * graph before wrong choices are drawn. Answer and wrong choices alike pass through formatAnswer,
 * so they share one form.
 */
#include "topics/coordinate/MDistanceGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/objects/MOrderedPair.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MQuadratics.h"
#include "problemkit/MRadicalMonomials.h"
#include "problemkit/MRandomVariables.h"
#include "problemkit/MSegmentPlanes.h"
#include "problemkit/MShownChoicesRedrawn.h"
#include "ridoreva/graphs/MRidorevaGraph.h"
#include "topics/common/MTopicSupport.h"
#include "topics/coordinate/MDistanceOptions.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MDistanceGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Indexed by the range option, 0 to 10; coordinates are drawn from minus to plus this number.
constexpr int distanceRanges[] = {2, 4, 6, 8, 10, 12, 14, 20, 50, 100, 500};
// Distances drawn for the wrong choices, and the steps per unit that tell two distances apart.
constexpr int distanceRedraws = 80;
// Distances are compared as whole millionths. Values up to 1e9 are admitted, so a place reaches at
// most 1e15, which a long long holds and a double still represents exactly.
constexpr double distancePlaces = 1e6;

// Two distances in a ratio of 2, 3, 4, 8 or pi, read a little wider than a student reads the shown values,
// which are rounded.
bool distancesInFactorRatio(double a, double b)
{
    // The tolerance is 5 percent of the larger value. For 3 and 6.2, twice 3 misses by 0.2, within
    // 0.31, so they count as a ratio of 2; 2 and 5 match no factor. Zero and negative values never
    // match.
    const double small = std::min(a, b);
    const double large = std::max(a, b);
    if (!(small > 0))
        return false;
    for (const double factor : {2.0, 3.0, 4.0, 8.0, M_PI}) {
        if (std::fabs(large - factor * small) <= 0.05 * large)
            return true;
    }
    return false;
}

// Records of the first version held decimals as 1 and fractions as 2.
void remapOlderRecord(MDistanceOptionBlock& options, unsigned int readAs)
{
    // Subtracting from 3 swaps 1 and 2; formats 0 and 3 mean the same in both versions and stay.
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
        // The inner maximum keeps the interval from turning around when the bound is below 2.
        const long d = getRandom(2, std::max(2, bound), 0);
        if (isSquareFree(d))
            return d;
    }
    return 2;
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

// The null afterwards lets generate, choosePoints and the destructor call this one after another
// without deleting twice.
void MDistanceGenerator::dropGraph()
{
    delete m_pGraph;
    m_pGraph = nullptr;
}

void MDistanceGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion, remapOlderRecord);
}

// With number format 1 the range stops at 14, the table's value for index 6, so larger settings
// change nothing there. Otherwise an index outside the table gives 13.
int MDistanceGenerator::getRange() const
{
    const Options o = live();
    if (o.numberFormat == 1 && o.range > 6)
        return 14;
    return o.range >= 0 && o.range <= 10 ? distanceRanges[o.range] : 13;
}

// Ten times the range, so 20 at the smallest setting and 5000 at the largest. generate draws again
// when the answer exceeds it, and wrong choices beyond it are refused.
double MDistanceGenerator::getLimit() const
{
    return 10.0 * getRange();
}

// Fills the two points and the six numbers that go into the question's ID. Each call deletes the
// current graph, even with forChoice set, so a caller that still needs the graph has to copy it
// first.
void MDistanceGenerator::choosePoints(MOrderedPair& first, MOrderedPair& second, int* ids, int forChoice)
{
    const Options o = live();
    for (int k = 0; k < 6; ++k)
        ids[k] = 0;
    dropGraph();
    // The graph form takes its whole-number points from drawSegmentPlanePoints and leaves the
    // range and number format options aside. The fifth ID value, 1, is set here as a constant.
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
        // Points drawn for a wrong choice are used for their distance alone, so no graph is made
        // for them.
        if (forChoice == 0)
            m_pGraph = createSegmentPlane(x1, y1, x2, y2);
        return;
    }
    const long r = getRange();
    // Draws until both coordinates differ, unless this question allows a shared one. If the cap
    // runs out, the second point becomes the first moved by 1 and 2, which makes the distance the
    // root of 5.
    for (int draw = 0; draw < maxRedraws; ++draw) {
        MExpression x1, y1, x2, y2;
        if (o.numberFormat != 3) {
            const int kind = convertQelNumType(o.numberFormat);
            x1 = getRandEx(-r, r, kind, ids[0], 0, 0, 0, 1);
            y1 = getRandEx(-r, r, kind, ids[1], 0, 0, 0, 1);
            x2 = getRandEx(-r, r, kind, ids[2], 0, 0, 0, 1);
            y2 = getRandEx(-r, r, kind, ids[3], 0, 0, 0, 1);
        } else {
            // Both x values are built on the same square-free number so that their difference can
            // be gathered into one term: 5√3 − 2√3 = 3√3, whose square is 27.
            const long d = squareFreeUpTo(int(r));
            x1 = createRadicalMonomial(ids[0], ids[1], 100, meetsChance(80), int(r), 0, int(d), 1);
            // Equal x values would leave no horizontal distance. The cap can still let a pair
            // through; the test at the end of the outer loop then catches it.
            for (int again = 0; again < maxRedraws; ++again) {
                x2 = createRadicalMonomial(ids[2], ids[3], 100, meetsChance(1), int(r), 0, int(d), 1);
                if (!(x2 == x1))
                    break;
            }
            if (meetsChance(30)) {
                const long b = squareFreeUpTo(int(r));
                y1 = createRadicalMonomial(ids[4], ids[5], 100, meetsChance(80), int(r), 0, int(b), 1);
                // The six ID places are already taken by the x values and y1, so what identifies
                // y2 is thrown away.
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
            // Up to here x is always the radical coordinate; swapping half of the time lets it be
            // y as well. Both points swap together, so matching coordinates stay matched.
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

// Brings a distance into the form the student sees. With a rounded answer √13 = 3.605… becomes
// 3.6, and a value without a finite decimal becomes 0, which offer refuses as a wrong choice.
MExpression MDistanceGenerator::formatAnswer(const MExpression& value) const
{
    if (live().answerForm != 0) {
        double v = 0;
        if (!value.asDecimal(v, 0, 0) || !std::isfinite(v))
            return MExpression(0L);
        return MExpression(round(v, 10));
    }
    // Simplification works in place, hence the copy of the constant argument.
    MExpression exact(value);
    exact.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    exact.changeAllFractionsToMixedNumbers(100);
    return exact;
}

// Here next is the first free slot, from 1 to 4, since slot 0 holds the answer. It advances only
// when setChoice takes the value, so a refused one leaves its slot to the next candidate.
void MDistanceGenerator::offer(MExpQuestion* question, int& next, const MExpression& value) const
{
    const MExpression shown = formatAnswer(value);
    double v = 0;
    if (next > 4 || shown.maxValueExceeds(getLimit()) || !shown.asDecimal(v, 0, 0) || v == 0)
        return;
    if (question->setChoice(next, MMathObject(shown, 0), 0))
        ++next;
}

void MDistanceGenerator::offerDrawnDistances(MExpQuestion* question, int& next, const MExpression& answer,
                                             int wrongCount)
{
    // The answer is the distance of points drawn at random, mostly short and far from even on any scale:
    // the wrong distances are those of other points drawn alike, each weighed so that the answer is any of
    // them alike, and no two of the set stand in a factor's ratio.
    double keyValue = 0;
    // An answer outside these bounds has no usable place; the method then sets nothing and leaves
    // the slots to the later steps in generate.
    if (!answer.asDecimal(keyValue, 0, 0) || !std::isfinite(keyValue) || keyValue <= 0 || keyValue > 1e9)
        return;
    const auto placeOf = [](double v) { return MChoicePoint{std::llround(v * distancePlaces)}; };
    // The drawing works on places alone, so this map leads from a chosen place back to the
    // expression to show: a distance of 3.6 is kept under 3600000.
    std::map<long long, MExpression> drawn;
    int scratch[6] = {0, 0, 0, 0, 0, 0};
    const double limit = getLimit();
    // Draws one candidate the way the question itself was drawn, including the shared-coordinate
    // setting. An empty result marks a draw that is too large, zero or without a decimal value.
    const auto redraw = [&]() -> std::optional<MChoicePoint> {
        MOrderedPair p;
        MOrderedPair q;
        choosePoints(p, q, scratch, 1);
        const MExpression shown = formatAnswer(distance(p, q));
        double v = 0;
        if (shown.maxValueExceeds(limit) || !shown.asDecimal(v, 0, 0) || !std::isfinite(v) || v <= 0 ||
            v > 1e9)
            return std::nullopt;
        const MChoicePoint place = placeOf(v);
        drawn.emplace(place[0], shown);
        return place;
    };
    const auto accepts = [](const std::vector<MChoicePoint>& set) {
        // Compares each pair once, after turning the places back into distances.
        for (size_t i = 0; i < set.size(); ++i) {
            for (size_t j = i + 1; j < set.size(); ++j) {
                if (distancesInFactorRatio(double(set[i][0]) / distancePlaces,
                                           double(set[j][0]) / distancePlaces))
                    return false;
            }
        }
        return true;
    };
    const std::vector<MChoicePoint> wrongs =
        drawRedrawnChoices(placeOf(keyValue), redraw, wrongCount, distanceRedraws, accepts);
    // A short set is left to the slips, whose pairs are matched among their own choices.
    if (int(wrongs.size()) < wrongCount)
        return;
    for (const MChoicePoint& p : wrongs) {
        const auto at = drawn.find(p[0]);
        if (next <= 4 && at != drawn.end() && question->setChoice(next, MMathObject(at->second, 0), 0))
            ++next;
    }
}

MQuestion* MDistanceGenerator::generate()
{
    const Options o = live();
    const double limit = getLimit();
    // Decided once per question, because the member also steers the points later drawn for wrong
    // choices: in about 6 of 100 questions the points may lie on a horizontal or vertical line.
    m_bAllowSharedCoordinate = meetsChance(6);
    MOrderedPair first;
    MOrderedPair second;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    MExpression answer;
    // The graph of an accepted draw must survive this loop for the text below, so only a rejected
    // draw drops it.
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
    // The fallback points have no graph, so a graph question that reached them shows the
    // coordinate pairs instead.
    if (o.complexity == 1 && m_pGraph) {
        // The text gets the graph by value, so the member can go at once, before choosePoints is
        // called again for the wrong choices.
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

    const MExpression& x1 = first.m_x;
    const MExpression& y1 = first.m_y;
    const MExpression& x2 = second.m_x;
    const MExpression& y2 = second.m_y;
    int next = 1;
    std::vector<MExpression> slips;
    // For (1, 2) and (4, 6), at distance 5, the first slip forgets the squares and gives √(3 + 4)
    // ≈ 2.65; the second pairs x with y of the same point and gives √(1 + 2) ≈ 1.73. Exact radical
    // answers skip both, since they would put a root under a root.
    if (!(o.numberFormat == 3 && o.answerForm != 1)) {
        slips.push_back(sqrt(abs(x2 - x1) + abs(y2 - y1)));
        slips.push_back(sqrt(abs(x1 - y1) + abs(x2 - y2)));
    }
    // Adds the coordinates instead of subtracting them: for the same points √(25 + 64) ≈ 9.43. The
    // next slip also subtracts the squares, √|25 − 64| ≈ 6.24.
    if (meetsChance(80))
        slips.push_back(sqrt((x2 + x1) * (x2 + x1) + (y2 + y1) * (y2 + y1)));
    if (meetsChance(80))
        slips.push_back(sqrt(abs((x2 + x1) * (x2 + x1) - (y2 + y1) * (y2 + y1))));
    // One less than the number of choices, held between 1 and 4. The loops further down do not
    // look at it and go on until slot 4 is filled.
    const int wrongCount = std::clamp(question->getNumChoices(), 2, 5) - 1;
    offerDrawnDistances(question, next, answer, wrongCount);
    // The modelled slips, then distances of fresh points, fill the slots the drawn distances left; one in a
    // factor's ratio to a choice set before it (the unsquared differences often come to about a third of
    // the distance) is left out, since alone in that ratio beside the answer it would point at it.
    const auto offerApart = [&](const MExpression& wrong) {
        double value = 0;
        if (!formatAnswer(wrong).asDecimal(value, 0, 0))
            return;
        MMathList choice;
        // Slot 0 is included, so the answer itself is compared too. For the answer 5 the slip √3
        // is left out, since 3 · 1.73 ≈ 5.2 lies within 0.25 of 5, while √7 stays, as 2 · 2.65 ≈
        // 5.3 does not.
        for (int slot = 0; slot < next; ++slot) {
            double set = 0;
            if (question->getChoice(slot, choice) && choice.count() == 1 && choice[0] &&
                choice[0]->extractExpression().asDecimal(set, 0, 0) && distancesInFactorRatio(set, value))
                return;
        }
        offer(question, next, wrong);
    };
    for (const MExpression& slip : slips)
        offerApart(slip);
    // Takes the ID values of these extra points, which nobody reads; the question's ID was set
    // from ids above.
    int scratch[6] = {0, 0, 0, 0, 0, 0};
    const auto freshDistance = [&] {
        MOrderedPair p;
        MOrderedPair q;
        choosePoints(p, q, scratch, 1);
        return distance(p, q);
    };
    // The rules loosen step by step: first fresh distances apart from the choices set, then fresh
    // distances in any ratio, then the numbers from 1 up. The lowest limit is 20, so at least 1 to
    // 20 stay within it for the four slots.
    for (int draw = 0; next <= 4 && draw < maxRedraws; ++draw)
        offerApart(freshDistance());
    // Where the points leave no distance apart from the choices set, any fresh distance fills the slots.
    for (int draw = 0; next <= 4 && draw < maxRedraws; ++draw)
        offer(question, next, freshDistance());
    // Whole distances past the limit's reach of the draws, each distinct: the slots always fill.
    for (long k = 1; next <= 4 && k <= 40; ++k)
        offer(question, next, MExpression(k));
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
