// Restricting solution sets to intervals, ordering, purging and random subsets.

#include "math/objects/MSolutionSet.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/objects/MBinaryRelation.h"
#include "math/objects/MRealInterval.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// A family c + k*n with a tiny step would list more members than any worksheet shows; beyond this the
// restriction gives up instead of running for hours.
constexpr double maxFamilyMembers = 10000;

// A closed end accepts a value that areEqual matches to it, even one slightly outside, so rounding
// noise does not drop a member on the boundary.
bool liesInInterval(double v, double low, int lowClosed, double high, int highClosed)
{
    return (v > low || (lowClosed && areEqual(low, v, 4))) &&
           (v < high || (highClosed && areEqual(high, v, 4)));
}

} // namespace

// Without a variable, x is one value, and false means it lies outside or has no decimal value.
// With one variable it is walked as c + k*n over integer n: for 1 + 2n on [0, 6], t1 is 2.5 and t2
// is -0.5, so n runs from -1 to 3 and the members 1, 3 and 5 stay. A family with no member inside
// still returns true.
bool MSolutionSet::solveSequenceOnInterval(const MExpression& x, double low, int lowClosed, double high,
                                           int highClosed, MSolutionSet& out)
{
    const int variables = x.countVars(1, 1);
    if (variables >= 2)
        return false;
    out.resetAll();
    double value = 0;
    if (variables == 0) {
        if (!x.asDecimal(value, 0, 0) || !liesInInterval(value, low, lowClosed, high, highClosed))
            return false;
        out.addSolution(x, 1);
        return true;
    }
    const MExpression constant = x.getSumOfTerms(0, 1, 0);
    double c = 0;
    double k = 0;
    // With the constant taken off, the value at n = 1 is the step k; a step near zero is refused
    // because the bounds below divide by it.
    if (!constant.asDecimal(c, 0, 0) || !(x - constant).evaluateAt(1.0, k, 0) || areEqual(k, 0, 4))
        return false;
    const double t1 = (high - c) / k;
    const double t2 = (low - c) / k;
    // A negative k swaps the two ends, hence min and max. Rounding outward may add candidates
    // beyond the ends, which the interval test in the loop discards.
    const double first = std::floor(std::min(t1, t2));
    const double last = std::ceil(std::max(t1, t2));
    // Members are counted in 64-bit integers; bounds beyond exact integers of a double cannot be walked.
    constexpr double exactIntegers = 9007199254740992.0;
    // An infinite end can make these bounds non-finite, and converting such a double to an integer
    // is undefined, so this test must precede the loop.
    if (!std::isfinite(first) || !std::isfinite(last) || std::fabs(first) > exactIntegers ||
        std::fabs(last) > exactIntegers || last - first > maxFamilyMembers)
        return false;
    for (long i = long(first); i <= long(last); ++i) {
        const MExpression y = x.evaluateAt(MExpression(i));
        if (y.asDecimal(value, 0, 0) && liesInInterval(value, low, lowClosed, high, highClosed))
            out.addSolution(y, 1);
    }
    return true;
}

// The out set must not be this one when solutions are listed, because it is emptied before
// m_solutions is read. An entry the helper refuses adds nothing and does not fail the call. Since
// low must be strictly below high, [3, 3] is refused.
bool MSolutionSet::restrictToInterval(double low, int lowClosed, double high, int highClosed,
                                      MSolutionSet& out) const
{
    if (m_meaning == allReals) {
        out = *this;
        return true;
    }
    if (m_meaning != listed || low >= high)
        return false;
    out.m_solutions.clear();
    out.m_multiplicities.clear();
    out.m_meaning = listed;
    out.m_cursor = -1;
    out.m_sizeValid = 0;
    for (const MExpression& s : m_solutions) {
        MSolutionSet members;
        if (solveSequenceOnInterval(s, low, lowClosed, high, highClosed, members))
            out += members;
    }
    return true;
}

bool MSolutionSet::restrictToInterval(const MExpression& low, int lowClosed, const MExpression& high,
                                      int highClosed, MSolutionSet& out) const
{
    double lowValue = 0;
    double highValue = 0;
    return low.asDecimal(lowValue, 0, 0) && high.asDecimal(highValue, 0, 0) &&
           restrictToInterval(lowValue, lowClosed, highValue, highClosed, out);
}

bool MSolutionSet::restrictToInterval(double low, int lowClosed, double high, int highClosed)
{
    // Built in a temporary because the const overload clears its target first; on failure this set
    // stays as it was.
    MSolutionSet restricted;
    if (!restrictToInterval(low, lowClosed, high, highClosed, restricted))
        return false;
    *this = restricted;
    return true;
}

bool MSolutionSet::restrictToInterval(const MExpression& low, int lowClosed, const MExpression& high,
                                      int highClosed)
{
    MSolutionSet restricted;
    if (!restrictToInterval(low, lowClosed, high, highClosed, restricted))
        return false;
    *this = restricted;
    return true;
}

bool MSolutionSet::restrictToInterval(const MRealInterval& interval)
{
    return restrictToInterval(interval.low, interval.lowClosed, interval.high, interval.highClosed);
}

// Entries with a decimal value come first, by rounded thousandths, then the others by signature.
// 1.2341 and 1.2344 both get key 1234 and keep their order because the sort is stable. The old
// position in each key keeps solutions and multiplicities paired.
void MSolutionSet::sort()
{
    struct Keyed
    {
        bool hasValue;
        // Thousandths of values beyond 2^31 / 1000 must still order correctly.
        long key;
        std::size_t at;
    };
    std::vector<Keyed> keys;
    for (std::size_t i = 0; i < m_solutions.size(); ++i) {
        double value = 0;
        const bool hasValue = m_solutions[i].asDecimal(value, 0, 0);
        keys.push_back(
            {hasValue, hasValue ? roundToLong(value * 1000) : long(int(m_solutions[i].getSignature())), i});
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Keyed& a, const Keyed& b) {
        if (a.hasValue != b.hasValue)
            return a.hasValue;
        return a.key < b.key;
    });
    std::vector<MExpression> solutions;
    std::vector<int> multiplicities;
    for (const Keyed& k : keys) {
        solutions.push_back(m_solutions[k.at]);
        multiplicities.push_back(m_multiplicities[k.at]);
    }
    m_solutions = std::move(solutions);
    m_multiplicities = std::move(multiplicities);
}

template <typename Test>
void MSolutionSet::removeWhere(Test test)
{
    // The index stays put after an erase, since the next solution has moved into that position.
    for (std::size_t i = 0; i < m_solutions.size();) {
        if (test(m_solutions[i])) {
            eraseAt(i);
        } else {
            ++i;
        }
    }
}

// Only a listed set is purged: under allRealsExcept the entries are the excluded values, so
// removing one would enlarge the set.
void MSolutionSet::purgeNonRationalSolutions()
{
    if (m_meaning == listed)
        removeWhere([](MExpression& s) { return !s.isRational(1); });
}

void MSolutionSet::purgeImaginarySolutions()
{
    if (m_meaning == listed)
        removeWhere([](const MExpression& s) { return s.isImaginary(); });
}

void MSolutionSet::purgeRealSolutions()
{
    if (m_meaning == listed)
        removeWhere([](const MExpression& s) { return !s.isImaginary(); });
}

void MSolutionSet::randomlyRemove(int chance)
{
    removeWhere([chance](const MExpression&) { return meetsChance(chance); });
}

// Each entry gets its own draw, so the size varies, and kept entries get multiplicity 1. When no
// exclusion survives, the set becomes allReals.
MSolutionSet MSolutionSet::getRandomSubset(int chance) const
{
    MSolutionSet subset;
    subset.m_meaning = m_meaning;
    const int percent = std::clamp(chance, 0, 100);
    for (const MExpression& s : m_solutions) {
        if (meetsChance(percent))
            subset.append(s, 1);
    }
    if (subset.m_meaning == allRealsExcept && subset.m_solutions.empty())
        subset.m_meaning = allReals;
    return subset;
}

MSolutionSet MSolutionSet::getRandomSubsetBySize(int n) const
{
    if (n < 0 || n > count())
        return MSolutionSet();
    if (n == count())
        return *this;
    // Shuffling positions and taking the first n picks distinct entries without reordering this
    // set, and each keeps its multiplicity.
    std::vector<int> positions(m_solutions.size());
    std::iota(positions.begin(), positions.end(), 0);
    scramble(positions.data(), int(positions.size()));
    MSolutionSet subset;
    for (int i = 0; i < n; ++i) {
        const std::size_t at = std::size_t(positions[std::size_t(i)]);
        subset.addSolution(m_solutions[at], m_multiplicities[at]);
    }
    return subset;
}

namespace {

// The constant c and step k of a family c + k*n, both simplified.
void familyParts(const MExpression& family, MExpression& constant, MExpression& step)
{
    constant = family.getSumOfTerms(0, 1, 0);
    step = (family - constant).evaluateAt(MExpression(1L));
    constant.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    step.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
}

} // namespace

// True when the starting points differ by a whole number of b's steps and a's step is a multiple
// of b's. For 5 + 4n in 1 + 2n the offset is 2 and the ratio 2; the other way round the ratio is
// 1/2. A single value has step 0, so only its offset matters.
bool MSolutionSet::firstIsSubsequenceOfSecond(const MExpression& a, const MExpression& b)
{
    MExpression constantA;
    MExpression stepA;
    MExpression constantB;
    MExpression stepB;
    familyParts(a, constantA, stepA);
    familyParts(b, constantB, stepB);
    const bool aSingle = stepA.isValue(0);
    const bool bSingle = stepB.isValue(0);
    if (aSingle && bSingle)
        return constantA == constantB;
    // This also keeps a zero stepB out of the divisions below.
    if (bSingle)
        return false;
    MExpression offset = (constantA - constantB) / stepB;
    offset.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    if (!offset.isInteger())
        return false;
    MExpression ratio = stepA / stepB;
    ratio.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return ratio.isInteger();
}

// Each redundant entry is erased before the next is tested, so of two families that cover each
// other, such as 1 + 2n and 3 + 2n, the later one survives. Marking first and erasing afterwards
// would lose both.
void MSolutionSet::removeRedundantSequences()
{
    for (std::size_t i = 0; i < m_solutions.size();) {
        bool redundant = false;
        for (std::size_t j = 0; j < m_solutions.size() && !redundant; ++j)
            redundant = j != i && firstIsSubsequenceOfSecond(m_solutions[i], m_solutions[j]);
        if (redundant) {
            m_solutions.erase(m_solutions.begin() + std::ptrdiff_t(i));
            m_multiplicities.erase(m_multiplicities.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }
}
