/*
 * Checks the built-in clip-art table from several sides: its contents and order, the lookup by
 * name, the exact text of the stored documents, and the pictures that come out of them. bytesOf
 * turns a table entry into the bytes handed to the path parser, to Qt's SVG renderer and to the
 * painter, while whiteImage and inkPixels give the canvas and the measure for judging what was
 * drawn. The tests share no changing state and can run in any order.
 */
#include "output/VnSvgAsset.h"

#include "TestSupport.h"
#include "output/VnPainter.h"
#include "output/VnSvgPath.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cstring>

namespace {

QStringList const kStems = {
    "alligator", "apple",   "banana",      "bee",      "bird",      "butterfly",   "carrot",      "cat",
    "cheese",    "chicken", "corn",        "cow",      "crab",      "deer",        "dog",         "dragonfly",
    "duck",      "egg",     "elephant",    "fish",     "flamingo",  "frog",        "grasshopper", "hamburger",
    "horse",     "hot-dog", "hummingbird", "kangaroo", "leaf",      "milk-bottle", "mosquito",    "octopus",
    "orange",    "owl",     "penguin",     "pig",      "pineapple", "pizza",       "rabbit",      "sandwich",
    "seahorse",  "sheep",   "spider",      "starfish", "taco",      "turtle",      "watermelon",  "whale"};

// Takes the length from the entry instead of looking for a terminator, so the stored size is put
// to the test along with the text.
QByteArray bytesOf(VnSvgAsset const& asset)
{
    return QByteArray(asset.svg, qsizetype(asset.size));
}

// A pixel counts as ink when its grey value is below 128: black is 0 and white 255, so a smoothed
// edge pixel counts once black covers about half of it.
int inkPixels(QImage const& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return count;
}

QImage whiteImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

TEST(VnSvgAsset, TableHoldsTheFortyEightPicturesInStemOrder)
{
    ASSERT_EQ(vn_SvgAssetCount, 48);
    QStringList stems;
    for (int i = 0; i < vn_SvgAssetCount; ++i)
        stems << QString::fromLatin1(vn_SvgAssets[i].stem);
    EXPECT_EQ(stems, kStems);
}

TEST(VnSvgAsset, LookupByExactStem)
{
    VnSvgAsset const* owl = vn_svgAssetForStem("owl");
    ASSERT_NE(owl, nullptr);
    EXPECT_STREQ(owl->stem, "owl");
    EXPECT_EQ(owl->viewBox.x, 0);
    EXPECT_EQ(owl->viewBox.y, 0);
    EXPECT_EQ(owl->viewBox.width, 100);
    EXPECT_EQ(owl->viewBox.height, 100);
    // Only the whole stem matches, hyphen included: another case, a trailing space, a prefix, the
    // empty string and null each give null.
    EXPECT_NE(vn_svgAssetForStem("hot-dog"), nullptr);
    EXPECT_EQ(vn_svgAssetForStem("Owl"), nullptr);
    EXPECT_EQ(vn_svgAssetForStem("owl "), nullptr);
    EXPECT_EQ(vn_svgAssetForStem("ow"), nullptr);
    EXPECT_EQ(vn_svgAssetForStem(""), nullptr);
    EXPECT_EQ(vn_svgAssetForStem(nullptr), nullptr);

    // Starts at 7 so that the 0 below proves the call itself clears the length for an unknown
    // name. The caller may also pass no length at all.
    int length = 7;
    EXPECT_EQ(vn_uiIconBytes("Copy", &length), nullptr);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(vn_uiIconBytes("Copy", nullptr), nullptr);
}

TEST(VnSvgAsset, DocumentsHaveTheFixedForm)
{
    QRegularExpression const root(QStringLiteral(
        "^(<\\?xml [^>]*\\?>\\s*)?<svg fill=\"#000000\" xmlns=\"http://www.w3.org/2000/svg\" "
        "viewBox=\"0 0 100 100\" width=\"100px\" height=\"100px\"><path d=\"([^\"]*)\"/></svg>\\s*$"));
    // Each token after the first M has one space before it, so "M 10 20.5 L 3 4 z" matches, while
    // "M10 20", commas, exponents and lower-case commands other than z do not.
    QRegularExpression const data(QStringLiteral("^M( [MLCAz]| -?[0-9]+(\\.[0-9]+)?)*$"));
    int declarations = 0;
    for (int i = 0; i < vn_SvgAssetCount; ++i) {
        VnSvgAsset const& asset = vn_SvgAssets[i];
        SCOPED_TRACE(asset.stem);
        // Equal lengths mean that the size leaves out the terminating zero and that no zero byte
        // sits inside the text.
        EXPECT_EQ(std::strlen(asset.svg), asset.size);
        QString const text = QString::fromUtf8(bytesOf(asset));
        QRegularExpressionMatch const match = root.match(text);
        ASSERT_TRUE(match.hasMatch());
        declarations += match.capturedLength(1) > 0 ? 1 : 0;
        EXPECT_TRUE(data.match(match.captured(2)).hasMatch());

        // The table is compiled from the resource files, byte for byte.
        QFile file(vnSourceDir() + QStringLiteral("/resources/clipart/") + QString::fromLatin1(asset.stem) +
                   QStringLiteral(".svg"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), bytesOf(asset));
    }
    EXPECT_EQ(declarations, 9);
}

// Each picture parses into one path inside its view box, and filling that path (nonzero) gives the same
// picture as Qt's own SVG renderer: the arcs and the winding of the outlines agree.
TEST(VnSvgAsset, EveryPictureParsesAndRendersAlike)
{
    int const size = 200;
    for (int i = 0; i < vn_SvgAssetCount; ++i) {
        VnSvgAsset const& asset = vn_SvgAssets[i];
        SCOPED_TRACE(asset.stem);
        QPainterPath path;
        ASSERT_TRUE(vnSvgPathFromSvgSource(bytesOf(asset), path));
        EXPECT_EQ(path.fillRule(), Qt::WindingFill);
        EXPECT_TRUE(QRectF(0, 0, 100, 100).contains(path.boundingRect()));

        QImage ours = whiteImage(size);
        {
            // The block ends the painter before the image's pixels are read.
            QPainter painter(&ours);
            painter.scale(size / 100.0, size / 100.0);
            painter.fillPath(path, Qt::black);
        }
        QImage qts = whiteImage(size);
        {
            QSvgRenderer renderer(bytesOf(asset));
            ASSERT_TRUE(renderer.isValid());
            QPainter painter(&qts);
            renderer.render(&painter, QRectF(0, 0, size, size));
        }
        int const ink = inkPixels(ours);
        // The ink must lie between 1000 and 20000 of the 40000 pixels, which rules out an empty
        // picture and a mostly filled one.
        EXPECT_GT(ink, size * size / 40);
        EXPECT_LT(ink, size * size / 2);
        int differing = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x)
                differing += std::abs(qGray(ours.pixel(x, y)) - qGray(qts.pixel(x, y))) > 128 ? 1 : 0;
        }
        // Edges may differ, as the two renderings need not smooth them alike: with 5000 ink
        // pixels, up to 59 may be far apart.
        EXPECT_LT(differing, ink / 100 + 10);
    }
}

TEST(VnSvgAsset, DrawsThroughThePainter)
{
    VnSvgAsset const* fish = vn_svgAssetForStem("fish");
    ASSERT_NE(fish, nullptr);
    QImage image = whiteImage(100);
    {
        VnPainter painter(&image);
        painter.drawForeignSvg(QRectF(0, 0, 100, 100), bytesOf(*fish), fish->stem);
    }
    EXPECT_GT(inkPixels(image), 300);
}

TEST(VnSvgAsset, TruncatedPicturesNeverCrash)
{
    // Every fifth picture is cut at steps of seven bytes, starting from nothing. The result is
    // ignored, because a cut after the path element can still parse; only surviving the call
    // counts.
    for (int i = 0; i < vn_SvgAssetCount; i += 5) {
        QByteArray const svg = bytesOf(vn_SvgAssets[i]);
        for (qsizetype cut = 0; cut <= svg.size(); cut += 7) {
            QPainterPath path;
            vnSvgPathFromSvgSource(svg.left(cut), path);
        }
    }
}

} // namespace
