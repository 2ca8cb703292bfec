#pragma once

// Quadratics as numbers and as exact expressions, rounded or mixed-number results, a quadratic equation
// rewritten into an equivalent less standard form, exact distances, a nearly square graph window and
// function notation.

class MEquation;
class MExpression;
class MMathList;
class MOrderedPair;

// The real roots of a x^2 + b x + c = 0 (root1 the larger for a > 0): 0, 1 or 2; the roots are untouched
// when there are none or a counts as 0.
int solveQuadratic(double& root1, double& root2, double a, double b, double c);
// (-b +- sqrt(b b - 4 a c)) / (2 a) as unsimplified trees.
void solveQuadratic(MExpression& root1, MExpression& root2, const MExpression& a, const MExpression& b,
                    const MExpression& c);
// Simplifies both; as asked, rounds them to thousandths (approximateRadicals: when the first holds a root)
// and writes their fractions as mixed numbers.
void convertSolutions(MExpression& first, MExpression& second, int approximateRadicals, int approximate,
                      int mixedNumbers);
// left holds a v^2 + b v + c on entry; right becomes 0 and terms are then moved (type 2) or added (types 1
// and 3) on both sides at random, keeping the solutions. Type 1 needs range >= 2 and adds nothing below it.
void scrambleQuadraticEquation(MExpression& left, MExpression& right, const MExpression& variable,
                               const MExpression& a, const MExpression& b, const MExpression& c, int type,
                               int range, int keepLeading);

MExpression distance(const MOrderedPair& p1, const MOrderedPair& p2);
MExpression distanceSquared(const MOrderedPair& p1, const MOrderedPair& p2);
// Widens the window to hold the origin with a unit on each side and ranges that differ by at most one.
void adjustGraphExtents(int& xMin, int& xMax, int& yMin, int& yMax);
// y = 2x + 3 as f(x) = 2x + 3 (the variable of the right side, or x, when variableLetter is 0).
MMathList convertToFunctionNotation(MEquation equation, int useFunctionNotation, char functionLetter,
                                    char variableLetter);
