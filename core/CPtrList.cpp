/*
 * Keeps a doubly linked chain of nodes in step with its two end pointers and a count. Adding an
 * element ends in linkBetween and removing a single one ends in unlink, so these two hold the
 * rules for the ends; RemoveAll frees the whole chain itself. Accessors that return a reference
 * fall back on a shared null slot when there is no node. Walks hold a position, which step moves
 * along.
 */
#include "core/CPtrList.h"

#include "core/CString.h"

#include <cstdint>

CPtrList::~CPtrList()
{
    RemoveAll();
}

void*& CPtrList::missingElement()
{
    // One slot per thread, cleared on each call: a value written through an earlier reference is
    // lost at the next miss, and two such references name the same slot.
    thread_local void* element = nullptr;
    element = nullptr;
    return element;
}

void*& CPtrList::GetHead()
{
    return m_head ? m_head->element : missingElement();
}

void* CPtrList::GetHead() const
{
    return m_head ? m_head->element : nullptr;
}

void*& CPtrList::GetTail()
{
    return m_tail ? m_tail->element : missingElement();
}

void* CPtrList::GetTail() const
{
    return m_tail ? m_tail->element : nullptr;
}

CPtrList::Position CPtrList::linkBetween(Node* previous, Node* next, void* element)
{
    // The two neighbours must be adjacent, or null at an end. In an empty list both are null, so
    // the new node becomes head and tail.
    Node* node = new Node{element, next, previous};
    if (previous)
        previous->next = node;
    else
        m_head = node;
    if (next)
        next->previous = node;
    else
        m_tail = node;
    ++m_count;
    return node;
}

void CPtrList::unlink(Node* node)
{
    // A side without a neighbour moves that end of the list, so removing the sole node leaves head
    // and tail null.
    if (node->previous)
        node->previous->next = node->next;
    else
        m_head = node->next;
    if (node->next)
        node->next->previous = node->previous;
    else
        m_tail = node->previous;
    --m_count;
    delete node;
}

CPtrList::Position CPtrList::AddHead(void* element)
{
    return linkBetween(nullptr, m_head, element);
}

CPtrList::Position CPtrList::AddTail(void* element)
{
    return linkBetween(m_tail, nullptr, element);
}

void CPtrList::AddHead(CPtrList* other)
{
    if (!other)
        return;
    // Counted rather than walked to the end, so that adding a list to itself stops after its own elements.
    Node* node = other->m_tail;
    // Going from tail to head keeps the order: putting 1, 2 before 3 adds 2 and then 1, giving 1,
    // 2, 3.
    for (int left = other->m_count; left > 0; --left) {
        Node* previous = node->previous;
        AddHead(node->element);
        node = previous;
    }
}

void CPtrList::AddTail(CPtrList* other)
{
    AddTailConst(other);
}

void CPtrList::AddTailConst(const CPtrList* other)
{
    if (!other)
        return;
    Node* node = other->m_head;
    // The count is taken once, before the list can grow: appending 1, 2 to itself gives 1, 2, 1, 2
    // and stops.
    for (int left = other->m_count; left > 0; --left) {
        Node* next = node->next;
        AddTail(node->element);
        node = next;
    }
}

void* CPtrList::RemoveHead()
{
    if (!m_head)
        return nullptr;
    // Copied out first, because unlink deletes the node.
    void* element = m_head->element;
    unlink(m_head);
    return element;
}

void* CPtrList::RemoveTail()
{
    if (!m_tail)
        return nullptr;
    void* element = m_tail->element;
    unlink(m_tail);
    return element;
}

CPtrList::Position CPtrList::InsertBefore(Position position, void* element)
{
    return position ? linkBetween(position->previous, position, element) : AddHead(element);
}

CPtrList::Position CPtrList::InsertAfter(Position position, void* element)
{
    return position ? linkBetween(position, position->next, element) : AddTail(element);
}

void CPtrList::RemoveAt(Position position)
{
    if (position)
        unlink(position);
}

void CPtrList::RemoveAll()
{
    for (Node* node = m_head; node;) {
        Node* next = node->next;
        delete node;
        node = next;
    }
    m_head = nullptr;
    m_tail = nullptr;
    m_count = 0;
}

void*& CPtrList::GetAt(Position position)
{
    return position ? position->element : missingElement();
}

void* CPtrList::GetAt(Position position) const
{
    return position ? position->element : nullptr;
}

void CPtrList::SetAt(Position position, void* element)
{
    if (position)
        position->element = element;
}

void*& CPtrList::step(Position& position, Node* Node::*link)
{
    if (!position)
        return missingElement();
    Node* node = position;
    // The position moves on, but the returned reference belongs to the node just left, so writing
    // through it changes that node.
    position = node->*link;
    return node->element;
}

void*& CPtrList::GetNext(Position& position)
{
    return step(position, &Node::next);
}

void* CPtrList::GetNext(Position& position) const
{
    // Casting const away leaves the list unchanged: step alters only the caller's position, and
    // the element is returned by value.
    return const_cast<CPtrList*>(this)->step(position, &Node::next);
}

void*& CPtrList::GetPrev(Position& position)
{
    return step(position, &Node::previous);
}

void* CPtrList::GetPrev(Position& position) const
{
    return const_cast<CPtrList*>(this)->step(position, &Node::previous);
}

CPtrList::Position CPtrList::FindIndex(int i) const
{
    if (i < 0 || i >= m_count)
        return nullptr;
    // From the nearer end.
    Node* node;
    // With 5 items, index 2 takes two steps from the head and index 3 takes one step from the
    // tail.
    if (i <= m_count / 2) {
        node = m_head;
        for (int step = 0; step < i; ++step)
            node = node->next;
    } else {
        node = m_tail;
        for (int step = m_count - 1; step > i; --step)
            node = node->previous;
    }
    return node;
}

CPtrList::Position CPtrList::Find(void* element, Position startAfter) const
{
    // Passing the last match back as startAfter finds the next duplicate.
    for (Node* node = startAfter ? startAfter->next : m_head; node; node = node->next) {
        if (node->element == element)
            return node;
    }
    return nullptr;
}

CString CPtrList::print() const
{
    CString text;
    CString number;
    for (Node* node = m_head; node; node = node->next) {
        // Prints the pointer's own value; what it points to is not read, so null elements are fine
        // and print as 0.
        number.Format("%zu", static_cast<size_t>(reinterpret_cast<std::uintptr_t>(node->element)));
        if (node != m_head)
            text += ",  ";
        text += number;
    }
    return text;
}
