/*
 * Checks the font rules that typesetting builds on: sizes for superscripts and subscripts, line
 * heights, italic spacing, symbol characters and the choice of font family. The helpers take a
 * font or a size and compute with integers, so expected values are truncated. Two pieces of state
 * lie behind them: an export flag that replaces the symbol family while it is set, and a base font
 * that is kept separately for each thread.
 */
#include "math/typeset/MTypesetFonts.h"

#include "math/typeset/TypesetTestSupport.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QThread>

namespace {

TEST(MTypesetFonts, SizeRules)
{
    struct Row
    {
        char const* name;
        int pixelSize;
        int superscript, subscript, lineHeight, raise, symbolLineHeight, symbolRaise;
    };
    // Superscripts are two thirds of the size and subscripts seven twelfths, cut down: 241 gives
    // 160 and 140. The symbol family has a taller line, 293 against 274, and so a larger raise. At
    // 2000000000 the line height would pass the range of int and is reported as -1 with a raise of
    // 0, while the two smaller sizes still come out exactly.
    Row const rows[] = {
        {"12 points", 240, 160, 140, 274, 106, 293, 113},
        {"just above", 241, 160, 140, 275, 106, 294, 114},
        {"small", 100, 66, 58, 114, 44, 122, 47},
        {"overflowing line height", 2000000000, 1333333333, 1166666666, -1, 0, -1, 0},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        QFont const times = fontOf("Times New Roman", row.pixelSize);
        QFont const symbol = fontOf("Symbol", row.pixelSize);
        EXPECT_EQ(getSuperscriptFont(&times).pixelSize(), row.superscript);
        EXPECT_EQ(getSubscriptTwipSize(&times), row.subscript);
        EXPECT_EQ(getMFCtmHeight(&times), row.lineHeight);
        EXPECT_EQ(getSuperscriptOffset(&times), row.raise);
        EXPECT_EQ(getMFCtmHeight(&symbol), row.symbolLineHeight);
        EXPECT_EQ(getSuperscriptOffset(&symbol), row.symbolRaise);
        EXPECT_EQ(getFontSize(&times), row.pixelSize);
    }
}

TEST(MTypesetFonts, DerivedFontsAreCopies)
{
    QFont base = fontOf("Times New Roman", 240);
    QFont const variable = getVariableFont(&base);
    EXPECT_TRUE(variable.italic());
    EXPECT_FALSE(base.italic());
    // The source is italic on purpose: passing false has to clear the slant, not just leave it as
    // it was.
    QFont const symbol = getSymbolFont(&variable, false);
    EXPECT_EQ(symbol.family(), QStringLiteral("Symbol"));
    EXPECT_EQ(symbol.style(), QFont::StyleNormal);
    EXPECT_TRUE(getSymbolFont(&base, true).italic());
    EXPECT_EQ(scaleGivenFont(&base, 3, 4).pixelSize(), 180);
    // 240 * 2 / 7 is 68.57, cut to 68.
    EXPECT_EQ(scaleGivenFont(&base, 2, 7).pixelSize(), 68);
    // A zero divisor leaves the size as it was.
    EXPECT_EQ(scaleGivenFont(&base, 2, 0).pixelSize(), 240);
    EXPECT_EQ(base.pixelSize(), 240);
    QFont const scale = getScaleFont();
    EXPECT_EQ(scale.family(), QStringLiteral("Symbol"));
    EXPECT_EQ(scale.pixelSize(), 140);
    EXPECT_EQ(scale.styleStrategy(), QFont::PreferQuality);
}

TEST(MTypesetFonts, FamiliesFollowTheExportFlag)
{
    QFont const base = fontOf("Times New Roman", 240);
    EXPECT_FALSE(isOnlineExportActive());
    EXPECT_EQ(svgAwareSymbolFamily(), QStringLiteral("Symbol"));
    {
        // The flag is set for the lifetime of this object. The family changes with it, but the
        // scale font keeps its size of 140.
        ExportingScope exporting;
        EXPECT_TRUE(isOnlineExportActive());
        EXPECT_EQ(getSymbolFont(&base, false).family(), QStringLiteral("Times New Roman"));
        QFont const scale = getScaleFont();
        EXPECT_EQ(scale.family(), QStringLiteral("Times New Roman"));
        EXPECT_EQ(scale.pixelSize(), 140);
        EXPECT_EQ(svgAwareSymbolFamily(), QStringLiteral("Times New Roman"));
    }
    EXPECT_EQ(baseFontFamily(), QStringLiteral("Times New Roman"));
    EXPECT_FALSE(usingReplacementFonts());
    EXPECT_FALSE(wasmFontRender());
}

TEST(MTypesetFonts, FamilyTests)
{
    // The comparison is case sensitive, and the replacement family counts as a symbol font too.
    EXPECT_TRUE(isSymbolFont(fontOf("Symbol", 10)));
    EXPECT_TRUE(isSymbolFont(fontOf("Symbol Vorn", 10)));
    EXPECT_FALSE(isSymbolFont(fontOf("symbol", 10)));
    EXPECT_FALSE(isSymbolFont(fontOf("Times New Roman", 10)));
    EXPECT_TRUE(isTimesNewRoman(fontOf("Times New Roman", 10)));
    EXPECT_TRUE(isTimesNewRoman(fontOf("vorn-solvenna-1", 10)));
    EXPECT_FALSE(isTimesNewRoman(fontOf("Arimo", 10)));
}

TEST(MTypesetFonts, ItalicCorrections)
{
    struct Row
    {
        char letter;
        int leading, trailing;
    };
    // At size 240.
    Row const rows[] = {{1, 0, 60},   {2, 0, 132},   {3, 80, 0},     {'F', 0, 80},  {'Z', 0, 80},
                        {'d', 0, 80}, {'M', 48, 96}, {'N', 48, 96},  {'T', 0, 120}, {'f', 192, 216},
                        {'g', 48, 0}, {'x', 48, 0},  {'j', 144, 48}, {'l', 0, 48},  {'p', 120, 0},
                        {'y', 96, 0}, {'a', 0, 0},   {'A', 0, 0}};
    for (Row const& row : rows) {
        SCOPED_TRACE(int(row.letter));
        EXPECT_EQ(getVariableLeadingSpace(240, row.letter), row.leading);
        EXPECT_EQ(getVariableTrailingSpace(240, row.letter), row.trailing);
    }
    // Integer arithmetic, truncating toward zero.
    EXPECT_EQ(getVariableTrailingSpace(7, 'f'), 6);
    EXPECT_EQ(getVariableLeadingSpace(-7, 'f'), -5);
}

TEST(MTypesetFonts, SymbolCharacters)
{
    struct Row
    {
        int code;
        char16_t character;
    };
    // These codes are not the ones MVar uses for its letters: pi is 48 here and 1 there.
    Row const rows[] = {{1, 0x2013},  {2, 0x221A},  {3, 0x2264},  {4, 0x2265},  {11, 0x002B}, {12, 0x2212},
                        {16, 0x22C5}, {18, 0x00F7}, {47, 0x23D0}, {48, 0x03C0}, {50, 0x03B8}, {51, 0x221E},
                        {52, 0x03B1}, {58, 0x03B7}, {59, 0x03B9}, {66, 0x03C1}, {73, 0x03C9}, {74, 0x03A3},
                        {75, 0x2026}, {76, 0x2026}, {79, 0x222B}, {81, 0x2245}};
    for (Row const& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(getChar(row.code), QString(QChar(row.character)));
    }
    // Gaps inside the table and codes beyond either end give "?".
    for (int code : {0, 5, 10, 19, 46, 82, -1, 1000})
        EXPECT_EQ(getChar(code), QStringLiteral("?")) << code;
}

TEST(MTypesetFonts, StyleStrategyNames)
{
    EXPECT_EQ(styleStrategyToString(QFont::StyleStrategy(0)), QString());
    EXPECT_EQ(styleStrategyToString(QFont::PreferDefault), QStringLiteral("PreferDefault"));
    EXPECT_EQ(styleStrategyToString(QFont::PreferQuality), QStringLiteral("PreferQuality"));
    // Names are joined by "| " in a fixed order that is not that of the bit values: NoAntialias
    // comes before PreferAntialias although its bit is higher.
    EXPECT_EQ(styleStrategyToString(QFont::StyleStrategy(QFont::PreferBitmap | QFont::NoAntialias |
                                                         QFont::PreferAntialias | QFont::PreferQuality)),
              QStringLiteral("PreferBitmap| NoAntialias| PreferAntialias| PreferQuality"));
    EXPECT_EQ(styleStrategyToString(QFont::StyleStrategy(0x1 | 0x8000)),
              QStringLiteral("PreferDefault| NoFontMerging"));
}

TEST(MTypesetFonts, BaseFontPerThread)
{
    QFont* mine = setBaseFont();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(setBaseFont(), mine);
    EXPECT_EQ(mine->family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(mine->pixelSize(), 240);
    EXPECT_EQ(mine->styleStrategy(), QFont::PreferQuality);

    QFont* other = nullptr;
    QFont* otherAgain = nullptr;
    QThread* worker = QThread::create([&] {
        other = setBaseFont();
        otherAgain = setBaseFont();
    });
    worker->start();
    // The worker writes both pointers through references to locals, so it must have ended before
    // they are read or it is deleted.
    worker->wait();
    delete worker;
    EXPECT_NE(other, nullptr);
    EXPECT_EQ(other, otherAgain);
    // The other thread's font may be gone by now, so its pointer is compared but never followed.
    EXPECT_NE(other, mine);
}

} // namespace
