/*
 * Builds the random nets for a batch, one new shape per counted solid. The counts are walked in
 * kind order, and each kind leads to a builder that draws random measurements, sets up a temporary
 * solid and returns the net it draws with blank labels. The solid is gone when its builder
 * returns, while the net passes to whoever asked for it. The order of kinds must stay the same as
 * the order in which the count fields are read.
 */
#include "topics/nets/MNetsOfSolidsUtilityDlg.h"

#include "core/VnRandom.h"
#include "problemkit/MRandomPlaneFigures.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MTriangle.h"
#include "ridoreva/solids/MCone.h"
#include "ridoreva/solids/MCylinder.h"
#include "ridoreva/solids/MPolygonPrismEx.h"
#include "ridoreva/solids/MPolygonPyramidEx.h"
#include "ridoreva/solids/MRectangularPrismEx.h"
#include "ridoreva/solids/MRectangularPyramidEx.h"
#include "ridoreva/solids/MTriangularPrismEx.h"
#include "ridoreva/solids/MTriangularPyramidEx.h"

#include <memory>

// Random nets for the print job. Only their proportions matter: printing scales each to its page.

namespace {

struct NetsUtilityTriangle
{
    double a;
    double b;
    double c;
};

// Sides that are multiples of 10 from 200 to 2000, no angle below 20 or above 160 degrees. The drawing is
// capped; at the cap an equilateral triangle stands in.
NetsUtilityTriangle netsUtilityRandomTriangle()
{
    std::unique_ptr<MTriangle> triangle(createRandomTriangle(200, 2000, 10, CString(), 20));
    // No triangle came back, so equal sides of 1000 are used and the prism and pyramid builders
    // need no failure path.
    if (!triangle)
        return {1000, 1000, 1000};
    // Copies the three lengths out before the unique_ptr deletes the triangle.
    return {triangle->getLengthSide1(), triangle->getLengthSide2(), triangle->getLengthSide3()};
}

} // namespace

MShape** MNetsOfSolidsUtilityDlg::getNets()
{
    int counts[16];
    readCounts(counts);
    int total = 0;
    for (int value : counts)
        total += value;
    // The array carries no length of its own. A caller has to take it from count() while the
    // fields are unchanged, or read the counts itself and use the other overload, as the Print
    // button does.
    return getNets(counts, total);
}

MShape** MNetsOfSolidsUtilityDlg::getNets(int counts[16], int total)
{
    if (total <= 0)
        return nullptr;
    // The trailing parentheses set all slots to null. Should the counts add up to less than total,
    // the rest stay null, which printing skips and delete accepts.
    auto** nets = new MShape*[total]();
    int filled = 0;
    for (int kind = 0; kind < 16; ++kind) {
        // The second condition stops writing at the end of the array if the counts exceed total.
        // With two triangular prisms, one cylinder and a total of 3, slots 0 and 1 hold the prisms
        // and slot 2 the cylinder.
        for (int i = 0; i < counts[kind] && filled < total; ++i)
            nets[filled++] = netOfKind(kind);
    }
    return nets;
}

MShape* MNetsOfSolidsUtilityDlg::netOfKind(int kind)
{
    switch (kind) {
    case 0:
        return getTriangularPrismNet();
    case 1:
        return getCubeNet();
    case 2:
        return getRectangularPrismNet();
    case 3:
        return getPentagonalPrismNet();
    case 4:
        return getHexagonalPrismNet();
    case 5:
        return getHeptagonalPrismNet();
    case 6:
        return getOctagonalPrismNet();
    case 7:
        return getTriangularPyramidNet();
    case 8:
        return getSquarePyramidNet();
    case 9:
        return getRectangularPyramidNet();
    case 10:
        return getPentagonalPyramidNet();
    case 11:
        return getHexagonalPyramidNet();
    case 12:
        return getHeptagonalPyramidNet();
    case 13:
        return getOctagonalPyramidNet();
    case 14:
        return getConeNet();
    // Kind 15 lands here, and so would any number outside 0 to 14, so a net is built whatever the
    // argument.
    default:
        return getCylinderNet();
    }
}

MShape* MNetsOfSolidsUtilityDlg::getTriangularPrismNet()
{
    const NetsUtilityTriangle t = netsUtilityRandomTriangle();
    const int h = getRandom(200, 2000, 0);
    MTriangularPrismEx solid(t.a, t.b, t.c, h, CString());
    return solid.drawNet(blank(), blank(), blank(), blank(), blank(), 0, nullptr);
}

MShape* MNetsOfSolidsUtilityDlg::getCubeNet()
{
    // A cube has a single shape, so a fixed edge will do; the page decides the printed size.
    MRectangularPrismEx solid(1000, 1000, 1000, CString());
    return solid.drawNet(blank(), blank(), blank(), 0, nullptr);
}

MShape* MNetsOfSolidsUtilityDlg::getRectangularPrismNet()
{
    const int length = getRandom(200, 2000, 0);
    const int width = getRandom(200, 2000, 0);
    const int height = getRandom(200, 2000, 0);
    MRectangularPrismEx solid(length, width, height, CString());
    return solid.drawNet(blank(), blank(), blank(), 0, nullptr);
}

MShape* MNetsOfSolidsUtilityDlg::randomPolygonPrismNet(int sides, int longestEdge)
{
    // The callers lower the longest edge as the sides increase, 2000 for five down to 1400 for
    // eight. That keeps the largest base perimeter between 10000 and 11200; eight sides of 2000
    // would reach 16000 and make a very long, thin net.
    const int edge = getRandom(200, longestEdge, 0);
    const int h = getRandom(200, 2000, 0);
    MPolygonPrismEx solid(sides, edge, h, CString());
    return solid.drawNet(blank(), blank(), blank(), 0, nullptr);
}

MShape* MNetsOfSolidsUtilityDlg::getPentagonalPrismNet()
{
    return randomPolygonPrismNet(5, 2000);
}

MShape* MNetsOfSolidsUtilityDlg::getHexagonalPrismNet()
{
    return randomPolygonPrismNet(6, 1800);
}

MShape* MNetsOfSolidsUtilityDlg::getHeptagonalPrismNet()
{
    return randomPolygonPrismNet(7, 1600);
}

MShape* MNetsOfSolidsUtilityDlg::getOctagonalPrismNet()
{
    return randomPolygonPrismNet(8, 1400);
}

MShape* MNetsOfSolidsUtilityDlg::getTriangularPyramidNet()
{
    const NetsUtilityTriangle t = netsUtilityRandomTriangle();
    const int h = getRandom(200, 2000, 0);
    MTriangularPyramidEx solid(t.a, t.b, t.c, h, CString());
    return solid.drawNet(blank(), blank(), blank(), blank(), blank(), blank(), blank(), 0, nullptr);
}

MShape* MNetsOfSolidsUtilityDlg::getSquarePyramidNet()
{
    const int h = getRandom(200, 2000, 0);
    // The base stays at 1000 by 1000, and the random height alone varies the proportions.
    MRectangularPyramidEx solid(1000, 1000, h, CString());
    return solid.drawNet(blank(), blank(), blank(), blank(), 1, nullptr, false);
}

MShape* MNetsOfSolidsUtilityDlg::getRectangularPyramidNet()
{
    const int length = getRandom(200, 2000, 0);
    const int width = getRandom(200, 2000, 0);
    const int h = getRandom(200, 2000, 0);
    MRectangularPyramidEx solid(length, width, h, CString());
    return solid.drawNet(blank(), blank(), blank(), blank(), 1, nullptr, false);
}

MShape* MNetsOfSolidsUtilityDlg::randomPolygonPyramidNet(int sides, int longestEdge)
{
    // Follows the same falling edge limits as the prisms, so a base with many sides does not dwarf
    // the rest of the net.
    const int edge = getRandom(200, longestEdge, 0);
    const int h = getRandom(200, 2000, 0);
    MPolygonPyramidEx solid(sides, edge, h, CString());
    return solid.drawNet(blank(), blank(), blank(), 1, nullptr);
}

MShape* MNetsOfSolidsUtilityDlg::getPentagonalPyramidNet()
{
    return randomPolygonPyramidNet(5, 2000);
}

MShape* MNetsOfSolidsUtilityDlg::getHexagonalPyramidNet()
{
    return randomPolygonPyramidNet(6, 1800);
}

MShape* MNetsOfSolidsUtilityDlg::getHeptagonalPyramidNet()
{
    return randomPolygonPyramidNet(7, 1600);
}

MShape* MNetsOfSolidsUtilityDlg::getOctagonalPyramidNet()
{
    return randomPolygonPyramidNet(8, 1400);
}

MShape* MNetsOfSolidsUtilityDlg::getConeNet()
{
    const int h = getRandom(300, 1000, 0);
    const int r = getRandom(400, 1000, 0);
    // Height comes before radius here. A height of 300 with a radius of 400 gives a slant of 500,
    // so the side unrolls to 400/500 of a circle, or 288 degrees.
    MCone solid(h, r, 0, CString());
    return solid.drawNet(blank(), blank(), blank(), 0, nullptr);
}

MShape* MNetsOfSolidsUtilityDlg::getCylinderNet()
{
    const int h = getRandom(300, 1000, 0);
    const int r = getRandom(400, 1000, 0);
    // Takes height, then radius, like the cone. The side unrolls to a strip as long as the
    // circumference, about 2513 for a radius of 400.
    MCylinder solid(h, r, 0, CString());
    return solid.drawNet(blank(), blank(), blank(), 0, nullptr);
}
