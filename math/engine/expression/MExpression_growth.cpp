/*
 * Keeps a per-thread budget of summands, printed length and nodes made, which the outermost
 * GrowthAllowanceScope fills and nested scopes share. spendGrowth draws down the first two, while
 * work is measured as nodes made since that scope opened. A refusal raises the vnDepthLimitsMet
 * counter, and the outermost destructor compares it with its starting value to decide whether
 * remembered results must go. With no scope open, nothing is refused.
 */
#include "core/VnDepthGuard.h"
#include "math/engine/expression/MExpressionInternal.h"
#include "math/engine/sums/MFactoringMemo.h"

namespace {

struct AllowanceState
{
    int scopes = 0;
    long left = 0;
    long lengthLeft = 0;
    long limitsMetBefore = 0;
    long nodesBefore = 0;
    long workLimit = 0;
};

void forgetEarlierWork()
{
    MFactoringMemo::clear();
    engine::forgetLikeSummands();
    engine::forgetSimplifiedKeys();
    engine::forgetExpandedLengths();
}

AllowanceState& allowance()
{
    thread_local AllowanceState state;
    return state;
}

} // namespace

engine::GrowthAllowanceScope::GrowthAllowanceScope()
    : GrowthAllowanceScope(workAllowance)
{
}

engine::GrowthAllowanceScope::GrowthAllowanceScope(long workNodes)
{
    AllowanceState& state = allowance();
    // A nested scope only raises the depth: its workNodes is ignored, and it spends from what the
    // outer scope has left.
    if (state.scopes++ > 0)
        return;
    state.workLimit = workNodes;
    state.left = growthAllowance;
    state.lengthLeft = lengthAllowance;
    state.limitsMetBefore = vnDepthLimitsMet();
    state.nodesBefore = nodesMadeOnThread();
    // A result kept from earlier work was found with another allowance left; reusing it would also skip
    // the spending it made.
    forgetEarlierWork();
}

engine::GrowthAllowanceScope::~GrowthAllowanceScope()
{
    AllowanceState& state = allowance();
    // Results found while something was refused are no one else's.
    if (--state.scopes == 0 && vnDepthLimitsMet() != state.limitsMetBefore)
        forgetEarlierWork();
}

bool engine::growthAllowanceInScope()
{
    return allowance().scopes > 0;
}

bool engine::workAllowanceLeft()
{
    const AllowanceState& state = allowance();
    if (state.scopes == 0 || nodesMadeOnThread() - state.nodesBefore <= state.workLimit)
        return true;
    ++vnDepthLimitsMet();
    return false;
}

bool engine::spendGrowth(long summands, long length)
{
    AllowanceState& state = allowance();
    if (state.scopes == 0)
        return true;
    if (summands > state.left || length > state.lengthLeft) {
        ++vnDepthLimitsMet();
        return false;
    }
    // Tested before either subtraction, so a refused request leaves both allowances as they were.
    if (!workAllowanceLeft())
        return false;
    state.left -= summands;
    state.lengthLeft -= length;
    return true;
}
