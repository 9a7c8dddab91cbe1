#include "platform/FileIO.h"

#include "platform/SpareBlock.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

std::string ErrorText(int error)
{
    return std::error_code(error, std::generic_category()).message();
}

CFileException::Cause CauseOf(int error)
{
    switch (error)
    {
    case ENOENT:
    case ENOTDIR:
        return CFileException::notFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return CFileException::accessDenied;
    case EISDIR:
        return CFileException::notAFile;
    default:
        return CFileException::ioError;
    }
}

[[noreturn]] void ThrowErrno(const std::filesystem::path& path, const std::string& action, int error)
{
    throw CFileException(CauseOf(error), path, action + " \"" + path.string() + "\": " + ErrorText(error));
}

// A system call that a signal interrupted is made again; close(2) is never
// repeated (the descriptor is gone whatever it answers).
template <class F> auto RetryOnInterrupt(F call)
{
    for (;;)
    {
        auto result = call();
        if (result != -1 || errno != EINTR)
            return result;
    }
}

// Closes on every path out.
class CFileDescriptor
{
public:
    explicit CFileDescriptor(int fd) : m_fd(fd) {}
    ~CFileDescriptor() { Close(); }
    CFileDescriptor(const CFileDescriptor&) = delete;
    CFileDescriptor& operator=(const CFileDescriptor&) = delete;

    int Get() const { return m_fd; }
    // The result of close(2), which may report a late write error.
    int Close()
    {
        int result = 0;
        if (m_fd >= 0)
            result = ::close(m_fd);
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

// A name in the target's folder that no one else is using.
std::filesystem::path TemporaryName(const std::filesystem::path& target)
{
    static std::atomic<unsigned> counter{0};
    // Appended piece by piece: gcc 12 warns falsely (-Wrestrict) on a
    // literal added to a temporary string.
    std::string name = ".";
    name += target.filename().string();
    name += ".tmp-";
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(counter++);
    return target.parent_path() / name;
}

} // namespace

CFileException::CFileException(Cause cause, const std::filesystem::path& path, const std::string& reason)
    : std::runtime_error(reason), m_cause(cause), m_path(path)
{
}

namespace
{

// Reads the whole file into a buffer that grows as Grow(bytes) asks (keeping
// what it holds) and returns the bytes read.
template <class Data, class Grow>
size_t ReadFileInto(const std::filesystem::path& path, size_t maxBytes, Data data, Grow grow)
{
    CFileDescriptor fd(RetryOnInterrupt([&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); }));
    if (fd.Get() < 0)
        ThrowErrno(path, "Cannot open", errno);
    struct stat info = {};
    if (RetryOnInterrupt([&] { return ::fstat(fd.Get(), &info); }) != 0)
        ThrowErrno(path, "Cannot read", errno);
    if (!S_ISREG(info.st_mode))
        throw CFileException(CFileException::notAFile, path, "\"" + path.string() + "\" is not a file");
    if (static_cast<uint64_t>(info.st_size) > maxBytes)
        throw CFileException(CFileException::tooLarge, path,
                             "\"" + path.string() + "\" is too large (" + std::to_string(info.st_size) +
                                 " bytes; at most " + std::to_string(maxBytes) + " are read)");

    size_t size = static_cast<size_t>(info.st_size);
    grow(size);
    size_t done = 0;
    // Read until the end, which may differ from the size seen above when the
    // file changes meanwhile; never beyond the limit.
    for (;;)
    {
        if (done == size)
        {
            if (size >= maxBytes)
            {
                uint8_t probe;
                ssize_t more = ::read(fd.Get(), &probe, 1);
                if (more > 0)
                    throw CFileException(CFileException::tooLarge, path,
                                         "\"" + path.string() + "\" grew beyond " + std::to_string(maxBytes) +
                                             " bytes while it was read");
                if (more == 0)
                    break;
                if (errno == EINTR)
                    continue;
                ThrowErrno(path, "Cannot read", errno);
            }
            size = std::min(maxBytes, std::max<size_t>(size * 2, 4096));
            grow(size);
        }
        ssize_t got = ::read(fd.Get(), data() + done, size - done);
        if (got < 0)
        {
            if (errno == EINTR)
                continue;
            ThrowErrno(path, "Cannot read", errno);
        }
        if (got == 0)
            break;
        done += static_cast<size_t>(got);
    }
    return done;
}

// The block a file buffer leaves for the next one on its thread.
struct SFileBufferTag;

} // namespace

std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& path, size_t maxBytes)
{
    std::vector<uint8_t> bytes;
    bytes.resize(ReadFileInto(
        path, maxBytes, [&] { return bytes.data(); }, [&](size_t size) { bytes.resize(size); }));
    return bytes;
}

CFileBuffer::CFileBuffer()
{
    m_block = CSpareBlock::ForThread<SFileBufferTag>().Take(m_capacity);
}

CFileBuffer::~CFileBuffer()
{
    if (!CSpareBlock::ForThread<SFileBufferTag>().Keep(m_block, m_capacity, kMaxKeptBytes))
        std::free(m_block);
}

void CFileBuffer::Read(const std::filesystem::path& path, size_t maxBytes)
{
    m_size = 0;
    m_size = ReadFileInto(
        path, maxBytes, [this] { return m_block; },
        [this](size_t size)
        {
            if (size <= m_capacity)
                return;
            // Nothing of what is held is lost: the reading so far is kept.
            auto* grown = static_cast<uint8_t*>(std::realloc(m_block, size));
            if (!grown)
                throw std::bad_alloc();
            m_block = grown;
            m_capacity = size;
        });
}

void WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes)
{
    // Replace the file a link names, not the link.
    std::filesystem::path target = path;
    std::error_code error;
    if (std::filesystem::is_symlink(path, error))
    {
        std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
        if (!error)
            target = resolved;
    }
    if (target.filename().empty())
        throw CFileException(CFileException::notAFile, path, "\"" + path.string() + "\" names no file");

    // A new file gets the usual permissions (0666 less the umask); an existing one keeps its own.
    // Only a file that is not there is new: a file that cannot be looked at
    // (no access, an I/O error) is not replaced with other permissions.
    struct stat existing = {};
    bool exists = RetryOnInterrupt([&] { return ::stat(target.c_str(), &existing); }) == 0;
    if (!exists && errno != ENOENT)
        ThrowErrno(path, "Cannot save", errno);
    if (exists && S_ISDIR(existing.st_mode))
        throw CFileException(CFileException::notAFile, path, "\"" + path.string() + "\" is a folder");

    std::filesystem::path temporary;
    int fd = -1;
    for (unsigned attempt = 0; fd < 0; ++attempt)
    {
        temporary = TemporaryName(target);
        fd = RetryOnInterrupt(
            [&] { return ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); });
        if (fd < 0 && (errno != EEXIST || attempt >= 100))
            ThrowErrno(path, "Cannot save", errno);
    }
    CFileDescriptor file(fd);

    auto fail = [&](const std::string& action, int code)
    {
        file.Close();
        RetryOnInterrupt([&] { return ::unlink(temporary.c_str()); });
        ThrowErrno(path, action, code);
    };

    if (exists && RetryOnInterrupt([&] { return ::fchmod(file.Get(), existing.st_mode & 07777); }) != 0)
        fail("Cannot save", errno);
    size_t done = 0;
    while (done < bytes.size())
    {
        ssize_t put = ::write(file.Get(), bytes.data() + done, bytes.size() - done);
        if (put < 0)
        {
            if (errno == EINTR)
                continue;
            fail("Cannot write", errno);
        }
        done += static_cast<size_t>(put);
    }
    if (RetryOnInterrupt([&] { return ::fsync(file.Get()); }) != 0)
        fail("Cannot write", errno);
    if (file.Close() != 0)
    {
        int code = errno;
        RetryOnInterrupt([&] { return ::unlink(temporary.c_str()); });
        ThrowErrno(path, "Cannot write", code);
    }
    if (RetryOnInterrupt([&] { return ::rename(temporary.c_str(), target.c_str()); }) != 0)
    {
        int code = errno;
        RetryOnInterrupt([&] { return ::unlink(temporary.c_str()); });
        ThrowErrno(path, "Cannot save", code);
    }
    // Make the rename itself durable; a folder that cannot be synced is no error.
    std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    int dir = RetryOnInterrupt([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (dir >= 0)
    {
        RetryOnInterrupt([&] { return ::fsync(dir); });
        ::close(dir);
    }
}
