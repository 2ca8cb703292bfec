/*
 * Creates, copies, moves and deletes the value objects that leaf nodes own through raw pointers,
 * one pointer member per class. withLeafClass turns a runtime node type into a leaf class and slot
 * turns that class into the node's pointer, so each operation is written once as a generic lambda.
 * For a type that holds no such object the lambda doesn't run and the slots stay untouched. The
 * last two methods work on children instead, and both delete the node they take from.
 */
#include "math/engine/MExpression.h"

#include "math/engine/expression/MExpressionInternal.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector2D.h"
#include "math/objects/MExpVector3D.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"
#include "math/objects/MVectorVar.h"

#include <type_traits>

namespace {

// The node's slot for a leaf object of type Leaf.
template <typename Leaf>
Leaf*& slot(MExpression& e);
template <>
MMatrix*& slot<MMatrix>(MExpression& e)
{
    return e.matrix;
}
template <>
MSummation*& slot<MSummation>(MExpression& e)
{
    return e.summation;
}
template <>
MEvaluation*& slot<MEvaluation>(MExpression& e)
{
    return e.evaluation;
}
template <>
MIntegral*& slot<MIntegral>(MExpression& e)
{
    return e.integral;
}
template <>
MVectorVar*& slot<MVectorVar>(MExpression& e)
{
    return e.vectorVar;
}
template <>
MExpVector2D*& slot<MExpVector2D>(MExpression& e)
{
    return e.vector2D;
}
template <>
MExpVector3D*& slot<MExpVector3D>(MExpression& e)
{
    return e.vector3D;
}

// Calls visit with a null pointer of the leaf class that type holds; false for other types.
template <typename Visit>
bool withLeafClass(int type, Visit visit)
{
    switch (type) {
    case ETMATRIX:
        visit(static_cast<MMatrix*>(nullptr));
        return true;
    case ETSUMMATION:
        visit(static_cast<MSummation*>(nullptr));
        return true;
    case ETEVALUATION:
        visit(static_cast<MEvaluation*>(nullptr));
        return true;
    case ETINTEGRAL:
        visit(static_cast<MIntegral*>(nullptr));
        return true;
    case ETVECTORVAR:
        visit(static_cast<MVectorVar*>(nullptr));
        return true;
    case ETVECTOR2D:
        visit(static_cast<MExpVector2D*>(nullptr));
        return true;
    case ETVECTOR3D:
        visit(static_cast<MExpVector3D*>(nullptr));
        return true;
    default:
        return false;
    }
}

template <typename Leaf>
void makeLeaf(MExpression& e, int type, const Leaf& value)
{
    e.type = type;
    e.markRewritten();
    // The slot is overwritten without a delete, which suits the constructors below, whose node
    // owns no leaf yet.
    slot<Leaf>(e) = new Leaf(value);
}

} // namespace

MExpression::MExpression(const MMatrix& value)
{
    makeLeaf(*this, ETMATRIX, value);
}

MExpression::MExpression(const MSummation& value)
{
    makeLeaf(*this, ETSUMMATION, value);
}

MExpression::MExpression(const MEvaluation& value)
{
    makeLeaf(*this, ETEVALUATION, value);
}

MExpression::MExpression(const MIntegral& value)
{
    makeLeaf(*this, ETINTEGRAL, value);
}

MExpression::MExpression(const MVectorVar& value)
{
    makeLeaf(*this, ETVECTORVAR, value);
}

MExpression::MExpression(const MExpVector2D& value)
{
    makeLeaf(*this, ETVECTOR2D, value);
}

MExpression::MExpression(const MExpVector3D& value)
{
    makeLeaf(*this, ETVECTOR3D, value);
}

void MExpression::deleteLeaves()
{
    // Every slot is deleted whatever the type says; deleting a null pointer does nothing, and the
    // nulls set afterwards let this run again without a double delete.
    delete matrix;
    delete summation;
    delete evaluation;
    delete integral;
    delete vectorVar;
    delete vector2D;
    delete vector3D;
    matrix = nullptr;
    summation = nullptr;
    evaluation = nullptr;
    integral = nullptr;
    vectorVar = nullptr;
    vector2D = nullptr;
    vector3D = nullptr;
}

void engine::copyLeafInto(const MExpression& node, MExpression& dest)
{
    if (&dest == &node)
        return;
    // slot takes a non-const node, so the const is cast away; the leaf is then only read, through
    // a pointer to const.
    auto* self = const_cast<MExpression*>(&node);
    withLeafClass(node.type, [&](auto* tag) {
        using Leaf = std::remove_pointer_t<decltype(tag)>;
        const Leaf* source = slot<Leaf>(*self);
        Leaf*& target = slot<Leaf>(dest);
        // An empty source empties the target too. Only the slot for node's type is written: dest's
        // type and its other slots are left to the caller.
        if (!source) {
            delete target;
            target = nullptr;
        } else if (target) {
            *target = *source;
        } else {
            target = new Leaf(*source);
        }
    });
}

void engine::takeLeafFrom(MExpression& node, MExpression& source)
{
    // Without this, the delete below would destroy the very leaf that is about to be taken.
    if (&source == &node)
        return;
    withLeafClass(source.type, [&](auto* tag) {
        using Leaf = std::remove_pointer_t<decltype(tag)>;
        Leaf*& own = slot<Leaf>(node);
        delete own;
        own = slot<Leaf>(source);
        // Ownership has moved to node; a pointer left here would have two nodes owning one leaf.
        slot<Leaf>(source) = nullptr;
    });
}

CObject* MExpression::getLeafObject() const
{
    CObject* leaf = nullptr;
    auto* self = const_cast<MExpression*>(this);
    // The node still owns the leaf returned, and the result stays null for a type without one or
    // for an empty slot.
    withLeafClass(type, [&](auto* tag) { leaf = slot<std::remove_pointer_t<decltype(tag)>>(*self); });
    return leaf;
}

CObject* engine::makeLeafObject(MExpression& node)
{
    CObject* leaf = nullptr;
    withLeafClass(node.type, [&](auto* tag) {
        using Leaf = std::remove_pointer_t<decltype(tag)>;
        Leaf*& own = slot<Leaf>(node);
        // A leaf already present is kept with its contents, so a default one is made only for an
        // empty slot.
        if (!own)
            own = new Leaf();
        leaf = own;
    });
    return leaf;
}

void MExpression::becomeChild(int index)
{
    MExpression* child = children[index];
    if (!child)
        return;
    // Taken off the list first, so this node no longer holds the pointer that is deleted at the
    // end.
    children.remove(index);
    becomeExpression(child);
    delete child;
}

void MExpression::inheritChildren(MExpression* other)
{
    children.append(other->children);
    other->children.emptyList();
    markRewritten();
    delete other;
}
