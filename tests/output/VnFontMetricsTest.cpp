/*
 * Pins down how VnFontMetrics picks a face and turns font units into pixels, with expected values
 * worked out by hand. Widths are summed in 26.6 fixed point (64ths of a pixel) and rounded once at
 * the end, which is why many expectations end in "+ 32) >> 6". Three ways through a text are
 * compared: horizontalAdvance, boundingRect and shape, which differ in what interrupts a kerning
 * pair. The tests pick faces by their index in vn_FaceData, so they depend on the order of that
 * table.
 */
#include "output/VnFontMetrics.h"

#include <QFont>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <climits>

namespace {

// Index of the regular face of each family in vn_FaceData; bold, italic and bold italic follow at
// + 1, + 2 and + 3.
constexpr int kSerif = 0;
constexpr int kSymbol = 4;
constexpr int kSans = 8;

// Takes family, weight and style from the table itself, so a face is found for any valid index and
// the tests vary nothing but size and text.
VnFontMetrics metricsOf(int faceIndex, int pixelSize)
{
    VnFaceData const& face = vn_FaceData[faceIndex];
    return VnFontMetrics(QString::fromLatin1(face.family), face.bold, face.italic, pixelSize);
}

QString codePoints(std::initializer_list<char32_t> list)
{
    return QString::fromUcs4(list.begin(), qsizetype(list.size()));
}

TEST(VnFontMetrics, SelectsFaceByFamilyWeightAndStyle)
{
    auto font = [](char const* family, int weight, bool italic) {
        QFont f(QString::fromLatin1(family));
        f.setWeight(QFont::Weight(weight));
        f.setItalic(italic);
        f.setPixelSize(240);
        return f;
    };
    struct Row
    {
        char const* name;
        QFont font;
        int face; // -1: none
    };
    // Needs its own step because setItalic can ask for italic or upright but not for oblique.
    QFont oblique = font("Arimo", 400, false);
    oblique.setStyle(QFont::StyleOblique);
    Row const rows[] = {
        {"platform serif", font("Times New Roman", 400, false), -1},
        {"platform symbol", font("Symbol", 400, false), -1},
        {"family is case-sensitive", font("arimo", 400, false), -1},
        {"serif regular", font("vorn-solvenna-1", 400, false), 0},
        {"serif bold italic", font("vorn-solvenna-1", 700, true), 3},
        {"sans at 500 is regular", font("Arimo", 500, false), 8},
        {"sans at 501 is bold", font("Arimo", 501, false), 9},
        {"oblique counts as italic", oblique, 10},
        {"italic symbol at 700", font("Symbol Vorn", 700, true), 7},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        VnFontMetrics const m(row.font);
        EXPECT_EQ(m.face(), row.face < 0 ? nullptr : &vn_FaceData[row.face]);
        // Without a face the size is dropped too: 0 instead of the 240 that the font asked for.
        EXPECT_EQ(m.pixelSize(), row.face < 0 ? 0 : 240);
        EXPECT_EQ(m.scale() != 0, row.face >= 0);
    }
}

TEST(VnFontMetrics, FontSizedInPointsIsMeasuredInTwips)
{
    QFont f(QStringLiteral("Arimo"));
    f.setPointSize(12);
    // A twip is a twentieth of a point, so 12 points become 240.
    EXPECT_EQ(VnFontMetrics(f).pixelSize(), 240);
}

TEST(VnFontMetrics, ScaleAscentDescentAndSpaceAt12Points)
{
    VnFontMetrics const serif = metricsOf(kSerif, 240);
    EXPECT_EQ(serif.scale(), 1006633);                           // (240 x 2^22 + 500) / 1000
    EXPECT_EQ(serif.horizontalAdvance(QStringLiteral(" ")), 60); // (250 x 1006633) >> 16 = 3840 in 26.6
    // 891 units give 13685 in 26.6, which is 213.8 pixels; the descent of 216 units gives 3317, or
    // 51.8 pixels. Both round up.
    EXPECT_EQ(serif.ascent(), 214);
    EXPECT_EQ(serif.descent(), 52);

    VnFontMetrics const sans = metricsOf(kSans, 240);
    // 2048 units per em divide evenly: 240 x 2^22 / 2048, with no rounding involved.
    EXPECT_EQ(sans.scale(), 491520);
    // 13905 / 64 is 217.3 and rounds down, 3255 / 64 is 50.9 and rounds up: together they show
    // rounding to the nearest pixel rather than always upwards.
    EXPECT_EQ(sans.ascent(), 217); // 1854 units -> 13905 in 26.6
    EXPECT_EQ(sans.descent(), 51); // 434 units -> 3255 in 26.6
}

TEST(VnFontMetrics, TabsMoveToTheNext80PixelStop)
{
    VnFontMetrics const m = metricsOf(kSerif, 240);
    struct Row
    {
        char const* name;
        QString text;
        int advance;
    };
    // A tab goes to the next stop strictly beyond the pen, so a tab at 80 moves on to 160 instead
    // of staying. The space is 60 pixels wide: before a tab it is swallowed by the stop at 80,
    // after one it adds to it, 80 + 60 = 140.
    Row const rows[] = {
        {"tab at 0", QStringLiteral("\t"), 80},
        {"tab at exactly 80", QStringLiteral("\t\t"), 160},
        {"tab after a space", QStringLiteral(" \t"), 80},
        {"text after a tab", QStringLiteral("\t "), 140},
        {"tab after 120 pixels", QStringLiteral("x\t"), 160}, // x is 120 pixels at 240
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(m.horizontalAdvance(row.text), row.advance);
    }
}

// "A" and "V" are 722 units each (11089 in 26.6 at 240); the pair kerns by -128 units.
TEST(VnFontMetrics, KerningAndItsInterruptions)
{
    VnFontMetrics const m = metricsOf(kSerif, 240);
    // kern() answers in font units whatever the pixel size, and the order of the two characters
    // counts. Unknown characters give 0, not an error.
    ASSERT_EQ(m.kern('A', 'V'), -128);
    EXPECT_NE(m.kern('V', 'A'), 0);
    EXPECT_EQ(m.kern('B', 'B'), 0);
    EXPECT_EQ(m.kern(0x10FFFF, 'A'), 0);
    EXPECT_EQ(m.findGlyph(0x4E00), nullptr);

    struct Row
    {
        char const* name;
        QString text;
        int advance;
    };
    // -128 units are -1966 in 26.6. An ignorable character leaves the pair intact, while a missing
    // glyph or a tab breaks it: without kerning the two letters take (2 x 11089 + 32) >> 6 = 347.
    // With the tab, the pen goes from 11089 to the stop at 240 pixels (15360) before "V" is added.
    Row const rows[] = {
        {"kerned pair", QStringLiteral("AV"), 316}, // (2 x 11089 - 1966 + 32) >> 6
        {"ignorable between", codePoints({'A', 0x200B, 'V'}), 316},
        {"missing glyph between", codePoints({'A', 0x4E00, 'V'}), 347}, // the pair is broken
        {"tab between", QStringLiteral("A\tV"), 413},                   // 11089 -> 15360, + 11089
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(m.horizontalAdvance(row.text), row.advance);
    }

    // Shaping keeps the pair across the missing glyph and the tab.
    for (QString const& text : {codePoints({'A', 0x4E00, 'V'}), QStringLiteral("A\tV")}) {
        QList<VnFontMetrics::ShapedGlyph> const glyphs = m.shape(text);
        // The character in between yields no glyph of its own. The kerning is folded into the
        // penAdvance of the left glyph, in 26.6, while its advance stays the plain 722 font units.
        ASSERT_EQ(glyphs.size(), 2);
        EXPECT_EQ(glyphs[0].glyphId, 34);
        EXPECT_EQ(glyphs[0].advance, 722);
        EXPECT_EQ(glyphs[0].penAdvance, 11089 - 1966);
        EXPECT_EQ(glyphs[1].glyphId, 55);
        EXPECT_EQ(glyphs[1].penAdvance, 11089);
    }
}

TEST(VnFontMetrics, KerningRoundsHalfAwayFromZero)
{
    // Arimo: A-V kerns by -152 units of 2048; at 240 pixels that is -1140 in 26.6 (-1140.0 exactly).
    VnFontMetrics const sans = metricsOf(kSans, 240);
    // Advances are cut off by the shift while kerning is rounded, so the two parts are worked out
    // separately and then added; scaling their sum in one go could differ by one.
    QList<VnFontMetrics::ShapedGlyph> const glyphs = sans.shape(QStringLiteral("AV"));
    ASSERT_EQ(glyphs.size(), 2);
    EXPECT_EQ(glyphs[0].penAdvance, 10245 - 1140);
    // At 2 pixels the kerning is 2 x -152 x 64 / 2048 = -9.5 -> -10, at 6 pixels -28.5 -> -29; "A" is
    // (1366 x 4096) >> 16 = 85 and (1366 x 12288) >> 16 = 256.
    EXPECT_EQ(metricsOf(kSans, 2).shape(QStringLiteral("AV"))[0].penAdvance, 85 - 10);
    EXPECT_EQ(metricsOf(kSans, 6).shape(QStringLiteral("AV"))[0].penAdvance, 256 - 29);
    // The sum is 192, exactly 3 x 64, so it gives 3 pixels; a kerning of -11 would already drop it
    // to 2.
    EXPECT_EQ(metricsOf(kSans, 2).horizontalAdvance(QStringLiteral("AV")), (85 - 10 + 85 + 32) >> 6);
}

TEST(VnFontMetrics, SurrogatesAndLoneHalves)
{
    VnFontMetrics const symbol = metricsOf(kSymbol, 240);
    VnFaceData::GlyphRow const* italicX = symbol.findGlyph(0x1D465);
    ASSERT_NE(italicX, nullptr);
    // Repeats the advance formula with the table's value: scale by 1006633, the factor for 240
    // pixels at 1000 units per em, then round to pixels. The 64-bit product leaves room for
    // advances above 2133 units, where 32 bits would overflow.
    EXPECT_EQ(symbol.horizontalAdvance(codePoints({0x1D465})),
              (((qint64(italicX->advance) * 1006633) >> 16) + 32) >> 6);
    QList<VnFontMetrics::ShapedGlyph> const shaped = symbol.shape(codePoints({0x1D465}));
    ASSERT_EQ(shaped.size(), 1);
    EXPECT_EQ(shaped[0].glyphId, italicX->glyphId);

    // The two halves of U+1D465, which the face does have. If they were joined in the wrong order,
    // or one were completed by guesswork, a glyph would appear and the widths below would differ.
    QChar const high(char16_t(0xD835)), low(char16_t(0xDC65));
    struct Row
    {
        char const* name;
        QString text;
    };
    Row const rows[] = {
        {"lone high surrogate at the end", QString(QLatin1Char('x')) + high},
        {"lone low surrogate", QString(low) + QLatin1Char('x')},
        {"halves in the wrong order", QString(low) + high + QLatin1Char('x')},
        {"high surrogate before a letter", QString(high) + QLatin1Char('x')},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        // Each half is looked up as itself and has no glyph: only the "x" counts.
        EXPECT_EQ(symbol.horizontalAdvance(row.text), symbol.horizontalAdvance(QStringLiteral("x")));
        EXPECT_EQ(symbol.shape(row.text).size(), 1);
    }
    // The overload for a single QChar can never see a full pair, so a half has an empty box here
    // as well.
    EXPECT_EQ(symbol.boundingRect(high), QRect());
}

TEST(VnFontMetrics, DefaultIgnorableCodePoints)
{
    struct Row
    {
        unsigned codePoint;
        bool ignorable;
    };
    // Mostly the edges of the ranges: the first and last member next to a neighbour outside, such
    // as U+200B to U+200F between U+200A and U+2010. The last row is beyond Unicode altogether and
    // must simply answer false.
    Row const rows[] = {
        {0x00AC, false},  {0x00AD, true},   {0x034F, true},  {0x061C, true},       {0x115F, true},
        {0x1160, true},   {0x1161, false},  {0x17B4, true},  {0x17B5, true},       {0x180A, false},
        {0x180B, true},   {0x180E, true},   {0x180F, false}, {0x200A, false},      {0x200B, true},
        {0x200F, true},   {0x2010, false},  {0x202A, true},  {0x202E, true},       {0x205F, false},
        {0x2060, true},   {0x206F, true},   {0x3164, true},  {0xFE00, true},       {0xFE0F, true},
        {0xFEFF, true},   {0xFFA0, true},   {0xFFF0, true},  {0xFFF8, true},       {0xFFF9, false},
        {0x1D172, false}, {0x1D173, true},  {0x1D17A, true}, {0x1D17B, false},     {0xE0000, true},
        {0xE0FFF, true},  {0xE1000, false}, {0x20, false},   {0xFFFFFFFFu, false},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.codePoint);
        EXPECT_EQ(VnFontMetrics::isDefaultIgnorable(row.codePoint), row.ignorable);
    }
    // Arimo maps the soft hyphen, yet it is never measured.
    VnFontMetrics const sans = metricsOf(kSans, 240);
    ASSERT_NE(sans.findGlyph(0xAD), nullptr);
    EXPECT_EQ(sans.horizontalAdvance(codePoints({0xAD})), 0);
    // Here too the ignorable characters vanish: shape() gives no glyph with advance 0 for them but
    // none at all.
    EXPECT_TRUE(sans.shape(codePoints({0xAD, 0xFEFF})).isEmpty());
    EXPECT_EQ(sans.boundingRect(codePoints({0xAD})), QRect());
}

// Arimo "!" has the box (185, 0, 383, 1409) in 2048 units per em.
TEST(VnFontMetrics, CharacterBoundingBox)
{
    struct Row
    {
        char const* name;
        int pixelSize;
        QChar c;
        QRect rect;
    };
    // The corners passed to QRect are inclusive, so the right and bottom edges are one less than
    // the box: 383 becomes 382, and the baseline 0 becomes -1. At 240 the edges are widened to
    // whole pixels: 185 units are 21.7 and give 21, 383 are 44.9 and give 45 - 1 = 44, 1409 are
    // 165.1 and give -166. QRect(QPoint(0, 0), QPoint(-1, -1)) equals QRect().
    Row const rows[] = {
        {"one pixel per unit", 2048, QLatin1Char('!'), QRect(QPoint(185, -1409), QPoint(382, -1))},
        {"12 points", 240, QLatin1Char('!'), QRect(QPoint(21, -166), QPoint(44, -1))},
        {"empty space glyph", 240, QLatin1Char(' '), QRect(QPoint(0, 0), QPoint(-1, -1))},
        {"missing glyph", 240, QChar(char16_t(0x4E00)), QRect()},
        {"size 0", 0, QLatin1Char('!'), QRect(QPoint(0, 0), QPoint(-1, -1))},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(metricsOf(kSans, row.pixelSize).boundingRect(row.c), row.rect);
    }
}

TEST(VnFontMetrics, StringBoundingBoxFollowsThePenAndKerning)
{
    VnFontMetrics const m = metricsOf(kSans, 2048); // one pixel per unit, advances exact
    // The overloads for a string and for a single character must agree where the text is one
    // character.
    EXPECT_EQ(m.boundingRect(QStringLiteral("!")), m.boundingRect(QLatin1Char('!')));
    // "!!": the second box starts one advance (569) later.
    EXPECT_EQ(m.boundingRect(QStringLiteral("!!")), QRect(QPoint(185, -1409), QPoint(569 + 382, -1)));
    // "AV": V (box 9..1357) starts at 1366 - 152.
    EXPECT_EQ(m.boundingRect(QStringLiteral("AV")).right(), 1366 - 152 + 1357 - 1);
    // A missing glyph between breaks the kerning but adds no advance.
    EXPECT_EQ(m.boundingRect(codePoints({'A', 0x4E00, 'V'})).right(), 1366 + 1357 - 1);
    EXPECT_EQ(m.boundingRect(codePoints({0x4E00, 0x4E01})), QRect());
    EXPECT_EQ(m.boundingRect(QString()), QRect());
}

TEST(VnFontMetrics, WithoutFaceEverythingIsEmpty)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(240);
    VnFontMetrics const m(f);
    EXPECT_EQ(m.face(), nullptr);
    EXPECT_EQ(m.pixelSize(), 0);
    EXPECT_EQ(m.scale(), 0);
    // The tab is there on purpose: with a face it would move the pen to a stop at 80 pixels or
    // beyond, so without one it must not count either.
    EXPECT_EQ(m.horizontalAdvance(QStringLiteral("Text\t")), 0);
    EXPECT_EQ(m.ascent(), 0);
    EXPECT_EQ(m.descent(), 0);
    EXPECT_TRUE(m.shape(QStringLiteral("Text")).isEmpty());
    EXPECT_TRUE(m.boundingRect(QStringLiteral("Text")).isNull());
    EXPECT_TRUE(m.boundingRect(QLatin1Char('T')).isNull());
    EXPECT_EQ(m.findGlyph('T'), nullptr);
    EXPECT_EQ(m.kern('A', 'V'), 0);
}

TEST(VnFontMetrics, InitKeepsTheFaceWhenNothingMatches)
{
    VnFontMetrics m = metricsOf(kSans, 240);
    // The unknown family changes the size but not the face, so the scale is worked out anew for
    // the old face: 480 x 2^22 / 2048 = 983040. A family that does match, as in the next call,
    // replaces the face too.
    m.init(QStringLiteral("Times New Roman"), false, false, 480);
    EXPECT_EQ(m.face(), &vn_FaceData[kSans]);
    EXPECT_EQ(m.pixelSize(), 480);
    EXPECT_EQ(m.scale(), 983040);
    m.init(QStringLiteral("vorn-solvenna-1"), true, false, 240);
    EXPECT_EQ(m.face(), &vn_FaceData[1]);
    EXPECT_EQ(m.scale(), 1006633);

    // With no earlier face to keep, a second unknown family still leaves the object empty, and the
    // size alone gives no scale.
    VnFontMetrics none(QStringLiteral("none"), false, false, 240);
    none.init(QStringLiteral("other"), false, false, 480);
    EXPECT_EQ(none.face(), nullptr);
    EXPECT_EQ(none.scale(), 0);
    EXPECT_EQ(none.horizontalAdvance(QStringLiteral("x")), 0);
}

TEST(VnFontMetrics, NegativeAndHugePixelSizesStayInRange)
{
    // A negative size is treated as 0: the face may be there, but nothing has any width.
    VnFontMetrics const negative = metricsOf(kSerif, -240);
    EXPECT_EQ(negative.pixelSize(), 0);
    EXPECT_EQ(negative.horizontalAdvance(QStringLiteral("AV")), 0);

    VnFontMetrics const huge = metricsOf(kSerif, INT_MAX);
    // Sizes are capped at 65536, whatever was asked for.
    EXPECT_EQ(huge.pixelSize(), 65536);
    EXPECT_GT(huge.horizontalAdvance(QStringLiteral("AV")), 0);
    EXPECT_GT(huge.ascent(), 0);
    EXPECT_FALSE(huge.boundingRect(QStringLiteral("AV")).isEmpty());
    // The width is held at INT_MAX instead of wrapping around to a negative number. To get there
    // with 40000 letters, each must be about 53700 pixels wide, or 0.82 of the capped size.
    EXPECT_EQ(huge.horizontalAdvance(QString(40000, QLatin1Char('W'))), INT_MAX);
}

// Random UTF-16 (surrogate halves, tabs, ignorables, missing glyphs) on every face at odd sizes: nothing
// may crash, and the two ways of laying text out must agree where their rules coincide.
TEST(VnFontMetrics, RandomTextAgreesBetweenAdvanceAndShaping)
{
    // The fixed seed repeats the same texts in every run, and the trace below names round, face
    // and size, so a failure can be found again.
    QRandomGenerator random(20240611);
    char16_t const specials[] = {0x0009, 0x00AD, 0x200B, 0xD835, 0xDC65, 0xFEFF, 0x4E00, 0xFFFF, 0x0000};
    // Size 0 has no scale, and 100000 lies above the cap of 65536.
    int const sizes[] = {0, 1, 7, 140, 240, 241, 2048, 100000};
    for (int round = 0; round < 600; ++round) {
        int const faceIndex = int(random.bounded(vn_FaceCount));
        int const pixelSize = sizes[random.bounded(int(std::size(sizes)))];
        VnFaceData const& face = vn_FaceData[faceIndex];
        VnFontMetrics const m(QString::fromLatin1(face.family), face.bold, face.italic, pixelSize);
        QString text;
        bool plain = true; // only characters with glyphs, no tabs
        // 0 to 11 characters, so the empty text turns up as well.
        int const length = int(random.bounded(12));
        for (int i = 0; i < length; ++i) {
            if (random.bounded(4) == 0) {
                char16_t const c = specials[random.bounded(int(std::size(specials)))];
                text += QChar(c);
                // Tabs move the pen but give no glyph, and missing glyphs break a pair in
                // horizontalAdvance while shape() keeps it. Texts with a special character are
                // therefore left out of the comparison of widths, though they still go through the
                // calls.
                plain = false;
            } else {
                char32_t const codePoint = face.glyphs[random.bounded(face.glyphCount)].codePoint;
                text += QString::fromUcs4(&codePoint, 1);
            }
        }
        SCOPED_TRACE(testing::Message()
                     << "round " << round << " face " << faceIndex << " size " << pixelSize);
        int const advance = m.horizontalAdvance(text);
        QList<VnFontMetrics::ShapedGlyph> const glyphs = m.shape(text);
        QRect const box = m.boundingRect(text);
        EXPECT_GE(advance, 0);
        if (plain) {
            qint64 pen = 0;
            for (VnFontMetrics::ShapedGlyph const& g : glyphs)
                pen += g.penAdvance;
            // The glyphs are added up in 26.6 and rounded once; rounding them one by one would
            // drift away from the advance.
            EXPECT_EQ(advance, int((pen + 32) >> 6));
        }
        // Holds in this direction alone: a text of spaces has glyphs and still an empty box.
        if (glyphs.isEmpty()) {
            EXPECT_TRUE(box.isNull());
        }
    }
}

} // namespace

namespace {

// What the own writers draw with: the platform families take their replacement faces and any other family
// the serif face, so that no text measures 0 and vanishes; asked by name, the metrics keep their answer.
TEST(VnFontMetrics, DrawingFacesReplaceThePlatformFamilies)
{
    struct Row
    {
        char const* family;
        bool bold;
        bool italic;
        int face;
    };
    // The name is matched without regard to case here ("times new roman"), unlike in the
    // constructor, where "arimo" finds nothing. Weight and style carry over to the replacement:
    // bold italic Times takes face 3, italic Arial face 10.
    Row const rows[] = {
        {"Times New Roman", false, false, 0}, {"times new roman", true, true, 3}, {"Symbol", false, false, 4},
        {"Symbol", true, false, 5},           {"Arial", false, true, 10},         {"Arimo", true, true, 11},
        {"Symbol Vorn", false, true, 6},      {"Some Unknown Family", false, false, 0},
        {"", true, false, 1},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.family);
        QFont font(QString::fromLatin1(row.family));
        font.setPixelSize(120);
        font.setBold(row.bold);
        font.setItalic(row.italic);
        // forDrawing and findDrawingFace must choose the same face; the replacement leaves the
        // pixel size of the font untouched.
        VnFontMetrics const drawing = VnFontMetrics::forDrawing(font);
        EXPECT_EQ(drawing.face(), &vn_FaceData[row.face]);
        EXPECT_EQ(drawing.pixelSize(), 120);
        EXPECT_EQ(VnFontMetrics::findDrawingFace(font), &vn_FaceData[row.face]);
        // True when the row already names the family of the face it ends up with, as for "Arimo"
        // and "Symbol Vorn". Just then does the plain constructor find a face too.
        bool const ownFamily = QLatin1String(row.family) == QLatin1String(vn_FaceData[row.face].family);
        EXPECT_EQ(VnFontMetrics(font).face() != nullptr, ownFamily);
    }
}

} // namespace
