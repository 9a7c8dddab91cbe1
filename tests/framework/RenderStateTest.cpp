/*
 * Checks the state a view draws with: its defaults, the records of selected, transparent and
 * hidden objects, the visibility of handles, and the lighting switch. The records are keyed by
 * object address, so most cases need neither a model nor a real part, only a fresh CRenderState
 * and a few distinct pointers. Handle visibility also depends on the view's mouse capture, and the
 * lighting test needs a current OpenGL context, which GLTest provides.
 */
#include "framework/RenderState.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include "tests/support/FakeView.h"
#include "tests/support/GLContext.h"

namespace
{

// Parts and blocks are only keys here; any distinct addresses serve.
const CPart* PartAt(int i)
{
    // The array is static so the addresses stay distinct and stable between calls. No part lives
    // there, so the pointer must not be dereferenced; i runs from 0 to 3.
    static int parts[4];
    return reinterpret_cast<const CPart*>(&parts[i]);
}

const CBlock* BlockAt(int i)
{
    static int blocks[2];
    return reinterpret_cast<const CBlock*>(&blocks[i]);
}

TEST(RenderStateTest, NewStateDrawsSemiRealWithNothingSelected)
{
    CRenderState state;
    EXPECT_EQ(state.GetRenderMode(), CRenderState::kModeSemiReal);
    EXPECT_EQ(state.m_viewFlags & CRenderState::kFastDrawing, 0u);
    EXPECT_EQ(state.m_fastDrawing, 0);
    EXPECT_EQ(state.GetShowEngagements(), 1);
    EXPECT_TRUE(state.m_selected.empty());
    EXPECT_EQ(state.m_pendingMoveZ, 80.0f);
    EXPECT_EQ(state.m_handleMode, 0);
    EXPECT_EQ(state.m_backgroundColour, 0xFFFFD9);
    EXPECT_EQ(state.m_spotCutoff, 180.0f);
}

TEST(RenderStateTest, SelectionModesEnterRemoveOrToggle)
{
    // Mode 1 selects and 0 deselects, and repeating either changes nothing. Other values toggle,
    // which -1 and 5 both stand for.
    struct Case
    {
        bool before;
        int mode;
        bool after;
    } cases[] = {
        {false, 1, true},  {true, 1, true},   {true, 0, false}, {false, 0, false},
        {false, -1, true}, {true, -1, false}, {false, 5, true}, {true, 5, false},
    };
    for (const Case& c : cases)
    {
        CRenderState state;
        if (c.before)
            state.SetPartSelected(PartAt(0), 1);
        state.SetPartSelected(PartAt(0), c.mode);
        EXPECT_EQ(state.IsPartSelected(PartAt(0)) != 0, c.after) << c.before << " mode " << c.mode;
        EXPECT_EQ(state.IsPartSelected(PartAt(1)), 0);
    }
}

TEST(RenderStateTest, TransparencyToggledTwiceIsAsBefore)
{
    CRenderState state;
    state.SetPartTransparent(PartAt(0), -1);
    EXPECT_EQ(state.IsPartTransparent(PartAt(0), 0), 1);
    state.SetPartTransparent(PartAt(0), -1);
    EXPECT_EQ(state.IsPartTransparent(PartAt(0), 0), 0);

    // Selected parts may be left out.
    state.SetPartTransparent(PartAt(1), 1);
    state.SetPartSelected(PartAt(1), 1);
    EXPECT_EQ(state.IsPartTransparent(PartAt(1), 0), 1);
    // With the second argument set, a selected part is answered as opaque although its
    // transparency is still recorded.
    EXPECT_EQ(state.IsPartTransparent(PartAt(1), 1), 0);
}

TEST(RenderStateTest, AutoHiddenHandlesDisappearWhileTheViewHoldsTheMouse)
{
    CFakeView view;
    CRenderState& state = view.GetRenderState();
    view.CaptureMouse();
    // Capture alone hides nothing, and neither does the option once the mouse is released: both
    // must hold at the same time.
    EXPECT_EQ(state.AreHandlesVisible(&view), 1);
    state.m_autoHideArrows = 1;
    EXPECT_EQ(state.AreHandlesVisible(&view), 0);
    view.ReleaseMouse();
    EXPECT_EQ(state.AreHandlesVisible(&view), 1);
}

TEST(RenderStateTest, HiddenBlocksAndForgottenObjectsBelongToOneState)
{
    CRenderState first;
    CRenderState second;
    first.ShowBlock(BlockAt(0), 0);
    EXPECT_EQ(first.IsBlockVisible(BlockAt(0)), 0);
    EXPECT_EQ(first.IsBlockVisible(BlockAt(1)), 1);
    EXPECT_EQ(second.IsBlockVisible(BlockAt(0)), 1);
    // Forgetting restores the default, which is visible. As the key is an address, a stale entry
    // would otherwise apply to a later object allocated at the same place.
    first.Forget(BlockAt(0));
    EXPECT_EQ(first.IsBlockVisible(BlockAt(0)), 1);

    first.SetPartSelected(PartAt(2), 1);
    first.SetHiddenPart(PartAt(2), 1);
    first.SetPartTransparent(PartAt(2), 1);
    // Selection, hiding and transparency are set separately, and one call has to clear all three.
    first.Forget(PartAt(2));
    EXPECT_EQ(first.IsPartSelected(PartAt(2)), 0);
    EXPECT_EQ(first.IsPartHidden(PartAt(2)), 0);
    EXPECT_EQ(first.IsPartTransparent(PartAt(2), 0), 0);
}

class RenderStateLightingTest : public GLTest
{
};

TEST_F(RenderStateLightingTest, SetLightingAnswersWhatWasOn)
{
    CRenderState state;
    glDisable(GL_LIGHTING);
    // The answer is the state before the call, so a caller can hand it back later to restore the
    // lighting.
    EXPECT_EQ(state.SetLighting(1), 0);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_EQ(state.SetLighting(0), 1);
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
}

} // namespace
