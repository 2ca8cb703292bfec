#pragma once

// The three angles of a triangle in whole degrees, the first two moved to multiples of a random step of 1, 2,
// 5 or 10 and the third making 180 with them. When that would change the kind of any angle (acute, right,
// obtuse) all three stay as given.
void roundAnglesNicely(long& a, long& b, long& c);
