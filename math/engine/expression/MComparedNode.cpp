/*
 * Settles equality by cheap tests first and simplifies a copy of the node only when those leave
 * the answer open, so many comparisons never build one.
 */
#include "math/engine/expression/MComparedNode.h"

#include "math/engine/expression/MExpressionInternal.h"

bool MComparedNode::equals(MComparedNode& other)
{
    // Holds an answer only when the cheap tests return true.
    bool equal = false;
    if (engine::decidedWithoutSimplifying(*m_node, *other.m_node, equal))
        return equal;
    return engine::equalOnceSimplified(simplified(), other.simplified());
}

unsigned MComparedNode::key()
{
    if (!m_key)
        m_key = engine::equalityKey(simplified());
    return *m_key;
}

const MExpression& MComparedNode::simplified()
{
    if (m_node->status == ESSIMPLIFIED)
        return *m_node;
    if (!m_simplified) {
        m_simplified.emplace(*m_node);
        m_simplified->simplify(nullptr);
    }
    return *m_simplified;
}
