#pragma once

#include "math/engine/MExpression.h"

// Measures written with a variable: binomials k·x + c that take a given value at a given x, and the
// assembly of up to four such parts tested against the relation a question builds from them. Draws come
// from the thread's standard generator (vnRand).

// k·x + c (or, now and then, c + k·x) with k·variableValue + c = value. k lies within spread / 8 of
// value / variableValue (at least 1 with positiveCoefficient).
MExpression createBinomialWithValue(const MExpression& variable, int variableValue, int value, int spread,
                                    int& coefficient, int& constant, int positiveCoefficient);
MExpression createBinomialWithValue(const MExpression& variable, int variableValue, int value, int spread,
                                    int positiveCoefficient);
// The same for a variable value and a value that may be fractions or decimals; the expression 0 (outputs
// untouched) when either is no rational number.
MExpression createBinomialWithValue(const MExpression& variable, MExpression variableValue, MExpression value,
                                    int spread, int& coefficient, int& constant, int positiveCoefficient);
MExpression createBinomialWithValue(const MExpression& variable, MExpression variableValue, MExpression value,
                                    int spread, int positiveCoefficient);
MExpression createBinomialWithValueHelper(const MExpression& variable, MExpression variableNumerator,
                                          MExpression variableDenominator, MExpression valueNumerator,
                                          MExpression valueDenominator, int spread, int& coefficient,
                                          int& constant, int positiveCoefficient);

// Fills the parts with binomials worth the values at the variable value (a part named by a selector keeps
// its plain value) until the test expression still holds the variable: 1 then, 0 after ten attempts (the
// parts of the last attempt stay). The relation is an expression in A to D standing for parts 1 to 4, or 0
// for the proportion test (no two compared parts proportional to their values). A spread of 1 or less is
// derived from the values.
int assembleAlgebraicParts(MExpression variable, MExpression variableValue, MExpression value,
                           MExpression& part, int spread);
int assembleAlgebraicParts(MExpression variable, MExpression variableValue, MExpression value1,
                           MExpression value2, MExpression& part1, MExpression& part2, int spread,
                           MExpression relation, int given);
int assembleAlgebraicParts(MExpression variable, MExpression variableValue, MExpression value1,
                           MExpression value2, MExpression value3, MExpression& part1, MExpression& part2,
                           MExpression& part3, int spread, MExpression relation, int given, int given2);
int assembleAlgebraicParts(MExpression variable, MExpression variableValue, MExpression value1,
                           MExpression value2, MExpression value3, MExpression value4, MExpression& part1,
                           MExpression& part2, MExpression& part3, MExpression& part4, int spread,
                           MExpression relation, int given, int given2, int given3);

// An expression in the variable worth value at the variable value it chooses (or keeps, for form 2 with
// keepVariableValue): form 0 the variable itself; form 1 one step, x + d, x / k (coefficient k + 10000) or
// k·x; form 2 two steps, e·x + c with e neither 0 nor 1 and c never 0 unless x and the value are both 0. Any
// other form gives the variable and leaves the outputs alone. range bounds the drawn numbers.
MExpression createExpressionWithGivenValue(const int& value, const MExpression& variable, const int& range,
                                           const int& form, long& variableValue, int& coefficient,
                                           int& constant, int keepVariableValue);
MExpression createExpressionWithGivenValue(const int& value, const MExpression& variable, const int& range,
                                           const int& form, long& variableValue, int keepVariableValue);

// Puts createBinomialWithValue, assembleAlgebraicParts and createGenericChoice into the measurement kit (the
// other entries stay), so the measures of the document layer can be written in a variable and drawn as wrong
// choices near their value. Called once at start-up.
void installAlgebraicPartsInMeasurementKit();
