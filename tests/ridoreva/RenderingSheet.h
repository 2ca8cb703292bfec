#pragma once

#include "core/CPoint.h"
#include "core/CRect.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"

#include <QImage>
#include <QRect>

#include <memory>

constexpr int sheetWidth = 1100;
constexpr int sheetHeight = 800;

// The smallest rectangle around every pixel of the image that is not white.
inline QRect inkRectOf(const QImage& image)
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

    QRect ink() const { return inkRectOf(image); }

    QImage image;
    std::unique_ptr<VnPainter> painter;
};

// The sheet's logical window: the twips of its top-left pixel and of its bottom-right one.
inline CRect sheetInTwips(const Sheet& sheet)
{
    CPoint topLeft(0, 0);
    CPoint bottomRight(sheetWidth, sheetHeight);
    DPtoLP(sheet.painter.get(), topLeft);
    DPtoLP(sheet.painter.get(), bottomRight);
    return CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

// The pixels an element inks when drawn alone, and its inked box in pixels widened by one pixel for
// antialiasing; an empty box when it has none.
struct InkAndBox
{
    QRect ink;
    QRect box;
};

template <class Element>
InkAndBox inkAndInkedBox(Element& element)
{
    Sheet alone;
    element.PDOutputOrigin(alone.painter.get(), CPoint(0, 0), 0);
    InkAndBox result;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    if (element.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 1))
        result.box = alone.toPixels(CRect(minX, maxY, maxX, minY)).adjusted(-1, -1, 1, 1);
    alone.painter.reset();
    result.ink = alone.ink();
    return result;
}
