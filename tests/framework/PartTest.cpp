/*
 * Checks the behaviour that parts share, using a small catalogue part with a settable index and
 * hole count. PartTest installs in-memory services, registers the classes, and gives each test a
 * model and a fake view; PartDrawingTest does the same registration on top of a GL context for
 * display lists. Parts are either locals, registered with the model while they live, or are handed
 * to its parts list through AddPart. Selection, hiding and the pivot are read from the view, while
 * ids, colours and links belong to the model and its parts. Archive round trips then show what
 * each storage form keeps.
 */
#include "framework/Part.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "framework/CmdUI.h"
#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/UnbendablePart.h"
#include "model/Block.h"
#include "model/Blocks.h"
#include "model/CoreClasses.h"
#include "model/Model.h"
#include "platform/Archive.h"
#include "platform/MemoryServices.h"
#include "tests/support/FakeView.h"
#include "tests/support/GLContext.h"

namespace
{

// A rigid part with a few virtual holes along x, of any catalogue index.
class CTestPart : public CUnbendablePart
{
    TV_DECLARE_SERIAL(CTestPart)

public:
    CTestPart() = default;
    // Calls Init while the object is still a CTestPart, so virtual calls made from it reach the
    // overrides here and not those of a derived class. A class with overrides of its own uses the
    // constructor below and calls Init itself.
    CTestPart(CModel* model, int index, int holes) : CUnbendablePart(model), m_index(index)
    {
        Init(model, holes);
    }
    // For classes below, which initialise themselves as catalogue classes do.
    CTestPart(CModel* model, int index) : CUnbendablePart(model), m_index(index) {}

    int GetCatalogueIndex() override { return m_index; }
    int CanDelete() override { return m_deletable; }
    // Only positions the holes already in m_holes, spaced 0.5 along x: hole 2 of three sits at x =
    // 1.0.
    void PlaceHoles() override
    {
        for (size_t i = 0; i < m_holes.size(); ++i)
            m_holes[i]->InitVirtual(this, CTriplet(0.5 * double(i), 0, 0), CTriplet(0, 0, 0), 0, 0.05, 0, 0);
    }

    int m_index = 0;
    // What CanDelete answers. A test sets it to 0 to get a part that refuses deletion.
    int m_deletable = 1;
};
TV_IMPLEMENT_SERIAL(CTestPart, CUnbendablePart, kVersionableSchema)

// A wheel with a boss and a third coloured region: 19a, its boss 19a(1).
class CBossedPart : public CTestPart
{
public:
    // By the time this body runs the object is a CBossedPart, so Init sees the boss and third
    // colour overrides. Index 69 makes its three colour keys 69, 70 and 71.
    explicit CBossedPart(CModel* model) : CTestPart(model, 69) { Init(model, 0); }
    int HasBoss() override { return 1; }
    int HasThirdColour() override { return 1; }
};

// Records what an update handler asked for. Both values start at -1, so a handler that never calls
// Enable can be told from one that disables, which leaves 0.
class CRecordingCmdUI : public CCmdUI
{
public:
    void Enable(bool enable) override { m_enabled = enable ? 1 : 0; }
    void SetCheck(int check) override { m_check = check; }
    int m_enabled = -1;
    int m_check = -1;
};

// A marker for "the view has a unit": the part only tests it for null.
CUnit* SomeUnit()
{
    // Being static, it has a valid non-null address that stays the same. There is no CUnit behind
    // the pointer, so it must never be dereferenced.
    static int marker;
    return reinterpret_cast<CUnit*>(&marker);
}

class PartTest : public ::testing::Test
{
protected:
    // The services and classes come before the model, and the model before the view that is built
    // on it. CTestPart is registered separately because it exists only in these tests and the
    // round trips have to read it back.
    void SetUp() override
    {
        m_services.Install();
        RegisterCoreClasses();
        CClassRegistry::Instance().Register(TV_RUNTIME_CLASS(CTestPart));
        m_model = std::make_unique<CModel>(&m_document);
        m_view = std::make_unique<CFakeView>(m_model.get(), &m_document);
    }
    void TearDown() override
    {
        // The view holds a pointer to the model, so it goes first. The services are taken away
        // last, once nothing built on them is left, so that the next test does not inherit them.
        m_view.reset();
        m_model.reset();
        InstallServices({});
    }

    // A part built with the model and entered in its parts list.
    CTestPart* AddPart(int index = 0, int holes = 2)
    {
        // The model's parts list owns the part from here on. The pointer returned is only
        // borrowed, and is dead once the part has been removed.
        auto* part = new CTestPart(m_model.get(), index, holes);
        part->AddToModel(m_model.get());
        return part;
    }

    // Stores the model in the given form and reads it back as a second, independent model that the
    // caller owns. The live model is not changed by the reading.
    std::unique_ptr<CModel> RoundTrip(CArchive::Form form)
    {
        CArchive out(CArchive::Mode::store, form);
        out.WriteObject(m_model.get());
        std::vector<uint8_t> bytes = out.TakeBytes();
        // The archive reads from the bytes vector, which has to stay alive until loading has
        // ended.
        CArchive in(form, bytes.data(), bytes.size());
        std::unique_ptr<CModel> model(in.ReadOwnedAs<CModel>());
        in.EndLoading();
        return model;
    }

    SMemoryServices m_services;
    CFakeDocument m_document;
    std::unique_ptr<CModel> m_model;
    std::unique_ptr<CFakeView> m_view;
};

TEST_F(PartTest, ProbeBuiltWithoutModelTakesNothingFromAnyModel)
{
    // Taken before the probe exists, so that the check after the block shows no id was used up,
    // even one given back later.
    const int32_t nextId = m_model->GetNextId();
    {
        // Three holes are asked for, yet without a model the list stays empty and the colours stay
        // at -1.
        CTestPart probe(nullptr, 0, 3);
        EXPECT_EQ(probe.GetModel(), nullptr);
        EXPECT_EQ(probe.GetPartId(), 0);
        EXPECT_EQ(probe.GetColour(), -1);
        EXPECT_EQ(probe.GetSecondColour(), -1);
        EXPECT_EQ(probe.GetThirdColourValue(), -1);
        EXPECT_TRUE(probe.GetHoles().empty());
    }
    EXPECT_EQ(m_model->GetNextId(), nextId);
    EXPECT_EQ(m_model->GetObjectCount(), 0u);
}

TEST_F(PartTest, PartBuiltWithModelRegistersItselfAndItsHolesUntilDestroyed)
{
    // Held by a pointer so that the test can destroy the part while the model is still there to be
    // asked.
    auto part = std::make_unique<CTestPart>(m_model.get(), 0, 2);
    const int32_t id = part->GetPartId();
    EXPECT_EQ(m_model->FindObject(id), part.get());
    ASSERT_EQ(part->GetHoles().size(), 2u);
    for (auto& hole : part->GetHoles())
    {
        // An id of -1 marks a hole that no model has registered.
        EXPECT_NE(hole->GetId(), -1);
        EXPECT_EQ(m_model->FindObject(hole->GetId()), hole.get());
        EXPECT_EQ(hole->GetOwner(), part.get());
    }
    EXPECT_EQ(part->GetColour(), 0x00D9D9D9);
    // The shade differs from part to part, so only its range is checked: 1/30 either way, with a
    // little slack for float rounding.
    EXPECT_LE(std::fabs(part->GetOwnShade()), 1.0f / 30.0f + 1e-6f);

    part.reset();
    // The count covers holes as well as parts, so zero means that the part took its two holes out
    // with it.
    EXPECT_EQ(m_model->GetObjectCount(), 0u);
    EXPECT_EQ(m_model->FindObject(id), nullptr);
}

TEST_F(PartTest, ColoursComeFromTheModelTableUnderTheirKeys)
{
    // This is a copy of the table. Changes to it reach the model only through SetColours.
    CModel::CIndexTable colours = m_model->GetColours();
    // A part of index 69 finds its main colour under its own index, the second under the next key
    // and the third under the one after that.
    colours[69] = 0x010101;
    colours[70] = 0x020202;
    colours[71] = 0x030303;
    m_model->SetColours(colours);

    CBossedPart wheel(m_model.get());
    EXPECT_EQ(wheel.GetColour(), 0x010101);
    EXPECT_EQ(wheel.GetSecondColour(), 0x020202);
    EXPECT_EQ(wheel.GetThirdColourValue(), 0x030303);

    wheel.SetColour(0x111111);
    wheel.SetSecondColour(0x222222);
    wheel.ResetColours(m_model.get());
    EXPECT_EQ(wheel.GetColour(), 0x010101);
    EXPECT_EQ(wheel.GetSecondColour(), 0x020202);

    // The third colour's array is shared: the next call overwrites it.
    const float* first = wheel.GetThirdColour(true);
    // The third colour comes back as floats: the byte 3 becomes 3/255, and the fourth element is
    // 1.
    EXPECT_FLOAT_EQ(first[0], 3.0f / 255.0f);
    EXPECT_FLOAT_EQ(first[3], 1.0f);
    // Red is the lowest byte of a colour, so 0x0000FF gives 255/255 = 1 in the first element.
    colours[71] = 0x0000FF;
    m_model->SetColours(colours);
    CBossedPart red(m_model.get());
    // The same address for another part: a caller that needs the values for longer has to copy
    // them before the next call.
    EXPECT_EQ(red.GetThirdColour(true), first);
    EXPECT_FLOAT_EQ(first[0], 1.0f);
}

TEST_F(PartTest, StoreColoursCollectsOneColourPerKeyOrMarksItMixed)
{
    CTestPart a(m_model.get(), 0, 0);
    CTestPart b(m_model.get(), 0, 0);
    CTestPart c(m_model.get(), 3, 0);
    a.SetColour(0x0000FF);
    b.SetColour(0x00FF00);

    CColourMap sameType;
    EXPECT_EQ(a.StoreColours(m_model.get(), sameType, 0), 1);
    EXPECT_EQ(b.StoreColours(m_model.get(), sameType, 0), 1);
    // Both parts have index 0 but different colours, so their shared key ends up with -1, which
    // stands for mixed.
    EXPECT_EQ(sameType, (CColourMap{{0, -1}}));

    CColourMap twoTypes;
    a.StoreColours(m_model.get(), twoTypes, 0);
    // A second index cannot be held beside the first: the return value is 0 and the map shrinks to
    // the single entry {-1, -1}.
    EXPECT_EQ(c.StoreColours(m_model.get(), twoTypes, 0), 0);
    EXPECT_EQ(twoTypes, (CColourMap{{-1, -1}}));
}

TEST_F(PartTest, ColourForEveryPartChangesCataloguePartsOnly)
{
    CTestPart strip(m_model.get(), 0, 0);
    CTestPart boss(m_model.get(), 70, 0); // 19a(1): a component, no category
    const int32_t bossColour = boss.GetColour();

    // Key -1 stands for every part whatever its index, but a component such as the boss has to
    // ignore it.
    const CColourMap all{{-1, 0x123456}};
    strip.ApplyColours(all, m_model.get());
    boss.ApplyColours(all, m_model.get());
    EXPECT_EQ(strip.GetColour(), 0x123456);
    EXPECT_EQ(boss.GetColour(), bossColour);

    // A mixed entry leaves the colour alone.
    strip.ApplyColours(CColourMap{{0, -1}}, m_model.get());
    EXPECT_EQ(strip.GetColour(), 0x123456);
}

TEST_F(PartTest, SelectorChannelIsTheMainColoursSmallestByte)
{
    // Channels are 0 for red, 1 for green and 2 for blue, with red in the low byte. On a tie the
    // lower channel wins. For 0x00201030, red is 0x30, green 0x10 and blue 0x20, so the answer is
    // 1.
    struct Case
    {
        int32_t colour;
        int channel;
    } cases[] = {
        {0x00102030, 2}, // red 30, green 20, blue 10
        {0x00201030, 1}, // green smallest
        {0x00302010, 0}, // red smallest
        {0x00102020, 2}, // red and green equal, blue below them
        {0x000000FF, 1}, // green and blue tie below red: green
        {0x00FF0000, 0}, // red and green tie below blue: red
        {0x00202020, 0}, // all equal
    };
    for (const Case& c : cases)
    {
        CTestPart part(m_model.get(), 0, 0);
        part.SetColour(c.colour);
        EXPECT_EQ(part.GetSelectorColourChannel(), c.channel) << std::hex << c.colour;
    }
}

TEST_F(PartTest, HidingAndSelectionLiveInTheView)
{
    CTestPart* selected = AddPart();
    CTestPart* unselected = AddPart();
    // A reference to the view's own state, so the checks below see later changes without fetching
    // it again.
    CRenderState& state = m_view->GetRenderState();
    selected->Select(m_view.get(), 1);
    // The pivot and a non-zero handle mode are set by hand so that it shows when unselecting
    // clears them.
    m_view->m_pivotHole = selected->GetHole(0);
    m_view->GetRenderState().m_handleMode = 3;

    // Runs over all parts, as only those whose selection equals 1 may be hidden. Hiding also
    // unselects them.
    for (auto& part : m_model->GetParts())
        part->HideIfSelectionIs(1, m_view.get());
    EXPECT_TRUE(selected->IsHidden(&state));
    EXPECT_FALSE(selected->IsSelected(&state));
    EXPECT_FALSE(unselected->IsHidden(&state));
    // Unselecting drops the view's pivot and handles.
    EXPECT_EQ(m_view->m_pivotHole, nullptr);
    EXPECT_EQ(state.m_handleMode, 0);

    // A part in a block the view hides is hidden there, not in another view.
    CBlock* block = m_model->GetBlocks()->FindOrCreate(u"Roof");
    unselected->SetBlock(block);
    block->SetVisible(state, false);
    // A second view on the same model and block. Its state was never told to hide the block, so
    // the part stays visible there.
    CFakeView other(m_model.get(), &m_document);
    EXPECT_TRUE(unselected->IsHidden(&state));
    EXPECT_FALSE(unselected->IsHidden(&other.GetRenderState()));
}

TEST_F(PartTest, TransparencyIsOnlyMarkedOnSelectedParts)
{
    CTestPart* part = AddPart();
    const CRenderState& state = m_view->GetRenderState();
    // The part is not selected yet, so the request has to be ignored.
    part->SetMarkedTransparent(m_view.get(), 1);
    EXPECT_FALSE(part->IsMarkedTransparent(&state, 0));

    part->Select(m_view.get(), 1);
    part->SetMarkedTransparent(m_view.get(), -1);
    EXPECT_TRUE(part->IsMarkedTransparent(&state, 0));
    EXPECT_FALSE(part->IsMarkedTransparent(&state, 1));
    // Set through the view because the local reference is const. The flag decides that a marked
    // part is drawn as an outline and not ghosted.
    m_view->m_state.m_viewFlags |= CRenderState::kOutlineTransparent;
    EXPECT_TRUE(part->IsDrawnAsOutline(state));
    EXPECT_FALSE(part->IsDrawnGhosted(state));
}

TEST_F(PartTest, LinksAreEnteredOnceAndDroppedWithTheMaster)
{
    CTestPart* a = AddPart();
    CTestPart* b = AddPart();
    a->Link(b, 1);
    // The repeated link must not add a second entry on either side.
    a->Link(b, 1);
    EXPECT_EQ(a->GetLinkedParts(), std::vector<CPart*>{b});
    EXPECT_EQ(b->GetLinkedParts(), std::vector<CPart*>{a});

    // A part that followed a master keeps its place when the master leaves.
    const float placed[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 2, 3, 4, 1};
    // Gives b a position of its own, (2, 3, 4), before it becomes a slave, so that a jump on
    // losing its master would show.
    b->SetMatrix(placed);
    b->SetMaster(a);
    b->SetAttachmentMode(CPart::kSlave);
    // The part a is deleted by this call, so from here on only b may be used.
    ASSERT_EQ(a->Remove(m_view.get(), m_model.get(), 0), 1);
    EXPECT_EQ(b->GetMaster(), nullptr);
    EXPECT_TRUE(b->GetLinkedParts().empty());
    float m[16];
    EXPECT_TRUE(MatricesEqual(b->GetMatrix(m), placed));
}

TEST_F(PartTest, RemoveDeletesThePartAndTellsTheViews)
{
    CTestPart* part = AddPart();
    // Saved now because the part cannot be asked for its id after it is gone.
    const int32_t id = part->GetPartId();
    part->Select(m_view.get(), 1);

    ASSERT_EQ(part->Remove(m_view.get(), m_model.get(), 0), 1);
    EXPECT_EQ(m_model->GetPartCount(), 0u);
    EXPECT_EQ(m_model->FindObject(id), nullptr);
    EXPECT_TRUE(m_view->GetRenderState().m_selected.empty());
    ASSERT_EQ(m_document.m_updates.size(), 1u);
    EXPECT_EQ(m_document.m_updates[0].hint, CDocumentLink::kHintPartDeleted);
    // A deleted part left in this list would be a dangling pointer at the next redraw.
    EXPECT_TRUE(m_model->GetRedrawList().empty());
}

TEST_F(PartTest, PartsThatMayNotGoOrAreKeptStay)
{
    CTestPart* fixed = AddPart();
    // Makes CanDelete answer 0, which Delete has to respect even though the part is in the model.
    fixed->m_deletable = 0;
    EXPECT_EQ(fixed->Delete(m_view.get(), m_model.get()), 0);
    EXPECT_TRUE(m_model->IsInPartList(fixed));

    CTestPart* copied = AddPart();
    copied->Select(m_view.get(), 1);
    // A part whose selection is remembered, as for a copy, is kept: SafeDelete returns 0 and
    // leaves it in the list.
    EXPECT_EQ(copied->RememberSelection(m_view.get()), 1);
    EXPECT_EQ(copied->SafeDelete(m_model.get()), 0);
    EXPECT_TRUE(m_model->IsInPartList(copied));
    EXPECT_EQ(m_model->GetPartCount(), 2u);
}

TEST_F(PartTest, HoleIndexOutsideTheListThrows)
{
    CTestPart part(m_model.get(), 0, 2);
    EXPECT_NO_THROW(part.GetHole(1));
    EXPECT_THROW(part.GetHole(2), std::invalid_argument);
    // A negative index has to be caught too, not converted to a huge unsigned one.
    EXPECT_THROW(part.GetHole(-1), std::invalid_argument);
    EXPECT_EQ(part.GetGrubScrewHole(), part.GetHole(1));
}

TEST_F(PartTest, ConnectedHoleDependsOnHowThePartIsHeld)
{
    // Declared before the part so that it is destroyed after it, since the part's holes refer to
    // it as their occupant.
    CTestPart bolt(m_model.get(), 239, 0);
    CTestPart part(m_model.get(), 0, 3);
    part.GetHole(0)->AssignOccupant(&bolt);
    part.GetHole(2)->AssignOccupant(&bolt);

    EXPECT_EQ(part.GetFixingCount(), 2);
    // Holes 0 and 2 are occupied. With 0 as the second argument and no hole to skip, two
    // candidates give null; with 1 the first one is taken. Skipping hole 0 leaves hole 2 as the
    // only candidate, so 0 is enough there.
    EXPECT_EQ(part.FindConnectedHole(0, 0, nullptr), nullptr);
    EXPECT_EQ(part.FindConnectedHole(0, 1, nullptr), part.GetHole(0));
    EXPECT_EQ(part.FindConnectedHole(0, 0, part.GetHole(0)), part.GetHole(2));
    EXPECT_FALSE(part.CanRotate());

    // A part fixed to a master searches from the tail.
    CTestPart master(m_model.get(), 0, 0);
    part.SetMaster(&master);
    part.SetAttachmentMode(CPart::kFixed);
    EXPECT_EQ(part.FindConnectedHole(0, 1, nullptr), part.GetHole(2));

    CHole* pivot = nullptr;
    EXPECT_EQ(part.GetPivotHole(pivot), 0);
}

TEST_F(PartTest, InvertNeedsAPivotWhoseScrewHoldsThePartOnce)
{
    CTestPart bolt(m_model.get(), 239, 0);
    CTestPart otherBolt(m_model.get(), 239, 0);
    CTestPart part(m_model.get(), 0, 2);
    m_view->m_temporaryUnit = SomeUnit();
    m_view->m_pivotHole = part.GetHole(0);

    part.GetHole(0)->AssignOccupant(&bolt);
    // The pivot's bolt also passes through the second hole, so it holds the part in two places and
    // the part cannot be turned over about it.
    part.GetHole(1)->AssignOccupant(&bolt);
    EXPECT_EQ(part.CanInvert(m_view.get()), 0);

    // Now the pivot's bolt holds the part once. The other bolt does not count against it.
    part.GetHole(1)->AssignOccupant(&otherBolt);
    EXPECT_EQ(part.CanInvert(m_view.get()), 1);

    CRecordingCmdUI ui;
    // The bolts would still allow it, but without a temporary unit in the view the command is
    // disabled.
    m_view->m_temporaryUnit = nullptr;
    part.OnUpdateInvert(m_view.get(), &ui);
    EXPECT_EQ(ui.m_enabled, 0);
}

TEST_F(PartTest, HoleFrameTurnsAboutXThenYThenZ)
{
    CTestPart part(m_model.get(), 0, 0);
    CHole hole;
    // Both quarter turns are needed to tell the orders apart. With x applied outermost the hole's
    // axis ends at (1, 0, 0); with y outermost it would end at (0, -1, 0).
    hole.InitVirtual(&part, CTriplet(1, 2, 3), CTriplet(90, 90, 0), 0, 0.05, 0, 0);
    float world[16];
    hole.GetWorldMatrix(world);
    // The hole's axis: y turns z onto x first, then x stays under x.
    EXPECT_NEAR(world[8], 1.0f, 1e-6f);
    EXPECT_NEAR(world[9], 0.0f, 1e-6f);
    EXPECT_NEAR(world[10], 0.0f, 1e-6f);
    CTriplet position;
    GetMatrixPosition(world, position);
    EXPECT_EQ(position, CTriplet(1, 2, 3));
}

TEST_F(PartTest, MatrixUpdatesMultiplyInTheirOwnOrder)
{
    CMatrixStack turn;
    turn.Rotate(90, 0, 0, 1);
    float rz[16];
    turn.Get(rz);
    float shift[16];
    MakeTranslationMatrix(shift, CTriplet(1, 0, 0));

    CTestPart part(m_model.get(), 0, 0);
    // The part starts at the identity, so the result has its translation at (1, 0, 0). In the
    // other order the turn would carry the shift along to (0, 1, 0), and elements 12 and 13 would
    // swap values.
    part.MoveWith(rz, shift); // shift x turn x m
    float m[16];
    part.GetMatrix(m);
    EXPECT_NEAR(m[12], 1.0f, 1e-6f);
    EXPECT_NEAR(m[13], 0.0f, 1e-6f);

    // Undone by the same two in the other order: rz^-1 x shift^-1 x m.
    part.TransformBy(shift, rz);
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    EXPECT_TRUE(MatricesEqual(part.GetMatrix(m), identity));
}

// A part whose frame is given by its second hole.
class CReferencedPart : public CTestPart
{
public:
    // Init is called here and not in the base constructor, so that PlaceHoles and GetReferenceHole
    // below are the ones it reaches.
    explicit CReferencedPart(CModel* model) : CTestPart(model, 0) { Init(model, 2); }
    void PlaceHoles() override
    {
        m_holes[0]->InitVirtual(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), 0, 0.05, 0, 0);
        m_holes[1]->InitVirtual(this, CTriplet(1, 2, 0), CTriplet(0, 0, 90), 0, 0.05, 0, 0);
    }
    // Null while there are fewer than two holes, as this may be asked before the holes have been
    // made.
    CHole* GetReferenceHole() override { return m_holes.size() > 1 ? m_holes[1].get() : nullptr; }
};

TEST_F(PartTest, PlacementPutsTheReferenceHoleAtTheOrigin)
{
    CReferencedPart part(m_model.get());
    float world[16];
    // Hole 1 lies at (1, 2, 0) in the part, turned by 90 degrees about z. Its world matrix is the
    // identity only if the part has been moved by the inverse of that frame.
    part.GetHole(1)->GetWorldMatrix(world);
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    EXPECT_TRUE(MatricesEqual(world, identity));
    part.GetReferenceFrame(nullptr, world);
    EXPECT_TRUE(MatricesEqual(world, identity));
}

TEST_F(PartTest, BaseCommandUpdatesDisableTheirCommands)
{
    CTestPart part(m_model.get(), 0, 0);
    using Update = void (*)(CPart&, CCmdUI*);
    // The handlers differ in signature and return type, so each is wrapped in a lambda without
    // captures that converts to one function pointer type. Those that return a value must also
    // return 0.
    const Update updates[] = {
        [](CPart& p, CCmdUI* ui) { p.OnUpdateCopyBending(ui); },
        [](CPart& p, CCmdUI* ui) { p.OnUpdateAddPart(ui); },
        [](CPart& p, CCmdUI* ui) { p.OnUpdateAddWasher(ui); },
        [](CPart& p, CCmdUI* ui) { p.OnUpdateAddBend(ui); },
        [](CPart& p, CCmdUI* ui) { EXPECT_EQ(p.OnUpdateHook(ui), 0); },
        [](CPart& p, CCmdUI* ui) { EXPECT_EQ(p.OnUpdateScrewOnly(ui), 0); },
        [](CPart& p, CCmdUI* ui) { EXPECT_EQ(p.OnUpdateTighten(ui), 0); },
        [](CPart& p, CCmdUI* ui) { p.OnUpdateAddNut(ui); },
        [](CPart& p, CCmdUI* ui) { p.OnUpdateEditBending(ui); },
        [](CPart& p, CCmdUI* ui) { p.OnUpdateResetBending(ui); },
        [](CPart& p, CCmdUI* ui) { p.OnUpdateFlatten(ui); },
        [](CPart& p, CCmdUI* ui) { p.OnUpdateBendableOnly(ui); },
        [](CPart& p, CCmdUI* ui) { EXPECT_EQ(p.OnUpdateSelectHookedParts(nullptr, ui), 0); },
    };
    for (size_t i = 0; i < std::size(updates); ++i)
    {
        // A new recorder for each handler, so that a 0 left by an earlier one cannot hide a
        // handler that does nothing.
        CRecordingCmdUI ui;
        updates[i](part, &ui);
        EXPECT_EQ(ui.m_enabled, 0) << "update " << i;
    }
    // Deleting is the exception: CanDelete answers 1 for this part, so the command is enabled.
    CRecordingCmdUI remove;
    EXPECT_EQ(part.OnUpdateDelete(&remove), 1);
    EXPECT_EQ(remove.m_enabled, 1);
}

TEST_F(PartTest, UndoSnapshotKeepsIdsAndDisplayListsWhileOtherFormsRenumber)
{
    CTestPart* part = AddPart();
    // Selected and remembered first, so that the round trips can show which forms carry the
    // remembered selection: the clipboard does, memory and file do not.
    part->Select(m_view.get(), 1);
    part->RememberSelection(m_view.get());
    const int32_t id = part->GetPartId();
    part->SetSecondColour(0x222222);

    {
        std::unique_ptr<CModel> snapshot = RoundTrip(CArchive::Form::memory);
        ASSERT_EQ(snapshot->GetPartCount(), 1u);
        CPart* copy = snapshot->GetParts().front().get();
        EXPECT_EQ(copy->GetPartId(), id);
        // The id has to lead to the copy in the new model, not merely be stored in the part.
        EXPECT_EQ(snapshot->FindObject(id), copy);
        EXPECT_EQ(copy->GetSecondColour(), 0x222222);
        EXPECT_EQ(copy->GetOwnShade(), part->GetOwnShade());
        EXPECT_EQ(copy->GetRememberedSelection(), 0);
        EXPECT_EQ(copy->GetModel(), snapshot.get());
        EXPECT_EQ(copy->GetHoles().size(), 2u);
        EXPECT_EQ(copy->GetHole(0)->GetId(), part->GetHole(0)->GetId());
    }
    {
        std::unique_ptr<CModel> pasted = RoundTrip(CArchive::Form::clipboard);
        CPart* copy = pasted->GetParts().front().get();
        EXPECT_EQ(copy->GetRememberedSelection(), 1);
        EXPECT_EQ(pasted->FindObject(copy->GetPartId()), copy);
        // The pasted part can already be found by its id, but its holes are still unregistered.
        EXPECT_EQ(copy->GetHole(0)->GetId(), -1);
    }
    {
        std::unique_ptr<CModel> loaded = RoundTrip(CArchive::Form::file);
        CPart* copy = loaded->GetParts().front().get();
        // The file form does not keep the id: numbering starts again at 0 in the loaded model.
        EXPECT_EQ(copy->GetPartId(), 0);
        EXPECT_EQ(loaded->FindObject(0), copy);
        EXPECT_EQ(copy->GetRememberedSelection(), 0);
        // Holes get ids when the model places them.
        EXPECT_FALSE(loaded->AreHolesBuilt());
        loaded->BuildHoles();
        EXPECT_NE(copy->GetHole(1)->GetId(), -1);
        EXPECT_EQ(loaded->FindObject(copy->GetHole(1)->GetId()), copy->GetHole(1));
    }
}

// Has no model of its own: each test builds one as a local, which is destroyed before TearDown,
// while the GL context and the services are still there.
class PartDrawingTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        m_services.Install();
        RegisterCoreClasses();
        CClassRegistry::Instance().Register(TV_RUNTIME_CLASS(CTestPart));
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse, with the GL part last.
        InstallServices({});
        GLTest::TearDown();
    }
    SMemoryServices m_services;
};

TEST_F(PartDrawingTest, OnlyAChangedColourFreesTheDisplayLists)
{
    CModel model;
    CTestPart part(&model, 0, 0);
    const int list = part.NewDisplayList(4);
    ASSERT_NE(list, 0);
    // An empty list is enough, as the test only asks GL whether the name still exists.
    glNewList(GLuint(list), GL_COMPILE);
    glEndList();

    // Setting the colour it already has must not cost a rebuild of the lists.
    part.SetColour(part.GetColour());
    EXPECT_EQ(part.GetDisplayList(4), list);
    EXPECT_TRUE(glIsList(GLuint(list)));

    part.SetColour(0x123456);
    // The part forgets the list at once, and 0 means that it has none, while GL still knows the
    // name until the flush.
    EXPECT_EQ(part.GetDisplayList(4), 0);
    // Freed lists wait for the model's next draw, which runs in the screen context.
    EXPECT_TRUE(glIsList(GLuint(list)));
    model.FlushDisplayLists();
    EXPECT_FALSE(glIsList(GLuint(list)));
}

TEST_F(PartDrawingTest, UndoSnapshotKeepsTheListIdsOfItsPart)
{
    CFakeDocument document;
    CModel model(&document);
    auto* part = new CTestPart(&model, 0, 0);
    part->AddToModel(&model);
    // Two slots are filled and the loop below compares all of them, so the empty ones are checked
    // as well.
    part->NewDisplayList(0);
    part->NewDisplayList(79);

    CArchive out(CArchive::Mode::store, CArchive::Form::memory);
    out.WriteObject(&model);
    std::vector<uint8_t> bytes = out.TakeBytes();
    CArchive in(CArchive::Form::memory, bytes.data(), bytes.size());
    std::unique_ptr<CModel> snapshot(in.ReadOwnedAs<CModel>());
    in.EndLoading();
    // Points into the snapshot and must not be used once that is reset.
    const CPart* copy = snapshot->GetParts().front().get();
    for (int i = 0; i < CPart::kDisplayListCount; ++i)
        EXPECT_EQ(copy->GetDisplayLists()[i], part->GetDisplayLists()[i]);
    // The snapshot's copy does not free what the live part still draws with.
    snapshot.reset();
    EXPECT_TRUE(glIsList(GLuint(part->GetDisplayList(79))));
    model.ReleaseParts();
    EXPECT_EQ(part->GetDisplayList(79), 0);
}

} // namespace
