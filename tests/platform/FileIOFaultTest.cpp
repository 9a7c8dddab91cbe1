// System calls that fail under the file functions: this binary puts its own
// stat, open, fstat, fchmod, fsync and rename in front of the C library's,
// and each passes through to the real one unless a test has armed a fault
// for it.

#include "platform/FileIO.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

// The next call of the function named fails with the error, once.
struct SFault
{
    // Null means that no fault is armed, so the wrappers pass their calls through.
    const char* function = nullptr;
    int error = 0;
    // Tests expect 1 here: the armed call was really made, and it failed once.
    int injected = 0;
};
SFault g_fault;

// Answers true when the named call is the armed one, and the wrapper then returns -1. The fault is
// disarmed at once, so a caller that tries again reaches the real function. A call under another
// name leaves the fault armed.
bool Inject(const char* function)
{
    if (!g_fault.function || std::strcmp(g_fault.function, function) != 0)
        return false;
    g_fault.function = nullptr;
    ++g_fault.injected;
    errno = g_fault.error;
    return true;
}

// RTLD_NEXT looks past this binary to the next definition of the name. Calling the function by
// name here would come back to the wrapper and recurse without end.
template <class F> F Real(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

} // namespace

// C linkage keeps the plain symbol names; with C++ names these would not stand in for the
// library's functions.
extern "C"
{
    int stat(const char* path, struct stat* info) noexcept
    {
        // Looked up on the first call only, and before Inject, so that dlsym cannot disturb the
        // errno that Inject sets.
        static auto real = Real<int (*)(const char*, struct stat*)>("stat");
        return Inject("stat") ? -1 : real(path, info);
    }

    int fstat(int fd, struct stat* info) noexcept
    {
        static auto real = Real<int (*)(int, struct stat*)>("fstat");
        return Inject("fstat") ? -1 : real(fd, info);
    }

    int open(const char* path, int flags, ...)
    {
        // Stays 0 when no mode is read; the real open ignores the argument unless the flags create
        // a file.
        mode_t mode = 0;
        if (flags & (O_CREAT | O_TMPFILE))
        {
            va_list arguments;
            va_start(arguments, flags);
            mode = va_arg(arguments, mode_t);
            va_end(arguments);
        }
        static auto real = Real<int (*)(const char*, int, ...)>("open");
        return Inject("open") ? -1 : real(path, flags, mode);
    }

    int fchmod(int fd, mode_t mode) noexcept
    {
        static auto real = Real<int (*)(int, mode_t)>("fchmod");
        return Inject("fchmod") ? -1 : real(fd, mode);
    }

    int fsync(int fd)
    {
        static auto real = Real<int (*)(int)>("fsync");
        return Inject("fsync") ? -1 : real(fd);
    }

    int rename(const char* from, const char* to) noexcept
    {
        static auto real = Real<int (*)(const char*, const char*)>("rename");
        return Inject("rename") ? -1 : real(from, to);
    }
}

namespace
{

class FileIOFaults : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() / ("tolvane-faults-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_path = m_folder / "model.mdl";
        WriteFileAtomically(m_path, m_old);
        // Set outright, because the mode of a new file may depend on the umask, and the tests
        // check for exactly 0640.
        ASSERT_EQ(::chmod(m_path.c_str(), 0640), 0);
    }
    void TearDown() override
    {
        // Disarmed first, so that a fault no call has used up cannot hit the removal below or the
        // next test.
        g_fault = {};
        fs::remove_all(m_folder);
    }

    void Arm(const char* function, int error) { g_fault = {function, error, 0}; }

    mode_t Mode() const
    {
        // lstat is not wrapped, so looking at the mode never uses up an armed fault. The mask
        // drops the file type bits.
        struct stat info = {};
        EXPECT_EQ(::lstat(m_path.c_str(), &info), 0);
        return info.st_mode & 07777;
    }
    size_t Entries() const
    {
        return size_t(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()));
    }

    fs::path m_folder;
    fs::path m_path;
    // The two contents differ in length and in fill byte, so a mixture of them equals neither.
    const std::vector<uint8_t> m_old = std::vector<uint8_t>(300, 0x11);
    const std::vector<uint8_t> m_new = std::vector<uint8_t>(700, 0x22);
};

// A failing stat says nothing about whether the file exists, so the save must stop, report the
// system's error and leave content, mode and folder as they were.
TEST_F(FileIOFaults, AFileThatCannotBeLookedAtIsNeitherNewNorReplaced)
{
    struct SCase
    {
        int error;
        CFileException::Cause cause;
    };
    for (const SCase& c : {SCase{EACCES, CFileException::accessDenied}, SCase{EIO, CFileException::ioError}})
    {
        SCOPED_TRACE(std::strerror(c.error));
        Arm("stat", c.error);
        try
        {
            WriteFileAtomically(m_path, m_new);
            ADD_FAILURE() << "the save went on as if the file were new";
        }
        catch (const CFileException& error)
        {
            EXPECT_EQ(error.m_cause, c.cause);
            EXPECT_NE(std::string(error.what()).find(std::strerror(c.error)), std::string::npos)
                << error.what();
        }
        // The fault is spent by now, so the read below runs on the real calls.
        EXPECT_EQ(g_fault.injected, 1);
        EXPECT_EQ(ReadWholeFile(m_path), m_old);
        EXPECT_EQ(Mode(), mode_t(0640));
        EXPECT_EQ(Entries(), 1u) << "a temporary file stayed";
    }
}

// EINTR from any one step of a save must lead to another try, not to an error. The count of 1 also
// proves that the save goes through each function listed.
TEST_F(FileIOFaults, InterruptedCallsAreMadeAgain)
{
    for (const char* function : {"stat", "open", "fchmod", "fsync", "rename"})
    {
        SCOPED_TRACE(function);
        Arm(function, EINTR);
        EXPECT_NO_THROW(WriteFileAtomically(m_path, m_new));
        EXPECT_EQ(g_fault.injected, 1);
        EXPECT_EQ(ReadWholeFile(m_path), m_new);
        EXPECT_EQ(Mode(), mode_t(0640));
        EXPECT_EQ(Entries(), 1u);
        // Puts the old bytes back: without this, a later round could pass although its save wrote
        // nothing, and the reads below expect them.
        WriteFileAtomically(m_path, m_old);
    }
    for (const char* function : {"open", "fstat"})
    {
        SCOPED_TRACE(std::string("reading, ") + function);
        Arm(function, EINTR);
        EXPECT_EQ(ReadWholeFile(m_path), m_old);
        EXPECT_EQ(g_fault.injected, 1);
    }
}

} // namespace
