// The selection pass of the 3D view: what lies under a click or a band.

#include "app/TolvaneView.h"

#include "app/DefineUnitDlg.h"
#include "app/WaitCursor.h"

#include "framework/BendSelector.h"
#include "framework/DrawErrors.h"
#include "framework/SelectableObject.h"
#include "framework/SelectorOwner.h"

#include <QOpenGLContext>

#include <GL/gl.h>
#include <GL/glu.h>

#include <exception>

int CTolvaneView::DrawForPick(const QPoint* point, std::vector<uint32_t>& buffer)
{
    CModel* model = GetModel();
    CRenderState& state = m_renderState;
    const int width = DeviceWidth();
    const int height = DeviceHeight();
    glViewport(0, 0, width, height);
    const GLint viewport[4] = {0, 0, width, height};

    // The pick region, in device pixels with y upwards, in front of the
    // stored zoom and pan; the stored projection itself stays as it is.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (point)
        gluPickMatrix(point->x(), height - point->y(), 0.1, 0.1, const_cast<GLint*>(viewport));
    else
        gluPickMatrix((m_bandRect.left + m_bandRect.right) / 2,
                      height - (m_bandRect.top + m_bandRect.bottom) / 2, m_bandRect.right - m_bandRect.left,
                      m_bandRect.bottom - m_bandRect.top, const_cast<GLint*>(viewport));
    glMultMatrixd(state.m_projection);
    SetupFrustum(width, height);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    ApplyCamera();

    // No clear: selection writes no pixels, and the handles' colour tests
    // read the frame shown until the next one.
    // Every hole of the region pushes a record, so a band over a large
    // model can overflow any fixed buffer: draw again into a larger one.
    size_t words = m_pickBufferWords;
    GLint hits = 0;
    for (;;)
    {
        buffer.assign(words, 0);
        glSelectBuffer(GLsizei(words), buffer.data());
        glRenderMode(GL_SELECT);
        glInitNames();
        state.m_viewFlags |= CRenderState::kPicking;
        // The whole model, never only the parts queued for redrawing: a
        // click straight after a selection change must still find the rest.
        // The model leaves out what lies wholly outside the pick region.
        // A copy of the player: the pass shows what the screen shows but
        // must not advance what the screen has drawn.
        CModel::SPlayerState player = m_player;
        player.m_selectStepPart = false;
        try
        {
            model->Draw(this, &player);
        }
        catch (const std::exception& error)
        {
            CDrawErrors::Instance().AddGeometryError(error.what());
        }
        state.m_viewFlags &= ~CRenderState::kPicking;
        hits = glRenderMode(GL_RENDER);
        if (hits >= 0 || words >= kMaxPickBufferWords)
            break;
        words = std::min(words * 2, kMaxPickBufferWords);
    }
    return int(hits);
}

bool CTolvaneView::Pick(const QPoint* point, uint32_t keyFlags)
{
    CModel* model = GetModel();
    QOpenGLContext* own = context();
    if (!model || !own || !own->isValid())
        return false;
    model->BuildHoles();

    std::vector<uint32_t> buffer;
    int hits = 0;
    {
        // Not while a drag holds the mouse: those passes are short.
        const CWaitCursor wait(!m_capture);
        WithContext(
            [&]
            {
                hits = DrawForPick(point, buffer);
                CDrawErrors::Instance().CollectGLErrors();
            });
    }

    // Nearest first; with an overflow that even the largest buffer could
    // not hold, the complete records that fit.
    std::vector<CSelectableObject*> objects;
    CollectPickedObjects(this, buffer.data(), buffer.size(), hits, objects);

    // The model acts with no context current: a message box it shows runs
    // its own event loop, in which this view may paint.
    uint32_t& flags = m_renderState.m_viewFlags;
    constexpr uint32_t kEditBending = 0x20;
    constexpr uint32_t kAddBend = 0x100;
    if (hits != 0 && !objects.empty() &&
        (flags & (CRenderState::kEditModeMask | CRenderState::kCopyBendingTarget)))
    {
        objects.front()->OnModePick(this, model, keyFlags);
        if ((flags & CRenderState::kEditModeMask) == kEditBending)
            flags = (flags & ~CRenderState::kEditModeMask) | kAddBend;
        flags &= ~CRenderState::kCopyBendingTarget;
    }
    else
    {
        flags &= ~(CRenderState::kEditModeMask | CRenderState::kCopyBendingTarget);
        if (point)
            model->ProcessPick(this, objects, keyFlags);
        else
            model->SelectList(this, objects, keyFlags);
        // Ctrl-drags no longer go on through the last bend-angle handle. No
        // handle is held here: a press that grabs one never ends in a pick.
        CBendSelector::ClearGrabbedHandles();
    }
    if (hits == 0)
        flags &= ~CRenderState::kEditModeMask;
    // The unit dialog follows the view last clicked.
    if (CDefineUnitDlg* unitDialog = CDefineUnitDlg::Instance())
        unitDialog->SetView(this);
    update();
    return hits != 0;
}
