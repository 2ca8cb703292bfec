/*
 * Stores a polynomial as a heap array of 64-bit coefficients indexed by power, and offers exact
 * arithmetic, division by linear and quadratic factors, root bounds and printing on it. Degree -1
 * with no storage is the empty state, which also serves as the result when a product or a sign
 * change does not fit. Construction, evaluation, division and the bound searches all walk the
 * array from the degree downwards, so slots above the degree are kept at zero and the degree is
 * brought down when leading coefficients vanish. A division that succeeds turns the object into
 * the quotient and hands the divisor to the caller as a new polynomial; one that fails changes
 * nothing.
 */
#include "math/engine/MIntegerPolynomial.h"

#include "core/CPtrList.h"
#include "core/CString.h"
#include "math/engine/MCheckedArithmetic.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace {

// w = v * w + p, false when the exact result does not fit in 64 bits.
bool hornerStep(long long v, long long& w, long long p)
{
    long long product = 0;
    // A failed multiplication leaves w as it was, but a failed addition still stores the wrapped
    // sum, so callers must discard w once this returns false.
    return !__builtin_mul_overflow(v, w, &product) && !__builtin_add_overflow(product, p, &w);
}

// willOverflowLong takes a reference; this reads a value.
bool outsideRange(long long v)
{
    return willOverflowLong(v);
}

} // namespace

bool willOverflowLong(long long& v)
{
    // The bounds themselves are accepted. This is the polynomial's own working range, symmetric
    // around zero, and v is only read despite the reference.
    return v > kPolynomialValueLimit || v < -kPolynomialValueLimit;
}

// n counts coefficients, not the degree: 3 gives slots for x^2, x and the constant, all zero, with
// degree 2. The degree is not lowered here, so code that fills the slots must see to a zero
// leading one. A count outside 1 to kMaxDegree + 1 allocates nothing.
MIntegerPolynomial::MIntegerPolynomial(int n)
{
    if (n < 1 || n > kMaxDegree + 1)
        return;
    allocate(n);
    m_degree = n - 1;
}

// Arguments come highest power first, as the polynomial is written, while storage runs from the
// constant upwards; hence the reversed array.
MIntegerPolynomial::MIntegerPolynomial(long a1, long a0)
{
    const long ascending[] = {a0, a1};
    setFromAscending(ascending, 2);
}

MIntegerPolynomial::MIntegerPolynomial(long a2, long a1, long a0)
{
    const long ascending[] = {a0, a1, a2};
    setFromAscending(ascending, 3);
}

MIntegerPolynomial::MIntegerPolynomial(long a3, long a2, long a1, long a0)
{
    const long ascending[] = {a0, a1, a2, a3};
    setFromAscending(ascending, 4);
}

MIntegerPolynomial::MIntegerPolynomial(long a4, long a3, long a2, long a1, long a0)
{
    const long ascending[] = {a0, a1, a2, a3, a4};
    setFromAscending(ascending, 5);
}

MIntegerPolynomial::MIntegerPolynomial(long a5, long a4, long a3, long a2, long a1, long a0)
{
    const long ascending[] = {a0, a1, a2, a3, a4, a5};
    setFromAscending(ascending, 6);
}

MIntegerPolynomial::MIntegerPolynomial(const MIntegerPolynomial& other)
{
    if (other.m_allocated == 0)
        return;
    allocate(other.m_allocated);
    std::copy(other.m_coefficients, other.m_coefficients + m_allocated, m_coefficients);
    m_degree = other.m_degree;
}

MIntegerPolynomial& MIntegerPolynomial::operator=(const MIntegerPolynomial& other)
{
    if (this == &other)
        return *this;
    // The present buffer is reused when it is large enough, so capacity may exceed what the degree
    // needs. allocate overwrites the pointer without freeing it, so release has to come first.
    if (other.m_degree >= m_allocated) {
        release();
        allocate(other.m_degree + 1);
    }
    m_degree = other.m_degree;
    if (m_degree >= 0)
        std::copy(other.m_coefficients, other.m_coefficients + m_degree + 1, m_coefficients);
    // A reused buffer may still hold higher coefficients of the old value; setCoefficient would
    // pick them up as real terms if they stayed.
    clearAboveDegree();
    return *this;
}

MIntegerPolynomial& MIntegerPolynomial::operator=(long c)
{
    if (m_allocated == 0)
        allocate(1);
    std::fill(m_coefficients, m_coefficients + m_allocated, 0LL);
    m_coefficients[0] = c;
    m_degree = 0;
    return *this;
}

MIntegerPolynomial::~MIntegerPolynomial()
{
    release();
}

// Expects that no buffer is held. The trailing parentheses zero the array, which operator* relies
// on when it adds terms into the new product.
void MIntegerPolynomial::allocate(int count)
{
    m_coefficients = new long long[static_cast<unsigned>(count)]();
    m_allocated = count;
}

void MIntegerPolynomial::release()
{
    delete[] m_coefficients;
    m_coefficients = nullptr;
    m_allocated = 0;
    m_degree = -1;
}

void MIntegerPolynomial::clearAboveDegree()
{
    std::fill(m_coefficients + std::max(m_degree + 1, 0), m_coefficients + m_allocated, 0LL);
}

// Stops at degree 0, so the zero polynomial is a single zero constant and stays distinct from the
// empty state of degree -1.
void MIntegerPolynomial::lowerDegreeToHighestNonzero()
{
    while (m_degree > 0 && m_coefficients[m_degree] == 0)
        --m_degree;
}

void MIntegerPolynomial::setFromAscending(const long* ascending, int count)
{
    allocate(count);
    std::copy(ascending, ascending + count, m_coefficients);
    m_degree = count - 1;
    lowerDegreeToHighestNonzero();
}

void MIntegerPolynomial::grow(int n)
{
    // Comparing n with the room left, rather than adding it to m_allocated first, keeps a huge n
    // from overflowing the sum.
    if (n <= 0 || n > kMaxDegree + 1 - m_allocated)
        return;
    long long* larger = new long long[static_cast<unsigned>(m_allocated + n)]();
    std::copy(m_coefficients, m_coefficients + m_allocated, larger);
    delete[] m_coefficients;
    m_coefficients = larger;
    m_allocated += n;
}

void MIntegerPolynomial::setCoefficient(unsigned k, long c)
{
    if (k < static_cast<unsigned>(m_allocated)) {
        m_coefficients[k] = c;
        // The degree is raised even when c is zero; the next test then brings it back down. With
        // five slots and degree 2, setting x^4 to 0 moves the degree to 4 and then down to the
        // highest nonzero slot, which works because slots above the degree are zero.
        if (static_cast<int>(k) > m_degree)
            m_degree = static_cast<int>(k);
        if (c == 0 && static_cast<int>(k) == m_degree)
            lowerDegreeToHighestNonzero();
        return;
    }
    if (c == 0)
        return;
    // A nonzero term that cannot be stored empties the whole polynomial instead of being dropped
    // unnoticed. Past this point grow gets a count it accepts.
    if (k > static_cast<unsigned>(kMaxDegree)) {
        release();
        return;
    }
    grow(static_cast<int>(k) + 1 - m_allocated);
    m_coefficients[k] = c;
    m_degree = static_cast<int>(k);
}

long long MIntegerPolynomial::operator[](unsigned k) const
{
    // Both tests are needed: a k above INT_MAX turns negative in the cast and passes the first
    // one, and the unsigned comparison then rejects it.
    return static_cast<int>(k) <= m_degree && k < static_cast<unsigned>(m_allocated) ? m_coefficients[k] : 0;
}

bool MIntegerPolynomial::operator==(const MIntegerPolynomial& other) const
{
    // Capacity plays no part, but the degree does: equal values with a different number of stored
    // leading zeros compare as different.
    return m_degree == other.m_degree &&
           (m_degree < 0 || std::equal(m_coefficients, m_coefficients + m_degree + 1, other.m_coefficients));
}

long long MIntegerPolynomial::leadingCoefficient() const
{
    return m_degree >= 0 ? m_coefficients[m_degree] : 0;
}

bool MIntegerPolynomial::leadingCoefficientIsNegative() const
{
    return leadingCoefficient() < 0;
}

bool MIntegerPolynomial::constantIsNegative() const
{
    return (*this)[0] < 0;
}

bool MIntegerPolynomial::coefAllNonzero() const
{
    // With degree -1 the range is empty and the answer is true.
    return std::none_of(m_coefficients, m_coefficients + m_degree + 1, [](long long c) { return c == 0; });
}

bool MIntegerPolynomial::coefAllLessThan(int m) const
{
    // Widened so that the negated bound cannot overflow.
    const long long bound = m;
    return std::all_of(m_coefficients, m_coefficients + m_degree + 1,
                       [bound](long long c) { return c > -bound && c < bound; });
}

long long MIntegerPolynomial::greatestCoefByAbs() const
{
    long long greatest = 0;
    for (int k = 0; k <= m_degree; ++k) {
        const long long c = m_coefficients[k];
        // The magnitude of LLONG_MIN does not fit in a long long, so it is reported as LLONG_MAX.
        greatest = std::max(greatest, c == LLONG_MIN ? LLONG_MAX : std::llabs(c));
    }
    return greatest;
}

int MIntegerPolynomial::countTerms() const
{
    if (!m_coefficients)
        return 0;
    return static_cast<int>(
        std::count_if(m_coefficients, m_coefficients + m_degree + 1, [](long long c) { return c != 0; }));
}

// Coefficients 2, 0, -1, 5 from x^3 down with var "x" give "2x³ - x + 5". The first term carries
// its own minus sign; later ones print a spaced sign and then the magnitude. A coefficient of 1 or
// -1 is left out except for the constant, which would otherwise vanish.
CString MIntegerPolynomial::print(CString var) const
{
    CString out;
    if (!isValid())
        return out;
    bool first = true;
    for (int power = m_degree; power >= 0; --power) {
        const long long c = m_coefficients[power];
        if (c == 0)
            continue;
        CString part;
        const bool unit = power > 0 && (c == 1 || c == -1);
        if (first) {
            if (unit)
                part = c < 0 ? "-" : "";
            else
                part.Format("%lld", c);
        } else {
            const char* sign = c < 0 ? " - " : " + ";
            if (unit)
                part = sign;
            else
                part.Format("%s%llu", sign, static_cast<unsigned long long>(vn::checked::magnitude(c)));
        }
        out += part;
        first = false;
        if (power == 1) {
            out += var;
        } else if (power == 2) {
            out += var;
            out += "²";
        } else if (power == 3) {
            out += var;
            out += "³";
        } else if (power > 3) {
            part.Format("%s^%i", static_cast<const char*>(var), power);
            out += part;
        }
    }
    // Zero also when the degree is above the coefficients in use.
    return first ? CString("0") : out;
}

void MIntegerPolynomial::changeAllSigns()
{
    // Checked before any sign is changed, because LLONG_MIN has no positive counterpart; the
    // polynomial becomes empty rather than half negated.
    if (std::any_of(m_coefficients, m_coefficients + m_degree + 1,
                    [](long long c) { return c == LLONG_MIN; })) {
        release();
        return;
    }
    for (int k = 0; k <= m_degree; ++k)
        m_coefficients[k] = -m_coefficients[k];
}

MIntegerPolynomial MIntegerPolynomial::operator*(const MIntegerPolynomial& other) const
{
    MIntegerPolynomial product;
    if (!isValid() || !other.isValid())
        return product;
    // Without this case, x^2 times 0 would come out with degree 2 and nothing but zero
    // coefficients.
    if ((m_degree == 0 && m_coefficients[0] == 0) || (other.m_degree == 0 && other.m_coefficients[0] == 0)) {
        product = 0L;
        return product;
    }
    const int degree = m_degree + other.m_degree;
    if (degree > kMaxDegree)
        return product;
    product.allocate(degree + 1);
    product.m_degree = degree;
    for (int i = 0; i <= m_degree; ++i) {
        for (int j = 0; j <= other.m_degree; ++j) {
            long long term = 0;
            // Running sums are checked as well as terms, so the result is empty even if a later
            // term would have brought the sum back into range.
            if (__builtin_mul_overflow(m_coefficients[i], other.m_coefficients[j], &term) ||
                __builtin_add_overflow(product.m_coefficients[i + j], term, &product.m_coefficients[i + j])) {
                product.release();
                return product;
            }
        }
    }
    return product;
}

bool MIntegerPolynomial::evaluateAt(long v, long& out) const
{
    if (!isValid())
        return false;
    long long w = m_coefficients[m_degree];
    for (int k = m_degree - 1; k >= 0; --k) {
        // The range applies to each intermediate value, not just the last, so a polynomial can be
        // refused although its final value is small. out is written only on success. For x^2 - 3x
        // + 2 at 2, w runs 1, -1, 0.
        if (!hornerStep(v, w, m_coefficients[k]) || outsideRange(w))
            return false;
    }
    out = w;
    return true;
}

// Synthetic division by a*x - b, in which each step must divide exactly by a. For 2x^2 - 5x - 3
// with a = 2 and b = -1, v starts at 1, then (-1 - 5) / 2 = -3, then (3 - 3) / 2 = 0, so the
// quotient is x - 3. A null quotient only tests; otherwise it needs m_degree entries, which may be
// partly written when the result is false.
bool MIntegerPolynomial::linearQuotient(long a, long b, long long* quotient) const
{
    // The factor a*x - b must be representable too.
    if (a == 0 || b == LONG_MIN || !isValid() || m_degree < 1)
        return false;
    long v = 0;
    if (!vn::checked::dividesExactly(m_coefficients[m_degree], a, v))
        return false;
    for (int k = m_degree - 1; k >= 0; --k) {
        if (quotient)
            quotient[k] = v;
        long product = 0;
        long sum = 0;
        if (!vn::checked::multiply(b, v, product) || !vn::checked::add(product, m_coefficients[k], sum) ||
            !vn::checked::dividesExactly(sum, a, v) || outsideRange(v))
            return false;
    }
    return v == 0;
}

// Long division by a*x^2 + b*x + c, keeping just the two leading remainders. For x^3 - 1 by x^2 +
// x + 1, (high, low) goes from (1, 0) with q = 1 to (-1, -1) with q = -1 and ends at (0, 0),
// giving x - 1. As in linearQuotient, a null quotient only tests; otherwise m_degree - 1 entries
// are needed.
bool MIntegerPolynomial::quadraticQuotient(long a, long b, long c, long long* quotient) const
{
    if (a == 0 || !isValid() || m_degree < 2)
        return false;
    // The two remainders still ahead of the division: of x^k and of x^(k-1).
    long high = m_coefficients[m_degree];
    long low = m_coefficients[m_degree - 1];
    for (int k = m_degree; k >= 2; --k) {
        long q = 0;
        long bq = 0;
        long cq = 0;
        long nextHigh = 0;
        long nextLow = 0;
        if (!vn::checked::dividesExactly(high, a, q) || outsideRange(q) || !vn::checked::multiply(b, q, bq) ||
            !vn::checked::multiply(c, q, cq) || __builtin_sub_overflow(low, bq, &nextHigh) ||
            __builtin_sub_overflow(m_coefficients[k - 2], cq, &nextLow))
            return false;
        if (quotient)
            quotient[k - 2] = q;
        high = nextHigh;
        low = nextLow;
    }
    return high == 0 && low == 0;
}

void MIntegerPolynomial::takeQuotient(const long long* quotient, int removed)
{
    // The degree drops first because it sets how many coefficients are copied; the freed top slots
    // are zeroed afterwards.
    m_degree -= removed;
    std::copy(quotient, quotient + m_degree + 1, m_coefficients);
    clearAboveDegree();
}

MIntegerPolynomial* MIntegerPolynomial::divideBy(long r)
{
    return divideBy(1, r);
}

MIntegerPolynomial* MIntegerPolynomial::divideBy(long a, long b)
{
    // The dry run comes first, so a failed division leaves the coefficients alone and the vector
    // is sized from a degree known to be at least 1.
    if (!linearQuotient(a, b, nullptr))
        return nullptr;
    std::vector<long long> quotient(static_cast<std::size_t>(m_degree));
    linearQuotient(a, b, quotient.data());
    takeQuotient(quotient.data(), 1);
    // The caller owns the returned factor a*x - b, while this object is now the cofactor. Calling
    // again with the same arguments therefore finds repeated factors.
    return new MIntegerPolynomial(a, -b);
}

MIntegerPolynomial* MIntegerPolynomial::divideBy(long a, long b, long c)
{
    // With no square term the divisor is b*x + c, which the linear form writes as b*x - (-c), so c
    // must be negatable.
    if (a == 0) {
        long negatedC = 0;
        return vn::checked::negate(c, negatedC) ? divideBy(b, negatedC) : nullptr;
    }
    if (!quadraticQuotient(a, b, c, nullptr))
        return nullptr;
    std::vector<long long> quotient(static_cast<std::size_t>(m_degree - 1));
    quadraticQuotient(a, b, c, quotient.data());
    takeQuotient(quotient.data(), 2);
    return new MIntegerPolynomial(a, b, c);
}

bool MIntegerPolynomial::isDivisibleBy(long a, long b) const
{
    return linearQuotient(a, b, nullptr);
}

bool MIntegerPolynomial::isDivisibleBy(long a, long b, long c) const
{
    if (m_degree < 2 || (a == 0 && b == 0))
        return false;
    if (a == 0) {
        long negatedC = 0;
        return vn::checked::negate(c, negatedC) && isDivisibleBy(b, negatedC);
    }
    return quadraticQuotient(a, b, c, nullptr);
}

// When no entry of the synthetic division row is negative and the leading coefficient is positive,
// no real root lies above v. The test is sufficient, not necessary: x^2 - 5x + 6 at 4 gives 1, -1,
// 2 and fails, though its roots are 2 and 3.
bool MIntegerPolynomial::valuePassesUpperBoundTest(long v) const
{
    if (!isValid() || m_degree == 0 || v < 0 || leadingCoefficientIsNegative())
        return false;
    long long w = m_coefficients[m_degree];
    for (int k = m_degree - 1; k >= 0; --k) {
        if (!hornerStep(v, w, m_coefficients[k]) || w < 0)
            return false;
    }
    return true;
}

// Mirror image for v at or below zero: entries after the leading one must alternate between not
// positive and not negative, with zero fitting either. x^2 + 5x + 6 at -5 gives 1, 0, 6 and
// passes.
bool MIntegerPolynomial::valuePassesLowerBoundTest(long v) const
{
    if (!isValid() || m_degree == 0 || v > 0 || leadingCoefficientIsNegative())
        return false;
    long long w = m_coefficients[m_degree];
    bool wantNonPositive = true;
    for (int k = m_degree - 1; k >= 0; --k) {
        if (!hornerStep(v, w, m_coefficients[k]) || (wantNonPositive ? w > 0 : w < 0))
            return false;
        wantNonPositive = !wantNonPositive;
    }
    return true;
}

int MIntegerPolynomial::getLeastUpperBound() const
{
    if (!isValid() || m_degree == 0 || leadingCoefficientIsNegative() || leadingCoefficient() == 0)
        return -1;
    // The second row entry is v times the leading coefficient plus the next one, so smaller v
    // would fail at once. For x^2 - 5x + 6 the search starts at 5, which passes and is returned.
    double start = std::ceil(-static_cast<double>(m_coefficients[m_degree - 1]) /
                             static_cast<double>(m_coefficients[m_degree]));
    start = std::max(start, 0.0);
    // Compared as a double, before the cast, since a value outside the range of int cannot be
    // converted. -1 means no bound up to 999 was found and cannot be mistaken for one, as bounds
    // here are not negative.
    if (start >= 1000)
        return -1;
    for (int v = static_cast<int>(start); v <= 999; ++v) {
        if (valuePassesUpperBoundTest(v))
            return v;
    }
    return -1;
}

int MIntegerPolynomial::getGreatestLowerBound() const
{
    if (!isValid() || m_degree == 0 || leadingCoefficientIsNegative() || leadingCoefficient() == 0)
        return 1;
    double start = std::floor(-static_cast<double>(m_coefficients[m_degree - 1]) /
                              static_cast<double>(m_coefficients[m_degree]));
    start = std::min(start, 0.0);
    // Here 1 is the failure value, because a lower bound found by this search is zero or less.
    if (start < -999)
        return 1;
    for (int v = static_cast<int>(start); v >= -999; --v) {
        if (valuePassesLowerBoundTest(v))
            return v;
    }
    return 1;
}

// Lists the row for division by x - v, with the remainder last: x^2 - 5x + 6 by 2 gives "1   -3
// 0". An overflow ends the row early, so a short row has no remainder.
CString MIntegerPolynomial::dumpSyntheticDivisionBy(long v) const
{
    CString row;
    if (!isValid())
        return row;
    long long w = m_coefficients[m_degree];
    row.Format("%lli", w);
    for (int k = m_degree - 1; k >= 0; --k) {
        if (!hornerStep(v, w, m_coefficients[k]))
            break;
        CString value;
        value.Format("   %lli", w);
        row += value;
    }
    return row;
}

void beautifyFactorList(CPtrList* factors, int ascending, int)
{
    if (!factors)
        return;
    std::vector<MIntegerPolynomial*> selected;
    for (CPtrList::Position p = factors->headPosition(); p;) {
        auto* factor = static_cast<MIntegerPolynomial*>(factors->GetNext(p));
        if (factor && (ascending ? factor->constantIsNegative() : factor->leadingCoefficientIsNegative()))
            selected.push_back(factor);
    }
    // Flipping a factor negates the product, so only an even number may be flipped. (-x + 1)(-x +
    // 2) becomes (x - 1)(x - 2), while a single negative factor is left alone. Collecting first is
    // what makes the count known before anything changes.
    if (selected.size() % 2 != 0)
        return;
    for (MIntegerPolynomial* factor : selected)
        factor->changeAllSigns();
}

// The list holds untyped pointers, so each entry must be a MIntegerPolynomial made with new that
// nobody else deletes. The list itself is left empty and can be used again.
void deleteFactorList(CPtrList& factors)
{
    while (!factors.isEmpty())
        delete static_cast<MIntegerPolynomial*>(factors.RemoveHead());
}
