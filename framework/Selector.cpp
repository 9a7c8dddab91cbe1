/*
 * Draws a handle as an arrow or arc in one flat colour and later recognises it by reading that
 * colour back from the window. A successful colour match in HitTest leaves type + 2 in the view's
 * m_handleMode, and ToggleIfActive takes the 2 off again to find the grabbed handle. Drawing and
 * matching must both take their colour from GetDisplayColour, or the pixel no longer identifies
 * the handle.
 */
#include "framework/Selector.h"

#include "framework/Geometry.h"
#include "framework/RenderState.h"
#include "framework/SelectorOwner.h"
#include "framework/View.h"
#include "model/Model.h"
#include "platform/Archive.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

TV_IMPLEMENT_SERIAL(CSelector, CSelectableObject, kVersionableSchema)

CSelector::CSelector(CSelectorOwner* owner, double size, int32_t type, uint32_t colour, int32_t enabled)
    : m_enabled(enabled), m_colour(int32_t(colour)), m_type(type), m_size(size), m_owner(owner)
{
}

void CSelector::Serialize(CArchive& ar)
{
    if (ar.IsFileArchive())
        return;
    if (ar.IsStoring())
    {
        ar << m_enabled << m_colour << m_size;
        ar.WriteObject(m_owner);
        ar << m_type;
        return;
    }
    // The owner lies between size and type in the record, so both branches must keep this order.
    ar >> m_enabled >> m_colour >> m_size;
    m_owner = ar.ReadObjectAs<CSelectorOwner>();
    ar >> m_type;
}

void CSelector::OnModePick(CView* view, CModel*, uint32_t flags)
{
    if (m_owner)
        m_owner->OnSelectorCommand(view, m_type, flags);
}

uint32_t CSelector::GetDisplayColour(bool trueColour) const
{
    // Red is the low byte, so a disabled 0xFF1020 becomes 0xFF8080.
    const uint32_t colour = m_enabled ? uint32_t(m_colour) : (uint32_t(m_colour) & 0xFF0000u) | 0x8080u;
    return DisplayColour(trueColour, colour);
}

void CSelector::Draw(CRenderState& state)
{
    const int wasLit = state.SetLighting(0);
    // A disabled handle is drawn, in its greyed colour, only while kUnitDialogOpen is set.
    if (!m_enabled && !(state.m_viewFlags & CRenderState::kUnitDialogOpen))
    {
        state.SetLighting(wasLit);
        return;
    }
    GLUquadric* quadric = gluNewQuadric();
    if (!quadric)
    {
        state.SetLighting(wasLit);
        return;
    }
    glPushMatrix();
    // The colour read back under the mouse must be exactly the handle's: no
    // lighting, dithering, blending or multisampling may touch it. The saved
    // enables also bring back the depth test and culling as they were.
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_DITHER);
    glDisable(GL_BLEND);
    glDisable(GL_FOG);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_MULTISAMPLE);
    glDisable(GL_LINE_STIPPLE);
    const uint32_t colour = GetDisplayColour(true);
    glColor3ub(GLubyte(colour & 0xFF), GLubyte((colour >> 8) & 0xFF), GLubyte((colour >> 16) & 0xFF));
    if (IsDrawnOnTop())
        glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);

    switch (m_type)
    {
    // The straight arrow is built along +z: 90 degrees about y carries +z to +x, and -90 about x
    // carries it to +y, so kMoveZ needs no turn.
    case kMoveX:
        glRotated(90, 0, 1, 0);
        break;
    case kMoveY:
        glRotated(-90, 1, 0, 0);
        break;
    case kTurnX:
        glRotated(90, 0, 1, 0);
        glRotated(-90, 0, 0, 1);
        break;
    case kTurnY:
        glRotated(-90, 1, 0, 0);
        glRotated(90, 0, 0, 1);
        break;
    case kTurnZ:
        glRotated(180, 0, 0, 1);
        break;
    default:
        break;
    }

    if (m_type >= kTurnX && m_type <= kTurnZ)
    {
        // The half turn is undone for the arc but kept for the head: -m_size along the turned x
        // axis is the arc's start at (m_size, 0), and the head then points away from the arc.
        glRotated(180, 0, 0, 1);
        glPushMatrix();
        glRotated(-180, 0, 0, 1);
        // A 45-degree arc in eight segments, its head at the start.
        constexpr double kStep = 5.625 * 3.14159265358979323846 / 180.0;
        glBegin(GL_LINE_STRIP);
        for (int i = 0; i <= 8; ++i)
            glVertex3d(m_size * std::cos(kStep * i), m_size * std::sin(kStep * i), 0);
        glEnd();
        glPopMatrix();
        glTranslated(-m_size, 0, 0);
        glRotated(-90, 1, 0, 0);
    }
    else
    {
        glBegin(GL_LINES);
        glVertex3d(0, 0, 0);
        glVertex3d(0, 0, m_size);
        glEnd();
        glTranslated(0, 0, m_size);
    }
    // The cone starts where the line ends, so a move arrow of size 2 reaches 3 units from the
    // origin.
    gluQuadricOrientation(quadric, GLU_OUTSIDE);
    gluCylinder(quadric, m_size * 0.25, 0, m_size * 0.5, 8, 1);

    glPopAttrib();
    glPopMatrix();
    gluDeleteQuadric(quadric);
    // Lighting as it was: the flat and white modes must not find it on.
    state.SetLighting(wasLit);
}

int CSelector::HitTest(CView* view, uint32_t flags, int x, int y)
{
    if (flags & kMouseControlKey)
        return 1;
    if (!view)
        return 0;
    const bool trueColour = view->IsTrueColour();
    if (!ColoursMatch(trueColour, view->ReadPixelColour(x, y), GetDisplayColour(trueColour)))
        return 0;
    view->GetRenderState().m_handleMode = m_type + 2;
    return 1;
}

void CSelector::ToggleIfActive(CView* view)
{
    // Mode 3 stands for type 1, kMoveY; a mode made negative by a missed press matches none of the
    // named types.
    if (!view || view->GetRenderState().m_handleMode - 2 != m_type)
        return;
    m_enabled = m_enabled ? 0 : 1;
    if (CModel* model = view->GetModel())
        model->MarkRedraw();
    view->Invalidate();
}
