/*
 * Maps sections and keys onto slash-separated QSettings paths and converts between the UTF-16 text
 * of the profile interface and Qt's own types. The constructor picks the store, and from then on
 * reads and writes share it through m_settings. A read of an entry that is not stored gives back
 * the caller's default.
 */
#include "app/QtProfile.h"

#include "app/AppResources.h"

namespace
{

QString GroupPath(std::u16string_view section)
{
    // QSettings separates groups with a slash, so section "Schemes\3" becomes "Schemes/3", and
    // KeyPath adds a key "Name" as "Schemes/3/Name".
    QString path = ToQString(section);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

QString KeyPath(std::u16string_view section, std::u16string_view key)
{
    return GroupPath(section) + QLatin1Char('/') + ToQString(key);
}

} // namespace

CQtProfile::CQtProfile()
    : m_settings(std::make_unique<QSettings>(QStringLiteral("Ostrel"), QStringLiteral("Tolvane")))
{
}

CQtProfile::CQtProfile(const QString& iniPath)
    : m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
}

int32_t CQtProfile::GetInt(std::u16string_view section, std::u16string_view key, int32_t defaultValue)
{
    QVariant value = m_settings->value(KeyPath(section, key));
    if (!value.isValid())
        return defaultValue;
    // Stored as decimal text; QString's conversion ignores the user's locale.
    bool ok = false;
    // " 12 " gives 12; "12x", or a number too large for an int, clears ok and yields the default
    // instead of 0.
    int32_t number = value.toString().trimmed().toInt(&ok, 10);
    return ok ? number : defaultValue;
}

void CQtProfile::SetInt(std::u16string_view section, std::u16string_view key, int32_t value)
{
    m_settings->setValue(KeyPath(section, key), value);
}

std::u16string CQtProfile::GetString(std::u16string_view section, std::u16string_view key,
                                     std::u16string_view defaultValue)
{
    QVariant value = m_settings->value(KeyPath(section, key));
    return value.isValid() ? ToU16(value.toString()) : std::u16string(defaultValue);
}

void CQtProfile::SetString(std::u16string_view section, std::u16string_view key, std::u16string_view value)
{
    m_settings->setValue(KeyPath(section, key), ToQString(value));
}

std::vector<std::u16string> CQtProfile::GetSubKeys(std::u16string_view section)
{
    // childGroups lists what lies directly below the current group. Without the matching endGroup,
    // later paths would be resolved inside this section.
    m_settings->beginGroup(GroupPath(section));
    const QStringList groups = m_settings->childGroups();
    m_settings->endGroup();
    std::vector<std::u16string> keys;
    keys.reserve(size_t(groups.size()));
    for (const QString& group : groups)
        keys.push_back(ToU16(group));
    return keys;
}

void CQtProfile::DeleteSection(std::u16string_view section)
{
    m_settings->remove(GroupPath(section));
}
