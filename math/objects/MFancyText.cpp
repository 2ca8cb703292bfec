/*
 * Keeps one styled run of text and turns it into a font, into HTML or into an archive record.
 * Text, flags, point size, family and colour are the whole state; they are stored as given, and
 * limits are applied where a value is used. For HTML the fixed Symbol texts are tried first, then
 * plain escaped text, then a styled span. Loading passes the text of a Symbol run through the
 * table of old codes, so that later calls see Unicode.
 */
#include "math/objects/MFancyText.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/VnColors.h"
#include "core/VnNumeric.h"
#include "core/VnText.h"

#include <QFont>
#include <QString>

#include <algorithm>
#include <iterator>
#include <utility>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MFancyText, CObject, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned fancyTextRecordVersion = 1;
// A font of more pixels than this draws nothing a page can show and only costs the font system.
constexpr long maxFontPixelSize = 20000;
constexpr const char* defaultFamily = "Times New Roman";

bool isFamily(const CString& family, const char* name)
{
    return family.CompareNoCase(name) == 0;
}

// The family goes inside a quoted style attribute: keep only what a family name needs.
CString familyForStyle(const CString& family)
{
    // Quotes and semicolons are dropped, so a family A'b;c comes out as Abc and cannot end the
    // quoted value early. Letters of other scripts pass.
    const QString in = family;
    QString out;
    for (const QChar c : in) {
        if (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-'))
            out += c;
    }
    return CString(out);
}

struct SymbolCode
{
    unsigned short code;
    unsigned short unicode;
};

// The codes of the old Symbol byte encoding whose character differs from the code, ascending.
constexpr SymbolCode symbolCodes[] = {
    {0x22, 0x2200}, {0x24, 0x2203}, {0x27, 0x220B}, {0x2A, 0x2217}, {0x2D, 0x2212}, {0x40, 0x2245},
    {0x41, 0x0391}, {0x42, 0x0392}, {0x43, 0x03A7}, {0x44, 0x0394}, {0x45, 0x0395}, {0x46, 0x03A6},
    {0x47, 0x0393}, {0x48, 0x0397}, {0x49, 0x0399}, {0x4A, 0x03D1}, {0x4B, 0x039A}, {0x4C, 0x039B},
    {0x4D, 0x039C}, {0x4E, 0x039D}, {0x4F, 0x039F}, {0x50, 0x03A0}, {0x51, 0x0398}, {0x52, 0x03A1},
    {0x53, 0x03A3}, {0x54, 0x03A4}, {0x55, 0x03A5}, {0x56, 0x03C2}, {0x57, 0x03A9}, {0x58, 0x039E},
    {0x59, 0x03A8}, {0x5A, 0x0396}, {0x5C, 0x2234}, {0x5E, 0x22A5}, {0x60, 0xF8E5}, {0x61, 0x03B1},
    {0x62, 0x03B2}, {0x63, 0x03C7}, {0x64, 0x03B4}, {0x65, 0x03B5}, {0x66, 0x03C6}, {0x67, 0x03B3},
    {0x68, 0x03B7}, {0x69, 0x03B9}, {0x6A, 0x03D5}, {0x6B, 0x03BA}, {0x6C, 0x03BB}, {0x6D, 0x03BC},
    {0x6E, 0x03BD}, {0x6F, 0x03BF}, {0x70, 0x03C0}, {0x71, 0x03B8}, {0x72, 0x03C1}, {0x73, 0x03C3},
    {0x74, 0x03C4}, {0x75, 0x03C5}, {0x76, 0x03D6}, {0x77, 0x03C9}, {0x78, 0x03BE}, {0x79, 0x03C8},
    {0x7A, 0x03B6}, {0x7E, 0x223C}, {0xA0, 0x20AC}, {0xA1, 0x03D2}, {0xA2, 0x2032}, {0xA3, 0x2264},
    {0xA4, 0x2044}, {0xA5, 0x221E}, {0xA6, 0x0192}, {0xA7, 0x2663}, {0xA8, 0x2666}, {0xA9, 0x2665},
    {0xAA, 0x2660}, {0xAB, 0x2194}, {0xAC, 0x2190}, {0xAD, 0x2191}, {0xAE, 0x2192}, {0xAF, 0x2193},
    {0xB2, 0x2033}, {0xB3, 0x2265}, {0xB4, 0x00D7}, {0xB5, 0x221D}, {0xB6, 0x2202}, {0xB7, 0x2022},
    {0xB8, 0x00F7}, {0xB9, 0x2260}, {0xBA, 0x2261}, {0xBB, 0x2248}, {0xBC, 0x2026}, {0xBD, 0xF8E6},
    {0xBE, 0xF8E7}, {0xBF, 0x21B5}, {0xC0, 0x2135}, {0xC1, 0x2111}, {0xC2, 0x211C}, {0xC3, 0x2118},
    {0xC4, 0x2297}, {0xC5, 0x2295}, {0xC6, 0x2205}, {0xC7, 0x2229}, {0xC8, 0x222A}, {0xC9, 0x2283},
    {0xCA, 0x2287}, {0xCB, 0x2284}, {0xCC, 0x2282}, {0xCD, 0x2286}, {0xCE, 0x2208}, {0xCF, 0x2209},
    {0xD0, 0x2220}, {0xD1, 0x2207}, {0xD2, 0xF6DA}, {0xD3, 0xF6D9}, {0xD4, 0xF6DB}, {0xD5, 0x220F},
    {0xD6, 0x221A}, {0xD7, 0x22C5}, {0xD8, 0x00AC}, {0xD9, 0x2227}, {0xDA, 0x2228}, {0xDB, 0x21D4},
    {0xDC, 0x21D0}, {0xDD, 0x21D1}, {0xDE, 0x21D2}, {0xDF, 0x21D3}, {0xE0, 0x25CA}, {0xE1, 0x2329},
    {0xE2, 0xF8E8}, {0xE3, 0xF8E9}, {0xE4, 0xF8EA}, {0xE5, 0x2211}, {0xE6, 0xF8EB}, {0xE7, 0xF8EC},
    {0xE8, 0xF8ED}, {0xE9, 0xF8EE}, {0xEA, 0xF8EF}, {0xEB, 0xF8F0}, {0xEC, 0xF8F1}, {0xED, 0xF8F2},
    {0xEE, 0xF8F3}, {0xEF, 0xF8F4}, {0xF1, 0x232A}, {0xF2, 0x222B}, {0xF3, 0x2320}, {0xF4, 0xF8F5},
    {0xF5, 0x2321}, {0xF6, 0xF8F6}, {0xF7, 0xF8F7}, {0xF8, 0xF8F8}, {0xF9, 0xF8F9}, {0xFA, 0xF8FA},
    {0xFB, 0xF8FB}, {0xFC, 0xF8FC}, {0xFD, 0xF8FD}, {0xFE, 0xF8FE},
};
static_assert(std::size(symbolCodes) == 154, "one entry per code that the old encoding changes");

// The Unicode value of an old Symbol code, or 0 when the code stands for itself.
unsigned short symbolUnicode(unsigned code)
{
    if (code < 34 || code > 254)
        return 0;
    const auto* end = std::end(symbolCodes);
    // The binary search relies on the ascending order of symbolCodes. lower_bound gives the first
    // entry not below the code, so the equality test is what rejects a code in a gap: 0x23 lands
    // on the entry for 0x24 and yields 0.
    const auto* hit = std::lower_bound(std::begin(symbolCodes), end, code,
                                       [](const SymbolCode& entry, unsigned c) { return entry.code < c; });
    return hit != end && hit->code == code ? hit->unicode : 0;
}

// The not, multiplication and division signs are also plain Latin-1 characters that a new text may hold.
bool triggersSymbolRepair(unsigned code)
{
    // 172, 215 and 247 are also the only values below 255 that the table produces, from 0xD8, 0xB4
    // and 0xB8. Leaving them out means that a text remapped once does not trigger the repair
    // again.
    return code != 172 && code != 215 && code != 247 && symbolUnicode(code) != 0;
}

} // namespace

MFancyText::MFancyText()
    : MFancyText("", bold | italic, 12, defaultFamily, 0)
{
}

MFancyText::MFancyText(CString text, unsigned flags, int pointSize, CString family, unsigned colour)
    : m_text(std::move(text))
    , m_flags(flags)
    , m_pointSize(pointSize)
    , m_family(std::move(family))
    , m_colour(colour)
{
}

// Oblique counts as italic. The division drops the remainder, so 240 and 250 pixels both give 12
// points; the colour keeps its default 0.
MFancyText::MFancyText(CString text, const QFont& font)
    : m_text(std::move(text))
    , m_flags((font.style() != QFont::StyleNormal ? italic : 0u) | (font.underline() ? underline : 0u) |
              (font.weight() > QFont::Medium ? bold : 0u))
    , m_pointSize(std::abs(font.pixelSize() / 20))
    , m_family(font.family())
{
}

// The base classes start fresh and only the five fields are copied. A new field has to be added
// here as well as in operator=, operator== and Serialize.
MFancyText::MFancyText(const MFancyText& other)
    : CObject()
    , MPrintable()
    , m_text(other.m_text)
    , m_flags(other.m_flags)
    , m_pointSize(other.m_pointSize)
    , m_family(other.m_family)
    , m_colour(other.m_colour)
{
}

MFancyText& MFancyText::operator=(const MFancyText& other)
{
    if (this != &other) {
        m_text = other.m_text;
        m_flags = other.m_flags;
        m_pointSize = other.m_pointSize;
        m_family = other.m_family;
        m_colour = other.m_colour;
    }
    return *this;
}

MFancyText::~MFancyText() = default;

QFont MFancyText::getFont() const
{
    QFont font(static_cast<QString>(m_family));
    // 12 points give 240 pixels, a size of 0 or below gives 1, and 1001 points are held at 20000.
    // QFont accepts only pixel sizes above zero.
    const long pixels = std::clamp(static_cast<long>(m_pointSize) * 20, 1L, maxFontPixelSize);
    font.setPixelSize(int(pixels));
    if (m_flags & italic)
        font.setStyle(QFont::StyleItalic);
    if (m_flags & bold)
        font.setWeight(QFont::Bold);
    if (m_flags & underline)
        font.setUnderline(true);
    return font;
}

MFancyText MFancyText::formatAsError(const CString& text)
{
    return MFancyText(text, underline, 12, defaultFamily, errorColour);
}

// The flags must be exactly underline: an added bold bit makes the run ordinary text. isErrorStyle
// and canManualEdit rest on this test, so formatAsError has to keep producing what it accepts.
bool MFancyText::isSpecialErrorStyle() const
{
    return m_flags == underline && m_pointSize == 12 && isFamily(m_family, defaultFamily) &&
           m_colour == errorColour;
}

bool MFancyText::operator==(const MFancyText& other) const
{
    return m_text == other.m_text && m_flags == other.m_flags && m_pointSize == other.m_pointSize &&
           m_family == other.m_family && m_colour == other.m_colour;
}

CString MFancyText::getMathJaxSpecialCase(MMathJax::Type type) const
{
    if (m_flags != 0 || !isFamily(m_family, "Symbol") || m_pointSize != 12 || m_colour != 0)
        return CString();
    const bool tex = type == MMathJax::TeX;
    if (!tex && type != MMathJax::AsciiMath && type != MMathJax::Both)
        return CString();
    if (m_text == CString(" = "))
        return tex ? " \\(\\;=\\;\\) " : "`=`";
    // The bytes C2 B1 are the plus-minus sign in UTF-8. The match is exact, so the text with a
    // trailing space needs its own case.
    if (m_text == CString("\xC2\xB1"))
        return tex ? "\\(\\pm\\)" : "\xC2\xB1";
    if (m_text == CString("\xC2\xB1 "))
        return tex ? "\\(\\pm\\:\\)" : "\xC2\xB1 ";
    return CString();
}

bool MFancyText::canGetForMathJax(MMathJax::Type type)
{
    return !isFamily(m_family, "Symbol") || !getMathJaxSpecialCase(type).IsEmpty();
}

// Does not refuse a Symbol run that lacks a special case; such a run would be written as a span in
// that font. Ask canGetForMathJax first.
CString MFancyText::getForMathJax(MMathJax::Type type)
{
    if (m_text.IsEmpty())
        return CString();
    const CString special = getMathJaxSpecialCase(type);
    if (!special.IsEmpty())
        return special;
    const CString content = MMathJax::textToHtml(m_text);
    const bool defaultFamilyUsed = isFamily(m_family, defaultFamily);
    // A run that passes this test needs no span. One that fails it differs in at least one
    // property written below, so the style is never empty.
    if ((m_flags & (bold | italic | underline | overline)) == 0 && defaultFamilyUsed && m_pointSize == 12 &&
        m_colour == 0)
        return content;
    CString style;
    if (m_flags & bold)
        style += "font-weight:bold;";
    if (m_flags & italic)
        style += "font-style:italic;";
    // One declaration has to name both lines, because in CSS a second text-decoration would
    // replace the first.
    if ((m_flags & underline) && (m_flags & overline))
        style += "text-decoration:underline overline;";
    else if (m_flags & underline)
        style += "text-decoration:underline;";
    else if (m_flags & overline)
        style += "text-decoration:overline;";
    if (!defaultFamilyUsed) {
        if (isFamily(m_family, "Arial"))
            style += "font-family:Arial,Helvetica,sans-serif;";
        else
            style += "font-family:'" + familyForStyle(m_family) + "';";
    }
    if (m_pointSize != 12) {
        // The size is relative to 12 points: 18 becomes 1.5em, and 6 becomes 0.5, shortened to
        // .5em.
        CString size = formatString("%g", round(m_pointSize / 12.0, 100));
        if (size.BeginsWith("0."))
            size.Delete(0);
        else if (size.BeginsWith("-0."))
            size.Delete(1);
        style += "font-size:" + size + "em;";
    }
    if (m_colour != 0)
        style += "color:" + getCssColor(m_colour) + ";";
    while (style.EndsWith(";"))
        style.ShortenBy(1);
    return "<span style=\"" + style + "\">" + content + "</span>";
}

bool MFancyText::containsSymbolCharsFromOtherPlatform(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return triggersSymbolRepair(c.unicode()); });
}

// Cannot be repeated on the same text: 0xB4 becomes the multiplication sign 0xD7, which a second
// pass would turn into 0x22C5. That is why fixSymbolFontChars tests for a triggering character
// before it calls this.
void MFancyText::remapSymbolCharsFromOtherPlatform(QString& text)
{
    for (QChar& c : text) {
        if (const unsigned short unicode = symbolUnicode(c.unicode()))
            c = QChar(unicode);
    }
}

void MFancyText::fixSymbolFontChars()
{
    QString text = m_text;
    if (!containsSymbolCharsFromOtherPlatform(text))
        return;
    remapSymbolCharsFromOtherPlatform(text);
    m_text = CString(text);
}

// Both branches must keep the same order and types, which is why the point size travels as a long
// in each. Raise fancyTextRecordVersion when the layout changes.
void MFancyText::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << fancyTextRecordVersion << m_text << m_flags << static_cast<long>(m_pointSize) << m_family
           << m_colour;
        return;
    }
    unsigned version = 0;
    ar >> version;
    // Checked before the other fields are read, since a later layout may differ from the one
    // below.
    if (version > fancyTextRecordVersion)
        throwLoadingFutureVersionException();
    long pointSize = 12;
    ar >> m_text >> m_flags >> pointSize >> m_family >> m_colour;
    m_pointSize = int(pointSize);
    // Comes last because it needs both the family and the text. The archive receives the Unicode
    // text only when the run is stored again.
    if (m_family == CString("Symbol"))
        fixSymbolFontChars();
}

bool containsDescender(const CString& text)
{
    return text.FindOneOf("gjpqy()") >= 0;
}
