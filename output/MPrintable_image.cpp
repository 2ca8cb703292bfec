/*
 * Draws a printable object into a QImage in two steps: a measuring run of PDOutput gives the box
 * and ascent, which fix the image size and the origin of the drawing run. Both runs prepare their
 * painter with the same zoom, so measured and drawn units agree. Sizes are checked against the
 * limits before an image is allocated; a refusal gives a null image or, for the clipboard, no
 * action.
 */
#include "output/MPrintable.h"

#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "core/VnNumeric.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QThread>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Bounds of the images made here: an object whose drawing keeps touching the edges stops growing the
// margins there, and one too large for memory gives no image at all.
constexpr std::int64_t kMaxImageSide = 16384;
// 33,554,432 pixels: 16384 x 2048 just fits, while 16384 x 2049 does not, although both its sides
// are within the side limit.
constexpr std::int64_t kMaxImagePixels = std::int64_t(1) << 25;
constexpr int kMaxPasses = 12;

bool zoomUsable(double zoom)
{
    // NaN, infinity, zero and negative values fail. A zero zoom would give an empty viewport, by
    // whose size the conversion to logical units divides.
    return std::isfinite(zoom) && zoom > 0;
}

bool imageSizeUsable(std::int64_t width, std::int64_t height)
{
    // The side limits are tested first, so the product is at most 2^28 and cannot overflow.
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
           width * height <= kMaxImagePixels;
}

// Measures the object at the zoom on a measuring painter; the painter is made for logical-unit
// conversions at that zoom and discarded with this object.
class Measurement
{
public:
    Measurement(MPrintable& object, double zoom)
        : m_painter(VnPainter::MeasureTag{})
    {
        prepareOutputPD(&m_painter, 0, zoom);
        CPoint origin(0, 0);
        m_size = object.PDOutput(&m_painter, origin, 1);
    }

    MTextSize const& size() const { return m_size; }
    VnPainter* painter() { return &m_painter; }
    // The box converted to device pixels.
    CSize pixelSize(long extraWidth = 0, long extraHeight = 0)
    {
        // The extras are logical units, added before the conversion so that box and margins are
        // rounded together.
        CSize size(int(m_size.width() + extraWidth), int(m_size.height() + extraHeight));
        LPtoDP(&m_painter, size);
        return size;
    }

private:
    VnPainter m_painter;
    MTextSize m_size;
};

void drawOnImage(MPrintable& object, QImage& image, double zoom, CPoint origin)
{
    VnPainter painter(&image);
    prepareOutputPD(&painter, 0, zoom);
    object.PDOutput(&painter, origin, 0);
}

QImage trimmed(QImage const& image, int top, int bottom, int left, int right, int padding)
{
    int width = image.width() - left - right;
    int height = image.height() - top - bottom;
    // A blank image has gaps as large as itself: a width of 40 gives 40 - 40 - 40 = -40, which
    // becomes 1, so the result still has a pixel.
    if (width < 2)
        width = 1;
    if (height < 2)
        height = 1;
    if (padding <= 0)
        return image.copy(left, top, width, height);
    QImage result(width + 2 * padding, height + 2 * padding, image.format());
    if (result.isNull())
        return QImage();
    result.fill(0);
    VnPainter painter(&result);
    painter.drawImage(padding, padding, image, left, top, width, height);
    return result;
}

} // namespace

MTextSize MPrintable::getSize()
{
    // The size is copied into the return value before the temporary measurement is destroyed.
    return Measurement(*this, 1.0).size();
}

QImage MPrintable::asImage(double zoomPercent, CRect margins, int minGap, int padding)
{
    double const zoom = zoomPercent / 100;
    if (!zoomUsable(zoom))
        return QImage();
    for (int pass = 0;; ++pass) {
        Measurement measurement(*this, zoom);
        CSize const box = measurement.pixelSize();
        CRect logicalMargins = margins;
        DPtoLP(measurement.painter(), logicalMargins);

        // An empty object without margins still gets a side of one pixel.
        std::int64_t const width =
            std::max<std::int64_t>(1, std::int64_t(margins.left) + margins.right + box.cx);
        std::int64_t const height =
            std::max<std::int64_t>(1, std::int64_t(margins.top) + margins.bottom + box.cy);
        if (!imageSizeUsable(width, height))
            return QImage();
        QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return QImage();
        // Zero is also the background passed to getGapsInBitmap below, so untouched pixels count
        // as blank.
        image.fill(0);
        // The baseline goes one ascent below the top margin, and down is negative. At 15 twips per
        // pixel, margins of 4 pixels and an ascent of 300 give the origin (60, -360).
        drawOnImage(
            *this, image, zoom,
            CPoint(logicalMargins.left, -std::abs(logicalMargins.top) - int(measurement.size().ascent())));

        int top = 0, bottom = 0, left = 0, right = 0;
        getGapsInBitmap(&image, top, bottom, left, right, 0);
        if (top >= minGap && bottom >= minGap && left >= minGap && right >= minGap)
            return trimmed(image, top, bottom, left, right, padding);

        // Ink came too close to an edge: widen those margins (at least doubling them) and draw again.
        CRect grown = margins;
        auto grow = [minGap](int count, int& margin) {
            // With minGap 2, a margin of 0 grows to 2, then 4, then 8, up to the ceiling of 16384.
            if (count < minGap)
                margin = int(
                    std::min<std::int64_t>(kMaxImageSide, std::int64_t(margin) + std::max(minGap, margin)));
        };
        grow(left, grown.left);
        grow(top, grown.top);
        grow(right, grown.right);
        grow(bottom, grown.bottom);
        std::int64_t const grownWidth = std::int64_t(grown.left) + grown.right + box.cx;
        std::int64_t const grownHeight = std::int64_t(grown.top) + grown.bottom + box.cy;
        // After the last pass, when no margin can grow, or when the next image would be too large,
        // the drawing at hand is returned, even with ink near its edge.
        if (pass + 1 >= kMaxPasses || grown == margins || !imageSizeUsable(grownWidth, grownHeight))
            return trimmed(image, top, bottom, left, right, padding);
        margins = grown;
    }
}

QImage MPrintable::asImage(double zoomPercent, int margin)
{
    double const zoom = zoomPercent / 100;
    if (!zoomUsable(zoom))
        return QImage();
    Measurement measurement(*this, zoom);
    CSize const box = measurement.pixelSize();
    int const logicalMargin = DPtoLP(measurement.painter(), margin);
    std::int64_t const width = std::int64_t(box.cx) + 2 * std::int64_t(margin);
    std::int64_t const height = std::int64_t(box.cy) + 2 * std::int64_t(margin);
    if (!imageSizeUsable(width, height))
        return QImage();
    QImage image(int(width), int(height), QImage::Format_ARGB32);
    if (image.isNull())
        return QImage();
    // Transparent white, which this unpremultiplied format can hold; premultiplied pixels of zero
    // alpha would lose the white.
    image.fill(QColor(255, 255, 255, 0));
    drawOnImage(*this, image, zoom, CPoint(logicalMargin, -logicalMargin - int(measurement.size().ascent())));
    return image;
}

void MPrintable::copyToClipboard(int zoomPercent, double marginInches)
{
    double const zoom = zoomPercent / 100.0;
    if (!zoomUsable(zoom))
        return;
    Measurement measurement(*this, zoom);
    int const margin = roundToInt(marginInches * 1440);
    // A margin of 0.5 inch is 720 twips; two of them add 1440, which is 96 pixels at 96 dots per
    // inch and zoom 1.
    CSize const size = measurement.pixelSize(2L * margin, 2L * margin);
    if (!imageSizeUsable(size.cx, size.cy))
        return;
    QImage image(size.cx, size.cy, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return;
    image.fill(0);
    drawOnImage(*this, image, zoom, CPoint(margin, -margin - int(measurement.size().ascent())));
    ::copyToClipboard(image, zoom);
}

void copyToClipboard(QImage const& image, double zoom)
{
    // The clipboard belongs to the GUI thread: a call from another thread, or without a GUI
    // application, does nothing.
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!application || QThread::currentThread() != application->thread())
        return;
    // The setters below detach this copy, so the caller's image keeps its own resolution.
    QImage copy(image);
    // 72 x zoom dots per inch, in dots per metre.
    int const dotsPerMetre = roundToInt(72 * zoom / 0.0254);
    if (dotsPerMetre > 0) {
        copy.setDotsPerMeterX(dotsPerMetre);
        copy.setDotsPerMeterY(dotsPerMetre);
    }
    QGuiApplication::clipboard()->setImage(copy, QClipboard::Clipboard);
}
