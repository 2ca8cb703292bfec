#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"
#include "problemkit/MDiagramLabels.h"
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

constexpr int sheetWidth = 1100;
constexpr int sheetHeight = 800;

// An image mapped to twips as pages are (96 pixels per inch at zoom 1).
struct Sheet
{
    Sheet()
        : image(sheetWidth, sheetHeight, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        painter = std::make_unique<VnPainter>(&image);
        prepareOutputPD(painter.get(), 0, 1.0);
    }

    // The element's box in device pixels, normalised.
    QRect toPixels(const CRect& box) const
    {
        CRect corners = box;
        LPtoDP(painter.get(), corners);
        return QRect(QPoint(corners.left, corners.top), QPoint(corners.right, corners.bottom)).normalized();
    }

    // The smallest rectangle around every pixel that is not white.
    QRect ink() const
    {
        QRect found;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    found |= QRect(x, y, 1, 1);
            }
        }
        return found;
    }

    QImage image;
    std::unique_ptr<VnPainter> painter;
};

// The sheet's logical window: the twips of its top-left pixel and of its bottom-right one.
CRect sheetInTwips(const Sheet& sheet)
{
    CPoint topLeft(0, 0);
    CPoint bottomRight(sheetWidth, sheetHeight);
    DPtoLP(sheet.painter.get(), topLeft);
    DPtoLP(sheet.painter.get(), bottomRight);
    return CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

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
        label.m_anchor = MPoint(page.left + cellWidth * (cell % columns) + cellWidth / 2,
                                page.top - cellHeight * (cell / columns) - cellHeight / 2);
        labels.push_back(label);
        ++cell;
    }
    MLabel flow = geoLabel(4.5, "cm", 20, 0x0000C8);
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
        Sheet alone;
        label.PDOutputOrigin(alone.painter.get(), CPoint(0, 0), 0);
        alone.painter.reset();
        const QRect ink = alone.ink();
        ASSERT_FALSE(ink.isEmpty());
        int minX = 0;
        int maxX = 0;
        int minY = 0;
        int maxY = 0;
        ASSERT_TRUE(label.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 1));
        const QRect box = probe.toPixels(CRect(minX, maxY, maxX, minY)).adjusted(-1, -1, 1, 1);
        EXPECT_TRUE(box.contains(ink))
            << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height() << " box "
            << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
        const QRect typeset = probe.toPixels(label.getOutputRect(CPoint(0, 0)));
        EXPECT_TRUE(QRect(0, 0, sheetWidth, sheetHeight).contains(typeset));
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            SCOPED_TRACE(std::to_string(i) + " and " + std::to_string(j));
            EXPECT_FALSE(probe.toPixels(labels[i].getOutputRect(CPoint(0, 0)))
                             .intersects(probe.toPixels(labels[j].getOutputRect(CPoint(0, 0)))));
        }
    }

    // The whole sheet for a person to look at: each label with its anchor cross and its typeset box.
    MShape sheetShape("Labels");
    for (const MLabel& label : labels) {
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
        for (int k = 0; k < 4; ++k) {
            auto* edge = new MSimpleLineSegment(corners[k], corners[(k + 1) % 4], "Box");
            edge->m_style = MElementStyle(0x969696u, 5, 0);
            sheetShape.addElement(edge);
        }
        sheetShape.addElement(label);
    }
    Sheet drawing;
    sheetShape.PDOutputOrigin(drawing.painter.get(), CPoint(0, 0), 0);
    drawing.painter.reset();
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/artefacts/labels");
    QDir().mkpath(folder);
    EXPECT_TRUE(drawing.image.save(folder + "/label-flags.png"));
}

} // namespace
