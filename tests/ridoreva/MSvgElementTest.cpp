/*
 * Tests a picture element that keeps a stock image, a scale and a centre, and gathers rotations,
 * tilts and other changes in a separate user transform. The basic transform turns the picture's
 * downward y axis upwards and applies scale and centre; the user transform follows it, and both go
 * to the painter when the picture is drawn. Helpers write and read records so that the stored
 * layout, the version bound and the picture bound can be checked directly. The remaining tests
 * cover signatures, descriptions, equality and the sampler sheet.
 */
#include "ridoreva/elements/MSvgElement.h"
#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CSize.h"
#include "core/MArchiveException.h"
#include "output/PaintTestSupport.h"
#include "ridoreva/ElementBoxSupport.h"
#include "ridoreva/RecordingViewer.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <functional>
#include <string>

namespace {

MSvgElement readBack(QByteArray bytes)
{
    // Starts as a different picture with a different name, so a field that loading failed to set
    // would show up in the comparisons.
    MSvgElement read(MSvgElement::cat, "other");
    CArchive ar(&bytes, CArchive::load);
    read.Serialize(ar);
    return read;
}

// An element record written field by field: element part, version, picture, scale, centre, transform.
QByteArray handMadeRecord(unsigned int version, unsigned int picture, double scale = 2.0,
                          MPoint centre = MPoint(5, 6))
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    // The qualified call writes the base part only. A plain Serialize would also add the picture's
    // own fields, which are written by hand below so that version and picture can take values the
    // class would not store itself.
    MSvgElement("p").MRidorevaElement::Serialize(ar);
    ar << version << picture << scale;
    centre.Serialize(ar);
    ar << QTransform();
    return bytes;
}

TEST(SvgElement, NewPictureIsTheBirdInItsViewBox)
{
    MSvgElement p("p");
    EXPECT_EQ(p.getPicture(), MSvgElement::bird);
    EXPECT_EQ(p.getViewBox(), QRectF(0, 0, 100, 100));
    EXPECT_EQ(p.getScale(), 1);
    EXPECT_EQ(p.getCenter(), MPoint(50, 50));
    // The top left corner of the view box lands at height 100 and the bottom right one at height
    // 0, since y grows downwards in the picture and upwards on the plane.
    EXPECT_EQ(p.getBasicTransform().map(QPointF(0, 0)), QPointF(0, 100));
    EXPECT_EQ(p.getBasicTransform().map(QPointF(100, 100)), QPointF(100, 0));
    expectBox(boxOf(p), 0, 100, 0, 100);
    // One more than the box of 0 to 100, as both edge positions count.
    EXPECT_EQ(p.getSize(), CSize(101, 101));
    EXPECT_EQ(p.getName(), CString("p"));
}

TEST(SvgElement, SignatureHashIsFixed)
{
    vn::Transform flipped;
    // The same placement as the basic transform of a new picture: y becomes 100 - y.
    flipped.m22 = -1;
    flipped.dy = 100;
    EXPECT_EQ(vn::transformSignatureHash(flipped, 3), 0x904cef3499a4dbadull);
    EXPECT_EQ(vn::transformSignatureHash(vn::Transform(), 0), 0xebf03f3a6f15b255ull);
    vn::Transform negativeZeros = flipped;
    // Negative zero equals zero but has a different bit pattern, so hashing the raw bits would
    // give equal placements different signatures.
    negativeZeros.m12 = -0.0;
    negativeZeros.m21 = -0.0;
    negativeZeros.dx = -0.0;
    EXPECT_EQ(vn::transformSignatureHash(negativeZeros, 3), 0x904cef3499a4dbadull);
    EXPECT_NE(vn::transformSignatureHash(flipped, 4), 0x904cef3499a4dbadull);

    MSvgElement p("p");
    // The signature is the low 32 bits of the 64-bit hash above, taken with picture number 3, the
    // bird.
    EXPECT_EQ(p.getSignature(), 0x99a4dbadu);
    MSvgElement moved(p);
    moved.translate(1, 0);
    EXPECT_NE(moved.getSignature(), p.getSignature());
}

TEST(SvgElement, OperationsMoveTheBox)
{
    struct Row
    {
        const char* name;
        std::function<void(MSvgElement&)> apply;
        int minX, maxX, minY, maxY;
    };
    // Each operation starts from the fresh box of 0 to 100 both ways. Resizing keeps the centre
    // (50, 50), so width 1000 gives 50 - 500 = -450 to 550. Turning by 45 degrees reaches half the
    // diagonal, about 70.7, to each side of the centre, hence -21 to 121. The diagonal mirror
    // sends (x, y) to (200 - y, 200 - x), and the shear sends x to x + y.
    const Row rows[] = {
        {"wider", [](MSvgElement& e) { e.setSizeFromWidth(1000); }, -450, 550, -450, 550},
        {"higher", [](MSvgElement& e) { e.setSizeFromHeight(50); }, 25, 75, 25, 75},
        {"recentred", [](MSvgElement& e) { e.setCenter(MPoint(-10, 20)); }, -60, 40, -30, 70},
        {"turned about the origin", [](MSvgElement& e) { e.rotate(MPoint(0, 0), 90); }, -100, 0, 0, 100},
        {"turned about its centre", [](MSvgElement& e) { e.rotate(MPoint(50, 50), 45); }, -21, 121, -21, 121},
        {"mirrored", [](MSvgElement& e) { e.reflectAcross(MSimpleLineSegment(200, 0, 200, 1000, "")); }, 300,
         400, 0, 100},
        {"mirrored in a diagonal",
         [](MSvgElement& e) { e.reflectAcross(MSimpleLineSegment(0, 200, 200, 0, "")); }, 100, 200, 100, 200},
        {"scaled and moved",
         [](MSvgElement& e) {
             // The order counts: doubling first gives 0 to 200 and then 10 to 210, whereas moving
             // first would double the shift as well.
             e.scale(2);
             e.translate(10, -5);
         },
         10, 210, -5, 195},
        {"sheared", [](MSvgElement& e) { e.applyAffineTransformation(MVector(1, 0), MVector(1, 1)); }, 0, 200,
         0, 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MSvgElement e("p");
        row.apply(e);
        expectBox(boxOf(e), row.minX, row.maxX, row.minY, row.maxY);
        EXPECT_EQ(e.getName(), CString("p"));
        EXPECT_EQ(e.getPicture(), MSvgElement::bird);
    }
}

TEST(SvgElement, TiltFollowsTheSharedProjection)
{
    MSvgElement e("p");
    e.setSizeFromWidth(1000);
    e.apply3DTransform(300, 30, -20);
    // Qt multiplies transforms from left to right, so the basic placement acts first and the user
    // transform second.
    const QTransform whole = e.getBasicTransform() * e.getUserTransform();
    for (const QPointF corner : {QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)}) {
        // Flat position of the corner before the tilt. Projecting this point on its own has to
        // agree with the combined transform, which ties the picture to the projection used for
        // single points.
        const MPoint flat(e.getBasicTransform().map(corner));
        const MPoint expected = do3DTransform(flat, 300, 30, -20);
        const QPointF tilted = whole.map(corner);
        EXPECT_NEAR(tilted.x(), expected.x, 1e-6);
        EXPECT_NEAR(tilted.y(), expected.y, 1e-6);
    }
}

TEST(SvgElement, DrawsItsAssetUnderThePlacement)
{
    MSvgElement e(MSvgElement::hotDog, "p");
    e.setSizeFromWidth(300);
    e.rotate(MPoint(0, 0), 30);
    RecordingSink sink;
    VnPainter painter(&sink, 100, 100);
    // Gives the painter a transform of its own, so the test can tell whether drawing adds to it
    // and puts it back afterwards.
    painter.translate(7, 9);
    const CSize size = e.PDOutputOrigin(&painter, CPoint(40, -20), 0);
    ASSERT_EQ(sink.calls.size(), 1);
    const RecordingSink::Call& call = sink.calls[0];
    EXPECT_EQ(call.name, QString("drawForeignSvg"));
    EXPECT_EQ(call.assetName, QString("hot-dog"));
    EXPECT_EQ(call.rect, QRectF(0, 0, 100, 100));
    EXPECT_TRUE(call.svg.startsWith("<"));
    // Applied from left to right: basic placement, user transform, the output point (40, -20), and
    // last the painter's earlier shift (7, 9).
    const QTransform expected = e.getBasicTransform() * e.getUserTransform() *
                                QTransform::fromTranslate(40, -20) * QTransform::fromTranslate(7, 9);
    EXPECT_TRUE(qFuzzyCompare(call.transform, expected));
    // The painter's state is back as it was.
    EXPECT_EQ(painter.worldTransform(), QTransform::fromTranslate(7, 9));
    const QRectF mapped = (e.getBasicTransform() * e.getUserTransform()).mapRect(QRectF(0, 0, 100, 100));
    // The size is that of the upright box around the turned picture, cut down to whole units: 300
    // * (cos 30 + sin 30) is about 409.8 and becomes 409.
    EXPECT_EQ(size, CSize(int(mapped.width()), int(mapped.height())));

    sink.calls.clear();
    // With 1 as the last argument nothing is drawn.
    e.PDOutputOrigin(&painter, CPoint(0, 0), 1);
    EXPECT_TRUE(sink.calls.isEmpty());
}

TEST(SvgElement, UnknownPicturesDrawNothingButKeepABox)
{
    MSvgElement e("p");
    e.setSizeFromWidth(200);
    // 49 is one past the last stock picture. The failed load also drops the earlier width of 200:
    // picture, scale and view box go back to their defaults.
    EXPECT_FALSE(e.loadStockSvg(MSvgElement::StockImage(49)));
    EXPECT_EQ(e.getPicture(), MSvgElement::noPicture);
    EXPECT_EQ(e.getScale(), 1);
    EXPECT_EQ(e.getViewBox(), QRectF(0, 0, 100, 100));
    expectBox(boxOf(e), 0, 100, 0, 100);
    EXPECT_EQ(e.vnDescribe(1), CString());
    RecordingSink sink;
    VnPainter painter(&sink, 100, 100);
    e.PDOutputOrigin(&painter, CPoint(0, 0), 0);
    EXPECT_TRUE(sink.calls.isEmpty());
    EXPECT_TRUE(MSvgElement::stemForId(MSvgElement::noPicture).IsEmpty());
    EXPECT_EQ(MSvgElement::stemForId(MSvgElement::whale), CString("whale"));
}

TEST(SvgElement, DescriptionsNameThePicture)
{
    struct Row
    {
        MSvgElement::StockImage picture;
        const char* text;
    };
    const Row rows[] = {
        {MSvgElement::hotDog, "a picture of a hot dog"},
        {MSvgElement::milkBottle, "a picture of a milk bottle"},
        {MSvgElement::apple, "a picture of an apple"},
        {MSvgElement::owl, "a picture of an owl"},
        {MSvgElement::leaf, "a picture of a leaf"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        MSvgElement e(row.picture, "");
        EXPECT_EQ(e.vnDescribe(0), CString(row.text));
        // A changed colour silences the description at level 0, while level 1 still gives it.
        e.m_style.setColor(QColor(200, 0, 0));
        EXPECT_EQ(e.vnDescribe(0), CString());
        EXPECT_EQ(e.vnDescribe(1), CString(row.text));
    }
    MSvgElement described(MSvgElement::cow, "");
    // A description set by hand replaces the generated text.
    described.setDescription("the farmer's cow");
    EXPECT_EQ(described.vnDescribe(0), CString("the farmer's cow"));
}

TEST(SvgElement, CopiesAndRecordsKeepEverything)
{
    MSvgElement e(MSvgElement::octopus, "Sea");
    e.m_style = MElementStyle(0x123456u, 22, 1);
    e.setDescription("eight arms");
    // The view box is 100 high, so height 700 means scale 7. The turn and the tilt below go into
    // the user transform and leave scale and centre as they are.
    e.setSizeFromHeight(700);
    e.setCenter(MPoint(-300, 120));
    e.rotate(MPoint(4, 5), 33);
    e.apply3DTransform(0, 20, 10);

    const MSvgElement copy(e);
    const MSvgElement read = readBack(e.getSerializeBytes(false, 0));
    for (const MSvgElement* other : {&copy, &read}) {
        EXPECT_EQ(other->getName(), CString("Sea"));
        EXPECT_EQ(other->m_style, e.m_style);
        EXPECT_EQ(other->getPicture(), MSvgElement::octopus);
        EXPECT_EQ(other->getScale(), 7);
        EXPECT_EQ(other->getCenter(), MPoint(-300, 120));
        EXPECT_EQ(other->getUserTransform(), e.getUserTransform());
        EXPECT_EQ(other->getBasicTransform(), e.getBasicTransform());
        // The copy read back has no description, so equality has to ignore it.
        EXPECT_TRUE(*other == e);
        EXPECT_EQ(other->getSignature(), e.getSignature());
    }
    EXPECT_EQ(copy.getDescription(), CString("eight arms"));
    // Descriptions are not stored.
    EXPECT_EQ(read.getDescription(), CString());

    MSvgElement assigned(MSvgElement::cat, "");
    assigned = e;
    EXPECT_TRUE(assigned == e);
    MSvgElement other(MSvgElement::orange, "Sea");
    EXPECT_FALSE(other == MSvgElement(MSvgElement::apple, "Sea"));
    // Names do not count for equality, the picture does.
    EXPECT_TRUE(other == MSvgElement(MSvgElement::orange, "Fruit"));
}

TEST(SvgElement, RecordLayout)
{
    MSvgElement e("p");
    e.setSizeFromWidth(200);
    // Compares every byte, so a change in the order, width or number of the stored fields fails
    // here. The expected values are version 1, picture 3, scale 2 and centre (50, 50).
    EXPECT_EQ(e.getSerializeBytes(false, 0), handMadeRecord(1, 3, 2.0, MPoint(50, 50)));
}

TEST(SvgElement, NewerRecordsAreRefusedAndPictureZeroLoads)
{
    struct Row
    {
        const char* name;
        unsigned int version;
        unsigned int picture;
        bool refused;
    };
    // Pictures up to 48 load and 49 is refused. The value 0xFFFFFFFF would be -1 as a signed
    // number and slip under an upper bound, so the check has to work on the unsigned value.
    // Picture 0 is valid and stands for no picture.
    const Row rows[] = {
        {"current", 1, 8, false},       {"last picture", 1, 48, false},
        {"newer picture", 1, 49, true}, {"far picture", 1, 0xFFFFFFFFu, true},
        {"newer version", 2, 8, true},  {"no picture", 1, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QByteArray bytes = handMadeRecord(row.version, row.picture);
        if (row.refused) {
            EXPECT_THROW(readBack(bytes), MLoadingFutureVersionException);
            continue;
        }
        const MSvgElement read = readBack(bytes);
        EXPECT_EQ(unsigned(read.getPicture()), row.picture);
        EXPECT_EQ(read.getScale(), 2);
        EXPECT_EQ(read.getCenter(), MPoint(5, 6));
        RecordingSink sink;
        VnPainter painter(&sink, 10, 10);
        MSvgElement(read).PDOutputOrigin(&painter, CPoint(0, 0), 0);
        // Picture 0 loads with its scale and centre but draws nothing; the others make exactly one
        // call.
        EXPECT_EQ(sink.calls.size(), row.picture == 0 ? 0 : 1);
    }
}

TEST(SvgElement, SamplerHoldsEveryPictureWithItsCaption)
{
    const std::unique_ptr<MShape> sampler(MSvgElement::buildSampler());
    const QList<MSvgElement*> pictures = sampler->findElementsByType<MSvgElement>();
    const QList<MLabel*> captions = sampler->findElementsByType<MLabel>();
    ASSERT_EQ(pictures.size(), 48);
    ASSERT_EQ(captions.size(), 48);
    // Matches a grid of ten columns and five rows, with 11 upright and 6 level lines.
    EXPECT_EQ(sampler->findElementsByType<MSimpleLineSegment>().size(), 17);
    for (int k = 0; k < 48; ++k) {
        SCOPED_TRACE(k + 1);
        const MSvgElement& picture = *pictures[k];
        EXPECT_EQ(unsigned(picture.getPicture()), unsigned(k + 1));
        // Ten pictures to a row, in cells 1200 wide and 1500 high that run downwards from y = 0.
        // The last one, k = 47, is in column 7 and row 4: its box is 8400 to 9600 by -7200 to
        // -6000, and its caption is anchored at (9000, -7415).
        const int column = k % 10;
        const int row = k / 10;
        expectBox(boxOf(picture), column * 1200, column * 1200 + 1200, -row * 1500 - 1200, -row * 1500);
        EXPECT_EQ(captions[k]->m_anchor, MPoint(column * 1200 + 600, -row * 1500 - 1415));
    }
    expectBox(boxOf(*sampler), 0, 12000, -7500, 0);
}

} // namespace

namespace {

TEST(SvgElement, SamplerOpensTheViewerModally)
{
    RecordingViewer::install();
    MSvgElement::displaySampler();
    const RecordingViewer& seen = RecordingViewer::current();
    EXPECT_EQ(seen.opened, 1);
    EXPECT_EQ(seen.zoom, 100);
    EXPECT_TRUE(seen.modal);
    // This test uses no fixture and has to clear the opener itself. The checks above are EXPECTs,
    // which carry on after a failure, so this line is still reached.
    MPrintable::setViewerOpener(nullptr);
}

} // namespace
