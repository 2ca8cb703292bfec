// The integral layout (a stretched sign slanted by 12 degrees, limits beside it, the integrand and the
// differential) and its TeX and AsciiMath text.

#include "math/objects/MIntegral.h"

#include "core/CPoint.h"
#include "core/VnNumeric.h"
#include "math/engine/MExpression.h"
#include "math/objects/MFancyText.h"
#include "math/typeset/MLimitLists.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int integralSignCode = 79;
// The same angle, in degrees, goes into the box computation and the drawing call, so that the
// space reserved fits the sign drawn.
constexpr double slant = 12;

// The differential: the term d times a lone variable merged into one term such as dx, else null.
std::unique_ptr<MExpression> singleDifferential(const MExpression& variable)
{
    // For anything but a lone variable the callers get null and place d and the variable one after
    // the other.
    if (!variable.isLoneVariable(0, 1))
        return nullptr;
    auto d = std::make_unique<MExpression>(MExpression(MTerm('d', 1)) * variable);
    d->simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return d;
}

} // namespace

QFont MIntegral::getIntegralFontNoRotation(QFont* font)
{
    return scaleGivenFont(font, 29, 12);
}

// Gives box the size of the upright rectangle that encloses other once it is turned by angle, and
// keeps the box's own descent. For 20 by 100 at 12 degrees the width is 19.6 + 20.8, so 40, and
// the height 4.2 + 97.8, so 102.
void MIntegral::adjustIntegralSignSize(MTextSize& box, MTextSize other, double angle)
{
    const double radians = angle * M_PI / 180;
    const double w = double(other.width());
    const double h = double(other.height());
    const long descent = box.descent();
    box.setWidth(roundToInt(w * std::cos(radians) + h * std::sin(radians)));
    box.setHeight(roundToInt(w * std::sin(radians) + h * std::cos(radians)));
    box.setDescent(descent);
}

CString MIntegral::getLowerLimitMathJaxInsideMathOnly(MMathJax::Type type) const
{
    return limitLists::bareText(m_lowerLimit.get(), type);
}

CString MIntegral::getUpperLimitMathJaxInsideMathOnly(MMathJax::Type type) const
{
    return limitLists::bareText(m_upperLimit.get(), type);
}

// The validity test must come first, since the integrand and variable are dereferenced right after
// it. A limit that is absent is no obstacle, but one that exists and gives empty text blocks the
// whole integral.
bool MIntegral::canGetForMathJax(MMathJax::Type type)
{
    return isCompletelyValid() && m_integrand->canGetForMathJax(type) && m_variable->canGetForMathJax(type) &&
           (!m_lowerLimit || !getLowerLimitMathJaxInsideMathOnly(type).IsEmpty()) &&
           (!m_upperLimit || !getUpperLimitMathJaxInsideMathOnly(type).IsEmpty());
}

CString MIntegral::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    if (!canGetForMathJax(type))
        return CString();
    const bool tex = type != MMathJax::AsciiMath;
    const MMathJax::Type textType = tex ? MMathJax::TeX : MMathJax::AsciiMath;
    const CString f = m_integrand->printToMathJax(textType, functionNeedsParen() ? 1 : 0, 0, 0, 0, 0);
    // An index or exponent takes in just the next element, so a longer limit has to be grouped: in
    // TeX, 10 becomes _{10}, because _10 would lower the 1 alone. An absent limit adds nothing,
    // not even the prefix.
    auto limit = [&](const std::unique_ptr<MMathList>& list, const char* prefix) {
        if (!list)
            return CString();
        CString text = limitLists::bareText(list.get(), textType);
        const bool one = tex ? MMathJax::isOneTexElement(text) : MMathJax::isOneAsciiMathElement(text, false, false);
        if (!one)
            text = tex ? "{" + text + "}" : "(" + text + ")";
        return CString(prefix) + text;
    };
    const CString lo = limit(m_lowerLimit, "_");
    const CString up = limit(m_upperLimit, "^");
    // The limits must stand directly after the sign to attach to it. The small space after the
    // integrand sets it apart from the differential.
    CString text = tex ? MMathJax::concat(textType, "\\int" + lo + up, f + "\\,")
                       : MMathJax::concat(textType, MMathJax::concat(textType, "int", lo, up), f, "\\ ");
    if (std::unique_ptr<MExpression> d = singleDifferential(*m_variable))
        return MMathJax::concat(textType, text, d->printToMathJax(textType, 0, 0, 0, 0, 0));
    text = MMathJax::concat(textType, text, "d");
    return MMathJax::concat(textType, text, m_variable->printToMathJax(textType, 0, 0, 0, 0, 0));
}

MTextSize MIntegral::PDOutput(VnPainter* painter, CPoint& point, int measureOnly)
{
    return PDOutput(painter, point, setBaseFont(), measureOnly);
}

// Measures the parts first, because the sign's height depends on the integrand and the limits are
// placed against the sign; then it draws from left to right. The y axis points up here, so ascents
// are added and descents subtracted. A measuring call leaves point where it was, while a drawing
// call moves its x past the differential.
MTextSize MIntegral::PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    if (!isValid()) {
        MFancyText invalid("Invalid Integral (XN2)", *font);
        invalid.m_colour = limitLists::invalidColour;
        return invalid.PDOutput(painter, point, measureOnly);
    }
    const CPoint origin = point;
    const int paren = functionNeedsParen() ? 1 : 0;
    // Measuring calls get this throwaway point, set back to origin before each use, so whatever
    // they do to it cannot shift the real layout.
    CPoint scratch = origin;
    const MTextSize integrand = m_integrand->PDOutput(painter, scratch, font, paren, 0, 0, 1, 0);
    const int space = getSpaceWidth(painter, *font);

    std::unique_ptr<MExpression> single = singleDifferential(*m_variable);
    MExpression d(MTerm('d', 1));
    MTextSize differential;
    scratch = origin;
    if (single) {
        differential = single->PDOutput(painter, scratch, font, 0, 0, 0, 1, 0);
    } else {
        differential = d.PDOutput(painter, scratch, font, 0, 0, 0, 1, 0);
        scratch = origin;
        differential = differential + m_variable->PDOutput(painter, scratch, font, 0, 0, 0, 1, 0);
    }

    MTextSize lower;
    MTextSize upper;
    MTextSize xSize;
    if (m_lowerLimit || m_upperLimit) {
        QFont limitFont = scaleGivenFont(font, 25, 36);
        // Same ratio as the font above, so the x measured below has the size of the limits' text.
        // A font of 48 pixels gives 33.
        const int limitSize = std::abs(font->pixelSize()) * 25 / 36;
        for (const std::unique_ptr<MMathList>* limit : {&m_lowerLimit, &m_upperLimit}) {
            if (!*limit)
                continue;
            (*limit)->setBaseFontSize(limitSize);
            scratch = origin;
            (limit == &m_lowerLimit ? lower : upper) = (*limit)->PDOutput(painter, scratch, 1);
        }
        // The ascent of a small x is the yardstick for how far each limit overlaps the end of the
        // sign, however tall the limit itself is.
        MExpression x(MTerm('x', 1));
        scratch = origin;
        xSize = x.PDOutput(painter, scratch, &limitFont, 0, 0, 0, 1, 0);
    }

    // The fraction 1/x, enlarged by a tenth, sets the least size of the sign, so a low integrand
    // such as x still gets a tall one.
    MExpression reference(ETQUOTIENT, new MExpression(1L), new MExpression(MTerm('x', 1)));
    scratch = origin;
    MTextSize r = reference.PDOutput(painter, scratch, font, 0, 0, 0, 1, 0);
    r.setHeight(r.height() + r.height() / 10);
    r.setDescent(r.descent() + r.descent() / 10);
    // Ascent and descent are maximised separately, so the sign covers both boxes: ascents 30 and
    // 40 with descents 20 and 15 give height 60 and descent 20.
    const long targetDescent = std::max(r.descent(), integrand.descent());
    const MTextSize target(1977, std::max(r.ascent(), integrand.ascent()) + targetDescent, targetDescent);

    QFont signFont = getIntegralFontNoRotation(font);
    const QString glyph = getChar(integralSignCode);
    scratch = origin;
    // A trial run that measures the upright sign without drawing it. The slanted box is worked out
    // from this size.
    const MTextSize sg = appendToPDStretched(painter, &signFont, glyph, scratch, target, 0, 1, 5, 0);
    MTextSize t = target;
    adjustIntegralSignSize(t, sg, slant);
    // The height gained by slanting is shared between top and bottom: a target of 100 with descent
    // 40 that grows to 102 gets descent 41.
    t.setDescent(targetDescent + (t.height() - target.height()) / 2);
    // The extra four percent is for the drawing call alone; the limits are still placed by t.
    MTextSize drawingBox(t.width(), MulDiv(int(t.height()), 104, 100), t.descent());

    CPoint signAt{int(origin.x + (t.width() - sg.width()) / 2), int(origin.y - t.height() / 40)};
    // The first call that can paint, as it passes on the caller's measureOnly.
    const MTextSize drawnSign =
        appendToPDStretched(painter, &signFont, glyph, signAt, drawingBox, 0, measureOnly, 5, slant);
    long x = origin.x + (t.width() - sg.width()) / 2 + drawnSign.width() + space / 4;
    long top = origin.y + t.ascent();
    long bottom = origin.y - t.descent();
    long right = x;
    if (m_lowerLimit) {
        // The foot of the slanted sign lies to the left, so the lower limit is pulled back under
        // it by four tenths of the width. Its top edge sits one x-ascent above the sign's bottom,
        // so a taller limit grows downwards.
        CPoint at{int(x - 4 * t.width() / 10), int(origin.y - t.descent() + xSize.ascent() - lower.ascent())};
        right = std::max(right, long(at.x) + lower.width());
        bottom = std::min(bottom, at.y - lower.descent());
        if (!measureOnly)
            m_lowerLimit->PDOutput(painter, at, 0);
    }
    if (m_upperLimit) {
        // The mirror image of the lower limit: the bottom edge sits one x-ascent below the sign's
        // top, so a taller limit grows upwards.
        CPoint at{int(x), int(origin.y + t.ascent() - xSize.ascent() + upper.descent())};
        right = std::max(right, long(at.x) + upper.width());
        top = std::max(top, at.y + upper.ascent());
        if (!measureOnly)
            m_upperLimit->PDOutput(painter, at, 0);
    }
    // The limit that reaches further right decides where the integrand starts, so it clears both.
    x = right;
    if (!measureOnly) {
        CPoint at{int(x), origin.y};
        m_integrand->PDOutput(painter, at, font, paren, 0, 0, 0, 0);
    }
    x += integrand.width() + space;
    if (!measureOnly) {
        CPoint at{int(x), origin.y};
        if (single) {
            single->PDOutput(painter, at, font, 0, 0, 0, 0, 0);
        } else {
            // Both calls share one point, so the variable is drawn where d left off.
            d.PDOutput(painter, at, font, 0, 0, 0, 0, 0);
            m_variable->PDOutput(painter, at, font, 0, 0, 0, 0, 0);
        }
    }
    x += differential.width();
    // The box spans the highest and lowest edges of sign and limits: with origin.y 0, top 70 and
    // bottom -30 the height is 100 and the descent 30.
    const MTextSize size(x - origin.x, top - bottom, origin.y - bottom);
    point = origin;
    if (!measureOnly)
        point.x = int(x);
    return size;
}
