#pragma once

#include "core/VnSignal.h"
#include "views/MMainWindowLink.h"

#include <QList>
#include <QPoint>
#include <QWidget>

#include <cstdint>

class CPoint;
class MDocument;
class MGenerator;
class MOutputLocation;
class MQuestion;
class MScreenPage;
class QAction;
class QMenu;
class QVBoxLayout;

// The open assignment as a centred column of page widgets on a grey backdrop, inside the main window's
// scroll area. The view owns the selection of questions and the mouse interaction on the pages (select,
// extend, toggle, select a page, drag a question within its set, double-click the heading or the
// directions); the page widgets render the pages and draw the selection.
class MScreenAssignment : public QWidget
{
    Q_OBJECT
    Q_MOC_INCLUDE("document/MGenerator.h")
    Q_MOC_INCLUDE("document/MQuestion.h")

public:
    explicit MScreenAssignment(QWidget* parent = nullptr);
    ~MScreenAssignment() override;

    // Not owned; null means nothing is reported.
    void setMainWindow(MMainWindowLink* mainWindow) { m_mainWindow = mainWindow; }
    MMainWindowLink* getMainWindow() const { return m_mainWindow; }
    MDocument* document() const { return m_document; }
    int getZoom() const { return m_zoom; }
    // Fired when the zoom changes; the page widgets listen.
    vn::Signal<>& zoomSignal() { return m_zoomSignal; }

    // The selection in order; the last element anchors range selection.
    QList<MQuestion*> const& selectedQuestions() const { return m_selectedQuestions; }
    int pageCount() const;
    // Null for a page without a widget.
    MScreenPage* page(int number) const;

    // Fills the question menu for the selection; the caller runs it. Owned by the view.
    QMenu* createQuestionContextMenu();
    // The view's actions in the order they were made, for the main window and for tests.
    QList<QAction*> questionActions() const { return actions(); }

    // As many page widgets as the whole layout has pages.
    void adjustNumPages();
    // A document just read: in a long one the pages in sight at the top are laid out and painted before
    // the rest is measured, and measureMoreAfterOpening, once they are painted, gives the others their
    // widgets. Otherwise as docChanged.
    void documentOpened();
    // After documentOpened, one turn of the window's work on what it left, so that the window answers
    // between turns: measures a part of the questions after the first pages, a range for each thread, and
    // once none is left gives the pages their count (adjustNumPages). Whether the count was given.
    bool measureMoreAfterOpening();
    // Drops from the selection the questions that no set of the document owns any more.
    void purgeDeletedQuestions();
    // Drops the selection and a drag under way: the caller is about to free questions they may point to.
    void forgetQuestions();
    // The page images kept stay within this many bytes, beyond those of the pages in and near sight.
    void setPageImageBudget(std::int64_t bytes) { m_pageImageBudget = bytes; }
    std::int64_t pageImageBudget() const { return m_pageImageBudget; }
    // After a page rendered: the images of pages away from sight go, least recently shown first, until the
    // rest fit in the budget (VnPageImageBudget.h); the page just rendered keeps its own.
    void keepPageImagesWithinBudget(MScreenPage* rendered);
    // Counts the paints of pages, for the one that is painting now.
    std::uint64_t nextPaintCount() { return ++m_pagePaints; }
    void redrawPage(int page);

    // View pixels to a page location (page -1 and the point unchanged off the pages) and back.
    MOutputLocation getPagePos(int x, int y);
    QPoint getPixelPos(MOutputLocation const& location);
    QPoint getPixelPos(int page, CPoint point);

private:
    void setPageCount(int wanted);
    // Every page's outline goes, unpainted: it marks a place of the layout it was drawn on.
    void dropOutlines();
    // The last page whose widget would be in sight, counted from the view's top; 0 while nothing shows.
    int lastPageInSight() const;

public Q_SLOTS:
    void setDocument(MDocument* pDoc);
    void docChanged();
    void redrawAllPages();
    void setZoom(int zoom);
    void ensureVisible(QRect rect);
    void ensureVisible(MQuestion* pQuestion);
    void ensureVisible(MGenerator* pGenerator);

    void clearSelectedQuestions();
    void selectQuestionAdditional(MQuestion* pQuestion);
    void selectQuestionExclusive(MQuestion* pQuestion);
    void selectQuestionsExclusive(QList<MQuestion*> newSelection, MQuestion* pPutLast);
    void selectSetAdditional(MGenerator* pGenerator);
    void selectSetExclusive(MGenerator* pGenerator);
    void selectFromLastToGivenExclusive(MQuestion* pQuestion);
    void selectFromLastToGivenAdditional(MQuestion* pQuestion);
    void selectPageAdditional(int nPage);
    void selectPageExclusive(int nPage);
    void deselectQuestion(MQuestion* pQuestion);
    void toggleSelection(MQuestion* pQuestion);

    void clearAllOutlineRects();
    void clearAllDragDropIndicatorRects();

    void onActionQuestionChangeOptions();
    void onActionQuestionChangeDirections();
    void onActionQuestionEdit();
    void onActionQuestionRegen();
    void onActionQuestionMoveUp();
    void onActionQuestionMoveDown();
    void onActionQuestionContext();
    void onActionQuestionDelete();
    void onActionQuestionToFreeResponse();
    void onActionQuestionToMultipleChoice();
    void onActionQuestionScrambleChoices();
    void onActionQuestionIncreaseSpace();
    void onActionQuestionDecreaseSpace();
    void onActionQuestionPresentationMode();
    void onActionQuestionExport();
    void onActionQuestionNext();
    void onActionQuestionPrevious();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void onLButtonClick(QMouseEvent* event);
    void onRButtonClick(QMouseEvent* event);
    MOutputLocation eventLocation(QMouseEvent* event);
    // False off the pages and without a document.
    bool paperLocation(QMouseEvent* event, MOutputLocation& location);
    MScreenPage* pageUnder(QMouseEvent* event);
    // Questions numbered from the smaller to the larger number, in increasing number.
    // The last selected question, or null when the click is already settled: with an empty selection the
    // question is selected alone, and on the anchor itself nothing changes.
    MQuestion* rangeAnchor(MQuestion* pQuestion);
    QList<MQuestion*> questionsBetween(MQuestion* a, MQuestion* b) const;
    void redrawPages(QList<int> const& pages);
    void markAllPagesStale();
    // Every page widget destroyed, those set aside among them.
    void deletePages();
    // Re-renders the pages whose highlighting changed and follows the selection with the commands.
    void selectionChanged(QList<int> const& pages);
    void reportSet(MQuestion* question);
    void setOverrideCursor(Qt::CursorShape shape);
    void endDrag();
    bool pastDragDistance(QMouseEvent* event) const;
    void ensureVisible(int x1, int y1, int x2, int y2);
    QRect questionRect(MQuestion* question);
    void createActions();
    QAction* makeAction(char const* text, QList<QKeySequence> const& keys, void (MScreenAssignment::*slot)());
    // Enables the question commands for the selection as it is now.
    void updateActionStates();
    // The single selected question, or null.
    MQuestion* singleSelection() const;
    MGenerator* setOf(MQuestion* question) const;
    void markModified();
    void moveToNeighbour(int step);
    void goToNeighbour(int step);
    void changeType(int type);
    void changeSpace(int twips);
    // The directions dialog for the set; the document applies the text.
    void editDirections(MGenerator* set);

    MMainWindowLink* m_mainWindow = nullptr; // not owned
    QVBoxLayout* m_pageColumn = nullptr;
    // Pages taken away, hidden until the count grows again; the last one taken is the next page's, since
    // pages come and go at the end only. Making and destroying a page costs more than hiding it.
    QList<MScreenPage*> m_sparePages;
    MDocument* m_document = nullptr; // not owned
    QList<MQuestion*> m_selectedQuestions; // not owned
    int m_zoom = 100;
    bool m_drag = false;
    // The drag moves anything only once the pointer has gone past the start distance from the press.
    bool m_dragStarted = false;
    QPoint m_pressPosition;
    MQuestion* m_dragSource = nullptr;
    bool m_overrideCursor = false;
    QAction* m_actionChangeOptions = nullptr;
    QAction* m_actionChangeDirections = nullptr;
    QAction* m_actionEdit = nullptr;
    QAction* m_actionRegenerate = nullptr;
    QAction* m_actionMoveUp = nullptr;
    QAction* m_actionMoveDown = nullptr;
    QAction* m_actionContext = nullptr;
    QAction* m_actionDelete = nullptr;
    QAction* m_actionToFreeResponse = nullptr;
    QAction* m_actionToMultipleChoice = nullptr;
    QAction* m_actionScrambleChoices = nullptr;
    QAction* m_actionIncreaseSpace = nullptr;
    QAction* m_actionDecreaseSpace = nullptr;
    QAction* m_actionPresentation = nullptr;
    QAction* m_actionExport = nullptr;
    QAction* m_actionNext = nullptr;
    QAction* m_actionPrevious = nullptr;
    QMenu* m_contextMenu = nullptr; // Qt child, made on first use
    std::int64_t m_docChangedListener = 0;
    vn::Signal<> m_zoomSignal;
    bool m_zoomSignalBlocked = false;
    std::int64_t m_pageImageBudget;
    std::uint64_t m_pagePaints = 0;
};
