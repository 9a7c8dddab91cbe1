/*
 * Checks the integer-keyed hash map by doing the same random operations on it and on std::map and
 * comparing the answers at each step. The key sets are chosen to force collisions and wrapped
 * runs, where a removal can most easily lose a neighbouring entry. After the rounds, the size, a
 * lookup of each key and a full walk must agree as well. A second test covers the empty map,
 * reserving, clearing and the reserved key.
 */
#include "platform/IntKeyMap.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <stdexcept>
#include <vector>

namespace
{

// Mixed inserts, lookups and removals against an ordered map: ids from a
// counter, ids a table's size apart (one home slot for all, runs that wrap
// past the table's end) and negative ids.
TEST(IntKeyMapTest, AgreesWithAnOrderedMapThroughMixedOperations)
{
    struct SKeys
    {
        const char* name;
        std::vector<int32_t> keys;
    };
    std::vector<SKeys> cases = {{"counter", {}}, {"a table apart", {}}, {"negative and wrapping", {}}};
    for (int32_t i = 0; i < 3000; ++i)
    {
        // For i = 2 the three sets get 2, 16385 and 8189; for i = 3 they get 3, 24577 and -3. The
        // even steps of the third set give only 32 different keys, 8129 to 8191, so these are
        // picked again and again.
        cases[0].keys.push_back(i);
        cases[1].keys.push_back(i * 8192 + 1);
        cases[2].keys.push_back(i % 2 ? -i : 8191 - i % 64);
    }
    for (const SKeys& keys : cases)
    {
        SCOPED_TRACE(keys.name);
        CIntKeyMap<int> map;
        std::map<int32_t, int> want;
        // The fixed seed makes a failing run repeat exactly.
        std::mt19937 random(11);
        for (int round = 0; round < 30000; ++round)
        {
            const int32_t key = keys.keys[random() % keys.keys.size()];
            switch (random() % 4)
            {
            case 0:
            {
                // Looked up before the erase, because the map removes by iterator and end() must
                // not be passed to it.
                auto it = map.find(key);
                const bool had = want.erase(key) == 1;
                ASSERT_EQ(it != map.end(), had);
                if (had)
                    map.erase(it);
                break;
            }
            case 1:
                // Overwrites a value already there, while try_emplace below must keep it;
                // comparing with wantIt->second tells the two apart.
                map[key] = round;
                want[key] = round;
                break;
            default:
            {
                auto [it, inserted] = map.try_emplace(key, round);
                auto [wantIt, wantInserted] = want.try_emplace(key, round);
                ASSERT_EQ(inserted, wantInserted);
                ASSERT_EQ(it->first, key);
                ASSERT_EQ(it->second, wantIt->second);
            }
            }
        }
        ASSERT_EQ(map.size(), want.size());
        for (const int32_t key : keys.keys)
        {
            auto it = map.find(key);
            auto wantIt = want.find(key);
            ASSERT_EQ(it != map.end(), wantIt != want.end()) << key;
            if (wantIt != want.end())
            {
                ASSERT_EQ(it->second, wantIt->second) << key;
            }
        }
        // Collected into an ordered map so that the order of the walk does not matter.
        const std::map<int32_t, int> walked(map.begin(), map.end());
        EXPECT_EQ(walked, want);
    }
}

TEST(IntKeyMapTest, ReserveClearAndTheMissingKey)
{
    CIntKeyMap<int> map;
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.begin(), map.end());
    EXPECT_EQ(map.find(0), map.end());
    map.reserve(1000);
    for (int32_t i = 0; i < 1000; ++i)
        map[i] = i * 2;
    EXPECT_EQ(map.size(), 1000u);
    EXPECT_EQ(map.find(999)->second, 1998);
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.find(999), map.end());
    // The empty slot's mark is no key: never found, never entered.
    EXPECT_EQ(map.find(CIntKeyMap<int>::kNoKey), map.end());
    EXPECT_THROW(map.try_emplace(CIntKeyMap<int>::kNoKey, 1), std::out_of_range);
    EXPECT_TRUE(map.empty());
}

} // namespace
