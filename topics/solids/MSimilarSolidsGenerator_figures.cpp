/*
 * Draws a pair of solids and records whether their lengths are in proportion. getFigures picks a
 * kind, corrects awkward lengths, builds solid 1, copies or turns it for solid 2, then labels,
 * sizes and ticks both, starting over while labels sit badly. The steps share solidKind and the
 * two sets of lengths held in the generator, so the base lengths and scales must be set before
 * getFigures runs. Both pictures are built from solid 1's lengths; solid 2's own lengths enter
 * through its labels and the final similarity test.
 */
#include "topics/solids/MSimilarSolidsGenerator.h"

#include "core/VnRandom.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MPolygon.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MVector.h"
#include "ridoreva/solids/MCone.h"
#include "ridoreva/solids/MCylinder.h"
#include "ridoreva/solids/MPolygonPrismEx.h"
#include "ridoreva/solids/MPolygonPyramidEx.h"
#include "ridoreva/solids/MRectangularPrismEx.h"
#include "ridoreva/solids/MRectangularPyramidEx.h"
#include "ridoreva/solids/MSphere.h"
#include "ridoreva/solids/MTriangularPrismEx.h"
#include "ridoreva/solids/MTriangularPyramidEx.h"

#include <algorithm>

namespace {

// The cast is unchecked: Solid must be the class buildSolid created for the current kind. The
// caller owns the copy.
template <class Solid>
MShape* similarSolidsCopy(const MShape* solid)
{
    return new Solid(*static_cast<const Solid*>(solid));
}

// Kinds 1, 3, 7, 9, 12 and 13 are drawn with their longest length at 1000 units.
double similarSolidsDrawScale(std::int64_t a, std::int64_t b, std::int64_t c)
{
    // Callers with two lengths pass 0 for the third, which cannot win the maximum. Lengths 12 and
    // 30 give 1000 / 30, so they are drawn 400 and 1000 long; with no positive length the scale
    // stays 1 and nothing is divided by zero.
    const std::int64_t longest = std::max({a, b, c});
    return longest > 0 ? 1000.0 / double(longest) : 1.0;
}

bool similarSolidsLabelsFirst(int kind)
{
    return kind == 1 || kind == 3;
}

} // namespace

// Replaces a length that would make the solid too flat or too thin to draw. The test uses solid
// 1's scaled lengths, but the redraw picks a new base length and derives both solids' lengths from
// it, so the redrawn length keeps the ratio of the two scales.
void MSimilarSolidsGenerator::adjustUnitSolid()
{
    const auto redrawB = [&](std::int64_t low, std::int64_t high) {
        baseDimB = getRandom(int(low), int(high), 1);
        dimB1 = scale1 * baseDimB;
        dimB2 = scale2 * baseDimB;
    };
    const auto redrawA = [&](std::int64_t low, std::int64_t high) {
        baseDimA = getRandom(int(low), int(high), 1);
        dimA1 = scale1 * baseDimA;
        dimA2 = scale2 * baseDimA;
    };
    switch (solidKind) {
    case 7:
        // With a base side of 6 and a scale of 2, dimA1 is 12 and a slant height from 6 to 24
        // passes; otherwise a base value from 3 to 12 is drawn, which doubles to that same span.
        if (dimB1 < dimA1 / 2 || dimB1 > 2 * dimA1)
            redrawB(baseDimA / 2, 2 * baseDimA);
        break;
    case 10:
    case 11:
        if (dimB1 < dimA1 || dimB1 > 3 * dimA1)
            redrawB(baseDimA, 3 * baseDimA);
        break;
    case 12:
        if (dimA1 < dimB1 / 2)
            redrawA(2 * baseDimB / 3, 4 * baseDimB);
        break;
    case 13:
        // A cone's slant height must exceed its radius, so it is held to about one and a half
        // radii or more: for a radius of 10, anything below 15 is redrawn.
        if (dimA1 < 3 * dimB1 / 2)
            redrawA(3 * baseDimB / 2, 3 * baseDimB);
        break;
    default:
        break;
    }
}

// Builds an unlabelled solid that the caller owns. Whatever `which` is, solid 1's lengths are
// used, so the drawing itself does not show whether the pair is in proportion; `which` matters
// only for a turned rectangular prism, whose width and height change places.
MShape* MSimilarSolidsGenerator::buildSolid(int which, bool turned)
{
    // Solid 1's scaled lengths; a turned rectangular prism is solid 1 on another face.
    const double a = double(dimA1);
    const double b = double(dimB1);
    const double c = double(dimC1);
    switch (solidKind) {
    case 1: {
        const double k = similarSolidsDrawScale(dimA1, dimB1, 0);
        return new MTriangularPrismEx(a * k, a * k, a * k, b * k, "");
    }
    case 3: {
        const double k = similarSolidsDrawScale(dimA1, dimB1, dimC1);
        if (which == 2 && turned)
            return new MRectangularPrismEx(a * k, c * k, b * k, "");
        return new MRectangularPrismEx(a * k, b * k, c * k, "");
    }
    case 5:
    case 6:
        return new MPolygonPrismEx(solidKind, a, b, "");
    case 7: {
        const double k = similarSolidsDrawScale(dimA1, dimB1, 0);
        return new MTriangularPyramidEx(a * k, a * k, a * k, b * k, "");
    }
    case 9: {
        const double k = similarSolidsDrawScale(dimA1, dimB1, dimC1);
        return new MRectangularPyramidEx(a * k, b * k, c * k, "");
    }
    case 10:
    case 11:
        // Kinds 10 and 11 become bases of 5 and 6 sides; for the prisms 5 and 6 the kind is
        // already the number of sides.
        return new MPolygonPyramidEx(solidKind - 5, a, b, "");
    case 12: {
        const double k = similarSolidsDrawScale(dimA1, dimB1, 0);
        return new MCylinder(a * k, b * k, 0, "");
    }
    case 13: {
        const double k = similarSolidsDrawScale(dimA1, dimB1, 0);
        return new MCone(a * k, b * k, 0, "");
    }
    default:
        return new MSphere(1000, 0, "");
    }
}

// Writes the chosen solid's own lengths on it. The casts rely on solidKind being unchanged since
// buildSolid, and the meaning of a and b follows the constructor arguments there: for a cylinder
// or cone, b is the radius.
void MSimilarSolidsGenerator::labelSolid(MShape* solid, int which, bool turned)
{
    const std::int64_t a = which == 1 ? dimA1 : dimA2;
    const std::int64_t b = which == 1 ? dimB1 : dimB2;
    const std::int64_t c = which == 1 ? dimC1 : dimC2;
    const auto label = [&](std::int64_t value) { return MLabel(formatMeasureStr(long(value)), MPoint(0, 0), 68, ""); };
    // The choice is made afresh for each solid, so one may show its radius and the other its
    // diameter; a radius of 5 then reads 10.
    const auto roundMeasure = [&](auto* round, std::int64_t radius) {
        if (meetsChance(50))
            round->drawAndLabelRadius(label(radius));
        else
            round->drawAndLabelDiameter(label(2 * radius));
    };
    switch (solidKind) {
    case 1: {
        auto* prism = static_cast<MTriangularPrismEx*>(solid);
        prism->labelSide(3, label(a));
        prism->labelHeight(label(b));
        break;
    }
    case 3: {
        auto* prism = static_cast<MRectangularPrismEx*>(solid);
        prism->labelLength(label(a));
        // Solid 2 was built with b and c exchanged when turned, so its labels must be exchanged
        // too. Lengths 4, 6 and 10 then read as length 4, width 10 and height 6.
        prism->labelWidth(label(which == 2 && turned ? c : b));
        prism->labelHeight(label(which == 2 && turned ? b : c));
        break;
    }
    case 5:
    case 6: {
        auto* prism = static_cast<MPolygonPrismEx*>(solid);
        prism->labelBaseEdge(label(a));
        prism->labelHeight(label(b));
        break;
    }
    case 7: {
        auto* pyramid = static_cast<MTriangularPyramidEx*>(solid);
        pyramid->labelSide(3, label(a), 0);
        pyramid->drawAndLabelSlantHeight(1, label(b), 1);
        break;
    }
    case 9: {
        auto* pyramid = static_cast<MRectangularPyramidEx*>(solid);
        pyramid->labelLength(label(a), 0);
        pyramid->labelWidth(label(b), 0);
        pyramid->drawAndLabelHeight(label(c));
        break;
    }
    case 10:
    case 11: {
        auto* pyramid = static_cast<MPolygonPyramidEx*>(solid);
        pyramid->labelBaseEdge(label(a));
        pyramid->drawAndLabelHeight(label(b));
        break;
    }
    case 12: {
        auto* cylinder = static_cast<MCylinder*>(solid);
        cylinder->labelHeight(label(a), 1, 0, 40);
        roundMeasure(cylinder, b);
        break;
    }
    case 13: {
        auto* cone = static_cast<MCone*>(solid);
        cone->labelSlantHeight(label(a));
        roundMeasure(cone, b);
        break;
    }
    default:
        roundMeasure(static_cast<MSphere*>(solid), a);
        break;
    }
    solid->lockAllLabels();
}

// Marks the equal sides of a regular base, passing 1 for the first solid and 2 for the second so
// that the marks tell the two bases apart. Kinds without such a base leave `sides` at 0 and get no
// marks.
void MSimilarSolidsGenerator::addTicks(MShape* solid, int which)
{
    int sides = 0;
    double size = 0.8;
    if (solidKind == 1 || solidKind == 7) {
        sides = 3;
        size = solidKind == 1 ? 1.0 : 0.8;
    } else if (solidKind == 5 || solidKind == 6) {
        sides = solidKind;
    } else if (solidKind == 10 || solidKind == 11) {
        sides = solidKind - 5;
    }
    // The base is expected as element 0; if that is not a polygon, the solid is left unmarked.
    auto* base = dynamic_cast<MPolygon*>(solid->getElement(0));
    if (!base)
        return;
    for (int i = 1; i <= sides; ++i) {
        if (MLineSegment* side = base->getSide(i))
            side->addTickMarks(which, 0.5, size, 255, MVector(0, 0));
    }
}

// Hands both figures to the caller, who owns them. Pointers passed in are overwritten without
// being deleted, so they must not hold the only reference to a live figure.
void MSimilarSolidsGenerator::getFigures(MShape*& first, MShape*& second)
{
    solidKind = getRandom(1, 14);
    for (int draw = 0; draw < maxDraws && (solidKind == 2 || solidKind == 4 || solidKind == 8); ++draw)
        solidKind = getRandom(1, 14);
    // Kinds 2, 4 and 8 have no case in buildSolid and would come out as spheres, so a run of
    // unlucky draws ends on the rectangular prism.
    if (solidKind == 2 || solidKind == 4 || solidKind == 8)
        solidKind = 3;
    dimensionCount = 0;
    first = nullptr;
    second = nullptr;
    const bool labelled = live().complexity == 0 || live().complexity == 3;
    const double width = solidKind == 7 ? 0.9 : 1.0;
    const bool ticks = solidKind == 1 || solidKind == 5 || solidKind == 6 || solidKind == 7 || solidKind == 10 ||
                       solidKind == 11;
    for (int build = 1; build <= maxFigureBuilds; ++build) {
        delete first;
        delete second;
        first = second = nullptr;
        adjustUnitSolid();
        dimensionCount = solidKind == 14 ? 1 : solidKind == 3 || solidKind == 9 ? 3 : 2;
        first = buildSolid(1, false);
        const bool turned = solidKind == 3 && meetsChance(30);
        if (turned) {
            second = buildSolid(2, true);
        } else {
            // The copy is taken while the first solid is still bare, so that each receives only
            // its own labels below.
            switch (solidKind) {
            case 1: second = similarSolidsCopy<MTriangularPrismEx>(first); break;
            case 3: second = similarSolidsCopy<MRectangularPrismEx>(first); break;
            case 5:
            case 6: second = similarSolidsCopy<MPolygonPrismEx>(first); break;
            case 7: second = similarSolidsCopy<MTriangularPyramidEx>(first); break;
            case 9: second = similarSolidsCopy<MRectangularPyramidEx>(first); break;
            case 10:
            case 11: second = similarSolidsCopy<MPolygonPyramidEx>(first); break;
            case 12: second = similarSolidsCopy<MCylinder>(first); break;
            case 13: second = similarSolidsCopy<MCone>(first); break;
            default: second = similarSolidsCopy<MSphere>(first); break;
            }
        }
        if (similarSolidsLabelsFirst(solidKind)) {
            if (labelled) {
                labelSolid(first, 1, turned);
                labelSolid(second, 2, turned);
            }
            scaleFigures(first, second, width);
        } else {
            scaleFigures(first, second, width);
            if (labelled) {
                labelSolid(first, 1, turned);
                labelSolid(second, 2, turned);
            }
        }
        if (labelled && ticks) {
            addTicks(first, 1);
            addTicks(second, 2);
        }
        // The last permitted build is kept even if its labels sit badly, so the loop ends with a
        // pair of figures instead of none.
        if (build < maxFigureBuilds && (first->labelsPoorlyPlaced(0, 0) || second->labelsPoorlyPlaced(0, 0)))
            continue;
        break;
    }
    // Judged only after the loop, because each rebuild may redraw lengths in adjustUnitSolid and
    // the verdict must match the figures kept.
    if (dimensionCount > 0)
        similar = areActuallySimilar(0, dimensionCount) ? 1 : 0;
}

void MSimilarSolidsGenerator::scaleFigures(MShape* first, MShape* second, double width)
{
    const double w = width * 1440;
    for (MShape* figure : {first, second}) {
        if (!figure)
            continue;
        figure->resizeToWidth(w);
        figure->resizeToExtremes(0, 1440, w);
    }
    // The shrink only hints at which solid is smaller: scales of 1 and 3 still give a picture 70
    // to 90 percent of the other's size. With equal scales the first figure is shrunk.
    MShape* smaller = scale2 < scale1 ? second : first;
    if (smaller)
        smaller->scale(getRandom(70, 90) / 100.0);
}

// Compares ratios by cross-multiplying whole numbers, which avoids the rounding of a division. The
// first argument is ignored, and a single length, as for a sphere, is in proportion by definition.
bool MSimilarSolidsGenerator::areActuallySimilar(int, int count) const
{
    if (count == 1)
        return true;
    if (count == 2) {
        const auto p1 = std::minmax(dimA1, dimB1);
        const auto p2 = std::minmax(dimA2, dimB2);
        return p1.first * p2.second == p2.first * p1.second;
    }
    // Sorting pairs the lengths by size, so a box lying on another face still matches. For 2, 3, 4
    // against 8, 4, 6 the second sorts to 4, 6, 8, and the products agree: 12 and 12, 16 and 16,
    // 24 and 24.
    std::int64_t one[] = {dimA1, dimB1, dimC1};
    std::int64_t two[] = {dimA2, dimB2, dimC2};
    std::sort(one, one + 3);
    std::sort(two, two + 3);
    return one[0] * two[1] == one[1] * two[0] && one[0] * two[2] == two[0] * one[2] &&
           one[1] * two[2] == one[2] * two[1];
}
