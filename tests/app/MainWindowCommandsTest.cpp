/*
 * Checks the commands on question sets and on the whole assignment through the main window, and
 * the page targets of the length steps. The window tests add sets to the document, act through the
 * window's slots or the list widget's model, then compare the list with the document, since both
 * must show the same order. The modified flag is cleared before a step where the test must tell
 * whether that step marks the document.
 */
#include "app/AppTestSupport.h"

#include "app/MLengthStep.h"
#include "document/MQuestion.h"

#include <QtWidgets/QListWidget>

namespace {

using SetListTest = MainWindowFixture;

// Walks the document's list from the head: GetNext returns the set at the position and moves the
// position on, and a null position ends the loop, so an empty document gives an empty list. The
// order is the document's own, not that of the list widget.
QList<MGenerator*> setsInOrder()
{
    QList<MGenerator*> out;
    CObList& sets = g.document()->generators();
    for (auto position = sets.headPosition(); position;)
        out.append(static_cast<MGenerator*>(static_cast<CObject*>(sets.GetNext(position))));
    return out;
}

} // namespace

TEST(LengthStep, ShorterAndLongerTargets)
{
    struct Row
    {
        const char* name;
        double pages;
        int shorter;
        bool shorterRemovesSpacing;
        int longer;
    };
    // A nearly full last page counts as a whole one when lengthening: 2.6 pages go to 3, but 2.98
    // go to 4, as 3 would add almost nothing. In the same way 0.8 goes to 1 and 0.98 to 2, so the
    // limit lies somewhere between those fractions.
    const Row rows[] = {
        {"last page nearly full", 2.98, 2, false, 4}, {"last page partly full", 2.6, 2, false, 3},
        {"last page little used", 2.3, 2, false, 3},  {"less than a page", 0.8, 0, true, 1},
        {"nearly one page", 0.98, 0, true, 2},        {"exactly two pages", 2.0, 2, false, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MLengthStep shorter = onePageShorterStep(row.pages);
        EXPECT_EQ(shorter.removeSpacing, row.shorterRemovesSpacing);
        // Below one page there is no page to drop, so the step asks for the spacing to be removed;
        // the 0 in those rows is never compared.
        if (!row.shorterRemovesSpacing) {
            EXPECT_EQ(shorter.targetPages, row.shorter);
        }
        EXPECT_EQ(onePageLongerStep(row.pages).targetPages, row.longer);
    }
}

TEST_F(SetListTest, RowsShowCountAndDescription)
{
    auto* list = child<QListWidget>("currentGenerators");
    EXPECT_EQ(list->count(), 0);
    MGenerator* set = addTestSet(12, "D");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("12 \u00d7 D"));
    EXPECT_EQ(list->item(0)->toolTip(), list->item(0)->text());

    // A change that leaves the row's text keeps the row and the current row.
    list->setCurrentRow(0);
    // The item's address is kept to tell an update in place from a list that is cleared and filled
    // again, which would also lose the current row.
    QListWidgetItem* row = list->item(0);
    set->increaseSpaceTrailing(144);
    document().setModifiedFlag(true);
    EXPECT_EQ(list->item(0), row);
    EXPECT_EQ(list->currentRow(), 0);
}

TEST_F(SetListTest, SpaceScrambleAndMoves)
{
    auto* list = child<QListWidget>("currentGenerators");
    MGenerator* first = addTestSet(2, "one");
    addTestSet(1, "two");
    list->setCurrentRow(0);

    const int space = first->getQuestion(0)->m_spaceTrailing;
    window->onSetIncreaseSpace();
    EXPECT_EQ(first->getQuestion(0)->m_spaceTrailing, space + 144);
    EXPECT_EQ(list->currentRow(), 0);
    // Repeated decreases must end at exactly zero; a space that went negative would fail here.
    for (int step = 0; step < 10; ++step)
        window->onSetDecreaseSpace();
    EXPECT_EQ(first->getQuestion(0)->m_spaceTrailing, 0);

    // Move up on the first row changes nothing and marks nothing.
    document().setModifiedFlag(false);
    window->onSetMoveUp();
    EXPECT_FALSE(document().isModified());
    window->onSetMoveDown();
    EXPECT_EQ(setsInOrder().last(), first);
    // The selection moves with the set, so a second command would act on the same set and not on
    // the one that took its old row.
    EXPECT_EQ(list->currentRow(), 1);

    // The actions follow the current row without a menu.
    EXPECT_FALSE(window->setAction(MainWindow::setMoveDown)->isEnabled());
    EXPECT_TRUE(window->setAction(MainWindow::setMoveUp)->isEnabled());
    list->setCurrentRow(0);
    EXPECT_TRUE(window->setAction(MainWindow::setMoveDown)->isEnabled());
    // After the move, row 0 holds the set "two" with its single question, which leaves nothing to
    // reorder.
    EXPECT_FALSE(window->setAction(MainWindow::setScrambleQuestions)->isEnabled()) << "one question";

    // Deleting the last set selects the one before it.
    list->setCurrentRow(1);
    window->onSetDelete();
    EXPECT_EQ(document().generators().count(), 1);
    EXPECT_EQ(list->currentRow(), 0);
}

TEST_F(SetListTest, DraggingTheFirstOfFourToTheEnd)
{
    QList<MGenerator*> sets;
    for (const char* name : {"1", "2", "3", "4"})
        sets.append(addTestSet(1, name));
    auto* list = child<QListWidget>("currentGenerators");
    list->setCurrentRow(0);
    // The list moves its own row; the model then reports the move as rowsMoved(0, 0, 4).
    list->model()->moveRow(QModelIndex(), 0, QModelIndex(), 4);
    // Qt counts the destination of a move before the row is taken out, so 4 means behind the last
    // of four rows and the moved set ends at index 3. A document that used 4 as the final index
    // would be off by one.
    EXPECT_EQ(setsInOrder(), (QList<MGenerator*>{sets[1], sets[2], sets[3], sets[0]}));
    // Each set has one question, so the moved set's question is the fourth: with a start number of
    // 1 it would be number 4.
    EXPECT_EQ(document().getQuestion(document().getStartNum() + 3), sets[0]->getQuestion(0))
        << "questions are numbered afresh";
    EXPECT_TRUE(document().isModified());
}

TEST_F(SetListTest, AssignmentCommandsMarkAndUndo)
{
    addTestSet(3);
    document().setModifiedFlag(false);
    window->on_actionToggleAnswers_triggered();
    EXPECT_FALSE(document().isModified()) << "showing answers is no change";

    // The answer must be ready before the command runs, because the modal input blocks the test
    // until it is answered.
    ModalAnswers answers({ModalAnswers::inputInt(7)});
    window->on_actionStartingNumber_triggered();
    EXPECT_EQ(document().getStartNum(), 7);
    EXPECT_TRUE(document().isModified());
    window->on_actionUndo_triggered();
    EXPECT_NE(document().getStartNum(), 7);
    window->on_actionRedo_triggered();
    EXPECT_EQ(document().getStartNum(), 7);
}
