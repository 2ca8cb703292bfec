/*
 * Derives the fonts of typesetting from one base font per thread, and supplies the size
 * arithmetic, letter spacing and symbol characters that go with them. The base font lives in a
 * slot from an installed provider or, without one, in a thread-local holder; the other font
 * functions copy the font they are given. The symbol family depends on the online-export flag at
 * the moment of the call, and isSymbolFont then decides which metrics apply. Both hooks are
 * atomics, so threads may read them while they are being installed.
 */
#include "math/typeset/MTypesetFonts.h"

#include <QString>

#include <atomic>
#include <cstdint>

namespace {

std::atomic<VnOnlineExportFlagReader> g_exportFlagReader{nullptr};
std::atomic<VnThreadBaseFontSlot> g_baseFontSlotProvider{nullptr};

QString const kTimesNewRoman = QStringLiteral("Times New Roman");

// Saturates instead of wrapping, so an oversized product ends at the edge of int's range.
int clampToInt(std::int64_t value)
{
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return int(value);
}

// The base font of a thread while no per-thread records are installed; deleted when the thread ends.
struct ThreadFontHolder
{
    QFont* font = nullptr;
    ~ThreadFontHolder() { delete font; }
};

// Qt refuses pixel sizes below 1 with a warning and keeps the old size; deeply nested exponents shrink that
// far, and every level would warn. A font sized in points only keeps its size, as Qt would keep it.
QFont withPixelSize(QFont const* f, std::int64_t pixelSize)
{
    QFont font(*f);
    if (pixelSize >= 1)
        font.setPixelSize(clampToInt(pixelSize));
    else if (f->pixelSize() >= 1)
        font.setPixelSize(1);
    return font;
}

} // namespace

void setOnlineExportFlagReader(VnOnlineExportFlagReader reader)
{
    g_exportFlagReader.store(reader);
}

bool isOnlineExportActive()
{
    // Loaded once, so the null test and the call see the same pointer even if another thread
    // stores a new reader in between.
    VnOnlineExportFlagReader const reader = g_exportFlagReader.load();
    return reader && reader();
}

void setThreadBaseFontSlotProvider(VnThreadBaseFontSlot provider)
{
    g_baseFontSlotProvider.store(provider);
}

QFont* setBaseFont()
{
    // A pointer to the slot, not to the font, so that a font made below is stored where the next
    // call on this thread finds it.
    QFont** slot = nullptr;
    if (VnThreadBaseFontSlot const provider = g_baseFontSlotProvider.load()) {
        slot = provider();
    } else {
        thread_local ThreadFontHolder holder;
        slot = &holder.font;
    }
    // Later calls return this same object, so a change made through the returned pointer lasts for
    // the thread; take a copy to alter a font.
    if (!*slot) {
        *slot = new QFont(kTimesNewRoman);
        (*slot)->setPixelSize(240);
        (*slot)->setStyleStrategy(QFont::PreferQuality);
    }
    return *slot;
}

QFont getVariableFont(QFont const* f)
{
    QFont font(*f);
    font.setItalic(true);
    return font;
}

QFont getSymbolFont(QFont const* f, bool italic)
{
    QFont font(*f);
    // During an online export the family is Times New Roman, so isSymbolFont is false for the
    // result and the text metrics apply to it.
    font.setFamily(svgAwareSymbolFamily());
    font.setStyle(italic ? QFont::StyleItalic : QFont::StyleNormal);
    return font;
}

QFont getSuperscriptFont(QFont const* f)
{
    // 240 gives 160, and an exponent on that gives 106. Size 1 would give 0 and is held at 1. A
    // font sized in points reports -1, which comes out as 0 here and leaves its size alone.
    return withPixelSize(f, std::int64_t(8) * f->pixelSize() / 12);
}

QFont getScaleFont()
{
    QFont font(svgAwareSymbolFamily());
    font.setPixelSize(140);
    font.setStyleStrategy(QFont::PreferQuality);
    return font;
}

QFont scaleGivenFont(QFont const* f, int a, int b)
{
    if (b == 0)
        return QFont(*f);
    // Multiplied in 64 bits before dividing, so the product cannot overflow and the fraction is
    // not lost: 3 / 4 of 240 is 180.
    return withPixelSize(f, std::int64_t(a) * f->pixelSize() / b);
}

int getFontSize(QFont const* f)
{
    return f->pixelSize();
}

int getSubscriptTwipSize(QFont const* f)
{
    return clampToInt(std::int64_t(f->pixelSize()) * 7 / 12);
}

int getMFCtmHeight(QFont const* f)
{
    // The factors are line heights at pixel size 240, so a text font of 240 gives 274 and a symbol
    // font 293.
    std::int64_t const product = std::int64_t(f->pixelSize()) * (isSymbolFont(*f) ? 293 : 274);
    // Rounds to the nearest twip, halves away from zero, by working on the magnitude: a symbol
    // font of 120 gives 146.5 and so 147.
    std::int64_t const magnitude = ((product < 0 ? -product : product) + 120) / 240;
    std::int64_t const height = product < 0 ? -magnitude : magnitude;
    // A font sized in points has pixel size -1, which also comes out as -1 here, so
    // getSuperscriptOffset gives it no rise.
    return height >= (std::int64_t(1) << 31) ? -1 : int(height);
}

int getSuperscriptOffset(QFont const* f)
{
    int const lineHeight = getMFCtmHeight(f);
    if (lineHeight == -1)
        return 0;
    // A line height of 274 raises the exponent by 106.
    return clampToInt(std::int64_t(lineHeight) * 7 / 18);
}

bool isSymbolFont(QFont const& f)
{
    return f.family().startsWith(QLatin1String("Symbol"));
}

bool isTimesNewRoman(QFont const& f)
{
    QString const family = f.family();
    return family.startsWith(kTimesNewRoman) || family.startsWith(QLatin1String("vorn-solvenna-1"));
}

bool usingReplacementFonts()
{
    return false;
}

bool wasmFontRender()
{
    return false;
}

QString baseFontFamily()
{
    return kTimesNewRoman;
}

QString svgAwareSymbolFamily()
{
    return isOnlineExportActive() ? kTimesNewRoman : QStringLiteral("Symbol");
}

QString styleStrategyToString(QFont::StyleStrategy strategy)
{
    static struct
    {
        int flag;
        char const* name;
    } const names[] = {{0x1, "PreferDefault"},         {0x2, "PreferBitmap"},     {0x4, "PreferDevice"},
                       {0x8, "PreferOutline"},         {0x10, "ForceOutline"},    {0x100, "NoAntialias"},
                       {0x800, "NoSubpixelAntialias"}, {0x80, "PreferAntialias"}, {0x8000, "NoFontMerging"},
                       {0x1000, "PreferNoShaping"},    {0x20, "PreferMatch"},     {0x40, "PreferQuality"}};
    QString text;
    // Names appear in table order, not by bit value. Each is added with a leading bar and space,
    // and the first such pair is cut off at the end; with no flag set the text stays empty.
    for (auto const& entry : names) {
        if (int(strategy) & entry.flag)
            text += QLatin1String("| ") + QLatin1String(entry.name);
    }
    return text.mid(2);
}

int getVariableLeadingSpace(int size, char letter)
{
    // Here size is a length to take fractions of; MVariableList::PDOutput passes the width of a
    // space in the variable font. The products come before the division to keep precision: for a
    // size of 62, f gets 248 / 5 = 49.
    switch (letter) {
    case 3:
        return size / 3;
    case 'M':
    case 'N':
    case 'g':
    case 'x':
        return size / 5;
    case 'f':
        return 4 * size / 5;
    case 'j':
        return 3 * size / 5;
    case 'p':
        return size / 2;
    case 'y':
        return 2 * size / 5;
    default:
        return 0;
    }
}

int getVariableTrailingSpace(int size, char letter)
{
    switch (letter) {
    case 1:
        return size / 4;
    case 2:
        return 11 * size / 20;
    case 'F':
    case 'H':
    case 'I':
    case 'J':
    case 'K':
    case 'S':
    case 'U':
    case 'V':
    case 'W':
    case 'X':
    case 'Y':
    case 'Z':
    case 'd':
        return size / 3;
    case 'M':
    case 'N':
        return 2 * size / 5;
    case 'T':
        return size / 2;
    case 'f':
        return 9 * size / 10;
    case 'j':
    case 'l':
        return size / 5;
    default:
        return 0;
    }
}

QString getChar(int code)
{
    static struct
    {
        int code;
        char16_t character;
    } const symbols[] = {{1, 0x2013},  {2, 0x221A},  {3, 0x2264},  {4, 0x2265},  {11, 0x002B},
                         {12, 0x2212}, {13, 0x003D}, {14, 0x003E}, {15, 0x003C}, {16, 0x22C5},
                         {17, 0x00D7}, {18, 0x00F7}, {47, 0x23D0}, {48, 0x03C0}, {49, 0x2248},
                         {50, 0x03B8}, {51, 0x221E}, {74, 0x03A3}, {75, 0x2026}, {76, 0x2026},
                         {77, 0x2192}, {78, 0x2260}, {79, 0x222B}, {80, 0x0394}, {81, 0x2245}};
    // The small Greek letters in alphabetical order, without theta and pi (which have codes of their own).
    static char16_t const greek[] = {0x03B1, 0x03B2, 0x03B3, 0x03B4, 0x03B5, 0x03B6, 0x03B7, 0x03B9,
                                     0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BE, 0x03BF, 0x03C1, 0x03C3,
                                     0x03C4, 0x03C5, 0x03C6, 0x03C7, 0x03C8, 0x03C9};
    // Must come before the table search, which has no entries for 52 to 73. The 22 letters map by
    // offset: 52 is alpha, 59 is iota because theta is left out, and 73 is omega.
    if (code >= 52 && code <= 73)
        return QString(QChar(greek[code - 52]));
    for (auto const& symbol : symbols) {
        if (symbol.code == code)
            return QString(QChar(symbol.character));
    }
    return QStringLiteral("?");
}
