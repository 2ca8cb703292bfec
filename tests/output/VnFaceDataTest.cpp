/*
 * Checks the built-in table of font faces against fixed expectations, against the font files it
 * describes and against what Qt makes of those files. The tests go from the table's own order and
 * ranges, through the files' presence, to glyph ids, advances, boxes and kerning as Qt's font
 * engine and shaper report them. Most comparisons load a face at a pixel size equal to its units
 * per em, so that one pixel is one font unit and table values can be compared without scaling. The
 * last test looks at the platform's fonts instead, so its outcome depends on the fonts and
 * substitutions of the machine.
 */
#include "output/VnFaceData.h"
#include "output/VnFontMetrics.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QRandomGenerator>
#include <QRawFont>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Registers the resources first, since the ":/fonts/" paths cannot be opened before that; repeated
// calls are fine. A file that cannot be opened gives an empty array, which the callers then notice
// as a size or font that fails their check.
QByteArray faceFile(VnFaceData const& face)
{
    vn_registerFontResources();
    QFile file(QLatin1String(face.file));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Goes through UTF-32 so that a code point above U+FFFF, such as U+1F12F, becomes a surrogate pair
// instead of being cut to 16 bits.
QString textOf(std::initializer_list<unsigned> codePoints)
{
    QString text;
    for (unsigned c : codePoints) {
        char32_t const u = c;
        text += QString::fromUcs4(&u, 1);
    }
    return text;
}

TEST(VnFaceData, TableHoldsTheTwelveFaces)
{
    struct Row
    {
        char const* family;
        int bold, italic, cff, unitsPerEm, ascender, descender;
        char const* file;
    };
    // The order matters: regular, bold, italic, bold italic within a family, so a face's index is
    // the family's first index plus 1 for bold and plus 2 for italic. Other tests address faces by
    // these indices.
    Row const rows[vn_FaceCount] = {
        {"vorn-solvenna-1", 0, 0, 1, 1000, 891, -216, ":/fonts/vorn-solvenna-1-regular.otf"},
        {"vorn-solvenna-1", 1, 0, 1, 1000, 891, -216, ":/fonts/vorn-solvenna-1-bold.otf"},
        {"vorn-solvenna-1", 0, 1, 1, 1000, 891, -216, ":/fonts/vorn-solvenna-1-italic.otf"},
        {"vorn-solvenna-1", 1, 1, 1, 1000, 891, -216, ":/fonts/vorn-solvenna-1-bolditalic.otf"},
        {"Symbol Vorn", 0, 0, 1, 1000, 1005, -220, ":/fonts/vorn-solvenna-2-regular.otf"},
        {"Symbol Vorn", 1, 0, 1, 1000, 1005, -220, ":/fonts/vorn-solvenna-2-bold.otf"},
        {"Symbol Vorn", 0, 1, 1, 1000, 1005, -220, ":/fonts/vorn-solvenna-2-italic.otf"},
        {"Symbol Vorn", 1, 1, 1, 1000, 1005, -220, ":/fonts/vorn-solvenna-2-bolditalic.otf"},
        {"Arimo", 0, 0, 0, 2048, 1854, -434, ":/fonts/Arimo-Regular.ttf"},
        {"Arimo", 1, 0, 0, 2048, 1854, -434, ":/fonts/Arimo-Bold.ttf"},
        {"Arimo", 0, 1, 0, 2048, 1854, -434, ":/fonts/Arimo-Italic.ttf"},
        {"Arimo", 1, 1, 0, 2048, 1854, -434, ":/fonts/Arimo-BoldItalic.ttf"},
    };
    static_assert(sizeof(VnFaceData::GlyphRow) == 16 && sizeof(VnFaceData::KernRow) == 12);
    for (int i = 0; i < vn_FaceCount; ++i) {
        SCOPED_TRACE(rows[i].file);
        VnFaceData const& face = vn_FaceData[i];
        EXPECT_STREQ(face.family, rows[i].family);
        EXPECT_EQ(face.bold, rows[i].bold);
        EXPECT_EQ(face.italic, rows[i].italic);
        EXPECT_EQ(face.cff, rows[i].cff);
        EXPECT_EQ(face.unitsPerEm, rows[i].unitsPerEm);
        EXPECT_EQ(face.ascender, rows[i].ascender);
        EXPECT_EQ(face.descender, rows[i].descender);
        EXPECT_STREQ(face.file, rows[i].file);

        // Sorted, unique, within the covered range, each a scalar value with a real glyph.
        unsigned const last = face.cff ? 0x1F12F : 0xFFFD;
        // Keeps the loop below from passing on an empty or badly shortened table. The checks
        // inside are ASSERTs, so the first bad row ends the test instead of flooding the log with
        // thousands of messages.
        ASSERT_GT(face.glyphCount, 500);
        for (int g = 0; g < face.glyphCount; ++g) {
            VnFaceData::GlyphRow const& row = face.glyphs[g];
            ASSERT_TRUE(g == 0 || face.glyphs[g - 1].codePoint < row.codePoint) << g;
            ASSERT_TRUE(row.codePoint >= 0x20 && row.codePoint <= last) << row.codePoint;
            ASSERT_FALSE(row.codePoint >= 0xD800 && row.codePoint <= 0xDFFF);
            // Glyph 0 is the font's "missing glyph" shape; a row pointing there would claim a
            // character that the face does not have.
            ASSERT_NE(row.glyphId, 0);
            ASSERT_LE(row.xMin, row.xMax);
            ASSERT_LE(row.yMin, row.yMax);
        }
        ASSERT_GT(face.kernCount, 500);
        // The pixel size has no influence on the checks below: findGlyph and kern answer in table
        // terms, kern in font units, so the row's value must come back unchanged at 240.
        VnFontMetrics const metrics(QString::fromLatin1(face.family), face.bold, face.italic, 240);
        for (int k = 0; k < face.kernCount; ++k) {
            VnFaceData::KernRow const& row = face.kerns[k];
            if (k > 0) {
                VnFaceData::KernRow const& before = face.kerns[k - 1];
                // Strictly ascending by left, then by right, which also rules out a pair that
                // occurs twice.
                ASSERT_TRUE(before.left < row.left || (before.left == row.left && before.right < row.right));
            }
            // A kern() of 0 stands for "no such pair", so a stored 0 could not be told apart from
            // a missing row.
            ASSERT_NE(row.value, 0);
            ASSERT_EQ(row.reserved, 0);
            ASSERT_NE(metrics.findGlyph(row.left), nullptr);
            ASSERT_NE(metrics.findGlyph(row.right), nullptr);
            ASSERT_EQ(metrics.kern(row.left, row.right), row.value);
        }
    }
}

TEST(VnFaceData, FaceFilesAreInstalledUnderTheirResourcePaths)
{
    ASSERT_TRUE(vn_registerFontResources()) << "vn-fonts.rcc was not found beside the program";
    EXPECT_TRUE(vn_registerFontResources()); // a second call changes nothing
    for (VnFaceData const& face : vn_FaceData) {
        SCOPED_TRACE(face.file);
        QByteArray const data = faceFile(face);
        ASSERT_GT(data.size(), 12);
        // The first four bytes tell the outline format: "OTTO" for CFF, version 1.0 for TrueType.
        // The explicit length 4 is needed because the second literal starts with a zero byte,
        // where a plain C string would end.
        EXPECT_EQ(data.left(4), face.cff ? QByteArray("OTTO") : QByteArray("\0\1\0\0", 4));
        // Starting at -1 makes it visible that the call writes 0 to both sizes even when it
        // returns no bytes.
        int size = -1, uncompressed = -1;
        EXPECT_EQ(vn_faceBytes(face.file, &size, &uncompressed), nullptr);
        EXPECT_EQ(size, 0);
        EXPECT_EQ(uncompressed, 0);
    }
    // Both size pointers may be null, and so may the file name.
    EXPECT_EQ(vn_faceBytes(nullptr, nullptr, nullptr), nullptr);
}

// FreeType, through Qt, reads the same files independently of the generator: every glyph id and advance
// must agree exactly, and the boxes (control boxes, as FreeType gives them) within rounding.
TEST(VnFaceData, RowsAgreeWithTheFontFiles)
{
    for (VnFaceData const& face : vn_FaceData) {
        SCOPED_TRACE(face.file);
        // Sized to the units per em and without hinting, so that Qt's numbers come out in font
        // units and unrounded by grid fitting.
        QRawFont const raw(faceFile(face), face.unitsPerEm, QFont::PreferNoHinting);
        ASSERT_TRUE(raw.isValid());
        EXPECT_EQ(int(raw.unitsPerEm()), face.unitsPerEm);
        EXPECT_EQ(bool(raw.weight() > QFont::Medium), bool(face.bold));
        EXPECT_EQ(raw.style() != QFont::StyleNormal, bool(face.italic));

        QList<quint32> ids;
        for (int g = 0; g < face.glyphCount; ++g) {
            VnFaceData::GlyphRow const& row = face.glyphs[g];
            // Appended before the ignorables are skipped: ids must keep one entry per row, as the
            // loop below reads advances[g] for row g.
            ids.append(row.glyphId);
            if (VnFontMetrics::isDefaultIgnorable(row.codePoint))
                continue; // Qt maps these to no glyph at all
            QList<quint32> const found = raw.glyphIndexesForString(textOf({row.codePoint}));
            ASSERT_EQ(found.size(), 1) << "U+" << std::hex << row.codePoint;
            ASSERT_EQ(found[0], row.glyphId) << "U+" << std::hex << row.codePoint;
        }
        QList<QPointF> const advances = raw.advancesForGlyphIndexes(ids, QRawFont::UseDesignMetrics);
        ASSERT_EQ(advances.size(), ids.size());
        double worstBox = 0;
        for (int g = 0; g < face.glyphCount; ++g) {
            VnFaceData::GlyphRow const& row = face.glyphs[g];
            ASSERT_DOUBLE_EQ(advances[g].x(), row.advance) << "U+" << std::hex << row.codePoint;
            QRectF const box = raw.boundingRect(row.glyphId);
            // Glyphs without ink, such as the space, have no box to compare.
            if (box.isEmpty() || row.xMin == row.xMax)
                continue;
            // Qt's y axis points down and the table's points up, so top and bottom change sign and
            // roles: a glyph from 0 to 1409 has top -1409 and bottom 0. Just the largest deviation
            // of the face is kept and judged once after the loop.
            worstBox = std::max({worstBox, std::abs(box.left() - row.xMin), std::abs(box.right() - row.xMax),
                                 std::abs(-box.bottom() - row.yMin), std::abs(-box.top() - row.yMax)});
        }
        EXPECT_LE(worstBox, 1.0);
    }
}

// HarfBuzz, through QTextLayout, applies the files' kerning: a pair of the table must move the second
// glyph by exactly advance + value, and a pair that is not in the table must not be kerned.
TEST(VnFaceData, KerningAgreesWithTheShaper)
{
    for (VnFaceData const& face : vn_FaceData) {
        SCOPED_TRACE(face.file);
        int const id = QFontDatabase::addApplicationFontFromData(faceFile(face));
        ASSERT_GE(id, 0);
        QRawFont const raw(faceFile(face), face.unitsPerEm, QFont::PreferNoHinting);
        // The style name taken from the raw font picks the right member of the family. The 12
        // points are a placeholder that the next line replaces.
        QFont font =
            QFontDatabase::font(QFontDatabase::applicationFontFamilies(id).value(0), raw.styleName(), 12);
        font.setPixelSize(face.unitsPerEm); // one pixel per font unit
        font.setHintingPreference(QFont::PreferNoHinting);
        // Without this Qt could take a glyph from another font, whose ids and advances have
        // nothing to do with the table.
        font.setStyleStrategy(QFont::NoFontMerging);
        VnFontMetrics const metrics(QString::fromLatin1(face.family), face.bold, face.italic,
                                    face.unitsPerEm);

        // The shaper kerns per script and hides ignorables; Latin text is where every face's kerning applies.
        auto latin = [](unsigned c) {
            return (c < 0x250 || (c >= 0x2000 && c < 0x2070)) && !VnFontMetrics::isDefaultIgnorable(c);
        };
        // Returns 1 when the pair was compared and 0 when the shaper gave something other than two
        // glyphs in one run. Both code points must have a glyph in the face, as the findGlyph
        // results are used without a check; the callers take them from the face's own rows.
        auto check = [&](unsigned left, unsigned right, int expected) {
            QTextLayout layout(textOf({left, right}), font);
            QTextOption option;
            option.setUseDesignMetrics(true);
            layout.setTextOption(option);
            // A layout has no glyph runs until a line was created between beginLayout and
            // endLayout.
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            QList<QGlyphRun> const runs = layout.glyphRuns();
            if (runs.size() != 1 || runs[0].glyphIndexes().size() != 2)
                return 0; // a ligature or a split run: nothing to compare
            QList<quint32> const glyphs = runs[0].glyphIndexes();
            EXPECT_EQ(glyphs[0], metrics.findGlyph(left)->glyphId);
            EXPECT_EQ(glyphs[1], metrics.findGlyph(right)->glyphId);
            // The distance between the two glyph origins is the advance of the left glyph plus the
            // kerning, in pixels and thus in font units.
            double const moved = runs[0].positions()[1].x() - runs[0].positions()[0].x();
            EXPECT_NEAR(moved, metrics.findGlyph(left)->advance + expected, 0.02)
                << "U+" << std::hex << left << " U+" << right;
            return 1;
        };
        int considered = 0, compared = 0;
        // The regular faces are checked pair by pair, the bold and italic ones at every fifth row
        // to save time.
        for (int k = 0; k < face.kernCount; k += face.bold || face.italic ? 5 : 1) {
            VnFaceData::KernRow const& row = face.kerns[k];
            if (latin(row.left) && latin(row.right)) {
                ++considered;
                compared += check(row.left, row.right, row.value);
            }
        }
        // Both limits guard against a hollow pass: one against a filter that leaves hardly any
        // pairs, the other against a shaper that yields nothing comparable. With 30 pairs
        // considered, at least 27 must have been compared.
        EXPECT_GT(considered, 20);
        EXPECT_GE(compared, considered * 9 / 10); // only ligatures are left out

        // The fixed seed makes a failure repeatable.
        QRandomGenerator random(7 + face.glyphCount);
        QList<unsigned> latinCodePoints;
        for (int g = 0; g < face.glyphCount; ++g) {
            if (latin(face.glyphs[g].codePoint))
                latinCodePoints.append(face.glyphs[g].codePoint);
        }
        for (int i = 0; i < 300; ++i) {
            unsigned const left = latinCodePoints[random.bounded(int(latinCodePoints.size()))];
            unsigned const right = latinCodePoints[random.bounded(int(latinCodePoints.size()))];
            // A random pair that happens to be in the table is skipped, as the loop above is in
            // charge of those. The result of check() is ignored here, so ligatures simply drop
            // out.
            if (metrics.kern(left, right) == 0)
                check(left, right, 0);
        }
        // Takes the face out of the application's font database again, so that it cannot influence
        // the lookups of the next face or of later tests.
        QFontDatabase::removeApplicationFont(id);
    }
}

// The platform fonts that the screen and printers draw with: "Times New Roman" must come out in a
// metric-compatible face, and "Symbol" in a face that draws symbols by their Unicode values.
TEST(VnFaceData, PlatformFamiliesResolveToUsableFaces)
{
    QFont serif(QStringLiteral("Times New Roman"));
    serif.setPixelSize(240);
    // QFontInfo names the face that the system really found, whereas QFont::family() goes on
    // giving the name that was asked for.
    QString const serifFace = QFontInfo(serif).family();
    EXPECT_TRUE(serifFace == QLatin1String("Tinos") || serifFace == QLatin1String("Liberation Serif"))
        << qPrintable(serifFace);

    QFont symbol(QStringLiteral("Symbol"));
    symbol.setPixelSize(1000);
    symbol.setHintingPreference(QFont::PreferNoHinting);
    EXPECT_EQ(QFontInfo(symbol).family(), QLatin1String("STIXGeneral"));
    EXPECT_EQ(symbol.family(), QLatin1String("Symbol")); // the family the typesetting tests for stays
    // U+00D7 and U+00F7 draw the multiplication and division signs, whose advances the built-in symbol
    // face records (a symbol-encoded face would draw other glyphs of other widths here).
    VnFontMetrics const builtIn(QStringLiteral("Symbol Vorn"), false, false, 1000);
    QFontMetricsF const qt(symbol);
    // These code points all fit in one UTF-16 unit, which the casts to char16_t below rely on.
    for (unsigned c : {0xD7u, 0xF7u, 0x2212u, 0x2264u, 0x3C0u, 0x221Au}) {
        SCOPED_TRACE(c);
        ASSERT_NE(builtIn.findGlyph(c), nullptr);
        EXPECT_TRUE(qt.inFont(QChar(char16_t(c))));
        // Both sides are in pixels at size 1000, and the built-in face has 1000 units per em, so
        // its advance needs no scaling.
        EXPECT_NEAR(qt.horizontalAdvance(QChar(char16_t(c))), builtIn.findGlyph(c)->advance, 1.0);
    }
}

} // namespace
