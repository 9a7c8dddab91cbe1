// The bent sheet parts that carry rods, hang or join: their catalogue checks
// and constants, the bearings' boss holes and grub screw, and the trunnions'
// bend records with their version gate.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "framework/Bend.h"
#include "framework/BendPart.h"
#include "framework/Bends.h"
#include "framework/GeneralBend.h"
#include "framework/Hole.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "parts/RegisterAllParts.h"
#include "parts/plates/RegisterSheetPlates.h"
#include "platform/Archive.h"
#include "platform/MemoryServices.h"
#include "tests/parts/support/FamilyChecks.h"
#include "tests/parts/support/FamilyFixtures.h"
#include "tests/support/GLContext.h"
#include "tests/support/JoinView.h"
#include "tests/support/TempFolder.h"

namespace
{

class BentSheetPartModelTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        RegisterAllParts();
    }
};

TEST_F(BentSheetPartModelTest, EveryClassPassesTheCatalogueChecks)
{
    EXPECT_TRUE(RegisterSheetPlateClasses());
    CheckCatalogueClasses(BentSheetPartIndices());
}

using BentSheetPartTest = CFamilyPartTest<CPart>;

// A line as the bend list keeps it: direction below 180, the offset signed.
struct SLine
{
    double direction, offset, angle;
};

struct SRow
{
    int index;
    const char* name;
    double thickness;
    double weight;
    int holes;
    int reference; // -1: none
    int lines;     // lines of the list, slave lines too; -1: a rigid part
    int masters;
    std::vector<SLine> some; // master bends that must be among them
};

TEST_F(BentSheetPartTest, EveryClassAnswersItsConstantsAndFactoryBends)
{
    const double d = (0.4375 - 0.024) / 2;
    const double s212a = (0.016 + 0.078125) * 2 * M_PI / 20;
    const double a236 = 6.75 - 0.012;
    const double b236 = 2.25 - 0.012;
    const double coil = -std::atan2(0.03125, 0.6102543729598173) * 180 / M_PI;
    const std::vector<SRow> rows = {
        {472, "C116a", 0.024, 3.0, 6, 1, 2, 2, {{0, -d, -90}, {0, d, -90}}},
        {593,
         "C166",
         0.024,
         2.0,
         6,
         1,
         4,
         4,
         {{0, -d - 0.34375, 30}, {0, -d, -120}, {0, d, -120}, {0, d + 0.34375, 30}}},
        {486, "C126", 0.028, 4.8, 7, 2, 1, 1, {{90, -(0.25 - 0.014), 90}}},
        {487, "C126a", 0.028, 16.0 / 3, 7, -1, 0, 0, {}},
        // five masters and twelve slave lines; three tilted lines
        {286, "C057", 0, 2.0, 1, 0, 17, 5, {{0, 0.45, -270}, {0, 0.875, 45}, {0, 1.1, 0}, {0, 1.75, 225}}},
        {287, "C057a", 0.036, 2.0, 1, -1, -1, 0, {}},
        {289, "C057b_2", 0, 4.0, 1, -1, -1, 0, {}},
        {291, "C057c_2", 0, 11.0, 1, -1, -1, 0, {}},
        {728, "C212", 0.023, 1.0, 2, -1, 0, 0, {}},
        {731, "C213a", 0.023, 3.0, 4, -1, 0, 0, {}},
        {732, "C213b", 0.023, 3.5, 7, -1, 0, 0, {}},
        {273, "C052", 0.024, 62.0, 87, 43, 0, 0, {}},
        {448, "C110c", 0.11062992125984253, 4.0, 2, -1, 0, 0, {}},
        {610, "C177a", 0.047244094488188976, 5.0, 3, -1, 0, 0, {}},
        {288, "C057b", 0.036, 16.0, 1, -1, 0, 0, {}},
        {290, "C057c", 0, 6.0, 1, 0, 12, 4, {{0, 0.34375, -270}, {0, 0.6875, 45}, {0, 1.625, -170}}},
        {729, "C212a", 0.032, 1.0, 2, -1, 16, 16, {{0, 0.5 + s212a, 18}, {0, 0.5 + 16 * s212a, 18}}},
        {730, "C213", 0.0108, 0.5, 2, 0, 13, 1, {}},
        {768,
         "C236",
         0.024,
         217.0,
         187,
         87,
         4,
         4,
         {{0, -a236, 90}, {90, -b236, 90}, {90, b236, 90}, {0, a236, 90}}},
        {463,
         "C113",
         0.032,
         20.0,
         16,
         -1,
         4,
         4,
         {{90, 0.171875, -45},
          {90, 0.19397208691207962, 45},
          {90, 0.828125, 45},
          {90, 0.8502220869120796, -45}}},
        {607,
         "C176",
         0,
         0.4,
         1,
         0,
         95,
         95,
         {{coil, 0.03814089830998858, -22.5}, {coil, 92 * 0.03814089830998858, -22.5}, {0, 3.9, -70}}},
    };
    ASSERT_EQ(rows.size(), BentSheetPartIndices().size());
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        CPart* part = Make(row.index);
        ASSERT_NE(part, nullptr);
        EXPECT_STREQ(part->GetRuntimeClass()->m_className, row.name);
        EXPECT_EQ(part->GetThickness(), row.thickness);
        EXPECT_NEAR(part->GetWeight(), row.weight, 1e-12);
        EXPECT_EQ(part->GetHoles().size(), size_t(row.holes));
        EXPECT_EQ(part->GetReferenceHole(), row.reference < 0 ? nullptr : part->GetHole(row.reference));
        auto* bent = dynamic_cast<CBendPart*>(part);
        ASSERT_EQ(bent != nullptr, row.lines >= 0);
        if (!bent)
            continue;
        CBends* bends = bent->GetBends();
        ASSERT_EQ(bends->GetCount(), row.lines);
        std::vector<const CBend*> masters;
        for (int k = 0; k < bends->GetCount(); ++k)
            if (bends->GetAt(k)->GetMasterBend() == bends->GetAt(k))
                masters.push_back(bends->GetAt(k)->GetMasterBend());
        EXPECT_EQ(int(masters.size()), row.masters);
        for (const SLine& want : row.some)
        {
            int found = 0;
            for (const CBend* line : masters)
                found += std::abs(line->GetDirection() - want.direction) < 1e-5 &&
                         std::abs(line->GetOffset() - want.offset) < 1e-6 &&
                         std::abs(line->GetAngle() - want.angle) < 1e-5;
            EXPECT_EQ(found, 1) << want.direction << " " << want.offset << " " << want.angle;
        }
    }
}

// The boss bore takes the centre hole's place; its two set-screw holes go
// through the wall on opposite sides.
TEST_F(BentSheetPartTest, BearingsCarryTheBossBoreAndTwoSetScrewHoles)
{
    for (int index : {472, 593})
    {
        SCOPED_TRACE(index);
        CPart* bearing = Make(index);
        for (int i : {0, 2})
        {
            EXPECT_TRUE(bearing->GetHole(i)->IsVisible());
            EXPECT_FALSE(bearing->GetHole(i)->IsVirtual());
            EXPECT_NEAR(bearing->GetHole(i)->GetPosition().x, i == 0 ? -0.65625 : 0.65625, 1e-12);
        }
        EXPECT_FALSE(bearing->GetHole(1)->IsVisible());
        const CHole* bore = bearing->GetHole(3);
        EXPECT_TRUE(bore->IsVirtual());
        EXPECT_NEAR(bore->GetPosition().z, -(0.015625 + 0.012) + 0.3125 / 2, 1e-12);
        EXPECT_NEAR(bore->GetThickness(), 0.3125, 1e-12);
        const CHole* a = bearing->GetHole(4);
        const CHole* b = bearing->GetHole(5);
        EXPECT_EQ(a->GetKind(), 1);
        EXPECT_EQ(b->GetKind(), 1);
        EXPECT_GT(a->GetPosition().y, 0);
        EXPECT_NEAR(b->GetPosition().y, -a->GetPosition().y, 1e-12);
        EXPECT_NEAR(a->GetThickness(), 0.1875 - 0.0815, 1e-12);
    }
}

TEST_F(BentSheetPartTest, TrunnionsHaveFiveRoundHolesAndTwoMirroredCutOuts)
{
    CPart* trunnion = Make(487);
    const double places[5][2] = {{-0.5, -0.5}, {0, -0.5}, {0, 0}, {0, 0.5}, {0.5, -0.5}};
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_NEAR(trunnion->GetHole(i)->GetPosition().x, places[i][0], 1e-12) << i;
        EXPECT_NEAR(trunnion->GetHole(i)->GetPosition().y, places[i][1], 1e-12) << i;
    }
    const auto& right = trunnion->GetHole(5)->GetContour().m_top;
    const auto& left = trunnion->GetHole(6)->GetContour().m_top;
    ASSERT_FALSE(right.empty());
    ASSERT_EQ(left.size(), right.size());
    // The left opening is the right one reversed, x negated, between 0.25
    // and 0.5 from the middle.
    for (size_t k = 0; k < right.size(); ++k)
    {
        EXPECT_NEAR(left[right.size() - 1 - k][0], -right[k][0], 1e-12);
        EXPECT_NEAR(left[right.size() - 1 - k][1], right[k][1], 1e-12);
        EXPECT_GE(right[k][0], 0.25 - 1e-9);
        EXPECT_LE(right[k][0], 0.5 + 1e-9);
    }
}

class BentSheetDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_services.Install();
        m_services.random.Seed(5);
        RegisterAllParts();
        ASSERT_TRUE(m_doc.OnNewDocument());
    }
    void TearDown() override { InstallServices({}); }

    CModel& Model() { return *m_doc.GetModel(); }

    CPart* Find(CModel& model, int index)
    {
        for (const auto& part : model.GetParts())
            if (part->GetCatalogueIndex() == index)
                return part.get();
        return nullptr;
    }

    SMemoryServices m_services;
    CTempFolder m_folder{"bent-sheets"};
    CTolvaneDoc m_doc;
};

TEST_F(BentSheetDocumentTest, ABearingAddedToTheModelGetsItsGrubScrewInTheLastHole)
{
    for (int index : {472, 593})
    {
        SCOPED_TRACE(index);
        ASSERT_TRUE(m_doc.OnNewDocument());
        CJoinView view(&Model(), &m_doc);
        ASSERT_TRUE(Model().AddPart(&view, index));
        CPart* bearing = Find(Model(), index);
        ASSERT_NE(bearing, nullptr);
        EXPECT_EQ(Model().GetPartCount(), 2u);
        EXPECT_NE(bearing->GetHole(5)->GetOccupant(), nullptr);
        EXPECT_EQ(bearing->GetHole(4)->GetOccupant(), nullptr);
    }
}

// A document older than version 8 stored no trunnion bends: then 126 gets
// its factory bend and 126a stays flat; newer ones keep what was stored,
// also once the model places the holes again.
TEST_F(BentSheetDocumentTest, TrunnionsKeepStoredBendsAndOldDocumentsGiveTheFactoryOnes)
{
    struct SCase
    {
        int index;
        int32_t version;
        int bends;      // lines of the part read
        bool bendsLeft; // the reader left the stored list unread
    };
    const SCase cases[] = {{486, 7, 1, true},
                           {486, kCurrentFileVersion, 3, false},
                           {487, 7, 0, true},
                           {487, kCurrentFileVersion, 2, false}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.index << " at version " << c.version);
        std::unique_ptr<CPart> part = Model().CreatePart(c.index, false);
        part->SetModel(nullptr);
        CBends* bends = static_cast<CBendPart*>(part.get())->GetBends();
        bends->InsertSorted(std::make_unique<CBend>(bends, 0.0, 0.25, 90.0, 0.0));
        bends->InsertSorted(std::make_unique<CBend>(bends, 90.0, 0.25, 45.0, 0.0));
        CArchive out(CArchive::Mode::store, CArchive::Form::file);
        out.WriteObject(part.get());
        std::vector<uint8_t> bytes = out.TakeBytes();

        CArchive in(CArchive::Form::file, bytes.data(), bytes.size());
        in.SetFileVersion(c.version);
        std::unique_ptr<CPart> read(in.ReadOwnedAs<CPart>());
        ASSERT_NE(read, nullptr);
        auto* bent = static_cast<CBendPart*>(read.get());
        ASSERT_NE(bent->GetBends(), nullptr);
        EXPECT_EQ(bent->GetBends()->GetOwner(), bent);
        // The model places the holes after reading: nothing changes then.
        bent->PlaceHoles();
        EXPECT_EQ(bent->GetBends()->GetCount(), c.bends);
        EXPECT_EQ(in.BytesLeft() > 0, c.bendsLeft);
    }
}

TEST_F(BentSheetDocumentTest, ATrunnionKeepsTheUsersBendsThroughTheProgramsFile)
{
    {
        CJoinView view(&Model(), &m_doc);
        ASSERT_TRUE(Model().AddPart(&view, 486));
    }
    CBends* bends = static_cast<CBendPart*>(Find(Model(), 486))->GetBends();
    bends->InsertSorted(std::make_unique<CBend>(bends, 0.0, 0.4, 30.0, 0.0));
    const std::filesystem::path path = m_folder / "trunnion.mdl";
    ASSERT_TRUE(m_doc.OnSaveDocument(path));
    ASSERT_TRUE(m_doc.OnOpenDocument(path));
    Model().BuildHoles();
    EXPECT_EQ(static_cast<CBendPart*>(Find(Model(), 486))->GetBends()->GetCount(), 2);
}

} // namespace
