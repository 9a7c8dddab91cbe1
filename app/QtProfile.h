#pragma once

#include "platform/Services.h"

#include <QSettings>

#include <memory>

// The profile service on the user's settings store: QSettings("Ostrel",
// "Tolvane"), or an INI file of the tests' choosing. The one place that
// touches the store. Sections such as "Schemes\3" become groups.
class CQtProfile : public IProfile
{
public:
    CQtProfile();
    explicit CQtProfile(const QString& iniPath);

    int32_t GetInt(std::u16string_view section, std::u16string_view key, int32_t defaultValue) override;
    void SetInt(std::u16string_view section, std::u16string_view key, int32_t value) override;
    std::u16string GetString(std::u16string_view section, std::u16string_view key,
                             std::u16string_view defaultValue) override;
    void SetString(std::u16string_view section, std::u16string_view key, std::u16string_view value) override;
    std::vector<std::u16string> GetSubKeys(std::u16string_view section) override;
    void DeleteSection(std::u16string_view section) override;

    void Sync() { m_settings->sync(); }

private:
    std::unique_ptr<QSettings> m_settings;
};
