// Stretched delimiters measured by their ink on a picture and on a printed page: each spans the box of its
// content from bottom to top, so that neither half of a brace hangs below a fraction or a number.

#include "TestSupport.h"
#include "core/CPoint.h"
#include "math/engine/MExpression.h"
#include "math/objects/MSolutionSet.h"
#include "math/typeset/MLayoutMetrics.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <optional>

namespace {

// The picture's pixels are 15 twips (96 per inch), as prepareOutputPD maps them.
constexpr int kTwipsPerPixel = 15;
constexpr int kDpi = 96;

struct InkRows
{
    int top = -1;
    int bottom = -1;
    bool any() const { return top >= 0; }
};

// The first and last row with ink between two columns (both included).
InkRows inkRowsBetween(const QImage& image, int left, int right)
{
    InkRows rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = std::max(0, left); x <= std::min(right, image.width() - 1); ++x) {
            if (qGray(image.pixel(x, y)) < 224) {
                if (rows.top < 0)
                    rows.top = y;
                rows.bottom = y;
                break;
            }
        }
    }
    return rows;
}

// One delimited content as drawn: where the open delimiter, the content and the close delimiter stand
// (twips from the baseline's start) and the content's box.
struct Delimited
{
    long openWidth = 0;
    long contentWidth = 0;
    long closeWidth = 0;
    MTextSize content;
};

constexpr int kBaselineTwips = 3000; // 200 pixels down
constexpr int kStartTwips = 1500;    // 100 pixels in

using DrawDelimited = std::function<Delimited(VnPainter*, CPoint&)>;

// Draws at the fixed start and baseline on a picture.
QImage onPicture(const DrawDelimited& draw)
{
    QImage image(700, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    VnPainter painter(&image);
    prepareOutputPD(&painter, 0, 1.0);
    CPoint point(kStartTwips, -kBaselineTwips);
    draw(&painter, point);
    return image;
}

// The same drawing printed into a PDF file and read back by poppler at the picture's resolution.
std::optional<QImage> onPrintedPage(const DrawDelimited& draw, const QString& name)
{
    static QTemporaryDir dir;
    const QString pdf = dir.filePath(name + QStringLiteral(".pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(kDpi);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
        VnPainter painter(&writer);
        prepareOutputPD(&painter, 0, 1.0);
        CPoint point(kStartTwips, -kBaselineTwips);
        draw(&painter, point);
    }
    const QString base = dir.filePath(name);
    QProcess tool;
    tool.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-png"),
                                            QStringLiteral("-singlefile"), pdf, base});
    if (!tool.waitForFinished(300000) || tool.exitCode() != 0)
        return std::nullopt;
    QImage page(base + QStringLiteral(".png"));
    if (page.isNull())
        return std::nullopt;
    return page.convertToFormat(QImage::Format_RGB32);
}

// Both delimiters' ink spans the content's box within a pixel and a half, so each is centred on it, and
// it covers the content's own ink.
void expectSpansContent(const QImage& image, const Delimited& d, const char* what)
{
    SCOPED_TRACE(what);
    const int x0 = kStartTwips / kTwipsPerPixel;
    const auto columns = [&](long fromTwips, long widthTwips) {
        return std::pair<int, int>(x0 + int(fromTwips / kTwipsPerPixel) + 1,
                                   x0 + int((fromTwips + widthTwips) / kTwipsPerPixel) - 1);
    };
    const auto [openLeft, openRight] = columns(0, d.openWidth);
    const auto [contentLeft, contentRight] = columns(d.openWidth, d.contentWidth);
    const auto [closeLeft, closeRight] = columns(d.openWidth + d.contentWidth, d.closeWidth);
    const InkRows open = inkRowsBetween(image, openLeft, openRight);
    const InkRows content = inkRowsBetween(image, contentLeft, contentRight);
    const InkRows close = inkRowsBetween(image, closeLeft, closeRight);
    ASSERT_TRUE(open.any() && content.any() && close.any());
    const double boxTop = double(kBaselineTwips - d.content.ascent()) / kTwipsPerPixel;
    const double boxBottom = double(kBaselineTwips + d.content.descent()) / kTwipsPerPixel;
    for (const InkRows& delimiter : {open, close}) {
        // A row of ink reaches to the next row's top edge.
        EXPECT_NEAR(delimiter.top, boxTop, 1.5) << "content box " << boxTop << " to " << boxBottom;
        EXPECT_NEAR(delimiter.bottom + 1, boxBottom, 1.5) << "content box " << boxTop << " to " << boxBottom;
        EXPECT_LE(delimiter.top, content.top);
        EXPECT_GE(delimiter.bottom, content.bottom);
    }
}

// A stretched pair around an expression in the font, as the expression drawing places it.
DrawDelimited delimitedExpression(const QString& open, const QString& close, const QFont& glyphFont,
                                  const char* expression)
{
    return [=](VnPainter* painter, CPoint& point) {
        QFont glyphs = glyphFont;
        QFont text = *setBaseFont();
        text.setPixelSize(glyphs.pixelSize());
        MExpression content(expression);
        CPoint scratch(0, 0);
        Delimited d;
        d.content = content.PDOutput(painter, scratch, &text, 0, 0, 0, 1, 0);
        d.openWidth = appendToPDStretched(painter, &glyphs, open, point, d.content, 1, 0, 15, 0).width();
        d.contentWidth = content.PDOutput(painter, point, &text, 0, 0, 0, 0, 0).width();
        d.closeWidth = appendToPDStretched(painter, &glyphs, close, point, d.content, 1, 0, 15, 0).width();
        return d;
    };
}

} // namespace

TEST(MStretchedDelimiterInk, DelimitersSpanTheirContent)
{
    QFont text = *setBaseFont();
    text.setPixelSize(720);
    const QFont symbol = getSymbolFont(&text, false);
    struct Row
    {
        const char* name;
        QString open, close;
        QFont font;
        const char* content;
    };
    const Row rows[] = {
        {"braces on a fraction", "{", "}", symbol, "5/6"},
        {"braces on a whole number", "{", "}", symbol, "16"},
        {"text-font braces on a fraction", "{", "}", text, "1/13"},
        {"brackets on a fraction", "[", "]", text, "5/6"},
        {"brackets on a whole number", "[", "]", text, "5"},
        {"parentheses on a fraction", "(", ")", text, "5/6"},
        {"parentheses on a whole number", "(", ")", text, "8"},
        {"bars on a fraction", "|", "|", text, "5/6"},
        {"bars on a whole number", "|", "|", text, "2"},
        {"symbol-font brackets", "[", "]", symbol, "5/6"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const DrawDelimited draw = delimitedExpression(row.open, row.close, row.font, row.content);
        Delimited d;
        const QImage picture = onPicture([&](VnPainter* painter, CPoint& point) { return d = draw(painter, point); });
        picture.save(
            QDir(vnArtefactFolder()).filePath(QStringLiteral("stretched-delimiter-%1.png").arg(&row - rows)));
        expectSpansContent(picture, d, "picture");
        const std::optional<QImage> page = onPrintedPage(draw, QStringLiteral("delimiter-%1").arg(&row - rows));
        ASSERT_TRUE(page.has_value()) << "pdftoppm did not read the printed page";
        expectSpansContent(*page, d, "printed page");
    }
}

// The answer of the multi-step equations and proportions topics: the braces of {5/6} and {16} once
// started at the fraction bar and reached a content height below it.
TEST(MStretchedDelimiterInk, SolutionSetBracesSpanTheirList)
{
    for (const char* solution : {"5/6", "16", "-2", "1/13"}) {
        SCOPED_TRACE(solution);
        MSolutionSet set;
        set.addSolution(MExpression(solution), 1);
        set.setMeaning(MSolutionSet::listed);
        const auto draw = [&](VnPainter* painter, CPoint& point) {
            QFont font = *setBaseFont();
            font.setPixelSize(720);
            CPoint scratch(0, 0);
            Delimited d;
            d.content = set.PDOutputSolutionList(painter, scratch, &font, 1);
            const long total = set.PDOutput(painter, scratch, &font, 1).width();
            d.contentWidth = d.content.width();
            d.openWidth = d.closeWidth = (total - d.contentWidth) / 2;
            set.PDOutput(painter, point, &font, 0);
            return d;
        };
        Delimited d;
        const QImage picture = onPicture([&](VnPainter* painter, CPoint& point) { return d = draw(painter, point); });
        expectSpansContent(picture, d, "picture");
        const std::optional<QImage> page = onPrintedPage(draw, QStringLiteral("set-%1").arg(QString::fromLatin1(solution).replace('/', '-')));
        ASSERT_TRUE(page.has_value());
        expectSpansContent(*page, d, "printed page");
    }
}
