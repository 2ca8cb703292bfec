#pragma once

#include "core/CObject.h"

class MExpression;
class MMathObject;

// A number in scientific notation, mantissa x 10^exponent, as worksheets on scientific notation need it:
// random numbers (some deliberately not in normal form), wrong-answer variants and arithmetic. Normal form
// is 1 <= |mantissa| <= 10. A mantissa of 0, an infinity or NaN is left as it is by normalising, and
// exponent arithmetic saturates at the ends of the 32-bit range.
class MSciNumber : public CObject
{
    VN_DECLARE_PERSISTENT(MSciNumber)

public:
    MSciNumber() = default;
    MSciNumber(double mantissa, int exponent, int normalize);

    double getMantissa() const { return m_mantissa; }
    int getExponent() const { return m_exponent; }
    void normalize();

    // Equal values after normalising copies: equal exponents, mantissas equal within areEqual.
    bool operator==(const MSciNumber& other) const;
    bool operator!=(const MSciNumber& other) const { return !(*this == other); }
    // Products, quotients and powers round the mantissa to three decimals; sums and differences do not.
    MSciNumber operator*(const MSciNumber& other) const;
    MSciNumber operator/(const MSciNumber& other) const;
    MSciNumber operator^(int n) const;
    MSciNumber operator+(const MSciNumber& other) const;
    MSciNumber operator-(const MSciNumber& other) const;
    // The mantissa becomes trunc(m * scale + 0.5) / scale (scale a power of ten).
    void round(int scale, int normalize);

    // The value in decimal notation as a text math object, "0.045", "123000" (MSciNumber_notation.cpp).
    MMathObject getStandardNotation() const;
    // The unsimplified m x 10^e with a cross sign.
    MExpression getScientificNotation() const;
    // exponent + trunc(|m| * 10000) * 10000 + 1000 of the normalised value, wrapping.
    int getIDConstant() const;
    // Turns the number into a random wrong answer: another exponent, or the mantissa shifted by a place.
    void getVariant();

    // Version 1, the mantissa as a double, the exponent's 32 bits.
    void Serialize(CArchive& ar) override;

private:
    double m_mantissa = 0;
    int m_exponent = 0;
};

// A random number with a mantissa of up to three figures and an exponent in -maxExponent..maxExponent; with
// chanceNotNormal percent it is moved out of normal form, which the answer tells.
bool createScientificNumber(MSciNumber& n, int chanceNotNormal, int maxExponent);
