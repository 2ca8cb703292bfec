#pragma once

#include <QtCore/QHash>
#include <QtCore/QtGlobal>

class MGenerator;

// One question set of a generation run: how many questions it wants and has, whether it gave up, and the
// private copies of the set that workers generate on, so that no two threads ever share one set. Every
// member is guarded by the controller's lock.
class MGenerateTask
{
public:
    // Makes min(poolMaximum, wanted) copies of set without its questions; position is the task's 1-based
    // place in the controller's list.
    MGenerateTask(MGenerator* set, int wanted, int poolMaximum, int position);
    // Deletes the copies, never the set.
    ~MGenerateTask();
    MGenerateTask(const MGenerateTask&) = delete;
    MGenerateTask& operator=(const MGenerateTask&) = delete;

    // Questions still to hand out: none once the set gave up.
    int toGenerate() const;
    bool isDone() const;
    // Whether the set, having accepted a question in this run, holds every distinct question its options
    // allow, so that any further attempt can only repeat one.
    bool holdsEveryDistinctQuestion() const;

    // A copy not lent out, now marked as lent; null when every copy is out.
    MGenerator* borrowGeneratorCopy();
    // False when copy is not one of this task's.
    bool takeBack(MGenerator* copy);
    int numFreeGeneratorCopies() const;
    int numGeneratorCopies() const { return m_copies.size(); }
    void dumpStatus() const {}

    // The question set itself; not owned. Accepted questions go into it.
    MGenerator* m_set;
    int m_wanted;
    int m_inProgress = 0;
    int m_generated = 0;
    // Questions written off since the set gave up.
    int m_givenUpCount = 0;
    // The set's countDistinctQuestions when the task was made (0: not known).
    int m_distinctQuestions = 0;
    bool m_gaveUp = false;
    // Clock time of the last accepted question or of the first loan; 0 while neither happened.
    qint64 m_lastSuccess = 0;
    // The copies, owned; true while lent to a worker.
    QHash<MGenerator*, bool> m_copies;
    int m_position;
};
