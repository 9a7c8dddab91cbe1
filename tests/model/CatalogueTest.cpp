/*
 * Pins down the catalogue's contents and its lookups: texts by kind, colour, category, index by
 * key, and the table that maps an older numbering to current indexes. Chosen entries are compared
 * with literal values, and sweeps over all indexes then check the rules that hold for the whole
 * table. An entry has a number shown to the user and a key; they are often equal, but only the key
 * is unique and only the key can be looked up.
 */
#include "framework/Catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace
{

// Kind 1 is the shown number, which several entries may share, so it must not be used to identify
// an entry.
std::u16string Displayed(int index)
{
    return GetCatalogueText(index, 1);
}
// Kind 5 is the key, the text that FindCatalogueIndexByKey turns back into the index.
std::u16string Key(int index)
{
    return GetCatalogueText(index, 5);
}

// "19a(1)" -> "19a"; a number without a component suffix stays as it is.
std::u16string WithoutSuffix(const std::u16string& number)
{
    // The empty test has to come first, because back() on an empty string is undefined.
    if (number.empty() || number.back() != u')')
        return number;
    return number.substr(0, number.rfind(u'('));
}

// Changes only the letters A to Z, which is enough to make "130A" equal to "130a". The string is
// taken by value, so the caller's copy stays as it was.
std::u16string Lower(std::u16string s)
{
    for (char16_t& c : s)
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
    return s;
}

TEST(CatalogueText, KindsOfAnEntryWithKeyAndShownNumber)
{
    // Index 219 is stored as "27j:27t": key 27j, shown to the user as 27t.
    EXPECT_EQ(GetCatalogueText(219, 0), u"27t\tGear Wheel, 70 teeth");
    // Kinds 0, 3 and 4 join the shown number and the name with a tab, a comma or a dash. The key
    // appears in kind 5 alone.
    EXPECT_EQ(GetCatalogueText(219, 1), u"27t");
    EXPECT_EQ(GetCatalogueText(219, 2), u"Gear Wheel, 70 teeth");
    EXPECT_EQ(GetCatalogueText(219, 3), u"27t, Gear Wheel, 70 teeth");
    EXPECT_EQ(GetCatalogueText(219, 4), u"27t - Gear Wheel, 70 teeth");
    EXPECT_EQ(GetCatalogueText(219, 5), u"27j");
    // Kinds run from 0 to 5; a kind on either side of that range gives an empty text.
    EXPECT_EQ(GetCatalogueText(219, 6), u"");
    EXPECT_EQ(GetCatalogueText(219, -1), u"");
}

TEST(CatalogueText, PlainNumberIsBothKeyAndShownNumber)
{
    EXPECT_EQ(GetCatalogueText(238, 0), u"37a\tNut");
    EXPECT_EQ(GetCatalogueText(238, 1), u"37a");
    EXPECT_EQ(GetCatalogueText(238, 5), u"37a");
}

TEST(CatalogueText, IndexesOutsideTheCatalogue)
{
    // kCatalogueSize is the first index past the end. An index out of range gets neutral answers:
    // empty texts, no category and white.
    for (int index : {-1, kCatalogueSize, 5121, -4096})
    {
        SCOPED_TRACE(index);
        for (int kind = 0; kind <= 5; ++kind)
            EXPECT_EQ(GetCatalogueText(index, kind), u"");
        EXPECT_EQ(GetCatalogueCategory(index), -1);
        EXPECT_FALSE(IsCataloguePartIndex(index));
        EXPECT_EQ(GetCatalogueColour(index), 0xFFFFFFu);
    }
}

// One expected catalogue row. The colour has blue in the high byte and red in the low one, and a
// category of -1 marks a component, which is not a part of its own.
struct SRow
{
    int index;
    const char16_t* shown;
    const char16_t* key;
    const char16_t* name;
    uint32_t colour;
    int category;
};

TEST(CatalogueEntries, TellingRows)
{
    // The rows include pairs that are easy to mix up: "27j" is the key of index 219 but the shown
    // number of index 211, whose own key is "27j_2".
    const SRow rows[] = {
        {0, u"1", u"1", u"Perforated Strip, 12½\"", 0xD9D9D9, 0},
        {3, u"1c", u"1c", u"Perforated Strip, 24½\"", 0xD9D9D9, 0},
        {69, u"19a", u"19a", u"Spoked Wheel, 3\" diameter", 0x303030, 4},
        {70, u"19a(1)", u"19a(1)", u"Boss", 0x00C0FF, -1},
        {219, u"27t", u"27j", u"Gear Wheel, 70 teeth", 0x00C0FF, 8},
        {211, u"27j", u"27j_2", u"Gear Wheel, 76 teeth", 0x00C0FF, 8},
        {238, u"37a", u"37a", u"Nut", 0x00C0FF, 8},
        {241, u"37c", u"37c", u"Nut, hexagonal", 0xD9D9D9, 8},
        // The seven entries with a fifth field still read their category.
        {284, u"55a", u"55a", u"Perforated Strip, Slotted 2\"", 0xD9D9D9, 0},
        {375, u"89", u"89", u"Curved Strip, 5½\", 10\" radius", 0xD9D9D9, 0},
        {597, u"167a(1)", u"167a_2(1)", u"Extern", 0x04D9D9D9, -1},
        {941, u"A045", u"a045", u"Tyre to fit 187c", 0x303030, 8},
        {954, u"B480", u"B480", u"Trapezoidal Flexible Plate, 3½\" × 3\"", 0x7B7661, 0},
        {991, u"M2(3)", u"M2-2(3)", u"Reversing lever", 0x303030, -1},
        {1013, u"MR", u"MR", u"Geared Motor, 9 - 12 Volt", 0x065BEB, 8},
        {1016, u"MR(3)", u"MR(3)", u"Axle rod", 0xD9D9D9, -1},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(Displayed(row.index), row.shown);
        EXPECT_EQ(Key(row.index), row.key);
        EXPECT_EQ(GetCatalogueText(row.index, 2), row.name);
        EXPECT_EQ(GetCatalogueColour(row.index), row.colour);
        EXPECT_EQ(GetCatalogueCategory(row.index), row.category);
        EXPECT_EQ(IsCataloguePartIndex(row.index), row.category != -1);
    }
}

TEST(CatalogueEntries, ColourDigitsRunBlueGreenRed)
{
    // "00c0ff" is a brass yellow: red 255, green 192, blue 0.
    uint32_t brass = GetCatalogueColour(239);
    // The six digits are read as one hexadecimal number, so the last pair, "ff", lands in the
    // lowest byte, where red is expected.
    EXPECT_EQ(brass, 0x0000C0FFu);
    EXPECT_EQ(brass & 0xFF, 255u);
    EXPECT_EQ((brass >> 8) & 0xFF, 192u);
    EXPECT_EQ((brass >> 16) & 0xFF, 0u);
    EXPECT_EQ(GetCatalogueColour(71), 0x00FF0000u); // "ff0000": blue
    EXPECT_EQ(GetCatalogueColour(76), 0x000000FFu); // "0000ff": red
    // The one seven-digit colour keeps its top digit.
    EXPECT_EQ(GetCatalogueColour(597), 0x04D9D9D9u);
}

TEST(CatalogueEntries, CategoryCounts)
{
    std::map<int, int> counts;
    int parts = 0;
    for (int i = 0; i < kCatalogueSize; ++i)
    {
        int category = GetCatalogueCategory(i);
        if (category != -1)
            ++counts[category];
        // The bool adds 1 for a part and 0 for a component.
        parts += IsCataloguePartIndex(i);
    }
    EXPECT_EQ(parts, 785);
    // The eight counts add up to the 785 parts above. The maps must match in their keys too, so a
    // single entry in category 7 would fail the test.
    const std::map<int, int> expected = {{0, 101}, {1, 83}, {2, 21}, {3, 43},
                                         {4, 13},  {5, 5},  {6, 36}, {8, 483}};
    EXPECT_EQ(counts, expected);
}

TEST(CatalogueEntries, ComponentsFollowTheirPartAndHaveNoCategory)
{
    // A component's number is its part's with "(n)"; it has no category, comes
    // right after its part or the part's previous component, and every entry
    // without such a suffix is a part with a category.
    for (int i = 0; i < kCatalogueSize; ++i)
    {
        SCOPED_TRACE(i);
        std::u16string shown = Displayed(i);
        // An assertion rather than an expectation, because back() below needs at least one
        // character.
        ASSERT_FALSE(shown.empty());
        bool component = shown.back() == u')';
        EXPECT_EQ(IsCataloguePartIndex(i), !component);
        if (component)
        {
            // A component cannot be the first entry, since the check below reads the entry before
            // it.
            ASSERT_GT(i, 0);
            // One entry writes its suffix's letter in capitals ("130A(2)" after "130a(1)").
            EXPECT_EQ(Lower(WithoutSuffix(Displayed(i - 1))), Lower(WithoutSuffix(shown)));
        }
    }
}

TEST(CatalogueEntries, KeysAreUniqueAndFindTheirIndex)
{
    std::set<std::u16string> keys;
    for (int i = 0; i < kCatalogueSize; ++i)
    {
        std::u16string key = Key(i);
        // insert() reports false in second when the key was already there, so a duplicate is
        // caught at its later index.
        EXPECT_TRUE(keys.insert(key).second) << i;
        EXPECT_EQ(FindCatalogueIndexByKey(key), i);
    }
    // Shown numbers are not unique: "97" is shown for three entries, keyed 97, 97_2 and 97_3.
    EXPECT_EQ(Displayed(391), u"97");
    EXPECT_EQ(Displayed(392), u"97");
    EXPECT_EQ(Displayed(393), u"97");
    EXPECT_EQ(FindCatalogueIndexByKey(u"97"), 391);
    // The lookup compares the whole key exactly: shown numbers, other letter case and a trailing
    // blank all miss and give -1.
    EXPECT_EQ(FindCatalogueIndexByKey(u"27t"), -1); // a shown number, not a key
    EXPECT_EQ(FindCatalogueIndexByKey(u""), -1);
    EXPECT_EQ(FindCatalogueIndexByKey(u"27J"), -1);
    EXPECT_EQ(FindCatalogueIndexByKey(u"27j "), -1);
}

TEST(CatalogueEntries, EntriesWhoseKeyDiffersFromTheShownNumber)
{
    std::map<int, std::pair<std::u16string, std::u16string>> differing;
    for (int i = 0; i < kCatalogueSize; ++i)
        if (Key(i) != Displayed(i))
            differing[i] = {Key(i), Displayed(i)};
    // The size is checked before the samples are read, because operator[] below adds an empty pair
    // for an index that is missing. Such a sample then fails its comparison instead of throwing.
    EXPECT_EQ(differing.size(), 46u);
    const std::map<int, std::pair<std::u16string, std::u16string>> samples = {
        {118, {u"25c-2", u"25c"}}, {211, {u"27j_2", u"27j"}},         {219, {u"27j", u"27t"}},
        {392, {u"97_2", u"97"}},   {532, {u"143a_2", u"143a"}},       {597, {u"167a_2(1)", u"167a(1)"}},
        {941, {u"a045", u"A045"}}, {949, {u"A652_3V_1", u"A652(1)"}}, {991, {u"M2-2(3)", u"M2(3)"}},
    };
    for (const auto& [index, texts] : samples)
        EXPECT_EQ(differing[index], texts) << index;
}

TEST(OldCatalogueIndex, MapsOldNumberingOntoCurrentIndexes)
{
    EXPECT_EQ(g_oldCatalogueIndex[0], 0);
    EXPECT_EQ(g_oldCatalogueIndex[2], 2);
    EXPECT_EQ(g_oldCatalogueIndex[3], 10);
    EXPECT_EQ(g_oldCatalogueIndex[100], 231);
    EXPECT_EQ(g_oldCatalogueIndex[200], 469);
    EXPECT_EQ(g_oldCatalogueIndex[300], 674);
    EXPECT_EQ(g_oldCatalogueIndex[kOldCatalogueSize - 1], 1001);
    // Strictly rising values mean that no two old numbers share an entry and that the old order is
    // kept. Gaps are allowed: old 2 maps to 2 but old 3 to 10, so entries 3 to 9 have no old
    // number. With 0 first and 1001 last, every value lies between them.
    for (int i = 1; i < kOldCatalogueSize; ++i)
        EXPECT_LT(g_oldCatalogueIndex[i - 1], g_oldCatalogueIndex[i]) << i;
}

} // namespace
