/*
 * Runs the main window's list of question sets: its rows, its context menu and the commands that
 * act on one set. Every row carries a pointer to its set, and a menu command acts on the set of
 * the current row. A typical command changes the set or the document's list of sets, renumbers
 * where the order matters and marks the document modified, while updateCurrentSetList rebuilds the
 * rows from the document. Rows follow document order, so a row number doubles as an index into
 * that list. createCurrentSetMenu has to run before enableDisableSetActions, which looks actions
 * up by position.
 */
#include "app/MainWindow.h"

#include "app/ui_MainWindow.h"
#include "dialogs/MChangeDirectionsDlg.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MQuestion.h"
#include "document/MReadOnlyGenerator.h"
#include "document/MRegenerateThreadController.h"
#include "document/shell/MGlobalObject.h"
#include "views/MScreenAssignment.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMenu>

namespace {

struct SetActionRow
{
    const char* text;
    void (MainWindow::*slot)();
    // A list because one action may answer to several keys: "Increase space" takes both Alt+Plus
    // and Alt+Equal.
    QList<QKeySequence> keys;
};

// The text is more than a label: updateCurrentSetList compares it to decide whether a row is still
// current, so a new question count or description yields a new row.
QString setRowText(MGenerator* set)
{
    return QStringLiteral("%1 \u00d7 %2").arg(set->count()).arg(QString(set->getDescription()));
}

// Reads back the void pointer that updateCurrentSetList stored. A null item gives a null set,
// which lets callers pass currentItem() or itemAt() results straight in.
MGenerator* setOfItem(const QListWidgetItem* item)
{
    return item ? static_cast<MGenerator*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
}

bool isFreeResponseOnly(MGenerator* set)
{
    return set->generatesFreeResponseOnly() || set->allQuestionsAreFreeResponseOnly();
}

// A set without an options dialog (the test build's topic) asks only for its quantity and generates here.
int askQuantityAndGenerate(MGenerator* set, int presetQuantity)
{
    bool accepted = false;
    const int quantity = QInputDialog::getInt(g.mainWindow(), QString(set->getDescription()),
                                              MainWindow::tr("Number of questions:"),
                                              presetQuantity > 0 ? presetQuantity : 10, 1, 200, 1, &accepted);
    // Cancelling returns 0, which addQuestionSets takes as "do not add this set".
    if (!accepted || quantity <= 0)
        return 0;
    // The loop counts attempts, not accepted questions: asking for 10 when 2 are rejected leaves
    // 8. A null question ends the loop early and keeps what was made so far.
    for (int index = 0; index < quantity; ++index) {
        MQuestion* question = set->safeGenerate();
        if (!question)
            break;
        // A negative result means the set did not take the question, so it is still owned here and
        // has to be deleted.
        if (set->addQuestion(question) < 0)
            delete question;
    }
    set->renumberQuestions();
    return set->count() > 0 ? 1 : 0;
}

int runOptionsDialog(MGenerator* set, int presetQuantity)
{
    // The result of queryOptions is passed on unchanged, because addQuestionSets distinguishes
    // more values than accepted and cancelled.
    if (!set->queryBox())
        return askQuantityAndGenerate(set, presetQuantity);
    return set->queryOptions(0, 1, presetQuantity, CString("Add && Continue"));
}

// The runner lives in a function-local static, so it is set up on first use and can be replaced
// before any window exists.
MainWindow::SetOptionsRunner& setOptionsRunner()
{
    static MainWindow::SetOptionsRunner runner = &runOptionsDialog;
    return runner;
}

} // namespace

void MainWindow::setSetOptionsRunner(SetOptionsRunner runner)
{
    // An empty runner restores the built-in dialog, so runSetOptions can call the stored one
    // without checking it.
    setOptionsRunner() = runner ? std::move(runner) : SetOptionsRunner(&runOptionsDialog);
}

int MainWindow::runSetOptions(MGenerator* set, int presetQuantity)
{
    return setOptionsRunner()(set, presetQuantity);
}

void MainWindow::createCurrentSetMenu()
{
    // The order of the rows must match the constants that index m_setActions, such as setModify
    // and setDelete. A row out of place would have its enabled state decided by another command's
    // rule. QT_TR_NOOP only marks the texts for translation; the tr call in the loop below
    // translates them.
    const SetActionRow rows[setActionCount] = {
        {QT_TR_NOOP("Change options for this set"), &MainWindow::onSetModify, {}},
        {QT_TR_NOOP("Regenerate this set"),
         &MainWindow::onSetRegenerate,
         {QKeySequence(Qt::ALT | Qt::Key_Space)}},
        {QT_TR_NOOP("Delete this set"),
         &MainWindow::onSetDelete,
         {QKeySequence(Qt::ALT | Qt::Key_Backspace)}},
        {QT_TR_NOOP("Change the directions"), &MainWindow::onSetChangeDirections, {}},
        {QT_TR_NOOP("Change to free response"),
         &MainWindow::onSetToFreeResponse,
         {QKeySequence(Qt::ALT | Qt::Key_F)}},
        {QT_TR_NOOP("Change to multiple choice"),
         &MainWindow::onSetToMultipleChoice,
         {QKeySequence(Qt::ALT | Qt::Key_M)}},
        {QT_TR_NOOP("Scramble questions"),
         &MainWindow::onSetScrambleQuestions,
         {QKeySequence(Qt::ALT | Qt::Key_Q)}},
        {QT_TR_NOOP("Scramble choices"),
         &MainWindow::onSetScrambleChoices,
         {QKeySequence(Qt::ALT | Qt::Key_C)}},
        {QT_TR_NOOP("Increase space"),
         &MainWindow::onSetIncreaseSpace,
         {QKeySequence(Qt::ALT | Qt::Key_Plus), QKeySequence(Qt::ALT | Qt::Key_Equal)}},
        {QT_TR_NOOP("Decrease space"),
         &MainWindow::onSetDecreaseSpace,
         {QKeySequence(Qt::ALT | Qt::Key_Minus)}},
        {QT_TR_NOOP("Move up"), &MainWindow::onSetMoveUp, {QKeySequence(Qt::ALT | Qt::Key_Up)}},
        {QT_TR_NOOP("Move down"), &MainWindow::onSetMoveDown, {QKeySequence(Qt::ALT | Qt::Key_Down)}},
        {QT_TR_NOOP("Highlight these questions\tShift-Click"), &MainWindow::onSetHighlight, {}},
    };
    m_setMenu = new QMenu;
    for (const SetActionRow& row : rows) {
        auto* action = new QAction(tr(row.text), this);
        action->setShortcuts(row.keys);
        action->setShortcutVisibleInContextMenu(true);
        connectCommand(action, &QAction::triggered, row.slot);
        // Adding the action to the window as well as the menu lets its shortcut work while the
        // menu is closed.
        addAction(action);
        m_setActions.append(action);
    }
    // Each entry names the action a separator follows, so these constants also depend on the row
    // order above.
    const int separatorsAfter[] = {setChangeDirections, setScrambleChoices, setDecreaseSpace, setMoveDown};
    for (int index = 0; index < setActionCount; ++index) {
        m_setMenu->addAction(m_setActions.at(index));
        if (std::find(std::begin(separatorsAfter), std::end(separatorsAfter), index) !=
            std::end(separatorsAfter))
            m_setMenu->addSeparator();
    }
    connectCommand(m_ui->currentGenerators, &QListWidget::itemActivated, &MainWindow::onSetModify);
    m_ui->currentGenerators->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_ui->currentGenerators, &QWidget::customContextMenuRequested, this,
            &MainWindow::questionSetContextMenu);
    // Shortcuts obey the enabled state without the menu being opened, so it has to follow every
    // change of the current row.
    connect(m_ui->currentGenerators, &QListWidget::currentRowChanged, this,
            &MainWindow::enableDisableSetActions);
    enableDisableSetActions();
}

// Rebuilds the rows in document order, reusing the items whose set and text are both unchanged. A
// set that went from 10 to 12 questions gets a new item, and its old one is destroyed by clear().
void MainWindow::updateCurrentSetList()
{
    QListWidget* list = m_ui->currentGenerators;
    CObList& sets = g.document()->generators();
    // Taking items out moves the current row about. Blocking the signals avoids an update of the
    // actions at each step, which is why this method calls enableDisableSetActions itself before
    // returning.
    const QSignalBlocker blocker(list);
    if (sets.isEmpty()) {
        list->clear();
        enableDisableSetActions();
        return;
    }
    // Remembered before the loop, because takeItem can change which item is current.
    QListWidgetItem* current = list->currentItem();
    QList<QListWidgetItem*> items;
    for (auto position = sets.headPosition(); position;) {
        auto* set = static_cast<MGenerator*>(static_cast<CObject*>(sets.GetNext(position)));
        const QString text = setRowText(set);
        QListWidgetItem* reused = nullptr;
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem* item = list->item(row);
            if (item->text() == text && setOfItem(item) == set) {
                // takeItem hands the item over to this method, so the later clear() destroys only
                // the items that were not reused.
                reused = list->takeItem(row);
                break;
            }
        }
        if (!reused) {
            reused = new QListWidgetItem(text);
            reused->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(set)));
            reused->setData(Qt::ToolTipRole, text);
        }
        items.append(reused);
    }
    list->clear();
    for (QListWidgetItem* item : std::as_const(items))
        list->addItem(item);
    // Only the address is compared, since an item that was not reused has been destroyed by now.
    // In that case no row is selected here, and markModifiedKeepingRow can select it again by
    // number.
    if (current && items.contains(current))
        list->setCurrentItem(current);
    enableDisableSetActions();
}

// Without a current set every action is disabled, as each condition starts from the set pointer.
// Types 9 and 8 are the ones onSetToFreeResponse and onSetToMultipleChoice assign, so a conversion
// is offered only while some question is not yet of that type.
void MainWindow::enableDisableSetActions()
{
    QListWidget* list = m_ui->currentGenerators;
    MGenerator* set = setOfItem(list->currentItem());
    const int row = list->currentRow();
    const bool readOnly = set && dynamic_cast<MReadOnlyGenerator*>(set);
    const bool freeResponseOnly = set && isFreeResponseOnly(set);
    m_setActions[setModify]->setEnabled(set && !readOnly);
    m_setActions[setRegenerate]->setEnabled(set && !readOnly);
    m_setActions[setDelete]->setEnabled(set);
    m_setActions[setChangeDirections]->setEnabled(set);
    m_setActions[setToFreeResponse]->setEnabled(set && !freeResponseOnly && !set->allQuestionsAreOfType(9));
    m_setActions[setToMultipleChoice]->setEnabled(set && !freeResponseOnly && !set->allQuestionsAreOfType(8));
    m_setActions[setScrambleQuestions]->setEnabled(set && set->count() > 1);
    m_setActions[setScrambleChoices]->setEnabled(set && !freeResponseOnly && !set->allQuestionsAreOfType(9));
    m_setActions[setIncreaseSpace]->setEnabled(set);
    m_setActions[setDecreaseSpace]->setEnabled(set);
    m_setActions[setMoveUp]->setEnabled(set && row > 0);
    // With three rows, row 2 fails the test 2 < 2, so the last set cannot move down.
    m_setActions[setMoveDown]->setEnabled(set && row >= 0 && row < list->count() - 1);
    m_setActions[setHighlight]->setEnabled(set);
}

MGenerator* MainWindow::currentSet() const
{
    return setOfItem(m_ui->currentGenerators->currentItem());
}

// The menu commands get their target here, so a different rule for choosing it would need changing
// in this one place.
MGenerator* MainWindow::setForCommand() const
{
    return currentSet();
}

void MainWindow::questionSetContextMenu(QPoint pt)
{
    QListWidget* list = m_ui->currentGenerators;
    QListWidgetItem* item = list->itemAt(pt);
    // A click below the last row finds no item and opens no menu.
    if (!setOfItem(item))
        return;
    // The commands act on the current row, so the row under the pointer has to become current
    // before the menu opens.
    list->setCurrentItem(item);
    enableDisableSetActions();
    m_setMenu->exec(list->mapToGlobal(pt));
    // exec returns once the menu has closed, and a chosen command may by then have changed the set
    // or its place.
    enableDisableSetActions();
}

// If no row holds the set, the current row stays as it was.
void MainWindow::selectGenerator(MGenerator* pGenerator)
{
    QListWidget* list = m_ui->currentGenerators;
    for (int row = 0; row < list->count(); ++row) {
        if (setOfItem(list->item(row)) == pGenerator) {
            list->setCurrentRow(row);
            return;
        }
    }
}

void MainWindow::on_currentGenerators_clicked(QModelIndex)
{
    clickCurrentSet(QGuiApplication::keyboardModifiers());
}

void MainWindow::clickCurrentSet(Qt::KeyboardModifiers modifiers)
{
    MGenerator* set = currentSet();
    // A plain click only makes the row current. Shift selects the set's questions alone in the
    // assignment view, and Ctrl+Shift adds them to the selection.
    if (!set || !(modifiers & Qt::ShiftModifier))
        return;
    if (modifiers & Qt::ControlModifier)
        assignmentView()->selectSetAdditional(set);
    else
        assignmentView()->selectSetExclusive(set);
    assignmentView()->ensureVisible(set);
}

namespace {

// Marks the document modified and puts the set list's current row back where the command found it.
void markModifiedKeepingRow(QListWidget* list, int row)
{
    g.document()->setModifiedFlag(true);
    // A rebuild may have replaced the row's item and lost the selection, or left fewer rows, hence
    // the range check.
    if (row >= 0 && row < list->count())
        list->setCurrentRow(row);
}

CPtrList::Position positionOfSet(CObList& sets, MGenerator* set)
{
    return sets.Find(static_cast<CObject*>(set));
}

} // namespace

void MainWindow::onSetModify()
{
    MGenerator* set = setForCommand();
    // A false result leaves before the document is renumbered or marked modified.
    if (!set || !g.document()->queryForAndMakeChanges(set))
        return;
    g.document()->renumberGenerators();
    g.document()->setModifiedFlag(true);
}

void MainWindow::onSetRegenerate()
{
    MGenerator* set = setForCommand();
    if (!set || dynamic_cast<MReadOnlyGenerator*>(set))
        return;
    const int row = m_ui->currentGenerators->currentRow();
    QWidget* active = QApplication::activeWindow();
    MRegenerateThreadController controller;
    // The current count is passed along, so the set is asked for as many questions as it holds
    // now.
    controller.addGenerator(set, set->count());
    controller.runWithProgress(true);
    // Gives the focus back to the window that had it before the progress display; there may have
    // been none.
    if (active)
        active->activateWindow();
    g.document()->renumberGenerators();
    markModifiedKeepingRow(m_ui->currentGenerators, row);
}

void MainWindow::onSetDelete()
{
    MGenerator* set = setForCommand();
    if (!set)
        return;
    QListWidget* list = m_ui->currentGenerators;
    const int row = list->currentRow();
    // Moves off the doomed row while its set still exists, because the row change makes
    // enableDisableSetActions read the current set. Deleting row 1 of three selects row 2,
    // deleting the last row selects the one above, and a sole row 0 gives -1, no selection.
    list->setCurrentRow(row + 1 < list->count() ? row + 1 : row - 1);
    CObList& sets = g.document()->generators();
    sets.RemoveAt(positionOfSet(sets, set));
    delete set;
    g.document()->renumberGenerators();
    g.document()->setModifiedFlag(true);
}

void MainWindow::onSetChangeDirections()
{
    MGenerator* set = setForCommand();
    if (!set)
        return;
    vnEditDirections(set, this);
}

void MainWindow::onSetToFreeResponse()
{
    if (MGenerator* set = setForCommand()) {
        const int row = m_ui->currentGenerators->currentRow();
        set->setType(9);
        markModifiedKeepingRow(m_ui->currentGenerators, row);
    }
}

void MainWindow::onSetToMultipleChoice()
{
    if (MGenerator* set = setForCommand()) {
        const int row = m_ui->currentGenerators->currentRow();
        set->setType(8);
        markModifiedKeepingRow(m_ui->currentGenerators, row);
    }
}

void MainWindow::onSetScrambleQuestions()
{
    MGenerator* set = setForCommand();
    if (!set || set->count() < 2)
        return;
    const int row = m_ui->currentGenerators->currentRow();
    // Tries again until scrambleQuestions reports success, with 100 attempts as the limit so that
    // a set that never does cannot hang the program.
    for (int attempt = 0; attempt < 100 && !set->scrambleQuestions(); ++attempt) {
    }
    g.document()->renumberGenerators();
    markModifiedKeepingRow(m_ui->currentGenerators, row);
}

void MainWindow::onSetScrambleChoices()
{
    if (MGenerator* set = setForCommand()) {
        const int row = m_ui->currentGenerators->currentRow();
        set->scrambleChoices();
        markModifiedKeepingRow(m_ui->currentGenerators, row);
    }
}

void MainWindow::onSetIncreaseSpace()
{
    if (MGenerator* set = setForCommand()) {
        const int row = m_ui->currentGenerators->currentRow();
        set->increaseSpaceTrailing(144);
        markModifiedKeepingRow(m_ui->currentGenerators, row);
    }
}

void MainWindow::onSetDecreaseSpace()
{
    if (MGenerator* set = setForCommand()) {
        const int row = m_ui->currentGenerators->currentRow();
        // Uses the same step as onSetIncreaseSpace with the sign reversed.
        set->increaseSpaceTrailing(-144);
        markModifiedKeepingRow(m_ui->currentGenerators, row);
    }
}

void MainWindow::onSetMoveUp()
{
    MGenerator* set = setForCommand();
    CObList& sets = g.document()->generators();
    const int row = m_ui->currentGenerators->currentRow();
    if (!set || row <= 0)
        return;
    CPtrList::Position position = positionOfSet(sets, set);
    CPtrList::Position before = sets.FindIndex(row - 1);
    sets.RemoveAt(position);
    sets.InsertBefore(before, set);
    g.document()->renumberGenerators();
    // The selection follows the moved set, so repeating the shortcut carries it further up.
    markModifiedKeepingRow(m_ui->currentGenerators, row - 1);
}

void MainWindow::onSetMoveDown()
{
    MGenerator* set = setForCommand();
    CObList& sets = g.document()->generators();
    const int row = m_ui->currentGenerators->currentRow();
    if (!set || row < 0 || row >= sets.count() - 1)
        return;
    CPtrList::Position position = positionOfSet(sets, set);
    // Looked up before the removal, which shifts later indexes. In A, B, C with row 0 moving,
    // index 1 is B now and the result is B, A, C; after removing A, index 1 would be C.
    CPtrList::Position after = sets.FindIndex(row + 1);
    sets.RemoveAt(position);
    sets.InsertAfter(after, set);
    g.document()->renumberGenerators();
    markModifiedKeepingRow(m_ui->currentGenerators, row + 1);
}

void MainWindow::onSetHighlight()
{
    if (MGenerator* set = setForCommand()) {
        assignmentView()->selectSetExclusive(set);
        assignmentView()->ensureVisible(set);
    }
}

// Repeats in the document a move of one row made in the list. destStart counts rows as they were
// before the move and names the row the set lands in front of.
void MainWindow::onSetDragAndDrop(QModelIndex, int srcStart, int, QModelIndex, int destStart)
{
    CObList& sets = g.document()->generators();
    CPtrList::Position position = sets.FindIndex(srcStart);
    if (!position)
        return;
    void* moved = sets.GetAt(position);
    sets.RemoveAt(position);
    if (srcStart < destStart) {
        // Removing the set shifted the later rows down by one, and inserting after needs one less
        // again. Moving A from 0 to 2 in A, B, C leaves B, C; index 0 is B, giving B, A, C. A
        // destination of 1 has no predecessor, so the set goes to the head.
        CPtrList::Position after = destStart >= 2 ? sets.FindIndex(destStart - 2) : nullptr;
        if (after)
            sets.InsertAfter(after, moved);
        else
            sets.AddHead(moved);
    } else {
        // Rows in front of the source did not shift, so destStart is used as it is. Moving C from
        // 2 to 0 puts it before A.
        CPtrList::Position before = sets.FindIndex(destStart);
        if (before)
            sets.InsertBefore(before, moved);
        else
            sets.AddTail(moved);
    }
    g.document()->renumberGenerators();
    g.document()->setModifiedFlag(true);
}
