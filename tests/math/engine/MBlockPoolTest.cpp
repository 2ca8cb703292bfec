#include "math/engine/expression/MBlockPool.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Pools of their own, so that no other test's blocks are in them.
using TestBlockPool = MBlockPool<40, 3>;
using ThreadTestBlockPool = MBlockPool<48, 3>;

TEST(MBlockPool, TakesTheBlocksKeptLastFirstAndKeepsNoMoreThanItsCap)
{
    const long before = TestBlockPool::taken();
    void* blocks[5];
    for (void*& block : blocks)
        block = TestBlockPool::take();
    EXPECT_EQ(TestBlockPool::taken() - before, 5);
    // The first three are kept, the other two go to the allocator.
    for (void* block : blocks)
        TestBlockPool::give(block);
    TestBlockPool::give(nullptr);

    void* again[4];
    for (void*& block : again)
        block = TestBlockPool::take();
    EXPECT_EQ(TestBlockPool::taken() - before, 9);
    if (TestBlockPool::keepsBlocks) {
        EXPECT_EQ(again[0], blocks[2]);
        EXPECT_EQ(again[1], blocks[1]);
        EXPECT_EQ(again[2], blocks[0]);
    }
    for (void* block : again)
        TestBlockPool::give(block);
}

TEST(MBlockPool, EachThreadKeepsAndCountsItsOwnBlocks)
{
    void* kept = ThreadTestBlockPool::take();
    ThreadTestBlockPool::give(kept);
    const long before = ThreadTestBlockPool::taken();
    void* fromOtherThread = nullptr;
    long takenThere = -1;
    std::thread other([&] {
        fromOtherThread = ThreadTestBlockPool::take();
        takenThere = ThreadTestBlockPool::taken();
        // Kept there until the thread ends, then handed to the allocator.
        ThreadTestBlockPool::give(ThreadTestBlockPool::take());
    });
    other.join();
    EXPECT_EQ(takenThere, 1);
    EXPECT_EQ(ThreadTestBlockPool::taken(), before);
    if (ThreadTestBlockPool::keepsBlocks) {
        EXPECT_NE(fromOtherThread, kept);
    }
    // A block taken on one thread may be freed on another: it joins this thread's blocks.
    ThreadTestBlockPool::give(fromOtherThread);
    void* next = ThreadTestBlockPool::take();
    if (ThreadTestBlockPool::keepsBlocks) {
        EXPECT_EQ(next, fromOtherThread);
    }
    ThreadTestBlockPool::give(next);
}

} // namespace
