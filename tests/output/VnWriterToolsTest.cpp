// The own writers' files checked by real PDF, SVG and font tools (Debian's qpdf, poppler-utils,
// libxml2-utils, librsvg2-bin and python3-fonttools, installed by scripts/install-deps.sh), and their
// renderings compared with Qt's rendering of the same drawing.

#include "TestSupport.h"
#include "output/VnFaceData.h"
#include "output/VnFontSubset.h"
#include "output/VnPainter.h"
#include "output/VnPdfEmitter.h"
#include "output/VnSvgAsset.h"
#include "output/VnSvgEmitter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <functional>

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 320;

// The exit code stays -1 unless the tool ended normally, so a missing, hung or crashed tool also
// fails a check for 0.
struct ToolRun
{
    int exitCode = -1;
    QString out;
};

// Runs a tool to its end (at most a minute); a tool that is not installed fails the test that needs it.
ToolRun run(QString const& program, QStringList const& arguments,
            QProcessEnvironment const& env = QProcessEnvironment::systemEnvironment())
{
    ToolRun result;
    QString const path =
        program.startsWith(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        ADD_FAILURE() << qPrintable(program) << " is missing: run scripts/install-deps.sh";
        return result;
    }
    QProcess process;
    process.setProcessEnvironment(env);
    // Error output is joined to the normal output, so that the failure messages built from out
    // show what the tool complained of.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(path, arguments);
    // Also false when the program could not be started. After the kill, the second wait lets the
    // process end before the QProcess is destroyed.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << qPrintable(program) << " did not finish";
        return result;
    }
    // After a crash Qt's exitCode is not valid, hence the -1.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAll());
    return result;
}

// Rendered pictures stay in the run's own folder for a look by eye.
QString artefactPath(QString const& name)
{
    return QDir(vnArtefactFolder(QStringLiteral("writers"))).filePath(name);
}

// True only if the file opened and took every byte. The file closes on return, before a tool is
// started on it.
bool writeFile(QString const& path, QByteArray const& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Has three kinds of pixel: corners with no paint at all, an opaque red disc and a green bar at
// about half alpha, so a writer that drops or misreads the alpha channel gives a visibly different
// picture.
QImage transparentDisc()
{
    QImage image(60, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 0, 0));
    painter.drawEllipse(QRectF(5, 5, 50, 50));
    painter.setBrush(QColor(0, 120, 0, 128));
    painter.drawRect(QRectF(0, 25, 60, 10));
    return image;
}

using FontMap = std::function<QString(QString const& family)>;

QFont fontOf(FontMap const& map, char const* family, int pixelSize, bool bold = false, bool italic = false)
{
    QFont font(map(QString::fromLatin1(family)));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    // Hinting would fit glyph outlines to the pixel grid and so add differences that have nothing
    // to do with the writers.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

// Written as UTF-8 escapes, so it does not depend on the source file's encoding. The PDF test
// looks for this same string in the extracted text.
QString const kSymbolText = QString::fromUtf8("\xce\xb1 + \xce\xb2 \xe2\x89\xa4 \xcf\x80");

// One drawing for every target: shapes with pens, brushes and alpha, text in the three platform families
// and a face of the table, a transparent image and a clip-art picture.
void drawScene(VnPainter& p, FontMap const& fonts, bool withImage)
{
    // Pens, brushes and fonts are set before the shapes and texts that need them, so the picture
    // does not rest on the painter's initial state.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(QColor(255, 200, 0));
    p.drawRect(QRectF(20, 20, 120, 70));
    p.setPen(QPen(QColor(0, 100, 0), 3));
    p.setBrush(QColor(0, 0, 255, 100));
    p.drawEllipse(QRectF(100, 50, 120, 80));
    p.setPen(QPen(Qt::red, 2, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawLine(QLineF(20, 140, 220, 140));
    p.setPen(QPen(Qt::blue, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock: the arc
    // starts at 30 degrees and spans 200.
    p.drawArc(QRectF(240, 20, 100, 100), 30 * 16, 200 * 16);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 0, 255, 160));
    // The outline crosses itself as a five-pointed star. Under the odd-even rule the middle, which
    // it winds round twice, stays open, so a writer that ignores the rule fills it.
    QPointF const star[] = {{290, 60}, {320, 110}, {260, 80}, {320, 80}, {260, 110}};
    p.drawPolygon(star, 5, Qt::OddEvenFill);
    QPainterPath curve(QPointF(240, 150));
    curve.cubicTo(280, 120, 320, 180, 360, 150);
    curve.lineTo(360, 170);
    curve.closeSubpath();
    curve.setFillRule(Qt::WindingFill);
    p.fillPath(curve, QColor(0, 160, 160));
    // Without this the frame would be filled with the star's brush.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(230, 185, 120, 40), 10, 10);

    p.setPen(Qt::black);
    p.setFont(fontOf(fonts, "Times New Roman", 28));
    p.drawText(QPointF(20, 190), QStringLiteral("Triangle ABC"));
    p.setFont(fontOf(fonts, "Symbol", 28));
    p.drawText(QPointF(20, 230), kSymbolText);
    p.setPen(QColor(0, 0, 160));
    p.setFont(fontOf(fonts, "Arial", 24, true));
    p.drawText(QPointF(20, 270), QStringLiteral("Area = 12 cm"));
    // Centred in the frame drawn above, so wrong text widths or heights show as an offset against
    // it.
    p.setFont(fontOf(fonts, "vorn-solvenna-1", 22, false, true));
    p.drawText(QRect(230, 185, 120, 40), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Given"));

    if (withImage)
        p.drawImage(400, 240, transparentDisc());
    VnSvgAsset const* owl = vn_svgAssetForStem("owl");
    // The 100-unit picture shrinks to 80 pixels and covers (380, 20) to (460, 100). The order
    // matters: scaling first would shrink the translation as well, to (304, 16).
    p.save();
    p.translate(380, 20);
    p.scale(0.8, 0.8);
    p.drawForeignSvg(QRectF(0, 0, 100, 100), QByteArray(owl->svg, qsizetype(owl->size)), "owl");
    p.restore();
}

// The family of the face file the own writers embed for each family the drawing uses, registered from
// the ":/fonts/" files themselves.
FontMap faceFileFamilies()
{
    // Built on the first call and kept, so the font files are registered here just once, however
    // many tests ask.
    static QHash<QString, QString> const families = [] {
        QHash<QString, QString> map;
        for (VnFaceData const& face : vn_FaceData) {
            int const id = QFontDatabase::addApplicationFont(QString::fromLatin1(face.file));
            // A file Qt cannot load yields an empty family name here rather than an error.
            QString const family = QFontDatabase::applicationFontFamilies(id).value(0);
            map.insert(QString::fromLatin1(face.family), family);
        }
        // These read names the loop has stored, so they must follow it; before it they would map
        // to empty strings.
        map.insert(QStringLiteral("Times New Roman"), map.value(QStringLiteral("vorn-solvenna-1")));
        map.insert(QStringLiteral("Symbol"), map.value(QStringLiteral("Symbol Vorn")));
        map.insert(QStringLiteral("Arial"), map.value(QStringLiteral("Arimo")));
        return map;
    }();
    // A family outside the map comes back unchanged. The map is static, so the function stays
    // usable after this call returns.
    return [](QString const& family) { return families.value(family, family); };
}

QImage qtRendering(FontMap const& fonts, bool withImage)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        VnPainter painter(&image);
        drawScene(painter, fonts, withImage);
    }
    return image;
}

struct Difference
{
    double mean = 0;     // mean of the largest channel difference, 0 to 255
    double farShare = 0; // share of pixels whose largest channel difference exceeds 96
};

Difference compare(QImage const& a, QImage const& b, QString const& diffName)
{
    Difference d;
    if (a.size() != b.size()) {
        ADD_FAILURE() << "sizes differ: " << a.width() << "x" << a.height() << " and " << b.width() << "x"
                      << b.height();
        // Far beyond both limits of expectClose, so a size mismatch cannot pass there either.
        d.mean = d.farShare = 1e9;
        return d;
    }
    QImage const x = a.convertToFormat(QImage::Format_RGB32);
    QImage const y = b.convertToFormat(QImage::Format_RGB32);
    QImage diff(x.size(), QImage::Format_RGB32);
    double sum = 0;
    qint64 far = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            QRgb const p = x.pixel(col, row);
            QRgb const q = y.pixel(col, row);
            // Takes the worst channel: (200, 0, 0) against (190, 0, 40) gives 40, which the
            // difference picture shows as the grey 215.
            int const m = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            sum += m;
            far += m > 96 ? 1 : 0;
            diff.setPixel(col, row, qRgb(255 - m, 255 - m, 255 - m));
        }
    }
    // Saved before the limits are checked, so a failing run leaves its picture behind too.
    diff.save(artefactPath(diffName), "PNG");
    d.mean = sum / (double(x.width()) * x.height());
    d.farShare = double(far) / (double(x.width()) * x.height());
    return d;
}

// The tolerance for two renderers of one drawing: anti-aliasing and glyph rasterising differ along edges,
// while a missing, moved or miscoloured element costs far more than this.
void expectClose(Difference const& d, char const* what)
{
    // The scene has 153600 pixels, so fewer than 768 may be far off. A patch of 40 by 40 that is
    // black instead of white exceeds both limits: its mean is 1600 * 255 / 153600, about 2.66, and
    // its share about 0.0104.
    EXPECT_LT(d.mean, 2.5) << what;
    EXPECT_LT(d.farShare, 0.005) << what;
    std::printf("%s: mean difference %.3f, far share %.4f\n", what, d.mean, d.farShare);
}

// The emitter comes from the caller, so that a test can set it up first, as the one with the
// missing font does. The calls keep a fixed order: document, title, page, scene, end; the painter
// is gone before endDocument returns the bytes.
QByteArray writePdf(VnPdfEmitter& pdf, bool withImage)
{
    pdf.beginDocument();
    pdf.setTitle(QStringLiteral("Writer check"));
    pdf.beginPage(kWidth, kHeight, 0, 0);
    {
        VnPainter painter(&pdf, kWidth, kHeight);
        drawScene(
            painter, [](QString const& f) { return f; }, withImage);
    }
    return pdf.endDocument();
}

// pdfFonts fills this by position, so the order of the fields matters.
struct FontLine
{
    QString name;
    bool embedded = false;
    bool subset = false;
    bool unicode = false;
};

QList<FontLine> pdfFonts(QString const& path)
{
    QList<FontLine> fonts;
    QStringList const lines =
        run(QStringLiteral("pdffonts"), {path}).out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Drops the two heading lines. If the tool printed nothing, the list comes back empty and the
    // callers' counts fail.
    for (QString const& line : lines.mid(2)) {
        QStringList const words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() < 6)
            continue;
        // Counted from the end, because the type column may hold a space. The last two words are
        // the object number and generation, so in "ABCDEF+Arimo-Bold CID TrueType Identity-H yes
        // yes yes 12 0", with n = 9, the three answers are words 4, 5 and 6, counting from 0.
        qsizetype const n = words.size();
        fonts.append({words.first(), words[n - 5] == QLatin1String("yes"),
                      words[n - 4] == QLatin1String("yes"), words[n - 3] == QLatin1String("yes")});
    }
    return fonts;
}

QImage pdfRendering(QString const& pdfPath, QString const& base)
{
    // At 96 dots per inch a page of 360 by 240 points gives the 480 by 320 pixels that compare
    // expects. With -singlefile the output has no page number in its name, so it is base plus
    // .png.
    ToolRun const r =
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdfPath, base});
    EXPECT_EQ(r.exitCode, 0) << qPrintable(r.out);
    return QImage(base + QStringLiteral(".png"));
}

void expectQpdfAccepts(QString const& path)
{
    // Warnings alone make qpdf exit with 3, so the 0 rules them out as well as errors.
    ToolRun const check = run(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    EXPECT_EQ(check.exitCode, 0) << qPrintable(check.out);
    EXPECT_TRUE(check.out.contains(QLatin1String("No syntax or stream encoding errors found")))
        << qPrintable(check.out);
}

TEST(VnWriterTools, PdfPassesThePdfTools)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    VnPdfEmitter pdf;
    QString const path = dir.filePath(QStringLiteral("scene.pdf"));
    ASSERT_TRUE(writeFile(path, writePdf(pdf, true)));
    expectQpdfAccepts(path);

    QList<FontLine> const fonts = pdfFonts(path);
    // One for each font the scene sets: regular, symbol, bold and italic.
    EXPECT_EQ(fonts.size(), 4);
    // In a PDF, the name of a subset font begins with six capitals and a plus sign, as in
    // ABCDEF+Arimo-Bold.
    QRegularExpression const prefix(QStringLiteral("^[A-Z]{6}\\+"));
    for (FontLine const& font : fonts) {
        SCOPED_TRACE(qPrintable(font.name));
        EXPECT_TRUE(prefix.match(font.name).hasMatch());
        EXPECT_TRUE(font.embedded);
        EXPECT_TRUE(font.subset);
        EXPECT_TRUE(font.unicode);
    }

    // With -raw the text keeps the order of the page's content, and the dash sends it to standard
    // output.
    ToolRun const text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")});
    for (QString const& drawn : {QStringLiteral("Triangle ABC"), kSymbolText, QStringLiteral("Area = 12 cm"),
                                 QStringLiteral("Given")})
        EXPECT_TRUE(text.out.contains(drawn)) << qPrintable(drawn) << " not in " << qPrintable(text.out);

    QImage const rendered = pdfRendering(path, dir.filePath(QStringLiteral("scene")));
    ASSERT_FALSE(rendered.isNull());
    QImage const reference = qtRendering(faceFileFamilies(), true);
    rendered.save(artefactPath(QStringLiteral("pdf-pdftoppm.png")));
    reference.save(artefactPath(QStringLiteral("pdf-qt-reference.png")));
    expectClose(compare(rendered, reference, QStringLiteral("pdf-difference.png")), "pdftoppm against Qt");
}

// A face whose file is missing is left out of the file; the text stays extractable and the file sound.
TEST(VnWriterTools, PdfWithAMissingFontFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    VnPdfEmitter pdf;
    // Has to be set before writePdf runs. Empty bytes stand for a missing file: here the bold
    // face, which the line "Area = 12 cm" uses.
    pdf.setFontFileReader([](char const* path) {
        QFile file(QString::fromLatin1(path));
        bool const missing = QByteArray(path).endsWith("Arimo-Bold.ttf");
        return !missing && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    });
    QString const path = dir.filePath(QStringLiteral("missing.pdf"));
    ASSERT_TRUE(writeFile(path, writePdf(pdf, false)));
    expectQpdfAccepts(path);
    int embedded = 0;
    for (FontLine const& font : pdfFonts(path)) {
        SCOPED_TRACE(qPrintable(font.name));
        // Compares the end of the name, so it matches with or without a subset prefix.
        EXPECT_EQ(font.embedded, !font.name.endsWith(QLatin1String("Arimo-Bold")));
        EXPECT_TRUE(font.unicode);
        embedded += font.embedded ? 1 : 0;
    }
    // Three of the four remain; the count also fails if the listing was empty.
    EXPECT_EQ(embedded, 3);
    ToolRun const text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")});
    EXPECT_TRUE(text.out.contains(QLatin1String("Area = 12 cm"))) << qPrintable(text.out);
    QImage const rendered = pdfRendering(path, dir.filePath(QStringLiteral("missing")));
    // There is no comparison with Qt here: the renderer has to put some other font in place of the
    // one left out, so the text may look different.
    EXPECT_FALSE(rendered.isNull());
    rendered.save(artefactPath(QStringLiteral("pdf-missing-font.png")));
}

// Same order as for the PDF: begin, draw, let the painter go, then end for the finished text. A
// failed write is reported here, yet the path is returned all the same.
QString writeSvg(QTemporaryDir const& dir, QString const& name, bool withImage)
{
    VnSvgEmitter svg;
    svg.begin(kWidth, kHeight);
    {
        VnPainter painter(&svg, kWidth, kHeight);
        drawScene(
            painter, [](QString const& f) { return f; }, withImage);
    }
    QString const path = dir.filePath(name);
    EXPECT_TRUE(writeFile(path, svg.end()));
    return path;
}

// rsvg-convert finds fonts through fontconfig, which takes "Symbol" for a symbol-encoded face and knows the
// table's own family names not at all; the program draws "Symbol" with the general symbol face, so the check
// resolves these names to the files Qt draws them with.
QImage rsvgRendering(QTemporaryDir const& dir, QString const& svgPath, QString const& pngPath)
{
    QString const conf = dir.filePath(QStringLiteral("fonts.conf"));
    // assign_replace swaps the whole family list for the one name, and strong binding makes that
    // name outweigh weaker preferences such as language.
    auto alias = [](char const* family, char const* face) {
        return QByteArray("<match target=\"pattern\"><test name=\"family\"><string>") + family +
               "</string></test><edit name=\"family\" mode=\"assign_replace\" binding=\"strong\"><string>" +
               face + "</string></edit></match>\n";
    };
    // The rules come before the included system configuration, whose own rules then see the
    // replaced names.
    writeFile(
        conf,
        QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n") +
            alias("Symbol", "STIXGeneral") + alias("Symbol Vorn", "STIXGeneral") +
            alias("vorn-solvenna-1", "Nimbus Roman") +
            "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n</fontconfig>\n");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Set for the child process alone, so Qt's fonts in this process are not affected.
    env.insert(QStringLiteral("FONTCONFIG_FILE"), conf);
    ToolRun const r =
        run(QStringLiteral("rsvg-convert"),
            {QStringLiteral("-b"), QStringLiteral("white"), QStringLiteral("-o"), pngPath, svgPath}, env);
    EXPECT_EQ(r.exitCode, 0) << qPrintable(r.out);
    return QImage(pngPath);
}

TEST(VnWriterTools, SvgPassesTheSvgTools)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString const withImage = writeSvg(dir, QStringLiteral("scene.svg"), true);
    QString const withoutImage = writeSvg(dir, QStringLiteral("vector.svg"), false);
    for (QString const& path : {withImage, withoutImage}) {
        ToolRun const lint = run(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
        EXPECT_EQ(lint.exitCode, 0) << qPrintable(lint.out);
    }

    QImage const rendered = rsvgRendering(dir, withImage, dir.filePath(QStringLiteral("scene.png")));
    ASSERT_FALSE(rendered.isNull());
    // Qt resolves the platform families itself ("Symbol" as the program maps it); the table's own families
    // are drawn from their face files.
    FontMap const files = faceFileFamilies();
    FontMap const qtFamilies = [files](QString const& f) {
        return f == QLatin1String("vorn-solvenna-1") || f == QLatin1String("Symbol Vorn") ? files(f) : f;
    };
    QImage const reference = qtRendering(qtFamilies, true);
    rendered.save(artefactPath(QStringLiteral("svg-rsvg.png")));
    reference.save(artefactPath(QStringLiteral("svg-qt-reference.png")));
    expectClose(compare(rendered, reference, QStringLiteral("svg-difference.png")),
                "rsvg-convert against Qt");

    // Qt's own SVG renderer, for a picture without raster images (Qt 6.4 does not read a plain href).
    QImage const vector = rsvgRendering(dir, withoutImage, dir.filePath(QStringLiteral("vector.png")));
    // QSvgRenderer takes the family name straight from the file, so no FontMap can step in; the
    // substitution tells Qt which family to use. It holds for the whole process from here on and
    // must be in place before rendering.
    QFont::insertSubstitution(QStringLiteral("vorn-solvenna-1"), files(QStringLiteral("vorn-solvenna-1")));
    QImage byQt(kWidth, kHeight, QImage::Format_ARGB32);
    byQt.fill(Qt::white);
    {
        QSvgRenderer renderer(withoutImage);
        ASSERT_TRUE(renderer.isValid());
        QPainter painter(&byQt);
        renderer.render(&painter, QRectF(0, 0, kWidth, kHeight));
    }
    byQt.save(artefactPath(QStringLiteral("svg-qsvgrenderer.png")));
    expectClose(compare(vector, byQt, QStringLiteral("svg-qsvg-difference.png")),
                "rsvg-convert against QSvgRenderer");
}

QString fontToolsPython()
{
    // Debian's python3-fonttools belongs to the system interpreter.
    for (QString const& candidate :
         {QStringLiteral("/usr/bin/python3"), QStandardPaths::findExecutable(QStringLiteral("python3"))}) {
        if (!candidate.isEmpty() && QFile::exists(candidate))
            return candidate;
    }
    // Nothing was found: run then reports the bare name as missing.
    return QStringLiteral("python3");
}

// Each subset loads in fontTools and draws every glyph it kept.
TEST(VnWriterTools, SubsetsOfEveryFaceLoadInFontTools)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each argument has the form path=ids, such as "x.ttf=3,17". The script looks glyphs up in the
    // subset under their numbers from the full font, so subsetting must not renumber them. Glyph 0
    // is drawn too but may be blank; any other without bounds stops the script with an error.
    QStringList arguments{QStringLiteral("-c"),
                          QStringLiteral("import sys\n"
                                         "from fontTools.ttLib import TTFont\n"
                                         "from fontTools.pens.boundsPen import BoundsPen\n"
                                         "for arg in sys.argv[1:]:\n"
                                         "    path, ids = arg.split('=')\n"
                                         "    font = TTFont(path)\n"
                                         "    font.ensureDecompiled()\n"
                                         "    order = font.getGlyphOrder()\n"
                                         "    glyphs = font.getGlyphSet()\n"
                                         "    for i in [0] + [int(x) for x in ids.split(',')]:\n"
                                         "        pen = BoundsPen(glyphs)\n"
                                         "        glyphs[order[i]].draw(pen)\n"
                                         "        assert i == 0 or pen.bounds is not None, (path, i)\n"
                                         "    print('ok', path)\n")};
    for (VnFaceData const& face : vn_FaceData) {
        QFile file(QString::fromLatin1(face.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QList<int> glyphs;
        QStringList ids;
        // A face without one of these characters just gives fewer ids. At least one must be found,
        // as the script cannot read an empty list.
        for (char32_t c : {U'A', U'x', U'7', U'=', U'\u03c0', U'\u2264'}) {
            for (int i = 0; i < face.glyphCount; ++i) {
                if (face.glyphs[i].codePoint == c) {
                    glyphs << face.glyphs[i].glyphId;
                    ids << QString::number(face.glyphs[i].glyphId);
                }
            }
        }
        QByteArray const subset = vn_subsetFontFile(file.readAll(), face.cff, glyphs);
        ASSERT_FALSE(subset.isEmpty()) << face.file;
        // Cuts the eight characters of ":/fonts/", leaving the bare file name.
        QString const path = dir.filePath(QString::fromLatin1(face.file).mid(8));
        ASSERT_TRUE(writeFile(path, subset));
        arguments << path + QLatin1Char('=') + ids.join(QLatin1Char(','));
    }
    // One run checks all the subsets, and the first failure ends it, so the ok lines printed
    // before it tell how far it came.
    ToolRun const r = run(fontToolsPython(), arguments);
    EXPECT_EQ(r.exitCode, 0) << qPrintable(r.out);
    // One ok line for each of the 12 faces; a face added to the table changes this number.
    EXPECT_EQ(r.out.count(QLatin1String("ok ")), 12) << qPrintable(r.out);
}

} // namespace
