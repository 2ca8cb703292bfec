/*
 * Keeps the books for one question set: copies are lent out and taken back by pointer, while the
 * number still to hand out is worked out from the wanted, in-progress and generated counts.
 */
#include "document/MGenerateTask.h"

#include "document/MGenerator.h"

#include <QtCore/QtAlgorithms>

MGenerateTask::MGenerateTask(MGenerator* set, int wanted, int poolMaximum, int position)
    : m_set(set)
    , m_wanted(wanted)
    , m_distinctQuestions(set->countDistinctQuestions())
    , m_position(position)
{
    // qMax asks for at least one copy even when wanted or poolMaximum is 0; a poolMaximum of 8
    // with 3 wanted asks for 3.
    const QList<MGenerator*> copies = set->copyWithoutQuestions(qMax(1, qMin(poolMaximum, wanted)));
    for (MGenerator* copy : copies)
        m_copies.insert(copy, false);
}

MGenerateTask::~MGenerateTask()
{
    qDeleteAll(m_copies.keyBegin(), m_copies.keyEnd());
}

int MGenerateTask::toGenerate() const
{
    // With 10 wanted, 3 in progress and 4 generated, 3 are left. A failed attempt has to leave
    // m_inProgress, or its question is never handed out again.
    return m_gaveUp ? 0 : m_wanted - m_inProgress - m_generated;
}

bool MGenerateTask::isDone() const
{
    return m_gaveUp || m_generated == m_wanted;
}

bool MGenerateTask::holdsEveryDistinctQuestion() const
{
    // Before its first acceptance a regenerated set still holds the questions it replaces.
    return m_distinctQuestions > 0 && m_generated > 0 && m_set->count() >= m_distinctQuestions;
}

MGenerator* MGenerateTask::borrowGeneratorCopy()
{
    for (auto it = m_copies.begin(); it != m_copies.end(); ++it) {
        if (!it.value()) {
            it.value() = true;
            return it.key();
        }
    }
    return nullptr;
}

bool MGenerateTask::takeBack(MGenerator* copy)
{
    const auto it = m_copies.find(copy);
    if (it == m_copies.end())
        return false;
    it.value() = false;
    return true;
}

int MGenerateTask::numFreeGeneratorCopies() const
{
    int free = 0;
    for (const bool lent : m_copies)
        free += lent ? 0 : 1;
    return free;
}
