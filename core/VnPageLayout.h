#pragma once

#include "core/VnMargins.h"
#include "core/VnMarginsF.h"
#include "core/VnPageSize.h"
#include "core/VnRect.h"
#include "core/VnRectF.h"
#include "core/VnSizeF.h"

namespace vn {

// A page size, an orientation and margins in one unit. The margins are kept between the minimum margins
// and the maximum margins that the minimum margins leave on the page. Rectangles are (x, y, width, height);
// an invalid page size gives empty rectangles and zero margins.
class PageLayout
{
public:
    using Unit = PageSize::Unit;
    enum Orientation : int
    {
        Portrait = 0,
        Landscape = 1
    };

    // The custom (invalid) page size in points, portrait, without margins.
    PageLayout() = default;
    PageLayout(const PageSize& pageSize, int orientation, const MarginsF& margins, int units,
               const MarginsF& minimumMargins);

    const PageSize& pageSize() const { return m_pageSize; }
    Orientation orientation() const { return m_orientation; }
    int units() const { return m_units; }
    bool isValid() const { return m_pageSize.isValid(); }
    const MarginsF& minimumMargins() const { return m_minimumMargins; }
    const MarginsF& maximumMargins() const { return m_maximumMargins; }

    // Each side at least its minimum, else at most its maximum; the minimum wins when it exceeds the maximum.
    MarginsF clampMargins(const MarginsF& margins) const;

    // The page size in the unit, turned for landscape.
    SizeF fullSizeUnits(int unit) const;

    MarginsF margins() const;
    MarginsF margins(int unit) const;
    // In points rounded up to hundredths.
    MarginsF marginsPointsF() const;
    Margins marginsPoints() const;
    Margins marginsPixels(int dpi) const;

    RectF fullRect() const;
    RectF fullRect(int unit) const;
    // (0, 0, -1, -1) for a dpi of 0 or less.
    Rect fullRectPixels(int dpi) const;
    RectF paintRect() const;
    RectF paintRect(int unit) const;
    Rect paintRectPixels(int dpi) const;
    // The full rectangle without the validity test.
    RectF fullRectPrivate() const;

private:
    PageSize m_pageSize;
    Orientation m_orientation = Portrait;
    int m_units = PageSize::Point;
    MarginsF m_margins;
    MarginsF m_minimumMargins;
    MarginsF m_maximumMargins;
    SizeF m_fullSize{-1, -1};
};

// Margins from one unit to another: to points rounded up to hundredths, to other units rounded to the
// nearest hundredth; unchanged when the units agree or the margins are all zero.
MarginsF vnConvertMargins(const MarginsF& margins, int fromUnit, int toUnit);

} // namespace vn
