/*
 * Keeps an ordered array of node pointers, with two slots inside the object and a malloc block
 * once more are needed. Copying a list copies pointers, not nodes, and the destructor frees only
 * the array, so the nodes' lifetime is up to the callers. Nodes are destroyed only by the methods
 * whose names begin with delete; remove, replace and emptyList merely let go of them. The last
 * methods treat the list as the factors of a product.
 */
#include "math/engine/MChildList.h"

#include "math/engine/MExpression.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

MChildList::MChildList(const MChildList& other)
    : m_storage(m_inline)
{
    if (other.m_count > 2)
        resize(other.m_count);
    std::copy(other.m_storage, other.m_storage + other.m_count, m_storage);
    m_count = other.m_count;
}

MChildList::MChildList(MChildList&& other) noexcept
    : m_storage(m_inline)
{
    *this = std::move(other);
}

MChildList& MChildList::operator=(const MChildList& other)
{
    if (this == &other)
        return *this;
    growTo(other.m_count);
    std::copy(other.m_storage, other.m_storage + other.m_count, m_storage);
    m_count = other.m_count;
    return *this;
}

MChildList& MChildList::operator=(MChildList&& other) noexcept
{
    if (this == &other)
        return *this;
    // Inline slots are part of the other object and cannot be taken over, so their pointers are
    // copied; a heap block simply changes hands.
    if (other.isInline()) {
        growTo(other.m_count);
        std::copy(other.m_storage, other.m_storage + other.m_count, m_storage);
    } else {
        if (!isInline())
            std::free(m_storage);
        m_storage = other.m_storage;
        m_capacity = other.m_capacity;
    }
    m_count = other.m_count;
    // The source goes back to its own inline slots, or its destructor would free the block this
    // list now holds.
    other.m_storage = other.m_inline;
    other.m_capacity = 2;
    other.m_count = 0;
    return *this;
}

MChildList::~MChildList()
{
    if (!isInline())
        std::free(m_storage);
}

// Takes the new total capacity, not an increment, and it must not be below the count. Leaving the
// inline slots needs a fresh block, as realloc accepts only memory that came from malloc.
void MChildList::resize(int capacity)
{
    if (isInline()) {
        auto** block = static_cast<MExpression**>(std::malloc(sizeof(MExpression*) * capacity));
        std::copy(m_inline, m_inline + std::min(m_count, 2), block);
        m_storage = block;
    } else {
        m_storage = static_cast<MExpression**>(std::realloc(m_storage, sizeof(MExpression*) * capacity));
    }
    m_capacity = capacity;
}

void MChildList::grow(int n)
{
    if (n > 0)
        resize(m_capacity + n);
}

// Adds at least 4 slots, so the capacity runs 2, 6, 10, 15, 22.
void MChildList::growByHalf()
{
    resize(m_capacity + std::max(4, m_capacity / 2));
}

void MChildList::append(const MChildList& other)
{
    const MChildList copy(other); // other may be this list
    growTo(m_count + copy.m_count);
    std::copy(copy.m_storage, copy.m_storage + copy.m_count, m_storage + m_count);
    m_count += copy.m_count;
}

void MChildList::prepend(MExpression* child)
{
    if (m_count == m_capacity)
        resize(m_capacity + std::max(4, m_capacity / 2));
    // The ranges overlap with the target to the right, so the copy has to run from the back.
    std::copy_backward(m_storage, m_storage + m_count, m_storage + m_count + 1);
    m_storage[0] = child;
    ++m_count;
}

void MChildList::promoteToHead(int index)
{
    if (index <= 0 || index >= m_count)
        return;
    // Moving index 2 of a, b, c, d gives c, a, b, d; the others keep their order.
    std::rotate(m_storage, m_storage + index, m_storage + index + 1);
}

void MChildList::demoteToTail(int index)
{
    if (index < 0 || index >= m_count - 1)
        return;
    std::rotate(m_storage + index, m_storage + index + 1, m_storage + m_count);
}

// The old node is handed back undeleted and is now the caller's concern. Null means a bad index or
// a slot that was already null.
MExpression* MChildList::replace(int index, MExpression* child)
{
    if (index < 0 || index >= m_count)
        return nullptr;
    MExpression* old = m_storage[index];
    m_storage[index] = child;
    return old;
}

// Splices a node's children into its place: a, s, b with s holding x and y becomes a, x, y, b. The
// node is neither deleted nor emptied, so it and this list point to the same children until the
// caller settles that.
void MChildList::replaceWithChildren(int index)
{
    if (index < 0 || index >= m_count)
        return;
    MExpression* node = m_storage[index];
    const int k = node ? node->children.count() : 0;
    if (k == 0) {
        remove(index);
        return;
    }
    growTo(m_count + k - 1);
    // The tail moves first, or the incoming children would overwrite it.
    std::copy_backward(m_storage + index + 1, m_storage + m_count, m_storage + m_count + k - 1);
    for (int j = 0; j < k; ++j)
        m_storage[index + j] = node->children[j];
    m_count += k - 1;
}

void MChildList::emptyList()
{
    m_count = 0;
}

bool MChildList::remove(int index)
{
    if (index < 0 || index >= m_count)
        return false;
    std::copy(m_storage + index + 1, m_storage + m_count, m_storage + index);
    --m_count;
    return true;
}

// Takes out the first match only; a pointer listed twice stays in once.
bool MChildList::remove(MExpression* child)
{
    for (int i = 0; i < m_count; ++i) {
        if (m_storage[i] == child)
            return remove(i);
    }
    return false;
}

void MChildList::deleteAt(int index)
{
    if (index < 0 || index >= m_count)
        return;
    // Detached before deletion, so the list does not hold a dangling pointer while the node is
    // being destroyed.
    MExpression* child = m_storage[index];
    remove(index);
    delete child;
}

// A node that is not in this list is left alone.
void MChildList::deleteAt(MExpression* child)
{
    if (remove(child))
        delete child;
}

// Each node may be listed only once, or it would be deleted twice.
void MChildList::deleteAll()
{
    for (int i = m_count - 1; i >= 0; --i) {
        delete m_storage[i];
        m_storage[i] = nullptr;
    }
    m_count = 0;
}

// Leaves a gap so that the other indexes stay valid during a loop; removeAllNullChildren closes
// the gaps afterwards, keeping the order.
void MChildList::makeChildNull(int index)
{
    if (index >= 0 && index < m_count)
        m_storage[index] = nullptr;
}

void MChildList::removeAllNullChildren()
{
    m_count = static_cast<int>(std::remove(m_storage, m_storage + m_count, nullptr) - m_storage);
}

int MChildList::countType(int kind) const
{
    int n = 0;
    for (int i = 0; i < m_count; ++i) {
        if (m_storage[i] && m_storage[i]->getType() == kind)
            ++n;
    }
    return n;
}

namespace {

// Judged on the stored value, without simplifying.
bool isIntegerTerm(const MExpression* e, long value)
{
    return e && e->getType() == ETTERM && e->term.isValueUnsimplified(value) &&
           e->term.getCoef().getType() == MNumber::Integer;
}

bool isPowerTo(const MExpression* e, long exponent)
{
    return e && e->getType() == ETPOWER && e->children.count() == 2 &&
           isIntegerTerm(e->children[1], exponent);
}

} // namespace

bool MChildList::deleteUnitChildren()
{
    bool deleted = false;
    for (int i = 0; i < m_count; ++i) {
        MExpression* child = m_storage[i];
        // A factor of 1 or a power with exponent 0 drops out, but 0^0 stays because it is not
        // plainly 1. The list may end up empty, which constructProduct turns into 1.
        if (isIntegerTerm(child, 1) || (isPowerTo(child, 0) && !isIntegerTerm(child->children[0], 0))) {
            delete child;
            m_storage[i] = nullptr;
            deleted = true;
        }
    }
    if (deleted)
        removeAllNullChildren();
    return deleted;
}

bool MChildList::deleteExponentsOfOne()
{
    bool changed = false;
    for (int i = 0; i < m_count; ++i) {
        if (isPowerTo(m_storage[i], 1)) {
            // The node itself turns into its base, so the pointer in this slot remains valid.
            m_storage[i]->becomeChild(0);
            changed = true;
        }
    }
    return changed;
}

// The result shares its nodes with this list: a single child is returned itself, and a product
// points to the same children. The list must therefore not delete them afterwards.
MExpression* MChildList::constructProduct() const
{
    if (m_count == 1)
        return m_storage[0];
    if (m_count == 0)
        return new MExpression(1L);
    auto* product = new MExpression();
    product->type = ETPRODUCT;
    product->children = *this;
    product->markRewritten();
    return product;
}

// Negates the product by negating one factor, the first term found: x + 1 and 3 become x + 1 and
// -3. Without a term, a new factor -1 goes in front.
bool MChildList::changeSign()
{
    for (int i = 0; i < m_count; ++i) {
        MExpression* child = m_storage[i];
        if (child && child->getType() == ETTERM) {
            child->term.changeSign();
            child->markRewritten();
            return true;
        }
    }
    prepend(new MExpression(-1L));
    return true;
}

CString MChildList::print() const
{
    CString text;
    text.Format("ChildList: %i / %i allocated", m_count, m_capacity);
    text += isInline() ? " (Init)" : " (Ext)";
    text += ":\n";
    for (int i = 0; i < m_count; ++i) {
        CString line;
        const MExpression* child = m_storage[i];
        line.Format("   (0x%llx) = %s\n",
                    static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(child)),
                    child ? static_cast<const char*>(child->print()) : "null");
        text += line;
    }
    return text;
}
