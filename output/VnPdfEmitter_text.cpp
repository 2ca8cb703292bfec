/*
 * Draws text as glyph ids and later writes the fonts those glyphs need. emitText shapes a string,
 * notes its face and glyph ids in the parallel lists m_faces and m_faceGlyphs, and adds a text
 * group to the page content. writeFace then turns one noted face into five PDF objects, with
 * widths, Unicode map and embedded font limited to the noted glyphs where possible. It must
 * therefore run after the text has been drawn, because glyphs noted later would be missing from
 * its objects.
 */
#include "output/VnPdfEmitter.h"

#include "core/VnLog.h"
#include "output/VnFaceData.h"
#include "output/VnFontMetrics.h"
#include "output/VnFontSubset.h"
#include "output/VnPainter.h"
#include "output/VnPdfFileBuilder.h"
#include "output/VnTextMetrics.h"
#include "output/VnWriterSupport.h"

#include <cmath>
#include <vector>

using vn::writer::isFinite;

namespace {

// The low 16 bits as four hex digits, so 42 becomes 002a. The fixed width matters because the text
// codes are read two bytes at a time.
QString hex4(unsigned value)
{
    return QStringLiteral("%1").arg(value & 0xFFFF, 4, 16, QLatin1Char('0'));
}

// The subset tag and PostScript name of the face used in the given place; spaces become "#20".
QString fontName(VnFaceData const* face, int index)
{
    // A PDF subset tag is six capitals and a plus sign. The index picks the sixth letter, so index
    // 2 gives VNFAAC+.
    QString name = QStringLiteral("VNFAA") + QChar(char16_t(u'A' + index)) + QLatin1Char('+') +
                   QString::fromLatin1(face->family);
    if (face->bold)
        name += QLatin1String("-Bold");
    if (face->italic)
        name += QLatin1String("-Italic");
    // A plain space would end the PDF name early.
    return name.replace(QLatin1Char(' '), QLatin1String("#20"));
}

// Maps glyph ids back to Unicode, so that viewers can search and copy the text. used is indexed by
// glyph id and must be long enough for the ids in the face's table.
QString toUnicodeMap(VnFaceData const* face, std::vector<char> const& used)
{
    QStringList lines;
    for (int i = 0; i < face->glyphCount; ++i) {
        VnFaceData::GlyphRow const& row = face->glyphs[i];
        if (!used[row.glyphId])
            continue;
        unsigned const v = row.codePoint;
        if (v <= 0xFFFF) {
            lines << QLatin1Char('<') + hex4(row.glyphId) + QLatin1String("><") + hex4(v) +
                         QLatin1String(">\n");
        } else {
            // A code point above hex FFFF becomes a UTF-16 surrogate pair: 1F600 gives d83d and
            // de00. The low half can mask v itself, because subtracting hex 10000 leaves the last
            // ten bits as they are.
            unsigned const high = 0xD800 + ((v - 0x10000) >> 10);
            unsigned const low = 0xDC00 + (v & 0x3FF);
            lines << QLatin1Char('<') + hex4(row.glyphId) + QLatin1String("><") + hex4(high) + hex4(low) +
                         QLatin1String(">\n");
        }
    }
    QString map = QStringLiteral("/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                                 "/CMapName /VN-Identity-UCS def\n/CMapType 2 def\n1 begincodespacerange\n"
                                 "<0000><FFFF>\nendcodespacerange\n");
    // A bfchar section may hold at most 100 entries, so 250 lines make sections of 100, 100 and
    // 50. Without lines no section is written.
    for (qsizetype from = 0; from < lines.size(); from += 100) {
        QStringList const block = lines.mid(from, 100);
        map += QStringLiteral("%1 beginbfchar\n").arg(block.size()) + block.join(QString()) +
               QLatin1String("endbfchar\n");
    }
    map += QLatin1String("endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n");
    return map;
}

} // namespace

// Faces are told apart by pointer. A new face gets its glyph list in the same step, so that both
// lists share one index, which also names the font on the page and places its objects in
// writeFace.
int VnPdfEmitter::faceIndex(VnFaceData const* face)
{
    qsizetype index = m_faces.indexOf(face);
    if (index < 0) {
        index = m_faces.size();
        m_faces.append(face);
        m_faceGlyphs.append(QList<int>());
    }
    return int(index);
}

void VnPdfEmitter::emitText(VnPainter const& painter, QPointF const& baseline, QString const& text)
{
    if (!m_pageOpen || text.isEmpty())
        return;
    QTransform const t = painter.combinedTransform();
    QFont const font = painter.font();
    // The face sink-mode measuring used, so that the text lands where the layout put it.
    VnFontMetrics const metrics = VnFontMetrics::forDrawing(font);
    double const size = metrics.pixelSize();
    if (!metrics.face() || size <= 0 || !isFinite(baseline) || !isFinite(t))
        return;
    QList<VnFontMetrics::ShapedGlyph> const glyphs = metrics.shape(text);
    // Leaving before faceIndex keeps a face that draws nothing out of m_faces.
    if (glyphs.isEmpty())
        return;
    int const n = faceIndex(metrics.face());
    double const unitsPerEm = metrics.face()->unitsPerEm;
    // Taken only after faceIndex, whose append may move the list's elements and leave an earlier
    // reference dangling.
    QList<int>& used = m_faceGlyphs[n];

    QString array = QStringLiteral("[<");
    double correction = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        VnFontMetrics::ShapedGlyph const& g = glyphs.at(i);
        used.append(g.glyphId);
        array += hex4(g.glyphId);
        // The viewer advances by the width writeFace declares, the layout by penAdvance in 1/64
        // pixel; the gap is kept in thousandths of the font size. Advance 1024 of 2048 units
        // against penAdvance 384 at size 10 gives 500 - 600 = -100. TJ subtracts its numbers, so
        // -100 moves the next glyph one pixel further on.
        correction += g.advance * 1000 / unitsPerEm - (g.penAdvance / 64.0 / size) * 1000;
        if (i + 1 < glyphs.size() && std::abs(correction) > 0.01) {
            // The rounding rest is carried to the next glyph, so that errors do not add up along
            // the line: 3.27 writes 3.3 and leaves -0.03.
            double const r = std::round(correction * 10) / 10;
            array += QLatin1String("> ") + num(r) + QLatin1String(" <");
            correction -= r;
        }
    }
    array += QLatin1String(">] TJ\n");

    QColor const colour = painter.pen().color();
    // Glyphs are filled, not stroked, so the pen's colour goes in as the fill and the stroke side
    // counts as opaque.
    QString group =
        QLatin1String("q\n") + matrixOp(t) + alphaState(QColor(Qt::black), colour) + fillState(colour);
    group += QLatin1String("BT\n") + QStringLiteral("/F%1 %2 Tf\n").arg(n).arg(num(size));
    // Glyph outlines have y pointing up, the painter's y points down; the -1 sets the letters
    // upright.
    group += QStringLiteral("1 0 0 -1 %1 %2 Tm\n").arg(num(baseline.x()), num(baseline.y()));
    group += array + QLatin1String("ET\nQ\n");
    content() += group;
}

void VnPdfEmitter::drawTextPoint(VnPainter const& painter, QPointF const& point, QString const& text)
{
    emitText(painter, point, text);
}

void VnPdfEmitter::drawTextRect(VnPainter const& painter, QRectF const& rect, int flags, QString const& text)
{
    if (isFinite(rect))
        emitText(painter, vn::writer::alignedBaseline(painter.fontMetrics(), rect, flags, text), text);
}

QByteArray VnPdfEmitter::fontProgram(VnFaceData const* face) const
{
    return m_readFontFile ? m_readFontFile(face->file) : QByteArray();
}

void VnPdfEmitter::writeFace(FileBuilder& file, int index)
{
    VnFaceData const* face = m_faces.at(index);
    // The number of this face's first object. FileBuilder numbers objects in writing order, so
    // this holds only if 2 * pages + 2 objects come first and the faces follow by index with five
    // objects each. With 3 pages, face 1 takes 14 to 18.
    int const b = 2 * int(m_pages.size()) + 3 + 5 * index;
    bool const cff = face->cff;
    double const unitsPerEm = face->unitsPerEm;
    QString const name = fontName(face, index);

    // One flag per 16-bit glyph id removes repeats, as emitText notes an id each time it is drawn.
    std::vector<char> taken(0x10000, 0);
    QList<int> usedGlyphs;
    for (int id : m_faceGlyphs.at(index)) {
        if (!taken[std::size_t(id)]) {
            taken[std::size_t(id)] = 1;
            usedGlyphs.append(id);
        }
    }

    QString widths = QStringLiteral("[");
    for (int i = 0; i < face->glyphCount; ++i) {
        VnFaceData::GlyphRow const& row = face->glyphs[i];
        // These widths must follow the same formula as the correction in emitText, or the glyphs
        // drift from the layout.
        if (taken[row.glyphId])
            widths += QStringLiteral("%1[%2]").arg(row.glyphId).arg(num(row.advance * 1000 / unitsPerEm));
    }
    widths += QLatin1Char(']');

    // A file that cannot be read, or is no font of the face's kind, is not embedded at all: an empty or
    // broken font program would make viewers drop the text. The reserved number then holds null.
    QByteArray const program = fontProgram(face);
    bool const embeds = vn_fontFileIsSound(program, cff);
    if (!embeds) {
        vnLog(MLogWarning, "PDF: the font file %s cannot be read; the font is not embedded", face->file);
    }

    auto write = [&](QString const& text) { file.writeObject(text.toLatin1()); };
    // Identity-H makes the two-byte codes in the text the glyph ids themselves. The references
    // point ahead to objects written below.
    write(QStringLiteral("<</Type/Font/Subtype/Type0/BaseFont/%1/Encoding/Identity-H/DescendantFonts[%2 0 R]"
                         "/ToUnicode %3 0 R>>")
              .arg(name)
              .arg(b + 1)
              .arg(b + 4));
    write(QStringLiteral(
              "<</Type/Font/Subtype/%1/BaseFont/%2/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)"
              "/Supplement 0>>/FontDescriptor %3 0 R/DW 1000/W %4%5>>")
              .arg(cff ? QStringLiteral("CIDFontType0") : QStringLiteral("CIDFontType2"), name)
              .arg(b + 2)
              .arg(widths, cff ? QString() : QStringLiteral("/CIDToGIDMap/Identity")));
    QString const fontFile = embeds
                                 ? QStringLiteral("/%1 %2 0 R")
                                       .arg(cff ? QStringLiteral("FontFile3") : QStringLiteral("FontFile2"))
                                       .arg(b + 3)
                                 : QString();
    write(QStringLiteral(
              "<</Type/FontDescriptor/FontName/%1/Flags 4/FontBBox[-300 -400 1400 1200]/ItalicAngle %2"
              "/Ascent %3/Descent %4/CapHeight 700/StemV 80%5>>")
              .arg(name, face->italic ? QStringLiteral("-12") : QStringLiteral("0"),
                   num(face->ascender * 1000 / unitsPerEm), num(face->descender * 1000 / unitsPerEm),
                   fontFile));
    if (!embeds) {
        file.writeObject("null");
    } else {
        QByteArray const entries =
            cff ? QByteArray("/Subtype/OpenType") : "/Length1 " + QByteArray::number(program.size());
        // If subsetting yields nothing, the whole font program is stored instead.
        QByteArray const subset = vn_subsetFontFile(program, cff, usedGlyphs);
        if (!subset.isEmpty())
            file.writeFlateStream(entries, subset);
        else
            file.writeStream(entries, program);
    }
    file.writeFlateStream(QByteArray(), toUnicodeMap(face, taken).toLatin1());
}
