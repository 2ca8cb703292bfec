// Where expression nodes live: a per-thread list of up to 8,192 freed node blocks (under 350 bytes each,
// so under 3 MB a thread) in front of the system's allocator; the churn of one simplification fits, more
// freed blocks go back at once. The blocks taken are the nodes made, which a simplification's work
// allowance counts.

#include "math/engine/MExpression.h"

#include "math/engine/expression/MBlockPool.h"
#include "math/engine/expression/MExpressionInternal.h"

namespace {

using NodePool = MBlockPool<sizeof(MExpression), 1L << 13>;
static_assert(NodePool::blockSize < 350, "the kept blocks stay under 3 MB a thread");

} // namespace

long engine::nodesMadeOnThread()
{
    return NodePool::taken();
}

void* MExpression::operator new(std::size_t size)
{
    return NodePool::allocate(size);
}

void MExpression::operator delete(void* block, std::size_t size) noexcept
{
    NodePool::release(block, size);
}
