/*
 * Turns drawing calls into PDF page content. The public calls turn away geometry that is not
 * finite, write their outline as path operators in the painter's own coordinates, and hand it to
 * emitShape, which skips it when no page is open or neither pen nor brush draws. emitShape wraps
 * the outline in a q/Q group that sets the painter's transform, then transparency, stroke and
 * fill, so that no state leaks into the next shape. Transparency pairs collect in m_alphaStates
 * from shape to shape, and text drawing shares that list.
 */
#include "output/VnPdfEmitter.h"

#include "output/VnPainter.h"
#include "output/VnWriterSupport.h"

#include <QLineF>
#include <QPolygonF>

#include <cmath>

using vn::writer::isFinite;

namespace {

// The square root of the transform's area factor: scaling by 2 across and 8 down gives 4, and a
// singular transform gives 0.
double transformScale(QTransform const& t)
{
    return std::sqrt(std::abs(t.determinant()));
}

QString pointOp(QPointF const& p, char op)
{
    return VnPdfEmitter::num(p.x()) + QLatin1Char(' ') + VnPdfEmitter::num(p.y()) + QLatin1Char(' ') +
           QLatin1Char(op) + QLatin1Char('\n');
}

// Collects what vn::writer::walkPath reports as path operators. The points stay unmapped, because
// the cm operator written by emitShape applies the transform.
struct PathOpsWriter
{
    QString ops;

    void moveTo(QPointF const& p) { ops += pointOp(p, 'm'); }
    void lineTo(QPointF const& p) { ops += pointOp(p, 'l'); }
    void close() { ops += QLatin1String("h\n"); }
    void curveTo(QPointF const& c1, QPointF const& c2, QPointF const& end)
    {
        using N = VnPdfEmitter;
        ops += QStringList({N::num(c1.x()), N::num(c1.y()), N::num(c2.x()), N::num(c2.y()), N::num(end.x()),
                            N::num(end.y()), QStringLiteral("c\n")})
                   .join(QLatin1Char(' '));
    }
};

QString rectOp(QRectF const& r)
{
    return QStringList({VnPdfEmitter::num(r.x()), VnPdfEmitter::num(r.y()), VnPdfEmitter::num(r.width()),
                        VnPdfEmitter::num(r.height()), QStringLiteral("re\n")})
        .join(QLatin1Char(' '));
}

} // namespace

// cm expects its six numbers in exactly this order; Qt and PDF both multiply row vectors, so no
// transposing is needed.
QString VnPdfEmitter::matrixOp(QTransform const& t)
{
    return QStringList({numHi(t.m11()), numHi(t.m12()), numHi(t.m21()), numHi(t.m22()), numHi(t.dx()),
                        numHi(t.dy()), QStringLiteral("cm\n")})
        .join(QLatin1Char(' '));
}

QString VnPdfEmitter::strokeState(QPen const& pen, double scale)
{
    QColor const c = pen.color();
    QString ops = QStringLiteral("%1 %2 %3 RG\n").arg(num(c.redF()), num(c.greenF()), num(c.blueF()));
    // A cosmetic pen is one page pixel wide whatever the painter's scale.
    double width = pen.width();
    // The matrix in force multiplies the width, so the inverse cancels it: at scale 4 the width is
    // 0.25. The threshold avoids dividing by zero, or nearly zero, under a collapsed transform.
    if (pen.width() == 0)
        width = scale > 1e-9 ? 1 / scale : 1;
    ops += num(width) + QLatin1String(" w\n");
    // PDF numbers caps as 0 butt, 1 round, 2 square and joins as 0 miter, 1 round, 2 bevel. Other
    // Qt styles fall back to 0.
    int const cap = pen.capStyle() == Qt::RoundCap ? 1 : pen.capStyle() == Qt::SquareCap ? 2 : 0;
    int const join = pen.joinStyle() == Qt::RoundJoin ? 1 : pen.joinStyle() == Qt::BevelJoin ? 2 : 0;
    ops += QStringLiteral("%1 J\n%2 j\n").arg(cap).arg(join);
    // Qt counts dashes in multiples of the pen width, PDF in user units: the pattern 4, 2 at width
    // 3 becomes [12 6]. A solid line writes no d operator and relies on the default, since the Q
    // that ends each shape drops its pattern.
    if (pen.style() != Qt::SolidLine && pen.style() != Qt::NoPen) {
        QStringList dashes;
        for (double dash : pen.dashPattern())
            dashes << num(dash * width);
        if (!dashes.isEmpty())
            ops += QLatin1Char('[') + dashes.join(QLatin1Char(' ')) + QLatin1String("] 0 d\n");
    }
    return ops;
}

QString VnPdfEmitter::fillState(QColor const& c)
{
    return QStringLiteral("%1 %2 %3 rg\n").arg(num(c.redF()), num(c.greenF()), num(c.blueF()));
}

QString VnPdfEmitter::alphaState(QColor const& stroke, QColor const& fill)
{
    // Full opacity is the default inside the group, so it needs neither an operator nor a list
    // entry.
    if (stroke.alpha() == 255 && fill.alpha() == 255)
        return QString();
    QPair<int, int> const pair(stroke.alpha(), fill.alpha());
    // The position in the list becomes the resource name, so entries must keep their places once
    // used. If the first pair is (128, 255), it is /GS0, and later shapes with that pair reuse the
    // name.
    qsizetype index = m_alphaStates.indexOf(pair);
    if (index < 0) {
        index = m_alphaStates.size();
        m_alphaStates.append(pair);
    }
    return QStringLiteral("/GS%1 gs\n").arg(index);
}

QString VnPdfEmitter::pathOps(QPainterPath const& path)
{
    PathOpsWriter writer;
    vn::writer::walkPath(path, writer);
    return writer.ops;
}

void VnPdfEmitter::emitShape(VnPainter const& painter, QString const& path, QPen const& pen,
                             QBrush const& brush, int winding)
{
    bool const strokes = pen.style() != Qt::NoPen;
    bool const fills = brush.style() != Qt::NoBrush;
    if (!m_pageOpen || (!strokes && !fills))
        return;
    QTransform const t = painter.combinedTransform();
    double const scale = transformScale(t);
    // Finite matrix entries can still overflow in the determinant, so the scale is tested as well.
    if (!isFinite(t) || !isFinite(scale) || (strokes && !isFinite(pen)))
        return;
    QString group = QLatin1String("q\n") + matrixOp(t);
    // A side that does not draw counts as opaque, so that the alpha of an unused colour creates no
    // extra pair.
    group += alphaState(strokes ? pen.color() : QColor(Qt::black), fills ? brush.color() : QColor(Qt::black));
    if (strokes)
        group += strokeState(pen, scale);
    if (fills)
        group += fillState(brush.color());
    // The path goes last: PDF allows no state operators between building a path and painting it.
    group += path;
    // f and B fill by the nonzero winding rule, f* and B* by even-odd. B strokes on top of its own
    // fill.
    QString const rule = winding ? QString() : QStringLiteral("*");
    if (strokes && fills)
        group += QLatin1Char('B') + rule + QLatin1Char('\n');
    else if (fills)
        group += QLatin1Char('f') + rule + QLatin1Char('\n');
    else
        group += QLatin1String("S\n");
    group += QLatin1String("Q\n");
    content() += group;
}

void VnPdfEmitter::drawLine(VnPainter const& painter, QLineF const& line)
{
    if (!isFinite(line.p1()) || !isFinite(line.p2()))
        return;
    emitShape(painter, pointOp(line.p1(), 'm') + pointOp(line.p2(), 'l'), painter.pen(), Qt::NoBrush, 1);
}

void VnPdfEmitter::drawRect(VnPainter const& painter, QRectF const& rect)
{
    if (isFinite(rect))
        emitShape(painter, rectOp(rect), painter.pen(), painter.brush(), 1);
}

void VnPdfEmitter::fillRect(VnPainter const& painter, QRectF const& rect, QBrush const& brush)
{
    if (isFinite(rect))
        emitShape(painter, rectOp(rect), Qt::NoPen, brush, 1);
}

void VnPdfEmitter::drawRoundedRect(VnPainter const& painter, QRectF const& rect, double xRadius,
                                   double yRadius)
{
    if (!isFinite(rect) || !isFinite(xRadius) || !isFinite(yRadius))
        return;
    QPainterPath path;
    // AbsoluteSize takes the radii as lengths, not as percentages of half the sides.
    path.addRoundedRect(rect, xRadius, yRadius, Qt::AbsoluteSize);
    emitShape(painter, pathOps(path), painter.pen(), painter.brush(), 1);
}

void VnPdfEmitter::drawEllipse(VnPainter const& painter, QRectF const& rect)
{
    if (!isFinite(rect))
        return;
    // PDF has no ellipse operator, so the path's curves stand in for one.
    QPainterPath path;
    path.addEllipse(rect);
    emitShape(painter, pathOps(path), painter.pen(), painter.brush(), 1);
}

void VnPdfEmitter::drawArc(VnPainter const& painter, QRectF const& rect, int startAngle, int spanAngle)
{
    if (!isFinite(rect))
        return;
    QPainterPath path;
    // Angles come in sixteenths of a degree, counter-clockwise from three o'clock: 1440 is 90
    // degrees. Without arcMoveTo, arcTo would first draw a line from the path's origin to the
    // start of the arc.
    path.arcMoveTo(rect, startAngle / 16.0);
    path.arcTo(rect, startAngle / 16.0, spanAngle / 16.0);
    emitShape(painter, pathOps(path), painter.pen(), Qt::NoBrush, 1);
}

void VnPdfEmitter::emitPoints(VnPainter const& painter, QPolygonF const& points, bool close,
                              QBrush const& brush, int winding)
{
    // An empty list has no first point to start from. A single point leaves just the m operator,
    // plus h when closing.
    if (points.isEmpty() || !isFinite(points))
        return;
    QString ops = pointOp(points.first(), 'm');
    for (qsizetype i = 1; i < points.size(); ++i)
        ops += pointOp(points.at(i), 'l');
    if (close)
        ops += QLatin1String("h\n");
    emitShape(painter, ops, painter.pen(), brush, winding);
}

void VnPdfEmitter::drawPolyline(VnPainter const& painter, QPolygonF const& points)
{
    emitPoints(painter, points, false, Qt::NoBrush, 1);
}

void VnPdfEmitter::drawPolygon(VnPainter const& painter, QPolygonF const& points, int fillRule)
{
    // A rule other than WindingFill counts as even-odd.
    emitPoints(painter, points, true, painter.brush(), fillRule == Qt::WindingFill ? 1 : 0);
}

void VnPdfEmitter::drawPath(VnPainter const& painter, QPainterPath const& path)
{
    if (isFinite(path))
        emitShape(painter, pathOps(path), painter.pen(), painter.brush(), path.fillRule() == Qt::WindingFill);
}

void VnPdfEmitter::fillPath(VnPainter const& painter, QPainterPath const& path, QBrush const& brush)
{
    if (isFinite(path))
        emitShape(painter, pathOps(path), Qt::NoPen, brush, path.fillRule() == Qt::WindingFill);
}

// Uses the pen passed in; the painter supplies only the transform.
void VnPdfEmitter::strokePath(VnPainter const& painter, QPainterPath const& path, QPen const& pen)
{
    if (isFinite(path))
        emitShape(painter, pathOps(path), pen, Qt::NoBrush, 1);
}
