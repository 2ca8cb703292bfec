/*
 * Turns a figure's bounds into whole values and draws an answer's wrong choices from a window of
 * them. A caller can take a key from drawKeyForStretch, test it with stretchLeavesRoom, then pass
 * the same range, kept values and width to drawInStretch.
 */
#include "problemkit/MShownChoicesStretch.h"

#include "problemkit/MChoices.h"

#include "core/VnRandom.h"

#include <algorithm>
#include <cmath>

std::pair<long, long> wholeValuesInside(double at0, double step, double low, double high, long lower,
                                        long upper)
{
    // With no step the value is at0 everywhere, so either the whole span fits or none of it; this
    // also keeps the divisions below from a zero divisor.
    if (step == 0)
        return at0 > low && at0 < high ? std::pair<long, long>{lower, upper} : std::pair<long, long>{1, 0};
    // Strictly inside: the whole values past the bounds' own.
    const double from = ((step > 0 ? low : high) - at0) / step, to = ((step > 0 ? high : low) - at0) / step;
    // For at0 0, step 2 and bounds 0 and 180, the quotients 0 and 90 give 1 to 89.
    return {long(std::max(double(lower), std::floor(from) + 1)),
            long(std::min(double(upper), std::ceil(to) - 1))};
}

namespace {

// The values both stretches hold.
MWholeStretch overlapOf(const MWholeStretch& range, const MWholeStretch& kept)
{
    return {std::max(range.first, kept.first), std::min(range.second, kept.second)};
}

} // namespace

bool stretchLeavesRoom(long long key, const MWholeStretch& range, const MWholeStretch& kept, long long width)
{
    const auto [lowest, highest] = overlapOf(range, kept);
    const long long reach = std::max(width, 1LL) - 1;
    // A side cut by the range itself is no lack of room: for key 5, range 1 to 100 and width 10,
    // only 4 values are needed below, but kept values from 3 leave 2, so this fails.
    return key - lowest >= std::min(reach, key - range.first) &&
           highest - key >= std::min(reach, range.second - key);
}

long long drawKeyForStretch(const MWholeStretch& range, long long width)
{
    if (range.first >= range.second)
        return range.first;
    const long long reach = std::clamp(width, 1LL, range.second - range.first + 1) - 1;
    const auto drawUpTo = [](long long most) {
        return (long long)((unsigned long long)vnRand() % (most + 1));
    };
    // For range 1 to 10 and width 4, start is 1 to 7: key 1 comes from one start, key 5 from four.
    const long long start = range.first + drawUpTo(range.second - range.first - reach);
    return reach > 0 ? start + drawUpTo(reach) : start;
}

std::vector<MChoicePoint> drawInStretch(MChoiceRequest request, const MWholeStretch& range,
                                        const MWholeStretch& kept, long long width)
{
    if (request.key.size() != 1 || width < 1)
        return {};
    const long long key = request.key[0];
    const auto [lowest, highest] = overlapOf(range, kept);
    const MChoiceWindow window = drawChoiceWindow(double(key), long(width - 1), long(lowest), long(highest));
    // The outer min and max keep the key on the axis even where the kept values exclude it.
    request.axes = lineChoiceRequest(key, std::min<long long>(key, std::max<long long>(window.low, lowest)),
                                     std::max<long long>(key, std::min<long long>(window.high, highest)))
                       .axes;
    return drawShownChoices(request);
}
