#include "platform/PointerSet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <vector>

namespace
{

// Addresses close together, as objects made one after another are: they
// collide in runs, which is where removal must move entries back.
std::vector<const int*> Addresses(size_t count, uintptr_t step)
{
    std::vector<const int*> addresses;
    for (size_t i = 0; i < count; ++i)
        addresses.push_back(reinterpret_cast<const int*>(uintptr_t(0x10000) + i * step));
    return addresses;
}

TEST(PointerSetTest, AgreesWithAnOrderedSetThroughMixedInsertsAndRemovals)
{
    for (const uintptr_t step : {uintptr_t(8), uintptr_t(16), uintptr_t(48), uintptr_t(4096)})
    {
        SCOPED_TRACE("step " + std::to_string(step));
        const std::vector<const int*> addresses = Addresses(3000, step);
        CPointerSet<int> set;
        std::set<const int*> want;
        std::mt19937 random(7);
        for (int round = 0; round < 20000; ++round)
        {
            const int* p = addresses[random() % addresses.size()];
            if (random() % 3 == 0)
                ASSERT_EQ(set.Erase(p), want.erase(p) == 1);
            else
                ASSERT_EQ(set.Insert(p), want.insert(p).second);
        }
        ASSERT_EQ(set.Size(), want.size());
        for (const int* p : addresses)
            ASSERT_EQ(set.Contains(p), want.count(p) == 1);
    }
}

TEST(PointerSetTest, NullIsNeverAMemberAndClearEmpties)
{
    CPointerSet<int> set;
    EXPECT_FALSE(set.Contains(nullptr));
    EXPECT_FALSE(set.Erase(nullptr));
    EXPECT_FALSE(set.Insert(nullptr));
    const std::vector<const int*> addresses = Addresses(100, 16);
    set.Reserve(100);
    for (const int* p : addresses)
        set.Insert(p);
    EXPECT_EQ(set.Size(), 100u);
    set.Clear();
    EXPECT_EQ(set.Size(), 0u);
    for (const int* p : addresses)
        EXPECT_FALSE(set.Contains(p));
}

} // namespace
