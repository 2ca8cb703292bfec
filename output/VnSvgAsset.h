#pragma once

#include <cstdint>

// One built-in clip-art picture: an SVG document of black line art, one filled path in its view box.
// The pictures are compiled in from resources/clipart/ as one constant table in order of stem.
struct VnSvgAsset
{
    struct ViewBox
    {
        double x;
        double y;
        double width;
        double height;
    };

    char const* stem;   // lower case, words joined by "-" ("hot-dog")
    ViewBox viewBox;    // (0, 0, 100, 100) for every built-in picture
    char const* svg;    // UTF-8
    std::uint64_t size; // bytes of svg, no terminator counted
};

extern VnSvgAsset const vn_SvgAssets[];
extern int const vn_SvgAssetCount;

// The picture of that exact stem (case-sensitive, whole string), or null.
VnSvgAsset const* vn_svgAssetForStem(char const* stem);

// No user-interface icons are compiled in as byte arrays: always null, with *length set to 0.
char const* vn_uiIconBytes(char const* name, int* length);
