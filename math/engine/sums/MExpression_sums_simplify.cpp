#include "math/engine/MExpression.h"

#include "math/engine/MSimplificationOptions.h"
#include "math/engine/expression/MExpressionInternal.h"
#include "math/engine/sums/MLikeSummand.h"
#include "math/objects/MExpVector2D.h"
#include "math/objects/MExpVector3D.h"
#include "math/objects/MExpVectorBase.h"
#include "math/objects/MMatrix.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

using namespace engine;

// A summand that takes part in adding like function terms.
bool isFunctionSummand(MExpression* e)
{
    return e && e->type != ETQUOTIENT && e->hasAnyFunction();
}

// The shape of a tree: its node types and child counts, numbers and letters left out, so that trees equal
// under treeEqualExact have the same shape.
unsigned treeShape(const MExpression& e)
{
    unsigned shape = static_cast<unsigned>(e.type) * 2654435761u + static_cast<unsigned>(e.children.count());
    for (int i = 0; i < e.children.count(); ++i)
        shape = shape * 40503u + (e.children[i] ? treeShape(*e.children[i]) : 7u);
    return shape;
}

// How two summands compare as a term times the same other factors, in the same order (multiplying out makes
// hundreds of them, each with copies of the same functions).
enum class FactorsBesideTerm
{
    different,
    // Terms of different letters: not like.
    unlikeTerms,
    likeTerms
};

// The summands of a sum by index as adding like function terms compares them, each made when first asked for.
class LikeSummandsOfSum
{
public:
    explicit LikeSummandsOfSum(const MExpression& sum)
        : m_sum(sum)
        , m_known(static_cast<std::size_t>(sum.children.count()))
        , m_brief(static_cast<std::size_t>(sum.children.count()))
    {
        m_sampled.reserve(m_brief.size());
        for (int i = 0; i < sum.children.count(); ++i)
            m_sampled.emplace_back(sum.children[i]);
    }

    // Some step below may add the summand at j into the one at i: j takes part, and it has the factors
    // beside the term that i has, or its values at the sample points do not tell it apart from i's.
    bool mayAdd(int i, int j)
    {
        if (!isFunctionSummandAt(j))
            return false;
        const int c = factorClass(i);
        return (c != noClass && c == factorClass(j)) ||
               !m_sampled[static_cast<std::size_t>(i)].clearlyUnequalTo(
                   m_sampled[static_cast<std::size_t>(j)]);
    }

    // The first index from `from` on, below count, that mayAdd may accept for i; count when none is left.
    // The summands of a long sum are indexed once by factor class and term letters, and by value at the
    // first sample point, so that each looks at the few later ones it may match rather than at all of them.
    int nextCandidate(int i, int from)
    {
        const int count = m_sum.children.count();
        if (static_cast<std::size_t>(count) < indexedFrom || from >= count)
            return from;
        if (m_candidatesOf != i) {
            m_passOverAll = !findCandidates(i);
            m_candidatesOf = i;
        }
        if (m_passOverAll)
            return from;
        // The first index at or after from in any of the ascending lists; from only grows while i stays.
        int next = count;
        for (Cursor& cursor : m_cursors) {
            if (!cursor.list)
                continue;
            const std::vector<int>& list = *cursor.list;
            while (cursor.at < list.size() && list[cursor.at] < from)
                ++cursor.at;
            if (cursor.at < list.size())
                next = std::min(next, list[cursor.at]);
        }
        return next;
    }

    // Alike but for their number coefficients, with the same function nodes, as 3 sin x and -sin x are.
    bool areLike(int i, int j)
    {
        // Values at sample points tell most unlike pairs apart without the simplified copies the keys need.
        if (m_sampled[static_cast<std::size_t>(i)].clearlyUnequalTo(m_sampled[static_cast<std::size_t>(j)]))
            return false;
        const MLikeSummand::Keys& a = keysOf(i);
        const MLikeSummand::Keys& b = keysOf(j);
        if (engine::keysDiffer(a.functions, b.functions) || engine::keysDiffer(a.plain, b.plain))
            return false;
        return !summand(i).hasInequalFunctions(summand(j)) && summand(i).isLike(summand(j));
    }
    // isFunctionSummand, found once per summand.
    bool isFunctionSummandAt(int index)
    {
        signed char& slot = brief(index).functionSummand;
        if (slot < 0)
            slot = isFunctionSummand(m_sum.children[index]) ? 1 : 0;
        return slot != 0;
    }
    FactorsBesideTerm compareBesideSameFactors(int i, int j)
    {
        const int first = factorClass(i);
        if (first == noClass || first != factorClass(j))
            return FactorsBesideTerm::different;
        const SimplifiedTerm& a = simplifiedTerm(i);
        const SimplifiedTerm& b = simplifiedTerm(j);
        if (engine::keysDiffer(a.key, b.key))
            return FactorsBesideTerm::unlikeTerms;
        if (::areLike(a.term, b.term))
            return FactorsBesideTerm::likeTerms;
        return a.term.getVariables() != b.term.getVariables() ? FactorsBesideTerm::unlikeTerms
                                                              : FactorsBesideTerm::different;
    }
    // The summand at index is about to change or go: a class first found in it keeps a copy of it.
    void keepExample(int index)
    {
        const int c = brief(index).factorClass;
        if (c < 0)
            return;
        FactorClass& found = m_classes[static_cast<std::size_t>(c)];
        if (found.exampleIndex == index && !found.kept)
            found.kept = std::make_unique<MExpression>(*m_sum.children[index]);
    }
    // The summand at index changed.
    void forget(int index)
    {
        known(index) = Known();
        brief(index) = Brief();
        m_sampled[static_cast<std::size_t>(index)] = engine::SampledForm(m_sum.children[index]);
        if (m_candidatesOf == index)
            m_candidatesOf = -1;
    }

private:
    static constexpr std::size_t indexedFrom = 64;

    // A summand by the interval around its value at the first sample point within which mayAdd does not
    // tell it apart, widened for rounding.
    struct Placed
    {
        double lower;
        double upper;
        int index;
    };

    // Where nextCandidate is in one of the lists it walks.
    struct Cursor
    {
        const std::vector<int>* list;
        std::size_t at;
    };

    static std::uint64_t classAndTerm(int c, unsigned termKey)
    {
        return (static_cast<std::uint64_t>(c) << 32) | termKey;
    }

    static bool placedAt(engine::SampledForm& sampled, double& lower, double& upper)
    {
        double value = 0;
        double size = 0;
        if (!sampled.valueAt(0, value, size))
            return false;
        const double half = 2 * engine::sampledSlack * size;
        lower = value - half;
        upper = value + half;
        return true;
    }

    void buildIndex()
    {
        m_indexed = true;
        for (int k = 0; k < m_sum.children.count(); ++k) {
            if (isFunctionSummandAt(k))
                m_taking.push_back(k);
        }
        if (m_taking.size() < indexedFrom)
            return;
        for (int k : m_taking) {
            const int c = factorClass(k);
            if (c != noClass) {
                m_byClass[c].push_back(k);
                m_byClassAndTerm[classAndTerm(c, simplifiedTerm(k).key)].push_back(k);
            }
            Placed placed{0, 0, k};
            if (placedAt(m_sampled[static_cast<std::size_t>(k)], placed.lower, placed.upper)) {
                m_byValue.push_back(placed);
                m_widest = std::max(m_widest, placed.upper - placed.lower);
            } else {
                m_unsure.push_back(k);
            }
        }
        std::sort(m_byValue.begin(), m_byValue.end(),
                  [](const Placed& a, const Placed& b) { return a.lower < b.lower; });
    }

    // The later summands that mayAdd may accept for i: those without a sure value, those of its factor class,
    // and those whose values it does not tell apart (m_nearby). False when the index would not spare passing
    // over them all (i, or many summands, without a sure value).
    bool findCandidates(int i)
    {
        if (!m_indexed)
            buildIndex();
        double lower = 0;
        double upper = 0;
        if (m_taking.size() < indexedFrom || m_unsure.size() * 4 > m_taking.size() ||
            !placedAt(m_sampled[static_cast<std::size_t>(i)], lower, upper))
            return false;
        const int c = factorClass(i);
        m_nearby.clear();
        auto from = std::lower_bound(m_byValue.begin(), m_byValue.end(), lower - m_widest,
                                     [](const Placed& a, double bound) { return a.lower < bound; });
        for (; from != m_byValue.end() && from->lower <= upper; ++from) {
            if (from->upper >= lower && from->index > i)
                m_nearby.push_back(from->index);
        }
        std::sort(m_nearby.begin(), m_nearby.end());
        // Of i's factor class, compareBesideSameFactors passes over those whose term's letters differ.
        m_cursors = {Cursor{&m_unsure, 0}, Cursor{&m_nearby, 0}, Cursor{nullptr, 0}, Cursor{nullptr, 0}};
        if (c != noClass) {
            const unsigned key = simplifiedTerm(i).key;
            if (key == 0) {
                m_cursors[2].list = &m_byClass[c];
            } else {
                m_cursors[2].list = &m_byClassAndTerm[classAndTerm(c, key)];
                m_cursors[3].list = &m_byClassAndTerm[classAndTerm(c, 0)];
            }
        }
        return true;
    }

    static constexpr int unknownClass = -2;
    static constexpr int noClass = -1;

    // The leading term of a summand with a factor class, simplified once rather than for every pair.
    struct SimplifiedTerm
    {
        MTerm term;
        unsigned key;
    };

    // What is known of one summand, each part found when first asked for.
    struct Known
    {
        std::unique_ptr<MLikeSummand> forms;
        std::optional<SimplifiedTerm> term;
    };

    // What every pair reads, apart and small, so that passing over thousands of pairs stays in the cache.
    struct Brief
    {
        int factorClass = unknownClass;
        MLikeSummand::Keys keys;
        bool keysFound = false;
        // -1 until asked.
        signed char functionSummand = -1;
    };

    Known& known(int index) { return m_known[static_cast<std::size_t>(index)]; }
    Brief& brief(int index) { return m_brief[static_cast<std::size_t>(index)]; }

    const MLikeSummand::Keys& keysOf(int index)
    {
        Brief& slot = brief(index);
        if (!slot.keysFound) {
            slot.keys = summand(index).likenessKeys();
            slot.keysFound = true;
        }
        return slot.keys;
    }

    MLikeSummand& summand(int index)
    {
        std::unique_ptr<MLikeSummand>& slot = known(index).forms;
        if (!slot)
            slot = std::make_unique<MLikeSummand>(*m_sum.children[index]);
        return *slot;
    }

    // Summands with the same factors beside their term share a class, found once per summand instead of
    // comparing the factors of every pair.
    int factorClass(int index)
    {
        const int known = brief(index).factorClass;
        return known != unknownClass ? known : findFactorClass(index);
    }

    int findFactorClass(int index)
    {
        int& slot = brief(index).factorClass;
        slot = noClass;
        const MExpression& e = *m_sum.children[index];
        if (e.type != ETPRODUCT || e.children.count() < 2)
            return slot;
        const int first = firstFactorBesideTerm(e);
        std::uint64_t hash = static_cast<std::uint64_t>(e.children.count() - first);
        for (int k = first; k < e.children.count(); ++k) {
            if (!e.children[k] || e.children[k]->type == ETTERM)
                return slot;
            hash = hash * 1099511628211ull + treeShape(*e.children[k]);
        }
        const auto range = m_classByHash.equal_range(hash);
        for (auto it = range.first; it != range.second; ++it) {
            if (sameFactorsBesideTerm(example(m_classes[static_cast<std::size_t>(it->second)]), e))
                return slot = it->second;
        }
        m_classes.push_back({index, nullptr});
        slot = static_cast<int>(m_classes.size() - 1);
        m_classByHash.emplace(hash, slot);
        return slot;
    }

    // A product without a leading term counts as 1 times its factors.
    static int firstFactorBesideTerm(const MExpression& product)
    {
        return product.children[0] && product.children[0]->type == ETTERM ? 1 : 0;
    }

    static bool sameFactorsBesideTerm(const MExpression& a, const MExpression& b)
    {
        const int firstA = firstFactorBesideTerm(a);
        const int firstB = firstFactorBesideTerm(b);
        if (a.children.count() - firstA != b.children.count() - firstB)
            return false;
        for (int k = firstA; k < a.children.count(); ++k) {
            if (!a.children[k]->treeEqualExact(*b.children[k - firstA + firstB]))
                return false;
        }
        return true;
    }

    const SimplifiedTerm& simplifiedTerm(int index)
    {
        std::optional<SimplifiedTerm>& slot = known(index).term;
        if (!slot) {
            const MExpression& product = *m_sum.children[index];
            MTerm term = firstFactorBesideTerm(product) ? product.children[0]->term : g_TermNum_1;
            term.simplify(SIMINIMIZE);
            const unsigned key = term.getVariables().likenessKey();
            slot = SimplifiedTerm{std::move(term), key};
        }
        return *slot;
    }

    // A class reads its factors in the summand it was first found in, or in the copy kept of that summand
    // once it changes.
    struct FactorClass
    {
        int exampleIndex;
        std::unique_ptr<MExpression> kept;
    };

    const MExpression& example(const FactorClass& c) const
    {
        return c.kept ? *c.kept : *m_sum.children[c.exampleIndex];
    }

    const MExpression& m_sum;
    std::vector<Known> m_known;
    std::vector<Brief> m_brief;
    // The summands' forms without coefficients at the sample points.
    std::vector<engine::SampledForm> m_sampled;
    // The index of a long sum (nextCandidate), and the candidates found for one summand with it.
    bool m_indexed = false;
    // The summands that take part.
    std::vector<int> m_taking;
    std::unordered_map<int, std::vector<int>> m_byClass;
    std::vector<Placed> m_byValue;
    double m_widest = 0;
    std::vector<int> m_unsure;
    int m_candidatesOf = -1;
    bool m_passOverAll = false;
    std::vector<int> m_nearby;
    // In the summands without a sure value, m_nearby, and i's factor class (with i's term letters and with
    // a term keyed 0, or all of it when i's term is keyed 0).
    std::array<Cursor, 4> m_cursors{};
    // The summands of each factor class by the key of their term's letters.
    std::unordered_map<std::uint64_t, std::vector<int>> m_byClassAndTerm;
    std::vector<FactorClass> m_classes;
    // Classes by the hash of their factors' shapes: a sum of thousands of summands has hundreds of classes.
    std::unordered_multimap<std::uint64_t, int> m_classByHash;
};

// The number n such that e = n * common, when it is a real number; false otherwise.
bool realMultiple(const MExpression& e, const MExpression& common, MExpression& out)
{
    MExpression ratio = e / common;
    ratio.simplify(nullptr);
    if (!ratio.isRealNumber())
        return false;
    out = std::move(ratio);
    return true;
}

// Walks the summands in order; every later summand that addInto adds into the current one is deleted, and
// the search starts again right after the one that grew. addInto answers false when it changed nothing, and
// then sets valueMatters when a grown summand might be accepted after all; while no refusal since the last
// start did, the summands passed over stay refused and the search goes on where it was, which keeps a sum
// of thousands of summands from costing their count cubed. keyOf gives each summand a key; a pair whose keys
// do not match (a.matches(b) false) is one that addInto would refuse without setting valueMatters, and is
// passed over without asking it, and a key must match itself whenever it matches any other.
template <typename AddInto, typename KeyOf>
int addLaterSummandsInto(MExpression& sum, AddInto addInto, KeyOf keyOf)
{
    if (sum.type != ETSUM || sum.children.count() < 2)
        return 0;
    using Key = decltype(keyOf(*sum.children[0]));
    std::vector<Key> keys;
    keys.reserve(static_cast<std::size_t>(sum.children.count()));
    for (int i = 0; i < sum.children.count(); ++i)
        keys.push_back(sum.children[i] ? keyOf(*sum.children[i]) : Key());
    bool changed = false;
    for (int i = 0; i < sum.children.count(); ++i) {
        MExpression* target = sum.children[i];
        // A key that does not match itself matches none: the summand takes no later one.
        if (!target || !keys[static_cast<std::size_t>(i)].matches(keys[static_cast<std::size_t>(i)]))
            continue;
        bool refusalMayChange = false;
        for (int j = i + 1; j < sum.children.count();) {
            MExpression* other = sum.children[j];
            bool valueMatters = false;
            if (!other || !keys[static_cast<std::size_t>(i)].matches(keys[static_cast<std::size_t>(j)]) ||
                !addInto(*target, *other, valueMatters)) {
                refusalMayChange = refusalMayChange || valueMatters;
                ++j;
                continue;
            }
            target->markRewritten();
            keys[static_cast<std::size_t>(i)] = keyOf(*target);
            sum.children.deleteAt(j);
            keys.erase(keys.begin() + j);
            changed = true;
            if (refusalMayChange)
                j = i + 1;
            refusalMayChange = false;
        }
    }
    if (changed)
        sum.markRewritten();
    return changed ? 1 : 0;
}

// For rules that have no key: every pair is asked.
struct AnySummandKey
{
    bool matches(const AnySummandKey&) const { return true; }
};

template <typename AddInto>
int addLaterSummandsInto(MExpression& sum, AddInto addInto)
{
    return addLaterSummandsInto(sum, addInto, [](const MExpression&) { return AnySummandKey(); });
}

// Whether at least two summands of the sum could be added by a rule; with fewer the rule's pairwise search,
// quadratic in the summands, is skipped.
template <typename Candidate>
bool hasTwoCandidates(const MExpression& sum, Candidate candidate)
{
    int found = 0;
    for (int i = 0; i < sum.children.count() && found < 2; ++i) {
        if (sum.children[i] && candidate(*sum.children[i]))
            ++found;
    }
    return found >= 2;
}

// A summand as a term times powers: 2x x^(M+1) gives 2x and x^(M+1), x^M gives 1 and x^M, 3 v^z w^z gives 3
// and v^z, w^z. Nothing is copied: this runs on every pair of summands.
struct PowerMultiple
{
    const MTerm* coefficient = nullptr;
    // The power factors in their order (at most a few; a product of more is not split).
    std::array<const MExpression*, 8> powers{};
    int count = 0;
};

bool splitPowerMultiple(const MExpression& e, PowerMultiple& out)
{
    out.coefficient = &g_TermNum_1;
    out.count = 0;
    if (e.type == ETPOWER) {
        out.powers[0] = &e;
        out.count = 1;
        return true;
    }
    if (e.type != ETPRODUCT || e.children.count() < 2)
        return false;
    for (int i = 0; i < e.children.count(); ++i) {
        const MExpression* factor = e.children[i];
        if (!factor)
            return false;
        if (i == 0 && factor->type == ETTERM) {
            out.coefficient = &factor->term;
            continue;
        }
        if (factor->type != ETPOWER || out.count == static_cast<int>(out.powers.size()))
            return false;
        out.powers[static_cast<std::size_t>(out.count++)] = factor;
    }
    return out.count > 0;
}

// The same powers, in any order, each equal by treeEqualExact.
bool samePowers(const PowerMultiple& a, const PowerMultiple& b)
{
    if (a.count != b.count)
        return false;
    std::array<bool, 8> used{};
    for (int i = 0; i < a.count; ++i) {
        int match = 0;
        while (match < b.count &&
               (used[static_cast<std::size_t>(match)] ||
                !a.powers[static_cast<std::size_t>(i)]->treeEqualExact(*b.powers[static_cast<std::size_t>(match)])))
            ++match;
        if (match == b.count)
            return false;
        used[static_cast<std::size_t>(match)] = true;
    }
    return true;
}

// What two summands must share for addLikePowerMultiples to add them: both split into a term times powers,
// powers of the same shapes in any order, and coefficients with the same letters (a key of 0, for a
// coefficient not yet simplified, matches every key).
struct PowerMultipleKey
{
    bool splits = false;
    unsigned powerShapes = 0;
    unsigned coefficientLetters = 0;

    bool matches(const PowerMultipleKey& other) const
    {
        return splits && other.splits && powerShapes == other.powerShapes &&
               (!coefficientLetters || !other.coefficientLetters ||
                coefficientLetters == other.coefficientLetters);
    }
};

PowerMultipleKey powerMultipleKey(const MExpression& e)
{
    PowerMultipleKey key;
    PowerMultiple split;
    if (!splitPowerMultiple(e, split))
        return key;
    key.splits = true;
    for (int i = 0; i < split.count; ++i)
        key.powerShapes += treeShape(*split.powers[static_cast<std::size_t>(i)]) * 2654435761u + 1u;
    key.coefficientLetters =
        split.coefficient->isSimplified() ? split.coefficient->getVariables().likenessKey() : 0u;
    return key;
}

// A factor that the factor lists of the common factor take whole, and so keep as factoring leaves it.
bool isWholeInFactorList(const MExpression& factor)
{
    return factor.type != ETPOWER && factor.type != ETQUOTIENT && factor.type != ETPRODUCT &&
           factor.type != ETILLEGAL && factor.type != ETTERM;
}

enum class LikeAddition
{
    refused,
    cancelled,
    added
};

// Two like function summands added through their common factor: each a real multiple of it.
LikeAddition addByCommonFactor(MExpression& target, const MExpression& other)
{
    const MExpression common = GCF(target, other);
    MExpression c1;
    MExpression c2;
    if (!common.hasAnyFunction() || !realMultiple(target, common, c1) || !realMultiple(other, common, c2))
        return LikeAddition::refused;
    MExpression total = c1 + c2;
    total.simplify(nullptr);
    if (total.type == ETTERM && total.term == g_TermNum_0)
        return LikeAddition::cancelled;
    MExpression combined = total * common;
    target.becomeExpression(&combined);
    target.markRewritten();
    return LikeAddition::added;
}

// Adds other into target, real multiples of like terms times the same factors, with the result that
// addByCommonFactor gives for the pair, without its factoring and its dividing and simplifying of both whole
// summands: the terms are divided by their common factor, the quotients added and the sum multiplied by it
// again, as that route does with the terms; the other factors stay as they stand when the two are identical
// (the common factor is then the summand itself), else as factoring a copy leaves them. The sum stays flat,
// where that route left a product inside a product until the summand's last addition. Refused, with target
// unchanged, where that result is not sure.
LikeAddition addMultiplesOfSameFactors(MExpression& target, const MExpression& other)
{
    if (target.children[0]->type != ETTERM || other.children[0]->type != ETTERM)
        return LikeAddition::refused;
    bool functions = false;
    for (int k = 1; k < target.children.count() && !functions; ++k)
        functions = target.children[k]->hasAnyFunction();
    if (!functions)
        return LikeAddition::refused;
    const bool identical = target.treeEqualExact(other);
    const MTerm& first = target.children[0]->term;
    const MTerm& second = other.children[0]->term;
    const MExpression common(identical ? first : GCF(first, second));
    MExpression c1 = MExpression(first) / common;
    MExpression c2 = MExpression(second) / common;
    c1.simplify(nullptr);
    c2.simplify(nullptr);
    if (!c1.isRealNumber() || !c2.isRealNumber())
        return LikeAddition::refused;
    MExpression total = c1 + c2;
    total.simplify(nullptr);
    if (total.type != ETTERM)
        return LikeAddition::refused;
    if (total.term == g_TermNum_0)
        return LikeAddition::cancelled;
    if (!identical) {
        // Copies of one factor stand side by side; each run is factored once. The target changes only once
        // every factor is known to factor as this needs.
        std::vector<MExpression> factoredRuns;
        std::vector<int> runOf(static_cast<std::size_t>(target.children.count()), -1);
        const MExpression* factoredFrom = nullptr;
        for (int k = 1; k < target.children.count(); ++k) {
            const MExpression& factor = *target.children[k];
            if (factor.status == ESFACTORED)
                continue;
            if (!factoredFrom || factoredFrom->status != factor.status || !factoredFrom->treeEqualExact(factor)) {
                factoredFrom = &factor;
                MExpression factored(factor);
                factored.factor(nullptr);
                if (!isWholeInFactorList(factor) || factored.type != factor.type)
                    return LikeAddition::refused;
                factoredRuns.push_back(std::move(factored));
            }
            runOf[static_cast<std::size_t>(k)] = static_cast<int>(factoredRuns.size()) - 1;
        }
        for (int k = 1; k < target.children.count(); ++k) {
            const int run = runOf[static_cast<std::size_t>(k)];
            if (run >= 0)
                *target.children[k] = factoredRuns[static_cast<std::size_t>(run)];
        }
    }
    // The coefficient is the sum times the common factor's; the letters stay the target's.
    MTerm scaled = total.term;
    scaled *= common.term;
    MTerm term = target.children[0]->term;
    term.setCoef(scaled.getCoef());
    term.simplify(SIMINIMIZE);
    // The route's term is a fresh node, the sum it simplified.
    *target.children[0] = MExpression(term);
    // A common factor of 1 leaves the simplified sum as the term.
    if (!identical && common.term.isValueUnsimplified(1))
        target.children[0]->status = ESSIMPLIFIED;
    else
        target.children[0]->markRewritten();
    target.markRewritten();
    return LikeAddition::added;
}

} // namespace

int MExpression::simplifyAddition(MSimplificationOptions* options)
{
    const int count = children.count();
    for (int i = 0; i < count && i < children.count(); ++i) {
        MExpression* child = children[i];
        if (!child)
            continue;
        if (child->type == ETQUOTIENT)
            child->factor(options);
        else
            child->simplify(options);
        // A quotient that factoring turned into a product is factored, not yet simplified.
        if (child->type == ETPRODUCT)
            child->simplify(options);
        if (child->type == ETILLEGAL) {
            destroyTree();
            return 1;
        }
    }
    combineLikeSummands();
    checkForOnlyChild();
    forceAddAllTerms(contextCode(RuleContext::simplifying), options);
    checkForOnlyChild();
    return 1;
}

int MExpression::addLikeFunctions()
{
    if (type != ETSUM || children.count() < 2 || !hasAnyFunction() || !engine::workAllowanceLeft())
        return 0;
    bool changed = false;
    // A summand added into another leaves its slot empty until the end, so that every index, and what is
    // known of the summand there, stays put: closing each gap at once moved hundreds of summands each time.
    const int count = children.count();
    std::vector<char> gone(static_cast<std::size_t>(count), 0);
    int left = count;
    auto drop = [&](int index) {
        delete children[index];
        children.makeChildNull(index);
        gone[static_cast<std::size_t>(index)] = 1;
        --left;
    };
    LikeSummandsOfSum forms(*this);
    for (int i = 0; i + 1 < count; ++i) {
        MExpression* e = children[i];
        if (gone[static_cast<std::size_t>(i)] || !forms.isFunctionSummandAt(i))
            continue;
        bool absorbed = false;
        for (int j = forms.nextCandidate(i, i + 1); j < count; j = forms.nextCandidate(i, j + 1)) {
            if (gone[static_cast<std::size_t>(j)] || !forms.mayAdd(i, j))
                continue;
            MExpression* h = children[j];
            const FactorsBesideTerm beside = forms.compareBesideSameFactors(i, j);
            LikeAddition added = LikeAddition::refused;
            if (beside == FactorsBesideTerm::likeTerms) {
                forms.keepExample(i);
                added = addMultiplesOfSameFactors(*e, *h);
            }
            if (added == LikeAddition::refused && beside != FactorsBesideTerm::unlikeTerms &&
                forms.areLike(i, j)) {
                forms.keepExample(i);
                added = addByCommonFactor(*e, *h);
            }
            if (added == LikeAddition::refused)
                continue;
            changed = true;
            forms.keepExample(j);
            if (added == LikeAddition::cancelled) {
                drop(j);
                drop(i);
                if (left == 0) {
                    children.deleteAll();
                    MExpression zero(0L);
                    becomeExpression(&zero);
                    markRewritten();
                    return 1;
                }
                // The next summand takes e's part and is examined from its own start.
                while (i < count && gone[static_cast<std::size_t>(i)])
                    ++i;
                absorbed = false;
                if (i == count || !forms.isFunctionSummandAt(i))
                    break;
                e = children[i];
                j = i;
                continue;
            }
            forms.forget(i);
            drop(j);
            absorbed = true;
        }
        if (absorbed) {
            e->checkForUnitChild();
            e->absorbSameOperation();
            e->multiplyTermChildren();
        }
    }
    if (left < count) {
        MChildList kept;
        kept.growTo(left);
        for (int k = 0; k < count; ++k) {
            if (!gone[static_cast<std::size_t>(k)])
                kept.append(children[k]);
        }
        children = std::move(kept);
    }
    if (changed)
        markRewritten();
    return changed ? 1 : 0;
}

int MExpression::forceAddAllTerms(int context, MSimplificationOptions* options)
{
    // Past the work allowance, multiplying out is refused, and quotients added over their common denominator
    // then nest one sum over another without end.
    if (type != ETSUM || !hasChildWithType(ETQUOTIENT) || !engine::workAllowanceLeft())
        return 0;
    // Each addition leaves one quotient fewer, so the count bounds the loop even if a step misreports. Each
    // also factors the denominator so far, so a long sum of quotients stops with the work allowance.
    for (int rounds = children.count();
         rounds > 0 && type == ETSUM && checkSumOfDivFast(options) && engine::workAllowanceLeft(); --rounds) {
    }
    if (type != ETSUM) {
        engine::finishRewrite(*this, context, options, 0);
        return 1;
    }
    const int index = firstChildOfType(*this, ETQUOTIENT);
    if (index >= 0 && children[index]->children.count() == 2) {
        MExpression* quotient = children[index];
        children.remove(index);
        checkForOnlyChild();
        if (type == ETSUM && children.count() == 0) {
            // The quotient was the whole sum.
            becomeExpression(quotient);
            delete quotient;
            markRewritten();
            engine::finishRewrite(*this, context, options, 0);
            combineLikeSummands();
            return 1;
        }
        // node := (node * denominator + numerator) / denominator
        MExpression* numerator = quotient->children[0];
        MExpression* denominator = quotient->children[1];
        quotient->children.emptyList();
        delete quotient;
        auto* rest = new MExpression(std::move(*this));
        auto* scaled = new MExpression(ETPRODUCT, rest, new MExpression(*denominator));
        auto* top = new MExpression(ETSUM, scaled, numerator);
        children.deleteAll();
        resetLeafPointers();
        type = ETQUOTIENT;
        children.append(top);
        children.append(denominator);
        markRewritten();
        engine::finishRewrite(*this, context, options, 0);
    }
    combineLikeSummands();
    return 1;
}

void MExpression::combineLikeSummands()
{
    absorbSameOperation();
    addLikeChildren();
    addLikeFunctions();
    addLikePowerMultiples();
    addLikeChildren();
    checkForZeroChild();
}

int MExpression::addLikePowerMultiples()
{
    PowerMultiple split;
    if (!hasTwoCandidates(*this, [&](const MExpression& e) { return splitPowerMultiple(e, split); }))
        return 0;
    // Adding keeps the powers and keeps the sum like what the coefficient was like (or makes it 0, which
    // matches nothing), so only a refused addition of the numbers may go otherwise later.
    return addLaterSummandsInto(
        *this,
        [](MExpression& target, const MExpression& other, bool& valueMatters) {
            PowerMultiple mine;
            PowerMultiple theirs;
            if (!splitPowerMultiple(target, mine) || !splitPowerMultiple(other, theirs) || !samePowers(mine, theirs) ||
                !areLike(*mine.coefficient, *theirs.coefficient))
                return false;
            MTerm total = *mine.coefficient;
            MTerm addend = *theirs.coefficient;
            if (!addOptimized(total, addend)) {
                valueMatters = true;
                return false;
            }
            MExpression combined;
            if (total == g_TermNum_0) {
                combined = MExpression(g_TermNum_0);
            } else if (total == g_TermNum_1 && mine.count == 1) {
                combined = *mine.powers[0];
            } else {
                combined.type = ETPRODUCT;
                combined.markRewritten();
                if (!(total == g_TermNum_1))
                    combined.children.append(new MExpression(total));
                for (int i = 0; i < mine.count; ++i)
                    combined.children.append(new MExpression(*mine.powers[static_cast<std::size_t>(i)]));
            }
            target.becomeExpression(&combined);
            return true;
        },
        powerMultipleKey);
}

int MExpression::addLikeMatrices(int context)
{
    if (!hasTwoCandidates(*this, [](const MExpression& e) { return e.type == ETMATRIX; }))
        return 0;
    return addLaterSummandsInto(*this, [context](MExpression& target, const MExpression& other, bool& valueMatters) {
        valueMatters = true;
        MMatrix sum;
        if (target.type != ETMATRIX || other.type != ETMATRIX || !target.matrix || !other.matrix ||
            !haveEqualDimensions(*target.matrix, *other.matrix) || !add(*target.matrix, *other.matrix, sum))
            return false;
        *target.matrix = sum;
        target.matrix->simplify(matrixModeFor(context));
        return true;
    });
}

int MExpression::addLikeVectors(int context)
{
    if (!hasTwoCandidates(*this, [](const MExpression& e) { return e.getVector() != nullptr; }))
        return 0;
    return addLaterSummandsInto(*this, [context](MExpression& target, const MExpression& other, bool& valueMatters) {
        valueMatters = true;
        MExpVectorBase* vector = target.getVector();
        const MExpVectorBase* added = other.getVector();
        if (!vector || !added || vector->getDimension() != added->getDimension())
            return false;
        *vector += *added;
        vector->components().simplify(matrixModeFor(context));
        return true;
    });
}

bool MExpression::containsMatrix() const
{
    return containsType(ETMATRIX);
}

bool MExpression::isVector() const
{
    return type == ETVECTOR2D || type == ETVECTOR3D;
}

MExpVectorBase* MExpression::getVector() const
{
    if (type == ETVECTOR2D)
        return vector2D;
    if (type == ETVECTOR3D)
        return vector3D;
    return nullptr;
}
