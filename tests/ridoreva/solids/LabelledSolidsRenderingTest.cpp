/*
 * Draws labelled prisms, pyramids, their nets and 3D axes side by side and saves each row as a
 * picture. Every test builds its figures, adds labels or points, and hands raw pointers to
 * drawLabelledRow, which passes when the picture is saved and no cell is blank. Positions and
 * label texts are not compared, so the pictures have to be looked at for that. Nets and outlines
 * come back as raw pointers and are held in unique_ptr until the drawing is done.
 */
#include "core/VnRandom.h"
#include "problemkit/MDiagramLabels.h"
#include "ridoreva/FigureSheet.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/solids/M3DGraph.h"
#include "ridoreva/solids/MPolygonPrismEx.h"
#include "ridoreva/solids/MPolygonPyramidEx.h"
#include "ridoreva/solids/MRectangularPyramidEx.h"
#include "ridoreva/solids/MTriangularPyramidEx.h"
#include "ridoreva/solids/MRectangularPrismEx.h"
#include "ridoreva/solids/MTriangularPrismEx.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <vector>

namespace {

constexpr int labelledSolidsLabelSize = 11;

MLabel labelledSolidLabel(const char* text)
{
    return geoLabel(CString(text), labelledSolidsLabelSize, 0);
}

// Draws the figures in a row of square cells, saves the sheet and answers whether every cell inked.
bool drawLabelledRow(const QString& file, const std::vector<MRidorevaElement*>& figures, int cell)
{
    // One cell per figure in a single row: four figures with a cell of 420 make a sheet of 1680 by
    // 420. The figures must stay alive during the call, as the vector does not own them.
    FigureSheet sheet(cell * int(figures.size()), cell);
    for (std::size_t i = 0; i < figures.size(); ++i)
        sheet.drawAt(*figures[i], int(i) * cell + 20, 20);
    sheet.finish();
    bool inked = true;
    for (std::size_t i = 0; i < figures.size(); ++i)
        inked = inked && !sheet.ink(QRect(int(i) * cell, 0, cell, cell)).isEmpty();
    // Saving stands first in the condition, so the picture is written even when a cell is blank
    // and can be used to see what went wrong.
    return sheet.save("solids", file) && inked;
}

} // namespace

TEST(LabelledSolidsRendering, PolygonPrisms)
{
    // A fixed seed keeps random choices, and with them the picture, the same from run to run.
    vnSrand(65);
    MPolygonPrismEx hexagonal(6, 900, 1800, "Hex");
    hexagonal.labelBaseEdge(labelledSolidLabel("6 cm"));
    hexagonal.labelHeight(labelledSolidLabel("12 cm"));
    // The label agrees with the base edge: a regular hexagon of side 6 has the apothem 6 * sqrt(3)
    // / 2, about 5.2.
    hexagonal.drawAndLabelApothem(labelledSolidLabel("5.2 cm"));
    MPolygonPrismEx pentagonal(5, 1000, 1500, "Pent");
    pentagonal.labelHeight(labelledSolidLabel("9 in."));
    MShape* outlineOut = nullptr;
    std::unique_ptr<MShape> net(hexagonal.drawNet(labelledSolidLabel("6 cm"), labelledSolidLabel("12 cm"),
                                                  labelledSolidLabel("5.2 cm"), 2, &outlineOut));
    // Takes over the outline before the assertion, which leaves the test early when it fails and
    // would otherwise leak it.
    std::unique_ptr<MShape> outline(outlineOut);
    ASSERT_TRUE(net && outline);
    // Net and outline are shrunk by the same factor, so they stay comparable and share the 420
    // cells with the solids.
    net->scale(0.45);
    outline->scale(0.45);
    EXPECT_TRUE(drawLabelledRow("polygon-prisms.png", {&hexagonal, &pentagonal, net.get(), outline.get()}, 420));
}

TEST(LabelledSolidsRendering, TriangularAndRectangularPrisms)
{
    vnSrand(66);
    const auto label = labelledSolidLabel;
    // The sides are 300 units per labelled centimetre: 1200, 1500 and 1800 for 4, 5 and 6.
    MTriangularPrismEx triangular(1200, 1500, 1800, 1600, "Tri");
    triangular.labelSide(1, label("4 cm"));
    triangular.labelSide(2, label("5 cm"));
    triangular.labelSide(3, label("6 cm"));
    triangular.labelHeight(label("8 cm"));
    // The sides 4, 5 and 6 enclose an area of about 9.92, so the height onto the side of 6 is 2 *
    // 9.92 / 6, about 3.3.
    triangular.labelBaseHeightFromPoint2(label("3.3 cm"));
    MRectangularPrismEx box(1400, 1000, 1700, "Box");
    box.labelLength(label("7 m"));
    box.labelWidth(label("5 m"));
    box.labelHeight(label("8.5 m"));
    MShape* triangleOutlineOut = nullptr;
    std::unique_ptr<MShape> triangleNet(triangular.drawNet(label("4 cm"), label("5 cm"), label("6 cm"),
                                                           label("8 cm"), label("3.3 cm"), 2, &triangleOutlineOut));
    std::unique_ptr<MShape> triangleOutline(triangleOutlineOut);
    MShape* boxOutlineOut = nullptr;
    std::unique_ptr<MShape> boxNet(box.drawNet(label("7 m"), label("5 m"), label("8.5 m"), 1, &boxOutlineOut));
    std::unique_ptr<MShape> boxOutline(boxOutlineOut);
    ASSERT_TRUE(triangleNet && triangleOutline && boxNet && boxOutline);
    EXPECT_TRUE(drawLabelledRow("labelled-prisms.png", {&triangular, &box}, 420));
    // These nets are not scaled down, so they get cells of 700 instead of 420.
    EXPECT_TRUE(drawLabelledRow("labelled-prism-nets.png", {triangleNet.get(), boxNet.get()}, 700));
    EXPECT_TRUE(drawLabelledRow("labelled-prism-outlines.png", {triangleOutline.get(), boxOutline.get()}, 700));
}

TEST(LabelledSolidsRendering, Pyramids)
{
    vnSrand(67);
    const auto label = labelledSolidLabel;
    MPolygonPyramidEx hexagonal(6, 800, 1900, "Hex");
    hexagonal.labelBaseEdge(label("4 cm"));
    hexagonal.drawAndLabelApothem(label("3.5 cm"));
    hexagonal.drawAndLabelSlantHeight(label("10 cm"));
    MPolygonPyramidEx square(4, 1200, 1700, "Sq");
    square.drawAndLabelHeight(label("9 cm"));
    MRectangularPyramidEx rectangular(1400, 1000, 1800, "Rect");
    rectangular.labelLength(label("7 m"), 0);
    rectangular.labelWidth(label("5 m"), 1);
    rectangular.drawAndLabelSlantHeightFromWidth(label("9.4 m"));
    MTriangularPyramidEx triangular(1300, 1500, 1700, 1600, "Tri");
    triangular.labelSide(1, label("6 in"), 0);
    triangular.drawAndLabelHeight(label("8 in"));
    triangular.drawAndLabelBaseHight(label("5 in"));
    EXPECT_TRUE(drawLabelledRow("labelled-pyramids.png", {&hexagonal, &square, &rectangular, &triangular}, 420));

    std::vector<std::unique_ptr<MShape>> nets;
    // The same net is asked for twice with a different number before the last argument, so that
    // both forms appear next to each other. The null pointer means that no outline is wanted.
    nets.emplace_back(hexagonal.drawNet(label("4 cm"), label("3.5 cm"), label("10 cm"), 0, nullptr));
    nets.emplace_back(hexagonal.drawNet(label("4 cm"), label("3.5 cm"), label("10 cm"), 1, nullptr));
    nets.emplace_back(rectangular.drawNet(label("7 m"), label("5 m"), label("9.7 m"), label("9.4 m"), 0, nullptr, false));
    nets.emplace_back(rectangular.drawNet(label("7 m"), label("5 m"), label("9.7 m"), label("9.4 m"), 1, nullptr, false));
    nets.emplace_back(triangular.drawNet(label("6 in"), label("7 in"), label("8.5 in"), label("s1"), MLabel(),
                                         label("s3"), label("5 in"), 0, nullptr));
    // Borrowed pointers in the order of nets; the unique_ptrs above must outlive both drawing
    // calls.
    std::vector<MRidorevaElement*> figures;
    for (auto& net : nets) {
        // Also guards the fixed indexes below: once the loop has passed, figures holds exactly
        // five entries, 0 to 4.
        ASSERT_NE(net, nullptr);
        net->scale(0.5);
        figures.push_back(net.get());
    }
    EXPECT_TRUE(drawLabelledRow("labelled-pyramid-nets.png", {figures[0], figures[1], figures[2]}, 520));
    EXPECT_TRUE(drawLabelledRow("labelled-pyramid-nets-2.png", {figures[3], figures[4]}, 520));
}

TEST(LabelledSolidsRendering, Axes3D)
{
    M3DGraph axes(4000, 5, 1, "Axes");
    // The three points have differing signs, so guides are drawn on the positive and the negative
    // side of each axis.
    axes.addPointWithGuides(2, 3, 4, 1, 0x0000FF);
    axes.addPointWithGuides(-2, -3, 2, 2, 0xFF0000);
    axes.addPointWithGuides(3, -2, -2, 3, 0x008000);
    M3DGraph plane(4000, 5, 1, "Plane");
    plane.addPlane(4, 3, 4, 0xC0E0FF);
    plane.addLineSegment(0, 0, 0, 3, 3, 3, 0, 1, 0, 0xFF0000, 0);
    EXPECT_TRUE(drawLabelledRow("axes-3d.png", {&axes, &plane}, 520));
}
