#pragma once

#include <QtCore/QList>
#include <QtWidgets/QMainWindow>

class MDocumentState;

// The main window's base: undo and redo over snapshots of the open document (g's). Every change is
// followed by saveUndoState; undo and redo reload a snapshot without announcing it, so the window
// refreshes itself afterwards. A snapshot keeps each set's record apart, so a step reads back only the
// sets that differ from the document's. The window owns every snapshot.
class MUndoRedoWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MUndoRedoWindow(QWidget* parent = nullptr);
    ~MUndoRedoWindow() override;

    void resetUndoRedoStates();
    // The current document becomes the base that cannot be undone.
    void initializeUndoRedoStates();
    // A new snapshot of the open document, sharing what did not change since previous (may be null); the
    // caller owns it.
    static MDocumentState* getDocumentState(const MDocumentState* previous = nullptr);
    // Loads the open document from a snapshot, current being the snapshot of the document as it is (may be
    // null: every set is read); neither signal fires and the answers switch stays.
    static void putDocumentState(const MDocumentState* state, const MDocumentState* current = nullptr);

    bool canUndo() const { return !m_undoStack.isEmpty(); }
    bool canRedo() const { return !m_redoStack.isEmpty(); }

public Q_SLOTS:
    void onUndo();
    void onRedo();
    void saveUndoState();

private:
    // Moves the current snapshot onto one stack and makes the last of the other current.
    void step(QList<MDocumentState*>& from, QList<MDocumentState*>& to);

    QList<MDocumentState*> m_undoStack;
    QList<MDocumentState*> m_redoStack;
    MDocumentState* m_current = nullptr;
};
