/*
 * Keeps a list of owned math objects in which no two compare equal. Membership goes through find,
 * a linear scan that addObject consults before it appends, so each addition costs a comparison
 * with the members already held. Objects given by reference are copied in, while a pointer that is
 * accepted becomes the set's own. The removeObject forms hand a member back to the caller, and the
 * deleteObjectSafe forms build on them to destroy it. The set operators are written with these
 * same primitives, so their results keep both the uniqueness and the insertion order.
 */
#include "math/objects/MMathSet.h"

#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"

#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MMathSet, CObject, 1, CRuntimeClass::Ownership::ownsNone)

MMathSet::MMathSet(const MMathObject& object)
{
    m_members.push_back(new MMathObject(object));
}

// A null pointer gives an empty set. No duplicate test is needed, as there is no other member yet.
MMathSet::MMathSet(MMathObject* object)
{
    if (object)
        m_members.push_back(object);
}

MMathSet::MMathSet(const MMathSet& other)
    : CObject()
{
    // The source holds no duplicates, so its members are copied without a search. Each set must
    // have objects of its own, because both destructors delete what they hold.
    for (const MMathObject* member : other.m_members)
        m_members.push_back(new MMathObject(*member));
}

MMathSet& MMathSet::operator=(const MMathSet& other)
{
    if (this != &other) {
        // The copy is finished before anything of this set changes. After the swap it holds the
        // old members, and its destructor deletes them at the end of the block.
        MMathSet copy(other);
        std::swap(m_members, copy.m_members);
    }
    return *this;
}

MMathSet::~MMathSet()
{
    removeAll();
}

void MMathSet::removeAll()
{
    for (MMathObject* member : m_members)
        delete member;
    // Without this the vector would keep dangling pointers, which matters when the set lives on
    // after the call.
    m_members.clear();
}

int MMathSet::find(const MMathObject& object) const
{
    // The comparison caches simplified copies in both objects, so it works on a copy of the probe.
    MMathObject probe(object);
    for (std::size_t i = 0; i < m_members.size(); ++i) {
        if (*m_members[i] == probe)
            return int(i);
    }
    return -1;
}

bool MMathSet::hasObject(const MMathObject& object) const
{
    return find(object) >= 0;
}

bool MMathSet::addObject(const MMathObject& object)
{
    if (hasObject(object))
        return false;
    m_members.push_back(new MMathObject(object));
    return true;
}

bool MMathSet::addObject(MMathObject* object)
{
    if (!object || hasObject(*object))
        return false;
    m_members.push_back(object);
    return true;
}

MMathObject* MMathSet::removeObject(const MMathObject& object)
{
    const int at = find(object);
    if (at < 0)
        return nullptr;
    MMathObject* member = m_members[std::size_t(at)];
    // Erasing drops only the pointer and closes the gap, so later members move down by one index
    // and the object itself stays alive.
    m_members.erase(m_members.begin() + at);
    return member;
}

MMathObject* MMathSet::removeObject(MMathObject* object)
{
    // This form compares addresses. An object that merely equals a member is not found, and the
    // result is null.
    for (auto it = m_members.begin(); it != m_members.end(); ++it) {
        if (*it == object) {
            m_members.erase(it);
            return object;
        }
    }
    return nullptr;
}

bool MMathSet::deleteObjectSafe(const MMathObject& object)
{
    // The unlinked member is destroyed when this pointer leaves scope; null means that nothing
    // matched.
    std::unique_ptr<MMathObject> member(removeObject(object));
    return member != nullptr;
}

bool MMathSet::deleteObjectSafe(MMathObject* object)
{
    std::unique_ptr<MMathObject> member(object ? removeObject(object) : nullptr);
    return member != nullptr;
}

bool MMathSet::getObject(int i, MMathObject& out) const
{
    const MMathObject* member = getObject(i);
    if (!member)
        return false;
    out = *member;
    return true;
}

MMathObject* MMathSet::getObject(int i) const
{
    return i >= 0 && i < count() ? m_members[std::size_t(i)] : nullptr;
}

int MMathSet::indexOf(const MMathObject* object) const
{
    // Looks by equality, unlike the pointer form of removeObject, so an object outside the set
    // gets the position of the member it equals.
    return object ? find(*object) : -1;
}

bool MMathSet::getRandomObject(MMathObject& out) const
{
    const MMathObject* member = getRandomObject();
    if (!member)
        return false;
    out = *member;
    return true;
}

MMathObject* MMathSet::getRandomObject() const
{
    // The empty case is decided first, since count() - 1 would give a range ending at -1.
    return m_members.empty() ? nullptr : m_members[std::size_t(getRandom(0, count() - 1, 0))];
}

MMathSet MMathSet::operator+(const MMathSet& other) const
{
    MMathSet result(*this);
    result += other;
    return result;
}

MMathSet& MMathSet::operator+=(const MMathSet& other)
{
    // A snapshot, so that s += s walks what s held before.
    const MMathSet added(other);
    for (const MMathObject* member : added.m_members)
        addObject(*member);
    return *this;
}

MMathSet MMathSet::operator-(const MMathSet& other) const
{
    MMathSet result;
    for (const MMathObject* member : m_members) {
        if (!other.hasObject(*member))
            result.addObject(*member);
    }
    return result;
}

MMathSet& MMathSet::operator-=(const MMathSet& other)
{
    // Without the snapshot, s -= s would erase from the very vector the loop is walking.
    const MMathSet removed(other);
    for (const MMathObject* member : removed.m_members)
        deleteObjectSafe(*member);
    return *this;
}

bool MMathSet::operator==(const MMathSet& other) const
{
    // Neither side holds duplicates, so equal counts and a match for each member here are enough;
    // order plays no part.
    if (count() != other.count())
        return false;
    for (const MMathObject* member : m_members) {
        if (!other.hasObject(*member))
            return false;
    }
    return true;
}

CString MMathSet::print() const
{
    CString text = "{";
    for (std::size_t i = 0; i < m_members.size(); ++i)
        text += (i > 0 ? ", " : "") + m_members[i]->print();
    return text + "}";
}

int MMathSet::getSignature() const
{
    // Unsigned arithmetic lets the sum wrap, and addition makes it independent of the order of the
    // members.
    unsigned sum = 0;
    for (const MMathObject* member : m_members)
        sum += unsigned(member->getSignature());
    return int(sum);
}

MMathSet intersect(const MMathSet& a, const MMathSet& b)
{
    const MMathSet& smaller = b.count() < a.count() ? b : a;
    // Chosen by address, so with equal counts a is walked and b is searched. The result follows
    // the order of the walked set.
    const MMathSet& larger = &smaller == &a ? b : a;
    MMathSet result;
    for (int i = 0; i < smaller.count(); ++i) {
        const MMathObject* member = smaller.getObject(i);
        if (larger.hasObject(*member))
            result.addObject(*member);
    }
    return result;
}
