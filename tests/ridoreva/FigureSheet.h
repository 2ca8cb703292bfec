#pragma once

#include "TestSupport.h"
#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"
#include "ridoreva/elements/MRidorevaElement.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QRect>
#include <QString>

#include <memory>

// A white image on which figures are drawn in twips as pages are (96 pixels per inch, y up), for checks of
// what was inked and for pictures a person looks at. The pictures go to <folder> in the run's own folder.
class FigureSheet
{
public:
    FigureSheet(int width, int height)
        : m_image(width, height, QImage::Format_RGB32)
    {
        m_image.fill(Qt::white);
        m_painter = std::make_unique<VnPainter>(&m_image);
        m_painter->setRenderHint(QPainter::Antialiasing);
        prepareOutputPD(m_painter.get(), 0, 1.0);
    }

    VnPainter* painter() { return m_painter.get(); }

    // The twips of the top-left pixel.
    CPoint topLeft() const
    {
        CPoint corner(0, 0);
        DPtoLP(m_painter.get(), corner);
        return corner;
    }

    // Draws the element with its box's top-left corner at the given pixel.
    void drawAt(MRidorevaElement& element, int pixelX, int pixelY)
    {
        CPoint at(pixelX, pixelY);
        DPtoLP(m_painter.get(), at);
        int minX = 0;
        int maxX = 0;
        int minY = 0;
        int maxY = 0;
        if (element.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 1))
            at = CPoint(at.x - minX, at.y - maxY);
        element.PDOutputOrigin(m_painter.get(), at, 0);
    }

    // A box in twips as device pixels, normalised.
    QRect toPixels(const CRect& box) const
    {
        CRect corners = box;
        LPtoDP(m_painter.get(), corners);
        return QRect(QPoint(corners.left, corners.top), QPoint(corners.right, corners.bottom)).normalized();
    }

    // The element's box at the origin, inked, in pixels.
    QRect boxInPixels(const MRidorevaElement& element, const CPoint& origin) const
    {
        int minX = 0;
        int maxX = 0;
        int minY = 0;
        int maxY = 0;
        if (!element.getOutputExtents(origin, minX, maxX, minY, maxY, 1))
            return QRect();
        return toPixels(CRect(minX, maxY, maxX, minY));
    }

    // Ends painting; the image can be read from now on.
    const QImage& finish()
    {
        m_painter.reset();
        return m_image;
    }

    // The smallest rectangle around every pixel that is not white, inside the area (the whole image when
    // the area is empty).
    QRect ink(QRect area = QRect()) const
    {
        if (area.isEmpty())
            area = m_image.rect();
        area &= m_image.rect();
        QRect found;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (m_image.pixel(x, y) != qRgb(255, 255, 255))
                    found |= QRect(x, y, 1, 1);
            }
        }
        return found;
    }

    bool save(const QString& folder, const QString& file)
    {
        finish();
        const QString path = vnArtefactFolder(folder);
        return m_image.save(path + "/" + file);
    }

private:
    QImage m_image;
    std::unique_ptr<VnPainter> m_painter;
};
