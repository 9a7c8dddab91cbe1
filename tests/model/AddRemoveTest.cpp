/*
 * Tests of adding parts to a model and deleting them, by command, by catalogue index and by clicks
 * on holes. Most cases run on a join fixture whose document only notes the undo step ids and the
 * modified flag, so a test can read back which steps an action recorded. The last two run on a
 * real document, because they look at what is left in its undo stack and at the model an undo
 * restores. Both fixtures show messages through in-memory services, which keep the shown ids and
 * texts and give a preset answer. Parts are mostly put straight into the model, selected in the
 * view, and then acted on through the model's own calls.
 */
#include "model/Model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/CmdUI.h"
#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "model/CoreClasses.h"
#include "model/Engagement.h"
#include "model/TolvaneDoc.h"
#include "model/Unit.h"
#include "platform/MemoryServices.h"
#include "tests/model/DocumentFixture.h"
#include "tests/support/TestParts.h"

namespace
{

// The matrix passed is a pure translation in absolute coordinates, not a shift from where the part
// stands. The offsets land in elements 12, 13 and 14, which is where the tests below read a
// position back.
void Place(CPart* part, double x, double y, double z)
{
    float m[16];
    MakeTranslationMatrix(m, CTriplet(x, y, z));
    part->SetMatrix(m);
}

class CRecordingCmdUI : public CCmdUI
{
public:
    void Enable(bool enable) override { m_enabled = enable ? 1 : 0; }
    void SetCheck(int) override {}
    // Starts at -1 so that an update which never calls Enable differs from one that disables: the
    // tests expect exactly 0 or 1.
    int m_enabled = -1;
};

class AddRemoveTest : public CJoinTest
{
protected:
    AddRemoveTest() : CJoinTest(13) {}

    // Gives the ids in the order shown, for the whole test so far. Nothing is cleared between
    // calls, so a second refusal is seen as a longer list and not as a fresh one.
    std::vector<int32_t> MessageIds() const
    {
        std::vector<int32_t> ids;
        for (const auto& shown : m_services.messages.m_shown)
            ids.push_back(shown.stringId);
        return ids;
    }

    // Selection is asked for through the view's render state, so the answer is the one for this
    // view. It comes back as a number, 0 or 1, which the tests compare directly.
    int Selected(CPart* part) { return part->IsSelected(&m_view->GetRenderState()); }
};

TEST_F(AddRemoveTest, FirstPartNeedsNoSelectionAndLaterOnesASelectedHost)
{
    EXPECT_TRUE(m_model->AddPart(m_view.get(), 0));
    EXPECT_EQ(m_document.m_undoSteps, std::vector<int32_t>{257});
    ASSERT_EQ(m_model->GetPartCount(), 1u);
    CPart* first = m_model->GetParts().front().get();
    EXPECT_EQ(Selected(first), 0) << "the first part is left unselected";
    EXPECT_TRUE(m_document.m_modified);
    EXPECT_EQ(first->GetBlock(), m_model->GetCurrentBlock());

    // With one part in the model and none selected there is no host, so the add is refused with
    // message 151. The step list keeps its single entry from the first add.
    EXPECT_FALSE(m_model->AddPart(m_view.get(), 0));
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{151});
    EXPECT_EQ(m_document.m_undoSteps.size(), 1u) << "a refused add records no step";
    EXPECT_EQ(m_model->GetPartCount(), 1u);

    // A strip does not take a strip either.
    first->Select(m_view.get(), 1);
    EXPECT_FALSE(m_model->AddPart(m_view.get(), 0));
    EXPECT_EQ(MessageIds(), (std::vector<int32_t>{151, 151}));
}

TEST_F(AddRemoveTest, AnIndexWithoutAClassAddsNothingAndRecordsNoStep)
{
    // The index is tried in an empty model and again with a selected bolt, the two states in which
    // an add is otherwise possible. The failure can then only come from the index, and unlike a
    // missing host it shows no message.
    EXPECT_FALSE(m_model->AddPart(m_view.get(), 1013));
    CTestBolt* bolt = Add<CTestBolt>();
    bolt->Select(m_view.get(), 1);
    EXPECT_FALSE(m_model->AddPart(m_view.get(), 1013));
    EXPECT_TRUE(m_document.m_undoSteps.empty());
    EXPECT_TRUE(m_services.messages.m_shown.empty());
}

TEST_F(AddRemoveTest, SelectedBoltTakesNutsAndWashersThroughTheirFreeHoles)
{
    CTestBolt* bolt = Add<CTestBolt>(1.0);
    CTestStrip* strip = Add<CTestStrip>(1);
    // Puts the bolt into the strip's hole first, so the bolt already passes through one hole. The
    // washer and the nut then make the three holes counted below, and the four parts are bolt,
    // strip, washer and nut.
    ASSERT_EQ(strip->GetHole(0)->InsertOccupant(bolt, 0, 0), 1);
    bolt->Select(m_view.get(), 1);

    ASSERT_EQ(bolt->AddWasher(m_view.get(), m_model.get()), 1);
    ASSERT_EQ(bolt->AddNut(m_view.get(), m_model.get()), 1);
    ASSERT_EQ(m_model->GetPartCount(), 4u);
    // A newly added part stands at the front of the part list, so the front is the nut, added
    // last. Tests further down find the new part the same way.
    auto* nut = dynamic_cast<CTestNut*>(m_model->GetParts().front().get());
    ASSERT_NE(nut, nullptr) << "the default nut";
    EXPECT_EQ(nut->GetHole(0)->GetOccupant(), bolt);
    EXPECT_EQ(bolt->GetThroughHoles().size(), 3u);
    EXPECT_EQ(Selected(bolt), 1) << "the bolt stays selected for the next one";
    EXPECT_EQ(m_document.m_undoSteps, (std::vector<int32_t>{257, 257}));
    // Each one lies on the far face of those before it.
    const double nutNearFace = nut->GetHole(0)->GetFaceDepth(-1);
    // Depths are compared along the bolt: -1 asks for a hole's near face and 1 for its far face.
    // The nut's near face must meet the farthest far face among the holes before its own, which
    // covers the washer as well as the strip.
    EXPECT_NEAR(nutNearFace, bolt->GetMaxFarFaceBefore(nut->GetHole(0)), 1e-5);
    EXPECT_GT(nutNearFace, strip->GetHole(0)->GetFaceDepth(1) - 1e-5);
}

TEST_F(AddRemoveTest, CompanionCommandsAddTheirCataloguePart)
{
    struct Case
    {
        int32_t command;
        int32_t index;
    } cases[] = {{165, 524}, {182, 941}, {197, 360}, {419, 529}, {417, 871}, {174, 523}};
    for (const Case& c : cases)
    {
        const CModel::SCompanionCommand* command = CModel::FindCompanionCommand(c.command);
        ASSERT_NE(command, nullptr) << c.command;
        EXPECT_EQ(command->index, c.index) << c.command;
    }
    EXPECT_EQ(CModel::GetCompanionCommands().size(), 33u);
    // A command outside the table has to fail in both ways: the lookup gives null, and adding by
    // that command returns false even though the model is empty and would take a first part.
    EXPECT_EQ(CModel::FindCompanionCommand(177), nullptr);
    EXPECT_FALSE(m_model->AddPartByCommand(m_view.get(), 177));

    // The tyre goes onto the selected pulley, placed by the pulley.
    CTestPulley* pulley = Add<CTestPulley>();
    Place(pulley, 1, 2, 3);
    pulley->Select(m_view.get(), 1);
    EXPECT_TRUE(m_model->AddPartByCommand(m_view.get(), 165));
    ASSERT_EQ(m_model->GetPartCount(), 2u);
    CPart* tyre = m_model->GetParts().front().get();
    EXPECT_EQ(tyre->GetCatalogueIndex(), 524);
    float m[16];
    tyre->GetMatrix(m);
    // The pulley stands at z = 3 and the tyre ends at 3.25, so the tyre takes the pulley's
    // position plus an offset of 0.25 along z.
    EXPECT_NEAR(m[14], 3.25f, 1e-6);
}

TEST_F(AddRemoveTest, AddPartIsEnabledByTheSoleSelectedPartOrAnEmptyModel)
{
    CRecordingCmdUI empty;
    m_model->UpdateAddPartUI(m_view.get(), &empty);
    EXPECT_EQ(empty.m_enabled, 1);

    CTestStrip* strip = Add<CTestStrip>(1);
    CTestBolt* bolt = Add<CTestBolt>();
    struct Case
    {
        std::vector<CPart*> selected;
        // Only the bolt alone enables the command. A strip alone takes no part, and the bolt
        // together with the strip fails because the selection is no longer a single part. With
        // parts present, an empty selection disables it too.
        int enabled;
    } cases[] = {{{}, 0}, {{strip}, 0}, {{bolt}, 1}, {{bolt, strip}, 0}};
    for (const Case& c : cases)
    {
        // A null part with 0 clears the whole selection, so each case starts without what the
        // previous one selected.
        m_model->Select(m_view.get(), nullptr, 0);
        for (CPart* part : c.selected)
            part->Select(m_view.get(), 1);
        CRecordingCmdUI ui;
        m_model->UpdateAddPartUI(m_view.get(), &ui);
        EXPECT_EQ(ui.m_enabled, c.enabled) << c.selected.size();
    }
}

TEST_F(AddRemoveTest, DeleteMarksTheDocumentModifiedEvenWhenNothingIsLeft)
{
    // With one part the delete empties the model, with two it leaves one; the document must count
    // as modified in both cases.
    for (int parts : {1, 2})
    {
        std::vector<CTestStrip*> strips;
        for (int i = 0; i < parts; ++i)
            strips.push_back(Add<CTestStrip>(1));
        strips[0]->Select(m_view.get(), 1);
        // Reset after the setup, so that the flag and the step seen below can only come from the
        // delete.
        m_document.m_modified = false;
        m_document.m_undoSteps.clear();
        EXPECT_TRUE(m_model->DeleteSelected(m_view.get()));
        EXPECT_EQ(m_model->GetPartCount(), size_t(parts - 1));
        EXPECT_TRUE(m_document.m_modified) << parts;
        EXPECT_EQ(m_document.m_undoSteps, std::vector<int32_t>{258});
        m_model->Select(m_view.get(), nullptr, 0);
        while (m_model->GetPartCount() != 0)
            m_model->GetParts().front()->Delete(m_view.get(), m_model.get());
    }
}

TEST_F(AddRemoveTest, DeletingAPartDeletesTheUnitsItBreaks)
{
    CTestStrip* shared = Add<CTestStrip>(1);
    CTestStrip* other = Add<CTestStrip>(1);
    CTestStrip* pivot = Add<CTestStrip>(1);
    // Pivot: broken. One of two masters: kept. A stop of a unit that has no
    // master yet: kept, it is still being defined.
    CUnit* crank = m_model->NewUnit(u"Crank");
    crank->AddMaster(other);
    crank->SetPivot(shared);
    CUnit* arm = m_model->NewUnit(u"Arm");
    arm->AddMaster(shared);
    arm->AddMaster(other);
    arm->SetPivot(pivot);
    CUnit* draft = m_model->NewUnit(u"Draft");
    draft->AddStop(shared, true);
    draft->SetPivot(pivot);

    shared->Select(m_view.get(), 1);
    ASSERT_TRUE(m_model->DeleteSelected(m_view.get()));
    EXPECT_EQ(m_model->FindUnit(u"Crank"), nullptr);
    // The pointer itself is compared: a unit that survives stays the same object and merely loses
    // the deleted part from its lists.
    ASSERT_EQ(m_model->FindUnit(u"Arm"), arm);
    EXPECT_EQ(arm->GetMasters(), std::vector<CPart*>{other});
    ASSERT_EQ(m_model->FindUnit(u"Draft"), draft);
    EXPECT_TRUE(draft->GetStops().empty());
    // Three units named the deleted strip, but only the one that was destroyed is reported. Losing
    // one of two masters, or a stop of an unfinished unit, passes without a message.
    ASSERT_EQ(m_services.messages.m_shown.size(), 1u);
    EXPECT_EQ(m_services.messages.m_shown[0].stringId, 137);
    EXPECT_EQ(
        m_services.messages.m_shown[0].text,
        u"The Part you have just deleted was a component of Unit 'Crank'. This Unit has been deleted too.");

    // The last master goes: the unit goes.
    other->Select(m_view.get(), 1);
    ASSERT_TRUE(m_model->DeleteSelected(m_view.get()));
    EXPECT_EQ(m_model->FindUnit(u"Arm"), nullptr);
}

// A selection goes in one Delete, as Select All and Delete takes it: every
// part left lets go of each part that went, wherever the two stood in the
// list and in the selection, and keeps where it is and what it names among
// the parts left. The copy of the selection is trimmed of the others alike.
TEST_F(AddRemoveTest, DeletingASelectionUnhooksThePartsLeftFromEveryPartGone)
{
    using SPairs = std::vector<std::pair<int, int>>;
    // The numbers are positions in the order the strips are made, 0 to 4. A link is set once and
    // holds for both strips, while a master is named by its follower only.
    struct SCase
    {
        const char* name;
        SPairs links;   // both ways
        SPairs masters; // follower, master
        std::vector<int> selected;
    };
    const SCase cases[] = {
        {"every part, each linked to the next", {{0, 1}, {1, 2}, {2, 3}, {3, 4}}, {}, {0, 1, 2, 3, 4}},
        {"every other part, each linked to the next", {{0, 1}, {1, 2}, {2, 3}, {3, 4}}, {}, {0, 2, 4}},
        {"a chain of masters cut in two places", {}, {{1, 0}, {2, 1}, {3, 2}, {4, 3}}, {1, 3}},
        {"both ends of the list named from the middle", {{2, 0}, {2, 4}}, {{1, 0}, {3, 4}}, {0, 4}},
        {"the middle named from both ends", {{0, 2}}, {{4, 2}, {2, 1}}, {1, 2}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<CPart*> strips;
        for (int i = 0; i < 5; ++i)
        {
            strips.push_back(Add<CTestStrip>(3));
            // Each strip gets a place of its own, strip 3 for instance (6, 4, 1.5), so a matrix
            // that changed or was taken from another strip would show in the comparison after the
            // delete.
            Place(strips.back(), 2.0 * i, 1.0 + i, 0.5 * i);
        }
        for (const auto& [a, b] : c.links)
            strips[a]->Link(strips[b], 1);
        for (const auto& [follower, master] : c.masters)
            strips[follower]->SetMaster(strips[master]);
        std::vector<std::vector<float>> before;
        for (CPart* strip : strips)
        {
            float m[16];
            strip->GetMatrix(m);
            before.emplace_back(m, m + 16);
        }
        m_model->DeselectAll(m_view.get());
        for (int i : c.selected)
            strips[i]->Select(m_view.get(), 1);
        EXPECT_TRUE(m_model->CopyToClipboard(m_view.get()));
        // Every strip's id and its holes', by strip.
        std::vector<std::vector<std::pair<int32_t, const CSelectableObject*>>> registered;
        for (CPart* strip : strips)
        {
            registered.push_back({{strip->GetPartId(), strip}});
            for (const auto& hole : strip->GetHoles())
                registered.back().emplace_back(hole->GetId(), hole.get());
        }
        const size_t objectsBefore = m_model->GetObjectCount();
        ASSERT_TRUE(m_model->DeleteSelected(m_view.get()));

        // Compares addresses only and never looks into the part, so it may be given a strip that
        // has been deleted. For null it returns false, which lets a strip without a master pass
        // the check below.
        const auto went = [&](const CPart* part)
        {
            for (int i : c.selected)
                if (strips[i] == part)
                    return true;
            return false;
        };
        EXPECT_EQ(m_model->GetPartCount(), strips.size() - c.selected.size());
        // A part gone gives up its id and its holes' ids; one left keeps them.
        size_t idsGone = 0;
        for (size_t i = 0; i < strips.size(); ++i)
            for (const auto& [id, object] : registered[i])
            {
                SCOPED_TRACE("strip " + std::to_string(i) + ", id " + std::to_string(id));
                EXPECT_EQ(m_model->FindObject(id), went(strips[i]) ? nullptr : object);
                idsGone += went(strips[i]) ? 1 : 0;
            }
        // A strip with three holes accounts for four ids, so deleting strips 1 and 3 must lower
        // the count by exactly eight. Equality also shows that the delete neither dropped nor
        // added any other object.
        EXPECT_EQ(m_model->GetObjectCount(), objectsBefore - idsGone);
        for (size_t i = 0; i < strips.size(); ++i)
        {
            CPart* strip = strips[i];
            if (went(strip))
                continue;
            SCOPED_TRACE("strip " + std::to_string(i));
            EXPECT_TRUE(m_model->IsInPartList(strip));
            // In the chain of masters, strips 1 and 3 go: strip 2 followed 1 and strip 4 followed
            // 3, so both must have let go, while strip 0 had no master to begin with.
            EXPECT_FALSE(went(strip->GetMaster()));
            for (const CPart* linked : strip->GetLinkedParts())
                EXPECT_FALSE(went(linked));
            float m[16];
            strip->GetMatrix(m);
            // Compared exactly, without a tolerance: letting go of a master or a link must leave
            // the matrix untouched, not recompute it to nearly the same value.
            EXPECT_EQ(std::vector<float>(m, m + 16), before[i]);
        }
        for (const auto& [a, b] : c.links)
            if (!went(strips[a]) && !went(strips[b]))
            {
                EXPECT_TRUE(strips[a]->IsLinked(strips[b]) && strips[b]->IsLinked(strips[a]));
            }
        for (const auto& [follower, master] : c.masters)
            if (!went(strips[follower]) && !went(strips[master]))
            {
                EXPECT_EQ(strips[follower]->GetMaster(), strips[master]);
            }

        // The next case in an empty model.
        m_model->SelectAll(m_view.get());
        // The first case has already deleted all its strips. With nothing left to remove, the
        // asserted delete would have no success to report, so it is skipped.
        if (m_model->GetPartCount() != 0)
        {
            ASSERT_TRUE(m_model->DeleteSelected(m_view.get()));
        }
        ASSERT_EQ(m_model->GetPartCount(), 0u);
    }
}

// The parts left by one Delete of several let go of every kind of reference
// to the parts that went: a hole's occupant, a link, an engagement, a unit's
// stop and a broken unit; they keep their ids, their holes' ids, and whatever
// they name among themselves.
TEST_F(AddRemoveTest, DeletingSeveralPartsUnhooksEveryKindOfReferenceOfThePartsLeft)
{
    CTestStrip* kept = Add<CTestStrip>(2);
    CTestStrip* neighbour = Add<CTestStrip>(1);
    CTestBolt* bolt = Add<CTestBolt>(1.0);
    CTestStrip* gone = Add<CTestStrip>(1);
    ASSERT_EQ(kept->GetHole(0)->InsertOccupant(bolt, 0, 0), 1);
    kept->Link(gone, 1);
    kept->Link(neighbour, 1);
    // The engagement list takes ownership of each engagement. One of the two names a strip that
    // will go and the other only strips that stay, so exactly one should survive.
    m_model->GetEngagements().Add(std::make_unique<CEngagement>(kept, gone));
    m_model->GetEngagements().Add(std::make_unique<CEngagement>(kept, neighbour));
    CUnit* arm = m_model->NewUnit(u"Arm");
    arm->AddMaster(kept);
    arm->AddStop(gone, true);
    arm->SetPivot(neighbour);
    // This unit has its master among the parts kept and only its pivot among those deleted, so its
    // removal is due to the pivot alone. The unit before it loses just a stop and must stay.
    CUnit* crank = m_model->NewUnit(u"Crank");
    crank->AddMaster(neighbour);
    crank->SetPivot(bolt);
    const std::vector<std::pair<int32_t, const CSelectableObject*>> keptIds = {
        {kept->GetPartId(), kept},
        {kept->GetHole(0)->GetId(), kept->GetHole(0)},
        {kept->GetHole(1)->GetId(), kept->GetHole(1)},
        {neighbour->GetPartId(), neighbour},
        {neighbour->GetHole(0)->GetId(), neighbour->GetHole(0)},
    };
    // Copied as plain numbers now, since after the delete neither pointer may be used to ask for
    // an id.
    const int32_t goneId = gone->GetPartId();
    const int32_t boltId = bolt->GetPartId();

    m_model->DeselectAll(m_view.get());
    bolt->Select(m_view.get(), 1);
    gone->Select(m_view.get(), 1);
    ASSERT_TRUE(m_model->DeleteSelected(m_view.get()));

    ASSERT_EQ(m_model->GetPartCount(), 2u);
    EXPECT_TRUE(m_model->IsInPartList(kept));
    EXPECT_TRUE(m_model->IsInPartList(neighbour));
    EXPECT_TRUE(kept->GetHole(0)->IsFree());
    EXPECT_EQ(kept->GetLinkedParts(), std::vector<CPart*>{neighbour});
    EXPECT_TRUE(neighbour->IsLinked(kept));
    ASSERT_EQ(m_model->GetEngagements().GetCount(), 1u);
    // The count alone could hide the wrong engagement being dropped, so the one left is checked to
    // name no part but the two kept.
    EXPECT_TRUE(m_model->GetEngagements().GetAt(0)->RefersOnlyTo(
        [&](const CPart* part) { return part == kept || part == neighbour; }));
    ASSERT_EQ(m_model->FindUnit(u"Arm"), arm);
    EXPECT_TRUE(arm->GetStops().empty());
    EXPECT_EQ(arm->GetMasters(), std::vector<CPart*>{kept});
    EXPECT_EQ(arm->GetPivot(), neighbour);
    EXPECT_EQ(m_model->FindUnit(u"Crank"), nullptr) << "its pivot went";
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{137});
    for (const auto& [id, object] : keptIds)
        EXPECT_EQ(m_model->FindObject(id), object) << "id " << id;
    EXPECT_EQ(m_model->FindObject(goneId), nullptr);
    EXPECT_EQ(m_model->FindObject(boltId), nullptr);
}

TEST_F(AddRemoveTest, ClickOnAHoleAddsABoltAndThreadsTheHolesBehind)
{
    CTestStrip* front = Add<CTestStrip>(3);
    CTestStrip* back = Add<CTestStrip>(3);
    // The back strip lies one thickness behind the front one and 0.01 to the side, so the two
    // clicked holes overlap without sharing a centre.
    Place(back, 0.01, 0, CTestStrip::kThickness);
    // Stands for what a pick under the cursor found: the holes from front to back, then the strips
    // they belong to.
    const std::vector<CSelectableObject*> hits = {front->GetHole(1), back->GetHole(1), front, back};
    m_model->ProcessPick(m_view.get(), hits, 0);

    ASSERT_EQ(m_model->GetPartCount(), 3u);
    auto* bolt = dynamic_cast<CTestBolt*>(m_model->GetParts().front().get());
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(Selected(bolt), 1);
    EXPECT_EQ(bolt->GetThroughHoles(), (CScrew::CHoleRefs{front->GetHole(1), back->GetHole(1)}));
    // A single click records two steps: 257, the id the other adds record, and then 259.
    EXPECT_EQ(m_document.m_undoSteps, (std::vector<int32_t>{257, 259}));
    // The search in the first hole put the bolt between the two centres.
    float m[16];
    bolt->GetMatrix(m);
    EXPECT_GT(m[12], 0.0f);
    // Element 12 is the bolt's x. The hole centres lie at 0 and 0.01, and the bolt must stand
    // strictly past the first and no farther than the second, with a small allowance for float
    // rounding.
    EXPECT_LT(m[12], 0.01f + 1e-6f);
}

TEST_F(AddRemoveTest, ClickIntoEmptySpaceClearsTheSelectionUnlessShiftIsHeld)
{
    CTestStrip* strip = Add<CTestStrip>(1);
    strip->Select(m_view.get(), 1);
    // The flag 0x4 stands for the held Shift key. The same empty pick is repeated without it, so
    // the flag alone decides whether the selection is kept.
    m_model->ProcessPick(m_view.get(), {}, 0x4);
    EXPECT_EQ(Selected(strip), 1);
    m_model->ProcessPick(m_view.get(), {}, 0);
    EXPECT_EQ(Selected(strip), 0);
    m_model->ProcessPick(m_view.get(), {strip}, 0);
    EXPECT_EQ(Selected(strip), 1);
}

// With the real document: steps that change nothing are dropped or undone.
class AddRemoveDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The services go in before the document is made, and the classes are registered before
        // any part is added. The fixed seed makes the random numbers the same in each run.
        m_services.Install();
        m_services.random.Seed(17);
        RegisterCoreClasses();
        RegisterTestParts();
        m_doc = std::make_unique<CTolvaneDoc>(nullptr);
        ASSERT_TRUE(m_doc->OnNewDocument());
        m_view = std::make_unique<CDocView>(*m_doc);
    }
    void TearDown() override
    {
        // The view was built on the document, so it goes first. The services are taken out last,
        // while the member holding them still exists, so that nothing installed outlives the
        // fixture.
        m_view.reset();
        m_doc.reset();
        InstallServices({});
    }

    CModel& Model() { return *m_doc->GetModel(); }
    // Puts a part in directly, without the selected host that adding by index asks for. The model
    // owns the part from then on; the returned pointer is for the test's use only and ends with
    // the part.
    template <class T, class... Args> T* Add(Args... args)
    {
        auto* part = new T(&Model(), args...);
        part->AddToModel(&Model());
        return part;
    }

    SMemoryServices m_services;
    std::unique_ptr<CTolvaneDoc> m_doc;
    std::unique_ptr<CDocView> m_view;
};

// A part that may not be deleted.
class CFixedStrip : public CTestStrip
{
public:
    using CTestStrip::CTestStrip;
    int CanDelete() override { return 0; }
};

TEST_F(AddRemoveDocumentTest, DeleteThatRemovesNothingLeavesNoStep)
{
    CFixedStrip* strip = Add<CFixedStrip>(1);
    strip->Select(m_view.get(), 1);
    const size_t steps = m_doc->GetUndoStack().GetCount();
    EXPECT_FALSE(Model().DeleteSelected(m_view.get()));
    EXPECT_EQ(m_doc->GetUndoStack().GetCount(), steps);
    // An unchanged step count could also be kept by undoing, so redo is checked as well: the step
    // for the useless delete must be gone altogether, not waiting to be redone.
    EXPECT_FALSE(m_doc->CanRedo());
    EXPECT_EQ(Model().GetPartCount(), 1u);
}

TEST_F(AddRemoveDocumentTest, RefusedHoleChangeIsUndoneAtOnceAndStaysForRedo)
{
    // The strip holds the selected bolt at its end, and through another bolt
    // carries ten strips more: moving it would move most of the model, and
    // the user refuses.
    CTestStrip* strip = Add<CTestStrip>(5);
    CTestBolt* bolt = Add<CTestBolt>(0.5);
    ASSERT_EQ(strip->GetHole(0)->InsertOccupant(bolt, 0, 0), 1);
    CTestBolt* carrier = Add<CTestBolt>(1.0);
    ASSERT_EQ(strip->GetHole(4)->InsertOccupant(carrier, 0, 0), 1);
    for (int i = 1; i <= 10; ++i)
    {
        CTestStrip* carried = Add<CTestStrip>(1);
        Place(carried, strip->HoleX(4), 0, i * CTestStrip::kThickness);
        // Each carried strip lies one thickness beyond the last, and the carrier bolt is threaded
        // through them in that order. With the strip and the carrier itself, 12 of the model's 13
        // parts hang together.
        ASSERT_TRUE(carrier->ThreadThroughHole(carried->GetHole(0))) << i;
    }
    bolt->Select(m_view.get(), 1);
    // Taken before the click because the undo may bring the parts back as other objects. After it
    // the test finds them by id and does not use the old pointers again.
    const int32_t stripId = strip->GetPartId();
    const int32_t boltId = bolt->GetPartId();
    const size_t steps = m_doc->GetUndoStack().GetCount();
    // The in-memory messages answer at once with this value, so it has to be set before the click
    // that raises the question.
    m_services.messages.m_answer = MessageAnswer::cancel;

    Model().ProcessPick(m_view.get(), {strip->GetHole(2), strip}, 0);

    ASSERT_EQ(m_services.messages.m_shown.size(), 1u);
    EXPECT_EQ(m_services.messages.m_shown[0].stringId, 180);
    // The undone step still counts in the stack, one more than before the click, and is what redo
    // would bring back. A delete that removed nothing, by contrast, leaves no step.
    EXPECT_EQ(m_doc->GetUndoStack().GetCount(), steps + 1);
    EXPECT_TRUE(m_doc->CanRedo());
    // The model is as before the click.
    auto* restoredStrip = dynamic_cast<CPart*>(Model().FindObject(stripId));
    auto* restoredBolt = dynamic_cast<CScrew*>(Model().FindObject(boltId));
    ASSERT_TRUE(restoredStrip && restoredBolt);
    EXPECT_EQ(restoredStrip->GetHole(0)->GetOccupant(), restoredBolt);
    EXPECT_TRUE(restoredStrip->GetHole(2)->IsFree());
    // The join is recorded on both sides, so both are checked: the hole names the bolt as its
    // occupant, and the bolt lists that hole and no other.
    EXPECT_EQ(restoredBolt->GetThroughHoles(), CScrew::CHoleRefs{restoredStrip->GetHole(0)});
}

} // namespace
