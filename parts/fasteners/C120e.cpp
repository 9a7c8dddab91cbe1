/*
 * Draws a pin from a shared mesh and gives it one virtual hole along the same line.
 */
#include "parts/fasteners/ScrewParts.h"

#include "framework/Hole.h"
#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C120e, CScrewPart, kVersionableSchema)

C120e::C120e(CModel* model) : CScrewPart(model)
{
    Init(model, 1);
}

int C120e::GetCatalogueIndex()
{
    return 481;
}

void C120e::PlaceHoles()
{
    if (!m_holes.empty())
        m_holes[0]->InitVirtual(this, CTriplet(0, 0, -0.1875), CTriplet(90, 0, 0), 0, 0.25, 0, 0);
    MiniShockPinMesh().PrepareEdgeFlags();
}

int C120e::DrawGeometry(CRenderState& state)
{
    glPushMatrix();
    // The same shift and quarter turn about x as hole 0 has in PlaceHoles; change both together,
    // or the hole leaves the mesh.
    glTranslated(0, 0, -0.1875);
    glRotated(90, 1, 0, 0);
    MiniShockPinMesh().Draw(*this, state, 1, 1);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}
