/*
 * Reads and writes the user's settings through the installed profile service, taking section, name
 * and default from one constant table indexed by EProfileValue. Decimals travel as text, so
 * defaults and stored values pass through the same parser. Schemes and sets live outside the
 * table, in numbered sub-keys that share one group of helpers taking the section as an argument.
 * Nothing is cached here: each call asks the service again.
 */
#include "platform/ProfileTable.h"

#include "platform/Services.h"
#include "platform/Text.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace
{

constexpr std::u16string_view kSettings = u"Settings";
constexpr std::u16string_view kWorkspace = u"Workspace";
constexpr std::u16string_view kRecent = u"Recent File List";

using T = EProfileType;
using V = EProfileValue;

// In the order of EProfileValue (checked below).
constexpr SProfileValueDef kValues[] = {
    {V::rendering, kSettings, u"Rendering", T::integer, 4, {}},
    {V::wireframe, kSettings, u"Wireframe", T::integer, 0, {}},
    {V::background, kSettings, u"Background", T::integer, 0, {}},
    {V::backgroundColour, kSettings, u"BackgroundColour", T::integer, 0xFFFFD9, {}},
    {V::autoHideArrows, kSettings, u"AutoHideArrows", T::integer, 0, {}},
    {V::engagements, kSettings, u"Engagements", T::integer, 0, {}},
    {V::outline, kSettings, u"Outline", T::integer, 0, {}},
    {V::imageFormat, kSettings, u"Image format", T::integer, 1, {}},
    {V::catalogueView, kSettings, u"View", T::integer, 0, {}},
    {V::childFrame, kSettings, u"ChildFrame", T::integer, 3, {}},
    {V::defaultScheme, kSettings, u"DefaultScheme", T::integer, -1, {}},
    {V::defaultSet, kSettings, u"DefaultSet", T::integer, -1, {}},
    {V::bigAngularStep, kSettings, u"BigAngularStep", T::decimal, 0, u"10"},
    {V::smallAngularStep, kSettings, u"SmallAngularStep", T::decimal, 0, u"1"},
    {V::bigLinearStep, kSettings, u"BigLinearStep", T::decimal, 0, u"0.0625"},
    {V::smallLinearStep, kSettings, u"SmallLinearStep", T::decimal, 0, u"0.015625"},
    {V::author, kSettings, u"Author", T::text, 0, {}}, // default: the login name, given by the caller
    {V::nutType, kSettings, u"NutType", T::integer, 0, {}},
    {V::boltType, kSettings, u"BoltType", T::integer, 0, {}},
    {V::applicationLook, kWorkspace, u"ApplicationLook", T::integer, 210, {}},
    {V::workspaceState, kWorkspace, u"State", T::base64, 0, {}},
    {V::workspaceGeometry, kWorkspace, u"Geometry", T::base64, 0, {}},
    {V::recentFile1, kRecent, u"File1", T::text, 0, {}},
    {V::recentFile2, kRecent, u"File2", T::text, 0, {}},
    {V::recentFile3, kRecent, u"File3", T::text, 0, {}},
    {V::recentFile4, kRecent, u"File4", T::text, 0, {}},
    // The update server's address; empty: the program's own (string 191).
    {V::updateAddress, kSettings, u"UpdateAddress", T::text, 0, {}},
    // The buttons of every toolbar, the user's toolbars, the changed keys.
    {V::toolbarState, kWorkspace, u"Toolbars", T::base64, 0, {}},
};

// Def() uses the enumerator as a row index, so a row out of place would hand out another setting's
// key and default. For example, wireframe has the value 1 and must stand in row 1.
constexpr bool InEnumOrder()
{
    for (size_t i = 0; i < std::size(kValues); ++i)
        if (size_t(kValues[i].value) != i)
            return false;
    return true;
}
static_assert(InEnumOrder(), "the profile table is indexed by EProfileValue");

// The service is dereferenced unchecked, so a profile must be installed before any call that reads
// or writes a value.
IProfile& Profile()
{
    return *Services().profile;
}

// A sub-key counts only when its name is a number as the program writes
// them: decimal, no sign, no leading zeros. Anything else is not ours.
bool ParseSubKeyNumber(std::u16string_view name, int32_t& number)
{
    // INT32_MAX has ten digits, so a longer name cannot fit, and ten digits cannot overflow the
    // 64-bit sum below. "0" passes, "07" does not.
    if (name.empty() || name.size() > 10 || (name.size() > 1 && name[0] == u'0'))
        return false;
    int64_t value = 0;
    for (char16_t c : name)
    {
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c - u'0');
    }
    // Ten digits can still be too many: 2147483647 is accepted and 2147483648 refused. The output
    // is written only on success.
    if (value > INT32_MAX)
        return false;
    number = int32_t(value);
    return true;
}

std::vector<int32_t> ListNumbered(std::u16string_view section)
{
    std::vector<int32_t> numbers;
    for (const std::u16string& key : Profile().GetSubKeys(section))
        if (int32_t number = 0; ParseSubKeyNumber(key, number))
            numbers.push_back(number);
    return numbers;
}

// A missing name and an empty one both come back empty, so callers treat either as no entry.
std::u16string NameOf(std::u16string_view section, int32_t n)
{
    return Profile().GetString(CProfileTable::SubKey(section, n), kNameValue, u"");
}

// Probes 0, 1, 2 and so on, and stops at the first gap: with names at 0, 1 and 3 the result is 2,
// not 3. The bound keeps the increment from overflowing.
int32_t CountNamed(std::u16string_view section)
{
    int32_t n = 0;
    while (n < INT32_MAX && !NameOf(section, n).empty())
        ++n;
    return n;
}

// Goes through the sub-keys that exist instead of counting up, so an entry after a gap is found
// too. When two entries share a name, the one the store lists first wins.
int32_t FindNamed(std::u16string_view section, std::u16string_view name)
{
    for (int32_t n : ListNumbered(section))
        if (NameOf(section, n) == name)
            return n;
    return -1;
}

// Other entries keep their numbers, so a deletion can leave a gap. Negative numbers are refused
// because -1 stands for no default and names no entry.
void DeleteNumbered(std::u16string_view section, int32_t n, EProfileValue defaultValue)
{
    if (n < 0)
        return;
    Profile().DeleteSection(CProfileTable::SubKey(section, n));
    // Without this the default would go on pointing at a deleted entry, or at a new one that later
    // takes the number. Deleting 2 while the default is 2 stores -1; a default of 5 is left alone.
    if (n == CProfileTable::GetInt(defaultValue))
        CProfileTable::SetInt(defaultValue, -1);
}

} // namespace

std::span<const SProfileValueDef> CProfileTable::All()
{
    return kValues;
}

// The index is not checked, so the value must be a real enumerator.
const SProfileValueDef& CProfileTable::Def(EProfileValue value)
{
    return kValues[size_t(value)];
}

int32_t CProfileTable::GetInt(EProfileValue value)
{
    return GetInt(value, Def(value).intDefault);
}

// The table supplies only the section and name here; its own default is ignored.
int32_t CProfileTable::GetInt(EProfileValue value, int32_t defaultValue)
{
    const SProfileValueDef& def = Def(value);
    return Profile().GetInt(def.section, def.name, defaultValue);
}

void CProfileTable::SetInt(EProfileValue value, int32_t number)
{
    const SProfileValueDef& def = Def(value);
    Profile().SetInt(def.section, def.name, number);
}

std::u16string CProfileTable::GetText(EProfileValue value)
{
    return GetText(value, Def(value).textDefault);
}

// Serves values such as the author, whose table default is empty because the real one is known
// only at run time.
std::u16string CProfileTable::GetText(EProfileValue value, std::u16string_view defaultValue)
{
    const SProfileValueDef& def = Def(value);
    return Profile().GetString(def.section, def.name, defaultValue);
}

void CProfileTable::SetText(EProfileValue value, std::u16string_view text)
{
    const SProfileValueDef& def = Def(value);
    Profile().SetString(def.section, def.name, text);
}

// An unset value yields the table's default text, which is then parsed like a stored one: "0.0625"
// becomes 0.0625.
double CProfileTable::GetDecimal(EProfileValue value)
{
    return ParseDecimal(GetText(value));
}

double CProfileTable::ParseDecimal(std::u16string_view text)
{
    return ParseSettingDecimal(text);
}

std::u16string CProfileTable::FormatDecimal(double number)
{
    // Ample room: with 18 digits the longest result has a sign, a point and a three-digit
    // exponent, 25 characters in all.
    char buffer[64];
    // Locale-free, as %.18g in the C locale.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::general, 18);
    std::string text(buffer, result.ptr);
    // The general format drops trailing zeros, so 10 comes out as "10" and becomes "10.". A text
    // with an exponent, such as "1e+20", stays as it is, and infinities and NaN get no point.
    if (std::isfinite(number) && text.find_first_of(".e") == std::string::npos)
        text += '.';
    // The text is plain ASCII, so widening it character by character is exact.
    return std::u16string(text.begin(), text.end());
}

void CProfileTable::SetDecimal(EProfileValue value, double number)
{
    SetText(value, FormatDecimal(number));
}

// Section "Schemes" and 3 give "Schemes\3". For n >= 0 the digits have the form that
// ParseSubKeyNumber accepts, so keys written here are listed again.
std::u16string CProfileTable::SubKey(std::u16string_view section, int32_t n)
{
    std::string digits = std::to_string(n);
    std::u16string key(section);
    key += u'\\';
    key.append(digits.begin(), digits.end());
    return key;
}

// -1 when no default has been stored, from the table.
int32_t CProfileTable::GetDefaultScheme()
{
    return GetInt(EProfileValue::defaultScheme);
}
int32_t CProfileTable::GetDefaultSet()
{
    return GetInt(EProfileValue::defaultSet);
}
std::u16string CProfileTable::GetSchemeName(int32_t n)
{
    return NameOf(kSchemesSection, n);
}
std::u16string CProfileTable::GetSetName(int32_t n)
{
    return NameOf(kSetsSection, n);
}

int32_t CProfileTable::GetSchemeInt(int32_t n, std::u16string_view valueName, int32_t defaultValue)
{
    return Profile().GetInt(SubKey(kSchemesSection, n), valueName, defaultValue);
}

// Unlike GetSchemeInt, a value that is absent reads as 0, with no say for the caller.
int32_t CProfileTable::GetSetInt(int32_t n, std::u16string_view valueName)
{
    return Profile().GetInt(SubKey(kSetsSection, n), valueName, 0);
}

// After deleting 1 out of 0, 1 and 2 this gives 1, so the freed number is filled before the end is
// extended.
int32_t CProfileTable::CountSchemes()
{
    return CountNamed(kSchemesSection);
}
int32_t CProfileTable::CountSets()
{
    return CountNamed(kSetsSection);
}
std::vector<int32_t> CProfileTable::ListSchemes()
{
    return ListNumbered(kSchemesSection);
}
std::vector<int32_t> CProfileTable::ListSets()
{
    return ListNumbered(kSetsSection);
}
int32_t CProfileTable::FindScheme(std::u16string_view name)
{
    return FindNamed(kSchemesSection, name);
}
int32_t CProfileTable::FindSet(std::u16string_view name)
{
    return FindNamed(kSetsSection, name);
}
void CProfileTable::DeleteScheme(int32_t n)
{
    DeleteNumbered(kSchemesSection, n, EProfileValue::defaultScheme);
}
void CProfileTable::DeleteSet(int32_t n)
{
    DeleteNumbered(kSetsSection, n, EProfileValue::defaultSet);
}

// The steps are read from the profile on each call, so a changed setting takes effect at the next
// one. With nothing stored, 2 gives 0.0625.
double CProfileTable::GetStepSetting(int32_t which)
{
    switch (which)
    {
    case 0:
        return GetDecimal(EProfileValue::bigAngularStep);
    case 1:
        return GetDecimal(EProfileValue::smallAngularStep);
    case 2:
        return GetDecimal(EProfileValue::bigLinearStep);
    case 3:
        return GetDecimal(EProfileValue::smallLinearStep);
    default:
        return 0.0;
    }
}
