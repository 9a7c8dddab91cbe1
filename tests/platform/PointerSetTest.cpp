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
        // A walk meets every member once and nothing else.
        std::vector<const int*> walked(set.begin(), set.end());
        ASSERT_EQ(walked.size(), want.size());
        ASSERT_EQ(std::set<const int*>(walked.begin(), walked.end()), want);
    }
}

// The standard set's names, as a view's selection uses them: the same
// members compare equal whatever order they came in, and emptying a set that
// held a whole model leaves it as a new one.
TEST(PointerSetTest, AddressSetActsAsTheStandardSetItStandsFor)
{
    const std::vector<const int*> addresses = Addresses(5000, 48);
    CAddressSet<int> forward(addresses.begin(), addresses.end());
    CAddressSet<int> backward;
    for (auto it = addresses.rbegin(); it != addresses.rend(); ++it)
        EXPECT_TRUE(backward.insert(*it));
    EXPECT_FALSE(backward.insert(addresses[7]));
    EXPECT_EQ(forward, backward);
    EXPECT_EQ(forward.size(), addresses.size());

    EXPECT_EQ(backward.erase(addresses[7]), 1u);
    EXPECT_EQ(backward.erase(addresses[7]), 0u);
    EXPECT_EQ(backward.count(addresses[7]), 0u);
    EXPECT_EQ(backward.count(addresses[8]), 1u);
    EXPECT_FALSE(forward == backward);
    backward.insert(addresses[7]);
    EXPECT_EQ(forward, backward);

    EXPECT_EQ(CAddressSet<int>({addresses[1], addresses[2]}), CAddressSet<int>({addresses[2], addresses[1]}));
    EXPECT_FALSE(CAddressSet<int>({addresses[1]}) == CAddressSet<int>({addresses[2]}));

    forward.clear();
    EXPECT_TRUE(forward.empty());
    EXPECT_EQ(forward.begin(), forward.end());
    EXPECT_EQ(forward.count(addresses[0]), 0u);
    EXPECT_EQ(forward, CAddressSet<int>());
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
