/*
 * Checks when the Edit command is enabled, and that an edit which is not carried through leaves no
 * trace. Selecting a question is enough to update the command, so the test switches the selection
 * and reads the same QAction again.
 */
#include "views/MScreenAssignment.h"

#include "customquestions/MCustomQuestionGenerator.h"
#include "document/MExpQuestion.h"
#include "ridoreva/graphs/MRidorevaGraph.h"
#include "views/ViewTestSupport.h"

#include <gtest/gtest.h>

#include <QAction>

namespace {

QAction* editAction(MScreenAssignment& view)
{
    for (QAction* action : view.questionActions()) {
        if (action->text() == QStringLiteral("Edit"))
            return action;
    }
    return nullptr;
}

} // namespace

TEST(MScreenAssignmentEditTest, EditIsOfferedForQuestionsTheCustomEditorCanTake)
{
    freshViewDocument();
    MGenerator* set = addViewSet(2, "Add.");
    auto* withGraph = dynamic_cast<MExpQuestion*>(set->getQuestion(1));
    ASSERT_NE(withGraph, nullptr);
    // Only the graph sets this question apart from question 1 of the same set, so it alone
    // accounts for the disabled command.
    withGraph->setWorkShape(new MRidorevaGraph(-5, 5, -5, 5, 1440.0, 1440.0, CString(), 0));
    auto view = shownView();
    QAction* edit = editAction(*view);
    ASSERT_NE(edit, nullptr);

    view->selectQuestionExclusive(set->getQuestion(0));
    EXPECT_TRUE(edit->isEnabled());
    view->selectQuestionExclusive(withGraph);
    EXPECT_FALSE(edit->isEnabled());

    // A cancelled or impossible edit changes neither the question nor the document.
    view->selectQuestionExclusive(set->getQuestion(0));
    // Cleared first, so that a set flag after the trigger can only come from the edit.
    g.document()->setModifiedFlag(false);
    const MMathList before = static_cast<MExpQuestion*>(set->getQuestion(0))->getQuestion();
    edit->trigger();
    EXPECT_EQ(static_cast<MExpQuestion*>(set->getQuestion(0))->getQuestion(), before);
    EXPECT_FALSE(g.document()->isModified());
    g.document()->removeAll();
}
