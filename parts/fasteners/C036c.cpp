#include "parts/fasteners/Rod.h"

#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C036c, CRod, kVersionableSchema)

C036c::C036c(CModel* model) : CRod(model)
{
    Init(model, 0);
}

int C036c::GetCatalogueIndex()
{
    return 237;
}

double C036c::GetLength()
{
    return 4.5;
}

double C036c::GetWeight()
{
    return 10.6;
}

void C036c::PlaceHoles()
{
    // The mesh is built once for the program; drawing it needs its flags.
    DriftMesh().PrepareEdgeFlags();
}

int C036c::DrawGeometry(CRenderState& state)
{
    glPushMatrix();
    DriftMesh().Draw(*this, state, 0, 1);
    glPopMatrix();
    return 1;
}
