/*
 * Works on rounded copies and writes back through the references once all three pass the kind
 * test, so a caller gets a complete new triple or keeps its own.
 */
#include "problemkit/MTriangleAngles.h"

#include "core/VnNumeric.h"
#include "problemkit/MRandomDraws.h"

namespace {

int kindOf(long degrees)
{
    return degrees < 90 ? 0 : degrees == 90 ? 1 : 2;
}

} // namespace

void roundAnglesNicely(long& a, long& b, long& c)
{
    const long given[] = {a, b, c};
    static const long steps[] = {1, 2, 5, 10};
    const long step = steps[getRandWithDistribution(30, 25, 25, 20)];
    const long ra = roundToInt(roundToNearestMultiple(double(a), double(step)));
    const long rb = roundToInt(roundToNearestMultiple(double(b), double(step)));
    const long rc = 180 - ra - rb;
    // With step 10, 88 rounds to 90, acute turns right, and the triple is dropped.
    if (kindOf(ra) != kindOf(given[0]) || kindOf(rb) != kindOf(given[1]) || kindOf(rc) != kindOf(given[2]))
        return;
    a = ra;
    b = rb;
    c = rc;
}
