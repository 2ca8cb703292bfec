/*
 * Holds rows and columns as vectors of cell pointers, with a flag deciding who deletes the cells.
 * Rows are created as owners and columns as views, and copying or assigning a list yields a view,
 * so a cell keeps a single owner. Bulk setters write straight into the shared cells, so a change
 * made through a view shows in the table. Row height and column width are computed from the cells'
 * stored sizes on request.
 */
#include "math/typeset/MTableEntryList.h"

#include "math/typeset/MTableEntry.h"

#include <algorithm>

MTableEntryList::MTableEntryList(bool ownsEntries)
    : m_ownsEntries(ownsEntries)
{
}

MTableEntryList::MTableEntryList(const MTableEntryList& other)
    : CObject()
    , m_entries(other.m_entries)
    , m_ownsEntries(false)
{
}

// An owning list deletes its present cells before it turns into a view. Without the self-check,
// assigning a list to itself would empty it.
MTableEntryList& MTableEntryList::operator=(const MTableEntryList& other)
{
    if (this != &other) {
        resetList();
        m_entries = other.m_entries;
        m_ownsEntries = false;
    }
    return *this;
}

MTableEntryList::~MTableEntryList()
{
    resetList();
}

MTableEntry* MTableEntryList::getEntry(int i) const
{
    return i >= 0 && i < count() ? m_entries[std::size_t(i)] : nullptr;
}

void MTableEntryList::append(MTableEntry* entry)
{
    if (entry)
        m_entries.push_back(entry);
}

void MTableEntryList::resetList()
{
    if (m_ownsEntries) {
        for (MTableEntry* entry : m_entries)
            delete entry;
    }
    m_entries.clear();
}

// Needed after cell content was edited in place, because getHeight() and getWidth() read the
// stored sizes.
void MTableEntryList::updateSizes()
{
    for (MTableEntry* entry : m_entries)
        entry->updateSize();
}

void MTableEntryList::setBgColor(unsigned colour)
{
    for (MTableEntry* entry : m_entries)
        entry->m_background = colour;
}

void MTableEntryList::setVerticalAlign(int align)
{
    for (MTableEntry* entry : m_entries)
        entry->m_verticalAlign = align;
}

void MTableEntryList::setHorizontalAlign(int align)
{
    for (MTableEntry* entry : m_entries)
        entry->m_horizontalAlign = align;
}

void MTableEntryList::setPadding(const CRect& padding)
{
    for (MTableEntry* entry : m_entries)
        entry->m_padding = padding;
}

void MTableEntryList::setPaddingTop(int padding)
{
    for (MTableEntry* entry : m_entries)
        entry->m_padding.top = padding;
}

void MTableEntryList::setPaddingBottom(int padding)
{
    for (MTableEntry* entry : m_entries)
        entry->m_padding.bottom = padding;
}

void MTableEntryList::setPaddingLeft(int padding)
{
    for (MTableEntry* entry : m_entries)
        entry->m_padding.left = padding;
}

void MTableEntryList::setPaddingRight(int padding)
{
    for (MTableEntry* entry : m_entries)
        entry->m_padding.right = padding;
}

void MTableEntryList::setTextColor(unsigned colour)
{
    for (MTableEntry* entry : m_entries)
        entry->m_content.setTextColor(colour);
}

MTableRow::MTableRow()
    : MTableEntryList(true)
{
}

MTableRow::MTableRow(const MMathList& content)
    : MTableRow()
{
    append(content);
}

void MTableRow::append(const MMathList& content)
{
    auto* entry = new MTableEntry();
    entry->setData(content);
    m_entries.push_back(entry);
}

// The pointers change hands without copying cells. Clearing other is what stops its destructor
// from deleting cells that now belong here.
void MTableRow::append(MTableRow& other)
{
    if (&other == this)
        return;
    m_entries.insert(m_entries.end(), other.m_entries.begin(), other.m_entries.end());
    other.m_entries.clear();
}

// Only ever grows the row; a row already longer than n keeps its cells.
void MTableRow::lengthenTo(int n)
{
    while (count() < n)
        m_entries.push_back(new MTableEntry());
}

void MTableRow::setEntry(int i, const MMathList& content)
{
    if (i < 0)
        return;
    lengthenTo(i + 1);
    m_entries[std::size_t(i)]->setData(content);
}

// Expects stored sizes to be current. Baseline cells set the ascent and descent together, while
// cells with other alignments matter only if one is taller than that joined box.
MTextSize MTableRow::getHeight() const
{
    MTextSize box;
    long tallest = 0;
    for (const MTableEntry* entry : m_entries) {
        if (entry->m_verticalAlign == MTableEntry::baseline)
            box += entry->getSize();
        else
            tallest = std::max(tallest, entry->getSize().height());
    }
    if (tallest > box.height()) {
        // The extra height is split between both sides of the baseline. A box of height 272 and
        // descent 86 beside a cell of height 372 gets d = 100, so its descent becomes 136 and its
        // ascent goes from 186 to 236.
        const long d = tallest - box.height();
        box = MTextSize(box.width(), box.height() + d, box.descent() + d / 2);
    }
    box.setWidth(0);
    return box;
}

MTableColumn::MTableColumn()
    : MTableEntryList(false)
{
}

MTextSize MTableColumn::getWidth() const
{
    long widest = 0;
    for (const MTableEntry* entry : m_entries)
        widest = std::max(widest, entry->getSize().width());
    return MTextSize(widest, 0, 0);
}
