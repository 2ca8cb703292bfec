/*
 * Makes the view's question commands and carries them out on the selected questions. Each command
 * is an action whose slot reads the selection, looks up the owning set with setOf where it needs
 * one, and changes the question, set or document. Commands that reorder, replace or remove
 * questions renumber the sets afterwards, because neighbours are found by question number. Nothing
 * here watches the selection: updateActionStates has to be called after a change for the enabled
 * commands to match it. Commands that free questions take a copy of the selection and empty it
 * first.
 */
#include "views/MScreenAssignment.h"

#include "core/CObList.h"
#include "core/CPoint.h"
#include "core/CRect.h"
#include "customquestions/MCustomQuestionGenerator.h"
#include "dialogs/MChangeDirectionsDlg.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MOutputLocation.h"
#include "document/MQuestion.h"
#include "document/shell/MGlobalObject.h"
#include "output/MPrintable.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"
#include "views/MPresentationView.h"
#include "views/VnSetKinds.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QMenu>

#include <algorithm>

namespace {

// The two question types that changeType hands on; updateActionStates also uses the first to
// recognise questions whose choices can be scrambled.
constexpr int typeMultipleChoice = 8;
constexpr int typeFreeResponse = 9;
// A tenth of an inch of blank space after a question.
constexpr int spaceStep = 144;

} // namespace

QAction* MScreenAssignment::makeAction(char const* text, QList<QKeySequence> const& keys,
                                       void (MScreenAssignment::*slot)())
{
    // The text is looked up for translation when the action is made, under the context named here,
    // so changing a text or the context loses its translation.
    auto* action = new QAction(QCoreApplication::translate("MScreenAssignment", text), this);
    // WidgetShortcut limits the keys to the time when this view itself has the focus. Most are
    // bare letters such as E or D, and with a wider context they would fire while the user types
    // elsewhere in the window.
    if (!keys.isEmpty()) {
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setShortcutVisibleInContextMenu(true);
    }
    // However it is triggered, through the window's gate: a print job works on the document until it ends.
    connect(action, &QAction::triggered, this, [this, slot] {
        // Without a main window there is no gate to pass, so the slot runs at once. The slot
        // pointer is captured by value since the connection outlives this call.
        if (m_mainWindow)
            m_mainWindow->runCommand([this, slot] { (this->*slot)(); });
        else
            (this->*slot)();
    });
    // A WidgetShortcut works only for an action that has been added to the widget, so without this
    // line the keys would be dead. It also fixes the order in which questionActions returns them.
    addAction(action);
    return action;
}

// Meant to run once for a view: a second run would add another action for each key, and Qt treats
// two enabled actions with one key on the same widget as ambiguous and triggers neither.
void MScreenAssignment::createActions()
{
    // Qt tells the keypad's Enter from the main Return key, so both are listed.
    m_actionChangeOptions =
        makeAction("Change options for set", {QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Return)},
                   &MScreenAssignment::onActionQuestionChangeOptions);
    m_actionChangeDirections = makeAction("Change directions for set", {QKeySequence(Qt::Key_I)},
                                          &MScreenAssignment::onActionQuestionChangeDirections);
    m_actionEdit = makeAction("Edit", {QKeySequence(Qt::Key_E)}, &MScreenAssignment::onActionQuestionEdit);
    m_actionRegenerate =
        makeAction("Regenerate", {QKeySequence(Qt::Key_Space)}, &MScreenAssignment::onActionQuestionRegen);
    m_actionMoveUp =
        makeAction("Move up", {QKeySequence(Qt::Key_U)}, &MScreenAssignment::onActionQuestionMoveUp);
    m_actionMoveDown =
        makeAction("Move down", {QKeySequence(Qt::Key_D)}, &MScreenAssignment::onActionQuestionMoveDown);
    // It has no text because createQuestionContextMenu leaves it out; it exists for its key, which
    // opens that menu without the mouse.
    m_actionContext =
        makeAction("", {QKeySequence(Qt::SHIFT | Qt::Key_F10)}, &MScreenAssignment::onActionQuestionContext);
    m_actionDelete =
        makeAction("Delete", {QKeySequence(Qt::Key_Backspace)}, &MScreenAssignment::onActionQuestionDelete);
    m_actionToFreeResponse = makeAction("Change to free response", {QKeySequence(Qt::Key_F)},
                                        &MScreenAssignment::onActionQuestionToFreeResponse);
    m_actionToMultipleChoice = makeAction("Change to multiple-choice", {QKeySequence(Qt::Key_M)},
                                          &MScreenAssignment::onActionQuestionToMultipleChoice);
    m_actionScrambleChoices = makeAction("Scramble choices", {QKeySequence(Qt::Key_S)},
                                         &MScreenAssignment::onActionQuestionScrambleChoices);
    m_actionIncreaseSpace =
        makeAction("Increase space", {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)},
                   &MScreenAssignment::onActionQuestionIncreaseSpace);
    m_actionDecreaseSpace = makeAction("Decrease space", {QKeySequence(Qt::Key_Minus)},
                                       &MScreenAssignment::onActionQuestionDecreaseSpace);
    // The key belongs to the main window's command; the menu shows the real one.
    m_actionPresentation = makeAction("Show in presentation mode\tCtrl+F11", {},
                                      &MScreenAssignment::onActionQuestionPresentationMode);
    m_actionExport = makeAction("Export to clipboard as bitmap", {QKeySequence(Qt::Key_X)},
                                &MScreenAssignment::onActionQuestionExport);
    m_actionNext =
        makeAction("Next question", {QKeySequence(Qt::Key_Right)}, &MScreenAssignment::onActionQuestionNext);
    m_actionPrevious = makeAction("Previous question", {QKeySequence(Qt::Key_Left)},
                                  &MScreenAssignment::onActionQuestionPrevious);
}

// Null for an empty selection as well as for several questions, so a command that goes through
// here does nothing in either case.
MQuestion* MScreenAssignment::singleSelection() const
{
    return m_selectedQuestions.size() == 1 ? m_selectedQuestions.first() : nullptr;
}

// Accepts null, so that setOf(singleSelection()) and setOf(getQuestion(n)) can be written without
// a test in between.
MGenerator* MScreenAssignment::setOf(MQuestion* question) const
{
    return m_document && question ? m_document->getGeneratorFor(question) : nullptr;
}

// Does not test m_document. The commands here reach it only after finding a selected question or a
// set, so a new caller needs the same kind of check first.
void MScreenAssignment::markModified()
{
    m_document->setModifiedFlag(true);
}

void MScreenAssignment::updateActionStates()
{
    // The selection may change before createActions has run; m_actionEdit stands for all the
    // actions, as they are made together.
    if (!m_actionEdit)
        return;
    bool anyMultipleChoice = false;
    bool anySpace = false;
    bool anyConvertible = false;
    QList<MGenerator*> sets;
    // One matching question is enough for each flag. With one multiple-choice and one
    // free-response question selected, the change to free response is enabled for the sake of the
    // first.
    for (MQuestion* question : m_selectedQuestions) {
        anyMultipleChoice = anyMultipleChoice || question->getType() == typeMultipleChoice;
        anySpace = anySpace || question->getSpaceTrailing() > 0;
        anyConvertible = anyConvertible || question->canChangeToMultipleChoice();
        MGenerator* set = setOf(question);
        if (!sets.contains(set))
            sets.append(set);
    }
    // all_of is true for an empty list, so the emptiness test keeps "nothing selected" from
    // counting as read-only.
    const bool allReadOnly = !sets.isEmpty() && std::all_of(sets.begin(), sets.end(), vnIsReadOnlySet);
    const bool anyReadOnly = std::any_of(sets.begin(), sets.end(), vnIsReadOnlySet);
    bool editable = false;
    bool previousInSet = false;
    bool nextInSet = false;
    MQuestion* single = singleSelection();
    MGenerator* singleSet = setOf(single);
    // The set must be known before the neighbours are compared: a number without a question gives
    // a null set, which would equal a null singleSet and enable moving.
    if (single && singleSet) {
        editable = vnIsCustomQuestionSet(singleSet) || MCustomQuestionGenerator::canEdit(single);
        // Moving stays within a set. If questions 5 to 7 form the set and 5 is selected, number 4
        // belongs elsewhere and Move up is off, while 6 matches and Move down is on.
        previousInSet = setOf(m_document->getQuestion(single->getQuestionNum() - 1)) == singleSet;
        nextInSet = setOf(m_document->getQuestion(single->getQuestionNum() + 1)) == singleSet;
    }
    const bool any = !m_selectedQuestions.isEmpty();
    m_actionMoveUp->setEnabled(previousInSet);
    m_actionMoveDown->setEnabled(nextInSet);
    m_actionChangeOptions->setEnabled(singleSet && !anyReadOnly);
    m_actionChangeDirections->setEnabled(singleSet != nullptr);
    m_actionEdit->setEnabled(editable);
    // One set that is not read-only is enough, because onActionQuestionRegen passes over the
    // questions of read-only sets.
    m_actionRegenerate->setEnabled(any && !allReadOnly);
    m_actionDelete->setEnabled(any);
    m_actionToFreeResponse->setEnabled(anyMultipleChoice);
    m_actionToMultipleChoice->setEnabled(anyConvertible);
    m_actionScrambleChoices->setEnabled(anyMultipleChoice);
    m_actionIncreaseSpace->setEnabled(any);
    m_actionDecreaseSpace->setEnabled(anySpace);
    m_actionPresentation->setEnabled(any);
    m_actionExport->setEnabled(single != nullptr);
    m_actionContext->setEnabled(single != nullptr);
    // The next-question action is not touched here and so stays enabled: with nothing selected it
    // picks the first question, whereas going back needs a selection to start from.
    m_actionPrevious->setEnabled(any);
}

QMenu* MScreenAssignment::createQuestionContextMenu()
{
    if (!m_contextMenu) {
        m_contextMenu = new QMenu(this);
        // Closing the menu gives the focus back to the view, without which its single-key
        // shortcuts would not respond. The accessibility event reports the same change to
        // assistive tools.
        connect(m_contextMenu, &QMenu::aboutToHide, this, [this] {
            setFocus(Qt::OtherFocusReason);
            QAccessibleEvent event(this, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        });
    } else {
        // Clearing deletes only what the menu itself owns, such as the separators; the question
        // actions belong to the view and are added again below.
        m_contextMenu->clear();
    }
    updateActionStates();
    m_contextMenu->addAction(m_actionChangeOptions);
    m_contextMenu->addAction(m_actionChangeDirections);
    m_contextMenu->addAction(m_actionEdit);
    m_contextMenu->addAction(m_actionMoveUp);
    m_contextMenu->addAction(m_actionMoveDown);
    m_contextMenu->addAction(m_actionRegenerate);
    m_contextMenu->addAction(m_actionDelete);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(m_actionToFreeResponse);
    m_contextMenu->addAction(m_actionToMultipleChoice);
    m_contextMenu->addAction(m_actionScrambleChoices);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(m_actionIncreaseSpace);
    m_contextMenu->addAction(m_actionDecreaseSpace);
    // These two are offered for a single question only, although the presentation action stays
    // enabled for larger selections.
    if (singleSelection()) {
        m_contextMenu->addSeparator();
        m_contextMenu->addAction(m_actionPresentation);
        m_contextMenu->addAction(m_actionExport);
    }
    return m_contextMenu;
}

void MScreenAssignment::onActionQuestionChangeOptions()
{
    MGenerator* set = setOf(singleSelection());
    // The same test that disables the action is made again here, since onActionQuestionEdit calls
    // this slot directly.
    if (!set || vnIsReadOnlySet(set))
        return;
    if (m_document->queryForAndMakeChanges(set)) {
        m_document->renumberGenerators();
        markModified();
    }
    clearAllOutlineRects();
}

// Unlike the options, directions can be changed for a read-only set too; updateActionStates
// enables the action on the same terms.
void MScreenAssignment::onActionQuestionChangeDirections()
{
    if (MGenerator* set = setOf(singleSelection()))
        editDirections(set);
}

// Shared by the command and by a double-click on the directions; both make sure that the set is
// not null.
void MScreenAssignment::editDirections(MGenerator* set)
{
    vnEditDirections(set, g.mainWindow());
    clearAllOutlineRects();
}

void MScreenAssignment::onActionQuestionEdit()
{
    MGenerator* set = setOf(singleSelection());
    if (!set)
        return;
    // A custom question set is edited through its options, so both commands lead to the same place
    // for it.
    if (vnIsCustomQuestionSet(set)) {
        onActionQuestionChangeOptions();
        return;
    }
    MQuestion* question = singleSelection();
    // The question gets a new modification time, and the document its modified mark, only when
    // edit returns true.
    if (MCustomQuestionGenerator::canEdit(question) && MCustomQuestionGenerator::edit(question)) {
        question->setLastModifiedDateTime(QDateTime::currentDateTime());
        markModified();
    }
    clearAllOutlineRects();
}

void MScreenAssignment::onActionQuestionRegen()
{
    if (m_selectedQuestions.isEmpty())
        return;
    clearAllOutlineRects();
    // Regenerating deletes the old questions: the selection never holds them meanwhile.
    const QList<MQuestion*> questions = m_selectedQuestions;
    // Must come before the loop, since it still reads every old question.
    clearSelectedQuestions();
    QList<MQuestion*> fresh;
    for (MQuestion* question : questions) {
        MGenerator* set = setOf(question);
        // Questions passed over here also drop out of the selection: of three selected with one in
        // a read-only set, at most two new ones end up selected.
        if (!set || vnIsReadOnlySet(set))
            continue;
        if (MQuestion* made = set->regenerate(question))
            fresh.append(made);
    }
    m_document->renumberGenerators();
    // The new questions are selected once the sets are renumbered. If none was made the list is
    // empty and nothing is selected.
    selectQuestionsExclusive(fresh, nullptr);
    markModified();
}

// The step is added to the question number: with -1, question 5 trades on the position of question
// 4. At either end of the set the neighbour is missing or in another set, and nothing moves.
void MScreenAssignment::moveToNeighbour(int step)
{
    MQuestion* question = singleSelection();
    MGenerator* set = setOf(question);
    if (!set)
        return;
    MQuestion* neighbour = m_document->getQuestion(question->getQuestionNum() + step);
    if (!neighbour || setOf(neighbour) != set)
        return;
    clearAllOutlineRects();
    set->moveQuestionToNewLocation(question, neighbour);
    // A repeated Move up or Move down looks its neighbour up by number, so the numbers have to
    // follow the new order at once.
    m_document->renumberGenerators();
    markModified();
    ensureVisible(question);
    if (m_mainWindow)
        m_mainWindow->saveAssignmentScrollPosition(0);
}

void MScreenAssignment::onActionQuestionMoveUp()
{
    moveToNeighbour(-1);
}

void MScreenAssignment::onActionQuestionMoveDown()
{
    moveToNeighbour(1);
}

// A key press has no pointer position to go by, so the menu opens at the centre of the question's
// rectangle.
void MScreenAssignment::onActionQuestionContext()
{
    MQuestion* question = singleSelection();
    if (!question)
        return;
    const QRect rect = questionRect(question);
    const QPoint centre((rect.left() + rect.right()) / 2, (rect.top() + rect.bottom()) / 2);
    createQuestionContextMenu()->exec(mapToGlobal(centre));
}

void MScreenAssignment::onActionQuestionDelete()
{
    if (m_selectedQuestions.isEmpty())
        return;
    clearAllOutlineRects();
    // Removing deletes the questions: the selection is emptied before any goes.
    const QList<MQuestion*> questions = m_selectedQuestions;
    // Emptied directly, without the page redraw that clearSelectedQuestions does; that is why
    // updateActionStates is called by hand at the end.
    m_selectedQuestions.clear();
    for (MQuestion* question : questions) {
        MGenerator* set = setOf(question);
        // A set goes together with its last question. With both questions of a set of two
        // selected, the first removal leaves a count of 1 and moves on, the second leaves 0 and
        // the set is deleted.
        if (!set || !set->remove(question) || set->count() > 0)
            continue;
        CObList& sets = m_document->generators();
        // Taken out of the document's list before it is freed, so that the list never holds a
        // dangling pointer, not even for the setOf call of the next round.
        sets.RemoveAt(sets.Find(set));
        delete set;
    }
    m_document->renumberGenerators();
    updateActionStates();
    markModified();
}

void MScreenAssignment::changeType(int type)
{
    if (m_selectedQuestions.isEmpty())
        return;
    clearAllOutlineRects();
    QList<MGenerator*> sets;
    for (MQuestion* question : m_selectedQuestions) {
        // Only the change to multiple choice goes through safeSetType; the other direction sets
        // the type directly.
        if (type == typeMultipleChoice)
            question->safeSetType(type);
        else
            question->setType(type);
        MGenerator* set = setOf(question);
        if (set && !sets.contains(set))
            sets.append(set);
    }
    // The set's own type follows only when all its questions were selected. With three of four
    // selected, those three change and the set keeps its type.
    for (MGenerator* set : sets) {
        bool whole = true;
        for (int i = 0; i < set->count() && whole; ++i)
            whole = m_selectedQuestions.contains(set->getQuestion(i));
        if (whole)
            set->setType(type);
    }
    markModified();
}

void MScreenAssignment::onActionQuestionToFreeResponse()
{
    changeType(typeFreeResponse);
}

void MScreenAssignment::onActionQuestionToMultipleChoice()
{
    changeType(typeMultipleChoice);
}

void MScreenAssignment::onActionQuestionScrambleChoices()
{
    if (m_selectedQuestions.isEmpty())
        return;
    clearAllOutlineRects();
    for (MQuestion* question : m_selectedQuestions)
        question->scrambleChoices(0);
    markModified();
}

void MScreenAssignment::changeSpace(int twips)
{
    if (m_selectedQuestions.isEmpty())
        return;
    clearAllOutlineRects();
    bool changed = false;
    for (MQuestion* question : m_selectedQuestions) {
        const int before = question->getSpaceTrailing();
        // The call stands before the "or" on purpose: with changed first, short-circuiting would
        // skip every question after the first one that changed.
        changed = question->increaseSpaceTrailing(twips) != before || changed;
    }
    // Questions already without space are left as they were, and so is the document's modified mark.
    if (changed)
        markModified();
}

void MScreenAssignment::onActionQuestionIncreaseSpace()
{
    changeSpace(spaceStep);
}

void MScreenAssignment::onActionQuestionDecreaseSpace()
{
    changeSpace(-spaceStep);
}

// Starts at the first question in selection order, not at the lowest number: selecting 7 and then
// 3 opens the presentation at 7.
void MScreenAssignment::onActionQuestionPresentationMode()
{
    if (m_selectedQuestions.isEmpty())
        return;
    // Deletes itself when closed.
    auto* presentation = new MPresentationView(this, m_selectedQuestions.first()->getQuestionNum());
    presentation->show();
}

// Finds the question's ink rectangle, draws the question on a transparent image with a margin,
// trims the blank edges and copies the rest. Every way out after the measuring has to put the
// saved location back.
void MScreenAssignment::onActionQuestionExport()
{
    MQuestion* question = singleSelection();
    if (!question)
        return;
    // Drawing the question moves its location; the screen keeps it where the page put it.
    const MOutputLocation location = question->m_outputLocation;
    const CRect ink = question->getTrueOutputRect(400, true);
    // The 25 extra pixels are a margin of 12 before the ink and 13 after it. Ink from 30 to 430
    // gives a width of 425, and the origin below shifts it to 12 to 412.
    const int width = ink.right - ink.left + 25;
    const int height = ink.bottom - ink.top + 25;
    if (ink.right <= ink.left || ink.bottom <= ink.top || width <= 0 || height <= 0) {
        question->m_outputLocation = location;
        return;
    }
    // The origin is known in device pixels but drawing takes logical units. This painter has no
    // image and is set up with the same arguments as the real one, so its conversion holds for
    // both.
    VnPainter measuring(VnPainter::MeasureTag{});
    prepareOutputPD(&measuring, 0, 4);
    CPoint origin(12 - ink.left, 12 - ink.top);
    DPtoLP(&measuring, origin);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0, 0, 0, 0));
    {
        // The inner block ends the painter before the image is read and copied.
        VnPainter painter(&image);
        prepareOutputPD(&painter, 0, 4);
        question->DCOutputQuestion(&painter, origin, 0, 0, 1);
    }
    question->m_outputLocation = location;
    int top = 0, bottom = 0, left = 0, right = 0;
    getGapsInBitmap(&image, top, bottom, left, right, 0);
    // A question that drew nothing leaves the clipboard as it was.
    if (top >= height || left >= width)
        return;
    // Keeps up to 10 blank pixels on each side, never reaching beyond the image. With width 425
    // and gaps of 12 and 13, the copy runs from x 2 to 421. The final minus one is there because a
    // QRect made from two points includes both.
    const QPoint from(std::max(left, 10) - 10, std::max(top, 10) - 10);
    const QPoint to(std::min(width - right + 10, width) - 1, std::min(height - bottom + 10, height) - 1);
    copyToClipboard(image.copy(QRect(from, to)), 4);
}

// The caller makes sure that there is a document and a selection. With several selected, the first
// in selection order counts: 7 then 3 with step 1 goes to 8. Past either end the selection stays
// as it is.
void MScreenAssignment::goToNeighbour(int step)
{
    clearAllOutlineRects();
    MQuestion* neighbour = m_document->getQuestion(m_selectedQuestions.first()->getQuestionNum() + step);
    if (!neighbour)
        return;
    ensureVisible(neighbour);
    selectQuestionExclusive(neighbour);
    if (m_mainWindow)
        m_mainWindow->saveAssignmentScrollPosition(0);
}

void MScreenAssignment::onActionQuestionNext()
{
    if (!m_document)
        return;
    if (m_selectedQuestions.isEmpty()) {
        // Numbering starts at the document's own start number, which need not be 1.
        if (MQuestion* first = m_document->getQuestion(m_document->getStartNum()))
            selectQuestionExclusive(first);
        return;
    }
    goToNeighbour(1);
}

void MScreenAssignment::onActionQuestionPrevious()
{
    if (!m_document || m_selectedQuestions.isEmpty())
        return;
    goToNeighbour(-1);
}
