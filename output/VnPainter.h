#pragma once

#include "output/VnPaintSink.h"

#include <QBrush>
#include <QFont>
#include <QList>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QTransform>

#include <memory>

class QByteArray;
class QImage;
class QPaintDevice;
class VnMeasuredWidths;
class VnTextMetrics;

// The one painter that every drawing and measuring operation receives. Its mode is fixed by the
// constructor:
// - Qt mode: a Qt painter begun on a paint device (widget, image, printer, Qt's SVG or PDF writer);
//   every operation goes to it.
// - Sink mode: every drawing call goes to a VnPaintSink (the own SVG and PDF writers); pen, brush, font,
//   transform, window and viewport are kept here, since no Qt painter exists. A null sink draws nothing
//   and measures with the built-in font metrics.
// - Measuring mode: a Qt painter on a private 5 x 5 pixmap, for measuring with Qt's font metrics.
// Drawing code never asks which mode it has: each operation draws on the Qt painter when there is one,
// then forwards to the sink when there is one.
class VnPainter
{
public:
    struct MeasureTag
    {
    };

    // Painting begins here and ends in the destructor; a caller that must read the device earlier ends
    // the Qt painter itself (qtPainter()->end()) and draws no more.
    explicit VnPainter(QPaintDevice* device);
    // The sink is not owned and may be null; window and viewport start as (0, 0, width, height).
    VnPainter(VnPaintSink* sink, int width, int height);
    explicit VnPainter(MeasureTag);
    ~VnPainter();
    VnPainter(VnPainter const&) = delete;
    VnPainter& operator=(VnPainter const&) = delete;

    // The Qt painter of Qt and measuring modes, for screen-only decorations; null in sink mode.
    QPainter* qtPainter() const { return m_active; }
    VnPaintSink* sink() const { return m_sink; }
    // Measuring mode only (null otherwise): the widths measured on this painter, for its own thread.
    VnMeasuredWidths* measuredWidths() const { return m_measuredWidths.get(); }

    // State.
    void setPen(QPen const& pen) { m_active ? m_active->setPen(pen) : void(m_pen = pen); }
    void setPen(QColor const& colour) { setPen(QPen(colour)); }
    void setPen(Qt::PenStyle style) { setPen(QPen(style)); }
    QPen pen() const { return m_active ? m_active->pen() : m_pen; }
    void setBrush(QBrush const& brush) { m_active ? m_active->setBrush(brush) : void(m_brush = brush); }
    void setBrush(Qt::BrushStyle style) { setBrush(QBrush(style)); }
    QBrush brush() const { return m_active ? m_active->brush() : m_brush; }
    void setFont(QFont const& font) { m_active ? m_active->setFont(font) : void(m_font = font); }
    QFont font() const { return m_active ? m_active->font() : m_font; }
    void setBackgroundMode(Qt::BGMode mode)
    {
        m_active ? m_active->setBackgroundMode(mode) : void(m_backgroundMode = mode);
    }
    Qt::BGMode backgroundMode() const { return m_active ? m_active->backgroundMode() : m_backgroundMode; }
    void setRenderHint(QPainter::RenderHint hint, bool on = true)
    {
        if (m_active)
            m_active->setRenderHint(hint, on);
    }
    void setRenderHints(QPainter::RenderHints hints, bool on = true)
    {
        if (m_active)
            m_active->setRenderHints(hints, on);
    }
    void setWindow(QRect const& window) { m_active ? m_active->setWindow(window) : void(m_window = window); }
    QRect window() const { return m_active ? m_active->window() : m_window; }
    void setViewport(QRect const& viewport)
    {
        m_active ? m_active->setViewport(viewport) : void(m_viewport = viewport);
    }
    QRect viewport() const { return m_active ? m_active->viewport() : m_viewport; }

    // Transformations of the world (logical) coordinates.
    void translate(QPointF const& offset)
    {
        m_active ? m_active->translate(offset) : void(m_worldTransform.translate(offset.x(), offset.y()));
    }
    void translate(double dx, double dy) { translate(QPointF(dx, dy)); }
    void scale(double sx, double sy)
    {
        m_active ? m_active->scale(sx, sy) : void(m_worldTransform.scale(sx, sy));
    }
    void rotate(double degrees)
    {
        m_active ? m_active->rotate(degrees) : void(m_worldTransform.rotate(degrees, Qt::ZAxis));
    }
    void setTransform(QTransform const& transform, bool combine = false);
    QTransform worldTransform() const { return m_active ? m_active->worldTransform() : m_worldTransform; }
    // Identity world transform; in sink mode window and viewport become (0, 0) to the viewport's
    // bottom-right corner, as a Qt painter resets them to its device.
    void resetTransform();
    // World transform, then the mapping of window onto viewport.
    QTransform combinedTransform() const;
    // Sink mode keeps its own stack; restore() without a save() changes nothing.
    void save();
    void restore();

    // Queries.
    // Of the Qt device; 96 without one.
    int logicalDpiX() const;
    int logicalDpiY() const;
    // 1 widget, 2 image or pixmap, 3 SVG, 4 PDF, 5 printer, 0 other devices.
    int deviceKind() const;
    // Whether a new page was started.
    bool newPage();
    // Qt's metrics on a Qt device; in sink mode the built-in metrics of the face the own writers draw
    // the current font with (VnFontMetrics::forDrawing).
    VnTextMetrics fontMetrics() const;

    // Drawing.
    void drawLine(QLineF const& line);
    void drawRect(QRectF const& rect);
    void drawRoundedRect(QRectF const& rect, double xRadius, double yRadius);
    void fillRect(QRectF const& rect, QBrush const& brush);
    void drawEllipse(QRectF const& rect);
    void drawArc(QRectF const& rect, int startAngle, int spanAngle);
    // The points are copied before they reach a sink; the caller may free them right after the call.
    void drawPolyline(QPointF const* points, int count);
    void drawPolygon(QPointF const* points, int count, Qt::FillRule rule = Qt::OddEvenFill);
    void drawPath(QPainterPath const& path);
    void fillPath(QPainterPath const& path, QBrush const& brush);
    void strokePath(QPainterPath const& path, QPen const& pen);
    // Text starting on the baseline at point.
    void drawText(QPointF const& point, QString const& text);
    // Text in a rectangle with Qt alignment and text flags.
    void drawText(QRect const& rect, int flags, QString const& text);
    // The image at (x, y), unscaled; a negative source width or height reaches to the image's edge.
    void drawImage(int x, int y, QImage const& image, int sx = 0, int sy = 0, int sw = -1, int sh = -1);
    // A complete SVG document drawn into rect; assetName names its clip-art picture, if any.
    void drawForeignSvg(QRectF const& rect, QByteArray const& svg, char const* assetName);

private:
    struct State
    {
        QPen pen;
        QBrush brush;
        QFont font;
        Qt::BGMode backgroundMode;
        QTransform worldTransform;
        QRect window;
        QRect viewport;
    };

    std::unique_ptr<QPaintDevice> m_ownedDevice; // the measuring pixmap; deleted after the painter
    std::unique_ptr<VnMeasuredWidths> m_measuredWidths;
    QPainter m_painter;
    QPainter* m_active = nullptr;
    VnPaintSink* m_sink = nullptr; // not owned
    QPen m_pen;
    QBrush m_brush;
    QFont m_font;
    Qt::BGMode m_backgroundMode = Qt::TransparentMode;
    QTransform m_worldTransform;
    QRect m_window;
    QRect m_viewport;
    QList<State> m_savedStates;
};
