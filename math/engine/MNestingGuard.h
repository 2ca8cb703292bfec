#pragma once

// Counts the nested simplify and factor calls of the current thread. Rules that rewrite a node finish it
// with simplify or factor again, so a cycle between two rules would recurse until the stack runs out; a
// call made past the limit gives up and makes its node illegal instead.
class MNestingGuard
{
public:
    MNestingGuard() { ++depth(); }
    ~MNestingGuard() { --depth(); }
    MNestingGuard(const MNestingGuard&) = delete;
    MNestingGuard& operator=(const MNestingGuard&) = delete;

    bool exhausted() const { return depth() > maxDepth; }

private:
    // Deep enough for any tree the parser or the archive builds, shallow enough for a worker thread's stack.
    static constexpr int maxDepth = 1000;

    static int& depth()
    {
        thread_local int nesting = 0;
        return nesting;
    }
};
