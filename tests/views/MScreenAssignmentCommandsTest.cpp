/*
 * Runs the assignment view's question commands on small documents built afresh for each test. A
 * test adds sets, makes a selection, triggers an action or calls its onAction method, and then
 * checks the questions, their numbers, the remaining selection and the modified flag. The view and
 * the helpers share the document held by g, so each test empties it at the end, and question or
 * set pointers are of no use after that.
 */
#include "views/MScreenAssignment.h"

#include "document/MReadOnlyGenerator.h"
#include "views/ViewTestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

namespace {

QAction* actionNamed(MScreenAssignment& view, QString const& text)
{
    // The whole text has to match, including a tab and shortcut if the action has one. Callers use
    // the result at once without testing for null, so a command renamed in the view must be
    // renamed in these tests too.
    for (QAction* action : view.questionActions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

QStringList menuTexts(QMenu* menu)
{
    QStringList texts;
    // Separators become "-" so that the grouping of the commands is compared along with their
    // order.
    for (QAction* action : menu->actions())
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Fully blank rows or columns at one edge of the image.
int blankEdge(QImage const& image, bool rows, bool fromStart)
{
    // One scan serves all four edges: it steps line by line from the chosen edge inwards, with
    // "across" running along the edge.
    const int lines = rows ? image.height() : image.width();
    const int across = rows ? image.width() : image.height();
    for (int i = 0; i < lines; ++i) {
        // From the far edge of an image 100 rows high, i = 0 reads row 99 and i = 1 reads row 98.
        const int line = fromStart ? i : lines - 1 - i;
        for (int j = 0; j < across; ++j) {
            const QRgb pixel = rows ? image.pixel(j, line) : image.pixel(line, j);
            // Anything not fully transparent counts as ink, even opaque white. The index of that
            // line equals the number of blank lines before it.
            if (qAlpha(pixel) != 0)
                return i;
        }
    }
    // A wholly blank image reports its full extent, which exceeds the limit of ten for any larger
    // image.
    return lines;
}

} // namespace

TEST(MScreenAssignmentCommandsTest, TheMenuListsTheCommandsInOrderAndOneQuestionAddsTwo)
{
    freshViewDocument();
    MGenerator* set = addViewSet(3, "Add.");
    auto view = shownView();
    view->selectQuestionExclusive(set->getQuestion(0));
    EXPECT_EQ(menuTexts(view->createQuestionContextMenu()),
              QStringList({"Change options for set", "Change directions for set", "Edit", "Move up", "Move down",
                           "Regenerate", "Delete", "-", "Change to free response", "Change to multiple-choice",
                           "Scramble choices", "-", "Increase space", "Decrease space", "-",
                           "Show in presentation mode\tCtrl+F11", "Export to clipboard as bitmap"}));
    view->selectSetExclusive(set);
    // With three questions selected the menu drops from 17 entries to 14: the two commands meant
    // for one question and a separator.
    EXPECT_EQ(menuTexts(view->createQuestionContextMenu()).size(), 14);
    // The view's own list still has 17 entries here, so it is the menu that leaves some out
    // according to the selection.
    EXPECT_EQ(view->questionActions().size(), 17);
    g.document()->removeAll();
}

TEST(MScreenAssignmentCommandsTest, EnabledStatesFollowTheSelectionWithoutAMenu)
{
    freshViewDocument();
    MGenerator* first = addViewSet(3, "Add.");
    MGenerator* second = addViewSet(2, "Add again.", 40);
    auto view = shownView();
    // Fetched once before the loop: the same action objects must change state as the selection
    // changes, with no menu built to refresh them.
    QAction* up = actionNamed(*view, "Move up");
    QAction* down = actionNamed(*view, "Move down");
    QAction* options = actionNamed(*view, "Change options for set");
    struct Row
    {
        const char* name;
        QList<MQuestion*> selection;
        bool up, down, options;
    };
    // The sets hold questions 1 to 3 and 4 to 5. Question 3 has a neighbour below and question 4
    // one above, but in the other set, so those moves are disabled just as at the ends of the
    // document.
    const QList<Row> rows = {
        {"first of a set", {first->getQuestion(0)}, false, true, true},
        {"middle", {first->getQuestion(1)}, true, true, true},
        {"last before another set", {first->getQuestion(2)}, true, false, true},
        {"first after another set", {second->getQuestion(0)}, false, true, true},
        {"two of one set", {first->getQuestion(0), first->getQuestion(1)}, false, false, false},
        {"nothing", {}, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        view->selectQuestionsExclusive(row.selection, nullptr);
        EXPECT_EQ(up->isEnabled(), row.up);
        EXPECT_EQ(down->isEnabled(), row.down);
        EXPECT_EQ(options->isEnabled(), row.options);
    }
    g.document()->removeAll();
}

TEST(MScreenAssignmentCommandsTest, SpaceChangesByATenthOfAnInchAndMarksOnlyRealChanges)
{
    MDocument& document = freshViewDocument();
    MGenerator* set = addViewSet(2, "Add.");
    auto view = shownView();
    MQuestion* question = set->getQuestion(0);
    // Starting from zero makes the space equal to the step: a tenth of 1440 twips is 144.
    question->setSpaceTrailing(0);
    view->selectQuestionExclusive(question);
    // The flag is cleared before each step, so that it reports on that step alone.
    document.setModifiedFlag(false);
    actionNamed(*view, "Increase space")->trigger();
    EXPECT_EQ(question->getSpaceTrailing(), 144);
    EXPECT_TRUE(document.isModified());
    document.setModifiedFlag(false);
    actionNamed(*view, "Decrease space")->trigger();
    EXPECT_EQ(question->getSpaceTrailing(), 0);
    EXPECT_TRUE(document.isModified());
    // Nothing left to take away: the document stays unmodified, and the command is disabled.
    document.setModifiedFlag(false);
    // Called directly because trigger() on a disabled action does nothing, and the method's own
    // lower limit would go untested.
    view->onActionQuestionDecreaseSpace();
    EXPECT_EQ(question->getSpaceTrailing(), 0);
    EXPECT_FALSE(document.isModified());
    EXPECT_FALSE(actionNamed(*view, "Decrease space")->isEnabled());
    document.removeAll();
}

TEST(MScreenAssignmentCommandsTest, DeleteEmptiesTheSelectionAndRemovesEmptiedSets)
{
    MDocument& document = freshViewDocument();
    MGenerator* first = addViewSet(2, "Add.");
    MGenerator* second = addViewSet(1, "Add again.", 40);
    auto view = shownView();
    // One of the first set's two questions and the only question of the second: one set shrinks
    // and the other is emptied.
    view->selectQuestionsExclusive({first->getQuestion(1), second->getQuestion(0)}, nullptr);
    view->onActionQuestionDelete();
    EXPECT_TRUE(view->selectedQuestions().isEmpty());
    // The second set has left the document, so its pointer is not used from here on.
    EXPECT_EQ(document.generators().count(), 1);
    EXPECT_EQ(first->count(), 1);
    EXPECT_EQ(document.getQuestion(1), first->getQuestion(0));
    // Questions are numbered from 1, and a number past the end gives null.
    EXPECT_EQ(document.getQuestion(2), nullptr);
    EXPECT_TRUE(document.isModified());
    document.removeAll();
}

TEST(MScreenAssignmentCommandsTest, RegenerateSelectsTheFreshQuestionsOfWritableSetsOnly)
{
    MDocument& document = freshViewDocument();
    MGenerator* writable = addViewSet(2, "Add.");
    auto* readOnly = new MReadOnlyGenerator;
    readOnly->addQuestion(makeTestQuestion(1, 500));
    document.generators().AddTail(readOnly);
    auto view = shownView();
    MQuestion* kept = readOnly->getQuestion(0);
    MQuestion* old = writable->getQuestion(0);
    // Read before regenerating, since the old question is replaced and may not be there to ask
    // afterwards.
    const int oldN = old->getID()[1];
    view->selectQuestionsExclusive({old, kept}, nullptr);
    view->onActionQuestionRegen();
    // Two questions went in and one comes out: the read-only one drops out of the selection and
    // stays in its set.
    ASSERT_EQ(view->selectedQuestions().size(), 1);
    MQuestion* fresh = view->selectedQuestions().first();
    EXPECT_EQ(writable->getQuestion(0), fresh);
    EXPECT_NE(fresh->getID()[1], oldN);
    EXPECT_EQ(readOnly->getQuestion(0), kept);
    // A selection of read-only questions alone cannot be regenerated.
    view->selectQuestionExclusive(kept);
    EXPECT_FALSE(actionNamed(*view, "Regenerate")->isEnabled());
    document.removeAll();
}

TEST(MScreenAssignmentCommandsTest, MovesAndStepsStayWithinTheirLimits)
{
    MDocument& document = freshViewDocument();
    MGenerator* first = addViewSet(3, "Add.");
    MGenerator* second = addViewSet(1, "Add again.", 40);
    auto view = shownView();
    MQuestion* a = first->getQuestion(0);
    MQuestion* b = first->getQuestion(1);
    view->selectQuestionExclusive(b);
    view->onActionQuestionMoveUp();
    EXPECT_EQ(first->getQuestion(0), b);
    // Questions 1 and 2 have changed places, and the numbers followed without an explicit
    // renumbering.
    EXPECT_EQ(a->getQuestionNum(), 2);
    view->selectQuestionExclusive(first->getQuestion(2));
    // The next number belongs to another set.
    view->onActionQuestionMoveDown();
    EXPECT_EQ(second->getQuestion(0)->getQuestionNum(), 4);
    EXPECT_EQ(first->getQuestion(2)->getQuestionNum(), 3);

    // With nothing selected, stepping back does nothing, while stepping forward starts at question
    // 1.
    view->clearSelectedQuestions();
    view->onActionQuestionPrevious();
    EXPECT_TRUE(view->selectedQuestions().isEmpty());
    view->onActionQuestionNext();
    EXPECT_EQ(view->selectedQuestions(), QList<MQuestion*>({document.getQuestion(1)}));
    view->selectQuestionExclusive(document.getQuestion(4));
    // Question 4 is the last of 3 + 1, so the step forward leaves the selection as it is.
    view->onActionQuestionNext();
    EXPECT_EQ(view->selectedQuestions(), QList<MQuestion*>({document.getQuestion(4)}));
    // Stepping crosses from the second set into the first, which moving a question may not do.
    view->onActionQuestionPrevious();
    EXPECT_EQ(view->selectedQuestions(), QList<MQuestion*>({document.getQuestion(3)}));
    document.removeAll();
}

TEST(MScreenAssignmentCommandsTest, TypeChangesReachTheSetOnlyWhenAllItsQuestionsAreSelected)
{
    MDocument& document = freshViewDocument();
    MGenerator* set = addViewSet(3, "Add.");
    auto view = shownView();
    view->selectQuestionsExclusive({set->getQuestion(0), set->getQuestion(1)}, nullptr);
    view->onActionQuestionToFreeResponse();
    EXPECT_EQ(set->getQuestion(0)->getType(), 9);
    EXPECT_EQ(set->getQuestion(1)->getType(), 9);
    // Two of three questions were selected, so the third keeps its type.
    EXPECT_EQ(set->getQuestion(2)->getType(), 8);
    view->selectSetExclusive(set);
    view->onActionQuestionToFreeResponse();
    EXPECT_EQ(set->getQuestion(2)->getType(), 9);
    EXPECT_TRUE(actionNamed(*view, "Change to multiple-choice")->isEnabled());
    view->onActionQuestionToMultipleChoice();
    EXPECT_EQ(set->getQuestion(0)->getType(), 8);
    document.removeAll();
}

TEST(MScreenAssignmentCommandsTest, ExportPutsTheInkWithAtMostTenBlankPixelsOnTheClipboard)
{
    freshViewDocument();
    MGenerator* set = addViewSet(2, "Add.");
    auto view = shownView();
    MQuestion* question = set->getQuestion(1);
    // A copy, not a reference, so that a location changed for the export and not put back would
    // show below.
    const MOutputLocation before = question->m_outputLocation;
    // Emptied first, so that an image left from earlier cannot pass for the exported one.
    QGuiApplication::clipboard()->clear();
    view->selectQuestionExclusive(question);
    view->onActionQuestionExport();
    const QImage image = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(image.isNull());
    image.save(viewPicturePath(QStringLiteral("export-question.png")));
    for (bool rows : {true, false}) {
        for (bool fromStart : {true, false}) {
            SCOPED_TRACE(rows ? "rows" : "columns");
            EXPECT_LE(blankEdge(image, rows, fromStart), 10);
        }
    }
    EXPECT_EQ(question->m_outputLocation.m_page, before.m_page);
    EXPECT_EQ(question->m_outputLocation.m_topLeft, before.m_topLeft);
    g.document()->removeAll();
}
