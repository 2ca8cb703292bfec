#pragma once

#include "core/CObject.h"

#include <cstddef>

class CString;

// A doubly linked list of untyped pointers addressed by positions. The list owns its nodes only: it never
// deletes what the elements point to; whoever fills it deletes those objects. A null position stands for
// no node, and the operations given one answer null or do nothing instead of failing.
class CPtrList : public CObject
{
    struct Node;

public:
    // Opaque handle of one node; it stays valid until that node is removed, whatever happens elsewhere.
    using Position = Node*;

    CPtrList() = default;
    CPtrList(const CPtrList&) = delete;
    CPtrList& operator=(const CPtrList&) = delete;
    ~CPtrList() override;

    int count() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    Position headPosition() const { return m_head; }
    Position tailPosition() const { return m_tail; }

    // The first or last element; an empty list gives a null element that belongs to no node.
    void*& GetHead();
    void* GetHead() const;
    void*& GetTail();
    void* GetTail() const;

    Position AddHead(void* element);
    Position AddTail(void* element);
    // A null element, without the ambiguity between the element and list overloads.
    Position AddHead(std::nullptr_t) { return AddHead(static_cast<void*>(nullptr)); }
    Position AddTail(std::nullptr_t) { return AddTail(static_cast<void*>(nullptr)); }
    // Other's elements in front, in their order; other is left unchanged (it may be this list).
    void AddHead(CPtrList* other);
    // Appends the elements other holds when the call starts; other is left unchanged (it may be this list).
    void AddTail(CPtrList* other);
    void AddTailConst(const CPtrList* other);

    // Unlink the first or last node and return its element; null for an empty list.
    void* RemoveHead();
    void* RemoveTail();
    // A null position inserts at the head (before) or the tail (after).
    Position InsertBefore(Position position, void* element);
    Position InsertAfter(Position position, void* element);
    void RemoveAt(Position position);
    void RemoveAll();

    void*& GetAt(Position position);
    void* GetAt(Position position) const;
    void SetAt(Position position, void* element);
    // Return the element at position and move position to the next (previous) node, null past the end.
    void*& GetNext(Position& position);
    void* GetNext(Position& position) const;
    void*& GetPrev(Position& position);
    void* GetPrev(Position& position) const;

    // Null when i is outside 0..count - 1.
    Position FindIndex(int i) const;
    // The first node after startAfter (from the head when it is null) holding exactly element.
    Position Find(void* element, Position startAfter = nullptr) const;
    // The elements as unsigned decimal numbers, separated by ",  ".
    CString print() const;

private:
    struct Node
    {
        void* element;
        Node* next;
        Node* previous;
    };

    // Where a missing node's element is read or written; holds null each time it is handed out.
    static void*& missingElement();
    // Returns position's element and moves position along link.
    void*& step(Position& position, Node* Node::*link);
    Position linkBetween(Node* previous, Node* next, void* element);
    void unlink(Node* node);

    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    int m_count = 0;
};
