#pragma once

// Small integer facts (common factors and multiples, divisors, primes) and polynomial facts: the candidates
// of the rational zero theorem, their typeset list, and the most positive and negative real zeros by the
// rule of signs.

#include <vector>

class CString;
class MExpression;
class MMathList;

// The positive divisors of n in increasing order; none for 0.
std::vector<unsigned long> positiveDivisors(unsigned long n);

// Divides both by their greatest common factor (1 when either is 0), keeping signs; returns the factor.
long cancelGCF(long& a, long& b);
// Never negative; 0 when any is 0 or the multiple does not fit in 64 bits.
long LCM(long a, long b);
long LCM(long a, long b, long c);
// The number of positive divisors of |n|; 0 for 0.
int getNumFactors(long n);
bool oneIsFactorOfOther(long a, long b);
// The primes from 2 to n; -1 for n beyond 2^31 - 1, which would take too long to count.
int numPrimesLessThanOrEqualTo(long n);
// "1, 2, 3, 6" for 6 or -6; "1" for 1 and -1; empty for 0.
CString getFactorList(int n);

// Twice the number of distinct p/q (p dividing the constant, q the leading coefficient); 1 for a constant
// of 0, else 0 for a leading coefficient of 0.
int getNumPossibleRationalZeros(long lead, long constant);
// The same read off a polynomial; 0 for an expression that is no polynomial.
int getNumPossibleRationalZeros(MExpression polynomial);
// The candidates as "± p/q" items separated by ", " in lines no wider than width twips (2880 below 101),
// stacked in a vertical list; with includeZero the list starts with 0. Just 0 for a constant below 1.
MMathList getAllPossibleRationalZeros(long lead, long constant, int width, int fontSize, bool includeZero);
MMathList getAllPossibleRationalZeros(MExpression polynomial, int width, int fontSize);

// Sign changes of the coefficients, of the polynomial or of it at -x; 0 for no polynomial.
int getMaxNumPositiveRealZeros(MExpression polynomial);
int getMaxNumNegativeRealZeros(MExpression polynomial);

// The three leading coefficients of numerator and denominator, truncated, as identity numbers (0 where
// the degree has none).
void getRationalIDConstants(const MExpression& numerator, const MExpression& denominator, int& n1, int& n2,
                            int& n3, int& d1, int& d2, int& d3);
