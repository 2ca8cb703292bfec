/*
 * Builds a table of named lambdas that a test can run one by one against a VnPainter, the name
 * telling which entry is at work. The bad number gets in either directly, through an argument of
 * the drawing call, or through a transform or pen set just before a call whose own coordinates are
 * finite. The lambdas change the painter's state and do not restore it, so a painter shared
 * between entries would carry one entry's transform or pen into the next.
 */
#pragma once

#include "output/VnPainter.h"

#include <QByteArray>
#include <QImage>
#include <QLineF>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <functional>
#include <limits>
#include <vector>

// Drawing calls that each carry a non-finite number somewhere (coordinate, transform, pen, size): the own
// writers must write nothing for any of them.
struct NonFiniteDrawing
{
    char const* name;
    std::function<void(VnPainter&)> draw;
};

inline std::vector<NonFiniteDrawing> nonFiniteDrawings()
{
    double const nan = std::numeric_limits<double>::quiet_NaN();
    double const inf = std::numeric_limits<double>::infinity();
    // The picture itself is ordinary, so in the "image" entry the scale is the sole source of the
    // bad number. Captured by value, it outlives this function.
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    return {
        {"line", [=](VnPainter& p) { p.drawLine(QLineF(0, 0, nan, 1)); }},
        {"rect", [=](VnPainter& p) { p.drawRect(QRectF(0, 0, inf, 1)); }},
        {"rotated rect",
         [=](VnPainter& p) {
             p.rotate(30);
             // After a rotation by 30 degrees both device coordinates depend on y, so the single
             // NaN spreads to x as well.
             p.drawRect(QRectF(0, nan, 1, 1));
         }},
        {"fill", [=](VnPainter& p) { p.fillRect(QRectF(inf, 0, 1, 1), Qt::red); }},
        {"rounded", [=](VnPainter& p) { p.drawRoundedRect(QRectF(0, 0, 1, 1), nan, 1); }},
        {"ellipse", [=](VnPainter& p) { p.drawEllipse(QRectF(0, 0, -inf, 1)); }},
        {"arc", [=](VnPainter& p) { p.drawArc(QRectF(0, nan, 1, 1), 0, 100); }},
        {"polyline",
         [=](VnPainter& p) {
             QPointF const pts[] = {{0, 0}, {nan, 1}};
             p.drawPolyline(pts, 2);
         }},
        {"polygon",
         [=](VnPainter& p) {
             // The infinite point sits between two finite ones, so a check of just the first or
             // last point would miss it.
             QPointF const pts[] = {{0, 0}, {1, inf}, {2, 2}};
             p.drawPolygon(pts, 3);
         }},
        {"path",
         [=](VnPainter& p) {
             QPainterPath path(QPointF(0, 0));
             path.lineTo(1, 1);
             p.scale(1, nan);
             p.drawPath(path);
         }},
        {"transform",
         [=](VnPainter& p) {
             p.setTransform(QTransform(nan, 0, 0, 1, 0, 0));
             p.drawLine(QLineF(0, 0, 1, 1));
         }},
        {"translation",
         [=](VnPainter& p) {
             p.translate(inf, 0);
             p.drawEllipse(QRectF(0, 0, 1, 1));
         }},
        {"miter limit",
         [=](VnPainter& p) {
             QPen pen(Qt::black);
             pen.setMiterLimit(inf);
             p.setPen(pen);
             p.drawLine(QLineF(0, 0, 1, 1));
         }},
        {"dashes",
         [=](VnPainter& p) {
             QPen pen(Qt::black);
             // setDashPattern also switches the pen to a custom dash style, so no separate
             // setStyle is needed.
             pen.setDashPattern({inf, 2});
             p.setPen(pen);
             p.drawLine(QLineF(0, 0, 1, 1));
         }},
        {"text", [=](VnPainter& p) { p.drawText(QPointF(nan, 0), QStringLiteral("x")); }},
        {"text transform",
         [=](VnPainter& p) {
             p.scale(inf, 1);
             p.drawText(QPointF(0, 0), QStringLiteral("x"));
         }},
        {"image",
         [=](VnPainter& p) {
             p.scale(nan, 1);
             p.drawImage(0, 0, image);
         }},
        {"foreign", [=](VnPainter& p) { p.drawForeignSvg(QRectF(0, 0, inf, 1), QByteArray(), "owl"); }},
        {"foreign transform",
         [=](VnPainter& p) {
             p.rotate(nan);
             p.drawForeignSvg(QRectF(0, 0, 1, 1), QByteArray(), "owl");
         }},
    };
}
