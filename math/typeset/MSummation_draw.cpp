// The sigma layout of a summation (limits centred above and below the sign, the body beside it) and its
// TeX and AsciiMath text.

#include "math/objects/MSummation.h"

#include "core/CPoint.h"
#include "math/engine/MExpression.h"
#include "math/objects/MEquation.h"
#include "math/objects/MFancyText.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr unsigned invalidColour = 255;
constexpr int sigmaCode = 74;

} // namespace

// Returns pointers to expressions this summation owns, so they stay usable only while its limits
// and body are neither replaced nor destroyed. The lower limit is an equation and gives two
// entries, its left side and then its right; an invalid summation gives an empty list.
QList<MExpression*> MSummation::collectExpressions() const
{
    QList<MExpression*> expressions;
    if (!isValid())
        return expressions;
    expressions.append(&m_lowerLimit->m_left);
    expressions.append(&m_lowerLimit->m_right);
    expressions.append(m_upperLimit.get());
    expressions.append(m_body.get());
    return expressions;
}

QFont MSummation::getSigmaFont(QFont* font)
{
    QFont sigma = getSymbolFont(font, false);
    sigma.setPixelSize(2 * std::abs(font->pixelSize()));
    return sigma;
}

// Seven twelfths of the base size, rounded down: 24 pixels give 14. The floor of 1 matters for
// tiny fonts, since 7 * 1 / 12 is 0 and QFont does not accept a pixel size of 0.
QFont MSummation::getLimitFont(QFont* font)
{
    QFont limit(*font);
    limit.setPixelSize(std::max(1, 7 * std::abs(font->pixelSize()) / 12));
    return limit;
}

// A summation directly inside another gets parentheses. Drawing and text output both ask here, so
// the two forms agree.
bool MSummation::ruleNeedsParen() const
{
    return m_body && m_body->type == ETSUM;
}

MTextSize MSummation::PDOutput(VnPainter* painter, CPoint& point, int measureOnly)
{
    return PDOutput(painter, point, setBaseFont(), measureOnly);
}

// Measures the sign, limits and body first, places them from those sizes, and draws only when
// measureOnly is 0. For a valid summation, measuring leaves point alone and drawing moves it right
// by the full width.
MTextSize MSummation::PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    if (!isValid()) {
        MFancyText invalid("Invalid summation", *font);
        invalid.m_colour = invalidColour;
        return invalid.PDOutput(painter, point, measureOnly);
    }
    QFont sigmaFont = getSigmaFont(font);
    QFont limitFont = getLimitFont(font);
    const QString sigma = getChar(sigmaCode);
    const int paren = ruleNeedsParen() ? 1 : 0;
    const CPoint origin = point;
    // PDOutput takes its point by reference and may advance it, so each measurement starts again
    // from a fresh copy of the origin.
    CPoint scratch = origin;
    const MTextSize s = appendToPD(painter, sigmaFont, sigma, scratch, 1);
    scratch = origin;
    const MTextSize l = m_lowerLimit->PDOutput(painter, scratch, &limitFont, 1);
    scratch = origin;
    const MTextSize u = m_upperLimit->PDOutput(painter, scratch, &limitFont, 0, 0, 0, 1, 0);
    scratch = origin;
    const MTextSize b = m_body->PDOutput(painter, scratch, font, paren, 0, 0, 1, 0);

    // The sign and limits share a column as wide as the widest of them, each centred in it. With
    // widths of 40 for the sign, 60 below and 20 above, w is 60 and they start at 10, 0 and 20.
    const long w = std::max({s.width(), l.width(), u.width()});
    const long ox = origin.x;
    const long oy = origin.y;
    // y grows upwards and these are baselines. With a sign of height 80, ascent 60 and descent 20,
    // its baseline is 10 below the line; an upper limit of descent 4 then sits at -10 + 4 + 42 =
    // 36 above it.
    CPoint sign(int(ox + w / 2 - s.width() / 2), int(oy - s.height() / 8));
    CPoint lower(int(ox + w / 2 - l.width() / 2), int(oy - s.descent() / 2 - l.ascent()));
    CPoint upper(int(ox + w / 2 - u.width() / 2), int(sign.y + u.descent() + 7 * s.ascent() / 10));
    CPoint body(int(ox + w + s.width() / 5), int(oy));

    // Baseline offsets are added so that the limits' extents count from the body's baseline, which
    // is the baseline of the whole box.
    const long ascent = std::max(b.ascent(), u.ascent() + (upper.y - oy));
    const long descent = std::max(b.descent(), l.descent() + (oy - lower.y));
    const long width = w + s.width() / 5 + b.width();
    const MTextSize size(width, ascent + descent, descent);
    if (measureOnly)
        return size;
    appendToPD(painter, sigmaFont, sigma, sign, 0);
    m_lowerLimit->PDOutput(painter, lower, &limitFont, 0);
    m_upperLimit->PDOutput(painter, upper, &limitFont, 0, 0, 0, 0, 0);
    m_body->PDOutput(painter, body, font, paren, 0, 0, 0, 0);
    point.x += int(width);
    return size;
}

bool MSummation::canGetForMathJax(MMathJax::Type type)
{
    return isCompletelyValid() && m_lowerLimit->canGetForMathJax(type) && m_upperLimit->canGetForMathJax(type) &&
           m_body->canGetForMathJax(type);
}

CString MSummation::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    if (!canGetForMathJax(type))
        return CString();
    const CString lower = m_lowerLimit->getForMathJaxInsideMathOnly(type);
    CString upper = m_upperLimit->getForMathJaxInsideMathOnly(type);
    const CString body = m_body->printToMathJax(type, ruleNeedsParen() ? 1 : 0, 0, 0, 0, 0);
    if (type == MMathJax::TeX) {
        // A script without braces covers a single TeX element, so a longer upper limit is wrapped.
        // The lower limit is wrapped unconditionally.
        if (!MMathJax::isOneTexElement(upper))
            upper = "{" + upper + "}";
        return MMathJax::concat(type, "\\sum_{" + lower + "}^" + upper, body);
    }
    if (!MMathJax::isOneAsciiMathElement(upper, true, true))
        upper = "(" + upper + ")";
    return MMathJax::concat(type, "sum_(" + lower + ")^" + upper, body);
}
