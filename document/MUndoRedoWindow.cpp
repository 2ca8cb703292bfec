/*
 * Keeps the history as two stacks around one current snapshot that stands for the open document.
 * saveUndoState pushes it and captures a new one after a change, while onUndo and onRedo share
 * step with the stacks swapped. Without a current snapshot, step does nothing.
 */
#include "document/MUndoRedoWindow.h"

#include "document/MDocument.h"
#include "document/MDocumentState.h"
#include "document/shell/MGlobalObject.h"

MUndoRedoWindow::MUndoRedoWindow(QWidget* parent)
    : QMainWindow(parent)
{
}

MUndoRedoWindow::~MUndoRedoWindow()
{
    resetUndoRedoStates();
}

void MUndoRedoWindow::resetUndoRedoStates()
{
    qDeleteAll(m_undoStack);
    m_undoStack.clear();
    qDeleteAll(m_redoStack);
    m_redoStack.clear();
    delete m_current;
    m_current = nullptr;
}

void MUndoRedoWindow::initializeUndoRedoStates()
{
    resetUndoRedoStates();
    m_current = getDocumentState();
}

MDocumentState* MUndoRedoWindow::getDocumentState(const MDocumentState* previous)
{
    return new MDocumentState(MDocumentState::capture(*g.document(), previous));
}

void MUndoRedoWindow::putDocumentState(const MDocumentState* state, const MDocumentState* current)
{
    MDocument* document = g.document();
    // Saved and put back rather than simply cleared, so a block set by the caller survives.
    const bool changeBlocked = document->docChangedSignal.blocked;
    const bool formatBlocked = document->pageFormatSignal.blocked;
    document->docChangedSignal.blocked = true;
    document->pageFormatSignal.blocked = true;
    const bool answersRevealed = document->getRevealAnswers();
    state->restore(*document, current);
    document->setModifiedFlag(true);
    document->setRevealAnswers(answersRevealed);
    document->docChangedSignal.blocked = changeBlocked;
    document->pageFormatSignal.blocked = formatBlocked;
}

void MUndoRedoWindow::saveUndoState()
{
    // Captured while m_current still exists, since the new snapshot is built against it.
    MDocumentState* next = getDocumentState(m_current);
    if (m_current)
        m_undoStack.append(m_current);
    m_current = next;
    qDeleteAll(m_redoStack);
    m_redoStack.clear();
}

// With undo holding 1 and 2 and 3 current, an undo leaves 1 on undo, 2 current and 3 on redo.
void MUndoRedoWindow::step(QList<MDocumentState*>& from, QList<MDocumentState*>& to)
{
    if (from.isEmpty() || !m_current)
        return;
    to.append(m_current);
    MDocumentState* now = m_current;
    m_current = from.takeLast();
    putDocumentState(m_current, now);
}

void MUndoRedoWindow::onUndo()
{
    step(m_undoStack, m_redoStack);
}

void MUndoRedoWindow::onRedo()
{
    step(m_redoStack, m_undoStack);
}
