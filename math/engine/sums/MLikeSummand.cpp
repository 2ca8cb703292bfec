#include "math/engine/sums/MLikeSummand.h"

#include "core/VnDepthGuard.h"
#include "math/engine/MChildList.h"
#include "math/engine/expression/MExpressionInternal.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

MLikeSummand::MLikeSummand(MExpression& summand)
    : m_summand(summand)
{
}

namespace {

// Empties a memo at the start of a simplification; a map that held nothing is left alone, since clearing
// writes over all its buckets.
template <typename Map>
void forgetAll(Map& map)
{
    if (!map.empty())
        Map().swap(map);
}

// What isLike found for two forms without coefficients, by their numbers, with the extractions and
// rationalisations that were in progress: the comparison simplifies both forms, and those change what
// simplifying does. Multiplying out and factoring compare the same few hundred pairs of forms tens of
// thousands of times. Bounded, emptied when full.
class LikeMemo
{
public:
    const bool* find(std::uint64_t first, std::uint64_t second) const
    {
        const auto range = m_known.equal_range(pairKey(first, second));
        for (auto it = range.first; it != range.second; ++it) {
            const Entry& entry = it->second;
            if (entry.first == first && entry.second == second &&
                entry.rationalizing == engine::rationalizingDepth() &&
                entry.extractions == engine::extractionSerialsInProgress())
                return &entry.like;
        }
        return nullptr;
    }
    void keep(std::uint64_t first, std::uint64_t second, bool like)
    {
        if (m_known.size() >= capacity)
            m_known.clear();
        m_known.emplace(pairKey(first, second), Entry{first, second, engine::rationalizingDepth(),
                                                      engine::extractionSerialsInProgress(), like});
    }
    void forget() { forgetAll(m_known); }

private:
    struct Entry
    {
        std::uint64_t first;
        std::uint64_t second;
        int rationalizing;
        std::vector<long> extractions;
        bool like;
    };
    static std::uint64_t pairKey(std::uint64_t first, std::uint64_t second)
    {
        return first * 0x9e3779b97f4a7c15ull ^ second;
    }
    static constexpr std::size_t capacity = 8192;
    std::unordered_multimap<std::uint64_t, Entry> m_known;
};

LikeMemo& likeMemo()
{
    thread_local LikeMemo memo;
    return memo;
}

} // namespace

bool MLikeSummand::isLike(MLikeSummand& other)
{
    // Forms are numbered when their keys are found; a caller that asks for no keys compares afresh.
    if (m_form == 0 || other.m_form == 0)
        return plain().equals(other.plain());
    LikeMemo& known = likeMemo();
    if (const bool* like = known.find(m_form, other.m_form))
        return *like;
    const long limitsMet = vnDepthLimitsMet();
    const bool like = plain().equals(other.plain());
    // A comparison cut short by a limit depends on what ran before it, so it is not kept.
    if (vnDepthLimitsMet() == limitsMet)
        known.keep(m_form, other.m_form, like);
    return like;
}

namespace {

// Marks on the function nodes of one summand: a word of bits for the usual few, a vector for more.
class LikeSummandMarks
{
public:
    explicit LikeSummandMarks(std::size_t count)
    {
        if (count > 64)
            m_more.assign(count, false);
    }
    bool operator[](std::size_t i) const { return m_more.empty() ? (m_bits >> i) & 1u : m_more[i]; }
    void set(std::size_t i)
    {
        if (m_more.empty())
            m_bits |= std::uint64_t{1} << i;
        else
            m_more[i] = true;
    }

private:
    std::uint64_t m_bits = 0;
    std::vector<bool> m_more;
};

// Every node of from (not marked in skip) has an equal node of the same type in to; the nodes of to that
// were found are marked in found.
bool allHaveEqual(std::vector<MComparedNode>& from, const LikeSummandMarks& skip,
                  std::vector<MComparedNode>& to, LikeSummandMarks& found)
{
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (skip[i])
            continue;
        bool matched = false;
        for (std::size_t j = 0; j < to.size() && !matched; ++j) {
            if (to[j].node().getType() == from[i].node().getType() && to[j].equals(from[i])) {
                found.set(j);
                matched = true;
            }
        }
        if (!matched)
            return false;
    }
    return true;
}

} // namespace

bool MLikeSummand::hasInequalFunctions(MLikeSummand& other)
{
    std::vector<Compared>& mine = functions();
    std::vector<Compared>& theirs = other.functions();
    if (theirs.empty())
        return !mine.empty();
    LikeSummandMarks foundInTheirs(theirs.size());
    if (!allHaveEqual(mine, LikeSummandMarks(mine.size()), theirs, foundInTheirs))
        return true;
    LikeSummandMarks unused(mine.size());
    return !allHaveEqual(theirs, foundInTheirs, mine, unused);
}

MLikeSummand::Keys MLikeSummand::likenessKeys()
{
    findKeys();
    return {*m_functionsKey, *m_plainKey};
}

namespace {

// Keys of summands met before, by a tree exactly as it stood (a summand, or its form without
// coefficients); bounded, emptied when full.
struct RememberedKeys
{
    MExpression tree;
    unsigned functions;
    unsigned plain;
    std::uint64_t form;
};

// Numbers of forms without coefficients, never given twice on a thread.
thread_local std::uint64_t lastFormNumber = 0;

class KeysMemo
{
public:
    const RememberedKeys* find(const MExpression& tree, std::uint64_t hash) const
    {
        const auto range = m_known.equal_range(hash);
        for (auto it = range.first; it != range.second; ++it) {
            if (it->second.tree.treeEqualExact(tree))
                return &it->second;
        }
        return nullptr;
    }
    void keep(std::uint64_t hash, const MExpression& tree, unsigned functions, unsigned plain,
              std::uint64_t form)
    {
        if (m_known.size() >= capacity)
            m_known.clear();
        m_known.emplace(hash, RememberedKeys{tree, functions, plain, form});
    }
    void forget() { forgetAll(m_known); }

private:
    static constexpr std::size_t capacity = 1024;
    std::unordered_multimap<std::uint64_t, RememberedKeys> m_known;
};

// 0: summands as they stood, 1: their forms without coefficients.
KeysMemo& keysMemo(int which)
{
    thread_local KeysMemo memos[2];
    return memos[which];
}

} // namespace

void engine::forgetLikeSummands()
{
    likeMemo().forget();
    keysMemo(0).forget();
    keysMemo(1).forget();
}

void MLikeSummand::findKeys()
{
    if (m_plainKey)
        return;
    // A summand met before as it is; else its form without coefficients, which multiplying out repeats
    // with ever new numbers (its function nodes are that form's too).
    KeysMemo& bySummand = keysMemo(0);
    KeysMemo& byPlainForm = keysMemo(1);
    const std::uint64_t summandHash = engine::exactHash(m_summand);
    if (const RememberedKeys* known = bySummand.find(m_summand, summandHash)) {
        m_functionsKey = known->functions;
        m_plainKey = known->plain;
        m_form = known->form;
        return;
    }
    const MExpression& plainForm = plain().node();
    const std::uint64_t plainHash = engine::exactHash(plainForm);
    if (const RememberedKeys* known = byPlainForm.find(plainForm, plainHash)) {
        m_functionsKey = known->functions;
        m_plainKey = known->plain;
        m_form = known->form;
    } else {
        m_plainKey = plain().key();
        m_form = ++lastFormNumber;
        byPlainForm.keep(plainHash, plainForm, functionsKey(), *m_plainKey, m_form);
    }
    bySummand.keep(summandHash, m_summand, *m_functionsKey, *m_plainKey, m_form);
}

unsigned MLikeSummand::functionsKey()
{
    if (!m_functionsKey) {
        std::vector<unsigned> keys;
        keys.reserve(functions().size());
        for (Compared& node : functions())
            keys.push_back(node.key());
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        // Functions compare as a set: a node repeated needs only one equal on the other side.
        unsigned key = 0x3c6ef372u;
        for (unsigned k : keys)
            key = (key ^ (k + 0x9e3779b9u + (key << 6) + (key >> 2))) | 1u;
        m_functionsKey = (!keys.empty() && keys.front() == 0) ? 0u : key;
    }
    return *m_functionsKey;
}

std::vector<MLikeSummand::Compared>& MLikeSummand::functions()
{
    if (!m_functions) {
        MChildList nodes;
        m_summand.getAllFunctions(nodes);
        m_functions.emplace();
        m_functions->reserve(static_cast<std::size_t>(nodes.count()));
        for (int i = 0; i < nodes.count(); ++i)
            m_functions->emplace_back(nodes[i]);
    }
    return *m_functions;
}

MLikeSummand::Compared& MLikeSummand::plain()
{
    if (!m_plain) {
        m_plainCopy = std::make_unique<MExpression>(m_summand);
        m_plainCopy->eliminateAllTopLevelCoefficients();
        m_plainCopy->resetStatuses();
        m_plain.emplace(m_plainCopy.get());
    }
    return *m_plain;
}

bool haveInequalFunctions(MExpression* a, MExpression* b)
{
    MLikeSummand first(*a);
    MLikeSummand second(*b);
    return first.hasInequalFunctions(second);
}

bool areProbablyLikeExpressions(MExpression a, MExpression b)
{
    MLikeSummand first(a);
    MLikeSummand second(b);
    return first.isLike(second);
}
