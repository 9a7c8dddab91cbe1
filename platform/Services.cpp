/*
 * Holds the current set of desktop services and supplies in-memory versions of them. Callers reach
 * a service through Services(), and InstallServices swaps the pointers behind it, putting the
 * in-memory version wherever the caller gives null. The in-memory profile keeps one flat table of
 * texts under "section\key", so its section operations work by comparing prefixes.
 */
#include "platform/MemoryServices.h"
#include "platform/ProfileTable.h"
#include "platform/Text.h"

#include <charconv>

namespace
{

SMemoryServices& Fallback()
{
    static SMemoryServices fallback;
    return fallback;
}

// Built on first use, so it can be called during static initialization. It points into Fallback(),
// which is therefore constructed earlier and destroyed later.
SServices& Installed()
{
    static SServices services{&Fallback().profile, &Fallback().messages, &Fallback().clipboard,
                              &Fallback().random};
    return services;
}

std::u16string FullKey(std::u16string_view section, std::u16string_view key)
{
    std::u16string full(section);
    full += u'\\';
    full += key;
    return full;
}

} // namespace

SServices& Services()
{
    return Installed();
}

// Only the pointers are copied: the caller keeps ownership, and the services must outlive their
// use here. An SServices with all four members null brings every in-memory version back.
void InstallServices(const SServices& services)
{
    SServices& installed = Installed();
    SMemoryServices& fallback = Fallback();
    installed.profile = services.profile ? services.profile : &fallback.profile;
    installed.messages = services.messages ? services.messages : &fallback.messages;
    installed.clipboard = services.clipboard ? services.clipboard : &fallback.clipboard;
    installed.random = services.random ? services.random : &fallback.random;
}

// The whole text must be a number that fits: "-5" gives -5, while "12x", an empty text or
// "3000000000" gives defaultValue.
int32_t CMemoryProfile::GetInt(std::u16string_view section, std::u16string_view key, int32_t defaultValue)
{
    auto it = m_values.find(FullKey(section, key));
    if (it == m_values.end())
        return defaultValue;
    // A character beyond ASCII becomes '?', which from_chars rejects, instead of being cut down to
    // a byte that might pass for a digit.
    std::string narrow;
    for (char16_t c : it->second)
        narrow += c < 128 ? char(c) : '?';
    int32_t value = 0;
    auto [end, ec] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
    return ec == std::errc() && end == narrow.data() + narrow.size() ? value : defaultValue;
}

void CMemoryProfile::SetInt(std::u16string_view section, std::u16string_view key, int32_t value)
{
    std::string text = std::to_string(value);
    m_values[FullKey(section, key)] = std::u16string(text.begin(), text.end());
}

std::u16string CMemoryProfile::GetString(std::u16string_view section, std::u16string_view key,
                                         std::u16string_view defaultValue)
{
    auto it = m_values.find(FullKey(section, key));
    return it == m_values.end() ? std::u16string(defaultValue) : it->second;
}

void CMemoryProfile::SetString(std::u16string_view section, std::u16string_view key,
                               std::u16string_view value)
{
    m_values[FullKey(section, key)] = std::u16string(value);
}

std::vector<std::u16string> CMemoryProfile::GetSubKeys(std::u16string_view section)
{
    std::u16string prefix(section);
    prefix += u'\\';
    std::vector<std::u16string> keys;
    for (const auto& [full, value] : m_values)
    {
        if (full.compare(0, prefix.size(), prefix) != 0)
            continue;
        std::u16string rest = full.substr(prefix.size());
        size_t slash = rest.find(u'\\');
        if (slash == std::u16string::npos)
            continue; // a value of the section itself
        std::u16string sub = rest.substr(0, slash);
        // Looking only at the last name removes duplicates as long as the table yields the entries
        // of one sub-key in succession.
        if (keys.empty() || keys.back() != sub)
            keys.push_back(sub);
    }
    return keys;
}

void CMemoryProfile::DeleteSection(std::u16string_view section)
{
    // The closing backslash keeps deleting "Schemes" from touching "Schemes2\0".
    std::u16string prefix(section);
    prefix += u'\\';
    for (auto it = m_values.begin(); it != m_values.end();)
        it = it->first.compare(0, prefix.size(), prefix) == 0 ? m_values.erase(it) : std::next(it);
}

MessageAnswer CMemoryMessages::Show(int32_t stringId, std::u16string_view text, MessageButtons buttons)
{
    // Recorded before the answer is chosen, so a preset answer is logged too.
    m_shown.push_back({stringId, std::u16string(text), buttons});
    if (m_answer)
        return *m_answer;
    switch (buttons)
    {
    case MessageButtons::yesNo:
    case MessageButtons::yesNoCancel:
        return MessageAnswer::yes;
    case MessageButtons::abortRetryIgnore:
        return MessageAnswer::ignore;
    default:
        return MessageAnswer::ok;
    }
}

int32_t CSeededRandom::Next()
{
    // From state 1 the new state is 2745024, and its bits 16 to 30 give 41.
    m_state = m_state * 214013u + 2531011u;
    return int32_t((m_state >> 16) & 0x7FFF);
}

double GetStepSetting(int32_t which)
{
    return CProfileTable::GetStepSetting(which);
}
