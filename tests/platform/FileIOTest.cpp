/*
 * Runs the atomic save, the whole-file read and the reusable read buffer against real files in a
 * folder of the test's own. Most tests save bytes, read them back and compare, then ask Strays
 * whether a temporary file was left beside the expected names. Failures go through CauseOf, which
 * turns the thrown exception into its cause so that one line can check it. The failing save is
 * provoked with a process-wide file size limit, which must be lifted again before the test goes
 * on.
 */
#include "platform/FileIO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

class FileIO : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and the test's name keep runs and tests that go on at the same time out
        // of each other's folders.
        m_folder =
            fs::temp_directory_path() / ("tolvane-fileio-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Everything in the folder but the given names: no temporary file may stay.
    std::vector<std::string> Strays(std::initializer_list<std::string> expected) const
    {
        std::vector<std::string> strays;
        for (const auto& entry : fs::directory_iterator(m_folder))
        {
            std::string name = entry.path().filename().string();
            if (std::find(expected.begin(), expected.end(), name) == expected.end())
                strays.push_back(name);
        }
        return strays;
    }

    fs::path m_folder;
};

// Runs f and returns the cause of the CFileException it throws. When nothing is thrown the failure
// is recorded first, so the ioError returned at the end cannot make a test pass that expects
// ioError. Exceptions of other types go through to the test framework.
CFileException::Cause CauseOf(const std::function<void()>& f)
{
    try
    {
        f();
    }
    catch (const CFileException& e)
    {
        EXPECT_NE(std::string(e.what()).find('"'), std::string::npos) << "names the file: " << e.what();
        return e.m_cause;
    }
    ADD_FAILURE() << "no error";
    return CFileException::ioError;
}

} // namespace

TEST_F(FileIO, WritesAndReadsBack)
{
    fs::path path = m_folder / "model.mdl";
    std::vector<uint8_t> bytes(100000);
    // The cast keeps the low eight bits: index 37 gives 259, stored as 3. Neighbouring bytes
    // differ, so shifted data would show.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 7);
    WriteFileAtomically(path, bytes);
    EXPECT_EQ(ReadWholeFile(path), bytes);
    // Shorter than the file it replaces: a tail left of the 100000 bytes would make the comparison
    // fail.
    WriteFileAtomically(path, std::vector<uint8_t>{1, 2, 3});
    EXPECT_EQ(ReadWholeFile(path), (std::vector<uint8_t>{1, 2, 3}));
    WriteFileAtomically(path, {});
    EXPECT_TRUE(ReadWholeFile(path).empty());
    EXPECT_TRUE(Strays({"model.mdl"}).empty());
}

TEST_F(FileIO, ReadErrorsAreClear)
{
    fs::path path = m_folder / "big.mdl";
    WriteFileAtomically(path, std::vector<uint8_t>(1000, 0));
    // The limit is inclusive: 1000 bytes pass a limit of 1000 and fail one of 999.
    EXPECT_EQ(ReadWholeFile(path, 1000).size(), 1000u);
    EXPECT_EQ(CauseOf([&] { ReadWholeFile(path, 999); }), CFileException::tooLarge);
    EXPECT_EQ(CauseOf([&] { ReadWholeFile(m_folder / "missing.mdl"); }), CFileException::notFound);
    // On Linux a folder can be opened for reading, so a successful open alone does not prove that
    // the path is a file.
    EXPECT_EQ(CauseOf([&] { ReadWholeFile(m_folder); }), CFileException::notAFile);
}

// A buffer takes the block the last one left: each read still gives exactly
// the file, two buffers at once are apart, and a file whose size the system
// does not tell is read to its end.
TEST_F(FileIO, KeptBufferReadsEachFileWhole)
{
    const fs::path big = m_folder / "big.mdl";
    const fs::path small = m_folder / "small.mdl";
    std::vector<uint8_t> bigBytes(100000);
    for (size_t i = 0; i < bigBytes.size(); ++i)
        bigBytes[i] = static_cast<uint8_t>(i * 13 + 1);
    WriteFileAtomically(big, bigBytes);
    WriteFileAtomically(small, std::vector<uint8_t>{7, 8, 9});
    const auto bytesOf = [](const CFileBuffer& buffer)
    { return std::vector<uint8_t>(buffer.Data(), buffer.Data() + buffer.Size()); };
    {
        // The scope ends this buffer's life before the next one starts, which is what leaves a
        // block to take over.
        CFileBuffer buffer;
        buffer.Read(big);
        EXPECT_EQ(bytesOf(buffer), bigBytes);
    }
    {
        CFileBuffer outer;
        outer.Read(small);
        {
            // Lives while outer still holds its bytes; if both used one block, the check of outer
            // below would find the big file's data.
            CFileBuffer inner;
            inner.Read(big);
            EXPECT_EQ(bytesOf(inner), bigBytes);
        }
        EXPECT_EQ(bytesOf(outer), (std::vector<uint8_t>{7, 8, 9}));
        // One buffer goes from 3 bytes to 100000 and back to 3: its size must follow the file, not
        // the room it has.
        outer.Read(big);
        EXPECT_EQ(bytesOf(outer), bigBytes);
        outer.Read(small);
        EXPECT_EQ(bytesOf(outer), (std::vector<uint8_t>{7, 8, 9}));
    }
    {
        WriteFileAtomically(small, {});
        CFileBuffer buffer;
        buffer.Read(small);
        EXPECT_EQ(buffer.Size(), 0u);
        // Files under /proc report a size of 0 although they have content, so the reader cannot
        // stop at the size it was told.
        buffer.Read("/proc/self/status");
        const std::vector<uint8_t> status = bytesOf(buffer);
        EXPECT_GT(status.size(), 0u);
        EXPECT_EQ(std::string(status.begin(), status.begin() + 5), "Name:");
        EXPECT_EQ(CauseOf([&] { buffer.Read(big, 99999); }), CFileException::tooLarge);
        EXPECT_EQ(CauseOf([&] { buffer.Read(m_folder / "missing.mdl"); }), CFileException::notFound);
        EXPECT_EQ(CauseOf([&] { buffer.Read(m_folder); }), CFileException::notAFile);
    }
}

TEST_F(FileIO, FailedSaveLeavesTheOldFileAndNoTemporary)
{
    fs::path path = m_folder / "model.mdl";
    std::vector<uint8_t> old(500, 0x55);
    WriteFileAtomically(path, old);

    // A write that fails half way: the file size limit stops it after 1000
    // bytes (the signal it raises is ignored, so write(2) reports EFBIG).
    struct rlimit saved = {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Only the soft limit is lowered; the hard one stays, so the process may raise the soft limit
    // again without privileges.
    struct rlimit small = saved;
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    // The cause is only kept here and judged after the limit and the signal handler are back,
    // since both hold for the whole process.
    CFileException::Cause cause =
        CauseOf([&] { WriteFileAtomically(path, std::vector<uint8_t>(5000, 0xAA)); });
    std::signal(SIGXFSZ, previous);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    EXPECT_EQ(cause, CFileException::ioError);
    EXPECT_EQ(ReadWholeFile(path), old);

    // The folder is not empty, so the check on its inner folder shows that the refused save
    // removed nothing.
    fs::path folder = m_folder / "folder.mdl";
    fs::create_directories(folder / "inside");
    EXPECT_EQ(CauseOf([&] { WriteFileAtomically(folder, std::vector<uint8_t>{1}); }),
              CFileException::notAFile);
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
    // A save does not create missing parent folders.
    EXPECT_EQ(
        CauseOf([&] { WriteFileAtomically(m_folder / "no" / "such" / "x.mdl", std::vector<uint8_t>{1}); }),
        CFileException::notFound);
    EXPECT_TRUE(Strays({"model.mdl", "folder.mdl"}).empty());
}

// Saving through a symbolic link must replace the file it points to: renaming over the link itself
// would turn it into a plain file and leave real.mdl with its old byte.
TEST_F(FileIO, ReplacingKeepsPermissionsAndLinks)
{
    fs::path real = m_folder / "real.mdl";
    WriteFileAtomically(real, std::vector<uint8_t>{1});
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
    fs::path link = m_folder / "link.mdl";
    fs::create_symlink(real, link);

    WriteFileAtomically(link, std::vector<uint8_t>{2, 2});
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadWholeFile(real), (std::vector<uint8_t>{2, 2}));
    struct stat info = {};
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_TRUE(Strays({"real.mdl", "link.mdl"}).empty());
}
