#pragma once

#include "math/engine/MExpression.h"

#include <optional>

// A node compared with many others as == compares it, keeping the simplified copy that == would make for it
// (none when the node is simplified already), so that one node compared with n others is simplified once,
// not n times. The node must stay as it is while this lives.
class MComparedNode
{
public:
    explicit MComparedNode(const MExpression* node)
        : m_node(node)
    {
    }

    const MExpression& node() const { return *m_node; }
    // What node() == other.node() gives.
    bool equals(MComparedNode& other);
    // The equality key of the simplified node: nodes whose keys differ are not equal.
    unsigned key();

private:
    const MExpression& simplified();

    const MExpression* m_node;
    std::optional<MExpression> m_simplified;
    std::optional<unsigned> m_key;
};
