/*
 * Answers questions about integers and polynomials without keeping any state between calls. Trial
 * division yields prime factors, these build the divisor list, and the divisors in turn feed the
 * factor text and the p/q candidates for rational zeros. The polynomial functions simplify a copy
 * of the expression first, then read its coefficients by degree, and either pass integers on to
 * the integer versions or count sign changes. Values to be factored go in as unsigned magnitudes,
 * so negative input behaves like positive input.
 */
#include "problemkit/MNumberTheory.h"

#include "core/CString.h"
#include "core/VnNumeric.h"
#include "core/VnText.h"
#include "math/objects/MFancyText.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTypesetFonts.h"
#include "problemkit/MKitExpressions.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Negating in unsigned arithmetic gives LONG_MIN its true magnitude, which a signed negation could
// not represent.
unsigned long magnitudeOf(long n)
{
    return n < 0 ? 0ul - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
}

// Prime factors with their exponents, by trial division up to the root of what remains.
std::vector<std::pair<unsigned long, int>> primeFactors(unsigned long n)
{
    std::vector<std::pair<unsigned long, int>> factors;
    // Comparing p with n / p avoids overflow in p * p, and the bound shrinks as factors are
    // divided out. After 2 only odd p are tried. For 60, p = 2 leaves 15, p = 3 leaves 5, and the
    // loop stops at p = 5.
    for (unsigned long p = 2; p <= n / p; p += p == 2 ? 1 : 2) {
        int exponent = 0;
        while (n % p == 0) {
            n /= p;
            ++exponent;
        }
        if (exponent > 0)
            factors.emplace_back(p, exponent);
    }
    // What remains above 1 has no divisor up to its root, so it is itself prime (the 5 of 60). For
    // n of 0 or 1 the list stays empty.
    if (n > 1)
        factors.emplace_back(n, 1);
    return factors;
}

} // namespace

std::vector<unsigned long> positiveDivisors(unsigned long n)
{
    if (n == 0)
        return {};
    std::vector<unsigned long> divisors = {1};
    for (const auto& [prime, exponent] : primeFactors(n)) {
        // The size is fixed before the list grows, so each power multiplies only divisors free of
        // this prime and none appears twice. For 12, {1} becomes {1, 2, 4}, then {1, 2, 4, 3, 6,
        // 12}, hence the sort at the end.
        const size_t before = divisors.size();
        unsigned long power = 1;
        for (int e = 1; e <= exponent; ++e) {
            power *= prime;
            for (size_t i = 0; i < before; ++i)
                divisors.push_back(divisors[i] * power);
        }
    }
    std::sort(divisors.begin(), divisors.end());
    return divisors;
}

namespace {

int truncatedToInt(double value)
{
    const double t = std::trunc(value);
    // The negated comparison also catches NaN, which becomes INT_MIN; casting NaN or an
    // out-of-range double to int is undefined.
    if (!(t > INT_MIN - 1.0))
        return INT_MIN;
    if (!(t < INT_MAX + 1.0))
        return INT_MAX;
    return static_cast<int>(t);
}

// The leading coefficient and the first non-zero one below it, both rounded; the degree of the latter, or
// -1 when all are zero.
void leadingAndLowest(const MExpression& polynomial, int degree, long& lead, long& constant,
                      int& lowestDegree)
{
    lead = roundCoefficient(coefficientOfDegree(polynomial, degree));
    constant = 0;
    lowestDegree = -1;
    // The scan runs upward from degree 0. For x^3 - 2x it stops at degree 1 with constant -2; a
    // lowest degree above 0 means that x divides the polynomial.
    for (int d = 0; d < degree; ++d) {
        const long c = roundCoefficient(coefficientOfDegree(polynomial, d));
        if (c != 0) {
            constant = c;
            lowestDegree = d;
            return;
        }
    }
}

long absolute(long n)
{
    // LONG_MIN has no positive counterpart in a long, so it is capped at LONG_MAX.
    return n == LONG_MIN ? LONG_MAX : std::labs(n);
}

int signChanges(const MExpression& polynomial, bool atMinusX)
{
    MExpression copy = simplifiedIn(polynomial, SISUMOFQUOTIENTS);
    copy.makeFractionsIntoCoefficients(0);
    const int degree = copy.getDegree(0, 0);
    if (degree < 0)
        return 0;
    int changes = 0;
    int previous = 0;
    // For x^3 - 3x + 2 the coefficients from degree 0 up are 2, -3, 0, 1, which makes two changes.
    // At -x the odd degrees flip to give 2, 3, 0, -1, which makes one.
    for (int d = 0; d <= degree; ++d) {
        double c = coefficientOfDegree(copy, d);
        if (atMinusX && d % 2 == 1)
            c = -c;
        // A zero coefficient leaves previous alone, so signs are compared across the gap.
        if (areEqual(c, 0))
            continue;
        const int sign = c < 0 ? -1 : 1;
        if (previous != 0 && sign != previous)
            ++changes;
        previous = sign;
    }
    return changes;
}

void leadingThree(const MExpression& e, int& first, int& second, int& third)
{
    // The outputs are cleared first, so coefficients below degree 0, or all three for no
    // polynomial, read as 0.
    first = second = third = 0;
    const MExpression copy = simplifiedIn(e, SIQUOTIENTOFSUMS);
    const int degree = copy.getDegree(0, 0);
    if (degree < 0)
        return;
    first = truncatedToInt(coefficientOfDegree(copy, degree));
    if (degree > 0)
        second = truncatedToInt(coefficientOfDegree(copy, degree - 1));
    if (degree > 1)
        third = truncatedToInt(coefficientOfDegree(copy, degree - 2));
}

} // namespace

long cancelGCF(long& a, long& b)
{
    const long g = GCF(a, b);
    a /= g;
    b /= g;
    return g;
}

long LCM(long a, long b)
{
    if (a == 0 || b == 0)
        return 0;
    long product = 0;
    // Dividing by the common factor before multiplying keeps the intermediate small: 4 and 6 give
    // 4 * 3 = 12. LONG_MIN is refused because labs could not return its magnitude.
    if (__builtin_mul_overflow(a, b / GCF(a, b), &product) || product == LONG_MIN)
        return 0;
    return std::labs(product);
}

long LCM(long a, long b, long c)
{
    if (a == 0 || b == 0 || c == 0)
        return 0;
    // If the inner multiple does not fit it comes back as 0, and the outer call then returns 0
    // too.
    return LCM(a, LCM(b, c));
}

int getNumFactors(long n)
{
    if (n == 0)
        return 0;
    int count = 1;
    // Each prime may be used 0 to exponent times: 12 = 2^2 * 3 has 3 * 2 = 6 divisors.
    for (const auto& factor : primeFactors(magnitudeOf(n)))
        count *= factor.second + 1;
    return count;
}

bool oneIsFactorOfOther(long a, long b)
{
    if (a == 0 || b == 0)
        return false;
    // Unsigned remainders avoid the overflow of LONG_MIN % -1.
    const unsigned long x = magnitudeOf(a), y = magnitudeOf(b);
    return x % y == 0 || y % x == 0;
}

int numPrimesLessThanOrEqualTo(long n)
{
    if (n < 2)
        return 0;
    if (n > INT_MAX)
        return -1;
    std::vector<bool> composite(static_cast<size_t>(n) + 1, false);
    int count = 0;
    for (long i = 2; i <= n; ++i) {
        if (composite[static_cast<size_t>(i)])
            continue;
        ++count;
        // Multiples below i * i were already struck out by a smaller prime. The INT_MAX limit on n
        // keeps i * i within a 64-bit long.
        for (long j = i * i; j <= n; j += i)
            composite[static_cast<size_t>(j)] = true;
    }
    return count;
}

CString getFactorList(int n)
{
    const std::vector<unsigned long> divisors = positiveDivisors(magnitudeOf(n));
    CString list;
    for (size_t i = 0; i < divisors.size(); ++i) {
        if (i > 0)
            list += ", ";
        list += formatString("%lu", divisors[i]);
    }
    return list;
}

int getNumPossibleRationalZeros(long lead, long constant)
{
    if (constant == 0)
        return 1;
    if (lead == 0)
        return 0;
    std::vector<double> recorded;
    for (unsigned long q : positiveDivisors(magnitudeOf(lead))) {
        for (unsigned long p : positiveDivisors(magnitudeOf(constant))) {
            const double value = round(static_cast<double>(p) / static_cast<double>(q), 1000);
            // Equal quotients count once. For lead 2 and constant 6, the eight quotients include 1
            // and 3 twice, so six remain and the result is 12.
            if (std::none_of(recorded.begin(), recorded.end(), [&](double r) { return areEqual(r, value); }))
                recorded.push_back(value);
        }
    }
    return 2 * static_cast<int>(recorded.size());
}

int getNumPossibleRationalZeros(MExpression polynomial)
{
    polynomial.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    const int degree = polynomial.getDegree(0, 0);
    if (degree < 0)
        return 0;
    long lead = 0, constant = 0;
    int lowest = -1;
    leadingAndLowest(polynomial, degree, lead, constant, lowest);
    return getNumPossibleRationalZeros(absolute(lead), absolute(constant));
}

MMathList getAllPossibleRationalZeros(long lead, long constant, int width, int fontSize, bool includeZero)
{
    MMathList result;
    if (constant < 1) {
        result.append(MMathObject(MExpression(0), 0));
        result.setBaseFontSize(fontSize);
        return result;
    }
    // The run's size is the list's font size in points; a negative size would leave it at the font's own
    // few pixels, too small to see in twips.
    const MFancyText signRun("± ", 0, fontSize / 20, CString(svgAwareSymbolFamily()), 0);
    std::vector<MMathList> items;
    if (includeZero)
        items.emplace_back(MMathObject(MExpression(0), 0));
    for (unsigned long q : positiveDivisors(magnitudeOf(lead))) {
        for (unsigned long p : positiveDivisors(magnitudeOf(constant))) {
            MMathList item{MMathObject(signRun)};
            const MExpression value = simplifiedIn(
                MExpression(static_cast<long>(p)) / MExpression(static_cast<long>(q)), SIQUOTIENTOFSUMS);
            item.append(MMathObject(value, 0));
            // Values are compared after simplification, so 2/2 is dropped when 1/1 is already
            // listed.
            if (std::find(items.begin(), items.end(), item) == items.end())
                items.push_back(item);
        }
    }
    const int limit = width < 101 ? 2880 : width;
    MVerticalList lines;
    MMathList line;
    line.setBaseFontSize(fontSize);
    for (const MMathList& item : items) {
        if (line.count() > 0)
            line.append(MMathObject(", "));
        line.append(item);
        if (line.getSize(nullptr).width() > limit) {
            lines.append(line);
            line.removeAll();
        }
    }
    // The last line never passed the limit inside the loop, so it has to be added here.
    if (line.count() > 0)
        lines.append(line);
    result.append(MMathObject(lines));
    result.setBaseFontSize(fontSize);
    return result;
}

MMathList getAllPossibleRationalZeros(MExpression polynomial, int width, int fontSize)
{
    polynomial.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    polynomial.removeDenominator();
    const int degree = polynomial.getDegree(0, 0);
    long lead = 0, constant = 0;
    int lowest = -1;
    if (degree >= 0)
        leadingAndLowest(polynomial, degree, lead, constant, lowest);
    // A lowest degree above 0 makes 0 itself a zero, so it joins the list. For a single term such
    // as x^2 the constant stays 0 and the result is just 0.
    return getAllPossibleRationalZeros(absolute(lead), absolute(constant), width, fontSize, lowest > 0);
}

int getMaxNumPositiveRealZeros(MExpression polynomial)
{
    return signChanges(polynomial, false);
}

int getMaxNumNegativeRealZeros(MExpression polynomial)
{
    return signChanges(polynomial, true);
}

void getRationalIDConstants(const MExpression& numerator, const MExpression& denominator, int& n1, int& n2,
                            int& n3, int& d1, int& d2, int& d3)
{
    leadingThree(numerator, n1, n2, n3);
    leadingThree(denominator, d1, d2, d3);
}
