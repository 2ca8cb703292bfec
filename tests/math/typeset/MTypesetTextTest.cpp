/*
 * Checks how a string is measured and drawn at a point that moves along the baseline, both at its
 * natural size and stretched to a target box. A flag tells appendToPD to measure without moving
 * the point; otherwise it draws and advances the point by the width. The same calls run on
 * painters of three kinds: on an image, where Qt measures; on a sink, which uses built-in metrics
 * and can record calls; and on one made purely for measuring. The later tests cover remembered
 * widths, the metrics log, stretched glyphs and the box outline. Heights depend on family and
 * size, while widths depend on the text.
 */
#include "math/typeset/MTypesetText.h"

#include "core/CPoint.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/TypesetTestSupport.h"
#include "output/MTypesetUnits.h"
#include "output/PaintTestSupport.h"
#include "output/VnFontMetrics.h"
#include "output/VnMeasuredWidths.h"
#include "output/VnTextMetrics.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>

#include <thread>
#include <vector>

#include <cmath>

namespace {

// The integral sign has its own rules when stretched: it is narrowed and dropped unless an export
// is active.
QString const kIntegral(QChar(0x222B));

TEST(MTypesetText, BoxComesFromTheFontSize)
{
    struct Row
    {
        char const* name;
        char const* family;
        int pixelSize;
        long ascent, descent;
    };
    // The text font has an ascent of nine tenths of its size and the symbol families one of the
    // full size. Fractions are cut: for 173, 155.7 becomes 155.
    Row const rows[] = {
        {"text font", "Times New Roman", 240, 216, 58},
        {"symbol font", "Symbol", 240, 240, 53},
        {"replacement symbol family", "Symbol Vorn", 240, 240, 53},
        {"odd size", "Times New Roman", 173, 155, 41},
        // A document's size whose products pass the range of int; the box is then cut to the largest
        // extent layout takes.
        {"huge size", "Times New Roman", 0x10000000, 241591910, 64871901},
        {"huge symbol size", "Symbol", 0x10000000, 0x10000000, 59279496},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        VnPainter painter(VnPainter::MeasureTag{});
        CPoint point(100, 200);
        QFont const font = fontOf(row.family, row.pixelSize);
        // A short letter, a mix with a descender and a bracket must share one height, since the
        // box does not look at the ink.
        for (char const* text : {"x", "Wg", "("}) {
            MTextSize const box = appendToPD(&painter, font, QString::fromLatin1(text), point, 1);
            // When the sum passes the limit, the height is cut first and the descent is then taken
            // from it, so the ascent bears the loss.
            long const height = std::min(row.ascent + row.descent, MTextSize::maxExtent);
            long const descent = std::min(row.descent, MTextSize::maxExtent);
            EXPECT_EQ(box.ascent(), height - descent);
            EXPECT_EQ(box.descent(), descent);
            EXPECT_EQ(box.height(), height);
            EXPECT_EQ(box.width(), std::min<long>(QFontMetrics(font).horizontalAdvance(QString::fromLatin1(text)),
                                                  MTextSize::maxExtent));
        }
        // The point was passed to three measuring calls and must still be where it began.
        EXPECT_EQ(point, CPoint(100, 200));
    }
}

TEST(MTypesetText, DrawingAdvancesByTheWidthAndKeepsTheFont)
{
    QImage image(200, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    VnPainter qt(&image);
    RecordingSink sink;
    VnPainter recorded(&sink, 1, 1);
    VnPainter measuring(VnPainter::MeasureTag{});
    QFont const previous = fontOf("Arimo", 100);
    QFont const font = fontOf("vorn-solvenna-1", 240);
    // Whatever the painter's mode, a drawing call has to leave the font and the transform as it
    // found them.
    for (VnPainter* painter : {&qt, &recorded, &measuring}) {
        painter->setFont(previous);
        CPoint point(10, 20);
        MTextSize const box = appendToPD(painter, font, QStringLiteral("xy"), point, 0);
        EXPECT_EQ(point, CPoint(10 + int(box.width()), 20));
        EXPECT_EQ(painter->font(), previous);
        EXPECT_EQ(painter->worldTransform(), QTransform());
    }
    // The sink measures with the built-in metrics and gets the text upright at (x, -y).
    ASSERT_EQ(sink.calls.size(), 1);
    EXPECT_EQ(sink.calls[0].name, QStringLiteral("drawTextPoint"));
    EXPECT_EQ(sink.calls[0].point, QPointF(10, -20));
    EXPECT_EQ(sink.calls[0].text, QStringLiteral("xy"));
    EXPECT_EQ(sink.calls[0].font, font);
    // Page coordinates have y up but glyphs are drawn with y down, so the text is flipped around
    // the baseline. The transform maps the recorded point (10, -20) back to (10, 20).
    EXPECT_EQ(sink.calls[0].transform, QTransform::fromScale(1, -1));
    CPoint point(0, 0);
    // The letter is 500 units wide on an em of 1000, which at size 240 gives 120.
    EXPECT_EQ(appendToPD(&recorded, font, QStringLiteral("x"), point, 1).width(), 500 * 240 / 1000);
}

// The platform family has no face of its own; sink mode measures it with its replacement face, so that
// its text does not vanish from the own writers' output.
TEST(MTypesetText, PlatformFontMeasuresWithItsReplacementInSinkMode)
{
    // A null sink is enough here: the painter still measures in sink mode and advances the point.
    VnPainter painter(static_cast<VnPaintSink*>(nullptr), 1, 1);
    CPoint point(0, 0);
    MTextSize const box =
        appendToPD(&painter, fontOf("Times New Roman", 240), QStringLiteral("abc"), point, 0);
    int const width = VnFontMetrics(QStringLiteral("vorn-solvenna-1"), false, false, 240)
                          .horizontalAdvance(QStringLiteral("abc"));
    EXPECT_GT(width, 0);
    // The height of 274 and descent of 58 follow from the size, as in the first test; the
    // replacement face supplies the width.
    EXPECT_EQ(box, MTextSize(width, 274, 58));
    EXPECT_EQ(point, CPoint(width, 0));
}

// Measures without drawing, so the scratch point serves just to satisfy the call.
int naturalWidth(VnPainter* painter, QFont const& font, QString const& text)
{
    CPoint scratch;
    return int(appendToPD(painter, font, text, scratch, 1).width());
}

// Widths are kept between measurings; each must still be the one of its own font, device resolution and
// text, on every thread.
TEST(MTypesetText, WidthsMeasuredAgainStayThoseOfFontResolutionAndText)
{
    QFont bold = fontOf("DejaVu Serif", 240);
    bold.setBold(true);
    QFont italic = fontOf("DejaVu Serif", 240);
    italic.setItalic(true);
    QFont spaced = fontOf("DejaVu Serif", 240);
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 30);
    // A size in points takes its pixels from the device's resolution.
    QFont points(QStringLiteral("DejaVu Serif"));
    points.setPointSize(12);
    // The fonts differ from the first in one respect or a few: size, family, weight, slant, letter
    // spacing or unit. A stored width that ignored one of these could be handed to the wrong font.
    QFont const fonts[] = {fontOf("DejaVu Serif", 240), fontOf("DejaVu Serif", 241), fontOf("DejaVu Sans", 240),
                           bold, italic, spaced, points};
    QString const texts[] = {QStringLiteral("Which event is more likely?"), QStringLiteral("ii"),
                             QStringLiteral("WW"), QString()};
    auto imageAt = [](int dpi) {
        QImage image(20, 20, QImage::Format_ARGB32);
        // Qt stores the resolution as whole dots per metre. 96 dpi is 3779.5 and rounds to 3780,
        // which reads back as 96.
        image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
        image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
        return image;
    };
    QImage screen = imageAt(96);
    QImage fine = imageAt(300);
    // Measured three times on each device: every answer is Qt's own for that font on that device.
    for (QImage* image : {&screen, &fine}) {
        VnPainter painter(image);
        for (QFont const& font : fonts) {
            for (QString const& text : texts) {
                SCOPED_TRACE(QStringLiteral("%1 %2 dpi '%3'").arg(font.toString()).arg(image->logicalDpiX()).arg(text)
                                 .toStdString());
                // The image has to be passed here, or Qt would use the default resolution and the
                // font in points would get another width.
                int const expected = QFontMetrics(font, image).horizontalAdvance(text);
                // The first round may have to measure, while the later ones may reuse a stored
                // width; the answer must not depend on which happened.
                for (int round = 0; round < 3; ++round) {
                    CPoint point(0, 0);
                    EXPECT_EQ(appendToPD(&painter, font, text, point, 1).width(), expected);
                }
            }
        }
    }
    VnPainter screenPainter(&screen);
    VnPainter finePainter(&fine);
    // Twelve points are 16 pixels at 96 dpi and 50 at 300 dpi, so the same text must be wider on
    // the finer device.
    EXPECT_LT(naturalWidth(&screenPainter, points, texts[0]), naturalWidth(&finePainter, points, texts[0]));

    // Worker threads measuring at once get the same answers.
    std::vector<int> expected;
    // The loop order, fonts outside and texts inside, has to match that of the workers, since the
    // two lists are compared by position.
    for (QFont const& font : fonts) {
        for (QString const& text : texts)
            expected.push_back(QFontMetrics(font, &screen).horizontalAdvance(text));
    }
    // The size is fixed before any thread starts. Growing this vector later would move its
    // elements and break the references the workers hold.
    std::vector<std::vector<int>> measured(4);
    std::vector<std::thread> workers;
    for (std::vector<int>& out : measured) {
        workers.emplace_back([&out, &fonts, &texts, &imageAt] {
            // Each thread has an image and a painter of its own, because a paint device must not
            // be painted on from several threads at once. The fonts and texts are shared but not
            // changed.
            QImage image = imageAt(96);
            VnPainter painter(&image);
            for (int round = 0; round < 20; ++round) {
                // Repeated rounds make the threads overlap for longer; the results of the last
                // round are the ones compared.
                out.clear();
                for (QFont const& font : fonts) {
                    for (QString const& text : texts)
                        out.push_back(naturalWidth(&painter, font, text));
                }
            }
        });
    }
    // Joining comes before reading the results, and it also keeps the captured locals alive for as
    // long as a worker uses them.
    for (std::thread& worker : workers)
        worker.join();
    for (std::vector<int> const& out : measured)
        EXPECT_EQ(out, expected);
}

// A measuring painter remembers what it measured: the widths it gives again are those the font set on its Qt
// painter gives (drawing measures that way every time), one per font and text, until the fonts change.
TEST(MTypesetText, MeasuringPaintersRememberWidthsUntilTheFontsChange)
{
    QFont italic = fontOf("DejaVu Serif", 240);
    italic.setItalic(true);
    QFont const fonts[] = {fontOf("DejaVu Serif", 240), fontOf("DejaVu Serif", 160), italic,
                           getSymbolFont(setBaseFont(), false)};
    QString const texts[] = {QStringLiteral("x + 1"), QStringLiteral("W"), QString(QChar(0x2264)), QString()};
    VnPainter measuring(VnPainter::MeasureTag{});
    prepareOutputPD(&measuring, 0, 1.0);
    VnMeasuredWidths* const remembered = measuring.measuredWidths();
    ASSERT_NE(remembered, nullptr);
    for (int round = 0; round < 2; ++round) {
        for (QFont const& font : fonts) {
            for (QString const& text : texts) {
                SCOPED_TRACE(
                    QStringLiteral("%1 '%2' round %3").arg(font.toString(), text).arg(round).toStdString());
                // Drawing from x = 0 leaves the width in drawn.x, which serves as the reference
                // for the measured and the remembered value.
                CPoint drawn(0, 0);
                appendToPD(&measuring, font, text, drawn, 0);
                CPoint point(0, 0);
                EXPECT_EQ(appendToPD(&measuring, font, text, point, 1).width(), drawn.x);
                // Starting from -1 shows that find really wrote a width; the empty text has a
                // genuine width of 0.
                int width = -1;
                EXPECT_TRUE(remembered->find(font, text, width));
                EXPECT_EQ(width, drawn.x);
            }
        }
    }
    int width = -1;
    // Size 241 was never measured, and neither was the second text below, so a near match must not
    // be returned.
    EXPECT_FALSE(remembered->find(fontOf("DejaVu Serif", 241), texts[0], width));
    EXPECT_FALSE(remembered->find(fonts[0], QStringLiteral("x + 2"), width));
    // An added font may change what a family resolves to.
    Q_EMIT qGuiApp->fontDatabaseChanged();
    EXPECT_FALSE(remembered->find(fonts[0], texts[0], width));
    // Painters of other modes measure as before, without remembering.
    QImage image(20, 20, QImage::Format_ARGB32);
    VnPainter onImage(&image);
    EXPECT_EQ(onImage.measuredWidths(), nullptr);

    // Bounded: when full it starts again.
    VnMeasuredWidths widths;
    // The loop runs one step past the capacity. The last insertion finds the store full, so "0" is
    // gone afterwards and the newest entry is present.
    for (int i = 0; i <= VnMeasuredWidths::maxEntries; ++i)
        widths.insert(fonts[0], QString::number(i), i);
    EXPECT_FALSE(widths.find(fonts[0], QStringLiteral("0"), width));
    EXPECT_TRUE(widths.find(fonts[0], QString::number(VnMeasuredWidths::maxEntries), width));
    EXPECT_EQ(width, VnMeasuredWidths::maxEntries);
}

TEST(MTypesetText, QtModeDrawsUprightOnThePage)
{
    QImage image(200, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image's pixels are read.
        VnPainter painter(&image);
        prepareOutputPD(&painter, 0, 1.0);
        // Baseline 60 pixels down (900 twips), text 40 pixels tall.
        CPoint point(150, -900);
        appendToPD(&painter, fontOf("DejaVu Sans", 600), QStringLiteral("HH"), point, 0);
    }
    // "HH" has no descenders, so upright text puts no ink below the baseline, while text drawn
    // upside down would put it all there.
    int inkAbove = 0;
    int inkBelow = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only dark pixels count as ink; faint smoothing at the edges is left out.
            if (qGray(image.pixel(x, y)) < 128)
                (y < 60 ? inkAbove : inkBelow) += 1;
        }
    }
    EXPECT_GT(inkAbove, 50);
    EXPECT_EQ(inkBelow, 0);
}

TEST(MTypesetText, LoneSurrogatesMeasureAsThemselves)
{
    // Each half of a surrogate pair stands alone here: the high one is followed by "b" and the low
    // one ends the string.
    QString const lone = QStringLiteral("a") + QChar(0xD835) + QStringLiteral("b") + QChar(0xDC00);
    QFont const font = fontOf("vorn-solvenna-1", 240);
    VnPainter sinkPainter(static_cast<VnPaintSink*>(nullptr), 1, 1);
    CPoint point(0, 0);
    // The surrogates have no glyphs in the built-in face, so only "a" and "b" advance.
    MTextSize const box = appendToPD(&sinkPainter, font, lone, point, 0);
    EXPECT_EQ(box.width(), VnFontMetrics(font).horizontalAdvance(QStringLiteral("ab")));
    EXPECT_EQ(box.height(), 274);

    QImage image(50, 50, QImage::Format_ARGB32);
    VnPainter qt(&image);
    prepareOutputPD(&qt, 0, 1.0);
    CPoint qtPoint(0, -300);
    MTextSize const qtBox = appendToPD(&qt, font, lone, qtPoint, 0);
    // With Qt measuring, the width of the surrogates depends on the fonts at hand, so the test
    // checks just that the point moved by the reported width.
    EXPECT_EQ(qtPoint.x, qtBox.width());
    QFont stretched = font;
    CPoint stretchPoint(0, 0);
    // There is no expected value for this call; the adjusted, widened and slanted path simply has
    // to get through a lone surrogate.
    appendToPDStretched(&qt, &stretched, QString(QChar(0xDC00)), stretchPoint, MTextSize(0, 900, 100), 1, 0,
                        20, 3);
}

TEST(MTypesetText, SpaceWidth)
{
    VnPainter painter(static_cast<VnPaintSink*>(nullptr), 1, 1);
    // The built-in face has a space of a quarter em, 60 at size 240.
    EXPECT_EQ(getSpaceWidth(&painter, fontOf("vorn-solvenna-1", 240)), 60);
    VnPainter measuring(VnPainter::MeasureTag{});
    QFont const font = fontOf("DejaVu Serif", 240);
    EXPECT_EQ(getSpaceWidth(&measuring, font), QFontMetrics(font).horizontalAdvance(QLatin1Char(' ')));
}

TEST(MTypesetText, MetricsLogCollapsesDuplicates)
{
    VnPainter painter(static_cast<VnPaintSink*>(nullptr), 1, 1);
    QFont font = fontOf("vorn-solvenna-1", 240);
    font.setBold(true);
    font.setItalic(true);
    CPoint point(0, 0);
    // This measurement happens before logging starts and must leave no trace.
    appendToPD(&painter, font, QStringLiteral("a"), point, 1);
    vnMetricsLogEnable(true);
    EXPECT_TRUE(vnMetricsLogLines().isEmpty());
    appendToPD(&painter, font, QStringLiteral("x"), point, 1);
    // Measuring and then drawing the same text in the same font gives one line, because the log is
    // a set.
    appendToPD(&painter, font, QStringLiteral("x"), point, 0);
    QSet<QString> const lines = vnMetricsLogLines();
    ASSERT_EQ(lines.size(), 1);
    // The logged text contains no bar of its own, so splitting gives exactly the six fields.
    QStringList const fields = lines.begin()->split(QLatin1Char('|'));
    ASSERT_EQ(fields.size(), 6);
    EXPECT_EQ(fields[0], QStringLiteral("vorn-solvenna-1"));
    EXPECT_EQ(fields[1], QStringLiteral("1"));
    EXPECT_EQ(fields[2], QStringLiteral("1"));
    EXPECT_EQ(fields[3], QStringLiteral("240"));
    EXPECT_EQ(fields[4], QString::number(VnFontMetrics(font).horizontalAdvance(QStringLiteral("x"))));
    EXPECT_EQ(fields[5], QStringLiteral("x"));
    vnMetricsLogEnable(false);
    appendToPD(&painter, font, QStringLiteral("z"), point, 1);
    // Switching the log off stops new lines but keeps the old ones readable; switching it on again
    // clears them.
    EXPECT_EQ(vnMetricsLogLines().size(), 1);
    vnMetricsLogEnable(true);
    EXPECT_TRUE(vnMetricsLogLines().isEmpty());
    // The log is shared state, so it is turned off again before other tests run.
    vnMetricsLogEnable(false);
}

TEST(MTypesetText, StretchedGlyphWidths)
{
    VnPainter painter(VnPainter::MeasureTag{});
    // The target's width is 0 because the result does not use it: the width comes from the glyph,
    // the height and descent from the target.
    MTextSize const target(0, 1000, 200);
    struct Row
    {
        char const* name;
        char const* family;
        QString text;
        int widen;
        bool exporting;
        double factor; // of the natural width (widen 0)
    };
    Row const rows[] = {
        {"text font", "Times New Roman", QStringLiteral("("), 0, false, 0.82},
        {"symbol font", "Symbol", QStringLiteral("("), 0, false, 0.46},
        {"integral narrows", "Times New Roman", kIntegral, 0, false, 0.82 * 0.56},
        {"integral keeps its width while exporting", "Times New Roman", kIntegral, 0, true, 0.82},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        // A null pointer means no export. When set, the scope lasts until the end of this
        // iteration, so both measurements below see the same state and the next row starts fresh.
        std::unique_ptr<ExportingScope> exporting(row.exporting ? new ExportingScope : nullptr);
        QFont font = fontOf(row.family, 240);
        CPoint point(5, 6);
        MTextSize const box =
            appendToPDStretched(&painter, &font, row.text, point, target, 0, 1, row.widen, 0);
        long const w0 = naturalWidth(&painter, font, row.text);
        // The width is rounded after each factor, not once at the end. A natural width of 100
        // becomes 82, and for the integral 45.92, then 46.
        long expected = std::lround(w0 * (isSymbolFont(font) ? 46 : 82) / 100.0);
        if (row.text == kIntegral && !row.exporting)
            expected = std::lround(expected * 56 / 100.0);
        EXPECT_EQ(box, MTextSize(expected, 1000, 200));
        // Rounding twice can differ slightly from applying the combined factor once, hence the
        // margin of one unit.
        EXPECT_NEAR(double(box.width()), w0 * row.factor, 1.0);
        EXPECT_EQ(point, CPoint(5, 6));
    }
}

TEST(MTypesetText, StretchedGlyphWidensWithHeight)
{
    VnPainter painter(static_cast<VnPaintSink*>(nullptr), 1, 1);
    QFont font = fontOf("vorn-solvenna-1", 240); // natural height 274
    long const w0 = naturalWidth(&painter, font, QStringLiteral("("));
    ASSERT_GT(w0, 0);
    CPoint point(0, 0);
    MTextSize const box = appendToPDStretched(&painter, &font, QStringLiteral("("), point,
                                              MTextSize(0, 2740, 500), 0, 1, 50, 0);
    // Ten times the natural height at widen 50 makes the glyph six times as wide, before the 82 %.
    long const widened = w0 + (w0 * 2740 * 50 / 274) / 100;
    // 2740 * 50 / 274 is 500, so 500 percent of the natural width is added to it. A width of 80
    // would become 480, and then 394 after the 82 percent.
    EXPECT_EQ(widened, 6 * w0);
    EXPECT_EQ(box, MTextSize(std::lround(widened * 0.82), 2740, 500));
}

TEST(MTypesetText, StretchedGlyphIsScaledIntoTheTarget)
{
    struct Row
    {
        char const* name;
        QString text;
        int adjust;
        double angle;
        bool exporting;
        double dy; // fraction of the target height the glyph drops
    };
    Row const rows[] = {
        {"bracket", QStringLiteral("("), 0, 0, false, 0},
        {"integral drops a sixteenth", kIntegral, 0, 0, false, 1.0 / 16},
        {"integral while exporting", kIntegral, 0, 0, true, 0},
        {"slanted", kIntegral, 0, 12, false, 1.0 / 16},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<ExportingScope> exporting(row.exporting ? new ExportingScope : nullptr);
        // The sink is declared before the painter that uses it and is therefore destroyed after
        // it.
        RecordingSink sink;
        VnPainter painter(&sink, 1, 1);
        QFont font = fontOf("vorn-solvenna-1", 240);
        QFont const previous = fontOf("Arimo", 100);
        painter.setFont(previous);
        MTextSize const target(0, 1600, 400);
        CPoint point(1000, -3000);
        MTextSize const box =
            appendToPDStretched(&painter, &font, row.text, point, target, row.adjust, 0, 0, row.angle);
        EXPECT_EQ(box.height(), 1600);
        // The drop of the integral affects where the glyph is drawn, not the baseline: y stays at
        // -3000 in every row.
        EXPECT_EQ(point, CPoint(1000 + int(box.width()), -3000));
        EXPECT_EQ(painter.font(), previous);
        EXPECT_EQ(painter.worldTransform(), QTransform());
        ASSERT_EQ(sink.calls.size(), 1);
        RecordingSink::Call const& call = sink.calls[0];
        EXPECT_EQ(call.name, QStringLiteral("drawTextRect"));
        EXPECT_EQ(call.a, 0x221);
        EXPECT_EQ(call.font, font);
        // The natural box lands with its top-left corner at the target's top-left, less the drop,
        // and scaled to the target's height.
        QPointF const topLeft = call.transform.map(call.rect.topLeft());
        // The rectangle is given in whole glyph units, so the match is within one unit scaled up.
        double const tolerance = 1600.0 / 274 + 1;
        EXPECT_NEAR(topLeft.x(), 1000, tolerance);
        // The target has an ascent of 1600 - 400 = 1200, which puts its top at -1800. The integral
        // starts 1600 / 16 = 100 lower, at -1900.
        EXPECT_NEAR(topLeft.y(), -3000 + 1200 - row.dy * 1600, tolerance);
        // A slant moves the opposite corner, so the slanted row is checked by its top-left corner
        // alone.
        if (row.angle == 0) {
            QPointF const bottomRight = call.transform.map(call.rect.bottomRight());
            EXPECT_NEAR(bottomRight.x() - topLeft.x(), box.width(), tolerance);
            EXPECT_NEAR(topLeft.y() - bottomRight.y(), 1600, tolerance);
        }
    }
}

TEST(MTypesetText, AdjustedGlyphInkFillsTheTarget)
{
    struct Row
    {
        char const* name;
        char const* family;
        QString text;
    };
    Row const rows[] = {
        {"bracket", "vorn-solvenna-1", QStringLiteral("[")},
        {"parenthesis", "vorn-solvenna-1", QStringLiteral(")")},
        // The symbol family's brace once hung a target's height below it.
        {"symbol brace", "Symbol", QStringLiteral("{")},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingSink sink;
        VnPainter painter(&sink, 1, 1);
        QFont font = fontOf(row.family, 240);
        CPoint point(500, -2000);
        MTextSize const target(0, 1000, 300);
        // Adjusting fits the ink of the glyph to the target instead of its natural box, and it
        // draws at a point instead of into a rectangle.
        MTextSize const box = appendToPDStretched(&painter, &font, row.text, point, target, 1, 0, 15, 0);
        EXPECT_EQ(point.x, 500 + int(box.width()));
        EXPECT_EQ(painter.worldTransform(), QTransform());
        ASSERT_EQ(sink.calls.size(), 1);
        RecordingSink::Call const& call = sink.calls[0];
        EXPECT_EQ(call.name, QStringLiteral("drawTextPoint"));
        // The ink box is relative to the glyph's origin on the baseline, so it has to be moved to
        // the recorded point before the transform is applied.
        QRectF const ink(VnFontMetrics::forDrawing(font).boundingRect(row.text));
        ASSERT_FALSE(ink.isEmpty());
        QRectF const placed = call.transform.mapRect(ink.translated(call.point));
        // y is up: the ink's bottom edge sits on the target's bottom, its top on the target's top, within
        // the one-unit rounding of the glyph box; it stands inside its width.
        EXPECT_NEAR(placed.top(), -2000 - 300, 3);
        EXPECT_NEAR(placed.bottom(), -2000 + 700, 3);
        EXPECT_GE(placed.left(), 500 - 1);
        EXPECT_LE(placed.right(), 500 + box.width() + 1);
        // The free space on the left and right must match, so the ink is centred within its width.
        EXPECT_NEAR(placed.left() - 500, 500 + box.width() - placed.right(), 2);
    }
}

TEST(MTypesetText, StretchedGlyphWithoutExtentDrawsNothing)
{
    RecordingSink sink;
    VnPainter painter(&sink, 1, 1);
    QFont font = fontOf("Times New Roman", 240); // a character without a glyph: width 0 in sink mode
    CPoint point(0, 0);
    MTextSize const box =
        appendToPDStretched(&painter, &font, QString(QChar(0xE000)), point, MTextSize(0, 900, 100), 1, 0, 30, 5);
    // Without a glyph the width is 0, even with widening and a slant requested, but the target's
    // height and descent are still reported.
    EXPECT_EQ(box, MTextSize(0, 900, 100));
    EXPECT_TRUE(sink.calls.isEmpty());
    QFont zero = fontOf("vorn-solvenna-1", 240);
    // Here the glyph is ordinary and the target has no height. The sink is shared with the case
    // above, so the final check covers both.
    appendToPDStretched(&painter, &zero, QStringLiteral("("), point, MTextSize(0, 0, 0), 0, 0, 0, 0);
    EXPECT_TRUE(sink.calls.isEmpty());
}

TEST(MTypesetText, BoundingBoxOutline)
{
    RecordingSink sink;
    VnPainter painter(&sink, 1, 1);
    painter.setPen(QPen(Qt::green, 3));
    drawBoundingBox(painter, CPoint(100, 50), MTextSize(300, 250, 50), 0x9696ff);
    ASSERT_EQ(sink.calls.size(), 2);
    // The ascent is 250 - 50 = 200, so one rectangle runs from y 250 down to the baseline at 50
    // and the other from there to 0. With y up the first corner lies higher than the second, which
    // gives QRect a negative height; the expected values must name the corners in the same order.
    EXPECT_EQ(sink.calls[0].rect, QRectF(QRect(QPoint(100, 250), QPoint(400, 50))));
    EXPECT_EQ(sink.calls[1].rect, QRectF(QRect(QPoint(100, 50), QPoint(400, 0))));
    EXPECT_EQ(sink.calls[0].pen.width(), 10);
    EXPECT_EQ(sink.calls[0].pen.joinStyle(), Qt::MiterJoin);
    EXPECT_EQ(sink.calls[0].pen.color(), QColor(0x96, 0x96, 0xff));
    EXPECT_EQ(sink.calls[0].brush.style(), Qt::NoBrush);
    // The outline uses a pen of its own, and the painter's green pen has to be back afterwards.
    EXPECT_EQ(painter.pen(), QPen(Qt::green, 3));
}

} // namespace
