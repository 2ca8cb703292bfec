// The expressions inside leaf nodes, which the digit statistics walk into, and the degree mark on every
// plain number of a tree.

#include "math/engine/MExpression.h"

#include "math/engine/MVar.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector2D.h"
#include "math/objects/MExpVector3D.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"
#include "math/objects/MVectorVar.h"

namespace {

template <class Leaf>
QList<MExpression*> expressionsOf(const Leaf* leaf)
{
    return leaf ? leaf->collectExpressions() : QList<MExpression*>();
}

// Applies the rewrite to every expression held by the node's term or leaf object, then to every child;
// every one is visited even after an earlier one changed. True when any changed.
bool rewriteInside(MExpression& node, bool (MExpression::*rewrite)())
{
    bool changed = false;
    for (MExpression* expression : node.collectExpressionsFromLeafNode())
        changed = (expression->*rewrite)() || changed;
    for (int i = 0; i < node.children.count(); ++i) {
        if (MExpression* child = node.children[i])
            changed = (child->*rewrite)() || changed;
    }
    if (changed && node.isLeafNode())
        node.resetSizeData();
    else if (changed)
        node.sizeValid = 0;
    return changed;
}

} // namespace

QList<MExpression*> MExpression::collectExpressionsFromLeafNode() const
{
    switch (type) {
    case ETTERM:
        return term.collectExpressions();
    case ETMATRIX:
        return expressionsOf(matrix);
    case ETSUMMATION:
        return expressionsOf(summation);
    case ETEVALUATION:
        return expressionsOf(evaluation);
    case ETINTEGRAL:
        return expressionsOf(integral);
    case ETVECTORVAR:
        return expressionsOf(vectorVar);
    case ETVECTOR2D:
        return expressionsOf(vector2D);
    case ETVECTOR3D:
        return expressionsOf(vector3D);
    default:
        return QList<MExpression*>();
    }
}

bool MExpression::addDegreesToAllNumericTerms()
{
    if (type == ETTERM && !term.hasAnyVars(1)) {
        term.setPower(MVar::DEGREES, 1);
        sizeValid = 0;
        return true;
    }
    return rewriteInside(*this, &MExpression::addDegreesToAllNumericTerms);
}

MExpression MExpression::withDegreesOnAllNumericTerms() const
{
    MExpression copy(*this);
    copy.addDegreesToAllNumericTerms();
    return copy;
}

bool MExpression::stripDegreesSymbolFromEverywhere()
{
    if (type == ETTERM && term.hasVarUnsimplified(MVar::DEGREES) && term.deleteVar(MVar::DEGREES)) {
        sizeValid = 0;
        return true;
    }
    return rewriteInside(*this, &MExpression::stripDegreesSymbolFromEverywhere);
}
