// The own PDF writer against Qt's (QPdfWriter) on the same pages: shapes with alpha, text in the three
// platform families, an image and a clip-art picture on every page. The argument is the page count;
// "bytes" is the size of the finished file, so the two writers' files can be compared as well as their
// times. Run with ./scripts/bench.sh --benchmark_filter=Pdf.
#include <benchmark/benchmark.h>

#include "output/VnPainter.h"
#include "output/VnPdfEmitter.h"
#include "output/VnSvgAsset.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>

namespace {

constexpr int kPageWidth = 816; // US Letter at 96 pixels per inch
constexpr int kPageHeight = 1056;

QImage sampleImage()
{
    QImage image(120, 80, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(2 * x, 3 * y, 128));
    }
    return image;
}

void drawPage(VnPainter& p, int page)
{
    static QImage const image = sampleImage();
    static VnSvgAsset const* const owl = vn_svgAssetForStem("owl");
    p.setPen(QPen(Qt::black, 2));
    for (int i = 0; i < 12; ++i) {
        p.setBrush(QColor(20 * i, 100, 255 - 20 * i, 160));
        p.drawEllipse(QRectF(40 + 60 * i, 40, 50, 50));
        p.drawLine(QLineF(40, 120 + 10 * i, 776, 130 + 10 * i));
    }
    char const* const families[] = {"Times New Roman", "Symbol", "Arial"};
    for (int line = 0; line < 36; ++line) {
        QFont font(QString::fromLatin1(families[line % 3]));
        font.setPixelSize(18);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPointF(40, 280 + 20 * line),
                   QStringLiteral("Page %1, question %2: find x when 3x + 4 = 19 \u2264 \u03c0")
                       .arg(page)
                       .arg(line));
    }
    p.drawImage(600, 900, image);
    p.drawForeignSvg(QRectF(0, 0, 100, 100), QByteArray(owl->svg, qsizetype(owl->size)), "owl");
}

void ownPdfWriter(benchmark::State& state)
{
    int const pages = int(state.range(0));
    qint64 bytes = 0;
    for (auto _ : state) {
        VnPdfEmitter pdf;
        pdf.beginDocument();
        pdf.setTitle(QStringLiteral("Benchmark"));
        pdf.beginPage(kPageWidth, kPageHeight, 0, 0);
        {
            VnPainter painter(&pdf, kPageWidth, kPageHeight);
            for (int page = 0; page < pages; ++page) {
                if (page > 0)
                    painter.newPage();
                drawPage(painter, page);
            }
        }
        bytes = pdf.endDocument().size();
    }
    state.counters["bytes"] = double(bytes);
}

void qtPdfWriter(benchmark::State& state)
{
    int const pages = int(state.range(0));
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setTitle(QStringLiteral("Benchmark"));
            writer.setPageSize(QPageSize(QPageSize::Letter));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            writer.setResolution(96);
            VnPainter painter(&writer);
            for (int page = 0; page < pages; ++page) {
                if (page > 0)
                    painter.newPage();
                drawPage(painter, page);
            }
        }
        bytes = buffer.data().size();
    }
    state.counters["bytes"] = double(bytes);
}

BENCHMARK(ownPdfWriter)->Name("Pdf/own")->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(qtPdfWriter)->Name("Pdf/QPdfWriter")->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace
