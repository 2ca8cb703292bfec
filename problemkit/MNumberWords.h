#pragma once

// Numbers as English words ("twelve and twenty-five hundredths"), place names, ordinals, grouped digits,
// decimal precision and the names of polynomial degrees and term counts. Failures come back as text in
// place of the words ("Error 644p", "TOO BIG").

class CString;
class MExpression;

// The words of a non-negative decimal numeral (digits, "," and space separators, at most one "."); any
// other text comes back unchanged.
CString getNumberName(CString numeral);
// The numeral ("%g", "%li", "%i") or, when vnRand mod 100 < percent, its words; one draw. The expression
// form gives "Can't approximate value [e2]." without a draw when it has no decimal value.
CString getNumberName(double value, int percent);
CString getNumberName(long value, int percent);
CString getNumberName(int value, int percent);
CString getNumberName(MExpression value, int percent);

// "ones", "hundred", "ten-thousandths" ...: places 0..14 whole, negative ones fractional.
CString getPlaceName(int index, int plural);
// "th" when |n| mod 100 lies in 11..13, else by the last digit.
CString getOrdinalSuffix(long n);
CString getOrdinalNumber(long n);
// Decimal text, with commas every three digits when commas is set (a sign is left out of the grouping).
CString numberToString(long n, int commas);

CString asString(int value);
CString asString(long value);
CString asString(double value);
// "Value could not be approximated [e16]." when the expression has no decimal value.
CString asString(MExpression value);

// The decimal places (0..6) needed to write x; -1 when more are needed.
int getPrecision(double x);

CString getDegreeName(int degree, int quarticWord, int quinticWord);
CString getTermsName(int count);
