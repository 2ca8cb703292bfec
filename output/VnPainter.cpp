/*
 * Passes painter calls to the Qt painter behind m_active when there is one, and otherwise to the
 * sink. With a Qt painter, Qt holds the transform and the saved states; without one, this class
 * keeps them in its own members and works out the same mapping itself. A painter with neither
 * target still keeps state but draws nothing.
 */
#include "output/VnPainter.h"

#include "output/VnFontMetrics.h"
#include "output/VnMeasuredWidths.h"
#include "output/VnTextMetrics.h"

#include <QByteArray>
#include <QFontMetrics>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPixmap>
#include <QPolygonF>
#include <QPrinter>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QWidget>

VnPainter::VnPainter(QPaintDevice* device)
{
    // Without a device there is nothing to begin; the painter then draws nowhere.
    if (device) {
        m_painter.begin(device);
        m_active = &m_painter;
    }
}

// Window and viewport start equal, so the view part of combinedTransform is the identity until one
// of them changes.
VnPainter::VnPainter(VnPaintSink* sink, int width, int height)
    : m_sink(sink)
    , m_window(0, 0, width, height)
    , m_viewport(0, 0, width, height)
{
}

// Qt needs a device to measure against, and this small pixmap serves as one. Members are
// initialised in declaration order, so m_ownedDevice must be declared before m_painter, which
// begins on it.
VnPainter::VnPainter(MeasureTag)
    : m_ownedDevice(std::make_unique<QPixmap>(5, 5))
    , m_measuredWidths(std::make_unique<VnMeasuredWidths>())
    , m_painter(m_ownedDevice.get())
    , m_active(&m_painter)
{
    // A brush of its own: the default brush's data is shared by every painter of the process, and each
    // save copies the brush, so measuring threads would all count users of that one datum.
    QBrush brush(Qt::NoBrush);
    // Changing the colour makes the brush detach from the shared default data; the style stays
    // NoBrush, so shapes are still not filled.
    brush.setColor(Qt::transparent);
    m_painter.setBrush(brush);
}

VnPainter::~VnPainter() = default;

void VnPainter::setTransform(QTransform const& transform, bool combine)
{
    // The new transform goes on the left and so acts first, as in Qt. With a world scale of 2,
    // combining a move by 10 takes x = 0 to 10 and then to 20.
    if (m_active)
        m_active->setTransform(transform, combine);
    else
        m_worldTransform = combine ? transform * m_worldTransform : transform;
}

void VnPainter::resetTransform()
{
    if (m_active) {
        m_active->resetTransform();
        return;
    }
    // QRect corners are inclusive, so a viewport already at the origin keeps its size here. Making
    // the window equal to it turns the view mapping into the identity.
    m_worldTransform.reset();
    m_viewport = QRect(QPoint(0, 0), m_viewport.bottomRight());
    m_window = m_viewport;
}

QTransform VnPainter::combinedTransform() const
{
    if (m_active)
        return m_active->combinedTransform();
    QTransform view;
    // An empty window would mean dividing by 0, so the view then stays the identity. Otherwise the
    // window's corner lands on the viewport's: with window x 50, viewport x 10 and a scale of 2,
    // the shift is 10 - 100 = -90, and logical 50 maps to 10.
    if (m_window.width() != 0 && m_window.height() != 0) {
        double const sx = double(m_viewport.width()) / m_window.width();
        double const sy = double(m_viewport.height()) / m_window.height();
        view =
            QTransform(sx, 0, 0, sy, m_viewport.x() - m_window.x() * sx, m_viewport.y() - m_window.y() * sy);
    }
    // The world transform applies first, then the window-to-viewport mapping.
    return m_worldTransform * view;
}

void VnPainter::save()
{
    if (m_active) {
        m_active->save();
        return;
    }
    // The order of the values must match the fields of State. State that is added to the sink mode
    // has to be saved here and put back in restore, or changes to it outlive the restore.
    m_savedStates.append(
        State{m_pen, m_brush, m_font, m_backgroundMode, m_worldTransform, m_window, m_viewport});
}

void VnPainter::restore()
{
    if (m_active) {
        m_active->restore();
        return;
    }
    // A restore without a matching save is ignored.
    if (m_savedStates.isEmpty())
        return;
    State const state = m_savedStates.takeLast();
    m_pen = state.pen;
    m_brush = state.brush;
    m_font = state.font;
    m_backgroundMode = state.backgroundMode;
    m_worldTransform = state.worldTransform;
    m_window = state.window;
    m_viewport = state.viewport;
}

// Without a device, as with a sink, 96 dots per inch is reported.
int VnPainter::logicalDpiX() const
{
    QPaintDevice const* device = m_active ? m_active->device() : nullptr;
    return device ? device->logicalDpiX() : 96;
}

int VnPainter::logicalDpiY() const
{
    QPaintDevice const* device = m_active ? m_active->device() : nullptr;
    return device ? device->logicalDpiY() : 96;
}

int VnPainter::deviceKind() const
{
    // A painter with neither a Qt painter nor a sink also reports 3.
    if (!m_active)
        return m_sink ? m_sink->outputKind() : 3;
    // The result is 1 for a widget, 2 for an image or pixmap, 3 for SVG, 4 for PDF, 5 for a
    // printer and 0 for anything else.
    QPaintDevice* device = m_active->device();
    if (!device)
        return 0;
    if (dynamic_cast<QPdfWriter*>(device))
        return 4;
    if (dynamic_cast<QPrinter*>(device))
        return 5;
    if (dynamic_cast<QSvgGenerator*>(device))
        return 3;
    if (dynamic_cast<QImage*>(device) || dynamic_cast<QPixmap*>(device))
        return 2;
    if (dynamic_cast<QWidget*>(device))
        return 1;
    return 0;
}

// On a Qt device that has no pages this returns false and does nothing. A sink's newPage returns
// no status, so that branch reports success.
bool VnPainter::newPage()
{
    if (m_active) {
        auto* paged = dynamic_cast<QPagedPaintDevice*>(m_active->device());
        return paged && paged->newPage();
    }
    if (m_sink) {
        m_sink->newPage(*this);
        return true;
    }
    return false;
}

VnTextMetrics VnPainter::fontMetrics() const
{
    if (m_active)
        return VnTextMetrics(m_active->fontMetrics());
    // In sink mode the metrics also carry the built-in face the writers draw with, so that
    // measured and drawn text agree.
    return VnTextMetrics(QFontMetrics(m_font), VnFontMetrics::forDrawing(m_font));
}

void VnPainter::drawLine(QLineF const& line)
{
    if (m_active)
        m_active->drawLines(&line, 1);
    if (m_sink)
        m_sink->drawLine(*this, line);
}

void VnPainter::drawRect(QRectF const& rect)
{
    if (m_active)
        m_active->drawRects(&rect, 1);
    if (m_sink)
        m_sink->drawRect(*this, rect);
}

void VnPainter::drawRoundedRect(QRectF const& rect, double xRadius, double yRadius)
{
    // AbsoluteSize makes Qt take the radii as lengths, not percentages, which matches what the
    // sink expects.
    if (m_active)
        m_active->drawRoundedRect(rect, xRadius, yRadius, Qt::AbsoluteSize);
    if (m_sink)
        m_sink->drawRoundedRect(*this, rect, xRadius, yRadius);
}

void VnPainter::fillRect(QRectF const& rect, QBrush const& brush)
{
    if (m_active)
        m_active->fillRect(rect, brush);
    if (m_sink)
        m_sink->fillRect(*this, rect, brush);
}

void VnPainter::drawEllipse(QRectF const& rect)
{
    if (m_active)
        m_active->drawEllipse(rect);
    if (m_sink)
        m_sink->drawEllipse(*this, rect);
}

void VnPainter::drawArc(QRectF const& rect, int startAngle, int spanAngle)
{
    if (m_active)
        m_active->drawArc(rect, startAngle, spanAngle);
    if (m_sink)
        m_sink->drawArc(*this, rect, startAngle, spanAngle);
}

void VnPainter::drawPolyline(QPointF const* points, int count)
{
    // Also guards the list built for the sink below, which reads count points from the pointer.
    if (!points || count <= 0)
        return;
    if (m_active)
        m_active->drawPolyline(points, count);
    if (m_sink)
        m_sink->drawPolyline(*this, QPolygonF(QList<QPointF>(points, points + count)));
}

void VnPainter::drawPolygon(QPointF const* points, int count, Qt::FillRule rule)
{
    if (!points || count <= 0)
        return;
    if (m_active)
        m_active->drawPolygon(points, count, rule);
    if (m_sink)
        m_sink->drawPolygon(*this, QPolygonF(QList<QPointF>(points, points + count)), int(rule));
}

void VnPainter::drawPath(QPainterPath const& path)
{
    if (m_active)
        m_active->drawPath(path);
    if (m_sink)
        m_sink->drawPath(*this, path);
}

void VnPainter::fillPath(QPainterPath const& path, QBrush const& brush)
{
    if (m_active)
        m_active->fillPath(path, brush);
    if (m_sink)
        m_sink->fillPath(*this, path, brush);
}

void VnPainter::strokePath(QPainterPath const& path, QPen const& pen)
{
    if (m_active)
        m_active->strokePath(path, pen);
    if (m_sink)
        m_sink->strokePath(*this, path, pen);
}

void VnPainter::drawText(QPointF const& point, QString const& text)
{
    if (m_active)
        m_active->drawText(point, text);
    if (m_sink)
        m_sink->drawTextPoint(*this, point, text);
}

void VnPainter::drawText(QRect const& rect, int flags, QString const& text)
{
    if (m_active)
        m_active->drawText(rect, flags, text);
    if (m_sink)
        m_sink->drawTextRect(*this, QRectF(rect), flags, text);
}

void VnPainter::drawImage(int x, int y, QImage const& image, int sx, int sy, int sw, int sh)
{
    if (m_active) {
        // These values mean the whole image at its own size. In the other case the target size of
        // -1 makes Qt take the size from the source part.
        if (sx == 0 && sy == 0 && sw == -1 && sh == -1)
            m_active->drawImage(QPointF(x, y), image);
        else
            m_active->drawImage(QRectF(x, y, -1, -1), image, QRectF(sx, sy, sw, sh));
    }
    if (m_sink) {
        // A negative extent reaches to the image's edge: width 100 with sx 30 gives 70. The sink
        // needs real sizes, and using the same ones for target and source keeps the image
        // unscaled.
        if (sw < 0)
            sw = image.width() - sx;
        if (sh < 0)
            sh = image.height() - sy;
        m_sink->drawImage(*this, QRectF(x, y, sw, sh), image, QRectF(sx, sy, sw, sh));
    }
}

void VnPainter::drawForeignSvg(QRectF const& rect, QByteArray const& svg, char const* assetName)
{
    if (m_active) {
        QSvgRenderer renderer(svg);
        // Qt draws nothing for a document it cannot parse, whereas the sink receives the bytes
        // unparsed.
        if (renderer.isValid())
            renderer.render(m_active, rect);
    }
    if (m_sink)
        m_sink->drawForeignSvg(*this, svg, rect, assetName);
}
