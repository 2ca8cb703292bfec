/*
 * Checks a styled text run through its exported HTML and MathJax text, its conversion from a
 * QFont, its archive record, and the box it measures and draws. A run is built from text, flag
 * bits, point size, family and colour. The record tests write a run to bytes with recordOf and
 * load them over another run with readBack. The painting tests call PDOutput with a last argument
 * of 1 to measure and 0 to draw, and a RecordingSink keeps the calls that reach the painter.
 */
#include "math/objects/MFancyText.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "math/engine/EngineTestSupport.h"
#include "math/typeset/MTypesetText.h"
#include "output/PaintTestSupport.h"

#include <gtest/gtest.h>

#include <QFont>

#include <random>
#include <string>

namespace {

// Serialize both stores and loads, so it needs an object it may change; the by-value parameter
// supplies a copy and lets callers pass const runs.
QByteArray recordOf(MFancyText run)
{
    return storeBytes([&](CArchive& ar) { run.Serialize(ar); });
}

MFancyText readBack(const QByteArray& bytes)
{
    // The load runs over a filled object, so text that the record failed to replace would still
    // read "stale" and break the comparison.
    MFancyText run("stale", 0, 12, "Times New Roman", 0);
    loadBytes(bytes, [&](CArchive& ar) { run.Serialize(ar); });
    return run;
}

} // namespace

TEST(MFancyText, HtmlForTheOnlinePage)
{
    struct Row
    {
        const char* name;
        MFancyText run;
        const char* html;
    };
    const unsigned all = MFancyText::bold | MFancyText::italic | MFancyText::underline | MFancyText::overline;
    // Sizes are relative to 12 points: 10 / 12 gives .83em, 18 / 12 gives 1.5em, and 12 itself
    // writes no font-size. Colours keep red in the low byte, so 0x2AB5FC comes out as #FCB52A. A
    // family name loses its quotes, angle brackets and semicolons but keeps its letters, so it
    // cannot end the style attribute early.
    const Row rows[] = {
        {"empty text, whatever the style", MFancyText("", MFancyText::bold, 12, "Arial", 255), ""},
        {"default style is only escaped", MFancyText("a<b", 0, 12, "Times New Roman", 0), "a&lt;b"},
        {"family case does not matter", MFancyText("x", 0, 12, "times new roman", 0), "x"},
        {"all four flags in Arial", MFancyText("x", all, 12, "Arial", 0),
         "<span style=\"font-weight:bold;font-style:italic;text-decoration:underline overline;"
         "font-family:Arial,Helvetica,sans-serif\">x</span>"},
        {"Courier New, 10 points, orange", MFancyText("x", 0, 10, "Courier New", 0x2AB5FC),
         "<span style=\"font-family:'Courier New';font-size:.83em;color:#FCB52A\">x</span>"},
        {"overline alone, 18 points", MFancyText("x", MFancyText::overline, 18, "Times New Roman", 0),
         "<span style=\"text-decoration:overline;font-size:1.5em\">x</span>"},
        {"red is named", MFancyText("x", 0, 12, "Times New Roman", 255),
         "<span style=\"color:red\">x</span>"},
        {"a family cannot leave the attribute", MFancyText("x", 0, 12, "A\"><script>';", 0),
         "<span style=\"font-family:'Ascript'\">x</span>"},
        {"Symbol equals for TeX", MFancyText(" = ", 0, 12, "Symbol", 0), " \\(\\;=\\;\\) "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MFancyText run(row.run);
        EXPECT_EQ(text(run.getForMathJax(MMathJax::TeX)), row.html);
    }
}

TEST(MFancyText, SymbolRunsExportOnlyTheirSpecialCases)
{
    MFancyText equals(" = ", 0, 12, "Symbol", 0);
    // TeX keeps the spaces around the sign as \; while these two formats drop them.
    EXPECT_EQ(text(equals.getForMathJax(MMathJax::AsciiMath)), "`=`");
    EXPECT_EQ(text(equals.getForMathJax(MMathJax::Both)), "`=`");
    EXPECT_TRUE(equals.canGetForMathJax(MMathJax::TeX));
    // The family is matched without regard to case here, and the space after the sign becomes \:
    // in TeX.
    MFancyText plusMinus("\xC2\xB1 ", 0, 12, "SYMBOL", 0);
    EXPECT_EQ(text(plusMinus.getForMathJax(MMathJax::TeX)), "\\(\\pm\\:\\)");
    // A single style flag makes the same text unexportable, and so does a Symbol letter without a
    // special form. The same p in Arial can be exported, so the limit belongs to the family.
    MFancyText bold(" = ", MFancyText::bold, 12, "Symbol", 0);
    EXPECT_FALSE(bold.canGetForMathJax(MMathJax::TeX));
    MFancyText other("p", 0, 12, "Symbol", 0);
    EXPECT_FALSE(other.canGetForMathJax(MMathJax::AsciiMath));
    MFancyText arial("p", 0, 12, "Arial", 0);
    EXPECT_TRUE(arial.canGetForMathJax(MMathJax::AsciiMath));
}

TEST(MFancyText, EqualityAndErrorStyle)
{
    const MFancyText run("a", 0, 12, "Times New Roman", 0);
    // Equality compares the family name exactly, although the HTML export treats both spellings as
    // the default family.
    EXPECT_FALSE(run == MFancyText("a", 0, 12, "times new roman", 0));
    EXPECT_TRUE(run == MFancyText("a", 0, 12, "Times New Roman", 0));
    EXPECT_FALSE(run == MFancyText("a", 16, 12, "Times New Roman", 0));
    MFancyText error = MFancyText::formatAsError("x+");
    EXPECT_TRUE(error.canManualEdit());
    // The check for the error style ignores the case of the family, unlike ==, but an added bold
    // flag ends manual editing.
    error.m_family = "TIMES NEW ROMAN";
    EXPECT_TRUE(error.isSpecialErrorStyle());
    error.m_flags |= MFancyText::bold;
    EXPECT_FALSE(error.canManualEdit());
    MFancyText copy = run;
    copy = copy;
    EXPECT_TRUE(copy == run);
}

TEST(MFancyText, FromAFont)
{
    QFont font("Arial");
    // Twenty pixels make one point, so 200 pixels are stored as size 10.
    font.setPixelSize(200);
    font.setWeight(QFont::Bold);
    font.setItalic(true);
    const MFancyText bold("t", font);
    EXPECT_EQ(bold.m_pointSize, 10);
    EXPECT_EQ(bold.m_flags, 3u);
    EXPECT_EQ(text(bold.m_family), "Arial");
    // Medium is lighter than Bold in Qt and must not set the bold flag, which leaves underline
    // alone.
    font.setWeight(QFont::Medium);
    font.setItalic(false);
    font.setUnderline(true);
    EXPECT_EQ(MFancyText("t", font).m_flags, unsigned(MFancyText::underline));
}

TEST(MFancyText, RecordRoundTripsAndRefusesVersion2)
{
    // Each value differs from the one readBack starts with, so a field that is not loaded makes
    // the comparison fail.
    const MFancyText run("Q\xC2\xB0", 0x103, 10, "Courier New", 0x123456);
    const QByteArray bytes = recordOf(run);
    // Integers take four bytes, low byte first: version 1, then flags 0x103 as 03010000, size 10
    // as 0a000000, and the colour at the end. A one-byte length precedes each string and counts
    // UTF-8 bytes, not characters: Q and the degree sign make 3, and Courier New makes 0b, which
    // is 11.
    EXPECT_EQ(bytes.toHex(), QByteArray("01000000"
                                        "0351c2b0"
                                        "03010000"
                                        "0a000000"
                                        "0b436f7572696572204e6577"
                                        "56341200"));
    EXPECT_TRUE(readBack(bytes) == run);
    EXPECT_EQ(recordOf(readBack(bytes)), bytes);

    MFancyText target("kept", 0, 12, "Arial", 0);
    const QByteArray future = storeBytes([](CArchive& ar) { ar << 2u; });
    // The version has to be judged before the text is assigned, since the target must keep its
    // text when the load throws.
    EXPECT_THROW(loadBytes(future, [&](CArchive& ar) { target.Serialize(ar); }), MArchiveException);
    EXPECT_EQ(text(target.m_text), "kept");
}

TEST(MFancyText, SymbolRepairOnReading)
{
    struct Row
    {
        const char* name;
        const char* family;
        const char* stored;
        const char* read;
    };
    // The repair looks at the whole text: next to p and D the multiplication sign turns into a dot
    // operator, but between two digits it stays. That literal is split because a hex escape takes
    // in each hex digit that follows, so the 3 would join \x97.
    const Row rows[] = {
        {"a becomes alpha", "Symbol", "a", "\xCE\xB1"},
        {"every mapped code is remapped", "Symbol", "p \xC3\x97 D", "\xCF\x80 \xE2\x8B\x85 \xCE\x94"},
        {"the multiplication sign alone stays", "Symbol",
         "2\xC3\x97"
         "3",
         "2\xC3\x97"
         "3"},
        {"digits and brackets stay", "Symbol", "(1)", "(1)"},
        {"Unicode Greek stays", "Symbol", "\xCE\xB8", "\xCE\xB8"},
        {"other families are never touched", "Times New Roman", "a", "a"},
        {"the family must match exactly", "symbol", "a", "a"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(text(readBack(recordOf(MFancyText(row.stored, 0, 12, row.family, 0))).m_text), row.read);
    }
}

TEST(MFancyText, DamagedRecordsAndHugeSizes)
{
    const QByteArray bytes = recordOf(MFancyText("Symbol run a", 5, 14, "Symbol", 7));
    // The fixed seed gives the same random sequence on each run, so a failing round can be
    // repeated by its number.
    std::mt19937 random(1108);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        try {
            // Two outcomes are allowed: MArchiveException, or a run that can still be exported and
            // has a font of positive size. Another type of exception is not caught here and fails
            // the test.
            MFancyText run = readBack(damagedCopy(bytes, random));
            run.getForMathJax(MMathJax::TeX);
            EXPECT_GT(run.getFont().pixelSize(), 0);
        } catch (const MArchiveException&) {
        }
    }
    // The smallest int is written as a subtraction because 2147483648 does not fit in an int. At
    // 20 pixels per point the extreme sizes would overflow, so the font is held between 1 and
    // 20000 pixels while m_pointSize keeps the given number.
    for (int size : {2147483647, -2147483647 - 1, 0, -5}) {
        SCOPED_TRACE(size);
        MFancyText run("Wide", MFancyText::overline, size, "Times New Roman", 0);
        const int pixels = run.getFont().pixelSize();
        EXPECT_GE(pixels, 1);
        EXPECT_LE(pixels, 20000);
        EXPECT_EQ(run.m_pointSize, size);
        RecordingSink sink;
        VnPainter painter(&sink, 1, 1);
        CPoint point(0, 0);
        const MTextSize box = run.PDOutput(&painter, point, 0);
        EXPECT_GE(box.width(), 0);
        EXPECT_FALSE(run.getForMathJax(MMathJax::TeX).IsEmpty());
    }
}

TEST(MFancyText, BoxIsTrimmedAboveAndBelow)
{
    VnPainter painter(VnPainter::MeasureTag{});
    struct Row
    {
        const char* name;
        const char* text;
        unsigned flags;
        bool keepsDescent;
        bool untouched;
    };
    const Row rows[] = {
        {"descender keeps its descent", "gap", 0, true, false},
        {"capitals lose their descent", "ACE", 0, false, false},
        {"an italic Q keeps the font's box", "Q", MFancyText::italic, true, true},
        {"an upright Q is trimmed", "Q", 0, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MFancyText run(row.text, row.flags, 12, "Times New Roman", 0);
        CPoint point(0, 0);
        // Laying out the same text with the plain font gives the reference box from which the
        // trimmed values are worked out.
        const MTextSize font = appendToPD(&painter, run.getFont(), QString::fromUtf8(row.text), point, 1);
        const MTextSize box = run.PDOutput(&painter, point, 1);
        EXPECT_EQ(point, CPoint(0, 0));
        EXPECT_EQ(box.width(), font.width());
        // The ascent loses a seventh of the font height, rounded down, so a height of 270 takes
        // off 38. The descent is kept whole or becomes zero, depending on the letters.
        const long seventh = font.height() / 7;
        if (row.untouched) {
            EXPECT_EQ(box, font);
            continue;
        }
        EXPECT_EQ(box.ascent(), font.ascent() - seventh);
        EXPECT_EQ(box.descent(), row.keepsDescent ? font.descent() : 0);
    }
}

TEST(MFancyText, OverlineOnlyWhenDrawing)
{
    MFancyText run("AB", MFancyText::overline, 12, "Times New Roman", 0xFF0000);
    RecordingSink sink;
    VnPainter painter(&sink, 1, 1);
    CPoint point(100, 50);
    const MTextSize measured = run.PDOutput(&painter, point, 1);
    // The sink is not cleared between the two passes, so this check has to come before the drawing
    // call.
    for (const RecordingSink::Call& call : sink.calls)
        EXPECT_NE(call.name, QStringLiteral("drawLine"));
    const MTextSize drawn = run.PDOutput(&painter, point, 0);
    EXPECT_EQ(measured, drawn);
    EXPECT_EQ(point.x, 100 + drawn.width());
    int lines = 0;
    for (const RecordingSink::Call& call : sink.calls) {
        if (call.name != QStringLiteral("drawLine"))
            continue;
        ++lines;
        // The pen is as wide as one point at 20 units per point, and 0xFF0000 is blue because the
        // high byte holds blue.
        EXPECT_EQ(call.pen.widthF(), 20.0);
        EXPECT_EQ(call.pen.color(), QColor(0, 0, 255));
        // The height follows from the returned ascent: an ascent of 100 gives 100 * 23 / 20 = 115
        // and puts the line at y = 165.
        const double y = 50 + double(drawn.ascent() * 23 / 20);
        EXPECT_EQ(call.points[0], QPointF(100, y));
        EXPECT_EQ(call.points[1], QPointF(100 + drawn.width(), y));
    }
    EXPECT_EQ(lines, 1);
}
