#pragma once

class MChildList;
class MExpression;

// Builders of new unsimplified nodes (status 850, default output options) over deep copies of their
// operands. The caller simplifies when it wants a tidy result.
MExpression root(const MExpression& index, const MExpression& radicand);
MExpression log(const MExpression& base, const MExpression& argument);
MExpression sqrt(const MExpression& radicand);
MExpression ln(const MExpression& x);

// The same operators without trivial operands: an operand without variables that equals 0 or 1 is
// dropped or decides the result. Operands with variables are never compared, so x - x still counts.
MExpression minimalAdd(const MExpression& a, const MExpression& b);
MExpression minimalSubtract(const MExpression& a, const MExpression& b);
MExpression minimalMultiply(const MExpression& a, const MExpression& b);
MExpression minimalDivide(const MExpression& a, const MExpression& b);
MExpression minimalExponent(const MExpression& a, const MExpression& b);

// The comparisons of children that mathematical equality is built from.
bool checkChildrenMatch(const MExpression& a, const MExpression& b);
bool checkChildrenMatchWithSameOrder(const MExpression& a, const MExpression& b);
bool limitsAreOfSameType(const MExpression& a, const MExpression& b);

// The sum of the smaller part of each pair of like parts of a and b (2x + 3 and 5x + 1 give 2x + 1); false,
// with out untouched, when no pair is like.
bool minByLikeParts(MExpression a, MExpression b, MExpression& out);
// Whether two factor lists hold powers of equal bases whose exponents share a part with a variable.
bool hasVariableCommonExponent(MChildList& f, MChildList& g);
