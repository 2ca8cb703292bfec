#pragma once

// What the own SVG and PDF writers share; used only inside the output layer.

#include "core/VnNumeric.h"

#include <QPainterPath>
#include <QPointF>
#include <QTransform>

#include <optional>

class QFont;
class QImage;
class QPen;
class QPolygonF;
class QRectF;
class QString;
class VnTextMetrics;
struct VnSvgAsset;

namespace vn::writer {

// Fixed-point text with the given decimals, trailing zeros and a trailing point removed, "-0" as "0".
QString trimmedNumber(double value, int decimals);

// Writers never put "nan" or "inf" into a file: a call carrying any of these writes nothing.
using ::isFinite;
bool isFinite(QPointF const& point);
bool isFinite(QRectF const& rect);
bool isFinite(QTransform const& transform);
bool isFinite(QPolygonF const& points);
bool isFinite(QPainterPath const& path);
// Width, miter limit and dash pattern.
bool isFinite(QPen const& pen);

// The start of the baseline of a text aligned in rect by the metrics: horizontal centring wins over
// right alignment, vertical centring over bottom alignment; other flags are ignored.
QPointF alignedBaseline(VnTextMetrics const& metrics, QRectF const& rect, int flags, QString const& text);

// The part of the image a source rectangle names, rounded to whole pixels as QRectF::toRect rounds; the
// whole image when the source is empty or equals the image's rectangle.
QImage sourcePart(QImage const& image, QRectF const& source);

// The mapping of a built-in picture's view box onto target; none when they are the same (in Qt's fuzzy
// sense) or the view box is empty.
std::optional<QTransform> viewBoxPlacement(VnSvgAsset const& asset, QRectF const& target);

// Walks the elements of a painter path. A line-to that returns exactly (in Qt's fuzzy sense) to the
// subpath's start and ends the subpath (last element, or followed by a move-to) is reported as a close;
// a curve-to is reported with its two data elements, which are consumed.
template <class Visitor>
void walkPath(QPainterPath const& path, Visitor&& visit)
{
    QPointF start(0, 0);
    int const count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        QPainterPath::Element const e = path.elementAt(i);
        QPointF const point(e.x, e.y);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            start = point;
            visit.moveTo(point);
            break;
        case QPainterPath::LineToElement: {
            bool const endsSubpath =
                i + 1 == count || path.elementAt(i + 1).type == QPainterPath::MoveToElement;
            if (endsSubpath && qFuzzyCompare(point.x(), start.x()) && qFuzzyCompare(point.y(), start.y()))
                visit.close();
            else
                visit.lineTo(point);
            break;
        }
        case QPainterPath::CurveToElement:
            if (i + 2 < count && path.elementAt(i + 1).type == QPainterPath::CurveToDataElement &&
                path.elementAt(i + 2).type == QPainterPath::CurveToDataElement) {
                QPainterPath::Element const c2 = path.elementAt(i + 1);
                QPainterPath::Element const end = path.elementAt(i + 2);
                visit.curveTo(point, QPointF(c2.x, c2.y), QPointF(end.x, end.y));
                i += 2;
            }
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
}

} // namespace vn::writer
