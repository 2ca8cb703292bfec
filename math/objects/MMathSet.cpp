#include "math/objects/MMathSet.h"

bool MMathSet::getObject(int i, MMathObject& out) const
{
    if (i < 0 || i >= count())
        return false;
    out = m_members[std::size_t(i)];
    return true;
}
