// Where expression nodes live: a per-thread list of freed node blocks in front of the system's allocator.
// Simplifying copies and drops nodes by the million, and a block taken from the list costs a few
// instructions where the allocator spends a hundred. A block freed on another thread joins that thread's
// list. Under the address sanitizer every node goes to the allocator, so that a node used after its
// deletion is still caught.

#include "math/engine/MExpression.h"

#include <new>

namespace {

#if defined(__SANITIZE_ADDRESS__)
#define VN_NODE_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VN_NODE_POOL_OFF 1
#endif
#endif
#if defined(VN_NODE_POOL_OFF)
constexpr bool nodePoolOn = false;
#else
constexpr bool nodePoolOn = true;
#endif

// 8,192 blocks of under 300 bytes: the churn of one simplification fits; more freed blocks go back at once.
constexpr long maxKeptNodeBlocks = 1L << 13;

struct FreeNodeBlock
{
    FreeNodeBlock* next;
};

// Plain data, so that it stays usable while the thread's other objects are destroyed after the drain.
struct NodePoolState
{
    FreeNodeBlock* head;
    long count;
    bool drained;
};

thread_local NodePoolState nodePool{nullptr, 0, false};

// Gives the kept blocks back when the thread ends; a node deleted later goes straight to the allocator.
struct NodePoolDrain
{
    ~NodePoolDrain()
    {
        nodePool.drained = true;
        while (FreeNodeBlock* block = nodePool.head) {
            nodePool.head = block->next;
            ::operator delete(block);
        }
        nodePool.count = 0;
    }
};

} // namespace

void* MExpression::operator new(std::size_t size)
{
    static_assert(sizeof(MExpression) >= sizeof(FreeNodeBlock), "a freed node block holds the link");
    if (nodePoolOn && size == sizeof(MExpression) && nodePool.head) {
        FreeNodeBlock* block = nodePool.head;
        nodePool.head = block->next;
        --nodePool.count;
        return block;
    }
    return ::operator new(size);
}

void MExpression::operator delete(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    if (nodePoolOn && size == sizeof(MExpression) && !nodePool.drained &&
        nodePool.count < maxKeptNodeBlocks) {
        // The drain is made with the first block kept, so it runs when the thread ends.
        thread_local NodePoolDrain drain;
        (void)drain;
        auto* freed = static_cast<FreeNodeBlock*>(block);
        freed->next = nodePool.head;
        nodePool.head = freed;
        ++nodePool.count;
        return;
    }
    ::operator delete(block);
}
