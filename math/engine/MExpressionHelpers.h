#pragma once

#include <vector>

class CString;
class MExpression;

// Helpers that take or give expression trees: unsimplified quotients, tolerant orderings, and the readers
// of function-call texts and number texts. Arrays handed out are made with new[] and belong to the
// caller. Nothing here throws; failures are null, false and an error text for the user.

// A copy of n when d is exactly the integer 1, else the unsimplified quotient n / d.
MExpression createQuotientUnsimplified(const MExpression& n, const MExpression& d);
// The size that createQuotientUnsimplified(n, d) would have.
int sizeOfQuotient(const MExpression& n, const MExpression& d);
// Equal trees, or both with a numeric value and a's smaller (larger).
bool expressionLessThanOrEq(const MExpression& a, const MExpression& b);
bool expressionGreaterThanOrEq(const MExpression& a, const MExpression& b);

// Positions of op in typed text outside parentheses, brackets and double quotes.
std::vector<int> topLevelPositions(const CString& text, char op);

// The arguments of name(a, b, ...) as expressions carrying the output option (callers pass the
// trigonometric units, 90 or 91); null with "Function parameter required" or "Invalid expression '%s'".
MExpression* parseFunctionArgumentsExp(const CString& text, int& count, CString& error, int option);
// The numeric values of count expressions; null with "Could not approximate %s".
double* expArrayToDouble(MExpression* expressions, int count, CString& error);
// The two above in turn; count keeps the number of arguments even when a value is missing.
double* parseFunctionArgumentsExpToDouble(const CString& text, int& count, CString& error, int option);

// The same after checking the call's name, which is handed back; null when the call is not well formed.
MExpression* parseExpFunction(CString call, CString& name, int& count, CString& error, int trigUnits);
double* parseExpDoubleFunction(CString call, CString& name, int& count, CString& error, int trigUnits);
// The numeric value of a typed expression, trigonometry in the given units (90 degrees, 91 radians).
bool strToDouble(const CString& text, double& value, CString& error, int trigUnits);
