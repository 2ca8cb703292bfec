/*
 * Sorts and joins the list through String's own compare and append, so both follow its code-unit
 * order and ASCII-only case folding.
 */
#include "core/VnStringList.h"

#include <algorithm>

namespace vn {

void StringList::sort(int cs)
{
    std::sort(m_strings.begin(), m_strings.end(),
              [cs](const String& a, const String& b) { return a.compare(b, cs) < 0; });
}

String StringList::join(const String& separator) const
{
    String out;
    for (std::size_t i = 0; i < m_strings.size(); ++i) {
        if (i > 0)
            out.append(separator);
        out.append(m_strings[i]);
    }
    return out;
}

} // namespace vn
