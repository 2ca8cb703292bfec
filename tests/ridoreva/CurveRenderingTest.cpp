// Figures drawn offscreen to pictures kept under "curves", with the measurements a person would
// make on them: ink stays inside the measured boxes, labels stay on the page and apart.

#include "ridoreva/FigureSheet.h"

#include "ridoreva/elements/MBezierFigure.h"
#include "ridoreva/elements/MKite.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MParallelogram.h"
#include "ridoreva/elements/MPolyLine.h"
#include "ridoreva/elements/MQuadrilateral.h"
#include "ridoreva/elements/MRectangle.h"
#include "ridoreva/elements/MRhombus.h"
#include "ridoreva/elements/MRoundedRect.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleBezierFigure.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/elements/MSpiral.h"
#include "ridoreva/elements/MSquare.h"
#include "ridoreva/elements/MSvgElement.h"
#include "ridoreva/elements/MTrapezoid.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

QString describe(const QRect& r)
{
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Draws the element alone and expects every inked pixel inside its inked box, widened by the allowance in
// pixels (antialiasing; Bezier curves measure their centre line whatever the inked flag says).
void expectInkInsideBox(MRidorevaElement& element, int allowance = 1)
{
    // The prediction repeats what drawAt does: pixel (50, 50) is turned into twips, then the
    // origin is shifted by minX and maxY so that the box's top-left corner lands there. With minX
    // = -200 the origin goes 200 twips to the right of that point. Both calculations must stay
    // alike, or box and ink are compared at different places.
    FigureSheet sheet(900, 700);
    sheet.drawAt(element, 50, 50);
    CPoint at(50, 50);
    DPtoLP(sheet.painter(), at);
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    // In a helper, a failed ASSERT returns from this function only; the calling test goes on with
    // its next element.
    ASSERT_TRUE(element.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 1));
    const QRect box = sheet.boxInPixels(element, CPoint(at.x - minX, at.y - maxY))
                          .adjusted(-allowance, -allowance, allowance, allowance);
    // The box has to be computed before this call, because toPixels maps through the painter and
    // finish() destroys it; the pixels are read once painting has ended.
    sheet.finish();
    const QRect ink = sheet.ink();
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(box.contains(ink)) << "ink " << describe(ink).toStdString() << " box "
                                   << describe(box).toStdString();
}

TEST(CurveRendering, EveryStockPictureInksInsideItsBox)
{
    installRidorevaMathFigures();
    const std::unique_ptr<MShape> sampler(MSvgElement::buildSampler());
    FigureSheet sheet(860, 560);
    sheet.drawAt(*sampler, 30, 30);
    EXPECT_TRUE(sheet.save("curves", "stock-pictures.png"));

    for (MSvgElement* picture : sampler->findElementsByType<MSvgElement>()) {
        SCOPED_TRACE(static_cast<const char*>(MSvgElement::stemForId(picture->getPicture())));
        // The changes go to a copy, which leaves the sampler's picture as it was. Squeezing x
        // after a 30 degree turn shears the picture, so its box can't be had by just scaling the
        // upright one.
        MSvgElement turned(*picture);
        expectInkInsideBox(*picture);
        turned.rotate(turned.getCenter(), 30);
        turned.scaleXAxis(0.6);
        expectInkInsideBox(turned);
    }
}

// Every curve of the sheet, each with a name for the trace.
std::vector<std::pair<const char*, std::unique_ptr<MRidorevaElement>>> curveSamples()
{
    std::vector<std::pair<const char*, std::unique_ptr<MRidorevaElement>>> samples;
    // Takes ownership of the element. A figure built as an MShape hands the thickness on to its
    // children with passDownStyle; other elements carry it themselves.
    const auto add = [&samples](const char* name, MRidorevaElement* element) {
        element->m_style.setThickness(30);
        if (auto* shape = dynamic_cast<MShape*>(element))
            shape->passDownStyle();
        samples.emplace_back(name, element);
    };
    add("ellipse", new MSimpleEllipse(MPoint(0, 0), 1200, 2400, "E"));
    auto* turned = new MSimpleEllipse(MPoint(0, 0), 1200, 2400, "E");
    turned->rotate(MPoint(0, 0), 30);
    add("turned ellipse", turned);
    auto* tilted = new MSimpleEllipse(MPoint(0, 0), 2000, 2000, "C");
    tilted->apply3DTransform(0, 60, 20);
    add("tilted circle", tilted);
    auto* skewed = new MSimpleEllipse(MPoint(0, 0), 1500, 1500, "C");
    skewed->skewLeftRight(25);
    add("skewed circle", skewed);
    auto* outline = new MSimpleBezierFigure("R");
    outline->createRoundedRect(0, 2400, 1400, 0, 300);
    add("rounded outline", outline);
    auto* wave = new MSimpleBezierFigure("W");
    wave->addSpline(MPoint(0, 0), MPoint(400, 1200), MPoint(800, -1200), MPoint(1200, 0));
    // The three-point form goes on from the last end point, so this piece runs from (1200, 0) to
    // (2400, 0).
    wave->addSpline(MPoint(1600, 1200), MPoint(2000, 1200), MPoint(2400, 0));
    add("wave", wave);
    auto* blob = new MSimpleBezierFigure("B");
    blob->addSpline(MPoint(0, 0), MPoint(0, 1500), MPoint(1500, 1500), MPoint(1500, 0));
    // Ends at the first piece's start, (0, 0), which closes the outline that is filled below.
    blob->addSpline(MPoint(1000, -500), MPoint(500, -500), MPoint(0, 0));
    blob->m_filled = 1;
    blob->m_style.setColor(0x50A0F0, 255);
    add("filled blob", blob);
    // The arguments run start angle, end angle, start radius, end radius: three full turns while
    // the radius grows from 100 to 1200. The next spiral goes from 200 down to -60 degrees, 260
    // degrees clockwise, and its equal radii make it a circular arc.
    add("spiral", new MSpiral(0, 1080, 100, 1200, "S"));
    add("clockwise spiral arc", new MSpiral(200, -60, 1000, 1000, "A"));
    auto* squashed = new MSpiral(0, 300, 1000, 1000, "Q");
    squashed->scaleXAxis(0.4);
    squashed->rotate(MPoint(0, 0), 30);
    add("squashed arc", squashed);
    add("rounded rectangle figure", new MRoundedRect(1200, 2000, 400, "R"));
    return samples;
}

TEST(CurveRendering, CurvesInkInsideTheirBoxes)
{
    FigureSheet sheet(1000, 700);
    int x = 20;
    int y = 20;
    for (auto& [name, element] : curveSamples()) {
        SCOPED_TRACE(name);
        // Bezier curves, alone or inside a figure, report the box of their centre line, so half
        // the stroke lies outside it and they get two pixels of allowance instead of one.
        const bool curve =
            dynamic_cast<MSimpleBezierFigure*>(element.get()) || dynamic_cast<MShape*>(element.get());
        expectInkInsideBox(*element, curve ? 2 : 1);
        const QRect box = sheet.boxInPixels(*element, CPoint(0, 0));
        // Starts a new row when the box would pass pixel 980: at x = 850 a box 150 wide would
        // reach 1000, so it goes to x = 20, 260 pixels lower. The row height is fixed and does not
        // follow the figures.
        if (x + box.width() > 980) {
            x = 20;
            y += 260;
        }
        sheet.drawAt(*element, x, y);
        x += box.width() + 30;
    }
    EXPECT_TRUE(sheet.save("curves", "curves.png"));
}

TEST(CurveRendering, MarkedCurveFiguresKeepTheirLabelsApart)
{
    installRidorevaMathFigures();
    MShape sheetShape("Sheet");
    const MLabel label(CString("A"), MPoint(0, 0), 68, CString());

    auto* arch = new MBezierFigure("Arch");
    arch->addSpline(MPoint(0, 0), MPoint(0, 1500), MPoint(2400, 1500), MPoint(2400, 0));
    arch->addSpline(MPoint(3000, -900), MPoint(3600, -900), MPoint(4200, 0));
    arch->m_style.setThickness(20);
    // The curve is the only child at this point, so the thickness set on the group is passed to it
    // before arrows, labels and dots join.
    arch->passDownStyle();
    arch->addOutwardArrowAtBothEnds(1);
    arch->labelStartPoint(MLabel(CString("S"), MPoint(0, 0), 68, CString()), 60, '-', "Start");
    arch->labelEndPoint(MLabel(CString("E"), MPoint(0, 0), 68, CString()), 60, '-', "End");
    // With a single index the label goes to a knot, here knot 1 at (2400, 0) where the two pieces
    // meet; with an index and a fraction, as below, it goes to that position along a piece.
    arch->labelCurvePoint(1, MLabel(CString("K"), MPoint(0, 0), 68, CString()), 60, '-', "Knot");
    arch->labelCurvePoint(0, 0.5, label, 60, '-', "Top");
    arch->labelCurvePoint(1, 0.5, MLabel(CString("B"), MPoint(0, 0), 68, CString()), 60, '-', "Bottom");
    arch->addPointElementAtCurvePoint(1, 0);
    sheetShape.addElement(arch);

    auto* shown = new MBezierFigure("Shown");
    shown->addSpline(MPoint(0, 0), MPoint(600, 1400), MPoint(1600, -600), MPoint(2200, 800));
    shown->illustrateInfluencePoints();
    shown->translate(5200, -200);
    sheetShape.addElement(shown);

    // addRotateLoop makes the loop and adds it to the shape itself; the pointer is borrowed, and
    // passing it to addElement would add it twice.
    MSpiral* loop = sheetShape.addRotateLoop(MPoint(1200, -2000), 30, 2, "Loop");
    ASSERT_NE(loop, nullptr);
    auto* spiral = new MSpiral(0, 900, 100, 900, "Spiral");
    spiral->addOutwardArrowAtEnd(1);
    spiral->translate(3600, -2400);
    sheetShape.addElement(spiral);
    sheetShape.addElement(new MSimpleEllipse(MPoint(6400, -2400), 1000, 1600, "Oval"));
    auto* zigzag = new MPolyLine(
        QList<MPoint>{MPoint(8200, -3000), MPoint(8800, -1800), MPoint(9400, -2800), MPoint(10200, -1200)},
        "Z");
    zigzag->addOutwardArrowAtBothEnds(1);
    zigzag->drawDotsAtPoint(80, 0xC80000);
    sheetShape.addElement(zigzag);

    FigureSheet sheet(1000, 500);
    sheet.drawAt(sheetShape, 40, 40);
    const QRect page(0, 0, 1000, 500);
    CPoint at(40, 40);
    DPtoLP(sheet.painter(), at);
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    ASSERT_TRUE(sheetShape.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 1));
    // The same origin drawAt used, so that the label rectangles asked for below lie where the
    // labels were painted. y grows upwards, which is why the top edge is maxY.
    const CPoint origin(at.x - minX, at.y - maxY);
    const QList<MLabel*> labels = sheetShape.findElementsByType<MLabel>();
    // All five come from the arch: S, E, K, A and B. The count keeps the loops below from passing
    // on an empty list.
    ASSERT_EQ(labels.size(), 5);
    for (int i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(static_cast<const char*>(labels[i]->getName()));
        const QRect box = sheet.toPixels(labels[i]->getOutputRect(origin));
        EXPECT_TRUE(page.contains(box));
        for (int j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(box.intersects(sheet.toPixels(labels[j]->getOutputRect(origin))));
    }
    EXPECT_TRUE(sheet.save("curves", "curve-figures.png"));
}

// Labels every side of the polygon with its number, on the outside (the polygons run clockwise).
void labelEverySide(MPolygon& polygon, const char* prefix)
{
    // Sides count from 1, so a four-sided figure with prefix q gets q1 to q4.
    for (int i = 1; i <= polygon.getVertexCount(); ++i) {
        CString text;
        text.Format("%s%d", prefix, i);
        polygon.getSide(i)->labelSide(MLabel(text, MPoint(0, 0), 68, CString()), 1, 0.5, 40, '-', "", 0);
    }
}

TEST(CurveRendering, QuadrilateralsWithTheirMarks)
{
    installRidorevaMathFigures();
    MShape sheetShape("Quadrilaterals");
    std::vector<MPolygon*> figures;
    figures.push_back(new MQuadrilateral(1400, 1100, 80, 100, 70, "Q"));
    auto* parallelogram = new MParallelogram(1500, 60, 1000, "P");
    parallelogram->markAsAppropriate(0, 0x0000FF);
    figures.push_back(parallelogram);
    auto* rhombus = new MRhombus(1100, 70, "H");
    rhombus->markAsAppropriate(0xC80000);
    figures.push_back(rhombus);
    auto* rectangle = new MRectangle(800, 1500, "R");
    rectangle->markAsAppropriate(0x0000FF);
    figures.push_back(rectangle);
    auto* square = new MSquare(1000, "S");
    square->markAsAppropriate(0);
    figures.push_back(square);
    auto* trapezoid = new MTrapezoid(900.0, 60.0, 75.0, 1000.0, 0.0, "T");
    trapezoid->markAsAppropriate(0x0000FF);
    trapezoid->addAltitudeFromSide2ToSide4(0.3, 1, 1);
    trapezoid->addMidsegment();
    figures.push_back(trapezoid);
    auto* kite = new MKite(70, 1300, 100, "K");
    kite->tickSides(1, 0, false);
    kite->addDiagonal(1);
    kite->addDiagonal(2);
    figures.push_back(kite);
    // One prefix per figure, in the order of the push_back calls above; adding a figure without a
    // prefix would read past the end of this array.
    const char* prefixes[] = {"q", "p", "h", "r", "s", "t", "k"};
    double x = 0;
    double y = 0;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        labelEverySide(*figures[i], prefixes[i]);
        // Measured after the labels are on, so the spacing leaves room for them as well.
        const CRect box = figures[i]->getOutputRect(CPoint(0, 0));
        // x > 0 keeps a figure wider than 9000 from opening a second row while its own is still
        // empty. Otherwise x = 7000 and a width of 2500 give 9500, and the figure moves to the
        // next row.
        if (x > 0 && x + (box.right - box.left) > 9000) {
            x = 0;
            y -= 2800;
        }
        figures[i]->translate(x - box.left, y - box.top);
        x += box.right - box.left + 600;
        sheetShape.addElement(figures[i]);
    }

    FigureSheet sheet(1000, 520);
    sheet.drawAt(sheetShape, 30, 30);
    CPoint at(30, 30);
    DPtoLP(sheet.painter(), at);
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    ASSERT_TRUE(sheetShape.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 1));
    const CPoint origin(at.x - minX, at.y - maxY);
    const QList<MLabel*> labels = sheetShape.findElementsByType<MLabel>();
    // Seven figures with four labelled sides each; the marks, diagonals, altitude and midsegment
    // must add no label of their own.
    ASSERT_EQ(labels.size(), 28);
    const QRect page(0, 0, 1000, 520);
    for (int i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(static_cast<const char*>(labels[i]->m_content.print()));
        const QRect box = sheet.toPixels(labels[i]->getOutputRect(origin));
        EXPECT_TRUE(page.contains(box));
        for (int j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(box.intersects(sheet.toPixels(labels[j]->getOutputRect(origin))));
    }
    EXPECT_TRUE(sheet.save("curves", "quadrilaterals.png"));
}

} // namespace
