#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

// Blocks of one size carved from large slabs and kept on a free list: no heap
// call per block, no header, neighbours made together lie together, and a
// freed block is handed out again at once. A model opened from a file makes
// tens of thousands of parts and holes, and closing frees them all; through
// the heap each is a call that searches its bins, and the memory closing gave
// back must be faulted in again by the next open.
//
// Slabs are kept for the life of the pool: what a closed model freed serves
// the next one. Any thread may allocate and free (a spin lock guards the list,
// which is held for a few instructions).
class CBlockPool
{
public:
    // Where a pool's slabs come from when not from the heap: a source that
    // outlives every pool it serves and keeps what it hands out.
    class CSlabSource
    {
    public:
        virtual void* TakeSlab(size_t bytes) = 0;

    protected:
        ~CSlabSource() = default;
    };

    // Blocks of blockSize bytes (a multiple of 16), slabs of slabBytes, from
    // the source when there is one and from the heap otherwise.
    CBlockPool(size_t blockSize, size_t slabBytes, CSlabSource* source = nullptr);
    ~CBlockPool();
    CBlockPool(const CBlockPool&) = delete;
    CBlockPool& operator=(const CBlockPool&) = delete;

    void* Allocate();
    void Free(void* block) noexcept;

    size_t GetBlockSize() const { return m_blockSize; }
    size_t GetSlabCount() const;
    size_t GetSlabBytes() const;
    // Blocks handed out and not yet freed.
    size_t GetBlocksInUse() const;

private:
    struct SFree
    {
        SFree* next;
    };
    class CLock;

    void* AllocateSlow();

    const size_t m_blockSize;
    const size_t m_slabBytes;
    CSlabSource* const m_source;
    mutable std::atomic_flag m_busy;
    size_t m_inUse = 0;
    SFree* m_free = nullptr;
    char* m_carve = nullptr; // the unused end of the newest slab
    char* m_carveEnd = nullptr;
    std::vector<void*> m_slabs;
};

// The pools behind every stored object: a pool for each size up to
// kLargestPooled in steps of 16; larger objects go to the heap. Under the
// address or thread sanitizer nothing is pooled, so that they still see every
// block's use after free.
namespace SmallObjects
{
inline constexpr size_t kLargestPooled = 1024;

void* Allocate(size_t bytes);
void Free(void* block, size_t bytes) noexcept;
// False under the sanitizers: every block comes from the heap.
bool IsPooling();

// What the pools took for their slabs, the part of it that came from the
// heap, and what of it is handed out now: the heap's own figures count a
// pooled block from its slab's making until the end of the process.
struct SUsage
{
    size_t slabBytes = 0;
    size_t heapSlabBytes = 0;
    size_t blockBytesInUse = 0;
};
SUsage GetUsage();

// For the standard containers a model holds one of per object (a part's
// list of holes, a node of the model's list of parts): their blocks come from
// the pools as the objects' own do, rather than each open making and each
// close freeing tens of thousands of heap blocks.
template <class T> struct CPoolAllocator
{
    using value_type = T;

    CPoolAllocator() noexcept = default;
    template <class U> CPoolAllocator(const CPoolAllocator<U>&) noexcept {}

    T* allocate(size_t n)
    {
        if (n > SIZE_MAX / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(Allocate(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept { Free(p, n * sizeof(T)); }

    template <class U> bool operator==(const CPoolAllocator<U>&) const noexcept { return true; }
};
} // namespace SmallObjects
