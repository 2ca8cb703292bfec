#pragma once

#include "math/engine/MExpression.h"

// What the engine's sources share and no other folder calls.

// Function-node builders over a copy of the argument(s), status unsimplified.
MExpression createUnaryFunctionTree(int type, const MExpression& argument);
MExpression createBinaryFunctionTree(int type, const MExpression& a, const MExpression& b);
// The ratio code (0 sin, 1 cos, 2 tan, 3 csc, 4 sec, 5 cot) of a node type; -1 for other types.
int getTrigRatioCode(int type);
// Some outermost function node of one tree has no equal function node of its kind in the other.
bool haveInequalFunctions(MExpression* a, MExpression* b);
// Equal once every top-level coefficient is 1: 3x^2 and -x^2, 2 sin x and sin x.
bool areProbablyLikeExpressions(MExpression a, MExpression b);

// Both factored and divided in place by their common factor.
void cancelGCF(MExpression& a, MExpression& b);
// Long division of polynomials; quotient and remainder are written only when it runs to its end.
bool polynomialDivide(const MExpression& dividend, const MExpression& divisor, MExpression& quotient,
                      MExpression& remainder);
// a*x^2 + b*x + c = (p*x + q)(r*x + s) with integers p, q, r, s; outputs written only on success.
bool getTrinomialCoef(MNumber a, MNumber b, MNumber c, MNumber& p, MNumber& q, MNumber& r, MNumber& s);
bool getTrinomialCoefFast(MNumber a, MNumber b, MNumber c, MNumber& p, MNumber& q, MNumber& r, MNumber& s);
// a*x^3 + b*x^2 + c*x + d = (I*x + J)(K*x^2 + L*x + M) with integers; outputs written only on success.
bool getCubicCoef(MNumber a, MNumber b, MNumber c, MNumber d, MNumber& I, MNumber& J, MNumber& K, MNumber& L,
                  MNumber& M);
bool getCubicCoefFast(MNumber a, MNumber b, MNumber c, MNumber d, MNumber& I, MNumber& J, MNumber& K,
                      MNumber& L, MNumber& M);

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
