#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The ways the core reaches the desktop. The program installs Qt versions at
// start-up; tests install the in-memory versions of MemoryServices.h.

// The user's profile: sections and keys as the program has always stored them.
class IProfile
{
public:
    virtual ~IProfile() = default;
    virtual int32_t GetInt(std::u16string_view section, std::u16string_view key, int32_t defaultValue) = 0;
    virtual void SetInt(std::u16string_view section, std::u16string_view key, int32_t value) = 0;
    virtual std::u16string GetString(std::u16string_view section, std::u16string_view key,
                                     std::u16string_view defaultValue) = 0;
    virtual void SetString(std::u16string_view section, std::u16string_view key,
                           std::u16string_view value) = 0;
    // The names of the sub-keys of a section ("Schemes" gives "0", "1", ...).
    virtual std::vector<std::u16string> GetSubKeys(std::u16string_view section) = 0;
    // Removes a section with its values and sub-keys.
    virtual void DeleteSection(std::u16string_view section) = 0;
};

// Message boxes by string-table id. The answers are the usual button ids.
enum class MessageButtons
{
    ok,
    okCancel,
    yesNo,
    yesNoCancel,
    abortRetryIgnore
};

enum class MessageAnswer
{
    ok,
    cancel,
    yes,
    no,
    abort,
    retry,
    ignore
};

class IMessages
{
public:
    virtual ~IMessages() = default;
    // Shows a text of the string table; `text` overrides it when the caller formatted one.
    virtual MessageAnswer Show(int32_t stringId, std::u16string_view text, MessageButtons buttons) = 0;
};

// The clipboard's private format: the bytes of a memory archive.
class IClipboard
{
public:
    virtual ~IClipboard() = default;
    virtual void SetModelBytes(std::vector<uint8_t> bytes) = 0;
    virtual std::optional<std::vector<uint8_t>> GetModelBytes() = 0;
    virtual bool HasModelBytes() = 0;
};

// Random numbers in 0..32767 as the shades of parts expect; tests seed it.
class IRandom
{
public:
    virtual ~IRandom() = default;
    virtual int32_t Next() = 0;
    virtual void Seed(uint32_t seed) = 0;
};

struct SServices
{
    IProfile* profile = nullptr;
    IMessages* messages = nullptr;
    IClipboard* clipboard = nullptr;
    IRandom* random = nullptr;
};

// The installed services. Until something is installed, in-memory versions
// answer, so the core never meets a null service.
SServices& Services();
void InstallServices(const SServices& services);

// The keypad steps of the settings: 0 the big and 1 the small angular step
// (degrees), 2 the big and 3 the small linear step (inches), as the profile
// keeps them; their defaults 10, 1, 1/16 and 1/64.
double GetStepSetting(int32_t which);
