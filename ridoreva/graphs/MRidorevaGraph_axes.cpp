// The plane's axes, gridlines and tick numbers, the tick spacing, and the edits charts make afterwards.
// Other code finds these children again by their names, so the names are part of the interface.

#include "ridoreva/graphs/MRidorevaGraph.h"

#include "core/CPoint.h"
#include "core/CSize.h"
#include "core/VnClassMemo.h"
#include "core/VnNumeric.h"
#include "document/MLineThicknessFactor.h"
#include "math/engine/MExpression.h"
#include "math/objects/MFancyText.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "output/VnPainter.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLabelClearance.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"
#include "ridoreva/elements/MVector.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <typeinfo>
#include <vector>

namespace {

// Neighbouring ticks closer than this many twips are unreadable.
constexpr double planeMinTickGap = 170;
// Doubling a spacing past every double takes about a thousand rounds.
constexpr int planeMaxTickDoublings = 1100;

unsigned int planeGrayOf(double level)
{
    const unsigned int v = static_cast<unsigned int>(roundToInt(level)) & 0xFFu;
    return v * 0x010101u;
}

MElementStyle planeStyleOf(unsigned int colour, int thickness)
{
    MElementStyle style(colour, thickness, 0);
    style.setStyle(0);
    style.setColor(int(colour), 255);
    return style;
}

void planeFinishTick(MExpression& tick)
{
    tick.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    tick.makeFractionsIntoCoefficients(0);
}

// Whole multiples of step from ceil(low / step) to floor(high / step), each passed to add unless 0; at most
// the cap of one call.
template <class Add>
void planeForEachMultiple(double low, double high, double step, Add add)
{
    if (!(step > 0) || !std::isfinite(low / step) || !std::isfinite(high / step))
        return;
    const double first = std::ceil(low / step);
    const double last = std::floor(high / step);
    int added = 0;
    for (double i = first; i <= last && added < MRidorevaGraph::maxMarksPerCall; i += 1) {
        if (i == 0)
            continue;
        add(i);
        ++added;
    }
}

MMathList planeTickText(const MExpression& tick, double k, int units, bool simplify)
{
    MExpression value = MExpression(k) * tick;
    if (simplify) {
        value.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        value.makeFractionsIntoCoefficients(0);
    }
    if (units != 3)
        value.round(100);
    MMathList text{MMathObject(value, 0)};
    if (units == 2)
        text.append(MMathObject("°"));
    text.setBaseFontSize(-140);
    return text;
}

MTextSize planeMeasured(MMathList text)
{
    VnPainter measuring{VnPainter::MeasureTag()};
    return text.getSize(&measuring);
}

CString planePrintedTick(const MExpression& tick, double k, int units)
{
    MExpression value = MExpression(k) * tick;
    value.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    value.makeFractionsIntoCoefficients(0);
    if (units != 3)
        value.round(100);
    return value.print();
}

// " x = " found past the first character of the name; -1 otherwise.
int planeValueMarkAt(const CString& name, const char* mark)
{
    const int at = name.Find(mark);
    return at > 0 ? at : -1;
}

// An x axis' number is named "<plane> x = <value> Label", or "x = <value> Label" on a plane without a name.
bool isXScaleNumber(const CString& name)
{
    return name.Left(4) == "x = " || planeValueMarkAt(name, " x = ") >= 0;
}

} // namespace

double MRidorevaGraph::getTickRes(double length, double range, MExpression& tick, int units,
                                  int noFractionalGridlines)
{
    if (!(length > 0) || !(range > 0) || !std::isfinite(length) || !std::isfinite(range))
        return 1;
    const double q = length / range;
    auto fits = [q](double s) { return s * q > planeMinTickGap; };
    if (units == 1) {
        tick = MExpression(0);
        const struct
        {
            int numerator;
            int denominator;
        } fractions[] = {{1, 10}, {1, 4}, {1, 2}};
        bool found = false;
        if (!noFractionalGridlines) {
            for (const auto& f : fractions) {
                if (fits(double(f.numerator) / f.denominator)) {
                    tick = MExpression(f.numerator) / MExpression(f.denominator);
                    found = true;
                    break;
                }
            }
        }
        if (!found) {
            for (int s : {1, 2, 5}) {
                if (fits(s)) {
                    tick = MExpression(s);
                    found = true;
                    break;
                }
            }
        }
        if (!found) {
            double m = 10;
            for (int i = 0; i < planeMaxTickDoublings && m * q < planeMinTickGap; ++i)
                m *= 10;
            double s = m;
            if (fits(m / 5))
                s = m / 5;
            else if (m > 10 && fits(m / 4))
                s = m / 4;
            else if (fits(m / 2))
                s = m / 2;
            tick = s < 1e15 ? MExpression(long(s)) : MExpression(s);
        }
        planeFinishTick(tick);
        double value = 1;
        if (!tick.asDecimal(value, 0, 0))
            value = 1;
        return value;
    }
    if (units == 2) {
        double s = 0;
        for (int candidate : {1, 2, 5, 10, 15, 30, 45, 90, 180, 360}) {
            if (fits(candidate)) {
                s = candidate;
                break;
            }
        }
        if (s == 0) {
            s = 720;
            for (int i = 0; i < planeMaxTickDoublings && s * q < planeMinTickGap; ++i)
                s *= 2;
        }
        tick = s < 1e15 ? MExpression(long(s)) : MExpression(s);
        planeFinishTick(tick);
        return s;
    }
    if (units == 3) {
        double multiple = 0;
        for (int denominator : {12, 8, 4, 2, 1}) {
            if (fits(MRidorevaGraph::pi / denominator)) {
                tick = MExpression("pi") / MExpression(denominator);
                multiple = 1.0 / denominator;
                break;
            }
        }
        if (multiple == 0) {
            multiple = 2;
            for (int i = 0; i < planeMaxTickDoublings && multiple * MRidorevaGraph::pi * q < planeMinTickGap;
                 ++i)
                multiple *= 2;
            tick =
                (multiple < 1e15 ? MExpression(long(multiple)) : MExpression(multiple)) * MExpression("pi");
        }
        planeFinishTick(tick);
        return multiple * MRidorevaGraph::pi;
    }
    planeFinishTick(tick);
    return 1;
}

void MRidorevaGraph::drawGraph(int labelAxes, int drawGrid, int squareAspectRatio, int labelScale, int xUnits,
                               int yUnits, int noFractionalGridlines)
{
    m_xAxisUnits = xUnits;
    m_yAxisUnits = yUnits;
    m_xTickRes = m_yTickRes = m_fineVertGridlineRes = m_fineHorzGridlineRes = -1;
    if (!hasDrawableWindow()) {
        vnRefreshWindowSentence();
        return;
    }
    const double f = getLineThicknessFactor() > 0 ? getLineThicknessFactor() : 1;
    const MElementStyle axisStyle = planeStyleOf(0, 14);
    const MElementStyle wholeStyle = planeStyleOf(planeGrayOf(100 / f), 8);
    const MElementStyle fractionStyle = planeStyleOf(planeGrayOf(210 / f), 8);
    const unsigned int labelColour = planeGrayOf(60 / f);

    if (squareAspectRatio)
        forceSquareGrid();
    const double W = m_physicalWidth;
    const double H = m_physicalHeight;
    const double dx = xSpan();
    const double dy = ySpan();
    const CString& G = getName();

    const double o = std::fabs(double(m_xMin)) * W / dx;
    const double left = o > 0 ? o + 170 : 0;
    auto* xAxis = new MLineSegment(-left, 0, W - o + 170, 0, G + " X-Axis");
    xAxis->addOutwardArrowAtP2(1, 0);
    if (left > 0)
        xAxis->addOutwardArrowAtP1(1, 0);
    xAxis->m_style = axisStyle;
    xAxis->passDownStyle(axisStyle);
    insertElement(0, xAxis);

    const double w = std::fabs(double(m_yMin)) * H / dy;
    const double bottom = w > 0 ? w + 170 : 0;
    auto* yAxis = new MLineSegment(0, -bottom, 0, H - w + 170, G + " Y-Axis");
    yAxis->addOutwardArrowAtP2(1, 0);
    if (bottom > 0)
        yAxis->addOutwardArrowAtP1(1, 0);
    yAxis->m_style = axisStyle;
    yAxis->passDownStyle(axisStyle);
    insertElement(1, yAxis);

    if (labelAxes) {
        MLabel xName(MMathObject(MFancyText(m_xAxisLabel, MFancyText::italic, 8, "Times New Roman", 0)),
                     MPoint(0, 0), 128, CString());
        xAxis->labelSide(xName, 0, 1, 50, 0, G + " X-Axis Label", 0);
        MLabel yName(MMathObject(MFancyText(m_yAxisLabel, MFancyText::italic, 8, "Times New Roman", 0)),
                     MPoint(0, 0), 128, CString());
        yAxis->labelSide(yName, 0, (W + 462.5) / (W + 500), 100, 0, G + " Y-Axis Label", 0);
    }

    if (drawGrid) {
        MExpression t;
        MExpression t2;
        const double tx = getTickRes(W, dx, t, xUnits, noFractionalGridlines);
        const double ty = getTickRes(H, dy, t2, yUnits, noFractionalGridlines);
        m_xTickRes = std::max(tx, 1.0);
        m_yTickRes = std::max(ty, 1.0);
        if (!noFractionalGridlines && tx < 1)
            m_fineVertGridlineRes = tx;
        if (!noFractionalGridlines && ty < 1)
            m_fineHorzGridlineRes = ty;
        vnRefreshWindowSentence();
        planeForEachMultiple(m_xMin, m_xMax, tx, [&](double i) {
            const double x = i * tx;
            CString name;
            name.Format("%s x = %g", static_cast<const char*>(G), x);
            auto* line = new MSimpleLineSegment(x * W / dx, -w, x * W / dx, H - w, name);
            line->m_style = isInteger(x, 400) ? wholeStyle : fractionStyle;
            addElement(line);
        });
        planeForEachMultiple(m_yMin, m_yMax, ty, [&](double j) {
            const double y = j * ty;
            CString name;
            name.Format("%s y = %g", static_cast<const char*>(G), y);
            auto* line = new MSimpleLineSegment(-o, y * H / dy, W - o, y * H / dy, name);
            line->m_style = isInteger(y, 400) ? wholeStyle : fractionStyle;
            addElement(line);
        });
    } else {
        vnRefreshWindowSentence();
    }

    if (labelScale) {
        MExpression xTick;
        MExpression yTick;
        const double tx = getTickRes(W, dx, xTick, xUnits, noFractionalGridlines);
        const double ty = getTickRes(H, dy, yTick, yUnits, noFractionalGridlines);
        const CString& name = G;
        // How many ticks apart the numbers of an axis stand so that they do not run into each other.
        const auto labelEvery = [&](bool xAxisLabels) {
            const MExpression& tick = xAxisLabels ? xTick : yTick;
            const double spacing = xAxisLabels ? tx : ty;
            const int units = xAxisLabels ? xUnits : yUnits;
            const double low = xAxisLabels ? m_xMin : m_yMin;
            const double twipsPerUnit = xAxisLabels ? W / dx : H / dy;
            if (!(spacing > 0))
                return 1;
            const MTextSize negative = planeMeasured(planeTickText(tick, -1, units, false));
            const MTextSize first = planeMeasured(planeTickText(tick, std::ceil(low / spacing), units, true));
            const double T = spacing * twipsPerUnit;
            if (xAxisLabels) {
                const double B = double(std::max(negative.width(), first.width()));
                return B + 80 > 2 * T ? 4 : B + 60 > T ? 2 : 1;
            }
            const double B = double(std::max(negative.height(), first.height())) + 60;
            return B > T ? 2 : 1;
        };
        // Axes ticked alike are numbered alike: y in halves beside x in whole units reads as two scales.
        const bool alike = tx == ty && xUnits == yUnits && std::fabs(W / dx - H / dy) < 1;
        const int everyAlike = alike ? std::max(labelEvery(true), labelEvery(false)) : 0;
        std::vector<MLabel*> numbers[2];
        auto labelAxis = [&](bool xAxisLabels) {
            const MExpression& tick = xAxisLabels ? xTick : yTick;
            const double spacing = xAxisLabels ? tx : ty;
            const int units = xAxisLabels ? xUnits : yUnits;
            const double low = xAxisLabels ? m_xMin : m_yMin;
            const double high = xAxisLabels ? m_xMax : m_yMax;
            const double twipsPerUnit = xAxisLabels ? W / dx : H / dy;
            if (!(spacing > 0))
                return;
            const int every = alike ? everyAlike : labelEvery(xAxisLabels);
            planeForEachMultiple(low, high, every * spacing, [&](double k) {
                const double i = k * every;
                MMathList text = planeTickText(tick, i, units, true);
                text.setTextColor(labelColour);
                const CString printed = planePrintedTick(tick, i, units);
                CString labelName;
                const double at = i * spacing * twipsPerUnit;
                if (xAxisLabels) {
                    labelName.Format("%s x = %s Label", static_cast<const char*>(name),
                                     static_cast<const char*>(printed));
                    numbers[0].push_back(new MLabel(text, MPoint(at, -7), 12, labelName));
                } else {
                    labelName.Format("%s y = %s Label", static_cast<const char*>(name),
                                     static_cast<const char*>(printed));
                    numbers[1].push_back(new MLabel(text, MPoint(-7, at), 66, labelName));
                }
                addElement(numbers[xAxisLabels ? 0 : 1].back());
            });
        };
        labelAxis(true);
        labelAxis(false);
        clearScaleNumbers(numbers[0], numbers[1], drawGrid != 0);
    }
}

namespace {

struct InkBox
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
};

bool inkBoxOf(const MRidorevaElement& element, InkBox& box)
{
    return element.getOutputExtents(CPoint(0, 0), box.minX, box.maxX, box.minY, box.maxY, 1);
}

// Whether a number of one axis, moved, stands so near a number of the other axis that a reader takes it for
// one of that axis' numbers: nearer than a word space in either direction, not only along a line.
bool readsAsOtherAxisNumber(const MLabel& moved, bool xNumber, const std::vector<const MLabel*>& others)
{
    InkBox box;
    if (!inkBoxOf(moved, box))
        return false;
    const int space = labelWordSpace(moved);
    return std::any_of(others.begin(), others.end(), [&](const MLabel* other) {
        InkBox near;
        if (isXScaleNumber(other->getName()) == xNumber || !inkBoxOf(*other, near))
            return false;
        const int gap = std::max({near.minX - box.maxX, box.minX - near.maxX, near.minY - box.maxY,
                                  box.minY - near.maxY});
        return gap < std::max(space, labelWordSpace(*other));
    });
}

// A white ground reaching past the number's ink by the gap a line keeps from it, so that the lines under it
// stop short of the digits.
constexpr int coverReach = labelInkGap + 2;

std::unique_ptr<MSimplePolygon> coverOf(const MLabel& number)
{
    InkBox box;
    if (!inkBoxOf(number, box))
        return nullptr;
    auto cover = std::make_unique<MSimplePolygon>(1, number.getName() + " Cover");
    cover->addPoint(MPoint(box.minX - coverReach, box.minY - coverReach));
    cover->addPoint(MPoint(box.minX - coverReach, box.maxY + coverReach));
    cover->addPoint(MPoint(box.maxX + coverReach, box.maxY + coverReach));
    cover->addPoint(MPoint(box.maxX + coverReach, box.minY - coverReach));
    cover->m_style.setColor(0xFFFFFF, 255);
    cover->m_style.setThickness(0);
    return cover;
}

// Numbers further from their axis than this have left the tick they name.
constexpr int maxScaleNumberShift = 360;

} // namespace

// Each axis' numbers move away from it together, as far as the one nearest its line or arrowheads needs to
// keep its ground off them: a ground over the axis would cut a notch in it. The grounds go in before every
// number, so that none hides a neighbour's digits.
void MRidorevaGraph::clearScaleNumbers(const std::vector<MLabel*>& xNumbers,
                                       const std::vector<MLabel*>& yNumbers, bool grounded)
{
    for (int k = 0; k < 2; ++k) {
        const MLineSegment* axis = k == 0 ? getXAxis() : getYAxis();
        const std::vector<MLabel*>& numbers = k == 0 ? xNumbers : yNumbers;
        if (!axis || numbers.empty())
            continue;
        std::vector<InkBox> keepOff;
        const double half = axis->getBasicShape() ? axis->getBasicShape()->m_style.getThickness() / 2.0 : 0;
        const MPoint p1 = axis->getPoint1();
        const MPoint p2 = axis->getPoint2();
        keepOff.push_back(
            {int(std::floor(std::min(p1.x, p2.x) - half)), int(std::ceil(std::max(p1.x, p2.x) + half)),
             int(std::floor(std::min(p1.y, p2.y) - half)), int(std::ceil(std::max(p1.y, p2.y) + half))});
        for (const MSimplePolygon* head : axis->findElementsByType<MSimplePolygon>()) {
            InkBox box;
            // The outline is stroked as thick as the axis and smoothed, past the points the box is measured
            // by.
            const int stroke = int(std::ceil(half)) + 8;
            if (inkBoxOf(*head, box))
                keepOff.push_back(
                    {box.minX - stroke, box.maxX + stroke, box.minY - stroke, box.maxY + stroke});
        }
        double shift = 0;
        for (const MLabel* number : numbers) {
            InkBox box;
            if (!inkBoxOf(*number, box))
                continue;
            for (const InkBox& ink : keepOff) {
                // x numbers move down, y numbers left: only what lies across their way counts.
                const bool across =
                    k == 0 ? box.minX - coverReach < ink.maxX && box.maxX + coverReach > ink.minX
                           : box.minY - coverReach < ink.maxY && box.maxY + coverReach > ink.minY;
                const double needed =
                    k == 0 ? box.maxY + coverReach - ink.minY + 1 : box.maxX + coverReach - ink.minX + 1;
                if (across && needed > shift)
                    shift = needed;
            }
        }
        shift = std::min<double>(shift, maxScaleNumberShift);
        for (MLabel* number : numbers) {
            if (k == 0)
                number->translate(0, -shift);
            else
                number->translate(-shift, 0);
        }
    }
    if (!grounded)
        return;
    // Just before the first number.
    int at = 0;
    while (at < count() && std::find(xNumbers.begin(), xNumbers.end(), getElement(at)) == xNumbers.end() &&
           std::find(yNumbers.begin(), yNumbers.end(), getElement(at)) == yNumbers.end())
        ++at;
    for (const auto* list : {&xNumbers, &yNumbers}) {
        for (const MLabel* number : *list) {
            if (std::unique_ptr<MSimplePolygon> cover = coverOf(*number))
                insertElement(at++, cover.release());
        }
    }
}

bool MRidorevaGraph::hasUngroundedScaleNumbers() const
{
    bool gridline = false;
    bool number = false;
    for (const MRidorevaElement* child : m_children) {
        if (!child)
            continue;
        if (isPaperGround(*child))
            return false;
        if (!isLabelBackdrop(*child))
            continue;
        if (dynamic_cast<const MLabel*>(child))
            number = true;
        else
            gridline = true;
    }
    return gridline && number;
}

void MRidorevaGraph::groundScaleNumbers()
{
    std::vector<MLabel*> numbers[2];
    for (MRidorevaElement* child : m_children) {
        auto* number = dynamic_cast<MLabel*>(child);
        if (!number || !isLabelBackdrop(*number))
            continue;
        const CString& name = number->getName();
        const bool xNumber = isXScaleNumber(name);
        numbers[xNumber ? 0 : 1].push_back(number);
    }
    clearScaleNumbers(numbers[0], numbers[1], true);
    moveTickNumbersOffInk(*this);
}

std::unique_ptr<MRidorevaGraph> MRidorevaGraph::drawnCopy() const
{
    const bool ungrounded = hasUngroundedScaleNumbers();
    if (!ungrounded && tickNumbersUnderInk(*this, *this).isEmpty())
        return nullptr;
    auto drawn = std::make_unique<MRidorevaGraph>(*this);
    if (ungrounded)
        drawn->groundScaleNumbers();
    else
        drawn->moveTickNumbersOffInk(*drawn);
    return drawn;
}

CSize MRidorevaGraph::PDOutputOrigin(VnPainter* painter, const CPoint& origin, int measureOnly)
{
    const std::unique_ptr<MRidorevaGraph> drawn = measureOnly ? nullptr : drawnCopy();
    if (!drawn)
        return MShape::PDOutputOrigin(painter, origin, measureOnly);
    drawn->MShape::PDOutputOrigin(painter, origin, 0);
    return getSize();
}

namespace {

// Whether a shape is a plane that a file kept as a plain shape. Only the names of the first two children are
// read for every other shape drawn.
bool isStoredPlane(const MShape& shape)
{
    const MRidorevaElement* first = shape.count() > 2 ? shape.getElement(0) : nullptr;
    const MRidorevaElement* second = first ? shape.getElement(1) : nullptr;
    return second && first->getName().Find("X-Axis") >= 0 && second->getName().Find("Y-Axis") >= 0 &&
           !dynamic_cast<const MRidorevaGraph*>(&shape);
}

} // namespace

bool MRidorevaGraph::drawStoredPlane(const MShape& shape, VnPainter* painter, const CPoint& origin)
{
    if (!isStoredPlane(shape))
        return false;
    MRidorevaGraph plane;
    plane.copyElementsFrom(shape);
    const std::unique_ptr<MRidorevaGraph> drawn = plane.drawnCopy();
    if (!drawn)
        return false;
    drawn->MShape::PDOutputOrigin(painter, origin, 0);
    return true;
}

void MRidorevaGraph::layOverStoredPlane(const MShape& shape, MShape& over)
{
    // Only a shape as a file reads a plane back: a chart made on the plane's children lays nothing over them.
    if (typeid(shape) != typeid(MShape) || !isStoredPlane(shape))
        return;
    MRidorevaGraph plane;
    plane.copyElementsFrom(shape);
    plane.moveTickNumbersOffFigure(over);
}

bool MRidorevaGraph::isLabelBackdrop(const MRidorevaElement& child) const
{
    // drawGraph names each gridline "<plane> x = <value>" and each tick number "<plane> x = <value> Label"
    // (y alike); the numbers stand against the axes by design.
    const bool lineOrLabel = vnClassMemo<struct BackdropClassTag>(child, [&child] {
        return dynamic_cast<const MSimpleLineSegment*>(&child) || dynamic_cast<const MLabel*>(&child);
    });
    if (!lineOrLabel)
        return false;
    // A plane without a name names them "x = <value>": "x = " or "y = " at the start or after a blank, found
    // in one pass over the name, since the label tests ask this of every child at every place they try.
    const CString& name = child.getName();
    const char* const text = name;
    const int length = int(std::strlen(text));
    for (int at = 2; at + 1 < length; ++at) {
        if (text[at] == '=' && text[at - 1] == ' ' && text[at + 1] == ' ' &&
            (text[at - 2] == 'x' || text[at - 2] == 'y') && (at == 2 || text[at - 3] == ' '))
            return true;
    }
    return false;
}

bool MRidorevaGraph::holdsLabelsAGapAway(const MRidorevaElement& child) const
{
    // drawGraph names the axes "<plane> X-Axis" and "<plane> Y-Axis"; the segment figure calls itself their
    // group.
    const CString& name = child.getName();
    const char* const text = name;
    int length = name.GetLength();
    constexpr int group = 6;
    if (length >= group && std::strcmp(text + length - group, " Group") == 0)
        length -= group;
    const auto endsWith = [&](const char* axis) {
        return length >= 6 && std::strncmp(text + length - 6, axis, 6) == 0;
    };
    return endsWith("X-Axis") || endsWith("Y-Axis");
}

void MRidorevaGraph::removeAxisArrowheads()
{
    if (MRidorevaElement* first = getElement(0); first && first->getName().Find("X-Axis") >= 0) {
        if (auto* shape = dynamic_cast<MShape*>(first))
            shape->removeElementsByType<MSimplePolygon>(nullptr);
    }
    if (MRidorevaElement* second = getElement(1); second && second->getName().Find("Y-Axis") >= 0) {
        if (auto* shape = dynamic_cast<MShape*>(second))
            shape->removeElementsByType<MSimplePolygon>(nullptr);
    }
}

void MRidorevaGraph::removeXAxisTickLabels(MShape* target)
{
    removeElementsNameContains<MLabel>("x = ", 1, target);
}

void MRidorevaGraph::removeYAxisTickLabels(MShape* target)
{
    removeElementsNameContains<MLabel>("y = ", 1, target);
}

void MRidorevaGraph::removeVerticalGridLines(MShape* target)
{
    removeElementsNameContains<MSimpleLineSegment>(" x = ", 1, target);
}

void MRidorevaGraph::removeNonIntegerVerticalGridLines()
{
    for (MSimpleLineSegment* line : findElementsByType<MSimpleLineSegment>()) {
        const CString& name = line->getName();
        if (planeValueMarkAt(name, " x = ") < 0)
            continue;
        const CString text = name.Mid(name.ReverseFind(' ') + 1);
        const double value = std::atof(static_cast<const char*>(text));
        if (!isInteger(value, 400))
            deleteElementSafe(static_cast<MRidorevaElement*>(line));
    }
}

void MRidorevaGraph::removeNonIntegerXAxisTickLabels()
{
    for (MLabel* label : findElementsByType<MLabel>()) {
        const CString& name = label->getName();
        const int at = planeValueMarkAt(name, " x = ");
        if (at < 0)
            continue;
        CString value = name.Mid(at + 5);
        const int blank = value.Find(' ');
        if (blank >= 0)
            value = value.Left(blank);
        if (!isInteger(std::atof(static_cast<const char*>(value)), 400))
            deleteElementSafe(static_cast<MRidorevaElement*>(label));
    }
}

void MRidorevaGraph::extendHorzLines(int left, int right)
{
    for (MSimpleLineSegment* line : findElementsByType<MSimpleLineSegment>()) {
        if (planeValueMarkAt(line->getName(), " y = ") < 0)
            continue;
        line->extendEnd1(left);
        line->extendEnd2(right);
    }
}

void MRidorevaGraph::addFigure(MMathFigure* figure)
{
    if (auto* over = dynamic_cast<MShape*>(figure))
        moveTickNumbersOffFigure(*over);
    MShape::addFigure(figure);
}

void MRidorevaGraph::moveTickNumbersOffFigure(MShape& over) const
{
    const QList<MLabel*> labels = over.findElementsByType<MLabel>();
    if (std::none_of(labels.begin(), labels.end(),
                     [this](const MLabel* label) { return isLabelBackdrop(*label); }))
        moveTickNumbersOffInk(over);
}

int MRidorevaGraph::moveTickNumbersOffInk(MShape& over) const
{
    const QList<const MLabel*> under = tickNumbersUnderInk(*this, over);
    // Laid over the plane: a ground hides the number where it stood, and the number stands again on its own
    // ground across the axis, all of it under over's own ink, so that no ground cuts a curve or a dot.
    std::vector<std::unique_ptr<MRidorevaElement>> grounds;
    std::vector<std::unique_ptr<MRidorevaElement>> numbers;
    std::vector<const MLabel*> moved;
    // The numbers a moved one may be taken for: the plane's own and those moved before it.
    std::vector<const MLabel*> standing;
    for (const MRidorevaElement* child : m_children) {
        if (const auto* number = dynamic_cast<const MLabel*>(child); number && isLabelBackdrop(*number))
            standing.push_back(number);
    }
    for (const MLabel* number : under) {
        const CString& name = number->getName();
        const bool xNumber = isXScaleNumber(name);
        const MLineSegment* axis = xNumber ? getXAxis() : getYAxis();
        InkBox box;
        if (!axis || !inkBoxOf(*number, box))
            continue;
        // The axis's line is the mirror: the number keeps its distance from it, clear of it and of its
        // arrowheads as before.
        const MPoint on = axis->getPoint1();
        const MVector across =
            xNumber ? MVector(0, 2 * on.y - box.minY - box.maxY) : MVector(2 * on.x - box.minX - box.maxX, 0);
        auto mirrored = std::make_unique<MLabel>(*number);
        mirrored->translate(across.x, across.y);
        // Where the other side is taken too, the ink wins: a number struck through reads as no number, and
        // one beside the other axis' numbers reads as theirs.
        const bool clear = tickNumberPlaceClear(*this, over, *mirrored, *number) &&
                           !readsAsOtherAxisNumber(*mirrored, xNumber, standing);
        moved.push_back(number);
        if (&over == this) {
            std::vector<MRidorevaElement*> own;
            for (int i = 0; i < count(); ++i) {
                MRidorevaElement* child = getElement(i);
                if (child == static_cast<const MRidorevaElement*>(number) ||
                    (child && child->getName() == name + " Cover" && isPaperGround(*child)))
                    own.push_back(child);
            }
            for (MRidorevaElement* child : own) {
                if (clear)
                    child->translate(across.x, across.y);
                else
                    over.deleteElementSafe(child);
            }
            if (!clear)
                standing.erase(std::remove(standing.begin(), standing.end(), number), standing.end());
            continue;
        }
        if (std::unique_ptr<MSimplePolygon> hiding = coverOf(*number))
            grounds.push_back(std::move(hiding));
        if (!clear)
            continue;
        if (std::unique_ptr<MSimplePolygon> ground = coverOf(*mirrored))
            grounds.push_back(std::move(ground));
        standing.push_back(mirrored.get());
        numbers.push_back(std::move(mirrored));
    }
    // A neighbour that stays, reached by a ground hiding a number that moved, is drawn again over it.
    for (int i = 0; i < count() && !grounds.empty(); ++i) {
        const auto* number = dynamic_cast<const MLabel*>(getElement(i));
        InkBox box;
        if (!number || !isLabelBackdrop(*number) || std::count(moved.begin(), moved.end(), number) > 0 ||
            !inkBoxOf(*number, box))
            continue;
        const bool reached = std::any_of(grounds.begin(), grounds.end(), [&box](const auto& ground) {
            InkBox covered;
            return inkBoxOf(*ground, covered) && covered.minX < box.maxX && box.minX < covered.maxX &&
                   covered.minY < box.maxY && box.minY < covered.maxY;
        });
        if (reached)
            numbers.push_back(std::make_unique<MLabel>(*number));
    }
    // Every ground before any number, so that none hides a neighbour's digits.
    int at = 0;
    for (auto* list : {&grounds, &numbers}) {
        for (auto& element : *list)
            over.insertElement(at++, element.release());
    }
    return int(moved.size());
}
