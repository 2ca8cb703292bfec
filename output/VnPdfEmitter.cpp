/*
 * Collects a PDF document in memory and writes it out at the end. beginDocument empties the
 * tables, beginPage opens a page whose content stream the drawing calls append to, and endDocument
 * closes a page left open and turns the tables into numbered objects, a cross-reference table and
 * a trailer. Content streams name images, forms and the other resources by their index in these
 * tables, so entries must keep their position until the file is written.
 */
#include "output/VnPdfEmitter.h"

#include "output/VnPdfFileBuilder.h"
#include "output/VnWriterSupport.h"

#include <QFile>

namespace {

// Characters outside Latin-1 are lost here, so other text has to be encoded first, as the title is
// with hex digits.
QByteArray latin1(QString const& text)
{
    return text.toLatin1();
}

} // namespace

VnPdfEmitter::VnPdfEmitter()
    : m_readFontFile([](char const* path) {
        QFile file(QString::fromUtf8(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    })
{
}

VnPdfEmitter::~VnPdfEmitter() = default;

void VnPdfEmitter::setFontFileReader(FontFileReader reader)
{
    m_readFontFile = std::move(reader);
}

int VnPdfEmitter::outputKind() const
{
    return 4;
}

QString VnPdfEmitter::num(double value)
{
    return vn::writer::trimmedNumber(value, 4);
}

// A rounding error in a matrix factor grows with the coordinate it multiplies: a factor that is
// 0.00005 off shifts a point at 10000 by half a unit.
QString VnPdfEmitter::numHi(double value)
{
    return vn::writer::trimmedNumber(value, 8);
}

void VnPdfEmitter::beginDocument()
{
    m_alphaStates.clear();
    m_pages.clear();
    m_faces.clear();
    m_faceGlyphs.clear();
    m_images.clear();
    m_forms.clear();
    m_pageOpen = false;
}

void VnPdfEmitter::beginPage(int width, int height, double originX, double originY)
{
    // q and Q stay balanced: an open page is closed before the next one starts.
    endPage();
    // The previous page is already closed by now, so after a refused size or origin no page is
    // open and drawing calls are dropped.
    if (width <= 0 || height <= 0 || !vn::writer::isFinite(originX) || !vn::writer::isFinite(originY))
        return;
    Page page;
    page.width = width;
    page.height = height;
    page.originX = originX;
    page.originY = originY;
    // 96 pixels make 72 points, hence 0.75, and PDF's y axis points up. With height 400 and
    // originY 20, y = 0 lands at 285 points, which is 15 below the top edge at 300.
    page.content = QStringLiteral("q 0.75 0 0 -0.75 %1 %2 cm\n")
                       .arg(num(originX * 0.75), num((height - originY) * 0.75));
    m_pages.append(page);
    m_pageOpen = true;
}

void VnPdfEmitter::endPage()
{
    if (!m_pageOpen)
        return;
    content() += QLatin1String("Q\n");
    m_pageOpen = false;
}

void VnPdfEmitter::newPage(VnPainter const&)
{
    if (!m_pageOpen)
        return;
    Page const last = m_pages.last();
    beginPage(last.width, last.height, last.originX, last.originY);
}

QByteArray VnPdfEmitter::endDocument()
{
    endPage();
    int const pageCount = int(m_pages.size());
    int const faceCount = int(m_faces.size());
    int const imageCount = int(m_images.size());
    int const formCount = int(m_forms.size());
    // Objects 1 and 2 are the catalog and the page tree, then come two per page, five per face and
    // one per image and form. Two pages, one face, one translucent image, one form and a title
    // give pages 3 and 5, face 7 to 11, image 12, form 13, resources 14, Info 15 and mask 16. The
    // writes below must keep exactly this order and these counts.
    int const firstFace = 2 * pageCount + 3;
    int const firstImage = firstFace + 5 * faceCount;
    int const firstForm = firstImage + imageCount;
    int const resources = firstForm + formCount;
    bool const hasInfo = !m_title.isEmpty();
    // Soft masks come after every object of the plan, so that the numbers of the others never move.
    int nextMask = resources + (hasInfo ? 2 : 1);
    QList<int> masks;
    // 0 marks an opaque image, which gets no /SMask entry.
    for (PdfImage const& image : m_images)
        masks.append(image.alpha.isEmpty() ? 0 : nextMask++);

    FileBuilder file;
    file.out = QByteArray("%PDF-1.7\n%\xB5\xB5\xB5\xB5\n");
    file.writeObject("<</Type/Catalog/Pages 2 0 R>>");
    QByteArray kids;
    for (int k = 0; k < pageCount; ++k)
        kids += QByteArray::number(3 + 2 * k) + " 0 R ";
    file.writeObject("<</Type/Pages/Count " + QByteArray::number(pageCount) + "/Kids[" + kids + "]>>");
    for (int k = 0; k < pageCount; ++k) {
        Page const& page = m_pages.at(k);
        file.writeObject(latin1(
            QStringLiteral("<</Type/Page/Parent 2 0 R/MediaBox[0 0 %1 %2]/Resources %3 0 R/Contents %4 0 R>>")
                .arg(num(page.width * 0.75), num(page.height * 0.75))
                .arg(resources)
                .arg(4 + 2 * k)));
        file.writeFlateStream(QByteArray(), latin1(page.content));
    }
    // writeFace has to add exactly five objects, or each reference to a later object points to the
    // wrong one.
    for (int f = 0; f < faceCount; ++f)
        writeFace(file, f);
    for (int j = 0; j < imageCount; ++j) {
        PdfImage const& image = m_images.at(j);
        QByteArray entries = "/Type/XObject/Subtype/Image/Width " + QByteArray::number(image.width) +
                             "/Height " + QByteArray::number(image.height) +
                             "/ColorSpace/DeviceRGB/BitsPerComponent 8";
        if (masks.at(j))
            entries += "/SMask " + QByteArray::number(masks.at(j)) + " 0 R";
        file.writeFlateStream(entries, image.rgb);
    }
    for (PdfForm const& form : m_forms) {
        file.writeFlateStream(
            latin1(QStringLiteral("/Type/XObject/Subtype/Form/BBox[%1 %2 %3 %4]")
                       .arg(num(form.minX), num(form.minY), num(form.maxX), num(form.maxY))),
            latin1(form.content));
    }
    QString fonts, objects, states;
    for (int f = 0; f < faceCount; ++f)
        fonts += QStringLiteral("/F%1 %2 0 R").arg(f).arg(firstFace + 5 * f);
    for (int j = 0; j < imageCount; ++j)
        objects += QStringLiteral("/Im%1 %2 0 R").arg(j).arg(firstImage + j);
    for (int j = 0; j < formCount; ++j)
        objects += QStringLiteral("/Fm%1 %2 0 R").arg(j).arg(firstForm + j);
    for (int n = 0; n < m_alphaStates.size(); ++n) {
        states += QStringLiteral("/GS%1<</Type/ExtGState/CA %2/ca %3>>")
                      .arg(n)
                      .arg(num(m_alphaStates.at(n).first / 255.0), num(m_alphaStates.at(n).second / 255.0));
    }
    file.writeObject(
        latin1(QStringLiteral("<</Font<<%1>>/XObject<<%2>>/ExtGState<<%3>>>>").arg(fonts, objects, states)));
    int info = 0;
    if (hasInfo) {
        QString hex;
        // Four hex digits per UTF-16 unit after the byte order mark FEFF, so "A" becomes 0041 and
        // parentheses need no escaping.
        for (QChar c : m_title)
            hex += QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        info = file.writeObject(
            latin1(QStringLiteral("<</Title <FEFF%1>/Producer(Solvenna Ridoreva)>>").arg(hex)));
    }
    // Same image order as when the mask numbers were handed out.
    for (int j = 0; j < imageCount; ++j) {
        PdfImage const& image = m_images.at(j);
        if (!image.alpha.isEmpty()) {
            file.writeFlateStream("/Type/XObject/Subtype/Image/Width " + QByteArray::number(image.width) +
                                      "/Height " + QByteArray::number(image.height) +
                                      "/ColorSpace/DeviceGray/BitsPerComponent 8",
                                  image.alpha);
        }
    }

    // Taken before the table is appended, because startxref must give the byte offset of the xref
    // keyword itself.
    qsizetype const xref = file.out.size();
    int const objectCount = int(file.offsets.size());
    // Entry 0 is the head of the free list and not a real object, hence the count plus one here
    // and in /Size.
    file.out += "xref\n0 " + QByteArray::number(objectCount + 1) + "\n0000000000 65535 f \n";
    // Each entry must be exactly 20 bytes, line end included, because readers find entries by
    // position; offset 1234 becomes 0000001234.
    for (qsizetype offset : file.offsets)
        file.out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    file.out += "trailer\n<</Size " + QByteArray::number(objectCount + 1) + "/Root 1 0 R";
    if (info)
        file.out += "/Info " + QByteArray::number(info) + " 0 R";
    file.out += ">>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return file.out;
}
