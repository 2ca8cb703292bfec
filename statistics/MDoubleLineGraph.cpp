/*
 * Builds a double number line: two parallel axes whose ticks line up, each labelled with multiples
 * of its own step. getShape assembles the parts selected by a bit mask into a new shape, and the
 * setters and constructors only store what it reads. Positions depend on width and intervals
 * alone, so shapes made from different masks fit over one another, for instance with one part
 * highlighted.
 */
#include "statistics/MDoubleLineGraph.h"

#include "math/objects/MFancyText.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MMoney.h"
#include "ridoreva/elements/MElementStyle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "statistics/MRatioDiagramHelper.h"

#include <algorithm>
#include <cmath>

namespace {

MLineSegment* doubleLineAxis(double y, double length, const char* name, unsigned colour)
{
    auto* axis = new MLineSegment(0, y, length, y, name);
    // The style is set only when the axis has a basic segment; arrow and colour are applied either
    // way.
    if (MSimpleLineSegment* segment = axis->getBasicShape())
        segment->m_style = MElementStyle(colour, 24, 0);
    axis->addOutwardArrowAtP2(1.25, 1);
    axis->passDownColor(colour, nullptr, 1);
    return axis;
}

// The content is copied, so setting the font size does not touch the caller's list.
MLabel* doubleLineLabel(const MMathList& content, double x, double y, int flags, int k, unsigned colour)
{
    MMathList list(content);
    list.setBaseFontSize(140);
    CString name;
    name.Format("x = %i Label", k);
    auto* label = new MLabel(list, MPoint(x, y), flags, name);
    label->passDownColor(colour);
    return label;
}

} // namespace

MDoubleLineGraph::MDoubleLineGraph() = default;

MDoubleLineGraph::MDoubleLineGraph(const CString& topTitle, const CString& bottomTitle, int topStep,
                                   int bottomStep, int intervals, double widthInches)
    : MDoubleLineGraph(topTitle, bottomTitle, MExpression(topStep), MExpression(bottomStep), intervals,
                       widthInches)
{
}

MDoubleLineGraph::MDoubleLineGraph(const CString& topTitle, const CString& bottomTitle,
                                   const MExpression& topStep, const MExpression& bottomStep, int intervals,
                                   double widthInches)
    : topTitle(topTitle)
    , bottomTitle(bottomTitle)
    , topStep(topStep)
    , bottomStep(bottomStep)
    , intervals(intervals)
    , width(widthInches)
{
}

void MDoubleLineGraph::setSize(int topStep, int bottomStep, int intervals, double widthInches)
{
    this->topStep = MExpression(topStep);
    this->bottomStep = MExpression(bottomStep);
    this->intervals = intervals;
    width = widthInches;
}

// An index outside the marks is ignored. A valid one may still lie beyond the last tick, and
// getShape then leaves it undrawn.
void MDoubleLineGraph::setEllipseIndex(int k)
{
    if (k >= 0 && k < int(ellipseMarks.size()))
        ellipseMarks[size_t(k)] = true;
}

// Splits 7/2 into the blocks 3 and 1/2, while 3/4 has no whole part and stays one block. The list
// is empty when a numerator or denominator is not an integer, or when the value is neither a
// fraction nor a number. Callers simplify the value beforehand.
MMathList MDoubleLineGraph::createMixedNumberLabelsAsTwoBlocks(MExpression& value)
{
    MMathList list;
    if (value.isAnyFraction()) {
        MExpression numerator;
        MExpression denominator;
        long top = 0;
        long bottom = 0;
        if (!value.getNumerator(numerator) || !value.getDenominator(denominator) || !numerator.isInteger(top)
            || !denominator.isInteger(bottom) || bottom == 0)
            return list;
        const long whole = top / bottom;
        CString fraction;
        fraction.Format("%li/%li", top % bottom, bottom);
        if (whole != 0)
            list.append(MMathObject(MExpression(whole), 0));
        // The fraction goes through its text form, so it is parsed as an expression and not
        // divided as integers.
        list.append(MMathObject(MExpression(static_cast<const char*>(fraction)), 0));
        return list;
    }
    if (value.isNumber(0, 0))
        list.append(MMathObject(value, 0));
    return list;
}

MShape* MDoubleLineGraph::getShape(int parts, bool highlight) const
{
    const unsigned colour = highlight ? 0x0000FFu : 0u;
    // A width beyond a few pages is a mistake; keep the arithmetic finite.
    const int length = int(std::clamp(width, 0.0, 1000.0) * 1440);
    const int n = std::min(intervals, maxIntervals);
    // Ticks start 250 in from the axis origin, and the axes are 500 longer than the tick range,
    // which leaves 250 at the far end for the arrow. At 5 inches and 4 intervals, tick 1 stands at
    // 1800 + 250 = 2050. Converting k to double keeps k / n from truncating to 0.
    auto tickX = [&](int k) { return double(std::lround(double(k) / n * length) + 250); };

    auto* shape = new MShape("Line Graph Top");
    if (parts & lines) {
        MShape* titleA = MRatioDiagramHelper::titleShape(topTitle, "Item A Title", 0);
        MShape* titleB = MRatioDiagramHelper::titleShape(bottomTitle, "Item B Title", 0);
        MRatioDiagramHelper::placeTitle(titleA, -120);
        MRatioDiagramHelper::placeTitle(titleB, -600);
        shape->addElement(titleA);
        shape->addElement(doubleLineAxis(0, length + 500, "Axis Top", colour));
        shape->addElement(titleB);
        shape->addElement(doubleLineAxis(-500, length + 500, "Axis Bottom", colour));
    }
    // Without intervals there is nothing to tick (and no spacing to divide by).
    for (int k = 0; n > 0 && k <= n; ++k) {
        const double x = tickX(k);
        CString name;
        name.Format("x = %i Tick Top", k);
        if (parts & ticks) {
            // Reaches 48 to each side of the top axis at height 0; the lower ticks do the same
            // around -500.
            auto* tick = new MSimpleLineSegment(x, 48, x, -48, name);
            tick->m_style = MElementStyle(colour, 16, 0);
            shape->addElement(tick);
        }
        if (parts & topLabels) {
            // Multiplying the step by k afresh, instead of adding it up, keeps each label
            // independent of the one before. Tick 0 is labelled too, so n intervals give n + 1
            // labels.
            MExpression value = MExpression(k) * topStep;
            value.simplifyExpression(601, nullptr, 0);
            MMathList content;
            // Code 1 writes the value as money in a single text and skips the split into whole and
            // fraction.
            if (topTickLabelCode == 1)
                content.append(MMathObject(formatMoney(value)));
            else
                content = createMixedNumberLabelsAsTwoBlocks(value);
            shape->addElement(doubleLineLabel(content, x, 64, 36, k, colour));
        }
    }
    for (int k = 0; n > 0 && k <= n; ++k) {
        const double x = tickX(k);
        CString name;
        name.Format("x = %i Tick Bottom", k);
        if (parts & ticks) {
            auto* tick = new MSimpleLineSegment(x, -452, x, -548, name);
            tick->m_style = MElementStyle(colour, 16, 0);
            shape->addElement(tick);
        }
        if (parts & bottomLabels) {
            MExpression value = MExpression(k) * bottomStep;
            value.simplifyExpression(601, nullptr, 0);
            MMathList content = createMixedNumberLabelsAsTwoBlocks(value);
            // The percent sign is a block of its own after the number, so a fractional label keeps
            // its split form.
            if (bottomTickLabelCode == 1)
                content.append(MMathObject("%"));
            shape->addElement(doubleLineLabel(content, x, -564, 12, k, colour));
        }
    }
    if (parts & ellipses) {
        // Marks are read up to index 20 at most, so ellipseMarks must hold at least 21 entries.
        for (int k = 0; n > 0 && k <= std::min(n, 20); ++k) {
            if (!ellipseMarks[size_t(k)])
                continue;
            // Centred at -250, midway between the axes, so that it marks the pair of values at
            // that tick.
            shape->addElement(new MSimpleEllipse(MPoint(tickX(k), -250), ellipseSize == 0 ? 1200 : 1500,
                                                 ellipseSize == 0 ? 400 : 500, CString()));
        }
    }
    shape->setAlignmentMode(3);
    return shape;
}
