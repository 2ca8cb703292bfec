/*
 * Draws five kinds of plane figure with random measures and checks that geometry, labels and ink
 * come out right. Builder functions return new figures to the test, which seeds the random numbers
 * first, checks angles and orientation, then moves each figure to the middle of a cell in a grid
 * of three by two. One sheet is used for measuring and a second for drawing. The picture of each
 * seed is saved for a person to look at.
 */
#include "TestSupport.h"
#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "core/VnRandom.h"
#include "problemkit/MDiagramLabels.h"
#include "ridoreva/RenderingSheet.h"
#include "ridoreva/elements/MAngle.h"
#include "ridoreva/elements/MArc.h"
#include "ridoreva/elements/MCircle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MParallelAndTransversal.h"
#include "ridoreva/elements/MPolygon.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MTriangle.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include <memory>
#include <vector>

namespace {

constexpr int labelSize = 11;

MLabel letter(const char* text)
{
    return geoLabel(CString(text), labelSize, 0);
}

// A random triangle, labelled at its vertices and sides, with an altitude, a median and a compass bisector.
MTriangle* triangleFigure()
{
    // With both angles between 45 and 75 the third lies between 30 and 90, so the triangle is
    // never obtuse. The three draws are separate statements, which fixes their order for a given
    // seed.
    const double base = getRand(2600, 3400, 0);
    const double beta = getRand(45, 75, 0);
    const double gamma = getRand(45, 75, 0);
    auto* triangle = new MTriangle(base, beta, gamma, 0.0, "T");
    triangle->labelPoints(letter("A"), letter("B"), letter("C"));
    // By the custom of naming a side after the opposite vertex, c, a, b is the order AB, BC, CA.
    triangle->labelSides(letter("c"), letter("a"), letter("b"));
    triangle->addMedianFromPoint2();
    triangle->addAltitudeFromPoint1(1);
    triangle->addArcsToAngle3(1, 1);
    return triangle;
}

// A random convex pentagon, then folded at a vertex, with side ticks, arcs and vertex letters.
MPolygon* polygonFigure()
{
    auto* polygon = new MPolygon(5, getRand(1300, 1600, 0), "Q");
    // The fold comes before labels, ticks and arcs, so those are placed on the final outline.
    polygon->bendInwardAt(3);
    polygon->labelAllPoints("VWXYZ", "", labelSize, 40);
    polygon->tickSidesAsAppropriate(1, 0, 1);
    polygon->addArcsToAngle(1, 1, 1, 0);
    return polygon;
}

MShape* segmentFigure()
{
    auto* group = new MShape("Segments");
    auto* segment = new MLineSegment(MPoint(0, 0), MPoint(3400, 0), "MN");
    segment->addPointAtBothEnds(0);
    segment->addTickMarks(2, 0.5, 1, 0, MVector(0, 0));
    segment->labelEndpointP1(letter("M"), 0, '(', "M");
    segment->labelEndpointP2(letter("N"), 0, '-', "N");
    segment->labelSideWithMeasure(0, 0, 1, 10);
    segment->labelFromAfar(letter("d"), 0, 1, 1, 0.5, 200, 0, '(');
    group->addElement(segment);
    auto* ray = new MLineSegment(MPoint(0, -1400), MPoint(3000, -900), "ray");
    // With these arguments the arrow also draws the end of the segment back, so the parallel mark
    // and the bisector added afterwards go by the shortened segment.
    ray->addOutwardArrowAtP2(1, 1);
    ray->addParallelMarks(1, 0.4, 1, MVector(0, 0), 0);
    ray->constructPerpendicularBisector(1);
    group->addElement(ray);
    return group;
}

MShape* circleFigure()
{
    auto* circle = new MCircle(MPoint(0, 0), 1200, "k");
    circle->addPointAtCenter("");
    circle->labelCenter(letter("O"), MVector(-80, -80));
    // The radius points somewhere from 10 to 80 while the inner arc runs from 100 to 170, so the
    // two stay apart for any random value.
    circle->addRadiusSegment(getRand(10, 80, 0), "r");
    circle->addTangentLineFrom(MPoint(2600, 0), 1, "");
    circle->labelCirclePoint(letter("P"), 200, 40, '(', "P Label");
    auto* arc = new MArc(MPoint(0, 0), 700, 100, 170, 0, "arc");
    arc->addOutwardArrowAtEnd(1);
    circle->addElement(arc);
    return circle;
}

MParallelAndTransversal* parallelFigure()
{
    // A tilt of 50 to 70 makes angle 6 acute and angle 1 its supplement of 110 to 130, so labels
    // are tried in a narrow and a wide corner.
    auto* figure = new MParallelAndTransversal(2, 1200, 0, 3800, getRand(50, 70, 0), "L");
    figure->labelAngle(1, letter("1"), 0, 60, '<');
    figure->labelAngle(6, letter("2"), 0, 60, '<');
    figure->labelParallelLine(1, letter("m"), 0, '(');
    figure->labelParallelLine(2, letter("n"), 0, '(');
    figure->addParallelMarks(1, -1, 1, 0);
    return figure;
}

// The left of a side is the outside just for a clockwise polygon, so a reflected figure would fail
// here. The second check tests the anchor against the whole polygon. Anchors are compared, not
// label boxes.
void expectSideLabelsOutside(const MPolygon& polygon)
{
    for (int i = 1; i <= polygon.getVertexCount(); ++i) {
        for (MLabel* label : polygon.getSide(i)->findElementsByType<MLabel>()) {
            EXPECT_TRUE(polygon.getSide(i)->isOnLeftSide(label->m_anchor)) << i;
            EXPECT_FALSE(polygon.pointIsInside(label->m_anchor)) << i;
        }
    }
}

double interiorSum(const MPolygon& polygon)
{
    double sum = 0;
    for (int i = 1; i <= polygon.getVertexCount(); ++i) {
        MAngle angle;
        EXPECT_TRUE(polygon.getAngle(i, angle));
        sum += angle.getMeasure();
    }
    return sum;
}

// Twice the signed area of the vertex list: negative for clockwise.
double orientation(const MPolygon& polygon)
{
    double twice = 0;
    for (int i = 1; i <= polygon.getVertexCount(); ++i) {
        const MPoint a = polygon.getPoint(i);
        // The modulo closes the ring for vertices numbered from 1: with five vertices, 5 leads
        // back to 1 and 2 to 3. As an example, (0, 0), (0, 1), (1, 0) runs clockwise and sums to
        // -1.
        const MPoint b = polygon.getPoint(i % polygon.getVertexCount() + 1);
        twice += a.x * b.y - b.x * a.y;
    }
    return twice;
}

TEST(PlaneFiguresRendering, EveryFigureKindDrawsCleanlyOverSeeds)
{
    installRidorevaMathFigures();
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        // Seeding comes before the builders, so a failing seed gives the same figures again.
        vnSrand(seed);
        std::unique_ptr<MTriangle> triangle(triangleFigure());
        std::unique_ptr<MPolygon> polygon(polygonFigure());
        EXPECT_NEAR(interiorSum(*triangle), 180, 1e-6);
        // Three times 180 for five corners, also after the fold: the folded corner has to be
        // measured as more than 180, or the sum falls short.
        EXPECT_NEAR(interiorSum(*polygon), 540, 1e-6);
        EXPECT_LT(orientation(*triangle), 0) << "constructed clockwise";
        expectSideLabelsOutside(*triangle);

        // The reflection is done on a copy because the original is drawn later. A mirror keeps the
        // angles and reverses the direction of the vertices.
        MTriangle mirrored(*triangle);
        mirrored.reflectAcross(MSimpleLineSegment(0, 0, 0, 100, ""));
        EXPECT_TRUE(mirrored.hasBeenReflected());
        EXPECT_GT(orientation(mirrored), 0) << "counter-clockwise after one reflection";
        EXPECT_NEAR(interiorSum(mirrored), 180, 1e-6);

        std::vector<std::unique_ptr<MShape>> figures;
        // Ownership moves into the list here, so triangle and polygon are null afterwards and
        // their checks have to come first.
        figures.emplace_back(triangle.release());
        figures.emplace_back(polygon.release());
        figures.emplace_back(segmentFigure());
        figures.emplace_back(circleFigure());
        figures.emplace_back(parallelFigure());

        Sheet probe;
        const CRect page = sheetInTwips(probe);
        const double cellWidth = (page.right - page.left) / 3.0;
        // Twips grow upwards, so top is the larger value and rows are counted down from it.
        const double cellHeight = (page.top - page.bottom) / 2.0;
        MShape sheet("Sheet");
        for (std::size_t i = 0; i < figures.size(); ++i) {
            MShape& figure = *figures[i];
            SCOPED_TRACE(static_cast<const char*>(figure.getName()));
            EXPECT_FALSE(figure.labelsOverlap(0, 0));
            // The qualified call uses the centre as MShape computes it, even if the figure's class
            // has a getCenter of its own.
            const MPoint centre = figure.MShape::getCenter();
            const MPoint cell(page.left + cellWidth * (double(i % 3) + 0.5),
                              page.top - cellHeight * (double(i / 3) + 0.5));
            figure.translate(cell.x - centre.x, cell.y - centre.y);
            // The sheet takes the figure over and the list entry becomes null.
            sheet.addElement(figures[i].release());
        }
        const QRect sheetPixels(0, 0, sheetWidth, sheetHeight);
        for (MLabel* label : sheet.findElementsByType<MLabel>())
            EXPECT_TRUE(sheetPixels.contains(probe.toPixels(label->getOutputRect(CPoint(0, 0)))))
                << static_cast<const char*>(label->getName());
        // Each figure was checked alone in the loop; this looks for overlaps between labels of
        // neighbouring figures.
        EXPECT_FALSE(sheet.labelsOverlap(0, 0));

        Sheet drawing;
        sheet.PDOutputOrigin(drawing.painter.get(), CPoint(0, 0), 0);
        // The painter is released before the image is read for ink and saved.
        drawing.painter.reset();
        // Ink within 2 pixels of the border would suggest that a figure was cut off by the edge.
        EXPECT_TRUE(sheetPixels.adjusted(2, 2, -2, -2).contains(drawing.ink()));
        const QString folder = vnArtefactFolder(QStringLiteral("figures"));
        EXPECT_TRUE(drawing.image.save(folder + QStringLiteral("/plane-figures-%1.png").arg(seed)));
    }
}

} // namespace
