/*
 * Turns a fractional page count into the next whole-page target, shorter or longer, counting a
 * nearly full last page as full.
 */
#include "app/MLengthStep.h"

#include <cmath>

namespace {

// A last page this close to full counts as full.
constexpr double nearlyFull = 0.035;

bool lastPageNearlyFull(double pages, double rounded)
{
    // 2.97 rounds up to 3 and lacks only 0.03, so it passes; 3.01 lies above its rounded value and
    // fails.
    return pages < rounded && std::fabs(pages - rounded) < nearlyFull;
}

} // namespace

MLengthStep onePageShorterStep(double pages)
{
    const double rounded = std::round(pages);
    MLengthStep step;
    if (lastPageNearlyFull(pages, rounded)) {
        if (rounded > 1)
            step.targetPages = static_cast<int>(rounded) - 1;
        else
            step.removeSpacing = true;
        return step;
    }
    if (pages > 1)
        step.targetPages = static_cast<int>(std::floor(pages));
    else
        step.removeSpacing = true;
    return step;
}

MLengthStep onePageLongerStep(double pages)
{
    const double rounded = std::round(pages);
    MLengthStep step;
    step.targetPages = static_cast<int>(lastPageNearlyFull(pages, rounded) ? rounded + 1 : std::ceil(pages));
    return step;
}
