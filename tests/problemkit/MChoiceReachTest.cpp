#include "problemkit/MChoiceReach.h"

#include <gtest/gtest.h>

#include <climits>

// A wrong value is in reach while neither it nor the answer is more than `reach` times the other, to the
// unit: a choice a little past a thousand times smaller or larger than the answer is out.
TEST(MChoiceReach, ReachIsComparedWithoutRoundingTheQuotient)
{
    const struct
    {
        const char* name;
        long long wrong;
        long long answer;
        long long reach;
        bool within;
    } rows[] = {
        {"equal", 12, 12, 1000, true},
        {"exactly reach times larger", 12000, 12, 1000, true},
        {"exactly reach times smaller", 12, 12000, 1000, true},
        {"one past reach times larger", 12001, 12, 1000, false},
        {"one past reach times smaller", 12, 12001, 1000, false},
        {"1 beside 1,440", 1, 1440, 1000, false},
        {"1,999 beside 1", 1999, 1, 1000, false},
        {"1,000 beside 1", 1000, 1, 1000, true},
        {"a reach of 1 keeps only the answer's value", 7, 6, 1, false},
        {"a reach of 1 and the same value", 6, 6, 1, true},
        {"a reach of 2", 13, 6, 2, false},
        {"zero wrong value", 0, 6, 1000, false},
        {"negative wrong value", -6, 6, 1000, false},
        {"zero answer", 6, 0, 1000, false},
        {"zero reach", 6, 6, 0, false},
        {"largest values, no overflow", LLONG_MAX, LLONG_MAX / 2, 1000, true},
        {"largest value beside 1", LLONG_MAX, 1, 1000, false},
        {"largest reach", 1, LLONG_MAX, LLONG_MAX, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(withinReachOfAnswer(row.wrong, row.answer, row.reach), row.within);
    }
}
