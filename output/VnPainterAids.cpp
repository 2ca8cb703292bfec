/*
 * Draws a coordinate grid with coloured half-axes through the painter's own operations, so it
 * reaches a sink as well as a Qt device, and gives a debugger a spot to look at the Qt painter.
 */
#include "output/VnPainterAids.h"

#include "output/VnPainter.h"

#include <QLineF>

namespace {

constexpr double kReach = 40000;
constexpr int kSpacing = 360;

void drawIn(VnPainter* painter, Qt::GlobalColor colour, int width, const QLineF& line)
{
    QPen pen(colour);
    pen.setWidth(width);
    painter->setPen(pen);
    painter->drawLine(line);
}

} // namespace

void drawCoordinateSystem(VnPainter* painter)
{
    const QPen previous = painter->pen();
    // The last step is i = 111, at 39960. Step 0 draws each centre line twice, since 0 and -0 are
    // the same place.
    for (int i = 0; i * kSpacing < kReach; ++i) {
        for (const double at : {double(i * kSpacing), double(-i * kSpacing)}) {
            drawIn(painter, Qt::black, 3, QLineF(at, -kReach, at, kReach));
            drawIn(painter, Qt::black, 3, QLineF(-kReach, at, kReach, at));
        }
    }
    // The axes follow the grid so that they cover its centre lines.
    drawIn(painter, Qt::blue, 30, QLineF(-kReach, 0, 0, 0));
    drawIn(painter, Qt::blue, 30, QLineF(0, -kReach, 0, 0));
    drawIn(painter, Qt::red, 30, QLineF(0, 0, kReach, 0));
    drawIn(painter, Qt::red, 30, QLineF(0, 0, 0, kReach));
    painter->setPen(previous);
}

void dumpPainter(VnPainter& painter)
{
    if (QPainter* qt = painter.qtPainter()) {
        const QPainter::RenderHints hints = qt->renderHints();
        const QPaintEngine* engine = qt->paintEngine();
        Q_UNUSED(hints);
        Q_UNUSED(engine);
    }
}
