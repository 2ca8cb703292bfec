/*
 * Renders one page of an assignment into a pixmap and copies that pixmap to the widget on each
 * paint. Zoom, page format, pixel ratio and palette listeners only mark the pixmap stale, and the
 * next paintEvent or pageImage call runs renderPage, while the outline and drag setters run it at
 * once. Two scales are in use: positions and size hints go through a measuring painter at the zoom
 * alone, in logical pixels, and the pixmap is drawn at the zoom times the pixel ratio. All pages
 * share one kept blank page as their background.
 */
#include "views/MScreenPage.h"

#include "core/CPoint.h"
#include "core/CSize.h"
#include "core/VnNumeric.h"
#include "document/MDocument.h"
#include "document/MPreferences.h"
#include "document/MQuestion.h"
#include "document/shell/MGlobalObject.h"
#include "document/shell/MSystemWatcher.h"
#include "dialogs/MHeadingWidget.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"
#include "views/MScreenAssignment.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cstdlib>

namespace {
// Logical pixels of backdrop round the paper of every page widget.
constexpr int pagePadding = 12;

// The blank page, paper and shadow, as every page of one size starts: the shadow's antialiased rings take
// several times longer to draw than most pages' questions, so they are drawn once and copied. The main
// thread's, let go before the application object (pixmaps must not outlive it).
struct BlankPage
{
    QSize size;
    double pixelRatio = 0;
    bool dark = false;
    QPixmap image;
};

BlankPage& blankPage()
{
    static BlankPage kept;
    // The initialiser of a local static runs once, so the routine is registered a single time
    // however often this is called. After the routine has run the image is null, which
    // blankPageImage takes as a reason to draw it again.
    static const bool released = [] {
        qAddPostRoutine([] { blankPage().image = QPixmap(); });
        return true;
    }();
    (void)released;
    return kept;
}
} // namespace

MScreenPage::MScreenPage(int page, MDocument* document, MScreenAssignment* view)
    : QWidget(view)
    , m_page(page)
    , m_document(document)
    , m_view(view)
{
    // Nothing drawn with this painter is shown; it exists for its coordinate mapping. The class
    // declares it after its pixmap, so it is destroyed first, as a painter must be gone before the
    // device it paints on.
    m_measuringPainter = std::make_unique<VnPainter>(&m_measuringPixmap);
    m_watcher = new MSystemWatcher(this, this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMouseTracking(true);
    // The listeners capture this, so their ids are kept for the destructor to disconnect.
    m_zoomListener = view->zoomSignal().connect([this] { pixelSizeChanged(); });
    if (m_document)
        m_pageFormatListener = m_document->pageFormatSignal.connect([this] { pixelSizeChanged(); });
    m_devicePixelRatio = devicePixelRatioF();
    connect(m_watcher, &MSystemWatcher::devicePixelRatioChanged, this, &MScreenPage::devicePixelRatioChanged);
    connect(m_watcher, &MSystemWatcher::paletteChanged, this, &MScreenPage::markStale);
}

MScreenPage::~MScreenPage()
{
    // The view's signal and that of a non-null document are used here, so both must still exist
    // when a page is destroyed.
    m_view->zoomSignal().disconnect(m_zoomListener);
    if (m_document)
        m_document->pageFormatSignal.disconnect(m_pageFormatListener);
}

VnPainter* MScreenPage::measuringPainter() const
{
    // Prepared again on each call, so the current zoom counts without the page keeping a copy of
    // it: a zoom of 150 gives the scale 1.5. The pixel ratio is left out on purpose, which makes
    // the results logical pixels.
    prepareOutputPD(m_measuringPainter.get(), 0, m_view->getZoom() / 100.0);
    return m_measuringPainter.get();
}

QSize MScreenPage::sizeHint() const
{
    if (!m_document)
        return QSize(0, 0);
    // Already turned for landscape.
    CSize paper = m_document->getPhysicalPageSize();
    // Converts the size from twips to pixels in place. Paper of 600 by 800 pixels gives a hint of
    // 624 by 824.
    LPtoDP(measuringPainter(), paper);
    return QSize(paper.cx + 2 * pagePadding, paper.cy + 2 * pagePadding);
}

QSize MScreenPage::imageSize() const
{
    // The ratio is applied to the finished hint, padding included: 624 logical pixels at a ratio
    // of 1.5 make an image 936 wide.
    const QSize hint = sizeHint();
    return QSize(roundToInt(hint.width() * m_devicePixelRatio), roundToInt(hint.height() * m_devicePixelRatio));
}

int MScreenPage::getPadding() const
{
    return roundToInt(pagePadding * m_devicePixelRatio);
}

QRect MScreenPage::getPageRect() const
{
    const int p = getPadding();
    const QSize size = imageSize();
    // QRect takes its second corner as included, hence the -1. With a ratio of 1 and an image 624
    // wide, the paper runs from 12 to 611, which is 600 pixels.
    return QRect(QPoint(p, p), QPoint(size.width() - p - 1, size.height() - p - 1));
}

CPoint MScreenPage::getPagePos(int x, int y)
{
    // Widget positions are logical pixels, so the plain pagePadding comes off here and not
    // getPadding(). It has to go before the conversion, because the page's origin is the corner of
    // the paper; getPixelPos undoes the two steps in reverse order.
    CPoint point(x - pagePadding, y - pagePadding);
    DPtoLP(measuringPainter(), point);
    return point;
}

QPoint MScreenPage::getPixelPos(CPoint point)
{
    LPtoDP(measuringPainter(), point);
    return QPoint(point.x + pagePadding, point.y + pagePadding);
}

QPixmap const& MScreenPage::pageImage()
{
    // The reference is to the member, so a later rendering or releaseImage changes what the caller
    // sees. Asking for the image does not touch m_lastShown, so it does not count as showing the
    // page.
    if (m_stale)
        renderPage();
    return m_pageImage;
}

void MScreenPage::markStale()
{
    m_stale = true;
    // This only queues a paint, so several changes in a row cost one rendering.
    update();
}

std::int64_t MScreenPage::imageBytes() const
{
    // Widened to 64 bits before multiplying, so large images do not overflow an int. An image of
    // 1000 by 1400 at 32 bits counts 5,600,000 bytes.
    return m_pageImage.isNull() ? 0
                                : std::int64_t(m_pageImage.width()) * m_pageImage.height() *
                                      std::max(1, m_pageImage.depth()) / 8;
}

void MScreenPage::releaseImage()
{
    m_pageImage = QPixmap();
    // Without the flag, paintEvent would copy a null pixmap. No update() is requested, since a
    // visible page would then draw its image again straight away.
    m_stale = true;
}

void MScreenPage::setAside()
{
    hide();
    releaseImage();
    // Both marks are cleared without a refresh, because a refresh would render the image that was
    // just let go.
    clearOutlineRect(false);
    clearDragDropIndicatorRect(false);
    markStale();
}

void MScreenPage::renderPage()
{
    ++m_renderCount;
    // Cleared before the drawing starts, so a markStale that arrives during it is kept for the
    // next paint.
    m_stale = false;
    const QSize size = imageSize();
    if (m_pageImage.size() != size) {
        m_pageImage = QPixmap(size);
        // A pixmap gets its alpha channel from a transparent fill.
        m_pageImage.fill(Qt::transparent);
    }
    VnPainter painter(&m_pageImage);
    // Copied over the page's own pixels, which it keeps from one rendering to the next.
    painter.qtPainter()->setCompositionMode(QPainter::CompositionMode_Source);
    // In Source mode transparent pixels replace old ones too, so nothing of the last rendering
    // shows through the backdrop.
    painter.qtPainter()->drawPixmap(0, 0, blankPageImage(size));
    painter.qtPainter()->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Unlike the measuring painter, this scale includes the pixel ratio: zoom 150 at a ratio of 2
    // gives 3.0.
    prepareOutputPD(&painter, 0, m_view->getZoom() / 100.0 * m_devicePixelRatio);
    const int p = getPadding();
    CSize padding(p, p);
    // The translation works in page units, so the padding is converted first, which needs the
    // scale set above. Page y grows upward from the top edge of the paper, so moving down is
    // negative.
    DPtoLP(&painter, padding);
    painter.translate(padding.cx, -padding.cy);
    // The highlight, holes, outline and bracket are drawn before the content, so the questions'
    // text lies on top of them.
    drawQuestionHighlighting(painter);
    if (g.preferences().m_showPunchHoles)
        vn_drawPunchHoles(painter, m_document, p);
    drawOutlineRect(painter);
    drawDragDropIndicator(painter);
    if (m_document)
        m_document->renderPageToScreen(&painter, m_page);
    // Done with this image before the view may let others go.
    painter.qtPainter()->end();
    m_view->keepPageImagesWithinBudget(this);
}

void MScreenPage::rerender()
{
    renderPage();
    update();
}

void MScreenPage::paintEvent(QPaintEvent*)
{
    // Taken before any rendering, because renderPage ends in the view's budget pass and this page
    // should by then carry its newest count.
    m_lastShown = m_view->nextPaintCount();
    if (m_stale)
        renderPage();
    QPainter painter(this);
    // The target is in logical pixels, so the image is scaled back by the ratio: 936 pixels at 1.5
    // fill 624.
    painter.drawPixmap(QRect(0, 0, roundToInt(m_pageImage.width() / m_devicePixelRatio),
                             roundToInt(m_pageImage.height() / m_devicePixelRatio)),
                       m_pageImage);
}

void MScreenPage::devicePixelRatioChanged(double dpr)
{
    if (dpr == m_devicePixelRatio)
        return;
    m_devicePixelRatio = dpr;
    // The size hint is in logical pixels and does not depend on the ratio, so the layout needs no
    // notice here.
    markStale();
}

void MScreenPage::pixelSizeChanged()
{
    // No refresh is needed, since the page is marked stale next. updateGeometry then makes the
    // layout ask for the new sizeHint, which the fixed size policy turns into the widget's size.
    clearOutlineRect(false);
    markStale();
    updateGeometry();
}

void MScreenPage::setOutlineRect(QRect& rect)
{
    if (rect == m_outlineRect)
        return;
    m_outlineRect = rect;
    rerender();
}

void MScreenPage::clearOutlineRect(bool refresh)
{
    if (m_outlineRect.isNull())
        return;
    m_outlineRect = QRect();
    // Without a refresh the old outline stays in the image until the next rendering, so such a
    // caller has to mark the page stale itself.
    if (refresh)
        rerender();
}

void MScreenPage::setDragDropIndicator(QRect& rect, int dropQuestionNumber, int dragQuestionNumber)
{
    if (rect == m_dragDropIndicatorRect)
        return;
    m_dragDropIndicatorRect = rect;
    m_dropQuestionNumber = dropQuestionNumber;
    m_dragQuestionNumber = dragQuestionNumber;
    rerender();
}

void MScreenPage::clearDragDropIndicatorRect(bool refresh)
{
    if (m_dragDropIndicatorRect.isNull())
        return;
    m_dragDropIndicatorRect = QRect();
    if (refresh)
        rerender();
}

QPixmap const& MScreenPage::blankPageImage(QSize const& size) const
{
    const bool dark = g.useDarkTheme();
    const int p = getPadding();
    BlankPage& blank = blankPage();
    // The ratio is compared as well as the size, because the padding and the shadow depend on it.
    // One image is kept for all pages, so a page with another key replaces it; the returned
    // reference is meant to be used at once.
    if (blank.image.isNull() || blank.size != size || blank.pixelRatio != m_devicePixelRatio ||
        blank.dark != dark) {
        QPixmap image(size);
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap is copied into the kept record.
            VnPainter painter(&image);
            QRectF paper(p, p, size.width() - 2 * p, size.height() - 2 * p);
            painter.fillRect(paper, dark ? QColor(240, 240, 240) : QColor(Qt::white));
            vnDrawPaperShadow(painter, paper, p, m_devicePixelRatio, dark);
        }
        blank = BlankPage{size, m_devicePixelRatio, dark, image};
    }
    return blank.image;
}

void MScreenPage::drawQuestionHighlighting(VnPainter& painter)
{
    for (MQuestion* question : m_view->selectedQuestions()) {
        if (question->m_outputLocation.m_page != m_page)
            continue;
        QRectF rect = question->m_outputLocation.getRect();
        snapToDevicePixelsForFill(&painter, rect);
        rect.setHeight(rect.height() + 30);
        painter.fillRect(rect, QColor(255, 242, 0));
    }
}

void MScreenPage::drawOutlineRect(VnPainter& painter)
{
    if (m_outlineRect.isNull())
        return;
    const QRect& r = m_outlineRect;
    // QRect's right and bottom are included in the rectangle, so 1 is added: left 100 and right
    // 299 make a width of 200.
    QRectF rect(r.left(), r.top(), r.right() - r.left() + 1, r.bottom() - r.top() + 1);
    // The 15 is the width of the pen set below; change both together.
    snapToDevicePixelsForStroke(&painter, rect, 15);
    rect.setHeight(rect.height() + 30);
    painter.save();
    painter.setPen(QPen(QBrush(Qt::blue), 15, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
    painter.restore();
}

void MScreenPage::drawDragDropIndicator(VnPainter& painter)
{
    if (m_dragDropIndicatorRect.isNull())
        return;
    const QRect& r = m_dragDropIndicatorRect;
    const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    painter.save();
    painter.setPen(QPen(QBrush(Qt::blue), 35, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // Page y grows upward, so top is the larger value: top -1000 and bottom -1300 give an arm of
    // 300, and taller rectangles stop at 500.
    const int arm = std::min(y1 - y2, 500);
    QPainterPath path;
    // Dragging question 5 onto 2 marks the top left corner, where it would move forward; dragging
    // 2 onto 5 marks the bottom right corner.
    if (m_dragQuestionNumber > m_dropQuestionNumber) {
        path.moveTo(x1 + 500, y1);
        path.lineTo(x1, y1);
        path.lineTo(x1, y1 - arm);
    } else {
        path.moveTo(x2 - 500, y2);
        path.lineTo(x2, y2);
        path.lineTo(x2, y2 + arm);
    }
    painter.drawPath(path);
    painter.restore();
}

void MScreenPage::drawPunchHoles(VnPainter& painter)
{
    vn_drawPunchHoles(painter, m_document, getPadding());
}

void MScreenPage::drawMargins(VnPainter& painter)
{
    if (!m_document)
        return;
    // The lines lie on the edges of the usable area but run across the whole paper, down to
    // -paper.cy because y is negative below the top edge.
    const CRect usable = m_document->getUsablePageRect();
    const CSize paper = m_document->getPhysicalPageSize();
    painter.save();
    painter.setPen(QPen(QBrush(Qt::gray), 5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(QLineF(usable.left, 0, usable.left, -paper.cy));
    painter.drawLine(QLineF(usable.right, 0, usable.right, -paper.cy));
    painter.drawLine(QLineF(0, usable.top, paper.cx, usable.top));
    painter.drawLine(QLineF(0, usable.bottom, paper.cx, usable.bottom));
    painter.restore();
}

QList<QPoint> vnPunchHoleCentres(MDocument const* document, int& radius)
{
    // Set first, so a null document or an unlisted paper size returns radius 0 with an empty list.
    radius = 0;
    QList<QPoint> centres;
    if (!document)
        return centres;
    const CSize paper = document->getPhysicalPageSize();
    const bool landscape = document->getPageOrientation() == QPageLayout::Landscape;
    // The page size is already turned for landscape, so the edge that carries the holes is then
    // the width.
    const int edge = landscape ? paper.cx : paper.cy;
    const int middle = -(edge / 2);
    // The holes are 80 mm apart and lie evenly round the middle, at 40 mm and 120 mm from it. On
    // A4, 297 mm long, that is 28.5, 108.5, 188.5 and 268.5 mm from the top.
    const int near = millimetersToTWIPS(80) / 2;
    const int far = millimetersToTWIPS(80) + near;
    switch (document->getPageSizeId()) {
    case QPageSize::Letter: {
        const int x = inchesToTWIPS(0.5);
        const int apart = inchesToTWIPS(4.25);
        radius = inchesToTWIPS(5.0 / 32);
        centres = {QPoint(x, middle), QPoint(x, middle + apart), QPoint(x, middle - apart)};
        break;
    }
    case QPageSize::A3:
    case QPageSize::A5: {
        // A5 is too short for the outer pair of the four-hole punch: they would fall off the paper.
        const int x = millimetersToTWIPS(12);
        radius = millimetersToTWIPS(3);
        centres = {QPoint(x, middle + near), QPoint(x, middle - near)};
        break;
    }
    case QPageSize::A4: {
        const int x = millimetersToTWIPS(12);
        radius = millimetersToTWIPS(3);
        centres = {QPoint(x, middle + far), QPoint(x, middle + near), QPoint(x, middle - near),
                   QPoint(x, middle - far)};
        break;
    }
    default:
        break;
    }
    if (landscape) {
        // Turns the left edge into the top edge: a hole 12 mm in and 108.5 mm down moves to 108.5
        // mm across and 12 mm down.
        for (QPoint& centre : centres)
            centre = QPoint(-centre.y(), -centre.x());
    }
    return centres;
}

void vn_drawPunchHoles(VnPainter& painter, MDocument* document, int shadowSteps)
{
    int radius = 0;
    const QList<QPoint> centres = vnPunchHoleCentres(document, radius);
    if (centres.isEmpty())
        return;
    const bool dark = g.useDarkTheme();
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(dark ? QColor(45, 45, 45) : QColor(180, 180, 180)));
    for (const QPoint& c : centres)
        painter.drawEllipse(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius));
    // One device pixel in page units, so each ring below is one pixel wide and lies one pixel
    // further in.
    const int q = DPtoLP(&painter, 1);
    painter.setBrush(Qt::NoBrush);
    QColor rim = dark ? QColor(25, 25, 25) : QColor(100, 100, 100);
    const int s = shadowSteps;
    int r = radius;
    for (int i = 0; i < s; ++i) {
        const int distance = std::abs(i - s);
        // The alpha falls with the cube of the distance: with 12 steps, ring 0 gets 150, ring 6
        // gets 18 and ring 11 gets 0. The multiplication comes before the integer division, which
        // would otherwise give 0 for all rings but the first. With no steps the loop is skipped,
        // so there is no division by zero.
        rim.setAlpha(150 * distance * distance * distance / (s * s * s));
        painter.setPen(QPen(QBrush(rim), q, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        r -= q;
        for (const QPoint& c : centres)
            painter.drawEllipse(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
    }
    painter.restore();
}
