/*
 * Builds one figure carrying many kinds of marks and labels, then checks that it draws within the
 * page and that no labels collide. markedFigure lays everything out around a right triangle in its
 * own coordinates, and the test moves the finished figure to the middle of the sheet. Each label
 * is then measured and drawn alone before the whole figure is painted and saved as a picture. The
 * random generator is seeded before the figure is built, which keeps the run repeatable.
 */
#include "TestSupport.h"
#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "core/VnRandom.h"
#include "problemkit/MDiagramLabels.h"
#include "ridoreva/RenderingSheet.h"
#include "ridoreva/elements/MAngle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolyLine.h"
#include "ridoreva/elements/MSimplePolygon.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

namespace {

// A right triangle with every kind of mark, and labels in every placement mode.
MShape markedFigure()
{
    // The right angle is at a, with legs of 6000 and 4000. The middle of the hypotenuse is
    // therefore (3000, 2000), the point the compass arcs below pass through.
    const MPoint a(0, 0);
    const MPoint b(6000, 0);
    const MPoint c(0, 4000);
    MShape figure("ABC");
    figure.addElement(new MSimpleLineSegment(a, b, "ABC Side 1"));
    figure.addElement(new MSimpleLineSegment(b, c, "ABC Side 2"));
    figure.addElement(new MSimpleLineSegment(c, a, "ABC Side 3"));
    for (const MPoint& vertex : {a, b, c})
        figure.addElement(new MPointElement(vertex, ""));

    // The angle helpers take the vertex as the middle of three points: b, a, c means the angle at
    // a.
    figure.addRightAngleBracket(b, a, c, 2, 0, "ABC Angle 1 Right Angle Bracket");
    figure.addAngleArcs(2, MAngle(a, c, b, 0), 0, 1, "ABC Angle 3 Arc", 0x0000C8);
    // The ticks sit at the middle of the two legs, each with a direction vector along its leg.
    figure.addTickMark(MPoint(3000, 0), MVector(1, 0), 2, "ABC Tick 1");
    figure.addTickMark(MPoint(0, 2000), MVector(0, 1), 2, "ABC Tick 2");
    figure.addSimpleArrowhead(MPoint(3600, 0), MVector(1, 0), 2, "ABC Parallel");

    // A ray up from C, and compass arcs about A through the middle of the hypotenuse.
    figure.addElement(new MSimpleLineSegment(c, MPoint(0, 6000), "Ray"));
    figure.addFancyArrowhead(MPoint(0, 6000), MVector(0, 1), 2, "Ray Arrow");
    figure.addConstructionArc(a, MPoint(3000, 2000), "Compass 1");
    figure.addConstructionArc(c, MPoint(3000, 2000), "Compass 2");
    figure.addConstructionPoint(MPoint(3000, 2000));

    auto* flag = new MSimplePolygon(4, 900, 1, "Flag");
    flag->translate(7500, 3000);
    flag->m_style.setColor(0xE0C080, 255);
    figure.addElement(flag);
    auto* wave = new MSimplePolyLine("Wave");
    for (int i = 0; i <= 8; ++i)
        wave->addPoint(MPoint(6500 + 400 * i, (i % 2 ? -1500 : -900)));
    figure.addElement(wave);

    const int size = 14;
    // Together the calls from here on add eight labels: three at vertices, two in angles and three
    // at points. The test counts them, so a label added or removed here changes that number too.
    figure.labelAngleVertex(geoLabel('A', size, 0), b, a, c, 60, '2', "ABC Point 1 Label", 0);
    figure.labelAngleVertex(geoLabel('B', size, 0), c, b, a, 60, '-', "ABC Point 2 Label", 0);
    figure.labelAngleVertex(geoLabel('C', size, 0), a, c, b, 60, '1', "ABC Point 3 Label", 0);
    figure.labelAngleWithMeasure(MAngle(c, b, a, 0), 0, 1, 1);
    figure.labelInsideAngle(geoLabel(CString("x\xC2\xB0"), size, 0), MAngle(a, c, b, 0), 250, 'A', "C Angle",
                            0);
    figure.labelPoint(geoLabel(CString("ray"), size, 0), MPoint(0, 5200), MVector(1, 0), 100, '2',
                      "Ray Label");
    figure.labelPoint(geoLabel(CString("flag"), size, 0xC80000), MPoint(9300, 3900), MVector(0, 1), 50, '-',
                      "Flag Label");
    figure.labelPoint(geoLabel(CString("wave"), size, 0), MPoint(9700, -1500), MVector(1, -1), 60, '1',
                      "Wave Label");
    return figure;
}

TEST(FigureRendering, MarksAndLabelsDrawInsideThePageWithoutCollisions)
{
    installRidorevaMathFigures();
    vnSrand(28);
    MShape figure = markedFigure();
    Sheet probe;
    const CRect page = sheetInTwips(probe);
    const MPoint centre = figure.getCenter();
    // Shifts the figure by the distance between its centre and the page centre. Dividing by 2.0
    // avoids losing half a unit when the sum of two edges is odd.
    figure.translate((page.left + page.right) / 2.0 - centre.x, (page.top + page.bottom) / 2.0 - centre.y);

    // The list holds pointers to the figure's own labels, so the figure has to outlive it.
    const QList<MLabel*> labels = figure.findElementsByType<MLabel>();
    ASSERT_EQ(labels.size(), 8);
    EXPECT_FALSE(figure.labelsOverlap(0, 0));
    EXPECT_FALSE(figure.labelsOverlap(0, 1));
    const QRect sheetPixels(0, 0, sheetWidth, sheetHeight);
    for (MLabel* label : labels) {
        SCOPED_TRACE(static_cast<const char*>(label->getName()));
        EXPECT_TRUE(sheetPixels.contains(probe.toPixels(label->getOutputRect(CPoint(0, 0)))));
        const InkAndBox drawn = inkAndInkedBox(*label);
        // A label that drew nothing would make the containment check below meaningless, so the
        // test stops here.
        ASSERT_FALSE(drawn.ink.isEmpty());
        EXPECT_TRUE(drawn.box.contains(drawn.ink));
    }

    Sheet drawing;
    figure.PDOutputOrigin(drawing.painter.get(), CPoint(0, 0), 0);
    // Destroying the painter ends the painting before the image is examined and saved.
    drawing.painter.reset();
    const QRect ink = drawing.ink();
    // The ink must keep five pixels away from each edge. A drawing cut off at the border would
    // leave ink right up to it and fail here.
    EXPECT_TRUE(sheetPixels.adjusted(5, 5, -5, -5).contains(ink));
    const QString folder = vnArtefactFolder(QStringLiteral("figures"));
    EXPECT_TRUE(drawing.image.save(folder + "/marks-and-labels.png"));
}

} // namespace
