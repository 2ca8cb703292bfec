/*
 * Draws a printable to SVG, finds the frame its ink really needs and derives the compressed bytes
 * and the id from the result. The constructor runs the chain in a fixed order: drawSVG, then gzip,
 * then the hash. drawSVG relies on getSvgViewport, which draws the same printable again into a
 * bitmap and measures the blank margins, since ink may reach outside the size the printable
 * reports.
 */
#include "online/MOvreltImage.h"

#include "core/CPoint.h"
#include "core/CSize.h"
#include "core/VnCompression.h"
#include "core/VnLog.h"
#include "core/VnNumeric.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "online/MSvgCleaner.h"
#include "online/VnTandrel.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtSvg/QSvgGenerator>

#include <algorithm>
#include <cstdlib>

namespace {

// Ink far outside the measured box, or a huge box, is framed by the box itself.
constexpr int ovreltViewportAttempts = 8;
constexpr int ovreltRasterLimit = 16384;

} // namespace

MOvreltImage::MOvreltImage(MPrintable& printable)
    : svgData(drawSVG(printable))
{
    gzipData = gzip(svgData, 9);
    if (gzipData.isNull())
        vnLog(MLogWarning, "Could not compress a picture for the online service (%d bytes)",
              static_cast<int>(svgData.size()));
    // Taken over the compressed bytes, so the id depends on the compression level as well as on
    // the picture: changing the 9 would rename existing pictures.
    imageId = tandrelHmac(gzipData);
}

CRect MOvreltImage::getSvgViewport(MPrintable& printable, CRect borders)
{
    VnPainter measuring{VnPainter::MeasureTag()};
    prepareOutputPD(&measuring, 0, 1.0);
    CPoint origin(0, 0);
    const MTextSize size = printable.PDOutput(&measuring, origin, 1);
    const long width = size.width();
    const long ascent = size.ascent();
    const long descent = size.descent();
    // The baseline is y = 0, so the ascent is negative. Width 1500, ascent 300 and descent 75 give
    // the box (0, -20, 100, 5).
    const CRect sizeBox(0, static_cast<int>(-(ascent / 15)), static_cast<int>(width / 15),
                        static_cast<int>(descent / 15));
    CSize devicePixels(static_cast<int>(width), static_cast<int>(ascent + descent));
    LPtoDP(&measuring, devicePixels);
    for (int attempt = 0; attempt < ovreltViewportAttempts; ++attempt) {
        CRect logicalBorders = borders;
        DPtoLP(&measuring, logicalBorders);
        const long imageWidth = static_cast<long>(std::abs(devicePixels.cx)) + borders.left + borders.right;
        const long imageHeight = static_cast<long>(std::abs(devicePixels.cy)) + borders.top + borders.bottom;
        if (imageWidth > ovreltRasterLimit || imageHeight > ovreltRasterLimit || imageWidth <= 0 ||
            imageHeight <= 0)
            return sizeBox;
        QImage image(static_cast<int>(imageWidth), static_cast<int>(imageHeight),
                     QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised memory, which the gap search could take for ink.
        image.fill(0);
        double dpi = 96;
        {
            // The inner block ends the painter before the bitmap is read.
            VnPainter painter(&image);
            prepareOutputPD(&painter, 0, 1.0);
            dpi = image.logicalDpiX();
            CPoint at(logicalBorders.left, -(std::abs(logicalBorders.top) + static_cast<int>(ascent)));
            printable.PDOutput(&painter, at, 0);
        }
        int gapTop = 0;
        int gapBottom = 0;
        int gapLeft = 0;
        int gapRight = 0;
        getGapsInBitmap(&image, gapTop, gapBottom, gapLeft, gapRight, 0);
        if (gapTop >= image.height() || gapLeft >= image.width())
            return sizeBox; // nothing inked
        // Ink this close to an edge may have been cut off by it, so that side grows and the
        // picture is drawn again. A border of 20 is tried at 20, 40, 80 and so on up to 2560 in
        // the eighth attempt; after that the measured box is used.
        const bool grow[4] = {gapLeft < 18, gapTop < 18, gapRight < 18, gapBottom < 18};
        if (grow[0] || grow[1] || grow[2] || grow[3]) {
            int* sides[4] = {&borders.left, &borders.top, &borders.right, &borders.bottom};
            for (int i = 0; i < 4; ++i) {
                if (grow[i])
                    *sides[i] += std::max(*sides[i], 18);
            }
            continue;
        }
        // Border minus gap is how far the ink passes the measured box, scaled to 96 per inch:
        // border 40 and gap 20 at 192 dpi give 10. Ink that stays inside gives a negative number
        // and pulls the frame in.
        auto beyond = [dpi](int border, int gap) { return roundToInt((border - gap) * 96.0 / dpi); };
        return CRect(-beyond(borders.left, gapLeft),
                     static_cast<int>(-(ascent / 15)) - beyond(borders.top, gapTop),
                     static_cast<int>(width / 15) + beyond(borders.right, gapRight),
                     static_cast<int>(descent / 15) + beyond(borders.bottom, gapBottom));
    }
    return sizeBox;
}

QByteArray MOvreltImage::drawSVG(MPrintable& printable)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    // At 96 per inch one SVG unit matches the unit of getSvgViewport's result, so the frame fits
    // the drawing without scaling.
    generator.setResolution(96);
    if (auto* list = dynamic_cast<MMathList*>(&printable))
        list->resetSizeData(1);
    else if (auto* object = dynamic_cast<MMathObject*>(&printable))
        object->resetSizeData();
    {
        // QSvgGenerator completes its document when painting ends, so the painter has to be gone
        // before buffer.data() is read.
        VnPainter painter(&generator);
        prepareOutputPD(&painter, 0, 1.0);
        CPoint origin(0, 0);
        printable.PDOutput(&painter, origin, 0);
    }
    const CRect viewport = getSvgViewport(printable, CRect(20, 20, 20, 20));
    // A QRect made from two points includes both corners. The viewport (0, -20, 100, 5) becomes a
    // view box from (-2, -22) to (103, 6), 106 wide and 29 high.
    const QRect viewBox(QPoint(viewport.left - 2, viewport.top - 2),
                        QPoint(viewport.right + 3, viewport.bottom + 1));
    MSvgCleaner cleaner(buffer.data());
    cleaner.fix();
    cleaner.optimize();
    cleaner.setSize(viewBox.size());
    cleaner.setViewBox(viewBox);
    return cleaner.result(-1);
}
