#include "math/engine/sums/MLikeSummand.h"

#include "math/engine/MChildList.h"
#include "math/engine/expression/MExpressionInternal.h"

MLikeSummand::MLikeSummand(MExpression& summand)
    : m_summand(summand)
{
}

bool MLikeSummand::isLike(MLikeSummand& other)
{
    return plain().equals(other.plain());
}

bool MLikeSummand::hasInequalFunctions(MLikeSummand& other)
{
    std::vector<Compared>& mine = functions();
    std::vector<Compared>& theirs = other.functions();
    if (theirs.empty())
        return !mine.empty();
    std::vector<bool> foundInTheirs(theirs.size(), false);
    if (!allHaveEqual(mine, std::vector<bool>(mine.size(), false), theirs, foundInTheirs))
        return true;
    std::vector<bool> unused(mine.size(), false);
    return !allHaveEqual(theirs, foundInTheirs, mine, unused);
}

bool MLikeSummand::Compared::equals(Compared& other)
{
    bool equal = false;
    if (engine::decidedWithoutSimplifying(*m_node, *other.m_node, equal))
        return equal;
    return engine::equalOnceSimplified(simplified(), other.simplified());
}

const MExpression& MLikeSummand::Compared::simplified()
{
    if (m_node->status == ESSIMPLIFIED)
        return *m_node;
    if (!m_simplified) {
        m_simplified.emplace(*m_node);
        m_simplified->simplify(nullptr);
    }
    return *m_simplified;
}

// Every node of from (not marked in skip) has an equal node of the same type in to; the nodes of to that were
// found are marked in found.
bool MLikeSummand::allHaveEqual(std::vector<Compared>& from, const std::vector<bool>& skip,
                                std::vector<Compared>& to, std::vector<bool>& found)
{
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (skip[i])
            continue;
        bool matched = false;
        for (std::size_t j = 0; j < to.size() && !matched; ++j) {
            if (to[j].node().getType() == from[i].node().getType() && to[j].equals(from[i])) {
                found[j] = true;
                matched = true;
            }
        }
        if (!matched)
            return false;
    }
    return true;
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
