/*
 * Draws random prisms on triangular, rectangular, trapezoidal and regular polygon bases and works
 * out the measures that belong to each drawing. The create methods write the sizes to the
 * generator's members and leave the prism in m_figure, while live().complexity decides how much is
 * marked on it. Apart from the trapezoidal one, they start over when a prism fails its drawing
 * test, and return false with the figure dropped once maxBuilderAttempts is used up. At complexity
 * 4 the triangular and rectangular prisms also leave a stored test that redraws them at other
 * heights, so their drawing sits in const methods that take height and tilts as arguments.
 */
#include "topics/solids/MSolidsGenerator.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MRandomPlaneFigures.h"
#include "ridoreva/elements/MBezierFigure.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MPolygon.h"
#include "ridoreva/elements/MTrapezoid.h"
#include "ridoreva/elements/MTriangle.h"
#include "ridoreva/solids/MPrism.h"
#include "ridoreva/solids/MRectangularPrism.h"
#include "topics/solids/MSolidsSupport.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A prism drawn so that no base side runs along its edges and its base shows at least `leastArea`.
bool solidsPrismPasses(const MPrism& prism, double leastArea)
{
    const MPolygon* base = prism.getBaseFace();
    // A prism without a base face fails, and the null test has to stay ahead of getArea.
    return !prism.hasAwkwardPerspective(8) && base && base->getArea() >= leastArea;
}

} // namespace

// Records what is needed to judge the same prism at other heights: the base perimeter, which times
// a height gives the lateral area, the range from lowest to m_rangeMax, and a test for one height.
// The test runs after this method has returned, so drawAt and leastArea are captured by value, and
// whatever drawAt refers to must live as long as m_keptAtHeight.
void MSolidsGenerator::keepOtherHeights(double perimeter, int lowest, double leastArea,
                                        const std::function<std::unique_ptr<MPrism>(int, bool)>& drawAt)
{
    m_perimeter = perimeter;
    m_heightLowest = lowest;
    m_heightHighest = m_rangeMax;
    // The bare prism is tried before the labels, which cost more.
    m_keptAtHeight = [drawAt, leastArea](int height) {
        // Both prisms are temporaries, so testing a height leaves m_figure alone.
        return solidsPrismPasses(*drawAt(height, false), leastArea) &&
               !drawAt(height, true)->labelsPoorlyPlaced(0, 0);
    };
}

// Builds a prism on the given base and hands it to the caller without touching m_figure. The
// labels read m_baseSide1 to m_baseSide3, m_baseAltitude and m_units as they stand at the call, so
// those members must still belong to this base when a stored height test calls in later.
std::unique_ptr<MPrism> MSolidsGenerator::triangularPrismAt(const MTriangle& base, bool right, int vertex,
                                                            double height, double tiltX, double tiltY,
                                                            bool marked) const
{
    const int q = live().complexity;
    const bool labelled = marked && q >= 1;
    // The base is drawn at 100 per unit of measure, so the height needs the same factor to keep
    // the proportions true.
    auto prism = std::make_unique<MPrism>(base, 100 * height, tiltX, tiltY,
                                          right ? "Right Triangular Prism" : "Triangular Prism", 0);
    sizeForPage(*prism);
    if (right) {
        prism->scale(0.8);
        // At complexity 0 both factors apply, which leaves 0.8 * 0.7 = 0.56 of the page size.
        if (q == 0)
            prism->scale(0.7);
        if (labelled && prism->getBaseFace())
            prism->getBaseFace()->addRightAngleBracketToAngle(2, 0.75, 255);
    } else if (labelled) {
        // The name must match the altitude that createTriangularPrism adds to its base named
        // "Triangle X". If either name changes alone, the lookup finds nothing and the altitude
        // goes unlabelled.
        CString altitudeName;
        altitudeName.Format("Triangle X Point %i Altitude Group", vertex);
        // The altitude is kept on the base face only. The removed element is handed back to the
        // caller, hence the delete, which does nothing on null.
        if (MPolygon* top = prism->getTopFace())
            delete top->removeElement(altitudeName, 0);
        MPolygon* baseFace = prism->getBaseFace();
        auto* altitude =
            dynamic_cast<MLineSegment*>(baseFace ? baseFace->getElement(altitudeName, 0) : nullptr);
        if (altitude) {
            const MPoint from = altitude->getPoint1();
            const MPoint foot = altitude->getPoint2();
            // vertex % 3 + 1 is the next corner: 1 gives 2, 2 gives 3 and 3 gives 1. That corner
            // is an end of the side the altitude meets, so the bracket opens along that side.
            altitude->addRightAngleBracket(from, foot, baseFace->getPoint(vertex % 3 + 1), 0.75, 255, "");
            const MLabel label = solidsMeasureLabel("%g %s", m_baseAltitude, m_units);
            const MVector along(from, foot);
            const MVector toCentre(from, prism->getCenter());
            // The sign of the cross product tells on which side of the altitude the prism's centre
            // lies. With along (0, -10) and toCentre (5, -5) it is 0 * -5 - (-10) * 5 = 50, so
            // side is 1.
            const int side = along.x * toCentre.y - along.y * toCentre.x > 0 ? 1 : 0;
            // A long altitude has room for its label in the middle; on a short one the label moves
            // towards an end chosen by the direction of the segment.
            const double t = altitude->getLength() > 450 ? 0.5 : along.getAngle() > 0 ? 0.8 : 0.2;
            altitude->labelSide(label, side, t, 0, 40, "", 0);
        }
    }
    if (labelled) {
        prism->labelSide(1, solidsMeasureLabel("%i %s", m_baseSide1, m_units), 0, MPrism::labelVisibleFace);
        prism->labelSide(2, solidsMeasureLabel("%i %s", m_baseSide2, m_units), 0, MPrism::labelVisibleFace);
        prism->labelSide(3, solidsMeasureLabel("%i %s", m_baseSide3, m_units), 0, MPrism::labelVisibleFace);
        prism->labelHeight(solidsMeasureLabel("%g %s", height, m_units), 0.5, 0, 1);
    }
    return prism;
}

// Draws a right or a general triangular prism and retries until one passes. The members are
// overwritten on each attempt, so after success they describe the prism in m_figure.
bool MSolidsGenerator::createTriangularPrism()
{
    const int q = live().complexity;
    const int m = m_rangeMax;
    for (int attempt = 0; attempt < maxBuilderAttempts; ++attempt) {
        dropFigure();
        // A general triangle at complexity 0 sets neither value. Without this reset it would
        // inherit them from an earlier attempt; with it, base area and volume come out as 0.
        m_baseAltitude = m_baseAltitudeSide = 0;
        std::shared_ptr<MTriangle> base;
        const bool right = meetsChance(60);
        int lowest = 1;
        int vertex = 0;
        double tiltX = 0;
        if (right) {
            m_triangleBaseKind = 1;
            // k is at most m / 5, so for m of 5 or more the limit m / k stays at least 5, the
            // hypotenuse of the smallest triple. With m = 20 and k = 4 the limit is 5, and 3, 4, 5
            // becomes 12, 16, 20.
            const int k = getRandom(1, std::max(1, m / 5), 0);
            int a = 3;
            int b = 4;
            int c = 5;
            getRandomPythagoreanTriple(a, b, c, m / k);
            a *= k;
            b *= k;
            c *= k;
            // The legs are perpendicular, so one serves as the base and the other as its altitude.
            m_baseAltitudeSide = a;
            m_baseAltitude = b;
            base = std::make_shared<MTriangle>(100.0 * c, 100.0 * a, 100.0 * b, 1, "");
            // Centring comes first so that the turn about the origin is a turn about the
            // triangle's own centre.
            base->recenterAtOrigin();
            base->rotate(MPoint(0, 0), getRandom(0, 360, 0));
            // The height starts at half the first side, in whole numbers and never below 1: a side
            // of 9 gives 4, a side of 3 gives 1.
            lowest = a / 2 >= 2 ? a / 2 : 1;
            m_height = getRandom(lowest, m, 0);
            m_baseSide1 = a;
            m_baseSide2 = b;
            m_baseSide3 = c;
        } else {
            m_triangleBaseKind = 2;
            base.reset(createRandomTriangle(100, 100 * m, 100, "Triangle X", 15));
            if (!base)
                continue;
            base->recenterAtOrigin();
            // Dividing by 100 returns to units of measure, and rounding removes the floating-point
            // error of the measured length.
            m_baseSide1 = roundToInt(base->getSide(1)->getLength() / 100);
            m_baseSide2 = roundToInt(base->getSide(2)->getLength() / 100);
            m_baseSide3 = roundToInt(base->getSide(3)->getLength() / 100);
            if (q >= 1) {
                // The altitude from the largest angle meets the opposite side between its ends, so
                // it stays inside the triangle.
                vertex = base->getLargestAngle();
                if (MLineSegment* altitude = base->addAltitudeFromPoint(vertex, 0)) {
                    altitude->passDownColor(255, nullptr, 1);
                    m_baseAltitude = round(altitude->getLength() / 100, 10);
                }
                // Side i starts at corner i, so the side facing corner 1 is side 2, the one facing
                // corner 2 is side 3, and the one facing corner 3 is side 1.
                m_baseAltitudeSide = vertex == 1 ? m_baseSide2 : vertex == 2 ? m_baseSide3 : m_baseSide1;
            }
            lowest = int(m_baseSide1) / 2 >= 2 ? int(m_baseSide1) / 2 : 1;
            m_height = getRandom(lowest, m, 0);
            tiltX = getRandom(20, 40, 0);
        }
        std::unique_ptr<MPrism> prism = triangularPrismAt(*base, right, vertex, m_height, tiltX, 0, true);
        // For a 3, 4, 5 base and height 6 this gives base area 6, volume 36, lateral area 12 * 6 =
        // 72 and surface area 2 * 6 + 72 = 84.
        m_baseArea = m_baseAltitudeSide * m_baseAltitude / 2;
        m_volume = m_baseArea * m_height;
        m_lateralArea = (m_baseSide1 + m_baseSide2 + m_baseSide3) * m_height;
        m_surfaceArea = 2 * m_baseArea + m_lateralArea;
        // A base that also carries a labelled altitude has to be drawn larger.
        const double leastArea = !right && q >= 1 ? 320000 : 200000;
        if (!solidsPrismPasses(*prism, leastArea))
            continue;
        // Both areas asked: their wrong choices are this prism at the other heights it could have been
        // drawn at, its tilts kept.
        if (q == 4) {
            const double tilts[] = {prism->getTiltX(), prism->getTiltY()};
            keepOtherHeights(m_baseSide1 + m_baseSide2 + m_baseSide3, lowest, leastArea,
                             [this, base, right, vertex, tilts](int height, bool marked) {
                                 // The lambda shares ownership of base because it outlives this
                                 // call. It holds this as a plain pointer, so it must not be run
                                 // after the generator is gone.
                                 return triangularPrismAt(*base, right, vertex, height, tilts[0], tilts[1],
                                                          marked);
                             });
        }
        // Only a prism that passed is released to m_figure; a rejected one is freed by its
        // unique_ptr.
        m_figure = prism.release();
        return true;
    }
    dropFigure();
    return false;
}

// Builds a rectangular prism from its arguments without touching m_figure. Size and scale are
// settled before marked is looked at, so the bare and the marked version have the same outline.
std::unique_ptr<MPrism> MSolidsGenerator::rectangularPrismAt(int square, int length, int width, double height,
                                                             double turn, double tiltX, double tiltY,
                                                             int randomTilt, bool marked) const
{
    const int q = live().complexity;
    auto prism = std::make_unique<MRectangularPrism>(length, width, height, turn, tiltX, tiltY,
                                                     "Rectangular Prism", randomTilt);
    sizeForPage(*prism);
    prism->scale(0.7);
    if (!marked)
        return prism;
    prism->addRightAngleBracketsToBase(0.75, 255);
    if (q == 0) {
        // A square base gets one tick on all four sides, any other base one tick on one pair and
        // two on the other.
        prism->tickOppositeSidesOfBase(1, square ? 1 : 2, 1.0, 255);
    } else {
        prism->labelSide(1, solidsMeasureLabel("%i %s", length, m_units), 0, MPrism::labelVisibleFace);
        prism->labelSide(3, solidsMeasureLabel("%i %s", length, m_units), 0, MPrism::labelVisibleFace);
        prism->labelSide(2, solidsMeasureLabel("%i %s", width, m_units), 0, MPrism::labelVisibleFace);
        prism->labelSide(4, solidsMeasureLabel("%i %s", width, m_units), 0, MPrism::labelVisibleFace);
        prism->labelHeight(solidsMeasureLabel("%i %s", height, m_units), 0.5, 0, 1);
    }
    return prism;
}

// Draws a rectangular prism, with a square base if square is nonzero, and retries with new sizes
// until one passes.
bool MSolidsGenerator::createRectangularPrism(int square)
{
    const int q = live().complexity;
    const int m = m_rangeMax;
    for (int attempt = 0; attempt < maxBuilderAttempts; ++attempt) {
        dropFigure();
        const int length = getRandom(1, m, 0);
        int width = length;
        if (!square) {
            // The redraws are bounded, and the fallback then forces a difference by taking a
            // neighbouring value: length 7 gives width 6, length 1 gives width 2.
            for (int draw = 0; draw < 100 && width == length; ++draw)
                width = getRandom(1, m, 0);
            if (width == length)
                width = length == 1 ? 2 : length - 1;
        }
        m_baseSide1 = m_baseSide3 = length;
        m_baseSide2 = width;
        const int lowest = 2;
        m_height = getRandom(lowest, m, 0);
        const double turn = getRandom(0, 360, 0);
        std::unique_ptr<MPrism> prism =
            rectangularPrismAt(square, length, width, m_height, turn, 0, 0, q == 2 || q == 4 ? 1 : 0, true);
        // A 5 by 3 base with height 4 gives base area 15, volume 60, lateral area 2 * 8 * 4 = 64
        // and surface area 94.
        m_baseArea = double(length) * width;
        m_volume = m_baseArea * m_height;
        m_lateralArea = 2.0 * (length + width) * m_height;
        m_surfaceArea = 2 * m_baseArea + m_lateralArea;
        const double leastArea = 196000;
        if (!solidsPrismPasses(*prism, leastArea))
            continue;
        // Both areas asked: their wrong choices are this prism at the other heights it could have been
        // drawn at, its turn and tilts kept.
        if (q == 4) {
            const double tilts[] = {prism->getTiltX(), prism->getTiltY()};
            keepOtherHeights(2.0 * (length + width), lowest, leastArea,
                             [this, square, length, width, turn, tilts](int height, bool marked) {
                                 // randomTilt is 0 here because the captured tilts already include
                                 // whatever the first drawing chose.
                                 return rectangularPrismAt(square, length, width, height, turn, tilts[0],
                                                           tilts[1], 0, marked);
                             });
        }
        m_figure = prism.release();
        return true;
    }
    dropFigure();
    return false;
}

// Draws a prism on an isosceles trapezoid with long base b, short base t and equal legs. Only the
// sizes are redrawn until they fit; the figure is built once and not tested, so the result is true
// in any case.
bool MSolidsGenerator::createTrapezoidalPrism()
{
    const int q = live().complexity;
    const int m = m_rangeMax;
    int b = 2;
    int leg = 1;
    int t = 1;
    bool fits = false;
    for (int draw = 0; draw < maxBuilderAttempts && !fits; ++draw) {
        b = getRandom(m / 2, m, 0);
        const int u = roundToInt(0.6 * b);
        leg = getRandom(1, u < 2 ? 1 : u, 0);
        const int lo = roundToInt(0.2 * b);
        const int hi = roundToInt(0.6 * b);
        t = getRandom(lo < 2 ? 1 : lo, hi < 3 ? 2 : hi, 0);
        // Requiring t < b <= leg + t keeps (b - t) / (2 * leg) above 0 and at most 0.5, so the
        // acos below is defined and the base angle lies from 60 up to 90 degrees.
        fits = !(b > leg + t || t == b) && t < b;
    }
    if (!fits) {
        // These sizes satisfy the same condition at its limit, with a base angle of exactly 60
        // degrees.
        b = 2;
        leg = 1;
        t = 1;
    }
    // Half the difference of the bases is the horizontal run of one leg. For b = 10, leg = 5, t =
    // 6 the run is 2, the angle acos(0.4), about 66.4 degrees, and the altitude sqrt(25 - 4),
    // about 4.58.
    const double alpha = std::acos((b - t) / (2.0 * leg)) * 180 / M_PI;
    m_baseSide1 = b;
    m_baseSide2 = leg;
    m_baseSide3 = t;
    m_baseAltitude = round(std::sqrt(double(leg) * leg - (b - t) * (b - t) / 4.0), 10);
    MTrapezoid flat(b, alpha, leg, t, "Original Base");
    flat.recenterAtOrigin();
    const bool upsideDown = getRandWithDistribution(75, 25) == 1;
    flat.rotate(MPoint(0, 0), getRandom(-18, -15, 0) - (upsideDown ? 180 : 0));
    const double s = flat.getShortestSideLength();
    const int lo = roundToInt(0.5 * s);
    const int hi = roundToInt(1.5 * s);
    // Doubling makes the height even, between about one and three times the shortest side: a
    // shortest side of 4 gives 2 * (2 to 6), so 4 to 12.
    m_height = 2 * getRandom(lo < 2 ? 1 : lo, hi < 3 ? 2 : hi, 0);
    m_baseArea = (b + t) * m_baseAltitude / 2;
    m_volume = m_baseArea * m_height;
    m_lateralArea = (b + 2.0 * leg + t) * m_height;
    m_surfaceArea = 2 * m_baseArea + m_lateralArea;
    auto* prism = new MPrism(flat, m_height, 0, getRandom(-40, -20, 0), "", 1);
    m_figure = prism;
    resizeFigure();
    m_figure->scale(0.9);
    MPolygon* bottom = prism->getBaseFace();
    MPolygon* top = prism->getTopFace();
    if (!bottom || !top)
        return true;
    // Sides 1 and 3 are the equal legs and get ticks; sides 2 and 4 are the parallel bases t and
    // b.
    for (MPolygon* face : {bottom, top}) {
        for (int side : {1, 3})
            if (MLineSegment* segment = face->getSide(side))
                segment->addTickMarks(1, 0.5, 0.7, 255, MVector(0, 0));
        for (int side : {2, 4})
            if (MLineSegment* segment = face->getSide(side))
                segment->addParallelMarks(1, 0.5, 0.7, MVector(0, 0), 255);
    }
    if (q < 1)
        return true;
    // The projected top is a plain polygon: its altitude is drawn as the trapezoid draws its own, from vertex
    // 2 square to side 4.
    MLineSegment* altitude = top->getSide(4)->addPerpSegmentToPoint(top->getPoint(2), 1, "Top Altitude 2-4", 0.7);
    if (altitude)
        altitude->passDownColor(255, nullptr, 1);
    const MLabel tLabel = solidsMeasureLabel("%g %s", t, m_units);
    const MLabel legLabel = solidsMeasureLabel("%g %s", leg, m_units);
    const MLabel bLabel = solidsMeasureLabel("%g %s", b, m_units);
    // Turning the base by 180 degrees changes which sides face the reader, so the labels move to
    // other faces. Side 2 still carries t and side 4 still carries b.
    if (!upsideDown) {
        bottom->labelSide(2, tLabel, 0, 40, 0);
        bottom->labelSide(3, legLabel, 0, 40, 0);
        top->labelSide(4, bLabel, 0, 40, 0);
    } else {
        top->labelSide(2, tLabel, 0, 40, 0);
        bottom->labelSide(1, legLabel, 0, 40, 0);
        bottom->labelSide(4, bLabel, 0, 40, 0);
    }
    if (altitude) {
        const MPoint p = altitude->getPointAt(upsideDown ? 0.5 : 0.6);
        const MPoint end = p + (upsideDown ? MVector(-1000, 0) : MVector(-400, -100));
        MLineSegment leader(p, end, "");
        // The negative extension shortens the leader so that its arrowhead stops just before the
        // altitude.
        leader.extendEnd1(-30);
        leader.addOutwardArrowAtP1(0.7, 0);
        leader.labelEndpointP2(solidsMeasureLabel("%g %s", m_baseAltitude, m_units), 20, 40, "");
        prism->addElement(leader);
    }
    if (MLineSegment* edge = prism->getEdge(upsideDown ? 4 : 2))
        edge->labelSide(solidsMeasureLabel("%g %s", m_height, m_units), upsideDown ? 0 : 1, 0.5, 0, 40, "", 0);
    return true;
}

// Draws a prism on a regular polygon with n sides. The side length is drawn once and kept, while
// retries change the height, turn and tilt. At complexity 0 only the side and height are stored.
bool MSolidsGenerator::createPolygonPrism(int n)
{
    const Options o = live();
    const int q = o.complexity;
    const int r = std::min(m_rangeMax, 60);
    const double s = getRandom(r / 2, r, 1);
    m_baseSide1 = s;
    // Side and height are both drawn at 10 per unit of measure.
    MPolygon flat(n, 10 * s, "Polygon Prism");
    for (int attempt = 0; attempt < maxBuilderAttempts; ++attempt) {
        // A rejected attempt has already added its values to both lists, and they would otherwise
        // mix with those of the next height.
        if (attempt > 0) {
            dropFigure();
            m_typicalValues.clear();
            m_typicalAreas.clear();
        }
        flat.recenterAtOrigin();
        // flat is shared by the attempts, so their turns add up. The second term is a half step or
        // nothing; for n = 6 it is -30, 0 or 30 degrees.
        flat.rotate(MPoint(0, 0), getRandom(5, 10, 0) + getRandom(-1, 1, 0) * 180.0 / n);
        m_height = getRandom(r / 3, r, 1);
        auto* prism = new MPrism(flat, 10 * m_height, getRandom(40, 65, 0), 0, "", 0);
        m_figure = prism;
        resizeFigure();
        if (q == 0) {
            m_figure->scale(0.6);
            if (prism->hasAwkwardPerspective(8))
                continue;
            return true;
        }
        m_figure->scale(0.9);
        MPolygon* top = prism->getTopFace();
        MPolygon* bottom = prism->getBaseFace();
        if (!top || !bottom)
            continue;
        for (int i = 1; i <= n; ++i) {
            if (MLineSegment* side = top->getSide(i))
                side->addTickMarks(1, 0.5, 0.7, 255, MVector(0, 0));
            top->addArcsToAngle(i, 1, 0.5, 255);
        }
        const MPoint centre = bottom->getCenter();
        const MPoint mid = bottom->getSide(n)->getMidpoint();
        MLineSegment apothem(centre, mid, "");
        apothem.addRightAngleBracket(centre, mid, bottom->getPoint(n), 0.7, 255, "");
        solidsDashedRed(apothem);
        bottom->addElement(apothem);
        MPointElement dot(centre, "");
        dot.m_style.setColor(255, 255);
        dot.m_style.scaleThickness(0.8);
        bottom->addElement(dot);

        // The apothem is tan(90 - 180 / n) * s / 2. For n = 6 and s = 10 it is about 8.66, and the
        // n triangles together give a base area of about 259.8.
        m_baseAltitude = round(std::tan((90 - 180.0 / n) * M_PI / 180) * s / 2, 10);
        m_baseArea = n * s * m_baseAltitude / 2;
        m_volume = m_baseArea * m_height;
        m_lateralArea = n * s * m_height;
        m_surfaceArea = 2 * m_baseArea + m_lateralArea;

        const CString u = m_units;
        if (q == 1)
            m_typicalValues.push_back(m_volume / n);
        // These are surface areas with too little base counted: one triangle from each base, one
        // whole base, or one triangle in all. With n = 6, s = 10 and height 10 they are about
        // 686.6, 859.8 and 643.3, against the true 1119.6.
        const double areas[] = {m_lateralArea + 2 * m_baseArea / n, m_lateralArea + m_baseArea,
                                m_lateralArea + m_baseArea / n};
        for (double area : areas) {
            if (q == 3)
                m_typicalValues.push_back(area);
            if (q == 4)
                m_typicalAreas.emplace_back(m_lateralArea, area);
        }

        if (MLineSegment* edge = prism->getEdgeOnBorder())
            edge->labelSide(solidsMeasureLabel("%g %s", m_height, u), 1, 0.5, 30, 40, "", 0);
        if (MLineSegment* side = top->getSide(3))
            side->labelSide(solidsMeasureLabel("%g %s", s, u), 1, 0.5, 30, 40, "", 0);
        const MVector direction = MVector(centre, mid).asUnitVector();
        // The leader starts 20 to the side of the apothem's midpoint and ends 1.2 apothem lengths
        // further on in the same direction, bending along edge 1 on the way.
        const MPoint start = apothem.getMidpoint() + direction.rotate(-90) * 20;
        const MPoint end = start + MVector(centre, mid) * 1.2;
        if (MLineSegment* edge = prism->getEdge(1)) {
            MBezierFigure leader("");
            leader.addSpline(start, edge->getPointAt(0.2), edge->getPointAt(0), end);
            leader.addOutwardArrowAtStart(0.7);
            leader.labelEndPoint(solidsMeasureLabel("%g %s", m_baseAltitude, u), 30, 40, "");
            prism->addElement(leader);
        }
        if (prism->hasAwkwardPerspective(8))
            continue;
        return true;
    }
    dropFigure();
    return false;
}
