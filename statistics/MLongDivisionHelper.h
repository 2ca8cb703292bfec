#pragma once

#include "core/CString.h"

class MFixedCharacterGrid;
class MMathList;

// A long division written out as by hand on a fixed character grid: divisor, bracket, dividend, quotient
// above, and for every step the product, minus sign, line and difference with the digits brought down, the
// remainder after "R". Decimals are scaled to whole numbers (both values times 10 to the decimal places);
// the quotient's point and the zeros the shift appends (grey) are drawn. A plain value object.
//
// Divisions the layout cannot show are refused: asShape then gives an empty grid and getAnswer "-1". Those
// are a divisor of 0 or less, a negative dividend, a quotient or divisor beyond 32 bits, a double that "%g"
// writes with an exponent, and a dividend whose text starts ".0" (its digits would not line up with the work).
class MLongDivisionHelper
{
public:
    // Both values already scaled by 10 to the decimal places.
    MLongDivisionHelper(long long dividend, long long divisor, int decimalPlaces);
    MLongDivisionHelper(double dividend, double divisor);

    void init(long long dividend, long long divisor, int decimalPlaces);
    // "%lli" with a point before the last decimalPlaces digits, trailing zeros and point trimmed; no zero
    // before a leading point.
    CString toString(long long value, int decimalPlaces) const;
    void trimZerosRight(CString& text) const;
    // The decimal places of value's "%g" text; its digits without the point go to digits.
    static int doubleParts(double value, long long& digits);
    CString print() const;
    bool isRefused() const { return m_refused; }

    // A new grid with the layout; the caller owns it. Sets steps, quotient and remainder.
    MFixedCharacterGrid* asShape();
    // One math object that owns the grid of asShape.
    MMathList asList();
    // "%d" or "%d R %d"; a quotient drawn with a point is written as drawn. "-1" before asShape.
    CString getAnswer() const;
    void addLongDivisionSymbol(MFixedCharacterGrid* grid) const;

    long long dividend = 0;
    long long divisor = 1;
    long long effectiveDivisor = 1;
    int decimalPlaces = 0;
    CString dividendText;
    CString divisorText;
    int steps = -1;
    int quotient = -1;
    int remainder = -1;

private:
    bool m_refused = false;
    // The quotient as drawn, when the figure shows it with a decimal point.
    CString m_pointedQuotient;
};

// The divisor with its trailing zeros removed, at most decimalPlaces of them.
long long calculateEffectiveDivisor(long long divisor, int decimalPlaces);
