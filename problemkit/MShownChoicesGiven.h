#pragma once

// Another number the question gives, read for the one asked, is a wrong choice where it falls in the draw's
// window. Where the key repeats a given number (the other half of a bisected chord, an arc equal to a marked
// one), the one choice repeating a given number would be the key: another given number of the key's form
// stands beside it.

#include "problemkit/MShownChoices.h"

#include <functional>
#include <vector>

class MExpQuestion;
class MMathList;

// Names in the request the `given` places other than the key that it allows; where the key is one of them,
// offers one of those, drawn uniformly, at slot `next` instead of naming it.
void offerGivenBesideKey(MExpQuestion* question, int& next, MChoiceRequest& request,
                         const std::vector<MChoicePoint>& given,
                         const std::function<MMathList(const MChoicePoint&)>& format);
