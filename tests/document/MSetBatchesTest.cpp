#include "document/MSetBatches.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// Spins until the condition holds or the limit passes; a range that waits for another must not wait for ever
// when the machine gives it no company.
void setBatchesSpinUntil(const std::function<bool()>& condition, int limitMs)
{
    const QDeadlineTimer deadline(limitMs);
    while (!condition() && !deadline.hasExpired())
        QThread::yieldCurrentThread();
}

} // namespace

// Every range throws once another is under way, so that whichever thread throws first, others are still
// working on the caller's frame: the exception reaches the caller only once none of them is.
TEST(MSetBatchesTest, AThrowingBatchReachesTheCallerOnlyAfterEveryThreadIsDone)
{
    if (batchThreadCount() < 2)
        GTEST_SKIP() << "one thread only";
    const QList<qsizetype> weights(64, minimumWeightPerBatch);
    std::atomic<int> running{0};
    std::atomic<int> started{0};
    std::atomic<int> stillRunningAtTheCaller{-1};
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        running = 0;
        started = 0;
        try {
            forEachBatch(weights, minimumWeightPerBatch, [&](qsizetype, qsizetype) {
                ++running;
                ++started;
                setBatchesSpinUntil([&] { return started >= 2; }, 2000);
                // Still busy a while after another range gave up.
                setBatchesSpinUntil([] { return false; }, 20);
                --running;
                throw std::runtime_error("batch failed");
            });
            ADD_FAILURE() << "the exception went missing";
        } catch (const std::runtime_error& exception) {
            stillRunningAtTheCaller = running.load();
            EXPECT_STREQ(exception.what(), "batch failed");
        }
        ASSERT_EQ(stillRunningAtTheCaller.load(), 0);
        // Ranges not taken before the failure are left.
        EXPECT_LT(started.load(), weights.size());
    }
}

// One range throws and the others do not: once it has, no thread takes another range. A thread may have
// taken its next range just before, so each other thread starts at most one after the throw. Unwinding to
// the batch's catch takes a moment a busy machine can stretch, so a range started after the throw lasts
// far longer than that: only a thread that ignores the failure would start a second one.
TEST(MSetBatchesTest, ABatchThatThrowsStopsHandingOutWork)
{
    if (batchThreadCount() < 2)
        GTEST_SKIP() << "one thread only";
    const QList<qsizetype> weights(64, minimumWeightPerBatch);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        std::atomic<bool> claimed{false};
        std::atomic<bool> thrown{false};
        std::atomic<int> startedAfterTheThrow{0};
        EXPECT_THROW(forEachBatch(weights, minimumWeightPerBatch,
                                  [&](qsizetype, qsizetype) {
                                      const bool afterTheThrow = thrown;
                                      if (afterTheThrow)
                                          ++startedAfterTheThrow;
                                      if (!claimed.exchange(true)) {
                                          thrown = true;
                                          throw std::runtime_error("batch failed");
                                      }
                                      // Long enough that ranges are still left when the first one throws.
                                      setBatchesSpinUntil([] { return false; }, afterTheThrow ? 500 : 2);
                                  }),
                     std::runtime_error);
        EXPECT_LT(startedAfterTheThrow.load(), batchThreadCount());
    }
}

// Without a failure every item is handed out exactly once.
TEST(MSetBatchesTest, EveryItemIsWorkedOnOnce)
{
    const QList<qsizetype> weights(200, minimumWeightPerBatch / 4);
    std::vector<std::atomic<int>> visits(size_t(weights.size()));
    forEachBatch(weights, minimumWeightPerBatch, [&](qsizetype first, qsizetype end) {
        for (qsizetype index = first; index < end; ++index)
            ++visits[size_t(index)];
    });
    for (size_t index = 0; index < visits.size(); ++index)
        ASSERT_EQ(visits[index].load(), 1) << index;
}
