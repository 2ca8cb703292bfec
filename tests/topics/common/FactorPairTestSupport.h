// A student who takes the smaller or the larger of the one pair of choices in a factor's ratio (2, 3, 4, 8)
// finds the answer wherever the answer's own pair with a wrong choice is that one pair.
#pragma once

#include "document/MExpQuestion.h"
#include "problemkit/MFactorErrorChoices.h"
#include "topics/common/ChoiceValueSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <algorithm>
#include <string>
#include <vector>

// The first factor whose ratio the answer stands in to a shown wrong choice while no other pair of shown
// choices stands in it, as "answer 12 and 4: ratio 3 alone"; empty where there is none or the shown choices
// have no values of one kind.
inline std::string answerInLoneFactorPair(const MExpQuestion& q)
{
    const int shown = std::clamp(q.getNumChoices(), 2, 5);
    std::vector<double> values;
    QString rest;
    for (const MMathList& choice : shownChoices(q, shown)) {
        const auto value = shownChoiceValue(choice);
        if (!value || (!values.empty() && value->second != rest))
            return {};
        rest = value->second;
        values.push_back(value->first);
    }
    const int answer = q.getAnswerIndex();
    if (answer < 0 || answer >= int(values.size()))
        return {};
    for (const int factor : {2, 3, 4, 8}) {
        int pairs = 0;
        int withAnswer = -1;
        for (size_t i = 0; i < values.size(); ++i) {
            for (size_t j = i + 1; j < values.size(); ++j) {
                if (factorRatio(values[i], values[j]) != factor)
                    continue;
                ++pairs;
                if (int(i) == answer || int(j) == answer)
                    withAnswer = int(i) == answer ? int(j) : int(i);
            }
        }
        if (pairs == 1 && withAnswer >= 0)
            return "answer " + std::to_string(values[size_t(answer)]) + " and " +
                   std::to_string(values[size_t(withAnswer)]) + ": ratio " + std::to_string(factor) +
                   " alone";
    }
    return {};
}
