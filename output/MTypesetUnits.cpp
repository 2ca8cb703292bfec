/*
 * Converts between twips and device pixels through a painter's window and viewport, and measures
 * the blank border of an image. prepareOutputPD must set up the painter first, as the conversions
 * take their scale from what it stores there. Each conversion builds a fresh Mapping from the
 * painter's current state and runs a shared helper with either the forward or the inverse
 * function. Integer forms round their results, while the exact forms keep fractions for the
 * snapping functions.
 */
#include "output/MTypesetUnits.h"

#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "core/VnNumeric.h"
#include "output/VnPainter.h"

#include <QColor>
#include <QImage>
#include <QRectF>

#include <cmath>

namespace {

// The window-to-viewport mapping of a painter, per axis, with sizes counted as QRect counts them.
class Mapping
{
public:
    // The values are copied, so a Mapping does not follow later changes to the painter's window or
    // viewport.
    explicit Mapping(VnPainter* painter)
    {
        QRect const window = painter->window();
        QRect const viewport = painter->viewport();
        m_wx = window.x();
        m_wy = window.y();
        m_ww = window.width();
        m_wh = window.height();
        m_vx = viewport.x();
        m_vy = viewport.y();
        m_vw = viewport.width();
        m_vh = viewport.height();
    }

    QPointF toDevice(double x, double y) const
    {
        // At 96 dots per inch and zoom 1, the point (1440, -1440) becomes (1440 * 9600 / 144000,
        // -1440 * 9600 / -144000) = (96, 96).
        return QPointF((x - m_wx) * m_vw / m_ww + m_vx, (y - m_wy) * m_vh / m_wh + m_vy);
    }
    QPointF toLogical(double x, double y) const
    {
        // Divides by the viewport's size, so neither side of the viewport may be zero.
        return QPointF(m_wx + m_ww * (x - m_vx) / m_vw, m_wy + m_wh * (y - m_vy) / m_vh);
    }

private:
    double m_wx, m_wy, m_ww, m_wh, m_vx, m_vy, m_vw, m_vh;
};

using MapFunction = QPointF (Mapping::*)(double, double) const;

void mapPoint(VnPainter* painter, CPoint& point, MapFunction map)
{
    QPointF const p = (Mapping(painter).*map)(point.x, point.y);
    point = CPoint(roundToInt(p.x()), roundToInt(p.y()));
}

void mapRect(VnPainter* painter, CRect& rect, MapFunction map)
{
    Mapping const mapping(painter);
    QPointF const a = (mapping.*map)(rect.left, rect.top);
    QPointF const b = (mapping.*map)(rect.right, rect.bottom);
    rect = CRect(roundToInt(a.x()), roundToInt(a.y()), roundToInt(b.x()), roundToInt(b.y()));
}

void mapRectExact(VnPainter* painter, QRectF& rect, MapFunction map)
{
    Mapping const mapping(painter);
    QPointF const a = (mapping.*map)(rect.x(), rect.y());
    QPointF const b = (mapping.*map)(rect.x() + rect.width(), rect.y() + rect.height());
    rect = QRectF(a.x(), a.y(), b.x() - a.x(), b.y() - a.y());
}

void mapSize(VnPainter* painter, CSize& size, MapFunction map)
{
    // The size is mapped as a rectangle from the origin. At 15 twips per pixel, 1440 x 720 ends at
    // (96, -48), and the absolute values give 96 x 48.
    CRect rect(0, 0, size.cx, size.cy);
    mapRect(painter, rect, map);
    size = CSize(std::abs(rect.right - rect.left), std::abs(rect.bottom - rect.top));
}

int mapLength(VnPainter* painter, int length, MapFunction map)
{
    CPoint point(length, length);
    mapPoint(painter, point, map);
    return point.x;
}

// Moves the rectangle onto whole device pixels, lets adjust change it there, and maps it back.
template <class Adjust>
void snapToDevicePixels(VnPainter* painter, QRectF& r, Adjust adjust)
{
    LPtoDPExact(painter, r);
    // Edges move outward to whole pixels: a span from 10.3 to 19.6 becomes 10 to 20.
    r = QRectF(r.toAlignedRect());
    adjust(r);
    DPtoLPExact(painter, r);
}

} // namespace

void prepareOutputPD(VnPainter* painter, unsigned colour, double zoom)
{
    // Absolute values keep the viewport's sizes positive, so the direction of y depends on the
    // window alone.
    double const dpiX = std::abs(painter->logicalDpiX());
    double const dpiY = std::abs(painter->logicalDpiY());
    // QRect counts both corners as inside, so these give a width of 144000 and a height of
    // -144000. The negative height is what makes y run upward.
    painter->setWindow(QRect(QPoint(0, 0), QPoint(143999, -144001)));
    // 100 inches of pixels: 96 dots per inch at zoom 1.5 gives 14400.
    painter->setViewport(QRect(0, 0, roundToInt(dpiX * 100 * zoom), roundToInt(dpiY * 100 * zoom)));
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QPen pen = painter->pen();
    // Red is the lowest byte: 0x000000FF is pure red.
    pen.setColor(QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF)));
    painter->setPen(pen);
    painter->setBackgroundMode(Qt::TransparentMode);
}

void LPtoDP(VnPainter* painter, CPoint& point)
{
    mapPoint(painter, point, &Mapping::toDevice);
}

void LPtoDP(VnPainter* painter, CRect& rect)
{
    mapRect(painter, rect, &Mapping::toDevice);
}

void LPtoDPExact(VnPainter* painter, QRectF& rect)
{
    mapRectExact(painter, rect, &Mapping::toDevice);
}

void LPtoDP(VnPainter* painter, CSize& size)
{
    mapSize(painter, size, &Mapping::toDevice);
}

int LPtoDP(VnPainter* painter, int length)
{
    return mapLength(painter, length, &Mapping::toDevice);
}

void DPtoLP(VnPainter* painter, CPoint& point)
{
    mapPoint(painter, point, &Mapping::toLogical);
}

void DPtoLP(VnPainter* painter, CRect& rect)
{
    mapRect(painter, rect, &Mapping::toLogical);
}

void DPtoLPExact(VnPainter* painter, QRectF& rect)
{
    mapRectExact(painter, rect, &Mapping::toLogical);
}

void DPtoLP(VnPainter* painter, CSize& size)
{
    mapSize(painter, size, &Mapping::toLogical);
}

int DPtoLP(VnPainter* painter, int length)
{
    return mapLength(painter, length, &Mapping::toLogical);
}

double logicalUnitsPerPixel(VnPainter* painter)
{
    Mapping const mapping(painter);
    // Taking the difference of two points cancels the origins of window and viewport.
    return mapping.toLogical(1, 0).x() - mapping.toLogical(0, 0).x();
}

void snapToDevicePixelsForFill(VnPainter* painter, QRectF& r)
{
    snapToDevicePixels(painter, r, [](QRectF&) {});
}

void snapToDevicePixelsForStroke(VnPainter* painter, QRectF& r, int penWidth)
{
    // The pen width is in logical units and half is in pixels: 30 twips at 15 per pixel is a
    // 2-pixel pen, so each side moves out by 1.
    double const half = penWidth / logicalUnitsPerPixel(painter) * 0.5;
    snapToDevicePixels(painter, r, [half](QRectF& aligned) {
        aligned = QRectF(aligned.x() - half, aligned.y() - half, aligned.width() + 2 * half,
                         aligned.height() + 2 * half);
    });
}

void getGapsInBitmap(QImage* image, int& top, int& bottom, int& left, int& right, unsigned background)
{
    if (!image) {
        top = bottom = left = right = 0;
        return;
    }
    // Only 32-bit pixels compare as raw values; other formats are looked at as ARGB.
    QImage converted;
    // Points at the caller's image or at converted, which is declared outside the branch so that
    // it outlives the scans.
    QImage const* pixels = image;
    if (image->depth() != 32) {
        converted = image->convertToFormat(QImage::Format_ARGB32);
        pixels = &converted;
    }
    int const width = pixels->width();
    int const height = pixels->height();
    auto row = [pixels](int y) { return reinterpret_cast<quint32 const*>(pixels->constScanLine(y)); };
    auto rowIsBlank = [&](int y) {
        quint32 const* line = row(y);
        for (int x = 0; x < width; ++x) {
            if (line[x] != background)
                return false;
        }
        return true;
    };

    int first = 0;
    while (first < height && rowIsBlank(first))
        ++first;
    // Returning here for a blank image guarantees that the scans below meet an inked pixel, which
    // is why they need no bounds check.
    if (first == height) {
        top = bottom = height;
        left = right = width;
        return;
    }
    int last = height - 1;
    while (rowIsBlank(last))
        --last;
    top = first;
    // With a height of 20 and ink in rows 3 to 15, top is 3 and bottom is 20 - 1 - 15 = 4.
    bottom = height - 1 - last;

    auto columnIsBlank = [&](int x) {
        // Rows outside first to last are known to be blank, so columns are tested only between
        // them.
        for (int y = first; y <= last; ++y) {
            if (row(y)[x] != background)
                return false;
        }
        return true;
    };
    int firstColumn = 0;
    while (columnIsBlank(firstColumn))
        ++firstColumn;
    int lastColumn = width - 1;
    while (columnIsBlank(lastColumn))
        --lastColumn;
    left = firstColumn;
    right = width - 1 - lastColumn;
}
