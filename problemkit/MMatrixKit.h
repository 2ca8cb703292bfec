#pragma once

// Random matrices of numbers or simple variable expressions and altered copies, complex numbers a + bi,
// the bracketing of imaginary factors, random proper fractions and improper fractions as mixed numbers.
// Entries are simplified to a sum of quotients with fractions as coefficients.

class MExpression;
class MMatrix;

// rows x columns entries: a number from -range to range (0 possible), with a variable added by chance, or
// (75 %, when a variable is in play) an expression of the variables. A variable equal to 1 is not in
// play. An empty matrix for sizes not above 0.
MMatrix getRandomMatrix(int rows, int columns, const MExpression& first, const MExpression& second,
                        const MExpression& third, int range, int numberType, int percentAddedTerm);
MMatrix getRandomMatrix(int rows, int columns, const MExpression& first, const MExpression& second, int range,
                        int numberType, int percentAddedTerm);
MMatrix getRandomMatrix(int rows, int columns, const MExpression& variable, int range, int numberType,
                        int percentAddedTerm);
MMatrix getRandomMatrix(int rows, int columns, int range, int numberType);
// A copy with values nudged, entries swapped, transposed and a row and/or column deleted, as flagged.
MMatrix randomlyAlterMatrix(const MMatrix& matrix, int alterValues, int swapEntries, int transpose,
                            int deleteLine);

MExpression formatComplexNumber(long real, long imaginary, int mode);
MExpression formatComplexNumber(MExpression real, MExpression imaginary, int mode);
MExpression getRandomComplexNumber(long low, long high, int numberType, int withReal, int withImaginary,
                                   int mode);
MExpression getRandomComplexNumber(long range, int withReal, int withImaginary, int mode);
// A copy, marked to draw in parentheses when it is one imaginary term, or 1 times it when it is a longer
// imaginary expression.
MExpression addParenIfImaginary(const MExpression& e);

// numerator / denominator (not simplified) with a denominator of 2..max(|maxDenominator|, 2), at least
// `smallest`, in lowest terms with the flag, negative with the percentage. A smallest value that no
// fraction reaches gives the largest reachable one, (m - 1) / m.
MExpression createProperFraction(long maxDenominator, int lowestTerms, int percentNegative, double smallest);
// An improper quotient of integers as a mixed number, for the number types 2 and 4.
void changeToMixedNumberIfNeeded(MExpression& e, int numberType);
