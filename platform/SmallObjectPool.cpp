#include "platform/SmallObjectPool.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <new>
#include <thread>

#include <sys/mman.h>

namespace
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kPooling = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif
#else
constexpr bool kPooling = true;
#endif
} // namespace

class CBlockPool::CLock
{
public:
    explicit CLock(std::atomic_flag& busy) : m_busy(busy)
    {
        while (m_busy.test_and_set(std::memory_order_acquire))
            std::this_thread::yield();
    }
    ~CLock() { m_busy.clear(std::memory_order_release); }
    CLock(const CLock&) = delete;
    CLock& operator=(const CLock&) = delete;

private:
    std::atomic_flag& m_busy;
};

CBlockPool::CBlockPool(size_t blockSize, size_t slabBytes, CSlabSource* source)
    : m_blockSize((blockSize + 15) / 16 * 16), m_slabBytes(slabBytes < m_blockSize ? m_blockSize : slabBytes),
      m_source(source)
{
    m_busy.clear();
}

CBlockPool::~CBlockPool()
{
    if (!m_source)
        for (void* slab : m_slabs)
            ::operator delete(slab);
}

void* CBlockPool::Allocate()
{
    CLock lock(m_busy);
    if (SFree* block = m_free)
    {
        m_free = block->next;
        ++m_inUse;
        // The list runs through memory the last frees left cold, often far
        // apart: the next block is fetched now, for its maker to write,
        // rather than waited for at the next call.
        if (m_free)
            __builtin_prefetch(m_free, 1);
        return block;
    }
    if (m_carveEnd - m_carve >= static_cast<std::ptrdiff_t>(m_blockSize))
    {
        void* block = m_carve;
        m_carve += m_blockSize;
        ++m_inUse;
        return block;
    }
    void* block = AllocateSlow();
    ++m_inUse;
    return block;
}

void* CBlockPool::AllocateSlow()
{
    // A new slab; what was left of the last one is too small for a block.
    m_slabs.reserve(m_slabs.size() + 1);
    char* slab = static_cast<char*>(m_source ? m_source->TakeSlab(m_slabBytes) : ::operator new(m_slabBytes));
    m_slabs.push_back(slab);
    m_carve = slab + m_blockSize;
    m_carveEnd = slab + m_slabBytes / m_blockSize * m_blockSize;
    return slab;
}

void CBlockPool::Free(void* block) noexcept
{
    if (!block)
        return;
    CLock lock(m_busy);
    auto* entry = static_cast<SFree*>(block);
    entry->next = m_free;
    m_free = entry;
    --m_inUse;
}

size_t CBlockPool::GetSlabCount() const
{
    CLock lock(m_busy);
    return m_slabs.size();
}

size_t CBlockPool::GetSlabBytes() const
{
    CLock lock(m_busy);
    return m_slabs.size() * m_slabBytes;
}

size_t CBlockPool::GetBlocksInUse() const
{
    CLock lock(m_busy);
    return m_inUse;
}

namespace SmallObjects
{
namespace
{

constexpr size_t kClasses = kLargestPooled / 16;
// Slabs of 64 KB hold 64 of the largest blocks; a region holds 32 slabs.
constexpr size_t kSlabBytes = size_t(64) << 10;

// The slabs of every pool, carved in turn from regions of 2 MB on a 2 MB
// boundary that the system is asked to back with huge pages. A model of
// thousands of parts spreads its parts and holes over tens of megabytes, and
// a walk over them (saving, the undo snapshot, a deletion) missed the
// address cache on nearly every block with pages of 4 KB. At most one region
// is partly used; where no region can be mapped, slabs come from the heap.
class CRegionSlabs final : public CBlockPool::CSlabSource
{
public:
    void* TakeSlab(size_t bytes) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (bytes > kRegionBytes)
            return FromHeap(bytes);
        if (size_t(m_end - m_next) < bytes && !MapRegion())
            return FromHeap(bytes);
        void* slab = m_next;
        m_next += bytes;
        return slab;
    }

    size_t GetHeapBytes()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_heapBytes;
    }

private:
    static constexpr size_t kRegionBytes = size_t(2) << 20;

    void* FromHeap(size_t bytes)
    {
        void* slab = ::operator new(bytes);
        m_heapBytes += bytes;
        return slab;
    }

    // Twice the size is mapped and the ends beyond the aligned region given
    // back: the system aligns a mapping only to its page.
    bool MapRegion()
    {
        const size_t mapped = 2 * kRegionBytes;
        void* block = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED)
            return false;
        const auto start = reinterpret_cast<uintptr_t>(block);
        const uintptr_t aligned = (start + kRegionBytes - 1) & ~uintptr_t(kRegionBytes - 1);
        if (aligned > start)
            ::munmap(block, aligned - start);
        if (const uintptr_t tail = start + mapped - (aligned + kRegionBytes); tail > 0)
            ::munmap(reinterpret_cast<void*>(aligned + kRegionBytes), tail);
#ifdef MADV_HUGEPAGE
        // Only advice: a system without huge pages serves the region in small ones.
        ::madvise(reinterpret_cast<void*>(aligned), kRegionBytes, MADV_HUGEPAGE);
#endif
        m_next = reinterpret_cast<char*>(aligned);
        m_end = m_next + kRegionBytes;
        return true;
    }

    std::mutex m_mutex;
    char* m_next = nullptr;
    char* m_end = nullptr;
    size_t m_heapBytes = 0;
};

// Made on first use and never destroyed: objects may be freed by static
// destructors after any pool of ours would have gone.
CRegionSlabs& Regions()
{
    static CRegionSlabs* regions = new CRegionSlabs();
    return *regions;
}

std::array<CBlockPool*, kClasses>& Pools()
{
    static std::array<CBlockPool*, kClasses>* pools = []
    {
        auto* made = new std::array<CBlockPool*, kClasses>();
        for (size_t i = 0; i < kClasses; ++i)
            (*made)[i] = new CBlockPool((i + 1) * 16, kSlabBytes, &Regions());
        return made;
    }();
    return *pools;
}

CBlockPool& PoolFor(size_t bytes)
{
    return *Pools()[(bytes + 15) / 16 - 1];
}

} // namespace

SUsage GetUsage()
{
    SUsage usage;
    if (kPooling)
        for (const CBlockPool* pool : Pools())
        {
            usage.slabBytes += pool->GetSlabBytes();
            usage.blockBytesInUse += pool->GetBlocksInUse() * pool->GetBlockSize();
        }
    if (kPooling)
        usage.heapSlabBytes = Regions().GetHeapBytes();
    return usage;
}

bool IsPooling()
{
    return kPooling;
}

void* Allocate(size_t bytes)
{
    if (kPooling && bytes != 0 && bytes <= kLargestPooled)
        return PoolFor(bytes).Allocate();
    return ::operator new(bytes);
}

void Free(void* block, size_t bytes) noexcept
{
    if (!block)
        return;
    if (kPooling && bytes != 0 && bytes <= kLargestPooled)
        PoolFor(bytes).Free(block);
    else
        ::operator delete(block);
}

} // namespace SmallObjects
