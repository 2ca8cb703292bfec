#pragma once

#include <QtCore/QHash>

class MExpression;

// The two sides of a linear equation in one variable for the multi-step equations topic. Side A always
// holds the variable; with bothSides 0 side B is a number. kind is the number kind (3 integers, 2
// fractions, 1 decimals), r the range of the random numbers; with special set, identities and equations
// without a solution may come. ids are the six identity numbers of the question, cleared by the caller.
// Each is false when its draws keep failing; the sides are then not to be used.
bool createNoDistEquation(const MExpression& variable, int r, int kind, int bothSides, int special, MExpression& A,
                          MExpression& B, int* ids);
bool createOneDistEquation(const MExpression& variable, int r, int kind, int bothSides, int special,
                           MExpression& A, MExpression& B, int* ids);
bool createTwoDistEquation(const MExpression& variable, int r, int kind, int bothSides, int special,
                           MExpression& A, MExpression& B, int* ids);
// A side that equals target when the variable is x0, with its constant within spread * r; false when 11
// attempts could not keep it there.
bool createDistProblemWithValue(MExpression& out, int r, int kind, const MExpression& variable, int mode,
                                MExpression x0, MExpression target, int* ids, int spread, int forceMonomial);
// An identity or an equation without a solution that needs two distributions.
bool createTwoDistEquationSpecialCase(const MExpression& variable, int r, int kind, int bothSides,
                                      MExpression& A, MExpression& B, int* ids);
// Stores a copy of expression under its variable's coefficient times 1000 (the first one of a key stays);
// expression is left holding that coefficient. False when the coefficient has no value.
bool createTwoDistEquationSpecialCaseHelper_addExpressionToHash(QHash<long, MExpression*>& table,
                                                                MExpression& expression, char letter, long& key);
