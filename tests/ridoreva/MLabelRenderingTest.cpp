/*
 * Paints labels with many alignment flags and checks the ink on the sheet against the boxes the
 * labels report. sampleLabels lays the labels out on a grid in page units, and the test walks that
 * one list three times: for the ink of each label, for overlaps between pairs, and to paint a
 * picture. The first two passes compare pixel rectangles, converted through a probe sheet, while
 * the picture goes onto a second sheet.
 */
#include "TestSupport.h"
#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"
#include "problemkit/MDiagramLabels.h"
#include "ridoreva/RenderingSheet.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleLineSegment.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QRect>

#include <vector>

namespace {

std::vector<MLabel> sampleLabels(const CRect& page)
{
    static const int flags[] = {68, 9, 10, 12, 33, 34, 36, 65, 66, 17, 18, 1, 0};
    std::vector<MLabel> labels;
    const int columns = 5;
    const int cellWidth = (page.right - page.left) / columns;
    const int cellHeight = (page.top - page.bottom) / 4;
    int cell = 0;
    for (int value : flags) {
        MLabel label = geoLabel(CString("Agy"), 20, 0);
        label.setTextAlign(value);
        // Cells run left to right and then down, and y grows upwards, so rows are subtracted from
        // page.top. Cell 7 is column 2, row 1: its anchor is 2.5 cell widths from the left and 1.5
        // cell heights below the top.
        label.m_anchor = MPoint(page.left + cellWidth * (cell % columns) + cellWidth / 2,
                                page.top - cellHeight * (cell / columns) - cellHeight / 2);
        labels.push_back(label);
        ++cell;
    }
    // The 13 flag values end at row 2, column 2, which leaves columns 3 and 4 of the last row free
    // for two special labels. More than 18 values would reach them.
    MLabel flow = geoLabel(4.5, "cm", 20, 0x0000C8);
    // Flags go in before the direction, because setTextAlign can reset the alignment vector. With
    // 128 already set, the direction moves m_flowCenter and leaves the flags alone.
    flow.setTextAlign(128);
    flow.m_anchor =
        MPoint(page.left + cellWidth * 3 + cellWidth / 2, page.top - cellHeight * 3 - cellHeight / 2);
    flow.setAlignmentVector(MVector(30));
    labels.push_back(flow);
    MLabel turned = geoLabel(CString("turned"), 20, 0);
    turned.m_rotation = 30;
    turned.m_anchor =
        MPoint(page.left + cellWidth * 4 + cellWidth / 2, page.top - cellHeight * 3 - cellHeight / 2);
    labels.push_back(turned);
    return labels;
}

TEST(LabelRendering, InkStaysInsideTheInkedBoxAndLabelsKeepApart)
{
    installRidorevaMathFigures();
    Sheet probe;
    const CRect page = sheetInTwips(probe);
    std::vector<MLabel> labels = sampleLabels(page);

    for (MLabel& label : labels) {
        SCOPED_TRACE(label.m_textAlign);
        SCOPED_TRACE(label.m_rotation);
        const InkAndBox drawn = inkAndInkedBox(label);
        const QRect& ink = drawn.ink;
        const QRect& box = drawn.box;
        // With no ink at all the containment check below would tell nothing about placement, so
        // the test stops here.
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_TRUE(box.contains(ink))
            << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height() << " box "
            << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
        const QRect typeset = probe.toPixels(label.getOutputRect(CPoint(0, 0)));
        EXPECT_TRUE(QRect(0, 0, sheetWidth, sheetHeight).contains(typeset));
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Starting at i + 1 compares each pair once and never a label with itself.
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            SCOPED_TRACE(std::to_string(i) + " and " + std::to_string(j));
            EXPECT_FALSE(probe.toPixels(labels[i].getOutputRect(CPoint(0, 0)))
                             .intersects(probe.toPixels(labels[j].getOutputRect(CPoint(0, 0)))));
        }
    }

    // The whole sheet for a person to look at: each label with its anchor cross and its typeset box.
    MShape sheetShape("Labels");
    for (const MLabel& label : labels) {
        // With flags 128 the flow centre lies half a box away from the anchor, so the cross marks
        // that centre instead.
        const MPoint at = label.m_textAlign == 128 ? label.m_flowCenter : label.m_anchor;
        auto* across = new MSimpleLineSegment(at.x - 60, at.y, at.x + 60, at.y, "Cross");
        across->m_style = MElementStyle(0xFF3232u, 8, 0);
        sheetShape.addElement(across);
        auto* down = new MSimpleLineSegment(at.x, at.y - 60, at.x, at.y + 60, "Cross");
        down->m_style = across->m_style;
        sheetShape.addElement(down);
        const CRect box = label.getOutputRect(CPoint(0, 0));
        const MPoint corners[] = {MPoint(box.left, box.top), MPoint(box.right, box.top),
                                  MPoint(box.right, box.bottom), MPoint(box.left, box.bottom)};
        // The modulo closes the outline: edge 3 runs from corner 3 back to corner 0.
        for (int k = 0; k < 4; ++k) {
            auto* edge = new MSimpleLineSegment(corners[k], corners[(k + 1) % 4], "Box");
            edge->m_style = MElementStyle(0x969696u, 5, 0);
            sheetShape.addElement(edge);
        }
        sheetShape.addElement(label);
    }
    Sheet drawing;
    sheetShape.PDOutputOrigin(drawing.painter.get(), CPoint(0, 0), 0);
    // Painting on the image has to end before the image is written out.
    drawing.painter.reset();
    const QString folder = vnArtefactFolder(QStringLiteral("labels"));
    EXPECT_TRUE(drawing.image.save(folder + "/label-flags.png"));
}

} // namespace
