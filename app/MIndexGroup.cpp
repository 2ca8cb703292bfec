/*
 * Builds the groups of the topic index: add appends heap-allocated entries that the group deletes
 * in its destructor, and the comparison functions order entries and groups by locale-aware
 * collation.
 */
#include "app/MIndexGroup.h"

#include <algorithm>

MIndexEntry::MIndexEntry(const QString& label, const CString& className)
    : label(label)
    , className(className)
{
}

MIndexGroup::MIndexGroup(const QString& heading, const CString& className)
    : heading(heading)
    , className(className)
{
}

MIndexGroup::~MIndexGroup()
{
    qDeleteAll(entries);
}

void MIndexGroup::add(const QString& label, const CString& className)
{
    entries.append(new MIndexEntry(label, className));
}

void MIndexGroup::setHeading(const QString& newHeading, const CString& newClassName)
{
    heading = newHeading;
    className = newClassName;
}

void MIndexGroup::sort()
{
    std::stable_sort(entries.begin(), entries.end(), lessThanMIndexEntry);
}

bool lessThanMIndexEntry(MIndexEntry* first, MIndexEntry* second)
{
    // Equal labels compare false in both directions, the strict ordering std::stable_sort
    // requires; a <= here would break it.
    return QString::localeAwareCompare(first->label, second->label) < 0;
}

bool lessThanMIndexGroup(MIndexGroup* first, MIndexGroup* second)
{
    return QString::localeAwareCompare(first->heading, second->heading) < 0;
}
