#pragma once

#include "document/MGeneratorThreadController.h"

#include <QtCore/QHash>

class CObList;

// The generation controller that fills the document's own question sets: the first question a set
// accepts moves the set's old questions aside, so the new ones replace them; duplicates are judged among
// the new questions only. Afterwards setQuestionOptions shuffles each set and gives the new questions the
// old ones' types and spacing (or the set's default spacing).
class MRegenerateThreadController : public MGeneratorThreadController
{
    Q_OBJECT

public:
    explicit MRegenerateThreadController(bool keepQuestionOptions = true);
    // Stops the workers, then deletes the old questions.
    ~MRegenerateThreadController() override;

    // Accepts the question into set unless it has an error or repeats a new question; a refused one is
    // deleted. Under the base's lock.
    bool validateQuestion(MGenerator* set, MQuestion* question) override;
    // Once generation is over for good, on the GUI thread.
    void setQuestionOptions();
    // Runs the generation behind the modal progress dialog; without one, on this thread. Either way
    // setQuestionOptions has run when it returns.
    void runWithProgress(bool offerRetry);
    // Once it has run: the old questions move to the end of into, which owns them then.
    void takeOldQuestions(CObList& into);

private:
    bool m_keepQuestionOptions;
    // The old questions of every set that accepted a question; lists and questions owned.
    QHash<MGenerator*, CObList*> m_savedQuestions;
    // The sets in the order they first accepted a question, for a repeatable finish.
    QList<MGenerator*> m_savedOrder;
};
