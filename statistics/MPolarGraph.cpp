/*
 * Works out how far apart the circles of a polar grid can stand, draws the grid and converts graph
 * positions to drawing units. drawGraph has to come first: it gets the spacing from getTickRes,
 * sets maxRadius and scale, then adds circles, radii and magnitude labels as separate groups.
 * Items placed later are converted with that scale, and the addGraphElement overloads here refuse
 * them until isDrawn holds. Changing size or range afterwards does not alter a grid already drawn.
 */
#include "statistics/MPolarGraph.h"

#include "core/CString.h"
#include "core/VnNumeric.h"
#include "document/MLineThicknessFactor.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MElementStyle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double polarPi = 3.141592653589793;
// Twips a circle spacing must span to be legible.
constexpr double polarMinimumGap = 150;
// The power-of-ten search for the spacing stops here.
constexpr double polarLargestPower = 1e9;

// The same byte fills all three channels, so their order does not matter: 180 (0xB4) gives
// 0xB4B4B4. A level outside 0 to 255 would spill into the neighbouring channels.
unsigned polarGrey(int level)
{
    const unsigned l = unsigned(level);
    return l | (l << 8) | (l << 16);
}

CString polarNumber(double value)
{
    CString text;
    text.Format("%g", value);
    return text;
}

} // namespace

MPolarGraph::MPolarGraph(const CString& name)
    : MShape(name)
{
}

MPolarGraph::~MPolarGraph() = default;

int MPolarGraph::greyLevel()
{
    // A larger factor gives a darker grey: 1 gives 180, 2 gives 90, and 0.5 gives 360, clamped to
    // 255.
    const double factor = getLineThicknessFactor();
    return factor > 0 ? std::clamp(roundToInt(180 / factor), 0, 255) : 255;
}

double MPolarGraph::getTickRes(double halfSize, double halfRange, MExpression& tick, int wholeOnly)
{
    tick = MExpression(0);
    // Twips per graph unit. For a halfRange of 0 it is 0, so no candidate is wide enough and the
    // search runs to its largest power.
    const double k = halfRange != 0 ? halfSize / halfRange : 0;
    auto wideEnough = [k](double s) { return s * k > polarMinimumGap; };
    double result = 1;
    bool taken = false;
    if (!wholeOnly) {
        // Finest first, so the first fit gives the most circles. With k = 700, 1/10 spans 70 and
        // fails, while 1/4 spans 175 and is taken.
        const int denominators[] = {10, 4, 2};
        for (int d : denominators) {
            if (wideEnough(1.0 / d)) {
                CString text;
                text.Format("1/%d", d);
                // Parsed from text so that the tick is an exact fraction.
                tick = MExpression(static_cast<const char*>(text));
                result = 1.0 / d;
                taken = true;
                break;
            }
        }
    }
    if (!taken) {
        for (int s : {1, 2, 5}) {
            if (wideEnough(s)) {
                tick = MExpression(s);
                result = s;
                taken = true;
                break;
            }
        }
    }
    if (!taken) {
        double h = 10;
        while (h * k < polarMinimumGap && h < polarLargestPower)
            h *= 10;
        // With k = 6 the power stops at 100. A fifth spans 120 and a quarter exactly 150, which
        // both fail, so the half, 50, is taken. The quarter needs h > 10 because 10 / 4 is not
        // whole.
        if (wideEnough(h / 5))
            result = h / 5;
        else if (h > 10 && wideEnough(h / 4))
            result = h / 4;
        else if (wideEnough(h / 2))
            result = h / 2;
        else
            result = h;
        tick = MExpression(result);
    }
    tick.simplifyExpression(600, nullptr, 0);
    tick.makeFractionsIntoCoefficients(0);
    return result;
}

MLineSegment* MPolarGraph::createPolarGraphRadius(int length, int angle) const
{
    CString name;
    name.Format("Angle %i", angle);
    auto* radius = new MLineSegment(0, 0, length, 0, name);
    radius->rotate(MPoint(0, 0), angle);
    MSimpleLineSegment* segment = radius->getBasicShape();
    if (segment)
        segment->m_style.setStyle(0x2200);
    unsigned colour = 0;
    int thickness = 14;
    if (angle == 0) {
        radius->extendEnd2(170);
        if (MSimplePolygon* arrow = radius->addOutwardArrowAtP2(1, 0))
            arrow->setName(name + " Arrow");
    } else if (angle % 90 != 0) {
        // The 20 radii off the axes start 100 away from the pole, which keeps the centre from
        // filling up.
        radius->extendEnd1(-100);
        colour = polarGrey(greyLevel());
        thickness = 12;
    }
    // The colour is passed down only now so that an arrowhead added above receives it too.
    radius->passDownColor(colour, nullptr, 1);
    if (segment)
        segment->m_style.setThickness(thickness);
    return radius;
}

void MPolarGraph::drawGraph()
{
    const int halfRange = range / 2;
    // Written as !(size > 0) so that NaN is refused as well.
    if (halfRange < 1 || !(size > 0) || !std::isfinite(size))
        return;
    MExpression tick;
    const double spacing = getTickRes(size / 2, halfRange, tick, !allowFractionalTicks);
    // A huge range with a small spacing would make circles no one can see; 1000 is far beyond any page.
    const int n = int(std::min(std::floor(halfRange / spacing), 1000.0));
    // With halfRange 25 and spacing 2, n is 12 and maxRadius 24. Without fitToWholeTicks maxRadius
    // is 25, and an n of 0 then still leaves radii without circles.
    maxRadius = fitToWholeTicks ? int(n * spacing) : halfRange;
    if (maxRadius <= 0) {
        maxRadius = 0;
        return;
    }
    scale = size / 2 / halfRange * (halfRange / maxRadius);
    const unsigned grey = polarGrey(greyLevel());

    if (showCircles) {
        auto* circles = new MShape(getName() + " Circles Group");
        for (int i = 1; i <= n; ++i) {
            // The diameter; the magnitude labels repeat this rounding so that they meet their
            // circles.
            const double d = roundToInt(2 * i * scale * spacing);
            auto* circle = new MSimpleEllipse(MPoint(0, 0), d, d, "r = " + polarNumber(i * spacing));
            circle->m_style.setColor(int(grey), 255);
            circles->addElement(circle);
        }
        addElement(circles);
    }

    if (showRadii) {
        auto* radii = new MShape(getName() + " Radii Group");
        MShape* labels = nullptr;
        for (int i = 0; i < 24; ++i) {
            const int angle = 15 * i;
            MLineSegment* radius = createPolarGraphRadius(int(size / 2), angle);
            if (i % 2 == 0 && showRadiusLabels) {
                if (!labels)
                    labels = new MShape(getName() + " Radii Labels Group");
                MMathList content;
                if (angleUnits == 90) {
                    content.append(MMathObject(MExpression(angle), 0));
                    content.append(MMathObject("°"));
                } else {
                    CString text;
                    // 15 * i degrees equal 2 * i * π / 24: i = 2 gives 4π/24, which is π/6 or 30
                    // degrees.
                    text.Format("%d*pi/24", 2 * i);
                    MExpression value(static_cast<const char*>(text));
                    value.simplifyExpression(601, nullptr, 0);
                    content.append(MMathObject(value, 0));
                }
                content.setBaseFontSize(140);
                const MLabel label(content, MPoint(0, 0), 68, CString());
                const CString labelName = (radius->getBasicShape() ? radius->getBasicShape()->getName()
                                                                     : CString("Angle")) + " Label";
                if (MLabel* placed = radius->labelEndpointP2(label, 0, '-', labelName)) {
                    // The placed label belongs to the radius, which is deleted below, so it has to
                    // move to the labels group first.
                    radius->removeElement(placed);
                    labels->addElement(placed);
                }
            }
            // The line and arrowhead are handed to radii before their holder is deleted.
            radius->removeElementsByType<MSimpleLineSegment>(radii);
            radius->removeElementsByType<MSimplePolygon>(radii);
            delete radius;
        }
        addElement(radii);
        if (labels)
            addElement(labels);
    }

    if (showMagnitudeLabels) {
        auto* magnitudes = new MShape("Magnitude Labels Group");
        for (int i = 1; i <= n; ++i) {
            const int d = roundToInt(2 * i * scale * spacing);
            MMathList content(MMathObject(MExpression(i * spacing), 0));
            content.setBaseFontSize(140);
            auto* label = new MLabel(content, MPoint(d / 2, 0), 12, "r = " + polarNumber(i * spacing) + " Label");
            label->passDownColor(0u);
            magnitudes->addElement(label);
        }
        addElement(magnitudes);
    }
}

MPoint MPolarGraph::convertToRidorevaCoordinates(const MPoint& polar) const
{
    // With scale 100, (2, 90) becomes (0, 200) up to rounding; a negative r lands on the opposite
    // side of the pole.
    const double theta = polar.y * polarPi / 180;
    return MPoint(scale * polar.x * std::cos(theta), scale * polar.x * std::sin(theta));
}

MPoint MPolarGraph::convertToRidorevaCoordinatesXY(const MPoint& xy) const
{
    return MPoint(scale * xy.x, scale * xy.y);
}

MPointElement* MPolarGraph::addGraphElement(MPointElement* p)
{
    if (!p)
        return nullptr;
    if (!isDrawn()) {
        delete p;
        return nullptr;
    }
    // The coordinates are overwritten in place, so a point must be handed in only once; a second
    // call would convert drawing units again.
    p->m_point = convertToRidorevaCoordinates(p->m_point);
    addElement(p);
    return p;
}

MSimpleLineSegment* MPolarGraph::addGraphElement(MSimpleLineSegment* s)
{
    if (!s)
        return nullptr;
    if (!isDrawn()) {
        delete s;
        return nullptr;
    }
    s->m_p1 = convertToRidorevaCoordinatesXY(s->m_p1);
    s->m_p2 = convertToRidorevaCoordinatesXY(s->m_p2);
    addElement(s);
    return s;
}
