/*
 * Copies a standard size's points and defining dimensions from a shared table, by id, at
 * construction. Later queries use those copies or go back to the row, and only units the table
 * lacks are computed from points. An id out of range keeps the negative defaults, which every size
 * query reports as (-1, -1).
 */
#include "core/VnPageSize.h"

#include "core/VnNumeric.h"

namespace vn {

double PageSize::pointsPerUnit(int unit)
{
    switch (unit) {
    case Millimeter:
        return 2.83464566929;
    case Point:
        return 1.0;
    case Inch:
        return 72.0;
    case Pica:
        return 12.0;
    case Didot:
        return 1.065826771;
    case Cicero:
        return 12.789921252;
    default:
        return 1.0;
    }
}

PageSize::PageSize(int id)
{
    if (id < 0 || id > LastPageSize)
        return;
    const StandardPageSize& row = kStandardPageSizes[id];
    m_id = id;
    m_definitionUnit = row.definitionUnit;
    // The custom row's unit of -1 takes the millimetre branch, so its size stays (-1, -1).
    m_definitionSize = row.definitionUnit == Inch ? SizeF(row.widthInches, row.heightInches)
                                                  : SizeF(row.widthMillimetres, row.heightMillimetres);
    m_points = Size(row.widthPoints, row.heightPoints);
}

SizeF PageSize::size(int unit) const
{
    if (!isValid() || unit < Millimeter || unit > Cicero)
        return SizeF(-1, -1);
    if (unit == m_definitionUnit)
        return m_definitionSize;
    const StandardPageSize& row = kStandardPageSizes[m_id];
    switch (unit) {
    case Millimeter:
        return SizeF(row.widthMillimetres, row.heightMillimetres);
    case Point:
        return SizeF(row.widthPoints, row.heightPoints);
    case Inch:
        return SizeF(row.widthInches, row.heightInches);
    default:
        break;
    }
    // Only picas, didots and ciceros get here: 595 points in picas give 59500 / 12 = 4958.33,
    // hence 49.58.
    const auto convert = [&](int points) { return roundToLong(points * 100 / pointsPerUnit(unit)) / 100.0; };
    return SizeF(convert(m_points.width), convert(m_points.height));
}

Size PageSize::sizePoints() const
{
    return isValid() ? m_points : Size(-1, -1);
}

Size PageSize::sizePixels(int dpi) const
{
    if (!isValid() || dpi <= 0)
        return Size(-1, -1);
    // At 96 dpi a pixel is 0.75 points, so 595 points give 793.33, cut to 793.
    const double pointsPerPixel = 72.0 / dpi;
    return Size(roundDown(m_points.width / pointsPerPixel), roundDown(m_points.height / pointsPerPixel));
}

} // namespace vn
