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
    // False under the address sanitizer: every block then comes from and goes to the allocator.
    static constexpr bool keepsBlocks =
#if defined(VN_BLOCK_POOL_OFF)
        false;
#else
        true;
#endif

    static void* take()
    {
        State& s = state;
        ++s.taken;
        if (on && s.count > 0)
            return s.kept[--s.count];
        return ::operator new(BlockSize);
    }

    // The blocks taken on this thread so far, from the list or the allocator.
    static long taken() { return state.taken; }

    // For a class's own operator new and delete: a block when the size is the pool's (a derived class's
    // larger objects go to the allocator).
    static void* allocate(std::size_t size) { return size == BlockSize ? take() : ::operator new(size); }
    static void release(void* block, std::size_t size) noexcept
    {
        if (size == BlockSize)
            give(block);
        else
            ::operator delete(block);
    }

    static void give(void* block) noexcept
    {
        if (!block)
            return;
        State& s = state;
        if (on && !s.drained && s.count < MaxKept && (s.kept || makeRoom(s))) {
            s.kept[s.count++] = block;
            return;
        }
        ::operator delete(block);
    }

private:
    static constexpr bool on = keepsBlocks;

    // The kept blocks' addresses sit in one array, not in a list threaded through the blocks: taking a
    // block then reads no memory of the block itself, which has usually left the cache since it was freed.
    // Plain data, so that it stays usable while the thread's other objects are destroyed after the drain.
    struct State
    {
        void** kept;
        long count;
        long taken;
        bool drained;
    };

    // The array is made with the first block kept, and the drain with it, so that it runs when the thread
    // ends. False when there is no memory for the array: the block then goes to the allocator.
    static bool makeRoom(State& s) noexcept
    {
        s.kept = static_cast<void**>(::operator new(sizeof(void*) * MaxKept, std::nothrow));
        if (!s.kept)
            return false;
        thread_local Drain drain;
        (void)drain;
        return true;
    }

    struct Drain
    {
        ~Drain()
        {
            State& s = state;
            s.drained = true;
            while (s.count > 0)
                ::operator delete(s.kept[--s.count]);
            ::operator delete(s.kept);
            s.kept = nullptr;
        }
    };

    static thread_local State state;
};

template <std::size_t BlockSize, long MaxKept>
thread_local typename MBlockPool<BlockSize, MaxKept>::State MBlockPool<BlockSize, MaxKept>::state{nullptr, 0,
                                                                                                  0, false};
