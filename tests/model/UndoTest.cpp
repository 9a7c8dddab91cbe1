// The undo stack and its whole-model steps: how many steps are kept, what
// Undo and Redo bring back into the model and the views, and which display
// lists a restored part may keep.

#include "tests/model/DocumentFixture.h"

#include "framework/Hole.h"
#include "framework/Part.h"
#include "framework/SelectorOwner.h"
#include "model/Block.h"
#include "model/Blocks.h"
#include "model/DisplayListRegistry.h"
#include "model/Model.h"
#include "model/UndoBlock.h"
#include "model/UndoModel.h"
#include "model/UndoStack.h"
#include "model/Unit.h"
#include "model/Units.h"
#include "platform/Archive.h"
#include "tests/support/GLContext.h"

#include <GL/gl.h>

#include <optional>

namespace
{

// A record that only counts, for the stack on its own.
class CCountingUndo : public CUndo
{
public:
    explicit CCountingUndo(std::vector<int>& log, int id) : m_log(log), m_id(id) {}
    void Undo() override { m_log.push_back(-m_id); }
    void Redo() override { m_log.push_back(m_id); }

private:
    std::vector<int>& m_log;
    int m_id;
};

TEST(UndoStackTest, PositionMovesThroughTheSteps)
{
    std::vector<int> log;
    CUndoStack stack;
    EXPECT_FALSE(stack.CanUndo());
    EXPECT_FALSE(stack.CanRedo());
    EXPECT_FALSE(stack.Undo());
    EXPECT_FALSE(stack.Redo());
    for (int i = 1; i <= 3; ++i)
    {
        auto block = std::make_unique<CUndoBlock>(256);
        block->Add(std::make_unique<CCountingUndo>(log, i));
        block->Add(std::make_unique<CCountingUndo>(log, 10 * i));
        stack.Push(std::move(block));
    }
    // Records are taken back newest first and done again oldest first.
    EXPECT_TRUE(stack.Undo());
    EXPECT_EQ(log, (std::vector<int>{-30, -3}));
    EXPECT_TRUE(stack.CanRedo());
    EXPECT_TRUE(stack.Redo());
    EXPECT_EQ(log, (std::vector<int>{-30, -3, 3, 30}));
    EXPECT_FALSE(stack.CanRedo());
    EXPECT_EQ(stack.GetCurrentBlock(), stack.GetBlocks().front().get());

    // Only the newest step, while it is the current one, can be dropped.
    EXPECT_TRUE(stack.Undo());
    EXPECT_EQ(stack.DropLastBlock(), nullptr);
    EXPECT_TRUE(stack.Redo());
    EXPECT_NE(stack.DropLastBlock(), nullptr);
    EXPECT_EQ(stack.GetCount(), 2u);
    EXPECT_FALSE(stack.CanRedo());
    EXPECT_TRUE(stack.CanUndo());
}

class UndoTest : public DocumentTestBase
{
protected:
    void SetUp() override
    {
        DocumentTestBase::SetUp();
        m_doc = std::make_unique<CTolvaneDoc>(&m_host);
        ASSERT_TRUE(m_doc->OnNewDocument());
    }
    void TearDown() override
    {
        m_doc.reset();
        DocumentTestBase::TearDown();
    }

    CModel& Model() { return *m_doc->GetModel(); }
    // An action as the model's commands do it: a step, then the change.
    CPart* AddWithStep()
    {
        m_doc->BeginUndoStep(257);
        return AddTestPart(Model(), 0);
    }
    CPart* Find(int32_t id) { return dynamic_cast<CPart*>(Model().FindObject(id)); }
    static std::vector<uint8_t> Record(CModel& model, CArchive::Form form)
    {
        CArchive ar(CArchive::Mode::store, form);
        ar.WriteObject(&model);
        return ar.TakeBytes();
    }

    CFakeHost m_host;
    std::unique_ptr<CTolvaneDoc> m_doc;
};

TEST_F(UndoTest, TwentyStepsAreKept)
{
    for (int i = 0; i < 21; ++i)
        AddWithStep();
    int undone = 0;
    while (m_doc->Undo())
        ++undone;
    EXPECT_EQ(undone, 20);
    // The oldest step went: what is left is the state after the first action.
    EXPECT_EQ(Model().GetPartCount(), 1u);
    EXPECT_FALSE(m_doc->CanUndo());
    EXPECT_TRUE(m_doc->CanRedo());
}

TEST_F(UndoTest, ActingAfterUndoDropsWhatWasUndone)
{
    for (int i = 0; i < 5; ++i)
        AddWithStep();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(m_doc->Undo());
    EXPECT_TRUE(m_doc->CanRedo());
    AddWithStep();
    EXPECT_FALSE(m_doc->CanRedo());
    EXPECT_EQ(m_doc->GetUndoStack().GetCount(), 3u);
    EXPECT_EQ(Model().GetPartCount(), 3u);
}

TEST_F(UndoTest, RedoAfterUndoingEverythingRedoesTheOldestStep)
{
    for (int i = 0; i < 3; ++i)
        AddWithStep();
    while (m_doc->Undo())
    {
    }
    EXPECT_EQ(Model().GetPartCount(), 0u);
    ASSERT_TRUE(m_doc->Redo());
    EXPECT_EQ(Model().GetPartCount(), 1u);
    ASSERT_TRUE(m_doc->Redo());
    ASSERT_TRUE(m_doc->Redo());
    EXPECT_EQ(Model().GetPartCount(), 3u);
    EXPECT_FALSE(m_doc->Redo());
}

TEST_F(UndoTest, UndoThenRedoGivesTheSameModelRecord)
{
    FillModel(Model(), 9);
    CDocView view(*m_doc);
    const std::vector<uint8_t> file = Record(Model(), CArchive::Form::file);
    const std::vector<uint8_t> memory = Record(Model(), CArchive::Form::memory);

    m_doc->BeginUndoStep(256);
    CPart* moved = Model().GetParts().front().get();
    float matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 9, 9, 9, 1};
    moved->SetMatrix(matrix);
    AddTestPart(Model(), 51);
    Model().GetUnits()->GetAt(0)->SetName(u"Renamed");
    const std::vector<uint8_t> changed = Record(Model(), CArchive::Form::memory);

    ASSERT_TRUE(m_doc->Undo());
    EXPECT_EQ(Record(Model(), CArchive::Form::file), file);
    EXPECT_EQ(Record(Model(), CArchive::Form::memory), memory);
    EXPECT_EQ(Model().GetDocument(), m_doc.get());
    ASSERT_TRUE(m_doc->Redo());
    EXPECT_EQ(Record(Model(), CArchive::Form::memory), changed);
    ASSERT_TRUE(m_doc->Undo());
    EXPECT_EQ(Record(Model(), CArchive::Form::memory), memory);
}

TEST_F(UndoTest, UndoMarksTheDocumentAndRedrawsEveryView)
{
    AddWithStep();
    ASSERT_TRUE(m_doc->OnSaveDocument(File("saved.mdl")));
    CDocView a(*m_doc);
    CDocView b(*m_doc);
    ASSERT_TRUE(m_doc->Undo());
    // The content differs from the file now: closing must ask.
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_GE(a.m_invalidations, 1);
    EXPECT_GE(b.m_invalidations, 1);
    EXPECT_EQ(m_host.m_restoredViews, 2);
}

TEST_F(UndoTest, StepsThatChangedNothingGoOrStayForRedo)
{
    AddWithStep();
    // Delete with nothing deletable: the step is dropped.
    m_doc->BeginUndoStep(258);
    EXPECT_TRUE(m_doc->DropLastBlock());
    EXPECT_EQ(m_doc->GetUndoStack().GetCount(), 1u);
    EXPECT_FALSE(m_doc->CanRedo());
    // Tighten with nothing to tighten: undone at once, still there to redo.
    m_doc->BeginUndoStep(256);
    ASSERT_TRUE(m_doc->Undo());
    EXPECT_EQ(Model().GetPartCount(), 1u);
    EXPECT_TRUE(m_doc->CanUndo());
    EXPECT_TRUE(m_doc->CanRedo());
    EXPECT_FALSE(m_doc->DropLastBlock());
}

// A handle drag takes its "Moving" step at the first movement; when no step
// of it moved anything (a part held by its bolt), the step goes again and
// the document stays unmarked. A drag that moved keeps both.
TEST_F(UndoTest, AHandleDragThatMovesNothingLeavesNoStep)
{
    class CHeldOwner : public CSelectorOwner
    {
    public:
        int MoveCurrentUnit(CView*, int, double, int) override { return m_moves; }
        int m_moves = 0;
    };
    AddWithStep();
    m_doc->SetModifiedFlag(false);
    CDocView view(*m_doc);
    CHeldOwner owner;
    owner.CreateSelectors(&view);
    const size_t steps = m_doc->GetUndoStack().GetCount();
    for (int moves : {0, 1})
    {
        SCOPED_TRACE(moves);
        owner.m_moves = moves;
        view.m_pixelColour = CSelectorOwner::kArrows[0].colour;
        ASSERT_EQ(owner.OnMouseDown(&view, kMouseLeftButton, 0, 0), 1);
        owner.OnMouseMove(&view, kMouseLeftButton, 20, 0);
        owner.OnMouseMove(&view, kMouseLeftButton, 40, 0);
        EXPECT_EQ(m_doc->GetUndoStack().GetCount(), steps + 1);
        owner.OnMouseUp(&view, 0, 40, 0);
        EXPECT_EQ(m_doc->GetUndoStack().GetCount(), steps + size_t(moves));
        EXPECT_EQ(m_doc->IsModified(), moves != 0);
    }
}

// Adding a nut makes its kind the model's default. The probe that asks
// whether the selection takes the part must not: a refused Add Part, and an
// added part undone, leave the model as it was, byte for byte.
TEST_F(UndoTest, AddPartThatIsRefusedOrUndoneLeavesTheModelAsItWas)
{
    CDocView view(*m_doc);
    constexpr int kHexagonalNut = 241;
    ASSERT_EQ(Model().GetDefaultNutIndex(), CModel::kNut);
    const std::vector<uint8_t> empty = Record(Model(), CArchive::Form::file);
    ASSERT_TRUE(Model().AddPart(&view, kHexagonalNut));
    EXPECT_EQ(Model().GetDefaultNutIndex(), kHexagonalNut);
    ASSERT_TRUE(m_doc->Undo());
    EXPECT_EQ(Model().GetPartCount(), 0u);
    EXPECT_EQ(Record(Model(), CArchive::Form::file), empty);

    CPart* plain = AddWithStep();
    plain->Select(&view, 1);
    const std::vector<uint8_t> before = Record(Model(), CArchive::Form::file);
    const size_t steps = m_doc->GetUndoStack().GetCount();
    m_services.messages.m_shown.clear();
    EXPECT_FALSE(Model().AddPart(&view, kHexagonalNut));
    ASSERT_EQ(m_services.messages.m_shown.size(), 1u);
    EXPECT_EQ(m_services.messages.m_shown[0].stringId, 151);
    EXPECT_EQ(m_doc->GetUndoStack().GetCount(), steps);
    EXPECT_EQ(Record(Model(), CArchive::Form::file), before);
}

// A click into a hole with a chosen part that goes into holes but is no
// screw says so (message 150) and adds nothing, as a screw that does not
// fit the hole does.
TEST_F(UndoTest, AClickIntoAHoleWithAPartThatIsNoScrewShowsMessage150)
{
    CPart* strip = AddWithStep();
    CDocView view(*m_doc);
    view.m_chosenPartKind = 51; // takes holes in the catalogue; a plain part here
    const std::vector<uint8_t> before = Record(Model(), CArchive::Form::file);
    const size_t steps = m_doc->GetUndoStack().GetCount();
    m_services.messages.m_shown.clear();
    EXPECT_EQ(strip->GetHole(0)->OnPick(&view, &Model(), 0, 1), 0);
    ASSERT_EQ(m_services.messages.m_shown.size(), 1u);
    EXPECT_EQ(m_services.messages.m_shown[0].stringId, 150);
    EXPECT_EQ(Model().GetPartCount(), 1u);
    EXPECT_EQ(m_doc->GetUndoStack().GetCount(), steps);
    EXPECT_EQ(Record(Model(), CArchive::Form::file), before);
    EXPECT_TRUE(strip->GetHole(0)->IsFree());
}

TEST_F(UndoTest, AnOpenUnitDialogDisablesUndoAndRedo)
{
    AddWithStep();
    AddWithStep();
    ASSERT_TRUE(m_doc->Undo());
    EXPECT_TRUE(m_doc->IsUndoEnabled());
    EXPECT_TRUE(m_doc->IsRedoEnabled());
    m_host.m_unitDialogOpen = true;
    EXPECT_FALSE(m_doc->IsUndoEnabled());
    EXPECT_FALSE(m_doc->IsRedoEnabled());
}

TEST_F(UndoTest, EachViewGetsItsOwnStateBack)
{
    CPart* x = AddTestPart(Model(), 0);
    CPart* y = AddTestPart(Model(), 51);
    CBlock* second = Model().GetBlocks()->FindOrCreate(u"Second");
    CUnit* crank = Model().NewUnit(u"Crank");
    crank->AddMaster(x);
    crank->SetPivot(x);
    const int32_t xId = x->GetPartId();
    const int32_t yId = y->GetPartId();

    auto a = std::make_unique<CDocView>(*m_doc);
    auto b = std::make_unique<CDocView>(*m_doc);
    a->m_state.SetPartSelected(x, 1);
    a->m_state.SetHiddenPart(y, 1);
    a->m_state.ShowBlock(second, 0);
    a->m_state.m_viewFlags = CRenderState::kModeReal | CRenderState::kZoomMode;
    a->SetCurrentUnit(crank);
    b->m_state.SetPartSelected(y, 1);
    b->m_state.SetPartTransparent(x, 1);
    auto* temporary = new CUnit();
    temporary->AddMaster(y);
    b->SetTemporaryUnit(temporary);
    b->SetCurrentUnit(temporary);
    b->SetPivotHole(y->GetHole(1));

    m_doc->BeginUndoStep(256);
    a->m_state.m_selected.clear();
    a->m_state.m_hidden.clear();
    a->m_state.m_viewFlags = 0;
    a->SetCurrentUnit(nullptr);
    b->m_state.m_selected.clear();
    b->DeleteTemporaryUnit();

    ASSERT_TRUE(m_doc->Undo());
    CPart* newX = Find(xId);
    CPart* newY = Find(yId);
    ASSERT_NE(newX, nullptr);
    ASSERT_NE(newY, nullptr);
    EXPECT_NE(newX, x); // a new set of objects
    EXPECT_EQ(a->m_state.m_selected, CRenderState::CPartSet{newX});
    EXPECT_EQ(a->m_state.m_hidden, CRenderState::CPartSet{newY});
    EXPECT_EQ(a->m_state.m_hiddenBlocks, CRenderState::CBlockSet{Model().GetBlocks()->Find(u"Second")});
    EXPECT_EQ(a->m_state.m_viewFlags, CRenderState::kModeReal | CRenderState::kZoomMode);
    EXPECT_EQ(a->GetCurrentUnit(), Model().FindUnit(u"Crank"));
    EXPECT_EQ(a->GetTemporaryUnit(), nullptr);

    EXPECT_EQ(b->m_state.m_selected, CRenderState::CPartSet{newY});
    EXPECT_EQ(b->m_state.m_transparent, CRenderState::CPartSet{newX});
    ASSERT_NE(b->GetTemporaryUnit(), nullptr);
    EXPECT_EQ(b->GetCurrentUnit(), b->GetTemporaryUnit());
    EXPECT_EQ(b->GetTemporaryUnit()->GetMasters(), std::vector<CPart*>{newY});
    EXPECT_EQ(b->GetPivotHole(), newY->GetHole(1));

    // With one view closed, the other still gets its own state back.
    ASSERT_TRUE(m_doc->Redo());
    b.reset();
    ASSERT_TRUE(m_doc->Undo());
    EXPECT_EQ(a->m_state.m_selected, CRenderState::CPartSet{Find(xId)});
}

TEST_F(UndoTest, AViewOpenedAfterTheStepKeepsNothingOfTheOldModel)
{
    CPart* x = AddTestPart(Model(), 0);
    m_doc->BeginUndoStep(256);
    CDocView later(*m_doc);
    later.m_state.SetPartSelected(x, 1);
    later.m_state.SetHiddenPart(x, 1);
    later.m_state.SetPartTransparent(x, 1);
    later.m_state.ShowBlock(Model().GetFirstBlock(), 0);
    auto* temporary = new CUnit();
    temporary->AddMaster(x);
    later.SetTemporaryUnit(temporary);
    later.SetCurrentUnit(temporary);
    later.SetPivotHole(x->GetHole(0));
    later.m_state.m_viewFlags = CRenderState::kModeWhite;

    ASSERT_TRUE(m_doc->Undo());
    EXPECT_TRUE(later.m_state.m_selected.empty());
    EXPECT_TRUE(later.m_state.m_hidden.empty());
    EXPECT_TRUE(later.m_state.m_transparent.empty());
    EXPECT_TRUE(later.m_state.m_hiddenBlocks.empty());
    EXPECT_EQ(later.GetCurrentUnit(), nullptr);
    EXPECT_EQ(later.GetTemporaryUnit(), nullptr);
    EXPECT_EQ(later.GetPivotHole(), nullptr);
    // Display settings are the view's own.
    EXPECT_EQ(later.m_state.m_viewFlags, CRenderState::kModeWhite);
}

TEST_F(UndoTest, ANewViewInTheStorageOfAClosedOneIsNotTakenForIt)
{
    CPart* x = AddTestPart(Model(), 0);
    alignas(CDocView) unsigned char storage[sizeof(CDocView)];
    auto* first = ::new (storage) CDocView(*m_doc);
    first->m_state.SetPartSelected(x, 1);
    m_doc->BeginUndoStep(256);
    first->~CDocView();

    auto* second = ::new (storage) CDocView(*m_doc);
    ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(storage));
    ASSERT_TRUE(m_doc->Undo());
    EXPECT_TRUE(second->m_state.m_selected.empty());
    second->~CDocView();
}

TEST_F(UndoTest, PointersToWhatIsGoneAreNotFollowed)
{
    CPart* kept = AddTestPart(Model(), 0);
    CPart* gone = AddTestPart(Model(), 0);
    CUnit* deletedUnit = Model().NewUnit(u"Gone");
    deletedUnit->AddMaster(gone);
    CDocView view(*m_doc);
    view.m_state.SetPartSelected(kept, 1);
    view.m_state.SetPartSelected(gone, 1);
    view.SetCurrentUnit(deletedUnit);
    view.SetPivotHole(gone->GetHole(0));
    auto* temporary = new CUnit();
    temporary->AddMaster(gone);
    view.SetTemporaryUnit(temporary);
    const int32_t keptId = kept->GetPartId();

    // The part and the unit go without the view hearing of it.
    Model().DeleteUnit(deletedUnit).reset();
    ASSERT_TRUE(Model().RemovePart(gone));
    delete gone;
    m_doc->BeginUndoStep(258);
    ASSERT_TRUE(m_doc->Undo());
    EXPECT_EQ(view.m_state.m_selected, CRenderState::CPartSet{Find(keptId)});
    EXPECT_EQ(view.GetCurrentUnit(), nullptr);
    EXPECT_EQ(view.GetTemporaryUnit(), nullptr);
    EXPECT_EQ(view.GetPivotHole(), nullptr);
}

TEST_F(UndoTest, TwentyStepsHoldAboutTwentySnapshots)
{
    FillModel(Model(), 200);
    for (int i = 0; i < 25; ++i)
        AddWithStep();
    size_t snapshots = 0;
    for (const auto& block : m_doc->GetUndoStack().GetBlocks())
        for (const auto& item : block->GetItems())
            snapshots += dynamic_cast<const CUndoModel&>(*item).GetSnapshotSize();
    EXPECT_EQ(m_doc->GetUndoStack().GetCount(), 20u);
    EXPECT_GE(m_doc->GetUndoMemory(), snapshots);
    EXPECT_LE(m_doc->GetUndoMemory(), snapshots + snapshots / 4 + 20 * 8192);
}

// ---- display lists ----

TEST(DisplayListRegistryTest, ListsAreKeptOnlyForTheirPartAndOnlyWhenOlderThanTheSnapshot)
{
    CDisplayListRegistry registry;
    std::vector<uint32_t> freed;
    registry.SetDeleter([&freed](const std::vector<uint32_t>& lists)
                        { freed.insert(freed.end(), lists.begin(), lists.end()); });
    registry.Add(5, 1);
    registry.Add(6, 2);
    const uint64_t taken = registry.Now();
    // List 6 freed and compiled again for the same part: another look.
    registry.Forget(6);
    registry.Add(6, 2);
    registry.Add(7, 3);

    int32_t lists[4] = {5, 6, 7, 0};
    {
        CDisplayListRegistry::CRestoreScope scope(&registry, taken);
        CDisplayListRegistry::KeepRestoredLists(lists, 1, 1);
        CDisplayListRegistry::KeepRestoredLists(lists + 1, 1, 2);
        CDisplayListRegistry::KeepRestoredLists(lists + 2, 1, 2);
    }
    EXPECT_EQ(lists[0], 5);
    EXPECT_EQ(lists[1], 0);
    EXPECT_EQ(lists[2], 0);
    // Outside a restore nothing is touched.
    int32_t outside = 9;
    CDisplayListRegistry::KeepRestoredLists(&outside, 1, 4);
    EXPECT_EQ(outside, 9);

    // A list goes once no snapshot holds it and the live model does not use it.
    auto first = registry.Hold({5, 6, 99});
    auto second = registry.Hold({6});
    EXPECT_EQ(first.size(), 2u);
    registry.Release(first);
    EXPECT_EQ(registry.FreeUnused({}), 1u);
    EXPECT_EQ(freed, std::vector<uint32_t>{5});
    registry.Forget(6);
    registry.Add(6, 8);
    registry.Release(second); // the old registration of 6, not this one
    EXPECT_EQ(registry.FreeUnused({}), 0u);
    EXPECT_EQ(registry.GetCount(), 2u);
    EXPECT_EQ(registry.FreeAll(), 2u);
    EXPECT_EQ(freed, (std::vector<uint32_t>{5, 6, 7}));
}

class CScreenContext : public IGLContext
{
public:
    bool MakeCurrent() override { return true; }
    void DoneCurrent() override {}
    bool IsCurrent() const override { return true; }
};

class CScreenHost : public CFakeHost
{
public:
    std::unique_ptr<IGLContext> CreateGLContext(int, void*) override
    {
        return std::make_unique<CScreenContext>();
    }
};

class UndoDisplayListTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        m_services.Install();
        RegisterDocumentTestParts();
        m_doc = std::make_unique<CTolvaneDoc>(&m_host);
        ASSERT_TRUE(m_doc->OnNewDocument());
        m_doc->CreateGLContext(IDocumentHost::kScreenContext, nullptr);
        m_part = AddTestPart(*m_doc->GetModel(), 0);
        m_partId = m_part->GetPartId();
        m_list = m_part->NewDisplayList(kState);
        ASSERT_NE(m_list, 0);
    }
    void TearDown() override
    {
        m_doc.reset();
        InstallServices({});
        GLTest::TearDown();
    }

    int RestoredList()
    {
        return dynamic_cast<CPart*>(m_doc->GetModel()->FindObject(m_partId))->GetDisplayList(kState);
    }

    static constexpr int kState = 4;
    SMemoryServices m_services;
    CScreenHost m_host;
    std::unique_ptr<CTolvaneDoc> m_doc;
    CPart* m_part = nullptr;
    int32_t m_partId = 0;
    int m_list = 0;
};

TEST_F(UndoDisplayListTest, AnUnchangedListIsKept)
{
    m_doc->BeginUndoStep(256);
    float matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 4, 0, 0, 1};
    m_part->SetMatrix(matrix);
    ASSERT_TRUE(m_doc->Undo());
    EXPECT_EQ(RestoredList(), m_list);
    EXPECT_TRUE(glIsList(GLuint(m_list)));
}

TEST_F(UndoDisplayListTest, AListFreedSinceTheStepIsNotDrawnAgain)
{
    // A colour change frees the list; the part compiles a new one, and
    // another part may get the old id.
    m_doc->BeginUndoStep(261);
    m_part->SetColour(0x0000FF);
    m_doc->GetModel()->FlushDisplayLists();
    const int recompiled = m_part->NewDisplayList(kState);
    CPart* other = AddTestPart(*m_doc->GetModel(), 0);
    other->NewDisplayList(kState);
    ASSERT_TRUE(m_doc->Undo());
    EXPECT_EQ(RestoredList(), 0);
    // Redo brings back the state that had the new list.
    ASSERT_TRUE(m_doc->Redo());
    EXPECT_EQ(RestoredList(), recompiled);
}

TEST_F(UndoDisplayListTest, ListsOnlyDroppedStepsHeldAreFreed)
{
    m_doc->BeginUndoStep(257);
    CPart* added = AddTestPart(*m_doc->GetModel(), 0);
    const GLuint addedList = GLuint(added->NewDisplayList(kState));
    ASSERT_TRUE(m_doc->Undo());
    // Only the redo side knows the list now; a new action drops that side.
    EXPECT_TRUE(glIsList(addedList));
    m_doc->BeginUndoStep(257);
    EXPECT_FALSE(glIsList(addedList));
    EXPECT_TRUE(glIsList(GLuint(m_list)));
    EXPECT_FALSE(m_doc->GetDisplayListRegistry().Contains(addedList));
}

} // namespace
