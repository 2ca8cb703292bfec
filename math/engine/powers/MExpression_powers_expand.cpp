#include "math/engine/MExpression.h"

#include "core/VnNumeric.h"
#include "math/engine/MSimplificationOptions.h"
#include "math/engine/expression/MExpressionInternal.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

// 0! to 12!: the multinomial coefficients of exponents up to 12 are exact in 64 bits.
constexpr long factorials[] = {1, 1, 2, 6, 24, 120, 720, 5040, 40320, 362880, 3628800, 39916800, 479001600};
constexpr long maxMultinomialExponent = 12;
// Above 12 a power of a sum is multiplied out copy by copy, each partial power times the base, which makes
// about m C(n + m, m) products for m summands to the power n; beyond this many the power stays, as above the
// growth budget. (x + 1)^64 makes 4,290, (a + b + c)^16 2,907.
constexpr long maxCopiesProducts = 5000;
// A power is multiplied out into copies of its base only up to this exponent, so that typed text such as
// x^999999999 cannot ask for a billion nodes.
constexpr long maxSimpleExponent = 64;

// Coefficients beyond the range of a double would come out of the multiplication infinite, and variable
// powers beyond 64 bits cut off; such a power is left whole.
bool copiesStayInRange(const MExpression& base, long n)
{
    double largest = 0;
    base.getMaxValue(largest);
    largest = std::fabs(largest);
    return std::isfinite(std::pow(largest, static_cast<double>(n))) &&
           largest * static_cast<double>(n) < static_cast<double>(std::numeric_limits<long>::max());
}

// The next non-decreasing index sequence over 0..m-1, the last position advancing fastest; false after
// the last one.
bool nextMultiset(std::vector<int>& indices, int m)
{
    int position = static_cast<int>(indices.size()) - 1;
    while (position >= 0 && indices[position] == m - 1)
        --position;
    if (position < 0)
        return false;
    const int value = indices[position] + 1;
    for (std::size_t k = position; k < indices.size(); ++k)
        indices[k] = value;
    return true;
}

// n! / (k1! k2! ...) for the counts k (summing to n) as a product of binomials; 0 when it does not fit in
// 64 bits.
long multinomialCoefficient(long n, const std::vector<int>& counts)
{
    unsigned __int128 value = 1;
    long remaining = n;
    for (int k : counts) {
        const long binomial = numberCombinations(remaining, k);
        if (k > 0 && binomial == 0)
            return 0;
        value *= static_cast<unsigned long>(k > 0 ? binomial : 1);
        if (value > static_cast<unsigned __int128>(std::numeric_limits<long>::max()))
            return 0;
        remaining -= k;
    }
    return static_cast<long>(value);
}

// A matrix, vector, text that did not read or other leaf that is not a term: products holding one keep their
// factors' order and never combine, so that sum^n multiplies out into every one of its m^n words.
bool holdsLeafBesideTerms(const MExpression& e)
{
    if (e.isLeafNode() || e.type == ETUNPARSED)
        return e.type != ETTERM;
    for (int i = 0; i < e.children.count(); ++i) {
        if (e.children[i] && holdsLeafBesideTerms(*e.children[i]))
            return true;
    }
    return false;
}

// The summands of sum^n multiplied out, when within the growth budget; 0 above it. The budget also asks
// that the largest multinomial coefficient (the most even split of n) be exact in 64 bits, above 12 that
// multiplying copies out stay within maxCopiesProducts, and that the result's estimated printed length,
// written to length when asked, stay within maxExpandedLength.
long summandsWhenExpanded(const MExpression& sum, long n, long* length = nullptr)
{
    const long m = std::max(1, sum.children.count());
    if (m > 1 && holdsLeafBesideTerms(sum)) {
        long words = 1;
        for (long k = 0; k < n; ++k) {
            words *= m;
            if (words > engine::maxExpandedSummands)
                return 0;
        }
        return words;
    }
    const long count = numberCombinations(n + m - 1, n);
    if (count <= 0 || count > engine::maxExpandedSummands)
        return 0;
    long baseNodes = 0;
    for (int j = 0; j < sum.children.count(); ++j) {
        if (sum.children[j])
            baseNodes += sum.children[j]->getTreeSize();
    }
    const long averageSummand = (baseNodes + m - 1) / m;
    if (count * (1 + std::min(m, n) * averageSummand) > engine::maxExpandedNodes)
        return 0;
    if (n > maxMultinomialExponent) {
        const long partialPowers = numberCombinations(n + m, m);
        if (partialPowers <= 0 || partialPowers > maxCopiesProducts / m)
            return 0;
    }
    std::vector<int> evenSplit(static_cast<std::size_t>(std::min(m, n)), static_cast<int>(n / std::min(m, n)));
    for (long k = 0; k < n % std::min(m, n); ++k)
        ++evenSplit[static_cast<std::size_t>(k)];
    if (multinomialCoefficient(n, evenSplit) <= 0)
        return 0;
    const long printed = engine::multipliedOutLength(sum, n, engine::maxExpandedLength);
    if (printed > engine::maxExpandedLength)
        return 0;
    if (length)
        *length = printed;
    return count;
}

// A whole power of a sum with an exponent that copies multiply out; k is its exponent.
bool isPowerOfSum(const MExpression& e, long& k)
{
    return e.type == ETPOWER && e.children.count() == 2 && e.children[0] && e.children[1] &&
           e.children[0]->type == ETSUM && e.children[1]->isInteger(k) && k > 1 && k <= maxSimpleExponent;
}

// Beyond every budget; keeps nested exponents from overflowing.
long timesClamped(long n, long k)
{
    constexpr long far = 1L << 40;
    return n > far / k ? far : n * k;
}

// n copies of a product multiply out equal sums among its factors (also as whole powers) as one sum to the
// sum of their exponents; each distinct sum must be within the budget.
bool productWithinGrowthBudget(const MExpression& product, long n)
{
    std::vector<std::pair<const MExpression*, long>> sums; // each distinct sum with its exponent
    for (int i = 0; i < product.children.count(); ++i) {
        const MExpression* factor = product.children[i];
        if (!factor)
            continue;
        long k = 1;
        const MExpression* sum = factor;
        if (factor->type != ETSUM) {
            if (!isPowerOfSum(*factor, k)) {
                if (!engine::copiesWithinGrowthBudget(*factor, n))
                    return false;
                continue;
            }
            sum = factor->children[0];
        }
        auto same = std::find_if(sums.begin(), sums.end(),
                                 [&](const auto& known) { return known.first->treeEqualExact(*sum); });
        if (same == sums.end())
            sums.emplace_back(sum, k);
        else
            same->second += k;
    }
    return std::all_of(sums.begin(), sums.end(), [n](const auto& sum) {
        return engine::copiesWithinGrowthBudget(*sum.first, timesClamped(n, sum.second));
    });
}

} // namespace

// Copies of a base multiply out every sum inside it, also a sum that is a factor of a product or a side of a
// quotient (whose copies are multiplied numerator by numerator, one copy at a time, so no single step looks
// large), and a power of a sum as the sum to n times its exponent; each such sum must be within the growth
// budget.
bool engine::copiesWithinGrowthBudget(const MExpression& base, long n)
{
    // Copy by copy, every step adds the like function terms of hundreds of summands: a sum beside or under
    // functions is multiplied out only up to the multinomial exponents.
    if (n > maxMultinomialExponent && base.hasAnyFunction() && base.containsType(ETSUM))
        return false;
    if (base.type == ETSUM)
        return summandsWhenExpanded(base, n) > 0;
    long k = 0;
    if (isPowerOfSum(base, k))
        return copiesWithinGrowthBudget(*base.children[0], timesClamped(n, k));
    if (base.type == ETPRODUCT)
        return productWithinGrowthBudget(base, n);
    if (base.type == ETQUOTIENT) {
        for (int i = 0; i < base.children.count(); ++i) {
            if (base.children[i] && !copiesWithinGrowthBudget(*base.children[i], n))
                return false;
        }
    }
    return true;
}

int MExpression::expandPowerOfSum(MSimplificationOptions* options)
{
    long n = 0;
    if (type != ETPOWER || children.count() != 2 || !children[0] || !children[1] ||
        children[0]->type != ETSUM || !children[1]->isInteger(n) || n < 2 || n > maxMultinomialExponent)
        return 0;
    MExpression* sum = children[0];
    const int m = sum->children.count();
    long length = 0;
    const long summandCount = summandsWhenExpanded(*sum, n, &length);
    if (m < 1 || summandCount <= 0 || !copiesStayInRange(*sum, n))
        return 0;
    for (int j = 0; j < m; ++j) {
        if (!sum->children[j])
            return 0;
    }
    if (!engine::spendGrowth(summandCount, length))
        return 0;

    // powers[j][k - 1] is summand j to the power k, built once and copied into every summand using it.
    std::vector<std::vector<std::unique_ptr<MExpression>>> powers(m);
    for (int j = 0; j < m; ++j) {
        powers[j].emplace_back(new MExpression(*sum->children[j]));
        for (long k = 2; k <= n; ++k) {
            auto next = std::make_unique<MExpression>(*powers[j].back() * *sum->children[j]);
            next->simplify(options);
            powers[j].push_back(std::move(next));
        }
    }

    children.deleteAll();
    type = ETSUM;
    markRewritten();
    children.growTo(static_cast<int>(summandCount));
    std::vector<int> indices(static_cast<std::size_t>(n), 0);
    std::vector<int> multiplicity(static_cast<std::size_t>(m));
    do {
        std::fill(multiplicity.begin(), multiplicity.end(), 0);
        for (int index : indices)
            ++multiplicity[index];
        long coefficient = factorials[n];
        for (int count : multiplicity)
            coefficient /= factorials[count];
        auto* summand = new MExpression(ETPRODUCT, new MExpression(coefficient));
        for (int j = 0; j < m; ++j) {
            if (multiplicity[j] > 0)
                summand->children.append(new MExpression(*powers[j][multiplicity[j] - 1]));
        }
        children.append(summand);
    } while (nextMultiset(indices, m));
    simplify(options);
    return 1;
}

int MExpression::applySimpleExponent(int context, MSimplificationOptions* options)
{
    if (type != ETPOWER || children.count() != 2 || !children[0] || !children[1])
        return 0;
    MExpression* base = children[0];
    MExpression* exponent = children[1];
    if (options && !options->expandPowersOfSums && base->type == ETSUM && !exponent->isValueUnsimplified(1))
        return 0;
    long n = 0;
    if (base->type == ETABS || !exponent->isInteger(n) || n <= 0 || n > maxSimpleExponent ||
        !copiesStayInRange(*base, n))
        return 0;
    if (n > 1 && !engine::copiesWithinGrowthBudget(*base, n))
        return 0;
    children.deleteAt(1);
    children.growTo(static_cast<int>(n));
    for (long i = 1; i < n; ++i)
        children.append(new MExpression(*base));
    type = ETPRODUCT;
    markRewritten();
    engine::finishRewrite(*this, context, options, 0);
    return 1;
}
