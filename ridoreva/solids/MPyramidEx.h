#pragma once

#include "ridoreva/solids/MPyramid.h"

// The base of the labelled pyramids. It has no class record of its own: it answers the pyramid's, so its
// subclasses' records name "MPyramid" as their family.
class MPyramidEx : public MPyramid
{
public:
    using MPyramid::MPyramid;

    // The height grows with the drawing; the flat base keeps its size.
    void scale(double factor) override;
};
