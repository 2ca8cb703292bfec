#include "document/MSetBatches.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "core/MLogFile.h"
#include "document/MGenerator.h"

#include <QtCore/QMutex>
#include <QtCore/QSemaphore>
#include <QtCore/QThreadPool>

#include <algorithm>
#include <atomic>
#include <exception>

namespace {

// Apart from the generation pool, whose workers may be parked on a running generation. Never destroyed:
// its idle threads end with the process rather than being woken and joined one by one at exit.
QThreadPool& batchPool()
{
    static QThreadPool* const pool = new QThreadPool;
    return *pool;
}

constexpr qsizetype maximumThreads = 8;
constexpr qsizetype rangesPerThread = 8;

} // namespace

void forEachBatch(const QList<qsizetype>& weights, qsizetype minimumWeight,
                  const std::function<void(qsizetype first, qsizetype end)>& work)
{
    qsizetype total = 0;
    for (const qsizetype weight : weights)
        total += std::max<qsizetype>(weight, 1);
    QThreadPool& pool = batchPool();
    const qsizetype threads =
        std::min({total / std::max<qsizetype>(minimumWeight, 1), batchThreadCount(), weights.size()});
    if (threads <= 1) {
        work(0, weights.size());
        return;
    }

    // A few ranges per thread, which the threads take in turn: a thread the machine holds back leaves its
    // next ranges to the others instead of keeping everyone waiting. Cut where the running weight passes
    // each range's share.
    const qsizetype ranges = std::min(threads * rangesPerThread, weights.size());
    QList<qsizetype> ends;
    qsizetype counted = 0;
    for (qsizetype index = 0; index < weights.size() && ends.size() < ranges - 1; ++index) {
        counted += std::max<qsizetype>(weights[index], 1);
        if (counted * ranges >= total * (ends.size() + 1))
            ends.append(index + 1);
    }
    ends.append(weights.size());

    // The heaviest ranges go first: one taken last would keep everyone waiting on a single thread.
    QList<qsizetype> order(ends.size());
    QList<qsizetype> rangeWeights(ends.size(), 0);
    for (qsizetype range = 0; range < ends.size(); ++range) {
        order[range] = range;
        for (qsizetype index = range == 0 ? 0 : ends[range - 1]; index < ends[range]; ++index)
            rangeWeights[range] += std::max<qsizetype>(weights[index], 1);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&rangeWeights](qsizetype a, qsizetype b) { return rangeWeights[a] > rangeWeights[b]; });
    std::atomic<qsizetype> next{0};
    QMutex failureLock;
    std::exception_ptr failure;
    // The helpers work on this frame: an exception waits here until every one of them is done, and the
    // ranges nobody has taken yet are left.
    const auto takeRanges = [&]() noexcept {
        try {
            for (qsizetype taken = next++; taken < order.size(); taken = next++) {
                const qsizetype range = order[taken];
                work(range == 0 ? 0 : ends[range - 1], ends[range]);
            }
        } catch (...) {
            next = order.size();
            const QMutexLocker lock(&failureLock);
            if (!failure)
                failure = std::current_exception();
        }
    };
    QSemaphore done;
    for (qsizetype helper = 1; helper < threads; ++helper) {
        pool.start([&takeRanges, &done] {
            takeRanges();
            done.release();
        });
    }
    takeRanges();
    done.acquire(int(threads - 1));
    if (failure)
        std::rethrow_exception(failure);
}

qsizetype batchThreadCount()
{
    // One thread a core, the calling one among them: one more than that only takes turns with the others.
    return std::clamp(qsizetype(batchPool().maxThreadCount()), qsizetype(1), maximumThreads);
}

qsizetype setWeight(const MGenerator& set)
{
    return set.m_recordBytes > 0 ? set.m_recordBytes : qsizetype(set.count()) * guessedBytesPerQuestion;
}

void forEachSetBatch(const QList<MGenerator*>& sets,
                     const std::function<void(qsizetype first, qsizetype end)>& work)
{
    QList<qsizetype> weights;
    weights.reserve(sets.size());
    for (const MGenerator* set : sets)
        weights.append(setWeight(*set));
    forEachBatch(weights, minimumWeightPerBatch, work);
}

QList<QByteArray>
writeEachSetApart(const QList<MGenerator*>& sets, const char* what,
                  const std::function<void(qsizetype index, MGenerator& set, CArchive& ar)>& write)
{
    QList<QByteArray> records(sets.size());
    // Any other exception is thrown on the calling thread, as writing the sets in turn would.
    forEachSetBatch(sets, [&](qsizetype first, qsizetype end) {
        for (qsizetype index = first; index < end; ++index) {
            try {
                QByteArray bytes;
                CArchive ar(&bytes, CArchive::store);
                write(index, *sets[index], ar);
                ar.Close();
                records[index] = std::move(bytes);
            } catch (const MArchiveException& exception) {
                if (what)
                    vnLog(MLogError, "%s EXCEPTION: %s", what, exception.what());
            }
        }
    });
    for (qsizetype index = 0; index < sets.size(); ++index) {
        if (!records[index].isNull())
            sets[index]->m_recordBytes = records[index].size();
    }
    return records;
}
