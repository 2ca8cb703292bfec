/*
 * Checks what a printable object offers beyond drawing itself: MathJax text, its measured size,
 * images and clipboard copies. The tests use BoxPrintable figures whose size in twips is known, so
 * at 100 % each 15 twips must give one pixel. The image tests render a figure, find its inked area
 * with inkBox and compare edges and pass counts. The clipboard tests share the application's one
 * clipboard, so each puts its own content there before reading it.
 */
#include "output/MPrintable.h"

#include "core/CRect.h"
#include "output/PaintTestSupport.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QThread>

namespace {

// A printable that gives fixed MathJax texts.
class TextPrintable : public BoxPrintable
{
public:
    TextPrintable(bool canTeX, char const* tex, bool canAscii, char const* ascii)
        : BoxPrintable(10, 10, 0)
        , m_canTeX(canTeX)
        , m_tex(tex)
        , m_canAscii(canAscii)
        , m_ascii(ascii)
    {
    }
    // Both is not TeX, so it gets the AsciiMath answer here and in the text getter below.
    bool canGetForMathJax(MMathJax::Type type) override
    {
        return type == MMathJax::TeX ? m_canTeX : m_canAscii;
    }
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override
    {
        return type == MMathJax::TeX ? m_tex : m_ascii;
    }

private:
    bool m_canTeX;
    CString m_tex;
    bool m_canAscii;
    CString m_ascii;
};

TEST(MPrintableMathJax, WrapperChoosesAndDelimits)
{
    struct Row
    {
        char const* name;
        bool canTeX;
        char const* tex;
        bool canAscii;
        char const* ascii;
        // Held as an int so that the table can also carry 7, which is no known type; the cast is
        // made at the call.
        int type;
        char const* expected;
    };
    // With Both, the rows agree with comparing the delimited texts: the TeX delimiters take four
    // bytes and the backquotes two. Thus x against xxx is 5 bytes each and TeX is taken, while x
    // against xx is 5 against 4 and AsciiMath is kept. An empty or unoffered text drops out before
    // lengths matter, so xxxx wins when TeX is not offered.
    Row const rows[] = {
        {"both: AsciiMath two bytes longer gives TeX", true, "x", true, "xxx", MMathJax::Both, "\\(x\\)"},
        {"both: AsciiMath one byte longer kept", true, "x", true, "xx", MMathJax::Both, "`xx`"},
        {"both: empty TeX", true, "", true, "x", MMathJax::Both, "`x`"},
        {"both: empty AsciiMath", true, "\\frac{1}{2}", true, "", MMathJax::Both, "\\(\\frac{1}{2}\\)"},
        {"both: neither", true, "", true, "", MMathJax::Both, ""},
        {"both: TeX not offered", false, "x", true, "xxxx", MMathJax::Both, "`xxxx`"},
        {"both: AsciiMath not offered", true, "xyz", false, "x", MMathJax::Both, "\\(xyz\\)"},
        {"TeX", true, "a^2", true, "a^2", MMathJax::TeX, "\\(a^2\\)"},
        {"TeX offered but empty", true, "", true, "a", MMathJax::TeX, ""},
        {"TeX not offered", false, "a", true, "a", MMathJax::TeX, ""},
        {"AsciiMath", true, "a", true, "sqrt(2)", MMathJax::AsciiMath, "`sqrt(2)`"},
        {"AsciiMath not offered", true, "a", false, "a", MMathJax::AsciiMath, ""},
        {"unknown type", true, "a", true, "a", 7, ""},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        TextPrintable object(row.canTeX, row.tex, row.canAscii, row.ascii);
        EXPECT_EQ(object.getForMathJax(MMathJax::Type(row.type)), CString(row.expected));
    }
}

TEST(MPrintableMathJax, DefaultsGiveNothing)
{
    BoxPrintable object(10, 10, 0);
    EXPECT_FALSE(object.canGetForMathJax(MMathJax::TeX));
    EXPECT_EQ(object.getForMathJaxInsideMathOnly(MMathJax::TeX), CString());
    EXPECT_EQ(object.getForMathJax(MMathJax::Both), CString());
    EXPECT_TRUE(object.collectExpressions().isEmpty());
    EXPECT_EQ(object.digitsInLongestNumber(), 0);
    EXPECT_EQ(object.maxNumDecimalPlaces(), 0);
    // This call returns nothing to compare; the test needs it just to complete on an object
    // without numbers.
    object.replaceFractionsOfRealNumbersWithDecimals();
}

TEST(MPrintableServices, SizeIsMeasuredWithoutDrawing)
{
    BoxPrintable object(1440, 300, 60);
    // The box is given as width, ascent and descent, whereas MTextSize takes the full height: 300
    // + 60 = 360.
    EXPECT_EQ(object.getSize(), MTextSize(1440, 360, 60));
    EXPECT_EQ(object.calls, 1);
}

// Edges are inclusive pixel indices, so the inked width is right - left + 1.
struct InkBox
{
    int left, top, right, bottom;
};

// The bounding box of the non-transparent pixels.
InkBox inkBox(QImage const& image)
{
    // Starting with the edges crossed lets the first inked pixel set all four. A blank image keeps
    // them crossed, with right and bottom at -1.
    InkBox box{image.width(), image.height(), -1, -1};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 0)
                continue;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

TEST(MPrintableServices, ImageIsTrimmedToTheInkWithPadding)
{
    // 1 inch by 0.5 inch: 96 x 48 pixels at 100 %.
    BoxPrintable object(1440, 600, 120);
    // The starting margins of 20 pixels leave enough blank space on every side, so no second pass
    // is needed. The final argument is the padding put back after trimming, 10 pixels on each
    // side.
    QImage const image = object.asImage(100, CRect(20, 20, 20, 20), 18, 10);
    EXPECT_EQ(object.calls, 2); // one pass: measured once, drawn once
    ASSERT_EQ(image.size(), QSize(96 + 20, 48 + 20));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    InkBox const ink = inkBox(image);
    EXPECT_EQ(ink.left, 10);
    EXPECT_EQ(ink.top, 10);
    EXPECT_EQ(ink.right, 10 + 95);
    EXPECT_EQ(ink.bottom, 10 + 47);

    QImage const unpadded = object.asImage(200, CRect(20, 20, 20, 20), 18, 0);
    EXPECT_EQ(unpadded.size(), QSize(192, 96));
}

TEST(MPrintableServices, ImageGrowsItsMarginsWhenTheDrawingOverhangs)
{
    // 75 twips are 5 pixels: the drawing reaches 5 pixels left of the measured box.
    BoxPrintable object(1440, 600, 120, 75);
    // The left margin starts at 0, which cuts off the overhang, and grows by the step of 18. At 18
    // there are 18 - 5 = 13 blank columns and another pass still follows; at 36 there are 31. Each
    // pass measures and draws, which makes the six calls.
    QImage const image = object.asImage(100, CRect(0, 30, 30, 30), 18, 0);
    // Passes with left margins 0, 18 and 36: the last finds 31 blank columns and is trimmed.
    EXPECT_EQ(object.calls, 6);
    EXPECT_EQ(image.size(), QSize(96 + 5, 48));
    InkBox const ink = inkBox(image);
    EXPECT_EQ(ink.left, 0);
    EXPECT_EQ(ink.right, 100);
}

TEST(MPrintableServices, BlankDrawingGivesOnePixel)
{
    BoxPrintable object(0, 0, 0);
    QImage const image = object.asImage(100, CRect(20, 20, 20, 20), 18, 0);
    EXPECT_EQ(image.size(), QSize(1, 1));
    // The single pixel kept for a blank drawing is padded like any other image: 1 + 2 * 4 = 9.
    EXPECT_EQ(object.asImage(100, CRect(20, 20, 20, 20), 18, 4).size(), QSize(9, 9));
}

TEST(MPrintableServices, DrawingThatNeverLeavesRoomStopsGrowing)
{
    // A figure whose ink always fills the whole image, whatever its margins.
    class Flood : public BoxPrintable
    {
    public:
        Flood()
            : BoxPrintable(150, 150, 0)
        {
        }
        // Ink is laid down just in the drawing pass, and the base class is then called in
        // measuring mode for the size alone. The reported size therefore stays at 150 twips while
        // the ink reaches every edge, so larger margins can't reveal a blank border.
        MTextSize PDOutput(VnPainter* painter, CPoint& origin, int measureOnly) override
        {
            if (!measureOnly)
                painter->fillRect(QRectF(-1e7, -1e7, 2e7, 2e7), QBrush(Qt::black));
            return BoxPrintable::PDOutput(painter, origin, 1);
        }
    } flood;
    QImage const image = flood.asImage(100, CRect(1, 1, 1, 1), 18, 0);
    EXPECT_FALSE(image.isNull());
    EXPECT_LE(image.width(), 16384);
    // A zoom of zero or below gives a null image, with or without trimming.
    EXPECT_TRUE(flood.asImage(0, CRect(1, 1, 1, 1), 18, 0).isNull());
    EXPECT_TRUE(flood.asImage(-50, 3).isNull());
}

TEST(MPrintableServices, UntrimmedImageHasItsMargin)
{
    BoxPrintable object(1440, 600, 120);
    QImage const image = object.asImage(100, 4);
    // Asserted, because the pixel reads below rely on this size.
    ASSERT_EQ(image.size(), QSize(96 + 8, 48 + 8));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32);
    // The margin is transparent but still white. A premultiplied format could not hold that, since
    // zero alpha forces its colour to zero, so the plain ARGB32 format matters here.
    EXPECT_EQ(image.pixel(0, 0), qRgba(255, 255, 255, 0));
    InkBox const ink = inkBox(image);
    EXPECT_EQ(ink.left, 4);
    EXPECT_EQ(ink.top, 4);
    EXPECT_EQ(ink.right, 4 + 95);
    EXPECT_EQ(ink.bottom, 4 + 47);
}

TEST(MPrintableServices, CopiesAnImageToTheClipboard)
{
    BoxPrintable object(1440, 600, 120);
    object.copyToClipboard(100, 0.25); // 360 twips of margin: 24 pixels
    QImage const copied = QGuiApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(96 + 48, 48 + 48));
    // QImage stores whole dots per metre, so 72 dpi comes back as about 72.01 and needs the
    // tolerance.
    EXPECT_NEAR(copied.dotsPerMeterX() * 0.0254, 72, 0.1);
    EXPECT_EQ(qAlpha(copied.pixel(1, 1)), 0);
    // The box starts at pixel 24, so (30, 30) is inside it and (1, 1) is in the margin.
    EXPECT_EQ(qAlpha(copied.pixel(30, 30)), 255);

    QImage small(3, 2, QImage::Format_ARGB32);
    small.fill(Qt::red);
    // The factor scales the 72 dpi resolution, giving 144, and leaves the pixel count alone.
    copyToClipboard(small, 2.0);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(3, 2));
    EXPECT_NEAR(QGuiApplication::clipboard()->image().dotsPerMeterX() * 0.0254, 144, 0.1);
}

TEST(MPrintableServices, GuiServicesRefuseOtherThreads)
{
    QImage marker(5, 5, QImage::Format_ARGB32);
    marker.fill(Qt::blue);
    // Put there from the GUI thread as a known content; the 7 x 7 image of the worker must not
    // replace it.
    copyToClipboard(marker, 1.0);
    BoxPrintable object(100, 100, 0);
    QThread* worker = QThread::create([&object] {
        QImage other(7, 7, QImage::Format_ARGB32);
        copyToClipboard(other, 1.0);
        object.showInNewWindow(100, true, CString("never"));
    });
    worker->start();
    // The wait must come before the delete, since destroying a running QThread is fatal. It also
    // keeps the object captured by reference alive for the worker and orders the clipboard check
    // after its attempts.
    worker->wait();
    delete worker;
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(5, 5));
}

} // namespace
