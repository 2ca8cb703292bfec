/*
 * Exercises VnPainter in its two modes: handing calls to a VnPaintSink, and drawing through a real
 * QPainter on a Qt paint device. The sink tests draw first and then read RecordingSink::calls in
 * drawing order, where a record carries the arguments together with the pen, brush and font in
 * force at that moment. The Qt tests paint onto a white image inside an inner scope and inspect
 * single pixels once the painter is gone. State, transforms, device kinds and null targets are
 * checked in both modes.
 */
#include "output/PaintTestSupport.h"

#include "output/VnTextMetrics.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPdfWriter>
#include <QPixmap>
#include <QSvgGenerator>

#include <memory>

namespace {

QTransform const kIdentity;

TEST(VnPainterSink, RecordsEachDrawingCallWithItsArguments)
{
    RecordingSink sink;
    VnPainter painter(&sink, 100, 100);
    QImage image(8, 6, QImage::Format_ARGB32);
    painter.drawLine(QLineF(1, 2, 3, 4));
    painter.drawRect(QRectF(1, 2, 3, 4));
    painter.drawRoundedRect(QRectF(0, 0, 10, 10), 2, 3);
    painter.fillRect(QRectF(0, 0, 5, 5), QBrush(Qt::red));
    painter.drawEllipse(QRectF(0, 0, 4, 2));
    // Angles are in sixteenths of a degree, as in QPainter: 160 starts at 10 degrees and 2880
    // sweeps 180. The sink gets them unconverted.
    painter.drawArc(QRectF(0, 0, 4, 4), 160, 2880);
    painter.drawPath(QPainterPath(QPointF(1, 1)));
    painter.fillPath(QPainterPath(), QBrush(Qt::blue));
    painter.strokePath(QPainterPath(), QPen(Qt::green, 7));
    painter.drawText(QPointF(5, 6), QStringLiteral("ab"));
    // This overload takes an integer QRect, yet the record holds a QRectF, and it is logged under
    // a name of its own so the two kinds of text call stay distinguishable.
    painter.drawText(QRect(1, 2, 3, 4), 0x221, QStringLiteral("("));
    painter.drawImage(0, 0, image);
    painter.drawForeignSvg(QRectF(0, 0, 10, 10), QByteArray("<svg/>"), "owl");
    EXPECT_EQ(sink.names(), QStringList({"drawLine", "drawRect", "drawRoundedRect", "fillRect", "drawEllipse",
                                         "drawArc", "drawPath", "fillPath", "strokePath", "drawTextPoint",
                                         "drawTextRect", "drawImage", "drawForeignSvg"}));
    // The indexes below follow the order of the names just compared, so a drawing call inserted
    // above shifts them.
    auto const& c = sink.calls;
    EXPECT_EQ(c[0].points, QPolygonF({QPointF(1, 2), QPointF(3, 4)}));
    EXPECT_EQ(c[2].a, 2);
    EXPECT_EQ(c[2].b, 3);
    EXPECT_EQ(c[3].brush.color(), QColor(Qt::red));
    EXPECT_EQ(c[5].a, 160);
    EXPECT_EQ(c[5].b, 2880);
    EXPECT_EQ(c[8].pen.width(), 7);
    EXPECT_EQ(c[9].point, QPointF(5, 6));
    EXPECT_EQ(c[9].text, QStringLiteral("ab"));
    EXPECT_EQ(c[10].rect, QRectF(1, 2, 3, 4));
    EXPECT_EQ(c[10].a, 0x221);
    EXPECT_EQ(c[12].assetName, QStringLiteral("owl"));
    EXPECT_EQ(c[12].svg, QByteArray("<svg/>"));
}

TEST(VnPainterSink, PolygonPointsAreCopiedWithTheFillRule)
{
    RecordingSink sink;
    VnPainter painter(&sink, 10, 10);
    {
        // The array is freed at the end of this block, before the records are read, so a sink that
        // kept the pointer instead of copying the points would read freed memory.
        auto points = std::make_unique<QPointF[]>(3);
        points[0] = QPointF(0, 0);
        points[1] = QPointF(5, 0);
        points[2] = QPointF(0, 5);
        painter.drawPolygon(points.get(), 3, Qt::WindingFill);
        painter.drawPolyline(points.get(), 2);
    }
    ASSERT_EQ(sink.calls.size(), 2);
    EXPECT_EQ(sink.calls[0].points, QPolygonF({QPointF(0, 0), QPointF(5, 0), QPointF(0, 5)}));
    // The fill rule is recorded as its integer value, and Qt::WindingFill is 1.
    EXPECT_EQ(sink.calls[0].a, 1);
    EXPECT_EQ(sink.calls[1].points.size(), 2);
    // A null array or a negative count must not reach the sink, so the number of records stays at
    // two.
    painter.drawPolygon(nullptr, 3);
    painter.drawPolyline(sink.calls[0].points.constData(), -1);
    EXPECT_EQ(sink.calls.size(), 2);
}

TEST(VnPainterSink, ImagesAreForwardedUnscaled)
{
    struct Row
    {
        char const* name;
        int x, y, sx, sy, sw, sh;
        QRectF target, source;
    };
    // A source width or height of -1 means up to the image's edge: from offset 5 in a 40 x 30
    // image that leaves 35 x 25. The target takes the same size as the source part, so nothing is
    // scaled.
    Row const rows[] = {
        {"whole image", 10, 20, 0, 0, -1, -1, QRectF(10, 20, 40, 30), QRectF(0, 0, 40, 30)},
        {"from an offset to the edges", 0, 0, 5, 5, -1, -1, QRectF(0, 0, 35, 25), QRectF(5, 5, 35, 25)},
        {"a part", 1, 2, 3, 4, 6, 7, QRectF(1, 2, 6, 7), QRectF(3, 4, 6, 7)},
    };
    QImage const image(40, 30, QImage::Format_ARGB32);
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingSink sink;
        VnPainter painter(&sink, 10, 10);
        painter.drawImage(row.x, row.y, image, row.sx, row.sy, row.sw, row.sh);
        ASSERT_EQ(sink.calls.size(), 1);
        EXPECT_EQ(sink.calls[0].rect, row.target);
        EXPECT_EQ(sink.calls[0].source, row.source);
        // The sink receives the whole image plus a source rectangle, not a cropped copy, so the
        // size stays 40 x 30 even when a part is drawn.
        EXPECT_EQ(sink.calls[0].imageSize, QSize(40, 30));
    }
}

TEST(VnPainterSink, KeepsItsOwnStateStack)
{
    RecordingSink sink;
    VnPainter painter(&sink, 1, 1);
    painter.setPen(QPen(Qt::blue, 4));
    painter.setBrush(Qt::Dense3Pattern);
    painter.setFont(QFont(QStringLiteral("Arimo")));
    // The saved state covers transform, pen, brush, font and window. All five are changed before
    // the restore, so a field left out of the stack would show in the second record or in the
    // checks after it.
    painter.save();
    painter.scale(2, 2);
    painter.setPen(Qt::red);
    painter.setBrush(QBrush(Qt::green));
    painter.setFont(QFont(QStringLiteral("Symbol Vorn")));
    painter.setWindow(QRect(0, 0, 50, 50));
    painter.drawRect(QRectF(0, 0, 1, 1));
    painter.restore();
    painter.drawRect(QRectF(0, 0, 1, 1));

    ASSERT_EQ(sink.calls.size(), 2);
    EXPECT_EQ(sink.calls[0].pen.color(), QColor(Qt::red));
    EXPECT_EQ(sink.calls[0].brush.color(), QColor(Qt::green));
    EXPECT_EQ(sink.calls[0].font.family(), QStringLiteral("Symbol Vorn"));
    EXPECT_EQ(sink.calls[1].pen, QPen(Qt::blue, 4));
    EXPECT_EQ(sink.calls[1].brush.style(), Qt::Dense3Pattern);
    EXPECT_EQ(sink.calls[1].font.family(), QStringLiteral("Arimo"));
    EXPECT_EQ(painter.worldTransform(), kIdentity);
    // The window is back to the 1 x 1 size given to the constructor.
    EXPECT_EQ(painter.window(), QRect(0, 0, 1, 1));

    // A restore without a save changes nothing.
    painter.translate(3, 4);
    painter.restore();
    EXPECT_EQ(painter.worldTransform(), QTransform::fromTranslate(3, 4));
    EXPECT_EQ(painter.pen(), QPen(Qt::blue, 4));
    EXPECT_EQ(painter.qtPainter(), nullptr);
}

TEST(VnPainterSink, CombinedTransformMapsWindowOntoViewport)
{
    RecordingSink sink;
    VnPainter painter(&sink, 1, 1);
    // Window and viewport start out equal, so their mapping is the identity and just the world
    // transform remains.
    EXPECT_EQ(painter.combinedTransform(), kIdentity);
    painter.rotate(90);
    EXPECT_EQ(painter.combinedTransform(), painter.worldTransform());

    VnPainter page(&sink, 1, 1);
    // QRect built from two points includes both corners, so this window is 144000 wide and -144000
    // high. Mapped onto 9600 pixels, x is divided by 15 and y by -15, which turns (1440, -1440)
    // into (96, 96).
    page.setWindow(QRect(QPoint(0, 0), QPoint(143999, -144001)));
    page.setViewport(QRect(0, 0, 9600, 9600));
    EXPECT_EQ(page.combinedTransform().map(QPointF(1440, -1440)), QPointF(96, 96));
    // The world transform applies before the window mapping, so 15 logical units become 15 / 15 =
    // 1 pixel.
    page.translate(15, 0);
    EXPECT_EQ(page.combinedTransform().map(QPointF(0, 0)), QPointF(1, 0));
    // With true the new scale is applied ahead of the existing translation: (15 * 2 + 15) / 15 =
    // 3. With false it replaces the translation: 15 * 2 / 15 = 2.
    page.setTransform(QTransform::fromScale(2, 2), true);
    EXPECT_EQ(page.combinedTransform().map(QPointF(15, 0)), QPointF(3, 0));
    page.setTransform(QTransform::fromScale(2, 2), false);
    EXPECT_EQ(page.combinedTransform().map(QPointF(15, 0)), QPointF(2, 0));

    // Resetting also drops the window mapping: the window takes over the viewport's rectangle and
    // does not return to the 1 x 1 of the constructor.
    page.resetTransform();
    EXPECT_EQ(page.worldTransform(), kIdentity);
    EXPECT_EQ(page.window(), QRect(0, 0, 9600, 9600));
    EXPECT_EQ(page.viewport(), QRect(0, 0, 9600, 9600));

    // A window of zero size has no usable ratio to the viewport, so the mapping is left out and
    // the world transform stands alone.
    VnPainter empty(&sink, 0, 0);
    empty.translate(5, 5);
    EXPECT_EQ(empty.combinedTransform(), QTransform::fromTranslate(5, 5));
}

TEST(VnPainterSink, QueriesWithoutDevice)
{
    RecordingSink sink;
    VnPainter painter(&sink, 10, 10);
    EXPECT_EQ(painter.logicalDpiX(), 96);
    EXPECT_EQ(painter.logicalDpiY(), 96);
    EXPECT_EQ(painter.deviceKind(), 3);
    // The kind is asked of the sink at the time of the call, so a change made after construction
    // shows at once.
    sink.outputKindValue = 4;
    EXPECT_EQ(painter.deviceKind(), 4);
    EXPECT_TRUE(painter.newPage());
    EXPECT_EQ(sink.names(), QStringList({"newPage"}));

    // Without a sink the kind falls back to 3 and no page can be begun.
    VnPainter nowhere(static_cast<VnPaintSink*>(nullptr), 10, 10);
    EXPECT_EQ(nowhere.deviceKind(), 3);
    EXPECT_FALSE(nowhere.newPage());
    nowhere.drawRect(QRectF(0, 0, 1, 1)); // draws nothing, without a crash
}

TEST(VnPainterSink, MeasuresWithTheBuiltInMetrics)
{
    VnPainter painter(static_cast<VnPaintSink*>(nullptr), 10, 10);
    QFont font(QStringLiteral("vorn-solvenna-1"));
    // The space advances a quarter of the font size here: 240 / 4 = 60.
    font.setPixelSize(240);
    painter.setFont(font);
    VnTextMetrics const builtIn = painter.fontMetrics();
    EXPECT_TRUE(builtIn.usesBuiltIn());
    EXPECT_EQ(builtIn.horizontalAdvance(QStringLiteral(" ")), 60);

    QImage image(10, 10, QImage::Format_ARGB32);
    VnPainter qt(&image);
    EXPECT_FALSE(qt.fontMetrics().usesBuiltIn());
}

TEST(VnPainterQt, DrawsOnAnImage)
{
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The painter lives in its own block so that painting has ended before the pixels are
        // read.
        VnPainter painter(&image);
        ASSERT_NE(painter.qtPainter(), nullptr);
        EXPECT_EQ(painter.sink(), nullptr);
        EXPECT_EQ(painter.deviceKind(), 2);
        EXPECT_FALSE(painter.newPage());
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(Qt::black));
        painter.drawRect(QRectF(2, 2, 6, 6));
        painter.fillRect(QRectF(12, 12, 4, 4), QBrush(Qt::red));
        // Pixel (13, 3) lies inside the slanted edge: its centre is 1.5 right of and 1.5 below the
        // corner (12, 2), a sum of 3 where the edge is at 6.
        QPointF const triangle[] = {QPointF(12, 2), QPointF(18, 2), QPointF(12, 8)};
        painter.drawPolygon(triangle, 3, Qt::WindingFill);
    }
    EXPECT_EQ(image.pixelColor(4, 4), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(14, 14), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(13, 3), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::white));
}

TEST(VnPainterQt, StateAndTransformsGoToTheQtPainter)
{
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        VnPainter painter(&image);
        painter.save();
        // Translation comes first and scaling acts within it, so (1, 1) lands at 20 + 2 * 1 = 22,
        // and the 5 x 5 square covers pixels 20 to 29.
        painter.translate(20, 20);
        painter.scale(2, 2);
        EXPECT_EQ(painter.combinedTransform().map(QPointF(1, 1)), QPointF(22, 22));
        painter.fillRect(QRectF(0, 0, 5, 5), QBrush(Qt::blue));
        painter.restore();
        EXPECT_EQ(painter.worldTransform(), kIdentity);
        painter.setPen(QPen(Qt::green, 3));
        EXPECT_EQ(painter.pen(), QPen(Qt::green, 3));
        // The pen is set on the QPainter itself, so code that draws through qtPainter() sees the
        // same state.
        EXPECT_EQ(painter.qtPainter()->pen(), QPen(Qt::green, 3));
    }
    EXPECT_EQ(image.pixelColor(25, 25), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(19, 19), QColor(Qt::white));
}

TEST(VnPainterQt, DeviceKinds)
{
    QPixmap pixmap(4, 4);
    EXPECT_EQ(VnPainter(&pixmap).deviceKind(), 2);

    QBuffer svgBuffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&svgBuffer);
    svg.setSize(QSize(10, 10));
    EXPECT_EQ(VnPainter(&svg).deviceKind(), 3);

    QBuffer pdfBuffer;
    // The buffer is declared before the writer, so it is destroyed after it.
    pdfBuffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&pdfBuffer);
    {
        VnPainter painter(&pdf);
        EXPECT_EQ(painter.deviceKind(), 4);
        EXPECT_TRUE(painter.newPage());
    }

    // A measuring painter is given no device, yet it holds an active QPainter and reports the same
    // kind as an image or a pixmap.
    VnPainter measuring(VnPainter::MeasureTag{});
    EXPECT_EQ(measuring.deviceKind(), 2);
    EXPECT_NE(measuring.qtPainter(), nullptr);
    EXPECT_TRUE(measuring.qtPainter()->isActive());
}

TEST(VnPainterQt, RendersForeignSvg)
{
    QByteArray const svg("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">"
                         "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#000000\"/></svg>");
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        VnPainter painter(&image);
        painter.drawForeignSvg(QRectF(0, 0, 10, 10), svg, "square");
        // Bytes that do not parse as SVG draw nothing, and the name may be null. The pixel checked
        // in this corner stays white.
        painter.drawForeignSvg(QRectF(10, 10, 10, 10), QByteArray("not svg"), nullptr);
    }
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(15, 15), QColor(Qt::white));
}

TEST(VnPainterQt, NullDeviceDrawsNowhere)
{
    // A null device leaves no QPainter at all, so drawing calls have to be dropped before one is
    // used.
    VnPainter painter(static_cast<QPaintDevice*>(nullptr));
    EXPECT_EQ(painter.qtPainter(), nullptr);
    painter.drawRect(QRectF(0, 0, 1, 1));
    EXPECT_FALSE(painter.newPage());
}

} // namespace
