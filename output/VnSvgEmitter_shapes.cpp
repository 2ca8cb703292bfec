/*
 * Turns drawing calls into SVG elements. A call reads the painter's transform through ctm, maps
 * its geometry to output coordinates and writes nothing if the pen, transform or a result is not
 * finite. It then passes a tag and a bounding box to shape, which adds paint attributes and widens
 * the picture's bounds. Point lists share pointsElement and paths share pathElement, while a
 * linear gradient fill writes its own definition and updates the bounds itself. Because the
 * geometry is already mapped, pen widths are scaled separately by the transform's scale.
 */
#include "output/VnSvgEmitter.h"

#include "core/VnNumeric.h"
#include "output/VnPainter.h"
#include "output/VnWriterSupport.h"

#include <QLineF>
#include <QLinearGradient>
#include <QPolygonF>

#include <cmath>

using vn::writer::isFinite;

namespace {


// Separates with a space, for path data; mapPoints uses a comma for point lists.
QString point(QPointF const& p)
{
    return VnSvgEmitter::fmt(p.x()) + QLatin1Char(' ') + VnSvgEmitter::fmt(p.y());
}

// Expects a rectangle already mapped to output coordinates, as no transform attribute goes with
// it.
QString rectAttrs(QRectF const& r)
{
    return VnSvgEmitter::attr("x", VnSvgEmitter::fmt(r.x())) +
           VnSvgEmitter::attr("y", VnSvgEmitter::fmt(r.y())) +
           VnSvgEmitter::attr("width", VnSvgEmitter::fmt(r.width())) +
           VnSvgEmitter::attr("height", VnSvgEmitter::fmt(r.height()));
}

// SVG fills by the nonzero rule unless told otherwise, so only even-odd needs an attribute.
QString evenOddAttr(bool evenOdd)
{
    return evenOdd ? VnSvgEmitter::attr("fill-rule", QStringLiteral("evenodd")) : QString();
}

// Receives the steps of vn::writer::walkPath and maps each point as it is written. Mapping the
// control points is enough to map a curve, because the transform is affine. The transform is held
// by reference and must outlive the writer.
struct PathDataWriter
{
    QTransform const& t;
    QString data;

    void moveTo(QPointF const& p) { data += QLatin1Char('M') + point(t.map(p)); }
    void lineTo(QPointF const& p) { data += QLatin1Char('L') + point(t.map(p)); }
    void close() { data += QLatin1Char('Z'); }
    void curveTo(QPointF const& c1, QPointF const& c2, QPointF const& end)
    {
        data += QLatin1Char('C') + point(t.map(c1)) + QLatin1Char(' ') + point(t.map(c2)) + QLatin1Char(' ') +
                point(t.map(end));
    }
};

} // namespace

// Appends to out without clearing it. The rectangle comes from the exact mapped points, not from
// the rounded texts.
QRectF VnSvgEmitter::mapPoints(QTransform const& t, QPolygonF const& points, QStringList& out)
{
    if (points.isEmpty())
        return QRectF(0, 0, 0, 0);
    double left = 0, top = 0, right = 0, bottom = 0;
    for (qsizetype i = 0; i < points.size(); ++i) {
        QPointF const p = t.map(points.at(i));
        out << fmt(p.x()) + QLatin1Char(',') + fmt(p.y());
        // The first point sets all four edges; starting from the zeros would pull the origin into
        // the box. Points (10, 10) and (20, 5) give the box from (10, 5) to (20, 10).
        if (i == 0) {
            left = right = p.x();
            top = bottom = p.y();
        } else {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

QString VnSvgEmitter::pathData(QPainterPath const& path, QTransform const& t)
{
    PathDataWriter writer{t, QString()};
    vn::writer::walkPath(path, writer);
    return writer.data;
}

void VnSvgEmitter::drawLine(VnPainter const& painter, QLineF const& line)
{
    Ctm const c = ctm(painter);
    QPen const pen = painter.pen();
    QPointF const p1 = c.transform.map(line.p1());
    QPointF const p2 = c.transform.map(line.p2());
    if (!drawable(c, pen) || !isFinite(p1) || !isFinite(p2))
        return;
    QString const tag = QLatin1String("line") + attr("x1", fmt(p1.x())) + attr("y1", fmt(p1.y())) +
                        attr("x2", fmt(p2.x())) + attr("y2", fmt(p2.y()));
    shape(tag, pen, Qt::NoBrush, c.scale, QRectF(p1, p2), QString());
}

void VnSvgEmitter::drawRect(VnPainter const& painter, QRectF const& rect)
{
    Ctm const c = ctm(painter);
    if (!isFinite(rect))
        return;
    // A rect element without a transform cannot show a turned or sheared rectangle, and mapRect
    // would give just the upright box around it. The path keeps the four mapped corners.
    if (!c.axisAligned) {
        QPainterPath path;
        path.addRect(rect);
        drawPath(painter, path);
        return;
    }
    QPen const pen = painter.pen();
    QRectF const r = c.transform.mapRect(rect);
    if (!drawable(c, pen) || !isFinite(rect) || !isFinite(r))
        return;
    shape(QLatin1String("rect") + rectAttrs(r), pen, painter.brush(), c.scale, r, QString());
}

void VnSvgEmitter::fillRect(VnPainter const& painter, QRectF const& rect, QBrush const& brush)
{
    Ctm const c = ctm(painter);
    QRectF const r = c.transform.mapRect(rect);
    // No outline is drawn, so a default pen stands in for the painter's in the check.
    if (!drawable(c, QPen()) || !isFinite(rect) || !isFinite(r))
        return;
    // gradientRect casts the gradient to QLinearGradient without a test of its own, so the type
    // has to be settled here.
    if (brush.style() == Qt::LinearGradientPattern && brush.gradient() &&
        brush.gradient()->type() == QGradient::LinearGradient) {
        gradientRect(c, r, brush);
        return;
    }
    shape(QLatin1String("rect") + rectAttrs(r), Qt::NoPen, brush, c.scale, r, QString());
}

// r is already in output coordinates. The gradient's end points are mapped by the same transform
// and declared in userSpaceOnUse, which keeps the colours in step with the rectangle.
void VnSvgEmitter::gradientRect(Ctm const& c, QRectF const& r, QBrush const& brush)
{
    auto const* gradient = static_cast<QLinearGradient const*>(brush.gradient());
    QPointF const start = c.transform.map(gradient->start());
    QPointF const stop = c.transform.map(gradient->finalStop());
    if (!isFinite(start) || !isFinite(stop))
        return;
    // The number is taken after the finite check, so a skipped gradient uses none. The counter
    // keeps ids apart within the picture: vngrad0, vngrad1 and so on.
    QString const id = QStringLiteral("vngrad%1").arg(m_gradientCount++);
    QString defs = QLatin1String("<defs><linearGradient") + attr("id", id) +
                   attr("gradientUnits", QStringLiteral("userSpaceOnUse")) + attr("x1", fmt(start.x())) +
                   attr("y1", fmt(start.y())) + attr("x2", fmt(stop.x())) + attr("y2", fmt(stop.y())) +
                   QLatin1Char('>');
    for (QGradientStop const& s : gradient->stops()) {
        defs += QLatin1String("<stop") + attr("offset", fmt(s.first)) + attr("stop-color", s.second.name());
        if (s.second.alpha() != 255)
            defs += attr("stop-opacity", fmt(s.second.alphaF()));
        defs += QLatin1String("/>");
    }
    defs += QLatin1String("</linearGradient></defs>");
    add(defs);
    add(QLatin1String("<rect") + rectAttrs(r) + attr("fill", QLatin1String("url(#") + id + QLatin1Char(')')) +
        QLatin1String("/>"));
    // This rectangle does not pass through shape, so its bounds are added here, with no pen width.
    grow(r, 0);
}

void VnSvgEmitter::drawRoundedRect(VnPainter const& painter, QRectF const& rect, double xRadius,
                                   double yRadius)
{
    Ctm const c = ctm(painter);
    QPen const pen = painter.pen();
    QRectF const r = c.transform.mapRect(rect);
    // The absolute value keeps the radii positive under mirroring: radius 5 with m11 = -2 gives
    // 10.
    double const rx = xRadius * std::abs(c.transform.m11());
    double const ry = yRadius * std::abs(c.transform.m22());
    if (!drawable(c, pen) || !isFinite(rect) || !isFinite(r) || !isFinite(rx) || !isFinite(ry))
        return;
    shape(QLatin1String("rect") + rectAttrs(r) + attr("rx", fmt(rx)) + attr("ry", fmt(ry)), pen,
          painter.brush(), c.scale, r, QString());
}

void VnSvgEmitter::drawEllipse(VnPainter const& painter, QRectF const& rect)
{
    Ctm const c = ctm(painter);
    QPen const pen = painter.pen();
    QRectF const r = c.transform.mapRect(rect);
    if (!drawable(c, pen) || !isFinite(rect) || !isFinite(r))
        return;
    // An ellipse element has its axes along x and y. Under rotation or shear it is therefore
    // written in the painter's coordinates with a transform attribute, while r still supplies the
    // mapped bounds.
    QRectF const& geometry = c.axisAligned ? r : rect;
    QString const tag = QLatin1String("ellipse") + attr("cx", fmt(geometry.center().x())) +
                        attr("cy", fmt(geometry.center().y())) + attr("rx", fmt(geometry.width() / 2)) +
                        attr("ry", fmt(geometry.height() / 2));
    shape(tag, pen, painter.brush(), c.scale, r, c.axisAligned ? QString() : matrixAttr(c.transform));
}

void VnSvgEmitter::drawArc(VnPainter const& painter, QRectF const& rect, int startAngle, int spanAngle)
{
    Ctm const c = ctm(painter);
    QPen const pen = painter.pen();
    QRectF const r = c.transform.mapRect(rect);
    if (!drawable(c, pen) || !isFinite(rect) || !isFinite(r))
        return;
    // Angles are in sixteenths of a degree, so 5760 is a full turn. An SVG arc that ends where it
    // starts draws nothing, hence the ellipse. Widening to qint64 lets abs take the smallest int
    // without overflow.
    if (std::abs(qint64(spanAngle)) >= 5760) {
        QString const tag = QLatin1String("ellipse") + attr("cx", fmt(r.center().x())) +
                            attr("cy", fmt(r.center().y())) + attr("rx", fmt(r.width() / 2)) +
                            attr("ry", fmt(r.height() / 2));
        shape(tag, pen, Qt::NoBrush, c.scale, r, QString());
        return;
    }
    double const rx = rect.width() / 2;
    double const ry = rect.height() / 2;
    QPointF const centre = rect.topLeft() + QPointF(rx, ry);
    double const a0 = startAngle / 16.0;
    double const a1 = (double(startAngle) + spanAngle) / 16.0;
    // The mapped point of the ellipse at an angle. The sine is negated because angles run
    // counter-clockwise while y points down: in a 100 x 100 rectangle at the origin, 90 degrees is
    // (50, 0), the top, before mapping.
    auto at = [&](double degrees) {
        double const theta = degrees * vnPi / 180;
        return c.transform.map(centre + QPointF(rx * std::cos(theta), -ry * std::sin(theta)));
    };
    QPointF const p0 = at(a0);
    QPointF const pm = at((a0 + a1) / 2);
    QPointF const p1 = at(a1);
    // 2880 is half a turn. Of the arcs joining the two ends, SVG takes the longer one when this
    // flag is set.
    bool const large = std::abs(spanAngle) > 2880;
    // The cross product of the steps from start to middle and from middle to end; positive means
    // clockwise with y pointing down, which is SVG's sweep 1. A quarter from 0 degrees in that
    // same rectangle gives about -1036, so sweep 0. Using mapped points lets a mirroring transform
    // flip the flag by itself.
    double const turn = (pm.x() - p0.x()) * (p1.y() - pm.y()) - (pm.y() - p0.y()) * (p1.x() - pm.x());
    bool const sweep = turn > 0;
    QString const d = QLatin1Char('M') + point(p0) + QLatin1Char('A') +
                      fmt(rx * std::abs(c.transform.m11())) + QLatin1Char(' ') +
                      fmt(ry * std::abs(c.transform.m22())) + QLatin1String(" 0 ") +
                      QLatin1Char(large ? '1' : '0') + QLatin1Char(' ') + QLatin1Char(sweep ? '1' : '0') +
                      QLatin1Char(' ') + point(p1);
    // The ends alone miss the bulge of the arc, so points every 5 degrees are added. The step
    // takes the sign of the span, otherwise the loop would not run towards a1.
    QRectF box = QRectF(p0, p1).normalized();
    if (a1 != a0) {
        double const step = a1 > a0 ? 5 : -5;
        for (double a = a0; a1 > a0 ? a < a1 : a > a1; a += step) {
            QPointF const p = at(a);
            // QRectF::united ignores a rectangle of zero width and height, so each sample gets a
            // tiny size.
            box = box.united(QRectF(p, QSizeF(1e-4, 1e-4)));
        }
    }
    shape(QLatin1String("path") + attr("d", d), pen, Qt::NoBrush, c.scale, box, QString());
}

void VnSvgEmitter::pointsElement(VnPainter const& painter, char const* name, QPolygonF const& points,
                                 QBrush const& brush, QString const& extra)
{
    Ctm const c = ctm(painter);
    QPen const pen = painter.pen();
    if (!drawable(c, pen) || !isFinite(points))
        return;
    QStringList texts;
    QRectF const box = mapPoints(c.transform, points, texts);
    // Finite points can still overflow when mapped, which shows in the box.
    if (!isFinite(box))
        return;
    shape(QLatin1String(name) + attr("points", texts.join(QLatin1Char(' '))), pen, brush, c.scale, box,
          extra);
}

void VnSvgEmitter::drawPolyline(VnPainter const& painter, QPolygonF const& points)
{
    pointsElement(painter, "polyline", points, Qt::NoBrush, QString());
}

void VnSvgEmitter::drawPolygon(VnPainter const& painter, QPolygonF const& points, int fillRule)
{
    // The polygon element closes itself, so the first point is not repeated.
    pointsElement(painter, "polygon", points, painter.brush(), evenOddAttr(fillRule == Qt::OddEvenFill));
}

void VnSvgEmitter::pathElement(Ctm const& c, QPainterPath const& path, QPen const& pen, QBrush const& brush,
                               bool withFillRule)
{
    // Under rotation this box may be larger than the path needs, as it surrounds the turned
    // bounding rectangle.
    QRectF const box = c.transform.mapRect(path.boundingRect());
    if (!drawable(c, pen) || !isFinite(path) || !isFinite(box))
        return;
    shape(QLatin1String("path") + attr("d", pathData(path, c.transform)), pen, brush, c.scale, box,
          evenOddAttr(withFillRule && path.fillRule() == Qt::OddEvenFill));
}

void VnSvgEmitter::drawPath(VnPainter const& painter, QPainterPath const& path)
{
    pathElement(ctm(painter), path, painter.pen(), painter.brush(), true);
}

void VnSvgEmitter::fillPath(VnPainter const& painter, QPainterPath const& path, QBrush const& brush)
{
    pathElement(ctm(painter), path, Qt::NoPen, brush, true);
}

void VnSvgEmitter::strokePath(VnPainter const& painter, QPainterPath const& path, QPen const& pen)
{
    // Nothing is filled, so the path's fill rule is left out.
    pathElement(ctm(painter), path, pen, Qt::NoBrush, false);
}
