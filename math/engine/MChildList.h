#pragma once

class CString;
class MExpression;

// The ordered child pointers of an expression node, with room for two inside
// the object (binary and unary nodes never allocate). The list owns nothing:
// its node owns the children, and only the operations named delete... destroy
// them.
class MChildList
{
public:
    MChildList()
        : m_storage(m_inline)
    {
    }
    MChildList(const MChildList& other);
    MChildList(MChildList&& other) noexcept;
    MChildList& operator=(const MChildList& other);
    MChildList& operator=(MChildList&& other) noexcept;
    ~MChildList();

    int count() const { return m_count; }
    int capacity() const { return m_capacity; }
    // The child at index, or null out of range.
    MExpression* operator[](int index) const
    {
        return index >= 0 && index < m_count ? m_storage[index] : nullptr;
    }

    void grow(int n);
    void growTo(int n)
    {
        if (n > m_capacity)
            resize(n);
    }
    void append(MExpression* child)
    {
        if (m_count == m_capacity)
            growByHalf();
        m_storage[m_count++] = child;
    }
    void append(const MChildList& other);
    void prepend(MExpression* child);
    void promoteToHead(int index);
    void demoteToTail(int index);
    // The pointer that was in the slot (not deleted), or null out of range.
    MExpression* replace(int index, MExpression* child);
    // Splices the children of the node at index into its place; the caller
    // empties and deletes that node.
    void replaceWithChildren(int index);

    void emptyList();
    bool remove(int index);
    bool remove(MExpression* child);
    void deleteAt(int index);
    void deleteAt(MExpression* child);
    void deleteAll();
    void makeChildNull(int index);
    void removeAllNullChildren();
    int countType(int kind) const;

    // Operations on the children as expressions.
    // Deletes every child that is the integer 1, and every power to the integer 0 whose base is not the
    // integer 0; true when one was deleted.
    bool deleteUnitChildren();
    // Every power child to the integer 1 becomes its base; true when one changed.
    bool deleteExponentsOfOne();
    // The product of the children: the child itself for one child, a new term 1 for none, else a new
    // product node sharing this list's pointers (the caller empties this list before either is deleted).
    MExpression* constructProduct() const;
    // Negates the product of the children: the first term child changes sign, or -1 is put in front.
    bool changeSign();
    CString print() const;

private:
    bool isInline() const { return m_storage == m_inline; }
    void resize(int capacity);
    // Room for a long list built one child at a time is made a few times, not once a child.
    void growByHalf();

    int m_capacity = 2;
    int m_count = 0;
    MExpression** m_storage;
    MExpression* m_inline[2] = {nullptr, nullptr};
};
