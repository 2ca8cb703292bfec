/*
 * Draws labelled solids and nets in rows and saves each row as a picture for a person to look at.
 * Each test builds its figures, adds labels and marks, and passes them to drawRow, which gives
 * each figure a cell of its own. The assertions cover only that each cell holds ink and that the
 * file was saved; whether a label sits well has to be judged from the picture.
 */
#include "core/VnRandom.h"
#include "problemkit/MDiagramLabels.h"
#include "ridoreva/FigureSheet.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MPolygon.h"
#include "ridoreva/solids/MCone.h"
#include "ridoreva/solids/MCylinder.h"
#include "ridoreva/solids/MPrism.h"
#include "ridoreva/solids/MPyramid.h"
#include "ridoreva/solids/MRectangularPrism.h"
#include "ridoreva/solids/MRectangularPyramid.h"
#include "ridoreva/solids/MSphere.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <vector>

namespace {

// One size for the measurement labels in these pictures, so the rows can be compared with each
// other.
constexpr int solidsLabelSize = 11;

MLabel measureLabel(const char* text)
{
    return geoLabel(CString(text), solidsLabelSize, 0);
}

// Draws the figures in a row, each in its own cell, saves the sheet and answers whether every cell inked.
bool drawRow(const QString& file, const std::vector<MRidorevaElement*>& figures)
{
    const int cell = 330;
    // The sheet grows with the row: three figures make it 990 pixels wide. The pointers are only
    // borrowed, so the figures must outlive this call.
    FigureSheet sheet(cell * int(figures.size()), 360);
    for (std::size_t i = 0; i < figures.size(); ++i)
        sheet.drawAt(*figures[i], int(i) * cell + 20, 20);
    // Drawing is finished before the pixels are searched for ink and saved.
    sheet.finish();
    bool inked = true;
    for (std::size_t i = 0; i < figures.size(); ++i)
        inked = inked && !sheet.ink(QRect(int(i) * cell, 0, cell, 360)).isEmpty();
    // Saving stands first in the condition, so a row with an empty cell is still written and can
    // be looked at.
    return sheet.save("solids", file) && inked;
}

} // namespace

TEST(SolidsRendering, PrismsAndPyramids)
{
    // Fixes the random sequence before the first figure is built, so any random choice made while
    // building or drawing repeats from run to run.
    vnSrand(164);
    MPrism upright(MPolygon(5, 1300, "Pent"), 2200, 35, 0, "Pentagonal Prism", 0);
    upright.labelSide(2, measureLabel("6 cm"), 0, MPrism::labelVisibleFace);
    upright.labelHeight(measureLabel("9 cm"), 0.5, 0, 1);
    MPolygon triangle("T");
    // The corners run clockwise with y up, the same order that clockwisePolygon produces for
    // bases. The square further down is listed that way too.
    for (const MPoint& p : {MPoint(0, 0), MPoint(600, 1600), MPoint(2200, 0)})
        triangle.addPoint(p);
    // Takes its turn through the second angle, where the upright prism uses the first and the box
    // uses both.
    MPrism lying(triangle, 2600, 0, -35, "Triangular Prism", 0);
    lying.labelHeight(measureLabel("12 in."), 0.5, 0, 1);
    MRectangularPrism box(1400, 2200, 1600, 20, 40, 0, "Rectangular Prism", 0);
    box.addRightAngleBracketsToBase(0.75, 255);
    box.tickOppositeSidesOfBase(1, 2, 1, 255);
    EXPECT_TRUE(drawRow("prisms.png", {&upright, &lying, &box}));

    MPyramid hexagonal(MPolygon(6, 1000, "Hex"), 3000, 30, "Hexagonal Pyramid");
    hexagonal.addAltitude(1, "");
    MRectangularPyramid rectangular(2000, 1600, 2600, -30, 60, "Rectangular Pyramid");
    rectangular.addRightAngleBracketsToBase(0.75, 255);
    rectangular.tickOppositeSidesOfBase(1, 2, 1, 255);
    MPolygon square("Sq");
    for (const MPoint& p :
         {MPoint(-1200, -1200), MPoint(-1200, 1200), MPoint(1200, 1200), MPoint(1200, -1200)})
        square.addPoint(p);
    // The height is less than half the base's side of 2400, unlike the hexagonal pyramid, which is
    // three times as tall as its base size of 1000.
    MPyramid steep(square, 1000, 65, "Square Pyramid");
    EXPECT_TRUE(drawRow("pyramids.png", {&hexagonal, &rectangular, &steep}));
}

TEST(SolidsRendering, SpheresCylindersConesAndNets)
{
    vnSrand(264);
    MSphere sphere(1800, 65, "Sphere");
    sphere.drawAndLabelRadius(measureLabel("7 cm"));
    auto* centre = sphere.markCenter("");
    // markCenter only creates the mark, so it shows up in the picture only once it has been added.
    // The sphere holds it from then on, and nothing here deletes it.
    sphere.addElement(centre);
    MSphere small(600, 60, "Small Sphere");
    small.drawAndLabelDiameter(measureLabel("14 cm"));
    MCylinder cylinder(3000, 1400, 65, "Cylinder");
    cylinder.drawAndLabelRadius(measureLabel("5 m"));
    cylinder.labelHeight(measureLabel("12 m"), 1, 0, 40);
    MCone cone(3400, 1500, 65, "Cone");
    cone.drawAndLabelAltitude(measureLabel("9 ft"));
    cone.drawAndLabelDiameter(measureLabel("8 ft"));
    cone.labelSlantHeight(measureLabel("10 ft"));
    EXPECT_TRUE(drawRow("round.png", {&sphere, &small, &cylinder, &cone}));

    MShape* cylinderOutline = nullptr;
    // The net comes from the same cylinder that was drawn above with its radius and height
    // labelled, while the cone's net uses a cone of its own.
    std::unique_ptr<MShape> cylinderNet(
        cylinder.drawNet(measureLabel("5 cm"), MLabel(), measureLabel("3 cm"), 0, &cylinderOutline));
    std::unique_ptr<MShape> cylinderOutlineOwned(cylinderOutline);
    // Net and outline are separate shapes, so both need the same factor to stay the same size
    // beside each other.
    cylinderNet->scale(0.25);
    cylinderOutlineOwned->scale(0.25);
    MShape* coneOutline = nullptr;
    MCone netCone(4000, 3000, 60, "Net Cone");
    std::unique_ptr<MShape> coneNet(
        netCone.drawNet(measureLabel("3 cm"), MLabel(), measureLabel("5 cm"), 0, &coneOutline));
    std::unique_ptr<MShape> coneOutlineOwned(coneOutline);
    coneNet->scale(0.35);
    coneOutlineOwned->scale(0.35);
    EXPECT_TRUE(drawRow(
        "nets.png", {cylinderNet.get(), cylinderOutlineOwned.get(), coneNet.get(), coneOutlineOwned.get()}));
}

TEST(SolidsRendering, LabelsThatDoNotFitHangOnLeaders)
{
    // Half the size of the small sphere in the round solids' picture, with the same label and
    // angle, so the text has far less room.
    MSphere sphere(300, 60, "Small Sphere");
    sphere.drawAndLabelDiameter(measureLabel("14 cm"));
    MSphere radiusSphere(400, 70, "Radius Sphere");
    radiusSphere.drawAndLabelRadius(measureLabel("7 cm"));
    // Seen at 80 instead of the 65 used in the round solids' picture, as is the cone below. Both
    // are smaller as well, which leaves less space for text at the base.
    MCylinder cylinder(1800, 900, 80, "Flat Cylinder");
    cylinder.drawAndLabelRadius(measureLabel("20 cm"));
    MCone cone(2000, 900, 80, "Flat Cone");
    cone.drawAndLabelDiameter(measureLabel("18 cm"));
    EXPECT_TRUE(drawRow("leaders.png", {&sphere, &radiusSphere, &cylinder, &cone}));
}
