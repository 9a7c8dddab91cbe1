#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Every value of the user's profile with its section, type and default. All
// profile access of the desktop and the core goes through here, and through
// the profile service, never to the settings store directly, so that a key
// has one default. Standard library only.

enum class EProfileType
{
    integer,
    text,
    decimal, // a number kept as text, read in the C locale
    base64,  // bytes kept as base64 text
};

enum class EProfileValue
{
    rendering,
    wireframe,
    background,
    backgroundColour,
    autoHideArrows,
    engagements,
    outline,
    imageFormat,
    catalogueView,
    childFrame,
    defaultScheme,
    defaultSet,
    bigAngularStep,
    smallAngularStep,
    bigLinearStep,
    smallLinearStep,
    author,
    nutType,
    boltType,
    applicationLook,
    workspaceState,
    workspaceGeometry,
    recentFile1,
    recentFile2,
    recentFile3,
    recentFile4,
    updateAddress,
    toolbarState,
};

struct SProfileValueDef
{
    EProfileValue value;
    std::u16string_view section;
    std::u16string_view name;
    EProfileType type;
    int32_t intDefault;              // integer values
    std::u16string_view textDefault; // text, decimal and base64 values
};

// The values of the "Schemes\%d" and "Sets\%d" sub-keys are named by
// catalogue key and are not in the table; these sections hold them.
inline constexpr std::u16string_view kSchemesSection = u"Schemes";
inline constexpr std::u16string_view kSetsSection = u"Sets";
inline constexpr std::u16string_view kNameValue = u"Name";
inline constexpr int kRecentFileCount = 4;

class CProfileTable
{
public:
    static std::span<const SProfileValueDef> All();
    static const SProfileValueDef& Def(EProfileValue value);

    static int32_t GetInt(EProfileValue value);
    // For values whose default is the caller's (the child frame's show state).
    static int32_t GetInt(EProfileValue value, int32_t defaultValue);
    static void SetInt(EProfileValue value, int32_t number);
    static std::u16string GetText(EProfileValue value);
    static std::u16string GetText(EProfileValue value, std::u16string_view defaultValue);
    static void SetText(EProfileValue value, std::u16string_view text);
    // Decimal values: the leading number of the text, 0.0 when there is none
    // or when it is not finite.
    static double GetDecimal(EProfileValue value);
    static double ParseDecimal(std::u16string_view text);
    // Written with 18 significant digits, fixed-point unless the exponent
    // calls for the exponential form; a whole number keeps its decimal
    // point ("10.", "0.100000000000000006").
    static std::u16string FormatDecimal(double number);
    static void SetDecimal(EProfileValue value, double number);

    // Colour schemes and part sets, numbered n >= 0.
    static int32_t GetDefaultScheme();
    static int32_t GetDefaultSet();
    static std::u16string GetSchemeName(int32_t n);
    static std::u16string GetSetName(int32_t n);
    static int32_t GetSchemeInt(int32_t n, std::u16string_view valueName, int32_t defaultValue);
    static int32_t GetSetInt(int32_t n, std::u16string_view valueName);
    // The first number from 0 without a name: where a new scheme or set goes.
    static int32_t CountSchemes();
    static int32_t CountSets();
    // The numbers of the sub-keys, in the store's order, listed once per
    // call: thousands of sets are walked in one pass. Sub-keys whose names
    // are not numbers are passed over.
    static std::vector<int32_t> ListSchemes();
    static std::vector<int32_t> ListSets();
    // The first enumerated number whose name matches exactly; -1 when none.
    static int32_t FindScheme(std::u16string_view name);
    static int32_t FindSet(std::u16string_view name);
    // Deletes the sub-key; when it was the default, the default becomes -1.
    static void DeleteScheme(int32_t n);
    static void DeleteSet(int32_t n);

    // The arrow step sizes: 0 big and 1 small angle (degrees), 2 big and 3
    // small length (inches); 0.0 for any other argument.
    static double GetStepSetting(int32_t which);

    static EProfileValue RecentFile(int index)
    {
        return EProfileValue(int(EProfileValue::recentFile1) + index);
    }

    static std::u16string SubKey(std::u16string_view section, int32_t n);
};
