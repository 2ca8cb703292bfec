#include "topics/coordinate/MMidpointGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MNumber.h"
#include "math/objects/MOrderedPair.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MQuadratics.h"
#include "problemkit/MRandomVariables.h"
#include "problemkit/MSegmentPlanes.h"
#include "problemkit/MShownChoices.h"
#include "ridoreva/graphs/MRidorevaGraph.h"
#include "topics/common/MTopicSupport.h"
#include "topics/coordinate/MMidpointOptions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <optional>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MMidpointGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr int midpointRanges[] = {4, 6, 8, 10, 12, 14, 20, 40, 75, 200, 1000};
// Fraction data are read up to this denominator.
constexpr long maxDenominator = 1000;

MExpression number(long value)
{
    return MExpression(value);
}

} // namespace

MMidpointGenerator::MMidpointGenerator()
{
    m_directions = "Set the directions dynamically.";
    m_description = "Using The Midpoint Formula";
}

MMidpointGenerator::~MMidpointGenerator() = default;

void MMidpointGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MMidpointGenerator::getRange() const
{
    const int index = live().range;
    return index >= 0 && index <= 10 ? midpointRanges[index] : 13;
}

MOrderedPair MMidpointGenerator::inAnswerForm(MExpression x, MExpression y) const
{
    const int decimal = live().answerForm == 1 ? 1 : 0;
    convertSolutions(x, y, decimal, decimal, 1);
    return MOrderedPair(x, y);
}

void MMidpointGenerator::createProblem(MMathList& text, MOrderedPair& answer, MOrderedPair& a,
                                       MOrderedPair& b, int* ids)
{
    const Options o = live();
    const MExpression two = number(2);
    if (o.complexity == 1) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        drawSegmentPlanePoints(x1, y1, x2, y2, true, maxRedraws);
        a = MOrderedPair(number(x1), number(y1));
        b = MOrderedPair(number(x2), number(y2));
        const std::unique_ptr<MRidorevaGraph> plane(createSegmentPlane(x1, y1, x2, y2));
        text.append(MMathObject(*plane));
        ids[0] = x1;
        ids[1] = y1;
        ids[2] = x2;
        ids[3] = y2;
        answer = MOrderedPair(number(x1 + x2) / two, number(y1 + y2) / two);
    } else {
        const long r = getRange();
        const int kind = convertQelNumType(o.numberFormat);
        const MExpression x1 = getRandEx(-r, r, kind, ids[0], 0, 0, 0, 0);
        const MExpression y1 = getRandEx(-r, r, kind, ids[1], 0, 0, 0, 0);
        const MExpression x2 = getRandEx(-r, r, kind, ids[2], 0, 0, 0, 0);
        const MExpression y2 = getRandEx(-r, r, kind, ids[3], 0, 0, 0, 0);
        a = MOrderedPair(x1, y1);
        b = MOrderedPair(x2, y2);
        if (o.complexity == 0) {
            text.append(MMathObject(a));
            text.append(MMathObject(",  "));
            text.append(MMathObject(b));
            answer = MOrderedPair((x1 + x2) / two, (y1 + y2) / two);
        } else {
            text.append(MMathObject("Endpoint: "));
            text.append(MMathObject(a));
            text.append(MMathObject(",  midpoint: "));
            text.append(MMathObject(b));
            answer = MOrderedPair((x2 + x2) - x1, (y2 + y2) - y1);
        }
    }
    ids[4] = o.complexity;
    ids[5] = 0;
    answer = inAnswerForm(answer.m_x, answer.m_y);
}

bool MMidpointGenerator::offerEndpointChoices(MExpQuestion* question, const MOrderedPair& a,
                                              const MOrderedPair& b)
{
    double given[4] = {0, 0, 0, 0};
    int k = 0;
    for (const MExpression* v : {&a.m_x, &a.m_y, &b.m_x, &b.m_y}) {
        if (!v->asDecimal(given[k++], 0, 0) || !(std::fabs(given[k - 1]) < 1e6))
            return false;
    }
    // Each coordinate on the places of the key's own: whole, decimals of the key's count, the last not 0,
    // or fractions of the key's denominator in lowest terms. Fractions in tenths would be shown as decimals
    // beside a key of fractions.
    const bool fractions = live().numberFormat == 1;
    const auto denominator = [](double v) -> long long {
        for (long long q = 1; q <= maxDenominator; ++q) {
            if (std::fabs(v * double(q) - std::round(v * double(q))) < 1e-9)
                return q;
        }
        return 0;
    };
    int places[2] = {0, 0};
    long long scales[2] = {1, 1};
    // Drawn fractions may pass the bound a little.
    double bound = double(getRange());
    for (const double v : given)
        bound = std::max(bound, std::ceil(std::fabs(v)));
    MChoicePoint key(2);
    for (int axis = 0; axis < 2; ++axis) {
        const double value = 2 * given[2 + axis] - given[axis];
        if (fractions) {
            // The key's denominator in lowest terms divides the data's common one.
            const long long common = std::lcm(denominator(given[axis]), denominator(given[2 + axis]));
            if (common == 0)
                return false;
            scales[axis] = common / std::gcd(std::llabs(std::llround(value * double(common))), common);
        } else {
            places[axis] = shownDecimals(value, 3);
            scales[axis] = std::llround(std::pow(10.0, places[axis]));
        }
        key[size_t(axis)] = std::llround(value * double(scales[axis]));
        if (std::fabs(double(key[size_t(axis)]) / double(scales[axis]) - value) > 1e-9 ||
            (places[axis] > 0 && live().numberFormat != 2))
            return false;
    }
    // A point of the data on the key's places, where it has one.
    const auto onPlaces = [&scales](double x, double y) -> std::optional<MChoicePoint> {
        const MChoicePoint p = {std::llround(x * double(scales[0])), std::llround(y * double(scales[1]))};
        if (std::fabs(double(p[0]) / double(scales[0]) - x) > 1e-9 ||
            std::fabs(double(p[1]) / double(scales[1]) - y) > 1e-9)
            return std::nullopt;
        return p;
    };
    const std::optional<MChoicePoint> endpoint = onPlaces(given[0], given[1]);
    const std::optional<MChoicePoint> midpoint = onPlaces(given[2], given[3]);
    MChoiceRequest request = lineChoiceRequest(0, 0, 0);
    request.key = key;
    request.axes.clear();
    const bool apart = given[0] != given[2] || given[1] != given[3];
    for (int axis = 0; axis < 2; ++axis) {
        // Data within the bound R give every point of their places within 3R: (2b - a) takes any value a
        // leaves it.
        const long long reach = std::llround(3.0 * bound * double(scales[axis]));
        MChoiceAxis line = lineChoiceRequest(0, -reach, reach).axes[0];
        // The other endpoint lies beyond the midpoint from the given one: a point on the given one's side, or
        // off the line through both where they share a coordinate, would be ruled out by that alone, and the
        // key would be the one choice beyond the midpoint.
        const double step = given[2 + axis] - given[axis];
        const double middle = given[2 + axis] * double(scales[axis]);
        if (apart && step > 0)
            line.lowest = (long long)std::floor(middle + 1e-9) + 1;
        else if (apart && step < 0)
            line.highest = (long long)std::ceil(middle - 1e-9) - 1;
        else if (apart)
            line.lowest = line.highest = key[size_t(axis)];
        request.axes.push_back(line);
    }
    const auto ofKeysForm = [fractions, places, scales](long long place, int axis) {
        return fractions ? std::gcd(std::llabs(place), scales[axis]) == 1
                         : showsDecimals(place, places[axis]);
    };
    request.allows = [endpoint, midpoint, ofKeysForm](const MChoicePoint& p) {
        return p != endpoint && p != midpoint && ofKeysForm(p[0], 0) && ofKeysForm(p[1], 1);
    };
    // The step from the endpoint to the midpoint given as the endpoint (b - a): the slip of the midpoint's
    // problem in the key's form. The midpoint doubled less the endpoint read the other way (2a - b) lies on
    // the given endpoint's side, where no choice may.
    if (midpoint)
        request.slips.push_back(offsetSlip({-(*midpoint)[0], -(*midpoint)[1]}));
    const auto coordinate = [fractions, &places, &scales](long long place, int axis) {
        if (fractions)
            return number(long(place)) / number(long(scales[axis]));
        return places[axis] == 0 ? MExpression(long(place))
                                 : MExpression(MNumber(double(place) / double(scales[axis]), 0));
    };
    const auto pairOf = [this, &coordinate](const MChoicePoint& p) {
        return MMathList(MMathObject(inAnswerForm(coordinate(p[0], 0), coordinate(p[1], 1))));
    };
    int next = 1;
    offerShownChoices(question, next, drawShownChoices(request), pairOf);
    // Only a bound too small for four other points leaves slots: steps from the answer fill them.
    for (long long n = 1; next <= 4 && n <= 40; ++n) {
        const MChoicePoint p = {request.key[0] + (n % 2 ? 1 : -1) * ((n + 1) / 2), request.key[1]};
        if (p[0] >= request.axes[0].lowest && p[0] <= request.axes[0].highest && request.allows(p) &&
            question->setChoice(next, pairOf(p), 0))
            ++next;
    }
    return true;
}

bool MMidpointGenerator::offerMidpointChoices(MExpQuestion* question, const MOrderedPair& a,
                                              const MOrderedPair& b, long bound)
{
    double given[4] = {0, 0, 0, 0};
    // Drawn fractions may pass the bound a little; the midpoints lie within the data.
    double reachValue = double(bound);
    int k = 0;
    for (const MExpression* v : {&a.m_x, &a.m_y, &b.m_x, &b.m_y}) {
        if (!v->asDecimal(given[k], 0, 0) || !(std::fabs(given[k]) < 1e6))
            return false;
        reachValue = std::max(reachValue, std::ceil(std::fabs(given[k])));
        ++k;
    }
    // Places are halves of the data's unit on each axis (a whole, a last decimal, a common denominator): the
    // midpoint of such data is a whole number of units or a half, as the key is, and so is every wrong
    // point. A point of another form, or one beside it, would stand apart.
    // The data's unit on an axis: a power of ten for decimals, the least common denominator for fractions.
    const bool decimals = live().numberFormat == 2;
    const auto denominator = [decimals](double v) -> long {
        if (decimals)
            return long(std::llround(std::pow(10.0, shownDecimals(v, 3))));
        for (long q = 1; q <= maxDenominator; ++q) {
            if (std::fabs(v * double(q) - std::round(v * double(q))) < 1e-9)
                return q;
        }
        return 0;
    };
    long units[2] = {1, 1};
    double steps[2] = {1, 1};
    MChoicePoint key(2);
    for (int axis = 0; axis < 2; ++axis) {
        const long p = denominator(given[axis]);
        const long q = denominator(given[2 + axis]);
        if (p == 0 || q == 0)
            return false;
        units[axis] = 2 * std::lcm(p, q);
        steps[axis] = 1.0 / double(units[axis]);
        key[size_t(axis)] = std::llround((given[axis] + given[2 + axis]) / 2 / steps[axis]);
    }
    const auto onPlaces = [&steps](double x, double y) -> std::optional<MChoicePoint> {
        const MChoicePoint p = {std::llround(x / steps[0]), std::llround(y / steps[1])};
        if (std::fabs(double(p[0]) * steps[0] - x) > 1e-9 || std::fabs(double(p[1]) * steps[1] - y) > 1e-9)
            return std::nullopt;
        return p;
    };
    const std::optional<MChoicePoint> endpointA = onPlaces(given[0], given[1]);
    const std::optional<MChoicePoint> endpointB = onPlaces(given[2], given[3]);
    if (!endpointA || !endpointB)
        return false;
    MChoiceRequest request = lineChoiceRequest(0, 0, 0);
    request.key = key;
    request.axes.clear();
    for (int axis = 0; axis < 2; ++axis) {
        const long long reach = std::llround(reachValue / steps[axis]);
        request.axes.push_back(lineChoiceRequest(0, -reach, reach).axes[0]);
    }
    request.allows = [key, endpointA, endpointB](const MChoicePoint& p) {
        return p != *endpointA && p != *endpointB && (p[0] - key[0]) % 2 == 0 && (p[1] - key[1]) % 2 == 0;
    };
    // Half the difference instead of half the sum: the key less the second endpoint, shown as a pair with
    // the key at either end. Going from the first endpoint through the second, and each point's own
    // coordinates averaged, are no relation of the key: they stand where a wrong point could, unless they
    // share a coordinate with the key (a vertical segment), which no two drawn points do as often.
    request.slips.push_back(offsetSlip({-(*endpointB)[0], -(*endpointB)[1]}));
    for (const std::optional<MChoicePoint>& named :
         {onPlaces(2 * given[2] - given[0], 2 * given[3] - given[1]),
          onPlaces((given[0] + given[1]) / 2, (given[2] + given[3]) / 2)}) {
        if (named && (*named)[0] != key[0] && (*named)[1] != key[1])
            request.named.push_back(*named);
    }
    const bool whole = units[0] == 2 && units[1] == 2;
    const auto coordinate = [whole, decimals, &units, &steps](long long place, int axis) {
        return decimals && !whole ? MExpression(MNumber(double(place) * steps[axis], 0))
                                  : number(long(place)) / number(units[axis]);
    };
    const auto pairOf = [this, &coordinate](const MChoicePoint& p) {
        return MMathList(MMathObject(inAnswerForm(coordinate(p[0], 0), coordinate(p[1], 1))));
    };
    int next = 1;
    offerShownChoices(question, next, drawShownChoices(request), pairOf);
    // Only a bound too small for four other points leaves slots: steps from the answer fill them.
    for (long long n = 1; next <= 4 && n <= 40; ++n) {
        const MChoicePoint p = {key[0] + (n % 2 ? 2 : -2) * ((n + 1) / 2), key[1]};
        if (request.allows(p) && question->setChoice(next, pairOf(p), 0))
            ++next;
    }
    return true;
}

void MMidpointGenerator::addChoices(MExpQuestion* question, const MOrderedPair& a, const MOrderedPair& b)
{
    const Options o = live();
    if (o.complexity != 0 && o.complexity != 1 && offerEndpointChoices(question, a, b))
        return;
    // The graph's points lie within 5; drawn data within the bound of the size of numbers.
    if ((o.complexity == 1 && offerMidpointChoices(question, a, b, 5)) ||
        (o.complexity == 0 && offerMidpointChoices(question, a, b, getRange())))
        return;
    const MExpression two = number(2);
    const MExpression& ax = a.m_x;
    const MExpression& ay = a.m_y;
    const MExpression& bx = b.m_x;
    const MExpression& by = b.m_y;
    int next = 1;
    const auto offer = [&](const MExpression& x, const MExpression& y) {
        if (next <= 4 && question->setChoice(next, MMathObject(inAnswerForm(x, y)), 0))
            ++next;
    };
    offer(two * bx - ax, two * by - ay);
    offer((ax - bx) / two, (ay - by) / two);
    offer((ax + ay) / two, (bx + by) / two);

    const int r = getRange();
    const int kind = convertQelNumType(live().numberFormat);
    for (int draw = 0; next <= 4 && draw < maxRedraws; ++draw) {
        const int p = getRandom(-r, r, kind);
        const int q = getRandom(-r, r, kind);
        const int s = getRandom(-r, r, kind);
        const int t = getRandom(-r, r, kind);
        offer(number(p + q) / two, number(s + t) / two);
    }
    // Distinct pairs no draw needs: a repeat of the answer is refused, so these always fill the slots.
    for (long k = 1; next <= 4 && k <= 20; ++k)
        offer(number(k) / two, number(-k));
    // A whole point among points in halves would be the one whole choice: the whole points of the other
    // formulas join it.
    offerAnswerForm(question, choiceWholeNumbers, [&](int k) {
        const MExpression x = k == 1 ? two * ax - bx : ax + bx + number(k - 2);
        const MExpression y = k == 1 ? two * ay - by : ay + by;
        return MMathList(MMathObject(inAnswerForm(x, y)));
    });
}

MQuestion* MMidpointGenerator::generate()
{
    const Options o = live();
    MMathList text;
    MOrderedPair answer;
    MOrderedPair a;
    MOrderedPair b;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    createProblem(text, answer, a, b, ids);

    auto* question = new MExpQuestion;
    setupTopicQuestion(question, *this, o.questionType);
    question->setID(questionCode, ids[0], ids[1], ids[2], ids[3], ids[4], ids[5]);
    question->m_directions = "Find the midpoint: ";
    if (o.complexity == 0) {
        m_directions = "Find the midpoint of the line segment with the given endpoints.";
        static const char* const descriptions[] = {"Using The Midpoint Formula with Integers",
                                                   "Using The Midpoint Formula with Fractions",
                                                   "Using The Midpoint Formula with Decimals"};
        if (o.numberFormat >= 0 && o.numberFormat <= 2)
            m_description = descriptions[o.numberFormat];
    } else if (o.complexity == 1) {
        m_directions = "Find the midpoint of each line segment.";
        m_description = "Using The Midpoint Formula Given a Graph";
    } else {
        m_directions = "Find the other endpoint of the line segment with the given endpoint and midpoint.";
        m_description = "Using The Midpoint Formula to Find an Endpoint";
    }
    question->setQuestion(text);
    question->setChoice(0, MMathObject(answer), 1);
    addChoices(question, a, b);
    m_spaceTrailing = spaceAfterQuestion;
    question->setSpaceTrailing(spaceAfterQuestion);
    question->scrambleChoices(1);
    return question;
}
