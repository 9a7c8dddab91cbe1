/*
 * Keeps what one view selects, hides or draws transparent as sets of addresses, where membership
 * alone is the answer. The setters add or remove an address and the queries look it up, so no part
 * or block is read through here.
 */
#include "framework/RenderState.h"

#include "framework/View.h"

#include <GL/gl.h>

CRenderState::CRenderState()
{
    // The owner sets the camera; start from something defined.
    for (int i = 0; i < 16; ++i)
    {
        m_modelView[i] = (i % 5 == 0) ? 1.0f : 0.0f;
        m_projection[i] = (i % 5 == 0) ? 1.0 : 0.0;
    }
}

int CRenderState::SetLighting(int on)
{
    const int was = glIsEnabled(GL_LIGHTING) ? 1 : 0;
    if (on)
        glEnable(GL_LIGHTING);
    else
        glDisable(GL_LIGHTING);
    return was;
}

void CRenderState::SetPartSelected(const CPart* part, int mode)
{
    // The toggle uses the answer of erase: if there was nothing to remove, the part is inserted.
    if (mode == 1)
        m_selected.insert(part);
    else if (mode == 0)
        m_selected.erase(part);
    else if (!m_selected.erase(part))
        m_selected.insert(part);
}

void CRenderState::SetHiddenPart(const CPart* part, int hidden)
{
    if (hidden)
        m_hidden.insert(part);
    else
        m_hidden.erase(part);
}

int CRenderState::IsPartTransparent(const CPart* part, int onlyUnselected) const
{
    if (!m_transparent.count(part))
        return 0;
    return onlyUnselected && m_selected.count(part) ? 0 : 1;
}

void CRenderState::SetPartTransparent(const CPart* part, int mode)
{
    if (mode == -1)
        mode = m_transparent.count(part) ? 0 : 1;
    // Once the toggle is resolved, a mode other than 0 or 1 changes nothing, unlike in
    // SetPartSelected.
    if (mode == 0)
        m_transparent.erase(part);
    else if (mode == 1)
        m_transparent.insert(part);
}

void CRenderState::ShowBlock(const CBlock* block, int show)
{
    if (show)
        m_hiddenBlocks.erase(block);
    else
        m_hiddenBlocks.insert(block);
}

int CRenderState::AreHandlesVisible(CView* view) const
{
    return m_autoHideArrows && view && view->HasMouseCapture() ? 0 : 1;
}

void CRenderState::Forget(const CPart* part)
{
    // A new part could later get the same address and would otherwise start out selected, hidden
    // or transparent.
    m_selected.erase(part);
    m_hidden.erase(part);
    m_transparent.erase(part);
}

void CRenderState::Forget(const CBlock* block)
{
    m_hiddenBlocks.erase(block);
}
