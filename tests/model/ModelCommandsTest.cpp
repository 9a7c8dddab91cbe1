// The model's commands on the selection: the Alt keys, Invert, Transparent,
// hiding, Reposition, Tighten, the enablers, context menus and the part list.

#include "tests/model/DocumentFixture.h"

#include "framework/Bends.h"
#include "framework/Catalogue.h"
#include "framework/CmdUI.h"
#include "framework/GeneralBend.h"
#include "framework/Geometry.h"
#include "framework/Matrix.h"
#include "framework/Part.h"
#include "framework/RenderState.h"
#include "model/Blocks.h"
#include "model/Model.h"
#include "tests/support/TestBendParts.h"
#include "tests/support/TestParts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace
{

// Stands in for a menu item and keeps what an update handler set. An empty optional means that the
// handler never made the call, which is not the same as false or 0.
class CRecordingCmdUI : public CCmdUI
{
public:
    void Enable(bool enable) override { m_enabled = enable; }
    void SetCheck(int check) override { m_check = check; }

    std::optional<bool> m_enabled;
    std::optional<int> m_check;
};

using CMatrix = std::array<float, 16>;

CMatrix Identity()
{
    CMatrix m;
    SetIdentityF(m.data());
    return m;
}

CMatrix MatrixOf(CPart* part)
{
    CMatrix m;
    part->GetMatrix(m.data());
    return m;
}

// m x T(x, y, z) or m x R(angle about the axis).
CMatrix Translated(const CMatrix& m, float x, float y, float z)
{
    CMatrixStack stack;
    stack.LoadMatrix(m.data());
    stack.Translate(x, y, z);
    CMatrix out;
    stack.Get(out.data());
    return out;
}

// The rotation is multiplied on the right, so it turns about an axis of m's own frame and leaves
// the position of m alone.
CMatrix Rotated(const CMatrix& m, float angle, int axis)
{
    CMatrixStack stack;
    stack.LoadMatrix(m.data());
    stack.Rotate(angle, axis == 0 ? 1.0f : 0.0f, axis == 1 ? 1.0f : 0.0f, axis == 2 ? 1.0f : 0.0f);
    CMatrix out;
    stack.Get(out.data());
    return out;
}

void ExpectNear(const CMatrix& actual, const CMatrix& expected)
{
    // Float matrices built along different ways differ in their last digits, so the elements are
    // compared within 2e-5.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(actual[size_t(i)], expected[size_t(i)], 2e-5) << "element " << i;
}

class ModelCommandsTest : public CJoinTest
{
protected:
    void SetUp() override
    {
        CJoinTest::SetUp();
        // The flip axis is static and outlives a test. Without this reset the first Invert of a
        // test would depend on how many ran before it.
        CModel::SetFlipAxis(0);
    }

    CRenderState& State() { return m_view->GetRenderState(); }
    // A strip placed off the origin and turned, so that local axes differ
    // from the model's.
    CTestStrip* AddTurnedStrip()
    {
        // The turn of 90 degrees about y lays the strip's x axis along the model's -z, and the 30
        // degrees about x tilt the other two. A command that used the model's axes would then give
        // a visibly different matrix.
        CTestStrip* strip = Add<CTestStrip>();
        CMatrixStack stack;
        stack.Translate(1, 2, 3);
        stack.Rotate(90, 0, 1, 0);
        stack.Rotate(30, 1, 0, 0);
        float m[16];
        stack.Get(m);
        strip->SetMatrix(m);
        return strip;
    }
    CTestStrip* AddStripAt(float x, float y, float z)
    {
        CTestStrip* strip = Add<CTestStrip>();
        float m[16];
        SetIdentityF(m);
        m[12] = x;
        m[13] = y;
        m[14] = z;
        strip->SetMatrix(m);
        return strip;
    }
    void SelectOnly(std::initializer_list<CPart*> parts)
    {
        // Mode 2 adds a part to the selection, so the old one has to be cleared first. An empty
        // list leaves nothing selected.
        m_model->DeselectAll(m_view.get());
        for (CPart* part : parts)
            m_model->Select(m_view.get(), part, 2);
    }
};

// ---- the Alt keys ----

TEST_F(ModelCommandsTest, AltKeysMoveAndTurnTheSelectionInItsOwnAxes)
{
    constexpr uint32_t alt = CModel::kKeyAlt;
    struct SCase
    {
        const char* name;
        uint32_t key;
        uint32_t repeat;
        uint32_t flags;
        bool turn;
        int axis;
        // Inches for a move and degrees for a turn. The sign is checked for turns only.
        float amount;
    };
    // The plain step is 1/32 inch. Shift makes it four times as long, 1/8, Ctrl an eighth, 1/256,
    // and both together half, 1/64. Arrow and page keys multiply by the repeat, as in 2 x 1/32,
    // while pad 8 with a repeat of 5 still moves by one step.
    const SCase cases[] = {
        {.name = "Shift+Up: 1/8 inch along z",
         .key = 0x26,
         .repeat = 1,
         .flags = alt | CModel::kKeyShift,
         .turn = false,
         .axis = 2,
         .amount = 0.125f},
        {.name = "Ctrl+Up: 1/256 inch along z",
         .key = 0x26,
         .repeat = 1,
         .flags = alt | CModel::kKeyControl,
         .turn = false,
         .axis = 2,
         .amount = 1.0f / 256},
        {.name = "Down with repeat 2",
         .key = 0x28,
         .repeat = 2,
         .flags = alt,
         .turn = false,
         .axis = 2,
         .amount = -2.0f / 32},
        {.name = "pad 8 ignores the repeat",
         .key = 0x68,
         .repeat = 5,
         .flags = alt,
         .turn = false,
         .axis = 1,
         .amount = 1.0f / 32},
        {.name = "Shift+Ctrl+pad 4",
         .key = 0x64,
         .repeat = 1,
         .flags = alt | CModel::kKeyShift | CModel::kKeyControl,
         .turn = false,
         .axis = 0,
         .amount = -0.5f / 32},
        {.name = "pad 7: 0.1 degree about x",
         .key = 0x67,
         .repeat = 1,
         .flags = alt,
         .turn = true,
         .axis = 0,
         .amount = 0.1f},
        {.name = "PageDown held, repeat 3: 3 degrees about z",
         .key = 0x22,
         .repeat = 3,
         .flags = alt,
         .turn = true,
         .axis = 2,
         .amount = 3.0f},
        {.name = "PageUp", .key = 0x21, .repeat = 1, .flags = alt, .turn = true, .axis = 2, .amount = -1.0f},
        {.name = "pad 3",
         .key = 0x63,
         .repeat = 1,
         .flags = alt | CModel::kKeyShift,
         .turn = true,
         .axis = 1,
         .amount = -0.4f},
        {.name = "R: 90 degrees about z",
         .key = 0x52,
         .repeat = 1,
         .flags = alt,
         .turn = true,
         .axis = 2,
         .amount = 90.0f},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTestStrip* strip = AddTurnedStrip();
        // An unselected strip in the same pose shows that the keys touch nothing but the
        // selection.
        CTestStrip* other = AddTurnedStrip();
        const CMatrix otherBefore = MatrixOf(other);
        SelectOnly({strip});
        const CMatrix before = MatrixOf(strip);
        const size_t updates = m_document.m_updates.size();
        // Adding and selecting parts may have left steps behind; clearing them makes the later
        // check speak of the key alone.
        m_document.m_undoSteps.clear();

        EXPECT_TRUE(m_model->OnKeyDown(c.key, c.repeat, c.flags, m_view.get()));

        // The move in the part's own frame: before^-1 x after.
        CMatrix inverse, relative;
        // Since after = before x move, multiplying by the inverse of before from the left leaves
        // the move itself, as seen in the strip's own axes.
        ASSERT_TRUE(InvertMatrix(before.data(), inverse.data()));
        const CMatrix after = MatrixOf(strip);
        MultiplyMatrices(inverse.data(), after.data(), relative.data());
        if (c.turn)
            ExpectNear(relative, Rotated(Identity(), c.amount, c.axis));
        else
        {
            // A plain part's Translate moves against its axis: only the
            // length and the axis are the keys' own.
            const float v[3] = {relative[12], relative[13], relative[14]};
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(std::abs(v[i]), i == c.axis ? std::abs(c.amount) : 0.0f, 1e-6) << "axis " << i;
            // The measured offsets go into the expected matrix, so this line tests that the move
            // brought no rotation with it.
            ExpectNear(relative, Translated(Identity(), v[0], v[1], v[2]));
        }
        EXPECT_TRUE(m_document.m_modified);
        EXPECT_GT(m_document.m_updates.size(), updates);
        // Moves by keys change the document and its views but record no undo step.
        EXPECT_TRUE(m_document.m_undoSteps.empty());
        ExpectNear(MatrixOf(other), otherBefore);
    }
}

TEST_F(ModelCommandsTest, OppositeKeysUndoEachOther)
{
    const std::pair<uint32_t, uint32_t> pairs[] = {{0x26, 0x28}, {0x68, 0x62}, {0x66, 0x64},
                                                   {0x21, 0x22}, {0x67, 0x61}, {0x69, 0x63}};
    CTestStrip* strip = AddTurnedStrip();
    SelectOnly({strip});
    for (const auto& [forward, back] : pairs)
    {
        SCOPED_TRACE(forward);
        // The same strip runs through all pairs, so its matrix is read anew for each one and
        // rounding from earlier pairs does not add up.
        const CMatrix before = MatrixOf(strip);
        ASSERT_TRUE(m_model->OnKeyDown(forward, 2, CModel::kKeyAlt, m_view.get()));
        // Without this check a pair of keys that both did nothing would pass as undoing each
        // other.
        EXPECT_NE(MatrixOf(strip), before);
        ASSERT_TRUE(m_model->OnKeyDown(back, 2, CModel::kKeyAlt, m_view.get()));
        ExpectNear(MatrixOf(strip), before);
    }
}

TEST_F(ModelCommandsTest, KeysWithoutAltOrUnknownDoNothing)
{
    CTestStrip* strip = AddTurnedStrip();
    SelectOnly({strip});
    const CMatrix before = MatrixOf(strip);
    EXPECT_FALSE(m_model->OnKeyDown(0x26, 1, 0, m_view.get()));
    EXPECT_FALSE(m_model->OnKeyDown(0x26, 1, CModel::kKeyShift, m_view.get()));
    // Key 0x41 is the letter A, which has no meaning among the Alt keys.
    EXPECT_FALSE(m_model->OnKeyDown(0x41, 1, CModel::kKeyAlt, m_view.get()));
    EXPECT_FALSE(m_model->OnKeyDown(0x26, 1, CModel::kKeyAlt, nullptr));
    ExpectNear(MatrixOf(strip), before);
    EXPECT_FALSE(m_document.m_modified);

    // With nothing selected the Alt keys find nothing to move.
    m_model->DeselectAll(m_view.get());
    // A return of false tells the caller that the key was not used, and the document must then
    // stay unmodified.
    EXPECT_FALSE(m_model->OnKeyDown(0x26, 1, CModel::kKeyAlt, m_view.get()));
    EXPECT_FALSE(m_document.m_modified);
}

// ---- Invert ----

TEST_F(ModelCommandsTest, SuccessiveInvertsTurnAboutXThenY)
{
    CTestStrip* strip = AddTurnedStrip();
    SelectOnly({strip});
    const CMatrix start = MatrixOf(strip);

    EXPECT_TRUE(m_model->FlipSelected(m_view.get()));
    // The second turn is about the strip's own y after the first, so the expected matrix is built
    // on this one and not on the start.
    const CMatrix once = Rotated(start, 180, 0);
    ExpectNear(MatrixOf(strip), once);
    EXPECT_TRUE(m_model->FlipSelected(m_view.get()));
    ExpectNear(MatrixOf(strip), Rotated(once, 180, 1));
    EXPECT_TRUE(m_document.m_modified);

    // The axis alternates even when nothing was turned over.
    m_model->DeselectAll(m_view.get());
    // Two flips have brought the axis from 0 over 1 back to 0. The third turns nothing over and
    // returns false, yet still moves the axis on to 1.
    EXPECT_EQ(CModel::GetFlipAxis(), 0);
    EXPECT_FALSE(m_model->FlipSelected(m_view.get()));
    EXPECT_EQ(CModel::GetFlipAxis(), 1);
}

// ---- Transparent ----

TEST_F(ModelCommandsTest, TransparentTogglesAllOrNoneAndClearsAMixture)
{
    struct SCase
    {
        const char* name;
        bool firstTransparent;
        bool secondTransparent;
        // The check mark shown before the toggle: 0 for none transparent, 1 for all and 2 for a
        // mixture.
        int checkBefore;
        bool expected;
    };
    const SCase cases[] = {
        {"one of two: clears both", true, false, 2, false},
        {"neither: marks both", false, false, 0, true},
        {"both: clears both", true, true, 1, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTestStrip* a = Add<CTestStrip>();
        CTestStrip* b = Add<CTestStrip>();
        CTestStrip* outside = Add<CTestStrip>();
        // Strips of earlier cases stay in the model, so the set is emptied to start each case from
        // a known state.
        State().m_transparent.clear();
        State().SetPartTransparent(a, c.firstTransparent ? 1 : 0);
        State().SetPartTransparent(b, c.secondTransparent ? 1 : 0);
        SelectOnly({a, b});
        CRecordingCmdUI check;
        m_model->UpdateTransparentCheck(m_view.get(), &check);
        EXPECT_EQ(check.m_check, c.checkBefore);
        m_document.m_undoSteps.clear();

        EXPECT_TRUE(m_model->ToggleTransparent(m_view.get()));

        EXPECT_EQ(State().IsPartTransparent(a, 0) != 0, c.expected);
        EXPECT_EQ(State().IsPartTransparent(b, 0) != 0, c.expected);
        EXPECT_EQ(State().IsPartTransparent(outside, 0), 0);
        // The toggle records one undo step for the whole selection, not one for each part.
        EXPECT_EQ(m_document.m_undoSteps, std::vector<int32_t>{0});
    }
    m_model->DeselectAll(m_view.get());
    m_document.m_undoSteps.clear();
    // With nothing selected there is nothing to undo later, so no step may be recorded.
    EXPECT_FALSE(m_model->ToggleTransparent(m_view.get()));
    EXPECT_TRUE(m_document.m_undoSteps.empty());
    CRecordingCmdUI check;
    m_model->UpdateTransparentCheck(m_view.get(), &check);
    EXPECT_EQ(check.m_check, 0);
}

// ---- hiding ----

TEST_F(ModelCommandsTest, HideUnselectedKeepsTheSelectionAndUnhideRedrawsTheRest)
{
    CTestStrip* kept = Add<CTestStrip>();
    CTestStrip* a = Add<CTestStrip>();
    CTestStrip* b = Add<CTestStrip>();
    SelectOnly({kept});

    // The last argument chooses the side: 0 hides the parts that are not selected, 1 hides those
    // that are.
    m_model->HideParts(m_view.get(), 0);
    EXPECT_TRUE(State().IsPartSelected(kept));
    EXPECT_FALSE(State().IsPartHidden(kept));
    EXPECT_TRUE(State().IsPartHidden(a));
    EXPECT_TRUE(State().IsPartHidden(b));
    EXPECT_TRUE(m_model->GetRedrawList().empty());

    m_model->Unhide(m_view.get());
    EXPECT_TRUE(State().m_hidden.empty());
    std::vector<CPart*> redraw = m_model->GetRedrawList();
    // The order of the redraw list is not part of what is tested, so both lists are sorted before
    // they are compared.
    std::sort(redraw.begin(), redraw.end());
    std::vector<CPart*> expected{a, b};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(redraw, expected);

    // Hide Selected hides and deselects.
    m_model->HideParts(m_view.get(), 1);
    EXPECT_TRUE(State().IsPartHidden(kept));
    EXPECT_FALSE(State().IsPartSelected(kept));
    // Strip a was shown again by Unhide and is not selected, so hiding the selection must leave it
    // alone.
    EXPECT_FALSE(State().IsPartHidden(a));
}

TEST_F(ModelCommandsTest, UnhideForgetsHiddenPartsThatAreGone)
{
    CTestStrip* strip = Add<CTestStrip>();
    State().SetHiddenPart(strip, 1);
    {
        // This strip is never added to the model and dies at the end of the block, while its
        // address stays in the hidden set. Unhide has to compare addresses with the model's parts,
        // because following this one would read freed memory.
        auto gone = std::make_unique<CTestStrip>(m_model.get());
        State().SetHiddenPart(gone.get(), 1);
    }
    m_model->Unhide(m_view.get());
    EXPECT_EQ(m_model->GetRedrawList(), std::vector<CPart*>{strip});
    EXPECT_TRUE(State().m_hidden.empty());
}

// ---- Reposition ----

// The hint object lives only while the views hear of it.
class CHintRecordingDocument : public CFakeDocument
{
public:
    void UpdateAllViews(CView* sender, int32_t hint, CObject* object) override
    {
        // The base class goes on recording the update, so the test can check the sender and the
        // hint as well as the matrix.
        CFakeDocument::UpdateAllViews(sender, hint, object);
        // The matrix is copied out during the call, as a stored pointer to the hint would dangle
        // afterwards. Other hint objects fail the cast and are passed over.
        if (const auto* moved = dynamic_cast<const CModel::CMoveHint*>(object))
            m_moves.emplace_back(std::to_array(moved->m_matrix));
    }
    std::vector<CMatrix> m_moves;
};

TEST_F(ModelCommandsTest, RepositionPutsTheSelectionPivotAtTheOriginAndMovesTheRest)
{
    CHintRecordingDocument document;
    // The view reports to this document instead of the fixture's, so that the hint sent by
    // Reposition can be caught.
    m_view->m_document = &document;
    CTestStrip* a = AddStripAt(1, 2, 0);
    CTestStrip* b = AddStripAt(3, 2, 0);
    CTestStrip* rest = AddStripAt(0, 0, 5);
    SelectOnly({a, b});

    // The pivot lies midway between (1, 2, 0) and (3, 2, 0), at (2, 2, 0). Every part moves by its
    // inverse: a goes to x = -1, b to 1, and the unselected strip from (0, 0, 5) to (-2, -2, 5).
    ASSERT_TRUE(m_model->Reposition(m_view.get()));

    EXPECT_NEAR(MatrixOf(a)[12], -1.0f, 1e-6);
    EXPECT_NEAR(MatrixOf(b)[12], 1.0f, 1e-6);
    EXPECT_NEAR(MatrixOf(a)[13], 0.0f, 1e-6);
    const CMatrix moved = MatrixOf(rest);
    EXPECT_NEAR(moved[12], -2.0f, 1e-6);
    EXPECT_NEAR(moved[13], -2.0f, 1e-6);
    EXPECT_NEAR(moved[14], 5.0f, 1e-6);
    // Every view hears the pivot matrix so that its camera follows.
    ASSERT_EQ(document.m_moves.size(), 1u);
    ExpectNear(document.m_moves[0], Translated(Identity(), 2, 2, 0));
    ASSERT_FALSE(document.m_updates.empty());
    EXPECT_EQ(document.m_updates.back().sender, nullptr);
    EXPECT_EQ(document.m_updates.back().hint, CModel::kHintModelMoved);

    EXPECT_FALSE(m_model->Reposition(nullptr));
}

// The centre comes from the shown strips at 2 and 4, so it is 3. The hidden strip does not count
// towards it but still moves along, from 100 to 97; otherwise it would reappear out of place.
TEST_F(ModelCommandsTest, RepositionWithoutSelectionCentresTheShownParts)
{
    CTestStrip* a = AddStripAt(2, 0, 0);
    CTestStrip* b = AddStripAt(4, 0, 0);
    CTestStrip* hidden = AddStripAt(100, 0, 0);
    State().SetHiddenPart(hidden, 1);
    ASSERT_TRUE(m_model->Reposition(m_view.get()));
    EXPECT_NEAR(MatrixOf(a)[12], -1.0f, 1e-6);
    EXPECT_NEAR(MatrixOf(b)[12], 1.0f, 1e-6);
    EXPECT_NEAR(MatrixOf(hidden)[12], 97.0f, 1e-5);
}

// ---- enabling ----

TEST_F(ModelCommandsTest, EnablersFollowTheSelectionCount)
{
    using CUpdate = void (CModel::*)(CView*, CCmdUI*);
    struct SCase
    {
        const char* name;
        // A pointer to the enabler under test, so that one loop can call them all in the same way.
        CUpdate update;
        bool none;
        bool one;
        bool two;
    };
    const SCase cases[] = {
        {"Copy, Cut, Colour", &CModel::UpdateSelectionUI, false, true, true},
        {"Delete", &CModel::UpdateDeleteUI, false, true, true},
        {"Rotate 90", &CModel::UpdateRotateUI, false, true, false},
        {"Move", &CModel::UpdateMoveUI, false, true, false},
        {"Invert", &CModel::UpdateInvertUI, false, true, false},
        {"Link, Engage", &CModel::UpdateTwoSelectedUI, false, false, true},
        {"Transparent", &CModel::UpdateTransparentEnable, false, true, true},
        {"Extend Selection", &CModel::UpdateExtendSelectionUI, false, true, true},
        {"Add Nut: a strip takes none", &CModel::UpdateAddNutUI, false, false, false},
        {"Tighten: no screw", &CModel::UpdateTightenUI, false, false, false},
    };
    CTestStrip* a = Add<CTestStrip>();
    CTestStrip* b = Add<CTestStrip>();
    // Each selection is paired with the member of SCase that holds the expected answer, which lets
    // c.*expected pick the right column.
    const std::pair<std::vector<CPart*>, bool SCase::*> selections[] = {
        {{}, &SCase::none}, {{a}, &SCase::one}, {{a, b}, &SCase::two}};
    for (const auto& [selection, expected] : selections)
    {
        m_model->DeselectAll(m_view.get());
        for (CPart* part : selection)
            m_model->Select(m_view.get(), part, 2);
        for (const SCase& c : cases)
        {
            SCOPED_TRACE(std::string(c.name) + " with " + std::to_string(selection.size()) + " selected");
            CRecordingCmdUI ui;
            (m_model.get()->*c.update)(m_view.get(), &ui);
            // An empty optional never equals a bool, so a handler that forgets to call Enable
            // fails here even where false is expected.
            EXPECT_EQ(ui.m_enabled, c.*expected);
        }
    }
}

TEST_F(ModelCommandsTest, ScrewCommandsAreEnabledForASelectedBolt)
{
    CTestBolt* bolt = Add<CTestBolt>();
    Add<CTestStrip>();
    // The strip is in the model but not joined to the bolt, so the answers depend on the selected
    // bolt alone.
    SelectOnly({bolt});
    for (auto update : {&CModel::UpdateAddNutUI, &CModel::UpdateAddWasherUI, &CModel::UpdateHookUI,
                        &CModel::UpdateTightenUI})
    {
        CRecordingCmdUI ui;
        (m_model.get()->*update)(m_view.get(), &ui);
        EXPECT_EQ(ui.m_enabled, true);
    }
    // Select Hooked Parts: a loose bolt holds nothing.
    CRecordingCmdUI hooked;
    m_model->UpdateSelectHookedUI(m_view.get(), &hooked);
    EXPECT_EQ(hooked.m_enabled, false);
}

TEST_F(ModelCommandsTest, AddNutAndWasherGoOnTheSelectedBolt)
{
    CTestStrip* strip = Add<CTestStrip>();
    CTestBolt* bolt = Add<CTestBolt>();
    SelectOnly({bolt});
    EXPECT_TRUE(m_model->AddNut(m_view.get()));
    // No new selection is made in between, so AddNut must leave a selection that can still take a
    // washer.
    EXPECT_TRUE(m_model->AddWasher(m_view.get()));
    std::vector<int> indexes;
    for (const auto& part : m_model->GetParts())
        indexes.push_back(part->GetCatalogueIndex());
    // The list runs from the newest part to the oldest: washer 243, nut 238, bolt 239 and strip 0.
    // Each of the two commands records an undo step of its own.
    EXPECT_EQ(indexes, (std::vector<int>{243, 238, 239, 0}));
    EXPECT_EQ(m_document.m_undoSteps, (std::vector<int32_t>{257, 257}));

    // A strip takes no nut, and two selected parts take none either.
    SelectOnly({strip});
    EXPECT_FALSE(m_model->AddNut(m_view.get()));
    SelectOnly({strip, bolt});
    EXPECT_FALSE(m_model->AddNut(m_view.get()));
    EXPECT_FALSE(m_model->AddWasher(m_view.get()));
    // The refused calls must not leave a part behind, so the count stays at the four parts from
    // before.
    EXPECT_EQ(m_model->GetPartCount(), 4u);
}

// A return of false means that the model did not use the mouse event. A missing view is answered
// in the same way.
TEST_F(ModelCommandsTest, MouseGoesNowhereWithoutSelectionOrUnit)
{
    Add<CTestStrip>();
    EXPECT_FALSE(m_model->OnLButtonDown(m_view.get(), kMouseLeftButton, 5, 5));
    EXPECT_FALSE(m_model->OnMouseMove(m_view.get(), kMouseLeftButton, 6, 6));
    EXPECT_FALSE(m_model->OnLButtonUp(m_view.get(), 0, 6, 6));
    EXPECT_FALSE(m_model->OnLButtonDown(nullptr, 0, 0, 0));
}

TEST_F(ModelCommandsTest, PasteIsEnabledWhenTheClipboardHoldsParts)
{
    CRecordingCmdUI ui;
    m_model->UpdatePasteUI(m_view.get(), &ui);
    EXPECT_EQ(ui.m_enabled, false);
    // These three bytes are no stored model. The enabler asks only whether the clipboard holds
    // model bytes and does not try to read them.
    m_services.clipboard.SetModelBytes({1, 2, 3});
    m_model->UpdatePasteUI(m_view.get(), &ui);
    EXPECT_EQ(ui.m_enabled, true);
}

// ---- context menus ----

TEST_F(ModelCommandsTest, ContextMenuByTheSelection)
{
    CTestStrip* a = Add<CTestStrip>();
    CTestStrip* b = Add<CTestStrip>();
    m_model->ShowContextMenu(m_view.get(), 10, 20);
    SelectOnly({a});
    m_model->ShowContextMenu(m_view.get(), 11, 21);
    SelectOnly({a, b});
    m_model->ShowContextMenu(m_view.get(), 12, 22);
    const auto& menus = m_view->m_contextMenus;
    // Each call opens one menu, chosen by the number of selected parts: 215 for none, 210 for one
    // and 211 for two. The part is handed over only when it is the single one selected.
    ASSERT_EQ(menus.size(), 3u);
    EXPECT_EQ(menus[0].menuId, 215);
    EXPECT_EQ(menus[0].part, nullptr);
    EXPECT_EQ(menus[1].menuId, 210);
    EXPECT_EQ(menus[1].part, a);
    EXPECT_EQ(menus[1].x, 11);
    EXPECT_EQ(menus[1].y, 21);
    EXPECT_EQ(menus[2].menuId, 211);
    EXPECT_EQ(menus[2].part, nullptr);
}

// ---- blocks ----

TEST_F(ModelCommandsTest, MoveToBlockTakesTheSelectedPartsOnly)
{
    CTestStrip* moved = Add<CTestStrip>();
    CTestStrip* stays = Add<CTestStrip>();
    // The strip that stays is put into the current block explicitly, so the later comparison shows
    // that the command left it there.
    stays->SetBlock(m_model->GetCurrentBlock());
    CBlock* second = m_model->GetBlocks()->FindOrCreate(u"Second");
    SelectOnly({moved});
    EXPECT_TRUE(m_model->MoveSelectedToBlock(m_view.get(), second));
    EXPECT_EQ(moved->GetBlock(), second);
    EXPECT_EQ(stays->GetBlock(), m_model->GetCurrentBlock());
    EXPECT_TRUE(m_document.m_modified);

    // A block of no model, or nothing selected: nothing happens.
    m_document.m_modified = false;
    // A missing block is refused before the selection is touched, and an empty selection is
    // refused even with a good block.
    EXPECT_FALSE(m_model->MoveSelectedToBlock(m_view.get(), nullptr));
    m_model->DeselectAll(m_view.get());
    EXPECT_FALSE(m_model->MoveSelectedToBlock(m_view.get(), second));
    EXPECT_FALSE(m_document.m_modified);
}

// ---- the part list ----

TEST_F(ModelCommandsTest, PartListCountsTopLevelPartsByCatalogueIndex)
{
    Add<CTestStrip>();
    // The bolt is added between the strips, so the output shows that equal parts are gathered and
    // ordered by index and not by when they were added.
    CTestBolt* bolt = Add<CTestBolt>();
    Add<CTestStrip>();
    Add<CTestStrip>();

    std::ostringstream out;
    ASSERT_TRUE(m_model->ExportPartList(out));
    // Each line is the part number, a tab, the count, and a carriage return with line feed. Index
    // 0 has the number 1 and index 239 has 37b, so the index is not itself the printed number.
    EXPECT_EQ(out.str(), "1\t3\r\n37b\t1\r\n");

    std::vector<std::pair<std::u16string, int32_t>> lines;
    m_model->FillPartListDialog([&](const std::u16string& text, int32_t count)
                                { lines.emplace_back(text, count); });
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::make_pair(GetCatalogueText(0, 0), int32_t(3)));
    EXPECT_EQ(lines[1], std::make_pair(GetCatalogueText(239, 0), int32_t(1)));

    // Five-hole strips weigh 5 g here.
    EXPECT_DOUBLE_EQ(m_model->GetTotalWeight(), 15.0 + bolt->GetWeight());
}

TEST_F(ModelCommandsTest, PartListFileIsWrittenOrTheFailureReported)
{
    Add<CTestStrip>();
    // The process id in the folder name keeps test runs that go on at the same time from writing
    // over each other.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tolvane-partlist-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "parts.txt";
    ASSERT_TRUE(m_model->ExportPartList(file));
    // Binary mode keeps the carriage returns as they are in the file; text mode could hide them on
    // some platforms.
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "1\t1\r\n");
    // The folder is not created on the way, so opening the file fails and the export has to report
    // it.
    EXPECT_FALSE(m_model->ExportPartList(folder / "missing" / "parts.txt"));
    std::filesystem::remove_all(folder);
}

// ---- bending ----

TEST(ModelBendCommandsTest, ResetBendingAndFlattenRecordBendingEndTheEditAndKeepTheEditModes)
{
    RegisterTestBendParts();
    // Both commands must meet the same checks. A new scene for each pass keeps the bend, the undo
    // steps and the view flags of the first out of the second.
    for (bool flatten : {false, true})
    {
        SCOPED_TRACE(flatten ? "Flatten" : "Reset Bending");
        SBendScene scene;
        CTestBendStrip* strip = scene.AddStrip();
        scene.AddBend(strip, 0.25, 30);
        CView* view = scene.m_view.get();
        scene.m_model->Select(view, strip, 1);
        // The current bend points at the very bend the command removes, so the command has to
        // clear the pointer along with it.
        scene.m_model->SetCurrentBend(strip->GetBends()->GetAt(0));
        // The view's command sets Add Bend mode on top of the mode that was on.
        scene.SetEditBits(0x100);
        view->GetRenderState().m_viewFlags |= CRenderState::kCopyBendingTarget;

        EXPECT_TRUE(flatten ? scene.m_model->FlattenSelected(view) : scene.m_model->ResetBending(view));
        EXPECT_EQ(strip->GetBends()->GetCount(), 0);
        EXPECT_EQ(scene.m_document.m_undoSteps, std::vector<int32_t>{260});
        EXPECT_EQ(scene.m_model->GetCurrentBend(), nullptr);
        // The edit mode bit 0x100 must survive the command, while the flag for the copy target
        // must be gone: one is the mode the user is in, the other belongs to the edit that has
        // ended.
        EXPECT_EQ(view->GetRenderState().m_viewFlags & CRenderState::kEditModeMask, 0x100u);
        EXPECT_EQ(view->GetRenderState().m_viewFlags & CRenderState::kCopyBendingTarget, 0u);
        EXPECT_TRUE(scene.m_document.m_modified);
    }
}

} // namespace

// ---- Tighten, with the document's undo stack ----

class ModelTightenTest : public DocumentTestBase
{
};

TEST_F(ModelTightenTest, NothingToTightenLeavesNoUndoStep)
{
    CFakeHost host;
    CTolvaneDoc doc(&host);
    ASSERT_TRUE(doc.OnNewDocument());
    CDocView view(doc);
    CPart* strip = AddTestPart(*doc.GetModel(), 0);
    // A single strip has no screw, so Tighten finds nothing to do although a part is selected.
    doc.GetModel()->Select(&view, strip, 1);

    EXPECT_FALSE(doc.GetModel()->Tighten(&view));
    EXPECT_FALSE(doc.CanUndo());
    // A step that was recorded first and then undone would turn up as something to redo, so both
    // stacks have to be empty.
    EXPECT_FALSE(doc.CanRedo());
}
