/*
 * Regenerates questions inside existing sets: validateQuestion puts a set's old list aside when
 * its first new question arrives, and setQuestionOptions later goes through those sets in that
 * order. The old questions are owned here until takeOldQuestions hands them on or the destructor
 * deletes them.
 */
#include "document/MRegenerateThreadController.h"

#include "core/CObList.h"
#include "document/MDocumentDialogHooks.h"
#include "document/MGenerator.h"
#include "document/MQuestion.h"

MRegenerateThreadController::MRegenerateThreadController(bool keepQuestionOptions)
    : MGeneratorThreadController(nullptr)
    , m_keepQuestionOptions(keepQuestionOptions)
{
}

MRegenerateThreadController::~MRegenerateThreadController()
{
    // A worker still validating could touch the lists being deleted below.
    shutDownWorkers();
    for (CObList* saved : std::as_const(m_savedQuestions)) {
        while (!saved->isEmpty())
            delete static_cast<MQuestion*>(saved->RemoveHead());
        delete saved;
    }
}

bool MRegenerateThreadController::validateQuestion(MGenerator* set, MQuestion* question)
{
    if (!m_savedQuestions.contains(set)) {
        auto* saved = new CObList;
        set->stealQuestionList(saved);
        m_savedQuestions.insert(set, saved);
        m_savedOrder.append(set);
    }
    if (set->addQuestion(question))
        return true;
    delete question;
    return false;
}

void MRegenerateThreadController::setQuestionOptions()
{
    for (MGenerator* set : std::as_const(m_savedOrder)) {
        set->scrambleQuestions();
        // Reads the saved lists, so it has to run before takeOldQuestions empties them.
        set->setQuestionOptions(m_keepQuestionOptions ? m_savedQuestions.value(set) : nullptr);
    }
}

void MRegenerateThreadController::takeOldQuestions(CObList& into)
{
    shutDownWorkers();
    for (MGenerator* set : std::as_const(m_savedOrder)) {
        CObList* saved = m_savedQuestions.value(set);
        into.AddTail(saved);
        // The emptied list stays in the hash; the destructor then deletes just the list, not
        // questions that now belong to into.
        saved->RemoveAll();
    }
}

void MRegenerateThreadController::runWithProgress(bool offerRetry)
{
    if (const auto& run = documentDialogHooks().runGenerateProgress) {
        run(this, offerRetry);
        return;
    }
    startSync();
    setQuestionOptions();
}
