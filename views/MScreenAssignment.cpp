#include "views/MScreenAssignment.h"

#include "core/CObList.h"
#include "core/CPoint.h"
#include "dialogs/MHeadingWidget.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MOutputLocation.h"
#include "document/MQuestion.h"
#include "document/MSetBatches.h"
#include "document/shell/MGlobalObject.h"
#include "output/VnPainter.h"
#include "views/MScreenPage.h"
#include "views/VnPageImageBudget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// About 26 pages at 100 % and 7 at 200 % on a screen of 96 dots per inch, besides those in and near sight.
constexpr std::int64_t defaultPageImageBudget = std::int64_t(96) << 20;
} // namespace

MScreenAssignment::MScreenAssignment(QWidget* parent)
    : QWidget(parent)
    , m_pageImageBudget(defaultPageImageBudget)
{
    m_pageColumn = new QVBoxLayout;
    m_pageColumn->setSpacing(10);
    m_pageColumn->setContentsMargins(0, 0, 0, 0);
    auto* centring = new QHBoxLayout(this);
    centring->setContentsMargins(10, 10, 10, 10);
    centring->addStretch();
    centring->addLayout(m_pageColumn);
    centring->addStretch();
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QCoreApplication::translate("MScreenAssignment", "Assignment view"));
    setDocument(g.document());
    createActions();
    updateActionStates();
}

MScreenAssignment::~MScreenAssignment()
{
    if (m_document)
        m_document->docChangedSignal.disconnect(m_docChangedListener);
    // The pages listen to the zoom signal: they go before it.
    deletePages();
}

void MScreenAssignment::deletePages()
{
    while (QLayoutItem* item = m_pageColumn->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    qDeleteAll(m_sparePages);
    m_sparePages.clear();
}

int MScreenAssignment::pageCount() const
{
    return m_pageColumn->count();
}

MScreenPage* MScreenAssignment::page(int number) const
{
    if (number < 1 || number > m_pageColumn->count())
        return nullptr;
    return static_cast<MScreenPage*>(m_pageColumn->itemAt(number - 1)->widget());
}

void MScreenAssignment::setDocument(MDocument* pDoc)
{
    if (pDoc == m_document)
        return;
    // The pages of another document must not outlive it: they listen to its signals.
    deletePages();
    if (m_document)
        m_document->docChangedSignal.disconnect(m_docChangedListener);
    m_document = pDoc;
    if (m_document)
        m_docChangedListener = m_document->docChangedSignal.connect([this] { docChanged(); });
    m_selectedQuestions.clear();
    adjustNumPages();
    redrawAllPages();
    updateGeometry();
}

void MScreenAssignment::adjustNumPages()
{
    setPageCount(m_document ? static_cast<int>(std::ceil(m_document->currentLength(true))) : 0);
}

bool MScreenAssignment::measureMoreAfterOpening()
{
    if (m_document && !m_document->measureSomeQuestions(batchThreadCount() * minimumWeightPerBatch))
        return false;
    adjustNumPages();
    return true;
}

void MScreenAssignment::documentOpened()
{
    const int inSight = lastPageInSight();
    if (!m_document || inSight < 1 || inSight > MDocument::firstPagesFromTheTop ||
        !m_document->manyQuestionsUnmeasured()) {
        docChanged();
        return;
    }
    purgeDeletedQuestions();
    updateActionStates();
    dropOutlines();
    setPageCount(m_document->layOutFirstPages(inSight));
    markAllPagesStale();
    update();
}

int MScreenAssignment::lastPageInSight() const
{
    const QRect seen = visibleRegion().boundingRect();
    const MScreenPage* first = page(1);
    if (seen.isEmpty() || !first)
        return 0;
    // Pages stand one under another below the view's margin, all of one size.
    const int margin = layout() ? layout()->contentsMargins().top() : 0;
    const int pitch = std::max(1, first->sizeHint().height() + m_pageColumn->spacing());
    return std::max(0, seen.bottom() - margin) / pitch + 1;
}

void MScreenAssignment::setPageCount(int wanted)
{
    if (m_pageColumn->count() == wanted)
        return;
    const bool wasVisible = isVisible();
    // Before its window shows the view is not visible, yet not hidden either: it must show with the window.
    const bool wasHidden = isHidden();
    const bool hadFocus = hasFocus();
    // Hidden while pages are added, the view places them once when shown again. Pages are taken away
    // without it: showing the view again repaints the whole window, which costs more than the removal.
    const bool adding = m_pageColumn->count() < wanted;
    if (adding)
        setVisible(false);
    while (m_pageColumn->count() < wanted) {
        if (m_sparePages.isEmpty()) {
            m_pageColumn->addWidget(new MScreenPage(m_pageColumn->count() + 1, m_document, this));
            continue;
        }
        MScreenPage* spare = m_sparePages.takeLast();
        m_pageColumn->addWidget(spare);
        spare->show();
    }
    while (m_pageColumn->count() > wanted) {
        QLayoutItem* item = m_pageColumn->takeAt(m_pageColumn->count() - 1);
        auto* taken = static_cast<MScreenPage*>(item->widget());
        delete item;
        taken->setAside();
        m_sparePages.append(taken);
    }
    if (adding)
        setVisible(!wasHidden);
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
    // The scroll area gives the view its new height when it handles the layout request; handled now, the
    // next paint finds the pages in place instead of squeezed into the old height. The view's own request
    // goes first: run later, after pages were taken away, it would spread the rest over the old height and
    // put the first page far below what the window shows.
    if (wasVisible && parentWidget()) {
        QCoreApplication::sendPostedEvents(this, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(parentWidget(), QEvent::LayoutRequest);
    }
}

void MScreenAssignment::purgeDeletedQuestions()
{
    for (int i = m_selectedQuestions.size() - 1; i >= 0; --i) {
        if (!m_document || !m_document->getGeneratorFor(m_selectedQuestions[i]))
            m_selectedQuestions.removeAt(i);
    }
}

void MScreenAssignment::forgetQuestions()
{
    endDrag();
    clearSelectedQuestions();
}

void MScreenAssignment::docChanged()
{
    purgeDeletedQuestions();
    updateActionStates();
    // What the pointer outlined may lie elsewhere now; the next move outlines what is under it.
    dropOutlines();
    // Re-paginating measured the whole layout just now: the pages start from it when they are painted.
    adjustNumPages();
    markAllPagesStale();
    update();
}

void MScreenAssignment::redrawAllPages()
{
    // Callers redraw after changes the document did not announce (answers, preferences).
    if (m_document)
        m_document->invalidateLayout();
    markAllPagesStale();
}

void MScreenAssignment::markAllPagesStale()
{
    for (int i = 1; i <= pageCount(); ++i)
        page(i)->markStale();
}

void MScreenAssignment::keepPageImagesWithinBudget(MScreenPage* rendered)
{
    // In sight and a window's height either way, where scrolling goes next.
    const QRect seen = visibleRegion().boundingRect();
    const QRect near = seen.adjusted(0, -seen.height(), 0, seen.height());
    int firstKept = 1;
    int lastKept = 0;
    std::int64_t budget = m_pageImageBudget;
    QList<VnHeldPageImage> held;
    for (int number = 1; number <= pageCount(); ++number) {
        MScreenPage* widget = page(number);
        if (!seen.isEmpty() && widget->geometry().intersects(near)) {
            if (lastKept < firstKept)
                firstKept = number;
            lastKept = number;
        }
        const std::int64_t bytes = widget->imageBytes();
        if (widget == rendered)
            budget -= bytes;
        else if (bytes > 0)
            held.append(VnHeldPageImage{number, bytes, widget->lastShown()});
    }
    for (int number : vnPageImagesToRelease(held, firstKept, lastKept, budget))
        page(number)->releaseImage();
}

void MScreenAssignment::redrawPage(int number)
{
    if (MScreenPage* widget = page(number))
        widget->markStale();
}

void MScreenAssignment::redrawPages(QList<int> const& pages)
{
    QList<int> once;
    for (int number : pages) {
        if (!once.contains(number))
            once.append(number);
    }
    for (int number : once)
        redrawPage(number);
}

void MScreenAssignment::setZoom(int zoom)
{
    if (zoom < 1 || zoom > 1000 || zoom == m_zoom)
        return;
    m_zoom = zoom;
    // The main window sets the stored zoom before it is shown, when no child counts as visible yet: putting
    // back that state would leave the view explicitly hidden for good. Only a view that is a window of its
    // own and not showing stays hidden.
    const bool hiddenWindow = isWindow() && !isVisible();
    setVisible(false);
    if (!m_zoomSignalBlocked)
        m_zoomSignal.fire();
    setVisible(!hiddenWindow);
}

MOutputLocation MScreenAssignment::getPagePos(int x, int y)
{
    auto* widget = qobject_cast<MScreenPage*>(childAt(x, y));
    if (!widget)
        return MOutputLocation(-1, CPoint(x, y));
    return MOutputLocation(widget->pageNumber(), widget->getPagePos(x - widget->x(), y - widget->y()));
}

QPoint MScreenAssignment::getPixelPos(MOutputLocation const& location)
{
    return getPixelPos(location.m_page, location.m_topLeft);
}

QPoint MScreenAssignment::getPixelPos(int number, CPoint point)
{
    MScreenPage* widget = page(number);
    if (!widget)
        return QPoint(point.x, point.y);
    return widget->getPixelPos(point) + widget->pos();
}

void MScreenAssignment::ensureVisible(QRect rect)
{
    ensureVisible(rect.left(), rect.top(), rect.right(), rect.bottom());
}

void MScreenAssignment::ensureVisible(int x1, int y1, int x2, int y2)
{
    QWidget* viewport = parentWidget();
    auto* area = viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
    if (!area)
        return;
    const int viewportHeight = area->viewport()->height();
    const int x = (x1 + x2) / 2;
    const int lower = y2 - y1 + 1 > viewportHeight ? y1 + viewportHeight - 1 : y2;
    const int y = (y1 + lower) / 2;
    area->ensureVisible(x, y, (x2 - x1 + 1) / 2 + 20, viewportHeight / 2);
}

QRect MScreenAssignment::questionRect(MQuestion* question)
{
    const MOutputLocation& location = question->m_outputLocation;
    const QPoint topLeft = getPixelPos(location);
    const QPoint bottomRight = getPixelPos(location.m_page, location.bottomRight()) - QPoint(1, 1);
    return QRect(topLeft, bottomRight);
}

void MScreenAssignment::ensureVisible(MQuestion* pQuestion)
{
    if (pQuestion)
        ensureVisible(questionRect(pQuestion));
}

void MScreenAssignment::ensureVisible(MGenerator* pGenerator)
{
    if (!pGenerator || pGenerator->count() == 0)
        return;
    QRect box;
    for (int i = 0; i < pGenerator->count(); ++i) {
        const QRect rect = questionRect(pGenerator->getQuestion(i));
        box = i == 0
                  ? rect
                  : QRect(QPoint(std::min(box.left(), rect.left()), std::min(box.top(), rect.top())),
                          QPoint(std::max(box.right(), rect.right()), std::max(box.bottom(), rect.bottom())));
    }
    ensureVisible(box);
}

void MScreenAssignment::paintEvent(QPaintEvent*)
{
    VnPainter painter(this);
    vnFillPageBackdrop(painter, width(), height(), g.useDarkTheme());
}

void MScreenAssignment::dropOutlines()
{
    for (int i = 1; i <= pageCount(); ++i)
        page(i)->clearOutlineRect(false);
}

void MScreenAssignment::clearAllOutlineRects()
{
    for (int i = 1; i <= pageCount(); ++i)
        page(i)->clearOutlineRect(true);
}

void MScreenAssignment::clearAllDragDropIndicatorRects()
{
    for (int i = 1; i <= pageCount(); ++i)
        page(i)->clearDragDropIndicatorRect(true);
}
