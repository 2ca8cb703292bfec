/*
 * Scales the stored height along with the drawing, so getVolume grows in proportion to the factor.
 */
#include "ridoreva/solids/MPyramidEx.h"

void MPyramidEx::scale(double factor)
{
    m_height *= factor;
    MShape::scale(factor);
}
