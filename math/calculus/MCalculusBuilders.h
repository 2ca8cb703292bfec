#pragma once

class MExpression;

// Builders of calculus notation nodes. Every argument is copied; the new node is left unsimplified, so
// that the simplifier (or the caller) decides what to work out.

// lim of function as variable approaches value; side 1 from the right, -1 from the left, anything else
// two-sided.
MExpression limit(const MExpression& variable, const MExpression& value, const MExpression& function, int side);
// f o g (o h), outermost first.
MExpression compose(const MExpression& f, const MExpression& g);
MExpression compose(const MExpression& f, const MExpression& g, const MExpression& h);
// From the arguments of "(f, g, ...)"; 2 to 1000 legal arguments, else the illegal node.
MExpression compose(const char* text);
// f evaluated at a (style 1 at, 2 from), or from a to b.
MExpression eval(const MExpression& f, const MExpression& a);
MExpression eval(const MExpression& f, const MExpression& a, int style);
MExpression eval(const MExpression& f, const MExpression& a, const MExpression& b);
// f^(n)(x); the variable child is left out when the variable is 0.
MExpression derivativeLagrange(const MExpression& f, const MExpression& variable, const MExpression& order);
MExpression derivativeLagrange(const MExpression& f, const MExpression& variable, long order);
MExpression derivativeLagrange(const MExpression& f, long order);
// d^n f / dx^n.
MExpression derivativeLeibniz(const MExpression& f, const MExpression& variable, long order);
MExpression derivativeLeibniz(const MExpression& f, const MExpression& variable, const MExpression& order);
// Notation 0 Lagrange, 1 Leibniz (the node kinds themselves too); always three children. Any other
// notation gives the constant 0.
MExpression derivative(int notation, const MExpression& f, const MExpression& variable, long order);
MExpression derivative(int notation, const MExpression& f, const MExpression& variable, const MExpression& order);
// Indefinite (variable detected, or given) and definite integrals.
MExpression integral(const MExpression& f);
MExpression integral(const MExpression& f, const MExpression& variable);
MExpression integral(const MExpression& f, const MExpression& a, const MExpression& b);
MExpression integral(const MExpression& f, const MExpression& variable, const MExpression& a, const MExpression& b);
