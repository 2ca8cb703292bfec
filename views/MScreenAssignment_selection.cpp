/*
 * Turns mouse input on the pages into changes of the selection, of the order within a set, or into
 * edit dialogs. The handlers convert the pointer position to a page location, ask the document
 * what was hit there and call the selection methods. Those keep m_selectedQuestions in order,
 * gather the pages whose highlighting changes and pass them to selectionChanged. A drag spans
 * press, move and release through the shared drag members, and endDrag resets it.
 */
#include "views/MScreenAssignment.h"

#include "core/CObList.h"
#include "core/CPoint.h"
#include "core/CRect.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MOutputLocation.h"
#include "document/MQuestion.h"
#include "dialogs/MHeadingOptions.h"
#include "document/shell/MGlobalObject.h"
#include "views/MScreenPage.h"
#include "views/VnAnnounce.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>

// A question already selected keeps its place, so the list holds no duplicates from here and the
// range anchor does not move.
void MScreenAssignment::selectQuestionAdditional(MQuestion* pQuestion)
{
    if (!pQuestion || m_selectedQuestions.contains(pQuestion))
        return;
    m_selectedQuestions.append(pQuestion);
    selectionChanged({pQuestion->m_outputLocation.m_page});
}

void MScreenAssignment::selectQuestionExclusive(MQuestion* pQuestion)
{
    if (!pQuestion)
        return;
    QList<int> pages;
    // The pages of the old selection are gathered before it is replaced; otherwise their
    // highlighting would stay on screen.
    for (MQuestion* question : m_selectedQuestions)
        pages.append(question->m_outputLocation.m_page);
    m_selectedQuestions = {pQuestion};
    pages.append(pQuestion->m_outputLocation.m_page);
    selectionChanged(pages);
    vnAnnounce(this, QCoreApplication::translate("MScreenAssignment", "Question %1 selected")
                         .arg(pQuestion->getQuestionNum()));
}

void MScreenAssignment::selectQuestionsExclusive(QList<MQuestion*> newSelection, MQuestion* pPutLast)
{
    QList<int> pages;
    for (MQuestion* question : m_selectedQuestions)
        pages.append(question->m_outputLocation.m_page);
    m_selectedQuestions = newSelection;
    for (MQuestion* question : m_selectedQuestions)
        pages.append(question->m_outputLocation.m_page);
    // Moving pPutLast to the end makes it the next range anchor. With anchor 6 and a Shift-click
    // on 3, the list 3, 4, 5, 6 becomes 4, 5, 6, 3, and the next range starts from 3.
    if (pPutLast) {
        m_selectedQuestions.removeAll(pPutLast);
        m_selectedQuestions.append(pPutLast);
        pages.append(pPutLast->m_outputLocation.m_page);
    }
    selectionChanged(pages);
}

void MScreenAssignment::selectSetExclusive(MGenerator* pGenerator)
{
    if (!pGenerator)
        return;
    QList<MQuestion*> questions;
    for (int i = 0; i < pGenerator->count(); ++i)
        questions.append(pGenerator->getQuestion(i));
    selectQuestionsExclusive(questions, nullptr);
}

void MScreenAssignment::selectSetAdditional(MGenerator* pGenerator)
{
    if (!pGenerator)
        return;
    QList<int> pages;
    for (int i = 0; i < pGenerator->count(); ++i) {
        MQuestion* question = pGenerator->getQuestion(i);
        // Questions selected earlier keep their place; the last one newly added becomes the range
        // anchor.
        if (m_selectedQuestions.contains(question))
            continue;
        m_selectedQuestions.append(question);
        pages.append(question->m_outputLocation.m_page);
    }
    selectionChanged(pages);
}

// Needs a document and two non-null questions. Their order does not matter: 6 and 3 give 3, 4, 5,
// 6. Numbers without a question are left out.
QList<MQuestion*> MScreenAssignment::questionsBetween(MQuestion* a, MQuestion* b) const
{
    QList<MQuestion*> questions;
    const int from = std::min(a->getQuestionNum(), b->getQuestionNum());
    const int to = std::max(a->getQuestionNum(), b->getQuestionNum());
    for (int number = from; number <= to; ++number) {
        if (MQuestion* question = m_document->getQuestion(number))
            questions.append(question);
    }
    return questions;
}

// A null result tells the range methods to stop, because the click was handled here or changes
// nothing.
MQuestion* MScreenAssignment::rangeAnchor(MQuestion* pQuestion)
{
    if (!pQuestion)
        return nullptr;
    if (m_selectedQuestions.isEmpty()) {
        selectQuestionAdditional(pQuestion);
        return nullptr;
    }
    MQuestion* anchor = m_selectedQuestions.last();
    return anchor == pQuestion ? nullptr : anchor;
}

void MScreenAssignment::selectFromLastToGivenExclusive(MQuestion* pQuestion)
{
    MQuestion* anchor = rangeAnchor(pQuestion);
    if (!anchor)
        return;
    selectQuestionsExclusive(questionsBetween(anchor, pQuestion), pQuestion);
}

void MScreenAssignment::selectFromLastToGivenAdditional(MQuestion* pQuestion)
{
    MQuestion* anchor = rangeAnchor(pQuestion);
    if (!anchor)
        return;
    for (MQuestion* question : questionsBetween(anchor, pQuestion)) {
        if (question != pQuestion)
            selectQuestionAdditional(question);
    }
    // The clicked question must end up last even if it was selected before, and
    // selectQuestionAdditional would leave it in place. With 2, 8, 5 selected and a click on 8, 6
    // and 7 are added, 8 is taken out and the list ends as 2, 5, 6, 7, 8.
    m_selectedQuestions.removeAll(pQuestion);
    selectQuestionAdditional(pQuestion);
}

void MScreenAssignment::selectPageAdditional(int nPage)
{
    if (!m_document)
        return;
    CObList onPage;
    m_document->getQuestionsByPage(nPage, onPage);
    for (auto position = onPage.headPosition(); position;) {
        auto* question = static_cast<MQuestion*>(onPage.GetNext(position));
        if (!m_selectedQuestions.contains(question))
            m_selectedQuestions.append(question);
    }
    onPage.RemoveAll();
    // The questions are appended directly, so the page is redrawn once and not for each question.
    selectionChanged({nPage});
}

void MScreenAssignment::selectPageExclusive(int nPage)
{
    if (!m_document)
        return;
    CObList onPage;
    m_document->getQuestionsByPage(nPage, onPage);
    QList<MQuestion*> questions;
    for (auto position = onPage.headPosition(); position;)
        questions.append(static_cast<MQuestion*>(onPage.GetNext(position)));
    onPage.RemoveAll();
    // A page without questions gives an empty list, which clears the selection.
    selectQuestionsExclusive(questions, nullptr);
}

void MScreenAssignment::deselectQuestion(MQuestion* pQuestion)
{
    // The pointer is read only after it was found in the list, so an unselected question has no
    // effect.
    if (!m_selectedQuestions.removeOne(pQuestion))
        return;
    selectionChanged({pQuestion->m_outputLocation.m_page});
}

void MScreenAssignment::toggleSelection(MQuestion* pQuestion)
{
    if (m_selectedQuestions.contains(pQuestion))
        deselectQuestion(pQuestion);
    else
        selectQuestionAdditional(pQuestion);
}

// Reads the page of each question as it leaves the list, so it has to run while all of them still
// exist.
void MScreenAssignment::clearSelectedQuestions()
{
    QList<int> pages;
    while (!m_selectedQuestions.isEmpty())
        pages.append(m_selectedQuestions.takeLast()->m_outputLocation.m_page);
    selectionChanged(pages);
}

// Callers add a page per question, so the same page may appear in the list several times. The
// commands are updated even when the list is empty.
void MScreenAssignment::selectionChanged(QList<int> const& pages)
{
    redrawPages(pages);
    updateActionStates();
}

MOutputLocation MScreenAssignment::eventLocation(QMouseEvent* event)
{
    const QPointF position = event->position();
    // The cast drops the fraction: 10.8 becomes pixel 10.
    return getPagePos(static_cast<int>(position.x()), static_cast<int>(position.y()));
}

// The location is filled in even when the answer is false because of the page number, so callers
// use it only after true.
bool MScreenAssignment::paperLocation(QMouseEvent* event, MOutputLocation& location)
{
    if (!m_document)
        return false;
    location = eventLocation(event);
    // The backdrop between and beside the pages is not paper: clicks there change nothing.
    return location.m_page >= 1;
}

// Null when the pointer is over the backdrop or over a child that is not a page.
MScreenPage* MScreenAssignment::pageUnder(QMouseEvent* event)
{
    return qobject_cast<MScreenPage*>(childAt(event->position().toPoint()));
}

void MScreenAssignment::reportSet(MQuestion* question)
{
    if (!m_mainWindow || !m_document)
        return;
    if (MGenerator* set = m_document->getGeneratorFor(question))
        m_mainWindow->selectGenerator(set);
}

void MScreenAssignment::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        onLButtonClick(event);
    else if (event->button() == Qt::RightButton)
        onRButtonClick(event);
}

// What was hit decides first, then the modifier keys. On a question, Shift selects a range,
// Control toggles, both together extend, and a plain click selects it alone. Elsewhere on the
// paper only Shift keeps the click from clearing the selection outright.
void MScreenAssignment::onLButtonClick(QMouseEvent* event)
{
    MOutputLocation location;
    if (!paperLocation(event, location))
        return;
    CRect rect;
    MQuestion* hit = nullptr;
    if (m_document->didHitQuestion(location, rect, &hit) && hit) {
        const Qt::KeyboardModifiers modifiers = event->modifiers();
        const bool shift = modifiers & Qt::ShiftModifier;
        const bool control = modifiers & Qt::ControlModifier;
        if (shift && control) {
            selectFromLastToGivenAdditional(hit);
        } else if (shift) {
            selectFromLastToGivenExclusive(hit);
        } else if (control) {
            toggleSelection(hit);
        } else {
            selectQuestionExclusive(hit);
            // Only a plain click prepares a drag, so the source is then the single selected
            // question. Nothing moves until the pointer has gone the start distance.
            m_drag = true;
            m_dragStarted = false;
            m_dragSource = hit;
            m_pressPosition = event->position().toPoint();
        }
        reportSet(hit);
        return;
    }
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    if (!(modifiers & Qt::ShiftModifier)) {
        clearSelectedQuestions();
        return;
    }
    MGenerator* set = nullptr;
    // Shift on the heading or the directions clears the selection too; on other blank paper it
    // selects the whole page, and with Control adds it.
    if (m_document->didHitHeading(location.m_page, location.m_topLeft, &rect)
        || m_document->didHitDirections(location, rect, &set)) {
        clearSelectedQuestions();
    } else if (modifiers & Qt::ControlModifier) {
        selectPageAdditional(location.m_page);
    } else {
        selectPageExclusive(location.m_page);
    }
}

void MScreenAssignment::onRButtonClick(QMouseEvent* event)
{
    MOutputLocation location;
    // A right press during a left-button drag is ignored, as it would open a menu on questions
    // that are being moved.
    if (m_drag || !paperLocation(event, location))
        return;
    CRect rect;
    MQuestion* hit = nullptr;
    if (!m_document->didHitQuestion(location, rect, &hit) || !hit) {
        clearSelectedQuestions();
        return;
    }
    // A right click inside the selection keeps it, so the menu acts on all the selected questions;
    // one outside selects the question under the pointer first.
    if (!m_selectedQuestions.contains(hit))
        selectQuestionExclusive(hit);
    reportSet(hit);
    createQuestionContextMenu()->exec(mapToGlobal(event->position().toPoint()));
}

// Qt stacks override cursors. The view's earlier one is taken off before a new one is set, so it
// has at most one on the stack and the single restore in endDrag is enough.
void MScreenAssignment::setOverrideCursor(Qt::CursorShape shape)
{
    QCursor* current = QGuiApplication::overrideCursor();
    if (current && current->shape() == shape)
        return;
    if (m_overrideCursor)
        QGuiApplication::restoreOverrideCursor();
    QGuiApplication::setOverrideCursor(QCursor(shape));
    m_overrideCursor = true;
}

// The horizontal and vertical distances are added: 6 pixels across and 5 down count as 11.
bool MScreenAssignment::pastDragDistance(QMouseEvent* event) const
{
    return (event->position().toPoint() - m_pressPosition).manhattanLength() >= QApplication::startDragDistance();
}

void MScreenAssignment::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_document)
        return;
    const MOutputLocation location = eventLocation(event);
    MScreenPage* widget = pageUnder(event);
    // Once set, it stays set until the drag ends, so going back near the press position does not
    // turn the drag into a click again.
    if (m_drag && pastDragDistance(event))
        m_dragStarted = true;
    if (m_drag && m_dragStarted) {
        CRect rect;
        MQuestion* target = nullptr;
        const bool hit = location.m_page >= 1 && m_document->didHitQuestion(location, rect, &target) && target;
        MGenerator* set = m_document->getGeneratorFor(m_dragSource);
        // A drop is allowed only on another question of the same set; mouseReleaseEvent makes the
        // same checks, so the cursor shown agrees with what a release would do.
        if (hit && target != m_dragSource && set && m_document->getGeneratorFor(target) == set) {
            setOverrideCursor(Qt::DragMoveCursor);
            if (widget) {
                QRect indicator = rect;
                widget->setDragDropIndicator(indicator, target->getQuestionNum(), m_dragSource->getQuestionNum());
            }
        } else {
            setOverrideCursor(Qt::ForbiddenCursor);
            clearAllDragDropIndicatorRects();
        }
    }
    CRect rect;
    MGenerator* set = nullptr;
    MQuestion* question = nullptr;
    const bool onPaper = location.m_page >= 1;
    // The first hit wins, in the order heading, directions, question. This also runs during a
    // drag, so the outline goes on following the pointer.
    if (onPaper
        && (m_document->didHitHeading(location, rect) || m_document->didHitDirections(location, rect, &set)
            || m_document->didHitQuestion(location, rect, &question))) {
        if (widget) {
            QRect outline = rect;
            widget->setOutlineRect(outline);
        }
    } else {
        clearAllOutlineRects();
    }
}

void MScreenAssignment::mouseReleaseEvent(QMouseEvent* event)
{
    // The distance is measured again because a release may arrive without a move event that would
    // have set m_dragStarted.
    if (m_drag && (m_dragStarted || pastDragDistance(event)) && event->button() == Qt::LeftButton && m_document) {
        const MOutputLocation location = eventLocation(event);
        CRect rect;
        MQuestion* target = nullptr;
        if (location.m_page >= 1 && m_document->didHitQuestion(location, rect, &target) && target
            && target != m_dragSource) {
            MGenerator* set = m_document->getGeneratorFor(m_dragSource);
            if (set && m_document->getGeneratorFor(target) == set) {
                set->moveQuestionToNewLocation(m_dragSource, target);
                // Positions in the set have changed, so the numbers are brought up to date before
                // the document is marked as modified.
                m_document->renumberGenerators();
                m_document->setModifiedFlag(true);
            }
        }
    }
    // Runs on every release, whether or not anything was moved, so the cursor, the indicators and
    // the source pointer do not outlive the drag.
    endDrag();
}

void MScreenAssignment::endDrag()
{
    // Only an override cursor set by this view is restored; one set elsewhere in the application
    // stays.
    if (m_overrideCursor) {
        QGuiApplication::restoreOverrideCursor();
        m_overrideCursor = false;
    }
    clearAllDragDropIndicatorRects();
    m_drag = false;
    m_dragStarted = false;
    m_dragSource = nullptr;
}

void MScreenAssignment::mouseDoubleClickEvent(QMouseEvent* event)
{
    MOutputLocation location;
    if (!paperLocation(event, location))
        return;
    CRect rect;
    MGenerator* set = nullptr;
    if (m_document->didHitHeading(location.m_page, location.m_topLeft, &rect)) {
        vnEditHeading(m_document, g.mainWindow());
        clearAllOutlineRects();
    } else if (m_document->didHitDirections(location, rect, &set) && set) {
        editDirections(set);
    } else if (singleSelection()) {
        // After a plain first press on a question that question is the single selection and is
        // edited; after one on blank paper the selection is empty and nothing happens.
        onActionQuestionEdit();
    }
}
