// Damaged archives: every prefix of a valid archive and seeded random
// mutations of it must either read or fail with the archive error, without
// leaking, freeing twice or allocating far beyond the size of the input. Run
// with the sanitizers on, which also measure the allocations.

#include "ArchiveTestClasses.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define TOLVANE_ALLOCATION_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOLVANE_ALLOCATION_HOOKS 1
#endif
#endif

#ifdef TOLVANE_ALLOCATION_HOOKS
extern "C" size_t __sanitizer_get_current_allocated_bytes();
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
#endif

using namespace archivetest;

namespace
{

using Bytes = std::vector<uint8_t>;

// The highest the heap rises above its level at construction while it lives.
class CAllocationWatch
{
public:
    CAllocationWatch()
    {
#ifdef TOLVANE_ALLOCATION_HOOKS
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0;
        (void)installed;
        s_base = __sanitizer_get_current_allocated_bytes();
        s_peak = s_base;
        s_active = true;
#endif
    }
    ~CAllocationWatch()
    {
        s_active = false;
    }
    CAllocationWatch(const CAllocationWatch&) = delete;
    CAllocationWatch& operator=(const CAllocationWatch&) = delete;

    size_t Rise() const
    {
        return s_peak - s_base;
    }

private:
#ifdef TOLVANE_ALLOCATION_HOOKS
    static void OnMalloc(const volatile void*, size_t)
    {
        if (!s_active)
            return;
        size_t now = __sanitizer_get_current_allocated_bytes();
        if (now > s_peak)
            s_peak = now;
    }
    static void OnFree(const volatile void*) {}
#endif

    static inline bool s_active = false;
    static inline size_t s_base = 0;
    static inline size_t s_peak = 0;
};

// Objects, table entries and collections that a read makes from each byte:
// a generous multiple, far below what an unchecked count or length would take.
size_t AllocationBound(size_t inputSize)
{
    return 64 * inputSize + (64u << 10);
}

class ArchiveRobustness : public ::testing::Test
{
protected:
    void SetUp() override { RegisterArchiveTestClasses(); }

    // Checks one input; answers whether it read.
    bool ExpectSafe(const Bytes& bytes, const std::string& what)
    {
        int live = g_liveObjects;
        CExerciseResult result;
        size_t rise = 0;
        {
            CAllocationWatch watch;
            result = ExerciseArchive(bytes.data(), bytes.size());
            rise = watch.Rise();
        }
        EXPECT_NE(result, CExerciseResult::unstable) << what;
        EXPECT_EQ(g_liveObjects, live) << what << ": objects leaked or freed twice";
        EXPECT_LE(rise, AllocationBound(bytes.size()))
            << what << ": " << rise << " bytes for " << bytes.size();
        return result == CExerciseResult::loaded;
    }

    static Bytes Sample(int variant) { return StoreModel(*MakeSampleModel(variant)); }
};

} // namespace

TEST_F(ArchiveRobustness, EveryPrefixFailsCleanly)
{
    for (int variant = 0; variant < kSampleModelCount; ++variant)
    {
        Bytes bytes = Sample(variant);
        for (size_t cut = 0; cut < bytes.size(); ++cut)
        {
            Bytes prefix(bytes.begin(), bytes.begin() + cut);
            bool read =
                ExpectSafe(prefix, "variant " + std::to_string(variant) + " cut at " + std::to_string(cut));
            EXPECT_FALSE(read) << "a prefix of " << cut << " bytes read as a whole model";
            if (HasFailure())
                return;
        }
        EXPECT_TRUE(ExpectSafe(bytes, "variant " + std::to_string(variant) + " whole"));
    }
}

TEST_F(ArchiveRobustness, RandomMutationsReadOrFailCleanly)
{
    static const uint8_t interesting[] = {0x00, 0x01, 0x02, 0x7F, 0x80, 0xFE, 0xFF};
    for (int variant = 1; variant < kSampleModelCount; ++variant)
    {
        Bytes original = Sample(variant);
        std::mt19937 random(0x7A11E + variant);
        const int mutants = 2000;
        int readBack = 0;
        for (int m = 0; m < mutants; ++m)
        {
            Bytes bytes = original;
            int edits = 1 + static_cast<int>(random() % 4);
            for (int e = 0; e < edits && !bytes.empty(); ++e)
            {
                size_t at = random() % bytes.size();
                switch (random() % 5)
                {
                case 0:
                    bytes[at] = static_cast<uint8_t>(random());
                    break;
                case 1:
                    bytes[at] = interesting[random() % sizeof interesting];
                    break;
                case 2:
                    bytes[at] ^= static_cast<uint8_t>(1u << (random() % 8));
                    break;
                case 3:
                    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                 static_cast<uint8_t>(random()));
                    break;
                default:
                    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at));
                    break;
                }
            }
            if (ExpectSafe(bytes, "variant " + std::to_string(variant) + " mutant " + std::to_string(m)))
                ++readBack;
            if (HasFailure())
                return;
        }
        // Values changed inside plain fields still read: the mutations reach
        // both the success and the failure paths.
        EXPECT_GT(readBack, 0) << variant;
        EXPECT_LT(readBack, mutants) << variant;
    }
}
