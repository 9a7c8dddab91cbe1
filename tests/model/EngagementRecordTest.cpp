/*
 * Checks how engagements are stored, loaded and kept in their manager, without a model around
 * them. StoreManager and LoadManager pass a manager through an archive in memory, and the record
 * tests compare the bytes or the fields that come back. Those engagements have null parts, so no
 * part has to be written with them. The remaining tests build engagements on simple parts, to
 * check the default sizes and the manager's finding, removing and taking over. The core classes
 * must be registered before a record can be loaded.
 */
#include "model/Engagement.h"
#include "model/EngagementManager.h"

#include "framework/Part.h"
#include "model/CoreClasses.h"
#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace
{

// Reports whatever teeth count and diameter a case gives it, so that the choice of sizes can be
// tested without real gears and strips.
class CSizedPart : public CPart
{
public:
    CSizedPart(int teeth, double diameter) : m_teeth(teeth), m_diameter(diameter) {}
    int GetTeethCount() override { return m_teeth; }
    double GetDiameter() override { return m_diameter; }

    int m_teeth;
    double m_diameter;
};

// Copies the value's bytes as they lie in memory, so the expected bytes of a record follow the
// byte order of the machine.
template <class T> void Append(std::vector<uint8_t>& bytes, T v)
{
    uint8_t raw[sizeof(T)];
    std::memcpy(raw, &v, sizeof(T));
    bytes.insert(bytes.end(), raw, raw + sizeof(T));
}

// The manager alone, as the model writes it inline; its engagements name no
// parts, so that nothing else needs to be in the archive.
std::vector<uint8_t> StoreManager(CEngagementManager& manager, CArchive::Form form)
{
    CArchive ar(CArchive::Mode::store, form);
    manager.Serialize(ar);
    return ar.TakeBytes();
}

void LoadManager(CEngagementManager& manager, const std::vector<uint8_t>& bytes, CArchive::Form form,
                 int32_t version)
{
    CArchive ar(form, bytes.data(), bytes.size());
    // The version has to be set before Serialize runs, since the reader decides by it whether the
    // kinds are in the record.
    ar.SetFileVersion(version);
    manager.Serialize(ar);
    ar.EndLoading();
    // A reader that skipped a field would still give plausible values; the bytes left over reveal
    // it.
    EXPECT_EQ(ar.BytesLeft(), 0u);
}

class EngagementRecordTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterCoreClasses(); }
};

TEST_F(EngagementRecordTest, RecordLayout)
{
    CEngagementManager manager;
    CEngagement* engagement = manager.Add(std::make_unique<CEngagement>(nullptr, nullptr));
    engagement->SetSizes(20, 40.5);
    engagement->SetDirection(CEngagement::kFirstDrives);
    engagement->SetSign(-1);
    engagement->SetEnabled(0);
    engagement->SetKinds(CEngagement::kTranslation, CEngagement::kRotation);

    std::vector<uint8_t> expected = {0x01, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x0B, 0x00};
    expected.insert(expected.end(), {'C', 'E', 'n', 'g', 'a', 'g', 'e', 'm', 'e', 'n', 't'});
    expected.insert(expected.end(), {0x00, 0x00, 0x00, 0x00}); // two null parts
    // From here the order of the calls is the order of the fields in the record: both sizes as
    // doubles, then five 32-bit integers.
    Append(expected, 20.0);
    Append(expected, 40.5);
    for (int32_t v : {1, -1, 0, 0, 1}) // direction, sign, enabled, kinds
        Append(expected, v);
    EXPECT_EQ(StoreManager(manager, CArchive::Form::file), expected);
}

TEST_F(EngagementRecordTest, FilesBeforeVersionSixteenHaveNoKinds)
{
    CEngagementManager written;
    written.Add(std::make_unique<CEngagement>(nullptr, nullptr))
        ->SetKinds(CEngagement::kTranslation, CEngagement::kTranslation);
    const std::vector<uint8_t> withKinds = StoreManager(written, CArchive::Form::file);
    // The two kinds are the last fields, each of four bytes, and there is only one engagement.
    // Cutting 8 bytes off the end therefore gives the record as an older file has it.
    const std::vector<uint8_t> withoutKinds(withKinds.begin(), withKinds.end() - 8);

    struct SCase
    {
        CArchive::Form form;
        int32_t version;
        const std::vector<uint8_t>* bytes;
        int32_t kind;
    };
    // The stored kinds are translation, which differs from the default rotation, so the result
    // shows whether they were read or left at the default.
    const SCase cases[] = {
        {CArchive::Form::file, 15, &withoutKinds, CEngagement::kRotation},
        {CArchive::Form::file, 16, &withKinds, CEngagement::kTranslation},
        // Memory archives carry every field whatever version they were told.
        {CArchive::Form::memory, 15, &withKinds, CEngagement::kTranslation},
    };
    for (const SCase& c : cases)
    {
        CEngagementManager manager;
        LoadManager(manager, *c.bytes, c.form, c.version);
        ASSERT_EQ(manager.GetCount(), 1u) << c.version;
        EXPECT_EQ(manager.GetAt(0)->GetKind1(), c.kind) << c.version;
        EXPECT_EQ(manager.GetAt(0)->GetKind2(), c.kind) << c.version;
    }
}

// Teeth count only if both parts have them. With 20 teeth against none, both sizes fall back to
// the diameters 1.5 and 3.0, since teeth and lengths cannot be set against each other.
TEST(EngagementTest, SizesAreTeethWhenBothHaveThemElseDiameters)
{
    struct SCase
    {
        int teeth1;
        double diameter1;
        int teeth2;
        double diameter2;
        double size1;
        double size2;
    };
    const SCase cases[] = {
        {20, 1.0, 40, 2.0, 20, 40},
        {20, 1.5, 0, 3.0, 1.5, 3.0}, // a gear and a strip
        {20, 0.0, 0, 0.0, 1.0, 1.0}, // no diameter counts as 1
    };
    for (const SCase& c : cases)
    {
        CSizedPart a(c.teeth1, c.diameter1), b(c.teeth2, c.diameter2);
        CEngagement engagement(&a, &b);
        EXPECT_EQ(engagement.GetSize1(), c.size1);
        EXPECT_EQ(engagement.GetSize2(), c.size2);
        EXPECT_EQ(engagement.GetDirection(), CEngagement::kBothWays);
        EXPECT_EQ(engagement.IsEnabled(), 1);
        EXPECT_EQ(engagement.GetSign(), 1);
        EXPECT_EQ(engagement.GetKind1(), CEngagement::kRotation);
    }
}

TEST(EngagementManagerTest, FindRemoveAndTakeOver)
{
    CPart a, b, c;
    CEngagementManager manager;
    CEngagement* ab = manager.Add(std::make_unique<CEngagement>(&a, &b));
    CEngagement* bc = manager.Add(std::make_unique<CEngagement>(&b, &c));
    manager.Add(std::make_unique<CEngagement>(&c, &a));
    // Find takes the two parts in either order, but a part paired with itself matches nothing.
    EXPECT_EQ(manager.Find(&b, &a), ab);
    EXPECT_EQ(manager.Find(&a, &a), nullptr);

    // Part a is the first part of one engagement and the second of another, so both places must be
    // searched; only b with c remains.
    EXPECT_EQ(manager.RemoveEngagementsOfPart(&a), 2u);
    ASSERT_EQ(manager.GetCount(), 1u);
    EXPECT_EQ(manager.GetAt(0), bc);

    CEngagementManager other;
    CEngagement* ca = other.Add(std::make_unique<CEngagement>(&c, &a));
    // The engagements themselves change hands and are appended, so ca keeps its address and now
    // stands behind bc.
    manager.TakeAll(other);
    EXPECT_EQ(other.GetCount(), 0u);
    EXPECT_EQ(manager.GetCount(), 2u);
    EXPECT_EQ(manager.GetAt(1), ca);
    EXPECT_TRUE(manager.Delete(ca));
    // The first Delete removed it, so this call must find the pointer unknown by comparing
    // addresses and return false.
    EXPECT_FALSE(manager.Delete(ca));
}

} // namespace
