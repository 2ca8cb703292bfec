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
// products of two long sums are many, and an estimate is asked for on every product distributed.
bool combinedLikeSummands(Monomials& monomials)
{
    const std::size_t count = monomials.size();
    if (count < 2)
        return count <= maxMonomials;
    std::size_t slots = 16;
    while (slots < 2 * count)
        slots *= 2;
    thread_local std::vector<std::uint32_t> table;
    table.assign(slots, 0);
    std::size_t kept = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const Monomial monomial = monomials[k];
        std::size_t slot = (mixed(monomial.key) >> 1) & (slots - 1);
        while (table[slot] != 0 && monomials[table[slot] - 1].key != monomial.key)
            slot = (slot + 1) & (slots - 1);
        if (table[slot] == 0) {
            monomials[kept] = monomial;
            table[slot] = static_cast<std::uint32_t>(++kept);
        } else {
            long& length = monomials[table[slot] - 1].length;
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
    if (e.type == ETPRODUCT) {
        out = {Monomial{}};
        Monomials factor;
        Monomials next;
        for (int i = 0; i < e.children.count(); ++i) {
            if (!e.children[i] || !monomialsOf(*e.children[i], pairsLeft, factor) ||
                !multiplied(out, factor, pairsLeft, next))
                return false;
            out.swap(next);
        }
        return true;
    }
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
}
