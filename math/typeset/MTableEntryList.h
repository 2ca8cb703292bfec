#pragma once

#include "core/CObject.h"
#include "core/CRect.h"
#include "output/MTextSize.h"

#include <vector>

class MMathList;
class MTableEntry;

// Cells in order. An owning list deletes its cells; a view (a copy, a column) only refers to them.
class MTableEntryList : public CObject
{
public:
    explicit MTableEntryList(bool ownsEntries = true);
    // The copy is a view of other's cells.
    MTableEntryList(const MTableEntryList& other);
    MTableEntryList& operator=(const MTableEntryList& other);
    ~MTableEntryList() override;

    int count() const { return int(m_entries.size()); }
    // Null when out of range.
    MTableEntry* getEntry(int i) const;
    // An owning list takes ownership.
    void append(MTableEntry* entry);
    void resetList();
    void updateSizes();

    void setBgColor(unsigned colour);
    void setVerticalAlign(int align);
    void setHorizontalAlign(int align);
    void setPadding(const CRect& padding);
    void setPaddingTop(int padding);
    void setPaddingBottom(int padding);
    void setPaddingLeft(int padding);
    void setPaddingRight(int padding);
    void setTextColor(unsigned colour);

protected:
    std::vector<MTableEntry*> m_entries;
    bool m_ownsEntries;
};

// A row of a table, which owns its cells (unless it is a view handed out by the table).
class MTableRow : public MTableEntryList
{
public:
    MTableRow();
    // One cell holding a copy of the list.
    explicit MTableRow(const MMathList& content);
    MTableRow(const MTableRow& other) = default;

    using MTableEntryList::append;
    void append(const MMathList& content);
    // Moves all of other's cells to the end; other is left empty.
    void append(MTableRow& other);
    // Default cells appended until there are n.
    void lengthenTo(int n);
    // Negative i does nothing.
    void setEntry(int i, const MMathList& content);
    // The row's box: baseline cells joined on a common baseline, other cells only adding height; width 0.
    MTextSize getHeight() const;

    friend class MTableHelper;
};

// One cell of every row: a view.
class MTableColumn : public MTableEntryList
{
public:
    MTableColumn();
    // The widest padded cell; 0 when empty.
    MTextSize getWidth() const;
};
