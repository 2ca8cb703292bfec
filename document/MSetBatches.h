#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>

#include <functional>

class CArchive;
class MGenerator;

// Work that is independent between items (measuring sets, writing or reading their records) on a few
// threads at once: the items are cut into contiguous ranges of about equal weight, a few per thread, each
// thread is handed over once and takes ranges until none is left, the calling thread takes them too, and the
// call returns when every range is done. Handing work over costs more than a small job gains, so with less
// than minimumWeight per thread everything runs on the calling thread. work(first, end) must touch only the
// items [first, end). When it throws, the ranges not yet taken are left, and the first exception is raised
// again on the calling thread once every thread is done.
void forEachBatch(const QList<qsizetype>& weights, qsizetype minimumWeight,
                  const std::function<void(qsizetype first, qsizetype end)>& work);

// How many threads forEachBatch gives work to at most, the calling one included.
qsizetype batchThreadCount();

// What a set weighs against the others: the bytes its record took when last written or read, or a guess
// from its questions before that. Sets differ a hundredfold in bytes per question, and writing, reading and
// measuring them all cost about as their records weigh.
qsizetype setWeight(const MGenerator& set);

// The same over a document's sets, weighed by setWeight.
void forEachSetBatch(const QList<MGenerator*>& sets,
                     const std::function<void(qsizetype first, qsizetype end)>& work);

// What write puts of each set into an archive of its own, the sets written on several threads in a long
// document. A set whose writing raises an archive exception gets a null record (its message is logged after
// what, unless what is null); any other exception is raised again here once every thread is done. write gets
// the set's index in sets beside it.
QList<QByteArray>
writeEachSetApart(const QList<MGenerator*>& sets, const char* what,
                  const std::function<void(qsizetype index, MGenerator& set, CArchive& ar)>& write);

// The fewest questions a range gets before a second thread is worth starting.
constexpr int minimumQuestionsPerBatch = 80;
// About what a question of a long assignment takes in a record, and what those questions weigh.
constexpr qsizetype guessedBytesPerQuestion = 8 * 1024;
constexpr qsizetype minimumWeightPerBatch = minimumQuestionsPerBatch * guessedBytesPerQuestion;
