#pragma once

class MExpression;

// Three drawn side lengths scaled so that the longest becomes a random whole number from range / 2 to
// range, then written as kind 3 integers (never 0), kind 1 tenths or kind 2 mixed numbers; other kinds leave
// the outputs as they were. Rounding never reverses the order of the lengths.
void convertRawSideLengths(double a, double b, double c, int range, int kind, MExpression& outA,
                           MExpression& outB, MExpression& outC);
// The mixed number nearest to x with the denominators 2, 3, 4, 5, 8 or 10 (a whole number when nearest).
MExpression getMixedNumberNear(double x);
