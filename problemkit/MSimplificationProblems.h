#pragma once

// Expressions in one variable for the student to simplify: like terms, a factor times a binomial, sums of
// such pieces and one-step expressions. Every drawn number is reported as its value times 1000 into fixed
// slots of the caller's array; slots not reached stay as they were.

class MExpression;

// factor * binomial or binomial * factor; the binomial's coefficients go to value1 and value2, the
// factor's number to factorValue. The factor is a number other than 0 and 1, v times a number (with
// variableFactor, 40 %), or a negative number (with negativeFactor).
MExpression getDistPiece(const MExpression& v, int range, int numberType, int variableFactor,
                         int negativeFactor, int factorFirst, int& value1, int& value2, int& factorValue);
// Kind 0 a like-term problem, 1 one piece (slots 0-2), 2 a piece and a term (slots 0-3), else two pieces
// (slots 0-5).
MExpression createDistProblem(const MExpression& v, int kind, int range, int* values, int numberType,
                              int variableFactor, int negativeFactor, int factorFirst);
// c1 v + c2 v, a binomial and a term, or two binomials (not with noTwoBinomials).
MExpression createLikeTermProblem(const MExpression& v, int range, int numberType, int* values,
                                  int noTwoBinomials);
// v with one number by one operation (slot 0 the operation 0 + 1 - 2 * 3 /, slot 1 the number). Multiplying
// and dividing numbers are never 1 or -1: with integers and a range below 2 the number is 2.
MExpression getOneStepExpression(const MExpression& v, int range, int numberType, int* values,
                                 int allowReverse);
