/*
 * Builds vector nodes and converts vectors between component form and linear combinations of the
 * basis vectors i, j and k. To collect a tree into one combination, collectBasisVectors has a copy
 * rewritten with components in place of the basis letters, simplifies that copy, reads the
 * resulting vector leaf and writes it back over the node. The original tree stays unchanged until
 * that last step, so a failed attempt costs nothing.
 */
#include "math/engine/MExpression.h"
#include "math/engine/MExpressionArithmetic.h"

#include "math/objects/MExpVector2D.h"
#include "math/objects/MExpVector3D.h"
#include "math/objects/MVectorVar.h"

namespace {

MExpression integer(long value)
{
    return MExpression(value);
}

// The copy simplified in mode 600 in component form; the tree's units stay as they were.
MExpression componentForm(const MExpression& tree, bool threeDimensional)
{
    MExpression copy(tree);
    if (threeDimensional)
        copy.changeVectorsTo3DComponentForm();
    else
        copy.changeVectorsTo2DComponentForm();
    const int units = copy.trigUnits;
    copy.realSimplifyExpression(SIQUOTIENTOFSUMS, nullptr);
    copy.setOutputOption(units, 0);
    return copy;
}

} // namespace

MExpression vector(char letter)
{
    MExpression node{MVectorVar(letter, nullptr)};
    node.markRewritten();
    return node;
}

MExpression vector(const CString& name)
{
    MExpression node{MVectorVar(name)};
    node.markRewritten();
    return node;
}

MExpression vector(const MExpression& a, const MExpression& b)
{
    MExpression node{MExpVector2D(a, b)};
    node.markRewritten();
    return node;
}

MExpression vector(const MExpression& a, const MExpression& b, const MExpression& c)
{
    MExpression node{MExpVector3D(a, b, c)};
    node.markRewritten();
    return node;
}

MExpression norm(const MExpression& argument)
{
    return MExpression(ETNORM, new MExpression(argument));
}

// On false, out keeps its old value; the same holds for the overload below.
bool MExpression::getVector(MExpVector2D& out) const
{
    if (type != ETVECTOR2D || !vector2D)
        return false;
    out = *vector2D;
    return true;
}

bool MExpression::getVector(MExpVector3D& out) const
{
    if (type != ETVECTOR3D || !vector3D)
        return false;
    out = *vector3D;
    return true;
}

// Turns 3i + 2j into 3<1, 0> + 2<0, 1>, which simplification can then add up to <3, 2>. A k is not
// replaced here, so the dimension has to be chosen beforehand.
void MExpression::changeVectorsTo2DComponentForm()
{
    substitute(vector('i'), vector(integer(1), integer(0)));
    substitute(vector('j'), vector(integer(0), integer(1)));
}

void MExpression::changeVectorsTo3DComponentForm()
{
    substitute(vector('i'), vector(integer(1), integer(0), integer(0)));
    substitute(vector('j'), vector(integer(0), integer(1), integer(0)));
    substitute(vector('k'), vector(integer(0), integer(0), integer(1)));
}

// False means that the simplified copy is not a single two-dimensional vector, for instance
// because a scalar remains.
bool MExpression::simplifyTo2DVector(MExpVector2D& out) const
{
    return componentForm(*this, false).getVector(out);
}

bool MExpression::simplifyTo3DVector(MExpVector3D& out) const
{
    return componentForm(*this, true).getVector(out);
}

bool MExpression::changeVectorsToLinearCombinationForm(int simplifyAfter)
{
    bool changed = false;
    for (int i = 0; i < children.count(); ++i) {
        // Children are called with 0, so the simplification runs once, at the node where the
        // caller asked for it.
        if (children[i] && children[i]->changeVectorsToLinearCombinationForm(0))
            changed = true;
    }
    const MExpVectorBase* leaf = nullptr;
    if (type == ETVECTOR2D)
        leaf = vector2D;
    else if (type == ETVECTOR3D)
        leaf = vector3D;
    if (leaf) {
        // The combination is complete, options included, before the node is overwritten, because
        // leaf points to the node's own vector.
        MExpression combination = leaf->toLinearCombinationForm();
        combination.setOptionsFrom(*this);
        becomeExpression(&combination);
        changed = true;
    }
    if (changed) {
        markRewritten();
        if (simplifyAfter)
            cursorySimplify();
    }
    return changed;
}

bool MExpression::collectBasisVectors()
{
    MExpression combination;
    // The presence of k decides the dimension: i + j is read as a plane vector, i + k as a spatial
    // one.
    if (contains(vector('k'))) {
        MExpVector3D v;
        if (!simplifyTo3DVector(v))
            return false;
        combination = v.toLinearCombinationForm();
    } else {
        MExpVector2D v;
        if (!simplifyTo2DVector(v))
            return false;
        combination = v.toLinearCombinationForm();
    }
    combination.setOptionsFrom(*this);
    becomeExpression(&combination);
    return true;
}
