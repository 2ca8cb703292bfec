// A hyperbola on a plane: the window around it, its two lobes as chains of fitted cubics clipped at the
// window, fitting and the marked asymptotes, foci, vertices and central rectangle.

#include "ridoreva/graphs/MHyperbola.h"

#include "core/VnNumeric.h"
#include "math/engine/MNumber.h"
#include "math/objects/MEquation.h"
#include "problemkit/MQuadratics.h"
#include "ridoreva/elements/MBezierFigure.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MRectangle.h"
#include "ridoreva/elements/MSimpleBezierFigure.h"
#include "ridoreva/elements/MVector.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr unsigned int hyperbolaCurveColour = 0xFF0000;
constexpr int hyperbolaCurveThickness = 20;
// Splits happen at depths 2, 4, 8 and 16, so this limit gives 16 pieces to each half of a lobe and
// 32 to a lobe, as long as the midpoints are finite.
constexpr int hyperbolaLobeDepthLimit = 32;
constexpr int hyperbolaLargestDepth = 1024;
// A discriminant this small against its terms is rounding at a vertex, where the two roots meet.
constexpr double hyperbolaVertexTolerance = 1e-9;

// Gives NaN for an expression without a decimal value. The NaN runs on through the arithmetic, so
// the drawing code can test finished points once instead of testing each coefficient.
double hyperbolaNumber(const MExpression& e)
{
    double v = 0;
    return e.asDecimal(v, 0, 0) ? v : std::nan("");
}

// The smaller or larger root of p t^2 + q t + r = 0; NaN without a real root.
double hyperbolaRoot(double p, double q, double r, bool larger)
{
    double discriminant = q * q - 4 * p * r;
    if (discriminant < 0) {
        // The tolerance is relative to the two terms. For p = 1, q = 2, r = 1 + 1e-10 the
        // discriminant is about -4e-10, within the bound of -8e-9, and counts as 0, so both roots
        // are -1. With r = 1.1 it is -0.4 and the result is NaN.
        if (discriminant < -hyperbolaVertexTolerance * (q * q + std::fabs(4 * p * r)))
            return std::nan("");
        discriminant = 0;
    }
    const double first = (-q + std::sqrt(discriminant)) / (2 * p);
    const double second = (-q - std::sqrt(discriminant)) / (2 * p);
    // The sign of p decides which formula gives the larger root, so the roots are compared: p =
    // -1, q = 0, r = 4 gives first = -2 and second = 2.
    return larger ? std::max(first, second) : std::min(first, second);
}

bool hyperbolaFinite(const MPoint& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// The piece from p0 to p1 through m at its middle leaving along t0 and arriving along t1; where no such
// cubic exists, the chord as a cubic with its controls at the thirds.
void hyperbolaAppendPiece(MBezierFigure* figure, const MPoint& p0, const MVector& t0, const MPoint& m,
                          const MVector& t1, const MPoint& p1)
{
    MPoint start = p0;
    MPoint c1;
    MPoint c2;
    MPoint end = p1;
    // A midpoint that is not finite skips the fit altogether, since the test comes first in the
    // condition.
    if (!hyperbolaFinite(m) || !computeBezierSpline(p0, t0, m, t1, p1, start, c1, c2, end, 0.5)) {
        // Start and end are set back to p0 and p1, so the chord does not depend on what a failed
        // fit left in them. From (0, 0) to (3, 6) the controls become (1, 2) and (2, 4).
        start = p0;
        end = p1;
        c1 = MPoint(p0.x + (p1.x - p0.x) / 3, p0.y + (p1.y - p0.y) / 3);
        c2 = MPoint(p0.x + 2 * (p1.x - p0.x) / 3, p0.y + 2 * (p1.y - p0.y) / 3);
    }
    // Only the first piece brings its own start point. Later ones go on from the end of the piece
    // before, so pieces must be appended in order along the arc.
    if (figure->countSplines() == 0)
        figure->addSpline(start, c1, c2, end);
    else
        figure->addSpline(c1, c2, end);
}

bool hyperbolaFigureIsFinite(const MBezierFigure& figure)
{
    const MSimpleBezierFigure* curve = figure.simpleBezierFigure();
    if (!curve)
        return false;
    std::vector<MPoint> points;
    curve->getActivePointArray(points);
    return std::all_of(points.begin(), points.end(), hyperbolaFinite);
}

} // namespace

// The outputs are written before the last test, so they mean something only when the result is
// true.
bool MHyperbola::numericBox(double& h, double& k, double& a, double& b)
{
    if (!isValid())
        return false;
    const MOrderedPair centre = getCenter();
    h = hyperbolaNumber(centre.m_x);
    k = hyperbolaNumber(centre.m_y);
    a = hyperbolaNumber(getA());
    b = hyperbolaNumber(getB());
    return std::isfinite(h) && std::isfinite(k) && std::isfinite(a) && std::isfinite(b);
}

MRidorevaGraph* MHyperbola::drawOnGraph(double size)
{
    double h = 0;
    double k = 0;
    double a = 0;
    double b = 0;
    if (!numericBox(h, k, a, b))
        return nullptr;
    // A margin of 3 around the central rectangle.
    return drawAroundBox(h, k, a + 2, b + 2, size);
}

int MHyperbola::willFitOnGraph(int n)
{
    const MOrderedPair centre = getCenter();
    const double h = hyperbolaNumber(centre.m_x);
    const double k = hyperbolaNumber(centre.m_y);
    const double a = hyperbolaNumber(getA());
    const double b = hyperbolaNumber(getB());
    // Comparisons with NaN are false, so values that are not numbers never fit.
    const double edge = n;
    // The comparisons are strict: centre (0, 0) with a = 3 and b = 4 does not fit n = 6, because b
    // + 2 is exactly 6, but it fits n = 7.
    return h - (a + 2) > -edge && h + (a + 2) < edge && k - (b + 2) > -edge && k + (b + 2) < edge;
}

// With x fixed the conic becomes C y^2 + E y + (A x^2 + D x + F) = 0. For 16x^2 - 9y^2 - 144 = 0
// at x = 5 that is -9y^2 + 256 = 0, so y is 16/3 or -16/3.
int MHyperbola::computeYValues(double x, double& y1, double& y2)
{
    const double a = hyperbolaNumber(m_a);
    const double d = hyperbolaNumber(m_d);
    return solveQuadratic(y1, y2, hyperbolaNumber(m_c), hyperbolaNumber(m_e),
                          a * x * x + d * x + hyperbolaNumber(m_f));
}

int MHyperbola::computeXValues(double y, double& x1, double& x2)
{
    const double c = hyperbolaNumber(m_c);
    const double e = hyperbolaNumber(m_e);
    return solveQuadratic(x1, x2, hyperbolaNumber(m_a), hyperbolaNumber(m_d),
                          c * y * y + e * y + hyperbolaNumber(m_f));
}

// The gradient is (2Ax + D, 2Cy + E). With the signs normalised, the turned vector points up on
// the left lobe, down on the right, rightwards on the upper and leftwards on the lower. For x^2 -
// y^2 = 1 it is (0, 2) at (-1, 0) and (0, -2) at (1, 0). createLobe orders its points to match.
MVector MHyperbola::computeDerivative(double x, double y)
{
    return MVector(2 * hyperbolaNumber(m_c) * y + hyperbolaNumber(m_e),
                   -2 * hyperbolaNumber(m_a) * x - hyperbolaNumber(m_d));
}

double MHyperbola::xOnCurve(double y, bool smaller)
{
    const double c = hyperbolaNumber(m_c);
    const double e = hyperbolaNumber(m_e);
    return hyperbolaRoot(hyperbolaNumber(m_a), hyperbolaNumber(m_d), c * y * y + e * y + hyperbolaNumber(m_f),
                         !smaller);
}

double MHyperbola::yOnCurve(double x, bool larger)
{
    const double a = hyperbolaNumber(m_a);
    const double d = hyperbolaNumber(m_d);
    return hyperbolaRoot(hyperbolaNumber(m_c), hyperbolaNumber(m_e), a * x * x + d * x + hyperbolaNumber(m_f),
                         larger);
}

// Works in graph units up to the finished lobes and converts them only at the end. Each refusal
// comes before the shape is made, so a null result leaves the graph without a new element.
MShape* MHyperbola::drawOnGraph(MRidorevaGraph* graph)
{
    if (!graph || !isValid())
        return nullptr;
    int xMin = 0;
    int xMax = 0;
    int yMin = 0;
    int yMax = 0;
    graph->getLogicalSize(xMin, xMax, yMin, yMax);
    MOrderedPair v1;
    MOrderedPair v2;
    getVertices(v1, v2);
    for (const MOrderedPair* vertex : {&v1, &v2}) {
        const double x = hyperbolaNumber(vertex->m_x);
        const double y = hyperbolaNumber(vertex->m_y);
        // Written as a negated conjunction so that a NaN coordinate, which fails each comparison,
        // is refused too.
        if (!(x > xMin && x < xMax && y > yMin && y < yMax))
            return nullptr;
    }
    // The curve on the four edge lines, each pair in ascending order.
    double leftLow = 0, leftHigh = 0, rightLow = 0, rightHigh = 0;
    double bottomLow = 0, bottomHigh = 0, topLow = 0, topHigh = 0;
    // These are crossings with the whole edge lines, so they may lie outside the window. For a
    // left/right hyperbola each side line cuts its nearer lobe twice, while the top and bottom
    // lines cut both lobes once; for an up/down one it is the other way round.
    if (computeYValues(xMin, leftLow, leftHigh) != 2 || computeYValues(xMax, rightLow, rightHigh) != 2 ||
        computeXValues(yMin, bottomLow, bottomHigh) != 2 || computeXValues(yMax, topLow, topHigh) != 2)
        return nullptr;
    for (const auto& pair : {std::make_pair(&leftLow, &leftHigh), std::make_pair(&rightLow, &rightHigh),
                             std::make_pair(&bottomLow, &bottomHigh), std::make_pair(&topLow, &topHigh)}) {
        // The + root comes first, and it is the smaller one when the leading coefficient is
        // negative, so the order depends on the opening. The clipping below relies on low and
        // high.
        if (*pair.first > *pair.second)
            std::swap(*pair.first, *pair.second);
    }
    // The lobes stay owned here until both have passed the tests, so an early return frees them.
    std::unique_ptr<MBezierFigure> lobes[2];
    if (opensLeftRight()) {
        const double k = hyperbolaNumber(getCenter().m_y);
        // Each lobe end where the lobe leaves the window: on a side edge, or on the top or bottom edge.
        const double leftUpper = leftHigh > yMax ? double(yMax) : leftHigh;
        // For 16x^2 - 9y^2 = 144 in the window -10..10 the side lines are met at about y = 12.72
        // and y = -12.72. Both are outside, so each lobe runs between y = -10 and y = 10.
        const double leftLower = leftLow < yMin ? double(yMin) : leftLow;
        const double rightUpper = rightHigh > yMax ? double(yMax) : rightHigh;
        // Decided from the bottom edge instead: when the crossing there lies beyond xMax, the lobe
        // has already left through the right side, at rightLow.
        const double rightLower = bottomHigh > xMax ? rightLow : double(yMin);
        lobes[0].reset(createHorizontalLobe(leftUpper, k, leftLower, 1, hyperbolaLobeDepthLimit));
        lobes[1].reset(createHorizontalLobe(rightUpper, k, rightLower, 0, hyperbolaLobeDepthLimit));
    } else {
        const double h = hyperbolaNumber(getCenter().m_x);
        // The ends of these lobes are x values. If the curve is above yMax on the left edge, the
        // upper lobe leaves through the top, at the smaller crossing; otherwise it reaches the
        // left side.
        const double upperLeft = leftHigh > yMax ? topLow : double(xMin);
        const double upperRight = topHigh > xMax ? double(xMax) : topHigh;
        const double lowerLeft = bottomLow < xMin ? double(xMin) : bottomLow;
        const double lowerRight = bottomHigh > xMax ? double(xMax) : bottomHigh;
        lobes[0].reset(createVerticalLobe(upperLeft, h, upperRight, 1, hyperbolaLobeDepthLimit));
        lobes[1].reset(createVerticalLobe(lowerLeft, h, lowerRight, 0, hyperbolaLobeDepthLimit));
    }
    for (const auto& lobe : lobes) {
        if (!lobe || !hyperbolaFigureIsFinite(*lobe))
            return nullptr;
    }
    auto* shape = new MShape(CString());
    for (auto& lobe : lobes) {
        graph->convertToRidorevaCoordinatesFixed(lobe.get());
        // The arrows go on after the conversion, so they are added to a figure already in the
        // plane's coordinates.
        lobe->addOutwardArrowAtBothEnds(1.0);
        lobe->m_style.setColor(int(hyperbolaCurveColour), 255);
        lobe->m_style.setThickness(hyperbolaCurveThickness);
        // Must follow the two style settings above, since it is this style that is passed down.
        lobe->passDownStyle();
        shape->addElement(lobe.release());
    }
    graph->addElement(shape);
    return shape;
}

// The flag picks opposite roots in the two cases: the smaller x for the left lobe, the larger y
// for the upper one. On x^2 - y^2 = 1 at y = 0, first gives (-1, 0) and not first gives (1, 0).
MPoint MHyperbola::lobePoint(bool horizontal, double along, int first)
{
    return horizontal ? MPoint(xOnCurve(along, first), along) : MPoint(along, yOnCurve(along, first));
}

MBezierFigure* MHyperbola::createLobe(bool horizontal, double end1, double middle, double end2, int first,
                                      int limit)
{
    // A horizontal lobe runs from end2 to end1, a vertical one from end1 to end2; the second lobe backwards.
    MPoint p = lobePoint(horizontal, horizontal ? end2 : end1, first);
    const MPoint q = lobePoint(horizontal, middle, first);
    MPoint s = lobePoint(horizontal, horizontal ? end1 : end2, first);
    // Without the swap the second lobe would be walked against its tangents, and the fitted pieces
    // would have to leave and arrive backwards.
    if (!first)
        std::swap(p, s);
    if (!hyperbolaFinite(p) || !hyperbolaFinite(q) || !hyperbolaFinite(s))
        return nullptr;
    auto* figure = new MBezierFigure(CString());
    const MVector tp = computeDerivative(p.x, p.y);
    const MVector tq = computeDerivative(q.x, q.y);
    const MVector ts = computeDerivative(s.x, s.y);
    // The lobe is cut at its vertex. Both halves use the same q and tq, so they meet there with a
    // common tangent, and the first half has to be appended before the second.
    subdivide(horizontal, p, tp, tq, q, figure, 2, limit, first);
    subdivide(horizontal, q, tq, ts, s, figure, 2, limit, first);
    return figure;
}

MBezierFigure* MHyperbola::createHorizontalLobe(double y1, double yv, double y2, int first, int limit)
{
    return createLobe(true, y1, yv, y2, first, limit);
}

MBezierFigure* MHyperbola::createVerticalLobe(double x1, double xv, double x2, int first, int limit)
{
    return createLobe(false, x1, xv, x2, first, limit);
}

// Halves the arc until the depth reaches a bound, then appends one piece fitted through the
// midpoint. A midpoint without a finite value ends the recursion early and gives a chord. The half
// at p0 goes first, which keeps the pieces in the order the figure needs.
void MHyperbola::subdivide(bool horizontal, MPoint p0, MVector t0, MVector t1, MPoint p1,
                           MBezierFigure* figure, int depth, int limit, int first)
{
    // The middle halves the span of y (horizontal lobes) or of x (vertical lobes).
    const MPoint m = lobePoint(horizontal, horizontal ? (p0.y + p1.y) / 2 : (p0.x + p1.x) / 2, first);
    // depth doubles from 2, so the bound on it caps an arc at 512 pieces whatever the limit.
    if (depth < limit && depth < hyperbolaLargestDepth && hyperbolaFinite(m)) {
        const MVector tm = computeDerivative(m.x, m.y);
        subdivide(horizontal, p0, t0, tm, m, figure, 2 * depth, limit, first);
        subdivide(horizontal, m, tm, t1, p1, figure, 2 * depth, limit, first);
        return;
    }
    hyperbolaAppendPiece(figure, p0, t0, m, t1, p1);
}

void MHyperbola::subdivideHorizontal(MPoint p0, MVector t0, MVector t1, MPoint p1, MBezierFigure* figure,
                                     int depth, int limit, int first)
{
    subdivide(true, p0, t0, t1, p1, figure, depth, limit, first);
}

void MHyperbola::subdivideVertical(MPoint p0, MVector t0, MVector t1, MPoint p1, MBezierFigure* figure,
                                   int depth, int limit, int first)
{
    subdivide(false, p0, t0, t1, p1, figure, depth, limit, first);
}

void MHyperbola::addAsymptotesToGraph(MRidorevaGraph* graph, int, unsigned int colour)
{
    if (!graph)
        return;
    const double slope = hyperbolaNumber(getB()) / hyperbolaNumber(getA());
    // Also stops a zero semi-axis a, or one without a decimal value, as there is no validity test
    // here.
    if (!std::isfinite(slope))
        return;
    const MOrderedPair centre = getCenter();
    const MExpression m{MNumber(slope, 0)};
    const MExpression x("x");
    // The slope is a decimal while the centre stays exact. With a = 3, b = 4 and centre (1, 2) the
    // lines are y = 1.333...(x - 1) + 2 and its mirror image with the negative slope.
    for (const MExpression& s : {m, -m}) {
        MLineSegment* line =
            graph->addGraphElement(MEquation(MExpression("y"), s * (x - centre.m_x) + centre.m_y));
        if (line)
            line->passDownColor(colour, nullptr, 1);
    }
}

void MHyperbola::addFociToGraph(MRidorevaGraph* graph, int, unsigned int colour)
{
    // The validity test matters because getFoci leaves the pairs untouched for an invalid
    // hyperbola, and the dots would then mark their default values.
    if (graph && isValid()) {
        MOrderedPair f1;
        MOrderedPair f2;
        getFoci(f1, f2);
        addDot(graph, f1, colour);
        addDot(graph, f2, colour);
    }
}

void MHyperbola::addVerticesToGraph(MRidorevaGraph* graph, int, unsigned int colour)
{
    if (graph && isValid()) {
        MOrderedPair v1;
        MOrderedPair v2;
        getVertices(v1, v2);
        addDot(graph, v1, colour);
        addDot(graph, v2, colour);
    }
}

MRectangle* MHyperbola::addCentralRectangleToGraph(MRidorevaGraph* graph, unsigned int colour)
{
    if (!graph)
        return nullptr;
    const MOrderedPair centre = getCenter();
    const double h = hyperbolaNumber(centre.m_x);
    const double k = hyperbolaNumber(centre.m_y);
    const double a = hyperbolaNumber(getA());
    const double b = hyperbolaNumber(getB());
    if (!std::isfinite(h) || !std::isfinite(k) || !std::isfinite(a) || !std::isfinite(b))
        return nullptr;
    // The order is left, right, upper y, lower y. Centre (1, 2) with a = 3 and b = 4 gives x from
    // -2 to 4 and y from 6 down to -2.
    auto* rectangle = new MRectangle(h - a, h + a, k + b, k - b, CString());
    graph->convertToRidorevaCoordinatesFixed(rectangle);
    rectangle->passDownColor(colour, nullptr, 1);
    graph->addElement(rectangle);
    return rectangle;
}
