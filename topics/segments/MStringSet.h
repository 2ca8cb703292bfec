#pragma once

#include "core/CString.h"
#include "math/objects/MMathSet.h"

// Texts without repeats, in the order they were added; equal means byte for byte (case counts). The
// geometric-diagrams topic keeps the keys of a question's facts in one. Like its base it is never stored:
// Serialize writes and reads nothing.
class MStringSet : public MMathSet
{
    VN_DECLARE_PERSISTENT(MStringSet)

public:
    MStringSet() = default;
    explicit MStringSet(const CString& text);
    MStringSet(const MStringSet& other) = default;
    MStringSet& operator=(const MStringSet& other) = default;
    ~MStringSet() override = default;

    MStringSet operator+(const MStringSet& other) const;
    MStringSet& operator+=(const MStringSet& other);
    MStringSet operator-(const MStringSet& other) const;
    MStringSet& operator-=(const MStringSet& other);

    // Empty when there is no member at the index.
    CString getString(int index) const;
    // Empty for an empty set.
    CString getRandomString() const;
    bool hasString(const CString& text) const;
    // True when the text was new and is now the last member.
    bool addString(const CString& text);
    // True when a member was removed.
    bool deleteString(const CString& text);
};

// The members both hold, in the order of the smaller set (of a when both are as large).
MStringSet intersect(const MStringSet& a, const MStringSet& b);
