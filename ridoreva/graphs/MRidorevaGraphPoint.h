#pragma once

#include "math/engine/MFunctionPoints.h"
#include "ridoreva/elements/MPoint.h"

// A point of a graphed function's piece with its end marker; a plain value.
class MRidorevaGraphPoint
{
public:
    // The origin, no marker.
    MRidorevaGraphPoint() = default;
    MRidorevaGraphPoint(const MPoint& point, MPointType kind)
        : m_point(point)
        , m_kind(kind)
    {
    }
    void set(const MPoint& point, MPointType kind)
    {
        m_point = point;
        m_kind = kind;
    }

    MPoint m_point;
    MPointType m_kind = MPointNone;
};
