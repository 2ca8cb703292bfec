#pragma once

// A wrong value a student could take for the answer: both above 0 and neither more than `reach` times the
// other. A choice a thousand times every other, or of no size at all, is struck out at once, whatever
// error it models.
bool withinReachOfAnswer(long long wrong, long long answer, long long reach = 1000);
