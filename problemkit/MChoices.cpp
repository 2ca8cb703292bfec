/*
 * Makes the wrong values shown beside an answer, rounds numbers to easy ones, and puts lists and
 * texts in random order. The generic choices start from a range around the answer, widen it until
 * it holds enough candidates, then draw and test; the ranked ones work on numbered places along a
 * grid of steps instead. Windows and MChoiceRanks settle beforehand where the answer stands among
 * its rivals, so that its position gives nothing away. Draws come from vnRand, so adding, dropping
 * or reordering one changes the results that follow for the same starting state.
 */
#include "problemkit/MChoices.h"

#include "core/CObList.h"
#include "core/CString.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace {

// Widening and drawing give up after these many rounds; only impossible requests reach them.
const int kMostWideningPasses = 100000;
const int kMostDraws = 10000;

// To 32 bits, truncating toward zero; NaN and values outside the range give INT_MIN.
int toInt32(double x)
{
    // Written as a negated test so that NaN, which fails both comparisons, also lands here. The
    // lower limit is one below INT_MIN because fractions just under INT_MIN still truncate to it.
    if (!(x > -2147483649.0 && x < 2147483648.0))
        return INT_MIN;
    return static_cast<int>(x);
}

// |n| as an unsigned 32-bit number, so |INT_MIN| is 2147483648.
unsigned magnitude(int n)
{
    return n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
}

int wrappedTimes(int factor, int n)
{
    // Unsigned multiplication wraps around, where an overflowing signed product would be
    // undefined.
    return static_cast<int>(static_cast<unsigned>(factor) * static_cast<unsigned>(n));
}

// Halves away from zero, to 32 bits.
int roundHalfAway(double v)
{
    return toInt32(v < 0 ? v - 0.5 : v + 0.5);
}

// A value other than the answer, for requests that leave none to draw.
double differentFrom(double answer, double step)
{
    const double offset = step > 0 ? step : 1.0;
    const double value = answer + offset;
    // Beside a very large answer the step may vanish in the comparison, so the offset grows to at
    // least a billionth of the answer.
    return areEqual(value, answer) ? answer + std::max(offset, std::fabs(answer) * 1e-9) : value;
}

struct ChoiceRange
{
    double low;
    double high;
};

// Rounded to the step and kept one step inside the bounds.
ChoiceRange startingRange(double answer, double step, double spread, double lower, double upper)
{
    // For answer 40, step 5 and spread 0.3, 52 and 28 become 50 and 30. The bounds themselves are
    // excluded: an end that reaches one is moved a step inside it.
    const double hiT = roundHalfAway(answer * (1 + spread) / step) * step;
    const double loT = roundHalfAway(answer * (1 - spread) / step) * step;
    return {loT > lower ? loT : lower + step, hiT < upper ? hiT : upper - step};
}

// One widening pass by delta: inside the bounds where possible, else past the lower bound down to the
// floor, else past the upper bound.
void widen(ChoiceRange& range, double delta, double lower, double upper, double floor)
{
    // Both tests are made before either end moves, so one pass may move both. From 30 to 50 with
    // delta 5 and bounds 0 and 52, only the low end moves, to 25.
    const bool raise = range.high + delta < upper;
    const bool drop = range.low - delta > lower;
    if (raise)
        range.high += delta;
    if (drop)
        range.low -= delta;
    if (!raise && !drop) {
        if (range.low - delta > floor)
            range.low -= delta;
        else
            range.high += delta;
    }
}

bool inRangeAndNotAnswer(double v, const ChoiceRange& range, double answer)
{
    return v >= range.low && v <= range.high && !areEqual(v, answer);
}

long long drawBelow(long long n)
{
    return n <= 1 ? 0 : vnRand() % n;
}

// Numbered candidates two gaps apart, with the answer at slot 0, positive slots above it and
// negative ones below. The jitter pulls each toward the answer by at most one gap, so before
// rounding slot 1 lies between one and two gaps away. nHigh and nLow follow the range only through
// recount, which must run after each change to it.
struct GapSlots
{
    double answer;
    double gap;
    double step;
    long long nHigh = 0;
    long long nLow = 0;

    void recount(const ChoiceRange& range)
    {
        // A range reaching 23 above the answer with gap 5 holds 4 whole gaps, so 2 slots.
        nHigh = static_cast<long long>(std::trunc(std::trunc((range.high - answer) / gap) / 2));
        nLow = static_cast<long long>(std::trunc(std::trunc((answer - range.low) / gap) / 2));
    }

    double candidate(long long i) const
    {
        // The jitter is computed, not drawn, so a slot gives the same value when counted and when
        // picked. With answer 50, gap 5 and a fraction of 0.4, slot 2 is 70 - 2 = 68.
        const int slot = static_cast<int>(i);
        const double jitter = gap * choiceGapJitter(slot, answer);
        const double centre = 2 * gap * static_cast<double>(i) + answer + (i > 0 ? -jitter : jitter);
        return roundHalfAway(centre / step) * step;
    }

    bool acceptable(double c, const ChoiceRange& range) const
    {
        return inRangeAndNotAnswer(c, range, answer) && (c <= answer - gap || c >= answer + gap);
    }

    int countBeyondGap(const ChoiceRange& range) const
    {
        int count = 0;
        for (long long i = -nLow; i <= nHigh; ++i) {
            const double c = candidate(i);
            // Stricter than acceptable: a value exactly one gap away may be returned but is not
            // counted.
            if (i != 0 && inRangeAndNotAnswer(c, range, answer) && (c > answer + gap || c < answer - gap))
                ++count;
        }
        return count;
    }
};

} // namespace

// A repeatable fraction from 0 to 1, both included, that looks irregular but depends on slot and
// answer alone. Regrouping the arithmetic can change the rounding and with it the fraction. An
// answer of 0 makes each term 0, so the jitter is 0 and the slots stay at their full distance.
double choiceGapJitter(int slot, double answer)
{
    const double x = slot * answer;
    const int k = toInt32(x);
    const unsigned a = magnitude(toInt32(x * x * x)) % 17;
    const unsigned b = magnitude(toInt32((x + x) * x + x * (3 * x))) % 13;
    const unsigned c = magnitude(k ^ wrappedTimes(19, k)) % 17;
    const unsigned d = magnitude(k & wrappedTimes(17, k)) % 19;
    const unsigned m = std::min(std::max(c, d), std::max(a, b));
    // The remainder stays at 50 or less, which keeps the exponential below finite.
    const unsigned e = magnitude(toInt32((x + m) * x)) % 51;
    const int u =
        toInt32((3 * x + 1559) * std::log(std::exp(static_cast<double>(e)) + std::fabs(101 * x)) + m);
    return static_cast<double>(magnitude(u) % 7001) / 7000.0;
}

double createGenericChoice(double answer, double step, double spread, double lower, double upper, int nice,
                           double floor, int minimumCount)
{
    if (!(step > 0) || !std::isfinite(answer))
        return differentFrom(answer, step);
    ChoiceRange range = startingRange(answer, step, spread, lower, upper);
    for (int pass = 0; pass < kMostWideningPasses && (range.high - range.low) / step < minimumCount; ++pass)
        widen(range, step, lower, upper, floor);
    const long long hiI = roundHalfAway(range.high / step);
    const long long loI = roundHalfAway(range.low / step);
    const long long n = hiI - loI + 1;
    // One multiple at most is left, so there is nothing to draw; it serves unless it is the answer
    // itself.
    if (hiI <= loI) {
        const double only = static_cast<double>(loI) * step;
        return areEqual(only, answer) ? differentFrom(answer, step) : only;
    }
    for (int attempt = 0; attempt < kMostDraws; ++attempt) {
        double v = 0;
        if (step == 1 && nice) {
            // Over a range of 20 or more, 60 of 100 values go to a multiple of 5, 24 to a multiple
            // of 10, and 16 stay as drawn.
            const long long x = loI + drawBelow(n);
            const int r1 = vnRand();
            const bool wide = range.high - range.low >= 20;
            if (wide && r1 % 100 < 60) {
                v = roundHalfAway(x / 5.0) * 5.0;
            } else {
                const int r2 = vnRand();
                v = wide && r2 % 100 < 60 ? roundHalfAway(x / 10.0) * 10.0 : static_cast<double>(x);
            }
        } else {
            v = static_cast<double>(loI + drawBelow(n)) * step;
        }
        // Rounding can leave the range or hit the answer: with a low end of 32, a drawn 32 becomes
        // 30 and is refused, while 33 becomes 35.
        if (inRangeAndNotAnswer(v, range, answer))
            return v;
    }
    for (long long i = loI; i <= hiI; ++i)
        if (inRangeAndNotAnswer(static_cast<double>(i) * step, range, answer))
            return static_cast<double>(i) * step;
    return differentFrom(answer, step);
}

double createGenericChoiceWithGap(double answer, double gap, double step, double spread, double lower,
                                  double upper, double floor, int minimumCount)
{
    if (!(step > 0) || !(gap > 0) || !std::isfinite(answer))
        return differentFrom(answer, gap > step ? gap : step);
    ChoiceRange range = startingRange(answer, step, spread, lower, upper);
    GapSlots slots{answer, gap, step};
    slots.recount(range);
    int count = slots.countBeyondGap(range);
    for (int pass = 0; pass < kMostWideningPasses && count < minimumCount; ++pass) {
        widen(range, gap, lower, upper, floor);
        slots.recount(range);
        // The count cannot exceed the number of slots, so the slower check of each candidate waits
        // until there are enough of them.
        if (slots.nHigh + slots.nLow >= minimumCount)
            count = slots.countBeyondGap(range);
    }
    const long long span = slots.nHigh + slots.nLow + 1;
    for (int attempt = 0; attempt < kMostDraws; ++attempt) {
        long long i = -slots.nLow;
        // At least two slots here, so one differs from 0 and the inner loop ends. With slot 0
        // alone the candidate is the answer, which is refused until the draws run out.
        if (slots.nHigh > -slots.nLow) {
            do
                i = drawBelow(span) - slots.nLow;
            while (i == 0);
        }
        const double c = slots.candidate(i);
        if (slots.acceptable(c, range))
            return c;
    }
    return differentFrom(answer, 2 * gap);
}

int drawChoicesBelow(int count, int room)
{
    const int most = std::max(0, std::min(count, room));
    return static_cast<int>(drawBelow(most + 1));
}

// At most 64 values, in the order drawn and not sorted. When the step or answer cannot be put on a
// grid, the values simply climb from the answer, each different from the one before.
std::vector<double> createRankedChoices(double answer, int count, double step, double spread, double lower,
                                        double upper, double floor)
{
    const int wanted = std::max(0, std::min(count, 64));
    std::vector<double> values;
    const double at = answer / step;
    if (!(step > 0) || !std::isfinite(answer) || !(std::fabs(at) < 1e12)) {
        double v = answer;
        for (int k = 0; k < wanted; ++k)
            values.push_back(v = differentFrom(v, step));
        return values;
    }
    if (wanted == 0)
        return values;
    // Places counted from the answer's, 0: on the grid place p is the multiple answer + p * step; off it the
    // answer stands between two multiples, place -1 the one below and 1 the one above.
    const double fuzz = 1e-9;
    const long long index = static_cast<long long>(std::round(at));
    const bool onGrid = std::fabs(at - static_cast<double>(index)) < fuzz * std::max(1.0, std::fabs(at));
    // With answer 37 and step 5 the quotient is 7.4, so below is 8 and above is 7: place -1 gives
    // multiple 7, which is 35, and place 1 gives 8, which is 40.
    const long long below = onGrid ? index : static_cast<long long>(std::floor(at)) + 1;
    const long long above = onGrid ? index : below - 1;
    const auto placeOf = [&](double bound, bool first) {
        const double limit = 1e13;
        // Bounds are excluded, and the fuzz keeps a bound that is a multiple up to rounding from
        // counting as inside. For a lower bound of 20 and step 5 the first multiple is 5, which is
        // 25.
        const double i = first ? std::floor(bound / step + fuzz) + 1 : std::ceil(bound / step - fuzz) - 1;
        const double p = i - static_cast<double>(i < at ? below : above);
        return static_cast<long long>(std::max(-limit, std::min(limit, p)));
    };
    const long long floorPlace = std::isfinite(floor) ? placeOf(floor, true) : LLONG_MIN / 2;
    const long long lowPlace = std::max(floorPlace, placeOf(lower, true));
    const long long highPlace = placeOf(upper, false);
    const double reach = std::fabs(answer) * std::max(0.0, spread) / step;
    const long long span = std::max<long long>(wanted + 1, static_cast<long long>(std::min(reach, 1e6)) + 1);

    // A stretch of `span` places holding the answer at a place drawn uniformly within it, inside the bounds
    // where they leave room: the other values drawn in it make the same set whichever of them the answer
    // is, so its rank is any rank alike and no rule on the values finds it.
    long long low = std::min(0LL, std::max(-(span - 1), lowPlace));
    long long high = std::max(0LL, std::min(span - 1, highPlace));
    if (high - low + 1 > span) {
        // For three values and no bounds nearby, span is 4 and the places run from -3 to 3. The
        // stretch then starts at -3, -2, -1 or 0, so it holds place 0 each time and the answer is
        // equally likely to be first, second, third or last.
        const long long first = std::max(low, -(span - 1));
        const long long last = std::min(0LL, high - span + 1);
        low = first + drawBelow(last - first + 1);
        high = low + span - 1;
    }
    // Too narrow: wider inside the bounds, then past the lower bound down to the floor, then past the upper.
    for (int widening = 0; high - low < wanted && widening < 4 * 64; ++widening) {
        // The answer takes one place, so high - low is the number left for other values. Each pass
        // adds one place, and with at most 64 wanted the pass limit is never what stops it.
        if (low - 1 >= lowPlace)
            --low;
        else if (high + 1 <= highPlace)
            ++high;
        else if (low - 1 >= floorPlace)
            --low;
        else
            ++high;
    }
    std::vector<long long> places;
    const long long size = high - low + 1;
    for (int attempt = 0; static_cast<int>(places.size()) < wanted && attempt < kMostDraws; ++attempt) {
        const long long p = low + drawBelow(size);
        if (p != 0 && std::find(places.begin(), places.end(), p) == places.end())
            places.push_back(p);
    }
    // Takes the remaining places in order if the random draws did not find enough different ones.
    for (long long p = low; static_cast<int>(places.size()) < wanted && p <= high; ++p) {
        if (p != 0 && std::find(places.begin(), places.end(), p) == places.end())
            places.push_back(p);
    }
    for (const long long p : places)
        values.push_back(static_cast<double>(p + (p < 0 ? below : above)) * step);
    return values;
}

MChoiceWindow drawChoiceWindow(double answer, long width, long lower, long upper)
{
    if (!std::isfinite(answer) || !(std::fabs(answer) < 1e15))
        return {lower, std::max(lower, upper)};
    const long span = std::max(1L, width);
    const long floorAnswer = static_cast<long>(std::floor(answer));
    const long ceilAnswer = static_cast<long>(std::ceil(answer));
    // A bound the answer lies beyond is no bound on that side.
    const long low = floorAnswer < lower ? floorAnswer - span : lower;
    const long high = ceilAnswer > upper ? ceilAnswer + span : upper;
    // The low bounds that keep the answer inside the window and the window inside the bounds.
    const long first = std::max(low, ceilAnswer - span);
    // For 7.5, width 10 and bounds 0 and 20, first is 0 and last is 7, so the window starts
    // anywhere from 0 to 7 and holds the answer.
    const long last = std::min(high - span, floorAnswer);
    // The bounds are too close together for the width, so the window starts at low and runs past
    // the upper bound: 3 with width 10 in 0 to 6 gives 0 to 10.
    if (first > last)
        return {low, std::max(high, low + span)};
    const long start = first + static_cast<long>(drawBelow(static_cast<long long>(last - first) + 1));
    return {start, start + span};
}

MExpression movedIntoWindow(const MExpression& value, const MChoiceWindow& window)
{
    double at = 0;
    if (!value.isNumeric() || !value.evaluateAt(0.0, at, 0) || !std::isfinite(at) || !(std::fabs(at) < 1e15))
        return value;
    // Whole shifts keep the fractional part: 5/2 in a window from 10 to 14 can move by 8 to 11,
    // giving 21/2 to 27/2. With no whole shift that fits, the value comes back unchanged.
    const double first = std::ceil(static_cast<double>(window.low) - at);
    const double last = std::floor(static_cast<double>(window.high) - at);
    if (first > last || last - first > 1e9)
        return value;
    const long shift =
        static_cast<long>(first) + static_cast<long>(drawBelow(static_cast<long long>(last - first) + 1));
    MExpression moved = value + MExpression(shift);
    moved.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return moved;
}

MChoiceRanks::MChoiceRanks(double answer, int shown, int roomBelow, int roomAbove)
    : m_answer(answer)
    , m_below(0)
    , m_above(0)
{
    const int count = std::max(0, shown);
    // What does not fit above must go below. For 3 shown with room for 5 below and 1 above, 2 or 3
    // go below. If both rooms together are too small, the surplus is put below.
    const int fewest = std::max(0, count - std::max(0, roomAbove));
    const int most = std::max(fewest, std::min(count, roomBelow));
    m_below = fewest + drawChoicesBelow(most - fewest, most - fewest);
    m_above = count - m_below;
}

bool MChoiceRanks::wants(double value) const
{
    if (!std::isfinite(value) || areEqual(value, m_answer))
        return false;
    return value < m_answer ? m_below > 0 : m_above > 0;
}

// Call once for each choice really shown. A value whose side is full is ignored, so neither count
// drops under 0; equal values are not recognised and use a place each.
void MChoiceRanks::take(double value)
{
    if (!wants(value))
        return;
    if (value < m_answer)
        --m_below;
    else
        --m_above;
}

namespace {

const double niceRungs[] = {500000, 100000, 50000, 10000, 5000, 1000, 500, 250, 100,
                            50,     25,     10,    5,     2,    1,    0.5, 0.25, 0.1};
const int niceFirstAbove[] = {5000000, 1000000, 500000, 100000, 50000, 10000, 5000, 2500, 1000,
                              500,     250,     100,    50,     20,    10,    5,    2,    1};

// Needs a value above 1: the last threshold is 1, so a smaller one would run off the table. The
// two tables are read in step; 730 is first above 500, which selects the rung 50.
int firstNiceRung(int value)
{
    int first = 0;
    while (value <= niceFirstAbove[first])
        ++first;
    return first;
}

int roundedToRung(int value, int rung)
{
    const double m = niceRungs[rung];
    return int(roundHalfAway(roundHalfAway(value / m) * m));
}

} // namespace

// Tries the rungs from coarse to fine, stopping at each with the given chance. 730 at 50 percent
// becomes 750 in half the cases and 725 in a quarter, and otherwise stays 730.
int roundNicely(int value, int percent)
{
    if (value <= 1)
        return value;
    for (int rung = firstNiceRung(value); rung < 18; ++rung) {
        if (vnRand() % 100 < percent)
            return roundedToRung(value, rung);
    }
    return value;
}

// Walks the same rungs as roundNicely but adds up chances instead of drawing, so the two must
// change together. Rungs with equal results are merged: 730 at 50 percent gives 750 with 0.5, 725
// with 0.25 and 730 with 0.25.
std::vector<std::pair<int, double>> roundNicelyOutcomes(int value, int percent)
{
    if (value <= 1)
        return {{value, 1.0}};
    // vnRand() % 100 < percent: the chance of stopping at a rung, for percents outside 0..100 too.
    const double stop = std::clamp(percent, 0, 100) / 100.0;
    std::vector<std::pair<int, double>> outcomes;
    double reaching = 1;
    const auto add = [&outcomes](int result, double chance) {
        for (auto& [kept, sum] : outcomes) {
            if (kept == result) {
                sum += chance;
                return;
            }
        }
        outcomes.push_back({result, chance});
    };
    for (int rung = firstNiceRung(value); rung < 18 && reaching > 0; ++rung) {
        add(roundedToRung(value, rung), reaching * stop);
        reaching *= 1 - stop;
    }
    if (reaching > 0)
        add(value, reaching);
    return outcomes;
}

namespace {

void appendSeparator(MMathList& list, bool lineBreak)
{
    list.append(MMathObject(lineBreak ? "\n" : ",  "));
}

MMathList joinInOrder(const MMathList* const* items, int count, int itemsPerLine)
{
    MMathList result;
    for (int i = 0; i < count; ++i) {
        result.append(*items[i]);
        // No separator follows the last item. Five items at two per line break after the second
        // and fourth and have commas elsewhere.
        if (i < count - 1)
            appendSeparator(result, itemsPerLine >= 1 && (i + 1) % itemsPerLine == 0);
    }
    return result;
}

} // namespace

MMathList randomlyOrderLists(const MMathList* lists, int count, int itemsPerLine, int shuffle)
{
    if (count < 1 || !lists)
        return MMathList();
    std::vector<int> order(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        order[static_cast<size_t>(i)] = i;
    if (shuffle && count > 1)
        scramble(order.data(), count);
    std::vector<const MMathList*> items;
    // Pointers are put in order instead of the lists, so each list is copied just once, into the
    // result.
    for (int index : order)
        items.push_back(&lists[index]);
    MMathList result = joinInOrder(items.data(), count, itemsPerLine);
    if (itemsPerLine > 0 && itemsPerLine < count)
        result.applyWordWrap(2016000, nullptr);
    return result;
}

MMathList randomlyOrderLists(const MMathList& first, const MMathList& second, int itemsPerLine, int shuffle)
{
    // Drawn even without shuffle, so the generator moves on by the same amount either way.
    const int draw = vnRand();
    const bool swapped = shuffle && draw % 100 >= 50;
    const MMathList* items[] = {swapped ? &second : &first, swapped ? &first : &second};
    MMathList result;
    result.append(*items[0]);
    appendSeparator(result, itemsPerLine == 1);
    result.append(*items[1]);
    return result;
}

MMathList randomlyOrderLists(const MMathList& x, const MMathList& y, const MMathList& z, int itemsPerLine,
                             int shuffle)
{
    const int draw = vnRand();
    const MMathList* orders[6][3] = {{&x, &y, &z}, {&x, &z, &y}, {&y, &x, &z},
                                     {&y, &z, &x}, {&z, &x, &y}, {&z, &y, &x}};
    // Without shuffle the first row keeps the given order. At two per line, a comma follows the
    // first list and a break the second.
    const int pick = shuffle ? draw % 6 : 0;
    MMathList result;
    result.append(*orders[pick][0]);
    appendSeparator(result, itemsPerLine == 1);
    result.append(*orders[pick][1]);
    appendSeparator(result, itemsPerLine == 1 || itemsPerLine == 2);
    result.append(*orders[pick][2]);
    return result;
}

void scramble(CObList& list)
{
    const int n = list.count();
    if (n < 2)
        return;
    std::vector<void*> items;
    CPtrList::Position position = list.headPosition();
    while (position)
        items.push_back(list.GetNext(position));
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        order[static_cast<size_t>(i)] = i;
    // Positions are shuffled, not the items; the pointers were saved above because the list is
    // emptied before it is refilled.
    scramble(order.data(), n);
    list.RemoveAll();
    for (int index : order)
        list.AddTail(items[static_cast<size_t>(index)]);
}

void scramble(CString& text)
{
    CString rest = text;
    text = CString();
    // Moves one randomly chosen character at a time out of rest, so each is used exactly once.
    while (!rest.IsEmpty()) {
        const int n = rest.GetLength();
        const int b = n == 1 ? 0 : vnRand() % n;
        text += rest[b];
        rest.Delete(b, 1);
    }
}

CString removeRandomItem(CString list)
{
    std::vector<int> commas;
    for (int i = 0; i < list.GetLength(); ++i)
        if (list[i] == ',')
            commas.push_back(i);
    const int c = static_cast<int>(commas.size());
    if (c < 2)
        return list;
    // Removes what stands between two neighbouring commas, with the closing one: ",2,4,6," with k
    // = 2 becomes ",2,6,". Text before the first comma or after the last is never picked, so each
    // item can go only if the list begins and ends with a comma.
    const int k = c == 2 ? 1 : vnRand() % (c - 1) + 1;
    const int from = commas[static_cast<size_t>(k - 1)] + 1;
    const int through = commas[static_cast<size_t>(k)];
    list.Delete(from, through - from + 1);
    return list;
}
