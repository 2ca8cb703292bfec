/*
 * Draws random pyramids on triangular, rectangular and regular polygon bases and computes the
 * measures printed on them. The create methods run the same loop: pick sizes, build the pyramid
 * into m_figure, mark it according to live().complexity, then keep it or start over with new
 * sizes, returning false with no figure when the attempts run out. Complexity 1 marks the height
 * for a volume, and higher values mark slant heights for areas. Two free functions repeat the
 * drawing tests on bare pyramids of given sizes, without a generator object.
 */
#include "topics/solids/MSolidsGenerator.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MRandomPlaneFigures.h"
#include "ridoreva/elements/MBezierFigure.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MPolygon.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MTriangle.h"
#include "ridoreva/solids/MPyramid.h"
#include "ridoreva/solids/MRectangularPyramid.h"
#include "topics/solids/MSolidsSupport.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A dashed red segment holding a right-angle bracket at `corner` between `from` and `toward`.
MLineSegment solidsMarkedSegment(const MPoint& from, const MPoint& corner, const MPoint& toward, double size,
                                 const CString& name)
{
    MLineSegment segment(from, corner, name);
    // The bracket is added before the colouring so that solidsDashedRed is applied to a segment
    // that already holds it.
    segment.addRightAngleBracket(from, corner, toward, size, 255, "");
    solidsDashedRed(segment);
    return segment;
}

// Mirrors the figure left to right about half the time. It is called after the leaders have been
// placed with fixed offsets, so that they turn over together with the pyramid.
void solidsMirrorByChance(MShape& figure)
{
    if (meetsChance(50))
        figure.reflectAcross(MSimpleLineSegment(0, 100, 0, -100, ""));
}

} // namespace

// Tells whether a right triangular pyramid with legs a and b and hypotenuse c would pass when
// drawn at this height and turn. The tilt 60, scale 0.9, perspective limit 12 and least area
// 200000 repeat those of the complexity 1 branch in createTriangularPyramid and must change
// together with them, or the two would judge the same sizes differently.
bool solidsRightPyramidKept(int a, int b, int c, int height, int turn)
{
    MTriangle base(c, a, b, 1, "");
    base.recenterAtOrigin();
    base.rotate(MPoint(0, 0), turn);
    MPyramid pyramid(base, height, 60, "Right Triangular Pyramid");
    MSolidsGenerator::sizeForPage(pyramid);
    pyramid.scale(0.9);
    // A missing base face counts as area 0 and so fails the test.
    const double drawnArea = pyramid.getBaseFace() ? pyramid.getBaseFace()->getArea() : 0;
    return !pyramid.hasAwkwardPerspective(12) && drawnArea >= 200000;
}

// Does the same for a rectangular base, repeating the turn -30, scale 0.8 and limits of
// createRectangularPyramid. That method passes the shorter side first, so width should be the
// shorter one here too.
bool solidsRectangularPyramidKept(int width, int length, int height, int tilt)
{
    MRectangularPyramid pyramid(width, length, height, -30, tilt, "Rectangular Pyramid");
    MSolidsGenerator::sizeForPage(pyramid);
    pyramid.scale(0.8);
    const MPolygon* face = pyramid.getBaseFace();
    return face && !pyramid.hasAwkwardPerspective(12) && face->getArea() >= 196000 && !pyramid.topIsVisible();
}

// The complexity picks the base: a general triangle without marks at 0, a right triangle with its
// height at 1, and an equilateral one with its slant height from 2 on. Each branch stores only the
// measures it needs, so the volume is set at 1 and the areas from 2 on.
bool MSolidsGenerator::createTriangularPyramid()
{
    const int q = live().complexity;
    const int m = m_rangeMax;
    for (int attempt = 0; attempt < maxBuilderAttempts; ++attempt) {
        dropFigure();
        MPyramid* pyramid = nullptr;
        if (q == 0) {
            m_triangleBaseKind = 0;
            std::unique_ptr<MTriangle> base(createRandomTriangle(50, 100, 10, "", 15));
            if (!base)
                continue;
            // The triangle is requested ten times too large and shrunk, which puts it in
            // proportion to a height of 5 to 15.
            base->scale(0.1);
            base->recenterAtOrigin();
            base->rotate(MPoint(0, 0), getRandom(0, 360, 0));
            m_baseSide1 = base->getSide(1)->getLength();
            m_baseSide2 = base->getSide(2)->getLength();
            m_baseSide3 = base->getSide(3)->getLength();
            m_height = getRandom(5, 15, 0);
            pyramid = new MPyramid(*base, m_height, 60, "Triangular Pyramid");
            m_figure = pyramid;
            resizeFigure();
            m_figure->scale(0.7);
        } else if (q == 1) {
            m_triangleBaseKind = 1;
            // As k is at most m / 5, the limit m / k is no smaller than 5 once m reaches 5, which
            // leaves room for the triple 3, 4, 5. A factor of 2 turns it into 6, 8, 10.
            const int k = getRandom(1, std::max(1, m / 5), 0);
            int a = 3;
            int b = 4;
            int c = 5;
            getRandomPythagoreanTriple(a, b, c, m / k);
            m_baseSide1 = a * k;
            m_baseSide2 = b * k;
            m_baseSide3 = c * k;
            MTriangle base(c * k, a * k, b * k, 1, "");
            base.recenterAtOrigin();
            base.rotate(MPoint(0, 0), getRandom(0, 20, 0));
            const int half = roundToInt(c * k / 2.0);
            // The height is at least half the hypotenuse and at least 4, which keeps the pyramid
            // from being flat: a hypotenuse of 10 gives 5 as the lowest height, one of 5 gives 4.
            m_height = getRandom(half < 5 ? 4 : half, m, 0);
            pyramid = new MPyramid(base, m_height, 60, "Right Triangular Pyramid");
            m_figure = pyramid;
            resizeFigure();
            m_figure->scale(0.9);
            MPolygon* face = pyramid->getBaseFace();
            if (!face)
                continue;
            // Corner 2 lies between sides 1 and 2, which are the legs.
            face->addRightAngleBracketToAngle(2, 0.7, 255);
            const MPoint apex = pyramid->getTop();
            const MPoint centre = face->getCenter();
            MLineSegment height(apex, centre, "");
            solidsDashedRed(height);
            auto* heightCopy = face->addElement(height);
            // The second arm of the bracket is simply horizontal on the page, as the height meets
            // no drawn line at the centre.
            pyramid->addRightAngleBracket(apex, centre, centre + MVector(100, 0), 0.7, 255, "");
            face->labelSide(3, solidsMeasureLabel("%g %s", m_baseSide3, m_units), 0, 40, 0);
            const MPoint t1 = face->getSide(1)->getPointAt(0.6);
            solidsLeader(*pyramid, t1 + MVector(-600, 200), t1, 40, 0,
                         solidsMeasureLabel("%g %s", m_baseSide1, m_units), 20, "Arrow");
            if (MLineSegment* edge = pyramid->getEdge(3)) {
                // Both leaders start on edge 3, at different points, to keep the labels for side 2
                // and the height apart.
                solidsLeader(*pyramid, edge->getPointAt(0.2), face->getSide(2)->getPointAt(0.6), 40, 200,
                             solidsMeasureLabel("%g %s", m_baseSide2, m_units), 20, "Arrow");
                solidsLeader(*pyramid, edge->getPointAt(0.8), heightCopy->getPointAt(0.4), 40, 200,
                             solidsMeasureLabel("%g %s", m_height, m_units), 20, "Arrow");
            }
            // Legs 6 and 8 with height 9 give base area 24 and volume 24 * 9 / 3 = 72.
            m_baseArea = m_baseSide1 * m_baseSide2 / 2;
            m_volume = m_baseArea * m_height / 3;
            solidsMirrorByChance(*m_figure);
        } else {
            m_triangleBaseKind = 3;
            const int a = getRandom(1, m, 0);
            m_baseSide1 = m_baseSide2 = m_baseSide3 = a;
            MTriangle base(a, a, a, 3, "Equilateral Triangle");
            base.recenterAtOrigin();
            // The turn runs from -57 to -42 degrees in steps of 3.
            base.rotate(MPoint(0, 0), 3 * getRandom(1, 6, 0) - 60);
            m_height = getRandom(roundToInt(a / 2.0), m, 0);
            pyramid = new MPyramid(base, m_height, 60, "Triangular Pyramid");
            m_figure = pyramid;
            resizeFigure();
            MPolygon* face = pyramid->getBaseFace();
            if (!face)
                continue;
            // Side 2 faces corner 1, and in an equilateral triangle the altitude lands on its
            // midpoint. The slant height meets the side at the same point, so both segments share
            // mid2.
            const MPoint mid2 = face->getSide(2)->getMidpoint();
            auto* baseAltitude = face->addElement(
                solidsMarkedSegment(face->getPoint(1), mid2, face->getPoint(2), 0.7, "Base Altitude"));
            auto* slant = face->addElement(
                solidsMarkedSegment(pyramid->getTop(), mid2, face->getPoint(2), 0.7, "Slant Height"));
            const MLabel side = solidsMeasureLabel("%g %s", a, m_units);
            face->labelSide(2, side, 0, 40, 0);
            face->labelSide(3, side, 0, 40, 0);
            const MPoint t1 = face->getSide(1)->getPointAt(0.45);
            solidsLeader(*pyramid, t1 + MVector(-600, 600), t1, 30, 0, side, 0, "Arrow");
            // The factor is half the square root of 3, the altitude of an equilateral triangle
            // with side 1.
            m_baseAltitude = round(a * 0.8660254037844386, 10);
            const MPoint t2 = baseAltitude->getPointAt(0.4);
            solidsLeader(*pyramid, t2 + MVector(-600, -350), t2, 30, 0,
                         solidsMeasureLabel("%g %s", m_baseAltitude, m_units), 50, "Arrow 2");
            // The centre is a / (2 * sqrt(3)) away from each side, and its square is a * a / 12.
            // For a = 6 and height 4 the slant height is sqrt(16 + 3), about 4.36.
            m_slantHeight = round(std::sqrt(m_height * m_height + a * a / 12.0), 10);
            const MPoint t3 = slant->getMidpoint();
            solidsLeader(*pyramid, t3 + MVector(700, 400), t3, 40, 0,
                         solidsMeasureLabel("%g %s", m_slantHeight, m_units), 50, "Arrow 2");
            // With the same a = 6 the base altitude is about 5.20, the base area 15.59, the
            // lateral area 3 * 6 * 4.36 / 2 = 39.23 and the surface area about 54.82.
            m_baseArea = a * m_baseAltitude / 2;
            m_lateralArea = 3 * a * m_slantHeight / 2;
            m_surfaceArea = m_baseArea + m_lateralArea;
            solidsMirrorByChance(*m_figure);
        }
        const double drawnArea = pyramid->getBaseFace() ? pyramid->getBaseFace()->getArea() : 0;
        // The least area applies only where labels need room, so an unmarked pyramid at complexity
        // 0 is judged by its perspective alone.
        if (pyramid->hasAwkwardPerspective(12) || (q != 0 && drawnArea < 200000))
            continue;
        return true;
    }
    dropFigure();
    return false;
}

// Draws a pyramid on a rectangle, or on a square if square is nonzero. Side 1 always gets the
// shorter length and side 2 the longer, and the slant height formulas depend on which is which.
bool MSolidsGenerator::createRectangularPyramid(int square)
{
    const int q = live().complexity;
    const int m = m_rangeMax;
    for (int attempt = 0; attempt < maxBuilderAttempts; ++attempt) {
        dropFigure();
        int first = getRandom(1, m, 0);
        int second = first;
        if (!square) {
            // The sides must differ and stay under a ratio of 3: 4 and 11 pass with 2.75, 4 and 12
            // do not. The lambda captures by reference, so it sees each newly drawn second.
            const auto fits = [&]() {
                const int lo = std::min(first, second);
                const int hi = std::max(first, second);
                return lo != hi && double(hi) / lo < 3;
            };
            for (int draw = 0; draw < 100 && !fits(); ++draw)
                second = getRandom(1, m, 0);
            // Some first sides may find no partner in 100 draws, so the attempt is given up and a
            // new first side is drawn.
            if (!fits())
                continue;
        }
        m_baseSide1 = m_baseSide3 = std::min(first, second);
        m_baseSide2 = std::max(first, second);
        // The height is at least about a fifth of the longer side and never below 1; a side of 20
        // gives 4.
        const int low = roundToInt(m_baseSide2 / 5);
        m_height = getRandom(low < 1 ? 1 : low, m, 0);
        auto* pyramid = new MRectangularPyramid(m_baseSide1, m_baseSide2, m_height, -30, getRandom(55, 75, 0),
                                                "Rectangular Pyramid");
        m_figure = pyramid;
        resizeFigure();
        m_figure->scale(0.8);
        MPolygon* face = pyramid->getBaseFace();
        if (!face)
            continue;
        if (q == 0) {
            pyramid->addRightAngleBracketsToBase(0.75, 255);
            pyramid->tickOppositeSidesOfBase(1, square ? 1 : 2, 1.0, 255);
        } else {
            pyramid->addRightAngleBracketsToBase(0.65, 255);
            // Side 3 lies opposite side 1 and side 4 opposite side 2, so they carry the same
            // lengths.
            face->labelSide(3, solidsMeasureLabel("%i %s", m_baseSide1, m_units), 0, 40, 0);
            face->labelSide(4, solidsMeasureLabel("%i %s", m_baseSide2, m_units), 0, 40, 0);
        }
        const MPoint apex = pyramid->getTop();
        const MPoint centre = face->getCenter();
        if (q == 1) {
            auto* height = static_cast<MLineSegment*>(pyramid->addElement(
                solidsMarkedSegment(apex, centre, face->getSide(3)->getMidpoint(), 0.7, "Height")));
            const MPoint t = height->getPointAt(0.45);
            solidsLeader(*pyramid, t + MVector(-500, 350), t, 30, 0, solidsMeasureLabel("%g %s", m_height, m_units),
                         0, "Arrow");
            m_baseArea = m_baseSide1 * m_baseSide2;
            m_volume = m_baseArea * m_height / 3;
        } else if (q >= 2) {
            const MPoint mid3 = face->getSide(3)->getMidpoint();
            auto* slant = pyramid->addElement(
                solidsMarkedSegment(apex, mid3, face->getPoint(4), 0.7, "Slant Height"));
            // This slant height ends on side 3, which is half of m_baseSide2 away from the centre,
            // so the other side's length enters the root. With sides 10 and 18 and height 12 it is
            // sqrt(144 + 81) = 15, and the second one is sqrt(144 + 25) = 13.
            m_slantHeight = round(std::sqrt(m_height * m_height + m_baseSide2 * m_baseSide2 / 4), 10);
            const MPoint t = slant->getPointAt(0.4);
            solidsLeader(*pyramid, t + MVector(400, 200), t, 30, 0,
                         solidsMeasureLabel("%g %s", m_slantHeight, m_units), 0, "Arrow");
            m_slantHeight2 = round(std::sqrt(m_height * m_height + m_baseSide1 * m_baseSide1 / 4), 10);
            // On a square base both slant heights are equal and one drawing is enough. The second
            // value is still computed because the lateral area uses it.
            if (!areEqual(m_baseSide1, m_baseSide2, 4)) {
                const MPoint mid4 = face->getSide(4)->getMidpoint();
                auto* slant2 = pyramid->addElement(
                    solidsMarkedSegment(apex, mid4, face->getPoint(4), 0.7, "Slant Height 2"));
                solidsLeader(*pyramid, slant2->getPointAt(0.4) + MVector(-400, 200), slant2->getPointAt(0.45), 30, 0,
                             solidsMeasureLabel("%g %s", m_slantHeight2, m_units), 0, "Arrow");
            }
            m_baseArea = m_baseSide1 * m_baseSide2;
            // Two triangles on each pair of sides make the halves cancel: 10 * 15 + 18 * 13 = 384,
            // and with the base of 180 the surface area is 564.
            m_lateralArea = m_baseSide1 * m_slantHeight + m_baseSide2 * m_slantHeight2;
            m_surfaceArea = m_lateralArea + m_baseArea;
        }
        const double drawnArea = face->getArea();
        solidsMirrorByChance(*m_figure);
        if (pyramid->hasAwkwardPerspective(12) || drawnArea < 196000 || pyramid->topIsVisible())
            continue;
        // Unequal sides can still give slant heights that compare equal, and the drawing would
        // then show two different segments with the same measure. The check needs complexity 2 or
        // more because the slant heights are not set below that.
        if (q >= 2 && areEqual(m_slantHeight, m_slantHeight2, 4) && !areEqual(m_baseSide1, m_baseSide2, 4))
            continue;
        return true;
    }
    dropFigure();
    return false;
}

// Draws a pyramid on a regular polygon with n sides. Unlike the polygon prism, it draws a new side
// length and builds a fresh base on each attempt.
bool MSolidsGenerator::createPolygonPyramid(int n)
{
    const int q = live().complexity;
    const int m = m_rangeMax;
    for (int attempt = 0; attempt < maxBuilderAttempts; ++attempt) {
        // The lists are filled before the final test, so values from a rejected pyramid must be
        // cleared. The first attempt clears nothing and expects both lists to be empty on entry.
        if (attempt > 0) {
            dropFigure();
            m_typicalValues.clear();
            m_typicalAreas.clear();
        }
        m_baseSide1 = getRandom(m / 2, m, 1);
        MPolygon flat(n, 10 * m_baseSide1, "Polygon Pyramid");
        flat.recenterAtOrigin();
        flat.rotate(MPoint(0, 0), getRandom(8, 14, 0));
        // An unmarked pyramid may turn by up to half a step more, 36 degrees for n = 5. Marked
        // ones stay in the narrow range because their labels sit on fixed sides.
        if (q == 0)
            flat.rotate(MPoint(0, 0), getRandom(0, roundToInt(180.0 / n), 0));
        m_height = getRandom(m / 2, m, 1);
        auto* pyramid = new MPyramid(flat, 10 * m_height, getRandom(40, 70, 0), "");
        m_figure = pyramid;
        resizeFigure();
        if (q == 0) {
            m_figure->scale(0.6);
            if (pyramid->hasAwkwardPerspective(12) || pyramid->topIsVisible())
                continue;
            return true;
        }
        m_figure->scale(0.9);
        const double p = std::tan((90 - 180.0 / n) * M_PI / 180) * m_baseSide1 / 2;
        // The slant height is the root of height and apothem squared, taken from the unrounded p.
        // For n = 6, side 10 and height 5, p is about 8.66 and the slant height sqrt(25 + 75) =
        // 10.
        m_slantHeight = round(std::sqrt(m_height * m_height + p * p), 10);
        m_baseAltitude = round(p, 10);
        // Continuing that example, the base area is about 259.8, the lateral area 6 * 10 * 10 / 2
        // = 300, the volume about 433 and the surface area about 559.8.
        m_baseArea = n * m_baseSide1 * m_baseAltitude / 2;
        m_lateralArea = n * m_baseSide1 * m_slantHeight / 2;
        m_volume = m_baseArea * m_height / 3;
        m_surfaceArea = m_baseArea + m_lateralArea;

        MPolygon* face = pyramid->getBaseFace();
        if (!face)
            continue;
        for (int i = 1; i <= n; ++i)
            face->addArcsToAngle(i, 1, 0.6, 255);
        // Side 1 gets no tick because the apothem and its bracket already occupy its midpoint,
        // where the tick would go.
        for (int i = 2; i <= n; ++i)
            face->getSide(i)->addTickMarks(1, 0.5, 0.7, 255, MVector(0, 0));
        const MPoint centre = face->getCenter();
        const MPoint mid1 = face->getSide(1)->getMidpoint();
        auto* apothem =
            static_cast<MLineSegment*>(face->addElement(solidsMarkedSegment(centre, mid1, face->getPoint(1), 0.6, "")));
        // From complexity 2 on no height is drawn down to the centre, so a dot marks it instead.
        if (q >= 2) {
            MPointElement dot(centre, "");
            dot.m_style.setColor(255, 255);
            dot.m_style.scaleThickness(0.8);
            face->addElement(dot);
        }
        const MVector direction = MVector(centre, mid1).asUnitVector();
        MLineSegment* last = face->getSide(n);
        MBezierFigure curve("");
        // The leader begins 20 beside the apothem and leaves the base across side n, next to side
        // 1. The side length is therefore written on side n - 1, out of its way.
        curve.addSpline(apothem->getPointAt(0.2) + direction.rotate(90) * 20, last->getPointAt(0.5),
                        last->getPointAt(0.6), last->getPointAt(0.6) + MVector(-200, -200));
        curve.addOutwardArrowAtStart(0.7);
        curve.labelEndPoint(solidsMeasureLabel("%g %s", m_baseAltitude, m_units), 30, 40, "");
        pyramid->addElement(curve);
        face->getSide(n - 1)->labelSide(solidsMeasureLabel("%g %s", m_baseSide1, m_units), 1, 0.5, 30, 40, "", 0);
        const MPoint apex = pyramid->getTop();
        if (q == 1) {
            auto* height = static_cast<MLineSegment*>(
                face->addElement(solidsMarkedSegment(apex, centre, mid1, 0.6, "")));
            const MPoint p1 = height->getPointAt(0.65);
            MLineSegment leader(p1, p1 + MVector(900, 300), "");
            leader.extendEnd1(-40);
            leader.addOutwardArrowAtP1(0.7, 0);
            leader.labelEndpointP2(solidsMeasureLabel("%g %s", m_height, m_units), 20, 40, "");
            face->addElement(leader);
        } else {
            // The slant height ends at the apothem's own foot on side 1, so the two segments form
            // the right triangle with the height that the formula above uses.
            auto* slant = static_cast<MLineSegment*>(
                face->addElement(solidsMarkedSegment(apex, mid1, face->getPoint(1), 0.6, "")));
            const MPoint p1 = slant->getPointAt(0.65);
            MLineSegment leader(p1, slant->getPointAt(0.75) + MVector(-400, 200), "");
            leader.extendEnd1(-40);
            leader.addOutwardArrowAtP1(0.7, 0);
            leader.labelEndpointP2(solidsMeasureLabel("%g %s", m_slantHeight, m_units), 20, 40, "");
            face->addElement(leader);
        }
        if (q == 1)
            m_typicalValues.push_back(m_volume / n);
        // This is the surface area with one of the n base triangles counted instead of the whole
        // base: about 43.3 + 300 = 343.3 in the example, against 559.8. At complexity 4 it is
        // paired with the correct lateral area.
        if (q == 3)
            m_typicalValues.push_back(m_baseArea / n + m_lateralArea);
        if (q == 4)
            m_typicalAreas.emplace_back(m_lateralArea, m_baseArea / n + m_lateralArea);
        if (pyramid->hasAwkwardPerspective(12) || pyramid->topIsVisible())
            continue;
        return true;
    }
    dropFigure();
    return false;
}
