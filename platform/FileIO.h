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

// Writes a temporary file beside the target, flushes it to disk and renames it
// over the target, so that a save that fails leaves the existing file as it
// was. An existing file keeps its permissions; a symbolic link keeps pointing
// at the file it named, which is replaced. Throws CFileException.
void WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes);
