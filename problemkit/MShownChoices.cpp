#include "problemkit/MShownChoices.h"

#include "core/CString.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/typeset/MMathList.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <utility>

namespace {

// Rounds of a whole set before its pattern of pairs is given up, and draws of one member in a round.
const int kSetRounds = 40;
const int kMemberDraws = 120;
// Places walked from the key where no window can hold the set even with factors' ratios.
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

// The scale places are laid on: even below `flat` (where a window stops growing), logarithmic above it, and
// odd about 0. Windows are tiles of one length on it, so a window's width is a fixed share of its size.
struct Scale
{
    double flat = 10;
    double length = 0.85;

    explicit Scale(const MChoiceAxis& axis)
    {
        const double spread = std::clamp(axis.spread, 0.05, 0.9);
        flat = std::max(static_cast<double>(std::max<long long>(axis.fewest, 1)) / spread, 1.0);
        length = std::log((1 + spread) / (1 - spread));
    }

    double at(double x) const
    {
        const double size = std::fabs(x);
        const double t = size <= flat ? size / flat : 1 + std::log(size / flat);
        return x < 0 ? -t : t;
    }

    double place(double t) const
    {
        const double size = std::fabs(t);
        const double x = size <= 1 ? size * flat : flat * std::exp(std::min(size - 1, 700.0));
        return t < 0 ? -x : x;
    }
};

struct Window
{
    long long low;
    long long high;
    Scale scale;

    // Whether most of the window lies where the scale is even (near 0), as the keys of a uniform draw of
    // small counts do.
    bool mostlyEven() const
    {
        const double first = scale.at(double(low)), last = scale.at(double(high));
        const double even = std::max(0.0, std::min(last, 1.0) - std::max(first, -1.0));
        return even >= 0.5 * (last - first);
    }
};

// The tiles of the scale shifted by a phase: place x lies in tile floor(at(x) / length + phase).
class Tiles
{
public:
    Tiles(const MChoiceAxis& axis, double phase)
        : m_axis(axis)
        , m_scale(axis)
        , m_phase(phase)
    {
    }

    long long tileOf(long long x) const
    {
        return static_cast<long long>(
            std::floor(m_scale.at(static_cast<double>(x)) / m_scale.length + m_phase));
    }

    // The first place of tile j, or of the first tile after it that holds one.
    long long firstOf(long long tile) const
    {
        const double t = (static_cast<double>(tile) - m_phase) * m_scale.length;
        double guess = std::ceil(m_scale.place(t));
        guess = std::clamp(guess, -static_cast<double>(kLargestPlace), static_cast<double>(kLargestPlace));
        long long x = static_cast<long long>(guess);
        for (int step = 0; step < 8 && tileOf(x - 1) >= tile; ++step)
            --x;
        for (int step = 0; step < 8 && tileOf(x) < tile; ++step)
            ++x;
        return x;
    }

    Window tile(long long j) const
    {
        return {std::max(m_axis.lowest, firstOf(j)), std::min(m_axis.highest, firstOf(j + 1) - 1), m_scale};
    }

private:
    const MChoiceAxis& m_axis;
    Scale m_scale;
    double m_phase;
};

// The allowed places of an axis from either end to a place, counted once for all the windows of a draw
// (a draw's rounds lay thousands of windows) and only as far as a window asks; past 4096 places from its
// end every place counts.
class AllowedFromEnds
{
public:
    AllowedFromEnds(const MChoiceAxis& axis, std::function<bool(long long)> allowedAt)
        : m_axis(axis)
        , m_allowedAt(std::move(allowedAt))
    {
    }

    long long fromLowest(long long x) { return count(m_low, x - m_axis.lowest, 1, m_axis.lowest); }
    long long fromHighest(long long x) { return count(m_high, m_axis.highest - x, -1, m_axis.highest); }

private:
    // counts[i]: allowed places among the first i + 1 from the end.
    long long count(std::vector<long long>& counts, long long offset, int step, long long end)
    {
        if (offset < 0)
            return 0;
        if (!m_allowedAt || offset > 4096)
            return offset + 1;
        while (static_cast<long long>(counts.size()) <= offset) {
            const long long i = static_cast<long long>(counts.size());
            counts.push_back((counts.empty() ? 0 : counts.back()) + (m_allowedAt(end + step * i) ? 1 : 0));
        }
        return counts[size_t(offset)];
    }

    const MChoiceAxis& m_axis;
    std::function<bool(long long)> m_allowedAt;
    std::vector<long long> m_low, m_high;
};

// The window of the anchor: its tile at a phase drawn uniformly, so that the window holds a set of places
// whichever of them the key is; tiles the bounds cut below `need` places join the next tile inward, so
// that the tiles still part the axis. `allowed` counts the places a window may show where it is given.
Window drawWindow(const MChoiceAxis& axis, long long anchor, long long need, AllowedFromEnds& allowed)
{
    const Tiles tiles(axis, drawUnit());
    const long long lowTile = tiles.tileOf(axis.lowest);
    const long long highTile = tiles.tileOf(axis.highest);
    long long lowGroup = lowTile;
    while (lowGroup < highTile && lowGroup - lowTile < 64 &&
           allowed.fromLowest(tiles.tile(lowGroup).high) < need)
        ++lowGroup;
    long long highGroup = highTile;
    while (highGroup > lowTile && highTile - highGroup < 64 &&
           allowed.fromHighest(tiles.tile(highGroup).low) < need)
        --highGroup;
    const Scale scale(axis);
    if (lowGroup >= highGroup)
        return {axis.lowest, axis.highest, scale};
    const long long j = tiles.tileOf(anchor);
    if (j <= lowGroup)
        return {axis.lowest, tiles.tile(lowGroup).high, scale};
    if (j >= highGroup)
        return {tiles.tile(highGroup).low, axis.highest, scale};
    return tiles.tile(j);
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

    // Whether a window of one axis lies mostly where the scale is even and shows values from 4 or less (or
    // about 0): each of 1 to 4 has two or more of its double, triple, quadruple and eightfold among a dozen
    // places, so that a rule against factors' ratios would keep them from the wrong choices.
    bool amongTheSmallestCounts(const std::vector<Window>& window) const
    {
        if (window.size() != 1 || !m_request.value)
            return false;
        const Window& w = window[0];
        const double smallest =
            std::min(std::fabs(m_request.value({w.low})), std::fabs(m_request.value({w.high})));
        return w.mostlyEven() && ((w.low <= 0 && w.high >= 0) || smallest <= 4);
    }

    // Whether two members other than a slip's pair stand in a factor's ratio. Such pairs come by chance
    // mostly with the larger member the key where keys are rarer than the window's small values, so a set
    // holding one is drawn again. Among the smallest counts the rule would keep 1 to 4 from the wrong
    // choices, so that they show mostly as keys, always the smallest choice: there only an end of a slip's
    // pair is kept out of such a ratio, which would make a chain (a, 2a, 4a) round the key.
    bool holdsChanceRatio() const
    {
        if (!m_request.value)
            return false;
        std::vector<double> values;
        for (const MChoicePoint& p : m_members)
            values.push_back(std::fabs(m_request.value(p)));
        for (size_t i = 0; i < values.size(); ++i) {
            for (size_t k = 0; k < values.size(); ++k) {
                if (i != k && m_partners[i] != int(k) && values[k] > values[i] &&
                    (m_ratiosAvoided || m_partners[i] >= 0 || m_partners[k] >= 0) &&
                    inShownFactorRatio(values[i], values[k]))
                    return true;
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

    static bool inWindow(const MChoicePoint& p, const std::vector<Window>& window)
    {
        if (p.size() != window.size())
            return false;
        for (size_t a = 0; a < p.size(); ++a) {
            if (p[a] < window[a].low || p[a] > window[a].high)
                return false;
        }
        return true;
    }

    // Even on the scale, as the keys the promise is exact for are.
    MChoicePoint drawIn(const std::vector<Window>& window) const
    {
        MChoicePoint p(window.size());
        for (size_t a = 0; a < window.size(); ++a) {
            const Window& w = window[a];
            const double first = w.scale.at(static_cast<double>(w.low) - 0.5);
            const double last = w.scale.at(static_cast<double>(w.high) + 0.5);
            const double x = std::floor(w.scale.place(first + drawUnit() * (last - first)) + 0.5);
            p[a] = std::clamp(static_cast<long long>(std::clamp(x, -1e17, 1e17)), w.low, w.high);
        }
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

    void removeLast()
    {
        if (m_members.size() <= 1)
            return;
        if (m_partners.back() >= 0)
            m_partners[size_t(m_partners.back())] = -1;
        m_members.pop_back();
        m_texts.pop_back();
        m_partners.pop_back();
    }

    std::vector<MChoicePoint> wrongs() const { return {m_members.begin() + 1, m_members.end()}; }

    const MChoiceRequest& m_request;
    bool m_ratiosAvoided = true;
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
std::vector<MChoicePoint> drawPattern(const MChoiceRequest& request, SetBuilder& set, int members, int pairs,
                                      bool avoidRatios)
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
        double near = 0, taking = 0;
        for (size_t a = 0; a < axes; ++a) {
            const MChoiceAxis& axis = request.axes[a];
            const double reach = std::clamp(axis.spread, 0.05, 0.9) * std::fabs(double(request.key[a]));
            const long long h =
                std::max(std::max<long long>(axis.fewest, 1), static_cast<long long>(std::min(reach, 1e15)));
            for (int k = 0; k < 48; ++k) {
                MChoicePoint p = request.key;
                p[a] += (2 * h * k) / 47 - h;
                if (!set.inBounds(p))
                    continue;
                const double share = request.keyShare ? std::max(0.0, request.keyShare(p)) : 1.0;
                near += share;
                taking += canTake(role, p) ? share : 0;
            }
        }
        if (!(near > 0) || !(taking < near)) {
            weights[size_t(role)] = -1;
            ++free;
            continue;
        }
        if (canTake(role, request.key))
            weights[size_t(role)] = near / taking / members;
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
    std::vector<AllowedFromEnds> allowed;
    for (size_t a = 0; a < axes; ++a)
        allowed.emplace_back(request.axes[a], allowedAt);
    std::vector<MChoicePoint> breaksRule;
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
            window.push_back(drawWindow(request.axes[a], anchor[a], need, allowed[a]));
        set.m_ratiosAvoided = avoidRatios && !set.amongTheSmallestCounts(window);
        bool filled = true;
        for (int other = 0; other < 2 * pairs && filled; other += 2) {
            if (other / 2 != (role < 2 * pairs ? role / 2 : -1))
                filled = set.addPair(window, request.slips[size_t(other / 2) % request.slips.size()]);
        }
        for (size_t n = 0; n < request.named.size() && int(set.m_members.size()) < members && filled; ++n) {
            const MChoicePoint& p = request.named[(n + size_t(round)) % request.named.size()];
            if (set.inWindow(p, window) && set.inBounds(p) && set.fresh(p)) {
                set.add(p);
                if (set.holdsChanceRatio())
                    set.removeLast();
            }
        }
        while (filled && int(set.m_members.size()) < members)
            filled = set.addFree(window);
        if (!filled || set.holdsChanceRatio())
            continue;
        if (!request.keeps || request.keeps(set.m_members))
            return set.wrongs();
        breaksRule = set.wrongs();
    }
    return breaksRule;
}

// The allowed places nearest the key, axis by axis, either side in turn.
std::vector<MChoicePoint> nearestPlaces(const MChoiceRequest& request, SetBuilder& set, int members)
{
    set.start();
    set.m_ratiosAvoided = true;
    const long long side = drawBelow(2) == 0 ? 1 : -1;
    // First without a factor's ratio met by chance, then with it where the places allow no better.
    for (const bool avoidRatios : {true, false})
        for (size_t a = 0; a < request.axes.size(); ++a) {
            const MChoiceAxis& axis = request.axes[a];
            for (long long step = 1; step <= kMostWalk && int(set.m_members.size()) < members; ++step) {
                if (request.key[a] - step < axis.lowest && request.key[a] + step > axis.highest)
                    break;
                for (const long long sign : {side, -side}) {
                    MChoicePoint p = request.key;
                    p[a] += sign * step;
                    if (int(set.m_members.size()) < members && set.inBounds(p) && set.fresh(p)) {
                        set.add(p);
                        if (avoidRatios && set.holdsChanceRatio())
                            set.removeLast();
                    }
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
    // A set no window can hold with no factor's ratio met by chance is drawn without that rule, not from
    // the places round the key, which would set it in the middle of the others or at their end by a bound.
    const auto drawn = [&](bool avoidRatios) {
        std::vector<MChoicePoint> wrongs;
        for (int pairs = most; pairs >= 0 && wrongs.empty(); --pairs)
            wrongs = drawPattern(request, set, members, pairs, avoidRatios);
        return wrongs;
    };
    std::vector<MChoicePoint> found = drawn(true);
    if (found.empty() && request.value)
        found = drawn(false);
    if (!found.empty()) {
        shuffle(found);
        return found;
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

bool inShownFactorRatio(double a, double b)
{
    const double small = std::min(std::fabs(a), std::fabs(b));
    const double large = std::max(std::fabs(a), std::fabs(b));
    if (!(small > 0) || !std::isfinite(large))
        return false;
    static const double ratios[] = {2, 3, 4, 8, 3.14159265358979};
    return std::any_of(std::begin(ratios), std::end(ratios),
                       [&](double r) { return std::fabs(large - r * small) <= 0.025 * large; });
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
