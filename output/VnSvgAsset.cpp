/*
 * Finds a built-in picture by comparing its stem with each table entry in turn, and answers icon
 * requests with null.
 */
#include "output/VnSvgAsset.h"

#include <cstring>

VnSvgAsset const* vn_svgAssetForStem(char const* stem)
{
    if (!stem)
        return nullptr;
    for (int i = 0; i < vn_SvgAssetCount; ++i) {
        if (std::strcmp(vn_SvgAssets[i].stem, stem) == 0)
            return &vn_SvgAssets[i];
    }
    return nullptr;
}

char const* vn_uiIconBytes(char const*, int* length)
{
    if (length)
        *length = 0;
    return nullptr;
}
