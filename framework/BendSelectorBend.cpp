/*
 * Turns drags and keypad steps on a handle into bend command 1, with the amount in degrees.
 * Presses go through the base class's current-bend rule, a drag measures the angle swept about the
 * frame's origin between the last point and the mouse, and drawing happens only while the handle's
 * bend is current.
 */
#include "framework/BendSelectorBend.h"

#include "framework/Bend.h"
#include "framework/DocumentLink.h"
#include "framework/RenderState.h"
#include "framework/View.h"

#include <GL/gl.h>
#include <numbers>

TV_IMPLEMENT_SERIAL(CBendSelectorBend, CBendSelector, kVersionableSchema)

CBendSelectorBend::CBendSelectorBend(CGeneralBend* line) : CBendSelector(line)
{
    m_colour = int32_t(ChannelColour(line->GetSelectorColourChannel(), 0xF0));
    m_type = 4;
    m_size = 0.3;
}

int CBendSelectorBend::HitTest(CView* view, uint32_t flags, int x, int y)
{
    return GrabAngleHandle(view, flags, x, y);
}

int CBendSelectorBend::OnDrag(CView* view, uint32_t flags, int x, int y)
{
    if (!MayDrag(view, flags))
        return 0;
    if (!GetCurrentMaster())
        return 0;
    // The first move takes its own point as the reference, so it measures a turn of 0 and runs no
    // command.
    if (!m_dragging)
    {
        m_lastX = x;
        m_lastY = y;
        m_dragging = 1;
    }
    float frame[16];
    GetFrame(frame);
    const SDragFrame drag = MakeDragFrame(view, frame, 2, 0);
    // Theta is in radians: a difference of 0.1 becomes about 5.73 degrees.
    const double turned = (drag.Theta(x, y) - drag.Theta(m_lastX, m_lastY)) * 180 / std::numbers::pi;
    // A step whose frame has no extent measures nothing.
    if (drag.lengthA != 0 && drag.divisor != 0 && turned != 0)
        RunModelCommand(view, 1, turned);
    return FinishDrag(view, x, y);
}

int CBendSelectorBend::OnKey(uint32_t key, uint32_t, uint32_t flags, CView* view)
{
    if (key != kKeyAdd && key != kKeySubtract)
        return 0;
    const double step = BendAngleStep((flags & kMouseShiftKey) != 0);
    const double value = key == kKeyAdd ? +step : -(+step);
    return StepByKey(view, 1, value);
}

void CBendSelectorBend::Draw(CRenderState& state)
{
    if (!(state.m_viewFlags & 0x300) || !GetCurrentMaster())
        return;
    float frame[16];
    GetFrame(frame);
    glPushMatrix();
    // The frame goes onto the matrix stack, so the base class can draw in the line's own axes.
    glMultMatrixf(frame);
    CSelector::Draw(state);
    glPopMatrix();
}
