#pragma once

#include "core/CObject.h"

// How one border line of a table is drawn: colour (0x00BBGGRR) with alpha, thickness in twips (a border
// exists when it is above 0) and line-style bits. The figures' element style carries the same fields; the
// figure builder turns one into the other, so that tables stay below the figures' layer.
struct MTableLineStyle
{
    unsigned m_color = 0;
    int m_alpha = 255;
    int m_thickness = 0;
    int m_style = 0;
};

// The four borders of a cell, in the order left, right, top, bottom.
class MTableEntryBorder : public CObject
{
public:
    MTableEntryBorder();
    // All four sides in one style.
    explicit MTableEntryBorder(const MTableLineStyle& style);
    MTableEntryBorder(const MTableEntryBorder& other) = default;
    MTableEntryBorder& operator=(const MTableEntryBorder& other) = default;

    // No border on any side.
    void resetAllBorders();
    static void resetTableBorderStyle(MTableLineStyle& style);

    MTableLineStyle m_left;
    MTableLineStyle m_right;
    MTableLineStyle m_top;
    MTableLineStyle m_bottom;
};
