/*
 * Helpers for writing drawings to a file: number formatting, finiteness tests, text alignment,
 * image cropping and view box mapping. They keep no state, and the callers pass in all they need.
 * The tests for compound types come down to testing each number they hold.
 */
#include "output/VnWriterSupport.h"

#include "output/VnSvgAsset.h"
#include "output/VnTextMetrics.h"

#include <QImage>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <cmath>

namespace vn::writer {

QString trimmedNumber(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    // Without this test, whole numbers printed with 0 decimals would lose real zeros, 100 becoming
    // 1. With 3 decimals, 1.5 goes from "1.500" to "1.5", and -0.0001 from "-0.000" to "-0" and
    // then "0".
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

bool isFinite(QPointF const& point)
{
    return isFinite(point.x()) && isFinite(point.y());
}

bool isFinite(QRectF const& rect)
{
    return isFinite(rect.x()) && isFinite(rect.y()) && isFinite(rect.width()) && isFinite(rect.height());
}

bool isFinite(QTransform const& t)
{
    for (double v : {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()}) {
        if (!isFinite(v))
            return false;
    }
    return true;
}

bool isFinite(QPolygonF const& points)
{
    for (QPointF const& point : points) {
        if (!isFinite(point))
            return false;
    }
    return true;
}

bool isFinite(QPainterPath const& path)
{
    // Curve control points are elements too, so they are covered.
    for (int i = 0; i < path.elementCount(); ++i) {
        QPainterPath::Element const e = path.elementAt(i);
        if (!isFinite(e.x) || !isFinite(e.y))
            return false;
    }
    return true;
}

bool isFinite(QPen const& pen)
{
    if (!isFinite(pen.widthF()) || !isFinite(pen.miterLimit()))
        return false;
    // The dash pattern matters only for a pen that draws dashes.
    if (pen.style() != Qt::SolidLine && pen.style() != Qt::NoPen) {
        for (double dash : pen.dashPattern()) {
            if (!isFinite(dash))
                return false;
        }
    }
    return true;
}

QPointF alignedBaseline(VnTextMetrics const& metrics, QRectF const& rect, int flags, QString const& text)
{
    double const advance = metrics.horizontalAdvance(text);
    double x = rect.x();
    // In a rectangle at x 10 with width 100, an advance of 40 starts at 40 when centred and at 70
    // when right-aligned. Text wider than the rectangle starts left of it when centred.
    if (flags & Qt::AlignHCenter)
        x = rect.x() + (rect.width() - advance) * 0.5;
    else if (flags & Qt::AlignRight)
        x = rect.x() + rect.width() - advance;
    double y = rect.y() + metrics.ascent();
    if (flags & Qt::AlignVCenter)
        y = rect.y() + (rect.height() - metrics.height()) * 0.5 + metrics.ascent();
    else if (flags & Qt::AlignBottom)
        y = rect.y() + rect.height() - metrics.descent();
    return QPointF(x, y);
}

QImage sourcePart(QImage const& image, QRectF const& source)
{
    bool const empty = source.width() == 0 && source.height() == 0;
    if (empty || source == QRectF(image.rect()))
        return image;
    return image.copy(source.toRect());
}

std::optional<QTransform> viewBoxPlacement(VnSvgAsset const& asset, QRectF const& target)
{
    QRectF const viewBox(asset.viewBox.x, asset.viewBox.y, asset.viewBox.width, asset.viewBox.height);
    // The negated comparisons also catch NaN, and they keep zero out of the divisions below.
    if (viewBox == target || !(viewBox.width() > 0) || !(viewBox.height() > 0))
        return std::nullopt;
    double const sx = target.width() / viewBox.width();
    double const sy = target.height() / viewBox.height();
    // The offset makes up for a view box that does not start at 0: x 10 and width 20 onto x 100
    // and width 40 give scale 2 and offset 80, so 10 lands on 100.
    return QTransform(sx, 0, 0, sy, target.x() - viewBox.x() * sx, target.y() - viewBox.y() * sy);
}

} // namespace vn::writer
