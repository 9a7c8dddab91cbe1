/*
 * Supplies CWheel with a mesh, its placing and one virtual hole.
 */
#include "parts/fasteners/Wheels.h"

#include "framework/Matrix.h"
#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C331n, CWheel, kVersionableSchema)

C331n::C331n(CModel* model) : CWheel(model)
{
    Init(model, 1);
}

int C331n::GetCatalogueIndex()
{
    return 855;
}

double C331n::GetWeight()
{
    return 13.0;
}

double C331n::GetBoundingRadius()
{
    return 2.5;
}

CMesh* C331n::GetMesh()
{
    return &RoadWheel331nMesh();
}

void C331n::PlaceMesh()
{
    // The quarter turn about y reaches the mesh first, so these offsets run along the part's axes
    // and not the mesh's.
    glTranslated(0, -0.875, -0.21);
    glRotated(90, 0, 1, 0);
}

void C331n::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Translate(0, 0, -0.75f);
}

void C331n::PlaceOtherHoles()
{
    // The z of -0.59 is minus half the hole's 1.18.
    PlaceVirtualHole(0, 0, 0, -0.59, 1.18);
}
