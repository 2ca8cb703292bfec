#pragma once

#include <cstddef>
#include <new>

// A per-thread list of freed memory blocks of one size in front of the system's allocator. The engine makes
// and drops nodes and variable arrays by the million; a block taken from the list costs a few instructions
// where the allocator spends a hundred. A block freed on another thread joins that thread's list; the list
// gives its blocks back when its thread ends, and a block freed after that goes straight to the allocator.
// Under the address sanitizer every block goes to the allocator, so that a use after release is caught.
#if defined(__SANITIZE_ADDRESS__)
#define VN_BLOCK_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VN_BLOCK_POOL_OFF 1
#endif
#endif

template <std::size_t BlockSize, long MaxKept>
class MBlockPool
{
public:
    static constexpr std::size_t blockSize = BlockSize;

    static void* take()
    {
        State& s = state;
        ++s.taken;
        if (on && s.head) {
            FreeBlock* block = s.head;
            s.head = block->next;
            --s.count;
            return block;
        }
        return ::operator new(BlockSize);
    }

    // The blocks taken on this thread so far, from the list or the allocator.
    static long taken() { return state.taken; }

    static void give(void* block) noexcept
    {
        if (!block)
            return;
        State& s = state;
        if (on && !s.drained && s.count < MaxKept) {
            // The drain is made with the first block kept, so it runs when the thread ends.
            thread_local Drain drain;
            (void)drain;
            auto* freed = static_cast<FreeBlock*>(block);
            freed->next = s.head;
            s.head = freed;
            ++s.count;
            return;
        }
        ::operator delete(block);
    }

private:
    static_assert(BlockSize >= sizeof(void*), "a freed block holds the link");
#if defined(VN_BLOCK_POOL_OFF)
    static constexpr bool on = false;
#else
    static constexpr bool on = true;
#endif

    struct FreeBlock
    {
        FreeBlock* next;
    };

    // Plain data, so that it stays usable while the thread's other objects are destroyed after the drain.
    struct State
    {
        FreeBlock* head;
        long count;
        long taken;
        bool drained;
    };

    struct Drain
    {
        ~Drain()
        {
            State& s = state;
            s.drained = true;
            while (FreeBlock* block = s.head) {
                s.head = block->next;
                ::operator delete(block);
            }
            s.count = 0;
        }
    };

    static thread_local State state;
};

template <std::size_t BlockSize, long MaxKept>
thread_local typename MBlockPool<BlockSize, MaxKept>::State MBlockPool<BlockSize, MaxKept>::state{nullptr, 0,
                                                                                                  0, false};
