#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <memory>

class CPoint;
class MDocument;
class MScreenAssignment;
class MSystemWatcher;
class VnPainter;

// One laid-out page of the assignment on the screen: the paper with its decorations and content, rendered
// into a cached image at the zoom and the screen's pixel ratio, with 12 logical pixels of padding round
// the paper. Painting only copies the image. A change of the document, the zoom, the page format, the
// pixel ratio or the palette marks the image stale, and it is rendered when the page is next painted, so a
// long assignment renders only the pages in sight; the selection, the outline and the drag bracket render
// their page at once. The view keeps the images within a budget (VnPageImageBudget.h): a page far from
// sight may let its image go and render it again when painted. Mouse events pass on to the view.
class MScreenPage : public QWidget
{
    Q_OBJECT

public:
    // The view is also the Qt parent; document and view are not owned.
    MScreenPage(int page, MDocument* document, MScreenAssignment* view);
    ~MScreenPage() override;

    int pageNumber() const { return m_page; }
    QSize sizeHint() const override;

    // Page-widget pixels to page twips and back.
    CPoint getPagePos(int x, int y);
    QPoint getPixelPos(CPoint point);
    // The paper inside the page image, device pixels, both corners included.
    QRect getPageRect() const;
    int getPadding() const;
    // Rendered first when stale.
    QPixmap const& pageImage();
    bool isStale() const { return m_stale; }
    double devicePixelRatioValue() const { return m_devicePixelRatio; }

    QRect outlineRect() const { return m_outlineRect; }
    QRect dragDropIndicatorRect() const { return m_dragDropIndicatorRect; }
    int dropQuestionNumber() const { return m_dropQuestionNumber; }
    int dragQuestionNumber() const { return m_dragQuestionNumber; }
    // How often the image was rendered: lets callers see that nothing was redone.
    int renderCount() const { return m_renderCount; }
    // The bytes of the image it holds, 0 when it holds none.
    std::int64_t imageBytes() const;
    // The view's count of paints when the page was last painted; 0 never painted.
    std::uint64_t lastShown() const { return m_lastShown; }
    // Lets the image go, to be rendered again when the page is next painted.
    void releaseImage();

    // The paper and its shadow on a transparent backdrop, for a page image of size.
    QPixmap const& blankPageImage(QSize const& size) const;
    void drawQuestionHighlighting(VnPainter& painter);
    void drawOutlineRect(VnPainter& painter);
    void drawDragDropIndicator(VnPainter& painter);
    void drawPunchHoles(VnPainter& painter);
    void drawMargins(VnPainter& painter);

public Q_SLOTS:
    void renderPage();
    // Renders at the next paint.
    void markStale();
    // Hidden to be shown later as the same page: it keeps no image and no marks meanwhile.
    void setAside();
    void devicePixelRatioChanged(double dpr);
    // The zoom or the page format changed: drop the outline and take the new size.
    void pixelSizeChanged();
    void setOutlineRect(QRect& rect);
    void clearOutlineRect(bool refresh);
    void setDragDropIndicator(QRect& rect, int dropQuestionNumber, int dragQuestionNumber);
    void clearDragDropIndicatorRect(bool refresh);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rerender();
    // Prepares the measuring painter at the view's zoom.
    VnPainter* measuringPainter() const;
    QSize imageSize() const;

    int m_page;
    MDocument* m_document;     // not owned
    MScreenAssignment* m_view; // not owned; the Qt parent
    QRect m_outlineRect;
    QRect m_dragDropIndicatorRect;
    int m_dropQuestionNumber = 0;
    int m_dragQuestionNumber = 0;
    double m_devicePixelRatio = 1.0;
    QPixmap m_pageImage{1, 1};
    QPixmap m_measuringPixmap{5, 5};
    std::unique_ptr<VnPainter> m_measuringPainter;
    MSystemWatcher* m_watcher; // Qt child
    std::int64_t m_zoomListener = 0;
    std::int64_t m_pageFormatListener = 0;
    int m_renderCount = 0;
    std::uint64_t m_lastShown = 0;
    bool m_stale = true;
};

// The hole centres (x from the edge that carries them, y along it; turned for landscape) of the document's
// paper, in page twips; radius receives their radius. No holes for a paper size without a known punch.
QList<QPoint> vnPunchHoleCentres(MDocument const* document, int& radius);
// Draws the punch holes in page twips with a rim that fades inward over shadowSteps device pixels.
void vn_drawPunchHoles(VnPainter& painter, MDocument* document, int shadowSteps);
