#include "problemkit/MShownChoices.h"

#include "core/CString.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/typeset/MMathList.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Rounds of a whole set before its pattern of pairs is given up, and draws of one member in a round.
const int kSetRounds = 40;
const int kMemberDraws = 120;
// Centres weighed for one anchor; wider spans are weighed on a stride.
const long long kMostCentres = 4096;
// Places walked from the key when no window can hold the set.
const long long kMostWalk = 100000;
// Places beyond this size are not drawn: their products would overflow.
const long long kLargestPlace = 1LL << 52;

// Uniform in 0..n-1 (n up to 2^62) from one or two vnRand draws.
long long drawBelow(long long n)
{
    if (n <= 1)
        return 0;
    if (n <= VN_RAND_MAX)
        return vnRand() % n;
    const unsigned long long wide =
        (static_cast<unsigned long long>(vnRand()) << 31) ^ static_cast<unsigned long long>(vnRand());
    return static_cast<long long>(wide % static_cast<unsigned long long>(n));
}

double drawUnit()
{
    return (static_cast<double>(vnRand()) + 0.5) / (static_cast<double>(VN_RAND_MAX) + 1.0);
}

struct Window
{
    long long low;
    long long high;
};

long long halfWidth(const MChoiceAxis& axis, long long centre)
{
    const double spread = std::clamp(axis.spread, 0.0, 0.9);
    const double h = std::ceil(spread * std::fabs(static_cast<double>(centre)));
    return std::max<long long>(std::max<long long>(axis.fewest, 1),
                               static_cast<long long>(std::min(h, 1e15)));
}

Window windowAround(const MChoiceAxis& axis, long long centre)
{
    const long long h = halfWidth(axis, centre);
    return {std::max(axis.lowest, centre - h), std::min(axis.highest, centre + h)};
}

// The centres of windows come from a prior even on a log scale (flat below the size at which windows stop
// growing), as keys spread over many sizes are. A centre is drawn with the weight its prior gives it over
// the places its window holds, among those whose window holds the anchor and `need` places: so the anchor
// is a blind pick of the window drawn. `allowed` counts the places a window may show, where it is given.
Window drawWindow(const MChoiceAxis& axis, long long anchor, long long need,
                  const std::function<bool(long long)>& allowedAt)
{
    const double spread = std::clamp(axis.spread, 0.0, 0.9);
    const double fewest = static_cast<double>(std::max<long long>(axis.fewest, 1));
    const double reach = (fewest + 2 + spread * std::fabs(static_cast<double>(anchor))) / (1 - spread);
    const long long span = static_cast<long long>(std::min(reach, 1e15)) + 1;
    const long long first = anchor - span;
    const long long count = 2 * span + 1;
    const long long stride = std::max<long long>(1, (count + kMostCentres - 1) / kMostCentres);
    const double flatBelow = spread > 0 ? std::max(fewest / spread, 1.0) : 1e300;
    // Narrow windows count the places they may show exactly (a rule such as a last digit not 0 leaves a
    // share that varies there); wide ones count every place, their share being steady.
    std::vector<long long> prefix;
    const long long prefixFirst = first - span - static_cast<long long>(fewest) - 2;
    if (allowedAt && span <= 600) {
        prefix.push_back(0);
        for (long long at = prefixFirst; at <= first + count + span + static_cast<long long>(fewest) + 2;
             ++at)
            prefix.push_back(prefix.back() + (allowedAt(at) ? 1 : 0));
    }
    const auto places = [&](const Window& w) {
        const long long from = w.low - prefixFirst;
        const long long to = w.high - prefixFirst + 1;
        if (prefix.empty() || from < 0 || to >= static_cast<long long>(prefix.size()))
            return w.high - w.low + 1;
        return prefix[size_t(to)] - prefix[size_t(from)];
    };
    std::vector<long long> centres;
    std::vector<double> weights;
    double total = 0;
    for (long long at = first; at < first + count; at += stride) {
        const long long centre = std::min(first + count - 1, at + drawBelow(stride));
        const Window w = windowAround(axis, centre);
        if (anchor < w.low || anchor > w.high)
            continue;
        const long long width = places(w);
        if (width < need)
            continue;
        centres.push_back(centre);
        const double prior = 1.0 / std::max(flatBelow, std::fabs(static_cast<double>(centre)));
        total += prior / static_cast<double>(width);
        weights.push_back(total);
    }
    if (centres.empty()) {
        const long long h = std::max<long long>(need, halfWidth(axis, anchor));
        return {std::max(axis.lowest, anchor - h), std::min(axis.highest, anchor + h)};
    }
    const double u = drawUnit() * total;
    const size_t k = std::min(centres.size() - 1,
                              size_t(std::lower_bound(weights.begin(), weights.end(), u) - weights.begin()));
    return windowAround(axis, centres[k]);
}

class SetBuilder
{
public:
    explicit SetBuilder(const MChoiceRequest& request)
        : m_request(request)
    {
    }

    bool inBounds(const MChoicePoint& p) const
    {
        if (p.size() != m_request.axes.size())
            return false;
        for (size_t a = 0; a < p.size(); ++a) {
            if (p[a] < m_request.axes[a].lowest || p[a] > m_request.axes[a].highest ||
                std::llabs(p[a]) > kLargestPlace)
                return false;
        }
        return !m_request.allows || m_request.allows(p);
    }

    CString textOf(const MChoicePoint& p) const
    {
        if (m_request.text)
            return m_request.text(p);
        CString text;
        for (const long long v : p)
            text += CString(std::to_string(v).c_str()) + ",";
        return text;
    }

    void start()
    {
        m_members.clear();
        m_texts.clear();
        m_partners.clear();
        add(m_request.key);
    }

    bool fresh(const MChoicePoint& p) const
    {
        const CString text = textOf(p);
        return std::find(m_texts.begin(), m_texts.end(), text) == m_texts.end();
    }

    void add(const MChoicePoint& p, bool pairsWithLast = false)
    {
        m_partners.push_back(pairsWithLast ? int(m_members.size()) - 1 : -1);
        if (pairsWithLast && !m_members.empty())
            m_partners[m_members.size() - 1] = int(m_members.size());
        m_members.push_back(p);
        m_texts.push_back(textOf(p));
    }

    // Whether two members other than a slip's pair stand in a factor's ratio. Near the lower bound such
    // pairs come by chance mostly with the larger member the key (small keys are rarer than the window's
    // small values), so a set holding one is drawn again.
    bool holdsChanceRatio() const
    {
        if (!m_request.value)
            return false;
        static const double ratios[] = {2, 3, 4, 8, 3.14159265358979};
        std::vector<double> values;
        for (const MChoicePoint& p : m_members)
            values.push_back(std::fabs(m_request.value(p)));
        for (size_t i = 0; i < values.size(); ++i) {
            for (size_t k = 0; k < values.size(); ++k) {
                if (i == k || m_partners[i] == int(k) || !(values[i] > 0) || !(values[k] > values[i]))
                    continue;
                for (const double r : ratios) {
                    if (std::fabs(values[k] - r * values[i]) <= 0.025 * values[k])
                        return true;
                }
            }
        }
        return false;
    }

    // A slip's image of p that can be shown beside the members.
    std::optional<MChoicePoint> image(const MChoiceSlip& slip, bool forward, const MChoicePoint& p) const
    {
        const auto& map = forward ? slip.forward : slip.backward;
        if (!map)
            return std::nullopt;
        std::optional<MChoicePoint> q = map(p);
        if (!q || !inBounds(*q))
            return std::nullopt;
        return q;
    }

    MChoicePoint drawIn(const std::vector<Window>& window) const
    {
        MChoicePoint p(window.size());
        for (size_t a = 0; a < window.size(); ++a)
            p[a] = window[a].low + drawBelow(window[a].high - window[a].low + 1);
        return p;
    }

    // A free member, or a pair of `slip` whose first end lies in the window.
    bool addFree(const std::vector<Window>& window)
    {
        for (int draw = 0; draw < kMemberDraws; ++draw) {
            const MChoicePoint p = drawIn(window);
            if (inBounds(p) && fresh(p)) {
                add(p);
                return true;
            }
        }
        return false;
    }

    bool addPair(const std::vector<Window>& window, const MChoiceSlip& slip)
    {
        for (int draw = 0; draw < kMemberDraws; ++draw) {
            const MChoicePoint p = drawIn(window);
            if (!inBounds(p) || !fresh(p))
                continue;
            const std::optional<MChoicePoint> q = image(slip, true, p);
            if (!q || !fresh(*q) || textOf(*q) == textOf(p))
                continue;
            add(p);
            add(*q, true);
            return true;
        }
        return false;
    }

    std::vector<MChoicePoint> wrongs() const { return {m_members.begin() + 1, m_members.end()}; }

    const MChoiceRequest& m_request;
    std::vector<MChoicePoint> m_members;
    std::vector<CString> m_texts;
    // The index of each member's pair partner, or -1.
    std::vector<int> m_partners;
};

void shuffle(std::vector<MChoicePoint>& points)
{
    for (size_t i = 0; i + 1 < points.size(); ++i)
        std::swap(points[i], points[i + size_t(drawBelow(static_cast<long long>(points.size() - i)))]);
}

// The set with `pairs` pairs of the slips (taken in turn), the key in a role drawn uniformly from those
// its place allows; empty when the rounds ran out.
std::vector<MChoicePoint> drawPattern(const MChoiceRequest& request, SetBuilder& set, int members, int pairs)
{
    const size_t axes = request.axes.size();
    // Roles: 2i the first end of pair i, 2i + 1 its second end, then free members. A role the key's place
    // cannot take (an odd count cannot be twice another) takes keys only near as often as it can, so
    // that every role is the key's as often over the keys round it: its weight is 1 / (members times the
    // share of places near the key that can take it), the free roles sharing what is left.
    const auto canTake = [&](int role, const MChoicePoint& p) {
        if (role >= 2 * pairs)
            return true;
        const MChoiceSlip& slip = request.slips[size_t(role / 2) % request.slips.size()];
        const std::optional<MChoicePoint> partner = set.image(slip, role % 2 == 0, p);
        return partner && set.textOf(*partner) != set.textOf(p);
    };
    std::vector<double> weights(size_t(members), 0.0);
    double constrained = 0;
    int free = 0;
    for (int role = 0; role < members; ++role) {
        int near = 0, taking = 0;
        for (size_t a = 0; a < axes; ++a) {
            const long long h = halfWidth(request.axes[a], request.key[a]);
            for (int k = 0; k < 48; ++k) {
                MChoicePoint p = request.key;
                p[a] += (2 * h * k) / 47 - h;
                if (!set.inBounds(p))
                    continue;
                ++near;
                taking += canTake(role, p) ? 1 : 0;
            }
        }
        if (near == 0 || taking == near) {
            weights[size_t(role)] = -1;
            ++free;
            continue;
        }
        if (canTake(role, request.key))
            weights[size_t(role)] = double(near) / double(taking) / members;
        constrained += weights[size_t(role)];
    }
    for (int role = 0; role < members; ++role) {
        if (weights[size_t(role)] < 0)
            weights[size_t(role)] = canTake(role, request.key) ? std::max(0.0, 1 - constrained) / free : 0;
    }
    double total = 0;
    for (const double w : weights)
        total += w;
    if (!(total > 0))
        return {};
    const auto drawRole = [&]() {
        double u = drawUnit() * total;
        for (int role = 0; role < members; ++role) {
            u -= weights[size_t(role)];
            if (u < 0 && weights[size_t(role)] > 0)
                return role;
        }
        for (int role = members - 1; role >= 0; --role) {
            if (weights[size_t(role)] > 0)
                return role;
        }
        return members - 1;
    };
    const long long need = axes == 1 ? members + 1 : 2;
    std::function<bool(long long)> allowedAt;
    if (axes == 1 && request.allows)
        allowedAt = [&set](long long at) { return set.inBounds({at}); };
    for (int round = 0; round < kSetRounds; ++round) {
        const int role = drawRole();
        set.start();
        MChoicePoint anchor = request.key;
        if (role < 2 * pairs) {
            const MChoiceSlip& slip = request.slips[size_t(role / 2) % request.slips.size()];
            const MChoicePoint partner = *set.image(slip, role % 2 == 0, request.key);
            if (role % 2 == 1)
                anchor = partner;
            if (!set.fresh(partner))
                continue;
            set.add(partner, true);
        }
        std::vector<Window> window;
        for (size_t a = 0; a < axes; ++a)
            window.push_back(drawWindow(request.axes[a], anchor[a], need, allowedAt));
        bool filled = true;
        for (int other = 0; other < 2 * pairs && filled; other += 2) {
            if (other / 2 != (role < 2 * pairs ? role / 2 : -1))
                filled = set.addPair(window, request.slips[size_t(other / 2) % request.slips.size()]);
        }
        while (filled && int(set.m_members.size()) < members)
            filled = set.addFree(window);
        if (filled && !set.holdsChanceRatio())
            return set.wrongs();
    }
    return {};
}

// The allowed places nearest the key, axis by axis, either side in turn.
std::vector<MChoicePoint> nearestPlaces(const MChoiceRequest& request, SetBuilder& set, int members)
{
    set.start();
    const long long side = drawBelow(2) == 0 ? 1 : -1;
    for (size_t a = 0; a < request.axes.size(); ++a) {
        const MChoiceAxis& axis = request.axes[a];
        for (long long step = 1; step <= kMostWalk && int(set.m_members.size()) < members; ++step) {
            if (request.key[a] - step < axis.lowest && request.key[a] + step > axis.highest)
                break;
            for (const long long sign : {side, -side}) {
                MChoicePoint p = request.key;
                p[a] += sign * step;
                if (int(set.m_members.size()) < members && set.inBounds(p) && set.fresh(p))
                    set.add(p);
            }
        }
    }
    return set.wrongs();
}

} // namespace

MChoiceSlip ratioSlip(long long numerator, long long denominator)
{
    const auto scaled = [](long long times, long long over) {
        return [times, over](const MChoicePoint& p) -> std::optional<MChoicePoint> {
            if (p.size() != 1 || times <= 0 || over <= 0 || std::llabs(p[0]) > kLargestPlace / times)
                return std::nullopt;
            const long long product = p[0] * times;
            if (product % over != 0)
                return std::nullopt;
            return MChoicePoint{product / over};
        };
    };
    return {scaled(numerator, denominator), scaled(denominator, numerator)};
}

MChoiceSlip complementSlip(long long total)
{
    const auto other = [total](const MChoicePoint& p) -> std::optional<MChoicePoint> {
        if (p.size() != 1 || std::llabs(p[0]) > kLargestPlace || std::llabs(total) > kLargestPlace)
            return std::nullopt;
        return MChoicePoint{total - p[0]};
    };
    return {other, other};
}

namespace {

// Whether every coordinate of p and of the change stays small enough to add without overflow.
bool addsSafely(const MChoicePoint& p, const MChoicePoint& change)
{
    if (p.size() != change.size())
        return false;
    for (size_t a = 0; a < p.size(); ++a) {
        if (std::llabs(p[a]) > kLargestPlace || std::llabs(change[a]) > kLargestPlace)
            return false;
    }
    return true;
}

} // namespace

MChoiceSlip offsetSlip(const MChoicePoint& offset)
{
    const auto moved = [offset](long long sign) {
        return [offset, sign](const MChoicePoint& p) -> std::optional<MChoicePoint> {
            if (!addsSafely(p, offset))
                return std::nullopt;
            MChoicePoint q(p.size());
            for (size_t a = 0; a < p.size(); ++a)
                q[a] = p[a] + sign * offset[a];
            return q;
        };
    };
    return {moved(1), moved(-1)};
}

MChoiceSlip mirrorSlip(const MChoicePoint& total)
{
    const auto other = [total](const MChoicePoint& p) -> std::optional<MChoicePoint> {
        if (!addsSafely(p, total))
            return std::nullopt;
        MChoicePoint q(p.size());
        for (size_t a = 0; a < p.size(); ++a)
            q[a] = total[a] - p[a];
        return q;
    };
    return {other, other};
}

std::vector<MChoicePoint> drawShownChoices(const MChoiceRequest& request)
{
    const int wrongCount = std::clamp(request.wrongCount, 0, 16);
    if (wrongCount == 0 || request.axes.empty() || request.key.size() != request.axes.size())
        return {};
    for (const long long v : request.key) {
        if (std::llabs(v) > kLargestPlace)
            return {};
    }
    SetBuilder set(request);
    const int members = wrongCount + 1;
    const int most = request.slips.empty() ? 0 : members / 2;
    for (int pairs = most; pairs >= 0; --pairs) {
        std::vector<MChoicePoint> wrongs = drawPattern(request, set, members, pairs);
        if (!wrongs.empty()) {
            shuffle(wrongs);
            return wrongs;
        }
    }
    std::vector<MChoicePoint> wrongs = nearestPlaces(request, set, members);
    shuffle(wrongs);
    return wrongs;
}

MChoiceRequest lineChoiceRequest(long long key, long long lowest, long long highest, int wrongCount)
{
    MChoiceRequest request;
    request.key = {key};
    MChoiceAxis axis;
    axis.lowest = lowest;
    axis.highest = highest;
    request.axes = {axis};
    request.wrongCount = wrongCount;
    return request;
}

void offerShownChoices(MExpQuestion* question, int& next, const std::vector<MChoicePoint>& places,
                       const std::function<MMathList(const MChoicePoint&)>& format)
{
    for (const MChoicePoint& place : places) {
        if (!question || next > 4)
            return;
        if (question->setChoice(next, format(place), 0))
            ++next;
    }
}

int shownDecimals(double value, int most)
{
    const int places = std::clamp(most, 0, 9);
    const double scaled = std::round(value * std::pow(10.0, places));
    if (!std::isfinite(scaled) || std::fabs(scaled) > 1e17)
        return 0;
    long long n = static_cast<long long>(scaled);
    int shown = places;
    while (shown > 0 && n % 10 == 0) {
        n /= 10;
        --shown;
    }
    return shown;
}

long long decimalPlace(double value, int places)
{
    const double scaled = std::round(value * std::pow(10.0, std::clamp(places, 0, 9)));
    if (!std::isfinite(scaled) || std::fabs(scaled) > static_cast<double>(kLargestPlace))
        return 0;
    return static_cast<long long>(scaled);
}

bool showsDecimals(long long place, int places)
{
    return places <= 0 || place % 10 != 0;
}
