#pragma once

#include "math/typeset/MMathObject.h"

#include <vector>

// A set of math objects shown as a list of members.
class MMathSet
{
public:
    int count() const { return int(m_members.size()); }
    // A copy of member i; false when absent.
    bool getObject(int i, MMathObject& out) const;
    void append(const MMathObject& member) { m_members.push_back(member); }

private:
    std::vector<MMathObject> m_members;
};
