/*
 * A clutch part drawn from a shared mesh, with one virtual hole along its axis.
 */
#include "parts/fasteners/RodFittings.h"

#include "framework/Hole.h"
#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C144c, CRodPart, kVersionableSchema)

C144c::C144c(CModel* model) : CRodPart(model)
{
    Init(model, 1);
}

int C144c::GetCatalogueIndex()
{
    return 539;
}

void C144c::PlaceHoles()
{
    if (!m_holes.empty())
        m_holes[0]->InitVirtual(this, CTriplet(0, 0, 0.0390625), CTriplet(0, 0, 0), 2, 0.171875, 0, 0);
    TriAxleClutchMesh().PrepareEdgeFlags();
}

int C144c::DrawGeometry(CRenderState& state)
{
    glPushMatrix();
    glTranslated(0, 0, -0.125);
    glRotated(90, 1, 0, 0);
    TriAxleClutchMesh().Draw(*this, state, 1, 1);
    // The mesh's shift and quarter turn are undone here, because the holes are placed in the
    // part's own frame.
    glPopMatrix();
    DrawHoles(state);
    return 1;
}
