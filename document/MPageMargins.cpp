/*
 * Converts paper sizes to twips and tests or repairs margins against them. Both the test and the
 * repair treat each margin's own range first and then each opposite pair against the length left
 * between them. They share the same two limits, so margins repaired on a page of at least the
 * minimum usable length pass the test.
 */
#include "document/MPageMargins.h"

#include "core/VnNumeric.h"

#include <algorithm>

QSizeF MPageMargins::paperMillimetres(QPageSize::PageSizeId id)
{
    switch (id) {
    case QPageSize::A4:
        return QSizeF(210, 297);
    case QPageSize::Legal:
        return QSizeF(215.9, 355.6);
    case QPageSize::Letter:
        return QSizeF(215.9, 279.4);
    default:
        return QPageSize(id).size(QPageSize::Millimeter);
    }
}

CSize MPageMargins::paperTwips(QPageSize::PageSizeId id, bool landscape)
{
    // 1440 twips and 25.4 millimetres make an inch, so A4 becomes 11906 x 16838.
    const QSizeF size = paperMillimetres(id);
    const int width = roundToInt(size.width() * 1440 / 25.4);
    const int height = roundToInt(size.height() * 1440 / 25.4);
    return landscape ? CSize(height, width) : CSize(width, height);
}

namespace {

bool marginInRange(int margin)
{
    return margin >= 0 && margin <= MPageMargins::maximumMargin;
}

// In 64 bits: margins from a file may be anything, and their sums must not overflow.
bool pairLeavesRoom(int length, int first, int second)
{
    return (long long)length - first - second >= MPageMargins::minimumUsableLength;
}

// The wider margin gives up what the pair takes beyond its room; when that would make it the narrower, both
// share the room equally.
bool clampPair(int length, int& first, int& second)
{
    if (pairLeavesRoom(length, first, second))
        return false;
    // On a 12240 page 9360 is allowed: 8000 and 3000 become 6360 and 3000, while 9000 and 8000
    // become 4680 each. A page shorter than the minimum allows 0, and both margins end at 0.
    const long long allowed = std::max<long long>((long long)length - MPageMargins::minimumUsableLength, 0);
    int& wider = first >= second ? first : second;
    const int narrower = first >= second ? second : first;
    const long long excess = (long long)first + second - allowed;
    if (wider - excess >= narrower) {
        wider = int(wider - excess);
        return true;
    }
    first = int(allowed / 2);
    second = int(allowed - allowed / 2);
    return true;
}

} // namespace

MPageMargins::Side MPageMargins::offendingSide(const CSize& page, const CRect& margins)
{
    if (!marginInRange(margins.left))
        return Side::left;
    if (!marginInRange(margins.top))
        return Side::top;
    if (!marginInRange(margins.right))
        return Side::right;
    if (!marginInRange(margins.bottom))
        return Side::bottom;
    if (!pairLeavesRoom(page.cx, margins.left, margins.right))
        return margins.left >= margins.right ? Side::left : Side::right;
    if (!pairLeavesRoom(page.cy, margins.top, margins.bottom))
        return margins.top >= margins.bottom ? Side::top : Side::bottom;
    return Side::none;
}

bool MPageMargins::clampToPage(CRect& margins, const CSize& page)
{
    const CRect before = margins;
    // Clamping comes first because clampPair() expects margins that are not negative.
    for (int* margin : {&margins.left, &margins.top, &margins.right, &margins.bottom})
        *margin = std::clamp(*margin, 0, maximumMargin);
    clampPair(page.cx, margins.left, margins.right);
    clampPair(page.cy, margins.top, margins.bottom);
    return margins != before;
}
