// The seed corpus of the archive fuzzer, checked in under
// tests/data/archive-corpus: the stored samples must still come out byte for
// byte as they were written (so a change of encoding shows here), and every
// file there, seeds and any inputs the fuzzer found, must read or fail cleanly.
//
// Regenerate the seeds after a deliberate change of the test classes with
//   TOLVANE_WRITE_ARCHIVE_CORPUS=1 tolvane_platform_tests --gtest_filter='ArchiveCorpus.*'

#include "ArchiveTestClasses.h"

#include "platform/FileIO.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace archivetest;

namespace
{

std::filesystem::path CorpusFolder()
{
    return std::filesystem::path(TOLVANE_SOURCE_DIR) / "tests/data/archive-corpus";
}

std::string SeedName(int variant)
{
    return "sample-" + std::to_string(variant) + ".bin";
}

} // namespace

TEST(ArchiveCorpus, SeedsMatchTheWriter)
{
    RegisterArchiveTestClasses();
    bool write = std::getenv("TOLVANE_WRITE_ARCHIVE_CORPUS") != nullptr;
    for (int variant = 0; variant < kSampleModelCount; ++variant)
    {
        std::vector<uint8_t> bytes = StoreModel(*MakeSampleModel(variant));
        std::filesystem::path path = CorpusFolder() / SeedName(variant);
        if (write)
            WriteFileAtomically(path, bytes);
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        EXPECT_EQ(ReadWholeFile(path), bytes) << path << " differs from what the writer makes now";
    }
}

TEST(ArchiveCorpus, EveryFileReadsOrFailsCleanly)
{
    RegisterArchiveTestClasses();
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(CorpusFolder()))
    {
        if (!entry.is_regular_file())
            continue;
        ++files;
        std::vector<uint8_t> bytes = ReadWholeFile(entry.path());
        int live = g_liveObjects;
        CExerciseResult result = ExerciseArchive(bytes.data(), bytes.size());
        EXPECT_NE(result, CExerciseResult::unstable) << entry.path();
        if (entry.path().filename().string().rfind("sample-", 0) == 0)
        {
            EXPECT_EQ(result, CExerciseResult::loaded) << entry.path();
        }
        EXPECT_EQ(g_liveObjects, live) << entry.path();
    }
    EXPECT_GE(files, kSampleModelCount);
}
