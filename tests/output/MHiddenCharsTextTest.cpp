/*
 * Checks text drawing that mixes hidden letters into visible text, and the query that tells
 * whether a painter prints to a file. The drawing test paints into a RecordingSink, sorts the
 * recorded text calls by pen colour, and compares both strings and the start positions of the
 * pieces. The second test puts the same query to painters over sinks, an image, a PDF writer and a
 * printer.
 */
#include "output/MHiddenCharsText.h"

#include "core/CPoint.h"
#include "output/PaintTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPdfWriter>
#include <QtPrintSupport/QPrinter>

namespace {

struct Drawn
{
    QString visible;
    QString hidden;
    QList<double> starts;
};

// A white pen marks hidden text, so a test must draw its visible text in another colour. Each
// start goes through the transform recorded with its call, which keeps positions comparable even
// if the painter was moved between pieces.
Drawn drawnPieces(const RecordingSink& sink)
{
    Drawn drawn;
    for (const auto& call : sink.calls) {
        if (call.name != QLatin1String("drawTextPoint"))
            continue;
        (call.pen.color() == QColor(Qt::white) ? drawn.hidden : drawn.visible) += call.text;
        drawn.starts.append(call.transform.map(call.point).x());
    }
    return drawn;
}

} // namespace

TEST(MHiddenCharsTextTest, VisibleTextIsInterleavedWithHiddenLettersAndThePointAdvances)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(140);
    RecordingSink sink;
    VnPainter painter(&sink, 1000, 1000);
    CPoint point(100, -200);
    appendWithHiddenCharsToPD(&painter, font, QStringLiteral("Notice"), point, Qt::black, Qt::white);
    const Drawn drawn = drawnPieces(sink);
    EXPECT_EQ(drawn.visible, QStringLiteral("Notice"));
    // One letter goes into each of the five gaps inside the six-letter word, so 6 + 5 = 11 pieces
    // are expected below.
    EXPECT_EQ(drawn.hidden.size(), 5);
    for (const QChar c : drawn.hidden)
        EXPECT_TRUE(c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    ASSERT_EQ(drawn.starts.size(), 11);
    EXPECT_EQ(drawn.starts.first(), 100);
    for (qsizetype i = 1; i < drawn.starts.size(); ++i)
        EXPECT_GT(drawn.starts[i], drawn.starts[i - 1]);
    EXPECT_GT(point.x, drawn.starts.last());

    // Right-aligned, the same text ends where the point was.
    RecordingSink rightSink;
    VnPainter rightPainter(&rightSink, 1000, 1000);
    CPoint end(5000, -200);
    appendWithHiddenCharsToPDRightAligned(&rightPainter, font, QStringLiteral("Notice"), end, Qt::black,
                                          Qt::white);
    // The point is a fixed right edge here and does not advance as it does in the left-aligned
    // call.
    EXPECT_EQ(end.x, 5000);
    const Drawn right = drawnPieces(rightSink);
    EXPECT_EQ(right.visible, QStringLiteral("Notice"));
    EXPECT_LT(right.starts.first(), 5000);
}

TEST(MHiddenCharsTextTest, OnlyFileTargetsCountAsPrintingToAFile)
{
    // Declared before the writer and the printer so that it is destroyed after them, when they no
    // longer use files in it.
    QTemporaryDir dir;
    RecordingSink svgSink;
    RecordingSink pdfSink;
    pdfSink.outputKindValue = 4;
    VnPainter svgPainter(&svgSink, 10, 10);
    VnPainter pdfPainter(&pdfSink, 10, 10);
    EXPECT_FALSE(isPrintingToFile(&svgPainter));
    EXPECT_TRUE(isPrintingToFile(&pdfPainter));
    EXPECT_FALSE(isPrintingToFile(nullptr));

    QImage image(10, 10, QImage::Format_ARGB32);
    {
        VnPainter painter(&image);
        EXPECT_FALSE(isPrintingToFile(&painter));
    }
    QPdfWriter writer(dir.filePath(QStringLiteral("a.pdf")));
    {
        VnPainter painter(&writer);
        EXPECT_TRUE(isPrintingToFile(&painter));
    }
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("b.pdf")));
    {
        VnPainter painter(&printer);
        EXPECT_TRUE(isPrintingToFile(&painter));
    }
}
