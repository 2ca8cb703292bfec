/*
 * Shows one printable object centred in a frame, with zooming, panning and an optional bounding
 * box, and exports it as SVG or to the clipboard. Every way of setting content ends in setObject,
 * which measures through updateSize and schedules a repaint. Measuring and painting share drawTo,
 * so the size hint and the picture come from the same layout. The pan offset is kept in the
 * object's logical units rather than pixels, and it survives a change of object or zoom.
 */
#include "views/MPrintableWidget.h"

#include "core/CSize.h"
#include "core/VnSaveFile.h"
#include "document/MDocument.h"
#include "math/engine/MNumber.h"
#include "math/engine/MTerm.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MTypesetText.h"
#include "output/MPrintable.h"
#include "output/MTextSize.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"
#include "ridoreva/elements/MRidorevaElement.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPalette>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

MPrintableWidget::MPrintableWidget(QWidget* parent)
    : MLightBackgroundFrame(parent, MLightBackgroundFrame::StayLight)
    , m_ownNumber(std::make_unique<MNumber>())
    , m_ownTerm(std::make_unique<MTerm>())
    , m_ownMathList(std::make_unique<MMathList>())
{
    setFrameShape(QFrame::StyledPanel);
    // Gives m_object a valid target before updateSize uses it. A sizeChanged emitted from here
    // reaches no outside listener, as none can be connected yet.
    m_object = m_ownMathList.get();
    updateSize();
}

MPrintableWidget::~MPrintableWidget()
{
    // Destruction in the middle of a drag must still give the mouse grab back.
    if (m_panning)
        releaseMouse();
}

// Does not take ownership: the caller keeps the object alive while it is shown. Null falls back to
// the widget's own list.
void MPrintableWidget::setObject(MPrintable* object)
{
    m_object = object ? object : m_ownMathList.get();
    updateSize();
    update();
}

void MPrintableWidget::setNumber(MNumber const& num)
{
    *m_ownNumber = num;
    setObject(m_ownNumber.get());
}

void MPrintableWidget::setTerm(MTerm const& term)
{
    *m_ownTerm = term;
    setObject(m_ownTerm.get());
}

void MPrintableWidget::setMathList(MMathList const& list)
{
    *m_ownMathList = list;
    setObject(m_ownMathList.get());
}

// Takes ownership. Null is ignored and leaves the current content in place. The element stays
// alive even when other content is shown, until another element replaces it.
void MPrintableWidget::setRidorevaElement(MRidorevaElement* pElement)
{
    if (!pElement)
        return;
    // The old element may still be the current object until the new one takes over.
    std::unique_ptr<MRidorevaElement> old = std::move(m_ownedElement);
    m_ownedElement.reset(pElement);
    setObject(m_ownedElement.get());
}

// Accepts any value; the limits 25 and 1000 apply only to the wheel. The signal comes last, so
// listeners already see the new size hint.
void MPrintableWidget::setZoom(int zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    updateSize();
    update();
    Q_EMIT zoomChanged(m_zoom);
}

void MPrintableWidget::setDrawBoundingBox(bool draw)
{
    if (draw == m_drawBoundingBox)
        return;
    m_drawBoundingBox = draw;
    update();
    Q_EMIT drawBoundingBoxChanged(draw);
}

void MPrintableWidget::setDrawGrid(bool draw)
{
    if (draw == m_drawGrid)
        return;
    m_drawGrid = draw;
    update();
    Q_EMIT drawGridChanged(draw);
}

QSize MPrintableWidget::drawTo(VnPainter* painter, bool applyOffset, QString* sizeText)
{
    prepareOutputPD(painter, 0, m_zoom / 100.0);
    CPoint origin(0, 0);
    // The last argument 1 asks for the size only; the call with 0 further down draws.
    MTextSize const size = m_object ? m_object->PDOutput(painter, origin, 1) : MTextSize();
    if (sizeText)
        *sizeText = QString(size.print());
    CSize pixels(int(size.width()), int(size.height()));
    LPtoDP(painter, pixels);

    // A painter without a device, as when measuring, uses the widget's size. This affects only the
    // centring, not the returned pixel size.
    QPaintDevice const* device = painter->qtPainter() ? painter->qtPainter()->device() : nullptr;
    CSize area = device ? CSize(device->width(), device->height()) : CSize(width(), height());
    DPtoLP(painter, area);
    // Logical y grows upwards and the origin lies on the baseline. For an area of 4000 by 3000 and
    // an object of 1000 by 600 with ascent 400, the origin is (1500, -1600), so the object spans
    // -1200 to -1800 around the middle at -1500.
    origin = CPoint(int((area.cx - size.width()) / 2), int((size.height() - area.cy) / 2 - size.ascent()));
    if (applyOffset)
        origin += m_offset;

    if (m_drawBoundingBox)
        ::drawBoundingBox(*painter, origin, size, 0xff9696ff);
    // The coordinate grid joins here once the shared drawing helpers provide it.
    if (m_object)
        m_object->PDOutput(painter, origin, 0);
    return QSize(pixels.cx, pixels.cy);
}

void MPrintableWidget::updateSize()
{
    VnPainter painter(VnPainter::MeasureTag{});
    QString text;
    QSize const pixels = drawTo(&painter, true, &text);
    // Changes too small to alter the pixel size are not reported, even if the size text differs.
    if (pixels == m_pixelSize)
        return;
    m_pixelSize = pixels;
    updateGeometry();
    Q_EMIT sizeChanged(text);
}

QSize MPrintableWidget::sizeHint() const
{
    return m_pixelSize + QSize(2 * m_margin, 2 * m_margin);
}

void MPrintableWidget::copyToClipboard()
{
    if (m_object)
        m_object->copyToClipboard(m_zoom, 0.05);
}

void MPrintableWidget::saveSVG()
{
    QString const path = QFileDialog::getSaveFileName(this, tr("Save SVG File"), QStringLiteral("Image.svg"),
                                                      tr("SVG Files (*.svg);;All Files (*.*)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    QString reason;
    if (!writeSVG(path, &reason))
        QMessageBox::warning(this, tr("Error"),
                             tr("Could not write to file \"%1\".").arg(path) + QStringLiteral("\n\n") +
                                 reason,
                             QMessageBox::Ok);
}

// The zoom and pan offset are not passed on, so they do not affect the file. The reason pointer
// may be null.
bool MPrintableWidget::writeSVG(QString const& path, QString* reason) const
{
    if (!m_object) {
        if (reason)
            *reason = tr("There is nothing to save.");
        return false;
    }
    VnSaveFile file(path);
    return MDocument::writeThroughSaveFile(file, m_object->svgBytes(), reason);
}

void MPrintableWidget::paintEvent(QPaintEvent* event)
{
    // The frame is painted first, so its painter is finished before another one opens on the same
    // widget.
    QFrame::paintEvent(event);
    VnPainter painter(this);
    // Kept for panTo, which cannot turn pixels into logical units without it.
    m_deviceResolution = painter.logicalDpiX();
    QString text;
    drawTo(&painter, true, &text);
}

void MPrintableWidget::wheelEvent(QWheelEvent* event)
{
    if (!m_userZoom) {
        event->ignore();
        return;
    }
    // One wheel notch is 120. The division drops the remainder, so a turn of 40 gives no step and
    // is not saved up. From 950, one notch up with Ctrl would give 1050 and is held at 1000.
    int const steps = event->angleDelta().y() / 120;
    int const step = (event->modifiers() & Qt::ControlModifier) ? 100 : 25;
    const int zoom = std::clamp(m_zoom + steps * step, 25, 1000);
    // A turn too small for a step, or one against a limit, changes nothing and reports nothing.
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    updateSize();
    update();
    Q_EMIT zoomChanged(m_zoom);
}

void MPrintableWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && m_userBoundingBox) {
        m_drawBoundingBox = !m_drawBoundingBox;
        update();
        Q_EMIT drawBoundingBoxChanged(m_drawBoundingBox);
        return;
    }
    if (event->button() == Qt::LeftButton && m_userDrag) {
        m_panning = true;
        // Keeps the moves and the release coming here when the pointer leaves the widget.
        grabMouse();
        m_pressPosition = event->position().toPoint();
        m_offsetAtPress = m_offset;
        return;
    }
    event->ignore();
}

void MPrintableWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_panning) {
        event->ignore();
        return;
    }
    panTo(event->position());
}

void MPrintableWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing another button does not end the drag.
    if (!m_panning || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    panTo(event->position());
    m_panning = false;
    releaseMouse();
}

void MPrintableWidget::panTo(QPointF const& position)
{
    if (m_zoom <= 0 || m_deviceResolution <= 0)
        return;
    // There are 1440 units to the inch at zoom 100, so at 96 dpi a pixel is 15 units, and at zoom
    // 200 it is 7.5.
    double const unitsPerPixel = 144000.0 / (double(m_zoom) * m_deviceResolution);
    QPoint const now = position.toPoint();
    // Counted from the press position, not the last move, so rounding does not build up. At 7.5
    // units per pixel, 11 pixels right and 4 down add 82 to x and take 30 from y, which grows
    // upwards.
    m_offset = CPoint(m_offsetAtPress.x + int(std::trunc((now.x() - m_pressPosition.x()) * unitsPerPixel)),
                      m_offsetAtPress.y - int(std::trunc((now.y() - m_pressPosition.y()) * unitsPerPixel)));
    update();
}
