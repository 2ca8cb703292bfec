#pragma once

#include "output/VnPaintSink.h"

#include <QRectF>
#include <QString>
#include <QTransform>

class QColor;
class QFont;
#include <QStringList>

// The own SVG writer: a paint sink that turns each drawing call of a sink-mode painter into one SVG
// element, with every point already mapped by the painter's combined transform, and keeps the bounds of
// what it drew so that the picture can be cropped to its content. Page breaks are ignored: everything
// between begin and an end call is one picture. Calls carrying a coordinate, transform, width or size
// that is not finite write nothing and grow no bounds.
class VnSvgEmitter : public VnPaintSink
{
public:
    // The painter's combined transform and what the drawing calls need to know of it.
    struct Ctm
    {
        QTransform transform;
        bool axisAligned = true; // neither rotates nor shears
        bool uniform = true;     // axis-aligned with equal positive scales
        double scale = 1;        // square root of |determinant|: stroke widths and dashes scale by it
    };

    VnSvgEmitter() = default;
    ~VnSvgEmitter() override;

    // Starts a new picture of the page size w x h.
    void begin(int w, int h);
    // The document at the page size.
    QByteArray end() const;
    // The document cropped to the content bounds plus margin on every side; 1 x 1 when nothing was drawn.
    QByteArray endCropped(double margin) const;
    // The document with the given size and view box.
    QByteArray endBoxed(QRectF const& box, double w, double h) const;

    QRectF bounds() const { return m_bounds; }
    int foreignCount() const { return m_foreignCount; }

    // What an inlined SVG document contributes: the root element's content without declarations, with
    // prefix put before every id and every local reference to one.
    static QString foreignContent(QByteArray const& svg, QString const& prefix);

    // Number texts with at most 2 decimals (coordinates, sizes) and at most 6 (matrices, text).
    static QString fmt(double value);
    static QString fmtHi(double value);
    // One attribute: a space, the name, "=" and the value in double quotation marks.
    static QString attr(char const* name, QString const& value);
    static QString escapeText(QString const& text);
    // The colour attribute and, below full opacity, the opacity attribute.
    static QString colorAttr(char const* name, char const* opacity, QColor const& colour);
    static QString matrixAttr(QTransform const& transform);
    static QString fillAttr(QBrush const& brush);
    QString strokeAttrs(QPen const& pen, double scale) const;
    static QString fontAttrs(QFont const& font, double size);
    Ctm ctm(VnPainter const& painter) const;

    // Appends the points mapped by t as "x,y" texts; the smallest rectangle holding them, or an empty one.
    static QRectF mapPoints(QTransform const& t, QPolygonF const& points, QStringList& out);
    // SVG path data of the path mapped by t.
    static QString pathData(QPainterPath const& path, QTransform const& t);

    void newPage(VnPainter const& painter) override;
    void drawLine(VnPainter const& painter, QLineF const& line) override;
    void drawRect(VnPainter const& painter, QRectF const& rect) override;
    void drawRoundedRect(VnPainter const& painter, QRectF const& rect, double xRadius,
                         double yRadius) override;
    void fillRect(VnPainter const& painter, QRectF const& rect, QBrush const& brush) override;
    void drawEllipse(VnPainter const& painter, QRectF const& rect) override;
    void drawArc(VnPainter const& painter, QRectF const& rect, int startAngle, int spanAngle) override;
    void drawPolyline(VnPainter const& painter, QPolygonF const& points) override;
    void drawPolygon(VnPainter const& painter, QPolygonF const& points, int fillRule) override;
    void drawPath(VnPainter const& painter, QPainterPath const& path) override;
    void fillPath(VnPainter const& painter, QPainterPath const& path, QBrush const& brush) override;
    void strokePath(VnPainter const& painter, QPainterPath const& path, QPen const& pen) override;
    void drawTextPoint(VnPainter const& painter, QPointF const& point, QString const& text) override;
    void drawTextRect(VnPainter const& painter, QRectF const& rect, int flags, QString const& text) override;
    void drawImage(VnPainter const& painter, QRectF const& target, QImage const& image,
                   QRectF const& source) override;
    // Inlines the built-in picture named assetName (the svg argument is not read, so that no foreign
    // script or external reference reaches the file); an unknown or null name writes nothing. box is
    // the picture's view box in the painter's coordinates.
    void drawForeignSvg(VnPainter const& painter, QByteArray const& svg, QRectF const& box,
                        char const* assetName) override;

protected:
    void add(QString const& line);
    // Unites a drawn rectangle (output coordinates), grown by half the pen width, into the bounds.
    void grow(QRectF const& rect, double penWidth);
    // One self-closing element: the tag (name and geometry), fill, stroke, extra; then grows the bounds.
    void shape(QString const& tag, QPen const& pen, QBrush const& brush, double scale, QRectF const& rect,
               QString const& extra);

private:
    QByteArray document(QString const& width, QString const& height, QString const& viewBox) const;
    // The shape calls' common checks: a finite transform and pen; false writes nothing.
    bool drawable(Ctm const& c, QPen const& pen) const;
    void pointsElement(VnPainter const& painter, char const* name, QPolygonF const& points,
                       QBrush const& brush, QString const& extra);
    void pathElement(Ctm const& c, QPainterPath const& path, QPen const& pen, QBrush const& brush,
                     bool withFillRule);
    void gradientRect(Ctm const& c, QRectF const& rect, QBrush const& brush);

    QString m_body;
    QRectF m_bounds;
    int m_width = 0;
    int m_height = 0;
    int m_foreignCount = 0;
    int m_gradientCount = 0;
};
