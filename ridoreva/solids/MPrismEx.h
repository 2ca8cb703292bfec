#pragma once

#include "ridoreva/solids/MPrism.h"

// The base of the labelled prisms. It has no class record of its own: it answers the prism's, so its
// subclasses' records name "MPrism" as their family.
class MPrismEx : public MPrism
{
public:
    using MPrism::MPrism;

    // Mirrors every child, then turns every lateral edge round, so that its left side faces the same part
    // of the solid as before.
    using MShape::reflectAcross;
    void reflectAcross(const MSimpleLineSegment& mirror) override;
};
