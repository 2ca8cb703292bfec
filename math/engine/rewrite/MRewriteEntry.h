#pragma once

#include "core/VnDepthGuard.h"
#include "math/engine/MSimplificationOptions.h"

// Bounds of the simplify and factor calls of the current thread when no depth budget is given. Rules that
// rewrite a node finish it with simplify or factor again, so a cycle between two rules would recurse until
// the stack runs out, and some rules work on a copy as well as on the node, so deeply nested typed input
// (1/(1+1/(1+...))) costs twice as much with every level.
struct MRewriteNesting : VnDepthLimits
{
    // Deep enough for any tree the parser or the archive builds, shallow enough for a worker thread's stack.
    static constexpr int maxDepth = 1000;
    // Calls within one outermost call; far above what any ordinary answer needs.
    static constexpr long maxEntries = 2000000;
};

// What simplify and factor do on entry and exit: the nesting bounds above, and the options' depth budget
// spent on entry and given back on exit. A refused entry makes its node illegal; the illegal node then
// ends the calls above it quickly.
class MRewriteEntry
{
public:
    explicit MRewriteEntry(MSimplificationOptions* options)
        : m_refused(m_nesting.pastLimit())
    {
        if (m_refused || !options || options->depthBudget < 0)
            return;
        if (options->depthBudget == 0) {
            m_refused = true;
            return;
        }
        --options->depthBudget;
        m_budget = options;
    }
    ~MRewriteEntry()
    {
        if (m_budget)
            ++m_budget->depthBudget;
    }
    MRewriteEntry(const MRewriteEntry&) = delete;
    MRewriteEntry& operator=(const MRewriteEntry&) = delete;

    bool refused() const { return m_refused; }

private:
    const VnDepthGuard<MRewriteNesting> m_nesting;
    // The options whose budget this entry spent, to be given back.
    MSimplificationOptions* m_budget = nullptr;
    bool m_refused;
};
