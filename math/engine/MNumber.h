#pragma once

#include "output/MMathJax.h"
#include "output/MPrintable.h"

class CArchive;
class CPoint;
class CString;
class MTextSize;
class QFont;
class VnPainter;

// The exact scalar of the expression engine: an integer, a fraction, a mixed
// number (an improper fraction shown as a whole part and a proper fraction) or
// a decimal, optionally times i, or the undefined value that stands in band for
// a division by zero. Only the fields of the current kind are meaningful.
// Arithmetic promotes kinds as exact arithmetic allows and simplifies every
// result; where a 64-bit integer result would overflow, the result is a decimal
// of the value instead of a wrapped integer.
class MNumber : public MPrintable
{
public:
    enum Kind
    {
        Decimal = 1,
        Fraction = 2,
        Integer = 3,
        Mixed = 4,
        Undefined = -99
    };

    // Every node holds a term and so a number: these are inline, for the millions made.
    MNumber() = default;
    // Not simplified: an integer 0 keeps its imaginary flag until simplify.
    MNumber(long value, int imaginary)
        : m_imaginary(imaginary)
        , m_integerValue(value)
    {
    }
    // Saves int arguments from having to choose between the long and the double
    // constructor.
    MNumber(int value, int imaginary)
        : MNumber(static_cast<long>(value), imaginary)
    {
    }
    // Becomes an integer when the value is a 32-bit integer within the tolerance.
    MNumber(double value, int imaginary);
    // Not reduced; a zero denominator gives the undefined number.
    MNumber(long numerator, long denominator, int mixed, int imaginary);
    MNumber(const MNumber& other) = default;
    MNumber& operator=(const MNumber& other) = default;
    ~MNumber() override = default;
    // A real integer; the other fields keep their contents.
    MNumber& operator=(long value);

    int getType() const { return m_kind; }
    bool isReal() const { return m_imaginary == 0; }
    bool isImaginary() const { return m_imaginary != 0; }
    void makeImaginary() { m_imaginary = 1; }
    void makeReal() { m_imaginary = 0; }

    // Simplifies first; true only for a real integer.
    bool asLong(long& value);
    operator int() const;
    // The real value; the imaginary flag is ignored and the undefined number
    // counts as 1.
    operator double() const;
    double asDecimal() const;
    // The numerator or denominator of a fraction or mixed number; the integer 0
    // for other kinds.
    MNumber getNumerator() const;
    MNumber getDenominator() const;
    bool isZero() const;
    bool isValueUnsimplified(long value) const;
    bool isI() const;
    bool isNegativeI() const;
    bool hasNegativeRealValue() const;
    bool hasPositiveRealValue() const;
    bool hasNonnegativeRealValue() const;

    // False and unchanged for the undefined number.
    bool changeSign();
    void simplify();
    // simplify without moving the sign out of the denominator and without
    // reducing.
    void simplifyType();

    MNumber operator-() const;
    MNumber operator*(const MNumber& b) const;
    MNumber& operator*=(const MNumber& b);
    // A zero divisor gives the undefined number.
    MNumber operator/(const MNumber& b) const;
    MNumber& operator/=(const MNumber& b);

    // Integers, nearly every comparison, compare inline.
    bool operator==(const MNumber& b) const
    {
        if ((m_imaginary != 0) != (b.m_imaginary != 0))
            return false;
        if (m_kind == Integer && b.m_kind == Integer)
            return m_integerValue == b.m_integerValue;
        return equalsAsDecimals(b);
    }
    bool operator!=(const MNumber& b) const { return !(*this == b); }
    // The same kind and the same stored parts: equal numbers that print or reduce differently are told apart.
    bool isIdenticalTo(const MNumber& b) const;
    bool operator<(const MNumber& b) const;
    bool operator>(const MNumber& b) const;
    bool operator<=(const MNumber& b) const;
    bool operator>=(const MNumber& b) const;

    // Debug text: 2.5, 3/4, 3 1/2, -i, 3/4i, "ERROR 011.4".
    CString print() const;
    // The magnitude of a decimal as text, without sign ("%.12g" without trailing
    // zeros).
    CString getDecimalAbsDisplayString() const;
    MTextSize PDOutput(VnPainter* painter, CPoint& point, QFont* font, int noSign, int omitUnit,
                       int measureOnly);
    // TeX for type 0, AsciiMath for any other type; empty for the undefined
    // number.
    CString printToMathJax(MMathJax::Type type, int noSign, int omitUnit) const;
    int numSignificantDigits() const;
    int numDecimalPlaces() const;

    // Splits the number into outside^n * inside; n is 1 or more.
    void reduceRoot(int n, MNumber& outside, MNumber& inside) const;
    bool canReduceRoot(int n) const;
    // A hash for telling values apart: equal real values give equal signatures
    // whatever their kind.
    unsigned getSignature() const;

    MTextSize PDOutput(VnPainter* painter, CPoint& point, int measureOnly) override;
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;

    friend bool addNumbers(const MNumber& a, const MNumber& b, MNumber& result);
    friend MNumber absReal(const MNumber& n);
    friend void cancelGCF(MNumber& a, MNumber& b);
    friend bool getNextFactors(MNumber& a, MNumber& b);
    friend CArchive& operator<<(CArchive& ar, MNumber& n);
    friend CArchive& operator>>(CArchive& ar, MNumber& n);

private:
    // operator== unless both are integers: equal as decimals within areEqual's tolerance.
    bool equalsAsDecimals(const MNumber& b) const;
    void setInteger(long value);
    void setFraction(long numerator, long denominator);
    void setDecimal(double value);
    void setUndefined();
    // simplify, and simplifyType without the reduction.
    void simplifyKind(bool reduce);
    // A positive denominator and no common factor.
    void reduceFraction();
    // The decimal becomes an integer when it equals a 32-bit integer within the
    // tolerance.
    void integerFromDecimal();
    // Negates the value in place; a value whose negation does not fit becomes a
    // decimal.
    void negateValue();
    void negatePart(long& part);
    // The truncated whole part and the absolute proper remainder of a fraction or
    // mixed number.
    long wholePart() const;
    long properRemainder() const;

    // The two ints side by side: every term holds a number, and every node a term.
    int m_kind = Integer;
    int m_imaginary = 0;
    double m_decimalValue = 1.0;
    long m_numerator = 1;
    long m_denominator = 1;
    long m_integerValue = 1;
};

bool bothRealOrImag(const MNumber& a, const MNumber& b);
// A real copy with absolute values; kind unchanged, not simplified.
MNumber absReal(const MNumber& n);
// result = a + b, simplified. False, with result untouched, for a real number
// plus an imaginary one when the real one is not 0.
bool addNumbers(const MNumber& a, const MNumber& b, MNumber& result);
bool addNumbersOptimized(MNumber& a, const MNumber& b);
bool subtractNumbers(const MNumber& a, const MNumber& b, MNumber& result);
// Divides two coefficients by their common factor, leaving integers where it
// can.
void cancelGCF(MNumber& a, MNumber& b);
// Integer power by repeated squaring; wraps on overflow, which the root
// searches use as their stop.
long powInt(long base, unsigned exponent);
// The digits of "%li", the minus sign not counted; the larger of the two for
// two values.
int numSignificantDigits(long value);
int numSignificantDigits(long a, long b);

// Continued-fraction recovery of a fraction from a double; false outside 2^-63
// to 2^63 and when 19 convergents do not meet the tolerance.
bool decimalToFraction(double x, long& numerator, long& denominator);
// Steps (a, b) to the next factor pair of the same product: positive divisors
// ascending, then their negatives, then times i, then times -i. False for
// non-integers, a zero product and after the last pair.
bool getNextFactors(MNumber& a, MNumber& b);
bool getNextFactors(long& a, long& b);

CArchive& operator<<(CArchive& ar, MNumber& n);
CArchive& operator>>(CArchive& ar, MNumber& n);

extern const MNumber g_Num_0;
extern const MNumber g_Num_1;
extern const MNumber g_Num_Neg_1;
extern const MNumber g_NumVar_i;
