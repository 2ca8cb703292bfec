#include "document/MSetBatches.h"

#include "document/MGenerator.h"

#include <QtCore/QSemaphore>
#include <QtCore/QThreadPool>

#include <algorithm>

namespace {

// Apart from the generation pool, whose workers may be parked on a running generation.
QThreadPool& batchPool()
{
    static QThreadPool pool;
    return pool;
}

constexpr int maximumBatches = 8;

} // namespace

void forEachSetBatch(const QList<MGenerator*>& sets,
                     const std::function<void(qsizetype first, qsizetype end)>& work)
{
    qsizetype questions = 0;
    for (const MGenerator* set : sets)
        questions += std::max(set->count(), 1);
    QThreadPool& pool = batchPool();
    const qsizetype batches =
        std::min<qsizetype>({questions / minimumQuestionsPerBatch, qsizetype(pool.maxThreadCount()) + 1,
                             maximumBatches, sets.size()});
    if (batches <= 1) {
        work(0, sets.size());
        return;
    }

    // Cut where the running count of questions passes each batch's share.
    QList<qsizetype> ends;
    qsizetype counted = 0;
    for (qsizetype index = 0; index < sets.size() && ends.size() < batches - 1; ++index) {
        counted += std::max(sets[index]->count(), 1);
        if (counted * batches >= questions * (ends.size() + 1))
            ends.append(index + 1);
    }
    ends.append(sets.size());

    QSemaphore done;
    qsizetype first = 0;
    for (qsizetype batch = 0; batch + 1 < ends.size(); ++batch) {
        const qsizetype end = ends[batch];
        pool.start([&work, &done, first, end] {
            work(first, end);
            done.release();
        });
        first = end;
    }
    work(first, sets.size());
    done.acquire(int(ends.size() - 1));
}
