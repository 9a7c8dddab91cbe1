#include "platform/Object.h"
#include "platform/SmallObjectPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <list>
#include <new>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{

// Every live block lies whole in the pool's memory, apart from every other.
void ExpectApart(std::vector<uint8_t*> blocks, size_t size)
{
    std::sort(blocks.begin(), blocks.end());
    for (size_t i = 0; i + 1 < blocks.size(); ++i)
        ASSERT_LE(blocks[i] + size, blocks[i + 1]) << "blocks " << i << " and " << i + 1 << " overlap";
}

TEST(BlockPoolTest, BlocksAreAlignedApartAndReusedAfterFreeing)
{
    for (const size_t size : {size_t(16), size_t(40), size_t(304), size_t(1024)})
    {
        SCOPED_TRACE("block size " + std::to_string(size));
        CBlockPool pool(size, 1024);
        const size_t block = pool.GetBlockSize();
        EXPECT_EQ(block % 16, 0u);
        EXPECT_GE(block, size);
        // Enough for several slabs, each block written whole.
        std::vector<uint8_t*> blocks;
        for (int i = 0; i < 100; ++i)
        {
            auto* p = static_cast<uint8_t*>(pool.Allocate());
            ASSERT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u);
            std::memset(p, i, block);
            blocks.push_back(p);
        }
        EXPECT_GT(pool.GetSlabCount(), 1u);
        EXPECT_EQ(pool.GetBlocksInUse(), 100u);
        ExpectApart(blocks, block);
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(blocks[size_t(i)][block - 1], uint8_t(i)) << "block " << i << " was written over";
        // A freed block is the next one handed out; freeing all makes no slab.
        const size_t slabs = pool.GetSlabCount();
        pool.Free(blocks[42]);
        EXPECT_EQ(pool.Allocate(), blocks[42]);
        for (uint8_t* p : blocks)
            pool.Free(p);
        EXPECT_EQ(pool.GetBlocksInUse(), 0u);
        std::set<uint8_t*> again;
        for (int i = 0; i < 100; ++i)
            again.insert(static_cast<uint8_t*>(pool.Allocate()));
        EXPECT_EQ(again, std::set<uint8_t*>(blocks.begin(), blocks.end()));
        EXPECT_EQ(pool.GetSlabCount(), slabs);
        pool.Free(nullptr);
        EXPECT_EQ(pool.GetBlocksInUse(), 100u);
    }
}

// Threads that make and free blocks at once, some freed by another thread
// than the one that made them: no block is handed out twice.
TEST(BlockPoolTest, ThreadsShareOnePool)
{
    CBlockPool pool(48, 64 << 10);
    constexpr int kThreads = 4;
    constexpr int kRounds = 20000;
    std::vector<std::vector<void*>> kept(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back(
            [&pool, &kept, t]
            {
                std::mt19937 random(unsigned(t + 1));
                std::vector<void*> mine;
                for (int round = 0; round < kRounds; ++round)
                {
                    if (!mine.empty() && random() % 2 == 0)
                    {
                        const size_t i = random() % mine.size();
                        pool.Free(mine[i]);
                        mine[i] = mine.back();
                        mine.pop_back();
                    }
                    else
                    {
                        void* p = pool.Allocate();
                        *static_cast<int*>(p) = t;
                        mine.push_back(p);
                    }
                }
                kept[size_t(t)] = std::move(mine);
            });
    for (auto& thread : threads)
        thread.join();
    std::vector<uint8_t*> all;
    for (int t = 0; t < kThreads; ++t)
        for (void* p : kept[size_t(t)])
        {
            EXPECT_EQ(*static_cast<int*>(p), t);
            all.push_back(static_cast<uint8_t*>(p));
        }
    EXPECT_EQ(pool.GetBlocksInUse(), all.size());
    ExpectApart(all, pool.GetBlockSize());
    // Freed on another thread than the one that made them.
    std::thread([&] {
        for (uint8_t* p : all)
            pool.Free(p);
    }).join();
    EXPECT_EQ(pool.GetBlocksInUse(), 0u);
}

class CSmallThing : public CObject
{
public:
    int64_t m_values[3] = {1, 2, 3};
};

class CLargeThing : public CObject
{
public:
    char m_bytes[SmallObjects::kLargestPooled + 100] = {};
};

// Stored objects of every size are made and deleted through the pools (or
// the heap, for the large and under the sanitizers) and counted while alive.
TEST(SmallObjectsTest, ObjectsComeFromThePoolsWhilePooling)
{
    const SmallObjects::SUsage before = SmallObjects::GetUsage();
    std::vector<CObject*> objects;
    for (int i = 0; i < 1000; ++i)
        objects.push_back(i % 10 == 0 ? static_cast<CObject*>(new CLargeThing) : new CSmallThing);
    const SmallObjects::SUsage during = SmallObjects::GetUsage();
    if (SmallObjects::IsPooling())
    {
        const size_t small = (sizeof(CSmallThing) + 15) / 16 * 16;
        EXPECT_EQ(during.blockBytesInUse - before.blockBytesInUse, 900 * small);
        EXPECT_GE(during.slabBytes, during.blockBytesInUse);
    }
    else
        EXPECT_EQ(during.slabBytes, 0u);
    for (CObject* object : objects)
        delete object;
    EXPECT_EQ(SmallObjects::GetUsage().blockBytesInUse, before.blockBytesInUse);
    // Sizes at the edges of the pooled range.
    for (const size_t bytes : {size_t(1), size_t(16), size_t(17), SmallObjects::kLargestPooled,
                               SmallObjects::kLargestPooled + 1})
    {
        void* p = SmallObjects::Allocate(bytes);
        std::memset(p, 0xAB, bytes);
        SmallObjects::Free(p, bytes);
    }
}

// What the system says of the mapping that holds an address: whether huge
// pages may back it ("THPeligible"), or -1 when it does not say.
int HugePagesEligibleAt(const void* address)
{
    std::ifstream maps("/proc/self/smaps");
    const auto at = reinterpret_cast<uintptr_t>(address);
    bool inside = false;
    for (std::string line; std::getline(maps, line);)
    {
        uintptr_t start = 0;
        uintptr_t end = 0;
        char dash = 0;
        std::istringstream header(line);
        if (header >> std::hex >> start >> dash >> end && dash == '-')
        {
            inside = start <= at && at < end;
            continue;
        }
        if (inside && line.rfind("THPeligible:", 0) == 0)
            return std::stoi(line.substr(12));
    }
    return -1;
}

// The pools' slabs are carved from regions the system is asked to back with
// huge pages, so that a walk over a big model's scattered parts and holes
// does not miss the address cache at nearly every block. Small and large
// pooled blocks alike lie in such a region; the heap's own blocks are not
// asked for.
TEST(SmallObjectsTest, PooledBlocksLieWhereHugePagesMayBackThem)
{
    if (!SmallObjects::IsPooling())
        GTEST_SKIP() << "nothing is pooled under the sanitizers";
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    std::getline(setting, modes);
    if (modes.empty() || modes.find("[never]") != std::string::npos)
        GTEST_SKIP() << "this system gives no huge pages";
    const SmallObjects::SUsage before = SmallObjects::GetUsage();
    for (const size_t bytes : {size_t(16), size_t(176), SmallObjects::kLargestPooled})
    {
        SCOPED_TRACE(bytes);
        void* block = SmallObjects::Allocate(bytes);
        std::memset(block, 1, bytes);
        const int eligible = HugePagesEligibleAt(block);
        SmallObjects::Free(block, bytes);
        if (eligible < 0)
            GTEST_SKIP() << "the system does not say which mappings huge pages may back";
        EXPECT_EQ(eligible, 1);
    }
    // None of it came from the heap, whose figures would count it twice.
    EXPECT_EQ(SmallObjects::GetUsage().heapSlabBytes, before.heapSlabBytes);
}

// Containers on the pool allocator keep their elements through growth and
// give their blocks back: a list's nodes and a vector's storage are counted
// while alive and no longer once the containers go.
TEST(SmallObjectsTest, ContainersOnThePoolAllocatorGiveTheirBlocksBack)
{
    const size_t before = SmallObjects::GetUsage().blockBytesInUse;
    {
        std::vector<int64_t, SmallObjects::CPoolAllocator<int64_t>> values;
        std::list<int64_t, SmallObjects::CPoolAllocator<int64_t>> nodes;
        for (int64_t i = 0; i < 300; ++i)
        {
            values.push_back(i * 7);
            nodes.push_front(i * 11);
        }
        int64_t i = 0;
        for (const int64_t value : values)
            ASSERT_EQ(value, 7 * i++);
        for (const int64_t node : nodes)
            ASSERT_EQ(node, 11 * --i);
        // The nodes, of three words each, come from the pools; the vector's
        // 2,400 bytes from the heap until it shrinks into a pool's block.
        const size_t nodeBytes = 300 * 3 * sizeof(int64_t);
        if (SmallObjects::IsPooling())
        {
            EXPECT_GE(SmallObjects::GetUsage().blockBytesInUse - before, nodeBytes);
        }
        values.resize(3);
        values.shrink_to_fit();
        EXPECT_EQ(values[2], 14);
        if (SmallObjects::IsPooling())
        {
            EXPECT_GE(SmallObjects::GetUsage().blockBytesInUse - before, nodeBytes + 3 * sizeof(int64_t));
        }
    }
    EXPECT_EQ(SmallObjects::GetUsage().blockBytesInUse, before);
    EXPECT_THROW(SmallObjects::CPoolAllocator<int64_t>().allocate(SIZE_MAX / 4), std::bad_array_new_length);
}

} // namespace
