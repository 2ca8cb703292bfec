#pragma once

#include "math/objects/MOrderedPair.h"
#include "ridoreva/graphs/MGraphFeature.h"

// A dot on the painter-drawn graph.
class MGraphPoint : public MGraphFeature
{
    VN_DECLARE_PERSISTENT(MGraphPoint)

public:
    // (0, 0).
    MGraphPoint();
    MGraphPoint(const MOrderedPair& point, unsigned int colour, int thickness, int style);
    MGraphPoint(const MGraphPoint& other) = default;
    MGraphPoint& operator=(const MGraphPoint& other) = default;

    // The points only.
    bool operator==(const MGraphPoint& other) const { return m_point == other.m_point; }
    bool operator!=(const MGraphPoint& other) const { return !(*this == other); }

    // The base record, version 1, the pair's record.
    void Serialize(CArchive& ar) override;

    MOrderedPair m_point;
};
