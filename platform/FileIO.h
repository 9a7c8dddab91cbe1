#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// Files bigger than this are refused rather than read into memory: far above
// any model, well below what would strain the machine.
inline constexpr size_t kMaxReadFileBytes = size_t(256) << 20;

// A file that could not be read or written; what() names the file and the reason.
class CFileException : public std::runtime_error
{
public:
    enum Cause
    {
        notFound,
        accessDenied,
        notAFile, // a folder or a device
        tooLarge,
        ioError
    };

    CFileException(Cause cause, const std::filesystem::path& path, const std::string& reason);

    Cause m_cause;
    std::filesystem::path m_path;
};

// The whole file, or CFileException when it is missing, unreadable, not a
// regular file or larger than maxBytes.
std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& path, size_t maxBytes = kMaxReadFileBytes);

// A whole file read into memory that the last buffer on this thread left
// behind (up to kMaxKeptBytes): a model is opened often, and warm memory costs
// no page fault. The bytes are uninitialised beyond Size(). Read throws as
// ReadWholeFile does.
class CFileBuffer
{
public:
    static constexpr size_t kMaxKeptBytes = size_t(16) << 20;

    CFileBuffer();
    ~CFileBuffer();
    CFileBuffer(const CFileBuffer&) = delete;
    CFileBuffer& operator=(const CFileBuffer&) = delete;

    void Read(const std::filesystem::path& path, size_t maxBytes = kMaxReadFileBytes);
    const uint8_t* Data() const { return m_block; }
    size_t Size() const { return m_size; }

private:
    uint8_t* m_block = nullptr;
    size_t m_capacity = 0;
    size_t m_size = 0;
};

// Writes a temporary file beside the target, flushes it to disk and renames it
// over the target, so that a save that fails leaves the existing file as it
// was. An existing file keeps its permissions; a symbolic link keeps pointing
// at the file it named, which is replaced. Throws CFileException.
void WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes);
