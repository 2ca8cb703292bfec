/*
 * Checks the mapping between typeset units, 1440 to the inch with y pointing up, and device pixels
 * with y pointing down. The tests first call prepareOutputPD, which sets the window and viewport
 * of a painter, and then convert points, lengths, sizes and rectangles through that painter. At 96
 * dpi and zoom 1 a pixel is 15 units, which most expected values build on. The last test stands
 * apart and measures the blank borders of a bitmap.
 */
#include "output/MTypesetUnits.h"

#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "output/PaintTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRectF>

#include <random>

namespace {

// A 96-dpi device: an image at the default resolution of 3780 dots per metre.
QImage screenImage()
{
    QImage image(10, 10, QImage::Format_ARGB32);
    // Set explicitly so that the expected numbers do not depend on the default resolution of the
    // platform: 3780 * 0.0254 is about 96.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}

TEST(MTypesetUnits, PrepareSetsWindowAndViewport)
{
    struct Row
    {
        char const* name;
        double zoom;
        QRect viewport;
        double unitsPerPixel;
    };
    // The window stays at 144000 units and the zoom scales the viewport: 144000 / 9600 = 15 units
    // per pixel, and at zoom 1.5 it is 144000 / 14400 = 10.
    Row const rows[] = {
        {"zoom 1", 1.0, QRect(0, 0, 9600, 9600), 15.0},
        {"zoom 1.5", 1.5, QRect(0, 0, 14400, 14400), 10.0},
        {"zoom 0.25", 0.25, QRect(0, 0, 2400, 2400), 60.0},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        QImage image = screenImage();
        VnPainter qt(&image);
        // The typed null picks the sink constructor. A painter without any device must give the
        // same mapping as the 96-dpi image.
        VnPainter sink(static_cast<VnPaintSink*>(nullptr), 1, 1);
        for (VnPainter* painter : {&qt, &sink}) {
            prepareOutputPD(painter, 0, row.zoom);
            // A QRect built from two corners includes both, so the height is -144001 + 1 =
            // -144000. The negative height is what turns the y axis upwards.
            EXPECT_EQ(painter->window(), QRect(QPoint(0, 0), QPoint(143999, -144001)));
            EXPECT_EQ(painter->window().height(), -144000);
            EXPECT_EQ(painter->viewport(), row.viewport);
            EXPECT_DOUBLE_EQ(logicalUnitsPerPixel(painter), row.unitsPerPixel);
            EXPECT_EQ(painter->backgroundMode(), Qt::TransparentMode);
        }
        EXPECT_TRUE(qt.qtPainter()->renderHints().testFlag(QPainter::Antialiasing));
        EXPECT_TRUE(qt.qtPainter()->renderHints().testFlag(QPainter::TextAntialiasing));
    }
}

TEST(MTypesetUnits, PenColourIsReadAsBlueGreenRed)
{
    VnPainter painter(static_cast<VnPaintSink*>(nullptr), 1, 1);
    // The width must survive the call, while the colour is replaced whole: the expected QColor is
    // opaque, so the alpha of 40 goes too.
    painter.setPen(QPen(QColor(1, 2, 3, 40), 25));
    prepareOutputPD(&painter, 0x0000FF, 1.0);
    EXPECT_EQ(painter.pen().color(), QColor(255, 0, 0));
    EXPECT_EQ(painter.pen().width(), 25);
    prepareOutputPD(&painter, 0xFF0000, 1.0);
    EXPECT_EQ(painter.pen().color(), QColor(0, 0, 255));
    // The lowest byte is red, so 0x56 comes first in the QColor.
    prepareOutputPD(&painter, 0x123456, 1.0);
    EXPECT_EQ(painter.pen().color(), QColor(0x56, 0x34, 0x12));
}

TEST(MTypesetUnits, Conversions)
{
    VnPainter painter(static_cast<VnPaintSink*>(nullptr), 1, 1);
    prepareOutputPD(&painter, 0, 1.0);

    CPoint point(1440, -1440);
    LPtoDP(&painter, point);
    EXPECT_EQ(point, CPoint(96, 96));
    DPtoLP(&painter, point);
    EXPECT_EQ(point, CPoint(1440, -1440));

    CPoint rounding(22, -8); // 1.4667, 0.5333 pixels
    LPtoDP(&painter, rounding);
    EXPECT_EQ(rounding, CPoint(1, 1));
    CPoint halves(-7, 0); // -0.4667 rounds to -0
    LPtoDP(&painter, halves);
    EXPECT_EQ(halves, CPoint(0, 0));

    EXPECT_EQ(DPtoLP(&painter, 1), 15);
    EXPECT_EQ(LPtoDP(&painter, 1440), 96);
    // A single length is rounded to the nearest pixel: 7 / 15 is below one half and 8 / 15 is
    // above it.
    EXPECT_EQ(LPtoDP(&painter, 7), 0);
    EXPECT_EQ(LPtoDP(&painter, 8), 1);

    // A size has no direction, so its height stays positive. The rectangle below is mapped by its
    // corners, so its bottom edge changes sign and the result is not normalised.
    CSize size(1440, 720);
    LPtoDP(&painter, size);
    EXPECT_EQ(size, CSize(96, 48));
    DPtoLP(&painter, size);
    EXPECT_EQ(size, CSize(1440, 720));

    CRect rect(0, 0, 1440, 720);
    LPtoDP(&painter, rect);
    EXPECT_EQ(rect, CRect(0, 0, 96, -48));
    DPtoLP(&painter, rect);
    EXPECT_EQ(rect, CRect(0, 0, 1440, 720));

    // The exact variants work on QRectF without rounding. The height changes sign with the axis:
    // 45 units become -3 pixels.
    QRectF exact(15, -15, 30, 45);
    LPtoDPExact(&painter, exact);
    EXPECT_EQ(exact, QRectF(1, 1, 2, -3));
    DPtoLPExact(&painter, exact);
    EXPECT_EQ(exact, QRectF(15, -15, 30, 45));
}

TEST(MTypesetUnits, ConversionsRoundTripAtManyZooms)
{
    // A fixed seed repeats the same points on each run, so a failure can be reproduced.
    std::mt19937 random(3);
    std::uniform_int_distribution<int> coordinate(-100000, 100000);
    for (double zoom : {0.25, 0.5, 1.0, 1.5, 2.0, 4.0}) {
        SCOPED_TRACE(zoom);
        VnPainter painter(static_cast<VnPaintSink*>(nullptr), 1, 1);
        prepareOutputPD(&painter, 0, zoom);
        double const unit = logicalUnitsPerPixel(&painter);
        for (int i = 0; i < 200; ++i) {
            // Starting from device pixels makes the round trip exact. Even at zoom 4 a pixel is
            // 3.75 units, so rounding the logical point by up to half a unit shifts it by about
            // 0.13 pixel, which the way back rounds off. Starting from logical units would lose
            // what lies within a pixel.
            CPoint const device(coordinate(random) / 10, coordinate(random) / 10);
            CPoint logical = device;
            DPtoLP(&painter, logical);
            CPoint back = logical;
            LPtoDP(&painter, back);
            EXPECT_EQ(back, device);
            // The logical point lies within half a logical unit of the exact mapping.
            EXPECT_NEAR(logical.x, device.x * unit, 0.5);
            EXPECT_NEAR(logical.y, -device.y * unit, 0.5);
        }
    }
}

TEST(MTypesetUnits, SnapsToWholePixels)
{
    VnPainter painter(static_cast<VnPaintSink*>(nullptr), 1, 1);
    prepareOutputPD(&painter, 0, 1.0);
    // The sides run from 7 to 27 units, or about 0.47 to 1.8 pixels, and end on the pixel edges 0
    // and 2, which are 0 and 30 units. The y values mirror this below zero.
    QRectF fill(7, -7, 20, -20);
    snapToDevicePixelsForFill(&painter, fill);
    EXPECT_EQ(fill, QRectF(0, 0, 30, -30));

    QRectF stroke(7, -7, 20, -20);
    snapToDevicePixelsForStroke(&painter, stroke, 30); // two pixels wide: one pixel each side
    // The snapped fill from 0 to 30 is widened by one pixel, 15 units, on each side: -15 to 45, a
    // width of 60.
    EXPECT_EQ(stroke, QRectF(-15, 15, 60, -60));
}

TEST(MTypesetUnits, GapsInBitmap)
{
    QRgb const blank = qRgba(0, 0, 0, 0);
    struct Row
    {
        char const* name;
        QSize size;
        QList<QPoint> ink;
        // The number of blank rows or columns before the first ink on each side.
        int top, bottom, left, right;
    };
    // Ink at (3, 7) in a 10 x 10 image leaves 7 rows above and 10 - 1 - 7 = 2 below, 3 columns to
    // the left and 6 to the right. In a blank image opposite gaps both span the whole extent, so
    // their sum exceeds the image size and a caller can't simply subtract them.
    Row const rows[] = {
        {"one pixel", QSize(10, 10), {QPoint(3, 7)}, 7, 2, 3, 6},
        {"corners", QSize(10, 10), {QPoint(0, 0), QPoint(9, 9)}, 0, 0, 0, 0},
        {"two pixels", QSize(8, 5), {QPoint(2, 1), QPoint(5, 3)}, 1, 1, 2, 2},
        {"all blank", QSize(6, 4), {}, 4, 4, 6, 6},
        {"single column", QSize(1, 9), {QPoint(0, 4)}, 4, 4, 0, 0},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        QImage image(row.size, QImage::Format_ARGB32_Premultiplied);
        image.fill(blank);
        for (QPoint const& p : row.ink)
            image.setPixel(p, qRgba(10, 20, 30, 255));
        // No gap can be -1, so an output left unwritten would show up.
        int top = -1, bottom = -1, left = -1, right = -1;
        getGapsInBitmap(&image, top, bottom, left, right, blank);
        EXPECT_EQ(top, row.top);
        EXPECT_EQ(bottom, row.bottom);
        EXPECT_EQ(left, row.left);
        EXPECT_EQ(right, row.right);
    }

    // Blank means equal to the given value, whatever it is.
    QImage white(4, 4, QImage::Format_RGB32);
    white.fill(Qt::white);
    int top, bottom, left, right;
    getGapsInBitmap(&white, top, bottom, left, right, QColor(Qt::white).rgba());
    EXPECT_EQ(top, 4);
    getGapsInBitmap(&white, top, bottom, left, right, blank);
    EXPECT_EQ(top, 0);

    // A null image and a null pointer are both accepted and count as having no gaps.
    QImage null;
    getGapsInBitmap(&null, top, bottom, left, right, blank);
    EXPECT_EQ(top + bottom + left + right, 0);
    getGapsInBitmap(nullptr, top, bottom, left, right, blank);
    EXPECT_EQ(top + bottom + left + right, 0);
}

} // namespace
