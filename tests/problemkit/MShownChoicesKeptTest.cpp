#include "problemkit/MShownChoicesKept.h"

#include "core/VnRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Tenths of an area, as a request writes them.
MChoiceRequest tenthsRequest(long long key)
{
    MChoiceRequest request = lineChoiceRequest(key, 1, 4000);
    request.value = [](const MChoicePoint& p) { return double(p[0]) / 10; };
    request.slips = {ratioSlip(2, 1)};
    return request;
}

} // namespace

TEST(MShownChoicesKept, ClearOfNumbersRule)
{
    const MChoiceRequest request = tenthsRequest(96);
    const MChoiceSetRule rule = keepsClearOfNumbers(request, {4.8, 4, 0});
    const struct
    {
        const char* name;
        std::vector<MChoicePoint> members;
        bool kept;
    } rows[] = {
        {"no member a given number, no difference one", {{96}, {101}, {117}, {133}, {59}}, true},
        {"a wrong member that is a given number, no difference one", {{96}, {40}, {117}, {133}, {59}}, true},
        {"the key's half, a given number, beside it", {{96}, {48}, {117}, {133}, {59}}, false},
        {"two wrong members a given number apart", {{96}, {101}, {141}, {133}, {59}}, false},
        {"the key a given number from a wrong member", {{96}, {56}, {117}, {133}, {59}}, false},
        {"the key itself a given number", {{48}, {101}, {117}, {133}, {59}}, true},
        {"a difference of 0 is no given number", {{96}, {101}, {117}, {133}, {62}}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(rule(row.members), row.kept);
    }
}

TEST(MShownChoicesKept, DrawsMeetTheRuleWhereTheyCan)
{
    vnSrand(20261230u);
    for (const long long key : {96LL, 240LL, 75LL, 331LL}) {
        SCOPED_TRACE(key);
        const MChoiceRequest request = tenthsRequest(key);
        // The key's half is the given number: the pair with the key above it is never kept.
        const MChoiceSetRule rule = keepsClearOfNumbers(request, {double(key) / 20, 12});
        const auto everyPlace = [](long long) { return 1.0; };
        for (int n = 0; n < 60; ++n) {
            // The shared construction, and places drawn by their shares in a window round the key.
            for (const std::vector<MChoicePoint>& wrong :
                 {drawShownChoicesKeeping(request, rule), drawWindowBySharesKeeping(request, everyPlace, rule)}) {
                ASSERT_EQ(wrong.size(), 4u);
                std::vector<MChoicePoint> members{request.key};
                members.insert(members.end(), wrong.begin(), wrong.end());
                EXPECT_TRUE(rule(members));
            }
        }
    }
}

// Places drawn at a planned rank on a short line meet the rule on top of the request's own (no two members
// neighbours), whatever the rank, where the line leaves room for both.
TEST(MShownChoicesKept, RanksOfAShortLineMeetBothRules)
{
    vnSrand(20270102u);
    const auto everyPlace = [](long long) { return 1.0; };
    for (const long long key : {12LL, 15LL}) {
        SCOPED_TRACE(key);
        MChoiceRequest request = lineChoiceRequest(key, 1, 26, 3);
        request.value = [](const MChoicePoint& p) { return double(p[0]); };
        const MChoiceSetRule apart = keepsClearOfNumbers(request, {1});
        request.keeps = apart;
        const MChoiceSetRule rule = keepsClearOfNumbers(request, {5});
        for (int n = 0; n < 60; ++n) {
            const std::vector<MChoicePoint> wrong = drawLineByRanksKeeping(request, everyPlace, rule);
            ASSERT_EQ(wrong.size(), 3u);
            std::vector<MChoicePoint> members{request.key};
            members.insert(members.end(), wrong.begin(), wrong.end());
            EXPECT_TRUE(rule(members) && apart(members));
        }
    }
}
