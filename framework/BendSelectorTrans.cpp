/*
 * Moves a bend line by dragging a rod: the distance along the frame's first axis goes to the model
 * as bend command 0. The rod itself lies along the second axis and is drawn in one flat colour,
 * which the press can then look for under the mouse.
 */
#include "framework/BendSelectorTrans.h"

#include "framework/Bend.h"
#include "framework/RenderState.h"
#include "framework/View.h"

#include <GL/gl.h>
#include <GL/glu.h>

TV_IMPLEMENT_SERIAL(CBendSelectorTrans, CBendSelector, kVersionableSchema)

CBendSelectorTrans::CBendSelectorTrans(CGeneralBend* line) : CBendSelector(line)
{
    m_colour = int32_t(ChannelColour(line->GetSelectorColourChannel(), 0xE0));
}

int CBendSelectorTrans::HitTest(CView* view, uint32_t flags, int x, int y)
{
    return GrabAngleHandle(view, flags, x, y);
}

int CBendSelectorTrans::OnDrag(CView* view, uint32_t flags, int x, int y)
{
    if (!MayDrag(view, flags))
        return 0;
    m_dragging = 1;
    float frame[16];
    GetFrame(frame);
    const SDragFrame drag = MakeDragFrame(view, frame, 0, 1);
    const double moved = drag.U(x, y) - drag.U(m_lastX, m_lastY);
    // A frame seen end-on has no length to measure along, so such a move runs no command.
    if (drag.lengthA != 0 && moved != 0)
        RunModelCommand(view, 0, moved);
    return FinishDrag(view, x, y);
}

void CBendSelectorTrans::Draw(CRenderState& state)
{
    if (!(state.m_viewFlags & 0x300) || !GetCurrentMaster())
        return;
    // Lighting would shade the rod, and its pixels would no longer carry the plain handle colour.
    const int lighting = state.SetLighting(0);
    float saved[4];
    glGetFloatv(GL_CURRENT_COLOR, saved);
    const uint32_t colour = GetDisplayColour(true);
    // The colour holds red in its lowest byte, then green, then blue.
    glColor3ub(GLubyte(colour & 0xFF), GLubyte((colour >> 8) & 0xFF), GLubyte((colour >> 16) & 0xFF));
    float frame[16];
    GetFrame(frame);
    glPushMatrix();
    glMultMatrixf(frame);
    // gluCylinder builds along z from 0 to 2. The turn lays z along the line, and the shift by -1
    // centres the rod, which then spans y from 1 to -1.
    glRotated(90, 1, 0, 0);
    glTranslated(0, 0, -1);
    // The cylinder has no end caps, so its inner side can be seen through the ends.
    glDisable(GL_CULL_FACE);
    if (GLUquadric* quadric = gluNewQuadric())
    {
        gluCylinder(quadric, 1.0 / 24, 1.0 / 24, 2, 8, 1);
        gluDeleteQuadric(quadric);
    }
    glEnable(GL_CULL_FACE);
    glPopMatrix();
    glColor4fv(saved);
    state.SetLighting(lighting ? 1 : 1);
}
