/*
 * Tests how the parts of a model affect one another: links, selection, bolts in shared holes,
 * screws that are added by themselves, and the menu items and commands a part offers. A test
 * builds parts against the fixture's model, drives them through their public calls, then reads the
 * outcome back from the view, the model, the holes or the return values. Menus and command states
 * go to two small recorders that take the place of real user interface objects.
 */
#include "framework/Part.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/CmdUI.h"
#include "framework/ContextMenu.h"
#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "model/Block.h"
#include "model/Blocks.h"
#include "model/CoreClasses.h"
#include "model/Model.h"
#include "model/Unit.h"
#include "platform/MemoryServices.h"
#include "tests/support/TestParts.h"

namespace
{

// Both fields start at -1, so a test can tell a command that was never updated from one that was
// disabled (0).
class CRecordingCmdUI : public CCmdUI
{
public:
    void Enable(bool enable) override { m_enabled = enable ? 1 : 0; }
    void SetCheck(int check) override { m_check = check; }
    int m_enabled = -1;
    int m_check = -1;
};

// Separators and items go into one list, a separator as id 0 with the text "-", so a single
// comparison checks content and order together.
class CRecordingMenu : public CContextMenu
{
public:
    void AppendSeparator() override { m_items.push_back({0, u"-"}); }
    void AppendItem(int32_t commandId, const std::u16string& text) override
    {
        m_items.push_back({commandId, text});
    }

    struct SItem
    {
        int32_t id;
        std::u16string text;
        bool operator==(const SItem&) const = default;
    };
    std::vector<SItem> m_items;
};

class LinkTest : public CJoinTest
{
protected:
    LinkTest() : CJoinTest(1) {}

    // Selection is looked up through the view's render state, so the answer is the one for this
    // view: 1 selected, 0 not.
    int Selected(CPart* part) { return part->IsSelected(&m_view->GetRenderState()); }
};

TEST_F(LinkTest, LinkedPartsMoveWithThePartThatLeads)
{
    CTestStrip* lead = Add<CTestStrip>(1);
    CTestStrip* follower = Add<CTestStrip>(1);
    CTestStrip* next = Add<CTestStrip>(1);
    // With 0 the link goes one way, from lead to follower; the 1 on the next link makes it mutual.
    lead->Link(follower, 0);
    follower->Link(next, 1);
    EXPECT_TRUE(lead->MovesWith(follower));
    EXPECT_TRUE(lead->MovesWith(next)) << "links of links follow too";
    EXPECT_FALSE(follower->MovesWith(lead)) << "the link is one way";
    // The 1 removes the link in both directions, which is why the check that follows asks from
    // next's side.
    follower->Unlink(next, 1);
    EXPECT_FALSE(next->IsLinked(follower));
    EXPECT_FALSE(lead->MovesWith(next));
}

TEST_F(LinkTest, UnselectingClearsTheViewsUnitsButTogglingDoesNot)
{
    CTestStrip* part = Add<CTestStrip>(2);
    auto* unit = new CUnit;
    m_view->SetTemporaryUnit(unit);
    m_view->SetCurrentUnit(unit);
    m_view->SetPivotHole(part->GetHole(0));
    // Any nonzero mode would do; it only has to differ from the 0 expected after the reset.
    m_view->GetRenderState().m_handleMode = 3;

    // -1 toggles: the first call takes the part from 0 to 1, the second back to 0, and neither
    // touches the view's units or pivot hole.
    part->Select(m_view.get(), -1);
    EXPECT_EQ(Selected(part), 1);
    EXPECT_EQ(m_view->GetTemporaryUnit(), unit);
    part->Select(m_view.get(), -1);
    EXPECT_EQ(Selected(part), 0);
    EXPECT_EQ(m_view->GetPivotHole(), part->GetHole(0));

    // Unselecting a part that is not selected still clears them.
    part->Select(m_view.get(), 0);
    EXPECT_EQ(m_view->GetTemporaryUnit(), nullptr);
    EXPECT_EQ(m_view->GetCurrentUnit(), nullptr);
    EXPECT_EQ(m_view->GetPivotHole(), nullptr);
    EXPECT_EQ(m_view->GetRenderState().m_handleMode, 0);
}

TEST_F(LinkTest, ClickSelectsThePartOrItsMasterAndLeavesASoleFreePartAlone)
{
    CTestStrip* part = Add<CTestStrip>(1);
    CTestStrip* other = Add<CTestStrip>(1);
    part->Select(m_view.get(), 1);
    EXPECT_EQ(part->OnPick(m_view.get(), m_model.get(), 0, 1), 0) << "the sole selection stays as it is";
    // The 0x4 makes the pick add to the selection, so both parts end up selected. The same pick
    // with 0 replaces the selection and drops part.
    EXPECT_EQ(other->OnPick(m_view.get(), m_model.get(), 0x4, 2), 1);
    EXPECT_EQ(Selected(part), 1);
    EXPECT_EQ(Selected(other), 1);
    EXPECT_EQ(other->OnPick(m_view.get(), m_model.get(), 0, 1), 1);
    EXPECT_EQ(Selected(part), 0);

    CTestStrip* slave = Add<CTestStrip>(1);
    slave->SetMaster(part);
    slave->SetAttachmentMode(CPart::kSlave);
    // The pick lands on the slave but selects its master, so part goes from 0 to 1 while slave
    // stays at 0.
    EXPECT_EQ(slave->OnPick(m_view.get(), m_model.get(), 0, 1), 1);
    EXPECT_EQ(Selected(part), 1);
    EXPECT_EQ(Selected(slave), 0);
}

TEST_F(LinkTest, ExtendSelectionGoesThroughBoltsAndLinksOnce)
{
    CTestStrip* start = Add<CTestStrip>(2);
    CTestStrip* onBolt = Add<CTestStrip>(2);
    CTestStrip* farther = Add<CTestStrip>(2);
    CTestStrip* linked = Add<CTestStrip>(1);
    CTestStrip* unrelated = Add<CTestStrip>(1);
    auto* bolt = Add<CTestBolt>();
    start->GetHole(0)->InsertOccupant(bolt, 0, 0);
    float m[16];
    // Moves onBolt up by one strip thickness so that it lies on start with their first holes in
    // line; the bolt can then be threaded through.
    MakeTranslationMatrix(m, CTriplet(0, 0, CTestStrip::kThickness));
    onBolt->SetMatrix(m);
    ASSERT_TRUE(bolt->ThreadThroughHole(onBolt->GetHole(0)));
    auto* second = Add<CTestBolt>();
    onBolt->GetHole(1)->InsertOccupant(second, 0, 0);
    // The bolt is attached to the hole and the hole is given its occupant in separate calls, so
    // that the joint is known from both ends.
    second->AttachToHole(farther->GetHole(0), 0);
    farther->GetHole(0)->AssignOccupant(second);
    // Linked both ways: the walk must still end.
    start->Link(linked, 1);

    // The walk goes from start to bolt, through bolt to onBolt, and over the link to linked. It
    // does not go on from onBolt to second, so farther is not reached either.
    start->SelectConnected(m_view.get(), 1, 0);
    EXPECT_EQ(Selected(start), 1);
    EXPECT_EQ(Selected(bolt), 1);
    EXPECT_EQ(Selected(onBolt), 1);
    EXPECT_EQ(Selected(linked), 1);
    EXPECT_EQ(Selected(second), 0) << "a bolt's parts select only themselves";
    EXPECT_EQ(Selected(farther), 0);
    EXPECT_EQ(Selected(unrelated), 0);
}

TEST_F(LinkTest, BossedPartGetsAGrubScrewInItsLastHole)
{
    CBlock* block = m_model->GetBlocks()->FindOrCreate(u"Wheels");
    // Set before the wheel is added, because the screw created during the add is expected to land
    // in the current block.
    m_model->SetCurrentBlock(block);
    auto* wheel = new CTestBossWheel(m_model.get());
    wheel->AddToModel(m_model.get());
    ASSERT_EQ(m_model->GetPartCount(), 2u);
    CPart* screw = wheel->GetHole(1)->GetOccupant();
    ASSERT_NE(screw, nullptr);
    EXPECT_EQ(screw->GetCatalogueIndex(), 310);
    EXPECT_TRUE(m_model->IsInPartList(screw));
    EXPECT_EQ(screw->GetBlock(), block);
    EXPECT_EQ(m_model->GetRedrawList().back(), screw);
    // Pushed in: its far end is flush with the hole's far face.
    float world[16], m[16], relative[16];
    wheel->GetHole(1)->GetWorldMatrix(world);
    screw->GetMatrix(m);
    // Gives the screw's position in the hole's own frame, so the check does not depend on where
    // the wheel stands. Element 14 is the shift along the hole's axis: about -0.10625 here, since
    // -0.10625 + 0.15625 = 0.05.
    MultiplyInverse(world, m, relative);
    EXPECT_NEAR(relative[14] + 0.15625, 0.05, 1e-5);
}

TEST_F(LinkTest, GrubScrewThatFindsItsHoleTakenIsDeletedWithItsId)
{
    auto* wheel = new CTestBossWheel(m_model.get());
    auto* blocker = Add<CTestBolt>();
    wheel->GetHole(1)->AssignOccupant(blocker);
    // Both numbers are taken once the wheel and the blocker exist, so only the screw can change
    // them. If the next id is 10, the screw takes 10, the counter stays at 11 after the deletion,
    // and looking up 10 finds nothing.
    const size_t objects = m_model->GetObjectCount();
    const int32_t nextId = m_model->GetNextId();
    wheel->AddToModel(m_model.get());
    EXPECT_EQ(m_model->GetPartCount(), 2u);
    EXPECT_EQ(wheel->GetHole(1)->GetOccupant(), blocker);
    // The screw got an id and gave it back.
    EXPECT_EQ(m_model->GetNextId(), nextId + 1);
    EXPECT_EQ(m_model->GetObjectCount(), objects);
    EXPECT_EQ(m_model->FindObject(nextId), nullptr);
    // The occupant was set on the hole alone, so it is taken off the same way before the model is
    // torn down.
    wheel->GetHole(1)->AssignOccupant(nullptr);
}

TEST_F(LinkTest, CompanionHostsAppendTheirAddPartItems)
{
    CTestPulley pulley(m_model.get());
    CRecordingMenu menu;
    pulley.CustomizeContextMenu(menu);
    EXPECT_EQ(menu.m_items, (std::vector<CRecordingMenu::SItem>{{0, u"-"}, {165, u"Add Part No. 142c"}}));

    CRecordingMenu none;
    const int32_t unknown[] = {1, 2};
    CPart::AppendCompanionItems(none, unknown);
    EXPECT_TRUE(none.m_items.empty()) << "no separator without items";
    EXPECT_EQ(pulley.GetContextMenuId(), 210);
    CTestBolt bolt(m_model.get());
    EXPECT_EQ(bolt.GetContextMenuId(), 212);
}

TEST_F(LinkTest, ScrewEnablesItsCommandsWherePlainPartsDisableThem)
{
    CTestStrip strip(m_model.get(), 1);
    CTestBolt bolt(m_model.get());
    using Update = int (*)(CPart&, CCmdUI*);
    // The first three updates return nothing, so their wrappers give -1 for "no answer"; the last
    // two pass on the part's own result.
    const Update updates[] = {
        [](CPart& p, CCmdUI* ui)
        {
            p.OnUpdateAddNut(ui);
            return -1;
        },
        [](CPart& p, CCmdUI* ui)
        {
            p.OnUpdateAddWasher(ui);
            return -1;
        },
        [](CPart& p, CCmdUI* ui)
        {
            p.OnUpdateAddPart(ui);
            return -1;
        },
        [](CPart& p, CCmdUI* ui) { return p.OnUpdateHook(ui); },
        [](CPart& p, CCmdUI* ui) { return p.OnUpdateTighten(ui); },
    };
    for (size_t i = 0; i < std::size(updates); ++i)
    {
        // Fresh recorders on each pass keep one command's state from satisfying the check for the
        // next.
        CRecordingCmdUI forStrip, forBolt;
        const int stripAnswer = updates[i](strip, &forStrip);
        const int boltAnswer = updates[i](bolt, &forBolt);
        EXPECT_EQ(forStrip.m_enabled, 0) << i;
        EXPECT_EQ(forBolt.m_enabled, 1) << i;
        if (stripAnswer != -1)
        {
            EXPECT_EQ(stripAnswer, 0) << i;
            EXPECT_EQ(boltAnswer, 1) << i;
        }
    }
    CRecordingCmdUI hooked;
    EXPECT_EQ(bolt.OnUpdateSelectHookedParts(m_view.get(), &hooked), 0) << "a loose bolt holds nothing";
    EXPECT_EQ(hooked.m_enabled, 0);
}

TEST_F(LinkTest, MotionRatioWithItselfIsZeroWithoutAskingTheEngagements)
{
    CTestStrip* part = Add<CTestStrip>(1);
    CUnit unit;
    // 7 is a marker: finding it unchanged shows that the early return leaves the output argument
    // unwritten.
    int kind = 7;
    EXPECT_EQ(part->GetMotionRatio(m_view.get(), &unit, part, &unit, 0, &kind), 0.0);
    EXPECT_EQ(kind, 7);
    EXPECT_EQ(part->AddToUnit(&unit), 1);
    EXPECT_TRUE(unit.IsStop(part));
    EXPECT_EQ(part->AddToUnit(&unit), 0) << "already a stop";
}

} // namespace
