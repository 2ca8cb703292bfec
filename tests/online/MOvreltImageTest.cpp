/*
 * Tests how printable content becomes a cleaned SVG picture or stays text. A fake printable that
 * puts ink at a known distance from its box checks how the viewport is found by drawing again with
 * wider borders. Real math lists then check the picture bytes, the ids and the choice between text
 * and picture. The suite setup prepares the cleaner and the test keys once, before the first
 * picture is made.
 */
#include "online/MOvreltImage.h"
#include "online/MOvreltContent.h"
#include "online/MSvgCleaner.h"

#include "core/CPoint.h"
#include "core/VnCompression.h"
#include "math/typeset/MMathList.h"
#include "document/DocumentPaintTestSupport.h"
#include "network/VnTestService.h"
#include "output/VnPainter.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MShape.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

namespace {

// A box of 600 x 300 twips (ascent 240) whose ink starts `inkLeft` pixels left of the box; counts drawings.
class OffsetInk : public MPrintable
{
public:
    explicit OffsetInk(int inkLeft)
        : m_inkLeft(inkLeft)
    {
    }

    MTextSize PDOutput(VnPainter* painter, CPoint& origin, int measureOnly) override
    {
        const MTextSize size(600, 300, 60);
        // Measuring neither draws nor moves the origin, so m_drawings counts real drawing passes
        // only.
        if (measureOnly)
            return size;
        ++m_drawings;
        QPainter* qt = painter->qtPainter();
        if (qt) {
            // Device pixels, whatever the window mapping: ink from inkLeft pixels before the box's left edge.
            const QTransform device = qt->deviceTransform();
            const QPointF topLeft = device.map(QPointF(origin.x, origin.y + 240));
            qt->save();
            // The corner was mapped to device pixels above, so the mapping is dropped to place the
            // ink in pixels too. The save and restore around it give the painter its own mapping
            // back.
            qt->resetTransform();
            // The width grows with m_inkLeft, so the right end always lies 30 pixels right of the
            // box's left edge. With 30 the ink runs from -30 to 30.
            qt->fillRect(QRectF(topLeft.x() - m_inkLeft, topLeft.y() + 2, m_inkLeft + 30, 10), Qt::black);
            qt->restore();
        }
        origin.x += 600;
        return size;
    }

    int m_drawings = 0;

private:
    int m_inkLeft;
};

class OvreltImageTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        MSvgCleaner::initSvgData();
        vnWriteTestServiceKeys();
    }
};

TEST_F(OvreltImageTest, ViewportGrowsOnlyTheBordersTheInkReaches)
{
    OffsetInk inside(0);
    const CRect box = MOvreltImage::getSvgViewport(inside, CRect(20, 20, 20, 20));
    EXPECT_EQ(inside.m_drawings, 1);
    // At 15 twips to the pixel the box is 40 pixels wide and 20 high, with 16 above the baseline.
    // That gives 0, -16, 40, 4 as its edges.
    EXPECT_GE(box.left, 0);
    EXPECT_GE(box.top, -16);
    EXPECT_LE(box.right, 40);
    EXPECT_LE(box.bottom, 4);

    // 30 pixels to the left: borders 20, 40 and 80 on that side, three drawings.
    OffsetInk left(30);
    const CRect wide = MOvreltImage::getSvgViewport(left, CRect(20, 20, 20, 20));
    EXPECT_EQ(left.m_drawings, 3);
    // The result follows the ink, not the border that was tried, so the edge is -30 and neither
    // -40 nor -80.
    EXPECT_EQ(wide.left, -30);

    // Ink that never fits is framed by the measured box after the capped attempts.
    OffsetInk far(100000);
    EXPECT_EQ(MOvreltImage::getSvgViewport(far, CRect(20, 20, 20, 20)), CRect(0, -16, 40, 4));
}

TEST_F(OvreltImageTest, PicturesAreCleanedCompressedAndNamedByTheirBytes)
{
    MMathList text;
    text = CString("x + 1 = 4");
    MOvreltImage first(text);
    // A second picture of the same list must match byte for byte; otherwise equal pictures would
    // get different ids.
    MOvreltImage second(text);
    EXPECT_TRUE(first.svgData.startsWith("<?xml version='1.0' encoding='UTF-8'?><svg"));
    EXPECT_TRUE(first.svgData.contains("viewBox=\""));
    EXPECT_EQ(first.svgData, second.svgData);
    EXPECT_EQ(first.imageId.size(), 32);
    EXPECT_EQ(first.imageId, second.imageId);
    EXPECT_EQ(gunzip(first.gzipData), first.svgData);

    // The drawer is static and so shared by all printables. It is set back to null below so that
    // later tests do not inherit it, and EXPECT_EQ lets the test reach that line even when the
    // comparison fails.
    MPrintable::setSvgDrawer(&MOvreltImage::drawSVG);
    EXPECT_EQ(text.svgBytes(), first.svgData);
    MPrintable::setSvgDrawer(nullptr);
}

TEST_F(OvreltImageTest, ContentsAreTextUnlessTheListHoldsAFigure)
{
    MMathList words;
    words = CString("What is 2 + 2?");
    MOvreltContent text(words, MMathJax::Type(2));
    EXPECT_FALSE(text.isImage());
    EXPECT_EQ(text.toJson().keys(), QStringList{QStringLiteral("Html")});
    EXPECT_EQ(text.sha256().size(), 32);
    EXPECT_TRUE(text.contains(QString(), Qt::CaseSensitive));

    MMathList empty;
    MOvreltContent emptyText(empty, MMathJax::Type(2));
    EXPECT_FALSE(emptyText.isImage());
    EXPECT_EQ(emptyText.toJson().value(QStringLiteral("Html")).toString(), QString());

    MMathList figure;
    // One figure turns the whole list, words included, into a picture.
    figure = CString("See:");
    auto* shape = new MShape;
    shape->addElement(new MLineSegment(0, 0, 1440, 0, CString("AB")));
    figure.append(static_cast<MMathFigure*>(shape));
    MOvreltContent picture(figure, MMathJax::Type(2));
    ASSERT_TRUE(picture.isImage());
    const QString name = picture.toJson().value(QStringLiteral("Image")).toString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z0-9_-]{43}$")).match(name).hasMatch())
        << name.toStdString();
    EXPECT_EQ(picture.sha256(), picture.image->imageId);
    // For a picture the search runs over the SVG source, markup included, so "<SVG" is found only
    // when case is ignored.
    EXPECT_TRUE(picture.contains(QStringLiteral("<SVG"), Qt::CaseInsensitive));
    EXPECT_FALSE(picture.contains(QStringLiteral("<SVG"), Qt::CaseSensitive));

    // Keeps the picture for viewing by eye. If the file cannot be opened the step is skipped and
    // the test still passes.
    QFile kept(artefactPath(QStringLiteral("online-picture.svg")));
    if (kept.open(QIODevice::WriteOnly))
        kept.write(picture.image->svgData);

    // Two byte-identical pictures collect into one entry.
    MOvreltContent again(new MOvreltImage(figure));
    // The first two calls arrive at the same key, and the text content adds nothing, which leaves
    // one entry.
    QHash<QByteArray, MOvreltImage*> images;
    picture.collectImages(images);
    again.collectImages(images);
    text.collectImages(images);
    EXPECT_EQ(images.size(), 1);
}

} // namespace
