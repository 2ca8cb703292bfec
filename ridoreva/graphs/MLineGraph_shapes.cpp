// The number line as a figure of segments, circles, arrowheads and labels (twips, y up, the line on y = 0),
// with its spoken sentence, and the range adjustments that fit a line to its content.

#include "ridoreva/graphs/MLineGraph.h"

#include "core/CSize.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MLineThicknessFactor.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"
#include "ridoreva/graphs/MInterval.h"
#include "ridoreva/graphs/MRidorevaGraph.h"
#include "ridoreva/graphs/VnTickStep.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

// These equal the spacings behind getTickRes and getTickRes6thGrade, so figure and painting choose
// the same step. Change them together.
constexpr double lineShapeTickInches = 0.12;
constexpr double lineShapeTickInches6thGrade = 0.18;
// Caps on ticks and subdivisions of one figure.
constexpr int lineShapeMaxTicks = 2000;
constexpr int lineShapeMaxSubdivisions = 100;
constexpr int lineShapeMaxSkips = 40;

// The trailing space matters, since vnIntervalsSentence puts the number straight after it.
CString lineShapeEnd(int closed)
{
    return closed ? CString("a closed circle at ") : CString("an open circle at ");
}

// Scales the radius of open circles. A factor that is zero, negative or not finite would make the
// ring vanish or spoil its coordinates, so 1 stands in for it.
double lineShapeThicknessFactor()
{
    const double factor = getLineThicknessFactor();
    return std::isfinite(factor) && factor > 0 ? factor : 1.0;
}

// Returns a new label that the caller must delete or hand to a shape. The colour is set both on
// the content and on the label's own style.
MLabel* lineShapeLabel(long long value, const MPoint& anchor, int flags, int fontTw, unsigned int colour,
                       int alpha)
{
    CString name;
    name.Format("x = %lli Label", value);
    auto* label = new MLabel(MMathObject(MExpression(double(value)), 0), anchor, flags, name);
    label->m_content.setBaseFontSize(fontTw);
    label->m_content.setTextColor(colour);
    label->m_style.setColor(int(colour), alpha);
    return label;
}

// Styles the inner line only. Arrowheads and circles added to the segment take their colour
// separately.
void lineShapeStyleSegment(MLineSegment& segment, int thickness, unsigned int colour, int alpha)
{
    MSimpleLineSegment* inner = segment.getBasicShape();
    inner->m_style.setStyle(0);
    inner->m_style.setThickness(thickness);
    inner->m_style.setColor(int(colour), alpha);
}

void lineShapeColourArrow(MSimplePolygon* arrow, unsigned int colour, int alpha)
{
    if (arrow)
        arrow->m_style.setColor(int(colour), alpha);
}

// Smallest multiple of res not below low. Division truncates towards zero, so only a positive low
// can come out too small: 3 with step 2 gives 2 and is raised to 4, while -7 gives -6 at once.
long long lineShapeFirstMultiple(long long low, long long res)
{
    long long q = low / res;
    if (q * res < low)
        ++q;
    return q * res;
}

// Largest multiple of res not above high. Here the correction is needed for negative values: -3
// with step 2 gives -2 and is lowered to -4, while 7 gives 6 at once.
long long lineShapeLastMultiple(long long high, long long res)
{
    long long q = high / res;
    if (q * res > high)
        --q;
    return q * res;
}

// The defaults describe the plain horizontal line. Orientation 2 makes it vertical, and a
// subdivision count of 0 or 1 adds no small ticks.
struct LineShapeOptions
{
    bool sixthGrade = false;
    int subdivisions = 0;
    int orientation = 0;
};

} // namespace

MSimpleLineSegment* MLineGraph::getTick6thGrade(double x, unsigned int colour, int alpha,
                                                const CString& name) const
{
    auto* tick = new MSimpleLineSegment(x, 48, x, -48, name);
    tick->m_style.setThickness(16);
    tick->m_style.setStyle(0);
    tick->m_style.setColor(int(colour), alpha);
    return tick;
}

namespace {

// Builds the blank line for both styles, laid out horizontally with the first value at x = 250 and
// turned only at the end. The tests come before any allocation, and they keep the range that is
// divided by above zero.
MShape* lineShapeBlank(const MLineGraph& line, unsigned int colour, int alpha, double fontPoints,
                       int extension, const LineShapeOptions& options)
{
    if (!(line.m_lengthInches > 0) || line.m_xMin >= line.m_xMax ||
        line.m_lengthInches > MLineGraph::maxInches)
        return nullptr;
    const double L = double((long long)(line.m_lengthInches * 1440));
    const long long R = (long long)line.m_xMax - line.m_xMin;
    // Twenty units to the point: 12 points give 240, which also serves for a size that is not
    // finite. The sign is dropped and the size held to 1000 points before rounding to int.
    const int fontTw =
        std::isfinite(fontPoints) ? roundToInt(std::min(std::fabs(fontPoints), 1000.0) * 20) : 240;
    const long long res = vnTickStep(line.m_lengthInches, R,
                                     options.sixthGrade ? lineShapeTickInches6thGrade : lineShapeTickInches);
    const double step = double(roundToInt(double(res) * L / double(R)));
    const long long first = lineShapeFirstMultiple(line.m_xMin, res);
    const long long last = lineShapeLastMultiple(line.m_xMax, res);
    extension = std::clamp(extension, -100000, 100000);

    // Owned here until the release at the end, so an exception on the way does not leak the shape.
    auto shape = std::make_unique<MShape>(CString("Line Graph"));
    long long skip = 1;
    if (!options.sixthGrade) {
        // Trial labels built just to be measured, then freed. The sixth-grade style skips this and
        // labels every tick.
        std::unique_ptr<MLabel> firstLabel(lineShapeLabel(first, MPoint(0, 0), 12, fontTw, colour, alpha));
        std::unique_ptr<MLabel> lastLabel(lineShapeLabel(last, MPoint(0, 0), 12, fontTw, colour, alpha));
        const double wmax = std::max(firstLabel->getSize().cx, lastLabel->getSize().cx);
        // Same rule as in the painting: the label interval doubles until the wider label plus a
        // third fits. Labels 300 wide need 400, so ticks 288 apart get a number at every second
        // multiple.
        for (int i = 0; i < lineShapeMaxSkips && step > 0 && step * double(skip) < (wmax * 4) / 3; ++i)
            skip *= 2;
    }

    // Made longer by the extension at both ends and then moved left by it, so the values keep
    // their places whatever the extension. With 100 on a 2-inch line the axis runs from -100 to
    // 3480.
    auto* axis = new MLineSegment(0, 0, L + 2.0 * extension + 500, 0, CString("Axis"));
    lineShapeStyleSegment(*axis, 24, colour, alpha);
    lineShapeColourArrow(axis->addOutwardArrowAtP1(1.25, 1), colour, alpha);
    lineShapeColourArrow(axis->addOutwardArrowAtP2(1.25, 1), colour, alpha);
    axis->translate(-extension, 0);
    shape->addElement(axis);

    const int subdivisions = std::clamp(options.subdivisions, 0, lineShapeMaxSubdivisions);
    int ticks = 0;
    // If no multiple of the step lies in the range, first ends up above last and the line gets no
    // ticks: 3 to 4 with step 5 gives 5 and 0.
    for (long long v = first; v <= last && ticks < lineShapeMaxTicks; v += res, ++ticks) {
        // Rounded to whole units before the margin is added. The value 4 on the default line lands
        // on 14 * 2880 / 20 + 250 = 2266, the place it has in the painting.
        const double x = roundToInt(double(v - line.m_xMin) * L / double(R)) + 250;
        CString name;
        name.Format("x = %lli Tick", v);
        shape->addElement(line.getTick6thGrade(x, colour, alpha, name));
        if (options.sixthGrade) {
            // Labels of a vertical line go on the other side of the axis, because the quarter turn
            // below carries them round with it.
            const bool upright = options.orientation == 2;
            shape->addElement(lineShapeLabel(v, upright ? MPoint(x, 100) : MPoint(x, -64), upright ? 66 : 12,
                                             fontTw, colour, alpha));
            // Small ticks fill only the gaps between two numbered ticks, so none follows the last
            // one.
            if (subdivisions > 1 && v < last) {
                for (int j = 1; j < subdivisions; ++j) {
                    // Splits one step into equal parts. On a 4-inch line from -10 to 10 with step
                    // 1 and four parts, the first small tick after 0 is at 10.25 * 5760 / 20 + 250
                    // = 3202.
                    const double sx =
                        roundToInt((double(j) * double(res) / subdivisions + double(v - line.m_xMin)) * L /
                                   double(R)) +
                        250;
                    CString subName;
                    subName.Format("x = %lli Tick, subtick %i", v, j);
                    shape->addElement(line.getTick6thGrade(sx, colour, alpha, subName));
                }
            }
        } else if ((v / res) % skip == 0) {
            // The test counts multiples from zero, so thinning the labels keeps the one at 0.
            shape->addElement(lineShapeLabel(v, MPoint(x, -64), 12, fontTw, colour, alpha));
        }
    }
    shape->setAlignmentMode(3);

    // Spoken text, with the step named only when it is not 1. The default plain line reads "A
    // blank number line from -10 to 10, tick marks every 2 units."
    CString description;
    if (options.sixthGrade && options.orientation == 2)
        description = "A blank vertical number line";
    else
        description = "A blank number line";
    CString range;
    range.Format(" from %i to %i", line.m_xMin, line.m_xMax);
    description += range;
    if (res != 1) {
        CString ticksText;
        ticksText.Format(", tick marks every %lli units", res);
        description += ticksText;
    }
    if (options.sixthGrade && subdivisions > 1) {
        CString between;
        // Two parts have a single tick between them, hence "1 tick mark" without the s, and four
        // parts give "3 tick marks".
        between.Format(", with %i tick mark%s between whole numbers", subdivisions - 1,
                       subdivisions == 2 ? "" : "s");
        description += between;
    }
    description += ".";
    shape->setDescription(description);
    // The turn has to come last, as all positions above are worked out for a horizontal line.
    if (options.sixthGrade && options.orientation == 2)
        shape->rotate(MPoint(0, 0), 90);
    return shape.release();
}

// Builds one segment per interval, with its circles and arrowheads attached to that segment so
// that they stay together. An empty list gives a shape without elements, not null. The caller owns
// the result.
MShape* lineShapeIntervals(const MLineGraph& line, unsigned int colour, int alpha, int closedRadius,
                           int closedThickness)
{
    auto shape = std::make_unique<MShape>(CString("Intervals"));
    shape->setDescription(vnIntervalsSentence(line.m_intervals));
    const double ring = 60 * lineShapeThicknessFactor();
    int i = 0;
    for (CPtrList::Position position = line.m_intervals.headPosition(); position;) {
        const auto* interval = static_cast<const MInterval*>(line.m_intervals.GetNext(position));
        ++i;
        const double x1 = line.graphToRidorevaCoordinates(interval->m_lower);
        const double x2 = line.graphToRidorevaCoordinates(interval->m_upper);
        CString name;
        name.Format("Interval %i", i);
        auto* segment = new MLineSegment(x1, 0, x2, 0, name);
        lineShapeStyleSegment(*segment, 50, colour, alpha);
        MSimpleLineSegment* inner = segment->getBasicShape();
        // A closed circle's thickness is twice its radius, so a stroke centred on the outline
        // fills it to the middle: radius 36 with thickness 72 gives a disc of radius 72. An open
        // one is a thin ring.
        auto addCircle = [&](double x, int closed) {
            auto* circle = closed ? new MSimpleCircle(x, 0, closedRadius, CString("Closed Circle"))
                                  : new MSimpleCircle(x, 0, ring, CString("Open Circle"));
            circle->m_style.setThickness(closed ? closedThickness : 24);
            circle->m_style.setColor(int(colour), alpha);
            segment->addElement(circle);
        };
        // Tests the interval itself, not its place in the range. A finite end outside the range
        // therefore gets a circle at the end of the axis, where drawIntervals would paint an
        // arrowhead. Calling correctRangeForIntervals first brings such ends inside.
        if (interval->lowerLimitIsAtInfinity()) {
            inner->m_p1.x -= 31;
            lineShapeColourArrow(segment->addOutwardArrowAtP1(1.85, 1), colour, alpha);
        } else {
            addCircle(x1, interval->m_lowerClosed);
            // Pulls the thick line back to the ring's radius so that it does not show inside the
            // open circle. At factor 1 an end at 1000 starts its line at 1060, and a closed one
            // starts it at 1000 under the disc.
            if (!interval->m_lowerClosed)
                inner->m_p1.x += ring;
        }
        if (interval->upperLimitIsAtInfinity()) {
            inner->m_p2.x += 31;
            lineShapeColourArrow(segment->addOutwardArrowAtP2(1.85, 1), colour, alpha);
        } else {
            addCircle(x2, interval->m_upperClosed);
            // The upper end moves the opposite way. Both corrections touch the inner line only, so
            // the circles stay centred on the values.
            if (!interval->m_upperClosed)
                inner->m_p2.x -= ring;
        }
        shape->addElement(segment);
    }
    return shape.release();
}

} // namespace

MShape* MLineGraph::getEmptyLineAsShape(unsigned int colour, int alpha, double fontPoints,
                                        int extension) const
{
    return lineShapeBlank(*this, colour, alpha, fontPoints, extension, LineShapeOptions());
}

MShape* MLineGraph::getEmptyLineAsShape6thGrade(unsigned int colour, int alpha, double fontPoints,
                                                int extension, int subdivisions, int orientation) const
{
    LineShapeOptions options;
    options.sixthGrade = true;
    options.subdivisions = subdivisions;
    options.orientation = orientation;
    return lineShapeBlank(*this, colour, alpha, fontPoints, extension, options);
}

MShape* MLineGraph::getIntervalsAsShape(unsigned int colour, int alpha) const
{
    return lineShapeIntervals(*this, colour, alpha, 36, 72);
}

MShape* MLineGraph::getIntervalsAsShape6thGrade(unsigned int colour, int alpha, int style) const
{
    // Style 1 takes the same circle sizes as getIntervalsAsShape, and other styles use smaller
    // discs of radius 30 and thickness 60.
    MShape* shape = lineShapeIntervals(*this, colour, alpha, style == 1 ? 36 : 30, style == 1 ? 72 : 60);
    if (style == 2) {
        CString sentence = shape->getDescription();
        // These phrases must match the wording of vnIntervalsSentence, leading space included, or
        // the spoken text of a vertical line would still say left and right.
        sentence.Replace(" extending right", " extending up");
        sentence.Replace(" extending left", " extending down");
        shape->setDescription(sentence);
        shape->rotate(MPoint(0, 0), 90);
    }
    return shape;
}

double MLineGraph::graphToRidorevaCoordinates(double value) const
{
    const double length = m_lengthInches * 1440;
    const double range = double((long long)m_xMax - m_xMin);
    const double r = (value - m_xMin) * length / range + 250;
    if (r < 250)
        return 0;
    // The one unit of slack keeps a value at the right end in its place when the division rounds
    // slightly upwards.
    if (r > length + 251)
        return length + 501;
    // A range or value that gives no number lands on the left end.
    return std::isfinite(r) ? r : 0;
}

// A distance, so without the 250 margin: 3 units on the default line are 3 * 2880 / 20 = 432. The
// clamp keeps the rounding within int, and an empty range gives 0.
int MLineGraph::toPhysicalLength(int units) const
{
    const double range = double((long long)m_xMax - m_xMin);
    const double length = double(units) * m_lengthInches * 1440 / range;
    return std::isfinite(length) ? roundToInt(std::clamp(length, -2.0e9, 2.0e9)) : 0;
}

// Looks for the lowest finite lower end and the highest finite upper end, then makes room around
// both. Infinite ends need none, and with nothing finite the range stays as it is.
void MLineGraph::correctRangeForIntervals(int margin)
{
    if (m_intervals.isEmpty())
        return;
    bool haveLow = false;
    bool haveHigh = false;
    double lo = 0;
    double hi = 0;
    for (CPtrList::Position position = m_intervals.headPosition(); position;) {
        const auto* interval = static_cast<const MInterval*>(m_intervals.GetNext(position));
        // The flag lets the first finite end set the value. Comparing with the initial 0 alone
        // would miss a lowest end of 5.
        if (!interval->lowerLimitIsAtInfinity() && std::isfinite(interval->m_lower) &&
            (!haveLow || interval->m_lower < lo)) {
            lo = interval->m_lower;
            haveLow = true;
        }
        if (!interval->upperLimitIsAtInfinity() && std::isfinite(interval->m_upper) &&
            (!haveHigh || interval->m_upper > hi)) {
            hi = interval->m_upper;
            haveHigh = true;
        }
    }
    const double m = margin;
    // Checks both sides of the value, because a ray has just one finite end and still needs room
    // on its open side. With margin 2 on -10 to 10, an interval from 9 to 13.5 moves the right end
    // to 11 and then to 16. New ends are held within maxRange of 0.
    auto widen = [&](double value) {
        if (m_xMin > value - m)
            m_xMin = roundDown(std::clamp(value - m, -double(maxRange), double(maxRange)));
        if (value + m > m_xMax)
            m_xMax = roundUp(std::clamp(value + m, -double(maxRange), double(maxRange)));
    };
    if (haveLow)
        widen(lo);
    if (haveHigh)
        widen(hi);
}

void MLineGraph::widenToMidWidth(int width)
{
    // Computed in 64 bits, since the difference of two ints can overflow. A range already wide
    // enough, or one needing more than maxRange extra units, is left alone.
    const long long extra = (long long)width - ((long long)m_xMax - m_xMin);
    if (extra <= 0 || extra > maxRange)
        return;
    // Both ends use the same draw, so together they add exactly the extra: going from 20 to 30
    // units with a draw of 3 turns -10 to 10 into -13 to 17.
    const int r = getRandom(0, int(extra), 0);
    m_xMin -= r;
    m_xMax += int(extra) - r;
}

// Joins one clause per interval, in list order, with ", and ". A ray upwards from an excluded 3
// reads "On the number line: a shaded ray from an open circle at 3 extending right."
CString vnIntervalsSentence(const CObList& intervals)
{
    if (intervals.isEmpty())
        return CString();
    CString clauses;
    for (CPtrList::Position position = intervals.headPosition(); position;) {
        const auto* interval = static_cast<const MInterval*>(intervals.GetNext(position));
        if (!clauses.IsEmpty())
            clauses += ", and ";
        const bool lowInfinite = interval->lowerLimitIsAtInfinity();
        const bool highInfinite = interval->upperLimitIsAtInfinity();
        // Must be tested first, as the two ray cases below check one end each and would claim an
        // interval that is infinite on both sides.
        if (lowInfinite && highInfinite) {
            clauses += "the entire number line shaded";
        } else if (lowInfinite) {
            // A ray to the left is described from its upper end, the only one with a number to
            // name.
            clauses += CString("a shaded ray from ") + lineShapeEnd(interval->m_upperClosed) +
                       MRidorevaGraph::vnGGNum(interval->m_upper) + " extending left";
        } else if (highInfinite) {
            clauses += CString("a shaded ray from ") + lineShapeEnd(interval->m_lowerClosed) +
                       MRidorevaGraph::vnGGNum(interval->m_lower) + " extending right";
        } else if (interval->m_lower != interval->m_upper) {
            clauses += CString("a shaded segment from ") + lineShapeEnd(interval->m_lowerClosed) +
                       MRidorevaGraph::vnGGNum(interval->m_lower) + " to " +
                       lineShapeEnd(interval->m_upperClosed) + MRidorevaGraph::vnGGNum(interval->m_upper);
        } else {
            // Equal ends are a single point, named once, with the lower end deciding between open
            // and closed.
            clauses += lineShapeEnd(interval->m_lowerClosed) + MRidorevaGraph::vnGGNum(interval->m_lower);
        }
    }
    return CString("On the number line: ") + clauses + ".";
}
