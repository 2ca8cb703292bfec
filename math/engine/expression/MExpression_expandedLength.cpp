// The printed length of a product or power multiplied out, estimated before multiplying out. Its summands are
// counted as distinct monomials: each is a key that adds up over multiplication (its letters' powers, and its
// other factors, each a symbol of its own, with their counts), so that summands that would combine are
// counted once, and its letters' printed length adds up the same way.

#include "math/engine/MVar.h"
#include "math/engine/MVariableList.h"
#include "math/engine/expression/MExpressionInternal.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace {

struct Monomial
{
    std::uint64_t key = 0;
    long length = 0;
};
using Monomials = std::vector<Monomial>;

// Above this many distinct summands, or pairs of summands tried in all on the way, the estimate gives up:
// far beyond anything the growth budget lets multiply out.
constexpr std::size_t maxMonomials = 4096;
constexpr std::size_t maxPairs = 65536;
// A multiplied-out coefficient prints with up to 12 significant digits and an exponent, and a summand
// its separator.
constexpr long coefficientAndSeparator = 19;

std::uint64_t mixed(std::uint64_t value)
{
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    value *= 0xc4ceb34fe1a85ec6ULL;
    value ^= value >> 33;
    return value | 1u;
}

Monomial termMonomial(const MTerm& term)
{
    Monomial monomial;
    const MVariableList& variables = term.getVariables();
    const int count = variables.count();
    for (int i = 0; i < count; ++i) {
        const MVar& variable = variables.at(i);
        const MExpression* subscript = variable.getSubscriptExpression();
        const std::uint64_t subscriptKey = subscript                 ? engine::exactHash(*subscript)
                                           : variable.getSubscript() ? 2
                                                                     : 1;
        const long power = variable.getPower();
        monomial.key += static_cast<std::uint64_t>(power) *
                        mixed(subscriptKey * 131 + static_cast<unsigned char>(variable.getLetter()));
        // A letter prints once per power; a subscripted one, mostly a digit, with its star.
        monomial.length += std::max(power, -power) * (variable.getSubscript() ? 3 : 1);
    }
    return monomial;
}

// A factor's printed length without printing it: each term by its letters and a few digits of a coefficient
// other than 1, each node by its name or parentheses and separators.
long factorLength(const MExpression& e)
{
    constexpr long shortCoefficient = 4;
    if (e.type == ETTERM)
        return termMonomial(e.term).length + (e.term.getCoef() == MNumber(1L, 0) ? 0 : shortCoefficient);
    long length = 6;
    for (int i = 0; i < e.children.count(); ++i) {
        if (e.children[i])
            length += factorLength(*e.children[i]) + 3;
    }
    return length;
}

// Summands of one key combine into one, printed as the shortest of them. A hash table rather than a sort: the
// products of two long sums are many, and an estimate is asked for on every product distributed. Its slots
// are stamped with the call that filled them, so that no call clears the table.
bool combinedLikeSummands(Monomials& monomials)
{
    const std::size_t count = monomials.size();
    if (count < 2)
        return count <= maxMonomials;
    int bits = 4;
    while ((std::size_t{1} << bits) < 2 * count)
        ++bits;
    const std::size_t mask = (std::size_t{1} << bits) - 1;
    thread_local std::vector<std::uint64_t> table;
    thread_local std::uint64_t stamp = 0;
    if (table.size() <= mask)
        table.assign(mask + 1, 0);
    if (++stamp == std::uint64_t{1} << 32) {
        std::fill(table.begin(), table.end(), 0);
        stamp = 1;
    }
    const std::uint64_t stamped = stamp << 32;
    std::size_t kept = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const Monomial monomial = monomials[k];
        std::size_t slot = static_cast<std::size_t>((monomial.key * 0x9e3779b97f4a7c15ULL) >> (64 - bits));
        while ((table[slot] >> 32) == stamp && monomials[(table[slot] & 0xffffffffu) - 1].key != monomial.key)
            slot = (slot + 1) & mask;
        if ((table[slot] >> 32) != stamp) {
            monomials[kept] = monomial;
            table[slot] = stamped | ++kept;
        } else {
            long& length = monomials[(table[slot] & 0xffffffffu) - 1].length;
            length = std::min(length, monomial.length);
        }
    }
    monomials.resize(kept);
    return kept <= maxMonomials;
}

bool multiplied(const Monomials& a, const Monomials& b, std::size_t& pairsLeft, Monomials& out)
{
    if (a.size() * b.size() > pairsLeft)
        return false;
    pairsLeft -= a.size() * b.size();
    out.clear();
    out.reserve(a.size() * b.size());
    for (const Monomial& x : a) {
        for (const Monomial& y : b)
            out.push_back({x.key + y.key, x.length + y.length});
    }
    return combinedLikeSummands(out);
}

long totalLength(const Monomials& monomials)
{
    long total = 0;
    for (const Monomial& monomial : monomials)
        total += monomial.length + coefficientAndSeparator;
    return total;
}

// False as soon as a partial power is longer than limit: each of its summands times one more summand of the
// base is a summand of its own in the next, no shorter, so the whole power is longer still.
bool raised(const Monomials& base, long exponent, long limit, std::size_t& pairsLeft, Monomials& out)
{
    out = {Monomial{}};
    Monomials next;
    for (long k = 0; k < exponent; ++k) {
        if (!multiplied(out, base, pairsLeft, next) || totalLength(next) > limit)
            return false;
        out.swap(next);
    }
    return true;
}

bool monomialsOf(const MExpression& e, std::size_t& pairsLeft, Monomials& out);

// The factors from first on multiplied out, as if from a product of their own, with the pairs that took.
struct FactorsMultipliedOut
{
    bool counted = false;
    std::size_t pairs = 0;
    Monomials monomials;
};

bool multipliedFrom(const MExpression& product, int first, std::size_t& pairsLeft, Monomials& out)
{
    out = {Monomial{}};
    Monomials factor;
    Monomials next;
    for (int i = first; i < product.children.count(); ++i) {
        if (!product.children[i] || !monomialsOf(*product.children[i], pairsLeft, factor) ||
            !multiplied(out, factor, pairsLeft, next))
            return false;
        out.swap(next);
    }
    return true;
}

constexpr std::size_t maxKnownProducts = 64;

std::unordered_map<std::uint64_t, FactorsMultipliedOut>& knownProducts()
{
    thread_local std::unordered_map<std::uint64_t, FactorsMultipliedOut> products;
    return products;
}

// Multiplying out distributes a product over one of its sums, and each of the products it makes is estimated
// in turn: they share their factors after their leading terms and functions (each one summand), which are
// multiplied out once. The pairs they took are spent again each time, so that the estimate, and where it
// gives up, stay what multiplying them out afresh gives.
bool productMonomials(const MExpression& e, std::size_t& pairsLeft, Monomials& out)
{
    const int count = e.children.count();
    int first = 0;
    while (first < count && e.children[first] && e.children[first]->type != ETSUM &&
           e.children[first]->type != ETPRODUCT)
        ++first;
    if (count - first < 2)
        return multipliedFrom(e, 0, pairsLeft, out);
    Monomial lead;
    for (int i = 0; i < first; ++i) {
        Monomials factor;
        if (!monomialsOf(*e.children[i], pairsLeft, factor) || factor.size() != 1 || pairsLeft < 1)
            return false;
        --pairsLeft;
        lead.key += factor.front().key;
        lead.length += factor.front().length;
    }
    std::uint64_t key = mixed(static_cast<std::uint64_t>(count - first));
    for (int i = first; i < count; ++i)
        key = mixed(key ^ (e.children[i] ? engine::exactHash(*e.children[i]) : 7));
    auto& known = knownProducts();
    auto found = known.find(key);
    if (found == known.end()) {
        if (known.size() >= maxKnownProducts)
            known.clear();
        FactorsMultipliedOut result;
        std::size_t fresh = maxPairs;
        result.counted = multipliedFrom(e, first, fresh, result.monomials);
        result.pairs = maxPairs - fresh;
        found = known.emplace(key, std::move(result)).first;
    }
    const FactorsMultipliedOut& rest = found->second;
    if (!rest.counted || rest.pairs > pairsLeft)
        return false;
    pairsLeft -= rest.pairs;
    out = rest.monomials;
    for (Monomial& monomial : out) {
        monomial.key += lead.key;
        monomial.length += lead.length;
    }
    return true;
}

bool monomialsOf(const MExpression& e, std::size_t& pairsLeft, Monomials& out)
{
    if (e.type == ETTERM) {
        out = {termMonomial(e.term)};
        return true;
    }
    if (e.type == ETSUM) {
        out.clear();
        Monomials part;
        for (int i = 0; i < e.children.count(); ++i) {
            if (!e.children[i] || !monomialsOf(*e.children[i], pairsLeft, part) || part.size() > pairsLeft)
                return false;
            pairsLeft -= part.size();
            out.insert(out.end(), part.begin(), part.end());
        }
        return combinedLikeSummands(out);
    }
    if (e.type == ETPRODUCT)
        return productMonomials(e, pairsLeft, out);
    // Anything else, a power the budget kept included, is a factor of its own that stays as it is.
    out = {Monomial{mixed(engine::exactHash(e)), factorLength(e)}};
    return true;
}

constexpr std::size_t maxKnownLengths = 4096;

std::unordered_map<std::uint64_t, long>& knownLengths()
{
    thread_local std::unordered_map<std::uint64_t, long> lengths;
    return lengths;
}

template <typename Estimate>
long knownLength(std::uint64_t key, Estimate estimate)
{
    auto& known = knownLengths();
    const auto found = known.find(key);
    if (found != known.end())
        return found->second;
    const long length = estimate();
    if (known.size() >= maxKnownLengths)
        known.clear();
    known.emplace(key, length);
    return length;
}

} // namespace

long engine::printedLengthEstimate(const MExpression& e)
{
    if (e.type == ETTERM)
        return e.term.print().GetLength();
    long length = 6;
    for (int i = 0; i < e.children.count(); ++i) {
        if (e.children[i])
            length += printedLengthEstimate(*e.children[i]) + 3;
    }
    return length;
}

long engine::multipliedOutLength(const MExpression& e, long exponent, long limit)
{
    // A power or product the budget keeps is asked about again on every pass over the tree.
    const std::uint64_t key = mixed(exactHash(e) + static_cast<std::uint64_t>(exponent)) ^ mixed(limit);
    return knownLength(key, [&] {
        std::size_t pairsLeft = maxPairs;
        Monomials monomials;
        Monomials power;
        return monomialsOf(e, pairsLeft, monomials) && raised(monomials, exponent, limit, pairsLeft, power)
                   ? totalLength(power)
                   : LONG_MAX;
    });
}

long engine::multipliedOutLength(const MExpression& a, const MExpression& b)
{
    const std::uint64_t key = mixed(exactHash(a)) ^ mixed(exactHash(b) * 3 + 1);
    return knownLength(key, [&] {
        std::size_t pairsLeft = maxPairs;
        Monomials left;
        Monomials right;
        Monomials product;
        return monomialsOf(a, pairsLeft, left) && monomialsOf(b, pairsLeft, right) &&
                       multiplied(left, right, pairsLeft, product)
                   ? totalLength(product)
                   : LONG_MAX;
    });
}

void engine::forgetExpandedLengths()
{
    knownLengths().clear();
    knownProducts().clear();
}
