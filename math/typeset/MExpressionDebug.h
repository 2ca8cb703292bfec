#pragma once

class CPtrList;
class CString;
class MExpression;
class QDebug;

// Developer aids around the simplifier; nothing in the user interface reaches them.

// The tree's debug text (print), then a blank when the stream spaces automatically.
QDebug operator<<(QDebug stream, MExpression const& expression);

// "Polynomial = " ("Polynomial (ascending) = ") and each MIntegerPolynomial of the list printed in x, in
// parentheses unless of degree 0. Null entries are left out.
CString dumpFactorList(CPtrList& factors, int ascending);
