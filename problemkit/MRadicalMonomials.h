#pragma once

// Random radicals such as sqrt(72 x^3 y^2), 5 sqrt(30) or the cube root of -54, whose simplification is or
// is not trivial by choice, and the number tests used with them.
//
// Identity report: 100000 * number + 101 * (X's exponent * 1000) + 10 * (Y's exponent * 1000), wrapping in
// 32 bits. Coefficient report: the coefficient * 1000, or 1 without one (the higher-index form adds
// index + 10000 * that).

class MExpression;

// coefficient * sqrt(number * X^a * Y^b * Z^c): with percent chance (F >= 5, no given square) a product of
// three factors 2..F that no square divides, exponents 0..1; else a square k^2 (or the given one) times
// another factor (or the given one), exponents 1..maxExponent. The root is left unsimplified.
MExpression createRadicalMonomial(const MExpression& x, const MExpression& y, const MExpression& z,
                                  int& identity, int& coefficientReport, int percentSquareFree,
                                  int withCoefficient, int largestFactor, int maxExponent, int perfectSquare,
                                  int otherFactor, int positiveCoefficient);
MExpression createRadicalMonomial(int& identity, int& coefficientReport, int percentSquareFree,
                                  int withCoefficient, int largestFactor, int maxExponent, int perfectSquare,
                                  int otherFactor);
// The same under a root of the index, free of index-th powers by chance; an odd index may give a negative
// radicand (25 % with the flag).
MExpression createRadicalMonomialHigherDegree(const MExpression& x, const MExpression& y,
                                              const MExpression& z, int& identity, int& report, long index,
                                              int negativeRadicand, int percentPowerFree, int withCoefficient,
                                              int largestFactor, int maxExponent, int perfectPower,
                                              int otherFactor, int positiveCoefficient);
MExpression createRadicalMonomialHigherDegree(int& identity, int& report, long index, int negativeRadicand,
                                              int percentPowerFree, int withCoefficient, int largestFactor,
                                              int maxExponent, int perfectPower, int otherFactor);

// The largest k-th power dividing |n| (|n| itself when it is one); 1 for k < 2.
long greatestPowerFactor(long n, int k);
int getMaxBase(int index);
// A number in max(low, 2)..high that no square from 4 up divides; 0 when high <= low, high < 2 or the range
// holds none; 2 when the range is 2 alone.
int getRandNoPSF(int low, int high);
bool isPerfectSquare(long x);
// A number in low..high (from 1) that no square from 4 up divides, 1 included; every candidate equally
// likely. The smallest such number in the range (low when none) without a draw when the range is empty.
int getRandSquareFree(int low, int high);
// The answer form of the radical topics: simplified, and without absolute-value bars unless they are kept.
void simplifyRadicalAnswer(MExpression& e, int keepAbsoluteValue);
bool isPerfectPower(long x, int index);
