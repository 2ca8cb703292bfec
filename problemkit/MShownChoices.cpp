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
#include <optional>
#include <utility>

namespace {

// Rounds of a whole set before its pattern of pairs is given up, and draws of one member in a round.
const int kSetRounds = 40;
// Parts of the key drawn in turn where one's rounds find no set, each with a share of the rounds.
const int kPartDraws = 4;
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
    double evenness = 0;

    explicit Scale(const MChoiceAxis& axis)
    {
        evenness = std::isfinite(axis.keyEvenness) ? std::clamp(axis.keyEvenness, 0.0, 1.0) : 0.0;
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

    // Where keys lie on the scale's logarithmic part, as the axis says they come: even on the scale (1/x in
    // value) at evenness 0, even in value at 1, x^(evenness - 1) between; even below `flat` alike. Wrong
    // members are drawn by it, so that within a window they lie as the key does.
    double keyMeasure(double x) const
    {
        const double size = std::fabs(x);
        if (!(evenness > 0) || size <= flat)
            return at(x);
        const double t = 1 + (std::pow(size / flat, evenness) - 1) / evenness;
        return x < 0 ? -t : t;
    }

    double placeOfKeyMeasure(double t) const
    {
        const double size = std::fabs(t);
        if (!(evenness > 0) || size <= 1)
            return place(t);
        const double x = flat * std::pow(1 + evenness * (size - 1), 1 / evenness);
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
    // pair is kept out of such a ratio, which would make a chain (a, 2a, 4a) round the key, and on a short
    // axis not even that (chains are kept out on their own there), as the rule would keep 1, 2 and 3 from
    // the members beside a pair while a key there stays.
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
                    (m_ratiosAvoided || (m_pairEndsApart && (m_partners[i] >= 0 || m_partners[k] >= 0))) &&
                    inShownFactorRatio(values[i], values[k]))
                    return true;
            }
        }
        return false;
    }

    // Whether a member stands between two others in a slip's relation both ways (a, 2a, 4a), a chain whose
    // middle a reader takes for the key: where the ends of pairs are not kept out of every factor's ratio,
    // such sets are drawn again, whoever the key is.
    bool holdsChain() const
    {
        if (m_pairEndsApart)
            return false;
        const auto shown = [this](const CString& text, size_t besides) {
            for (size_t k = 0; k < m_members.size(); ++k) {
                if (k != besides && m_texts[k] == text)
                    return true;
            }
            return false;
        };
        for (size_t i = 0; i < m_members.size(); ++i) {
            for (const MChoiceSlip& slip : m_request.slips) {
                const std::optional<MChoicePoint> up = image(slip, true, m_members[i]);
                const std::optional<MChoicePoint> down = image(slip, false, m_members[i]);
                if (!up || !down)
                    continue;
                const CString upText = textOf(*up), downText = textOf(*down);
                if (upText != downText && shown(upText, i) && shown(downText, i))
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
            const double first = w.scale.keyMeasure(static_cast<double>(w.low) - 0.5);
            const double last = w.scale.keyMeasure(static_cast<double>(w.high) + 0.5);
            const double x = std::floor(w.scale.placeOfKeyMeasure(first + drawUnit() * (last - first)) + 0.5);
            p[a] = std::clamp(static_cast<long long>(std::clamp(x, -1e17, 1e17)), w.low, w.high);
        }
        return p;
    }

    // Whether a place drawn for a role is kept, as often as a key there takes that role.
    bool keptFor(int role, const MChoicePoint& p) const
    {
        return !m_roleShare || drawUnit() < m_roleShare(role, p);
    }

    // A free member (role `role` of the set), or a pair of `slip` whose first end lies in the window.
    bool addFree(const std::vector<Window>& window, int role)
    {
        for (int draw = 0; draw < kMemberDraws; ++draw) {
            const MChoicePoint p = drawIn(window);
            if (inBounds(p) && fresh(p) && keptFor(role, p)) {
                add(p);
                return true;
            }
        }
        return false;
    }

    bool addPair(const std::vector<Window>& window, const MChoiceSlip& slip, int role)
    {
        for (int draw = 0; draw < kMemberDraws; ++draw) {
            const MChoicePoint p = drawIn(window);
            if (!inBounds(p) || !fresh(p))
                continue;
            const std::optional<MChoicePoint> q = image(slip, true, p);
            if (!q || !fresh(*q) || textOf(*q) == textOf(p) || !keptFor(role, p))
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
    bool m_pairEndsApart = true;
    // How often a place is kept when drawn for a role of the set (its share of the keys there that take
    // the role, against the most of any place); every place drawn without it.
    std::function<double(int, const MChoicePoint&)> m_roleShare;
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

// The key's part in a set: `pairs` pairs of the slips (taken in turn) and the key's role among the members,
// 2i the first end of pair i, 2i + 1 its second end, from 2 * pairs on a free member.
struct KeyRole
{
    int pairs = 0;
    int role = 0;
};

bool isFree(const KeyRole& k)
{
    return k.role >= 2 * k.pairs;
}

const MChoiceSlip& slipOfPair(const MChoiceRequest& request, int pair)
{
    return request.slips[size_t(pair) % request.slips.size()];
}

// The role's partner of p, where the role is an end of a pair whose other end can stand beside it.
std::optional<MChoicePoint> partnerOf(const MChoiceRequest& request, const SetBuilder& set, int role,
                                      const MChoicePoint& p)
{
    const std::optional<MChoicePoint> partner = set.image(slipOfPair(request, role / 2), role % 2 == 0, p);
    if (!partner || (request.text ? set.textOf(*partner) == set.textOf(p) : *partner == p))
        return std::nullopt;
    return partner;
}

// One draw among weights, the last weighed role where rounding leaves none.
int drawWeighed(const std::vector<double>& weights)
{
    double total = 0;
    for (const double w : weights)
        total += w;
    double u = drawUnit() * total;
    int last = -1;
    for (int i = 0; i < int(weights.size()); ++i) {
        if (!(weights[size_t(i)] > 0))
            continue;
        last = i;
        u -= weights[size_t(i)];
        if (u < 0)
            return i;
    }
    return last;
}

// The roles of one short axis weighed so that over keys even on the scale each role of a set is the key's
// as often as any other, wherever the bounds cut. The places are parted into bins the length of a window
// on the scale, and a set is told by the bin of its anchor (the first end of the key's pair, else the key)
// and its count of pairs. Every place takes its roles in such sets with weights that sum to 1; a set's
// roles must come to the same mass of keys, so that the key is either end of a pair, or a free member, as
// often as any member is. Where the keys of a bin cannot fill a role of a set (no place there whose double
// lies in the bounds) that set has no share, and its keys pass to sets of fewer pairs. The weights come
// from scaling each set's roles down to its least filled one, a few dozen times, over places sampled in
// every bin, each weighed by its length on the scale. The wrong members of a role are kept as often as
// keys there take it (`shareOf`), so that within a window they lie as the key does.
class RoleBalance
{
public:
    RoleBalance(const MChoiceRequest& request, const SetBuilder& set, int members, int most)
        : m_request(request)
        , m_set(set)
        , m_members(members)
        , m_most(most)
        , m_scale(request.axes[0])
    {
        const MChoiceAxis& axis = request.axes[0];
        m_firstBin = binOf(axis.lowest);
        m_lastBin = std::max(m_firstBin, std::min(binOf(axis.highest), m_firstBin + kMostBins - 1));
        m_kinds = 2 * most + 1;
        const size_t columns = size_t(m_lastBin - m_firstBin + 1) * size_t(most + 1) * size_t(m_kinds);
        m_scaleOf.assign(columns, 0.0);
        m_slots.assign(columns, 1);
        for (size_t c = 0; c < columns; ++c) {
            const int pairs = int(c / size_t(m_kinds) % size_t(most + 1));
            const int kind = int(c % size_t(m_kinds));
            m_slots[c] = kind == 2 * pairs ? members - 2 * pairs : 1;
            m_scaleOf[c] = kind <= 2 * pairs ? priorOf(pairs) : 0.0;
        }
    }

    // Whether the axis is short enough to be balanced whole (as every key's weights must come from the
    // same sets): on longer ones the keys are weighed against the places round them alone.
    static bool seesWholeAxis(const MChoiceAxis& axis)
    {
        const Scale scale(axis);
        const auto bin = [&scale](long long x) { return std::floor(scale.at(double(x)) / scale.length); };
        return bin(axis.highest) - bin(axis.lowest) < double(kMostBins);
    }

    // Whether the axis holds sets with pairs. Some keys are left to sets without any (an odd count above
    // half the highest is no end of a doubled pair, and its window holds no first ends); where many keys
    // are and they fall to a few places (3, 5, 7, 9 and 11 below 12), those places would be the key of
    // most pair-less sets they are in, so that no set shows pairs.
    bool holdsPairs() const { return m_holdsPairs; }

    // Samples the bins and balances the sets' roles; once, before any part is drawn.
    void prepare()
    {
        for (long long bin = m_firstBin; bin <= m_lastBin; ++bin)
            sampleBin(bin);
        balance();
        std::vector<double> alone(m_sampleMass.size(), 0.0);
        forEachOption(
            [&](size_t s, const Option& o, double share) { alone[s] += o.role.pairs == 0 ? share : 0; });
        double total = 0, unpaired = 0, spread = 0;
        for (size_t s = 0; s < m_sampleMass.size(); ++s) {
            const double mass = m_sampleMass[s] * alone[s];
            total += m_sampleMass[s];
            unpaired += mass;
            spread += mass * mass / m_samplePlaces[s];
        }
        // The number of places the keys without pairs fall to, as evenly as they fall.
        const double places = spread > 0 ? unpaired * unpaired / spread : 0;
        m_holdsPairs = !(unpaired > kFewUnpaired * total) || places >= 3 * m_members;
    }

    KeyRole draw() const
    {
        if (!holdsPairs())
            return {};
        std::vector<Option> options;
        addOptions(m_request.key, options);
        std::vector<double> weights;
        for (const Option& o : options)
            weights.push_back(weightOf(o));
        const int chosen = drawWeighed(weights);
        if (chosen < 0)
            return {};
        return options[size_t(chosen)].role;
    }

    // The weight with which a key at p takes `part`, against the most any sampled place takes it with.
    double shareOf(const KeyRole& part, const MChoicePoint& p) const
    {
        const double most = m_mostShare[size_t(part.pairs * m_kinds + part.role)];
        if (!(most > 0) || !m_set.inBounds(p))
            return 0;
        m_scratch.clear();
        addOptions(p, m_scratch);
        double sum = 0, taken = 0;
        for (const Option& o : m_scratch) {
            const double w = weightOf(o);
            sum += w;
            if (o.role.pairs == part.pairs && o.role.role == part.role)
                taken += w;
        }
        const double share = m_request.keyShare ? std::max(0.0, m_request.keyShare(p)) : 1.0;
        return sum > 0 ? std::min(1.0, share * taken / sum / (most * m_largestShare)) : 0;
    }

private:
    static constexpr long long kMostBins = 13;
    // Sample places in a bin too large to take whole: runs of 12 in a row (so that every divisor up to 4,
    // and 6, is met in its share) at 4 points of the bin.
    static constexpr int kRuns = 4;
    static constexpr int kRun = 12;
    static constexpr int kSweeps = 80;
    // The share of keys left to sets without pairs that needs many places to fall to.
    static constexpr double kFewUnpaired = 0.05;

    struct Option
    {
        KeyRole role;
        size_t column;
    };

    // How much more a set of more pairs is sought than one of fewer, before the balance cuts it.
    static double priorOf(int pairs) { return std::pow(4.0, pairs); }

    long long binOf(long long x) const
    {
        return static_cast<long long>(std::floor(m_scale.at(double(x)) / m_scale.length));
    }

    size_t columnOf(long long bin, int pairs, int kind) const
    {
        return (size_t(bin - m_firstBin) * size_t(m_most + 1) + size_t(pairs)) * size_t(m_kinds) +
               size_t(kind);
    }

    bool sampled(long long bin) const { return bin >= m_firstBin && bin <= m_lastBin; }

    void addOptions(const MChoicePoint& p, std::vector<Option>& options) const
    {
        const long long bin = binOf(p[0]);
        if (!sampled(bin))
            return;
        const int slips = int(std::min<size_t>(m_request.slips.size(), size_t(m_most)));
        // The bin of each slip's pair with p as its first end and as its second (the partner's), or none.
        m_anchorBins.assign(size_t(2 * slips), std::nullopt);
        for (int role = 0; role < 2 * slips; ++role) {
            const std::optional<MChoicePoint> partner = partnerOf(m_request, m_set, role, p);
            if (partner)
                m_anchorBins[size_t(role)] = role % 2 == 0 ? bin : binOf((*partner)[0]);
        }
        for (int pairs = 0; pairs <= m_most; ++pairs) {
            options.push_back({{pairs, 2 * pairs}, columnOf(bin, pairs, 2 * pairs)});
            for (int role = 0; role < 2 * pairs; ++role) {
                const std::optional<long long>& anchor =
                    m_anchorBins[size_t((role / 2) % slips * 2 + role % 2)];
                if (anchor && sampled(*anchor))
                    options.push_back({{pairs, role}, columnOf(*anchor, pairs, role)});
            }
        }
    }

    // A place sampled with its mass of keys, standing for `places` places of its bin.
    void addSample(long long x, double mass, double places)
    {
        const MChoicePoint p = {x};
        if (!(mass > 0) || !m_set.inBounds(p))
            return;
        const double share = m_request.keyShare ? std::max(0.0, m_request.keyShare(p)) : 1.0;
        if (!(share > 0))
            return;
        m_largestShare = std::max(m_largestShare, share);
        // Places of a bin with the same options are taken as one sample.
        const size_t from = m_options.size();
        addOptions(p, m_options);
        const size_t count = m_options.size() - from;
        for (size_t s = m_binFirstSample; s < m_sampleMass.size(); ++s) {
            const size_t start = s == 0 ? 0 : m_sampleEnd[s - 1];
            if (m_sampleEnd[s] - start == count &&
                std::equal(m_options.begin() + long(from), m_options.end(), m_options.begin() + long(start),
                           [](const Option& a, const Option& b) { return a.column == b.column; })) {
                m_sampleMass[s] += mass * share;
                m_samplePlaces[s] += places;
                m_options.resize(from);
                return;
            }
        }
        m_sampleMass.push_back(mass * share);
        m_samplePlaces.push_back(places);
        m_sampleEnd.push_back(m_options.size());
    }

    // The places of a bin, each weighed by its length on the scale: all of them where they are few.
    void sampleBin(long long bin)
    {
        m_binFirstSample = m_sampleMass.size();
        const MChoiceAxis& axis = m_request.axes[0];
        const double first = std::max(double(bin) * m_scale.length, m_scale.at(double(axis.lowest) - 0.5));
        const double last =
            std::min(double(bin + 1) * m_scale.length, m_scale.at(double(axis.highest) + 0.5));
        if (!(last > first))
            return;
        const long long low = std::max(axis.lowest, static_cast<long long>(std::ceil(m_scale.place(first))));
        const long long high =
            std::min(axis.highest, static_cast<long long>(std::floor(m_scale.place(last))));
        // A place's mass is its share of the keys, as the axis says they lie: its length on the scale
        // where keys are even on it.
        const auto keysAt = [this](double t) {
            return m_scale.evenness > 0 ? m_scale.keyMeasure(m_scale.place(t)) : t;
        };
        if (high - low + 1 <= kRuns * kRun) {
            for (long long x = low; x <= high; ++x) {
                const double from = std::max(keysAt(first), m_scale.keyMeasure(double(x) - 0.5));
                const double to = std::min(keysAt(last), m_scale.keyMeasure(double(x) + 0.5));
                addSample(x, to - from, 1);
            }
            return;
        }
        for (int run = 0; run < kRuns; ++run) {
            const double t = first + (run + 0.5) / kRuns * (last - first);
            const long long start =
                std::clamp(std::llround(m_scale.place(t)) - kRun / 2, low, std::max(low, high - kRun + 1));
            const double mass = m_scale.evenness > 0
                                    ? (keysAt(first + (run + 1.0) / kRuns * (last - first)) -
                                       keysAt(first + double(run) / kRuns * (last - first))) /
                                          kRun
                                    : (last - first) / (kRuns * kRun);
            for (long long x = start; x < start + kRun && x <= high; ++x)
                addSample(x, mass, double(high - low + 1) / (kRuns * kRun));
        }
    }

    void balance()
    {
        const size_t columns = m_scaleOf.size();
        const size_t groups = columns / size_t(m_kinds);
        std::vector<double> mass(columns);
        for (int sweep = 0; sweep < kSweeps; ++sweep) {
            std::fill(mass.begin(), mass.end(), 0.0);
            forEachOption(
                [&](size_t s, const Option& o, double share) { mass[o.column] += m_sampleMass[s] * share; });
            bool even = true;
            for (size_t g = 0; g < groups; ++g) {
                const int pairs = int(g % size_t(m_most + 1));
                if (pairs == 0)
                    continue;
                const size_t first = g * size_t(m_kinds);
                double least = std::numeric_limits<double>::infinity();
                for (int kind = 0; kind <= 2 * pairs; ++kind)
                    least = std::min(least, mass[first + size_t(kind)] / m_slots[first + size_t(kind)]);
                // A set some of whose roles no key takes holds no keys; the others keep as many keys as
                // their least filled role allows, not fewer.
                double top = 0;
                for (int kind = 0; kind <= 2 * pairs; ++kind) {
                    const size_t c = first + size_t(kind);
                    const double perMember = mass[c] / m_slots[c];
                    if (!(least > 0)) {
                        m_scaleOf[c] = 0;
                        continue;
                    }
                    even = even && perMember <= least * 1.02;
                    m_scaleOf[c] *= least / perMember;
                    top = std::max(top, m_scaleOf[c]);
                }
                for (int kind = 0; kind <= 2 * pairs && top > 0; ++kind)
                    m_scaleOf[first + size_t(kind)] *= priorOf(pairs) / top;
            }
            if (even)
                break;
        }
        // The most weight any sampled place takes each role of each count of pairs with.
        m_mostShare.assign(size_t((m_most + 1) * m_kinds), 0.0);
        forEachOption([&](size_t, const Option& o, double share) {
            double& most = m_mostShare[size_t(o.role.pairs * m_kinds + o.role.role)];
            most = std::max(most, share);
        });
    }

    double weightOf(const Option& o) const { return m_scaleOf[o.column] * m_slots[o.column]; }

    // Calls visit(sample, option, share) for every option of every sample, `share` the part of the
    // sample's keys that take it.
    template <class Visit>
    void forEachOption(const Visit& visit) const
    {
        size_t from = 0;
        for (size_t s = 0; s < m_sampleMass.size(); ++s) {
            double sum = 0;
            for (size_t o = from; o < m_sampleEnd[s]; ++o)
                sum += weightOf(m_options[o]);
            for (size_t o = from; o < m_sampleEnd[s] && sum > 0; ++o)
                visit(s, m_options[o], weightOf(m_options[o]) / sum);
            from = m_sampleEnd[s];
        }
    }

    const MChoiceRequest& m_request;
    const SetBuilder& m_set;
    int m_members;
    int m_most;
    Scale m_scale;
    long long m_firstBin = 0, m_lastBin = 0;
    int m_kinds = 1;
    // Per column (a bin's set of some pairs, and a role in it): its scale and its count of members.
    std::vector<double> m_scaleOf;
    std::vector<int> m_slots;
    // The samples' masses, and where each one's options end in m_options.
    std::vector<double> m_sampleMass;
    std::vector<size_t> m_sampleEnd;
    std::vector<Option> m_options;
    size_t m_binFirstSample = 0;
    std::vector<double> m_samplePlaces;
    bool m_holdsPairs = true;
    std::vector<double> m_mostShare;
    double m_largestShare = 0;
    mutable std::vector<Option> m_scratch;
    mutable std::vector<std::optional<long long>> m_anchorBins;
};

// The roles of a key of several axes: a role the key's place cannot take (an odd count cannot be twice
// another) takes keys only near as often as it can, so that every role is the key's as often over the keys
// round it: its weight is 1 / (members times the share of places near the key that can take it), the free
// roles sharing what is left.
std::vector<double> nearRoleWeights(const MChoiceRequest& request, const SetBuilder& set, int members,
                                    int pairs)
{
    const size_t axes = request.axes.size();
    const auto canTake = [&](int role, const MChoicePoint& p) {
        return role >= 2 * pairs || partnerOf(request, set, role, p).has_value();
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
    return weights;
}

// The set with `pairs` pairs of the slips (taken in turn), the key's role in each round from `roleOf`, in
// `rounds` rounds; empty when they ran out, the last set drawn that breaks the request's rule left in
// `breaksRule`.
std::vector<MChoicePoint> drawPattern(const MChoiceRequest& request, SetBuilder& set, int members, int pairs,
                                      const std::function<int()>& roleOf, bool avoidRatios, int rounds,
                                      std::vector<MChoicePoint>& breaksRule)
{
    const size_t axes = request.axes.size();
    const long long need = axes == 1 ? members + 1 : 2;
    std::function<bool(long long)> allowedAt;
    if (axes == 1 && request.allows)
        allowedAt = [&set](long long at) { return set.inBounds({at}); };
    std::vector<AllowedFromEnds> allowed;
    for (size_t a = 0; a < axes; ++a)
        allowed.emplace_back(request.axes[a], allowedAt);
    for (int round = 0; round < rounds; ++round) {
        const int role = roleOf();
        set.start();
        MChoicePoint anchor = request.key;
        if (role < 2 * pairs) {
            const std::optional<MChoicePoint> found = partnerOf(request, set, role, request.key);
            if (!found)
                return {};
            const MChoicePoint partner = *found;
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
                filled = set.addPair(window, request.slips[size_t(other / 2) % request.slips.size()], other);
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
            filled = set.addFree(window, 2 * pairs);
        if (!filled || set.holdsChanceRatio() || set.holdsChain())
            continue;
        if (!request.keeps || request.keeps(set.m_members))
            return set.wrongs();
        breaksRule = set.wrongs();
    }
    return {};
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
    std::vector<MChoicePoint> found, breaksRule;
    // On a short axis the key's part is drawn before the rounds from the balance of the whole axis, so
    // that sets of one part that are harder to fill near a bound do not pass their keys to another; where
    // its rounds end with no set that meets the request's rule, another part is drawn, as the rule
    // conditions the whole set, and where none is found a set of free members is drawn. On a longer one
    // each round draws the key's role, weighed against the places round the key, and a pattern of fewer
    // pairs follows one whose rounds ran out. Either way a set no window can hold with no factor's ratio met
    // by chance is drawn without that rule, not from the places round the key, which would set it in the
    // middle of the others or at their end by a bound.
    std::optional<RoleBalance> balance;
    const bool balanced = most > 0 && request.axes.size() == 1 && RoleBalance::seesWholeAxis(request.axes[0]);
    if (balanced) {
        set.m_pairEndsApart = false;
        balance.emplace(request, set, members, most);
        balance->prepare();
        if (!balance->holdsPairs())
            balance.reset();
    }
    for (const bool avoidRatios : {true, false}) {
        if (!avoidRatios && !request.value)
            break;
        if (balanced) {
            const int partDraws = balance ? kPartDraws : 0;
            for (int attempt = 0; attempt <= partDraws && found.empty(); ++attempt) {
                const KeyRole part = attempt < partDraws ? balance->draw() : KeyRole{};
                set.m_roleShare = nullptr;
                if (balance)
                    set.m_roleShare = [&balance, pairs = part.pairs](int role, const MChoicePoint& p) {
                        return balance->shareOf({pairs, role}, p);
                    };
                // Which free member the key stands as is drawn in each round, though any is alike.
                const auto roleOf = [&part, members]() {
                    return isFree(part) ? 2 * part.pairs + int(drawBelow(members - 2 * part.pairs))
                                        : part.role;
                };
                const int rounds = attempt < partDraws ? kSetRounds / kPartDraws : kSetRounds;
                found =
                    drawPattern(request, set, members, part.pairs, roleOf, avoidRatios, rounds, breaksRule);
            }
        } else {
            for (int pairs = most; pairs >= 0 && found.empty() && breaksRule.empty(); --pairs) {
                const std::vector<double> weights = nearRoleWeights(request, set, members, pairs);
                if (std::none_of(weights.begin(), weights.end(), [](double w) { return w > 0; }))
                    continue;
                found = drawPattern(
                    request, set, members, pairs, [&weights]() { return drawWeighed(weights); }, avoidRatios,
                    kSetRounds, breaksRule);
            }
        }
        if (!found.empty() || (!balanced && !breaksRule.empty()))
            break;
    }
    if (found.empty())
        found = breaksRule;
    if (!found.empty()) {
        shuffle(found);
        return found;
    }
    std::vector<MChoicePoint> wrongs = nearestPlaces(request, set, members);
    shuffle(wrongs);
    return wrongs;
}

std::pair<long long, long long> drawScaleWindowRound(const MChoiceAxis& axis, long long key)
{
    const Scale scale(axis);
    const double from = scale.at(double(key)) - drawUnit() * scale.length;
    const double low = std::ceil(scale.place(from) - 1e-9),
                 high = std::floor(scale.place(from + scale.length) + 1e-9);
    return {std::max(axis.lowest, std::min(key, static_cast<long long>(std::clamp(low, -1e17, 1e17)))),
            std::min(axis.highest, std::max(key, static_cast<long long>(std::clamp(high, -1e17, 1e17))))};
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
