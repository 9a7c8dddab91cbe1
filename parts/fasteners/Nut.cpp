/*
 * Draws a nut as a prism with a thread inside and gives it one central hole. Derived nuts supply
 * the outline; one build of it serves both the edge lines and the body.
 */
#include "parts/fasteners/Nut.h"

#include "parts/fasteners/RodPart.h"

#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/RenderState.h"
#include "platform/Services.h"

#include <GL/gl.h>

TV_IMPLEMENT_DYNAMIC(CNut, CUnbendablePart)

void CNut::PlaceHoles()
{
    if (m_holes.empty())
        return;
    m_holes[0]->BuildContour(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), GetThickness(), 0, 0, 1, 0, 1, 0, 0);
}

int CNut::ApplySideMaterial(CRenderState& state)
{
    return ApplyMainMaterial(state);
}

void CNut::ApplyRandomSpin(CMatrixStack& stack)
{
    // Borrowed from CRodPart, which is not a base of this class.
    CRodPart::ApplyRandomTurn(stack);
}

void CNut::OnOccupantReleased(CView* view, CModel* model, int keep)
{
    if (keep == 0)
        Remove(view, model, 0);
}

int CNut::DrawGeometry(CRenderState& state)
{
    COutline outline;
    CPointArray normals;
    BuildOutline(outline, normals);
    // The prism's vertical edges; the real-colour mode shows none.
    if (state.GetRenderMode() != CRenderState::kModeReal && !outline.m_top.empty() &&
        outline.m_bottom.size() >= outline.m_top.size() && ApplyOutlineStyle(state))
    {
        glBegin(GL_LINES);
        // Stops one short of the last point: five points give four edges. The size check above
        // lets the same index serve both rings.
        for (size_t i = 0; i + 1 < outline.m_top.size(); ++i)
        {
            glVertex3dv(outline.m_top[i].data());
            glVertex3dv(outline.m_bottom[i].data());
        }
        glEnd();
        CPart::EndPrimitiveRun();
    }
    DrawOutlineBody(state, outline, normals, 1);

    const double thickness = GetThickness();
    glPushMatrix();
    // The thread starts at one face, z = -0.0390625 for the default thickness, and runs through to
    // the other.
    glTranslated(0, 0, -thickness / 2);
    glRotated(11.25, 0, 0, 1);
    DrawThread(state, 0.0625, 0.078125, thickness, 3, 16, 0, 0, 1, 0);
    glPopMatrix();
    return 1;
}
