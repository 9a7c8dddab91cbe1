#pragma once

#include "platform/MemoryServices.h"
#include "platform/ProfileTable.h"

#include <string>

// An in-memory profile that counts how often its sub-keys are listed, with
// a helper that saves many named sets and schemes. It stands in for the
// services' profile while it lives, on every path out of a test.
class CCountingProfile : public CMemoryProfile
{
public:
    explicit CCountingProfile(SMemoryServices& services) : m_services(services)
    {
        InstallServices({this, &services.messages, &services.clipboard, &services.random});
    }
    ~CCountingProfile() override { m_services.Install(); }
    CCountingProfile(const CCountingProfile&) = delete;
    CCountingProfile& operator=(const CCountingProfile&) = delete;

    std::vector<std::u16string> GetSubKeys(std::u16string_view section) override
    {
        ++m_listings;
        return CMemoryProfile::GetSubKeys(section);
    }

    void SaveNamed(std::u16string_view section, int32_t count)
    {
        for (int32_t n = 0; n < count; ++n)
        {
            const std::string digits = std::to_string(n);
            SetString(CProfileTable::SubKey(section, n), kNameValue,
                      u"Saved " + std::u16string(digits.begin(), digits.end()));
        }
    }

    int m_listings = 0;

private:
    SMemoryServices& m_services;
};
