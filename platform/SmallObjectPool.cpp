#include "platform/SmallObjectPool.h"

#include <array>
#include <new>
#include <thread>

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

CBlockPool::CBlockPool(size_t blockSize, size_t slabBytes)
    : m_blockSize((blockSize + 15) / 16 * 16), m_slabBytes(slabBytes < m_blockSize ? m_blockSize : slabBytes)
{
    m_busy.clear();
}

CBlockPool::~CBlockPool()
{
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
    char* slab = static_cast<char*>(::operator new(m_slabBytes));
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
// Slabs of 64 KB stay below the heap's threshold for mapping pages of their
// own and hold 64 of the largest blocks.
constexpr size_t kSlabBytes = size_t(64) << 10;

// Made on first use and never destroyed: objects may be freed by static
// destructors after any pool of ours would have gone.
std::array<CBlockPool*, kClasses>& Pools()
{
    static std::array<CBlockPool*, kClasses>* pools = []
    {
        auto* made = new std::array<CBlockPool*, kClasses>();
        for (size_t i = 0; i < kClasses; ++i)
            (*made)[i] = new CBlockPool((i + 1) * 16, kSlabBytes);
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
