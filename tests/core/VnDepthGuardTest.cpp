/*
 * Tests the nesting guard through three policy types, each setting its own limits. A guard counts
 * itself in when built and out when destroyed, so the tests steer the depth by scope and lifetime.
 * The depth is kept per policy, whereas vnDepthLimitsMet is one running count across them, which
 * is why it is compared with a value read at the start.
 */
#include "core/VnDepthGuard.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct MarkedNesting : VnDepthLimits
{
    static constexpr int maxDepth = 3;
};

struct TooDeep
{
};

// Naming an Exception makes the guard throw it at the third level, where MarkedNesting's guard
// would enter and report pastLimit().
struct RaisingNesting : VnDepthLimits
{
    static constexpr int maxDepth = 2;
    using Exception = TooDeep;
};

struct CountedNesting : VnDepthLimits
{
    static constexpr int maxDepth = 10;
    static constexpr long maxEntries = 4;
};

} // namespace

TEST(VnDepthGuard, MarkingGuardEntersPastItsDepthAndSaysSo)
{
    // Held by pointer so that the guards outlive the loop body and the depth keeps growing until
    // clear().
    std::vector<std::unique_ptr<VnDepthGuard<MarkedNesting>>> guards;
    for (int depth = 1; depth <= 5; ++depth) {
        SCOPED_TRACE(depth);
        EXPECT_EQ(VnDepthGuard<MarkedNesting>::wouldPassLimit(), depth > 3);
        guards.push_back(std::make_unique<VnDepthGuard<MarkedNesting>>());
        EXPECT_EQ(guards.back()->pastLimit(), depth > 3);
        EXPECT_EQ(VnDepthGuard<MarkedNesting>::depth(), depth);
    }
    guards.clear();
    EXPECT_EQ(VnDepthGuard<MarkedNesting>::depth(), 0);
}

TEST(VnDepthGuard, RaisingGuardThrowsInsteadOfEntering)
{
    const VnDepthGuard<RaisingNesting> first;
    {
        const VnDepthGuard<RaisingNesting> second;
        EXPECT_THROW(VnDepthGuard<RaisingNesting>(), TooDeep);
        EXPECT_EQ(VnDepthGuard<RaisingNesting>::depth(), 2);
    }
    // The refused entry left nothing behind: one level is free again.
    EXPECT_NO_THROW(VnDepthGuard<RaisingNesting>());
}

TEST(VnDepthGuard, EntriesAreCountedFromEachOutermostGuard)
{
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The outermost guard is entry 1. Each inner one is gone before the next, so the depth
        // stays at 2 of 10 while the entries reach 5 and pass the limit of 4. The second round
        // shows that the count starts again with a new outermost guard.
        const VnDepthGuard<CountedNesting> outermost;
        for (int entry = 2; entry <= 5; ++entry) {
            SCOPED_TRACE(entry);
            EXPECT_EQ(VnDepthGuard<CountedNesting>::wouldPassLimit(), entry > 4);
            const VnDepthGuard<CountedNesting> inner;
            EXPECT_EQ(inner.pastLimit(), entry > 4);
        }
    }
}

// Work is kept for reuse only when no limit was met while it was done, so every limit met must be counted:
// guards entered past a limit, refusals asked for beforehand and thrown entries alike.
TEST(VnDepthGuard, EveryLimitMetIsCounted)
{
    const long before = vnDepthLimitsMet();
    {
        const VnDepthGuard<MarkedNesting> a;
        const VnDepthGuard<MarkedNesting> b;
        const VnDepthGuard<MarkedNesting> c;
        EXPECT_EQ(vnDepthLimitsMet(), before);
        // Asking counts as a limit met when the answer is yes, and entering anyway counts once
        // more.
        EXPECT_TRUE(VnDepthGuard<MarkedNesting>::wouldPassLimit());
        EXPECT_EQ(vnDepthLimitsMet(), before + 1);
        const VnDepthGuard<MarkedNesting> past;
        EXPECT_EQ(vnDepthLimitsMet(), before + 2);
    }
    {
        const VnDepthGuard<RaisingNesting> first;
        const VnDepthGuard<RaisingNesting> second;
        EXPECT_THROW(VnDepthGuard<RaisingNesting>(), TooDeep);
    }
    EXPECT_EQ(vnDepthLimitsMet(), before + 3);
    // Guards within their limits count nothing.
    EXPECT_FALSE(VnDepthGuard<MarkedNesting>::wouldPassLimit());
    const VnDepthGuard<CountedNesting> within;
    EXPECT_EQ(vnDepthLimitsMet(), before + 3);
}
