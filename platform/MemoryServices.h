#pragma once

#include "platform/Services.h"

#include <map>

// In-memory services: the defaults before the program installs its own, and
// what tests use.
class CMemoryProfile : public IProfile
{
public:
    int32_t GetInt(std::u16string_view section, std::u16string_view key, int32_t defaultValue) override;
    void SetInt(std::u16string_view section, std::u16string_view key, int32_t value) override;
    std::u16string GetString(std::u16string_view section, std::u16string_view key,
                             std::u16string_view defaultValue) override;
    void SetString(std::u16string_view section, std::u16string_view key, std::u16string_view value) override;
    std::vector<std::u16string> GetSubKeys(std::u16string_view section) override;
    void DeleteSection(std::u16string_view section) override;
    void Clear() { m_values.clear(); }

private:
    // Key "section\key"; integers are kept as their decimal text, as a profile does.
    std::map<std::u16string, std::u16string> m_values;
};

class CMemoryMessages : public IMessages
{
public:
    struct SShown
    {
        int32_t stringId;
        std::u16string text;
        MessageButtons buttons;
    };
    MessageAnswer Show(int32_t stringId, std::u16string_view text, MessageButtons buttons) override;

    std::vector<SShown> m_shown;
    // The answer given to every box; ok-like by default.
    std::optional<MessageAnswer> m_answer;
};

class CMemoryClipboard : public IClipboard
{
public:
    void SetModelBytes(std::vector<uint8_t> bytes) override { m_bytes = std::move(bytes); }
    std::optional<std::vector<uint8_t>> GetModelBytes() override { return m_bytes; }
    bool HasModelBytes() override { return m_bytes.has_value(); }
    void Clear() { m_bytes.reset(); }

private:
    std::optional<std::vector<uint8_t>> m_bytes;
};

// The classic linear congruential generator, so a seed gives a known series.
class CSeededRandom : public IRandom
{
public:
    int32_t Next() override;
    void Seed(uint32_t seed) override { m_state = seed; }

private:
    uint32_t m_state = 1;
};

// One set of in-memory services, for tests: installs itself and resets on demand.
struct SMemoryServices
{
    CMemoryProfile profile;
    CMemoryMessages messages;
    CMemoryClipboard clipboard;
    CSeededRandom random;

    void Install() { InstallServices({&profile, &messages, &clipboard, &random}); }
};
