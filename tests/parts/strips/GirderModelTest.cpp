// The bent strips, double angle strips and girders in a model: the checks
// every catalogue class passes, joining with bolts, nuts, rods and the
// cranks' grub screws, a document of one of each that reads back to the same
// bytes, and the factory bends that come back with the holes.

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "framework/Bends.h"
#include "framework/Hole.h"
#include "framework/PartFamilies.h"
#include "framework/Screw.h"
#include "generated/PartIndices.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "parts/RegisterAllParts.h"
#include "parts/strips/AngleGirderCatalogue.h"
#include "parts/strips/BentStripCatalogue.h"
#include "parts/strips/BracedGirderCatalogue.h"
#include "parts/strips/DoubleAngleStripCatalogue.h"
#include "parts/strips/FlatGirderCatalogue.h"
#include "platform/FileIO.h"
#include "platform/MemoryServices.h"
#include "tests/parts/strips/FamilyDocumentTest.h"
#include "tests/parts/support/FamilyChecks.h"
#include "tests/support/GLContext.h"
#include "tests/support/JoinView.h"
#include "tests/support/TempFolder.h"

namespace
{

constexpr int kBolt = 239;
constexpr int kNut = 238;
constexpr int kRod = 58;
constexpr int kGrubScrew = 310;

class GirderFamiliesTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        RegisterAllParts();
    }
};

// One test a family: each runs its classes through drawing in four modes
// and three record forms.
TEST_F(GirderFamiliesTest, BentStripsPassTheCatalogueChecks)
{
    CheckCatalogueClasses(kBentStripIndices);
}

TEST_F(GirderFamiliesTest, DoubleAngleStripsPassTheCatalogueChecks)
{
    CheckCatalogueClasses(kDoubleAngleStripIndices);
}

TEST_F(GirderFamiliesTest, BracedGirdersPassTheCatalogueChecks)
{
    CheckCatalogueClasses(kBracedGirderIndices);
}

TEST_F(GirderFamiliesTest, AngleGirdersAndGirderBracketsPassTheCatalogueChecks)
{
    CheckCatalogueClasses(kAngleGirderIndices);
}

TEST_F(GirderFamiliesTest, FlatGirdersPassTheCatalogueChecks)
{
    CheckCatalogueClasses(kFlatGirderIndices);
}

std::vector<int> AllIndices()
{
    return JoinIndices({std::span<const int>(kBentStripIndices),
                        std::span<const int>(kDoubleAngleStripIndices),
                        std::span<const int>(kBracedGirderIndices), std::span<const int>(kAngleGirderIndices),
                        std::span<const int>(kFlatGirderIndices)});
}

class GirderDocumentTest : public CFamilyDocumentTest
{
protected:
    GirderDocumentTest() : CFamilyDocumentTest(7, "girders") {}
};

TEST_F(GirderDocumentTest, OneOfEachSavedOpensAgainWithTheSameBytes)
{
    for (int index : AllIndices())
    {
        CPart* part = Model().CreatePart(index, false).release();
        ASSERT_NE(part, nullptr) << index;
        Model().InsertPart(m_view.get(), part);
    }
    const std::filesystem::path first = m_folder / "first.mdl";
    const std::filesystem::path second = m_folder / "second.mdl";
    ASSERT_TRUE(m_doc.OnSaveDocument(first));
    CTolvaneDoc other;
    ASSERT_TRUE(other.OnOpenDocument(first));
    EXPECT_EQ(other.GetModel()->GetPartCount(), Model().GetPartCount());
    // The angle girders and the flanged strip store no bends: opening places
    // their holes, and with them their factory bends.
    CPart* girder = Find(*other.GetModel(), 41);
    CPart* flanged = Find(*other.GetModel(), 252);
    ASSERT_TRUE(girder && flanged);
    EXPECT_EQ(static_cast<CBendPart*>(girder)->GetBends()->GetCount(), 1);
    EXPECT_EQ(static_cast<CBendPart*>(flanged)->GetBends()->GetCount(), 4);
    ASSERT_TRUE(other.OnSaveDocument(second));
    const std::vector<uint8_t> a = ReadWholeFile(first);
    const std::vector<uint8_t> b = ReadWholeFile(second);
    EXPECT_GT(a.size(), 1000u);
    EXPECT_TRUE(a == b) << "sizes " << a.size() << " and " << b.size();
}

TEST_F(GirderDocumentTest, CranksGetTheirGrubScrewInTheLastCrossHole)
{
    for (int index : {296, 298, 300, 470, 489, 263})
    {
        SCOPED_TRACE(index);
        CPart* crank = Model().CreatePart(index, false).release();
        ASSERT_TRUE(Model().InsertPart(m_view.get(), crank));
        CHole* tapped = crank->GetHoles().back().get();
        ASSERT_NE(tapped->GetOccupant(), nullptr);
        EXPECT_EQ(tapped->GetOccupant()->GetCatalogueIndex(), kGrubScrew);
        EXPECT_EQ(crank->GetSecondColour(), Model().GetPartColour(index + 1));
    }
    // The crank's hole 0 lies under its boss: never offered to a bolt.
    CPart* crank = Find(Model(), 296);
    EXPECT_EQ(crank->GetHole(0)->IsVisible(), 0);
    EXPECT_EQ(crank->GetHole(5)->GetOccupant()->GetCatalogueIndex(), kGrubScrew);
    EXPECT_TRUE(crank->GetHole(3)->IsFree());
}

TEST_F(GirderDocumentTest, BoltedGirdersAndARodThroughABracedGirderComeBackTheSame)
{
    CModel& model = Model();
    // An angle girder, a bolt clicked into its first slot, a flat girder
    // added onto the bolt and a nut on it.
    ASSERT_TRUE(model.AddPart(m_view.get(), PartIndex::C009c));
    CPart* angle = Find(model, 37);
    ASSERT_NE(angle, nullptr);
    ASSERT_EQ(angle->GetHole(1)->OnPick(m_view.get(), &model, 0, 1), 1);
    auto* bolt = dynamic_cast<CScrew*>(model.GetParts().front().get());
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(bolt->GetCatalogueIndex(), kBolt);
    ASSERT_TRUE(model.AddPart(m_view.get(), PartIndex::C103));
    ASSERT_TRUE(model.AddNut(m_view.get()));
    CPart* flat = Find(model, 418);
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(angle->GetHole(1)->GetOccupant(), bolt);
    EXPECT_TRUE(std::any_of(flat->GetHoles().begin(), flat->GetHoles().end(),
                            [&](const auto& hole) { return hole->GetOccupant() == bolt; }));
    EXPECT_NE(Find(model, kNut), nullptr);
    // A rod clicked into a braced girder's hole, a double angle strip
    // added onto it.
    model.Select(m_view.get(), nullptr, 0);
    CPart* braced = model.CreatePart(PartIndex::C097, false).release();
    ASSERT_TRUE(model.InsertPart(m_view.get(), braced));
    m_view->m_chosenPartKind = kRod;
    ASSERT_EQ(braced->GetHole(0)->OnPick(m_view.get(), &model, 0, 1), 1);
    m_view->m_chosenPartKind = -1;
    auto* rod = dynamic_cast<CScrew*>(model.GetParts().front().get());
    ASSERT_NE(rod, nullptr);
    EXPECT_EQ(rod->GetCatalogueIndex(), kRod);
    ASSERT_TRUE(model.AddPart(m_view.get(), PartIndex::C048));
    EXPECT_GE(rod->GetThroughHoles().size(), 2u);

    const std::filesystem::path path = m_folder / "joined.mdl";
    ASSERT_TRUE(m_doc.OnSaveDocument(path));
    CTolvaneDoc other;
    ASSERT_TRUE(other.OnOpenDocument(path));
    other.GetModel()->BuildHoles();
    const std::filesystem::path again = m_folder / "again.mdl";
    ASSERT_TRUE(other.OnSaveDocument(again));
    EXPECT_TRUE(ReadWholeFile(path) == ReadWholeFile(again));
    // The bolt still passes the same holes, each at its frame.
    CPart* angleCopy = Find(*other.GetModel(), 37);
    auto* boltCopy = dynamic_cast<CScrew*>(angleCopy->GetHole(1)->GetOccupant());
    ASSERT_NE(boltCopy, nullptr);
    EXPECT_EQ(boltCopy->GetThroughHoles().size(), bolt->GetThroughHoles().size());
    float before[16], after[16];
    angle->GetHole(1)->GetWorldMatrix(before);
    angleCopy->GetHole(1)->GetWorldMatrix(after);
    for (int k = 0; k < 16; ++k)
        EXPECT_NEAR(before[k], after[k], 1e-5) << "element " << k;
}

} // namespace
