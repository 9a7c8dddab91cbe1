#include "framework/Catalogue.h"

#include "framework/catalogue/CatalogueData.h"

#include <algorithm>
#include <array>

namespace
{

constexpr uint32_t kNoColour = 0xFFFFFF;

std::u16string_view Entry(int index)
{
    if (index < 0 || index >= kCatalogueSize)
        return {};
    return g_catalogueEntries[index];
}

// The n-th token of text split at sep, where a run of separators counts as one
// and leading or trailing separators are ignored; empty when there is none.
std::u16string_view Token(std::u16string_view text, int n, char16_t sep)
{
    size_t i = 0;
    for (;;)
    {
        while (i < text.size() && text[i] == sep)
            ++i;
        if (i == text.size())
            return {};
        size_t end = text.find(sep, i);
        if (end == std::u16string_view::npos)
            end = text.size();
        if (n-- == 0)
            return text.substr(i, end - i);
        i = end;
    }
}

} // namespace

std::u16string GetCatalogueText(int index, int kind)
{
    std::u16string_view entry = Entry(index);
    if (entry.empty() || kind < 0 || kind > 5)
        return {};
    std::u16string_view number = Token(entry, 0, u'\t');
    std::u16string_view key = Token(number, 0, u':');
    std::u16string_view shown = Token(number, 1, u':');
    if (shown.empty())
        shown = key;
    std::u16string_view name = Token(entry, 1, u'\t');

    std::u16string text;
    switch (kind)
    {
    case 0:
        text.append(shown).append(u"\t").append(name);
        break;
    case 1:
        text = shown;
        break;
    case 2:
        text = name;
        break;
    case 3:
        text.append(shown).append(u", ").append(name);
        break;
    case 4:
        text.append(shown).append(u" - ").append(name);
        break;
    case 5:
        text = key;
        break;
    }
    return text;
}

int GetCatalogueCategory(int index)
{
    std::u16string_view field = Token(Entry(index), 3, u'\t');
    if (field.empty())
        return -1;
    // Read as a decimal number the way the entry was always read: the leading
    // digits count, anything else ends the number.
    int value = 0;
    for (char16_t c : field)
    {
        if (c < u'0' || c > u'9' || value > 100000)
            break;
        value = value * 10 + (c - u'0');
    }
    return value;
}

bool IsCataloguePartIndex(int index)
{
    return GetCatalogueCategory(index) != -1;
}

namespace
{

uint32_t ParseCatalogueColour(int index)
{
    std::u16string_view field = Token(Entry(index), 2, u'\t');
    if (field.empty())
        return kNoColour;
    uint32_t value = 0;
    int digits = 0;
    for (char16_t c : field)
    {
        uint32_t d;
        if (c >= u'0' && c <= u'9')
            d = c - u'0';
        else if (c >= u'a' && c <= u'f')
            d = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            d = c - u'A' + 10;
        else
            break;
        // More digits than a 32-bit value holds saturate, as an unsigned read would.
        if (++digits > 8)
            return 0xFFFFFFFFu;
        value = value << 4 | d;
    }
    return value;
}

} // namespace

uint32_t GetCatalogueColour(int index)
{
    // Read once: every new model takes the whole column.
    static const std::array<uint32_t, kCatalogueSize> colours = []
    {
        std::array<uint32_t, kCatalogueSize> table{};
        for (int i = 0; i < kCatalogueSize; ++i)
            table[size_t(i)] = ParseCatalogueColour(i);
        return table;
    }();
    if (index < 0 || index >= kCatalogueSize)
        return kNoColour;
    return colours[size_t(index)];
}

int FindCatalogueIndexByKey(std::u16string_view key)
{
    const SCatalogueKey* end = g_catalogueKeys + kCatalogueSize;
    const SCatalogueKey* it = std::lower_bound(g_catalogueKeys, end, key,
                                               [](const SCatalogueKey& e, std::u16string_view k)
                                               { return std::u16string_view(e.key) < k; });
    if (it == end || std::u16string_view(it->key) != key)
        return -1;
    return it->index;
}
