#pragma once

// Random polynomial pieces with controlled coefficients: monomials, binomials, trinomials, polynomials of a
// given degree and term count, quadratics without real roots and numbers related to a given one. Each
// drawn coefficient is reported as its value times 1000 (an identity number of the question). Number
// types: 1 decimal, 2 fraction or mixed (redrawn while whole, capped), 3 integer, 4 mixed, 505 fraction.

class MExpression;

// coefficient * X^i * Y^j: the coefficient is 1 with one set, else drawn from low (0 with positive) to
// high, never 0 or 1; each variable factor enters with a 40 % chance, at most maxFactors in all.
MExpression createMonomial(const MExpression& x, const MExpression& y, int& value, MExpression& coefficient,
                           int low, int high, int numberType, int positive, int one, int maxFactors);
MExpression createMonomial(const MExpression& x, const MExpression& y, int low, int high, int numberType,
                           int positive, int one, int maxFactors);
MExpression createMonomial(char x, char y, int& value, MExpression& coefficient, int low, int high,
                           int numberType, int positive, int one, int maxFactors);

// c1 X + c2 Y; c1 is 1 (firstOne), or a prime up to high (firstPositive and firstPrime), or from 0 to high
// (firstPositive), else from low to high like c2.
MExpression createBinomial(const MExpression& x, const MExpression& y, int& value1, int& value2,
                           MExpression& c1, MExpression& c2, int low, int high, int numberType,
                           int firstPositive, int firstOne, int firstPrime);
MExpression createBinomial(const MExpression& x, const MExpression& y, int low, int high, int numberType,
                           int firstPositive, int firstOne, int firstPrime);
MExpression createBinomial(char x, char y, int& value1, int& value2, MExpression& c1, MExpression& c2,
                           int low, int high, int numberType, int firstPositive, int firstOne,
                           int firstPrime);

// c1 X X + c2 X Y + c3 Y Y.
MExpression createTrinomial(const MExpression& x, const MExpression& y, int& value1, int& value2, int& value3,
                            MExpression& c1, MExpression& c2, MExpression& c3, int low, int high,
                            int numberType, int firstPositive, int firstOne);
MExpression createTrinomial(const MExpression& x, const MExpression& y, int low, int high, int numberType,
                            int firstPositive, int firstOne);
MExpression createTrinomial(char x, char y, int& value1, int& value2, int& value3, MExpression& c1,
                            MExpression& c2, MExpression& c3, int low, int high, int numberType,
                            int firstPositive, int firstOne);

// c1 v + c2 or c1 + c2 v with coefficients from -range to range; percentOne the chance that c1 is 1.
MExpression getVariedBinomial(const MExpression& variable, int range, int numberType, int& value1,
                              int& value2, int percentOne);
// A polynomial of the degree with the number of terms, in random or descending order of degree; the
// expression 0 when the count is impossible. Values go into the first `slots` entries of values.
MExpression createExpression(int degree, int terms, int* values, int slots, int low, int high, int numberType,
                             int descending);
// A divisor of n (from 2), a multiple of n or a number from 1 to the bound, by chance.
int getRelatedNum(int n, int bound);
// a, b, c of a x^2 + b x + c with a negative discriminant (minus a perfect square by chance). A range of 0,
// or tries that find nothing, give 1, 0, 1 (x^2 + 1).
void getUnfactorableTrinomialCoefficients(long& a, long& b, long& c, int range, int percentOne,
                                          int percentPrime, int unused, int percentSquare, int wideMiddle);
// Both change sign when the first is negative and the second positive.
void swapSigns(long& a, long& b);
