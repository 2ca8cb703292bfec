/*
 * Builds a slip as two mappings of a one-axis place, one by the ratio and one by its inverse, each
 * giving nothing where the rounded image would no longer read as that ratio.
 */
#include "problemkit/MShownChoicesRounded.h"

#include <cmath>
#include <cstdlib>

namespace {

// Places beyond this size are not mapped: their products would overflow.
const long long kLargestRounded = 1LL << 52;

} // namespace

MChoiceSlip roundedRatioSlip(long long numerator, long long denominator, double tolerance)
{
    const auto scaled = [tolerance](long long times, long long over) {
        return [times, over, tolerance](const MChoicePoint& p) -> std::optional<MChoicePoint> {
            if (p.size() != 1 || times <= 0 || over <= 0 || std::llabs(p[0]) > kLargestRounded / times)
                return std::nullopt;
            const long long product = p[0] * times;
            const long long image = std::llround(static_cast<double>(product) / static_cast<double>(over));
            const double larger = std::max(std::fabs(static_cast<double>(image) * static_cast<double>(over)),
                                           std::fabs(static_cast<double>(product)));
            // With 1 over 8 and a tolerance of 0.004, 1001 gives 125, as 1000 is 1 off against
            // 4.004 allowed; 20 gives 3, but 24 is 4 off, so it is refused.
            if (image == p[0] || std::fabs(static_cast<double>(image * over - product)) > tolerance * larger)
                return std::nullopt;
            return MChoicePoint{image};
        };
    };
    return {scaled(numerator, denominator), scaled(denominator, numerator)};
}
