#pragma once

#include "core/CString.h"
#include "output/MMathJax.h"
#include "output/MTextSize.h"

#include <QList>

class CPoint;
class CRect;
class MExpression;
class QByteArray;
class QImage;
class VnPainter;

// Everything that can be typeset. Its one required operation draws or measures the object on a painter;
// around it every printable object gets its size, an image, the clipboard, a viewer window and the
// TeX/AsciiMath wrapper for the web. Numbers, terms and expressions derive from it alone; math objects,
// figures and questions have it as their second base after CObject.
class MPrintable
{
public:
    MPrintable() = default;
    // Inline: every expression node holds three printables besides itself.
    virtual ~MPrintable() = default;

    // origin is the left end of the baseline in twips, y upward. With measureOnly set nothing is drawn
    // and origin stays; otherwise the box starts at origin and origin.x advances by the width used. To
    // put the top of the box at y = t, draw at (x, t - ascent).
    virtual MTextSize PDOutput(VnPainter* painter, CPoint& origin, int measureOnly) = 0;
    virtual bool canGetForMathJax(MMathJax::Type type);
    // The delimited formula: "\(" TeX "\)" or AsciiMath between backticks; for Both, the AsciiMath form
    // unless it is empty or at least two bytes longer than the TeX form. Empty when there is none.
    virtual CString getForMathJax(MMathJax::Type type);
    virtual CString getForMathJaxInsideMathOnly(MMathJax::Type type);
    // The expressions the object holds; not owned.
    virtual QList<MExpression*> collectExpressions() const;
    // The largest figure any collected expression reports; 0 without expressions.
    virtual int digitsInLongestNumber() const;
    virtual int maxNumDecimalPlaces() const;

    // The size box, measured at zoom 1.
    MTextSize getSize();
    // Replaces every collected quotient of two real constants by its decimal value.
    void replaceFractionsOfRealNumbersWithDecimals();

    // An image trimmed to what was drawn, with padding blank pixels around it. margins (left, top,
    // right, bottom, in pixels) surround the measured box; when the drawing comes closer than minGap
    // to an edge (drawing may reach beyond the measured box) the margins grow and it is drawn again.
    QImage asImage(double zoomPercent, CRect margins, int minGap, int padding);
    // The measured box plus margin pixels on every side on transparent white; not trimmed.
    QImage asImage(double zoomPercent, int margin);
    void copyToClipboard(int zoomPercent, double marginInches);
    // A standalone SVG picture (UTF-8) made by the own SVG writer, cropped to the drawing plus margin
    // twips; measured with the built-in metrics the writer draws with.
    QByteArray vnSvgBytes(int margin);
    // The cleaned, tightly framed SVG picture the online service receives (Qt's SVG generator); the
    // drawer lives above this layer and is installed at start-up. Without it, vnSvgBytes(0).
    QByteArray svgBytes();
    using SvgDrawer = QByteArray (*)(MPrintable& object);
    static void setSvgDrawer(SvgDrawer drawer);
    // Opens the viewer of printable objects on this object (not owned: it must outlive the window).
    // Only on the GUI thread; anywhere else nothing happens.
    void showInNewWindow(int zoomPercent, bool modal, CString const& title);

    // What the services need of an expression. The expression engine installs these; until it does,
    // no expression is ever collected.
    struct ExpressionHooks
    {
        int (*digitsInLongestNumber)(MExpression const*) = nullptr;
        int (*maxNumDecimalPlaces)(MExpression const*) = nullptr;
        // Replaces, in place, a quotient of two real constant terms by its decimal value.
        void (*replaceFractionOfRealNumbers)(MExpression*) = nullptr;
    };
    static void setExpressionHooks(ExpressionHooks const& hooks);

    // The viewer window lives above this layer and installs its opener at start-up.
    using ViewerOpener = void (*)(MPrintable* object, int zoomPercent, bool modal, CString const& title);
    static void setViewerOpener(ViewerOpener opener);
};

// Puts the image on the system clipboard, recording a resolution of 72 x zoom dots per inch. Only on
// the GUI thread of a GUI application; anywhere else nothing happens.
void copyToClipboard(QImage const& image, double zoom);
