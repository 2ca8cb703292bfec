/*
 * Raises the step by tens until it reaches the threshold, then tries a fifth and a half of it.
 */
#include "ridoreva/graphs/VnTickStep.h"

namespace {

// 10^18 is the largest power of ten a long long holds.
constexpr int tickStepMaxPower = 18;

} // namespace

long long vnTickStep(double inches, long long range, double threshold)
{
    if (range <= 0 || !(inches > 0))
        return 1;
    long long p = 1;
    // For 6 inches, range 40 and threshold 0.25, p = 10 gives d = 1.5; a fifth is 0.3, so the step
    // is 2.
    double d = inches / double(range);
    for (int i = 0; d < threshold && i < tickStepMaxPower; ++i) {
        p *= 10;
        d = inches * double(p) / double(range);
    }
    if (p < 2)
        return p;
    if (d / 5 > threshold)
        return p / 5;
    if (d * 0.5 > threshold)
        return p / 2;
    return p;
}
