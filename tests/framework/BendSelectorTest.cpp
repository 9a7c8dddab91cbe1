/*
 * Presses, drags and steps the handles of bend lines, then reads the result from the bend. To aim
 * a press, a test gives the view's pixel the colour of one handle, since handles are told apart by
 * the colour under the mouse. gtest builds a new scene for each test, but the active handle and
 * the angle handle are reached through static functions, so a test presses a handle before it
 * relies on them. Handles must exist before Handle can find them, and a bend must be current
 * before its angle handles have an effect.
 */
#include "framework/BendSelector.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/Bend.h"
#include "framework/BendSelectorBend.h"
#include "framework/BendSelectorPick.h"
#include "framework/BendSelectorRotate.h"
#include "framework/BendSelectorSlave.h"
#include "framework/BendSelectorTrans.h"
#include "framework/Bends.h"
#include "framework/RenderState.h"
#include "framework/SlaveBend.h"
#include "tests/support/TestBendParts.h"

namespace
{

constexpr double kTol = 1e-5;

class BendSelectorTest : public ::testing::Test
{
protected:
    // A strip in the view's selection, in edit mode 0x100.
    CTestBendStrip* EditedStrip()
    {
        CTestBendStrip* strip = m_scene.AddStrip();
        m_scene.m_view->GetRenderState().SetPartSelected(strip, 1);
        m_scene.SetEditBits(0x100);
        return strip;
    }
    // Walks the line's handles in stored order and gives the first of kind T, or null when there
    // is none. The handle stays the property of its line. Apart from the slave test, callers here
    // use the result unchecked, so they need the handles to be made beforehand.
    template <class T> static T* Handle(const CSelectorOwner* line)
    {
        for (const auto& handle : line->GetSelectors())
            if (auto* kind = dynamic_cast<T*>(handle.get()))
                return kind;
        return nullptr;
    }
    // A press where the handle is drawn.
    void PressOn(CBendSelector* handle, int x, int y)
    {
        // HitTest is called on the handle itself, so the choice between handles that the strip
        // makes in OnMouseDown plays no part here.
        m_scene.m_view->m_pixelColour = handle->GetDisplayColour(true);
        handle->HitTest(m_scene.m_view.get(), 0, x, y);
    }

    SBendScene m_scene;
};

TEST_F(BendSelectorTest, HandleColoursFollowThePartColour)
{
    CTestBendStrip* strip = m_scene.AddStrip();
    strip->SetColour(0x320AC8); // RGB(200, 10, 50): green is the smallest byte
    for (double offset : {-0.5, 0.0, 0.5})
        m_scene.AddBend(strip, offset, 10);
    strip->CreateBendSelectors();
    CBends& bends = *strip->GetBends();
    for (int i = 0; i < 3; ++i)
    {
        // The smallest byte of the part's colour carries the kind of handle: 10 in green is below
        // 200 and 50, so green takes F0, E0 or D0 while red and blue stay zero. Bends share these
        // values.
        EXPECT_EQ(Handle<CBendSelectorBend>(bends.GetAt(i))->GetColour(), 0x00F000u);
        EXPECT_EQ(Handle<CBendSelectorTrans>(bends.GetAt(i))->GetColour(), 0x00E000u);
        EXPECT_EQ(Handle<CBendSelectorRotate>(bends.GetAt(i))->GetColour(), 0x00D000u);
    }
    // The Pick colour also tells the bends apart: index 2 shows 0x18 in the blue byte, which is (2
    // + 1) * 8.
    EXPECT_EQ(Handle<CBendSelectorPick>(bends.GetAt(2))->GetColour(), 0x18FF00u);
    // Handles come in the order Pick, Trans, Bend, Rotate.
    const auto& handles = bends.GetAt(0)->GetSelectors();
    ASSERT_EQ(handles.size(), 4u);
    EXPECT_NE(dynamic_cast<CBendSelectorPick*>(handles[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<CBendSelectorRotate*>(handles[3].get()), nullptr);
    // Steps of 8 wrap at the 32nd, as 256 % 256 is 0, and the bare mark 0xFF is left. With part
    // colour 0 the three bytes tie and red takes the mark.
    EXPECT_EQ(CBendSelector::MarkerColour(0, (32 * 8) % 256), 0xFFu);
}

TEST_F(BendSelectorTest, PickMakesItsBendCurrentAndOthersWaitForIt)
{
    CTestBendStrip* strip = EditedStrip();
    CBend* first = m_scene.AddBend(strip, -0.5, 10);
    CBend* second = m_scene.AddBend(strip, 0.5, 10);
    strip->CreateBendSelectors();
    // The mode changes after the handles are made, so the refusal below comes from the mode and
    // not from a missing handle.
    m_scene.SetEditBits(0x20);
    // In Edit Bending only the Pick sphere takes a press.
    auto* bendHandle = Handle<CBendSelectorBend>(second);
    m_scene.m_view->m_pixelColour = bendHandle->GetDisplayColour(true);
    EXPECT_EQ(strip->OnMouseDown(m_scene.m_view.get(), kMouseLeftButton, 5, 5), 0);
    PressOn(Handle<CBendSelectorPick>(second), 5, 5);
    EXPECT_EQ(m_scene.m_model->GetCurrentBend(), second);
    // The pick also moves the view from mode 0x20 to 0x100, in which the next press can reach the
    // Bend handle.
    EXPECT_EQ(m_scene.m_view->GetRenderState().m_viewFlags & CRenderState::kEditModeMask, 0x100u);

    // Both Bend handles share a colour: the current bend's takes the press.
    m_scene.m_view->m_pixelColour = bendHandle->GetDisplayColour(true);
    EXPECT_EQ(strip->OnMouseDown(m_scene.m_view.get(), kMouseLeftButton, 5, 5), 1);
    EXPECT_EQ(CBendSelector::GetBendAngleHandle(), bendHandle);
    EXPECT_NE(CBendSelector::GetBendAngleHandle(), Handle<CBendSelectorBend>(first));
    EXPECT_TRUE(m_scene.m_view->m_capture);
    bendHandle->OnButtonUp(m_scene.m_view.get(), 0, 5, 5);
    EXPECT_FALSE(m_scene.m_view->m_capture);
    // Release ends the drag and the capture, yet the angle handle stays remembered.
    EXPECT_EQ(CBendSelector::GetActiveHandle(), nullptr);
    EXPECT_EQ(CBendSelector::GetBendAngleHandle(), bendHandle);
}

TEST_F(BendSelectorTest, SlaveDragSpreadsOrCurvesByItsIndex)
{
    struct SCase
    {
        uint32_t keys;
        float spacing, curvature;
    };
    // The dragged line has index -2, so half an inch adds 0.5 / -2 = -0.25 to the starting spacing
    // of 1/32. With Shift the spacing stays and the curvature takes 0.125.
    const SCase cases[] = {
        {0, 1.0f / 32 - 0.25f, 0},
        {kMouseShiftKey, 1.0f / 32, 0.125f},
    };
    for (const SCase& c : cases)
    {
        CTestBendStrip* strip = EditedStrip();
        CBend* bend = m_scene.AddBend(strip, 0, 0);
        for (int i = 0; i < 3; ++i)
            bend->ChangeLineCount(1);
        bend->MakeCurrent();
        CSlaveBend* slave = nullptr;
        for (int i = 0; i < strip->GetBends()->GetCount(); ++i)
            if (strip->GetBends()->GetAt(i)->GetLineIndex() == -2)
                slave = static_cast<CSlaveBend*>(strip->GetBends()->GetAt(i));
        ASSERT_NE(slave, nullptr);
        auto* handle = Handle<CBendSelectorSlave>(slave);
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(handle->GetColour() >> 16, 0x78u);
        PressOn(handle, 10, 10);
        // Half an inch along the frame's x at 100 pixels an inch.
        EXPECT_EQ(handle->OnDrag(m_scene.m_view.get(), kMouseLeftButton | c.keys, 60, 10), 1);
        EXPECT_NEAR(bend->GetSpacing(), c.spacing, kTol) << c.keys;
        EXPECT_NEAR(bend->GetCurvature(), c.curvature, kTol) << c.keys;
        // The next case adds its strip to the same scene, so the finished one is deselected first.
        strip->Select(m_scene.m_view.get(), 0);
    }
}

TEST_F(BendSelectorTest, AngleDragsStartWithoutChange)
{
    CTestBendStrip* strip = EditedStrip();
    CBend* bend = m_scene.AddBend(strip, 0, 0);
    bend->MakeCurrent();
    bend->Activate();
    auto* rotate = Handle<CBendSelectorRotate>(bend);
    PressOn(rotate, 100, 0);
    // Dragging to the very point of the press must leave the direction at 0, or the bend would
    // jump when grabbed.
    EXPECT_EQ(rotate->OnDrag(m_scene.m_view.get(), kMouseLeftButton, 100, 0), 1);
    EXPECT_NEAR(bend->GetDirection(), 0, kTol);
    // A quarter turn of the mouse about the frame's origin, seen from +z.
    rotate->OnDrag(m_scene.m_view.get(), kMouseLeftButton, 0, -100);
    EXPECT_NEAR(std::fabs(bend->GetDirection()), 90, kTol);
    // Without the button nothing moves.
    EXPECT_EQ(rotate->OnDrag(m_scene.m_view.get(), 0, 100, 0), 0);
}

TEST_F(BendSelectorTest, KeypadStepsTheGrabbedHandleOnce)
{
    CTestBendStrip* strip = EditedStrip();
    CBend* bend = m_scene.AddBend(strip, -0.5, 0);
    m_scene.AddBend(strip, 0.5, 0);
    bend->MakeCurrent();
    strip->CreateBendSelectors();
    PressOn(Handle<CBendSelectorRotate>(bend), 5, 5);
    // Keys are sent to the strip, which names no handle, so the steps below depend on this press
    // having been remembered.
    ASSERT_EQ(CBendSelector::GetBendAngleHandle(), Handle<CBendSelectorRotate>(bend));
    // A step takes 10 off the direction, or 1 with Shift: 0, -10, -11. Each leaves one undo step,
    // although the strip has two bends.
    EXPECT_EQ(strip->OnKeyDown(CBendSelector::kKeyAdd, 1, 0, m_scene.m_view.get()), 1);
    EXPECT_NEAR(bend->GetDirection(), -10, kTol);
    EXPECT_EQ(strip->OnKeyDown(CBendSelector::kKeyAdd, 1, kMouseShiftKey, m_scene.m_view.get()), 1);
    EXPECT_NEAR(bend->GetDirection(), -11, kTol);
    EXPECT_EQ(m_scene.m_document.m_undoSteps.size(), 2u);
    EXPECT_EQ(strip->OnKeyDown(0x41, 1, 0, m_scene.m_view.get()), 0);

    // Grabbing the Bend handle replaces the Rotate handle, so the same key now adds 10 to the
    // angle.
    PressOn(Handle<CBendSelectorBend>(bend), 5, 5);
    strip->OnKeyDown(CBendSelector::kKeyAdd, 1, 0, m_scene.m_view.get());
    EXPECT_NEAR(bend->GetAngle(), 10, kTol);

    // With no current bend a step changes nothing and records nothing.
    auto* handle = CBendSelector::GetBendAngleHandle();
    m_scene.m_model->SetCurrentBend(nullptr);
    const size_t steps = m_scene.m_document.m_undoSteps.size();
    EXPECT_EQ(handle->OnKey(CBendSelector::kKeyAdd, 1, 0, m_scene.m_view.get()), 0);
    EXPECT_EQ(m_scene.m_document.m_undoSteps.size(), steps);
}

} // namespace
