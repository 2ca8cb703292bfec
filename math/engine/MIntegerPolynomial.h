#pragma once

#include <vector>

class CPtrList;
class CString;
class MExpression;

// Bound of every running value of an evaluation or a division: operations that would leave it give up.
constexpr long long kPolynomialValueLimit = 2147483645LL;

// True when v lies outside +-kPolynomialValueLimit.
bool willOverflowLong(long long& v);
// An upper bound of the number of positive divisors of n (the divisor count of the last record holder not
// above |n|, odd record holders for odd n); 2016 even and 720 odd above the tables.
int numPositiveFactorsUpperBound(long long n);
// The positive divisors of |n| ascending, built from its prime powers (1, 0 for n = 0); never more than
// numPositiveFactorsUpperBound(n), keeping the smallest and their co-divisors when there are more. Trial
// division is capped: a part without a prime below 2^20 is taken as one prime.
std::vector<long long> positiveDivisors(long long n);
// Whether a rational-root search over the divisors of lead and constant is no longer than one over two
// numbers below maxCoef can be: it costs their divisor counts, not the size of the numbers.
bool rationalRootSearchIsShort(long long lead, long long constant, int maxCoef);

// A polynomial in one unnamed variable with 64-bit integer coefficients, element k being the coefficient
// of x^k. The empty polynomial (no array, degree -1) stands for no polynomial at all; the zero polynomial
// is degree 0 with coefficient 0. Elements above the degree are allocated but always zero. The array is
// owned. Divisions, evaluation and factoring are exact: a running value that leaves +-kPolynomialValueLimit
// or a degree above kMaxDegree makes the operation give up (null, false, or the empty polynomial) rather
// than wrap.
class MIntegerPolynomial
{
public:
    // Degrees above this are refused, so that no input can ask for a huge array or a long search.
    static constexpr int kMaxDegree = 1000;

    MIntegerPolynomial() = default;
    // n zero coefficients, degree n - 1; empty for n outside 1..kMaxDegree + 1.
    explicit MIntegerPolynomial(int n);
    // Coefficients from the highest power down to the constant.
    MIntegerPolynomial(long a1, long a0);
    MIntegerPolynomial(long a2, long a1, long a0);
    MIntegerPolynomial(long a3, long a2, long a1, long a0);
    MIntegerPolynomial(long a4, long a3, long a2, long a1, long a0);
    MIntegerPolynomial(long a5, long a4, long a3, long a2, long a1, long a0);
    // The polynomial of a term (minTerms <= 1) or of a sum of at least minTerms terms in at most one
    // variable with real integer coefficients; empty otherwise.
    MIntegerPolynomial(MExpression& e, int minTerms);
    MIntegerPolynomial(const MIntegerPolynomial& other);
    MIntegerPolynomial& operator=(const MIntegerPolynomial& other);
    MIntegerPolynomial& operator=(long c);
    ~MIntegerPolynomial();

    // n more (zero) elements; nothing for n <= 0 or beyond kMaxDegree + 1 elements.
    void grow(int n);
    // A non-zero coefficient beyond kMaxDegree makes the polynomial empty.
    void setCoefficient(unsigned k, long c);

    long long operator[](unsigned k) const;
    bool operator==(const MIntegerPolynomial& other) const;
    bool operator!=(const MIntegerPolynomial& other) const { return !(*this == other); }
    bool isValid() const { return m_allocated != 0 && m_degree != -1; }
    int getDegree() const { return m_degree; }
    int allocatedSize() const { return m_allocated; }
    long long leadingCoefficient() const;
    bool leadingCoefficientIsNegative() const;
    bool constantIsNegative() const;
    bool coefAllNonzero() const;
    bool coefAllLessThan(int m) const;
    // Saturates at the largest long long for the most negative coefficient.
    long long greatestCoefByAbs() const;
    int countTerms() const;
    // "3x³ - x + 5" in the variable text var.
    CString print(CString var) const;

    // A coefficient that cannot be negated makes the polynomial empty.
    void changeAllSigns();
    // Empty when a coefficient overflows 64 bits or the degree exceeds kMaxDegree.
    MIntegerPolynomial operator*(const MIntegerPolynomial& other) const;
    bool evaluateAt(long v, long& out) const;

    // Each division makes this the quotient and returns the divisor as a new polynomial (owned by the
    // caller), or returns null and leaves this unchanged.
    MIntegerPolynomial* divideBy(long r);
    // By a*x - b.
    MIntegerPolynomial* divideBy(long a, long b);
    // By a*x^2 + b*x + c; by b*x + c when a is 0.
    MIntegerPolynomial* divideBy(long a, long b, long c);
    bool isDivisibleBy(long a, long b) const;
    bool isDivisibleBy(long a, long b, long c) const;

    bool valuePassesUpperBoundTest(long v) const;
    bool valuePassesLowerBoundTest(long v) const;
    // -1 when no bound up to 999 is found.
    int getLeastUpperBound() const;
    // 1 when no bound down to -999 is found.
    int getGreatestLowerBound() const;
    // The synthetic-division row by x - v, for debugging.
    CString dumpSyntheticDivisionBy(long v) const;

    // Factoring over the integers. Found factors are appended to list as heap polynomials owned by the
    // caller; this becomes the cofactor, so the product of the listed factors and this is unchanged.
    // maxCoef > 0 stops after the common factor when a coefficient reaches +-maxCoef; allowMiddleTerm 0
    // restricts the quadratic factors of the interpolation to those without an x term.
    bool factor(CPtrList* list, int maxCoef, int allowMiddleTerm);
    // Whether factor() may search without the limit maxCoef: every coefficient is within it, or after the
    // common factor the rational-root search over the leading and constant coefficients is short.
    bool divisorSearchesWithin(int maxCoef) const;
    bool extractCommonFactor(CPtrList* list);
    bool factorByQuadraticForm(CPtrList* list, int maxCoef, int allowMiddleTerm);
    bool factorByRationalRoots(CPtrList* list);
    bool factorByQuadraticInterpolation(CPtrList* list, int allowMiddleTerm);

private:
    // Takes the coefficients from the constant up; the degree becomes the highest non-zero one.
    void setFromAscending(const long* ascending, int count);
    void allocate(int count);
    void release();
    void clearAboveDegree();
    void lowerDegreeToHighestNonzero();
    // The quotient by a*x - b into quotient (which may be null for the test alone); false when the division
    // is not exact or a running value leaves the range.
    bool linearQuotient(long a, long b, long long* quotient) const;
    bool quadraticQuotient(long a, long b, long c, long long* quotient) const;
    // Replaces coefficients 0..degree - removed with the quotient and drops the degree by removed.
    void takeQuotient(const long long* quotient, int removed);
    bool coefficientBeyondLimit(int maxCoef) const;

    long long* m_coefficients = nullptr;
    int m_allocated = 0;
    int m_degree = -1;
};

// Changes the signs of the factors (heap MIntegerPolynomial pointers) whose leading coefficient, or
// constant when ascending, is negative, when there is an even number of them: the product keeps its sign.
void beautifyFactorList(CPtrList* factors, int ascending, int unused = 0);
// Deletes the polynomials of a factor list (heap MIntegerPolynomial pointers) and empties it.
void deleteFactorList(CPtrList& factors);
