#pragma once

#include <QtCore/QList>

#include <functional>

class MGenerator;

// Work over a document's sets that is independent between sets (measuring, taking records) on a few threads
// at once: the sets are cut into contiguous ranges of about equal numbers of questions, each range goes to
// one thread in one hand-over and comes back in one, the last range runs on the calling thread, and the call
// returns when every range is done. Handing work over costs more than a short document gains, so with fewer
// than minimumQuestionsPerBatch questions per range everything runs on the calling thread. work(first, end)
// must touch only the sets [first, end) and must not throw.
void forEachSetBatch(const QList<MGenerator*>& sets,
                     const std::function<void(qsizetype first, qsizetype end)>& work);

// The fewest questions a range gets before a second thread is worth starting.
constexpr int minimumQuestionsPerBatch = 80;
