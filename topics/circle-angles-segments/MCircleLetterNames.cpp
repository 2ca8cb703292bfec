/*
 * Joins letters picked by position, skipping negative ones: ABC with {2, -1, 0} gives CA.
 */
#include "topics/circle-angles-segments/MCircleLetterNames.h"

CString pts(const CString& letters, std::initializer_list<int> positions)
{
    CString name;
    for (int position : positions) {
        if (position >= 0)
            name += letters.Mid(position, 1);
    }
    return name;
}
