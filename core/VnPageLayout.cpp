/*
 * Converts page margins between units and derives a page's full and printable rectangles from its
 * size, orientation and margins. The constructor fixes the full size in the layout's own unit,
 * derives the margin limits from it and clamps the margins to them. Requests in that unit use the
 * stored values; others convert size and margins separately, the margins by way of points. When
 * isValid() is false, the public getters here return default-constructed values.
 */
#include "core/VnPageLayout.h"

#include "core/VnNumeric.h"

#include <algorithm>
#include <cmath>

namespace vn {

namespace {

bool isZero(const MarginsF& m)
{
    constexpr double kTolerance = 1e-12;
    return std::fabs(m.left) < kTolerance && std::fabs(m.top) < kTolerance &&
           std::fabs(m.right) < kTolerance && std::fabs(m.bottom) < kTolerance;
}

template <typename Convert>
MarginsF eachSide(const MarginsF& m, Convert convert)
{
    return MarginsF(convert(m.left), convert(m.top), convert(m.right), convert(m.bottom));
}

// Both arguments must be in the same unit.
RectF insideMargins(const SizeF& full, const MarginsF& m)
{
    return RectF(m.left, m.top, full.width - m.left - m.right, full.height - m.top - m.bottom);
}

} // namespace

// Results are kept to hundredths, rounded up for points and to the nearest otherwise. With 12
// points to the source unit, 1.004 is 12.048 points and becomes 12.05. Since rounding loses
// digits, converting there and back need not restore the value.
MarginsF vnConvertMargins(const MarginsF& margins, int fromUnit, int toUnit)
{
    if (fromUnit == toUnit || isZero(margins))
        return margins;
    const double from = PageSize::pointsPerUnit(fromUnit);
    if (toUnit == PageSize::Point)
        return eachSide(margins, [&](double side) { return longRoundUp(side * from * 100) / 100.0; });
    const double to = PageSize::pointsPerUnit(toUnit);
    return eachSide(margins, [&](double side) { return roundToLong(side * from * 100 / to) / 100.0; });
}

PageLayout::PageLayout(const PageSize& pageSize, int orientation, const MarginsF& margins, int units,
                       const MarginsF& minimumMargins)
    : m_pageSize(pageSize)
    , m_orientation(orientation == Landscape ? Landscape : Portrait)
    , m_units(units)
    , m_minimumMargins(minimumMargins)
{
    // The order is essential: the full size needs the page size and orientation set above, the
    // limits need the full size, and the clamping needs both limits.
    m_fullSize = fullSizeUnits(units);
    // A side may reach as far as the opposite side's minimum: a width of 600 with a right minimum
    // of 20 limits the left margin to 580. The floor of 0 covers minimums larger than the page.
    m_maximumMargins = MarginsF(std::max(0.0, m_fullSize.width - minimumMargins.right),
                                std::max(0.0, m_fullSize.height - minimumMargins.bottom),
                                std::max(0.0, m_fullSize.width - minimumMargins.left),
                                std::max(0.0, m_fullSize.height - minimumMargins.top));
    m_margins = clampMargins(margins);
}

MarginsF PageLayout::clampMargins(const MarginsF& margins) const
{
    const auto clamp = [](double value, double minimum, double maximum) {
        // The minimum is tested first, so it wins if it exceeds the maximum.
        return value < minimum ? minimum : std::min(value, maximum);
    };
    return MarginsF(clamp(margins.left, m_minimumMargins.left, m_maximumMargins.left),
                    clamp(margins.top, m_minimumMargins.top, m_maximumMargins.top),
                    clamp(margins.right, m_minimumMargins.right, m_maximumMargins.right),
                    clamp(margins.bottom, m_minimumMargins.bottom, m_maximumMargins.bottom));
}

SizeF PageLayout::fullSizeUnits(int unit) const
{
    const SizeF size = m_pageSize.size(unit);
    return m_orientation == Landscape ? size.transposed() : size;
}

MarginsF PageLayout::margins() const
{
    return isValid() ? m_margins : MarginsF();
}

MarginsF PageLayout::margins(int unit) const
{
    return isValid() ? vnConvertMargins(m_margins, m_units, unit) : MarginsF();
}

MarginsF PageLayout::marginsPointsF() const
{
    return margins(PageSize::Point);
}

Margins PageLayout::marginsPoints() const
{
    const MarginsF m = marginsPointsF();
    return Margins(roundToInt(m.left), roundToInt(m.top), roundToInt(m.right), roundToInt(m.bottom));
}

Margins PageLayout::marginsPixels(int dpi) const
{
    if (!isValid())
        return Margins();
    // Without a positive dpi a pixel counts as one point. At 96 dpi a pixel is 0.75 points, so 36
    // points make 48 pixels.
    const double pointsPerPixel = dpi > 0 ? 72.0 / dpi : 1.0;
    const MarginsF m = eachSide(marginsPointsF(), [&](double side) { return side / pointsPerPixel; });
    return Margins(roundToInt(m.left), roundToInt(m.top), roundToInt(m.right), roundToInt(m.bottom));
}

RectF PageLayout::fullRect() const
{
    return isValid() ? fullRectPrivate() : RectF();
}

RectF PageLayout::fullRect(int unit) const
{
    if (unit == m_units || !isValid())
        return fullRect();
    const SizeF size = fullSizeUnits(unit);
    return RectF(0, 0, size.width, size.height);
}

Rect PageLayout::fullRectPixels(int dpi) const
{
    if (!isValid())
        return Rect();
    // Answered here so that sizePixels is not called with a dpi below 1.
    if (dpi <= 0)
        return Rect(0, 0, -1, -1);
    const Size pixels = m_pageSize.sizePixels(dpi);
    // The sides are swapped after conversion to pixels, so both orientations have the same two
    // lengths.
    return m_orientation == Landscape ? Rect(0, 0, pixels.height, pixels.width)
                                      : Rect(0, 0, pixels.width, pixels.height);
}

RectF PageLayout::paintRect() const
{
    return isValid() ? insideMargins(m_fullSize, m_margins) : RectF();
}

RectF PageLayout::paintRect(int unit) const
{
    if (unit == m_units || !isValid())
        return paintRect();
    return insideMargins(fullSizeUnits(unit), margins(unit));
}

Rect PageLayout::paintRectPixels(int dpi) const
{
    if (!isValid())
        return Rect();
    const Rect full = fullRectPixels(dpi);
    const Margins m = marginsPixels(dpi);
    // Subtracts margins already rounded to pixels, so left margin, width and right margin add up
    // exactly to the full width: 800 with 48 on each side leaves 704.
    return Rect(m.left, m.top, full.width - m.left - m.right, full.height - m.top - m.bottom);
}

// Leaves the validity test to its caller, fullRect().
RectF PageLayout::fullRectPrivate() const
{
    return RectF(0, 0, m_fullSize.width, m_fullSize.height);
}

} // namespace vn
