#include "problemkit/MShownChoicesKept.h"

#include <algorithm>
#include <cmath>

namespace {

bool nearlyEqual(double a, double b)
{
    return std::fabs(a - b) <= 1e-6 * (1 + std::fabs(a) + std::fabs(b));
}

} // namespace

std::vector<MChoicePoint> drawShownChoicesKeeping(const MChoiceRequest& request, const MChoiceSetRule& keeps,
                                                  int rounds)
{
    std::vector<MChoicePoint> wrong;
    for (int round = 0; round < std::max(rounds, 1); ++round) {
        wrong = drawShownChoices(request);
        if (!keeps)
            return wrong;
        std::vector<MChoicePoint> members{request.key};
        members.insert(members.end(), wrong.begin(), wrong.end());
        if (keeps(members))
            return wrong;
    }
    return wrong;
}

MChoiceSetRule keepsClearOfNumbers(const MChoiceRequest& request, const std::vector<double>& numbers)
{
    const auto value = request.value;
    std::vector<double> positive;
    for (const double n : numbers) {
        if (n > 0)
            positive.push_back(n);
    }
    return [value, positive](const std::vector<MChoicePoint>& members) {
        if (!value)
            return true;
        std::vector<double> values;
        for (const MChoicePoint& p : members)
            values.push_back(value(p));
        const auto isNumber = [&positive](double v) {
            return std::any_of(positive.begin(), positive.end(), [v](double n) { return nearlyEqual(v, n); });
        };
        for (size_t i = 0; i < values.size(); ++i) {
            for (size_t j = i + 1; j < values.size(); ++j) {
                if (isNumber(std::fabs(values[i] - values[j])))
                    return false;
            }
        }
        return true;
    };
}
