/*
 * Checks the conversions between UTF-16 text and UTF-8 or Windows-1252 bytes, in both directions
 * and on input that has no exact counterpart.
 */
#include "platform/Text.h"

#include <gtest/gtest.h>

TEST(Text, Utf8RoundTripsEveryPlane)
{
    std::u16string text = u"abc \u00e9\u20ac\u6a21\U0001F527 end";
    std::string utf8 = TextToUtf8(text);
    EXPECT_EQ(utf8, "abc \xC3\xA9\xE2\x82\xAC\xE6\xA8\xA1\xF0\x9F\x94\xA7 end");
    EXPECT_EQ(TextFromUtf8(utf8), text);
}

TEST(Text, BrokenUtf8BecomesReplacementCharacters)
{
    // The decoder gives one U+FFFD per rejected byte, not one per broken sequence: the cut-off
    // pair E6 A8 becomes two.
    struct Case
    {
        const char* name;
        std::string utf8;
        std::u16string text;
    } cases[] = {
        {"stray continuation", "a\x80z", u"a\uFFFDz"},
        {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"truncated at the end", "x\xE6\xA8", u"x\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextFromUtf8(c.utf8), c.text) << c.name;
    EXPECT_EQ(TextToUtf8(u"a\xD800z"), "a\xEF\xBF\xBDz"); // unpaired surrogate
}

TEST(Text, Windows1252BothWays)
{
    // Byte 0x81 has no character in Windows-1252; it passes through as U+0081, so the round trip
    // loses nothing.
    std::string bytes = "A\x80\x81\x8A\x9F\xA0\xE9\xFF";
    std::u16string text = TextFromWindows1252(bytes);
    EXPECT_EQ(text, u"A\u20ac\u0081\u0160\u0178\u00a0\u00e9\u00ff");
    EXPECT_EQ(TextToWindows1252(text), bytes);
    EXPECT_EQ(TextToWindows1252(u"\u6a21"), "?");
}
