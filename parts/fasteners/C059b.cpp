/*
 * Supplies a thin translucent disc with one round hole. DrawGeometry builds the outline and draws
 * it with blending on, while ApplyMainMaterial picks the colour and lighting for the current view
 * mode.
 */
#include "parts/fasteners/Collars.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/RenderState.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C059b, CUnbendablePart, kVersionableSchema)

C059b::C059b(CModel* model) : CUnbendablePart(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(1);
    PlaceHoles();
}

int C059b::GetCatalogueIndex()
{
    return 295;
}

double C059b::GetWeight()
{
    return 0.01;
}

double C059b::GetBoundingRadius()
{
    return 0.5;
}

void C059b::PlaceHoles()
{
    // A round hole cut through the disc, as a washer's.
    if (!m_holes.empty())
        m_holes[0]->BuildContour(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), GetThickness(), 0, 0, 0, 0, 1, 0,
                                 0);
}

void C059b::BuildOutline(COutline& outline, CPointArray& normals)
{
    AddOutlineArc(0, 0, 0.14, GetThickness(), 0, 6.283185307179586, outline, normals, 16, 0);
}

int C059b::ApplyMainMaterial(CRenderState& state)
{
    // Returning 0 tells the caller that no filled surface is to be drawn in this state.
    if (IsDrawnAsOutline(state) || IsMarkedTransparent(&state, 0))
        return 0;
    float colour[4] = {1, 1, 1, 0.9f};
    ColourToFloats(colour, uint32_t(GetColour(true)));
    // The low three bits of the view flags hold the drawing mode.
    const uint32_t mode = state.m_viewFlags & 7;
    if (mode == CRenderState::kModeWhite)
    {
        state.SetLighting(0);
        // White mode ignores the part's colour but keeps the disc slightly see-through.
        glColor4d(1, 1, 1, 0.9);
    }
    else if (mode & (CRenderState::kModeReal | CRenderState::kModeSemiReal))
    {
        // Both realistic modes light the disc and give it a tight highlight; 128 is the largest
        // shininess OpenGL allows.
        state.SetLighting(1);
        static const float kSpecular[4] = {0.5f, 0.5f, 0.5f, 1.0f};
        glMaterialfv(GL_FRONT, GL_SPECULAR, kSpecular);
        glMaterialf(GL_FRONT, GL_SHININESS, 128);
        glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, colour);
    }
    else
    {
        state.SetLighting(0);
        glColor4fv(colour);
    }
    return 1;
}

int C059b::DrawGeometry(CRenderState& state)
{
    COutline outline;
    CPointArray normals;
    BuildOutline(outline, normals);
    // Alpha has no effect unless blending is on. It is switched off again so that later drawing
    // does not inherit it.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DrawOutlineBody(state, outline, normals, 1);
    glDisable(GL_BLEND);
    return 1;
}
