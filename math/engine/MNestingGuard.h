#pragma once

// Bounds the simplify and factor calls of the current thread when no depth budget is given. Rules that
// rewrite a node finish it with simplify or factor again, so a cycle between two rules would recurse until
// the stack runs out, and some rules work on a copy as well as on the node, so deeply nested typed input
// (1/(1+1/(1+...))) costs twice as much with every level. A call made past either limit gives up and makes
// its node illegal instead; the illegal node then ends the calls above it quickly.
class MNestingGuard
{
public:
    MNestingGuard()
    {
        State& s = state();
        if (s.depth++ == 0)
            s.entries = 0;
        ++s.entries;
    }
    ~MNestingGuard() { --state().depth; }
    MNestingGuard(const MNestingGuard&) = delete;
    MNestingGuard& operator=(const MNestingGuard&) = delete;

    bool exhausted() const
    {
        const State& s = state();
        return s.depth > maxDepth || s.entries > maxEntries;
    }

private:
    // Deep enough for any tree the parser or the archive builds, shallow enough for a worker thread's stack.
    static constexpr int maxDepth = 1000;
    // Calls within one outermost call; far above what any ordinary answer needs.
    static constexpr long maxEntries = 2000000;

    struct State
    {
        int depth = 0;
        long entries = 0; // since the outermost call began
    };

    static State& state()
    {
        thread_local State current;
        return current;
    }
};
