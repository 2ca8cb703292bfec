/*
 * Draws a cylinder, cone or sphere at random, labels its measures on the figure and stores the
 * volume and areas that follow from them. The cylinder and cone builders work in attempts: each
 * one drops the last figure, draws new measures and starts over if the result is turned down,
 * while the sphere is built once. Complexity steers the labels and the wrong answers: 0 leaves the
 * figure bare, 1 is the volume, 2 the lateral area, 3 the surface area and 4 both areas. Where pi
 * is kept, k is 1, so the stored results are multiples of pi.
 */
#include "topics/solids/MSolidsGenerator.h"

#include "core/CSize.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/typeset/MMathList.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/solids/MCone.h"
#include "ridoreva/solids/MCylinder.h"
#include "ridoreva/solids/MSphere.h"
#include "topics/solids/MSolidsSupport.h"

#include <algorithm>
#include <cmath>

namespace {

// Radius or diameter, 50/50, labelled beside itself when the reference ellipse is tall enough, else on a
// leader; returns whether the diameter was drawn.
template <class Solid>
bool solidsRoundMeasure(Solid& solid, const MSimpleEllipse* reference, double radius, const CString& units,
                        bool sphere)
{
    const bool diameter = meetsChance(50);
    MLineSegment* segment = diameter ? solid.addDiameter("") : solid.addRadius("");
    if (!segment)
        return diameter;
    // Only the label doubles: with a radius of 3 a diameter reads 6, while the caller's m_radius
    // stays 3.
    const MLabel label = solidsMeasureLabel("%g %s", diameter ? 2 * radius : radius, units);
    const double tall = reference ? reference->getSize().cy : 0;
    // A radius is half as long as a diameter, so it needs a taller ellipse to hold its label: at a
    // height of 450 a diameter is labelled beside itself and a radius gets a leader. A null
    // reference counts as height 0 and leads to a leader.
    if ((diameter && tall >= 400) || (!diameter && tall >= 500)) {
        segment->labelSide(label, 0, diameter ? 0.5 : 0.35, 0, 40, "", 0);
        return diameter;
    }
    const MPoint target = segment->getMidpoint();
    const double d = std::max(170.0, 0.8 * tall);
    const MPoint start = sphere ? segment->getPoint2() + MVector(100, -300) : target + MVector(d, -d);
    solidsLeader(solid, start, target, 30, 0, label, 0, "Arrow");
    return diameter;
}

} // namespace

bool MSolidsGenerator::createCylinder()
{
    const int q = live().complexity;
    const int m = m_rangeMax;
    const double k = keepsPi() ? 1 : M_PI;
    for (int attempt = 0; attempt < maxBuilderAttempts; ++attempt) {
        dropFigure();
        // A refused attempt may already have stored its wrong answers, which would not match the
        // next draw.
        m_typicalValues.clear();
        m_typicalAreas.clear();
        m_radius = getRandom(1, m, 0);
        // The height starts at half the radius, but never below 1: a radius of 8 with m at 12
        // draws from 4 to 12.
        const int low = roundToInt(m_radius / 2);
        m_height = getRandom(low < 1 ? 1 : low, m, 0);
        auto* cylinder = new MCylinder(m_height, m_radius, 0, "Cylinder");
        m_figure = cylinder;
        resizeFigure();
        m_figure->scale(0.7);
        const MSimpleEllipse* base = cylinder->getBase();
        const double width = base ? base->getSize().cx : 0;
        if (q >= 1) {
            cylinder->labelHeight(solidsMeasureLabel("%g %s", m_height, m_units), meetsChance(50) ? 1 : 0, 0,
                                  40);
            const bool diameter = solidsRoundMeasure(*cylinder, base, m_radius, m_units, false);
            const double r = m_radius;
            const double h = m_height;
            if (diameter) {
                // The mistake modelled is taking the labelled diameter for the radius. With r = 3
                // and h = 5, in units of k, the volume becomes 180 instead of 45, the lateral area
                // 60 instead of 30 and the surface 132 instead of 48.
                const double wrongBase = 4 * k * r * r;
                const double wrongLateral = 4 * k * r * h;
                const double wrong[] = {0, wrongBase * h, wrongLateral, 2 * wrongBase + wrongLateral};
                // The complexity is the index into wrong; slot 0 is filler, since this block runs
                // only from 1 up. Complexity 4 asks for two areas and so stores a pair.
                if (q <= 3)
                    m_typicalValues.push_back(wrong[q]);
                else
                    m_typicalAreas.emplace_back(wrongLateral, wrong[3]);
            }
            m_baseArea = k * r * r;
            m_volume = m_baseArea * h;
            m_lateralArea = 2 * k * r * h;
            m_surfaceArea = 2 * m_baseArea + m_lateralArea;
        }
        // The width limit applies only to figures that carry labels. A missing base has width 0
        // and is refused there too.
        if (cylinder->hasAwkwardShape() || (q >= 1 && width < 325))
            continue;
        // Turned only after the checks, which therefore judge the upright figure.
        if (meetsChance(40))
            m_figure->rotate(MPoint(0, 0), 90);
        return true;
    }
    dropFigure();
    return false;
}

bool MSolidsGenerator::createCone()
{
    const int q = live().complexity;
    const int m = m_rangeMax;
    const double k = keepsPi() ? 1 : M_PI;
    for (int attempt = 0; attempt < maxBuilderAttempts; ++attempt) {
        dropFigure();
        m_typicalValues.clear();
        m_typicalAreas.clear();
        // With pi kept, a radius of 1 writes the lateral area as the shown slant height times pi.
        const bool lateralInPi = keepsPi() && (q == 2 || q == 4);
        m_radius = getRandom(lateralInPi ? std::min(2, m) : 1, m, 0);
        m_height = getRandom(int(2 * m_radius), m, 0);
        // Rounded to tenths before any use, so the areas agree with the label: r = 3 and h = 7
        // give 7.6, and a lateral area of 22.8 k.
        m_slantHeight = round(std::sqrt(m_radius * m_radius + m_height * m_height), 10);
        auto* cone = new MCone(m_height, m_radius, 0, "Cone");
        m_figure = cone;
        resizeFigure();
        m_figure->scale(0.7);
        // The volume needs the height, the areas need the slant height, so just the one the
        // question uses is labelled.
        if (q == 1) {
            if (MLineSegment* altitude = cone->addAltitude(1, 0.7, "")) {
                solidsDashedRed(*altitude);
                const MPoint target = altitude->getPointAt(0.65);
                solidsLeader(*cone, target + MVector(400, 200), target, 30, 0,
                             solidsMeasureLabel("%g %s", m_height, m_units), 0, "Arrow");
            }
        } else if (q >= 2) {
            if (auto* outline = dynamic_cast<MLineSegment*>(cone->getElement(2)))
                outline->labelSide(solidsMeasureLabel("%g %s", m_slantHeight, m_units), 1, 0.5, 0, 40, "", 0);
        }
        if (q >= 1) {
            const bool diameter = solidsRoundMeasure(*cone, cone->getBase(), m_radius, m_units, false);
            const double r = m_radius;
            const double h = m_height;
            const double s = m_slantHeight;
            if (diameter) {
                // Again the diameter taken for the radius, now with a single base. For r = 5, h =
                // 12 and s = 13, in units of k, the volume becomes 400 instead of 100, the lateral
                // area 130 instead of 65 and the surface 230 instead of 90.
                const double wrongBase = 4 * k * r * r;
                const double wrongLateral = 2 * k * r * s;
                const double wrong[] = {0, wrongBase * h / 3, wrongLateral, wrongBase + wrongLateral};
                if (q <= 3)
                    m_typicalValues.push_back(wrong[q]);
                else
                    m_typicalAreas.emplace_back(wrongLateral, wrong[3]);
            }
            m_baseArea = k * r * r;
            m_volume = m_baseArea * h / 3;
            m_lateralArea = k * r * s;
            m_surfaceArea = m_baseArea + m_lateralArea;
        }
        if (cone->topIsVisible())
            continue;
        if (meetsChance(50))
            m_figure->rotate(MPoint(0, 0), 90 * getRandom(1, 2, 0));
        return true;
    }
    dropFigure();
    return false;
}

bool MSolidsGenerator::createSphere()
{
    const int q = live().complexity;
    const int r = std::min(m_rangeMax, 60);
    const double k = keepsPi() ? 1 : M_PI;
    dropFigure();
    // About two in three radii are whole; the others come in tenths, from 0.5 up to r.
    m_radius = meetsChance(66) ? double(getRandom(1, r, 0)) : getRandom(5, 10 * r, 0) / 10.0;
    // The drawn radius is not passed to the figure, so the label alone tells it.
    auto* sphere = new MSphere(10, 70, "Sphere");
    m_figure = sphere;
    resizeFigure();
    m_figure->scale(getRandom(5, 6, 0) / 10.0);
    if (q < 1)
        return true;
    const bool diameter = solidsRoundMeasure(*sphere, sphere->getRing(), m_radius, m_units, true);
    const double rr = m_radius;
    if (diameter) {
        // Doubling the radius makes the volume 8 times and the surface 4 times too large: r = 3
        // gives 288 k instead of 36 k, and 144 k instead of 36 k.
        const double wrongVolume = 32 * k * rr * rr * rr / 3;
        const double wrongSurface = 16 * k * rr * rr;
        if (q == 1)
            m_typicalValues.push_back(wrongVolume);
        else if (q == 3 || q == 4)
            m_typicalValues.push_back(wrongSurface);
    }
    m_volume = 4 * k * rr * rr * rr / 3;
    m_surfaceArea = 4 * k * rr * rr;
    m_lateralArea = 0;
    m_baseArea = 0;
    return true;
}
