#include "platform/MemoryServices.h"

#include <gtest/gtest.h>

TEST(MemoryProfile, KeepsValuesPerSectionAndListsSubKeys)
{
    CMemoryProfile profile;
    EXPECT_EQ(profile.GetInt(u"Settings", u"NutType", 7), 7);
    profile.SetInt(u"Settings", u"NutType", 1);
    profile.SetString(u"Settings", u"Author", u"Ann");
    profile.SetString(u"Schemes\\0", u"Name", u"Brass");
    profile.SetString(u"Schemes\\12", u"Name", u"Red");
    profile.SetString(u"Schemes\\12", u"37a", u"255");

    EXPECT_EQ(profile.GetInt(u"Settings", u"NutType", 7), 1);
    EXPECT_EQ(profile.GetString(u"Settings", u"Author", u""), u"Ann");
    // A value that is not a number answers the default, never a partial parse.
    EXPECT_EQ(profile.GetInt(u"Settings", u"Author", -3), -3);
    // Each name below the section comes once, although 12 holds two values.
    EXPECT_EQ(profile.GetSubKeys(u"Schemes"), (std::vector<std::u16string>{u"0", u"12"}));
    EXPECT_TRUE(profile.GetSubKeys(u"Settings").empty());

    profile.DeleteSection(u"Schemes\\12");
    EXPECT_EQ(profile.GetSubKeys(u"Schemes"), (std::vector<std::u16string>{u"0"}));
    EXPECT_EQ(profile.GetString(u"Schemes\\0", u"Name", u""), u"Brass");
}

TEST(Services, FallBackToMemoryAndSeededRandomRepeats)
{
    SMemoryServices mine;
    mine.Install();
    EXPECT_EQ(Services().profile, &mine.profile);
    // Empty services bring back a built-in profile, not a null one, and drop the pointers to the
    // local object.
    InstallServices({});
    ASSERT_NE(Services().profile, nullptr);
    EXPECT_NE(Services().profile, &mine.profile);

    // Each generator keeps its own state: drawing from them in turn does not disturb either
    // sequence.
    CSeededRandom a, b;
    a.Seed(42);
    b.Seed(42);
    for (int i = 0; i < 100; ++i)
    {
        int32_t v = a.Next();
        EXPECT_EQ(v, b.Next());
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 32767);
    }
}

TEST(MemoryMessages, RecordsAndAnswers)
{
    CMemoryMessages messages;
    EXPECT_EQ(messages.Show(151, u"", MessageButtons::ok), MessageAnswer::ok);
    messages.m_answer = MessageAnswer::cancel;
    EXPECT_EQ(messages.Show(61728, u"", MessageButtons::okCancel), MessageAnswer::cancel);
    // Stops the test here if a record is missing, as the next line reads the second one.
    ASSERT_EQ(messages.m_shown.size(), 2u);
    EXPECT_EQ(messages.m_shown[1].stringId, 61728);
}
