// The undo stack and its whole-model steps: how many steps are kept, what
// Undo and Redo bring back into the model and the views, and which display
// lists a restored part may keep.

#include "tests/model/DocumentFixture.h"

#include "framework/DisplayListRegistry.h"
#include "framework/Hole.h"
#include "framework/Part.h"
#include "framework/PartChains.h"
#include "framework/SelectorOwner.h"
#include "model/Block.h"
#include "model/Blocks.h"
#include "model/Model.h"
#include "model/UndoBlock.h"
#include "model/UndoModel.h"
#include "model/UndoStack.h"
#include "model/Unit.h"
#include "model/Units.h"
#include "model/ViewPoint.h"
#include "model/ViewPoints.h"
#include "model/ViewStack.h"
#include "platform/Archive.h"
#include "tests/support/GLContext.h"

#include "framework/Geometry.h"
#include "framework/Triplet.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>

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

// A snapshot is packed eight bytes at a time, each byte written where the
// kept ones before it end: models of many lengths, longer and shorter in
// turn and ending anywhere past the last whole eight bytes, each give back
// their own record on Undo and Redo.
TEST_F(UndoTest, EachStepGivesBackItsOwnModelWhateverItsLength)
{
    for (const size_t parts : {40u, 1u, 13u, 0u, 7u, 2u, 25u, 3u})
    {
        SCOPED_TRACE(parts);
        CTolvaneDoc doc(&m_host);
        ASSERT_TRUE(doc.OnNewDocument());
        FillModel(*doc.GetModel(), parts);
        const std::vector<uint8_t> memory = Record(*doc.GetModel(), CArchive::Form::memory);
        doc.BeginUndoStep(256);
        AddTestPart(*doc.GetModel(), 0);
        const std::vector<uint8_t> changed = Record(*doc.GetModel(), CArchive::Form::memory);
        ASSERT_TRUE(doc.Undo());
        EXPECT_EQ(Record(*doc.GetModel(), CArchive::Form::memory), memory);
        ASSERT_TRUE(doc.Redo());
        EXPECT_EQ(Record(*doc.GetModel(), CArchive::Form::memory), changed);
    }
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

// What the core sees of the document: a dropped step and one undone at once
// are taken back, and the count of steps begun grows past the full stack, so
// that a click can still tell whether anything under it took a step.
TEST_F(UndoTest, TheLinkDropsUndoesAndCountsTheSteps)
{
    CDocumentLink& link = *m_doc;
    for (int i = 0; i < 21; ++i)
        AddWithStep();
    EXPECT_EQ(m_doc->GetUndoStack().GetCount(), CUndoStack::kCapacity);
    EXPECT_EQ(link.GetStepsBegun(), 21u);

    link.BeginUndoStep(258);
    EXPECT_TRUE(link.DropLastStep());
    EXPECT_EQ(link.GetStepsBegun(), 22u);
    EXPECT_FALSE(m_doc->CanRedo());

    AddWithStep();
    const size_t parts = Model().GetPartCount();
    EXPECT_TRUE(link.UndoLastStep());
    EXPECT_EQ(Model().GetPartCount(), parts - 1);
    EXPECT_TRUE(m_doc->CanRedo());
    EXPECT_FALSE(link.DropLastStep()) << "the newest step is undone, not current";
    EXPECT_EQ(link.GetStepsBegun(), 23u);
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

// The parts pane's Add Part takes its step before the part goes in, and a
// Delete or Cut of everything right after takes one of its own: Undo brings
// the parts back, then takes the adds back one by one; Redo does them again
// and then the deletion.
TEST_F(UndoTest, DeletingWhatWasJustAddedIsUndoneAndRedoneStepByStep)
{
    struct SCase
    {
        const char* name;
        size_t added;
        bool cut;
    };
    for (const SCase& c : {SCase{"delete one", 1, false}, SCase{"delete two", 2, false},
                           SCase{"cut one", 1, true}, SCase{"cut two", 2, true}})
    {
        SCOPED_TRACE(c.name);
        CTolvaneDoc doc(&m_host);
        ASSERT_TRUE(doc.OnNewDocument());
        CDocView view(doc);
        CModel& model = *doc.GetModel();
        ASSERT_TRUE(model.AddPart(&view, 0));
        // The test classes take no companion: the second goes in as Add Nut
        // puts one in, a step and then the change.
        for (size_t i = 1; i < c.added; ++i)
        {
            doc.BeginUndoStep(257);
            AddTestPart(model, 51);
        }
        model.SelectAll(&view);
        ASSERT_EQ(view.GetRenderState().m_selected.size(), c.added);
        ASSERT_TRUE(c.cut ? model.CutToClipboard(&view) : model.DeleteSelected(&view));
        EXPECT_EQ(model.GetPartCount(), 0u);
        EXPECT_EQ(doc.GetUndoStack().GetCount(), c.added + 1);

        for (size_t parts = c.added + 1; parts-- > 0;)
        {
            ASSERT_TRUE(doc.Undo());
            EXPECT_EQ(doc.GetModel()->GetPartCount(), parts);
        }
        EXPECT_FALSE(doc.CanUndo());
        for (size_t parts = 1; parts <= c.added; ++parts)
        {
            ASSERT_TRUE(doc.Redo());
            EXPECT_EQ(doc.GetModel()->GetPartCount(), parts);
        }
        ASSERT_TRUE(doc.Redo());
        EXPECT_EQ(doc.GetModel()->GetPartCount(), 0u);
        EXPECT_FALSE(doc.CanRedo());
        EXPECT_TRUE(doc.CanUndo());
    }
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

// Every id the model keeps, with what it names (a part by its place in the
// list and among its pieces, a hole by its place among its part's), whether
// it is kept as a part, and whether the model takes it for a live part.
using CIdEntries = std::vector<std::tuple<int32_t, std::string, bool, bool>>;
CIdEntries IdEntries(CModel& model)
{
    std::map<const CSelectableObject*, std::string> names;
    int index = 0;
    for (const auto& top : model.GetParts())
    {
        int piece = 0;
        ForEachPiece(top.get(),
                     [&](CPart* part)
                     {
                         const std::string name =
                             "part " + std::to_string(index) + " piece " + std::to_string(piece++);
                         names[part] = name;
                         for (size_t h = 0; h < part->GetHoles().size(); ++h)
                             names[part->GetHoles()[h].get()] = name + " hole " + std::to_string(h);
                     });
        ++index;
    }
    const std::vector<CPart*> registered = model.GetRegisteredParts();
    const std::set<const CSelectableObject*> parts(registered.begin(), registered.end());
    CIdEntries entries;
    for (int32_t id = 0; id < model.GetNextId(); ++id)
        if (CSelectableObject* object = model.FindObject(id))
        {
            const auto name = names.find(object);
            const bool isPart = parts.count(object) != 0;
            entries.emplace_back(id, name == names.end() ? std::string("outside the list") : name->second,
                                 isPart, isPart && model.IsValidPart(static_cast<CPart*>(object)));
        }
    EXPECT_EQ(entries.size(), model.GetObjectCount()) << "an id at or past the next id";
    return entries;
}

// Most ids come back through their parts' and holes' own records; the ones
// that those records would give back wrongly come from the model's table.
// Either way Undo and Redo give back the same ids for the same objects.
TEST_F(UndoTest, UndoAndRedoGiveBackEveryIdForItsObject)
{
    struct SCase
    {
        const char* name;
        // Leaves the model's ids in a state the records alone would not restore.
        std::function<void(CModel&, std::vector<CPart*>&)> prepare;
    };
    const SCase cases[] = {
        {"every object under its own id", [](CModel&, std::vector<CPart*>&) {}},
        {"a part kept under another id than its record carries",
         [](CModel&, std::vector<CPart*>& made) { made[4]->SetId(made[4]->GetPartId() + 100000); }},
        {"a part whose record carries the id of another",
         [](CModel&, std::vector<CPart*>& made) { made[5]->SetId(made[6]->GetPartId()); }},
        {"a hole whose record carries the id of another part's hole", [](CModel&, std::vector<CPart*>& made)
         { made[7]->GetHole(0)->SetId(made[8]->GetHole(0)->GetId()); }},
        {"a part and a hole that gave up their ids",
         [](CModel& model, std::vector<CPart*>& made)
         {
             model.UnregisterObject(made[9]->GetPartId(), made[9]);
             model.UnregisterObject(made[10]->GetHole(1)->GetId(), made[10]->GetHole(1));
         }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTolvaneDoc doc(&m_host);
        ASSERT_TRUE(doc.OnNewDocument());
        CModel& model = *doc.GetModel();
        FillModel(model, 12);
        std::vector<CPart*> made;
        for (auto it = model.GetParts().rbegin(); it != model.GetParts().rend(); ++it)
            made.push_back(it->get());
        ASSERT_GE(made[10]->GetHoles().size(), 2u);
        c.prepare(model, made);
        const CIdEntries before = IdEntries(model);
        doc.BeginUndoStep(256);
        AddTestPart(model, 0);
        const CIdEntries after = IdEntries(*doc.GetModel());
        ASSERT_TRUE(doc.Undo());
        EXPECT_EQ(IdEntries(*doc.GetModel()), before);
        ASSERT_TRUE(doc.Redo());
        EXPECT_EQ(IdEntries(*doc.GetModel()), after);
        ASSERT_TRUE(doc.Undo());
        EXPECT_EQ(IdEntries(*doc.GetModel()), before);
    }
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

// ---- viewpoints across Undo and Redo ----

// A desktop whose view follows the model as the program's view does: its
// camera and its history take the matrix of a whole-model move.
class CFollowingHost : public CFakeHost
{
public:
    void UpdateView(CView* view, CView* sender, int32_t hint, CObject* object) override
    {
        if (hint == CModel::kHintModelMoved)
            if (const auto* moved = dynamic_cast<const CModel::CMoveHint*>(object))
            {
                float* camera = view->GetRenderState().m_modelView;
                MultiplyMatrices(camera, moved->m_matrix, camera);
                if (m_history)
                    m_history->TransformAll(moved->m_matrix);
            }
        IDocumentHost::UpdateView(view, sender, hint, object);
    }

    CViewStack* m_history = nullptr;
};

enum class EOp
{
    add,
    move,
    remove,
    merge,
    reposition,
    undo,
    redo
};

// Where each part shows in each camera: the named viewpoint, the view's
// camera and its history's current entry.
using CSight = std::map<int32_t, std::array<float, 9>>;

class ViewPointUndoTest : public DocumentTestBase
{
protected:
    void SetUp() override
    {
        DocumentTestBase::SetUp();
        Start();
    }
    void TearDown() override
    {
        Stop();
        DocumentTestBase::TearDown();
    }
    // A document with two parts, a named viewpoint and a view with a camera
    // and its history.
    void Start()
    {
        {
            // Two parts away from the origin, for Merge With.
            CTolvaneDoc saved(nullptr);
            ASSERT_TRUE(saved.OnNewDocument());
            for (double x : {4.0, 6.0})
                Place(AddTestPart(*saved.GetModel(), 0), CTriplet(x, 1, -2));
            ASSERT_TRUE(saved.OnSaveDocument(File("merged.mdl")));
        }
        m_doc = std::make_unique<CTolvaneDoc>(&m_host);
        ASSERT_TRUE(m_doc->OnNewDocument());
        m_view = std::make_unique<CDocView>(*m_doc);
        // Turned a quarter about z and moved back, so that the order of a
        // product shows.
        const float camera[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0.5f, 0, -20, 1};
        std::copy(camera, camera + 16, m_view->GetRenderState().m_modelView);
        m_history = std::make_unique<CViewStack>(m_view.get(), 10);
        m_history->PushCurrent();
        m_host.m_history = m_history.get();
        ASSERT_TRUE(m_doc->GetViewPoints()->Save(u"Front", m_view.get()));
        for (double x : {-1.0, 2.0})
        {
            m_doc->BeginUndoStep(257);
            Place(AddTestPart(Model(), 0), CTriplet(x, 3, 0));
        }
        // The states before are not known to the run.
        m_doc->ClearUndo();
        m_states = {Sight()};
        m_position = 0;
    }
    void Stop()
    {
        m_host.m_history = nullptr;
        m_history.reset();
        m_view.reset();
        m_doc.reset();
    }

    CModel& Model() { return *m_doc->GetModel(); }
    static void Place(CPart* part, const CTriplet& at)
    {
        float move[16];
        MakeTranslationMatrix(move, at);
        part->Transform(move);
    }
    std::vector<CPart*> Parts()
    {
        std::vector<CPart*> parts;
        for (const auto& part : Model().GetParts())
            parts.push_back(part.get());
        return parts;
    }
    void SelectOnly(CPart* part)
    {
        Model().Select(m_view.get(), nullptr, 0);
        if (part)
            Model().Select(m_view.get(), part, 2);
    }
    CSight Sight()
    {
        const float* cameras[3] = {m_doc->GetViewPoints()->Find(u"Front")->GetModelView(),
                                   m_view->GetRenderState().m_modelView,
                                   m_history->GetCurrent()->GetModelView()};
        CSight sight;
        for (CPart* part : Parts())
        {
            float m[16];
            part->GetMatrix(m);
            std::array<float, 9>& eye = sight[part->GetPartId()];
            for (int c = 0; c < 3; ++c)
                for (int r = 0; r < 3; ++r)
                    eye[size_t(c * 3 + r)] = cameras[c][r] * m[12] + cameras[c][4 + r] * m[13] +
                                             cameras[c][8 + r] * m[14] + cameras[c][12 + r];
        }
        return sight;
    }
    // The cameras see the parts of the state as they saw them last.
    static bool SameSight(const CSight& a, const CSight& b, std::string& why)
    {
        if (a.size() != b.size())
        {
            why = "other parts";
            return false;
        }
        for (const auto& [id, eye] : a)
        {
            auto other = b.find(id);
            if (other == b.end())
            {
                why = "part " + std::to_string(id) + " missing";
                return false;
            }
            for (size_t i = 0; i < eye.size(); ++i)
                if (std::fabs(eye[i] - other->second[i]) > 1e-3f)
                {
                    why = "part " + std::to_string(id) + " seen elsewhere by camera " + std::to_string(i / 3);
                    return false;
                }
        }
        return true;
    }
    // A new state after a step: the states that Redo could reach go, and the
    // oldest when the stack is full.
    void NewState()
    {
        m_states.resize(m_position + 1);
        m_states.push_back(Sight());
        ++m_position;
        while (m_states.size() > m_doc->GetUndoStack().GetCount() + 1)
        {
            m_states.erase(m_states.begin());
            --m_position;
        }
    }
    // Runs one operation and checks the cameras against the state reached.
    ::testing::AssertionResult Run(EOp op, std::mt19937& random)
    {
        std::vector<CPart*> parts = Parts();
        auto any = [&]() -> CPart*
        {
            return parts.empty() ? nullptr
                                 : parts[std::uniform_int_distribution<size_t>(0, parts.size() - 1)(random)];
        };
        std::uniform_real_distribution<double> offset(-3, 3);
        std::string why;
        switch (op)
        {
        case EOp::add:
            m_doc->BeginUndoStep(257);
            Place(AddTestPart(Model(), 0), CTriplet(offset(random), offset(random), offset(random)));
            NewState();
            return ::testing::AssertionSuccess();
        case EOp::move:
        case EOp::remove:
        {
            CPart* part = any();
            if (!part)
                return ::testing::AssertionSuccess();
            SelectOnly(part);
            if (op == EOp::remove)
            {
                if (!Model().DeleteSelected(m_view.get()))
                    return ::testing::AssertionFailure() << "nothing deleted";
            }
            else
            {
                m_doc->BeginUndoStep(256);
                Model().TranslateSelected(m_view.get(), int(random() % 3), offset(random));
            }
            NewState();
            return ::testing::AssertionSuccess();
        }
        case EOp::merge:
            if (!m_doc->MergeWith(File("merged.mdl")) || !m_doc->CommitMerge())
                return ::testing::AssertionFailure() << "no merge";
            NewState();
            return ::testing::AssertionSuccess();
        case EOp::reposition:
            // No step: the cameras turn with the parts.
            SelectOnly(random() % 4 == 0 ? nullptr : any());
            Model().Reposition(m_view.get());
            break;
        case EOp::undo:
            if (!m_doc->Undo())
                return ::testing::AssertionSuccess();
            --m_position;
            break;
        case EOp::redo:
            if (!m_doc->Redo())
                return ::testing::AssertionSuccess();
            ++m_position;
            break;
        }
        if (!SameSight(Sight(), m_states[m_position], why))
            return ::testing::AssertionFailure() << why;
        return ::testing::AssertionSuccess();
    }

    CFollowingHost m_host;
    std::unique_ptr<CTolvaneDoc> m_doc;
    std::unique_ptr<CDocView> m_view;
    std::unique_ptr<CViewStack> m_history;
    std::vector<CSight> m_states;
    size_t m_position = 0;
};

TEST_F(ViewPointUndoTest, AfterUndoAndRedoTheCamerasSeeThePartsAsBefore)
{
    using enum EOp;
    const struct
    {
        const char* name;
        std::vector<EOp> ops;
    } cases[] = {
        {"merge, reposition, undo", {merge, reposition, undo}},
        {"reposition, undo, redo", {reposition, undo, redo}},
        {"move, reposition, undo twice, redo twice", {move, reposition, undo, undo, redo, redo}},
        {"two repositions between steps",
         {reposition, add, reposition, remove, reposition, undo, undo, undo, redo}},
        {"reposition after undo, then redo", {add, undo, reposition, redo, undo}},
    };
    for (const auto& c : cases)
    {
        Stop();
        Start();
        std::mt19937 random(7);
        for (size_t i = 0; i < c.ops.size(); ++i)
            ASSERT_TRUE(Run(c.ops[i], random)) << c.name << ", operation " << i;
    }
}

TEST_F(ViewPointUndoTest, ARandomRunOfEditsUndoesAndRedoesKeepsTheCamerasOnTheParts)
{
    std::mt19937 random(20261217);
    const EOp ops[] = {EOp::add,        EOp::move, EOp::remove, EOp::merge,
                       EOp::reposition, EOp::undo, EOp::undo,   EOp::redo};
    for (int i = 0; i < 400; ++i)
    {
        const EOp op = ops[random() % std::size(ops)];
        // The model stays small: merges only while it is.
        if (op == EOp::merge && Model().GetPartCount() > 12)
            continue;
        ASSERT_TRUE(Run(op, random)) << "operation " << i << " (" << int(op) << ")";
    }
}

// ---- display lists ----

// The packed form, against a packer that takes one byte at a time: lengths on
// both sides of the groups of eight and of the vector's last bytes, contents
// from all zeros to no zero (any byte value, the top bit too).
TEST(UndoSnapshotPackingTest, PacksAsByteByByteAndUnpacksToTheSameBytes)
{
    const auto byteByByte = [](const std::vector<uint8_t>& bytes)
    {
        std::vector<uint8_t> packed;
        for (int i = 0; i < 8; ++i)
            packed.push_back(uint8_t(uint64_t(bytes.size()) >> (8 * i)));
        for (size_t group = 0; group < bytes.size(); group += 8)
        {
            const size_t mask = packed.size();
            packed.push_back(0);
            for (size_t i = group; i < std::min(bytes.size(), group + 8); ++i)
                if (bytes[i] != 0)
                {
                    packed[mask] = uint8_t(packed[mask] | (1u << (i - group)));
                    packed.push_back(bytes[i]);
                }
        }
        return packed;
    };
    std::mt19937 random(7);
    for (const size_t size : {0, 1, 7, 8, 9, 15, 16, 17, 24, 31, 33, 64, 65, 71, 1000, 4099})
        for (const unsigned percent : {0u, 5u, 50u, 95u, 100u})
        {
            std::vector<uint8_t> bytes(size);
            for (uint8_t& byte : bytes)
                if (random() % 100 < percent)
                    byte = uint8_t(1 + random() % 255);
            const std::vector<uint8_t> packed = CUndoModel::PackSnapshot(bytes);
            EXPECT_EQ(packed, byteByByte(bytes)) << size << " bytes, " << percent << "% not zero";
            EXPECT_EQ(CUndoModel::UnpackSnapshot(packed), bytes)
                << size << " bytes, " << percent << "% not zero";
        }
}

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
