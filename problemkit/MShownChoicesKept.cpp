/*
 * Adds one more rule on the whole set to the draws of wrong places. Three of the functions join it
 * to the request's own rule and leave the redrawing to the draw they call; the window draw instead
 * loops here, testing the key and the drawn places after each round. The last function makes such
 * a rule from numbers that no two shown values may differ by.
 */
#include "problemkit/MShownChoicesKept.h"

#include "problemkit/MShownChoicesRedrawn.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int maxKeepingWindowRounds = 200;

bool nearlyEqual(double a, double b)
{
    // The tolerance grows with the numbers, about 0.00005 round 24, so a small rounding error in a
    // difference does not hide a match.
    return std::fabs(a - b) <= 1e-6 * (1 + std::fabs(a) + std::fabs(b));
}

// The request with `keeps` joined to its own rule.
MChoiceRequest keepingToo(const MChoiceRequest& request, const MChoiceSetRule& keeps)
{
    MChoiceRequest kept = request;
    const MChoiceSetRule own = request.keeps;
    kept.keeps = [own, keeps](const std::vector<MChoicePoint>& members) {
        // The new rule runs first and the request's own only on sets that pass it; both are
        // captured by value, so the joined rule can outlive the request passed in.
        return keeps(members) && (!own || own(members));
    };
    return kept;
}

} // namespace

std::vector<MChoicePoint> drawShownChoicesKeeping(const MChoiceRequest& request, const MChoiceSetRule& keeps)
{
    if (!keeps)
        return drawShownChoices(request);
    // The rounds of one draw try the set again, so the roles and windows are weighed once.
    return drawShownChoices(keepingToo(request, keeps));
}

std::vector<MChoicePoint> drawLineByRanksKeeping(const MChoiceRequest& request,
                                                 const std::function<double(long long)>& share,
                                                 const MChoiceSetRule& keeps)
{
    return drawLineByRanks(keeps ? keepingToo(request, keeps) : request, share);
}

std::vector<MChoicePoint> drawLineAtRankKeeping(const MChoiceRequest& request, int rank, long long width,
                                                const MChoiceSetRule& keeps)
{
    return drawLineAtRank(keeps ? keepingToo(request, keeps) : request, rank, width);
}

std::vector<MChoicePoint> drawWindowBySharesKeeping(const MChoiceRequest& request,
                                                    const std::function<double(long long)>& share,
                                                    const MChoiceSetRule& keeps)
{
    std::vector<MChoicePoint> drawn;
    for (int round = 0; round < maxKeepingWindowRounds; ++round) {
        drawn = drawWindowByShares(request, share);
        std::vector<MChoicePoint> members{request.key};
        members.insert(members.end(), drawn.begin(), drawn.end());
        if (!keeps || keeps(members))
            break;
    }
    return drawn;
}

MChoiceSetRule keepsClearOfNumbers(const MChoiceRequest& request, const std::vector<double>& numbers)
{
    const auto value = request.value;
    std::vector<double> positive;
    for (const double n : numbers) {
        // Zero would turn down any set with two members of equal value, so only positive numbers
        // are compared.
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
        // Every pair is compared, key or not: with 12 as the only number, values 24, 12, 30 fail
        // on 24 - 12, while 24, 30, 40 pass.
        for (size_t i = 0; i < values.size(); ++i) {
            for (size_t j = i + 1; j < values.size(); ++j) {
                if (isNumber(std::fabs(values[i] - values[j])))
                    return false;
            }
        }
        return true;
    };
}
