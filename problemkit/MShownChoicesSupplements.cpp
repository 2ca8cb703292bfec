/*
 * Mirrors one drawn distance about 90 to get two angles that sum to 180, leaving the draw to the
 * shared line drawer and filtering its candidates through a callback.
 */
#include "problemkit/MShownChoicesSupplements.h"

#include "problemkit/MShownChoicesRedrawn.h"

#include <cstdlib>

std::vector<MChoicePoint> drawSupplementPairBeside(long long key, long long nearest, long long farthest,
                                                   const std::function<bool(long long)>& allows)
{
    const long long apart = std::llabs(key - 90);
    if (key <= 0 || key >= 180 || apart == 0 || nearest < 1 || farthest > 89 || nearest > farthest)
        return {};
    const auto inRatio = [key](long long measure) {
        return inShownFactorRatio(double(measure), double(key)) ||
               inShownFactorRatio(double(measure), double(180 - key));
    };
    // The range is widened to hold the key's own distance: key 70 with 25..60 searches 20..60.
    // That is why the callback tests nearest and farthest again.
    MChoiceRequest request = lineChoiceRequest(apart, std::min(nearest, apart), std::max(farthest, apart), 1);
    request.allows = [&](const MChoicePoint& p) {
        const long long low = 90 - p[0], high = 90 + p[0];
        return p[0] >= nearest && p[0] <= farthest && (!allows || (allows(low) && allows(high))) &&
               !inRatio(low) && !inRatio(high);
    };
    const std::vector<MChoicePoint> drawn = drawLineByShares(request, [](long long) { return 1.0; });
    // A draw at the key's own distance would only repeat the key's pair, so it counts as none.
    if (drawn.empty() || drawn[0][0] == apart)
        return {};
    return {{90 - drawn[0][0]}, {90 + drawn[0][0]}};
}
