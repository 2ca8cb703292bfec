#include "problemkit/MChoiceReach.h"

bool withinReachOfAnswer(long long wrong, long long answer, long long reach)
{
    return wrong > 0 && answer > 0 && reach > 0 && wrong / reach <= answer && answer / reach <= wrong;
}
