/*
 * Lets a press choose which bend is edited: a pixel of the handle's colour makes its bend current
 * and switches the view from pick spheres to editing handles.
 */
#include "framework/BendSelectorPick.h"

#include "framework/Bend.h"
#include "framework/Geometry.h"
#include "framework/RenderState.h"
#include "framework/View.h"

TV_IMPLEMENT_SERIAL(CBendSelectorPick, CBendSelector, kVersionableSchema)

CBendSelectorPick::CBendSelectorPick(CGeneralBend* line) : CBendSelector(line)
{
    const int position = line->GetMasterBend()->GetIndex();
    // The list position goes into the blue byte: position 0 gives 8, 30 gives 248, and 31 wraps to
    // 0.
    m_colour = int32_t(MarkerColour(line->GetSelectorColourChannel(), uint32_t(((position + 1) * 8) % 256)));
}

int CBendSelectorPick::HitTest(CView* view, uint32_t, int x, int y)
{
    if (!view)
        return 0;
    const bool trueColour = view->IsTrueColour();
    if (!ColoursMatch(trueColour, view->ReadPixelColour(x, y), GetDisplayColour(trueColour)))
        return 0;
    uint32_t& flags = view->GetRenderState().m_viewFlags;
    // Clearing 0xF0 stops Draw from showing the pick spheres; 0x100 satisfies the 0x300 test of
    // the editing handles.
    flags = (flags & ~0xF0u) | 0x100;
    CBend* bend = GetLine()->GetMasterBend();
    bend->Invalidate();
    s_activeHandle = this;
    bend->MakeCurrent();
    view->Invalidate();
    return 1;
}

void CBendSelectorPick::Draw(CRenderState& state)
{
    if (state.m_viewFlags & 0xF0)
        DrawSphere(state, 0.125);
}
