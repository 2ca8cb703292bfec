#include "topics/segments/MStringSet.h"

#include "core/CRuntimeClass.h"
#include "math/typeset/MMathObject.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MStringSet, CObject, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

CString stringSetText(const MMathObject* member)
{
    if (!member || member->getType() != MMathObject::textType || !member->getObject())
        return CString();
    return *static_cast<const CString*>(member->getObject());
}

} // namespace

MStringSet::MStringSet(const CString& text)
    : MMathSet(MMathObject(text))
{
}

MStringSet MStringSet::operator+(const MStringSet& other) const
{
    MStringSet result(*this);
    result += other;
    return result;
}

MStringSet& MStringSet::operator+=(const MStringSet& other)
{
    MMathSet::operator+=(other);
    return *this;
}

MStringSet MStringSet::operator-(const MStringSet& other) const
{
    MStringSet result;
    for (int i = 0; i < count(); ++i) {
        const CString text = getString(i);
        if (!other.hasString(text))
            result.addString(text);
    }
    return result;
}

MStringSet& MStringSet::operator-=(const MStringSet& other)
{
    MMathSet::operator-=(other);
    return *this;
}

CString MStringSet::getString(int index) const
{
    return stringSetText(getObject(index));
}

CString MStringSet::getRandomString() const
{
    return stringSetText(getRandomObject());
}

bool MStringSet::hasString(const CString& text) const
{
    return hasObject(MMathObject(text));
}

bool MStringSet::addString(const CString& text)
{
    return addObject(MMathObject(text));
}

bool MStringSet::deleteString(const CString& text)
{
    return deleteObjectSafe(MMathObject(text));
}

MStringSet intersect(const MStringSet& a, const MStringSet& b)
{
    const MStringSet& smaller = b.count() < a.count() ? b : a;
    const MStringSet& larger = &smaller == &a ? b : a;
    MStringSet result;
    for (int i = 0; i < smaller.count(); ++i) {
        const CString text = smaller.getString(i);
        if (larger.hasString(text))
            result.addString(text);
    }
    return result;
}
