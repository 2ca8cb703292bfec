#include "math/engine/MIntegerPolynomial.h"

#include "core/CPtrList.h"
#include "core/VnNumeric.h"
#include "math/engine/MCheckedArithmetic.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

// Numbers with more divisors than any smaller number, and their divisor counts.
constexpr long long kHighlyComposite[] = {
    2,         4,         6,          12,         24,         36,         48,         60,         120,
    180,       240,       360,        720,        840,        1260,       1680,       2520,       5040,
    7560,      10080,     15120,      20160,      25200,      27720,      45360,      50400,      55440,
    83160,     110880,    166320,     221760,     277200,     332640,     498960,     554400,     665280,
    720720,    1081080,   1441440,    2162160,    2882880,    3603600,    4324320,    6486480,    7207200,
    8648640,   10810800,  14414400,   17297280,   21621600,   32432400,   36756720,   43243200,   61261200,
    73513440,  110270160, 122522400,  147026880,  183783600,  245044800,  294053760,  367567200,  551350800,
    698377680, 735134400, 1102701600, 1396755360, 2095133040, 2205403200, 2327925600, 2793510720, 3491888400,
    4655851200};
constexpr int kHighlyCompositeDivisors[] = {
    2,    3,    4,    6,    8,    9,    10,   12,   16,   18,   20,   24,   30,  32,  36,
    40,   48,   60,   64,   72,   80,   84,   90,   96,   100,  108,  120,  128, 144, 160,
    168,  180,  192,  200,  216,  224,  240,  256,  288,  320,  336,  360,  384, 400, 432,
    448,  480,  504,  512,  576,  600,  640,  672,  720,  768,  800,  864,  896, 960, 1008,
    1024, 1152, 1200, 1280, 1344, 1440, 1536, 1600, 1680, 1728, 1792, 1920, 2016};
// Odd numbers with more divisors than any smaller odd number.
constexpr long long kOddRecords[] = {
    3,         9,         15,         45,         105,        225,       315,       945,
    1575,      2835,      3465,       10395,      17325,      31185,     45045,     121275,
    135135,    225225,    405405,     675675,     1576575,    2027025,   2297295,   3828825,
    6891885,   11486475,  26801775,   34459425,   43648605,   72747675,  130945815, 218243025,
    509233725, 654729075, 1003917915, 1527701175, 3011753745, 4583103525};
constexpr int kOddRecordDivisors[] = {2,   3,   4,   6,   8,   9,   12,  16,  18,  20,  24,  32,  36,
                                      40,  48,  54,  64,  72,  80,  96,  108, 120, 128, 144, 160, 192,
                                      216, 240, 256, 288, 320, 384, 432, 480, 512, 576, 640, 720};
// The divisor count of the last record holder not above m; 1 below the first. Both tables have size N.
template <std::size_t N>
int recordDivisors(const long long (&records)[N], const int (&divisors)[N], unsigned long long m)
{
    int count = 1;
    for (std::size_t i = 0; i < N && static_cast<unsigned long long>(records[i]) <= m; ++i)
        count = divisors[i];
    return count;
}

// Trial division stops here, so that a huge coefficient costs at most this many steps; what is left then
// has no prime below the limit and is taken as one prime, so the divisors of such a part are left out.
constexpr unsigned long long kTrialDivisionLimit = 1ULL << 20;
// Caps on the candidates one search visits: a hostile input ends the search early instead of hanging.
constexpr long kRationalRootCandidateLimit = 2000000;
constexpr long kInterpolationTripleLimit = 20000000;

struct PrimePower
{
    unsigned long long prime;
    int exponent;
};

// The prime powers of m found by trial division, and in rest what is left (1 when m is fully factored).
std::vector<PrimePower> primePowers(unsigned long long m, unsigned long long& rest)
{
    std::vector<PrimePower> powers;
    for (unsigned long long d = 2; d <= kTrialDivisionLimit && d * d <= m; d += d == 2 ? 1 : 2) {
        if (m % d != 0)
            continue;
        int exponent = 0;
        while (m % d == 0) {
            m /= d;
            ++exponent;
        }
        powers.push_back({d, exponent});
    }
    rest = m;
    return powers;
}

// The number of positive divisors of |n| that the searches visit (2 for n = 0, whose list is 1, 0).
long long countSearchedDivisors(long long n)
{
    if (n == 0)
        return 2;
    unsigned long long rest = 1;
    long long count = 1;
    for (const PrimePower& power : primePowers(vn::checked::magnitude(n), rest))
        count *= power.exponent + 1;
    return rest > 1 ? 2 * count : count;
}

// The positive divisors followed by their negatives in the same order.
std::vector<long long> signedDivisors(long long n)
{
    std::vector<long long> divisors = positiveDivisors(n);
    const std::size_t count = divisors.size();
    divisors.reserve(2 * count);
    for (std::size_t i = 0; i < count; ++i)
        divisors.push_back(-divisors[i]);
    return divisors;
}

} // namespace

int numPositiveFactorsUpperBound(long long n)
{
    const unsigned long long m = vn::checked::magnitude(n);
    if (n % 2 == 0)
        return m > 4655851200ULL ? 2016 : recordDivisors(kHighlyComposite, kHighlyCompositeDivisors, m);
    return m > 4583103525ULL ? 720 : recordDivisors(kOddRecords, kOddRecordDivisors, m);
}

std::vector<long long> positiveDivisors(long long n)
{
    if (n == 0)
        return {1, 0};
    const unsigned long long m = vn::checked::magnitude(n);
    unsigned long long rest = 1;
    std::vector<unsigned long long> all{1};
    for (const PrimePower& power : primePowers(m, rest)) {
        const std::size_t count = all.size();
        unsigned long long factor = 1;
        for (int k = 0; k < power.exponent; ++k) {
            factor *= power.prime;
            for (std::size_t i = 0; i < count; ++i)
                all.push_back(all[i] * factor);
        }
    }
    if (rest > 1) {
        const std::size_t count = all.size();
        for (std::size_t i = 0; i < count; ++i)
            all.push_back(all[i] * rest);
    }
    std::sort(all.begin(), all.end());
    // |LLONG_MIN| itself is no long long.
    if (all.back() > static_cast<unsigned long long>(LLONG_MAX))
        all.pop_back();
    const std::size_t capacity = static_cast<std::size_t>(numPositiveFactorsUpperBound(n));
    if (all.size() > capacity) {
        const std::size_t half = capacity / 2;
        all.erase(all.begin() + static_cast<std::ptrdiff_t>(half),
                  all.end() - static_cast<std::ptrdiff_t>(half));
    }
    return std::vector<long long>(all.begin(), all.end());
}

bool rationalRootSearchIsShort(long long lead, long long constant, int maxCoef)
{
    // The most divisors a number below maxCoef has: a highly composite number, which is even.
    const long long most = numPositiveFactorsUpperBound(maxCoef > 1 ? 2LL * ((maxCoef - 1) / 2) : 0);
    return countSearchedDivisors(lead) * countSearchedDivisors(constant) <= most * most;
}

bool MIntegerPolynomial::coefficientBeyondLimit(int maxCoef) const
{
    return maxCoef > 0 && !coefAllLessThan(maxCoef);
}

bool MIntegerPolynomial::divisorSearchesWithin(int maxCoef) const
{
    if (!isValid())
        return false;
    if (!coefficientBeyondLimit(maxCoef))
        return true;
    MIntegerPolynomial rest(*this);
    CPtrList common;
    rest.extractCommonFactor(&common);
    deleteFactorList(common);
    // The values at -1 and 1 are not measured: within the limit they already reach the triple cap of the
    // quadratic factors, which bounds that search for every polynomial alike.
    return rest.m_degree < 2 || rationalRootSearchIsShort(rest.leadingCoefficient(), rest[0], maxCoef);
}

bool MIntegerPolynomial::factor(CPtrList* list, int maxCoef, int allowMiddleTerm)
{
    if (!list)
        return false;
    extractCommonFactor(list);
    if (m_degree < 2 || coefficientBeyondLimit(maxCoef))
        return true;
    if (factorByQuadraticForm(list, maxCoef, allowMiddleTerm))
        return true;
    factorByRationalRoots(list);
    factorByQuadraticInterpolation(list, allowMiddleTerm);
    return true;
}

bool MIntegerPolynomial::extractCommonFactor(CPtrList* list)
{
    if (!list || m_degree <= 0 || m_coefficients[0] == 1 || m_coefficients[0] == -1)
        return false;
    const long long leading = m_coefficients[m_degree];
    if (leading == 0)
        return false;
    // GCF(a, a) is |a|, or 1 for the one value whose magnitude does not fit.
    long g = GCF(leading, leading);
    for (int k = m_degree; k >= 0 && g > 1; --k) {
        if (m_coefficients[k] != 0)
            g = GCF(g, m_coefficients[k]);
    }
    if (countTerms() < 2)
        return false;
    int lowest = 0;
    while (m_coefficients[lowest] == 0)
        ++lowest;
    if (g == 1 && lowest == 0)
        return false;
    auto* monomial = new MIntegerPolynomial(lowest + 1);
    monomial->m_coefficients[lowest] = g;
    for (int k = lowest; k <= m_degree; ++k)
        m_coefficients[k - lowest] = m_coefficients[k] / g;
    m_degree -= lowest;
    clearAboveDegree();
    list->AddTail(monomial);
    return true;
}

bool MIntegerPolynomial::factorByRationalRoots(CPtrList* list)
{
    const int n = m_degree;
    if (!list)
        return false;
    if (n <= 1)
        return true;
    if (n == 2) {
        const __int128 a = m_coefficients[2];
        const __int128 b = m_coefficients[1];
        const __int128 c = m_coefficients[0];
        // b^2 < 4ac without overflowing: b^2 / 4 rounded down stays below ac exactly then.
        if (b * b / 4 < a * c)
            return false;
    }
    const std::vector<long long> leadingDivisors = positiveDivisors(m_coefficients[n]);
    const std::vector<long long> constantDivisors = positiveDivisors(m_coefficients[0]);
    const bool skipPositive =
        n == 2 && m_coefficients[0] > 0 && m_coefficients[1] > 0 && m_coefficients[2] > 0;
    long candidatesLeft = kRationalRootCandidateLimit;

    // True when the search is over: the degree is below 2 or the candidates are used up.
    auto searchRoots = [&](long sign) {
        for (long long d : leadingDivisors) {
            for (auto e = constantDivisors.rbegin(); e != constantDivisors.rend(); ++e) {
                if (--candidatesLeft < 0)
                    return true;
                while (MIntegerPolynomial* found = divideBy(d, sign * *e)) {
                    list->AddTail(found);
                    if (m_degree < 2)
                        return true;
                }
            }
        }
        return false;
    };
    if (!skipPositive && searchRoots(1))
        return true;
    searchRoots(-1);
    return true;
}

bool MIntegerPolynomial::factorByQuadraticInterpolation(CPtrList* list, int allowMiddleTerm)
{
    if (!list)
        return false;
    if (m_degree <= 2)
        return true;
    long atMinusOne = 0;
    long atZero = 0;
    long atOne = 0;
    if (!evaluateAt(-1, atMinusOne) || !evaluateAt(0, atZero) || !evaluateAt(1, atOne))
        return false;
    const std::vector<long long> fs = positiveDivisors(atMinusOne);
    const std::vector<long long> gs = signedDivisors(atZero);
    const std::vector<long long> ts = signedDivisors(atOne);
    long triplesLeft = kInterpolationTripleLimit;
    // All three values lie within the running range, so these sums cannot overflow.
    for (long long f : fs) {
        for (long long g : gs) {
            for (long long t : ts) {
                if (--triplesLeft < 0)
                    return true;
                if (f + t == 2 * g || (f + t) % 2 != 0)
                    continue;
                const long long alpha = (f + t - 2 * g) / 2;
                if (m_coefficients[m_degree] % alpha != 0 || (allowMiddleTerm == 0 && f != t))
                    continue;
                while (MIntegerPolynomial* found = divideBy(alpha, (t - f) / 2, g)) {
                    list->AddTail(found);
                    if (m_degree < 3)
                        return true;
                }
            }
        }
    }
    return true;
}

bool MIntegerPolynomial::factorByQuadraticForm(CPtrList* list, int maxCoef, int allowMiddleTerm)
{
    const int n = m_degree;
    if (!list || n < 4 || n % 2 != 0)
        return false;
    const int k = n / 2;
    for (int j = 1; j < n; ++j) {
        if (j != k && m_coefficients[j] != 0)
            return false;
    }
    MIntegerPolynomial inner(m_coefficients[n], m_coefficients[k], m_coefficients[0]);
    CPtrList innerFactors;
    inner.factor(&innerFactors, maxCoef, allowMiddleTerm);
    if (innerFactors.isEmpty())
        return false;

    // Every factor of the quadratic in u = x^k, then its cofactor, becomes a polynomial in x that is
    // factored in turn; all of them are kept, so the product stays whole even with a common factor.
    innerFactors.AddTail(new MIntegerPolynomial(inner));
    for (CPtrList::Position p = innerFactors.headPosition(); p;) {
        const auto* innerFactor = static_cast<const MIntegerPolynomial*>(innerFactors.GetNext(p));
        auto* piece = new MIntegerPolynomial(innerFactor->m_degree * k + 1);
        for (int j = 0; j <= innerFactor->m_degree; ++j)
            piece->m_coefficients[j * k] = innerFactor->m_coefficients[j];
        piece->lowerDegreeToHighestNonzero();
        piece->factor(list, maxCoef, allowMiddleTerm);
        if (piece->m_degree > 0 || piece->m_coefficients[0] != 1)
            list->AddTail(piece);
        else
            delete piece;
    }
    deleteFactorList(innerFactors);
    *this = 1L;
    return true;
}
