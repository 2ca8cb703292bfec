// Points of the figures as ordered pairs of numbers.

#include "math/objects/MOrderedPair.h"

#include "math/engine/MNumber.h"
#include "ridoreva/elements/MPoint.h"

MOrderedPair::MOrderedPair(const MPoint& point)
    : m_x(MNumber(point.x, 0))
    , m_y(MNumber(point.y, 0))
{
}
