#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "math/typeset/MMathObject.h"

#include <vector>

// Math objects without duplicates, in insertion order, with set algebra and a random pick. The set owns its
// members. It is never written into documents: an archived set comes back empty.
class MMathSet : public CObject
{
    VN_DECLARE_PERSISTENT(MMathSet)

public:
    MMathSet() = default;
    explicit MMathSet(const MMathObject& object);
    // Takes ownership.
    explicit MMathSet(MMathObject* object);
    MMathSet(const MMathSet& other);
    MMathSet& operator=(const MMathSet& other);
    ~MMathSet() override;

    void removeAll();
    void initObject() {}
    int count() const { return int(m_members.size()); }
    bool hasObject(const MMathObject& object) const;
    // A copy, when no member equals the object.
    bool addObject(const MMathObject& object);
    // The object itself, when no member equals it; otherwise the caller keeps it.
    bool addObject(MMathObject* object);
    // Unlinks the first member equal to the object, or the member that is the object; the caller owns it.
    MMathObject* removeObject(const MMathObject& object);
    MMathObject* removeObject(MMathObject* object);
    bool deleteObjectSafe(const MMathObject& object);
    bool deleteObjectSafe(MMathObject* object);
    // A copy of member i; false, out unchanged, when absent.
    bool getObject(int i, MMathObject& out) const;
    // Member i, kept by the set; null when absent.
    MMathObject* getObject(int i) const;
    int indexOf(const MMathObject* object) const;
    bool getRandomObject(MMathObject& out) const;
    MMathObject* getRandomObject() const;

    MMathSet operator+(const MMathSet& other) const;
    MMathSet& operator+=(const MMathSet& other);
    MMathSet operator-(const MMathSet& other) const;
    // At most one member removed for each member of other.
    MMathSet& operator-=(const MMathSet& other);
    // Same size and every member equal to some member of other.
    bool operator==(const MMathSet& other) const;
    bool operator!=(const MMathSet& other) const { return !(*this == other); }
    CString print() const;
    int getSignature() const;

    // Writes and reads nothing.
    void Serialize(CArchive&) override {}

private:
    // Position of the first member equal to the object, or -1.
    int find(const MMathObject& object) const;

    // Owned.
    std::vector<MMathObject*> m_members;
};

// The members of the smaller set (the first when sizes are equal) that the other holds, as copies.
MMathSet intersect(const MMathSet& a, const MMathSet& b);
