// The sheet-part families beside the flat plates in a model: the checks every
// catalogue class passes, bolts through their holes, Reset Bending, the bend
// records and their version gate, a document of one of each, and the drawing
// order of the transparent plates.

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "framework/Bend.h"
#include "framework/Bends.h"
#include "framework/Hole.h"
#include "framework/RenderState.h"
#include "framework/Screw.h"
#include "generated/PartIndices.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "parts/RegisterAllParts.h"
#include "parts/plates/CornerBracketCatalogue.h"
#include "parts/plates/RegisterSheetPlates.h"
#include "platform/Archive.h"
#include "platform/MemoryServices.h"
#include "tests/parts/support/FamilyChecks.h"
#include "tests/parts/support/FamilyFixtures.h"
#include "tests/support/FakeView.h"
#include "tests/support/GLContext.h"
#include "tests/support/JoinView.h"
#include "tests/support/TempFolder.h"

namespace
{

// The mouse edit mode in which bend commands run.
constexpr uint32_t kBendEditMode = 0x100;

class SheetPlateModelTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        RegisterAllParts();
    }
};

TEST_F(SheetPlateModelTest, EveryClassPassesTheCatalogueChecks)
{
    const std::vector<int> all = SheetPlateIndices();
    ASSERT_EQ(all.size(), 87u);
    CheckCatalogueClasses(all);
}

// A view of a document that follows the document's current model.
class CDocView : public CJoinView
{
public:
    explicit CDocView(CTolvaneDoc& doc) : CJoinView(nullptr, &doc), m_doc(doc) { doc.AddView(this); }
    ~CDocView() override
    {
        DeleteTemporaryUnit();
        m_doc.RemoveView(this);
    }
    CModel* GetModel() override { return m_doc.GetModel(); }

private:
    CTolvaneDoc& m_doc;
};

class SheetPlateDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_services.Install();
        m_services.random.Seed(7);
        RegisterAllParts();
        ASSERT_TRUE(m_doc.OnNewDocument());
    }
    void TearDown() override { InstallServices({}); }

    CModel& Model() { return *m_doc.GetModel(); }

    CPart* Find(int index)
    {
        for (const auto& part : Model().GetParts())
            if (part->GetCatalogueIndex() == index)
                return part.get();
        return nullptr;
    }

    CPart* Reopen(const char* name, int index)
    {
        const std::filesystem::path path = m_folder / name;
        EXPECT_TRUE(m_doc.OnSaveDocument(path));
        EXPECT_TRUE(m_doc.OnOpenDocument(path));
        return Find(index);
    }

    SMemoryServices m_services;
    CTempFolder m_folder{"sheets"};
    CTolvaneDoc m_doc;
};

// A click into a hole of the plate adds the model's bolt through it; a nut
// follows on the bolt; the joint survives the file.
TEST_F(SheetPlateDocumentTest, BoltsPassThroughTheHolesOfEveryFamily)
{
    struct SCase
    {
        int index;
        int hole;
    };
    // One member of each family, a hole away from the reference hole where
    // there is one, and holes that are slots, copies or on a bent flange.
    const SCase cases[] = {{280, 0},  {375, 10}, {376, 6}, {586, 0}, {637, 6},  {645, 3}, {668, 20},
                           {739, 8},  {742, 10}, {964, 8}, {970, 0}, {282, 30}, {540, 4}, {541, 40},
                           {542, 14}, {438, 8},  {513, 7}, {505, 6}, {507, 3}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.index);
        ASSERT_TRUE(m_doc.OnNewDocument());
        {
            CDocView view(m_doc);
            ASSERT_TRUE(Model().AddPart(&view, c.index));
            CPart* plate = Find(c.index);
            ASSERT_NE(plate, nullptr);
            CHole* hole = plate->GetHole(c.hole);
            ASSERT_EQ(hole->OnPick(&view, &Model(), 0, 1), 1);
            ASSERT_EQ(Model().GetPartCount(), 2u);
            auto* bolt = dynamic_cast<CScrew*>(Model().GetParts().front().get());
            ASSERT_NE(bolt, nullptr);
            EXPECT_EQ(hole->GetOccupant(), bolt);
            ASSERT_FALSE(bolt->GetThroughHoles().empty());
            EXPECT_EQ(bolt->GetThroughHoles().front(), hole);
            ASSERT_TRUE(Model().AddNut(&view));
            EXPECT_EQ(Model().GetPartCount(), 3u);
        }
        CPart* reread = Reopen("joined.mdl", c.index);
        ASSERT_NE(reread, nullptr);
        Model().BuildHoles();
        EXPECT_NE(reread->GetHole(c.hole)->GetOccupant(), nullptr);
    }
}

TEST_F(SheetPlateDocumentTest, ResetBendingGivesBackTheFactoryBends)
{
    struct SCase
    {
        int index;
        int factory; // lines of the factory set
    };
    // 51 and 162b store their bends, 108 has none, 139 one, C369 two.
    for (const SCase& c : {SCase{265, 2}, SCase{586, 19}, SCase{438, 0}, SCase{513, 1}, SCase{970, 2},
                           SCase{673, 9}, SCase{376, 4}, SCase{637, 0}})
    {
        SCOPED_TRACE(c.index);
        ASSERT_TRUE(m_doc.OnNewDocument());
        CDocView view(m_doc);
        ASSERT_TRUE(Model().AddPart(&view, c.index));
        auto* part = dynamic_cast<CBendPart*>(Find(c.index));
        ASSERT_NE(part, nullptr);
        CBends* bends = part->GetBends();
        ASSERT_EQ(bends->GetCount(), c.factory);
        // The user edits: one more line, and one factory line fewer.
        bends->InsertSorted(std::make_unique<CBend>(bends, 90.0, 0.1, 30.0, 0.0));
        if (c.factory > 0)
        {
            CBend* first = bends->GetAt(0)->GetMasterBend();
            if (first->GetExtraLines() > 0)
                first->SetAngle(first->GetAngle() / 2);
            else
                bends->Remove(first);
        }
        Model().Select(&view, nullptr, 0);
        Model().Select(&view, part, 1);
        uint32_t& flags = view.GetRenderState().m_viewFlags;
        flags = (flags & ~CRenderState::kEditModeMask) | kBendEditMode;
        ASSERT_TRUE(Model().ResetBending(&view));
        EXPECT_EQ(part->GetBends()->GetCount(), c.factory);
        part->CreateDefaultBends();
        EXPECT_EQ(part->GetBends()->GetCount(), c.factory);
    }
}

TEST_F(SheetPlateDocumentTest, FixedFlangesComeBackAndStoredBendsStay)
{
    CPart* sector = Model().CreatePart(PartIndex::C054, false).release(); // bends made with its holes
    sector->AddToModel(&Model());
    CPart* boiler = Model().CreatePart(PartIndex::C162b, false).release(); // bends stored
    boiler->AddToModel(&Model());
    CPart* bracket = Model().CreatePart(PartIndex::C133, false).release(); // bends stored from version 23
    bracket->AddToModel(&Model());
    CBends* bends = static_cast<CBendPart*>(bracket)->GetBends();
    bends->InsertSorted(std::make_unique<CBend>(bends, 0.0, 0.5, 90.0, 0.0));
    bends->InsertSorted(std::make_unique<CBend>(bends, 90.0, 0.5, -90.0, 0.0));
    // The record of 54 holds no bend list at all: a flanged plate of the
    // same holes writes more.
    auto* again = dynamic_cast<CBendPart*>(Reopen("bent.mdl", 282));
    ASSERT_NE(again, nullptr);
    Model().BuildHoles();
    EXPECT_EQ(again->GetBends()->GetCount(), 2);
    EXPECT_EQ(static_cast<CBendPart*>(Find(586))->GetBends()->GetCount(), 19);
    EXPECT_EQ(static_cast<CBendPart*>(Find(505))->GetBends()->GetCount(), 2);
    // Placing the holes again does not add lines.
    again->PlaceHoles();
    EXPECT_EQ(again->GetBends()->GetCount(), 2);
}

// A corner bracket 133 (or 133a) read from a version-22 document reads no
// bend list and comes back flat; 133b reads its list at every version.
TEST_F(SheetPlateDocumentTest, CornerBracketsReadTheirBendsFromVersion23)
{
    struct SCase
    {
        int index;
        int32_t version;
        int bends;      // lines the read part has
        bool bendsLeft; // the reader left the stored list unread
    };
    const SCase cases[] = {
        {.index = 505, .version = 22, .bends = 0, .bendsLeft = true},
        {.index = 505, .version = 23, .bends = 2, .bendsLeft = false},
        {.index = 506, .version = 22, .bends = 0, .bendsLeft = true},
        {.index = 506, .version = 23, .bends = 2, .bendsLeft = false},
        {.index = 507, .version = 22, .bends = 2, .bendsLeft = false},
        {.index = 508, .version = 22, .bends = 2, .bendsLeft = false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.index << " at version " << c.version);
        std::unique_ptr<CPart> part = Model().CreatePart(c.index, false);
        part->SetModel(nullptr); // the record alone, without its model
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
        EXPECT_EQ(bent->GetBends()->GetCount(), c.bends);
        EXPECT_EQ(bent->GetBends()->GetOwner(), bent);
        // The older reader stops before the stored list.
        EXPECT_EQ(in.BytesLeft() > 0, c.bendsLeft);
    }
    // Memory archives always carry the list.
    std::unique_ptr<CPart> part = Model().CreatePart(505, false);
    part->SetModel(nullptr);
    CBends* bends = static_cast<CBendPart*>(part.get())->GetBends();
    bends->InsertSorted(std::make_unique<CBend>(bends, 0.0, 0.25, 90.0, 0.0));
    CArchive out(CArchive::Mode::store, CArchive::Form::memory);
    out.WriteObject(part.get());
    std::vector<uint8_t> bytes = out.TakeBytes();
    CArchive in(CArchive::Form::memory, bytes.data(), bytes.size());
    std::unique_ptr<CPart> read(in.ReadOwnedAs<CPart>());
    in.EndLoading();
    EXPECT_EQ(static_cast<CBendPart*>(read.get())->GetBends()->GetCount(), 1);
}

// One of each class, saved, opened and saved again: the same bytes.
TEST_F(SheetPlateDocumentTest, AModelOfOneOfEachOpensAgainWithTheSameBytes)
{
    for (int index : SheetPlateIndices())
    {
        CPart* part = Model().CreatePart(index, false).release();
        ASSERT_NE(part, nullptr) << index;
        // As the program adds a part: to the model and its current block.
        part->AddToModel(&Model());
        part->SetBlock(Model().GetCurrentBlock());
    }
    const std::filesystem::path first = m_folder / "first.mdl";
    const std::filesystem::path second = m_folder / "second.mdl";
    ASSERT_TRUE(m_doc.OnSaveDocument(first));
    CTolvaneDoc other;
    ASSERT_TRUE(other.OnOpenDocument(first));
    EXPECT_EQ(other.GetModel()->GetPartCount(), 87u);
    ASSERT_TRUE(other.OnSaveDocument(second));
    auto read = [](const std::filesystem::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(file), {});
    };
    const std::vector<char> a = read(first);
    EXPECT_FALSE(a.empty());
    EXPECT_TRUE(a == read(second));
}

// ---- the drawing order of the transparent plates ----

using TransparentPlateDrawingTest = CFaceOnDrawingTest;

// A transparent plate listed before an opaque plate beneath it is drawn after
// it all the same, so the opaque plate shows through; beyond the opaque plate
// the glass is blended over the background.
TEST_F(TransparentPlateDrawingTest, ATransparentPlateIsBlendedOverTheOpaquePartsWhateverItsPlace)
{
    // The model's list is newest first: the opaque plate added last is walked
    // after the transparent one.
    CPart* glass = m_model->CreatePart(PartIndex::C193e, false).release(); // 5.5 by 2.5
    glass->AddToModel(m_model.get());
    glass->SetColour(0x0000FF); // red
    const float lift[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0.2f, 1};
    glass->SetMatrix(lift);                                               // nearer the eye
    CPart* sheet = m_model->CreatePart(PartIndex::C188, false).release(); // 2.5 by 1.5
    sheet->AddToModel(m_model.get());
    sheet->SetColour(0x00FF00); // green

    auto draw = [&](uint32_t mode)
    {
        m_view->m_state.m_viewFlags = mode;
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        EXPECT_TRUE(m_model->Draw(m_view.get()));
        glFinish();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    };
    struct SCase
    {
        uint32_t mode;
        SRgba overSheet;   // 0.7 of the glass over 0.3 of the sheet
        SRgba overNothing; // 0.7 of the glass over black
    };
    // In the white mode the sheet is white too.
    const SCase cases[] = {{0, {178, 77, 0}, {178, 0, 0}},
                           {CRenderState::kModeWhite, {250, 250, 250}, {178, 178, 178}}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.mode);
        draw(c.mode);
        const SRgba over = Split(PixelAt(0.25, 0.25));
        EXPECT_NEAR(over.r, c.overSheet.r, 3);
        EXPECT_NEAR(over.g, c.overSheet.g, 3);
        EXPECT_NEAR(over.b, c.overSheet.b, 3);
        const SRgba alone = Split(PixelAt(1.2, 1.0));
        EXPECT_NEAR(alone.r, c.overNothing.r, 3);
        EXPECT_NEAR(alone.g, c.overNothing.g, 3);
        EXPECT_NEAR(alone.b, c.overNothing.b, 3);
    }
    // Marked transparent in the view, the glass draws no faces there.
    m_view->m_state.SetPartTransparent(glass, 1);
    draw(0);
    const SRgba sheetOnly = Split(PixelAt(0.25, 0.25));
    EXPECT_LE(sheetOnly.r, 2); // an empty channel shows a trace
    EXPECT_GT(sheetOnly.g, 250);
}

} // namespace
