/*
 * Draws a roller from a shared mesh and gives it one virtual hole on its axis.
 */
#include "parts/fasteners/RodFittings.h"

#include "framework/Hole.h"
#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

#include <cmath>

TV_IMPLEMENT_SERIAL(C106, CRodPart, kVersionableSchema)

C106::C106(CModel* model) : CRodPart(model)
{
    Init(model, 1);
}

int C106::GetCatalogueIndex()
{
    return 437;
}

double C106::GetBoundingRadius()
{
    // The square root of 3.5² + 1², about 3.64.
    return std::hypot(3.5, 1);
}

void C106::PlaceHoles()
{
    if (!m_holes.empty())
        m_holes[0]->InitVirtual(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), 0, 2.875, 0, 0);
    // Stands outside the test, so the mesh is prepared even when the part has no hole.
    WoodRollerMesh().PrepareEdgeFlags();
}

int C106::DrawGeometry(CRenderState& state)
{
    glPushMatrix();
    WoodRollerMesh().Draw(*this, state, 1, 1);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}
