// The typesetting and TeX/AsciiMath text of vector variables: bold letters, or letters and names under an
// arrow.

#include "math/objects/MVectorVar.h"

#include "core/CPoint.h"
#include "math/typeset/MDrawingPreferences.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"
#include "output/VnPainter.h"
#include "output/VnTextMetrics.h"

#include <QColor>
#include <QFont>

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace {

// Typesets a vector variable and writes it as TeX or AsciiMath. Both paths first settle whether
// there is an arrow: a named vector gets one whatever the preference, a letter only under the
// arrow style. Drawing then runs left to right, from leading space through text, arrow and
// trailing space to subscript, adding the same widths to the result whether it draws or only
// measures. The arrow itself is painted by a callback shared by the whole program, which has to be
// set before any arrow appears.
std::atomic<MVectorVar::ArrowDrawer> g_arrowDrawer{nullptr};

// Centred dots: the horizontal ellipsis raised by a fifth of its ascent.
constexpr char centredDotsCode = 29;
constexpr int horizontalEllipsisChar = 75;

bool arrowPreferred()
{
    return getDrawingPreferences().vectorStyle == MVectorStyle::arrow;
}

// The ink of a text in font-metric coordinates (y down, 0 on the baseline): one character's own box, or
// the whole text's left and right with the characters' united top and bottom.
QRect inkRectangle(const VnTextMetrics& metrics, const QString& text)
{
    if (text.size() == 1)
        return metrics.boundingRect(text[0]);
    const QRect whole = metrics.boundingRect(text);
    // QRect::united with a null rectangle gives back the other one, so the first character alone
    // sets the starting top and bottom.
    QRect characters;
    for (const QChar c : text)
        characters = characters.united(metrics.boundingRect(c));
    return QRect(QPoint(whole.left(), characters.top()), QPoint(whole.right(), characters.bottom()));
}

} // namespace

// With a null drawer PDOutput still reserves the arrow's width but paints no arrow.
void MVectorVar::setArrowDrawer(ArrowDrawer drawer)
{
    g_arrowDrawer.store(drawer);
}

MTextSize MVectorVar::PDOutput(VnPainter* painter, CPoint& point, int measureOnly)
{
    return PDOutput(painter, point, setBaseFont(), measureOnly);
}

// With measureOnly set, point stays where it is and nothing is painted, yet the size returned is
// worked out by the same steps as when drawing. A change to a width must therefore be made to both
// result and point.x.
MTextSize MVectorVar::PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    const bool arrowStyle = arrowPreferred();
    // arrowStyle is the preference alone and picks the spacing functions; drawArrow also covers
    // names and picks fonts and the arrow. A named vector under the bold style thus has an arrow
    // but the bold style's spacing.
    const bool drawArrow = isNamed() || arrowStyle;
    const char letter = m_var.getLetter();

    const QFont symbol = getSymbolFont(font, false);
    QFont letterFont;
    QFont symbolLetterFont = symbol;
    // Bold and arrow are alternatives: under an arrow the letter keeps the ordinary variable font,
    // without one both the letter and the symbol font turn bold.
    if (drawArrow) {
        letterFont = getVariableFont(font);
    } else {
        letterFont = *font;
        letterFont.setWeight(QFont::Bold);
        symbolLetterFont.setWeight(QFont::Bold);
    }
    const int space = getSpaceWidth(painter, letterFont);

    const int lead = arrowStyle ? getVariableLeadingSpace(space, letter) : getVectorVarLeadingSpace(space, letter);
    if (!measureOnly)
        point.x += lead;
    MTextSize result(lead, 0, 0);

    QString text;
    QFont textFont = letterFont;
    if (isNamed()) {
        text = QString::fromUtf8(static_cast<const char*>(m_name));
    } else {
        text = m_var.getLetterText();
        if (m_var.isSpecialVariable()) {
            // Only theta and phi turn italic, and only under an arrow; other special variables use
            // the symbol font, bold when there is no arrow.
            const bool italicSymbol = drawArrow && (letter == MVar::THETA || letter == MVar::PHI);
            textFont = italicSymbol ? getSymbolFont(font, true) : symbolLetterFont;
        }
    }

    MTextSize textBox;
    if (!isNamed() && letter == centredDotsCode) {
        text = getChar(horizontalEllipsisChar);
        textFont = symbolLetterFont;
        // Measured first because the raise depends on the ascent: an ascent of 200 lifts the dots
        // by 42. They are drawn through a copy of the point, so the caller's baseline stays put
        // and x has to be advanced by hand.
        textBox = appendToPD(painter, textFont, text, point, 1);
        if (!measureOnly) {
            CPoint raised(point.x, point.y + textBox.ascent() * 21 / 100);
            appendToPD(painter, textFont, text, raised, 0);
            point.x += textBox.width();
        }
    } else {
        textBox = appendToPD(painter, textFont, text, point, measureOnly);
    }

    int minWidth = 0;
    if (drawArrow) {
        painter->setFont(textFont);
        const QRect ink = inkRectangle(painter->fontMetrics(), text);
        // The arrow runs past the ink by 7/12 of a space, and the variable must be at least that
        // wide. With lead 3, ink.right() 20 and space 24 this gives 3 + 20 + 14 = 37.
        minWidth = lead + ink.right() + space * 7 / 12;
        if (!measureOnly) {
            // Loaded once into a local, so a drawer replaced meanwhile cannot become null between
            // the test and the call.
            if (const ArrowDrawer drawer = g_arrowDrawer.load()) {
                // The text has already moved point past itself, so its width is taken off again to
                // find the ink's left edge. Metrics count y downwards and point counts it upwards,
                // hence the ink's top is added as a positive height.
                const CPoint origin(int(point.x - textBox.width() + ink.left()), point.y + std::abs(ink.top()));
                const int length = ink.right() - ink.left() + 1 + space * 7 / 12;
                drawer(painter, origin, length, space, painter->pen().color());
            }
        }
    }

    // Every vector letter stands as high as a plus sign, whatever its glyph.
    const MTextSize plus = appendToPD(painter, symbol, QStringLiteral("+"), point, 1);
    textBox.setHeight(plus.height());
    textBox.setDescent(plus.descent());
    result += textBox;

    const int trail =
        arrowStyle ? getVariableTrailingSpace(space, letter) : getVectorVarTrailingSpace(space, letter);
    if (!measureOnly)
        point.x += trail;
    result.setWidth(result.width() + trail);

    if (MMathObject* subscript = hasSubscript() ? m_var.getSubscript() : nullptr) {
        const QFont superscript = getSuperscriptFont(&symbol);
        const int w = getSpaceWidth(painter, superscript);
        // The size has to be set before getSize, or the box would be measured at the subscript's
        // former size.
        subscript->setBaseFontSize(getSubscriptTwipSize(font));
        const MTextSize box = subscript->getSize(nullptr);
        if (!measureOnly) {
            // This puts the top of the subscript's box w above the baseline, so its bottom lies
            // height - w below it. With w 20 and height 90 the descent becomes at least 70.
            CPoint at(point.x, int(point.y + w - box.ascent()));
            subscript->PDOutput(painter, at, 0);
            point.x += box.width();
        }
        result.setDescent(std::max(result.descent(), box.height() - w));
        result.setWidth(result.width() + box.width());
    }

    // A narrow letter is padded to the arrow's length, so what follows does not run under the
    // arrow's tip: a width of 30 against a minimum of 37 moves point 7 further.
    if (drawArrow && result.width() < minWidth) {
        if (!measureOnly)
            point.x += minWidth - result.width();
        result.setWidth(minWidth);
    }
    return result;
}

QList<MExpression*> MVectorVar::collectExpressions() const
{
    const MMathObject* subscript = m_var.getSubscript();
    return subscript ? subscript->collectExpressions() : QList<MExpression*>();
}

bool MVectorVar::canGetForMathJax(MMathJax::Type type)
{
    // The letter is asked only when there is no name, because a name is written in the letter's
    // place.
    if (!isNamed() && m_var.canGetForMathJax(type))
        return true;
    return MMathJax::canBeTextSubscript(type, m_name);
}

// The accent depends on the length of the text: a name AB gives \vec{AB}, while ABC gives
// \overrightarrow{ABC}. In AsciiMath a text that is not a single element is put in parentheses, so
// that the command covers all of it.
CString MVectorVar::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    // Any type but TeX writes AsciiMath.
    if (type != MMathJax::TeX)
        type = MMathJax::AsciiMath;
    const bool tex = type == MMathJax::TeX;
    const bool arrowStyle = isNamed() || arrowPreferred();
    const CString text = isNamed() ? m_name : m_var.printToMathJax(type);
    if (!tex) {
        const CString command = arrowStyle ? "vec" : "bb";
        if (MMathJax::isOneAsciiMathElement(text, false, false))
            return MMathJax::concat(type, command, text);
        return command + "(" + text + ")";
    }
    if (isNamed()) {
        if (m_name.GetLength() == 1)
            return MMathJax::concat(type, "\\vec", text);
        if (m_name.GetLength() == 2)
            return "\\vec{" + text + "}";
        return "\\overrightarrow{" + text + "}";
    }
    if (arrowStyle)
        return text.GetLength() == 1 ? MMathJax::concat(type, "\\vec", text) : "\\vec{" + text + "}";
    if (m_var.isSpecialVariable())
        return "\\boldsymbol{" + text + "}";
    // The opening brace sits in the command and the closing one after the text, which keeps \bf
    // from reaching beyond this letter.
    return MMathJax::concat(type, "{\\bf", text + "}");
}

bool MVectorVar::canBeSurroundedBySimpleTexParen() const
{
    return !isNamed() && !arrowPreferred() && m_var.canBeSurroundedBySimpleTexParen();
}
