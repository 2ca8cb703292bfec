#pragma once

#include "ridoreva/graphs/MRidorevaGraph.h"

// Raises the plane's content depth for its lifetime, so inner element operations stay quiet.
class MGraphContentScope
{
public:
    explicit MGraphContentScope(MRidorevaGraph& graph)
        : m_graph(graph)
    {
        ++m_graph.m_contentDepth;
    }
    ~MGraphContentScope() { --m_graph.m_contentDepth; }
    MGraphContentScope(const MGraphContentScope&) = delete;
    MGraphContentScope& operator=(const MGraphContentScope&) = delete;

private:
    MRidorevaGraph& m_graph;
};
