/*
 * Checks the CSS text made from a colour number whose lowest byte is red, then green, then blue.
 */
#include "core/VnColors.h"

#include "core/CString.h"

#include <gtest/gtest.h>

namespace {

TEST(VnColors, CssTextOfColours)
{
    struct Row
    {
        const char* name;
        unsigned colour;
        const char* css;
    };
    // 0x336699 holds red 99, green 66 and blue 33; each has two equal digits, so #996633 shortens
    // to #963.
    const Row rows[] = {
        {"red", 255, "red"},
        {"white", 0xFFFFFF, "#FFF"},
        {"black", 0, "#000"},
        {"multiples of 17", 0x336699, "#963"},
        {"two digits each", 0x1A2B3C, "#3C2B1A"},
        {"small components", 0x050A0F, "#0F0A05"},
        {"bits above the colour are not read", 0x010000FF, "#F00"},
        {"red with a little blue", 0x0100FF, "#FF0001"},
        {"almost red", 0xFE, "#FE0000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(getCssColor(row.colour), row.css);
    }
}

} // namespace
