/*
 * Turns numbers into text, plain through print() and for MathJax through printToMathJax(), and
 * counts digits and decimal places. The text of a Decimal comes from getDecimalAbsDisplayString(),
 * which leaves the sign to its callers, and the counts are taken from that same text so that they
 * agree with what is shown.
 */
#include "math/engine/MNumber.h"

#include "core/CString.h"
#include "math/engine/MCheckedArithmetic.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Numbers are printed in every summand of every print: the digits straight into the text, as %li writes them,
// without a formatted print's two passes.
CString formatLong(long value)
{
    char digits[24];
    // std::to_chars writes no terminating zero, so the length has to be passed on.
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    return CString(digits, static_cast<int>(end.ptr - digits));
}

} // namespace

CString MNumber::getDecimalAbsDisplayString() const
{
    // %.12g's digits, with a point whatever the locale says.
    char digits[40];
    const std::to_chars_result end =
        std::to_chars(digits, digits + sizeof digits, std::fabs(m_decimalValue), std::chars_format::general, 12);
    CString text(digits, static_cast<int>(end.ptr - digits));
    // Trailing zeros of an exponent ("1.5e+10") are digits of the exponent, not
    // of the fraction.
    if (text.Find('.') >= 0 && text.Find('e') < 0) {
        text.TrimRight('0');
        // Must follow the zeros: 2.00 shrinks to "2." and only then loses its point.
        text.TrimRight('.');
    }
    return text;
}

CString MNumber::print() const
{
    CString text;
    switch (m_kind) {
    case Decimal:
        if (m_decimalValue < 0.0)
            text = "-";
        text += getDecimalAbsDisplayString();
        break;
    case Fraction:
        text = formatLong(m_numerator) + "/" + formatLong(m_denominator);
        break;
    case Integer:
        // A coefficient of 1 stays empty and -1 leaves only the minus, so the shared step at the
        // end gives "i" and "-i".
        if (m_imaginary && m_integerValue == 1)
            break;
        if (m_imaginary && m_integerValue == -1)
            text = "-";
        else
            text = formatLong(m_integerValue);
        break;
    case Mixed:
        text.Format("%li %li/%li", wholePart(), properRemainder(), m_denominator);
        break;
    default:
        text = "ERROR 011.4";
        break;
    }
    if (m_imaginary)
        text += "i";
    return text;
}

// noSign suppresses the sign for callers that place it themselves. omitUnit drops the digit of a
// real Integer 1 or -1, as a coefficient needs, and has no effect on the other kinds.
CString MNumber::printToMathJax(MMathJax::Type type, int noSign, int omitUnit) const
{
    const bool tex = type == MMathJax::TeX;
    CString text;
    switch (m_kind) {
    case Decimal:
        if (!noSign && m_decimalValue < 0.0)
            text = "-";
        text += getDecimalAbsDisplayString();
        break;
    case Fraction: {
        long n = m_numerator;
        if (noSign && n < 0)
            vn::checked::negate(n, n);
        if (!tex) {
            // Brackets go around the numerator only when both parts are negative, as in (-1)/-2.
            text.Format(n < 0 && m_denominator < 0 ? "(%li)/%li" : "%li/%li", n, m_denominator);
        } else if (n < 0 && m_denominator > 0) {
            // In TeX the minus goes before the whole fraction instead of into its numerator.
            long positive = n;
            vn::checked::negate(n, positive);
            text = "-\\frac" + MMathJax::makeTeXFracArgument(positive) +
                   MMathJax::makeTeXFracArgument(m_denominator);
        } else {
            text = "\\frac" + MMathJax::makeTeXFracArgument(n) + MMathJax::makeTeXFracArgument(m_denominator);
        }
        break;
    }
    case Integer: {
        const long value = m_integerValue;
        if (m_imaginary && (value == 1 || value == -1)) {
            if (value == -1 && !noSign)
                text = "-";
        } else if (value < 0) {
            if (!noSign)
                text = "-";
            // -1 with omitUnit leaves just the minus, or nothing at all when noSign is set too.
            if (!(omitUnit && value == -1)) {
                CString digits;
                // Printing the unsigned magnitude also covers LONG_MIN, which could not be negated
                // as a long.
                digits.Format("%lu", vn::checked::magnitude(value));
                text += digits;
            }
        } else if (!(omitUnit && value == 1)) {
            text = formatLong(value);
        }
        break;
    }
    case Mixed: {
        long whole = wholePart();
        // Only the whole part carries a sign, because properRemainder() works on magnitudes.
        if (noSign && whole < 0)
            vn::checked::negate(whole, whole);
        const long remainder = properRemainder();
        if (tex) {
            text.Format("%li\\frac", whole);
            text += MMathJax::makeTeXFracArgument(remainder) + MMathJax::makeTeXFracArgument(m_denominator);
        } else {
            text.Format("%li %li/%li", whole, remainder, m_denominator);
        }
        break;
    }
    default:
        // The undefined number has no text, not even its imaginary unit.
        return CString();
    }
    if (m_imaginary)
        text += "i";
    return text;
}

// Counts the written digits without the sign, trailing zeros included: -120 gives 3.
int numSignificantDigits(long value)
{
    const CString text = formatLong(value);
    return text.GetLength() - (text.Find('-') >= 0 ? 1 : 0);
}

int numSignificantDigits(long a, long b)
{
    return std::max(numSignificantDigits(a), numSignificantDigits(b));
}

int MNumber::numSignificantDigits() const
{
    switch (m_kind) {
    case Decimal: {
        CString text = getDecimalAbsDisplayString();
        // The zero before the point does not count, but zeros after it do: 0.05 gives 2.
        if (text[0] == '0')
            text.Delete(0);
        return text.GetLength() - (text.Find('.') >= 0 ? 1 : 0);
    }
    case Fraction:
        // The :: is needed because the member of the same name hides the free functions here.
        return ::numSignificantDigits(m_numerator, m_denominator);
    case Integer:
        return ::numSignificantDigits(m_integerValue);
    case Mixed:
        return std::max(::numSignificantDigits(wholePart()),
                        ::numSignificantDigits(properRemainder(), m_denominator));
    default:
        return 1;
    }
}

// Counts places in the displayed text, not in the binary value: 2.75 gives 2 and 0.1 gives 1.
int MNumber::numDecimalPlaces() const
{
    if (m_kind != Decimal)
        return 0;
    const CString text = getDecimalAbsDisplayString();
    const int point = text.Find('.');
    return point < 0 ? 0 : text.GetLength() - point - 1;
}
