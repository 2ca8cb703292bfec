#pragma once

class CPtrList;
class CString;
class MExpression;
class MMathFigure;
class MTableHelper;
class QDebug;

// Developer aids around the simplifier; nothing in the user interface reaches them.

// The tree's debug text (print), then a blank when the stream spaces automatically.
QDebug operator<<(QDebug stream, MExpression const& expression);

// "Polynomial = " ("Polynomial (ascending) = ") and each MIntegerPolynomial of the list printed in x, in
// parentheses unless of degree 0. Null entries are left out.
CString dumpFactorList(CPtrList& factors, int ascending);

// The results table of the simplification sampler: mode names and results in column pairs of twelve rows,
// a spacer column between the pairs, equal results on the same background.
void fillSimplificationSampler(const MExpression& expression, MTableHelper& results, int markTooWide);
// The results table under the centred, boxed original; owned by the caller, null without a figure factory.
MMathFigure* simplificationSamplerFigure(const MExpression& expression, int markTooWide);
