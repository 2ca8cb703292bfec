#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "output/MMathJax.h"
#include "output/MPrintable.h"
#include "output/MTextSize.h"

class CArchive;
class CPoint;
class QFont;
class QString;
class VnPainter;

// One run of plain text in one style: labels, measurement texts, wrapped prose, the small texts of
// calculus notation and the orange text that stands for typed math that does not read. A math object
// owns one under its type code; the run holds no math.
class MFancyText : public CObject, public MPrintable
{
    VN_DECLARE_PERSISTENT(MFancyText)

public:
    enum Style : unsigned
    {
        bold = 1,
        italic = 2,
        underline = 4,
        overline = 8
    };

    // colour is 0x00BBGGRR.
    MFancyText(CString text, unsigned flags, int pointSize, CString family, unsigned colour);
    // The font's family, weight (above 500 is bold), italic and underline; its pixel size / 20 points.
    MFancyText(CString text, const QFont& font);
    MFancyText(const MFancyText& other);
    MFancyText& operator=(const MFancyText& other);
    ~MFancyText() override;

    // The text underlined, 12 pt "Times New Roman", in the error colour: what typed math that does not
    // read shows as.
    static MFancyText formatAsError(const CString& text);
    static constexpr unsigned errorColour = 0x2AB5FC;

    // The error style, the family compared without regard to case.
    bool isSpecialErrorStyle() const;
    bool isErrorStyle() const { return isSpecialErrorStyle(); }
    bool canManualEdit() const { return isSpecialErrorStyle(); }
    CString getManualEditFormat() const { return m_text; }
    // Text and family compare byte for byte.
    bool operator==(const MFancyText& other) const;
    bool operator!=(const MFancyText& other) const { return !(*this == other); }
    // Version, text, flags, point size, family, colour. A run read in the family "Symbol" has the
    // characters of the old byte encoding mapped to Unicode.
    void Serialize(CArchive& ar) override;

    // Pixel size = point size * 20 (twips), clamped to what a font can take; the stored size stays.
    QFont getFont() const;
    // Draws (or measures) the run on the baseline at point in its colour, advancing point.x when drawing.
    MTextSize PDOutput(VnPainter* painter, CPoint& point, int measureOnly) override;

    // HTML text to stand between the formulas of a page: the escaped text, in a styled span unless the
    // run has the default style. Symbol runs go only where they have a special case.
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJax(MMathJax::Type type) override;
    // The math text of the few Symbol runs that have one; empty otherwise.
    CString getMathJaxSpecialCase(MMathJax::Type type) const;
    // The run as a text block inside a formula, escaped; its style is not carried over.
    CString getTextBlockForMathJax(MMathJax::Type type) const;

    // The repair of Symbol runs written with the old byte encoding (a Latin a standing for alpha).
    void fixSymbolFontChars();
    static bool containsSymbolCharsFromOtherPlatform(const QString& text);
    static void remapSymbolCharsFromOtherPlatform(QString& text);

    CString m_text;
    // Bits of Style; other bits are kept and compared but change nothing.
    unsigned m_flags = 0;
    int m_pointSize = 12;
    CString m_family;
    unsigned m_colour = 0;

private:
    MFancyText();
};

// The text holds one of "gjpqy()", which reach below the baseline.
bool containsDescender(const CString& text);
