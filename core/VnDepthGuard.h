#pragma once

#include <type_traits>

// The one mechanism behind every recursion bound: readers of nested records, the parser, the simplifier.
// A tag type names one kind of nesting, its limits and what happens past them; each guard counts the
// current thread's depth of that kind for as long as it lives, so hostile input meets a bound instead of
// the end of a worker thread's stack.
//
//     struct TextNesting : VnDepthLimits { static constexpr int maxDepth = 100; };
//     const VnDepthGuard<TextNesting> guard;
//     if (guard.pastLimit())
//         return refuse();
//
// The defaults a tag may override.
struct VnDepthLimits
{
    // Guards entered since the outermost one began; 0 for no bound. A cycle can stay shallow and still
    // never end, or grow exponentially with a depth that stays legal.
    static constexpr long maxEntries = 0;
    // Thrown (default constructed) past a limit, the guard then not entered; void: the guard enters all
    // the same and pastLimit() tells the caller, who gives up on its own terms.
    using Exception = void;
};

// Limits met on this thread so far, of every tag: work kept for reuse is kept only when none was met
// while it was done, since a limit makes a result depend on what ran before it.
inline long& vnDepthLimitsMet()
{
    thread_local long met = 0;
    return met;
}

template <typename Tag>
class VnDepthGuard
{
public:
    VnDepthGuard()
    {
        State& s = state();
        if (s.depth++ == 0)
            s.entries = 0;
        ++s.entries;
        m_pastLimit = s.depth > Tag::maxDepth || (Tag::maxEntries > 0 && s.entries > Tag::maxEntries);
        if (m_pastLimit)
            ++vnDepthLimitsMet();
        if constexpr (!std::is_void_v<typename Tag::Exception>) {
            if (m_pastLimit) {
                --s.depth;
                throw typename Tag::Exception();
            }
        }
    }
    ~VnDepthGuard() { --state().depth; }
    VnDepthGuard(const VnDepthGuard&) = delete;
    VnDepthGuard& operator=(const VnDepthGuard&) = delete;

    bool pastLimit() const { return m_pastLimit; }

    // Guards of the tag alive on this thread.
    static int depth() { return state().depth; }
    // A guard made now would be past a limit: for callers that refuse before they change anything.
    static bool wouldPassLimit()
    {
        const State& s = state();
        const bool past =
            s.depth >= Tag::maxDepth || (Tag::maxEntries > 0 && s.depth > 0 && s.entries >= Tag::maxEntries);
        if (past)
            ++vnDepthLimitsMet();
        return past;
    }

private:
    struct State
    {
        int depth = 0;
        long entries = 0;
    };

    static State& state()
    {
        thread_local State current;
        return current;
    }

    bool m_pastLimit = false;
};
