#pragma once

#include "TestSupport.h"
#include "core/CPoint.h"
#include "core/CSize.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"
#include "ridoreva/elements/MRidorevaElement.h"
#include "ridoreva/elements/MShape.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QString>

#include <memory>

// Charts drawn offscreen as on a page (96 pixels per inch), on the light page and on the dark theme's grey
// page, saved under "charts" in the run's own folder for a person to look at.
class ChartSheet
{
public:
    ChartSheet(int width, int height, bool dark)
        : m_image(width, height, QImage::Format_RGB32)
    {
        m_image.fill(dark ? QColor(240, 240, 240) : QColor(Qt::white));
        m_painter = std::make_unique<VnPainter>(&m_image);
        m_painter->setRenderHint(QPainter::Antialiasing);
        prepareOutputPD(m_painter.get(), 0, 1.0);
    }

    // Draws the element with its box's top-left corner at the pixel.
    void drawAt(MRidorevaElement& element, int pixelX, int pixelY)
    {
        installRidorevaMathFigures();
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

    bool save(const QString& file)
    {
        m_painter.reset();
        const QString path = vnArtefactFolder(QStringLiteral("charts"));
        return m_image.save(path + "/" + file);
    }

    // Pixels that are neither background colour.
    int inkedPixels() const
    {
        int count = 0;
        for (int y = 0; y < m_image.height(); ++y) {
            for (int x = 0; x < m_image.width(); ++x) {
                const QRgb p = m_image.pixel(x, y);
                if (p != qRgb(255, 255, 255) && p != qRgb(240, 240, 240))
                    ++count;
            }
        }
        return count;
    }

private:
    QImage m_image;
    std::unique_ptr<VnPainter> m_painter;
};
