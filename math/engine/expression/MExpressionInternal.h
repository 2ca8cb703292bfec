#pragma once

#include "math/engine/MExpression.h"

// What the engine's sources share and no other layer calls.
namespace engine {

// Matrices and vectors are brought to products of quotients when factoring, to the default form otherwise.
inline int matrixModeFor(int context)
{
    return context == RuleContext::factoring ? SIQUOTIENTOFPRODUCTS : SIQUOTIENTOFSUMS;
}

// The first child of that kind; -1 when none.
inline int firstChildOfType(const MExpression& e, int kind)
{
    for (int i = 0; i < e.children.count(); ++i) {
        if (e.children[i] && e.children[i]->type == kind)
            return i;
    }
    return -1;
}

// Both pipelines end a greatest-integer node the same way: a value is taken when the argument has one, and
// an argument that is certainly an integer replaces the node.
void finishGreatestInteger(MExpression& e);

// A norm whose argument is a vector becomes the vector's magnitude, not yet simplified or factored; false
// when the argument is no vector.
bool becomeMagnitudeOfVector(MExpression& e);

} // namespace engine
