/*
 * Checks the PDF that VnPdfEmitter writes, both as operator text on the open page and as a
 * finished file read back through PdfFile. The emitter is the sink behind a VnPainter: calls
 * append to the last page's content, while faces, images, forms and alpha states are collected in
 * shared lists that the page text refers to by index. A document has to be begun and a page opened
 * before drawing has any effect, and endDocument then numbers and writes the objects. With one
 * page, objects 1 to 4 are catalog, page tree, page and content; collected resources follow from
 * 5, then the resource dictionary, the optional Info object and the soft masks. Expected object
 * numbers depend on that order.
 */
#include "output/PaintTestSupport.h"
#include "output/PdfTestSupport.h"
#include "output/NonFiniteDrawing.h"

#include "output/VnFaceData.h"
#include "output/VnFontMetrics.h"
#include "output/VnPdfEmitter.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// A document with one open page of 816 x 1056 pixels and a painter on it whose pen is the plain one of
// the examples: solid, opaque black, width 1, flat cap, miter join; no brush.
struct Pdf
{
    // The page has to be open before the tests draw, because the emitter drops calls made without
    // one.
    Pdf()
    {
        pdf.beginDocument();
        pdf.beginPage(816, 1056, 0, 0);
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        // Taken after beginPage has written its opening transform, so drawn() returns just what a
        // test adds.
        start = pdf.pages().last().content.size();
    }

    // What the drawing added to the open page.
    QString drawn() const { return pdf.pages().last().content.mid(start); }

    // Declared before the painter, which keeps working through this object: it has to be
    // constructed first and destroyed last.
    VnPdfEmitter pdf;
    VnPainter painter{&pdf, 816, 1056};
    qsizetype start = 0;
};

// The size is set in pixels, not points, so text sizes match the page's pixel coordinates whatever
// the dpi.
QFont fontOf(char const* family, int pixelSize, int weight = QFont::Normal, bool italic = false)
{
    QFont font{QString::fromLatin1(family)};
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    font.setItalic(italic);
    return font;
}

// num keeps at most four decimals and strips trailing zeros, so 2.71828 becomes 2.7183 and 612 has
// no point. A value that rounds to zero loses its sign too: -0.00004 gives 0, not -0. numHi keeps
// eight decimals.
TEST(VnPdfEmitter, NumberTexts)
{
    EXPECT_EQ(VnPdfEmitter::num(0.75), QLatin1String("0.75"));
    EXPECT_EQ(VnPdfEmitter::num(612), QLatin1String("612"));
    EXPECT_EQ(VnPdfEmitter::num(2.71828), QLatin1String("2.7183"));
    EXPECT_EQ(VnPdfEmitter::num(-0.00004), QLatin1String("0"));
    EXPECT_EQ(VnPdfEmitter::num(2.5), QLatin1String("2.5"));
    EXPECT_EQ(VnPdfEmitter::num(100), QLatin1String("100"));
    EXPECT_EQ(VnPdfEmitter::numHi(1.0 / 3), QLatin1String("0.33333333"));
}

TEST(VnPdfEmitter, EmptyDocument)
{
    VnPdfEmitter pdf;
    pdf.beginDocument();
    QByteArray const bytes = pdf.endDocument();
    // The second line holds bytes above 127, the customary mark by which tools recognise a PDF as
    // binary.
    EXPECT_EQ(bytes.left(15), QByteArray("%PDF-1.7\n%\xB5\xB5\xB5\xB5\n"));
    PdfFile const file = PdfFile::parse(bytes);
    ASSERT_EQ(file.size(), 3);
    EXPECT_EQ(file.objects[1], QByteArray("<</Type/Catalog/Pages 2 0 R>>"));
    EXPECT_EQ(file.objects[2], QByteArray("<</Type/Pages/Count 0/Kids[]>>"));
    EXPECT_EQ(file.objects[3], QByteArray("<</Font<<>>/XObject<<>>/ExtGState<<>>>>"));
    // Size counts the reserved entry 0 as well, so three objects give 4.
    EXPECT_TRUE(file.trailer.startsWith("trailer\n<</Size 4/Root 1 0 R>>\nstartxref\n"));
    // Cross-reference entries have a fixed length of 20 bytes, which lets a reader compute where
    // an entry lies without scanning the table.
    EXPECT_TRUE(file.xrefEntriesAre20Bytes);
    EXPECT_TRUE(file.offsetsPointAtTheirObjects);
    EXPECT_TRUE(bytes.endsWith("\n%%EOF\n"));
    // Ending the document does not use up its state: a second call gives identical bytes, and a
    // title set afterwards still gets into the next result.
    EXPECT_EQ(pdf.endDocument(), bytes);

    pdf.setTitle(QStringLiteral("Ab"));
    PdfFile const titled = PdfFile::parse(pdf.endDocument());
    ASSERT_EQ(titled.size(), 4);
    // The title is written as UTF-16 in hex behind the byte order mark FEFF: A is 0041 and b is
    // 0062. It lives in an Info object that is added after the others, so numbers 1 to 3 do not
    // move.
    EXPECT_EQ(titled.objects[4], QByteArray("<</Title <FEFF00410062>/Producer(Solvenna Ridoreva)>>"));
    EXPECT_TRUE(titled.trailer.startsWith("trailer\n<</Size 5/Root 1 0 R/Info 4 0 R>>"));
    // Beginning a new document keeps the title.
    pdf.beginDocument();
    EXPECT_EQ(pdf.title(), QStringLiteral("Ab"));
}

TEST(VnPdfEmitter, PagesAndTheirTransform)
{
    VnPdfEmitter pdf;
    pdf.beginDocument();
    pdf.beginPage(816, 1056, 0, 0);
    // Pixels at 96 per inch become points at 72 per inch, a factor of 0.75, so 816 x 1056 gives
    // 612 x 792. PDF counts y upwards, hence the negative scale and the shift by 792, which puts
    // the origin at the top left.
    EXPECT_EQ(pdf.pages().last().content, QLatin1String("q 0.75 0 0 -0.75 0 792 cm\n"));
    VnPainter painter(&pdf, 816, 1056);
    // The painter's newPage closes the open page and begins another of the same size and offsets.
    // Both end with the Q that matches their opening q.
    EXPECT_TRUE(painter.newPage());
    EXPECT_EQ(painter.deviceKind(), 4);
    PdfFile const file = PdfFile::parse(pdf.endDocument());
    // Catalog, page tree, two objects for each of the two pages, and one resource dictionary that
    // the pages share make seven.
    ASSERT_EQ(file.size(), 7);
    EXPECT_EQ(file.objects[2], QByteArray("<</Type/Pages/Count 2/Kids[3 0 R 5 0 R ]>>"));
    EXPECT_EQ(file.objects[3],
              QByteArray("<</Type/Page/Parent 2 0 R/MediaBox[0 0 612 792]/Resources 7 0 R/Contents 4 0 R>>"));
    EXPECT_EQ(file.streamData(4), QByteArray("q 0.75 0 0 -0.75 0 792 cm\nQ\n"));
    EXPECT_EQ(file.streamData(6), QByteArray("q 0.75 0 0 -0.75 0 792 cm\nQ\n"));
    EXPECT_TRUE(file.offsetsPointAtTheirObjects);

    // A new document starts without the earlier pages, so the page begun next is the first one
    // again.
    pdf.beginDocument();
    pdf.beginPage(100, 200, 10, 20);
    // The offsets move the origin: x is 10 * 0.75 = 7.5 and y is (200 - 20) * 0.75 = 135.
    EXPECT_EQ(pdf.pages().last().content, QLatin1String("q 0.75 0 0 -0.75 7.5 135 cm\n"));
    // A page begun while one is open ends that one first, so q and Q stay balanced.
    pdf.beginPage(100, 200, 0, 0);
    EXPECT_EQ(pdf.pages().first().content, QLatin1String("q 0.75 0 0 -0.75 7.5 135 cm\nQ\n"));
    pdf.endPage();
    // With no page open there is no size to carry over, so newPage adds nothing.
    pdf.newPage(painter);
    EXPECT_EQ(pdf.pages().size(), 2);
    EXPECT_FALSE(pdf.pageOpen());
    // A non-finite offset or a zero width refuses the page outright, and the count stays at two
    // with none open.
    pdf.beginPage(100, 200, std::numeric_limits<double>::quiet_NaN(), 0);
    pdf.beginPage(0, 200, 0, 0);
    EXPECT_EQ(pdf.pages().size(), 2);
    EXPECT_FALSE(pdf.pageOpen());
}

TEST(VnPdfEmitter, ObjectNumberingWithFaceImageAndTitle)
{
    Pdf p;
    p.pdf.setTitle(QStringLiteral("T"));
    p.painter.setFont(fontOf("Arimo", 20));
    p.painter.drawText(QPointF(10, 10), QStringLiteral("Hi"));
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::green);
    p.painter.drawImage(0, 0, image);
    PdfFile const file = PdfFile::parse(p.pdf.endDocument());
    // Four objects for the document and its page, five for the face (5 to 9), the image at 10, the
    // resources at 11 and Info at 12. The image is in an opaque format, so no soft mask follows.
    ASSERT_EQ(file.size(), 12);
    EXPECT_TRUE(file.objects[3].contains("/Resources 11 0 R/Contents 4 0 R"));
    // The six letters before the plus sign tell embedded faces apart: the first is VNFAAA, the
    // next VNFAAB.
    EXPECT_TRUE(file.objects[5].startsWith("<</Type/Font/Subtype/Type0/BaseFont/VNFAAA+Arimo/"));
    EXPECT_TRUE(file.objects[10].startsWith("<</Type/XObject/Subtype/Image/Width 2/Height 2/"));
    EXPECT_EQ(file.objects[11], QByteArray("<</Font<</F0 5 0 R>>/XObject<</Im0 10 0 R>>/ExtGState<<>>>>"));
    EXPECT_TRUE(file.trailer.startsWith("trailer\n<</Size 13/Root 1 0 R/Info 12 0 R>>"));
    EXPECT_TRUE(file.xrefEntriesAre20Bytes);
    EXPECT_TRUE(file.offsetsPointAtTheirObjects);
}

TEST(VnPdfEmitter, ShapeOperators)
{
    struct Row
    {
        char const* name;
        std::function<void(VnPainter&)> draw;
        // Either the complete text added to the page, or a fragment to look for when it does not
        // start with q.
        char const* expected;
    };
    // A drawing is wrapped in q and Q and writes its own transform, colours and line settings, so
    // nothing carries over to the next one. The page transform stays in force around it.
    Row const rows[] = {
        {"line", [](VnPainter& p) { p.drawLine(QLineF(0, 0, 100, 50)); },
         "q\n1 0 0 1 0 0 cm\n0 0 0 RG\n1 w\n0 J\n0 j\n0 0 m\n100 50 l\nS\nQ\n"},
        {"square cap and bevel join",
         [](VnPainter& p) {
             // PDF numbers caps as 0 flat, 1 round, 2 square and joins as 0 miter, 1 round, 2
             // bevel, so this pen gives 2 J and 2 j.
             p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
             p.drawLine(QLineF(0, 0, 100, 50));
         },
         "q\n1 0 0 1 0 0 cm\n0 0 0 RG\n1 w\n2 J\n2 j\n0 0 m\n100 50 l\nS\nQ\n"},
        {"dashes",
         [](VnPainter& p) {
             // Qt states dash patterns in pen widths and PDF in user units. A dash line is 4 on
             // and 2 off, so width 2 gives [8 4].
             p.setPen(QPen(Qt::black, 2, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
             p.drawLine(QLineF(0, 0, 1, 0));
         },
         "q\n1 0 0 1 0 0 cm\n0 0 0 RG\n2 w\n1 J\n1 j\n[8 4] 0 d\n0 0 m\n1 0 l\nS\nQ\n"},
        {"closed square",
         [](VnPainter& p) {
             // The first subpath ends on its starting point, so its last line is replaced by h,
             // which gives a proper join there. The second merely passes through its start on the
             // way and ends elsewhere, so it has to stay open.
             QPainterPath path(QPointF(0, 0));
             path.lineTo(10, 0);
             path.lineTo(10, 10);
             path.lineTo(0, 10);
             path.lineTo(0, 0);
             path.moveTo(20, 20);
             path.lineTo(30, 20);
             path.lineTo(20, 20);
             path.lineTo(20, 30);
             p.drawPath(path);
         },
         "q\n1 0 0 1 0 0 cm\n0 0 0 RG\n1 w\n0 J\n0 j\n0 0 m\n10 0 l\n10 10 l\n0 10 l\nh\n20 20 m\n30 20 "
         "l\n20 20 l\n20 30 l\nS\nQ\n"},
        {"even-odd polygon with pen and brush",
         [](VnPainter& p) {
             // B* strokes and fills by the even-odd rule, while plain B and f use the winding
             // rule. A polygon is closed explicitly with h.
             p.setBrush(Qt::red);
             QPointF const pts[] = {{0, 0}, {4, 0}, {0, 3}};
             p.drawPolygon(pts, 3, Qt::OddEvenFill);
         },
         "q\n1 0 0 1 0 0 cm\n0 0 0 RG\n1 w\n0 J\n0 j\n1 0 0 rg\n0 0 m\n4 0 l\n0 3 l\nh\nB*\nQ\n"},
        {"winding path with brush only",
         [](VnPainter& p) {
             // fillPath ignores the painter's pen, so no line settings are written. Filling closes
             // a subpath by itself, so h is not needed.
             QPainterPath path(QPointF(0, 0));
             path.lineTo(5, 5);
             path.setFillRule(Qt::WindingFill);
             p.fillPath(path, Qt::blue);
         },
         "q\n1 0 0 1 0 0 cm\n0 0 1 rg\n0 0 m\n5 5 l\nf\nQ\n"},
        {"one-point polyline",
         [](VnPainter& p) {
             // One point gives a lone move with no line after it, and the stroke is written all
             // the same.
             QPointF const pt(3, 4);
             p.drawPolyline(&pt, 1);
         },
         "q\n1 0 0 1 0 0 cm\n0 0 0 RG\n1 w\n0 J\n0 j\n3 4 m\nS\nQ\n"},
        {"rectangle",
         [](VnPainter& p) {
             p.setBrush(Qt::white);
             p.drawRect(QRectF(1, 2, 3, 4));
         },
         "q\n1 0 0 1 0 0 cm\n0 0 0 RG\n1 w\n0 J\n0 j\n1 1 1 rg\n1 2 3 4 re\nB\nQ\n"},
        {"cosmetic pen under a small scale",
         [](VnPainter& p) {
             // A pen of width 0 is cosmetic: it stays one page pixel wide at any scale. The width
             // is therefore divided by the scale, 1 / (1/15) = 15 here and 1 / 15 = 0.0667 in the
             // next row.
             p.setPen(QPen(Qt::black, 0));
             p.scale(1.0 / 15, 1.0 / 15);
             p.drawLine(QLineF(0, 0, 1, 0));
         },
         "15 w\n"},
        {"cosmetic pen under a large scale",
         [](VnPainter& p) {
             p.setPen(QPen(Qt::black, 0));
             p.scale(15, 15);
             p.drawLine(QLineF(0, 0, 1, 0));
         },
         "0.0667 w\n"},
        {"neither pen nor brush",
         [](VnPainter& p) {
             // With nothing to stroke or fill, not even an empty q and Q pair is written.
             p.setPen(Qt::NoPen);
             p.drawRect(QRectF(0, 0, 1, 1));
         },
         ""},
        {"empty polygon", [](VnPainter& p) { p.sink()->drawPolygon(p, QPolygonF(), 1); }, ""},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        // A new document for each row keeps resource indexes and painter state from leaking into
        // the next.
        Pdf p;
        row.draw(p.painter);
        QString const expected = QLatin1String(row.expected);
        // Rows with full text, and rows that expect nothing, are compared exactly. An empty string
        // has to be among them, since every text contains it and the search below would pass
        // whatever was drawn.
        if (expected.startsWith(QLatin1String("q\n")) || expected.isEmpty())
            EXPECT_EQ(p.drawn(), expected);
        else
            EXPECT_TRUE(p.drawn().contains(expected)) << qPrintable(p.drawn());
        // Opaque colours must not register an alpha state.
        EXPECT_TRUE(p.pdf.alphaStates().isEmpty());
    }
}

TEST(VnPdfEmitter, RoundShapesAreCurves)
{
    Pdf p;
    // An ellipse is four cubic curves, one to a quarter. The leading space in the pattern makes it
    // count the operator alone.
    p.painter.drawEllipse(QRectF(0, 0, 10, 10));
    EXPECT_EQ(p.drawn().count(QLatin1String(" c\n")), 4);
    Pdf arc;
    // 1440 sixteenths of a degree are 90 degrees, a single curve. Angle 0 points to the right, so
    // it starts at (10, 5) on this circle around (5, 5).
    arc.painter.drawArc(QRectF(0, 0, 10, 10), 0, 1440);
    EXPECT_TRUE(arc.drawn().contains(QLatin1String("10 5 m\n")));
    EXPECT_EQ(arc.drawn().count(QLatin1String(" c\n")), 1);
    Pdf rounded;
    // The rounded corners take one curve each, and the sides are no curves.
    rounded.painter.drawRoundedRect(QRectF(0, 0, 10, 10), 2, 2);
    EXPECT_EQ(rounded.drawn().count(QLatin1String(" c\n")), 4);
}

TEST(VnPdfEmitter, AlphaStatesAreShared)
{
    Pdf p;
    p.painter.setPen(Qt::NoPen);
    // A state is the pair of pen alpha and brush alpha, and an absent pen counts as opaque: (255,
    // 128). The second rectangle finds that pair and reuses GS0. The line has the alphas the other
    // way round and needs GS1.
    p.painter.setBrush(QColor(255, 0, 0, 128));
    p.painter.drawRect(QRectF(0, 0, 1, 1));
    p.painter.drawRect(QRectF(0, 0, 1, 1));
    p.painter.setPen(QColor(0, 0, 0, 128));
    p.painter.setBrush(Qt::NoBrush);
    p.painter.drawLine(QLineF(0, 0, 1, 1));
    EXPECT_EQ(p.drawn().count(QLatin1String("/GS0 gs\n")), 2);
    EXPECT_EQ(p.drawn().count(QLatin1String("/GS1 gs\n")), 1);
    EXPECT_EQ(p.pdf.alphaStates(), (QList<QPair<int, int>>{{255, 128}, {128, 255}}));
    PdfFile const file = PdfFile::parse(p.pdf.endDocument());
    // CA is the stroking alpha and ca the filling one, written as fractions: 128 / 255 = 0.502.
    // The resource dictionary is object 5 here because no face, image or form precedes it.
    EXPECT_TRUE(file.objects[5].contains(
        "/ExtGState<</GS0<</Type/ExtGState/CA 1/ca 0.502>>/GS1<</Type/ExtGState/CA 0.502/ca 1>>>>"));
}

TEST(VnPdfEmitter, NothingIsDrawnWithoutAPage)
{
    VnPdfEmitter pdf;
    pdf.beginDocument();
    VnPainter painter(&pdf, 100, 100);
    // The translucent brush, the font, the image and the clip art would each register a resource.
    // The check for an open page has to come before that registration, or the file would carry
    // objects that no page uses.
    painter.setBrush(QColor(0, 0, 0, 10));
    painter.setFont(fontOf("Arimo", 20));
    painter.drawRect(QRectF(0, 0, 1, 1));
    painter.drawText(QPointF(0, 0), QStringLiteral("x"));
    painter.drawImage(0, 0, QImage(2, 2, QImage::Format_RGB32));
    painter.drawForeignSvg(QRectF(0, 0, 100, 100), QByteArray(), "owl");
    EXPECT_TRUE(pdf.pages().isEmpty());
    EXPECT_TRUE(pdf.alphaStates().isEmpty());
    EXPECT_TRUE(pdf.faces().isEmpty());
    EXPECT_TRUE(pdf.images().isEmpty());
    EXPECT_TRUE(pdf.forms().isEmpty());
}

TEST(VnPdfEmitter, NonFiniteCallsWriteNothing)
{
    for (NonFiniteDrawing const& row : nonFiniteDrawings()) {
        SCOPED_TRACE(row.name);
        Pdf p;
        // With a translucent brush and a font set, a call that registers its resources before
        // checking its numbers would be caught by the empty lists below.
        p.painter.setBrush(QColor(0, 0, 0, 100));
        p.painter.setFont(fontOf("Arimo", 20));
        row.draw(p.painter);
        EXPECT_TRUE(p.drawn().isEmpty()) << qPrintable(p.drawn());
        EXPECT_TRUE(p.pdf.alphaStates().isEmpty());
        EXPECT_TRUE(p.pdf.faces().isEmpty());
        EXPECT_TRUE(p.pdf.images().isEmpty());
        EXPECT_TRUE(p.pdf.forms().isEmpty());
        // PDF has no notation for non-finite numbers, so a single one would make the content
        // unreadable.
        EXPECT_FALSE(p.pdf.endDocument().contains("nan"));
    }
}

TEST(VnPdfEmitter, TextRunsAndTheirCorrections)
{
    // At 1000 pixels a face of 1000 units lays glyphs out at exactly their declared widths.
    VnFontMetrics const serif(QStringLiteral("vorn-solvenna-1"), false, false, 1000);
    // A glyph number as four hex digits, the two-byte code used in the page's text strings.
    auto id = [&](char32_t c) {
        return QStringLiteral("%1").arg(serif.findGlyph(c)->glyphId, 4, 16, QLatin1Char('0'));
    };
    Pdf p;
    p.painter.setFont(fontOf("vorn-solvenna-1", 1000));
    // Glyphs are filled shapes, so the pen's colour is written with rg, the fill colour operator,
    // and not with RG.
    p.painter.setPen(QColor(0, 0, 255));
    p.painter.drawText(QPointF(10, 20), QStringLiteral("xx"));
    // The page transform has y pointing down, which would turn glyphs upside down. The -1 in the
    // text matrix flips them back around the baseline point (10, 20). Advances that match the
    // declared widths need no number between the glyphs, so both share one hex string.
    EXPECT_EQ(p.drawn(),
              QLatin1String("q\n1 0 0 1 0 0 cm\n0 0 1 rg\nBT\n/F0 1000 Tf\n1 0 0 -1 10 20 Tm\n[<") + id('x') +
                  id('x') + QLatin1String(">] TJ\nET\nQ\n"));
    // Kerning moves the next glyph: "A" before "V" is 128 units narrower.
    Pdf kerned;
    kerned.painter.setFont(fontOf("Times New Roman", 1000));
    kerned.painter.drawText(QPointF(0, 0), QStringLiteral("AV"));
    // Numbers inside TJ are thousandths of the font size and are subtracted from the position, so
    // a positive 128 pulls the V closer.
    EXPECT_TRUE(kerned.drawn().contains(QLatin1String("[<") + id('A') + QLatin1String("> 128 <") + id('V') +
                                        QLatin1String(">] TJ\n")))
        << qPrintable(kerned.drawn());
    ASSERT_EQ(kerned.pdf.faces().size(), 1);
    // The family name resolves to the first entry of the face table, and the document lists that
    // very entry, not a copy.
    EXPECT_EQ(kerned.pdf.faces().first(), &vn_FaceData[0]);

    Pdf missing;
    missing.painter.setFont(fontOf("vorn-solvenna-1", 100));
    // A private-use character for which this face has no glyph. Neither it nor an empty string may
    // write text or register the face, or a font would be embedded for nothing.
    missing.painter.drawText(QPointF(0, 0), QString(QChar(0xE000)));
    missing.painter.drawText(QPointF(0, 0), QString());
    EXPECT_TRUE(missing.drawn().isEmpty());
    EXPECT_TRUE(missing.pdf.faces().isEmpty());
}

TEST(VnPdfEmitter, TextRunsGetCorrectionsAtOddSizes)
{
    Pdf p;
    // At this size the laid-out advances differ from the declared widths, so numbers appear
    // between the glyphs to make up the difference.
    p.painter.setFont(fontOf("Arimo", 37));
    p.painter.drawText(QPointF(0, 0), QStringLiteral("Wave Wave"));
    QString const drawn = p.drawn();
    // Every correction is written with one decimal at most, and the run is one TJ.
    QRegularExpression const corrections(QStringLiteral("> (-?[0-9]+(\\.[0-9])?) <"));
    EXPECT_TRUE(corrections.match(drawn).hasMatch()) << qPrintable(drawn);
    EXPECT_EQ(drawn.count(QLatin1String("TJ\n")), 1);
}

TEST(VnPdfEmitter, FiveObjectsPerFace)
{
    Pdf p;
    p.painter.setFont(fontOf("Arimo", 40, QFont::Bold));
    p.painter.drawText(QPointF(0, 0), QStringLiteral("AB"));
    p.painter.setFont(fontOf("vorn-solvenna-1", 40, QFont::Normal, true));
    p.painter.drawText(QPointF(0, 0), QStringLiteral("AB"));
    QFont symbol = fontOf("Symbol Vorn", 40, QFont::Bold, true);
    p.painter.setFont(symbol);
    // The first character of the face beyond the first plane.
    VnFaceData const& symbolFace = vn_FaceData[7];
    char32_t wide = 0;
    // The loop ends at the first code point above 0xFFFF, since any other entry sets the variable
    // back to 0.
    for (int i = 0; i < symbolFace.glyphCount && !wide; ++i)
        wide = symbolFace.glyphs[i].codePoint > 0xFFFF ? symbolFace.glyphs[i].codePoint : 0;
    ASSERT_NE(wide, 0u);
    QString text = QString::fromUcs4(&wide, 1);
    // Twenty consecutive code points from the Greek capitals, so that this face has more than the
    // one character to map.
    for (char32_t c = 0x391; c < 0x391 + 20; ++c)
        text += QString::fromUcs4(&c, 1);
    p.painter.drawText(QPointF(0, 0), text);
    PdfFile const file = PdfFile::parse(p.pdf.endDocument());
    // Catalog and page tree, page and content, three faces of five objects, and the resources: 20.
    // A face takes the font, its descendant, the descriptor, the font file and the ToUnicode map,
    // in that order, so the faces start at 5, 10 and 15.
    ASSERT_EQ(file.size(), 2 + 2 + 15 + 1);

    EXPECT_EQ(file.objects[5],
              QByteArray("<</Type/Font/Subtype/Type0/BaseFont/VNFAAA+Arimo-Bold/Encoding/Identity-H/"
                         "DescendantFonts[6 0 R]/ToUnicode 9 0 R>>"));
    VnFaceData const& arimoBold = vn_FaceData[9];
    VnFontMetrics const arimo(QStringLiteral("Arimo"), true, false, 40);
    int const a = arimo.findGlyph('A')->glyphId;
    int const b = arimo.findGlyph('B')->glyphId;
    // Widths are in thousandths of the em. This face has 2048 units to the em, so advances are
    // scaled by 1000 / 2048. The glyphs that were drawn are listed one by one, and any other falls
    // back to DW.
    QByteArray const widths = QByteArray::number(a) + "[" +
                              VnPdfEmitter::num(arimo.findGlyph('A')->advance * 1000.0 / 2048).toLatin1() +
                              "]" + QByteArray::number(b) + "[" +
                              VnPdfEmitter::num(arimo.findGlyph('B')->advance * 1000.0 / 2048).toLatin1() +
                              "]";
    EXPECT_EQ(file.objects[6],
              "<</Type/Font/Subtype/CIDFontType2/BaseFont/VNFAAA+Arimo-Bold/CIDSystemInfo<</Registry(Adobe)"
              "/Ordering(Identity)/Supplement 0>>/FontDescriptor 7 0 R/DW 1000/W [" +
                  widths + "]/CIDToGIDMap/Identity>>");
    // Ascent and descent are scaled the same way: 1854 of 2048 units give 905.2734, and 434 units
    // below the baseline give -211.9141.
    EXPECT_EQ(
        file.objects[7],
        QByteArray(
            "<</Type/FontDescriptor/FontName/VNFAAA+Arimo-Bold/Flags 4/FontBBox[-300 -400 1400 1200]"
            "/ItalicAngle 0/Ascent 905.2734/Descent -211.9141/CapHeight 700/StemV 80/FontFile2 8 0 R>>"));
    QFile arimoFile(QString::fromLatin1(arimoBold.file));
    ASSERT_TRUE(arimoFile.open(QIODevice::ReadOnly));
    qsizetype const arimoSize = arimoFile.size();
    // Length1 is the length before compression. The unpacked stream is as long as the file on
    // disk, so the face is embedded whole even though its name carries a subset tag.
    EXPECT_TRUE(file.dictionary(8).startsWith("<</Length1 " + QByteArray::number(arimoSize) +
                                              "/Filter/FlateDecode/Length "));
    EXPECT_EQ(file.streamData(8).size(), arimoSize);
    QByteArray const arimoMap = file.streamData(9);
    // The codes are two bytes wide. Just the two glyphs that were drawn get a row, not the whole
    // face.
    EXPECT_TRUE(arimoMap.startsWith(
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n/CMapName /VN-Identity-UCS def\n"
        "/CMapType 2 def\n1 begincodespacerange\n<0000><FFFF>\nendcodespacerange\n2 beginbfchar\n"));
    EXPECT_TRUE(
        arimoMap.endsWith("endbfchar\nendcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n"));
    EXPECT_TRUE(arimoMap.contains(QStringLiteral("<%1><0041>\n").arg(a, 4, 16, QLatin1Char('0')).toLatin1()));

    EXPECT_TRUE(file.objects[10].contains("/BaseFont/VNFAAB+vorn-solvenna-1-Italic/"));
    // This face is embedded as an OpenType program under FontFile3, which goes with CIDFontType0.
    // CIDToGIDMap belongs to CIDFontType2 alone, so it must be absent here.
    EXPECT_TRUE(file.objects[11].contains("/Subtype/CIDFontType0/"));
    EXPECT_FALSE(file.objects[11].contains("CIDToGIDMap"));
    EXPECT_TRUE(file.objects[12].contains(
        "/ItalicAngle -12/Ascent 891/Descent -216/CapHeight 700/StemV 80/FontFile3 13 0 R>>"));
    EXPECT_TRUE(file.dictionary(13).startsWith("<</Subtype/OpenType/Filter/FlateDecode/Length "));

    // A space would end a PDF name, so it is written as #20.
    EXPECT_TRUE(file.objects[15].contains("/BaseFont/VNFAAC+Symbol#20Vorn-Bold-Italic/"));
    // Characters beyond the first plane map through surrogate pairs.
    VnFontMetrics const stix(QStringLiteral("Symbol Vorn"), true, true, 40);
    // The map is the fifth object of the third face: 15 + 4 = 19.
    QByteArray const symbolMap = file.streamData(19);
    QString const expected = QStringLiteral("<%1><%2%3>\n")
                                 .arg(stix.findGlyph(wide)->glyphId, 4, 16, QLatin1Char('0'))
                                 .arg(QChar::highSurrogate(wide), 4, 16, QLatin1Char('0'))
                                 .arg(QChar::lowSurrogate(wide), 4, 16, QLatin1Char('0'));
    EXPECT_TRUE(symbolMap.contains(expected.toLatin1())) << symbolMap.constData();
    // Font names in the page text count faces in order of first use, and each points at the first
    // of that face's five objects.
    EXPECT_EQ(file.objects[20], "<</Font<</F0 5 0 R/F1 10 0 R/F2 15 0 R>>/XObject<<>>/ExtGState<<>>>>");
    EXPECT_TRUE(file.offsetsPointAtTheirObjects);
}

TEST(VnPdfEmitter, ToUnicodeMapsComeInBlocksOfAHundred)
{
    Pdf p;
    p.painter.setFont(fontOf("Symbol Vorn", 20));
    VnFontMetrics const metrics(QStringLiteral("Symbol Vorn"), false, false, 20);
    // Characters whose glyph no other character shares, so that each gives one row.
    QHash<int, int> rowsOfGlyph;
    VnFaceData const& face = *metrics.face();
    // Counts how many characters share a glyph. The map is keyed by glyph, so characters with a
    // common glyph would give fewer rows than characters drawn.
    for (int i = 0; i < face.glyphCount; ++i)
        ++rowsOfGlyph[face.glyphs[i].glyphId];
    QString text;
    int count = 0;
    // Stops at 250 characters, which have to split into blocks of 100, 100 and 50. A face with
    // fewer suitable ones would not reach the third block.
    for (int i = 0; i < face.glyphCount && count < 250; ++i) {
        char32_t const c = face.glyphs[i].codePoint;
        // Control characters, the space and default-ignorable characters are passed over, so the
        // count consists of ordinary visible characters.
        if (rowsOfGlyph.value(face.glyphs[i].glyphId) == 1 && c > 0x20 &&
            !VnFontMetrics::isDefaultIgnorable(c)) {
            text += QString::fromUcs4(&c, 1);
            ++count;
        }
    }
    p.painter.drawText(QPointF(0, 0), text);
    PdfFile const file = PdfFile::parse(p.pdf.endDocument());
    QByteArray const map = file.streamData(9);
    // One bfchar block may hold at most 100 rows, and its row count stands before the operator, so
    // the map has to be split.
    EXPECT_EQ(map.count("beginbfchar\n"), 3);
    EXPECT_EQ(map.count("100 beginbfchar\n"), 2);
    EXPECT_TRUE(map.contains("50 beginbfchar\n"));
}

// A face whose file cannot be read is not embedded: no FontFile entry, null in its reserved place, and
// every later object keeps its number.
TEST(VnPdfEmitter, UnreadableFontFilesAreNotEmbedded)
{
    // An empty result stands for a failed read, the other for bytes that are no font. Both have to
    // lead to the same file.
    for (QByteArray const program : {QByteArray(), QByteArray("not a font at all")}) {
        SCOPED_TRACE(program.constData());
        Pdf p;
        // The reader replaces file access. It holds the loop variable by reference, which lives
        // longer than the document made in the loop body.
        p.pdf.setFontFileReader([&](char const*) { return program; });
        p.painter.setFont(fontOf("Arimo", 20));
        p.painter.drawText(QPointF(0, 0), QStringLiteral("x"));
        QImage image(1, 1, QImage::Format_RGB32);
        p.painter.drawImage(0, 0, image);
        PdfFile const file = PdfFile::parse(p.pdf.endDocument());
        // The face still takes five numbers, 5 to 9, so the image stays at 10 and the resources at
        // 11.
        ASSERT_EQ(file.size(), 11);
        EXPECT_TRUE(file.objects[7].endsWith("/CapHeight 700/StemV 80>>"));
        EXPECT_EQ(file.objects[8], QByteArray("null"));
        EXPECT_TRUE(file.objects[10].startsWith("<</Type/XObject/Subtype/Image"));
        EXPECT_TRUE(file.objects[11].contains("/Im0 10 0 R"));
    }
}

TEST(VnPdfEmitter, Images)
{
    Pdf p;
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixelColor(0, 0, Qt::red);
    image.setPixelColor(1, 0, Qt::blue);
    // The call goes straight to the sink because the painter's drawImage does not scale, and the
    // target here differs from the image's size. An empty source rectangle stands for the whole
    // image.
    p.painter.sink()->drawImage(p.painter, QRectF(10, 20, 40, 30), image, QRectF());
    // PDF draws an image in a unit square with its top row at y = 1. The height is negated and the
    // origin put at the lower edge, 20 + 30 = 50, so the top row lands at -30 + 50 = 20.
    EXPECT_EQ(p.drawn(), QLatin1String("q\n1 0 0 1 0 0 cm\n40 0 0 -30 10 50 cm\n/Im0 Do\nQ\n"));
    ASSERT_EQ(p.pdf.images().size(), 1);
    // Three bytes a pixel, row by row. The length is passed explicitly because the data contains
    // zero bytes, which would otherwise end the literal early.
    EXPECT_EQ(p.pdf.images().first().rgb, QByteArray("\xFF\x00\x00\x00\x00\xFF", 6));
    EXPECT_TRUE(p.pdf.images().first().alpha.isEmpty());
    PdfFile const file = PdfFile::parse(p.pdf.endDocument());
    EXPECT_EQ(
        file.objects[5],
        QByteArray("<</Type/XObject/Subtype/Image/Width 2/Height 1/ColorSpace/DeviceRGB/BitsPerComponent 8"
                   "/Length 6>>\nstream\n\xFF\x00\x00\x00\x00\xFF\nendstream",
                   6 + 95 + 10 + 10));

    QImage big(20, 20, QImage::Format_RGB32);
    // Red holds the column and green the row, so the stored bytes tell which pixels were cut out.
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x)
            big.setPixel(x, y, qRgb(x, y, 0));
    }
    Pdf cut;
    // A fractional source becomes whole pixels: 10.2 wide from 0.4 gives 10 columns from column 0,
    // and the first two pixels read (0, 0) and (1, 0). The next call draws another part of the
    // same image, so it needs a second entry.
    cut.painter.sink()->drawImage(cut.painter, QRectF(0, 0, 10, 10), big, QRectF(0.4, 0.4, 10.2, 10.2));
    cut.painter.sink()->drawImage(cut.painter, QRectF(0, 0, 10, 10), big, QRectF(0, 0, 20, 20));
    ASSERT_EQ(cut.pdf.images().size(), 2);
    EXPECT_EQ(cut.pdf.images()[0].width, 10);
    EXPECT_EQ(cut.pdf.images()[0].rgb.left(6), QByteArray("\x00\x00\x00\x01\x00\x00", 6));
    EXPECT_EQ(cut.pdf.images()[1].width, 20);
    // A null image adds no entry.
    cut.painter.drawImage(0, 0, QImage());
    EXPECT_EQ(cut.pdf.images().size(), 2);
}

// A transparent image keeps its transparency in a soft mask, numbered after every planned object.
TEST(VnPdfEmitter, TransparentImagesGetASoftMask)
{
    Pdf p;
    p.pdf.setTitle(QStringLiteral("t"));
    // The format has an alpha channel but the pixels are all opaque. The pixels decide, so no mask
    // is made for this one.
    QImage opaque(2, 2, QImage::Format_ARGB32);
    opaque.fill(Qt::green);
    QImage clear(2, 1, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    // In this premultiplied format the red is held already scaled by its alpha. PDF wants plain
    // colour beside the mask, so the full FF has to come back.
    clear.setPixelColor(1, 0, QColor(255, 0, 0, 128));
    p.painter.drawImage(0, 0, opaque);
    p.painter.drawImage(0, 0, clear);
    ASSERT_EQ(p.pdf.images().size(), 2);
    EXPECT_TRUE(p.pdf.images()[0].alpha.isEmpty());
    EXPECT_EQ(p.pdf.images()[1].alpha, QByteArray("\x00\x80", 2));
    // Skips the first pixel: it is fully transparent, so its colour does not matter.
    EXPECT_EQ(p.pdf.images()[1].rgb.mid(3), QByteArray("\xFF\x00\x00", 3));
    PdfFile const file = PdfFile::parse(p.pdf.endDocument());
    // The images are 5 and 6, the resources 7, Info 8 and the mask 9. The image refers forward to
    // its mask, and the numbers before it stay as they are in a file without masks.
    ASSERT_EQ(file.size(), 9);
    EXPECT_FALSE(file.objects[5].contains("/SMask"));
    EXPECT_TRUE(file.objects[6].startsWith("<</Type/XObject/Subtype/Image/Width 2/Height "
                                           "1/ColorSpace/DeviceRGB/BitsPerComponent 8/SMask 9 0 R"));
    EXPECT_TRUE(file.objects[8].startsWith("<</Title"));
    EXPECT_TRUE(file.objects[9].startsWith(
        "<</Type/XObject/Subtype/Image/Width 2/Height 1/ColorSpace/DeviceGray/BitsPerComponent 8"));
    EXPECT_EQ(file.streamData(9), QByteArray("\x00\x80", 2));
    EXPECT_TRUE(file.trailer.startsWith("trailer\n<</Size 10/Root 1 0 R/Info 8 0 R>>"));
}

TEST(VnPdfEmitter, ClipArtBecomesReusableForms)
{
    Pdf p;
    // A known name is enough for drawing: the SVG bytes are empty here and the owl still appears.
    p.painter.drawForeignSvg(QRectF(0, 0, 100, 100), QByteArray(), "owl");
    p.painter.drawForeignSvg(QRectF(10, 20, 50, 50), QByteArray(), "owl");
    p.painter.drawForeignSvg(QRectF(0, 0, 100, 100), QByteArray(), "owl");
    p.painter.drawForeignSvg(QRectF(0, 0, 100, 100), QByteArray(), "cat");
    // The emitter does not draw the SVG bytes themselves, so an unknown or null name leaves no
    // trace. The zero-width target after these is dropped as well.
    p.painter.drawForeignSvg(QRectF(0, 0, 100, 100), QByteArray("<svg/>"), "unicorn");
    p.painter.drawForeignSvg(QRectF(0, 0, 100, 100), QByteArray("<svg/>"), nullptr);
    p.painter.drawForeignSvg(QRectF(0, 0, 0, 100), QByteArray(), "owl");
    ASSERT_EQ(p.pdf.forms().size(), 2);
    // Forms are drawn on a square of 100 units. A 100 x 100 target at the origin needs no extra
    // transform, while 50 x 50 at (10, 20) adds a scale of 0.5 and that offset. Three owls share
    // Fm0.
    EXPECT_EQ(p.drawn(), QLatin1String("q\n1 0 0 1 0 0 cm\n/Fm0 Do\nQ\n"
                                       "q\n1 0 0 1 0 0 cm\n0.5 0 0 0.5 10 20 cm\n/Fm0 Do\nQ\n"
                                       "q\n1 0 0 1 0 0 cm\n/Fm0 Do\nQ\n"
                                       "q\n1 0 0 1 0 0 cm\n/Fm1 Do\nQ\n"));
    VnPdfEmitter::PdfForm const& owl = p.pdf.forms().first();
    EXPECT_TRUE(owl.content.startsWith(QLatin1String("0 0 0 rg\n50 16.4 m\n")));
    EXPECT_TRUE(owl.content.endsWith(QLatin1String("f\n")));
    // The bounds are those of the shape itself and lie within the square of 100, not on its edges.
    EXPECT_GT(owl.minX, 0);
    EXPECT_LT(owl.maxY, 100);
    PdfFile const file = PdfFile::parse(p.pdf.endDocument());
    EXPECT_TRUE(file.objects[5].startsWith("<</Type/XObject/Subtype/Form/BBox["));
    EXPECT_EQ(file.streamData(5), owl.content.toLatin1());
    // Forms share the XObject dictionary with images. The two forms are objects 5 and 6, which
    // puts the resources at 7.
    EXPECT_TRUE(file.objects[7].contains("/XObject<</Fm0 5 0 R/Fm1 6 0 R>>"));
}

} // namespace
