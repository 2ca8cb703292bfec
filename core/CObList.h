#pragma once

#include "core/CPtrList.h"

// A list of CObject pointers, archived as a count and one object reference per item. It does not own its
// items: destroying the list frees its nodes only, and whoever fills the list deletes the items.
class CObList : public CPtrList
{
    VN_DECLARE_PERSISTENT(CObList)

public:
    CObList() = default;
    // Loading appends after the items already in the list; it stops where the data runs out.
    void Serialize(CArchive& ar) override;
};
