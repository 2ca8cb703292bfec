/*
 * Records what the coordinate system drawing sends to a sink and checks the grid lines first, then
 * the axes, by their position in the call list.
 */
#include "output/VnPainterAids.h"

#include "output/PaintTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(VnPainterAids, CoordinateSystemGridAndAxes)
{
    RecordingSink sink;
    VnPainter painter(&sink, 100, 100);
    painter.setPen(QPen(Qt::green, 7));
    drawCoordinateSystem(&painter);

    // 111 lines on each side of 0 and the line at 0 twice, both ways; then four half-axes.
    ASSERT_EQ(sink.calls.size(), 4 * 112 + 4);
    int vertical = 0;
    for (int i = 0; i < 4 * 112; ++i) {
        const RecordingSink::Call& line = sink.calls[i];
        EXPECT_EQ(line.pen.color(), QColor(Qt::black));
        EXPECT_EQ(line.pen.width(), 3);
        const QPolygonF& ends = line.points;
        if (ends[0].x() == ends[1].x()) {
            ++vertical;
            EXPECT_EQ(ends[0].y(), -40000);
            EXPECT_EQ(ends[1].y(), 40000);
            // With a step of 360 the outermost line lies at 111 * 360 = 39960; the next would be
            // at 40320.
            EXPECT_LT(std::abs(ends[0].x()), 40000);
            EXPECT_EQ(int(ends[0].x()) % 360, 0);
        }
    }
    EXPECT_EQ(vertical, 2 * 112);
    for (int i = 4 * 112; i < sink.calls.size(); ++i) {
        const RecordingSink::Call& axis = sink.calls[i];
        EXPECT_EQ(axis.pen.width(), 30);
        // Only the first point decides the expected colour, so a blue half-axis has to start at
        // its negative end.
        const bool negative = axis.points[0].x() < 0 || axis.points[0].y() < 0;
        EXPECT_EQ(axis.pen.color(), negative ? QColor(Qt::blue) : QColor(Qt::red));
    }
    EXPECT_EQ(painter.pen(), QPen(Qt::green, 7));

    // Dumping the painter must add no drawing calls.
    dumpPainter(painter);
    EXPECT_EQ(sink.calls.size(), 4 * 112 + 4);
}

} // namespace
