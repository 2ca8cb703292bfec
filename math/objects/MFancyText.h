#pragma once

#include "core/CString.h"
#include "output/MMathJax.h"
#include "output/MTextSize.h"

class CArchive;
class CPoint;
class QFont;
class VnPainter;

// One run of text in one style: the words that stand among typeset math, such as error texts. So far only
// what the drawing needs: the run, its font and colour, drawn on a baseline.
class MFancyText
{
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
    // The font's family, weight, italic and underline at its pixel size / 20 points; black.
    MFancyText(CString text, const QFont& font);
    MFancyText(const MFancyText& other) = default;
    MFancyText& operator=(const MFancyText& other) = default;
    virtual ~MFancyText();

    // The text underlined, 12 pt "Times New Roman", in the error colour: what typed math that does not
    // read shows as.
    static MFancyText formatAsError(const CString& text);
    static constexpr unsigned errorColour = 0x2AB5FC;

    bool isErrorStyle() const;
    bool canManualEdit() const { return isErrorStyle(); }
    CString getManualEditFormat() const { return m_text; }
    // The HTML-escaped text, in a styled span unless the run has the default style: the run standing
    // among the formulas of a page.
    CString getForMathJaxAsHtml() const;
    bool operator==(const MFancyText& other) const;
    // Version, text, flags, point size, family, colour.
    void Serialize(CArchive& ar);

    // Pixel size = point size * 20, so that metrics come out in twips.
    QFont getFont() const;
    // Draws (or measures) the run on the baseline at point in its colour, advancing point.x when drawing.
    virtual MTextSize PDOutput(VnPainter* painter, CPoint& point, int measureOnly);
    // The run as a text block inside a formula, escaped; its style is not carried over.
    CString getForMathJax(MMathJax::Type type) const;

    CString m_text;
    unsigned m_flags = 0;
    int m_pointSize = 12;
    CString m_family;
    unsigned m_colour = 0;
};
