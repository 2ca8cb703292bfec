#include "problemkit/MChoiceReach.h"

namespace {

// a <= b * reach without the product, which may overflow: the quotient alone lets a value up to reach - 1
// past the bound through (1,999 beside 1 at a reach of 1,000).
bool notBeyondReach(long long a, long long b, long long reach)
{
    return a / reach < b || (a / reach == b && a % reach == 0);
}

} // namespace

bool withinReachOfAnswer(long long wrong, long long answer, long long reach)
{
    return wrong > 0 && answer > 0 && reach > 0 && notBeyondReach(wrong, answer, reach) &&
           notBeyondReach(answer, wrong, reach);
}
