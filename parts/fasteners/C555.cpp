#include "parts/fasteners/PivotRod.h"

#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C555, CPivotRod, kVersionableSchema)

C555::C555(CModel* model) : CPivotRod(model)
{
    Init(model, 0);
}

int C555::GetCatalogueIndex()
{
    return 921;
}

double C555::GetLength()
{
    return 4.0;
}

// Here rather than in the constructor alone, so that a rod read back from a
// document prepares them too.
void C555::PlaceHoles()
{
    SquaredEndRodMesh().PrepareEdgeFlags();
}

int C555::DrawGeometry(CRenderState& state)
{
    glPushMatrix();
    SquaredEndRodMesh().Draw(*this, state, 0, 1);
    glPopMatrix();
    return 1;
}
