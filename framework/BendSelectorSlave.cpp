/*
 * Turns a drag on an extra line into a change of the whole set of lines, with Ctrl and Shift
 * choosing the bend command. Distances are scaled by the line's index, so handles at different
 * places in the set express the same change per line.
 */
#include "framework/BendSelectorSlave.h"

#include "framework/Bend.h"
#include "framework/RenderState.h"
#include "framework/View.h"

#include <numbers>

TV_IMPLEMENT_SERIAL(CBendSelectorSlave, CBendSelector, kVersionableSchema)

CBendSelectorSlave::CBendSelectorSlave(CGeneralBend* line) : CBendSelector(line)
{
    m_colour =
        int32_t(MarkerColour(line->GetSelectorColourChannel(), line->GetLineIndex() < 0 ? 0x78 : 0x88));
}

int CBendSelectorSlave::OnDrag(CView* view, uint32_t flags, int x, int y)
{
    if (!MayDrag(view, flags))
        return 0;
    m_dragging = 1;
    // Plain drags run command 4, Ctrl 5, Shift 6 and both keys 7; only Ctrl alone measures an
    // angle, the rest measure a distance.
    const bool control = (flags & kMouseControlKey) != 0;
    const bool shift = (flags & kMouseShiftKey) != 0;
    float frame[16];
    // With Ctrl the measurement is made in the master bend's frame instead of the extra line's
    // own.
    if (control)
        GetLine()->GetMasterBend()->GetHandleFrame(frame);
    else
        GetFrame(frame);
    const SDragFrame drag = MakeDragFrame(view, frame, 0, 1);
    if (control && !shift)
    {
        const double turned = (drag.Theta(m_lastX, m_lastY) - drag.Theta(x, y)) * 180 / std::numbers::pi;
        if (drag.lengthA != 0 && drag.divisor != 0)
            RunModelCommand(view, 5, turned / 10);
    }
    else
    {
        const double moved = drag.U(x, y) - drag.U(m_lastX, m_lastY);
        const int k = GetLine()->GetLineIndex();
        if (drag.lengthA != 0 && moved != 0 && k != 0)
        {
            if (!shift)
                RunModelCommand(view, 4, moved / k);
            else
                RunModelCommand(view, control ? 7 : 6, moved / k / k);
        }
    }
    return FinishDrag(view, x, y);
}

void CBendSelectorSlave::Draw(CRenderState& state)
{
    if ((state.m_viewFlags & 0x300) && GetCurrentMaster())
        DrawSphere(state, 1.0 / 24);
}
