// Rack strips, wiper arms, narrow strips, brackets, curved strips, rings and
// the channel segment in a model: the checks every catalogue class passes,
// bolts and rods through their holes and slots (never through a ring's
// opening), and a document of one of each that reads back to the same bytes
// with its factory bends and hole frames.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "framework/Bends.h"
#include "framework/Hole.h"
#include "framework/PartFamilies.h"
#include "framework/Screw.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "parts/RegisterAllParts.h"
#include "parts/strips/BracketCatalogue.h"
#include "parts/strips/CurvedRingCatalogue.h"
#include "parts/strips/NarrowStripCatalogue.h"
#include "parts/strips/RackStripCatalogue.h"
#include "parts/strips/WiperArmCatalogue.h"
#include "platform/FileIO.h"
#include "platform/MemoryServices.h"
#include "tests/parts/strips/FamilyDocumentTest.h"
#include "tests/parts/strips/StripPartIndices.h"
#include "tests/parts/support/FamilyChecks.h"
#include "tests/support/Frames.h"
#include "tests/support/GLContext.h"
#include "tests/support/JoinView.h"
#include "tests/support/TempFolder.h"

namespace
{

constexpr int kBolt = 239;
constexpr int kRod = 58;

class StripPartFamiliesTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        RegisterAllParts();
    }
};

TEST_F(StripPartFamiliesTest, RackStripsPassTheCatalogueChecks)
{
    CheckCatalogueClasses(kRackStripIndices);
}

TEST_F(StripPartFamiliesTest, WiperArmsAndTheSStripPassTheCatalogueChecks)
{
    CheckCatalogueClasses(kWiperArmIndices);
}

TEST_F(StripPartFamiliesTest, NarrowStripsPassTheCatalogueChecks)
{
    CheckCatalogueClasses(kNarrowStripIndices);
}

TEST_F(StripPartFamiliesTest, BracketsPassTheCatalogueChecks)
{
    CheckCatalogueClasses(kBracketIndices);
}

TEST_F(StripPartFamiliesTest, CurvedStripsRingsAndTheChannelSegmentPassTheCatalogueChecks)
{
    CheckCatalogueClasses(kCurvedRingIndices);
}

class StripPartDocumentTest : public CFamilyDocumentTest
{
protected:
    StripPartDocumentTest() : CFamilyDocumentTest(11, "stripparts") {}

    // A part of the index entered alone and selected, as the desktop adds
    // the first part.
    CPart* Insert(int index)
    {
        Model().Select(m_view.get(), nullptr, 0);
        CPart* part = Model().CreatePart(index, false).release();
        EXPECT_NE(part, nullptr) << index;
        if (part)
        {
            EXPECT_TRUE(Model().InsertPart(m_view.get(), part)) << index;
        }
        return part;
    }

    // The chosen kind clicked into hole i of the part: the screw it made.
    CScrew* Click(CPart* part, int hole, int kind)
    {
        m_view->m_chosenPartKind = kind;
        const int picked = part->GetHole(hole)->OnPick(m_view.get(), &Model(), 0, 1);
        m_view->m_chosenPartKind = -1;
        if (picked != 1)
            return nullptr;
        return dynamic_cast<CScrew*>(Model().GetParts().front().get());
    }
};

TEST_F(StripPartDocumentTest, OneOfEachSavedOpensAgainWithTheSameBytesBendsAndFrames)
{
    for (int index : AllStripPartIndices())
        Insert(index);
    const std::filesystem::path first = m_folder / "first.mdl";
    const std::filesystem::path second = m_folder / "second.mdl";
    ASSERT_TRUE(m_doc.OnSaveDocument(first));
    CTolvaneDoc other;
    ASSERT_TRUE(other.OnOpenDocument(first));
    EXPECT_EQ(other.GetModel()->GetPartCount(), Model().GetPartCount());
    other.GetModel()->BuildHoles();
    for (int index : AllStripPartIndices())
    {
        SCOPED_TRACE(index);
        CPart* before = Find(Model(), index);
        CPart* after = Find(*other.GetModel(), index);
        ASSERT_TRUE(before && after);
        ASSERT_EQ(after->GetHoles().size(), before->GetHoles().size());
        if (auto* bent = dynamic_cast<CBendPart*>(before))
        {
            EXPECT_EQ(static_cast<CBendPart*>(after)->GetBends()->GetCount(), bent->GetBends()->GetCount());
        }
        ExpectSameFrames(HoleFrames(after), HoleFrames(before), "holes");
    }
    ASSERT_TRUE(other.OnSaveDocument(second));
    const std::vector<uint8_t> a = ReadWholeFile(first);
    const std::vector<uint8_t> b = ReadWholeFile(second);
    EXPECT_GT(a.size(), 1000u);
    EXPECT_TRUE(a == b) << "sizes " << a.size() << " and " << b.size();
}

TEST_F(StripPartDocumentTest, BoltsGoThroughSlotsRoundHolesAndVirtualHoles)
{
    struct SCase
    {
        int index;
        int hole;
        int kind;
    };
    const SCase cases[] = {
        {446, 0, kBolt}, // a rack strip's slot across
        {446, 1, kBolt}, // ...along
        {446, 2, kRod},  // ...and its round hole
        {887, 1, kBolt}, // the bent wiper arm's inner hole
        {955, 3, kBolt}, // the S strip's virtual hole where it turns
        {963, 2, kBolt}, // the narrow slotted strip's slot
        {938, 2, kBolt}, // the obtuse reverse bracket's far hole
        {46, 1, kBolt},  // the angle bracket's slot
        {559, 2, kBolt}, // the corner bracket's slot, its drawing shifted
        {953, 7, kBolt}, // the curved strip's eighth hole
        {534, 0, kBolt}, // a ring's slot across it
        {475, 4, kBolt}, // the channel segment's wall
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.index);
        CPart* part = Insert(c.index);
        ASSERT_NE(part, nullptr);
        CScrew* screw = Click(part, c.hole, c.kind);
        ASSERT_NE(screw, nullptr);
        EXPECT_EQ(screw->GetCatalogueIndex(), c.kind);
        EXPECT_EQ(part->GetHole(c.hole)->GetOccupant(), screw);
        // It stands on the hole's axis: its frame's origin is the hole's.
        float hole[16], screwFrame[16];
        part->GetHole(c.hole)->GetWorldMatrix(hole);
        screw->GetMatrix(screwFrame);
        const float along[3] = {hole[8], hole[9], hole[10]};
        const float apart[3] = {screwFrame[12] - hole[12], screwFrame[13] - hole[13],
                                screwFrame[14] - hole[14]};
        const float cross[3] = {along[1] * apart[2] - along[2] * apart[1],
                                along[2] * apart[0] - along[0] * apart[2],
                                along[0] * apart[1] - along[1] * apart[0]};
        for (float k : cross)
            EXPECT_NEAR(k, 0, 1e-4f);
    }
}

TEST_F(StripPartDocumentTest, ARingsOpeningIsNeverOfferedToABoltOrRod)
{
    for (int index : {532, 534})
    {
        SCOPED_TRACE(index);
        CPart* ring = Insert(index);
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->GetHole(16)->IsVisible(), 0);
        // Sixteen holes take a bolt each; there is no seventeenth.
        for (int n = 0; n < 16; ++n)
        {
            CPart* bolt = Model().CreatePart(kBolt, false).release();
            bolt->AddToModel(&Model());
            ASSERT_EQ(ring->InsertIntoFreeHole(m_view.get(), bolt, 0), 1) << "hole " << n;
        }
        CPart* rod = Model().CreatePart(kRod, false).release();
        rod->AddToModel(&Model());
        EXPECT_EQ(ring->InsertIntoFreeHole(m_view.get(), rod, 0), 0);
        EXPECT_TRUE(ring->GetHole(16)->IsFree());
        // A part added to a rod does not take it through the opening either.
        Model().Select(m_view.get(), nullptr, 0);
        rod->Select(m_view.get(), 1);
        ASSERT_TRUE(Model().AddPart(m_view.get(), index));
        CPart* added = Find(Model(), index);
        ASSERT_NE(added, ring);
        EXPECT_EQ(added->GetHole(0)->GetOccupant(), rod);
        EXPECT_TRUE(added->GetHole(16)->IsFree());
    }
}

} // namespace
