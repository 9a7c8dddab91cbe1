// Copy, cut and paste of parts through the clipboard, and merging a saved
// model into a document.

#include "tests/model/DocumentFixture.h"
#include "tests/support/TestParts.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Part.h"
#include "model/Block.h"
#include "model/Blocks.h"
#include "model/Model.h"
#include "model/UndoStack.h"
#include "model/Unit.h"
#include "model/Units.h"
#include "platform/Archive.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <set>

namespace
{

// Moves a part to a position by replacing its whole matrix, so an earlier rotation is lost.
// Elements 12 to 14 hold the translation.
void Place(CPart* part, double x, double y, double z)
{
    float m[16];
    SetIdentityF(m);
    m[12] = float(x);
    m[13] = float(y);
    m[14] = float(z);
    part->SetMatrix(m);
}

// The set is sorted, so its last element is the highest id in use. Two parts with the same id
// would count once.
std::set<int32_t> PartIds(const CModel& model)
{
    std::set<int32_t> ids;
    for (const auto& part : model.GetParts())
        ids.insert(part->GetPartId());
    return ids;
}

// Gives each test a new document with one view. The clipboard and the message log live in the
// memory services, so tests can plant clipboard bytes and read the messages shown without touching
// the desktop.
class ClipboardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_services.Install();
        // A fixed seed makes whatever draws on the random service repeat from run to run.
        m_services.random.Seed(5);
        RegisterCoreClasses();
        RegisterTestParts();
        m_doc = std::make_unique<CTolvaneDoc>(nullptr);
        // When an assertion fails in SetUp, GoogleTest skips the test body, so no test runs on a
        // document that failed to start.
        ASSERT_TRUE(m_doc->OnNewDocument());
        m_view = std::make_unique<CDocView>(*m_doc);
    }
    // The view refers to the document and therefore goes first. The services stay installed until
    // both are gone.
    void TearDown() override
    {
        m_view.reset();
        m_doc.reset();
        InstallServices({});
    }

    CModel& Model() { return *m_doc->GetModel(); }
    // Creates a part in the model's current block and hands it to the model. The returned pointer
    // is not an owner and is good only as long as the model keeps the part.
    template <class T, class... Args> T* Add(CModel& model, Args... args)
    {
        auto* part = new T(&model, args...);
        part->SetBlock(model.GetCurrentBlock());
        part->AddToModel(&model);
        return part;
    }

    // A three-hole strip with a bolt through its first hole that goes on
    // through a five-hole strip behind it; the first strip and the bolt are
    // selected.
    void BuildJoinedStrips()
    {
        // A failed ASSERT in this helper leaves only the helper; the calling test would go on.
        m_copied = Add<CTestStrip>(Model(), 3);
        m_other = Add<CTestStrip>(Model(), 5);
        // Shifts the second strip sideways until both first holes share an axis, and back by one
        // thickness so that the strips touch. If the holes were at x = -1 and x = -2, the shift
        // would be +1.
        Place(m_other, m_copied->HoleX(0) - m_other->HoleX(0), 0, CTestStrip::kThickness);
        m_bolt = Add<CTestBolt>(Model(), 1.0);
        ASSERT_EQ(m_copied->GetHole(0)->InsertOccupant(m_bolt, 0, 0), 1);
        ASSERT_TRUE(m_bolt->ThreadThroughHole(m_other->GetHole(0)));
        // The bolt must refer to a hole in each strip. The tests below depend on this link
        // reaching from a selected part to one that is not selected.
        ASSERT_EQ(m_bolt->GetThroughHoles().size(), 2u);
        m_copied->Select(m_view.get(), 1);
        m_bolt->Select(m_view.get(), 1);
    }

    // The model the clipboard holds, read as a paste reads it.
    std::unique_ptr<CModel> ClipboardModel()
    {
        // An empty clipboard gives a null model, which the callers assert against.
        std::optional<std::vector<uint8_t>> bytes = m_services.clipboard.GetModelBytes();
        if (!bytes)
            return nullptr;
        // The archive gets a raw pointer into bytes, so bytes has to outlive it.
        CArchive ar(CArchive::Form::clipboard, bytes->data(), bytes->size());
        std::unique_ptr<CModel> model(ar.ReadOwnedAs<CModel>());
        ar.EndLoading();
        // Done once the whole model is loaded, as a separate step. The tests ask the copied parts
        // for their holes, so they need it.
        model->BuildHoles();
        return model;
    }

    // Declared first and so destroyed last, after the document and the view.
    SMemoryServices m_services;
    std::unique_ptr<CTolvaneDoc> m_doc;
    std::unique_ptr<CDocView> m_view;
    // These three point at parts the document's model owns, and stay null until BuildJoinedStrips
    // has run.
    CTestStrip* m_copied = nullptr;
    CTestStrip* m_other = nullptr;
    CTestBolt* m_bolt = nullptr;
};

TEST_F(ClipboardTest, CopyHoldsTheSelectedPartsWithTheirOwnRelationsOnly)
{
    BuildJoinedStrips();
    ASSERT_TRUE(Model().CopyToClipboard(m_view.get()));

    std::unique_ptr<CModel> copy = ClipboardModel();
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->GetPartCount(), 2u);
    CTestStrip* strip = nullptr;
    CTestBolt* bolt = nullptr;
    // The parts are told apart by type, so the test does not depend on their order in the copy.
    for (const auto& part : copy->GetParts())
    {
        if (auto* s = dynamic_cast<CTestStrip*>(part.get()))
            strip = s;
        if (auto* b = dynamic_cast<CTestBolt*>(part.get()))
            bolt = b;
    }
    ASSERT_TRUE(strip && bolt);
    EXPECT_EQ(strip->m_holeCount, 3) << "the selected strip, not the other";
    // The occupant must be the bolt inside the copy. A pointer to the document's own bolt would
    // fail here.
    EXPECT_EQ(strip->GetHole(0)->GetOccupant(), bolt);
    // The original bolt runs through two holes. The one in the strip that was not selected has to
    // drop out, leaving one reference.
    EXPECT_EQ(bolt->GetThroughHoles(), CScrew::CHoleRefs{strip->GetHole(0)});
    for (const auto& part : copy->GetParts())
        EXPECT_EQ(part->GetRememberedSelection(), 0) << "the flags are not left set";
    EXPECT_EQ(copy->GetBlockCount(), 1u);

    // The document's own model is as it was.
    EXPECT_EQ(Model().GetPartCount(), 3u);
    EXPECT_EQ(m_bolt->GetThroughHoles().size(), 2u);
    EXPECT_FALSE(m_doc->IsModified());
    for (const auto& part : Model().GetParts())
        EXPECT_EQ(part->GetRememberedSelection(), 0);
}

TEST_F(ClipboardTest, ABoltCopiedWithoutItsStripsStaysFree)
{
    BuildJoinedStrips();
    // Leaves only the bolt selected, so both of its holes belong to parts that stay behind.
    m_copied->Select(m_view.get(), 0);
    ASSERT_TRUE(Model().CopyToClipboard(m_view.get()));

    std::unique_ptr<CModel> copy = ClipboardModel();
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->GetPartCount(), 1u);
    auto* bolt = dynamic_cast<CTestBolt*>(copy->GetParts().front().get());
    ASSERT_TRUE(bolt);
    EXPECT_TRUE(bolt->GetThroughHoles().empty());
}

TEST_F(ClipboardTest, TrimmingTheCopyTellsOfNoDeletedUnit)
{
    // A unit of the strip that is not copied: the copy loses the strip, and
    // with it the unit, but nothing of the user's was deleted.
    BuildJoinedStrips();
    CUnit* crank = Model().NewUnit(u"Crank");
    // The only master, and also the pivot, is the strip that is not selected, so the unit has
    // nothing left to stand on in the copy.
    crank->AddMaster(m_other);
    crank->SetPivot(m_other);
    ASSERT_TRUE(Model().CopyToClipboard(m_view.get()));
    EXPECT_TRUE(m_services.messages.m_shown.empty());
    // The transfer state is static and so shared by all models. It has to be off again by now, or
    // the user's own deletion further down could pass for trimming.
    EXPECT_FALSE(CModel::IsClipboardTransfer());
    std::unique_ptr<CModel> copy = ClipboardModel();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetUnits()->GetCount(), 0u);
    EXPECT_EQ(Model().FindUnit(u"Crank"), crank);

    // A paste that cannot be read ends the transfer too.
    m_services.clipboard.SetModelBytes({1, 2, 3});
    EXPECT_FALSE(m_doc->PasteModel(m_view.get()));
    EXPECT_FALSE(CModel::IsClipboardTransfer());
    // Drops what the failed paste reported, so that the single message expected below comes from
    // the deletion alone.
    m_services.messages.m_shown.clear();

    // Deleting the strip itself is the user's deletion: it tells.
    m_copied->Select(m_view.get(), 0);
    m_bolt->Select(m_view.get(), 0);
    m_other->Select(m_view.get(), 1);
    ASSERT_TRUE(Model().DeleteSelected(m_view.get()));
    ASSERT_EQ(m_services.messages.m_shown.size(), 1u);
    EXPECT_EQ(m_services.messages.m_shown[0].stringId, 137);
}

TEST_F(ClipboardTest, CopyKeepsOnlyTheBlocksOfTheCopiedParts)
{
    CBlock* second = Model().GetBlocks()->FindOrCreate(u"Second");
    Model().GetBlocks()->FindOrCreate(u"Third");
    CTestStrip* strip = Add<CTestStrip>(Model(), 3);
    // Add put the strip in the current block; this moves it to Second, while the next strip stays
    // in the current one.
    strip->SetBlock(second);
    Add<CTestStrip>(Model(), 5);
    strip->Select(m_view.get(), 1);
    ASSERT_TRUE(Model().CopyToClipboard(m_view.get()));

    std::unique_ptr<CModel> copy = ClipboardModel();
    ASSERT_TRUE(copy);
    // The model has Default, Second and Third, but only Second holds a copied part. Even Default
    // is left out of the copy.
    ASSERT_EQ(copy->GetBlockCount(), 1u);
    EXPECT_EQ(copy->GetFirstBlock()->GetName(), u"Second");
    // The part must point at the copy's own block object, not at the document's block of the same
    // name.
    EXPECT_EQ(copy->GetParts().front()->GetBlock(), copy->GetFirstBlock());
}

TEST_F(ClipboardTest, PasteCommitsTheCopyAsTheNewestPartsWithNewIds)
{
    BuildJoinedStrips();
    ASSERT_TRUE(Model().CopyToClipboard(m_view.get()));

    CTolvaneDoc target(nullptr);
    ASSERT_TRUE(target.OnNewDocument());
    CDocView targetView(target);
    CModel& model = *target.GetModel();
    // Gives the target a part with an id of its own, which the pasted ids must avoid, and
    // something to compare positions with after the commit.
    CTestStrip* existing = Add<CTestStrip>(model, 7);
    const std::set<int32_t> before = PartIds(model);

    // Pasting only prepares a merge; the parts wait in a separate model until CommitMerge.
    ASSERT_TRUE(model.PasteFromClipboard(&targetView));
    ASSERT_TRUE(target.IsMergePending());
    CModel* pending = target.GetMergeModel();
    ASSERT_EQ(pending->GetPartCount(), 2u);
    EXPECT_EQ(model.GetPartCount(), 1u) << "nothing joins before the commit";
    // While it follows the mouse it carries ids of the target already.
    const std::set<int32_t> pastedIds = PartIds(*pending);
    for (int32_t id : pastedIds)
    {
        // The last element of the sorted set is the highest id before the paste, and each new id
        // has to lie above it.
        EXPECT_GE(id, *before.rbegin() + 1);
        EXPECT_EQ(before.count(id), 0u);
    }
    // Counted after the paste and before the commit, so the one step expected below belongs to the
    // commit.
    const size_t steps = target.GetUndoStack().GetCount();

    ASSERT_TRUE(target.CommitMerge());
    EXPECT_FALSE(target.IsMergePending());
    ASSERT_EQ(model.GetPartCount(), 3u);
    // Parts are kept newest first, so the part that was there before ends up at the back.
    EXPECT_EQ(model.GetParts().back().get(), existing) << "the pasted parts are the newest";
    std::set<int32_t> afterIds = PartIds(model);
    // With the old part's id taken out, the rest must equal the pending ids: the commit does not
    // number the parts again.
    afterIds.erase(existing->GetPartId());
    EXPECT_EQ(afterIds, pastedIds);
    // Pasted and old parts must be equally at home in the target: same model, a block of that
    // model, and found by id as the same object.
    for (const auto& part : model.GetParts())
    {
        EXPECT_EQ(part->GetModel(), &model);
        EXPECT_EQ(part->GetBlock(), model.GetCurrentBlock());
        EXPECT_EQ(model.FindObject(part->GetPartId()), part.get());
        EXPECT_TRUE(model.IsValidPart(part.get()));
    }
    EXPECT_EQ(model.GetBlockCount(), 1u) << "the pasted Default joined the target's";
    EXPECT_TRUE(target.IsModified());
    EXPECT_EQ(target.GetUndoStack().GetCount(), steps + 1);

    // One step takes the paste back.
    ASSERT_TRUE(target.Undo());
    // The model is fetched from the document again, so the check holds whether undo changes it in
    // place or replaces it.
    EXPECT_EQ(target.GetModel()->GetPartCount(), 1u);
}

TEST_F(ClipboardTest, CutDeletesTheSelectionInOneUndoStep)
{
    BuildJoinedStrips();
    // Copying and deleting must add a single step together, so that one undo brings both parts
    // back.
    const size_t steps = m_doc->GetUndoStack().GetCount();
    ASSERT_TRUE(Model().CutToClipboard(m_view.get()));
    EXPECT_TRUE(m_services.clipboard.HasModelBytes());
    ASSERT_EQ(Model().GetPartCount(), 1u);
    // Compared by address: the strip that was not selected is the same object as before, not a
    // rebuilt one.
    EXPECT_EQ(Model().GetParts().front().get(), m_other);
    EXPECT_EQ(m_doc->GetUndoStack().GetCount(), steps + 1);

    ASSERT_TRUE(m_doc->Undo());
    EXPECT_EQ(Model().GetPartCount(), 3u);
}

TEST_F(ClipboardTest, AWrongClipboardPayloadIsRefusedAndChangesNothing)
{
    // Gives the model something to lose, so that the part count below can show a refused paste
    // left it alone.
    Add<CTestStrip>(Model(), 3);
    const std::vector<std::vector<uint8_t>> payloads = {
        {}, {0x17, 0x00, 0x00}, {0xFF, 0xFF, 0x00, 0x00, 0x05, 0x00, 'C', 'M', 'o', 'd', 'e'}};
    for (const auto& payload : payloads)
    {
        // Each payload has to bring exactly one message of its own, so the log starts empty every
        // time.
        m_services.messages.m_shown.clear();
        m_services.clipboard.SetModelBytes(payload);
        EXPECT_FALSE(Model().PasteFromClipboard(m_view.get()));
        ASSERT_EQ(m_services.messages.m_shown.size(), 1u);
        EXPECT_EQ(m_services.messages.m_shown[0].stringId, CTolvaneDoc::kUnexpectedFormatId);
        EXPECT_EQ(m_services.messages.m_shown[0].text, CTolvaneDoc::kUnexpectedFormatText);
        EXPECT_FALSE(m_doc->IsMergePending());
        EXPECT_EQ(Model().GetPartCount(), 1u);
        EXPECT_FALSE(m_doc->IsModified());
    }

    // A payload that is a real model of another class is refused too.
    CArchive ar(CArchive::Mode::store, CArchive::Form::clipboard);
    CBlocks blocks;
    // These bytes are a well-formed archive, so the refusal has to come from the type of the
    // object, not from damaged data.
    ar.WriteObject(&blocks);
    m_services.clipboard.SetModelBytes(ar.TakeBytes());
    m_services.messages.m_shown.clear();
    EXPECT_FALSE(Model().PasteFromClipboard(m_view.get()));
    EXPECT_EQ(m_services.messages.m_shown.size(), 1u);
    EXPECT_FALSE(m_doc->IsMergePending());
}

TEST_F(ClipboardTest, MergeWithAddsTheFilesPartsAndRenamesAClashingUnit)
{
    // The process id keeps test programs running side by side apart, and the counter keeps
    // repeated runs within one process apart. Process 4711 would start with "tolvane-clip-4711-0".
    static std::atomic<int> counter{0};
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("tolvane-clip-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "crank.mdl";
    {
        // The saved document lives only in this scope, so the merge below can get its contents
        // from the file alone.
        CTolvaneDoc saved(nullptr);
        ASSERT_TRUE(saved.OnNewDocument());
        CTestStrip* a = Add<CTestStrip>(*saved.GetModel(), 3);
        Add<CTestStrip>(*saved.GetModel(), 4);
        CUnit* crank = saved.GetModel()->NewUnit(u"Crank");
        ASSERT_TRUE(crank);
        crank->AddMaster(a);
        // No part is put in Frame, which lets the end of the test show that a merge brings over
        // unused blocks as well.
        saved.GetModel()->GetBlocks()->FindOrCreate(u"Frame");
        ASSERT_TRUE(saved.OnSaveDocument(file));
    }
    CTestStrip* own = Add<CTestStrip>(Model(), 5);
    // The document now has a unit with the same name as the one in the file.
    ASSERT_TRUE(Model().NewUnit(u"Crank"));

    // A file that is not a model: the message, nothing pending.
    const std::filesystem::path bad = folder / "bad.mdl";
    {
        std::ofstream out(bad, std::ios::binary);
        out << "not a model";
    }
    EXPECT_FALSE(m_doc->MergeWith(bad));
    ASSERT_EQ(m_services.messages.m_shown.size(), 1u);
    EXPECT_EQ(m_services.messages.m_shown[0].stringId, CTolvaneDoc::kUnexpectedFormatId);
    EXPECT_FALSE(m_doc->IsMergePending());
    EXPECT_FALSE(m_doc->MergeWith(folder / "missing.mdl"));
    EXPECT_FALSE(m_doc->IsMergePending());

    ASSERT_TRUE(m_doc->MergeWith(file));
    ASSERT_TRUE(m_doc->CommitMerge());
    // One part of the document's own and two from the file.
    ASSERT_EQ(Model().GetPartCount(), 3u);
    EXPECT_EQ(Model().GetParts().back().get(), own);
    CUnits* units = Model().GetUnits();
    ASSERT_EQ(units->GetCount(), 2u);
    EXPECT_EQ(units->GetAt(0)->GetName(), u"Crank");
    // Unit names stay unique: the second Crank gets a suffix, and both units are kept.
    EXPECT_EQ(units->GetAt(1)->GetName(), u"Crank_1");
    // The file's Default joined the document's; its Frame was new.
    EXPECT_EQ(Model().GetBlocks()->GetNames(), (std::vector<std::u16string>{u"Default", u"Frame"}));
    // The two strips from the file were in its Default block, so they must now point at the
    // document's block of that name.
    for (const auto& part : Model().GetParts())
        EXPECT_EQ(part->GetBlock(), Model().GetFirstBlock());

    std::error_code ignored;
    // With an error code passed in, a folder that cannot be removed does not throw and so does not
    // fail the test.
    std::filesystem::remove_all(folder, ignored);
}

TEST_F(ClipboardTest, MovePivotToPutsTheMeanOfThePartsOnThePoint)
{
    CTolvaneDoc holder(nullptr);
    ASSERT_TRUE(holder.OnNewDocument());
    CModel& m = *holder.GetModel();
    CTestStrip* a = Add<CTestStrip>(m, 3);
    CTestStrip* b = Add<CTestStrip>(m, 3);
    // The mean of the two positions starts at (2, 1, 0). Moving it to (10, 10, 10) shifts both
    // parts by (8, 9, 10), to (9, 9, 10) and (11, 11, 10). The second move then shifts them by
    // (-14, -10, -9), to (-5, -1, 1) and (-3, 1, 1).
    Place(a, 1, 0, 0);
    Place(b, 3, 2, 0);
    CFakeView view(&m);
    // The view holds the mouse during placement.
    view.CaptureMouse();
    // Twice, from where the first move left them: each move lands on its point.
    for (const CTriplet& point : {CTriplet(10, 10, 10), CTriplet(-4, 0, 1)})
    {
        m.MovePivotTo(&view, point);
        float fa[16], fb[16];
        a->GetMatrix(fa);
        b->GetMatrix(fb);
        EXPECT_FLOAT_EQ((fa[12] + fb[12]) / 2, float(point.x));
        EXPECT_FLOAT_EQ((fa[13] + fb[13]) / 2, float(point.y));
        EXPECT_FLOAT_EQ((fa[14] + fb[14]) / 2, float(point.z));
        // The parts move as one, so their distance of 2 along x must survive each move.
        EXPECT_FLOAT_EQ(fb[12] - fa[12], 2.0f);
    }
}

} // namespace
