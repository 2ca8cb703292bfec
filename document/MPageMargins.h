#pragma once

#include "core/CRect.h"
#include "core/CSize.h"

#include <QtCore/QSizeF>
#include <QtGui/QPageSize>

// The rules a page setup keeps: each margin from 0 to 10 inches, and between them at least two inches of
// page across and down, so that a heading, directions and a question column still have room. The page
// setup dialog refuses what breaks them; margins read from a file or the settings are brought inside them.
class MPageMargins
{
public:
    static constexpr int maximumMargin = 14400;
    static constexpr int minimumUsableLength = 2880;

    enum class Side
    {
        none,
        left,
        top,
        right,
        bottom
    };

    // Width and height of the paper in millimetres, portrait.
    static QSizeF paperMillimetres(QPageSize::PageSizeId id);
    // The paper in twips, turned for landscape.
    static CSize paperTwips(QPageSize::PageSizeId id, bool landscape);

    // The margin to blame when margins break the rules on a page of that size: one out of range, else the
    // wider of the pair that leaves too little room. none when they keep them.
    static Side offendingSide(const CSize& page, const CRect& margins);
    // Brings margins inside the rules, the wider of a pair giving way first; true when anything changed.
    static bool clampToPage(CRect& margins, const CSize& page);
};
