#pragma once

#include "core/CString.h"

#include <QtCore/QList>
#include <QtCore/QString>

// One entry of the topic index: its translated label and its generator's registered class name.
class MIndexEntry
{
public:
    MIndexEntry(const QString& label, const CString& className);

    QString label;
    CString className;
};

// A heading of the topic index with its entries; the group owns the entries. A heading may itself be a
// topic (a class name) or only a title (empty class name).
class MIndexGroup
{
public:
    MIndexGroup(const QString& heading, const CString& className);
    ~MIndexGroup();
    MIndexGroup(const MIndexGroup&) = delete;
    MIndexGroup& operator=(const MIndexGroup&) = delete;

    void add(const QString& label, const CString& className);
    void setHeading(const QString& heading, const CString& className);
    // Stable, in the collation order of the labels.
    void sort();

    QString heading;
    CString className;
    QList<MIndexEntry*> entries;
};

bool lessThanMIndexEntry(MIndexEntry* first, MIndexEntry* second);
bool lessThanMIndexGroup(MIndexGroup* first, MIndexGroup* second);
