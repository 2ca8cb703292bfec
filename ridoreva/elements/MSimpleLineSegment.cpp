#include "ridoreva/elements/MSimpleLineSegment.h"

void MSimpleLineSegment::translate(double dx, double dy)
{
    m_p1 = MPoint(m_p1.x + dx, m_p1.y + dy);
    m_p2 = MPoint(m_p2.x + dx, m_p2.y + dy);
}
