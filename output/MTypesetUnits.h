#pragma once

class CPoint;
class CRect;
class CSize;
class QImage;
class QRectF;
class VnPainter;

// Logical units are twips (1440 per inch), x to the right and y upward, so y is negative down a page.
// prepareOutputPD maps a logical window of 100 x 100 inches onto a device viewport of the same
// physical size at the device's resolution times the zoom; the conversions go through that window and
// viewport and leave out the world transform that drawing code applies inside save()/restore().

// Window, viewport, antialiasing, a pen of the colour (0x00BBGGRR) and a transparent background.
void prepareOutputPD(VnPainter* painter, unsigned colour, double zoom);

// Coordinates are rounded half away from zero.
void LPtoDP(VnPainter* painter, CPoint& point);
// Both corners mapped independently; the rectangle is not normalised.
void LPtoDP(VnPainter* painter, CRect& rect);
// Unrounded; the height turns negative for a rectangle of positive logical height, as y flips.
void LPtoDPExact(VnPainter* painter, QRectF& rect);
// Absolute width and height.
void LPtoDP(VnPainter* painter, CSize& size);
// A horizontal length.
int LPtoDP(VnPainter* painter, int length);
void DPtoLP(VnPainter* painter, CPoint& point);
void DPtoLP(VnPainter* painter, CRect& rect);
void DPtoLPExact(VnPainter* painter, QRectF& rect);
void DPtoLP(VnPainter* painter, CSize& size);
int DPtoLP(VnPainter* painter, int length);

// 15 at 96 dots per inch and zoom 1.
double logicalUnitsPerPixel(VnPainter* painter);
// The logical rectangle of the smallest whole-pixel rectangle holding r.
void snapToDevicePixelsForFill(VnPainter* painter, QRectF& r);
// As for fills, then grown by half the pen width on every side.
void snapToDevicePixelsForStroke(VnPainter* painter, QRectF& r, int penWidth);

// The blank border of an image: rows above and below and columns left and right whose pixels all
// equal background (the raw 32-bit value). An all-blank image gives the full height and width.
void getGapsInBitmap(QImage* image, int& top, int& bottom, int& left, int& right, unsigned background);
