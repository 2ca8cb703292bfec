/*
 * Derives whole-number layout distances from a font's line height and from the measured boxes of
 * sample characters, and builds the radical sign and angle brackets as geometry. Measuring goes
 * through one helper that uses a throwaway origin, so asking for a distance never moves the
 * caller's drawing point. Drawn symbols take their colour from the painter's current pen, which
 * must therefore be set beforehand. Drawing code works with y upward from the given point.
 */
#include "math/typeset/MLayoutMetrics.h"

#include "core/CPoint.h"
#include "core/VnNumeric.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"
#include "output/VnPainter.h"

#include <QPainterPath>
#include <QPointF>

#include <cmath>

namespace {


// The font's line height; 0 when it does not fit an int (or the font has no pixel size).
int lineHeightOf(QFont const* font)
{
    // Clamping here keeps fractions of the line height at zero rather than negative when no usable
    // height comes back.
    int const height = getMFCtmHeight(font);
    return height < 0 ? 0 : height;
}

MTextSize measured(VnPainter* painter, QFont const& font, QString const& text)
{
    CPoint origin(0, 0);
    return appendToPD(painter, font, text, origin, 1);
}

double degrees(double radians)
{
    return radians * 180.0 / vnPi;
}

double radians(double degrees)
{
    return degrees * vnPi / 180.0;
}

double length(QPointF const& v)
{
    return std::hypot(v.x(), v.y());
}

// The unsigned angle in degrees (0 to 180) between two directions; NaN when either has no length.
double angleBetween(QPointF const& a, QPointF const& b)
{
    // Rounding can push the quotient for parallel directions just past 1 or -1, where acos has no
    // value, hence the clamp in the next step.
    double const cosine = (a.x() * b.x() + a.y() * b.y()) / (length(a) * length(b));
    return degrees(std::acos(std::fmax(-1.0, std::fmin(1.0, cosine))));
}

} // namespace

int getLineHeight(QFont const* font)
{
    // Multiplying before dividing loses less to truncation: a height of 23 gives 69 / 5 = 13,
    // while 3 * (23 / 5) would give 12.
    return (3 * lineHeightOf(font)) / 5;
}

int getFractionThickness(QFont const& font)
{
    // Heights under 25 give 0, a width that Qt draws as a cosmetic line one pixel wide.
    return lineHeightOf(&font) / 25;
}

QPen getFractionBarPen(VnPainter* painter, QFont const* font)
{
    return getSymbolPen(painter, getFractionThickness(*font), Qt::FlatCap);
}

QPen getSymbolPen(VnPainter* painter, int width, Qt::PenCapStyle cap)
{
    QPen pen(painter->pen().color());
    pen.setWidth(width);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(cap);
    return pen;
}

QFont getHeadingFont()
{
    // A copy, so that the new pixel size does not reach the shared base font.
    QFont font(*setBaseFont());
    font.setPixelSize(320);
    return font;
}

int getDenominatorTop(VnPainter* painter, QFont const* font)
{
    // With a line height of 300 and an ascent of 220 this is 180 - 220 = -40, so the box then
    // starts above the baseline.
    return getLineHeight(font) - int(measured(painter, *font, QStringLiteral(" ")).ascent());
}

int getNumeratorBottom(VnPainter* painter, QFont const* font)
{
    return getLineHeight(font) - int(measured(painter, *font, QStringLiteral(" ")).descent());
}

int getExponentBottom(VnPainter* painter, QFont const* font)
{
    QFont const symbols = getSymbolFont(font, false);
    QFont const smaller = scaleGivenFont(font, 8, 12);
    long const height = measured(painter, symbols, QStringLiteral("Q")).height();
    long const descent = measured(painter, smaller, QStringLiteral("Q")).descent();
    // With a symbol height of 360, a descent of 50 and a line height of 360, the result is 360 -
    // (50 + 140) = 170.
    return int(height - (descent + (7 * lineHeightOf(font)) / 18));
}

int getCommonDescent(VnPainter* painter, QFont const* font)
{
    return int(measured(painter, *font, QStringLiteral("x")).descent());
}

int getRadicalWidth(VnPainter* painter, QFont const* font)
{
    return int(measured(painter, *font, QStringLiteral("m")).width());
}

int getSubscriptTop(VnPainter* painter, QFont const& font)
{
    return int(measured(painter, font, QStringLiteral("h")).height() / 2);
}

int getLogSpacing(VnPainter* painter, QFont const& font)
{
    return int(measured(painter, font, QStringLiteral("x")).width() / 2);
}

QFont getFunctionFont(QFont const* font)
{
    QFont upright(*font);
    upright.setStyle(QFont::StyleNormal);
    return upright;
}

void getRadicalMeasurements(int h, int w, CPoint& p1, CPoint& p2, CPoint& p3, CPoint& p4, CPoint& p5)
{
    // For h = 100 and w = 80 the points are (0, 30), (16, 40), (50, 0), (80, 100) and (60, 40).
    p1 = CPoint(0, (3 * h) / 10);
    p2 = CPoint(w / 5, (4 * h) / 10);
    p3 = CPoint((5 * w) / 8, 0);
    p4 = CPoint(w, h);
    p5 = CPoint((15 * w) / 20, (8 * h) / 20);
}

void drawRadicalSign(VnPainter* painter, QFont const* font, CPoint origin, int w, MTextSize const& box)
{
    // The division is done in integers before the conversion, so the stroke matches
    // getFractionThickness: 360 gives 14, not 14.4.
    double const t = lineHeightOf(font) / 25;
    double const d = getCommonDescent(painter, font);
    double const W = double(box.width());
    double const H = double(box.height());

    // The knee at the top of the short left stroke, the bottom vertex, and the top of the long stroke.
    QPointF const p1(0.22 * w, 0.4 * H + d);
    QPointF const p5(0.62 * w, 0.75 * d);
    QPointF const top(w + t / 2, H);
    double const a = angleBetween(top - p5, QPointF(1, 0));
    // The underside of the bar meets the right edge of the long stroke here: going down t on a
    // slope of a degrees moves left by t / tan(a).
    QPointF const p6(w + t / 2 - t / std::tan(radians(a)), H - t);
    QPointF const p7(W + w, H - t);
    QPointF const p8(W + w, H);
    // Measured horizontally, a stroke of thickness t and slope a is t / sin(a) wide, written here
    // as the cosine of the complement.
    QPointF const p9(w + t / 2 - t / std::cos(radians(90 - a)), H);
    // The falling stroke is 1.5 t thick. The asin term turns its edge so that the parallel edge at
    // that distance passes through p5; an argument above 1 yields a NaN, which the corner check
    // below catches.
    double const b = angleBetween(p1 - p5, QPointF(-1, 0)) - degrees(std::asin(1.5 * t / length(p1 - p5)));
    // Dividing by tan(b) sets the short rising stroke at a right angle to the falling one.
    QPointF const p2(-t / 2, p1.y() - (p1.x() + t / 2) / std::tan(radians(b)));
    QPointF const p3 = p2 + t * QPointF(std::cos(radians(b)), -std::sin(radians(b)));
    QPointF const rise = p1 - p2;
    // The inner corner stops 1.5 t early, leaving room for the thickness of the falling stroke.
    QPointF const p4 = p3 + (length(rise) - 1.5 * t) / length(rise) * rise;
    double const s = std::sin(radians(180 - a - b));
    // The inner vertex lies t from the long stroke's right edge and 1.5 t from the falling
    // stroke's lower edge; dividing by s turns those distances into steps along the slanted edges.
    QPointF const p10 = p5 + (1.5 * t / s) * QPointF(std::cos(radians(a)), std::sin(radians(a))) +
                        (t / s) * QPointF(std::cos(radians(180 - b)), std::sin(radians(180 - b)));

    // A degenerate box or a stroke thicker than the falling stroke is long leaves corners that are not
    // numbers; no device or writer must see them.
    QPointF const corners[] = {p1, p2, p3, p4, p5, p6, p7, p8, p9, p10};
    for (QPointF const& corner : corners) {
        if (!std::isfinite(corner.x()) || !std::isfinite(corner.y()))
            return;
    }
    QPointF const shift(origin.x, origin.y);
    QPainterPath path;
    path.moveTo(corners[0] + shift);
    for (int i = 1; i < 10; ++i)
        path.lineTo(corners[i] + shift);
    // Filling closes the outline from p10 back to p1, so no last line is added.
    painter->fillPath(path, QBrush(painter->pen().color(), Qt::SolidPattern));
}

MTextSize PDPrintParen(VnPainter* painter, CPoint& point, QFont* font, MTextSize const& box, int open,
                       int measureOnly)
{
    return appendToPDStretched(painter, font, open ? QStringLiteral("(") : QStringLiteral(")"), point, box, 1,
                               measureOnly, 15, 0.0);
}

MTextSize drawAngledBracket(MTextSize const& box, bool left, VnPainter* painter, CPoint& point, QFont* font,
                            int measureOnly)
{
    int const s = getSpaceWidth(painter, *font);
    // For a space of 60 the bracket is 30 + 10 = 40 shorter than the box, and 10 of that comes off
    // the descent.
    MTextSize const result(s, box.height() - s / 2 - s / 6, box.descent() - s / 6);
    if (measureOnly)
        return result;
    double const x = point.x;
    double const y = point.y;
    double const bottom = y - double(result.descent());
    double const middle = bottom + 0.5 * double(result.height());
    double const top = y + double(result.ascent());
    // The tip stays a tenth of a space inside the advance width: for s = 60 a left tip is at x + 6
    // and a right one at x + 54.
    QPointF const corners[3] = {
        left ? QPointF(x + s, bottom) : QPointF(x, bottom),
        left ? QPointF(x + s / 10, middle) : QPointF(x + s - s / 10, middle),
        left ? QPointF(x + s, top) : QPointF(x, top),
    };
    // The new pen takes its colour from the current one, so it is made before that is replaced;
    // the caller's pen is put back afterwards.
    QPen const previous = painter->pen();
    painter->setPen(getSymbolPen(painter, s / 5, Qt::FlatCap));
    painter->drawPolyline(corners, 3);
    painter->setPen(previous);
    point.x += s;
    return result;
}
