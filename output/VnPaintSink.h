#pragma once

class QBrush;
class QByteArray;
class QImage;
class QLineF;
class QPainterPath;
class QPen;
class QPointF;
class QPolygonF;
class QRectF;
class QString;
class VnPainter;

// A drawing target other than a Qt paint device: the own SVG and PDF writers. A sink-mode VnPainter
// forwards every drawing call here, itself first. Coordinates arrive in the painter's logical units; the
// sink maps them through VnPainter::combinedTransform and reads the pen, brush and font that apply from
// the painter at the time of the call: line-like calls stroke with the pen, closed shapes use pen and
// brush, fillRect and fillPath only their brush argument, strokePath only its pen argument, and the text
// calls the font, the pen's colour and VnPainter::fontMetrics.
class VnPaintSink
{
public:
    virtual ~VnPaintSink();

    virtual void newPage(VnPainter const& painter) = 0;
    virtual void drawLine(VnPainter const& painter, QLineF const& line) = 0;
    virtual void drawRect(VnPainter const& painter, QRectF const& rect) = 0;
    // Radii in absolute units.
    virtual void drawRoundedRect(VnPainter const& painter, QRectF const& rect, double xRadius,
                                 double yRadius) = 0;
    virtual void fillRect(VnPainter const& painter, QRectF const& rect, QBrush const& brush) = 0;
    // The bounding rectangle of the ellipse.
    virtual void drawEllipse(VnPainter const& painter, QRectF const& rect) = 0;
    // Angles in sixteenths of a degree, as QPainter::drawArc takes them.
    virtual void drawArc(VnPainter const& painter, QRectF const& rect, int startAngle, int spanAngle) = 0;
    virtual void drawPolyline(VnPainter const& painter, QPolygonF const& points) = 0;
    // fillRule is a Qt::FillRule.
    virtual void drawPolygon(VnPainter const& painter, QPolygonF const& points, int fillRule) = 0;
    virtual void drawPath(VnPainter const& painter, QPainterPath const& path) = 0;
    virtual void fillPath(VnPainter const& painter, QPainterPath const& path, QBrush const& brush) = 0;
    virtual void strokePath(VnPainter const& painter, QPainterPath const& path, QPen const& pen) = 0;
    // Only the text output of typesetting calls this, with the y axis flipped so that text stands
    // upright; the point is the start of the baseline.
    virtual void drawTextPoint(VnPainter const& painter, QPointF const& point, QString const& text) = 0;
    // Only stretched glyphs come here; flags are Qt alignment and text flag bits.
    virtual void drawTextRect(VnPainter const& painter, QRectF const& rect, int flags,
                              QString const& text) = 0;
    // Never scaled: target and source have the same size.
    virtual void drawImage(VnPainter const& painter, QRectF const& target, QImage const& image,
                           QRectF const& source) = 0;
    // A complete SVG document, drawn into target; assetName names the clip-art picture it came from.
    virtual void drawForeignSvg(VnPainter const& painter, QByteArray const& svg, QRectF const& target,
                                char const* assetName) = 0;

    // The output kind VnPainter::deviceKind reports for this sink: 3 (SVG) unless the writer says
    // otherwise (the PDF writer: 4).
    virtual int outputKind() const;
};
